// Banner, "Files Used for Analysis", "Date and Time of Analysis" and "Program
// Options and Settings": the first chapters of every report, written by the
// input echo before the input is restated. The options chapter also replaces a
// convergence tolerance of 0 or below by its default.
#include "echo/report_header.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "echo/echo_lines.hpp"
#include "echo/platform.hpp"

namespace qorel {

namespace {

// A banner line centred on its own length: it starts at column 41 - n/2.
void centred_line(const std::string& text) {
    const int n = static_cast<int>(text.size());
    // A text of 30 characters gets 25 blanks and starts at column 26. From 80 characters on the
    // blank count is 0, and the maximum keeps it from going negative for longer text.
    report().blank(std::max(0, 40 - n / 2)).text(text).end_line();
}

// One file of the run with its labels for the different layouts. The name is a pointer into the
// model, so it shows the current value and must not outlive the model.
struct RunFile {
    const std::string* name;
    const char* report_label;  // wide report
    const char* msg_label;     // runtime message file, wide
    const char* narrow_label;  // narrow report and its message-file copy
};

// Fixes the order in which both layouts list the files: input, output, plot, message. The array is
// returned by value, but its pointers refer to strings of the model and not to locals, so they
// stay valid after the return.
std::array<RunFile, 4> run_files() {
    const auto& f = model().files;
    return {{
        {&f.c_Input_File_Name, "Name of input data file:      ", "Name of input data file:      ",
         "Name of the input data file:      "},
        {&f.c_Output_File_Name, "Name of output report file:   ", "Name of output report file:  ",
         "Name of the output report file:   "},
        {&f.c_Plot_File_Name, "Name of plot output file:     ", "Name of plot output file:     ",
         "Name of the plot output file:     "},
        {&f.c_Message_File_Name, "Name of runtime message file: ", "Name of runtime message file: ",
         "Name of the runtime message file: "},
    }};
}

// The file name joined to its extension, as the report shows it.
std::string shown_name(const std::string& path) {
    const PathParts p = Split_Path(path);
    return fmt::trim_right(p.name) + fmt::trim_right(p.extension);
}

// Writes the same list twice, to the report and to the runtime message file. The path shown is
// that of the input file; the other files appear by name alone, wherever they are stored. The
// message file puts the drive in front of the directory.
void files_used_wide() {
    auto& rep = report();
    auto& m = msg();
    const PathParts input = Split_Path(model().files.c_Input_File_Name);
    rep.line("Path to file locations:");
    rep.line(fmt::trim_right(input.directory));
    for (const RunFile& f : run_files()) {
        rep.empty();
        rep.line(f.report_label);
        rep.line(shown_name(*f.name));
    }
    rep.empty(2);

    m.line("File Path and Names Used for Analysis:");
    m.empty();
    m.line("Path to file locations:       ");
    m.line(fmt::trim_right(input.drive) + fmt::trim_right(input.directory));
    for (const RunFile& f : run_files()) {
        m.empty();
        m.line(f.msg_label);
        m.line(shown_name(*f.name));
    }
    m.empty(2);
}

// Differs from the wide layout in that report names go through Write_Long_Name, which breaks them
// into 80-character lines. The copy in the message file is written unbroken.
void files_used_narrow() {
    auto& rep = report();
    auto& m = msg();
    const PathParts input = Split_Path(model().files.c_Input_File_Name);
    m.line("File Path and Names Used for Analysis:");
    rep.line("Path to file locations on this computer:");
    Write_Long_Name(input.directory, kMaxNameLength);
    End_Report_Line();
    // Held in a local because both loops below walk the same list, the first one by index to know
    // which entry is last.
    const auto files = run_files();
    for (std::size_t k = 0; k < files.size(); ++k) {
        rep.line(files[k].narrow_label);
        Write_Long_Name(shown_name(*files[k].name), kMaxNameLength);
        // Ends a line between entries but not after the last one, so four files get three
        // separators.
        if (k + 1 < files.size()) End_Report_Line();
    }

    m.empty();
    m.line("Path to file locations on this computer:       ");
    m.line(fmt::trim_right(input.drive) + fmt::trim_right(input.directory));
    for (const RunFile& f : files) {
        m.empty();
        m.line(f.narrow_label);
        m.line(shown_name(*f.name));
    }
    m.empty(2);
}

}  // namespace

void Write_Report_Header() {
    auto& rep = report();
    rep.line(std::string(80, '='));
    rep.empty();
    centred_line("Qorel for Windows, Version " + fmt::trim(model().settings.c_Version_Label));
    rep.empty();
    // This line and the next are centred by hand with the rule of centred_line: 47 characters give
    // 40 - 23 = 17 blanks, and 49 characters give 40 - 24 = 16. Change the count along with the
    // wording.
    rep.blank(17).text("Analysis of Individual Piles and Drilled Shafts").end_line();
    rep.blank(16).text("Subjected to Lateral Loading Using the p-y Method").end_line();
    rep.empty();
    rep.line(std::string(80, '='));
    rep.empty();

    Write_Centered_Heading("Files Used for Analysis");
    // The same option decides the closing lines of the options chapter.
    if (model().options.b_PrintNarrowReport)
        files_used_narrow();
    else
        files_used_wide();
}

// 80-character report lines: 1-80 always, 81-160 and 161-240 when not blank,
// 241-256 without trailing blanks when not blank.
void Write_Long_Name(std::string_view text, int length) {
    // The length is clamped to 0..text.size(), so a negative value gives an empty name and one
    // that is too large takes the whole text.
    const std::string_view given = text.substr(0, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(text.size()))));
    // The fixed starts 80, 160 and 240 below need at least 240 characters in t, because substr
    // throws when the start lies beyond the end. The text is therefore brought to kMaxNameLength
    // first, however short the name is.
    const std::string t = fmt::text(fmt::trim(given), kMaxNameLength);
    auto& rep = report();
    // Written even for an empty name, so each call yields at least one line. A name of 100
    // characters takes two lines, 80 characters and then the remaining 20.
    rep.line(t.substr(0, 80));
    for (std::size_t start : {std::size_t{80}, std::size_t{160}}) {
        // Each piece is tested on its own, so a blank second piece does not stop the third from
        // being printed.
        const std::string piece = t.substr(start, 80);
        if (!fmt::trim_right(piece).empty()) rep.line(piece);
    }
    const std::string last = fmt::trim_right(t.substr(240, 16));
    if (!last.empty()) rep.line(last);
}

void Write_Date_And_Time() {
    static const char* const months[12] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    Write_Centered_Heading("Date and Time of Analysis");
    const LocalDateTime t = Local_Date_And_Time();
    auto& rep = report();
    // The range test protects the index into months and also drops the line when the system clock
    // could not be read, which leaves month 0. The heading and the closing blank lines are written
    // either way.
    if (t.month >= 1 && t.month <= 12) {
        rep.blank(15).text("Date:  ").text(months[t.month - 1]).text(" ").int0(t.day).text(", ").integer(t.year, 4);
        rep.col(51).text("Time:  ").integer(t.hour, 2).text(":");
        // int0 is given no width, so the zero is put in front by hand: minute 5 prints as "05".
        // The hour has a field of two instead and gets no leading zero from this code.
        rep.text(t.minute < 10 ? "0" : "").int0(t.minute).text(":");
        rep.text(t.second < 10 ? "0" : "").int0(t.second).end_line();
    }
    rep.empty(2);
}

// Restates the options chosen for the run. An analysis of bending properties alone skips the
// control, loading and printing settings; units, decimal symbol and report width are shown for
// every run. It also changes the model at its end, so it must run before the convergence tolerance
// is used.
void Write_Program_Options() {
    auto& m = model();
    auto& o = m.options;
    auto& rep = report();
    const bool ei_only = o.i_Analysis_Type == m.codes.i_Analysis_EI_Only;

    Write_Centered_Heading("Program Options and Settings");
    rep.line("Computational Options:");
    // The LRFD and bending-only lines are tested independently, so a run with both options prints
    // both. The conventional line needs both to be off.
    if (!o.b_UseLRFD && !ei_only) rep.line(" - Use unfactored loads in computations (conventional analysis)");
    if (o.b_UseLRFD) rep.line(" - Use Load and Resistance Factors (LRFD) in computations");
    if (ei_only) rep.line(" - Compute nonlinear bending properties of pile only");

    rep.line("Engineering Units Used for Data Input and Computations:");
    if (us_customary_units()) rep.line(" - US Customary System Units (pounds, feet, inches)");
    if (si_units()) rep.line(" - International System Units (kilonewtons, meters, millimeters)");
    rep.empty();

    if (!ei_only) {
        const std::string length = trimmed(m.units.c_Unit_Length);
        rep.line("Analysis Control Options:");
        Write_Echo_Label(" - Maximum number of iterations allowed");
        rep.text("= ").integer(o.i_Iterations_Limit, 12).end_line();
        Write_Echo_Label(" - Deflection tolerance for convergence");
        // Shows the tolerance as it was input. The default is set further down, so an input of 0
        // still appears here as 0.
        rep.text("= ").sci(o.rd_Convergence_Tolerance, 12, 4).text(" ").text(length).end_line();
        Write_Echo_Label(" - Maximum allowable deflection");
        rep.text("= ").fixed(o.rd_Max_Deflection_Limit, 12, 4).text(" ").text(length).end_line();
        Write_Echo_Label(" - Number of pile increments");
        rep.text("= ").integer(m.pile.i_Number_of_Increments, 12).end_line();
        rep.empty();

        rep.line("Loading Type and Number of Cycles of Loading:");
        if (o.b_CyclicLoading) {
            rep.line(" - Cyclic loading specified");
            Write_Echo_Label(" - Number of cycles of loading");
            // The number of cycles is held as a real number and is turned into an integer for this
            // field.
            rep.text("= ").integer(truncated_count(o.rd_Number_of_Cycles), 12).text(" cycles ").end_line();
        } else {
            rep.line(" - Static loading specified");
            rep.empty();
        }

        rep.line(o.b_UsePYModifiers ? " - Analysis uses p-y modification factors for p-y curves"
                                    : " - Use of p-y modification factors for p-y curves not selected");
        if (o.b_UseLayeringCorrection) {
            rep.line(" - Analysis uses layering correction (Method of Georgiadis)");
            // Qualifies the layering line above, so it appears just when layering is on and the
            // same-type flag is off.
            if (!o.b_UseinSoilsofSameType) rep.line(" - Layering correction is not computed if soil above is of same type");
        } else {
            rep.line(" - Use of layering correction not selected");
        }
        if (o.b_UseDistributedLoading_ONE)
            rep.line(" - Analysis includes loading by one distributed lateral load acting on pile");
        if (o.b_UseDistributedLoading_ALL)
            rep.line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
        // The ONE and ALL flags are tested separately, and this line needs both to be off. The
        // soil movement lines below follow the same pattern, so a new loading variant must be
        // added to the matching "none" test too.
        if (!o.b_UseDistributedLoading_ONE && !o.b_UseDistributedLoading_ALL)
            rep.line(" - No distributed lateral loads are entered");
        if (o.b_UseSoilMovement_ONE)
            rep.line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
        if (o.b_UseSoilMovement_ALL)
            rep.line(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
        if (!o.b_UseSoilMovement_ONE && !o.b_UseSoilMovement_ALL)
            rep.line(" - Loading by lateral soil movements acting on pile not selected");
        rep.line(o.b_UseTipShear ? " - Analysis includes tip shear resistance for short pile or shaft"
                                 : " - Input of shear resistance at the pile tip not selected");
        rep.line(o.b_ComputeKmatrix ? " - Compute pile-head foundation stiffness matrix  "
                                    : " - Computation of pile-head foundation stiffness matrix not selected");
        rep.line(o.b_ComputePushover ? " - Compute push-over analysis of pile for specified deflections"
                                     : " - Push-over analysis of pile not selected");
        rep.line(o.b_ComputePileBuckling ? " - Compute buckling analysis of pile for specified loading"
                                         : " - Buckling analysis of pile not selected");
        rep.empty();
    }

    rep.line("Output Options:");
    // An exact match: any other value, an empty one included, is reported as decimal points.
    rep.line(m.settings.c_Decimal_Mode == "COMMA" ? " - Output files use decimal commas to denote decimal symbols."
                                                  : " - Output files use decimal points to denote decimal symbols.");
    if (!ei_only) {
        // The printing increment is shown in the full-length case alone, as it spaces the nodal
        // output that a summary report leaves out.
        if (o.b_PrintSummaryOnly) {
            rep.line(" - Report only summary tables of pile-head deflection, maximum bending moment,");
            rep.line("   and maximum shear force in output report file.");
        } else {
            rep.line(" - Values of pile-head deflection, bending moment, shear force, and ");
            rep.line("   soil reaction are printed for full length of pile.");
            Write_Echo_Label(" - Printing Increment (nodal spacing of output points)");
            rep.text("= ").int0(o.i_Printing_Increment).end_line();
        }
        rep.line(m.py_output.i_PrintPYCurves != 0 ? " - p-y curves computed and reported at user-specified depths"
                                                  : " - No p-y curves to be computed and reported for user-specified depths");
    }
    if (o.b_PrintNarrowReport) {
        rep.line(" - Print using narrow report formats");
        rep.line("   (Note: Some output information is omitted from the narrow report formats)");
    } else {
        rep.line(" - Print using wide report formats");
    }

    // A tolerance of 0 or below (or not a number) cannot end the iterations:
    // 1.0e-6 in, or the same length in metres.
    if (!(o.rd_Convergence_Tolerance > 0.0)) {
        // Lies outside the bending-only test above, so the tolerance is replaced in those runs
        // too, although their report did not list it.
        if (us_customary_units()) {
            rep.line("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
            rep.empty();
            o.rd_Convergence_Tolerance = 1.0e-6;
        } else {
            // 1.0e-6 in times 0.0254 m/in is 2.54e-8 m, so both unit systems iterate to the same
            // physical length. If one default changes, the other must follow.
            o.rd_Convergence_Tolerance = 2.54e-8;
        }
        // The default is a length of this run's unit system.
        o.i_Tolerance_Units = model().units.IUNITS;
    }
    rep.empty(3);
}

}  // namespace qorel
