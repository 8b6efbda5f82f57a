/*
 * Drives ZUV and the input readers for tests through real files on disk. Whole runs meet in
 * call_zuv, which works inside the run's folder and reads the output files back; reader-only tests
 * meet in read_text, with report and messages held in memory. Both routes act on one process-wide
 * model, so a result depends on whether that model was reset or left as the previous call had it.
 * The control files must be in the folder before a run starts.
 */
#include "support/run_fixture.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/state.hpp"
#include "driver/run_driver.hpp"
#include "input/read_input_file.hpp"
#include "support/collect_inputs.hpp"

namespace fs = std::filesystem;

namespace qorel::testing {

// The process id separates concurrent test processes and the counter separates calls within one,
// so two calls end in "-1" and "-2". A leftover folder of the same name is emptied first.
std::string temp_dir() {
    static int counter = 0;
    const fs::path p = fs::temp_directory_path() /
                       ("qorel-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

// A file that cannot be opened gives an empty string, so a missing output looks the same as an
// empty one.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

namespace {
RunResult call_zuv(const std::string& dir, bool fresh, int decimal_mode, int version) {
    collect_run_input(dir, decimal_mode);
    const fs::path before = fs::current_path();
    // NAMES.DAT gives the outputs without a folder, so they land in `dir` only while it is the
    // working directory.
    fs::current_path(dir);
    if (fresh) reset_model();
    RunResult r;
    r.value = ZUV(version, decimal_mode);
    // Restored before the outputs are read, because a relative `dir` resolves only from the
    // original directory.
    fs::current_path(before);
    r.dir = dir;
    r.report = read_file(dir + "/out-report.txt");
    r.messages = read_file(dir + "/out-messages.txt");
    r.plot = read_file(dir + "/out-plot.txt");
    return r;
}
}  // namespace

RunResult run_in(const std::string& dir, int decimal_mode, int version) { return call_zuv(dir, true, decimal_mode, version); }

RunResult run_in_current_model(const std::string& dir, int decimal_mode) { return call_zuv(dir, false, decimal_mode, 10002); }

AloneAndAfter run_alone_and_after(const std::string& earlier, const std::string& input) {
    return run_alone_and_after(earlier, input, input);
}

AloneAndAfter run_alone_and_after(const std::string& earlier, const std::string& input, const std::string& alone_input) {
    return run_alone_and_after_calls({earlier}, input, alone_input);
}

// With `earlier` = {A, B} the order is: alone_input fresh, A fresh, B in A's model, input in B's
// model. With `earlier` empty, input runs in the model that alone_input left. All runs overwrite
// the same files, which is harmless as each RunResult already holds its texts.
AloneAndAfter run_alone_and_after_calls(const std::vector<std::string>& earlier, const std::string& input,
                                        const std::string& alone_input) {
    const std::string dir = temp_dir();
    write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    write_file(dir + "/M_vs_EI_report_names.txt", "");
    AloneAndAfter r;
    write_file(dir + "/input.qin", alone_input);
    r.alone = run_in(dir);
    bool fresh = true;
    for (const std::string& call : earlier) {
        write_file(dir + "/input.qin", call);
        // Only the first earlier call resets, which drops what the alone run left behind.
        if (fresh)
            run_in(dir);
        else
            run_in_current_model(dir);
        fresh = false;
    }
    write_file(dir + "/input.qin", input);
    r.after = run_in_current_model(dir);
    return r;
}

// Cuts from the first "Date:  " up to its line break, which stays: "A\nDate:  x\nB" becomes
// "A\n\nB".
std::string without_date_line(const std::string& report) {
    const std::size_t at = report.find("Date:  ");
    if (at == std::string::npos) return report;
    const std::size_t end = report.find('\n', at);
    return report.substr(0, at) + (end == std::string::npos ? std::string() : report.substr(end));
}

RunResult run_input(const std::string& input, int decimal_mode, int version) {
    const std::string dir = temp_dir();
    write_file(dir + "/input.qin", input);
    write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    write_file(dir + "/M_vs_EI_report_names.txt", "");
    return run_in(dir, decimal_mode, version);
}

namespace {
// The whole input file; its status is what the readers return.
void read_whole_input() { static_cast<void>(Read_Input_File()); }

// Runs `reader` over the text of a fresh input file; the tag line is skipped
// when `skip_tag` is set. Returns the status.
int read_text(const std::string& text, bool skip_tag, void (*reader)(), std::string* next) {
    const std::string dir = temp_dir();
    write_file(dir + "/input.qin", text);
    if (skip_tag) collect_input_text(text);  // a whole input data file
    auto& in = model().io.input;
    if (!in.open(dir + "/input.qin")) return -1;
    std::string line;
    if (skip_tag) static_cast<void>(in.read_line(line));  // an empty file leaves the reader to find it
    reader();
    // Must follow the reader at once, while the file is still open at the place where it stopped.
    if (next && !in.read_line(*next)) *next = "<eof>";
    in.close();
    return model().status.i_Run_Status;
}

void fresh_model() {
    reset_model();
    Assign_Code_Tables();
    report().to_memory();
    msg().to_memory();
    plot().to_memory();
}
}  // namespace

int read_input_only(const std::string& input) {
    fresh_model();
    return read_text(input, true, read_whole_input, nullptr);
}

int read_into_current_model(const std::string& input) {
    // The status is what read_text returns, so an error from the call before must not linger.
    model().status.i_Run_Status = 0;
    report().to_memory();
    msg().to_memory();
    return read_text(input, true, read_whole_input, nullptr);
}

int read_fragment(void (*reader)(), const std::string& fragment, int units, const std::function<void()>& prepare,
                  std::string* next) {
    fresh_model();
    model().units.IUNITS = units;
    // Runs after the reset and the units, so it can override either.
    if (prepare) prepare();
    return read_text(fragment, false, reader, next);
}

std::string error99_block(const std::string& line) {
    // The quoted line is always 256 characters: 300 are cut to 256, and 10 gain 246 blanks.
    std::string quoted = line.substr(0, 256);
    quoted.resize(256, ' ');
    return "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n" + quoted +
           "\n\n\n";
}

}  // namespace qorel::testing
