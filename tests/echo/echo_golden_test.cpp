// The whole input echo of the example files (and of a test input that opens
// every chapter), compared with golden reports:
// in process, and at the head of the report of a run through ZUV.
#include <gtest/gtest.h>

#include <string>

#include "support/echo_fixture.hpp"
#include "support/golden.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

struct GoldenEcho {
    const char* dir;      // examples/ or tests/data/
    const char* example;
    const char* report;   // under tests/golden/
    const char* messages;
};

const GoldenEcho kGoldenEchoes[] = {
    {QOREL_EXAMPLES_DIR, "elastic_pipe_soft_clay_us.qin", "echo_elastic_pipe_soft_clay_us.txt", "echo_elastic_pipe_soft_clay_us_messages.txt"},
    {QOREL_EXAMPLES_DIR, "sand_over_stiff_clay_si.qin", "echo_sand_over_stiff_clay_si.txt", "echo_sand_over_stiff_clay_si_messages.txt"},
    // Every chapter of a conventional run: three section kinds, eight soil types,
    // cyclic loading, group factors, soil movement, distributed load, tip shear,
    // printed p-y depths and the control data of the special analyses.
    {QOREL_TEST_DATA_DIR, "echo_many_chapters_us.qin", "echo_many_chapters_us.txt", "echo_many_chapters_us_messages.txt"},
    // Distributed loads and soil movements given case by case, in SI units.
    {QOREL_TEST_DATA_DIR, "echo_case_profiles_si.qin", "echo_case_profiles_si.txt", "echo_case_profiles_si_messages.txt"},
};

std::string input_text(const GoldenEcho& g) { return testing::read_file(std::string(g.dir) + "/" + g.example); }

std::size_t line_count(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST(EchoGolden, ExampleEchoesMatchTheirGoldenReports) {
    for (const GoldenEcho& g : kGoldenEchoes) {
        SCOPED_TRACE(g.example);
        const auto r = testing::echo_input(input_text(g));
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_TRUE(testing::MatchesGolden(r.report, g.report));
        EXPECT_TRUE(testing::MatchesGolden(r.messages, g.messages));
    }
}

TEST(EchoGolden, ReportOfARunOpensWithTheEcho) {
    testing::FixedClock clock;
    for (const GoldenEcho& g : kGoldenEchoes) {
        SCOPED_TRACE(g.example);
        const auto run = testing::run_input(input_text(g));
        const std::string golden = testing::golden_text(g.report);
        ASSERT_FALSE(golden.empty());
        const std::string report = testing::replace_all(run.report, run.dir, testing::kRunDirectory);
        const std::string head = testing::first_lines(report, line_count(golden));
        EXPECT_TRUE(testing::MatchesGolden(head, g.report));
        // The message file holds the echo's lines after the reader's.
        const std::string messages = testing::replace_all(run.messages, run.dir, testing::kRunDirectory);
        EXPECT_NE(messages.find(testing::golden_text(g.messages)), std::string::npos) << messages;
    }
}

}  // namespace
}  // namespace qorel
