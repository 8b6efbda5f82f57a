// The output reference's table of the error blocks written otherwise than to
// both the report and the runtime message file, held against the channels of
// the error catalogue in both directions: every block of the catalogue that
// goes to one file only has its row, and every row names such a block.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "core/error_catalogue.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

namespace fs = std::filesystem;

enum class File { Report, Message };

// A block by its header: the kind of error, its number, and the one file it goes to.
using OneFileBlock = std::tuple<ErrorKind, int, File>;

std::string describe(const OneFileBlock& b) {
    const char* kinds[] = {"Input Data Error", "Runtime Error", "Internal Error", "Warning"};
    return std::string(kinds[static_cast<int>(std::get<0>(b))]) + " No. " + std::to_string(std::get<1>(b)) +
           (std::get<2>(b) == File::Report ? ", report only" : ", runtime message file only");
}

std::set<File> files_of(ErrorChannels c) {
    switch (c) {
        case ErrorChannels::Report: return {File::Report};
        case ErrorChannels::Msg: return {File::Message};
        default: return {File::Report, File::Message};
    }
}

// The error blocks of the catalogue that reach one file only. An entry without
// a stop of its own under the number of another (the report's wording of the
// empty input file) is the other file's text of that block: the two together
// reach both files.
std::set<OneFileBlock> one_file_blocks_of_the_catalogue() {
    std::map<std::pair<ErrorKind, int>, std::set<File>> other_texts;
    for (const ErrorEntry& e : error_catalogue())
        if (e.kind != ErrorKind::Warning && e.number != 0 && e.stop == ErrorStop::None)
            for (File f : files_of(e.channels)) other_texts[{e.kind, e.number}].insert(f);

    std::set<OneFileBlock> blocks;
    for (const ErrorEntry& e : error_catalogue()) {
        if (e.kind == ErrorKind::Warning || e.stop == ErrorStop::None) continue;
        // every error block with a stop carries its own number
        EXPECT_NE(e.number, 0) << "entry " << static_cast<int>(e.id) << " has no number of its own";
        std::set<File> files = files_of(e.channels);
        const auto other = other_texts.find({e.kind, e.number});
        if (other != other_texts.end()) files.insert(other->second.begin(), other->second.end());
        if (files.size() == 1) blocks.insert({e.kind, e.number, *files.begin()});
    }
    return blocks;
}

// The rows of the table under the heading "### Where an error block is written"
// of the output reference: "| Runtime Errors No. 39 to 44 | report only | ... |".
std::set<OneFileBlock> one_file_blocks_of_the_reference() {
    const std::string doc =
        testing::read_file((fs::path(QOREL_EXAMPLES_DIR).parent_path() / "docs" / "output-reference.md").string());
    const std::size_t heading = doc.find("\n### Where an error block is written\n");
    EXPECT_NE(heading, std::string::npos) << "the table's heading is missing";
    if (heading == std::string::npos) return {};
    const std::size_t table = doc.find("\n| error block | written to |", heading);
    EXPECT_NE(table, std::string::npos) << "the table is missing";
    if (table == std::string::npos) return {};

    static const std::regex row(R"(^\| (Input Data|Runtime|Internal) Errors? No\. ([0-9, toand]+) \| ([a-z ]+) \|)");
    static const std::regex number_range(R"((\d+)(?: to (\d+))?)");
    std::set<OneFileBlock> blocks;
    std::istringstream lines(doc.substr(table + 1));
    std::string line;
    std::getline(lines, line);  // the header
    std::getline(lines, line);  // the rule under it
    int rows = 0;
    while (std::getline(lines, line) && line.rfind("|", 0) == 0) {
        std::smatch m;
        if (!std::regex_search(line, m, row)) {
            ADD_FAILURE() << "a row that names no error block: " << line;
            continue;
        }
        ++rows;
        const ErrorKind kind = m[1] == "Input Data" ? ErrorKind::Input
                               : m[1] == "Runtime"  ? ErrorKind::Runtime
                                                    : ErrorKind::Internal;
        File file = File::Report;
        if (m[3] == "runtime message file only") file = File::Message;
        else EXPECT_EQ(m[3], "report only") << line;
        const std::string numbers = m[2];
        for (std::sregex_iterator it(numbers.begin(), numbers.end(), number_range), end; it != end; ++it) {
            const int from = std::stoi((*it)[1]);
            const int to = (*it)[2].matched ? std::stoi((*it)[2]) : from;
            for (int n = from; n <= to; ++n) blocks.insert({kind, n, file});
        }
    }
    EXPECT_GT(rows, 0) << "the table has no rows";
    return blocks;
}

TEST(ErrorChannelsDocument, TheOutputReferenceListsEveryBlockThatReachesOneFileOnly) {
    const auto catalogue = one_file_blocks_of_the_catalogue();
    const auto reference = one_file_blocks_of_the_reference();
    // The check must see the blocks it is about: the rebar layout's report-only
    // blocks and the iteration limit's.
    ASSERT_TRUE(catalogue.count({ErrorKind::Runtime, 39, File::Report}));
    ASSERT_TRUE(catalogue.count({ErrorKind::Input, 81, File::Report}));
    for (const OneFileBlock& b : catalogue)
        EXPECT_TRUE(reference.count(b)) << "the output reference has no row for " << describe(b);
    for (const OneFileBlock& b : reference)
        EXPECT_TRUE(catalogue.count(b)) << "the output reference lists " << describe(b)
                                        << ", which the catalogue writes otherwise";
}

}  // namespace
}  // namespace qorel
