// The shared convergence loop: the rules its callers pass in decide how a
// solution ends (a converged head deflection beyond the limit, a not-a-number),
// and the per-pass report sees every pass that passed the not-a-number test.
#include <gtest/gtest.h>

#include <cmath>

#include "core/state.hpp"
#include "solver/load_case_loop.hpp"
#include "solver/node_grid.hpp"
#include "solver/solution_loop.hpp"
#include "support/elastic_pipe_model.hpp"

namespace qorel {
namespace {

class CountingReport final : public PassReport {
public:
    void after_pass(int iteration) override {
        ++calls;
        last = iteration;
    }
    int calls = 0;
    int last = 0;
};

TEST(SolutionLoop, RulesDecideHowTheSolutionEnds) {
    struct Row {
        const char* name;
        bool excess_when_converged;
        bool test_not_a_number;
        double deflection_limit;  // in
        bool nan_stiffness;       // EI(1) not a number: every deflection is
        SolutionEnd end;
        int passes;
        int reported;
    };
    // The elastic pipe in a constant subgrade converges at once; more than five
    // passes are always made. 100 kips at the head deflects it about 0.1 in.
    const Row rows[] = {
        {"converged within the limit", true, true, 10.0, false, SolutionEnd::Converged, 6, 6},
        {"converged beyond the limit, accepted", false, true, 1e-6, false, SolutionEnd::Converged, 6, 6},
        {"converged beyond the limit, abandoned", true, true, 1e-6, false, SolutionEnd::ExcessDeflection, 6, 6},
        {"not a number, tested: ends at once, unreported", true, true, 10.0, true, SolutionEnd::NotANumber, 1, 0},
        // untested: never within the tolerance, never beyond the limit either
        {"not a number, untested: runs to the limit", true, false, 10.0, true, SolutionEnd::IterationLimit, 31, 30},
    };
    for (const Row& r : rows) {
        testing::elastic_pipe_model(1);
        auto& m = model();
        m.options.i_Iterations_Limit = 30;
        m.options.rd_Max_Deflection_Limit = r.deflection_limit;
        Set_Up_Node_Grid(m.pile.PileLength, m.pile.i_Number_of_Increments, NodeLoads::Kept, 0);
        for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) m.nodes.EsAtNode(i) = 50000.0;
        if (r.nan_stiffness) m.nodes.EIAtNode(1) = std::nan("");
        Set_Pile_Head_Condition(1, 100000.0, 0.0, 0.0);
        CountingReport report;
        const ConvergenceRules rules{.excess_after_passes = 10,
                                     .test_not_a_number = r.test_not_a_number,
                                     .excess_when_converged = r.excess_when_converged,
                                     .stiffness = StiffnessRule::WhenAnalysisComputesEI,
                                     .report = &report};
        int passes = 0;
        EXPECT_EQ(Iterate_Pile_Solution(rules, passes), r.end) << r.name;
        EXPECT_EQ(passes, r.passes) << r.name;
        EXPECT_EQ(report.calls, r.reported) << r.name;
        EXPECT_EQ(m.status.i_Run_Status, 0) << r.name;
    }
}

}  // namespace
}  // namespace qorel
