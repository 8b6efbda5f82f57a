// The shared solution of the special analyses: the bending stiffness without
// thrust levels (a run without load cases), and the failure rules of the loop.
#include <gtest/gtest.h>

#include "analyses/special_fixture.hpp"
#include "analyses/special_solution.hpp"
#include "solver/load_case_loop.hpp"
#include "solver/solution_loop.hpp"

namespace qorel {
namespace {

using namespace qorel::testing;

TEST(SpecialSolution, WithoutThrustLevelsANonlinearSectionKeepsItsSectionStiffness) {
    set_up_special_pile(100);
    auto& m = model();
    m.sections(1).i_Section_Type = 1;  // a drilled shaft: its curves would be read at a thrust level
    m.thrusts.i_Number_of_Thrusts = 0;  // no load case gave a level
    Rebuild_Special_Node_Grid(m.pile.PileLength, false, -1);
    ASSERT_TRUE(Update_Special_EI(50000.0));
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) EXPECT_EQ(m.nodes.EIAtNode(i), kSpecialEI) << i;
}

TEST(SpecialSolution, FailureRulesOfTheLoop) {
    struct Case {
        const char* name;
        ConvergenceRules rules;
        int limit;
        double deflection_limit;
        double tolerance;
        SolutionEnd end;
        int passes;
    };
    const Case cases[] = {
        // a linear pile converges at once but is iterated to pass 6
        {"converges after five passes", {.excess_after_passes = 10, .test_not_a_number = true}, 100, 100.0, 1e-5,
         SolutionEnd::Converged, 6},
        {"iteration limit", {.excess_after_passes = 10, .test_not_a_number = true}, 5, 100.0, 1e-5,
         SolutionEnd::IterationLimit, 6},
        // never converged (tolerance below 0), head beyond the limit: after 5 or 10 passes
        {"excess deflection after 5", {.excess_after_passes = 5, .test_not_a_number = true}, 100, 1e-6, -1.0,
         SolutionEnd::ExcessDeflection, 6},
        {"excess deflection after 10", {.excess_after_passes = 10, .test_not_a_number = false}, 100, 1e-6, -1.0,
         SolutionEnd::ExcessDeflection, 11},
    };
    for (const Case& c : cases) {
        set_up_special_pile(100);
        auto& m = model();
        m.options.i_Iterations_Limit = c.limit;
        m.options.rd_Max_Deflection_Limit = c.deflection_limit;
        m.options.rd_Convergence_Tolerance = c.tolerance;
        Set_Pile_Head_Condition(1, 10000.0, 0.0, 0.0);
        Rebuild_Special_Node_Grid(m.pile.PileLength, false, -1);
        ASSERT_TRUE(Start_Special_Solution());
        int passes = 0;
        EXPECT_EQ(Iterate_Pile_Solution(c.rules, passes), c.end) << c.name;
        EXPECT_EQ(passes, c.passes) << c.name;
    }
}

}  // namespace
}  // namespace qorel
