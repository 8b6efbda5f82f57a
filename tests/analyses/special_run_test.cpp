// The special analyses in a whole run through ZUV: the example pile with the
// deflection against pile length, the stiffness matrix, pushover and buckling
// writes every chapter and plot record in the order of the run.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace qorel
