// Golden files: whole report chapters kept under tests/golden/ and compared
// exactly. A mismatch names the first differing line of both texts. With
// QOREL_UPDATE_GOLDEN=1 in the environment the golden file is rewritten instead.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace qorel::testing {

// The golden text of `name` (a file under tests/golden/).
std::string golden_text(const std::string& name);

// Success when `actual` equals the golden file line for line.
::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& name);

// Success when `actual` equals `expected`; a failure names the first differing
// line of both. `name` says which text is compared.
::testing::AssertionResult MatchesText(const std::string& actual, const std::string& expected, const std::string& name);

// The first `lines` lines of `text`, each with its newline.
std::string first_lines(const std::string& text, std::size_t lines);

// `text` with every '#' made the decimal separator of the run: one expected
// text serves the decimal point and the decimal comma.
std::string with_separator(std::string text, bool comma);

// Every occurrence of `from` in `text` replaced by `to`.
std::string replace_all(std::string text, const std::string& from, const std::string& to);

}  // namespace qorel::testing
