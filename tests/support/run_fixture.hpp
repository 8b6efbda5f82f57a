// Test support: runs ZUV in a fresh temporary working directory on an input
// text, with a fresh model, and gives back the return value and the three
// output files.
#pragma once

#include <string>

namespace qorel::testing {

struct RunResult {
    int value = 0;          // what ZUV returned
    std::string report;     // output report
    std::string messages;   // runtime message file
    std::string plot;       // plot output file
    std::string dir;        // working directory of the run
};

// Writes `input` as the input data file and runs one analysis.
RunResult run_input(const std::string& input, int decimal_mode = 1, int version = 10002);

// Runs ZUV in `dir` as it stands (control files written by the caller).
RunResult run_in(const std::string& dir, int decimal_mode = 1, int version = 10002);

// A fresh empty temporary directory.
std::string temp_dir();

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& text);

// Loads an input text into the model through the input reader alone (fresh
// model, report and message file in memory). Returns the run status.
int read_input_only(const std::string& input);

}  // namespace qorel::testing
