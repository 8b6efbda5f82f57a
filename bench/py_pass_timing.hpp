// Times p-y passes over the layers of the model as a load case leaves them:
// the pass that starts a case (every node's soil values computed), or a later
// pass (the values kept at the nodes reused). Counts the heap allocations.
#pragma once

#include <benchmark/benchmark.h>

#include "support/allocation_counter.hpp"
#include "core/state.hpp"
#include "soil/py_dispatch.hpp"

namespace qorel::bench {

inline void time_py_passes(benchmark::State& state, bool first_pass) {
    auto& m = model();
    const int layers = m.layers.i_Number_of_Layers;
    int first = 1;
    Compute_py_All_Layers(first);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = testing::allocations();
        if (first_pass) {
            Compute_py_All_Layers(first);
        } else {
            m.layering.i_NumRockLayersAbove = 0;
            for (int k = 1; k <= layers; ++k)
                if (m.layers.i_TopNodeInLayer(k) != 0) Dispatch_py_Model(k, true);
        }
        allocations += testing::allocations() - before;
        benchmark::DoNotOptimize(m.nodes.EsAtNode(1));
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations));
    if (m.status.i_Run_Status != 0) state.SkipWithError("p-y pass failed");
}

}  // namespace qorel::bench
