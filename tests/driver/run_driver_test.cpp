// The run driver ZUV in a temporary working directory: interface version,
// control files, run files, the empty-input and tag checks, the end lines and
// the plot records the driver writes itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/plot_records.hpp"
#include "core/state.hpp"
#include "driver/control_files.hpp"
#include "driver/run_driver.hpp"
#include "support/run_fixture.hpp"

namespace fs = std::filesystem;

namespace qorel {
namespace {

const char kNames[] = "out-report.txt\nout-plot.txt\nout-messages.txt\n";

// The two run-time lines that end every message file; returns the text before
// them, or "<no run-time lines>" when they are not there.
std::string without_run_times(const std::string& text) {
    // Both values need a decimal point and exactly three decimals, so a comma or another precision
    // counts as lines that are not there. The pattern closes with the end of the text: nothing may
    // follow the second line.
    static const std::regex tail(
        "Runtime in moment-curvature computations = [0-9]+\\.[0-9]{3} seconds\n"
        "Total runtime for analysis               = [0-9]+\\.[0-9]{3} seconds\n$");
    std::smatch m;
    // The marker differs from an empty result on purpose: a text that holds the two lines and
    // nothing before them gives "", while an empty text gives the marker. A comparison with an
    // expected block therefore also fails when the run-time lines are missing.
    if (!std::regex_search(text, m, tail)) return "<no run-time lines>";
    return text.substr(0, static_cast<std::size_t>(m.position(0)));
}

std::vector<std::string> files_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted by character code before a
    // test compares them. Capitals come first: "M_vs_EI_report_names.txt", "NAMES.DAT",
    // "input.qin".
    std::sort(names.begin(), names.end());
    return names;
}

// Runs ZUV in `dir` with standard error captured.
struct CapturedRun {
    // The value ZUV returned and the texts of the three output files.
    testing::RunResult run;
    // What reached standard error during that call only.
    std::string err;
};
CapturedRun run_capturing_stderr(const std::string& dir) {
    CapturedRun r;
    ::testing::internal::CaptureStderr();
    // The run must lie between the two capture calls. GoogleTest allows one capture of standard
    // error at a time, and reading the captured text also ends the capture.
    r.run = testing::run_in(dir);
    r.err = ::testing::internal::GetCapturedStderr();
    return r;
}

TEST(RunDriver, WrongInterfaceVersionTouchesNothing) {
    const std::string dir = testing::temp_dir();
    testing::write_file(dir + "/input.qin", "QORELP10\nEND\n");
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\n" + kNames);
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");

    reset_model();
    // Set after the reset, which would wipe it. ZUV is called directly below, so nothing but the
    // refused call itself can change this status before it is checked.
    model().status.i_Run_Status = 211;
    const auto before = fs::current_path();
    fs::current_path(dir);
    testing::collect_run_input(dir, 2);
    // Version 10001 stands against the 10002 that the running calls in these tests pass. The
    // second argument, the decimal comma, is a valid one, so the version alone causes the refusal.
    const int value = ZUV(10001, 2);
    fs::current_path(before);

    EXPECT_EQ(value, 99);
    EXPECT_EQ(model().status.i_Run_Status, 211);
    EXPECT_EQ(files_in(dir), (std::vector<std::string>{"M_vs_EI_report_names.txt", "NAMES.DAT", "input.qin"}));
}

TEST(RunDriver, EmptyInputIsInputError25) {
    const auto r = testing::run_input("");
    // An input error returns 100 plus its number: No. 25 gives 125. Runtime errors use 200 in the
    // same way.
    EXPECT_EQ(r.value, 125);
    EXPECT_EQ(without_run_times(r.messages),
              "\n\n"
              "**** Input Data Error No. 25 ****\n"
              "\n"
              "Size of the input data file is 0 bytes. No analysis could be performed.\n"
              "\n"
              "\n"
              "The analysis ended due to input error No. 25.\n"
              "\n");
    // The report words the error differently from the message file ("Length of input file" against
    // "Size of the input data file") and adds the INP00025 line, so each has its own expected
    // text. It carries no run-time lines and is compared whole.
    EXPECT_EQ(r.report,
              "\n\n"
              "Qorel ended prematurely due to input error number INP00025\n"
              "\n"
              "**** Input Data Error No. 25 ****\n"
              "\n"
              "Length of input file is 0 bytes. No analysis can be performed.\n"
              "\n"
              "The analysis ended due to input error No. 25.\n"
              "\n");
    EXPECT_EQ(r.plot, "");
}

TEST(RunDriver, RunTimeLinesAreTextWithAPoint) {
    // decimal comma: the run-time values are formatted to text first and keep their point
    const auto r = testing::run_input("", 2);
    EXPECT_EQ(r.value, 125);
    // The run stops before any section is analysed, so this time is exactly zero. The total varies
    // from run to run, and the pattern below fixes only its form: one digit before the point,
    // hence a run under 10 seconds.
    EXPECT_NE(r.messages.find("\nRuntime in moment-curvature computations = 0.000 seconds\n"), std::string::npos);
    EXPECT_TRUE(std::regex_search(r.messages, std::regex("\nTotal runtime for analysis               = [0-9]\\.[0-9]{3} seconds\n$")))
        << r.messages;
}

TEST(RunDriver, FirstLineNotTheTagIsInputError35) {
    const std::string block =
        "\n\n"
        "**** Input Data Error No. 35 ****\n"
        "\n"
        "Problem:  The first line of the input data file is not QORELP10.\n"
        "Solution: Check that the input data file is a Qorel input file.\n"
        "\n";
    const char* inputs[] = {
        "QORELX10\nEND\n",   // one character differs
        "qorelp10\nEND\n",   // the tag is case-sensitive
        "QORELP1\nEND\n",    // seven characters
        " QORELP10\nEND\n",  // the tag must start in column 1
        "\n",                // an empty first line
    };
    // The last input is a single line end, so the file is 1 byte long and passes the empty-input
    // check. It must end as error 35, not as error 25.
    for (const char* input : inputs) {
        const auto r = testing::run_input(input);
        EXPECT_EQ(r.value, 135) << input;
        EXPECT_EQ(without_run_times(r.messages), block + "\nThe analysis ended due to input error No. 35.\n\n") << input;
        // The two files share the block but not what follows it: the report puts the INP00035 line
        // between the block and the end line, the message file goes straight to the end line.
        EXPECT_EQ(r.report, block +
                                "\n\nQorel ended prematurely due to input error number INP00035\n"
                                "\nThe analysis ended due to input error No. 35.\n\n")
            << input;
        EXPECT_EQ(r.plot, "") << input;
    }
}

TEST(RunDriver, TagIsTheFirstEightCharacters) {
    const auto r = testing::run_input("QORELP10 input of 2024\nEND\n");
    // Only the absence of error 35 is checked. The input has no sections, and what the run returns
    // for such a model is not what this test fixes.
    EXPECT_NE(r.value, 135);
    EXPECT_EQ(r.messages.find("Input Data Error No. 35"), std::string::npos);
}

TEST(RunDriver, InputWithoutSectionsEndsWithoutACrash) {
    const auto r = testing::run_input("QORELP10\nEND\n");
    // the run ends through the end of the run, whatever it decides about the empty model
    EXPECT_NE(r.value, 999) << r.report;
    // The marker would mean that the message file does not end with its two run-time lines, that
    // is, that the run broke off before its regular end.
    EXPECT_NE(without_run_times(r.messages), "<no run-time lines>") << r.messages;
    EXPECT_EQ(r.messages.find("Internal Error"), std::string::npos) << r.messages;
}

TEST(RunDriver, MissingNamesFileIsRuntimeError2OnStandardError) {
    // The folder stays empty. Without NAMES.DAT no message file name is known, so the block, the
    // end line and the run-time lines are all expected on standard error, and no file may appear.
    const std::string dir = testing::temp_dir();
    const auto r = run_capturing_stderr(dir);
    EXPECT_EQ(r.run.value, 202);
    EXPECT_EQ(without_run_times(r.err),
              "\n\n"
              "**** Runtime Error No. 2 ****\n"
              "\n"
              "Contents of file NAMES.DAT is corrupted.\n"
              "\n"
              "The analysis ended due to runtime error No. 2.\n"
              "\n");
    EXPECT_EQ(files_in(dir), std::vector<std::string>{});
}

TEST(RunDriver, NamesFileEndingEarly) {
    struct Case {
        std::string names;
        int value;
        std::string block;
    };
    // Each case supplies one name more than the one before, and the error names the first name
    // missing: no line gives 203, one gives 204, two give 205. In the last case the third name has
    // no line end but still counts as read, so the error is 206 and not 205.
    const Case cases[] = {
        {"", 203, "**** Runtime Error No. 3 ****\n\nThe name of the input data file is corrupted.\n"},
        {"input.qin\n", 204, "**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.\n"},
        {"input.qin\nout-report.txt\n", 205, "**** Runtime Error No. 5 ****\n\nThe name of the plot output file is corrupted.\n"},
        {"input.qin\nout-report.txt\nout-plot.txt", 206, "**** Runtime Error No. 6 ****\n\nName of runtime message file is corrupted\n"},
    };
    for (const Case& c : cases) {
        const std::string dir = testing::temp_dir();
        testing::write_file(dir + "/NAMES.DAT", c.names);
        // The input and the name list are both present, so that the short NAMES.DAT is the only
        // thing that can stop the run.
        testing::write_file(dir + "/input.qin", "QORELP10\nEND\n");
        testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
        const auto r = run_capturing_stderr(dir);
        EXPECT_EQ(r.run.value, c.value) << c.names;
        EXPECT_EQ(without_run_times(r.err), "\n\n" + c.block + "\nThe analysis ended due to runtime error No. " +
                                                std::to_string(c.value - 200) + ".\n\n")
            << c.names;
        // The joined text is empty only if each of the three outputs is.
        EXPECT_EQ(r.run.report + r.run.plot + r.run.messages, "");
    }
}

TEST(RunDriver, BlankNameIsRuntimeError17) {
    struct Case {
        std::string names;
        std::string text;
    };
    // Here all four lines exist, but one holds nothing but blanks. Every case returns 217, so only
    // the text tells which name was refused. In the last case the name is a blank and a carriage
    // return, which must count as blank too.
    const Case cases[] = {
        {"  \nr.txt\np.txt\nm.txt\n", "Input data filename information corrupted. No analysis was performed."},
        // the second name is the first blank one, although the third is blank too
        {"input.qin\n\n   \nm.txt\n", "Output filename information is corrupted. No analysis was performed."},
        {"input.qin\nr.txt\n\nm.txt\n", "Plot output filename information is corrupted. No analysis was performed."},
        {"input.qin\nr.txt\np.txt\n \r\n", "Run message filename information is corrupted. No analysis performed."},
    };
    for (const Case& c : cases) {
        const std::string dir = testing::temp_dir();
        testing::write_file(dir + "/NAMES.DAT", c.names);
        testing::write_file(dir + "/input.qin", "QORELP10\nEND\n");
        testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
        const auto r = run_capturing_stderr(dir);
        EXPECT_EQ(r.run.value, 217) << c.text;
        // Unlike the blocks of errors 2 to 6, this one starts without two empty lines before its
        // heading.
        EXPECT_EQ(without_run_times(r.err), "**** Runtime Error No. 17 ****\n\n" + c.text +
                                                "\n\nThe analysis ended due to runtime error No. 17.\n\n")
            << c.text;
        // In the last two cases the report name r.txt is valid, yet no such file may be created:
        // every name is checked before an output is opened.
        EXPECT_EQ(files_in(dir), (std::vector<std::string>{"M_vs_EI_report_names.txt", "NAMES.DAT", "input.qin"})) << c.text;
    }
}

TEST(RunDriver, LongNameIsCutTo256Characters) {
    const std::string dir = testing::temp_dir();
    // an input path of exactly 256 characters, given on a line of 300
    const std::string base = dir + "/";
    // Fills the path up to 256 characters: a base of 20 characters gets 236 letters. The base must
    // not be longer than 256, because the subtraction is unsigned and would wrap to a huge count.
    const std::string path = base + std::string(256 - base.size(), 'a');
    ASSERT_EQ(path.size(), 256u);
    testing::write_file(path, "");  // 0 bytes: input error 25 shows that this file was opened
    // 256 + 44 = 300 characters on the line. If the name were not cut, it would point to a file
    // that does not exist, and the run would end with runtime error 7 (207) instead of 125.
    testing::write_file(dir + "/NAMES.DAT", path + std::string(44, 'z') + "\n" + kNames);
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
    const auto r = testing::run_in(dir);
    EXPECT_EQ(r.value, 125);
    EXPECT_NE(r.messages.find("The analysis ended due to input error No. 25."), std::string::npos);
}

TEST(RunDriver, MissingFileEndsWithARuntimeErrorNamingIt) {
    struct Case {
        const char* name;
        bool input;      // the input data file is there
        bool name_list;  // M_vs_EI_report_names.txt is there
        int value;       // 200 + the runtime error number
        const char* named;
    };
    const Case cases[] = {
        {"input data file missing", false, true, 207, "no-such-input.qin"},
        {"moment-curvature name list missing", true, false, 208, "M_vs_EI_report_names.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = testing::temp_dir();
        const std::string input = dir + (c.input ? "/input.qin" : "/no-such-input.qin");
        if (c.input) testing::write_file(input, "QORELP10\nEND\n");
        if (c.name_list) testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
        testing::write_file(dir + "/NAMES.DAT", input + "\n" + kNames);
        // NAMES.DAT is complete in both cases, so the message file can be opened and the block is
        // looked for there, not on standard error.
        const auto r = testing::run_in(dir);
        EXPECT_EQ(r.value, c.value);
        const std::string number = std::to_string(c.value - 200);
        EXPECT_NE(r.messages.find("**** Runtime Error No. " + number + " ****"), std::string::npos) << r.messages;
        EXPECT_NE(r.messages.find(c.named), std::string::npos) << r.messages;
        EXPECT_NE(r.messages.find("The analysis ended due to runtime error No. " + number + "."), std::string::npos)
            << r.messages;
    }
}

TEST(RunDriver, NameListCountsTheLinesRead) {
    const std::string dir = testing::temp_dir();
    // The empty input ends each run with error 25, but the name list has been read by then, so its
    // count and names can be checked in the model without a full analysis.
    testing::write_file(dir + "/input.qin", "");
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\n" + kNames);
    // three names, the last without a line end; a CRLF line loses its carriage return
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "a-mphi-0001.txt\r\nb.txt\nc.txt");
    testing::run_in(dir);
    const auto& f = model().files;
    EXPECT_EQ(f.i_Num_MEI_Report_Names, 3);
    // Names are counted from 1 and padded with blanks to 256 characters: 15 for the name and 241
    // blanks. A carriage return left on the line would take the place of the first blank and fail
    // the comparison.
    EXPECT_EQ(f.c_MEI_Report_Name(1), "a-mphi-0001.txt" + std::string(256 - 15, ' '));
    EXPECT_EQ(f.c_MEI_Report_Name(3).substr(0, 6), "c.txt ");

    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
    testing::run_in(dir);
    EXPECT_EQ(model().files.i_Num_MEI_Report_Names, 0);

    // one name per section and thrust level (20 x 100): further lines are not read
    std::string list;
    // One line more than the 2000 places. The run must still end with 125 alone, so the extra name
    // is dropped without an error, and the last name kept is m2000.txt.
    for (int k = 1; k <= 2001; ++k) list += "m" + std::to_string(k) + ".txt\n";
    testing::write_file(dir + "/M_vs_EI_report_names.txt", list);
    const auto r = testing::run_in(dir);
    EXPECT_EQ(r.value, 125);
    EXPECT_EQ(model().files.i_Num_MEI_Report_Names, 2000);
    EXPECT_EQ(model().files.c_MEI_Report_Name(2000).substr(0, 10), "m2000.txt ");
}

// --- the stages of a whole run ---

// A lateral analysis: elastic pipe, one soft clay layer, one load case.
const char kLateralInput[] =
    "QORELP10\n"
    "TITLE\nElastic pipe\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n"
    "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\n"
    "ConvergenceTolerance\n0.00001\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n"
    "SOIL LAYERS\n1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"
    "LOADING\n1\n1, 1, 20000.0, 0.0, 50000.0, 1\n"
    "END\n";

// Bending stiffness only: one elastic section, no soil, no load case.
const char kEIOnlyInput[] =
    "QORELP10\n"
    "TITLE\nElastic pipe, stiffness only\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly YES\n"
    "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\n"
    "ConvergenceTolerance\n0.00001\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n"
    "END\n";

// Runs ZUV on `input` in a fresh folder with the model as the previous call
// left it (a later call in the same process).
testing::RunResult run_again(const std::string& input) {
    const std::string dir = testing::temp_dir();
    testing::write_file(dir + "/input.qin", input);
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\n" + kNames);
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
    const auto before = fs::current_path();
    fs::current_path(dir);
    testing::RunResult r;
    // No reset comes before the call, so values that a test has set in the model are still there
    // when ZUV starts. Tests that plant such a leftover depend on this.
    testing::collect_run_input(dir);
    r.value = ZUV(10002, 1);
    fs::current_path(before);
    r.report = testing::read_file(dir + "/out-report.txt");
    r.messages = testing::read_file(dir + "/out-messages.txt");
    r.plot = testing::read_file(dir + "/out-plot.txt");
    return r;
}

// Splits at line ends and drops whatever follows the last one: "a\nb\n" and "a\nb\nc" both give
// two lines, and an empty text gives none.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string plot_record(const std::string& values, const std::string& label) {
    // Pads the values to 104 characters, so that "    1" gets 99 blanks and the label starts in
    // column 105. The values must not be longer than 104, since the unsigned difference would
    // wrap. No line end is added, because the result is compared with lines already split.
    return values + std::string(104 - values.size(), ' ') + label;
}

TEST(RunDriverStages, LateralRunWritesItsRecordsAndLinesInOrder) {
    const auto r = testing::run_input(kLateralInput);
    const auto plot = lines_of(r.plot);
    ASSERT_GE(plot.size(), 5u) << r.plot;
    // Line 1 after the input, then Line 2 with the node grid, the records of
    // the elastic section (3e, one 4e and 150 5e for the one thrust level),
    // Line 6 when no p-y curves are printed; the zero forms of Lines 16 and 18
    // close the file.
    ASSERT_GE(plot.size(), 157u) << r.plot;
    EXPECT_EQ(plot[0], "    3    1    0");
    EXPECT_EQ(plot[1], plot_record("    1", "Line 2 : Total number of sections"));
    EXPECT_EQ(plot[2], plot_record("    1", "Line 3e : Number of axial thrusts for elastic section"));
    EXPECT_EQ(plot[153].substr(104, 60), "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature");
    EXPECT_EQ(plot[154], plot_record("    0", "Line 6 : number of output p-y curves"));
    EXPECT_EQ(plot[plot.size() - 2], plot_record("    0    0    0", "Line 16: Number pushover steps computed, pushover BC type"));
    EXPECT_EQ(plot[plot.size() - 1],
              plot_record("    0  0.0000000E+00  0.0000000E+00", "Line 18: Number of buckling points computed, Vtop, Mtop"));

    const std::size_t read = r.messages.find("\nReading of input data completed\n\n");
    const std::size_t cases = r.messages.find("\nCompleted Analysis of All Pile Loading Cases\n");
    EXPECT_EQ(r.messages.rfind("Input of data begun\n", 0), 0u) << r.messages;
    // Both positions are checked before they are compared: a missing second text would give npos,
    // the largest value, and the order check would pass.
    EXPECT_NE(read, std::string::npos) << r.messages;
    EXPECT_NE(cases, std::string::npos) << r.messages;
    EXPECT_LT(read, cases) << r.messages;
    // the run-time lines end the message file
    EXPECT_NE(without_run_times(r.messages), "<no run-time lines>") << r.messages;
}

TEST(RunDriverStages, BendingStiffnessOnlyRunWritesLines1And2AndEndsNormally) {
    const auto r = testing::run_input(kEIOnlyInput);
    EXPECT_EQ(r.value, 0) << r.messages;
    // No load case gives no thrust level: the elastic section writes no curve.
    EXPECT_EQ(r.plot, "    2    1    0\n" + plot_record("    1", "Line 2 : Total number of sections") + "\n" +
                          plot_record("    0", "Line 3e : Number of axial thrusts for elastic section") + "\n");
    const std::string normal = "\nThe analysis ended normally. \n\n";
    const std::string messages = without_run_times(r.messages);
    // Guards the subtraction below: with a text shorter than the ending, the unsigned difference
    // would wrap and substr would throw instead of reporting a failed check.
    ASSERT_GE(messages.size(), normal.size()) << r.messages;
    EXPECT_EQ(messages.substr(messages.size() - normal.size()), normal);
    ASSERT_GE(r.report.size(), normal.size()) << r.report;
    EXPECT_EQ(r.report.substr(r.report.size() - normal.size()), normal);
}

TEST(RunDriverStages, BendingStiffnessOnlyRunAfterALateralRunHasNoCasesWithoutSolution) {
    reset_model();
    model().counters.i_Number_of_Analysis_Cases = 3;  // left by an earlier lateral run with 3 cases
    // Must be run_again, which keeps the planted count of 3. The stiffness-only input has no load
    // case, so the old count must not turn into cases without solution at the end of the run.
    const auto r = run_again(kEIOnlyInput);
    EXPECT_EQ(r.value, 0) << r.messages;
    EXPECT_EQ(r.messages.find("no solution"), std::string::npos) << r.messages;
    EXPECT_NE(r.messages.find("\nThe analysis ended normally. \n"), std::string::npos) << r.messages;
}

TEST(RunDriverStages, InternalFailureEndsTheRunWithStatus999AndANamedBlock) {
    // a count of printed p-y depths beyond their table, left in the model (no
    // input gives it): converting the depths to inches reaches past the table
    reset_model();
    // The table has 100 places, so the conversion passes depths 1 to 100 and fails at the next
    // one. That is why the expected block names index 101 and not 150.
    model().py_output.i_Number_of_PY_Output_Depths = 150;
    const auto r = run_again(kEIOnlyInput);
    EXPECT_EQ(r.value, 999);
    const std::string block =
        "\n\n"
        "**** Internal Error (RUN00999) ****\n"
        "\n"
        "Problem:  index 101 is outside the bounds 1 to 100 of table XPYOutput.\n"
        "Solution: Please report this failure together with the input data file.\n"
        "\n";
    // no status line for 999; the run-time lines still end the message file
    const std::string messages = without_run_times(r.messages);
    const std::size_t at = messages.find("\n\n**** Internal");
    ASSERT_NE(at, std::string::npos) << r.messages;
    // Compares from the start of the block to the end of the text, so an end line after the block
    // would fail here.
    EXPECT_EQ(messages.substr(at), block);
    // the block follows the input echo in the report
    ASSERT_GT(r.report.size(), block.size());
    EXPECT_EQ(r.report.substr(r.report.size() - block.size()), block);
    EXPECT_EQ(r.plot.rfind("    2    1    0\n", 0), 0u) << r.plot;
}

TEST(SetUnitLabels, EveryLabelOfBothSystems) {
    reset_model();
    auto& u = model().units;
    Set_Unit_Labels(1);
    // The bars make trailing blanks count. Each label has the same width in both systems, as
    // "in-lb   " and "kN-m    " with 8 characters, which keeps columns aligned whichever system is
    // set.
    EXPECT_EQ(u.c_Unit_Length_Input + "|" + u.c_Unit_Length_Small + "|" + u.c_Unit_Length + "|" + u.c_Unit_Force + "|" +
                  u.c_Unit_Stress + "|" + u.c_Unit_Stress_Soil + "|" + u.c_Unit_Force_per_Length + "|" +
                  u.c_Unit_Weight_Input + "|" + u.c_Unit_Weight + "|" + u.c_Unit_Moment + "|" + u.c_Unit_Moment_8 + "|" +
                  u.c_Slash + u.c_Dash,
              "ft|in|in |lbs|psi |psf |lb/in|pcf  |pci  |in-lb|in-lb   |/-");
    Set_Unit_Labels(2);
    const std::string si = u.c_Unit_Length_Input + "|" + u.c_Unit_Length_Small + "|" + u.c_Unit_Length + "|" +
                           u.c_Unit_Force + "|" + u.c_Unit_Stress + "|" + u.c_Unit_Stress_Soil + "|" +
                           u.c_Unit_Force_per_Length + "|" + u.c_Unit_Weight_Input + "|" + u.c_Unit_Weight + "|" +
                           u.c_Unit_Moment + "|" + u.c_Unit_Moment_8 + "|" + u.c_Slash + u.c_Dash;
    EXPECT_EQ(si, "m |mm|m  |kN |kPa |kPa |kN/m |kN/m3|kN/m3|kN-m |kN-m    |/-");
    // another code assigns only the slash and the dash: the labels keep their text
    u.c_Slash.clear();
    u.c_Dash.clear();
    // Both signs were emptied just above, so "/-" can come only from this call, while the kN
    // labels still stem from the call with 2.
    Set_Unit_Labels(3);
    EXPECT_EQ(u.c_Unit_Force, "kN ");
    EXPECT_EQ(u.c_Unit_Moment_8, "kN-m    ");
    EXPECT_EQ(u.c_Slash + u.c_Dash, "/-");
}

// --- plot records of the driver ---

class DriverPlotRecords : public ::testing::Test {
protected:
    // Runs before each test of the fixture: the model starts fresh, and the plot records are
    // collected in memory, where contents() returns them as one text.
    void SetUp() override {
        reset_model();
        plot().to_memory();
    }
    // values, blanks up to column 104, then the label from column 105
    static std::string record(const std::string& values, const std::string& label) {
        // Ends with a line end, unlike plot_record, because these tests compare the joined text of
        // several records.
        return values + std::string(104 - values.size(), ' ') + label + "\n";
    }
};

TEST_F(DriverPlotRecords, ZeroFormsOfLines16And18) {
    Write_Plot_Line_16_Zero();
    Write_Plot_Line_18_Zero();
    EXPECT_EQ(plot().contents(),
              record("    0    0    0", "Line 16: Number pushover steps computed, pushover BC type") +
                  record("    0  0.0000000E+00  0.0000000E+00", "Line 18: Number of buckling points computed, Vtop, Mtop"));
}

TEST_F(DriverPlotRecords, ZeroFormsKeepThePointWithTheDecimalComma) {
    // The comma is switched on both in the model's setting and in the report writer. The plot
    // record must ignore both and keep its points, since its number format does not follow the
    // report.
    model().settings.c_Decimal_Mode = "COMMA";
    report().to_memory();
    report().set_decimal_comma(true);
    Write_Plot_Line_18_Zero();
    EXPECT_EQ(plot().contents(),
              record("    0  0.0000000E+00  0.0000000E+00", "Line 18: Number of buckling points computed, Vtop, Mtop"));
}

TEST_F(DriverPlotRecords, Lines1And2And6And11) {
    auto& m = model();
    // an SI run with EI computation and the stiffness matrix on: 3, 2, 1
    m.options.i_Analysis_Type = 3;
    m.units.IUNITS = static_cast<int>(UnitCode::SI);
    m.options.b_ComputeKmatrix = true;
    m.pile.i_Number_of_Sections = 2;
    Write_Plot_Line_1();
    Write_Plot_Line_2();
    Write_Plot_Line_6_Zero();
    // The flag selects the wording, "load case" or "LRFD load case". The numbers 3 and 12 show
    // that the case number is written without padding at either width.
    Write_Plot_Line_11_Zero(3, false);
    Write_Plot_Line_11_Zero(12, true);
    EXPECT_EQ(plot().contents(),
              "    3    2    1\n" + record("    2", "Line 2 : Total number of sections") +
                  record("    0", "Line 6 : number of output p-y curves") +
                  record("    0", "Line 11: Num. points on Ytop vs. Length curve for load case 3") +
                  record("    0", "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 12"));
}

}  // namespace
}  // namespace qorel
