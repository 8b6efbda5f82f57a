// The small inline sections: title, axial thrusts, tip shear, slope and batter,
// group-action multipliers, LRFD factors and the depths of printed p-y curves;
// what each stores, how many lines each reads, and their errors.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/state.hpp"
#include "input/read_input_file.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// Feeds one small section at a time to the reader and compares the status, the stored values and
// the written text with fixed expectations. Most tests are tables of Fragment or Failing rows, run
// through expect_reads and expect_fails, which wrap the body with file() and read it. Results are
// then taken from the shared model(), report() and msg(), so a check after a loop sees only its
// last row. Tests of what survives from an earlier read use read_into_current_model instead of
// read_input_only.
std::string file(const std::string& body) { return "QORELP10\n" + body + "END\n"; }

// Has no END OPTIONS, so that options() can add the option under test before closing the section.
const std::string kOptions =
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0e-5\n";
std::string options(const std::string& lines) { return kOptions + lines + "END OPTIONS\n"; }

std::string ended(const std::string& code) { return "\n\nQorel ended prematurely due to input error number " + code + "\n"; }

// Stored text lines have a fixed width of 256 characters. The resize fills short text with blanks
// and would also cut longer text, so an empty string becomes 256 blanks.
std::string padded(std::string s) {
    s.resize(256, ' ');
    return s;
}

// Gives only the problem line of the error 32 block, with its newline. Callers search for it
// inside the report rather than comparing the whole text.
std::string error32_problem(const std::string& what, int n, int limit) {
    return "Problem:  Number of " + what + " is " + std::to_string(n) + ", more than the limit of " + std::to_string(limit) +
           ".\n";
}

// One row of a table of fragments that read without error.
struct Fragment {
    const char* name;
    std::string body;  // between the tag line and END
    std::function<void(const Model&)> check;
};

void expect_reads(const Fragment& c) {
    SCOPED_TRACE(c.name);
    // A wrong status does not end the function, so the row's check still runs and shows which
    // values were stored. The report and message texts are printed to explain the status.
    EXPECT_EQ(testing::read_input_only(file(c.body)), 0) << report().contents() << msg().contents();
    c.check(model());
}

// One row of a table of fragments that stop with an input error.
struct Failing {
    const char* name;
    std::string body;
    int status;
    std::string report_line;  // a line (with its newline) the report must hold
};

void expect_fails(const Failing& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(testing::read_input_only(file(c.body)), c.status);
    // A search, not a full comparison: other text around the expected line does not fail the row.
    EXPECT_NE(report().contents().find(c.report_line), std::string::npos) << report().contents();
}

TEST(ReadTitle, FiveLinesAsReadAndAKeywordLineIsSwallowed) {
    const Fragment cases[] = {
        {"blank, indented and long lines", "TITLE\nPile A\n\n   indented  \n" + std::string(300, 'x') + "\nlast\n",
         [](const Model& m) {
             // Title lines are kept as typed: leading blanks stay, an empty line counts as one of
             // the five, and the line of 300 characters is cut to 256.
             EXPECT_EQ(m.settings.c_Problem_Title(1), padded("Pile A"));
             EXPECT_EQ(m.settings.c_Problem_Title(2), padded(""));
             EXPECT_EQ(m.settings.c_Problem_Title(3), padded("   indented  "));
             EXPECT_EQ(m.settings.c_Problem_Title(4), std::string(256, 'x'));
             EXPECT_EQ(m.settings.c_Problem_Title(5), padded("last"));
         }},
        // Four title lines: the keyword that follows becomes the fifth line.
        {"a fifth line taken from the next section", "TITLE\n1\n2\n3\n4\nTITLE\n",
         [](const Model& m) { EXPECT_EQ(m.settings.c_Problem_Title(5), padded("TITLE")); }},
    };
    for (const Fragment& c : cases) expect_reads(c);
    // ... and the data line of that section is then met as a keyword.
    EXPECT_EQ(testing::read_input_only(file("TITLE\n1\n2\n3\n4\nTIP SHEAR\n0\n")), 199);
    // The title holds 1 to 4 and then TIP SHEAR, so the next line, 0, is looked up as a keyword
    // and gives error 99 with status 199.
    EXPECT_EQ(model().settings.c_Problem_Title(5), padded("TIP SHEAR"));
    EXPECT_NE(report().contents().find(testing::error99_block("0")), std::string::npos);
    EXPECT_NE(msg().contents().find("Reading title data\n"), std::string::npos);
}

// The runtime message file after each section: the progress line is written
// only when the section reads its data.
TEST(ReadGeneralSections, ProgressLinesAndWhenEachIsWritten) {
    const std::string head = "Input of data begun\n\n";
    const std::string opt = "Reading analysis options\n";
    struct Case {
        const char* name;
        std::string body;
        std::string msg;  // after the head line
    };
    // An accepted keyword does not always write a progress line. Thrusts and tip shear write none
    // for a count of 0, while the multipliers, with their option on, write theirs even when no row
    // follows.
    const Case cases[] = {
        {"title", "TITLE\n1\n2\n3\n4\n5\n", "Reading title data\n"},
        {"thrusts", "AXIAL THRUST LOADS\n1\n1 5\n", "Reading axial thrust force data for EI-only computations\n"},
        {"no thrust", "AXIAL THRUST LOADS\n0\n", ""},
        {"thrusts after an option", "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 5\n",
         "Reading axial thrust force data for EI-only computations\n"},
        {"tip shear", "TIP SHEAR\n1\n1 0 0\n", "Reading tip shear data\n"},
        {"tip shear without points", "TIP SHEAR\n0\n", ""},
        {"slope and batter", "PILE BATTER AND SLOPE\n0\n0\n", "Reading pile batter and ground slope angles\n"},
        {"multipliers, option on", options("UsePYModifiers YES\n") + "GROUPEFF\n1\n1 0 1 1\n", opt + "Reading p-y multiplier data\n"},
        {"multipliers, option on, no row", options("UsePYModifiers YES\n") + "GROUPEFF\n0\n", opt + "Reading p-y multiplier data\n"},
        {"multipliers, option off", options("UsePYModifiers NO\n") + "GROUPEFF\n0\n", opt},
        {"LRFD factors", "LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 1 1\nI\n",
         "Reading LRFD load and resistance factor data \n"},
        {"p-y depths, printing on", options("PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5\n",
         opt + "Reading p-y output depths and optional y-values data\n"},
        {"p-y depths, printing off", options("PrintPYCurves NO\n") + "DEPTHS OF PRINTED P-Y CURVES\n", opt},
        {"control sections write none", "FOUNDATION STIFFNESS\n0\n10\n0\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing::read_input_only(file(c.body)), 0) << report().contents();
        // Compares the complete message text, so an extra, missing or reordered progress line
        // fails the row.
        EXPECT_EQ(msg().contents(), head + c.msg);
    }
}

TEST(ReadAxialThrusts, ThrustsSortedIntoTheLoadCases) {
    const Fragment cases[] = {
        {"three thrusts sorted", "AXIAL THRUST LOADS\n3\n1 500\n2 100\n3 300 ignored text\n",
         [](const Model& m) {
             // Rows are ordered by thrust, not by their row number: 500, 100, 300 are stored as
             // 100, 300, 500. Text after the second value of a row is ignored.
             EXPECT_EQ(m.load_cases.i_Number_of_Load_Cases, 3);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(1), 100.0);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(2), 300.0);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(3), 500.0);
         }},
        {"equal thrusts stay", "AXIAL THRUST LOADS\n3\n1,200\n2,100\n3,200\n",
         [](const Model& m) {
             // Duplicates are kept as separate load cases, so the count is not reduced; the
             // printed p-y depths, by contrast, are merged.
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(1), 100.0);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(2), 200.0);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(3), 200.0);
         }},
        {"option 1 reads no extra lines", "AXIAL THRUST LOADING\n1\n2\n1 0.4\n2 0.2\n",
         [](const Model& m) {
             // With this keyword the option comes before the count. Option 1 goes straight on to
             // the thrust rows.
             EXPECT_EQ(m.thrusts.i_Axial_Thrust_Input_Option, 1);
             EXPECT_EQ(m.load_cases.i_Number_of_Load_Cases, 2);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(1), 0.2);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(2), 0.4);
         }},
        {"option 0 reads three lines first", "AXIAL THRUST LOADING\n0\n2\n9.5\n8.5\n7.5\n1 50\n2 40\n",
         [](const Model& m) {
             EXPECT_EQ(m.thrusts.i_Axial_Thrust_Input_Option, 0);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(1), 40.0);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(2), 50.0);
         }},
        {"option 2 reads three lines first", "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 60000\n",
         [](const Model& m) {
             EXPECT_EQ(m.thrusts.i_Axial_Thrust_Input_Option, 2);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(1), 60000.0);
         }},
        {"option 3 reads no extra lines", "AXIAL THRUST LOADING\n3\n1\n1 70\n",
         [](const Model& m) {
             EXPECT_EQ(m.thrusts.i_Axial_Thrust_Input_Option, 3);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(1), 70.0);
         }},
        {"option 0 with no thrust still reads its three lines", "AXIAL THRUST LOADING\n0\n0\n1\n2\n3\n",
         [](const Model& m) { EXPECT_EQ(m.load_cases.i_Number_of_Load_Cases, 1); }},
        {"no thrust: one case", "AXIAL THRUST LOADS\n0\n",
         [](const Model& m) { EXPECT_EQ(m.load_cases.i_Number_of_Load_Cases, 1); }},
        {"100 thrusts fit", "AXIAL THRUST LOADS\n100\n" + [] {
             // Rows run from 100 down to 1, so the largest accepted list arrives in fully reversed
             // order and the sort has to move every entry.
             std::string s;
             for (int i = 100; i >= 1; --i) s += std::to_string(i) + " " + std::to_string(i) + "\n";
             return s;
         }(),
         [](const Model& m) {
             EXPECT_EQ(m.load_cases.i_Number_of_Load_Cases, 100);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(1), 1.0);
             EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(100), 100.0);
         }},
    };
    for (const Fragment& c : cases) expect_reads(c);
    EXPECT_NE(msg().contents().find("Reading axial thrust force data for EI-only computations\n"), std::string::npos);
}

// A count of no thrust leaves one load case of no thrust, as in a fresh
// library: the 700 of the earlier call is not kept.
TEST(ReadAxialThrusts, SectionClearsTheThrustListAndNoThrustLeavesOneZeroLoad) {
    ASSERT_EQ(testing::read_input_only(file("AXIAL THRUST LOADS\n1\n1 700\n")), 0);
    // Plants values in the first and last entries of the thrust list, so that the next read shows
    // the whole list is cleared and not just the entries in use.
    model().thrusts.AxialThrust(1) = 5.0;
    model().thrusts.AxialThrust(100) = 9.0;
    // Reads on top of the existing model, so the zeros checked below must come from the section
    // itself. The count of -2 is handled like 0.
    EXPECT_EQ(testing::read_into_current_model(file("AXIAL THRUST LOADS\n-2\n")), 0);
    EXPECT_EQ(model().thrusts.AxialThrust(1), 0.0);
    EXPECT_EQ(model().thrusts.AxialThrust(100), 0.0);
    EXPECT_EQ(model().load_cases.i_Number_of_Load_Cases, 1);
    EXPECT_EQ(model().load_cases.LoadCase_AxialLoad(1), 0.0);
    EXPECT_EQ(msg().contents().find("Reading axial thrust"), std::string::npos);
}

TEST(ReadTipShearSlopeAndGroupEffect, ValuesAsRead) {
    const Fragment cases[] = {
        {"tip shear curve", "TIP SHEAR\n3\n1 0 0\n2 0.1 500\n3, 0.5, 800\n",
         [](const Model& m) {
             // Each row holds the point number, y and V. Commas with blanks after them separate
             // values as well as blanks alone do.
             EXPECT_EQ(m.tip_shear.i_Number_of_TipShear_Points, 3);
             EXPECT_EQ(m.tip_shear.TipShear_y(2), 0.1);
             EXPECT_EQ(m.tip_shear.TipShear_V(3), 800.0);
         }},
        {"tip shear with no point reads nothing more", "TIP SHEAR\n0\n",
         [](const Model& m) { EXPECT_EQ(m.tip_shear.i_Number_of_TipShear_Points, 0); }},
        // 10 x 3.141592653589793 / 180 and 5 x 3.141592653589793 / 180, multiplied first
        {"slope and batter in radians", "PILE BATTER AND SLOPE\n10\n5\n",
         [](const Model& m) {
             // The exact comparisons depend on multiplying before dividing; another order may
             // round differently in the last digit. The batter is half the slope, so the
             // difference of the two is exactly the batter value again.
             EXPECT_EQ(m.site.GroundSlope, 0.17453292519943295);
             EXPECT_EQ(m.site.PileBatter, 0.08726646259971647);
             EXPECT_EQ(m.site.SlopeMinusBatter, 0.08726646259971647);
         }},
        {"multiplier rows with the option on", options("UsePYModifiers YES\n") + "GROUPEFF\n2\n1 0 0.5 1.0\n2 10 0.8 1.2\n",
         [](const Model& m) {
             // A row holds its number, the depth, the p multiplier and the y multiplier. The
             // checks mix rows and columns so that swapped columns would be noticed.
             EXPECT_EQ(m.modifiers.i_Number_of_PY_Multipliers, 2);
             EXPECT_EQ(m.modifiers.XMultiplier(2), 10.0);
             EXPECT_EQ(m.modifiers.pMultiplier(1), 0.5);
             EXPECT_EQ(m.modifiers.yMultiplier(2), 1.2);
         }},
        {"the long keyword reads the same",
         options("UsePYModifiers YES\n") + "GROUP EFFECT FACTORS\n2\n1 0 0.5 1.0\n2 10 0.8 1.2\n",
         [](const Model& m) {
             EXPECT_EQ(m.modifiers.i_Number_of_PY_Multipliers, 2);
             EXPECT_EQ(m.modifiers.pMultiplier(2), 0.8);
         }},
        {"option off: the count replaces the option's 0, rows are not read",
         options("UsePYModifiers NO\n") + "GROUPEFF\n0\n",
         [](const Model& m) { EXPECT_EQ(m.modifiers.i_Number_of_PY_Multipliers, 0); }},
    };
    for (const Fragment& c : cases) expect_reads(c);

    // Option off with rows: the count is stored, the first row is met as a keyword.
    EXPECT_EQ(testing::read_input_only(file(options("UsePYModifiers NO\n") + "GROUPEFF\n2\n1 0 0.5 1.0\n2 10 0.8 1.2\n")), 199);
    // The count of 2 is stored although no row was read, so with the option off a nonzero count
    // does not mean that the multiplier table was filled.
    EXPECT_EQ(model().modifiers.i_Number_of_PY_Multipliers, 2);
    EXPECT_NE(report().contents().find(testing::error99_block("1 0 0.5 1.0")), std::string::npos);
}

TEST(ReadGeneralSections, CountsBeyondTheirTablesAreInputError32) {
    // Counts sit one past their limits: 52 points, 80 rows, 100 thrusts and 100 depths. The
    // multiplier limit applies even with the option off, so the count is checked whether or not
    // its rows will be read.
    const Failing cases[] = {
        {"53 tip shear points", "TIP SHEAR\n53\n", 132, error32_problem("tip shear points", 53, 52)},
        {"81 multiplier rows", options("UsePYModifiers YES\n") + "GROUPEFF\n81\n", 132,
         error32_problem("p-y multiplier rows", 81, 80)},
        {"81 multiplier rows with the option off", "GROUPEFF\n81\n", 132, error32_problem("p-y multiplier rows", 81, 80)},
        {"101 axial thrusts", "AXIAL THRUST LOADS\n101\n", 132, error32_problem("axial thrusts", 101, 100)},
        {"101 axial thrusts after an option", "AXIAL THRUST LOADING\n1\n101\n", 132,
         error32_problem("axial thrusts", 101, 100)},
        {"101 p-y output depths", options("PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n101\n", 132,
         error32_problem("p-y output depths", 101, 100)},
    };
    for (const Failing& c : cases) expect_fails(c);
    // Nothing of a rejected count is stored.
    EXPECT_EQ(testing::read_input_only(file("TIP SHEAR\n53\n")), 132);
    EXPECT_EQ(model().tip_shear.i_Number_of_TipShear_Points, 0);
    EXPECT_EQ(testing::read_input_only(file("GROUPEFF\n81\n")), 132);
    EXPECT_EQ(model().modifiers.i_Number_of_PY_Multipliers, 0);
}

TEST(ReadLrfdFactors, CombinationsWithNamesAndResistanceFactors) {
    // A record is 16 numbers: the combination number, 13 load factors and two resistance factors,
    // followed by a name line. In the second record the first line ends after 12 factors, so the
    // 13th factor, -1 and 0.85 come from the next line, and the words after them are dropped.
    const std::string body =
        "LRFD FACTORS AND CASES\n2\n"
        "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0\n"
        "Strength I\n"
        "2 0.9 0 0 0 1.4 0 0 0 0 0 0 0\n"  // the record goes on over the next line
        "0 -1 0.85 trailing words\n"
        "  Strength III  \n";
    expect_reads({"two combinations", body, [](const Model& m) {
                      const auto& l = m.lrfd_combinations;
                      EXPECT_EQ(l.i_Number_of_Lrfd_Combinations, 2);
                      // The factor number is the first index and the combination the second, so
                      // (2, 1) is the second factor of combination 1.
                      EXPECT_EQ(l.LrfdLoadFactor(1, 1), 1.25);
                      EXPECT_EQ(l.LrfdLoadFactor(2, 1), 1.75);
                      EXPECT_EQ(l.LrfdPhiMoment(1), 0.9);
                      // A resistance factor of zero or below is replaced by 0.75. The 0 here and
                      // the -1 of the second record cover both cases.
                      EXPECT_EQ(l.LrfdPhiShear(1), 0.75);  // 0 read
                      EXPECT_EQ(l.LrfdLoadFactor(5, 2), 1.4);
                      EXPECT_EQ(l.LrfdLoadFactor(13, 2), 0.0);
                      EXPECT_EQ(l.LrfdPhiMoment(2), 0.75);  // -1 read
                      EXPECT_EQ(l.LrfdPhiShear(2), 0.85);
                      // The name is a whole line stored at fixed width with its leading blanks,
                      // not a trimmed word.
                      EXPECT_EQ(l.LrfdCombinationName(1), padded("Strength I"));
                      EXPECT_EQ(l.LrfdCombinationName(2), padded("  Strength III  "));
                  }});
    EXPECT_NE(msg().contents().find("Reading LRFD load and resistance factor data \n"), std::string::npos);
}

TEST(ReadLrfdFactors, CountOutsideItsRangeIsError94AndReadsNothingMore) {
    // 0 and 101 lie just outside the range of 1 to 100, and -3 covers a negative count.
    for (int n : {0, 101, -3}) {
        SCOPED_TRACE(n);
        // The line after the count would be an unrecognised keyword if it were reached.
        EXPECT_EQ(testing::read_input_only(file("LRFD FACTORS AND CASES\n" + std::to_string(n) + "\nnot a keyword\n")), 194);
        EXPECT_EQ(report().contents(),
                  "\n\n***** Input Data Error No. 94 *****\n\n"
                  "Number of LRFD load combinations outside of the valid range of 1 to 100.\n"
                  "Number of LRFD load combinations input is " +
                      std::to_string(n) + "\n\n\n" + ended("INP00094"));
        EXPECT_EQ(msg().contents(), "Input of data begun\n\nReading LRFD load and resistance factor data \n");
        // A count beyond the combination table is not kept for a later call.
        EXPECT_EQ(model().lrfd_combinations.i_Number_of_Lrfd_Combinations, 0);
    }
}

TEST(ReadLrfdFactors, EveryCombinationWithZeroFactorsHasItsOwnError72) {
    // The tail of a record after its number: 13 zero load factors and two resistance factors of 1.
    // Nonzero resistance factors do not prevent the error, since only the load factors are summed.
    const std::string zero = " 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1\n";
    const std::string body = "LRFD FACTORS AND CASES\n3\n1" + zero + "first\n2 1 0 0 0 0 0 0 0 0 0 0 0 0 1 1\nsecond\n3" + zero +
                             "third\nTIP SHEAR\n0\n";
    EXPECT_EQ(testing::read_input_only(file(body)), 172);
    auto block = [](int c) {
        return "\n\n***** Input Data Error No. 72 *****\n\nAll input load factors for LRFD analysis are zero.\n\n"
               "The number of the LRFD load combination in error is " +
               std::to_string(c) + "\n\n\n" + ended("INP00072");
    };
    // Combination 2 has a factor of 1 and gets no block. The error does not stop the section at
    // once: combination 3 is still read and reported, and each block carries its own closing line.
    EXPECT_EQ(report().contents(), block(1) + block(3));
    EXPECT_EQ(msg().contents(), "Input of data begun\n\nReading LRFD load and resistance factor data \n");
    // All three combinations were read; the section after them was not.
    EXPECT_EQ(model().lrfd_combinations.LrfdCombinationName(3), padded("third"));
    EXPECT_EQ(model().tip_shear.i_Number_of_TipShear_Points, 0);
    // Factors that sum to a negative value are an error too.
    EXPECT_EQ(testing::read_input_only(file("LRFD FACTORS AND CASES\n1\n1 1 -2 0 0 0 0 0 0 0 0 0 0 0 1 1\nneg\n")), 172);
}

TEST(ReadPYOutputDepths, SortedAndMerged) {
    // The count is passed separately from the rows because its line comes before them; it must
    // equal the number of rows given.
    auto depths = [](const std::string& rows, int n) {
        return options("PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(n) + "\n" + rows;
    };
    std::string hundred_equal;
    for (int i = 1; i <= 100; ++i) hundred_equal += std::to_string(i) + " 7.5\n";
    // Depths 1 to 99 and then one only 1e-10 above 99. The pair to merge sits at records 99 and
    // 100, where a merge has no record 101 to move down.
    std::string hundred_last_equal;
    for (int i = 1; i <= 99; ++i) hundred_last_equal += std::to_string(i) + " " + std::to_string(i) + "\n";
    hundred_last_equal += "100 99.0000000001\n";
    const Fragment cases[] = {
        {"sort and merge within 1e-6", depths("1 10\n2 5\n3 5.0000001\n4 20 0.1 0.2\n", 4),
         [](const Model& m) {
             // Sorted, the depths are 5, 5.0000001, 10, 20. The first two are 1e-7 apart, within
             // the 1e-6 tolerance, so they become one record holding the smaller value and the
             // count drops from 4 to 3.
             const auto& o = m.py_output;
             EXPECT_EQ(o.i_Number_of_PY_Output_Depths, 3);
             EXPECT_EQ(o.XPYOutput(1), 5.0);
             EXPECT_EQ(o.XPYOutput(2), 10.0);
             EXPECT_EQ(o.XPYOutput(3), 20.0);
         }},
        {"1e-5 apart stay two", depths("1 5.00001\n2 5\n", 2),
         [](const Model& m) {
             // A gap of 1e-5 is ten times the tolerance, so both depths stay and are only put in
             // order.
             EXPECT_EQ(m.py_output.i_Number_of_PY_Output_Depths, 2);
             EXPECT_EQ(m.py_output.XPYOutput(1), 5.0);
             EXPECT_EQ(m.py_output.XPYOutput(2), 5.00001);
         }},
        {"three equal in a row merge to one", depths("1 3\n2 3\n3 3\n4 1\n", 4),
         [](const Model& m) {
             // Sorted, this is 1, 3, 3, 3. After a merge the same position has to be compared
             // again with its new neighbour; moving on at once would leave 1, 3, 3.
             EXPECT_EQ(m.py_output.i_Number_of_PY_Output_Depths, 2);
             EXPECT_EQ(m.py_output.XPYOutput(1), 1.0);
             EXPECT_EQ(m.py_output.XPYOutput(2), 3.0);
         }},
        {"100 equal depths stay inside the table", depths(hundred_equal, 100),
         [](const Model& m) {
             // The count falls from 100 to 1, so the merge has to follow the shrinking count and
             // not the count that was read.
             EXPECT_EQ(m.py_output.i_Number_of_PY_Output_Depths, 1);
             EXPECT_EQ(m.py_output.XPYOutput(1), 7.5);
         }},
        {"a merge at the last of 100 records", depths(hundred_last_equal, 100),
         [](const Model& m) {
             EXPECT_EQ(m.py_output.i_Number_of_PY_Output_Depths, 99);
             EXPECT_EQ(m.py_output.XPYOutput(99), 99.0);
         }},
    };
    for (const Fragment& c : cases) expect_reads(c);
}

TEST(ReadPYOutputDepths, PrintingOffReadsNothingAndClearsTheUserValues) {
    // Printing off: the count line is met as a keyword.
    EXPECT_EQ(testing::read_input_only(file(options("PrintPYCurves NO\n") + "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5\n2 10\n")), 199);
    EXPECT_NE(report().contents().find(testing::error99_block("2")), std::string::npos) << report().contents();

    // A later section with printing off works on the records left before:
    // the user values are cleared, the depths sorted and merged again.
    ASSERT_EQ(testing::read_input_only(file(options("PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5\n2 10\n")), 0);
    // The reference is used again after the next read, which works on this same model.
    auto& out = model().py_output;
    out.XPYOutput(1) = 12.0;  // out of order, as if changed since
    // User values of two kinds are planted: a count at record 2, which is in use, and a value at
    // depth 100, far past the two records. Both must be cleared, so clearing may not stop at the
    // current depth count.
    out.i_Num_yUser(2) = 4;
    out.PYOutput_yUser(50, 100) = 1.5;
    // Printing is switched off directly in the model, so the input below needs nothing but the
    // depths keyword.
    out.i_PrintPYCurves = 0;
    EXPECT_EQ(testing::read_into_current_model(file("DEPTHS OF PRINTED P-Y CURVES\n")), 0);
    EXPECT_EQ(out.i_Number_of_PY_Output_Depths, 2);
    // The planted 12 and the earlier 10 have changed places, which shows that sorting runs even
    // when the section reads no data.
    EXPECT_EQ(out.XPYOutput(1), 10.0);
    EXPECT_EQ(out.XPYOutput(2), 12.0);
    EXPECT_EQ(out.i_Num_yUser(2), 0);
    EXPECT_EQ(out.PYOutput_yUser(50, 100), 0.0);
    // Sorting and clearing alone write no progress line; it belongs to the reading of data.
    EXPECT_EQ(msg().contents().find("Reading p-y output depths"), std::string::npos);
}

}  // namespace
}  // namespace qorel
