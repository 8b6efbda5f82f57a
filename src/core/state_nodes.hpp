// Node state of the lateral solution: the grid, the per-node values, the solver
// iteration state and the results of the load cases.
#pragma once

#include "core/table.hpp"

namespace qorel {

constexpr int kNodeSlots = 505;
constexpr int kResultCases = 100;    // cases of the per-node and per-section result tables
constexpr int kCaseSlots = 204;      // cases of the per-case result values

struct NodeGrid {
    int i_Number_of_Nodes = 0;                          // N + 1
    double rd_Increment_Length = 0.0;                   // h = L / N (in or m)
    Table<double, 1, kNodeSlots> XNode{"XNode"};                  // depth along the pile below the head
    Table<double, 1, kNodeSlots> XNodeVertical{"XNodeVertical"};  // vertical depth below the head
};

// Pile section of every node and the node range of every section.
struct NodeSectionMap {
    Table<int, 1, kNodeSlots> i_Section_of_Node{"i_Section_of_Node"};      // pile section of node i
    Table<int, 1, 20> i_TopNodeInSection{"i_TopNodeInSection"};            // first node of section s
    Table<int, 1, 20> i_BottomNodeInSection{"i_BottomNodeInSection"};      // last node of section s
};

struct NodeState {
    Table<double, 1, kNodeSlots> YAtNode{"YAtNode"};                  // lateral deflection (in or m); n+1: below the tip
    Table<double, 1, kNodeSlots> EsAtNode{"EsAtNode"};                // secant soil modulus (lb/in2 or kN/m2)
    Table<double, 1, kNodeSlots> EIAtNode{"EIAtNode"};                // bending stiffness (lb-in2 or kN-m2)
    Table<double, 1, kNodeSlots> EIInitialAtNode{"EIInitialAtNode"};  // elastic bending stiffness of the section
    Table<double, 1, kNodeSlots> QAtNode{"QAtNode"};                  // lateral load per length, soil movement included (lb/in or kN/m)
    Table<double, 1, kNodeSlots> Q2AtNode{"Q2AtNode"};                // applied distributed load (lb/in or kN/m)
    Table<double, 1, kNodeSlots> MAtNode{"MAtNode"};                  // bending moment (in-lb or kN-m)
    Table<double, 1, kNodeSlots> VAtNode{"VAtNode"};                  // shear force (lb or kN)
    Table<double, 1, kNodeSlots> SlopeAtNode{"SlopeAtNode"};          // slope (radians)
    Table<double, 1, kNodeSlots> PAtNode{"PAtNode"};                  // soil reaction (lb/in or kN/m)
    Table<double, 1, kNodeSlots> SoilMovementAtNode{"SoilMovementAtNode"};  // lateral soil movement (in or m)
    Table<double, 1, kNodeSlots> MCapAtNode{"MCapAtNode"};            // moment capacity of type-12 sections (in-lb or kN-m)
    Table<double, 1, kNodeSlots> VCapAtNode{"VCapAtNode"};            // shear capacity, elastic-plastic sections (lbs|kN)
};

// Iteration state of the finite-difference solution.
struct SolverState {
    double rd_Y_Above_Head_1 = 0.0;   // y(0): deflection one increment above the head (in or m)
    double rd_Y_Above_Head_2 = 0.0;   // y(-1): two increments above the head (in or m)
    double dYmax = 0.0;               // largest deflection change of the pass (in or m)
    int i_Node_dYmax = 0;             // node of dYmax
    double rd_Delta_dYmax = 0.0;      // |dYmax - dYmax of the previous pass| (in or m)
    double rd_dYmax_Previous = 0.0;   // dYmax of the previous pass (in or m)
    double rd_Min_dYmax = 0.0;        // smallest dYmax of the case so far (in or m)
};

// Response of the node last evaluated and the running maxima of a case.
struct NodalResponse {
    double rd_Node_M = 0.0;        // moment (in-lb or kN-m)
    double rd_Node_V = 0.0;        // shear (lb or kN)
    double rd_Node_Slope = 0.0;    // slope (radians)
    double rd_Node_Stress = 0.0;   // combined axial and bending stress (psi or kPa)
    double rd_Head_Slope = 0.0;    // slope at the pile head (radians)
    double rd_Max_Moment = 0.0;    // signed moment of largest magnitude
    double rd_Max_Shear = 0.0;     // signed shear of largest magnitude
    double rd_Max_Stress = 0.0;    // combined stress of largest magnitude
    double rd_X_Max_Moment = 0.0;  // depth of rd_Max_Moment along the pile (in or m)
    double rd_X_Max_Shear = 0.0;   // depth of rd_Max_Shear along the pile (in or m)
};

// Force and moment balance of the finite-difference solution, segment by segment.
struct EquilibriumCheck {
    double rd_Max_Moment_Imbalance = 0.0;  // moment imbalance of largest magnitude (in-lb or kN-m)
    int i_Node_Max_Moment_Imbalance = 0;   // its call position
    double rd_Max_Force_Imbalance = 0.0;   // lateral force imbalance of largest magnitude (lb or kN)
    int i_Node_Max_Force_Imbalance = 0;    // its call position
    double Ma = 0.0;                       // moment two nodes back
    double Mb = 0.0;                       // moment one node back
    double Va = 0.0;                       // shear without its axial part, two nodes back
    double Sa = 0.0;                       // slope two nodes back
};

struct LoadCaseResultTable {
    Table<int, 1, kCaseSlots> i_LoadCase_Completion{"i_LoadCase_Completion"};    // 1 completed, 0 no solution
    Table<double, 1, kCaseSlots> LoadCase_Ytop{"LoadCase_Ytop"};                 // head deflection (in or m)
    Table<double, 1, kCaseSlots> LoadCase_Rotation{"LoadCase_Rotation"};         // head slope (radians)
    Table<double, 1, kCaseSlots> LoadCase_Vtop{"LoadCase_Vtop"};                 // head shear (lb or kN)
    Table<double, 1, kCaseSlots> LoadCase_Max_Moment{"LoadCase_Max_Moment"};     // signed largest moment
    Table<double, 1, kCaseSlots> LoadCase_Max_Shear{"LoadCase_Max_Shear"};       // signed largest shear
    Table<double, 1, kCaseSlots> LoadCase_X_Max_Moment{"LoadCase_X_Max_Moment"}; // its depth (in or m)
    Table<double, 1, kCaseSlots> LoadCase_X_Max_Shear{"LoadCase_X_Max_Shear"};   // its depth (in or m)
    Table<double, 1, kCaseSlots> Kmatrix_Ytop{"Kmatrix_Ytop"};                   // y(1) for the stiffness matrix
    Table<double, 1, kCaseSlots> Kmatrix_Theta{"Kmatrix_Theta"};                 // head slope
    Table<double, 1, kCaseSlots> Kmatrix_Mtop{"Kmatrix_Mtop"};                   // M(1)
    Table<double, 1, kCaseSlots> Kmatrix_Vtop{"Kmatrix_Vtop"};                   // V(1)
    Table2<double, 1, kNodeSlots, 1, kResultCases> YAtNodeByCase{"YAtNodeByCase"};    // y (node, case)
    Table2<double, 1, kNodeSlots, 1, kResultCases> MAtNodeByCase{"MAtNodeByCase"};    // M (node, case)
    Table2<double, 1, kNodeSlots, 1, kResultCases> VAtNodeByCase{"VAtNodeByCase"};    // V (node, case)
    Table2<double, 1, kNodeSlots, 1, kResultCases> PAtNodeByCase{"PAtNodeByCase"};    // p (node, case)
    Table2<double, 1, kNodeSlots, 1, kResultCases> EIAtNodeByCase{"EIAtNodeByCase"};  // EI (node, case)
    Table2<double, 1, 20, 1, kResultCases> Max_Moment_Section{"Max_Moment_Section"};  // signed largest moment (section, case)
    Table2<int, 1, 20, 1, kResultCases> i_Node_Max_Moment_Section{"i_Node_Max_Moment_Section"};
    Table2<double, 1, 20, 1, kResultCases> Max_Shear_Section{"Max_Shear_Section"};    // signed largest shear (section, case)
    Table2<int, 1, 20, 1, kResultCases> i_Node_Max_Shear_Section{"i_Node_Max_Shear_Section"};
    double rd_Summary_Max_Ytop = 0.0;      // head deflection of largest magnitude over the solved cases
    double rd_Summary_Max_Rotation = 0.0;  // head rotation of largest magnitude over the solved cases
};

}  // namespace qorel
