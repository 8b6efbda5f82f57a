// Input data errors of the reader for counts beyond a table, codes outside
// their range, unreadable records and a file that is not an input data file.
#include "core/input_errors.hpp"

#include <string>

#include "core/format.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

void input_error_block(int n, const std::string& problem, const std::string& continuation, const std::string& solution) {
    for (Channel* ch : {&msg(), &report()}) {
        ch->empty(2);
        ch->text("**** Input Data Error No. ").int0(n).text(" ****").end_line();
        ch->empty();
        ch->text("Problem:  ").text(problem).end_line();
        if (!continuation.empty()) ch->line(continuation);
        ch->text("Solution: ").text(solution).end_line();
        ch->empty();
    }
    Stop_With_Input_Error(n);
}

}  // namespace

void Input_Error_Block(int n, const std::string& problem, const std::string& solution) {
    input_error_block(n, problem, "", solution);
}

void Input_Error_Count(std::string_view what, long long count, long long limit) {
    const std::string w(what);
    input_error_block(32, "Number of " + w + " is " + fmt::int0(count) + ", more than the limit of " + fmt::int0(limit) + ".", "",
                      "Reduce the number of " + w + " in the input data.");
}

void Input_Error_Code(std::string_view what, long long code) {
    const std::string w(what);
    input_error_block(33, "Invalid " + w + " code " + fmt::int0(code) + ".", "", "Correct the " + w + " code in the input data.");
}

void Input_Error_Unreadable(std::string_view what, const std::string& line, bool at_end) {
    input_error_block(34, "Unable to read " + std::string(what) + " from input line: ",
                      at_end ? std::string("end of file reached before END") : line, "Correct the input data file.");
}

void Input_Error_Not_Tag() {
    input_error_block(35, "The first line of the input data file is not QORELP10.", "",
                      "Check that the input data file is a Qorel input file.");
}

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
