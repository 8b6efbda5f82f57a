// The verdict on the force and moment balance of every solved load case: a
// sound solution gets one verification line in its results chapter (none in
// summary-only and stiffness-matrix runs, none for a case without solution);
// moments that no longer match the deflections the solver found (the bending
// stiffness changed sharply within three nodes of the head after the pass)
// get warning 5501 in the report and 550 in the runtime message file, with
// the largest imbalances and their nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "core/state.hpp"
#include "driver/control_files.hpp"
#include "driver/run_driver.hpp"
#include "solver/balance_check.hpp"
#include "solver/load_case_results.hpp"
#include "support/elastic_pipe_model.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

const std::string kVerified = "Output Verification: Computed forces and moments are within specified convergence limits.\n";

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The 24-in elastic pipe pile, 40 ft long, in soft clay, with three cases:
// 20 kips at a free head with 50 kips of thrust; 2000 kips, which pushes the
// head beyond the 10-in deflection limit (Runtime Error No. 9, no solution);
// 20 kips at a fixed head.
std::string pipe_in_soft_clay(bool summary_only, bool stiffness_matrix) {
    std::string t = "QORELP10\nTITLE\nBalance verdict\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
                    "Loading STATIC\nUseDistributedLoading NO\nUseSoilMovement NO\n";
    if (stiffness_matrix) t += "ComputeKmatrix YES\n";
    t += "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\n";
    t += summary_only ? "PrintSummaryOnly YES\n" : "PrintSummaryOnly NO\n10\n";
    t += "END OPTIONS\nSECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n"
         "SOIL LAYERS\n1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"
         "LOADING\n3\n1, 1, 20000.0, 0.0, 50000.0, 1\n2, 1, 2000000.0, 0.0, 0.0, 1\n3, 2, 20000.0, 0.0, 0.0, 1\n";
    if (stiffness_matrix) t += "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.005\n";
    return t + "END\n";
}

TEST(BalanceVerdict, EverySolvedCaseOfASoundRunGetsOneVerificationLine) {
    struct Row {
        const char* what;
        bool summary_only, stiffness_matrix;
        int lines;  // verification lines in the report
    };
    const Row rows[] = {
        {"full report: cases 1 and 3 solved, case 2 without solution", false, false, 2},
        {"summary only: no line", true, false, 0},
        {"pile-head stiffness matrix run: no line", false, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto r = testing::run_input(pipe_in_soft_clay(row.summary_only, row.stiffness_matrix));
        ASSERT_NE(r.messages.find("The analysis ended with one or more load cases with no solution."), std::string::npos)
            << r.messages;
        ASSERT_EQ(model().results.i_LoadCase_Completion(1), 1);
        ASSERT_EQ(model().results.i_LoadCase_Completion(2), 0);
        ASSERT_EQ(model().results.i_LoadCase_Completion(3), 1);
        EXPECT_EQ(count_of(r.report, kVerified), row.lines);
        EXPECT_EQ(r.report.find("Solution ERROR 5501"), std::string::npos);
        EXPECT_EQ(r.messages.find("Solution ERROR 550"), std::string::npos);
        // a sound solution balances to far below the 1 in-lb of the verdict
        EXPECT_LT(std::fabs(model().balance.rd_Max_Moment_Imbalance), 1e-3);
        if (row.lines == 0) continue;
        // each line stands in the chapter of its case, between its table and its output summary
        for (int c : {1, 3}) {
            const std::string n = std::to_string(c);
            const auto chapter = r.report.find("for Lateral Loading for Load Case Number " + n + "\n");
            const auto summary = r.report.find("Output Summary for Load Case No. " + n + ":");
            ASSERT_NE(chapter, std::string::npos);
            ASSERT_NE(summary, std::string::npos);
            const auto line = r.report.find(kVerified, chapter);
            EXPECT_LT(line, summary) << "case " << c;
        }
        EXPECT_EQ(count_of(r.report, "\n\n" + kVerified + "\n"), 2);
    }
}

// The 24-in elastic pipe pile (or its SI counterpart), 40 ft (12 m), 40
// increments, on the starting modulus of 50000 (no soil layers), 20 kips (90
// kN) at a free head.
void elastic_pipe(int units) {
    testing::elastic_pipe_model(units);
    auto& m = model();
    const bool us = units == 1;
    m.load_cases.i_LoadCase_Type_BC(1) = 1;
    m.load_cases.LoadCase_Load1(1) = us ? 20000.0 : 90.0;
    m.load_cases.LoadCase_Load2(1) = 0.0;
    m.load_cases.i_Number_of_Load_Cases = 1;
    m.counters.i_Number_of_Analysis_Cases = 1;
}

// The fixed text of warning 5501 in the report.
std::string report_warning(bool us) {
    std::string t = "\n\n";
    if (us) {
        t += "**** Warning - POSSIBLE Solution ERROR 5501 ****\n\n"
             "Problem: The force and moment imbalances may be too large for a good solution.\n\n"
             "The cause of the imbalance may be due to extreme changes in magnitude\n"
             "of nonlinear bending stiffness within three nodal points of the top of the pile\n"
             "which may affect the finite difference computation of shear force.\n\n"
             "Solution: Please examine curves and printed output for deflection, moment, \n"
             "shear force, and number of iterations to determine if computed values are \n"
             "reasonable. If the shear force shows large changes, increase the number of \n"
             "pile increments and repeat the analysis.\n\n";
    } else {
        t += "**** Warning - Possible Solution Error 5501 ****\n\n"
             "Force and moment imbalances may be too large for a good solution.\n\n"
             "The cause of the imbalance may be due to extreme changes in magnitude\n"
             "of nonlinear bending stiffness within the top three nodal points of the pile\n"
             "which may affect the finite difference computation of shear force.\n\n"
             "Please examine curves and printed output for deflection, moment, shear force,\n"
             "and number of iterations to determine if computed values are reasonable.\n"
             "If the shear force shows large changes, increase the number of nodal points\n"
             "(pile increments) and repeat the analysis.\n\n";
    }
    return t + "Maximum internal moment imbalance for pile        = ";
}

// The fixed text of warning 550 in the runtime message file.
std::string message_warning(bool us) {
    return std::string("\n\n") +
           (us ? "**** Warning - POSSIBLE Solution ERROR 550 ****\n\n" : "**** Warning - Possible Solution Error 550 ****\n\n") +
           "Force and moment imbalances may be too large for a good solution.\n\n"
           "The cause of the imbalance may be due to extreme changes in magnitude\n"
           "of nonlinear bending stiffness within three nodal points of the top of the pile\n"
           "which may affect the finite difference computation of shear force.\n\n"
           "Please examine curves and printed output for deflection, moment, shear force,\n"
           "and number of iterations to determine if computed values are reasonable.\n"
           "If the shear force shows large changes, increase the number of nodal points\n"
           "(pile increments) and repeat the analysis.\n\n"
           "Maximum internal moment imbalance for pile solution         = ";
}

double number_in(const std::smatch& m, int k) { return std::stod(m[k].str()); }

TEST(BalanceVerdict, StiffnessChangedNearTheHeadAfterThePassGivesWarnings5501And550) {
    // The case is solved and verified; then the bending stiffness of node 3 is
    // doubled and the results written again. Its moment becomes 2 M3 while the
    // deflections stay those of M3, so the segment balances of the head region
    // change by a = M3: the moment balance of the segment from node 3 to 4
    // (position 5) by +a and its neighbours by -a/2; the force balances of the
    // segments from node 1 to 5 each by a / (2h) in magnitude.
    struct Row {
        const char* what;
        int units;
        bool summary_only, stiffness_matrix;
        const char* moment_unit;
        const char* force_unit;
    };
    const Row rows[] = {
        {"US customary", 1, false, false, "in-lbs", "lbs"},
        {"SI", 2, false, false, "m-kN", "kN"},
        {"US customary, summary only: the warnings all the same", 1, true, false, "in-lbs", "lbs"},
        {"SI, stiffness-matrix run: the warnings all the same", 2, false, true, "m-kN", "kN"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const bool us = row.units == 1;
        elastic_pipe(row.units);
        auto& m = model();
        m.options.b_PrintSummaryOnly = row.summary_only;
        m.options.b_ComputeKmatrix = row.stiffness_matrix;
        int converged = 0;
        ASSERT_TRUE(Run_Load_Case_Loop(m.pile.PileLength, converged));
        ASSERT_EQ(converged, 1);
        const bool line_expected = !row.summary_only && !row.stiffness_matrix;
        EXPECT_EQ(count_of(m.io.report.contents(), kVerified), line_expected ? 1 : 0);
        EXPECT_EQ(m.io.report.contents().find("Solution E"), std::string::npos);  // neither form of warning 5501

        const double a = m.nodes.MAtNode(3);
        const double h = m.grid.rd_Increment_Length;
        ASSERT_GT(std::fabs(a), us ? 1.0e5 : 10.0);
        m.io.report.rewind();
        m.io.msg.rewind();
        m.nodes.EIAtNode(3) *= 2.0;
        Write_Load_Case_Results(1, 6, true);

        const std::string rep = m.io.report.contents(), msgs = m.io.msg.contents();
        EXPECT_EQ(rep.find(kVerified), std::string::npos);
        const auto block = rep.find(report_warning(us));
        ASSERT_NE(block, std::string::npos) << rep;
        const std::string tail = rep.substr(block + report_warning(us).size());
        std::smatch v;
        const std::regex report_values(std::string(R"(^ *(\S+) )") + row.moment_unit +
                                       "\nMaximum internal lateral force imbalance for pile = *(\\S+) " + row.force_unit + "\n");
        ASSERT_TRUE(std::regex_search(tail, v, report_values)) << tail;
        // (the report's real field keeps five to seven digits)
        EXPECT_NEAR(number_in(v, 1), a, 1e-4 * std::fabs(a));
        EXPECT_NEAR(std::fabs(number_in(v, 2)), std::fabs(a) / (2.0 * h), 1e-4 * std::fabs(a) / (2.0 * h));
        // the chapter goes on after the warning
        if (!row.summary_only) {
            EXPECT_NE(tail.find("Output Summary for Load Case No. 1:"), std::string::npos);
        }

        const auto mblock = msgs.find(message_warning(us));
        ASSERT_NE(mblock, std::string::npos) << msgs;
        const std::string mtail = msgs.substr(mblock + message_warning(us).size());
        const std::regex message_values(std::string(R"(^ *(\S+) )") + row.moment_unit +
                                        " at node (\\d+)\nMaximum internal lateral force imbalance for pile  solution = *(\\S+) " +
                                        row.force_unit + " at node (\\d+)\n");
        ASSERT_TRUE(std::regex_search(mtail, v, message_values)) << mtail;
        EXPECT_NEAR(number_in(v, 1), a, 1e-5 * std::fabs(a));
        EXPECT_EQ(v[2].str(), "5");
        EXPECT_NEAR(std::fabs(number_in(v, 3)), std::fabs(a) / (2.0 * h), 1e-5 * std::fabs(a) / (2.0 * h));
        const int force_node = std::stoi(v[4].str());
        EXPECT_GE(force_node, 3);
        EXPECT_LE(force_node, 6);
        EXPECT_EQ(m.balance.i_Node_Max_Moment_Imbalance, 5);
    }
}

TEST(BalanceVerdict, MomentImbalanceLimitOfEachUnitSystem) {
    // Scaling the bending stiffness of node 3 by 1 + d after the pass moves
    // the moment balance of the segment from node 3 to 4 by d M3 (the test
    // above with d = 1), so d = f L / |M3| gives a largest moment imbalance of
    // f times the limit L: 1 in-lb, or 0.0001129848290276167 kN-m. Half the limit gives
    // the verification line, twice the limit the warnings.
    struct Row {
        const char* what;
        int units;
        double limit;     // in-lb or kN-m
        double fraction;  // of the limit
        bool verified;
    };
    const Row rows[] = {
        {"US customary, half the limit", 1, 1.0, 0.5, true},
        {"US customary, twice the limit", 1, 1.0, 2.0, false},
        {"SI, half the limit", 2, 0.0001129848290276167, 0.5, true},
        {"SI, twice the limit", 2, 0.0001129848290276167, 2.0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const bool us = row.units == 1;
        elastic_pipe(row.units);
        auto& m = model();
        int converged = 0;
        ASSERT_TRUE(Run_Load_Case_Loop(m.pile.PileLength, converged));
        ASSERT_EQ(converged, 1);
        // the sound solution balances to far below either fraction of the limit
        ASSERT_LT(std::fabs(m.balance.rd_Max_Moment_Imbalance), 1e-3 * row.limit);

        const double a = m.nodes.MAtNode(3);
        const double d = row.fraction * row.limit / std::fabs(a);
        m.io.report.rewind();
        m.io.msg.rewind();
        m.nodes.EIAtNode(3) *= 1.0 + d;
        Write_Load_Case_Results(1, 6, true);

        EXPECT_NEAR(std::fabs(m.balance.rd_Max_Moment_Imbalance), row.fraction * row.limit, 0.01 * row.limit);
        const std::string rep = m.io.report.contents(), msgs = m.io.msg.contents();
        EXPECT_EQ(count_of(rep, kVerified), row.verified ? 1 : 0);
        EXPECT_EQ(rep.find(report_warning(us)) != std::string::npos, !row.verified) << rep;
        EXPECT_EQ(msgs.find(message_warning(us)) != std::string::npos, !row.verified) << msgs;
    }
}

TEST(BalanceVerdict, MomentImbalanceLimitIsTheSameMomentInBothUnitSystems) {
    // The verdict on a largest moment imbalance at the limit and a hair either
    // side: 1 in-lb, and in SI its exact conversion, 1 lbf x 0.0254 m =
    // 0.0001129848290276167 kN-m. At the limit the solution is verified.
    struct Row {
        int units;
        double limit;  // in-lb or kN-m
    };
    for (const Row& row : {Row{1, 1.0}, Row{2, 0.0001129848290276167}}) {
        for (double f : {1.0 - 1e-9, 1.0, 1.0 + 1e-9}) {
            SCOPED_TRACE(std::string(row.units == 1 ? "US customary, " : "SI, ") +
                         (f < 1.0 ? "below" : f > 1.0 ? "above" : "at") + " the limit");
            testing::elastic_pipe_model(row.units);
            auto& m = model();
            // a pile at rest balances exactly: the verdict at the position past
            // the tip judges the largest imbalance as set
            m.balance.rd_Max_Moment_Imbalance = f * row.limit;
            Verify_Force_Moment_Balance(m.grid.i_Number_of_Nodes + 1, 1);
            EXPECT_EQ(count_of(m.io.report.contents(), kVerified), f <= 1.0 ? 1 : 0) << m.io.report.contents();
            EXPECT_EQ(m.io.msg.contents().find("Error 550") != std::string::npos ||
                          m.io.msg.contents().find("ERROR 550") != std::string::npos,
                      f > 1.0);
        }
    }
}

}  // namespace
}  // namespace qorel
