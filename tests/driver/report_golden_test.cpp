// Whole reports of runs through ZUV, compared byte for byte with golden reports.
// Between them the four runs print every chapter of the report after the input
// echo in both unit systems, with the decimal point and the decimal comma: the
// section analysis of drilled shafts and steel pipes, the layering correction,
// the p-y curves of the seventeen soil models that print one, the five pile-head
// load types, a load case beyond the deflection limit, the length study, the
// special analyses, the LRFD chapters in the wide and the narrow layout, the
// warning summary and the end lines. Report lines are fixed texts that stored
// files and other programs compare: a changed word or unit label fails here.
#include <gtest/gtest.h>

#include <string>

#include "support/echo_fixture.hpp"
#include "support/golden.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

struct GoldenRun {
    const char* input;    // under tests/data/
    int decimal_mode;     // 2: decimal comma
    int returned;         // what ZUV returns
    const char* report;   // under tests/golden/
};

const GoldenRun kGoldenRuns[] = {
    // Five load types, distributed loads and soil movements per case, group
    // factors, tip shear, a p-y curve in each of seventeen layers of different
    // soil models, a drilled shaft over a steel pipe; two warning codes (-300).
    {"report_chapters_us.qin", 1, -300, "report_chapters_us.txt"},
    // The SI twin under cyclic loading with common profiles, the same soil
    // models in another order, the special analyses and a sixth case beyond the
    // deflection limit (Runtime Error No. 9, -500).
    {"report_chapters_si.qin", 2, -500, "report_chapters_si_comma.txt"},
    // LRFD: load groups with a distributed load, three combinations, wide layout.
    {"report_lrfd_us.qin", 1, 0, "report_lrfd_us.txt"},
    {"report_lrfd_si.qin", 2, 0, "report_lrfd_si_narrow_comma.txt"},
};

// The report with the run's folder replaced by the placeholder. The narrow
// layout pads the folder's line to a fixed width, which depends on the length
// of the folder's name: that line loses its trailing blanks.
std::string with_run_directory(const testing::RunResult& run) {
    std::string report = testing::replace_all(run.report, run.dir, testing::kRunDirectory);
    const std::string folder_line = std::string("\n") + testing::kRunDirectory + "/";
    const std::size_t at = report.find(folder_line);
    if (at == std::string::npos) return report;
    const std::size_t end = report.find('\n', at + 1);
    std::size_t last = end;
    while (last > at + folder_line.size() && report[last - 1] == ' ') --last;
    return report.erase(last, end - last);
}

TEST(ReportGolden, WholeReportsOfRunsThatPrintEveryChapter) {
    testing::FixedClock clock;
    for (const GoldenRun& g : kGoldenRuns) {
        SCOPED_TRACE(g.input);
        const std::string input = testing::read_file(std::string(QOREL_TEST_DATA_DIR) + "/" + g.input);
        ASSERT_FALSE(input.empty());
        const auto run = testing::run_input(input, g.decimal_mode);
        EXPECT_EQ(run.value, g.returned) << run.messages;
        EXPECT_TRUE(testing::MatchesGolden(with_run_directory(run), g.report));
    }
}

}  // namespace
}  // namespace qorel
