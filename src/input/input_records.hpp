// The input cursor: keyword lines, text lines and free-format records of the
// input data file. A record of n values begins on the next unread line, takes
// values separated by blanks or commas over as many lines as it needs, and
// ignores whatever follows its last value on that line; data lines are read
// whole, whatever their length. Integer fields need
// integer tokens; real fields take integer or real tokens. A value that cannot
// be read, or the end of the file, raises Input Data Error No. 34 and the read
// returns false: the caller returns at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qorel {

// One line, cut to 256 characters, trailing blanks removed (keywords and
// in-section keyword lines are compared exactly with it).
[[nodiscard]] bool Read_Keyword_Line(std::string& line, std::string_view what);

// One whole line as read (titles, names), cut to 256 characters.
[[nodiscard]] bool Read_Text_Line(std::string& line, std::string_view what);

namespace detail {
struct FieldRef {
    int* i = nullptr;
    double* r = nullptr;
    FieldRef(int& v) : i(&v) {}
    FieldRef(double& v) : r(&v) {}
};
[[nodiscard]] bool read_record(std::string_view what, const std::vector<FieldRef>& fields);
}  // namespace detail

// One record: read_values("soil layer record", type, top, bottom).
template <typename... Args>
bool read_values(std::string_view what, Args&... args) {
    return detail::read_record(what, {detail::FieldRef(args)...});
}

// Parses one token; exposed for tests.
[[nodiscard]] bool parse_integer_token(std::string_view token, int& value);
[[nodiscard]] bool parse_real_token(std::string_view token, double& value);

}  // namespace qorel
