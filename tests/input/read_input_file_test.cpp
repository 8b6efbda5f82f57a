// The dispatch of the input data file: keyword matching, the Input Error No. 99
// block, the end of the file, the order in which sections must come, and the
// axial thrust list built after END.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "input/axial_thrust_list.hpp"
#include "input/read_input_file.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// Wraps a body between the tag line and END. The body must end each of its lines with a newline,
// or its last line would run into END. An empty body gives the shortest input that still reads
// with status 0.
std::string file(const std::string& body) { return "QORELP10\n" + body + "END\n"; }

// Builds an OPTIONS block whose numeric settings are fixed at 100, so a test names just the units
// and the switches it cares about. The text in `lines` goes in directly before END OPTIONS and
// needs its own closing newline.
std::string options(const std::string& units, const std::string& lines) {
    return "OPTIONS\nUnits " + units +
           "\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n" + lines + "END OPTIONS\n";
}

// The closing text of a stopped run. Its two leading newlines belong to it, so tests append it
// directly to an error block when they compare the whole report.
std::string ended(const std::string& code) { return "\n\nQorel ended prematurely due to input error number " + code + "\n"; }

// A fresh model that has read one pile section: the thrust list is built.
void fresh_model_with_a_section() {
    // A failed ASSERT leaves just this helper, not the test that called it: the failure is
    // recorded, but the calling test runs on.
    ASSERT_EQ(testing::read_input_only(file("")), 0);
    // The count is set by hand instead of reading a section, because the thrust list is left
    // unbuilt when it is 0.
    model().pile.i_Number_of_Sections = 1;
}

TEST(ReadInputFile, KeywordLinesMatchExactlyUpToTrailingBlanks) {
    struct Case {
        const char* name;
        std::string keyword;
        bool recognised;
    };
    const Case cases[] = {
        {"exact", "PILE BATTER AND SLOPE", true},
        {"trailing blanks", "PILE BATTER AND SLOPE    ", true},
        {"leading blank", " PILE BATTER AND SLOPE", false},
        {"lower case", "pile batter and slope", false},
        {"trailing tab", "PILE BATTER AND SLOPE\t", false},
        {"doubled inner blank", "PILE BATTER  AND SLOPE", false},
        {"empty line", "", false},
        {"all blanks", "     ", false},
        {"beyond 256 characters", std::string(300, 'Z'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int status = testing::read_input_only(file(c.keyword + "\n10\n5\n"));
        if (c.recognised) {
            EXPECT_EQ(status, 0) << report().contents();
            // The second data line is the batter in degrees, stored in radians: 5 gives about
            // 0.0873. The comparison is exact, so the expected value multiplies by pi before
            // dividing by 180; another order could differ in the last bit.
            EXPECT_EQ(model().site.PileBatter, 5.0 * 3.141592653589793 / 180.0);
            continue;
        }
        // The status is 100 plus the input error number: 199 goes with INP00099, just as 134 goes
        // with INP00034 further down.
        EXPECT_EQ(status, 199);
        // The quoted line: the line as read, cut to 256 characters, trailing
        // blanks removed and padded again.
        std::string as_read = c.keyword.substr(0, 256);
        // For an empty or all-blank line find_last_not_of returns npos, and the whole string is
        // erased. Blanks alone are trimmed, so the keyword with a trailing tab keeps its tab in
        // the quoted line.
        as_read.erase(as_read.find_last_not_of(' ') == std::string::npos ? 0 : as_read.find_last_not_of(' ') + 1);
        EXPECT_EQ(report().contents(), testing::error99_block(as_read) + ended("INP00099"));
        // The message file opens with its own lead line and repeats the block, but it does not get
        // the closing text that the report ends with.
        EXPECT_EQ(msg().contents(), "Input of data begun\n\n" + testing::error99_block(as_read));
        // The batter keeps its initial 0.0, which shows that the 5 after a refused keyword was not
        // stored.
        EXPECT_EQ(model().site.PileBatter, 0.0);
    }
    // The END line may carry trailing blanks; nothing after it is read.
    EXPECT_EQ(testing::read_input_only("QORELP10\nEND   \nnot a keyword\nTIP SHEAR\n1\n"), 0);
    // Reading on past END would have met "not a keyword" and given 199 above; the count of 0
    // confirms that the TIP SHEAR section behind it had no effect either.
    EXPECT_EQ(model().tip_shear.i_Number_of_TipShear_Points, 0);
}

// Status 0 proves more than that the keyword is known: the section must also consume exactly its
// own lines, since a line left over would be met as a keyword and give 199. The sections with
// empty data depend on options that are off here, so they must read nothing.
TEST(ReadInputFile, EveryInlineKeywordIsDispatched) {
    struct Case {
        const char* keyword;
        std::string data;
    };
    const Case cases[] = {
        {"TITLE", "a\nb\nc\nd\ne\n"},
        {"AXIAL THRUST LOADS", "1\n1 10\n"},
        {"AXIAL THRUST LOADING", "1\n1\n1 10\n"},
        {"TIP SHEAR", "1\n1 0 0\n"},
        {"PILE BATTER AND SLOPE", "0\n0\n"},
        {"GROUPEFF", "0\n"},
        {"GROUP EFFECT FACTORS", "0\n"},
        {"LRFD FACTORS AND CASES", "1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 1 1\nname\n"},
        {"DEPTHS OF PRINTED P-Y CURVES", ""},
        {"FOUNDATION STIFFNESS", "0\n10\n0\n"},
        {"PILE PUSHOVER ANALYSIS DATA", ""},
        {"PILE BUCKLING ANALYSIS DATA", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        EXPECT_EQ(testing::read_input_only(file(std::string(c.keyword) + "\n" + c.data)), 0) << report().contents();
    }
}

// These texts are written out in full because file() would add the END line that must be absent.
// The file stops after the tag line, after a finished section, and between the two values of a
// section; all three must give the same error.
TEST(ReadInputFile, EndOfFileBeforeEndIsInputError34) {
    for (const std::string& text : {std::string("QORELP10\n"), std::string("QORELP10\nTIP SHEAR\n0\n"),
                                    std::string("QORELP10\nPILE BATTER AND SLOPE\n10\n")}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(testing::read_input_only(text), 134);
        EXPECT_NE(report().contents().find("**** Input Data Error No. 34 ****"), std::string::npos);
        EXPECT_NE(report().contents().find("end of file reached before END"), std::string::npos);
        EXPECT_NE(report().contents().find(ended("INP00034")), std::string::npos);
    }
}

TEST(ReadInputFile, SectionsThatNeedTheirOptionFirst) {
    // First call of the process: the option is not yet in force when the section is read.
    struct Case {
        const char* name;
        std::string body;
        std::string quoted;  // the line met as a keyword
    };
    const std::string eio = "ComputeEIOnly NO\n";
    const Case cases[] = {
        {"GROUPEFF before UsePYModifiers YES", "GROUPEFF\n3\n1 0 0.5 1\n2 5 0.6 1\n3 9 0.7 1\n" + options("USCS", eio + "UsePYModifiers YES\n"),
         "1 0 0.5 1"},
        {"DEPTHS before PrintPYCurves YES", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5\n" + options("USCS", eio + "PrintPYCurves YES\n"), "1"},
        {"pushover before ComputePushover YES", "PILE PUSHOVER ANALYSIS DATA\n1\n1\n10\n0.1\n0.01\n0\n", "1"},
        {"buckling before ComputePileBuckling YES", "PILE BUCKLING ANALYSIS DATA\n2\n10\n1\n2\n3\n4\n5\n", "2"},
        {"surplus data after a section", "TIP SHEAR\n1\n1 0 0\n2 0.1 5\n", "2 0.1 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing::read_input_only(file(c.body)), 199);
        EXPECT_EQ(report().contents(), testing::error99_block(c.quoted) + ended("INP00099"));
    }
    // The same GROUPEFF after the options reads its rows.
    EXPECT_EQ(testing::read_input_only(file(options("USCS", eio + "UsePYModifiers YES\n") +
                                            "GROUPEFF\n3\n1 0 0.5 1\n2 5 0.6 1\n3 9 0.7 1\n")),
              0);
    // Row "3 9 0.7 1" holds the p multiplier 0.7 in its third column and the y multiplier 1 in its
    // fourth; swapped columns would fail both checks.
    EXPECT_EQ(model().modifiers.yMultiplier(3), 1.0);
    EXPECT_EQ(model().modifiers.pMultiplier(3), 0.7);
}

// The count 53 stops the read with error 32. The valid batter section and the bad keyword behind
// it must leave no trace: no slope, no message and no second error block.
TEST(ReadInputFile, AnErrorInOneSectionLeavesTheRestUnread) {
    EXPECT_EQ(testing::read_input_only(file("TIP SHEAR\n53\nPILE BATTER AND SLOPE\n10\n5\nnot a keyword\n")), 132);
    EXPECT_EQ(model().site.GroundSlope, 0.0);
    EXPECT_EQ(report().contents().find("Input Error No. 99"), std::string::npos);
    EXPECT_EQ(msg().contents().find("Reading pile batter"), std::string::npos);
}

// A repeated section replaces the earlier one instead of adding to it: two tip shear points
// followed by one leave a count of 1, not 3. Both thrust keywords fill the same load case table,
// so AXIAL THRUST LOADS with its single load 9 replaces the two loads 5 and 6 of AXIAL THRUST
// LOADING.
TEST(ReadInputFile, RepeatedSectionsOverwriteAndTheLastThrustSectionWins) {
    EXPECT_EQ(testing::read_input_only(file("TIP SHEAR\n2\n1 0 0\n2 1 10\nTIP SHEAR\n1\n1 0 7\n"
                                            "AXIAL THRUST LOADING\n1\n2\n1 5\n2 6\nAXIAL THRUST LOADS\n1\n1 9\n")),
              0);
    const Model& m = model();
    EXPECT_EQ(m.tip_shear.i_Number_of_TipShear_Points, 1);
    EXPECT_EQ(m.tip_shear.TipShear_V(1), 7.0);
    EXPECT_EQ(m.load_cases.i_Number_of_Load_Cases, 1);
    EXPECT_EQ(m.load_cases.LoadCase_AxialLoad(1), 9.0);
}

TEST(ReadInputFile, OppositeDirectionLoadIsOnAtTheStartOfEveryRead) {
    // The option keyword is written with three p's, and the check below passes only if the reader
    // matches that spelling.
    ASSERT_EQ(testing::read_input_only(file(options("USCS", "ComputeEIOnly NO\nUseOpppositeDirectionLoadforBatterandSoilMovement NO\n"))), 0);
    EXPECT_FALSE(model().options.b_UseOppositeDirectionLoad);
    // This read keeps the model of the previous one, where the option is off. A fresh model would
    // hide whether the read itself turns the option back on.
    EXPECT_EQ(testing::read_into_current_model(file("")), 0);
    EXPECT_TRUE(model().options.b_UseOppositeDirectionLoad);
}

// ---------------------------------------------------------------------------
// The axial thrust list.

TEST(AxialThrustList, BuiltFromTheLoadCases) {
    struct Case {
        const char* name;
        int units;
        int analysis_type;
        // The option matters in a US customary EI-only run alone: there 0 and 1 take the loads as
        // read and 2 divides them by 1000. A US customary lateral run divides whatever the option
        // says, and SI loads are not scaled.
        int option;
        std::vector<double> axial;  // the load cases' axial loads
        std::vector<double> list;
    };
    // In the first case 100000, 0, 50000, 50000 become 100, 0, 50, 50 after the division by 1000,
    // then 0, 50, 100 once sorted and stripped of the repeat.
    const Case cases[] = {
        {"US lateral run: pounds to kips, sorted, repeats removed", 1, 3, 0, {100000, 0, 50000, 50000}, {0, 50, 100}},
        {"US EI-only run, option 0: kips as read", 1, 2, 0, {200, 100}, {100, 200}},
        {"US EI-only run, option 1: as read", 1, 2, 1, {0.5, 0.25}, {0.25, 0.5}},
        {"US EI-only run, option 2: pounds to kips", 1, 2, 2, {200, 100}, {0.1, 0.2}},
        {"US lateral run ignores the option", 1, 3, 1, {2000}, {2}},
        {"SI: one level", 2, 3, 0, {300, 300, 300}, {300}},
        {"SI EI-only run, option 2: kN as read", 2, 2, 2, {300, -100}, {-100, 300}},
        {"one case", 1, 3, 0, {1234}, {1.234}},
        {"no case", 1, 3, 0, {}, {}},
        {"zero of either sign is one level", 2, 3, 0, {0.0, -0.0, 5}, {0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_model();
        auto& m = model();
        m.units.IUNITS = c.units;
        m.options.i_Analysis_Type = c.analysis_type;
        m.thrusts.i_Axial_Thrust_Input_Option = c.option;
        // The marker -1 fills the table so that the last loop can tell whether unused levels are
        // really cleared and not merely left at an initial zero.
        m.thrusts.AxialThrust.fill(-1.0);
        m.load_cases.i_Number_of_Load_Cases = static_cast<int>(c.axial.size());
        // The tables are indexed from 1, so element i of the vector goes to case i + 1.
        for (std::size_t i = 0; i < c.axial.size(); ++i) m.load_cases.LoadCase_AxialLoad(static_cast<long long>(i) + 1) = c.axial[i];
        Collect_Axial_Thrusts_From_Load_Cases();
        ASSERT_EQ(m.thrusts.i_Number_of_Thrusts, static_cast<int>(c.list.size()));
        for (std::size_t k = 0; k < c.list.size(); ++k) EXPECT_EQ(m.thrusts.AxialThrust(static_cast<long long>(k) + 1), c.list[k]) << k;
        for (int k = static_cast<int>(c.list.size()) + 1; k <= 100; ++k) EXPECT_EQ(m.thrusts.AxialThrust(k), 0.0) << k;
    }
}

TEST(AxialThrustList, StaysWithinItsHundredLevels) {
    reset_model();
    auto& m = model();
    m.units.IUNITS = static_cast<int>(UnitCode::SI);
    // A negative case count is no case.
    m.load_cases.i_Number_of_Load_Cases = -3;
    // A count left from before must be replaced by 0, not kept, when there are no cases.
    m.thrusts.i_Number_of_Thrusts = 9;
    Collect_Axial_Thrusts_From_Load_Cases();
    EXPECT_EQ(m.thrusts.i_Number_of_Thrusts, 0);
    // 150 distinct loads in descending order: the 100 smallest are kept.
    m.load_cases.i_Number_of_Load_Cases = 150;
    // Case 1 gets 150 and case 150 gets 1, so the 100 smallest loads stand in cases 51 to 150.
    // Cutting the list before sorting would keep 51 to 150 instead of 1 to 100.
    for (int i = 1; i <= 150; ++i) m.load_cases.LoadCase_AxialLoad(i) = 151 - i;
    Collect_Axial_Thrusts_From_Load_Cases();
    EXPECT_EQ(m.thrusts.i_Number_of_Thrusts, 100);
    EXPECT_EQ(m.thrusts.AxialThrust(1), 1.0);
    EXPECT_EQ(m.thrusts.AxialThrust(100), 100.0);
}

// The count 7 is a marker: if it survives the read together with zero levels, the list was not
// built. Building needs a pile section and neither ComputeInteraction nor UseLRFD switched on.
TEST(AxialThrustList, BuiltAfterEndOnlyWhenTheRunAsksForIt) {
    const std::string eio = options("USCS", "ComputeEIOnly YES\n");
    struct Case {
        const char* name;
        std::string body;
        bool with_section;
        int count;  // i_Number_of_Thrusts after the read (7 before it)
        std::vector<double> list;
    };
    const Case cases[] = {
        {"EI-only, thrusts in kips", eio + "AXIAL THRUST LOADS\n2\n1 200\n2 100\n", true, 2, {100, 200}},
        {"EI-only, thrusts in pounds", eio + "AXIAL THRUST LOADING\n2\n2\n0\n0\n0\n1 200\n2 100\n", true, 2, {0.1, 0.2}},
        {"lateral run", options("USCS", "ComputeEIOnly NO\n") + "AXIAL THRUST LOADS\n2\n1 50000\n2 50000\n", true, 1, {50}},
        {"no pile section: not built", eio + "AXIAL THRUST LOADS\n2\n1 200\n2 100\n", false, 7, {0, 0}},
        {"ComputeInteraction YES: kept", options("USCS", "ComputeEIOnly YES\nComputeInteraction YES\nACI318\n") +
                                             "AXIAL THRUST LOADS\n2\n1 200\n2 100\n",
         true, 7, {0, 0}},
        {"LRFD run: left to the combinations", options("USCS", "ComputeEIOnly NO\nUseLRFD YES\n") +
                                                   "AXIAL THRUST LOADS\n2\n1 200\n2 100\n",
         true, 7, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_model_with_a_section();
        if (!c.with_section) model().pile.i_Number_of_Sections = 0;
        // The marker is set after the helper's read and before the next one, which must use the
        // current model; read_input_only would start from a fresh model and lose both the marker
        // and the section count.
        model().thrusts.i_Number_of_Thrusts = 7;
        EXPECT_EQ(testing::read_into_current_model(file(c.body)), 0) << report().contents();
        EXPECT_EQ(model().thrusts.i_Number_of_Thrusts, c.count);
        for (std::size_t k = 0; k < c.list.size(); ++k)
            EXPECT_EQ(model().thrusts.AxialThrust(static_cast<long long>(k) + 1), c.list[k]) << k;
    }
}

}  // namespace
}  // namespace qorel

namespace qorel {
namespace {

// The whole example of an elastic pipe in soft clay, as saved by different editors.
std::string example_text() { return testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/elastic_pipe_soft_clay_us.qin"); }

// Expects text with plain LF line ends. A text that already had CRLF would come out with a doubled
// carriage return.
std::string with_line_ends(const std::string& text, const std::string& end) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += end;
        else out += c;
    }
    return out;
}

TEST(InputLineEnds, LfCrlfCrAndAByteOrderMarkReadAlike) {
    // through the whole run: the tag line is checked there
    const std::string lf = example_text();
    // The run's result is not fixed here, but 135, the tag line error, is ruled out; otherwise the
    // variants could agree with the reference simply by failing in the same place.
    const int value = testing::run_input(lf).value;
    ASSERT_NE(value, 135);
    ASSERT_NE(value, 999);
    // (each run replaces the model: it is looked up afresh after every run)
    const double bottom = model().layers.XLayerBottom(1);
    // The reference values are copied into plain variables, because references into the model
    // would not survive the later runs.
    const double length = model().sections(1).SectionLength;
    const double shear = model().load_cases.LoadCase_Load1(1);
    ASSERT_EQ(model().load_cases.i_Number_of_Load_Cases, 1);

    struct Case {
        const char* name;
        std::string text;
    };
    const std::string bom = "\xEF\xBB\xBF";
    // The last case drops the final character of the text, which relies on the example ending in a
    // single newline directly after END.
    const Case cases[] = {
        {"CRLF", with_line_ends(lf, "\r\n")},
        {"CR only", with_line_ends(lf, "\r")},
        {"byte-order mark, LF", bom + lf},
        {"byte-order mark, CRLF", bom + with_line_ends(lf, "\r\n")},
        {"byte-order mark, CR only", bom + with_line_ends(lf, "\r")},
        {"no line end after END", lf.substr(0, lf.size() - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing::run_input(c.text).value, value);
        const auto& m = model();
        EXPECT_EQ(m.layers.XLayerBottom(1), bottom);
        EXPECT_EQ(m.sections(1).SectionLength, length);
        EXPECT_EQ(m.load_cases.i_Number_of_Load_Cases, 1);
        EXPECT_EQ(m.load_cases.LoadCase_Load1(1), shear);
    }
}

// One UTF-8 mark at the very start of the file is skipped and nothing else. A second mark stays in
// front of the tag, and a mark on the second line comes after an empty first line, so the tag is
// not recognised and error 35 results.
TEST(InputLineEnds, OtherEncodingsKeepInputError35) {
    const std::string lf = example_text();
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"UTF-16 byte-order mark", std::string("\xFF\xFE") + lf},
        {"byte-order mark twice", std::string("\xEF\xBB\xBF\xEF\xBB\xBF") + lf},
        {"byte-order mark on the second line", "\n\xEF\xBB\xBF" + lf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing::run_input(c.text).value, 135);
    }
}

TEST(InputLineEnds, DataLinesAreReadWhole) {
    // the layer bottom stands past column 256: read as 60.0 ft, not cut to "6"
    std::string text = example_text();
    const std::string record = "1, 0.0, 60.0\n";
    const std::size_t at = text.find(record);
    // Without this stop, replace() would throw on npos if the example's layer line were ever
    // reworded.
    ASSERT_NE(at, std::string::npos);
    // Seven characters and 250 blanks put the first digit of 60.0 in column 258. The 256-character
    // cut applies to the line quoted in error 99 and must not apply to data.
    text.replace(at, record.size(), "1, 0.0," + std::string(250, ' ') + "60.0\n");
    ASSERT_EQ(testing::read_input_only(text), 0) << report().contents();
    EXPECT_EQ(model().layers.XLayerBottom(1), 60.0);
    // and the value after it is not taken from the next line
    EXPECT_EQ(model().layers.i_Number_of_Layers, 1);
}

}  // namespace
}  // namespace qorel
