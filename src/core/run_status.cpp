// The error stop: one status word carries every failure to the run driver.
#include "core/run_status.hpp"

#include <string>

#include "core/format.hpp"
#include "core/state.hpp"

namespace qorel {

void Stop_With_Error(std::string_view name, int code) {
    auto& rep = report();
    if (code >= 1 && code <= 199) {
        rep.empty(2);
        rep.text("Qorel ended prematurely due to input error number ").text(name).end_line();
    }
    if (code == 125) {
        rep.empty();
        rep.line("**** Input Data Error No. 25 ****");
        rep.empty();
        rep.line("Length of input file is 0 bytes. No analysis can be performed.");
    }
    model().status.i_Run_Status = code;
}

void Stop_With_Input_Error(int n) {
    std::string digits = fmt::int0(n);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    Stop_With_Error("INP" + digits, 100 + n);
}

bool run_failed() { return model().status.i_Run_Status > 0; }

}  // namespace qorel
