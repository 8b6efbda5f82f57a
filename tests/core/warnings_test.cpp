// Warning log and warning summary, and the part of the run's return value that
// the warnings decide.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "core/codes.hpp"
#include "core/internal_error.hpp"
#include "core/state.hpp"
#include "core/warnings.hpp"
#include "driver/run_driver.hpp"
#include "support/run_fixture.hpp"

// Declared by hand because the last test calls this entry point directly. C linkage puts no
// parameter types in the symbol, so a signature that drifts from the definition would still link
// and only go wrong at run time.
extern "C" int ZUV(int version, int decimal_mode);

namespace qorel {

namespace {

// Parentheses matter here: with braces the compiler would take 80 and '-' as a list of two
// characters and build "P-" instead of 80 dashes. It must also stay above kHeading, since globals
// of one source file are initialised in the order they are written.
const std::string kRule(80, '-');
// Opens with a line break, then rule, title, rule and an empty line. The title is 27 characters
// long, so 27 blanks before it leave 26 of the 80 columns free on its right, which centres it
// under the rule. The tests that expect printed codes compare the report from its first character,
// so this block is part of each of those comparisons.
const std::string kHeading = "\n" + kRule + "\n" + std::string(27, ' ') + "Summary of Warning Messages\n" + kRule + "\n\n";

// The summary text of every warning code, byte for byte, trailing blanks kept:
// what the report prints after the count line of a code recorded once (301
// through the recorder of an ignored OPTIONS line, which quotes the line).
// Stored reports and other programs compare these texts, so they stand as the
// engine writes them, their typos included ("uisng", "for a layer.").
struct SummaryTextRow {
    // Search key of the row. The tests need each code to appear in exactly one row, because
    // summary_text stops at the first match.
    WarningCode code;
    // A view on a string literal, which lives as long as the program, so the table can be
    // constexpr and no row owns memory.
    std::string_view text;
};

// Adjacent literals are joined into one text, so a row ends at its closing brace and not at a line
// end. Rows stand in ascending code order for the reader; the lookup does not depend on it. Some
// texts start with an empty line and some do not, and a few end without one, so the rows must not
// be brought to a common shape.
constexpr SummaryTextRow kSummaryTexts[] = {
    {WarningCode::IgnoredOptionLine,  // 301
     "\n"
     "**** Warning - Option Line Ignored ****\n"
     "\n"
     "The following lines of the OPTIONS section are not option lines of this\n"
     "program and were ignored: the options they may have been meant to set keep\n"
     "their previous values. Option lines must be written exactly as listed, in\n"
     "the same letter case and with one blank between words.\n"
     "\n"
     "     \"Unit USCS\"\n"  // the ignored line as read, quoted
     "\n"},
    {WarningCode::ReeseSandFriction,  // 302
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable value was input for friction angle has been specified\n"
     "for a soil layer defined uisng the sand criteria. The input value is\n"
     "either smaller than 20 degrees or higher than 48 degrees. The input\n"
     "data should be checked for correctness.\n"
     "\n"},
    {WarningCode::ApiSandFriction,  // 303
     "**** Warning ****\n"
     "\n"
     "An unreasonable value was input for friction angle has been specified for a\n"
     "soil layer defined uisng the API sand criteria. The input value is either\n"
     "smaller than 20 degrees or higher than 48 degrees. The input data should\n"
     "be checked for correctness.\n"
     "\n"},
    {WarningCode::MPhiPointLimit,  // 305
     "***** Warning *****\n"
     "\n"
     "Too many values were calculated for moment-curvature.\n"
     "This may indicate that the pile is too weak or is under-reinforced, \n"
     "where all reinforcing steel has yielded. Please examine your input \n"
     "data and increase the amount of steel reinforcement if necessary.\n"},
    {WarningCode::VuggyStrength,  // 308
     "\n"
     "**** Warning ****\n"
     "\n"
     "This warning is for an input value for uniaxial compressive strength that \n"
     "has been specified for a soil defined using the vuggy limestone criteria.\n"
     "The input value is outside of the range of 1,000 to 2,500 psi \n"
     "(6,895 to 17,237 kPa) which were used in actual field tests\n"
     "on which this theory is based. Higher or lower values may be applicable\n"
     "but the user is warned about the theoretical and testing limitations.\n"
     "\n"},
    {WarningCode::WeakRockKrmLow,  // 316
     "***** Warning *****\n"
     "\n"
     "The input value for k_rm used by the weak rock criteria is smaller than \n"
     "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.\n"
     "Please check your input data for accuracy.\n"
     "\n"},
    {WarningCode::WeakRockKrmHigh,  // 317
     "**** Warning - Possible Input Data Error ****\n"
     "\n"
     "The input value for k_rm used by the weak rock criteria is greater than \n"
     "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.\n"
     "Please check your input data for accuracy.\n"
     "\n"},
    {WarningCode::MassRockMassModulusRatio,  // 330
     "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength \n"
     "          for massive rock appears to be outside the usual range of values. \n"
     "\n"},
    {WarningCode::MassRockIntactModulusRatio,  // 331
     "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength \n"
     "          for massive rock appears to be outside the usual range of values. \n"
     "\n"},
    {WarningCode::LiquefiedSandDepth,  // 354
     "**** Warning - Possible Modelling Error ****\n"
     "\n"
     "The depth of this liquefied sand layer is deeper than the recommended depth \n"
     "limit of 6 meters for using the p-y criteria for liquefied sand.\n"
     "Please consult the Qorel Technical Manual for additional background \n"
     "information regarding limitations on the use of the liquefied sand criteria.\n"
     "\n"},
    {WarningCode::UnderReinforced,  // 355
     "\n"
     "**** Warning - Possible Design Error ****\n"
     "\n"
     "Maximum moment capacity was reached at maximum compressive strains that are\n"
     "smaller than 0.003. This usually indicates that the pile section is under-\n"
     "reinforced. The user should carefully examine the moment-curve results to\n"
     "determine if additional reinforcement or higher prestressing force is needed\n"
     "to achieve the necessary moment capacity.\n"
     "\n"},
    {WarningCode::BucklingLoadReduced,  // 356
     "WARNING:  The maximum compression loading specified for the pile buckling \n"
     "          analysis exceeds the structural capacity of the pile. The maximum \n"
     "          compression loading has been reduced to the axial compression \n"
     "          capacity of the pile.\n"
     "\n"},
    {WarningCode::LrfdCaseFailure,  // 400
     "\n"
     "**** Warning - Failure for One or More LRFD Load Cases ****\n"
     "\n"
     "This warning message is provided to alert the user that one or more of \n"
     "LRFD load cases has overloaded the moment capacity of the pile.\n"},
    {WarningCode::SoftClayStrengthUS,  // 3041
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a soil\n"
     "defined using the soft clay criteria. The input value is greater than 1250 psf. \n"
     "Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::SoftClayStrengthSI,  // 3042
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a soil\n"
     "defined using the soft clay criteria. The input value is greater than 59.85 kPa. \n"
     "Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::StiffClayFreeWaterLowUS,  // 3051
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "less than 500 psf. Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::StiffClayFreeWaterHighUS,  // 3052
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "greater than 8000 psf. Please check your input data for\n"
     "correctness.\n"
     "\n"},
    {WarningCode::StiffClayFreeWaterLowSI,  // 3053
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "less than 23.94kPa. Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::StiffClayFreeWaterHighSI,  // 3054
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer. \n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "greater than 383.04 kPa. Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::StiffClayNoWaterLowUS,  // 3061
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer. \n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "less than 500 psf. Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::StiffClayNoWaterHighUS,  // 3062
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "greater than 8000 psf. Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::StiffClayNoWaterLowSI,  // 3063
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "less than 23.94 kPa. Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::StiffClayNoWaterHighSI,  // 3064
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "greater than 383.04 kPa. Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::WeakRockQuLowUS,  // 3071
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for compressive strength has been specified\n"
     "for a soil defined using the weak rock criteria. The input value is less \n"
     "than 100 psi. Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::WeakRockQuHighUS,  // 3072
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for unconfined compressive strength has been \n"
     "specified for a soil defined using the weak rock criteria. The input value\n"
     "is greater than 500 psi. Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::WeakRockQuLowSI,  // 3073
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for unconfined compressive strength has been \n"
     "specified for a soil defined using the weak rock criteria. The input value\n"
     "is less than 689.5 kPa. Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::WeakRockQuHighSI,  // 3074
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for unconfined compressive strength has been\n"
     "specified for a soil defined using the weak rock criteria. The input value\n"
     "is greater than 3447.5 kPa. Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::StiffClayNoWaterKLowUS,  // 3261
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is less than 500 psf.\n"
     "Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::StiffClayNoWaterKHighUS,  // 3262
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is greater than 8,000 psf.\n"
     "Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::StiffClayNoWaterKLowSI,  // 3263
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is less than 23.94 kPa.\n"
     "Please check your input data for correctness.\n"
     "\n"},
    {WarningCode::StiffClayNoWaterKHighSI,  // 3264
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is greater than 383.04 kPa.\n"
     "Please check your input data for correctness.\n"
     "\n"},
};

// Linear search that returns a copy of the row's text. It serves both the constants below and the
// test that walks through all codes.
std::string summary_text(WarningCode code) {
    for (const SummaryTextRow& r : kSummaryTexts)
        if (r.code == code) return std::string(r.text);
    // ADD_FAILURE is used and not FAIL, because FAIL contains a plain return and does not compile
    // in a function that returns a value. The failure is recorded and the caller goes on with an
    // empty text.
    ADD_FAILURE() << "no summary text for warning " << static_cast<int>(code);
    return {};
}

// The two texts that several tests combine with kHeading and count lines. They are built before
// main runs; this works because the table is constexpr and therefore ready before any global that
// needs code to run.
const std::string kText302 = summary_text(WarningCode::ReeseSandFriction);
const std::string kText3041 = summary_text(WarningCode::SoftClayStrengthUS);

// Record_Warning takes a named code only: a raw number, such as a negated
// warning number, does not build.
template <typename T>
concept RecordableWarning = requires(T code) { Record_Warning(code); };
// Keeps the next assertion meaningful: if the concept were false for every type, for instance
// after a change to the recorder's parameters, the check on int would pass without proving
// anything.
static_assert(RecordableWarning<WarningCode>);
// Holds because C++ has no implicit conversion from int to an enumeration. An added overload that
// accepts int would stop the build here.
static_assert(!RecordableWarning<int>);

// True for a value of WarningCode. The switch names every code and has no
// default, so that a new code stops the build here until it is listed, and
// the test below then asks for its summary text.
bool is_warning_code(int n) {
    // The cast lets any integer in. A number without an enumerator, such as 304 between 303 and
    // 305, matches no label and reaches the return false at the end.
    switch (static_cast<WarningCode>(n)) {
        // All labels share the single return at the end of the list, so a new code only needs a
        // label of its own anywhere in this group.
        case WarningCode::IgnoredOptionLine:
        case WarningCode::ReeseSandFriction:
        case WarningCode::ApiSandFriction:
        case WarningCode::MPhiPointLimit:
        case WarningCode::VuggyStrength:
        case WarningCode::WeakRockKrmLow:
        case WarningCode::WeakRockKrmHigh:
        case WarningCode::MassRockMassModulusRatio:
        case WarningCode::MassRockIntactModulusRatio:
        case WarningCode::LiquefiedSandDepth:
        case WarningCode::UnderReinforced:
        case WarningCode::BucklingLoadReduced:
        case WarningCode::LrfdCaseFailure:
        case WarningCode::SoftClayStrengthUS:
        case WarningCode::SoftClayStrengthSI:
        case WarningCode::StiffClayFreeWaterLowUS:
        case WarningCode::StiffClayFreeWaterHighUS:
        case WarningCode::StiffClayFreeWaterLowSI:
        case WarningCode::StiffClayFreeWaterHighSI:
        case WarningCode::StiffClayNoWaterLowUS:
        case WarningCode::StiffClayNoWaterHighUS:
        case WarningCode::StiffClayNoWaterLowSI:
        case WarningCode::StiffClayNoWaterHighSI:
        case WarningCode::WeakRockQuLowUS:
        case WarningCode::WeakRockQuHighUS:
        case WarningCode::WeakRockQuLowSI:
        case WarningCode::WeakRockQuHighSI:
        case WarningCode::StiffClayNoWaterKLowUS:
        case WarningCode::StiffClayNoWaterKHighUS:
        case WarningCode::StiffClayNoWaterKLowSI:
        case WarningCode::StiffClayNoWaterKHighSI: return true;
    }
    return false;
}

// Fixture for the tests that call the recorder, the summary writer and the return value function
// without a whole run. GoogleTest makes a new fixture object for each test, but the state under
// test sits behind model(), report() and msg() and outlives that object, so it has to be reset
// explicitly.
class WarningLog : public ::testing::Test {
protected:
    // Resets the model and sends report and messages to memory, so that report().contents() can be
    // compared without files. It is also called by hand inside a loop further down, so it must
    // stay repeatable within one test.
    void SetUp() override {
        reset_model();
        report().to_memory();
        msg().to_memory();
    }
    // Returns a reference, so that a test which assigns through log() changes the model itself.
    // With plain auto the tests would read and write a copy.
    static auto& log() { return model().warnings; }
    // What the set-up of a new run clears (the log and the count of the last
    // recording are kept).
    static void new_run() {
        // Clears the counts of all codes in one go. i_Warning_Log and i_Num_Warnings are
        // deliberately left alone, because the return value tests depend on stale entries there.
        log().i_Warning_Count.fill(0);
        // Without this a text printed in the previous run would be left out of the next summary,
        // which would then show the count line alone.
        Clear_Warning_Text_Flags();
        // Starts the report afresh, so that a comparison after new_run() sees only what the new
        // run wrote.
        report().to_memory();
    }
};

// The slot in the log is the code's own new count, not a running total. Three recordings of 3041
// fill slots 1 to 3; the first 302 has count 1 and overwrites slot 1, which leaves -302, -3041,
// -3041.
TEST_F(WarningLog, LogIsIndexedByTheNewCountOfTheCode) {
    Record_Warning(WarningCode::SoftClayStrengthUS);
    Record_Warning(WarningCode::SoftClayStrengthUS);
    Record_Warning(WarningCode::SoftClayStrengthUS);
    Record_Warning(WarningCode::ReeseSandFriction);
    EXPECT_EQ(log().i_Warning_Count(3041), 3);
    EXPECT_EQ(log().i_Warning_Count(302), 1);
    EXPECT_EQ(log().i_Warning_Log(1), -302);
    EXPECT_EQ(log().i_Warning_Log(2), -3041);
    EXPECT_EQ(log().i_Warning_Log(3), -3041);
    // Four warnings were recorded, yet slot 4 is still empty, since no single code has reached a
    // count of 4.
    EXPECT_EQ(log().i_Warning_Log(4), 0);
    EXPECT_EQ(log().i_Num_Warnings, 1);  // the count of the code just recorded

    // Has to come after the check above: the summary replaces i_Num_Warnings, so the count of the
    // last recorded code (1, for 302) can no longer be read afterwards.
    Write_Warning_Summary();
    EXPECT_EQ(log().i_Num_Warnings, 2);  // now the number of codes
    // ascending code order: 302 before 3041
    EXPECT_EQ(report().contents(), kHeading +
                                       "The following warning was reported 1 times\n\n" + kText302 +
                                       "The following warning was reported 3 times\n\n" + kText3041);
}

// Covers the two cases in which a count line stands without a text below it: a code that has no
// text, and a text already printed in the same run.
TEST_F(WarningLog, EachTextIsPrintedOnceAndCodesWithoutTextGetTheCountLine) {
    Record_Warning(WarningCode::SoftClayStrengthUS);
    // Written straight into the counts because Record_Warning refuses 500. As 500 is below 3041,
    // its bare count line is expected first, directly followed by the line and text of 3041.
    log().i_Warning_Count(500) = 1;  // a count without a text: no warning code records 500
    Write_Warning_Summary();
    EXPECT_EQ(report().contents(), kHeading +
                                       "The following warning was reported 1 times\n\n" +
                                       "The following warning was reported 1 times\n\n" + kText3041);
    // a second summary in the same run: the text is not repeated
    report().to_memory();
    // The first summary left the counts in place but marked the text as printed, so both count
    // lines come again and the text of 3041 does not.
    Write_Warning_Summary();
    EXPECT_EQ(report().contents(), kHeading +
                                       "The following warning was reported 1 times\n\n"
                                       "The following warning was reported 1 times\n\n");
}

// Every code of WarningCode has its row in kSummaryTexts and prints exactly
// that text, with the decimal point and with the decimal comma (the numbers of
// the texts keep their point).
TEST_F(WarningLog, EveryWarningCodePrintsItsSummaryTextByteForByte) {
    int codes = 0;
    // C++ offers no way to list the values of an enumeration, so the test tries each number up to
    // kMaxWarningCode and lets is_warning_code pick the real ones.
    for (int n = 1; n <= kMaxWarningCode; ++n) {
        if (!is_warning_code(n)) continue;
        ++codes;
        const auto code = static_cast<WarningCode>(n);
        int rows = 0;
        // The comparison yields 0 or 1, so the sum is the number of rows with this code: 0 shows a
        // forgotten row, 2 a duplicate.
        for (const SummaryTextRow& r : kSummaryTexts) rows += r.code == code;
        EXPECT_EQ(rows, 1) << "warning " << n << " needs one row in kSummaryTexts";
        // Without exactly one row there is no clear text to compare with. Skipping the code keeps
        // one mistake from raising further failures, and the remaining codes are still checked.
        if (rows != 1) continue;
        for (bool comma : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (comma ? ", decimal comma" : ", decimal point"));
            // GoogleTest calls SetUp once per test, not once per pass. Without this call the
            // second pass for a code would find it already counted and its text already printed,
            // and would report 2 times with no text.
            SetUp();
            // Set in both passes, to false as well as true, so that no pass depends on the setting
            // the previous one left.
            report().set_decimal_comma(comma);
            // The text of 301 quotes the ignored line, so this code needs the recorder that takes
            // the line. The argument must be the same "Unit USCS" that stands in the table row.
            if (code == WarningCode::IgnoredOptionLine)
                Record_Ignored_Option_Line("Unit USCS");
            else
                Record_Warning(code);
            Write_Warning_Summary();
            EXPECT_EQ(report().contents(), kHeading + "The following warning was reported 1 times\n\n" + summary_text(code));
        }
    }
    // The loop goes from codes to rows; this goes the other way. A row whose code lies outside the
    // range walked above would be seen only here, as one row more than codes found. The cast
    // avoids comparing a signed with an unsigned number.
    EXPECT_EQ(codes, static_cast<int>(std::size(kSummaryTexts)));
}

TEST_F(WarningLog, CountStopsAt10000) {
    // One recording more than the limit. The last call must leave the count at 10000 and must not
    // need a log slot 10001.
    for (int k = 0; k < 10001; ++k) Record_Warning(WarningCode::MPhiPointLimit);
    EXPECT_EQ(log().i_Warning_Count(305), 10000);
    EXPECT_EQ(log().i_Num_Warnings, 10000);
    // Slot 10000 is the highest one in use, reached by the recording that brings the count to the
    // limit.
    EXPECT_EQ(log().i_Warning_Log(10000), -305);
    Write_Warning_Summary();
    EXPECT_NE(report().contents().find("The following warning was reported 10000 times\n"), std::string::npos);
    EXPECT_EQ(report().contents().find("10001"), std::string::npos);
}

TEST_F(WarningLog, NoCodeCountedWritesOnlyTheNoWarningLine) {
    // A non-zero start value shows that the summary works the number out again from the counts:
    // with no code counted it must become 0, and the heading must be missing as well.
    log().i_Num_Warnings = 4;  // left by an earlier call
    Write_Warning_Summary();
    EXPECT_EQ(log().i_Num_Warnings, 0);
    EXPECT_EQ(report().contents(), "\n\nNo error or warning messages were generated by this analysis.\n\n");
}

// A number cast to WarningCode that is none of its values is refused, and
// counts nothing.
TEST_F(WarningLog, ANumberThatIsNoWarningCodeIsAnInternalFailure) {
    // The numbers cover different ways to miss: gaps beside real codes (3043, 304), the textless
    // 500 used above, a code negated as the log stores it (-3041), zero, a number beyond the count
    // limit, and the smallest int, which cannot be negated without overflow.
    for (int n : {3043, 304, 500, -3041, 0, 10001, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(Record_Warning(static_cast<WarningCode>(n)), InternalError);
    }
    // ASSERT stops at the first code with a count, where EXPECT could print a failure for each
    // further code.
    for (int c = 1; c <= kMaxWarningCode; ++c) ASSERT_EQ(log().i_Warning_Count(c), 0) << c;
    EXPECT_EQ(log().i_Num_Warnings, 0);
}

// Return value of a run that ended with status 0 and all cases converged.
TEST_F(WarningLog, ReturnValueComesFromThisRunsCounts) {
    // One analysis case, and the calls below pass 1 as first argument, so no case is without a
    // solution and the result is left to the warnings.
    model().counters.i_Number_of_Analysis_Cases = 1;

    // first call: 3041 five times -> log 1..5 = -3041
    for (int k = 0; k < 5; ++k) Record_Warning(WarningCode::SoftClayStrengthUS);
    Write_Warning_Summary();
    // With a single code counted the result is that code negated, however often it occurred: five
    // times 3041 gives -3041.
    EXPECT_EQ(Run_Return_Value(1, true), -3041);

    // second call: only 302, once. The log now reads -302, -3041 x4; its last
    // non-zero entry names 3041, which did not occur in this run.
    new_run();
    // Its count starts again at 1 after new_run(), so only slot 1 of the log is overwritten and
    // slots 2 to 5 keep -3041 from the first call.
    Record_Warning(WarningCode::ReeseSandFriction);
    Write_Warning_Summary();
    // Proves that the stale entry is really there. Otherwise the next check could pass even if the
    // result were taken from the end of the log.
    EXPECT_EQ(log().i_Warning_Log(5), -3041);
    EXPECT_EQ(Run_Return_Value(1, true), -302);
    // its text is printed again: the flags belong to one run
    EXPECT_EQ(report().contents(), kHeading + "The following warning was reported 1 times\n\n" + kText302);

    // two distinct codes
    new_run();
    // As soon as two different codes are counted, the result is the general -300 and names neither
    // of them, although each occurred just once.
    Record_Warning(WarningCode::ReeseSandFriction);
    Record_Warning(WarningCode::SoftClayStrengthUS);
    Write_Warning_Summary();
    EXPECT_EQ(Run_Return_Value(1, true), -300);

    // warnings left over from an earlier call but none in this run
    new_run();
    // Stands for a number left by an earlier call. The summary sets it back to 0 because no code
    // is counted, and the return value follows.
    log().i_Num_Warnings = 1;
    Write_Warning_Summary();
    EXPECT_EQ(Run_Return_Value(1, true), 0);
}

// Walks up the order of precedence with one warning, 302, recorded throughout: each step adds a
// condition that must win over the ones before it.
TEST_F(WarningLog, ReturnValueOrder) {
    model().counters.i_Number_of_Analysis_Cases = 2;
    Record_Warning(WarningCode::ReeseSandFriction);
    Write_Warning_Summary();
    // Both cases are solved and 302 is counted, yet the second argument is false, so the result is
    // 0 and not -302.
    EXPECT_EQ(Run_Return_Value(2, false), 0);     // no warnings at the end of the run
    // Only 1 of the 2 cases is solved, which gives -500 where the warning alone would give -302.
    EXPECT_EQ(Run_Return_Value(1, true), -500);   // a case without solution comes before the warnings
    // The stored status is returned unchanged, even though the unsolved case and the warning are
    // both still present.
    model().status.i_Run_Status = 210;
    EXPECT_EQ(Run_Return_Value(1, true), 210);    // a stored error comes first
    // All cases count as solved here and the warning is still recorded, so the 0 can come neither
    // from a missing warning nor from -500.
    model().status.i_Run_Status = -4;
    EXPECT_EQ(Run_Return_Value(2, true), 0);      // a negative status returns 0
}

// A whole run: the set-up of each call clears the counts and the printed-text
// flags, keeps the log, and a warning count left over from an earlier call
// brings neither the warning note nor a warning summary: the run recorded none.
TEST(WarningLogRun, SetUpClearsCountsAndTextFlags) {
    // Unlike the fixture tests, this one goes through the entry point and real files, so it gets a
    // directory of its own.
    const std::string dir = testing::temp_dir();
    testing::write_file(dir + "/input.qin", "");
    // First the input file with its full path, then the three output files by bare name. Those
    // names are resolved against the current directory, which is why the test changes into dir
    // before the run.
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");

    reset_model();
    // A reference into the model, so the checks after the run read what the run left there and not
    // the values set here.
    auto& w = model().warnings;
    // Imitates what an earlier call with two warnings 302 leaves behind: count 2, slots 1 and 2
    // filled, the text marked as printed.
    w.i_Warning_Count(302) = 2;
    w.i_Warning_Log(1) = -302;
    w.i_Warning_Log(2) = -302;
    w.b_Warning_Text_Printed(302) = true;
    w.i_Num_Warnings = 2;

    // The current directory belongs to the whole process, so it is saved here and put back after
    // the run, before the checks; later tests would otherwise run inside dir.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    testing::collect_run_input(dir);
    const int value = ZUV(10002, 1);
    std::filesystem::current_path(before);

    // The input file is empty, so the run ends with an input error, and its value is returned
    // instead of one derived from warnings.
    EXPECT_EQ(value, 125);
    EXPECT_EQ(w.i_Warning_Count(302), 0);
    EXPECT_FALSE(w.b_Warning_Text_Printed(302));
    // The counterpart to the cleared count: the log entry from before the call is still there.
    EXPECT_EQ(w.i_Warning_Log(2), -302);
    EXPECT_EQ(w.i_Num_Warnings, 0);
    const std::string messages = testing::read_file(dir + "/out-messages.txt");
    const std::string report_text = testing::read_file(dir + "/out-report.txt");
    EXPECT_EQ(messages.find("The analysis ended with one or more warning messages."), std::string::npos);
    // The summary writer prints this sentence when no code is counted, as an earlier test shows.
    // Its absence means that the run ended without writing a summary at all.
    EXPECT_EQ(report_text.find("No error or warning messages were generated by this analysis."), std::string::npos);
    // The two checks above would also pass on empty files. Finding the error line shows that the
    // report was really written and read.
    EXPECT_NE(report_text.find("The analysis ended due to input error No. 25."), std::string::npos);
}

}  // namespace
}  // namespace qorel
