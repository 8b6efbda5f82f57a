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
};

struct NodeState {
    Table<double, 1, kNodeSlots> YAtNode{"YAtNode"};  // lateral deflection (in or m)
};

struct SolverState {
};

struct LoadCaseResultTable {
};

}  // namespace qorel
