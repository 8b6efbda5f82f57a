// Input data errors of the reader for counts beyond a table, codes outside
// their range, unreadable records and a file that is not an input data file.
// The blocks and their stops are those of the error catalogue.
#include "core/input_errors.hpp"

#include <string>

#include "core/error_catalogue.hpp"

namespace qorel {

void Input_Error_Count(std::string_view what, long long count, long long limit) {
    Raise_Error(ErrorId::InpCountOverLimit, {what, count, limit});
}

void Input_Error_Code(std::string_view what, long long code) { Raise_Error(ErrorId::InpCodeOutOfRange, {what, code}); }

void Input_Error_Unreadable(std::string_view what, const std::string& line, bool at_end) {
    if (at_end) Raise_Error(ErrorId::InpUnreadableRecord, {what, "end of file reached before END"});
    else if (line.empty()) Raise_Error(ErrorId::InpUnreadableEmptyRecord, {what});
    else Raise_Error(ErrorId::InpUnreadableRecord, {what, line});
}

void Input_Error_Not_Tag() { Raise_Error(ErrorId::InpNotInputFile); }

bool check_count(std::string_view what, long long count, long long limit) {
    if (count <= limit) return true;
    Input_Error_Count(what, count, limit);
    return false;
}

bool check_code(std::string_view what, long long code, long long lo, long long hi) {
    if (code >= lo && code <= hi) return true;
    Input_Error_Code(what, code);
    return false;
}

}  // namespace qorel
