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
    // Soil springs and loads of the p-y pass.
    Table<double, 1, kNodeSlots> EsAtNode{"EsAtNode"};                      // secant soil modulus (lb/in2 or kN/m2)
    Table<double, 1, kNodeSlots> QAtNode{"QAtNode"};                        // distributed lateral load with the soil movement load (lb/in or kN/m)
    Table<double, 1, kNodeSlots> Q2AtNode{"Q2AtNode"};                      // distributed lateral load of the case alone (lb/in or kN/m)
    Table<double, 1, kNodeSlots> SoilMovementAtNode{"SoilMovementAtNode"};  // lateral soil movement of the case (in or m)
};

struct SolverState {
};

struct LoadCaseResultTable {
};

}  // namespace qorel
