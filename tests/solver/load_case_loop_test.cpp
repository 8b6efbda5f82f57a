// The load-case loop, the results chapter and the summary of pile-head
// responses on an elastic pipe pile whose soil springs keep their starting
// modulus of 50000 (a model without soil layers gives no p-y pass anything to
// change): golden chapters and plot records, the failure paths (Runtime Errors
// No. 9, 10, 11 and 28) and the node values each case starts from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/format.hpp"
#include "core/state.hpp"
#include "driver/control_files.hpp"
#include "driver/run_driver.hpp"
#include "solver/load_case_loop.hpp"
#include "solver/pile_head_summary.hpp"
#include "support/golden.hpp"
#include "support/elastic_pipe_model.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

struct Case {
    int type;
    double load1, load2, axial;
};

// A 24-in steel pipe (0.5-in wall, EI = 29e6 x 2549.3 lb-in2), 40 ft long, 40
// increments, or its SI counterpart (610 mm, 12.5 mm wall, 12 m); head at the ground.
void elastic_pipe(int units, std::initializer_list<Case> cases, bool narrow = false) {
    testing::elastic_pipe_model(units, narrow);
    auto& m = model();
    int c = 0;
    for (const Case& lc : cases) {
        ++c;
        m.load_cases.i_LoadCase_Type_BC(c) = lc.type;
        m.load_cases.LoadCase_Load1(c) = lc.load1;
        m.load_cases.LoadCase_Load2(c) = lc.load2;
        m.load_cases.LoadCase_AxialLoad(c) = lc.axial;
    }
    m.load_cases.i_Number_of_Load_Cases = c;
    m.counters.i_Number_of_Analysis_Cases = c;
}

struct LoopResult {
    bool all_cases_ran;
    int converged;
};
LoopResult run_loop(bool with_summary = true) {
    LoopResult r{false, 0};
    r.all_cases_ran = Run_Load_Case_Loop(model().pile.PileLength, r.converged);
    if (r.all_cases_ran && with_summary) Write_Pile_Head_Summary();
    return r;
}

// Lines holding `label` in the plot file.
std::string plot_lines(const std::string& label) {
    std::istringstream in(model().io.plot.contents());
    std::string line, out;
    while (std::getline(in, line))
        if (line.find(label) != std::string::npos) out += line + "\n";
    return out;
}

TEST(LoadCaseResults, WideUsCustomaryChapterSummaryAndPlotRecords) {
    // Case 1 shear and moment with axial load, case 2 fixed head, case 3 deflection and moment.
    elastic_pipe(1, {{1, 20000.0, 100000.0, 50000.0}, {2, 20000.0, 0.0, 0.0}, {3, 0.0, 0.0, 0.0}});
    model().load_cases.i_LoadCase_Type_BC(3) = 4;
    model().load_cases.LoadCase_Load1(3) = 0.05;
    for (int c = 1; c <= 3; ++c) model().load_cases.b_LoadCase_Ytop_vs_Length(c) = false;
    const LoopResult r = run_loop();
    EXPECT_TRUE(r.all_cases_ran);
    EXPECT_EQ(r.converged, 3);
    EXPECT_TRUE(testing::MatchesGolden(model().io.report.contents(), "load_case_results_us_wide.txt"));
    EXPECT_TRUE(testing::MatchesGolden(model().io.plot.contents(), "load_case_results_us_wide.plot"));
    // the closed form of the long pile (beta = 0.020278 /in, 0.3 % off at 40
    // increments): fixed head y = V beta / Es = 0.00811 in
    EXPECT_NEAR(model().results.LoadCase_Ytop(2), 20000.0 * 0.020278 / 50000.0, 0.03 * 0.00811);
    // every row of the wide table is 109 characters, its heading lines 110
    std::istringstream in(model().io.report.contents());
    std::string line;
    int rows = 0;
    while (std::getline(in, line))
        if (line.rfind("      0.00    0.0", 0) == 0 || line.rfind("   10.0000", 0) == 0) {
            EXPECT_EQ(line.size(), 109u) << line;
            ++rows;
        }
    EXPECT_EQ(rows, 6);
}

TEST(LoadCaseResults, NarrowSiChapterSummaryAndPlotRecords) {
    elastic_pipe(2, {{1, 90.0, 100.0, 200.0}, {2, 90.0, 0.0, 0.0}, {4, 0.001, 0.0, 0.0}}, true);
    const LoopResult r = run_loop();
    EXPECT_EQ(r.converged, 3);
    EXPECT_TRUE(testing::MatchesGolden(model().io.report.contents(), "load_case_results_si_narrow.txt"));
    EXPECT_TRUE(testing::MatchesGolden(model().io.plot.contents(), "load_case_results_si_narrow.plot"));
}

TEST(LoadCaseResults, PrintSummaryOnlyKeepsPlotRecordsAndResults) {
    elastic_pipe(1, {{1, 20000.0, 0.0, 0.0}});
    model().options.b_PrintSummaryOnly = true;
    run_loop(false);
    EXPECT_EQ(model().io.report.contents(), "");
    const std::string plot = model().io.plot.contents();
    EXPECT_EQ(std::count(plot.begin(), plot.end(), '\n'), 1 + 1 + 41 + 1);  // Line 9, 9a, 10 x 41, 11
    EXPECT_GT(model().results.LoadCase_Ytop(1), 0.0);
}

TEST(LoadCaseResults, SoilMovementAddsTheEleventhColumnAndEntersTheSoilReaction) {
    // A uniform soil movement of 0.01 in over the whole pile and no load: the
    // pile stays put (the p-y pass that turns the movement into a load is not
    // in this model), so every node reacts with p = -Es (y - u) = 500 lb/in.
    elastic_pipe(1, {{1, 0.0, 0.0, 0.0}});
    auto& m = model();
    m.options.b_UseSoilMovement_ONE = true;
    m.soil_movement.i_Num_SoilMovement_Points(0) = 2;
    m.soil_movement.XSoilMovement(1, 0) = 0.0;
    m.soil_movement.XSoilMovement(2, 0) = 480.0;
    m.soil_movement.SoilMovement(1, 0) = 0.01;
    m.soil_movement.SoilMovement(2, 0) = 0.01;
    run_loop(false);
    EXPECT_DOUBLE_EQ(m.nodes.PAtNode(20), 500.0);
    std::istringstream in(m.io.report.contents());
    std::string line;
    int rows = 0, headings = 0;
    while (std::getline(in, line)) {
        if (line.rfind("   10.0000", 0) == 0) {
            EXPECT_EQ(line.size(), 120u) << line;
            EXPECT_EQ(line.substr(98), "       0.00       0.00");  // distributed load, then gap and soil-movement load
            ++rows;
        }
        if (line.rfind("   Depth  ", 0) == 0) {
            EXPECT_EQ(line.size(), 121u);
            EXPECT_EQ(line.substr(110), "  Eq. DLL  ");
            ++headings;
        }
    }
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(headings, 1);
}

TEST(LoadCaseLoop, IterationLimitReachedWritesRuntimeError10AndGoesOn) {
    // Five iterations can never converge (convergence needs more than 5).
    elastic_pipe(1, {{1, 20000.0, 0.0, 0.0}, {4, 0.05, 0.0, 0.0}});
    auto& m = model();
    m.options.i_Iterations_Limit = 5;
    m.results.i_LoadCase_Completion(2) = 1;  // an earlier use of the slot
    const LoopResult r = run_loop(false);
    EXPECT_TRUE(r.all_cases_ran);
    EXPECT_EQ(r.converged, 0);
    // the last case is of load type 4: its status stays, it has no results
    EXPECT_EQ(m.status.i_Run_Status, 210);
    EXPECT_EQ(m.results.i_LoadCase_Completion(1), 0);
    EXPECT_EQ(m.results.i_LoadCase_Completion(2), 0);

    const std::string rep = m.io.report.contents();
    // dYmax is 0 from the second pass on: the estimate |Lim + (D - tol) / Dd|
    // divides by zero and cannot be computed.
    const std::string block =
        "\n\n" + std::string(80, '-') + "\n                   Lateral Loading Analysis for Load Case Number 1\n" +
        std::string(80, '-') + "\n\n\n\n" + std::string(36, '-') + "\n  ****  Runtime Error No. 10  ****  \n" +
        std::string(36, '-') +
        "\n\n"
        "The analysis failed to converge within the limit of 5 iterations.\n\n"
        "Maximum change in nodal deflections                      =   0.0000E+00 in\n\n"
        "Maximum change in nodal deflections from prior iteration =   0.0000E+00 in\n\n"
        "Minimum change in nodal deflections in all interations   =   0.0000E+00 in\n\n"
        "Specified convergence tolerance on nodal deflections     =   1.0000E-05 in\n\n\n" +
        std::string(77, '-') +
        "\n"
        "         Analysis of Convergence Performance and Recommendations for         \n"
        "         Modification of Iterations Limit and Convergence Tolerance          \n" +
        std::string(77, '-') +
        "\n\n"
        "The following recommendations are made on the basis of an analysis of \n"
        "convergence performance for the last analysis. \n\n"
        "The estimated number of iterations needed to obtain a solution cannot be computed.\n"
        "for the current convergence limit values.\n\n"
        "The current value for convergence tolerance is less than the recommended upper limit of \n"
        "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value \n"
        "greater than   0.0000E+00 in.\n\n"
        "It is recommended that the convergence tolerance not be raised above 0.0001 inches.\n\n"
        "\nThe analysis ended due to runtime error No. 10.\n\n";
    EXPECT_NE(rep.find(block), std::string::npos) << rep;
    // the report copy of the last five iterations, headed at iteration Lim - 4
    EXPECT_NE(rep.find("\n\nAnalysis Case 1 has failed to converge within 5 iterations.\n\n"
                       "The following lines are a few of the results from the last five iterations.\n\n"
                       "Iteration 1,     Y(top) =  1.5984E-02, dYmax =  1.5984E-02 at node 2, Delta dYmax =  1.5984E-02\n"),
              std::string::npos)
        << rep;
    // case 2 (load type 4): the block but no end-of-case line
    EXPECT_NE(rep.find("Lateral Loading Analysis for Load Case Number 2"), std::string::npos);
    EXPECT_EQ(rep.find("The analysis ended due to runtime error No. 10.", rep.find("Load Case Number 2")), std::string::npos);
    EXPECT_EQ(plot_lines("Line 9a"),
              "    1    0" + std::string(94, ' ') + "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed\n");
    EXPECT_EQ(plot_lines("Line 9:").substr(0, 15), "    2   41    1");
    const std::string msgs = m.io.msg.contents();
    EXPECT_NE(msgs.find("Iteration 5,    Y(top) =  1.5984E-02, dYmax =  0.0000E+00 at node 2, Delta dYmax =  0.0000E+00\n\n"
                        "The analysis ended due to runtime error No. 10.\n\n"
                        "Computing lateral response of pile for load number 2\n"),
              std::string::npos)
        << msgs;
}

TEST(LoadCaseLoop, NotANumberDeflectionWritesRuntimeError28) {
    // A section without stiffness gives not-a-number deflections (no head moment can be held).
    elastic_pipe(1, {{1, 20000.0, 0.0, 0.0}, {1, 10000.0, 0.0, 0.0}});
    auto& m = model();
    m.section_table.SectionModulus(1) = 0.0;
    m.section_table.SectionModulus(2) = 0.0;
    m.sections(1).ElasticModulus = 0.0;
    const LoopResult r = run_loop(false);
    EXPECT_TRUE(r.all_cases_ran);
    EXPECT_EQ(m.status.i_Run_Status, 0);
    EXPECT_EQ(r.converged, 0);
    const std::string rep = m.io.report.contents();
    EXPECT_NE(rep.find("                   Lateral Loading Analysis for Load Case Number 1\n" + std::string(80, '-') +
                       "\n\n**** Runtime Error No. 28 ****\n\n"
                       "An error has occured when computing pile-top deflection.\n"
                       "Top deflection is Not-A-Number after iteration 1\n\n"
                       "The analysis ended due to runtime error No. 28.\n\n"),
              std::string::npos)
        << rep;
    const std::string msgs = m.io.msg.contents();
    EXPECT_NE(msgs.find("Computing lateral response of pile for load number 1\n"
                        "Iteration 1, computed deflection Y is not-a-number at node 1\n"
                        "Iteration 1, computed deflection Y is not-a-number at node 2\n"),
              std::string::npos)
        << msgs;
    EXPECT_NE(msgs.find("Iteration 1, computed deflection Y is not-a-number at node 41\n\n"
                        "The analysis ended due to runtime error No. 28.\n\n"
                        "Computing lateral response of pile for load number 2\n"),
              std::string::npos);
    EXPECT_EQ(plot_lines("Line 9a").substr(0, 10), "    1    0");
}

TEST(LoadCaseLoop, ExcessDeflectionAfterTenIterationsWritesRuntimeError9) {
    // A tolerance that can never be met; the head deflection of 0.0160 in
    // reaches the limit of 0.01 in, tested only after iteration 10.
    elastic_pipe(1, {{1, 20000.0, 0.0, 0.0}});
    auto& m = model();
    m.options.rd_Convergence_Tolerance = -1.0;
    m.options.rd_Max_Deflection_Limit = 0.01;
    const LoopResult r = run_loop(false);
    EXPECT_TRUE(r.all_cases_ran);
    EXPECT_EQ(m.status.i_Run_Status, 0);
    const std::string rep = m.io.report.contents();
    EXPECT_NE(rep.find("\n\n**** Runtime Error No. 9 ****\n\n"
                       "An error in the analysis was detected by the program. \n\n"
                       "Problem:  The computed deflection is larger than the specified excess deflection limit.\n\n"
                       "          The computed deflection of the pile head is   1.5984E-02 in \n"
                       "          The specified excess deflection limit is      1.0000E-02 in \n"
                       "          This error may be due to overloading the pile or bad input data.\n\n"
                       "Solution: Please check input values for pile loading and soil properties for accuracy \n"
                       "          and/or increase the diameter and/or length of the pile if necessary.\n\n"
                       "\nThe analysis ended due to runtime error No. 9.\n\n"),
              std::string::npos)
        << rep;
    const std::string msgs = m.io.msg.contents();
    EXPECT_NE(msgs.find("Iteration 11,   Y(top) =  1.5984E-02"), std::string::npos);
    EXPECT_EQ(msgs.find("Iteration 12,"), std::string::npos);
    EXPECT_NE(msgs.find("Problem:  The computed deflection is larger than the specified excess deflection limit.\n"
                        "          The computed deflection of the pile head is   1.5984E-02 in \n"
                        "          The specified excess deflection limit is      1.0000E-02 in \n\n"
                        "          This error may be due to overloading the pile or bad input data.\n\n"
                        "Solution: Please check input values for pile loading and soil properties for accuracy \n\n"
                        "          and/or increase the diameter and/or length of the pile if necessary.\n\n"),
              std::string::npos)
        << msgs;
}

TEST(LoadCaseLoop, PileWithoutSoilStopsTheRunWithRuntimeError11) {
    // The ground surface below the pile tip: every spring starts at 0 and the
    // free head system is singular.
    elastic_pipe(1, {{1, 20000.0, 0.0, 0.0}, {1, 10000.0, 0.0, 0.0}});
    model().site.XGroundSurface = 600.0;
    const LoopResult r = run_loop(false);
    EXPECT_FALSE(r.all_cases_ran);
    EXPECT_EQ(model().status.i_Run_Status, 211);
    EXPECT_EQ(model().io.msg.contents().find("load number 2"), std::string::npos);
    EXPECT_NE(model().io.report.contents().find("**** Runtime Error No. 11 ****"), std::string::npos);
}

TEST(LoadCaseLoop, CaseSetUpStartsFromCleanNodeValues) {
    // L = 120 in and 44 increments: 44 h differs from L in the last bit, and
    // the tip node must still carry its full share of a uniform load.
    elastic_pipe(1, {{1, 0.0, 0.0, 0.0}});
    auto& m = model();
    m.pile.PileLength = 120.0;
    m.pile.i_Number_of_Increments = 44;
    m.grid.i_Number_of_Nodes = 45;
    m.section_table.XSectionDepth(2) = 120.0;
    m.options.b_UseDistributedLoading_ONE = true;
    m.dist_loads.i_Num_DistLoad_Points(0) = 2;
    m.dist_loads.XDistLoad(1, 0) = 0.0;
    m.dist_loads.XDistLoad(2, 0) = 120.0;
    m.dist_loads.DistLoad(1, 0) = 10.0;
    m.dist_loads.DistLoad(2, 0) = 10.0;
    m.nodes.SoilMovementAtNode.fill(0.3);  // left by an earlier run
    m.options.i_Iterations_Limit = 6;
    int converged = 0;
    ASSERT_TRUE(Run_Load_Case_Loop(120.0, converged));
    EXPECT_EQ(m.grid.XNode(45), 120.0);
    for (int i = 1; i <= 45; ++i) {
        ASSERT_NEAR(m.nodes.QAtNode(i), 10.0, 1e-12) << i;
        ASSERT_EQ(m.nodes.SoilMovementAtNode(i), 0.0) << i;
        // rigid translation W / Es
        ASSERT_NEAR(m.nodes.YAtNode(i), 10.0 / 50000.0, 1e-12) << i;
    }
    // Without a distributed-load option the points of profile 0 carry nothing.
    m.options.b_UseDistributedLoading_ONE = false;
    ASSERT_TRUE(Run_Load_Case_Loop(120.0, converged));
    EXPECT_EQ(m.nodes.QAtNode(1), 0.0);
    EXPECT_EQ(m.nodes.QAtNode(45), 0.0);
}

TEST(LoadCaseLoop, ZuvRunsTheCasesOfAnInputFile) {
    const std::string input = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/elastic_pipe_soft_clay_us.qin");
    const testing::RunResult r = testing::run_input(input);
    EXPECT_EQ(r.value, 0);
    EXPECT_NE(r.plot.find("    1  101    1"), std::string::npos);
    EXPECT_NE(r.plot.find("Line 13: TopV(lbs)"), std::string::npos);
    EXPECT_NE(r.messages.find("The convergence criteria have been met for load case 1\n"), std::string::npos);
    EXPECT_NE(r.report.find("Summary of Pile-head Responses for Conventional Analyses"), std::string::npos);
}

TEST(LoadCaseLoop, RecommendationsOfRuntimeError10FollowTheConvergenceEstimate) {
    // e = |Lim + (D - tol) / Dd|, its whole part m
    const std::string raise_us =
        "The current value for convergence tolerance is less than the recommended upper limit of \n"
        "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value \n";
    const std::string not_possible =
        "The analysis of convergence performance found that it is not possible to obtain a \n"
        "solution by changing the solution criteria for this problem. This indicates that  \n"
        "the pile is loaded above its structural and/or geotechnical capacity.\n";
    struct Row {
        const char* name;
        int units;
        double tol;
        int lim;
        double d, dd;
        std::string tail;
    };
    const Row rows[] = {
        {"US, m = 140 below 1000, small D", 1, 1e-5, 100, 5e-5, 1e-6,
         "tolerance value is 140 iterations.\n\n"
         "A solution may be possible by increasing the maximum number of iterations to above this value.\n" +
             raise_us +
             "greater than   5.0000E-05 in.\n\n"
             "It is recommended that the convergence tolerance not be raised above 0.0001 inches.\n\n"},
        {"US, m = 5099, large D", 1, 1e-5, 100, 0.5, 1e-4,
         "tolerance value is 5099 iterations.\n\n"
         "The estimated number of iterations required to obtain a solution is greater than 1000, so a \n"
         "solution can only be obtained if the convergence tolerance is increased in value.\n\n" +
             not_possible},
        {"SI, m = 9897 with a falling change", 2, 2.5e-7, 100, 1e-3, -1e-7,
         "tolerance value is 9897 iterations.\n\n"
         "The estimated number of iterations required to obtain a solution is greater than 1,000, so a \n"
         "solution can only be obtained if the convergence tolerance is increased in value.\n\n" +
             not_possible},
        // tol = 2^-17, D = tol + 2^-11, Dd = 2^-20: e = 488 + 512 = 1000 exactly
        {"US, m = 1000 writes neither text", 1, std::ldexp(1.0, -17), 488, std::ldexp(1.0, -17) + std::ldexp(1.0, -11),
         std::ldexp(1.0, -20), "tolerance value is 1000 iterations.\n\n"},
        {"US, a finite estimate beyond 64 bits is clamped", 1, 1e-5, 100, 1.0, 1e-300,
         "tolerance value is 9200000000000000000 iterations.\n\n"
         "The estimated number of iterations required to obtain a solution is greater than 1000, so a \n"
         "solution can only be obtained if the convergence tolerance is increased in value.\n\n" +
             not_possible},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        elastic_pipe(r.units, {{1, 1.0, 0.0, 0.0}});
        auto& m = model();
        m.options.rd_Convergence_Tolerance = r.tol;
        m.options.i_Iterations_Limit = r.lim;
        m.solver.dYmax = r.d;
        m.solver.rd_Delta_dYmax = r.dd;
        Write_No_Convergence_Block(1);
        const std::string rep = m.io.report.contents();
        const std::string lead =
            "convergence performance for the last analysis. \n\n"
            "The estimated number of iterations needed to obtain a solution for the current convergence \n";
        const std::size_t at = rep.find(lead);
        ASSERT_NE(at, std::string::npos) << rep;
        EXPECT_EQ(rep.substr(at + lead.size()), r.tail);
    }
}

TEST(LoadCaseResults, BalanceOfTheSolutionIsKeptSmall) {
    // The finite-difference moments and shears of a solved case satisfy the
    // segment equilibrium to round-off.
    elastic_pipe(1, {{1, 20000.0, 100000.0, 0.0}});
    run_loop(false);
    const auto& eq = model().balance;
    EXPECT_LT(std::fabs(eq.rd_Max_Moment_Imbalance), 1.0);
    EXPECT_LT(std::fabs(eq.rd_Max_Force_Imbalance), 1e-3 * 20000.0);
}

TEST(LoadCaseResults, LrfdCombinationUsesFactoredLoadsAsLoadType1) {
    elastic_pipe(1, {{5, 0.0, 0.0, 0.0}});
    auto& m = model();
    m.options.b_UseLRFD = true;
    m.lrfd_combinations.i_Number_of_Lrfd_Combinations = 1;
    m.lrfd_combinations.LrfdCombinationName(1) = fmt::text("Strength I", 256);
    m.lrfd_factored.LrfdFactoredShear(1) = 20000.0;
    m.lrfd_factored.LrfdFactoredMoment(1) = 100000.0;
    m.lrfd_factored.LrfdFactoredAxial(1) = 50000.0;
    const LoopResult r = run_loop();
    EXPECT_EQ(r.converged, 1);
    EXPECT_EQ(m.head.i_Type_BC, 1);
    // the same pile-head response as the conventional case 1 of the wide golden file
    EXPECT_NEAR(m.results.LoadCase_Ytop(1), 0.0175917, 1e-7);
    const std::string rep = m.io.report.contents();
    EXPECT_EQ(rep.find("                 for Lateral Loading for LRFD Load Case Number 1\n" + std::string(80, '-') +
                       "\n\n\nLoad Case No. 1:  " + fmt::text("Strength I", 256) + "\n\n\n"),
              std::size_t{2 + 81 + 64});
    EXPECT_NE(rep.find(std::string(19, ' ') + "Summary of Pile Responses for LRFD Analyses\n"), std::string::npos);
    EXPECT_EQ(rep.find("Definitions of Pile-head Loading Conditions"), std::string::npos);
    EXPECT_NE(rep.find("----  --------------  --------------  --------------  --------------  --------------  --------------  --------------\n"
                       "  1           20000.         100000.          50000.      0.01759174         377128.          20000.     -0.00038541\n"),
              std::string::npos)
        << rep;
    EXPECT_EQ(plot_lines("Line 11"),
              "    0" + std::string(99, ' ') + "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1\n");
}

// The example pile with its input text edited: `from` replaced by `to`.
std::string example_with(const std::string& from, const std::string& to) {
    std::string input = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/elastic_pipe_soft_clay_us.qin");
    const std::size_t at = input.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) input.replace(at, from.size(), to);
    return input;
}

TEST(LoadCaseLoop, GroundSurfaceBelowThePileTipIsAnInputError) {
    // The 40-ft pile with the ground at 50 ft: no node has soil support. With
    // the ground at the tip, vertical or battered (at 40 cos(10 deg) =
    // 39.39231012 ft, within the depth tolerance of the tip), only the tip
    // node would have it, which cannot hold the pile: refused as well.
    struct Row {
        const char* name;
        std::string ground;  // the top of the one layer (ft)
        std::string batter;  // degrees
        bool refused;
    };
    const std::vector<Row> rows = {
        {"ground 10 ft below the tip", "50.0", "0.0", true},
        {"ground at the tip", "40.0", "0.0", true},
        {"ground at the tip of the pile battered 10 degrees", "39.39231012", "10.0", true},
        {"ground above the tip of the pile battered 10 degrees", "39.0", "10.0", false},
    };
    const std::string block =
        "\n\n**** Input Data Error No. 41 ****\n\n"
        "Problem:  The ground surface is below the pile tip.\n"
        "Solution: Correct the pile length or the depth of the ground surface in the input data.\n\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string input = example_with("1, 0.0, 60.0", "1, " + row.ground + ", 60.0");
        input = testing::replace_all(input, "PILE BATTER AND SLOPE\n0.0\n0.0\n", "PILE BATTER AND SLOPE\n0.0\n" + row.batter + "\n");
        const testing::RunResult r = testing::run_input(input);
        if (!row.refused) {
            EXPECT_NE(r.value, 141);
            EXPECT_EQ(r.messages.find("Input Data Error No. 41"), std::string::npos);
            continue;
        }
        EXPECT_EQ(r.value, 141);
        EXPECT_NE(r.messages.find(block), std::string::npos) << r.messages;
        EXPECT_NE(r.report.find(block), std::string::npos);
        EXPECT_EQ(r.plot.find("Line 9"), std::string::npos);
    }
}

TEST(LoadCaseLoop, NothingOfAnEarlierCallReachesALaterRun) {
    // Call 1 puts a uniform 10 lb/in on the pile; call 2, in the same process,
    // has no distributed load and must give the head deflection of a fresh run.
    const std::string loaded = example_with("UseDistributedLoading NO", "UseDistributedLoading ONE") ;
    const std::string with_profile = loaded.substr(0, loaded.find("END\n", loaded.find("LOADING"))) +
                                     "2\n1, 0.0, 10.0\n2, 40.0, 10.0\nEND\n";
    const std::string plain = example_with("PrintSummaryOnly YES", "PrintSummaryOnly YES");
    const std::string fresh = testing::run_input(plain).plot;

    const std::string dir = testing::temp_dir();
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
    testing::write_file(dir + "/input.qin", with_profile);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    reset_model();
    testing::collect_run_input(dir);
    const int first = ZUV(10002, 1);
    const std::string first_plot = testing::read_file(dir + "/out-plot.txt");
    testing::write_file(dir + "/input.qin", plain);
    testing::collect_run_input(dir);
    const int second = ZUV(10002, 1);
    std::filesystem::current_path(before);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    auto line13 = [](const std::string& plot) { return plot.substr(plot.find("Line 13") - 104, 104); };
    EXPECT_NE(line13(first_plot), line13(fresh));
    EXPECT_EQ(line13(testing::read_file(dir + "/out-plot.txt")), line13(fresh));
}

TEST(LoadCaseLoop, RunWithACaseWithoutSolutionReturnsMinus500) {
    struct Row {
        const char* name;
        std::string input;
        int value;
        const char* end_line;
    };
    const Row rows[] = {
        {"a head shear the soil cannot carry: the deflection limit is reached",
         example_with("1, 1, 20000.0", "1, 1, 2000000.0"), -500,
         "\nThe analysis ended with one or more load cases with no solution. \n\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const testing::RunResult run = testing::run_input(r.input);
        EXPECT_EQ(run.value, r.value);
        EXPECT_NE(run.messages.find(r.end_line), std::string::npos) << run.messages;
        EXPECT_NE(run.report.find("Summary of Pile-head Responses for Conventional Analyses"), std::string::npos);
    }
}

TEST(LoadCaseLoop, ConvergedHeadDeflectionAtTheDeflectionLimitHasNoSolution) {
    // An elastic pile in an elastic subgrade converges in a few passes at any
    // load. A case whose converged head deflection reaches the 10-in limit ends
    // as a case that reaches the limit unconverged: Runtime Error No. 9, no
    // results, R = -500; the cases around it are solved.
    struct Row {
        const char* what;
        const char* shear;  // lbs, case 2
        const char* deflection;  // printed in the block
    };
    const Row rows[] = {
        {"2e6 lbs: about 16 in", "2000000.0", "          The computed deflection of the pile head is   1.58"},
        // about 1e296 in: too wide for the block's field (two exponent digits),
        // but no longer a chapter of results and plot records full of asterisks
        {"1.3e301 lbs", "1.3e301", "          The computed deflection of the pile head is ************ in \n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string input =
            "QORELP10\nTITLE\nConverged beyond the deflection limit\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
            "UseLRFD NO\nLoading STATIC\nUseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n100\n"
            "IterationsLimit\n100\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\n"
            "END OPTIONS\nSECTIONS\n1\n1\n11\n40.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n"
            "SOIL LAYERS\n1\n16, 0, 40\n60, 100\n60, 100\nLOADING\n3\n1, 1, 20000.0, 0.0, 0.0, 0\n2, 1, " +
            std::string(row.shear) + ", 0.0, 0.0, 0\n3, 1, 20000.0, 0.0, 0.0, 0\nEND\n";
        const auto run = testing::run_input(input);
        EXPECT_EQ(run.value, -500) << run.messages;
        const auto& res = model().results;
        EXPECT_EQ(res.i_LoadCase_Completion(1), 1);
        EXPECT_EQ(res.i_LoadCase_Completion(2), 0);
        EXPECT_EQ(res.i_LoadCase_Completion(3), 1);
        EXPECT_DOUBLE_EQ(res.LoadCase_Ytop(3), res.LoadCase_Ytop(1));
        EXPECT_NE(run.report.find("\n\n**** Runtime Error No. 9 ****\n\n"), std::string::npos) << run.report;
        EXPECT_NE(run.report.find(row.deflection), std::string::npos) << run.report;
        EXPECT_NE(run.report.find("          The specified excess deflection limit is      1.0000E+01 in \n"),
                  std::string::npos);
        EXPECT_NE(run.messages.find("\nThe analysis ended due to runtime error No. 9.\n"), std::string::npos);
        EXPECT_EQ(run.messages.find("The convergence criteria have been met for load case 2"), std::string::npos);
        EXPECT_NE(run.messages.find("The convergence criteria have been met for load case 3"), std::string::npos);
        EXPECT_NE(run.messages.find("\nThe analysis ended with one or more load cases with no solution. \n"),
                  std::string::npos);
        // (the echo of the input load may fill its field; the results never do)
        std::string results = run.report.substr(run.report.find("V = shear force applied normal to pile axis"));
        results.erase(results.find(row.deflection), std::string(row.deflection).size());
        EXPECT_EQ(results.find("*****"), std::string::npos) << results;
        EXPECT_EQ(run.plot.find("*****"), std::string::npos);
    }
}

TEST(LoadCaseLoop, AGivenHeadDeflectionBeyondTheLimitIsSolvedWhenItConverges) {
    // Load types 4 and 5 impose the head deflection: in an elastic subgrade a
    // 12-in head under a 10-in limit converges at pass 6 and is solved, as the
    // pushover and the stiffness matrix solve their own imposed deflections
    // beyond the limit in the same run.
    const std::string input =
        "QORELP10\nTITLE\nImposed head deflections beyond the deflection limit\n\n\n\n\nOPTIONS\nUnits USCS\n"
        "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUseDistributedLoading NO\nUseSoilMovement NO\n"
        "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling NO\nNumberPileIncrements\n100\n"
        "IterationsLimit\n100\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\n"
        "END OPTIONS\nSECTIONS\n1\n1\n11\n40.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n"
        "SOIL LAYERS\n1\n16, 0, 40\n60, 100\n60, 100\nLOADING\n3\n1, 4, 12.0, 0.0, 0.0, 1\n2, 5, 12.0, 0.0, 0.0, 1\n"
        "3, 4, 8.0, 0.0, 0.0, 1\nFOUNDATION STIFFNESS\n2\n3\n1\n15.0\n0.05\n"
        "PILE PUSHOVER ANALYSIS DATA\n1\n1\n4\n12.0\n1.0\n0.0\nEND\n";
    const auto run = testing::run_input(input);
    EXPECT_EQ(run.value, 0) << run.report;
    const auto& res = model().results;
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(res.i_LoadCase_Completion(c), 1) << c;
    EXPECT_DOUBLE_EQ(res.LoadCase_Ytop(1), 12.0);
    EXPECT_DOUBLE_EQ(res.LoadCase_Ytop(2), 12.0);
    EXPECT_EQ(run.report.find("Runtime Error No. 9 "), std::string::npos) << run.report;
    EXPECT_NE(run.messages.find("\nThe analysis ended normally. \n"), std::string::npos);
    // the 12-in pushover step and the 15-in stiffness row of the same run
    EXPECT_EQ(model().pushover_steps.i_Num_Fixed_Steps, 4);
    EXPECT_DOUBLE_EQ(model().results.Kmatrix_Ytop(3), 15.0);
}

TEST(LoadCaseLoop, TheDeflectionLimitByLoadType) {
    // Types 1 to 3 compute the head deflection: a converged one at or beyond
    // the limit has no solution. Types 4 and 5 impose it: only a solution
    // still moving after 10 passes at or beyond the limit has none. The limit
    // is set to the converged deflection itself, bit for bit, so that a row
    // exactly at the limit tells ">=" from ">".
    struct Row {
        const char* what;
        Case load;
        double tolerance;
        int limit_ulps;  // the limit: the converged |y(1)| moved by this many ulps (or 0.75 |y(1)| when 99)
        bool solved;
    };
    const Row rows[] = {
        {"type 1 exactly at the limit", {1, 20000.0, 0.0, 0.0}, 1e-5, 0, false},
        {"type 1 one ulp below the limit", {1, 20000.0, 0.0, 0.0}, 1e-5, 1, true},
        {"type 2 exactly at the limit", {2, 20000.0, 0.0, 0.0}, 1e-5, 0, false},
        {"type 3 exactly at the limit", {3, 20000.0, 1.0e9, 0.0}, 1e-5, 0, false},
        {"type 4 exactly at the limit", {4, 0.04, 0.0, 0.0}, 1e-5, 0, true},
        {"type 5 beyond the limit, converged", {5, 0.04, 0.0, 0.0}, 1e-5, 99, true},
        {"type 4 beyond the limit, converged", {4, 0.04, 0.0, 0.0}, 1e-5, 99, true},
        {"type 5 beyond the limit, still moving at pass 11", {5, 0.04, 0.0, 0.0}, -1.0, 99, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        elastic_pipe(1, {row.load});
        auto& m = model();
        m.load_cases.b_LoadCase_Ytop_vs_Length(1) = false;
        m.options.rd_Convergence_Tolerance = 1e-5;
        run_loop(false);
        ASSERT_EQ(m.results.i_LoadCase_Completion(1), 1);
        const double y = std::fabs(m.results.LoadCase_Ytop(1));

        elastic_pipe(1, {row.load});
        m.load_cases.b_LoadCase_Ytop_vs_Length(1) = false;
        m.options.rd_Convergence_Tolerance = row.tolerance;
        m.options.rd_Max_Deflection_Limit = row.limit_ulps == 99 ? 0.75 * y : y;
        for (int u = 0; u < row.limit_ulps && row.limit_ulps != 99; ++u)
            m.options.rd_Max_Deflection_Limit = std::nextafter(m.options.rd_Max_Deflection_Limit, 1e300);
        const LoopResult r = run_loop(false);
        EXPECT_TRUE(r.all_cases_ran);
        EXPECT_EQ(r.converged, row.solved ? 1 : 0);
        EXPECT_EQ(m.results.i_LoadCase_Completion(1), row.solved ? 1 : 0);
        EXPECT_EQ(m.io.report.contents().find("**** Runtime Error No. 9 ****") != std::string::npos, !row.solved)
            << m.io.report.contents();
        if (row.solved) {
            EXPECT_DOUBLE_EQ(std::fabs(m.results.LoadCase_Ytop(1)), y);
        }
    }
}

TEST(LoadCaseResults, DecimalCommaInTheTablesButNotInTheMaximumLines) {
    elastic_pipe(1, {{1, 20000.0, 100000.0, 50000.0}});
    model().io.report.set_decimal_comma(true);
    run_loop();
    const std::string rep = model().io.report.contents();
    EXPECT_NE(rep.find("Pile-head deflection             =     0,01759174 inches\n"), std::string::npos) << rep;
    EXPECT_NE(rep.find("  1  V, lb     20000,  M, in-lb     100000,     50000,    0,01759  -3,85E-04     20000,    377128,\n"),
              std::string::npos);
    EXPECT_NE(rep.find("Maximum pile-head deflection = 0.0175917425 inches\n"
                       "Maximum pile-head rotation   = -0.0003854111 radians = -0.022082 deg. \n"),
              std::string::npos)
        << rep;
    EXPECT_FALSE(std::regex_search(model().io.plot.contents(), std::regex("[0-9],[0-9]")));
}

}  // namespace
}  // namespace qorel
