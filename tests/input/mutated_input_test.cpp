// Robustness of the reader and the run driver on damaged input: the example
// files with single lines replaced, removed or repeated must end every run with
// an input error or a normal end, never with an internal failure (a table index
// escaping its bounds) or a crash.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_fixture.hpp"

namespace qorel {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

std::string join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

TEST(MutatedInput, NeverEndsInAnInternalFailure) {
    const char* files[] = {"elastic_pipe_soft_clay_us.qin", "sand_over_stiff_clay_si.qin", "drilled_shaft_ei_only.qin",
                           "prestressed_square_pile.qin"};
    // Values that probe the counts and codes: zero, negative, past every table,
    // the integer extremes, overflowing reals, words and empty lines.
    const std::vector<std::string> replacements = {
        "0", "-1", "-7", "21", "41", "101", "102", "205", "301", "501", "1000000", "2147483647", "-2147483648",
        "1e400", "-1e400", "0.0", "-0.0", "1.5", "abc", "", " ", "END", "OPTIONS", "SECTIONS", "1, 1, 1, 1, 1, 1",
        "19, 0.0, 10.0", "-13", "14", "99999999999"};
    std::mt19937 random(20261212);
    for (const char* file : files) {
        const auto lines = lines_of(testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/" + file));
        ASSERT_GT(lines.size(), 3u);
        for (int trial = 0; trial < 150; ++trial) {
            auto mutated = lines;
            const std::size_t at = 1 + random() % (mutated.size() - 1);  // never the tag line
            switch (random() % 4) {
                case 0:
                case 1:
                    mutated[at] = replacements[random() % replacements.size()];
                    break;
                case 2:
                    mutated.erase(mutated.begin() + static_cast<long>(at));
                    break;
                default:
                    mutated.insert(mutated.begin() + static_cast<long>(at), mutated[at]);
                    break;
            }
            const auto r = testing::run_input(join(mutated));
            SCOPED_TRACE(std::string(file) + ", trial " + std::to_string(trial) + ":\n" + join(mutated));
            ASSERT_NE(r.value, 999) << r.messages;
            ASSERT_NE(r.messages.find("Total runtime for analysis"), std::string::npos) << r.messages;
        }
    }
}

}  // namespace
}  // namespace qorel
