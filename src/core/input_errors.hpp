// Input data errors raised while reading: the block goes to the runtime message
// file and then to the report, then the error stop stores 100 + n.
#pragma once

#include <string>
#include <string_view>

namespace qorel {

// No. 32: a count larger than its table.
void Input_Error_Count(std::string_view what, long long count, long long limit);

// No. 33: a code outside its range, or naming something not computed.
void Input_Error_Code(std::string_view what, long long code);

// No. 34: a record that cannot be read; at_end when the file ended before END.
void Input_Error_Unreadable(std::string_view what, const std::string& line, bool at_end);

// No. 35: the first line is not the tag.
void Input_Error_Not_Tag();

// Checks a count against its table limit (No. 32); true when it fits.
[[nodiscard]] bool check_count(std::string_view what, long long count, long long limit);

// Checks a code against its range (No. 33); true when lo <= code <= hi.
[[nodiscard]] bool check_code(std::string_view what, long long code, long long lo, long long hi);

}  // namespace qorel
