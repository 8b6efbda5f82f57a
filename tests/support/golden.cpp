/*
 * Compares report texts with stored golden files, or rewrites those files when the environment
 * asks for it, and offers small helpers to cut and adapt expected texts. The comparison first
 * tests whole texts for equality and splits them into lines just to describe a difference.
 */
#include "support/golden.hpp"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "support/run_fixture.hpp"

namespace qorel::testing {

namespace {

std::string golden_path(const std::string& name) { return std::string(QOREL_GOLDEN_DIR) + "/" + name; }

// QOREL_UPDATE_GOLDEN=1 asks for the golden files to be rewritten; unset, empty,
// 0 or any other value compares.
bool update_requested() {
    const char* update = std::getenv("QOREL_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

// Line ends are dropped, so "a" and "a" with a newline give the same list; the caller has to tell
// these two apart itself.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

}  // namespace

std::string golden_text(const std::string& name) { return read_file(golden_path(name)); }

::testing::AssertionResult MatchesText(const std::string& actual, const std::string& expected, const std::string& name) {
    if (actual == expected) return ::testing::AssertionSuccess();
    const auto a = lines_of(actual);
    const auto e = lines_of(expected);
    std::size_t k = 0;
    while (k < a.size() && k < e.size() && a[k] == e[k]) ++k;
    // One text may end before the other, and the index then points past its last line.
    auto shown = [](const std::vector<std::string>& v, std::size_t i) {
        return i < v.size() ? "\"" + v[i] + "\"" : std::string("<end of text>");
    };
    // The texts are unequal but all their lines agree, which leaves the newline at the very end.
    if (k == a.size() && k == e.size())
        return ::testing::AssertionFailure() << name << ": the texts differ only in their last newline";
    return ::testing::AssertionFailure() << name << ": first difference at line " << (k + 1) << "\n  expected: " << shown(e, k)
                                         << "\n  actual:   " << shown(a, k);
}

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& name) {
    // In update mode nothing is compared: the test passes and the actual text becomes the new
    // golden file.
    if (update_requested()) {
        write_file(golden_path(name), actual);
        return ::testing::AssertionSuccess();
    }
    const std::string expected = golden_text(name);
    // An empty golden text fails even when the actual text is empty too.
    if (expected.empty()) return ::testing::AssertionFailure() << "golden file " << name << " is missing or empty";
    return MatchesText(actual, expected, name);
}

std::string first_lines(const std::string& text, std::size_t lines) {
    std::size_t pos = 0;
    for (std::size_t k = 0; k < lines && pos < text.size(); ++k) {
        const std::size_t nl = text.find('\n', pos);
        // With fewer lines than asked for, the whole text comes back, including a last line
        // without newline.
        if (nl == std::string::npos) return text;
        pos = nl + 1;
    }
    return text.substr(0, pos);
}

std::string with_separator(std::string text, bool comma) {
    for (char& c : text)
        if (c == '#') c = comma ? ',' : '.';
    return text;
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    // An empty pattern is found at every position, so the loop below would not end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so `to` may contain `from`: "a" to "aa" turns
    // "aba" into "aabaa".
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

}  // namespace qorel::testing
