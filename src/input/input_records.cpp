// The input cursor over the input data file: keyword lines, text lines and
// free-format records.
#include "input/input_records.hpp"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string>

#include "core/format.hpp"
#include "core/input_errors.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

bool is_separator(char c) { return c == ' ' || c == ',' || c == '\t'; }

std::vector<std::string_view> tokens_of(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_separator(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !is_separator(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool next_line(std::string& line, std::string_view what) {
    if (model().io.input.read_line(line)) return true;
    Input_Error_Unreadable(what, "", true);
    return false;
}

}  // namespace

bool parse_integer_token(std::string_view token, int& value) {
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    if (i == token.size()) return false;
    for (std::size_t k = i; k < token.size(); ++k)
        if (token[k] < '0' || token[k] > '9') return false;
    errno = 0;
    const std::string s(token);
    const long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

bool parse_real_token(std::string_view token, double& value) {
    // [sign] digits [. digits] [(E|D) [sign] digits], at least one digit in the
    // mantissa. The point is the decimal separator whatever the locale of the
    // process, so the conversion does not go through the C library's locale.
    std::string s(token);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const bool negative = i > 0 && s[0] == '-';
    bool digits = false;
    bool significant = false;
    long order = 0;  // the first significant digit stands at 10^(order - 1), before the exponent
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        if (s[i] != '0') significant = true;
        if (significant) ++order;
        ++i, digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            if (s[i] != '0') significant = true;
            if (!significant) --order;
            ++i, digits = true;
        }
    }
    if (!digits) return false;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        s[i] = 'E';
        ++i;
        const bool exp_negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool exp_digits = false;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
            ++i, exp_digits = true;
        }
        if (!exp_digits) return false;
        if (exp_negative) exponent = -exponent;
    }
    if (i != s.size()) return false;
    const char* first = s.data() + (s[0] == '+' ? 1 : 0);
    double v = 0.0;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), v, std::chars_format::general);
    if (end != s.data() + s.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double: zero. Too large: not a number this system can use.
        if (!significant || order - 1 + exponent >= 0) return false;
        v = negative ? -0.0 : 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    value = v;
    return true;
}

bool Read_Keyword_Line(std::string& line, std::string_view what) {
    if (!Read_Text_Line(line, what)) return false;
    line = fmt::trim_right(line);
    return true;
}

// Keyword and text lines are 256-character fields; data records are read whole.
bool Read_Text_Line(std::string& line, std::string_view what) {
    if (!next_line(line, what)) return false;
    if (line.size() > static_cast<std::size_t>(kMaxNameLength)) line.resize(kMaxNameLength);
    return true;
}

bool detail::read_record(std::string_view what, const std::vector<FieldRef>& fields) {
    std::size_t k = 0;
    std::string line;
    while (k < fields.size()) {
        if (!next_line(line, what)) return false;
        for (std::string_view tok : tokens_of(line)) {
            const FieldRef& f = fields[k];
            const bool ok = f.i ? parse_integer_token(tok, *f.i) : parse_real_token(tok, *f.r);
            if (!ok) {
                Input_Error_Unreadable(what, line, false);
                return false;
            }
            if (++k == fields.size()) break;  // the rest of the line is ignored
        }
    }
    return true;
}

}  // namespace qorel
