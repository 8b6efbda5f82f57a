// Whole reports of runs through ZUV, compared byte for byte with golden reports.
// Between them the six runs print every chapter of the report after the input
// echo in both unit systems, with the decimal point and the decimal comma: the
// section analysis of drilled shafts and steel pipes, the layering correction,
// the p-y curves of the seventeen soil models that print one, the five pile-head
// load types, a load case beyond the deflection limit, the length study, the
// special analyses, the LRFD chapters in the wide and the narrow layout of each
// unit system (the factored loads transformed for a pile batter among them), the
// warning summary and the end lines. Report lines are fixed texts that stored
// files and other programs compare: a changed word or unit label fails here.
// Every chapter that the output reference lists must be printed by a golden
// report of each unit system.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/echo_fixture.hpp"
#include "support/golden.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

namespace fs = std::filesystem;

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
    // LRFD: load groups with a distributed load, three combinations, a section
    // with a shear capacity; each unit system in the wide and the narrow layout,
    // the second pair on a pile battered 5 degrees.
    {"report_lrfd_us.qin", 1, 0, "report_lrfd_us.txt"},
    {"report_lrfd_si.qin", 2, 0, "report_lrfd_si_narrow_comma.txt"},
    {"report_lrfd_si_wide.qin", 1, 0, "report_lrfd_si_wide.txt"},
    {"report_lrfd_us_narrow.qin", 2, 0, "report_lrfd_us_narrow_comma.txt"},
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

// The LRFD performance chapter of a report: from the rule above its heading to
// the next chapter or the end lines of the run.
std::string lrfd_chapter(const std::string& report) {
    const std::string rule(80, '-');
    const std::size_t title = report.find("LRFD Performance by Load Case Combination\n");
    if (title == std::string::npos) return {};
    const std::size_t start = report.rfind(rule + "\n", title);
    const std::size_t body = report.find('\n', report.find(rule, title)) + 1;
    const std::size_t next = std::min(report.find("\n" + rule + "\n", body), report.find("\n\nThe analysis ended", body));
    return report.substr(start, next == std::string::npos ? std::string::npos : next + 1 - start);
}

struct LrfdChapterRun {
    const char* dir;     // the folder of the input
    const char* input;
    const char* golden;  // under tests/golden/
};

// The LRFD chapter of runs whose tables the golden reports above do not show:
// the wide table without shear capacities (the pile-head deflection and
// rotation follow the moment checks and the developed shear) and an elastic
// section's infinite capacity, in the example of the LRFD documents; and a pile
// of three sections, a tapered elastic-plastic pipe over an elastic pipe over a
// steel pipe, where the combination number stands on the row of section 1 only,
// the elastic section reads "Infinite" in both capacity columns, and the tapered
// section decides both greatest fractions with its note and deciding nodes.
const LrfdChapterRun kLrfdChapterRuns[] = {
    {QOREL_EXAMPLES_DIR, "elastic_pipe_lrfd_us.qin", "lrfd_chapter_elastic_pipe_us.txt"},
    {QOREL_TEST_DATA_DIR, "report_lrfd_sections_us.qin", "lrfd_chapter_sections_us.txt"},
};

TEST(ReportGolden, LrfdChaptersWithoutShearColumnsAndWithSeveralSections) {
    for (const LrfdChapterRun& g : kLrfdChapterRuns) {
        SCOPED_TRACE(g.input);
        const std::string input = testing::read_file(std::string(g.dir) + "/" + g.input);
        ASSERT_FALSE(input.empty());
        const auto run = testing::run_input(input);
        EXPECT_EQ(run.value, 0) << run.messages;
        const std::string chapter = lrfd_chapter(run.report);
        ASSERT_FALSE(chapter.empty()) << run.report;
        EXPECT_TRUE(testing::MatchesGolden(chapter, g.golden));
    }
}

// The chapter titles that the table of report chapters of the output reference
// quotes in its first column. "Title n" stands for a heading that goes on with
// a number, "... text" for one that ends with the text.
std::vector<std::string> documented_chapter_titles() {
    const std::string doc = testing::read_file((fs::path(QOREL_EXAMPLES_DIR).parent_path() / "docs/output-reference.md").string());
    const std::size_t start = doc.find("\n| chapter | content |\n");
    if (start == std::string::npos) return {};
    std::istringstream rows(doc.substr(start + 1));
    static const std::regex quoted("\"([^\"]+)\"");
    std::vector<std::string> titles;
    std::string row;
    std::getline(rows, row);  // the header
    std::getline(rows, row);  // the rule under it
    while (std::getline(rows, row) && row.rfind("| ", 0) == 0) {
        const std::string first = row.substr(2, row.find(" | ") - 2);
        for (std::sregex_iterator it(first.begin(), first.end(), quoted), end; it != end; ++it) titles.push_back((*it)[1]);
    }
    return titles;
}

bool heading_is(const std::string& line, std::string title) {
    if (title.rfind("... ", 0) == 0) {
        title = " " + title.substr(4);
        return line.size() > title.size() && line.compare(line.size() - title.size(), title.size(), title) == 0;
    }
    if (title.size() > 2 && title.compare(title.size() - 2, 2, " n") == 0) {
        title.resize(title.size() - 1);
        return line.size() > title.size() && line.rfind(title, 0) == 0 &&
               line.find_first_not_of("0123456789", title.size()) == std::string::npos;
    }
    return line == title;
}

// Every chapter of the report is held by a golden report of each unit system
// (the golden files are named _us or _si): a chapter that no golden file prints
// in one of them fails here.
TEST(ReportGolden, EveryDocumentedChapterIsHeldInBothUnitSystems) {
    const auto titles = documented_chapter_titles();
    ASSERT_GT(titles.size(), 20u) << "the table of report chapters is missing or quotes too few titles";
    std::vector<std::string> us_lines, si_lines;
    for (const auto& e : fs::directory_iterator(QOREL_GOLDEN_DIR)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".txt" || name.find("_messages") != std::string::npos) continue;
        std::istringstream in(testing::read_file(e.path().string()));
        auto& lines = name.find("_si") != std::string::npos ? si_lines : us_lines;
        for (std::string line; std::getline(in, line);) {
            const std::size_t first = line.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            lines.push_back(line.substr(first, line.find_last_not_of(' ') + 1 - first));
        }
    }
    for (const std::string& title : titles)
        for (const auto* lines : {&us_lines, &si_lines}) {
            const bool held = std::any_of(lines->begin(), lines->end(), [&](const std::string& l) { return heading_is(l, title); });
            EXPECT_TRUE(held) << "no golden report in " << (lines == &us_lines ? "US customary" : "SI") << " units prints \"" << title << "\"";
        }
}

}  // namespace
}  // namespace qorel
