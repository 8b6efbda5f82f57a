// Banner, files used (wide and narrow), date line, program options and the
// reset of the convergence tolerance; the platform path split.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/format.hpp"
#include "core/state.hpp"
#include "echo/platform.hpp"
#include "echo/report_header.hpp"
#include "support/echo_fixture.hpp"
#include "support/echo_state.hpp"

namespace qorel {
namespace {

using testing::has_lines;

// A label with "= " at column 56.
std::string at56(const std::string& label) { return fmt::text(label, 55) + "= "; }

// The rows fix what each part keeps: the drive its colon, the directory its closing separator, the
// extension its dot. Both slash styles split, trailing blanks are dropped, and a dot inside a
// directory does not start an extension, so /data/v1.2/run has none. An empty path yields four
// empty parts.
TEST(PathSplit, DriveDirectoryNameAndExtension) {
    struct Row {
        const char* path;
        const char* drive;
        const char* directory;
        const char* name;
        const char* extension;
    };
    const Row rows[] = {
        {"/home/eng/piles/shaft.qin   ", "", "/home/eng/piles/", "shaft", ".qin"},
        {"report.txt", "", "", "report", ".txt"},
        {"C:\\Jobs\\Pier 4\\pier.lp12", "C:", "\\Jobs\\Pier 4\\", "pier", ".lp12"},
        {"/data/v1.2/run", "", "/data/v1.2/", "run", ""},
        {"", "", "", "", ""},
    };
    for (const Row& r : rows) {
        const PathParts p = Split_Path(r.path);
        EXPECT_EQ(p.drive, r.drive) << r.path;
        EXPECT_EQ(p.directory, r.directory) << r.path;
        EXPECT_EQ(p.name, r.name) << r.path;
        EXPECT_EQ(p.extension, r.extension) << r.path;
    }
}

// The two title lines obey the same centring rule as the product line: 47 characters start at
// column 41 - 23 = 18, after 17 blanks, and 49 characters start at column 17, after 16.
TEST(ReportHeader, BannerCentredOnItsLength) {
    testing::fresh_echo_model(1);
    model().files.c_Input_File_Name = fmt::text("/w/in.qin", 256);
    Write_Report_Header();
    const std::string r = testing::report_text();
    // 27 + 11 characters start at column 41 - 38/2 = 22.
    EXPECT_TRUE(has_lines(r, "\n" + std::string(21, ' ') + "Qorel for Windows, Version 2018-10.002\n\n" + std::string(17, ' ') +
                                 "Analysis of Individual Piles and Drilled Shafts\n" + std::string(16, ' ') +
                                 "Subjected to Lateral Loading Using the p-y Method\n"))
        << r;
}

TEST(ReportHeader, NarrowFileListWritesLongNamesIn80CharacterLines) {
    testing::fresh_echo_model(1);
    auto& f = model().files;
    // The length is chosen so that the directory needs three 80-character lines: 80 + 80 + 41.
    const std::string dir = "/" + std::string(199, 'd') + "/";  // 201 characters
    // Names sit blank-padded in 256-character fields, so the writer has to trim them before it
    // splits or prints them.
    f.c_Input_File_Name = fmt::text(dir + "in.qin", 256);
    f.c_Output_File_Name = fmt::text("out.txt", 256);
    f.c_Plot_File_Name = fmt::text("plot.txt", 256);
    f.c_Message_File_Name = fmt::text("msg.txt", 256);
    model().options.b_PrintNarrowReport = true;
    Write_Report_Header();
    const std::string r = testing::report_text();
    // The narrow report cuts the directory every 80 characters and pads the last piece, here 41
    // characters, to the full 80. Short file names are padded to 80 as well, so the trailing
    // blanks are part of the expected text.
    EXPECT_TRUE(has_lines(r, "Path to file locations on this computer:\n" + dir.substr(0, 80) + "\n" + dir.substr(80, 80) + "\n" +
                                 fmt::text(dir.substr(160), 80) + "\n\nName of the input data file:      \n" +
                                 fmt::text("in.qin", 80) + "\n\nName of the output report file:   \n"))
        << r;
    EXPECT_TRUE(has_lines(r, "Name of the runtime message file: \n" + fmt::text("msg.txt", 80) + "\n")) << r;
    const std::string m = testing::message_text();
    // The message file ignores the narrow layout: the 201-character directory stays on one line
    // and the names carry no padding.
    EXPECT_TRUE(has_lines(m, "File Path and Names Used for Analysis:\n\nPath to file locations on this computer:       \n" + dir +
                                 "\n\nName of the input data file:      \nin.qin\n"))
        << m;
}

// The date text is padded to 28 characters so that Time: stays in one column: March 5, 2024 has 13
// characters and gets 15 blanks, December 31, 1999 has 17 and gets 11. Hours below ten are padded
// with a blank, minutes and seconds with a zero.
TEST(ReportHeader, DateLineFromTheClock) {
    struct Row {
        LocalDateTime t;
        const char* line;
    };
    const Row rows[] = {
        {{2024, 3, 5, 14, 5, 7}, "               Date:  March 5, 2024               Time:  14:05:07\n"},
        {{1999, 12, 31, 9, 0, 59}, "               Date:  December 31, 1999           Time:   9:00:59\n"},
    };
    for (const Row& r : rows) {
        testing::fresh_echo_model(1);
        Set_Local_Clock([t = r.t] { return t; });
        Write_Date_And_Time();
        // The fixed clock is taken out straight after the write, so that no later row or test
        // prints this row's time.
        Set_Local_Clock(nullptr);
        EXPECT_TRUE(has_lines(testing::report_text(), std::string("--\n\n") + r.line + "\n\n")) << testing::report_text();
    }
    testing::fresh_echo_model(1);
    // Month 13 has no name to print. The whole date line is then left out, not printed with a
    // blank or wrong month.
    Set_Local_Clock([] { return LocalDateTime{2024, 13, 1, 0, 0, 0}; });
    Write_Date_And_Time();
    Set_Local_Clock(nullptr);
    EXPECT_EQ(testing::report_text().find("Date:"), std::string::npos);
}

// The inch default is 1.0e-6, and the SI default is the same length in metres: 1.0e-6 x 0.0254 =
// 2.54e-8. Only the US rows expect the reset note; in SI the value is replaced silently.
TEST(ProgramOptions, ConvergenceToleranceOfZeroOrBelowIsReplaced) {
    struct Row {
        int units;
        double tolerance;
        double after;
        bool note;
        const char* printed;
    };
    // NaN compares false with everything, so a plain test for zero or below would let it through.
    // The last row requires that it is replaced too.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        {1, -1.0, 1.0e-6, true, "  -1.0000E+00 in"}, {1, 0.0, 1.0e-6, true, "   0.0000E+00 in"},
        {1, 1e-9, 1e-9, false, "   1.0000E-09 in"}, {2, 0.0, 2.54e-8, false, "   0.0000E+00 m"},
        {2, nan, 2.54e-8, false, "          NaN m"},
    };
    for (const Row& r : rows) {
        testing::fresh_echo_model(r.units);
        model().options.i_Analysis_Type = 3;
        model().options.rd_Convergence_Tolerance = r.tolerance;
        Write_Program_Options();
        const std::string rep = testing::report_text();
        EXPECT_EQ(model().options.rd_Convergence_Tolerance, r.after);
        // The report shows the tolerance as it was entered, while the model already holds the
        // replacement. The first character of the printed text is skipped because at56 already
        // ends in that blank.
        EXPECT_TRUE(has_lines(rep, at56(" - Deflection tolerance for convergence") + (r.printed + 1) + "\n")) << rep;
        EXPECT_EQ(has_lines(rep, " - Print using wide report formats\n"
                                 "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)\n\n\n\n\n"),
                  r.note)
            << rep;
    }
}

TEST(ProgramOptions, BendingStiffnessOnlyRunsDropTheAnalysisOptions) {
    testing::fresh_echo_model(1);
    model().options.i_Analysis_Type = 2;
    model().options.b_PrintNarrowReport = true;
    // A positive tolerance is never reset, which keeps the reset note away from the lines compared
    // below.
    model().options.rd_Convergence_Tolerance = 1e-5;
    Write_Program_Options();
    const std::string rep = testing::report_text();
    EXPECT_TRUE(has_lines(rep, "Computational Options:\n - Compute nonlinear bending properties of pile only\n"
                               "Engineering Units Used for Data Input and Computations:\n"
                               " - US Customary System Units (pounds, feet, inches)\n\nOutput Options:\n"
                               " - Output files use decimal points to denote decimal symbols.\n"
                               " - Print using narrow report formats\n"
                               "   (Note: Some output information is omitted from the narrow report formats)\n\n\n\n"))
        << rep;
    EXPECT_EQ(rep.find("Analysis Control Options"), std::string::npos);
}

TEST(ProgramOptions, CyclicLoadingBothDistributedLoadsAndPrinting) {
    testing::fresh_echo_model(2);
    auto& o = model().options;
    o.i_Analysis_Type = 3;
    o.b_CyclicLoading = true;
    // The fraction shows that the count is cut and not rounded: 100.7 prints as 100, where
    // rounding would give 101.
    o.rd_Number_of_Cycles = 100.7;
    o.b_UseDistributedLoading_ONE = true;
    o.b_UseDistributedLoading_ALL = true;
    o.b_UseLayeringCorrection = true;
    o.i_Printing_Increment = 5;
    o.rd_Convergence_Tolerance = 1e-5;
    Write_Program_Options();
    const std::string rep = testing::report_text();
    // The two distributed-load options do not exclude each other, so each prints its own line.
    // Options left off are reported too, with a line ending in "not selected".
    EXPECT_TRUE(has_lines(rep, " - Cyclic loading specified\n" + at56(" - Number of cycles of loading") + "         100 cycles \n" +
                                 " - Use of p-y modification factors for p-y curves not selected\n"
                               " - Analysis uses layering correction (Method of Georgiadis)\n"
                               " - Layering correction is not computed if soil above is of same type\n"
                               " - Analysis includes loading by one distributed lateral load acting on pile\n"
                               " - Analysis includes loading by multiple distributed lateral loads acting on pile\n"
                               " - Loading by lateral soil movements acting on pile not selected\n"))
        << rep;
    EXPECT_TRUE(has_lines(rep, at56(" - Printing Increment (nodal spacing of output points)") + "5\n")) << rep;
}

}  // namespace
}  // namespace qorel
