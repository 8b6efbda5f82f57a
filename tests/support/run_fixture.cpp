#include "support/run_fixture.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/state.hpp"
#include "engine/run_driver.hpp"
#include "input/read_input_file.hpp"

namespace fs = std::filesystem;

namespace qorel::testing {

std::string temp_dir() {
    static int counter = 0;
    const fs::path p = fs::temp_directory_path() /
                       ("qorel-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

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

RunResult run_in(const std::string& dir, int decimal_mode, int version) {
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    reset_model();
    RunResult r;
    r.value = ZUV(version, decimal_mode);
    fs::current_path(before);
    r.dir = dir;
    r.report = read_file(dir + "/out-report.txt");
    r.messages = read_file(dir + "/out-messages.txt");
    r.plot = read_file(dir + "/out-plot.txt");
    return r;
}

RunResult run_input(const std::string& input, int decimal_mode, int version) {
    const std::string dir = temp_dir();
    write_file(dir + "/input.qin", input);
    write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    write_file(dir + "/M_vs_EI_report_names.txt", "");
    return run_in(dir, decimal_mode, version);
}

int read_input_only(const std::string& input) {
    const std::string dir = temp_dir();
    write_file(dir + "/input.qin", input);
    reset_model();
    Assign_Code_Tables();
    report().to_memory();
    msg().to_memory();
    plot().to_memory();
    auto& in = model().io.input;
    if (!in.open(dir + "/input.qin")) return -1;
    std::string tag;
    in.read_line(tag);  // the tag line; the input text must start with it
    Read_Input_File();
    in.close();
    return model().status.i_Run_Status;
}

}  // namespace qorel::testing
