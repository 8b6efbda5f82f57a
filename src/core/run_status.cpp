// The error stop: one status word carries every failure to the run driver.
#include "core/run_status.hpp"

#include "core/error_catalogue.hpp"
#include "core/state.hpp"

namespace qorel {

void Stop_With_Error(std::string_view name, int code) {
    auto& rep = report();
    if (code >= 1 && code <= 199) Write_Error_Lines(rep, error_entry(ErrorId::InpEndedPrematurely).report_lines, {name});
    // the empty input file: the report's own text of the block after the line
    if (code == error_entry(ErrorId::InpEmptyFileMessage).status)
        Write_Error_Lines(rep, error_entry(ErrorId::InpEmptyFileReport).report_lines);
    model().status.i_Run_Status = code;
}

bool run_failed() { return model().status.i_Run_Status > 0; }

}  // namespace qorel
