// Test support: runs ZUV in a fresh temporary working directory on an input
// text, with a fresh model, and gives back the return value and the three
// output files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/collect_inputs.hpp"
#include "support/run_time_lines.hpp"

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

// The same as a later call in the same process: the model as the call before left it.
RunResult run_in_current_model(const std::string& dir, int decimal_mode = 1);

// `input` run alone in a fresh model, and run again in the same folder right
// after `earlier` in the same process: what a later call must not inherit.
struct AloneAndAfter {
    RunResult alone;
    RunResult after;
};
AloneAndAfter run_alone_and_after(const std::string& earlier, const std::string& input);
// The same, with `alone_input` run alone in place of `input`: a later input
// that leaves a kept section out must write what the input that gave it wrote.
AloneAndAfter run_alone_and_after(const std::string& earlier, const std::string& input, const std::string& alone_input);
// The same after several calls, run in order in one fresh model: what a call
// keeps must pass through the calls between that leave it out.
AloneAndAfter run_alone_and_after_calls(const std::vector<std::string>& earlier, const std::string& input,
                                        const std::string& alone_input);

// The report without its date and time line, which tells two runs apart.
std::string without_date_line(const std::string& report);

// A fresh empty temporary directory.
std::string temp_dir();

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& text);

// Loads an input text into the model through the input reader alone (fresh
// model, report and message file in memory). Returns the run status.
int read_input_only(const std::string& input);

// The same into the model as it stands (a later call in the same process):
// the status is cleared, report and message file start empty.
int read_into_current_model(const std::string& input);

// Reads `fragment` with one section reader from a fresh model whose units are
// `units` (after `prepare`, if given) and returns the status; `next` receives
// the first line the reader left unread ("<eof>" at the end of the file).
int read_fragment(void (*reader)(), const std::string& fragment, int units = 1,
                  const std::function<void()>& prepare = nullptr, std::string* next = nullptr);

// The Input Error No. 99 block quoting `line`, as report and message file hold it.
std::string error99_block(const std::string& line);

}  // namespace qorel::testing
