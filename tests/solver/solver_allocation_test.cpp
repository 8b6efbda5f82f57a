// The solver pass is the inner loop of every analysis: it must not allocate.
// Counts calls of the global operator new around passes of a 500-increment
// pile (not under the address sanitizer, which owns operator new itself).
#include <gtest/gtest.h>

#include "core/state.hpp"
#include "solver/solver_pass.hpp"
#include "support/allocation_counter.hpp"

#if defined(QOREL_COUNTS_ALLOCATIONS)

namespace qorel {
namespace {

TEST(SolverPass, AllocatesNothing) {
    reset_model();
    auto& m = model();
    m.io.report.to_memory();
    m.io.msg.to_memory();
    m.grid.i_Number_of_Nodes = 501;
    m.grid.rd_Increment_Length = 2.4;
    for (int i = 1; i <= 501; ++i) {
        m.nodes.EIAtNode(i) = 1e10;
        m.nodes.EsAtNode(i) = 4000.0;
    }
    m.head.i_Type_BC = 1;
    m.head.rd_Head_V = 10000.0;
    m.options.b_UseTipShear = true;
    m.tip_shear.i_Number_of_TipShear_Points = 2;
    m.tip_shear.TipShear_y(2) = 1.0;
    m.tip_shear.TipShear_V(2) = 100.0;
    Solve_Pile_Deflections(1);  // first use of the working storage
    const long before = testing::allocations();
    for (int it = 2; it <= 20; ++it) {
        m.head.i_Type_BC = 1 + it % 5;
        Solve_Pile_Deflections(it);
    }
    EXPECT_EQ(testing::allocations() - before, 0);
    EXPECT_EQ(m.status.i_Run_Status, 0);
}

}  // namespace
}  // namespace qorel
#endif
