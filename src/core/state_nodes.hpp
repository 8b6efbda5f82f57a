// Node state of the lateral solution: the grid, the per-node values, the solver
// iteration state and the results of the load cases.
#pragma once

#include "core/table.hpp"

namespace qorel {

constexpr int kNodeSlots = 505;

struct NodeGrid {
    int i_Number_of_Nodes = 0;                          // N + 1
    double rd_Increment_Length = 0.0;                   // h = L / N (in or m)
    Table<double, 1, kNodeSlots> XNode{"XNode"};                  // depth along the pile below the head
    Table<double, 1, kNodeSlots> XNodeVertical{"XNodeVertical"};  // vertical depth below the head

    // Nodes of the pile sections.
    Table<int, 1, kNodeSlots> i_Section_of_Node{"i_Section_of_Node"};    // pile section of node i
    Table<int, 1, 20> i_TopNodeInSection{"i_TopNodeInSection"};          // first node of section s
    Table<int, 1, 20> i_BottomNodeInSection{"i_BottomNodeInSection"};    // last node of section s
};

struct NodeState {
    Table<double, 1, kNodeSlots> YAtNode{"YAtNode"};  // lateral deflection (in or m)

    // Bending stiffness, moment and capacities per node.
    Table<double, 1, kNodeSlots> EIAtNode{"EIAtNode"};                // bending stiffness used by the solver (lb-in^2|kN-m^2)
    Table<double, 1, kNodeSlots> EIInitialAtNode{"EIInitialAtNode"};  // initial stiffness of the node's curve (lb-in^2|kN-m^2)
    Table<double, 1, kNodeSlots> MAtNode{"MAtNode"};                  // bending moment (in-lb|kN-m)
    Table<double, 1, kNodeSlots> MCapAtNode{"MCapAtNode"};            // moment capacity, elastic-plastic sections (in-lb|kN-m)
    Table<double, 1, kNodeSlots> VCapAtNode{"VCapAtNode"};            // shear capacity, elastic-plastic sections (lbs|kN)
};

struct SolverState {
    double rd_Y_Above_Head_1 = 0.0;  // deflection one increment above the head, y(0) (in or m)
};

struct LoadCaseResultTable {
};

}  // namespace qorel
