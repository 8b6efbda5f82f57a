// The input reference (docs/) kept true to the reader: every section keyword and
// every option line the reader accepts is documented, every line the reference
// offers as one is accepted, the text lines that choose a variant and the soil
// codes are documented, and the worked example is the example file itself. Every
// example file reads without error, runs to its end with every case solved and
// every listed thrust computed, and is listed in the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/format.hpp"
#include "core/state.hpp"
#include "input/read_input_file.hpp"
#include "input/read_options.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(QOREL_EXAMPLES_DIR).parent_path();

std::string docs_text() {
    std::string all;
    for (const char* name : {"input-reference.md", "output-reference.md"})
        all += testing::read_file((kRoot / "docs" / name).string());
    return all;
}

// `text` as a code span of the reference.
bool documented(const std::string& docs, const std::string& text) {
    return docs.find("`" + text + "`") != std::string::npos;
}

// The first-column code spans of the table rows of one chapter of the
// reference (from its heading to the next heading of the same level).
std::vector<std::string> first_column_spans(const std::string& docs, const std::string& heading) {
    const auto start = docs.find("\n" + heading + "\n");
    EXPECT_NE(start, std::string::npos) << heading;
    if (start == std::string::npos) return {};
    const auto end = docs.find("\n## ", start + 1);
    std::istringstream chapter(docs.substr(start, end == std::string::npos ? std::string::npos : end - start));
    static const std::regex row(R"(^\| `([^`]+)` \|)");
    std::vector<std::string> spans;
    std::smatch m;
    for (std::string line; std::getline(chapter, line);)
        if (std::regex_search(line, m, row)) spans.push_back(m[1]);
    return spans;
}

std::vector<fs::path> example_files() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(QOREL_EXAMPLES_DIR))
        if (e.path().extension() == ".qin") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(InputReference, DocumentsEveryKeywordAndOptionLineOfTheReader) {
    const std::string docs = docs_text();
    const auto keywords = Input_Section_Keywords();
    const auto options = Option_Lines();
    ASSERT_FALSE(keywords.empty());
    ASSERT_FALSE(options.empty());
    for (const std::string& k : keywords) EXPECT_TRUE(documented(docs, k)) << "section keyword not documented: " << k;
    for (const std::string& o : options) EXPECT_TRUE(documented(docs, o)) << "option line not documented: " << o;

    // and the other way: the tables of the two chapters hold a row for each, and
    // every row they offer is a line the reader accepts
    const struct {
        const char* chapter;
        std::vector<std::string> accepted;
    } tables[] = {{"## 3. Section keywords", keywords}, {"## 4. OPTIONS", options}};
    for (const auto& t : tables) {
        const auto rows = first_column_spans(docs, t.chapter);
        const std::set<std::string> offered(rows.begin(), rows.end());
        const std::set<std::string> accepted(t.accepted.begin(), t.accepted.end());
        for (const std::string& r : offered) EXPECT_TRUE(accepted.count(r)) << t.chapter << ": the reader does not accept " << r;
        for (const std::string& a : accepted) EXPECT_TRUE(offered.count(a)) << t.chapter << ": no row for " << a;
    }
}

// The text lines that the readers compare a line with (`line == "..."`, `line !=
// "..."`): the variant lines of the sections, the design codes, END OPTIONS.
TEST(InputReference, DocumentsEveryVariantTextLineOfTheReader) {
    const std::string docs = docs_text();
    static const std::regex compared(R"re([!=]= "([^"]+)")re");
    std::set<std::string> lines;
    for (const auto& e : fs::directory_iterator(fs::path(QOREL_SOURCE_DIR) / "input")) {
        if (e.path().extension() != ".cpp") continue;
        const std::string src = testing::read_file(e.path().string());
        for (std::sregex_iterator it(src.begin(), src.end(), compared), end; it != end; ++it) lines.insert((*it)[1]);
    }
    // The scan must find the comparisons: a reader rewritten without them would
    // otherwise pass here unseen.
    for (const char* known : {"Rebar in circle", "Autoposition strands", "Unconfined Section", "END OPTIONS"})
        EXPECT_TRUE(lines.count(known)) << "the reader no longer compares with \"" << known << "\"";
    for (const std::string& l : lines) EXPECT_TRUE(documented(docs, l)) << "text line not documented: " << l;
}

TEST(InputReference, DocumentsEverySoilCode) {
    ASSERT_EQ(testing::read_input_only("QORELP10\nEND\n"), 0);
    const std::string docs = docs_text();
    for (int type = 1; type <= 18; ++type) {
        const std::string code = fmt::trim_right(model().codes.py_Type_Code(type));
        EXPECT_NE(docs.find("| " + std::to_string(type) + " | `" + code + "` |"), std::string::npos)
            << "soil code " << type << " " << code;
    }
}

TEST(InputReference, WorkedExampleIsTheExampleFile) {
    const std::string example = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/drilled_shaft_two_layers_us.qin");
    EXPECT_NE(docs_text().find("```\n" + example + "```\n"), std::string::npos);
}

// Every example reads, runs to its end with every load case solved and every
// thrust it lists computed, and appears in the README's table.
TEST(InputReference, EveryExampleReadsRunsAndIsListed) {
    const std::string readme = testing::read_file((kRoot / "README.md").string());
    const auto files = example_files();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string input = testing::read_file(file.string());
        EXPECT_EQ(testing::read_input_only(input), 0) << report().contents();
        const auto r = testing::run_input(input);
        EXPECT_LE(r.value, 0) << r.messages;
        EXPECT_NE(r.value, -500) << "a load case without solution";
        EXPECT_EQ(r.report.find("performed only for the axial thrust values in the valid range"), std::string::npos)
            << "a listed axial thrust was not computed";
        EXPECT_NE(readme.find("`examples/" + file.filename().string() + "`"), std::string::npos) << "not in the README";
    }
}

}  // namespace
}  // namespace qorel
