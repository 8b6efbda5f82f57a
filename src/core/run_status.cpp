// The error stop: one status word carries every failure to the run driver.
#include "core/run_status.hpp"

#include <string>

#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/state.hpp"

namespace qorel {

void Stop_With_Error(std::string_view name, int code) {
    auto& rep = report();
    if (code >= 1 && code <= 199) Write_Error_Lines(rep, error_entry(ErrorId::InpEndedPrematurely).report_lines, {name});
    if (code == 125) Write_Error_Lines(rep, error_entry(ErrorId::InpEmptyFileReport).report_lines);
    model().status.i_Run_Status = code;
}

void Stop_With_Input_Error(int n) {
    std::string digits = fmt::int0(n);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    Stop_With_Error("INP" + digits, 100 + n);
}

bool run_failed() { return model().status.i_Run_Status > 0; }

}  // namespace qorel
