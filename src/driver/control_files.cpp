// Control files and run files of one analysis. NAMES.DAT names the input data
// file, the report, the plot file and the runtime message file;
// M_vs_EI_report_names.txt lists the names of the moment-curvature files.
#include "driver/control_files.hpp"

#include <filesystem>
#include <fstream>
#include <string>

#include "core/format.hpp"
#include "core/input_errors.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

std::string file_name(const std::string& stored) { return fmt::trim_right(stored); }

bool is_blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

void runtime_block(int n, const char* text) {
    auto& m = msg();
    m.empty(2);
    m.text("**** Runtime Error No. ").int0(n).text(" ****").end_line();
    m.empty();
    m.line(text);
}

// A run file that cannot be opened or created: written to the message
// channel (standard error when the message file itself failed) and the report.
void cannot_open(const char* what, const std::string& name) {
    for (Channel* ch : message_and_report()) {
        ch->empty(2);
        ch->line("**** Runtime Error No. 7 ****");
        ch->empty();
        ch->text("Problem:  The ").text(what).text(" cannot be opened or created:").end_line();
        ch->text("          ").text(name).end_line();
        ch->line("Solution: Check the file name and the access rights of its folder.");
        ch->empty();
    }
    Stop_With_Error("RUN00007", 207);
}

// True when the two names lead to one file: the same file on disk (whatever
// the spelling, links included) or, for files not created yet, the same path.
bool same_file(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec) && !ec;
    const fs::path pa = fs::weakly_canonical(fs::absolute(a, ec), ec);
    if (ec) return a == b;
    const fs::path pb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    if (ec) return a == b;
    return pa == pb;
}

struct RunFileRole {
    const char* what;
    std::string name;
    bool output;
    bool clash = false;
};

// Runtime Error No. 49: two run files that are one file. Checked before any
// output file is opened, so that no file is emptied: an output file written
// over the input data file or a control file would destroy it before it is
// read, and two outputs in one file would overwrite each other.
bool check_distinct_run_files() {
    const auto& f = model().files;
    RunFileRole roles[6] = {
        {"input data file", file_name(f.c_Input_File_Name), false},
        {"output report file", file_name(f.c_Output_File_Name), true},
        {"plot output file", file_name(f.c_Plot_File_Name), true},
        {"runtime message file", file_name(f.c_Message_File_Name), true},
        {"control file", "NAMES.DAT", false},
        {"moment-curvature file-name list", "M_vs_EI_report_names.txt", false},
    };
    const RunFileRole* first = nullptr;
    const RunFileRole* second = nullptr;
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) {
            if (!roles[i].output && !roles[j].output) continue;
            if (!same_file(roles[i].name, roles[j].name)) continue;
            roles[i].clash = roles[j].clash = true;
            if (!first) first = &roles[i], second = &roles[j];
        }
    if (!first) return true;

    // The block goes to the message file and the report where these are not
    // themselves part of a clash, and to standard error otherwise.
    auto& io = model().io;
    const bool comma = model().settings.c_Decimal_Mode == "COMMA";
    if (!roles[3].clash && io.msg.open_file(roles[3].name)) {
        io.msg.set_decimal_comma(comma);
        if (!roles[1].clash && io.report.open_file(roles[1].name)) io.report.set_decimal_comma(comma);
        else io.report.to_stderr();
    } else {
        io.msg.to_stderr();
    }
    for (Channel* ch : message_and_report()) {
        ch->empty(2);
        ch->line("**** Runtime Error No. 49 ****");
        ch->empty();
        ch->text("Problem:  The ").text(first->what).text(" and the ").text(second->what).text(" are the same file:").end_line();
        ch->text("          ").text(first->name).end_line();
        ch->text("          ").text(second->name).end_line();
        ch->line("Solution: Give every run file a name of its own in NAMES.DAT.");
        ch->empty();
    }
    Stop_With_Error("RUN00049", 249);
    return false;
}

}  // namespace

bool Read_Names_File() {
    auto& f = model().files;
    std::error_code ec;
    f.c_Working_Directory = std::filesystem::current_path(ec).string();
    std::ifstream in("NAMES.DAT");
    if (!in) {
        runtime_block(2, "Contents of file NAMES.DAT is corrupted.");
        Stop_With_Error("RUN00002", 202);
        return false;
    }
    struct Item {
        std::string* name;
        int error;
        const char* text;
        const char* code;
    };
    const Item items[4] = {
        {&f.c_Input_File_Name, 3, "The name of the input data file is corrupted.", "RUN00003"},
        {&f.c_Output_File_Name, 4, "The name of the output report file is corrupted.", "RUN00004"},
        {&f.c_Plot_File_Name, 5, "The name of the plot output file is corrupted.", "RUN00005"},
        {&f.c_Message_File_Name, 6, "Name of runtime message file is corrupted", "RUN00006"},
    };
    for (const Item& it : items) {
        std::string line;
        if (!read_text_line(in, line)) {
            runtime_block(it.error, it.text);
            Stop_With_Error(it.code, 200 + it.error);
            return false;
        }
        *it.name = fmt::text(line, kMaxNameLength);  // cut or blank-padded
    }
    const std::pair<const std::string*, const char*> names[4] = {
        {&f.c_Input_File_Name, "Input data filename information corrupted. No analysis was performed."},
        {&f.c_Output_File_Name, "Output filename information is corrupted. No analysis was performed."},
        {&f.c_Plot_File_Name, "Plot output filename information is corrupted. No analysis was performed."},
        {&f.c_Message_File_Name, "Run message filename information is corrupted. No analysis performed."},
    };
    for (const auto& [name, text] : names) {
        if (!is_blank(*name)) continue;
        Channel standard_error;  // a channel writes to standard error until given a file
        standard_error.line("**** Runtime Error No. 17 ****");
        standard_error.empty();
        standard_error.line(text);
        standard_error.close();
        Stop_With_Error("RUN00017", 217);
        return false;
    }
    return true;
}

bool Open_Run_Files() {
    auto& f = model().files;
    auto& io = model().io;
    const bool comma = model().settings.c_Decimal_Mode == "COMMA";
    if (!check_distinct_run_files()) return false;

    // The message file first, so that a failure of the others is reported in it.
    if (!io.msg.open_file(file_name(f.c_Message_File_Name))) {
        io.msg.to_stderr();
        cannot_open("runtime message file", file_name(f.c_Message_File_Name));
        return false;
    }
    io.msg.set_decimal_comma(comma);
    if (!io.report.open_file(file_name(f.c_Output_File_Name))) {
        io.report.to_stderr();
        cannot_open("output report file", file_name(f.c_Output_File_Name));
        return false;
    }
    io.report.set_decimal_comma(comma);
    if (!io.plot.open_file(file_name(f.c_Plot_File_Name))) {
        cannot_open("plot output file", file_name(f.c_Plot_File_Name));
        return false;
    }
    io.plot.set_decimal_comma(false);  // the plot file always has a decimal point
    if (!io.input.open(file_name(f.c_Input_File_Name))) {
        cannot_open("input data file", file_name(f.c_Input_File_Name));
        return false;
    }

    // The moment-curvature file names, one a line; the list holds one name per
    // section and thrust (20 x 100); lines beyond that are not read.
    // Names of an earlier call beyond this list must not name a file of this run.
    f.i_Num_MEI_Report_Names = 0;
    for (int k = 1; k <= kMaxMEIReportNames; ++k) f.c_MEI_Report_Name(k).clear();
    std::ifstream names("M_vs_EI_report_names.txt");
    if (!names) {
        for (Channel* ch : message_and_report()) {
            ch->empty(2);
            ch->line("**** Runtime Error No. 8 ****");
            ch->empty();
            ch->line("Problem:  The file M_vs_EI_report_names.txt cannot be read.");
            ch->line("Solution: Place the list of moment-curvature file names (it may be empty)");
            ch->line("          in the working directory.");
            ch->empty();
        }
        Stop_With_Error("RUN00008", 208);
        return false;
    }
    std::string line;
    while (f.i_Num_MEI_Report_Names < kMaxMEIReportNames && read_text_line(names, line)) {
        ++f.i_Num_MEI_Report_Names;
        f.c_MEI_Report_Name(f.i_Num_MEI_Report_Names) = fmt::text(line, kMaxNameLength);
    }
    return true;
}

bool Check_Input_Not_Empty() {
    if (model().io.input.size_in_bytes() > 0) return true;
    auto& m = msg();
    m.empty(2);
    m.line("**** Input Data Error No. 25 ****");
    m.empty();
    m.line("Size of the input data file is 0 bytes. No analysis could be performed.");
    m.empty();
    Stop_With_Error("INP00025", 125);
    return false;
}

bool Check_Input_Tag() {
    std::string line;
    if (model().io.input.read_line(line)) {
        // the first 8 characters, trailing blanks ignored
        if (fmt::trim_right(line.substr(0, 8)) == "QORELP10") return true;
    }
    Input_Error_Not_Tag();
    return false;
}

void Close_Run_Files() {
    auto& io = model().io;
    io.input.close();
    io.report.close();
    io.plot.close();
    io.msg.close();
}

void Set_Unit_Labels(int units) {
    auto& u = model().units;
    if (units == 1) {
        u.c_Unit_Length_Input = "ft";
        u.c_Unit_Length_Small = "in";
        u.c_Unit_Length = "in ";
        u.c_Unit_Force = "lbs";
        u.c_Unit_Stress = "psi ";
        u.c_Unit_Stress_Soil = "psf ";
        u.c_Unit_Force_per_Length = "lb/in";
        u.c_Unit_Weight_Input = "pcf  ";
        u.c_Unit_Weight = "pci  ";
        u.c_Unit_Moment = "in-lb";
        u.c_Unit_Moment_8 = "in-lb   ";
    } else if (units == 2) {
        u.c_Unit_Length_Input = "m ";
        u.c_Unit_Length_Small = "mm";
        u.c_Unit_Length = "m  ";
        u.c_Unit_Force = "kN ";
        u.c_Unit_Stress = "kPa ";
        u.c_Unit_Stress_Soil = "kPa ";
        u.c_Unit_Force_per_Length = "kN/m ";
        u.c_Unit_Weight_Input = "kN/m3";
        u.c_Unit_Weight = "kN/m3";
        u.c_Unit_Moment = "kN-m ";
        u.c_Unit_Moment_8 = "kN-m    ";
    }
    u.c_Slash = "/";
    u.c_Dash = "-";
}

}  // namespace qorel
