// Loading state: pile-head load cases, distributed loads, LRFD groups and
// combinations, and the control data of the special analyses.
#pragma once

#include <string>

#include "core/table.hpp"

namespace qorel {

constexpr int kLoadCaseSlots = 204;

struct PileHeadLoadCaseTable {
    int i_Number_of_Load_Cases = 0;                                           // pile-head load cases
    Table<int, 1, kLoadCaseSlots> i_LoadCase_Type_BC{"i_LoadCase_Type_BC"};   // load type 1..5
    Table<double, 1, kLoadCaseSlots> LoadCase_Load1{"LoadCase_Load1"};        // shear (lbs|kN) or deflection (in|m)
    Table<double, 1, kLoadCaseSlots> LoadCase_Load2{"LoadCase_Load2"};        // moment, slope or rotational stiffness
    Table<double, 1, kLoadCaseSlots> LoadCase_AxialLoad{"LoadCase_AxialLoad"};  // axial thrust (lbs|kN)
    Table<bool, 1, kLoadCaseSlots> b_LoadCase_Ytop_vs_Length{"b_LoadCase_Ytop_vs_Length"};  // pile-length study
    int i_LoadCase_Units = 0;                 // unit system (UnitCode) of the cases in the table, 0 none yet
    bool b_LoadCase_Axial_Fractions = false;  // the axial loads are thrusts as fractions of the axial capacity
};

// The pile-head condition of the case being solved.
struct PileHeadCondition {
    int i_Type_BC = 0;            // pile-head load type 1..5
    double rd_Axial_Load = 0.0;   // axial load P, compression positive (lb|kN)
    double rd_Head_y = 0.0;       // head deflection (in|m)
    double rd_Head_V = 0.0;       // head shear (lb|kN)
    double rd_Head_M = 0.0;       // head moment (in-lb|kN-m)
    double rd_Head_S = 0.0;       // head slope (radians)
    double rd_Head_R = 0.0;       // rotational restraint (in-lb/rad|kN-m/rad)
    double rd_Tip_Shear = 0.0;    // tip shear of the last solver pass (lb|kN)
};

// Distributed lateral load by depth: profile 0 for all cases, profile c for load case c.
struct DistributedLoadProfileTable {
    Table<int, 0, 100> i_Num_DistLoad_Points{"i_Num_DistLoad_Points"};  // points of profile q, as read (0 or less: none)
    Table2<double, 1, 50, 0, 100> XDistLoad{"XDistLoad"};  // depth (i, q) below the pile head (in|m; US feet multiplied by 12 when read)
    Table2<double, 1, 50, 0, 100> DistLoad{"DistLoad"};    // load intensity (i, q) (lb/in|kN/m)
    Table<int, 0, 100> DistLoadUnits{"DistLoadUnits"};  // unit system (UnitCode) of the input that gave profile q, 0 none yet
};

// Unfactored LRFD load groups.
struct LrfdLoadGroupTable {
    int i_Number_of_Lrfd_Loads = 0;                                            // load groups, 1..100
    Table<int, 1, 100> i_LrfdLoad_Type{"i_LrfdLoad_Type"};                     // LRFD load type 1..13
    Table<double, 1, 100> LrfdLoad_H{"LrfdLoad_H"};                            // horizontal force (lbs|kN)
    Table<double, 1, 100> LrfdLoad_M{"LrfdLoad_M"};                            // moment (in-lbs|kN-m)
    Table<double, 1, 100> LrfdLoad_P{"LrfdLoad_P"};                            // axial force (lbs|kN)
    Table<int, 1, 100> i_LrfdLoad_Num_DistPoints{"i_LrfdLoad_Num_DistPoints"}; // distributed-load points, 0 or 2..50
    Table2<double, 1, 50, 1, 100> XLrfdDistLoad{"XLrfdDistLoad"};  // depth (i, g) below the pile head (in|m, never converted)
    Table2<double, 1, 50, 1, 100> LrfdDistLoad{"LrfdDistLoad"};    // load intensity (i, g) (lb/in|kN/m)
    int i_Lrfd_Load_Units = 0;  // unit system (UnitCode) of the input that gave the values, 0 none yet
};

struct LrfdCombinationTable {
    int i_Number_of_Lrfd_Combinations = 0;                                 // LRFD load combinations, 1..100
    Table2<double, 1, 13, 1, 100> LrfdLoadFactor{"LrfdLoadFactor"};        // factor (load type k, combination c)
    Table<double, 1, 100> LrfdPhiMoment{"LrfdPhiMoment"};                  // resistance factor for flexure (<= 0 read as 0.75)
    Table<double, 1, 100> LrfdPhiShear{"LrfdPhiShear"};                    // resistance factor for shear (<= 0 read as 0.75)
    Table<std::string, 1, 100> LrfdCombinationName{"LrfdCombinationName"};  // name as read (256 characters)
};

// Factored pile-head loads of each LRFD combination (filled by the LRFD checks).
struct LrfdFactoredLoads {
    Table<double, 1, 100> LrfdSortedThrust{"LrfdSortedThrust"};  // distinct factored thrust levels, ascending (kips|kN)
    int i_Number_of_Unique_Thrusts = 0;                           // levels in LrfdSortedThrust
    Table<double, 1, 100> LrfdFactoredShear{"LrfdFactoredShear"};    // factored head shear (lbs|kN)
    Table<double, 1, 100> LrfdFactoredMoment{"LrfdFactoredMoment"};  // factored head moment (in-lbs|kN-m)
    Table<double, 1, 100> LrfdFactoredAxial{"LrfdFactoredAxial"};    // factored axial force (lbs|kN)
};

struct KmatrixControl {
    int i_Kmatrix_Method = 0;                // 0 loads of case 1, 1 maximum displacements of case 1, 2 input values
    int i_Num_Kmatrix_Points = 0;            // stiffness-matrix points, at most 101
    int i_Kmatrix_Distribution = 0;          // 0 logarithmic, 1 arithmetic
    double rd_Kmatrix_Max_Deflection = 0.0;  // maximum pile-head deflection for method 2 (in|m)
    double rd_Kmatrix_Max_Rotation = 0.0;    // maximum pile-head rotation for method 2 (radians)
    int i_Kmatrix_Units = 0;  // unit system (UnitCode) of the input that gave the values, 0 none yet
};

struct PushoverControl {
    int i_Pushover_BC = 0;                    // 0 free head, 1 fixed head, 2 both
    int i_Pushover_Distribution = 0;          // 0 logarithmic, 1 arithmetic, 2 user deflections
    int i_Num_Pushover_Steps = 0;             // pushover points, at most 101
    double rd_Pushover_Max_Deflection = 0.0;  // largest pile-head deflection, distributions 0 and 1 (in|m)
    double rd_Pushover_Min_Deflection = 0.0;  // smallest pile-head deflection, distributions 0 and 1 (in|m)
    Table<double, 1, 101> PushoverUserDeflection{"PushoverUserDeflection"};  // user deflections, distribution 2 (in|m)
    double rd_Pushover_Axial_Thrust = 0.0;    // axial thrust during the pushover (lbs|kN)
    int i_Pushover_Units = 0;  // unit system (UnitCode) of the input that gave the values, 0 none yet
};

struct BucklingControl {
    int i_Buckling_BC = 0;                      // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
    int i_Buckling_Num_Loads = 0;               // trial axial loads, at most 101
    double rd_Buckling_Shear = 0.0;             // pile-head shear (lbs|kN)
    double rd_Buckling_Moment = 0.0;            // pile-head moment (in-lbs|kN-m)
    double rd_Buckling_Slope = 0.0;             // pile-head slope (radians)
    double rd_Buckling_Rot_Stiffness = 0.0;     // rotational stiffness (in-lbs/rad|kN-m/rad)
    double rd_Buckling_Max_Compression = 0.0;   // largest axial compression to try (lbs|kN)
    int i_Buckling_Units = 0;  // unit system (UnitCode) of the input that gave the values, 0 none yet
};

}  // namespace qorel
