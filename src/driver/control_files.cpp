// Control files and run files of one analysis. NAMES.DAT names the input data
// file, the report, the plot file and the runtime message file;
// M_vs_EI_report_names.txt lists the names of the moment-curvature files.
#include "driver/control_files.hpp"

#include <filesystem>
#include <fstream>
#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/input_errors.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

std::string file_name(const std::string& stored) { return fmt::trim_right(stored); }

bool is_blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A run file that cannot be opened or created: written to the message
// channel (standard error when the message file itself failed) and the report.
void cannot_open(const char* what, const std::string& name) {
    Raise_Error_To(ErrorId::RunCannotOpen, message_and_report(), {what, name});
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
    return Raise_Error_To(ErrorId::RunOutputNameClash, message_and_report(),
                          {first->what, second->what, first->name, second->name});
}

}  // namespace

bool Read_Names_File() {
    auto& f = model().files;
    std::error_code ec;
    f.c_Working_Directory = std::filesystem::current_path(ec).string();
    std::ifstream in("NAMES.DAT");
    if (!in) {
        return Raise_Error(ErrorId::RunNamesFileUnreadable);
    }
    struct Item {
        std::string* name;
        ErrorId corrupted;  // the file-name line is missing
    };
    const Item items[4] = {
        {&f.c_Input_File_Name, ErrorId::RunInputNameCorrupted},
        {&f.c_Output_File_Name, ErrorId::RunOutputNameCorrupted},
        {&f.c_Plot_File_Name, ErrorId::RunPlotNameCorrupted},
        {&f.c_Message_File_Name, ErrorId::RunMessageNameCorrupted},
    };
    for (const Item& it : items) {
        std::string line;
        if (!read_text_line(in, line)) return Raise_Error(it.corrupted);
        *it.name = fmt::text(line, kMaxNameLength);  // cut or blank-padded
    }
    const std::pair<const std::string*, ErrorId> names[4] = {
        {&f.c_Input_File_Name, ErrorId::RunInputNameBlank},
        {&f.c_Output_File_Name, ErrorId::RunOutputNameBlank},
        {&f.c_Plot_File_Name, ErrorId::RunPlotNameBlank},
        {&f.c_Message_File_Name, ErrorId::RunMessageNameBlank},
    };
    for (const auto& [name, blank] : names) {
        if (!is_blank(*name)) continue;
        Channel standard_error;  // a channel writes to standard error until given a file
        Write_Error_Lines(standard_error, error_entry(blank).msg_lines);
        standard_error.close();
        Apply_Error_Stop(blank);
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
        return Raise_Error_To(ErrorId::RunMEIReportNames, message_and_report());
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
    return Raise_Error(ErrorId::InpEmptyFileMessage);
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
    if (is_us_customary(units)) {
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
    } else if (is_si(units)) {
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
