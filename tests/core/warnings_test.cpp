// Warning log and warning summary, and the part of the run's return value that
// the warnings decide.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "core/codes.hpp"
#include "core/internal_error.hpp"
#include "core/state.hpp"
#include "core/warnings.hpp"
#include "driver/run_driver.hpp"
#include "support/run_fixture.hpp"

extern "C" int ZUV(int version, int decimal_mode);

namespace qorel {

namespace {

const std::string kRule(80, '-');
const std::string kHeading = "\n" + kRule + "\n" + std::string(27, ' ') + "Summary of Warning Messages\n" + kRule + "\n\n";

const std::string kText302 =
    "\n"
    "**** Warning ****\n"
    "\n"
    "An unreasonable value was input for friction angle has been specified\n"
    "for a soil layer defined uisng the sand criteria. The input value is\n"
    "either smaller than 20 degrees or higher than 48 degrees. The input\n"
    "data should be checked for correctness.\n"
    "\n";

const std::string kText3041 =
    "\n"
    "**** Warning ****\n"
    "\n"
    "An unreasonable input value for shear strength has been specified for a soil\n"
    "defined using the soft clay criteria. The input value is greater than 1250 psf. \n"
    "Please check your input data for correctness.\n"
    "\n";

const std::string kText3042 =
    "\n"
    "**** Warning ****\n"
    "\n"
    "An unreasonable input value for shear strength has been specified for a soil\n"
    "defined using the soft clay criteria. The input value is greater than 59.85 kPa. \n"
    "Please check your input data for correctness.\n"
    "\n";

const std::string kText356 =
    "WARNING:  The maximum compression loading specified for the pile buckling \n"
    "          analysis exceeds the structural capacity of the pile. The maximum \n"
    "          compression loading has been reduced to the axial compression \n"
    "          capacity of the pile.\n"
    "\n";

// The summary text of a warning code, byte for byte, trailing blanks kept.
struct SummaryTextRow {
    WarningCode code;
    const std::string& text;
};

const SummaryTextRow kSummaryTexts[] = {
    {WarningCode::ReeseSandFriction, kText302},
    {WarningCode::SoftClayStrengthUS, kText3041},
    {WarningCode::SoftClayStrengthSI, kText3042},   // the number of the text keeps its point
    {WarningCode::BucklingLoadReduced, kText356},  // no heading of stars, no blank line before
};

// True for a value of WarningCode. The switch names every code and has no
// default, so that a new code stops the build here until it is listed, and
// the test below then asks for its summary text.
bool is_warning_code(int n) {
    switch (static_cast<WarningCode>(n)) {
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

class WarningLog : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model();
        report().to_memory();
        msg().to_memory();
    }
    static auto& log() { return model().warnings; }
    // What the set-up of a new run clears (the log and the count of the last
    // recording are kept).
    static void new_run() {
        log().i_Warning_Count.fill(0);
        Clear_Warning_Text_Flags();
        report().to_memory();
    }
};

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
    EXPECT_EQ(log().i_Warning_Log(4), 0);
    EXPECT_EQ(log().i_Num_Warnings, 1);  // the count of the code just recorded

    Write_Warning_Summary();
    EXPECT_EQ(log().i_Num_Warnings, 2);  // now the number of codes
    // ascending code order: 302 before 3041
    EXPECT_EQ(report().contents(), kHeading +
                                       "The following warning was reported 1 times\n\n" + kText302 +
                                       "The following warning was reported 3 times\n\n" + kText3041);
}

TEST_F(WarningLog, EachTextIsPrintedOnceAndCodesWithoutTextGetTheCountLine) {
    Record_Warning(WarningCode::SoftClayStrengthUS);
    Record_Warning(-500);  // no text for this code
    Write_Warning_Summary();
    EXPECT_EQ(report().contents(), kHeading +
                                       "The following warning was reported 1 times\n\n" +
                                       "The following warning was reported 1 times\n\n" + kText3041);
    // a second summary in the same run: the text is not repeated
    report().to_memory();
    Write_Warning_Summary();
    EXPECT_EQ(report().contents(), kHeading +
                                       "The following warning was reported 1 times\n\n"
                                       "The following warning was reported 1 times\n\n");
}

TEST_F(WarningLog, EachCodeHasItsSummaryTextWithTheDecimalPointAndTheDecimalComma) {
    for (const SummaryTextRow& r : kSummaryTexts) {
        for (bool comma : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(r.code)) + (comma ? ", decimal comma" : ", decimal point"));
            SetUp();
            report().set_decimal_comma(comma);
            Record_Warning(r.code);
            Write_Warning_Summary();
            EXPECT_EQ(report().contents(), kHeading + "The following warning was reported 1 times\n\n" + r.text);
        }
    }
}

TEST_F(WarningLog, EveryWarningCodeHasASummaryText) {
    const std::string count_only = kHeading + "The following warning was reported 1 times\n\n";
    int codes = 0;
    for (int n = 1; n <= kMaxWarningCode; ++n) {
        if (!is_warning_code(n)) continue;
        ++codes;
        SCOPED_TRACE(n);
        SetUp();
        Record_Warning(static_cast<WarningCode>(n));
        Write_Warning_Summary();
        const std::string summary = report().contents();
        ASSERT_EQ(summary.rfind(count_only, 0), 0u) << summary;
        EXPECT_GT(summary.size(), count_only.size() + 1) << "warning " << n << " has no summary text in core/warnings.cpp";
    }
    EXPECT_GT(codes, 0);
}

TEST_F(WarningLog, CountStopsAt10000) {
    for (int k = 0; k < 10001; ++k) Record_Warning(WarningCode::MPhiPointLimit);
    EXPECT_EQ(log().i_Warning_Count(305), 10000);
    EXPECT_EQ(log().i_Num_Warnings, 10000);
    EXPECT_EQ(log().i_Warning_Log(10000), -305);
    Write_Warning_Summary();
    EXPECT_NE(report().contents().find("The following warning was reported 10000 times\n"), std::string::npos);
    EXPECT_EQ(report().contents().find("10001"), std::string::npos);
}

TEST_F(WarningLog, NoCodeCountedWritesOnlyTheNoWarningLine) {
    log().i_Num_Warnings = 4;  // left by an earlier call
    Write_Warning_Summary();
    EXPECT_EQ(log().i_Num_Warnings, 0);
    EXPECT_EQ(report().contents(), "\n\nNo error or warning messages were generated by this analysis.\n\n");
}

TEST_F(WarningLog, CodeWithoutACounterIsAnInternalFailure) {
    EXPECT_THROW(Record_Warning(0), InternalError);
    EXPECT_THROW(Record_Warning(-10001), InternalError);
    EXPECT_THROW(Record_Warning(std::numeric_limits<int>::min()), InternalError);
}

// Return value of a run that ended with status 0 and all cases converged.
TEST_F(WarningLog, ReturnValueComesFromThisRunsCounts) {
    model().counters.i_Number_of_Analysis_Cases = 1;

    // first call: 3041 five times -> log 1..5 = -3041
    for (int k = 0; k < 5; ++k) Record_Warning(WarningCode::SoftClayStrengthUS);
    Write_Warning_Summary();
    EXPECT_EQ(Run_Return_Value(1, true), -3041);

    // second call: only 302, once. The log now reads -302, -3041 x4; its last
    // non-zero entry names 3041, which did not occur in this run.
    new_run();
    Record_Warning(WarningCode::ReeseSandFriction);
    Write_Warning_Summary();
    EXPECT_EQ(log().i_Warning_Log(5), -3041);
    EXPECT_EQ(Run_Return_Value(1, true), -302);
    // its text is printed again: the flags belong to one run
    EXPECT_EQ(report().contents(), kHeading + "The following warning was reported 1 times\n\n" + kText302);

    // two distinct codes
    new_run();
    Record_Warning(WarningCode::ReeseSandFriction);
    Record_Warning(WarningCode::SoftClayStrengthUS);
    Write_Warning_Summary();
    EXPECT_EQ(Run_Return_Value(1, true), -300);

    // warnings left over from an earlier call but none in this run
    new_run();
    log().i_Num_Warnings = 1;
    Write_Warning_Summary();
    EXPECT_EQ(Run_Return_Value(1, true), 0);
}

TEST_F(WarningLog, ReturnValueOrder) {
    model().counters.i_Number_of_Analysis_Cases = 2;
    Record_Warning(WarningCode::ReeseSandFriction);
    Write_Warning_Summary();
    EXPECT_EQ(Run_Return_Value(2, false), 0);     // no warnings at the end of the run
    EXPECT_EQ(Run_Return_Value(1, true), -500);   // a case without solution comes before the warnings
    model().status.i_Run_Status = 210;
    EXPECT_EQ(Run_Return_Value(1, true), 210);    // a stored error comes first
    model().status.i_Run_Status = -4;
    EXPECT_EQ(Run_Return_Value(2, true), 0);      // a negative status returns 0
}

// A whole run: the set-up of each call clears the counts and the printed-text
// flags, keeps the log, and a warning count left over from an earlier call
// brings neither the warning note nor a warning summary: the run recorded none.
TEST(WarningLogRun, SetUpClearsCountsAndTextFlags) {
    const std::string dir = testing::temp_dir();
    testing::write_file(dir + "/input.qin", "");
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");

    reset_model();
    auto& w = model().warnings;
    w.i_Warning_Count(302) = 2;
    w.i_Warning_Log(1) = -302;
    w.i_Warning_Log(2) = -302;
    w.b_Warning_Text_Printed(302) = true;
    w.i_Num_Warnings = 2;

    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const int value = ZUV(10002, 1);
    std::filesystem::current_path(before);

    EXPECT_EQ(value, 125);
    EXPECT_EQ(w.i_Warning_Count(302), 0);
    EXPECT_FALSE(w.b_Warning_Text_Printed(302));
    EXPECT_EQ(w.i_Warning_Log(2), -302);
    EXPECT_EQ(w.i_Num_Warnings, 0);
    const std::string messages = testing::read_file(dir + "/out-messages.txt");
    const std::string report_text = testing::read_file(dir + "/out-report.txt");
    EXPECT_EQ(messages.find("The analysis ended with one or more warning messages."), std::string::npos);
    EXPECT_EQ(report_text.find("No error or warning messages were generated by this analysis."), std::string::npos);
    EXPECT_NE(report_text.find("The analysis ended due to input error No. 25."), std::string::npos);
}

}  // namespace
}  // namespace qorel
