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
};

struct PileHeadCondition {
};

struct DistributedLoadProfileTable {
};

struct LrfdLoadGroupTable {
};

struct LrfdCombinationTable {
    int i_Number_of_Lrfd_Combinations = 0;  // LRFD load combinations, 1..100
};

struct LrfdFactoredLoads {
};

struct KmatrixControl {
};

struct PushoverControl {
};

struct BucklingControl {
};

}  // namespace qorel
