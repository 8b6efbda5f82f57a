// Test support for the input echo: an input text read into a fresh model and
// echoed in process (report and message file in memory), with the file names
// of the run fixture under "<run directory>" and a fixed clock.
#pragma once

#include <string>

#include "echo/platform.hpp"

namespace qorel::testing {

// The date and time every echo test reports: 5 March 2024, 14:05:07.
LocalDateTime fixed_clock();

// Installs fixed_clock for the lifetime of the object.
struct FixedClock {
    FixedClock();
    ~FixedClock();
};

struct EchoResult {
    int status = 0;        // i_Run_Status after the echo (-1: the input did not read)
    std::string report;    // report written by the echo
    std::string messages;  // message-file lines of the echo
};

// Reads `input`, sets the unit labels and the contiguous layer tops as the run
// driver does, then runs Echo_Input_Data. `prepare` may change the model
// between reading and echoing.
EchoResult echo_input(const std::string& input, void (*prepare)() = nullptr);

// The same echo of the model as it stands (no reading).
EchoResult echo_current_model();

// The directory placeholder of the run fixture's input file in golden texts.
extern const char* const kRunDirectory;

}  // namespace qorel::testing
