// Test and benchmark support: a fresh model with its report, message and plot
// channels in memory, holding a pile of a given length in equal increments
// with its node grid (one node more than increments, at the increment length
// apart from the head down). Header only, so that the benchmarks, built
// without the test support library, use it too.
#pragma once

#include "core/state.hpp"

namespace qorel::testing {

inline void fresh_pile_model(double length, int increments) {
    reset_model();
    auto& m = model();
    m.io.report.to_memory();
    m.io.msg.to_memory();
    m.io.plot.to_memory();
    m.pile.PileLength = length;
    m.pile.i_Number_of_Increments = increments;
    m.grid.i_Number_of_Nodes = increments + 1;
    m.grid.rd_Increment_Length = length / increments;
    for (int i = 1; i <= increments + 1; ++i) m.grid.XNode(i) = (i - 1) * m.grid.rd_Increment_Length;
}

// The same pile of constant bending stiffness EI on a constant soil modulus
// Es, without distributed load: what the solver pass needs to run alone.
inline void uniform_pile_model(double length, int increments, double EI, double Es) {
    fresh_pile_model(length, increments);
    auto& nodes = model().nodes;
    for (int i = 1; i <= increments + 1; ++i) {
        nodes.EIAtNode(i) = EI;
        nodes.EsAtNode(i) = Es;
        nodes.QAtNode(i) = 0.0;
    }
}

}  // namespace qorel::testing
