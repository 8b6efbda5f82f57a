// State of the LRFD checks and the special analyses: per-type load totals, the
// LRFD thrust levels, the factored distributed loads at the nodes, the
// performance tables, and the result tables of the pile-head stiffness,
// pushover, pile-length and buckling analyses.
#pragma once

#include <string>

#include "core/table.hpp"

namespace qorel {

// Unfactored LRFD loads summed by load type k = 1..13.
struct LrfdTypeTotals {
    Table<double, 1, 13> LrfdTypeTotal_H{"LrfdTypeTotal_H"};               // horizontal force (lbs|kN)
    Table<double, 1, 13> LrfdTypeTotal_M{"LrfdTypeTotal_M"};               // moment (in-lbs|kN-m)
    Table<double, 1, 13> LrfdTypeTotal_P{"LrfdTypeTotal_P"};               // axial force (lbs|kN)
    Table<int, 1, 13> i_LrfdType_Group_Count{"i_LrfdType_Group_Count"};    // groups of the type
};

// Position of each LRFD combination's thrust P/phi among the sorted levels.
struct LrfdThrustLevels {
    Table<int, 1, 100> i_Lrfd_Thrust_Index{"i_Lrfd_Thrust_Index"};         // level of combination c (1-based)
};

// Mean distributed lateral load on each node's tributary length, by LRFD load type.
struct LrfdDistributedLoads {
    Table2<double, 1, 505, 1, 13> LrfdDistLoadAtNode{"LrfdDistLoadAtNode"};  // (node, load type) (lb/in|kN/m)
    Table<std::string, 1, 13> LrfdLoadCategoryName{"LrfdLoadCategoryName"};  // 30-character report names
};

// Verdict of one LRFD check: passed, failed, not applicable (no capacity to check
// against), or not checked because the combination has no solution.
enum LrfdVerdict : int { kLrfdPass = 0, kLrfdFail = 1, kLrfdNotApplicable = 2, kLrfdNoSolution = 3 };

// Developed and factored capacities of every (section, combination).
struct LrfdPerformanceTable {
    Table2<double, 1, 20, 1, 100> LrfdMomentCapacity{"LrfdMomentCapacity"};    // phi Mn (in-lbs|kN-m)
    Table2<double, 1, 20, 1, 100> LrfdMomentDeveloped{"LrfdMomentDeveloped"};  // developed moment
    Table2<double, 1, 20, 1, 100> LrfdMomentFraction{"LrfdMomentFraction"};    // |M / phi Mn|
    Table2<double, 1, 20, 1, 100> LrfdShearCapacity{"LrfdShearCapacity"};      // phi Vn (lbs|kN)
    Table2<double, 1, 20, 1, 100> LrfdShearDeveloped{"LrfdShearDeveloped"};    // developed shear
    Table2<double, 1, 20, 1, 100> LrfdShearFraction{"LrfdShearFraction"};      // |V / phi Vn|
    Table2<int, 1, 20, 1, 100> i_LrfdMomentNode{"i_LrfdMomentNode"};  // node deciding a tapered type-12 section
    Table2<int, 1, 20, 1, 100> i_LrfdShearNode{"i_LrfdShearNode"};    // node deciding the shear (1 unless tapered)
    Table2<int, 1, 20, 1, 100> i_LrfdMomentVerdict{"i_LrfdMomentVerdict"};  // LrfdVerdict of the moment check
    Table2<int, 1, 20, 1, 100> i_LrfdShearVerdict{"i_LrfdShearVerdict"};    // LrfdVerdict of the shear check
    int i_Lrfd_Fail_Count = 0;        // FAIL entries written by the last call
    int i_Lrfd_Unsolved_Count = 0;    // combinations without solution in the last call
    int i_LrfdMaxMomentCase = 1;      // combination of the greatest moment fraction
    int i_LrfdMaxMomentSection = 1;   // its section
    int i_LrfdMaxShearCase = 1;       // combination of the greatest shear fraction
    int i_LrfdMaxShearSection = 1;    // its section
};

// Pile-head stiffness stage: case being solved, the saved load case 1 and the stiffness terms.
struct KmatrixStage {
    int i_Kmatrix_Case = 0;                                  // stiffness case being solved
    bool b_Kmatrix_Not_Solved = false;                       // the stage was skipped (load case 1 without solution)
    bool b_Kmatrix_No_Translation = false;                   // cases 1..n not solved: no head deflection to impose
    bool b_Kmatrix_No_Rotation = false;                      // cases n+1..2n not solved: no head rotation to impose
    int i_Kmatrix_Stop_Case = 0;                             // the case the stage stopped at, unsolved (0: none)
    bool b_Kmatrix_At_Deflection_Limit = false;              // it stopped there at the deflection limit (R = -500)
    double LoadCase1_Saved_V = 0.0;                          // load case 1 shear V0 (lbs|kN)
    double LoadCase1_Saved_M = 0.0;                          // load case 1 moment M0 (in-lbs|kN-m)
    double LoadCase1_Saved_P = 0.0;                          // load case 1 axial load (lbs|kN)
    Table<double, 1, 204> Kmatrix_K22{"Kmatrix_K22"};        // |V / y|, cases 1..n (lb/in|kN/m)
    Table<double, 1, 204> Kmatrix_K32{"Kmatrix_K32"};        // |M / y|, cases 1..n (in-lb/in|kN-m/m)
    Table<double, 1, 204> Kmatrix_K23{"Kmatrix_K23"};        // |V / theta|, cases n+1..2n (lb/rad|kN/rad)
    Table<double, 1, 204> Kmatrix_K33{"Kmatrix_K33"};        // |M / theta|, cases n+1..2n (in-lb/rad|kN-m/rad)
};

// Pushover steps: head response and the largest moment and shear with their depths.
struct PushoverStepTable {
    Table<double, 1, 204> PushoverTopY{"PushoverTopY"};      // head deflection (in|m)
    Table<double, 1, 204> PushoverTopV{"PushoverTopV"};      // head shear (lbs|kN)
    Table<double, 1, 204> PushoverMaxM{"PushoverMaxM"};      // largest |M| (in-lbs|kN-m)
    Table<double, 1, 204> PushoverXMaxM{"PushoverXMaxM"};    // its depth along the pile (in|m)
    Table<double, 1, 204> PushoverMaxV{"PushoverMaxV"};      // largest |V| (lbs|kN)
    Table<double, 1, 204> PushoverXMaxV{"PushoverXMaxV"};    // its depth along the pile (in|m)
    int i_Num_Pinned_Steps = 0;                              // steps solved with load type 4
    int i_Num_Fixed_Steps = 0;                               // steps solved with load type 5
};

// Pile-head deflection against trial pile length, for the case being studied.
struct LengthStudyTable {
    Table<int, 1, 204> i_Num_Length_Points{"i_Num_Length_Points"};     // points of load case lc
    Table<double, 1, 20> LengthStudyPileLength{"LengthStudyPileLength"};  // trial length (in|m)
    Table<double, 1, 20> LengthStudyYtop{"LengthStudyYtop"};             // head deflection (in|m)
    Table<double, 1, 20> LengthStudyMaxM{"LengthStudyMaxM"};             // signed largest moment
    Table<double, 1, 20> LengthStudyMaxV{"LengthStudyMaxV"};             // signed largest shear
};

// Buckling trials and the hyperbolic fit P = x / (b + a x), x = y - y(1).
struct BucklingTrialTable {
    Table<double, 1, 104> BucklingThrust{"BucklingThrust"};  // axial thrust (lbs|kN)
    Table<double, 1, 104> BucklingYtop{"BucklingYtop"};      // head deflection (in|m)
    Table<double, 1, 104> BucklingMaxM{"BucklingMaxM"};      // signed largest moment
    Table<double, 1, 104> BucklingMaxV{"BucklingMaxV"};      // signed largest shear
    int i_Num_Buckling_Points = 0;                           // points recorded
    double rd_Buckling_Fit_a = 0.0;                          // slope a (1/force)
    double rd_Buckling_Fit_b = 0.0;                          // intercept b (length/force)
    double rd_Buckling_Capacity = 0.0;                       // estimated buckling capacity (lbs|kN)
};

}  // namespace qorel
