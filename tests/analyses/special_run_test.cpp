// The special analyses in a whole run through ZUV: the example pile with the
// deflection against pile length, the stiffness matrix, pushover and buckling
// writes every chapter and plot record in the order of the run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/state.hpp"
#include "support/golden.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

TEST(SpecialRun, ExampleWritesEveryChapterAndRecordInOrder) {
    const std::string input = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/elastic_pipe_special_analyses_us.qin");
    const auto r = testing::run_input(input);
    EXPECT_EQ(r.value, 0) << r.report;
    std::size_t at = 0;
    for (const char* chapter : {"Pile-head Deflection vs. Pile Length for Load Case 1", "Computed Pile-head Stiffness Matrix Values",
                                "Results of Push-over Analysis", "Results of Pile Buckling Analysis"}) {
        const auto next = r.report.find(chapter, at);
        EXPECT_NE(next, std::string::npos) << chapter;
        if (next != std::string::npos) at = next;
    }
    at = 0;
    for (const char* record : {"Line 11a:", "Line 12:", "Line 14:", "Line 15:", "Line 16:", "Line 17:", "Line 17a:", "Line 18:"}) {
        const auto next = r.plot.find(record, at);
        EXPECT_NE(next, std::string::npos) << record;
        if (next != std::string::npos) at = next;
    }
    EXPECT_NE(r.messages.find("Computing pile-head stiffness matrix components"), std::string::npos);
}

// The example with a 1-in deflection limit, the stiffness matrix by method 2
// from `stiffness` (points, distribution, deflection, rotation) and the
// pushover from `pushover` (fixity, distribution, steps, largest and smallest
// deflection).
std::string example_at_one_inch(const std::string& stiffness, const std::string& pushover) {
    std::string s = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/elastic_pipe_special_analyses_us.qin");
    auto swap = [&](const std::string& from, const std::string& to) {
        const auto at = s.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
    };
    swap("MaxDeflectionLimit\n10.0", "MaxDeflectionLimit\n1.0");
    swap("FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.005", "FOUNDATION STIFFNESS\n2\n" + stiffness);
    swap("PILE PUSHOVER ANALYSIS DATA\n2\n0\n5\n2.0\n0.1", "PILE PUSHOVER ANALYSIS DATA\n" + pushover);
    return s;
}

TEST(SpecialRun, StiffnessMatrixStoppedAtTheDeflectionLimitPrintsOnlyItsSolvedCases) {
    // Soft clay: a head pushed to 1 in or more is still moving after 5 passes
    // and stops the stage at the 1-in limit. The cases before it are printed;
    // no case after it is, in the report or the plot file; the run returns
    // -500 and the pushover and the buckling analysis still run.
    struct Row {
        const char* what;
        const char* stiffness;
        const char* stop_block;       // the computational-error lines of the case it stopped at
        int translational_rows;       // rows of the K[2,2] table
        const char* translational_note;
    };
    const Row rows[] = {
        {"3 points up to 3 in: stopped at the first, 1 in", "3\n1\n3.0\n0.005", "Loading step = 1\nIteration Count = 6\n", 0,
         "\nThe K[2,2] and K[3,2] stiffnesses were not computed: the computation of the\n"
         "stiffness matrix stopped at loading step 1.\n"},
        {"4 points up to 3 in: 0.75 in solved, stopped at 1.5 in", "4\n1\n3.0\n0.005", "Loading step = 2\nIteration Count = 6\n", 1,
         "\nLoading steps 2 to 4 were not computed: the computation of the\n"
         "stiffness matrix stopped at loading step 2.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto r = testing::run_input(example_at_one_inch(row.stiffness, "2\n0\n5\n0.9\n0.1"));
        EXPECT_EQ(r.value, -500) << r.report;
        EXPECT_NE(r.report.find("A computational error occurred when computing the pile-head stiffness matrix\n\n" +
                                std::string(row.stop_block)),
                  std::string::npos)
            << r.report;
        const std::string chapter = r.report.substr(r.report.find("Computed Pile-head Stiffness Matrix Values"));
        const std::string table = chapter.substr(0, chapter.find("Results of Push-over Analysis"));
        EXPECT_EQ(table.find("Not-a-Numbe"), std::string::npos) << table;
        EXPECT_NE(table.find(row.translational_note), std::string::npos) << table;
        EXPECT_NE(table.find("\nThe K[2,3] and K[3,3] stiffnesses were not computed: the computation of the\n"
                             "stiffness matrix stopped at loading step "),
                  std::string::npos);
        EXPECT_EQ(table.find("  K[2,3] = abs("), std::string::npos);
        const auto rule = table.find("  -----------  -----------");
        if (row.translational_rows == 0) {
            EXPECT_EQ(rule, std::string::npos) << table;
        } else {
            // one row, the 0.75-in case, then the note
            ASSERT_NE(rule, std::string::npos);
            const std::string body = table.substr(table.find('\n', rule) + 1);
            EXPECT_EQ(body.substr(0, 14), "    0.7500000 ") << body;
            EXPECT_EQ(body.find('\n') + 1, body.find(row.translational_note)) << body;
        }
        // record j pairs the j-th translational and rotational cases: no
        // rotational case was solved, so no record stands
        EXPECT_NE(r.plot.find("    0                                                                                                   "
                              "Line 14: Number of stiffness matrix K-values computed\n"),
                  std::string::npos)
            << r.plot;
        EXPECT_EQ(r.plot.find("Line 15:"), std::string::npos);
        EXPECT_EQ(r.plot.find("NaN"), std::string::npos);
        // the later stages run to their end
        EXPECT_NE(r.report.find("Results of Push-over Analysis"), std::string::npos);
        EXPECT_NE(r.report.find("Results of Pile Buckling Analysis"), std::string::npos);
        EXPECT_NE(r.messages.find("\nThe analysis ended with a pile-head stiffness case with no solution. \n"), std::string::npos)
            << r.messages;
        EXPECT_EQ(r.messages.find("The analysis ended normally"), std::string::npos);
    }
}

TEST(SpecialRun, PushoverAtTheDeflectionLimitPrintsNoStep) {
    // Fixed head pushed to 0.5, 1.75 and 3 in in soft clay under a 1-in limit:
    // the 1.75-in step is still moving after 10 passes and ends the run with
    // Runtime Error No. 248. No step is printed, not even the solved 0.5-in
    // one: no results chapter, no "Line 16" or "Line 17" record.
    std::string input = example_at_one_inch("3\n1\n0.5\n0.005", "1\n1\n3\n3.0\n0.5");
    input.replace(input.find("ComputeKmatrix YES"), 18, "ComputeKmatrix NO");
    const auto r = testing::run_input(input);
    EXPECT_EQ(r.value, 248);
    EXPECT_NE(r.report.find("**** Runtime Error No. 248 ****"), std::string::npos);
    EXPECT_NE(r.messages.find("Computing pile response for pushover case 2\n"), std::string::npos);
    EXPECT_EQ(r.messages.find("Computing pile response for pushover case 3"), std::string::npos);
    EXPECT_EQ(r.report.find("Results of Push-over Analysis"), std::string::npos);
    EXPECT_EQ(r.plot.find("Line 16"), std::string::npos);
    EXPECT_EQ(r.plot.find("Line 17"), std::string::npos);
}

// The pile-length study solves load case 1 again at each trial length: at the
// full length (40 ft) it gives the head deflection of the case, and at 38 ft
// the head deflection of the same case on a pile 38 ft long. The first
// buckling trial (no axial thrust, the shear and moment of the case) solves
// the pile head of the case. Each with the soil movement or the distributed
// load the case carries, interpolated at the nodes of the trial pile.
TEST(SpecialRun, TheLengthStudyAndTheBucklingTrialsCarryTheLoadsOfTheCase) {
    struct Row {
        const char* what;
        const char* option;  // the option line in place of its NO line
        const char* loading;
        const char* movements;
    };
    const Row rows[] = {
        {"a common soil movement of two points, 1 in at the head to 0 at 20 ft", "UseSoilMovement ONE",
         "LOADING\n1\n1, 1, 20000.0, 0.0, 0.0, 0\n", "SOIL MOVEMENTS\n2\n1, 0.0, 1.0\n2, 20.0, 0.0\n"},
        {"a distributed load of the case, 100 lb/in at the head to 0 at 20 ft", "UseDistributedLoading ALL",
         "LOADING\n1\n1, 1, 20000.0, 0.0, 0.0, 0\n2\n1, 0.0, 100.0\n2, 20.0, 0.0\n", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string input = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/elastic_pipe_special_analyses_us.qin");
        const std::string option = row.option;
        const std::string no_line = option.substr(0, option.find(' ')) + " NO";
        input = testing::replace_all(input, no_line + "\n", option + "\n");
        input = testing::replace_all(input, "LOADING\n1\n1, 1, 20000.0, 0.0, 50000.0, 0\n", std::string(row.loading) + row.movements);
        input = testing::replace_all(input, "PILE BUCKLING ANALYSIS DATA\n0\n6\n10000.0\n",
                                     "PILE BUCKLING ANALYSIS DATA\n0\n2\n20000.0\n");
        ASSERT_NE(input.find(option), std::string::npos);
        ASSERT_NE(input.find(row.loading), std::string::npos);
        ASSERT_NE(input.find("PILE BUCKLING ANALYSIS DATA\n0\n2\n20000.0\n"), std::string::npos);
        // the same pile 38 ft long, its case alone
        const std::string shorter = testing::replace_all(input, "\n11\n40.0\n", "\n11\n38.0\n");
        ASSERT_NE(shorter, input);
        const auto r38 = testing::run_input(shorter);
        ASSERT_EQ(r38.value, 0) << r38.messages;
        const double y_38 = model().results.LoadCase_Ytop(1);

        const auto r = testing::run_input(input);
        ASSERT_EQ(r.value, 0) << r.messages;
        const auto& m = model();
        const double y_40 = m.results.LoadCase_Ytop(1);
        const auto& study = m.length_study;
        ASSERT_GE(study.i_Num_Length_Points(1), 2);
        EXPECT_NEAR(study.LengthStudyPileLength(1), 480.0, 1e-9);
        EXPECT_NEAR(study.LengthStudyYtop(1), y_40, 1e-4 * std::fabs(y_40));
        EXPECT_NEAR(study.LengthStudyPileLength(2), 456.0, 1e-9);
        EXPECT_NEAR(study.LengthStudyYtop(2), y_38, 1e-4 * std::fabs(y_38));
        ASSERT_GT(m.buckling_trials.i_Num_Buckling_Points, 0);
        EXPECT_DOUBLE_EQ(m.buckling_trials.BucklingThrust(1), 0.0);
        EXPECT_NEAR(m.buckling_trials.BucklingYtop(1), y_40, 1e-4 * std::fabs(y_40));
    }
}

}  // namespace
}  // namespace qorel
