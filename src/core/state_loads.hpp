// Loading state: pile-head load cases, distributed loads, LRFD groups and
// combinations, and the control data of the special analyses.
#pragma once

#include <string>

#include "core/table.hpp"

namespace qorel {

struct PileHeadLoadCaseTable {
    int i_Number_of_Load_Cases = 0;  // pile-head load cases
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
