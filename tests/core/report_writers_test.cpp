// Report line writers: chapter headings, integers, labels and the open report
// line, written to a report held in memory.
#include <gtest/gtest.h>

#include <string>

#include "core/report_writers.hpp"
#include "core/state.hpp"

namespace qorel {
namespace {

// Compares everything the line writers put in the report, blanks and line ends included, with the
// expected text. Before each test the fixture resets the model and points the report at memory;
// the writers then append to one shared report, where a piece stays on the open line until
// something ends it. What a writer produces can therefore depend on the calls before it, and the
// tests read the contents only after the whole sequence.
class ReportWriters : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model();
        report().to_memory();
    }
    static std::string out() { return report().contents(); }
};

const std::string kRule(80, '-');

TEST_F(ReportWriters, HeadingCentredUnderColumn41) {
    struct Case {
        const char* name;
        std::string title;
        int blanks;  // column 41 - n/2, less one
    };
    const Case cases[] = {
        // n = 27: column 41 - 13 = 28
        {"27 characters", "Summary of Warning Messages", 27},
        // n = 47 (34 characters of text and 13 trailing blanks, which count): column 41 - 23 = 18
        {"47 characters with trailing blanks", "Output Summary for Load Case No. 1             ", 17},
        // n = 71: column 41 - 35 = 6
        {"71 characters", "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness", 5},
    };
    for (const Case& c : cases) {
        // Switching to memory again empties the report, so each title is compared alone.
        report().to_memory();
        Write_Centered_Heading(c.title);
        EXPECT_EQ(out(), "\n" + kRule + "\n" + std::string(static_cast<std::size_t>(c.blanks), ' ') + c.title + "\n" + kRule + "\n\n")
            << c.name;
    }
}

TEST_F(ReportWriters, HeadingEndsAnOpenLineInsteadOfABlankLine) {
    report().text("open piece");
    // The heading begins by ending the current line. On an empty line that yields the leading
    // blank line; here it only closes "open piece", and the rule follows at once.
    Write_Centered_Heading("Summary of Warning Messages");
    EXPECT_EQ(out(), "open piece\n" + kRule + "\n" + std::string(27, ' ') + "Summary of Warning Messages\n" + kRule + "\n\n");
}

TEST_F(ReportWriters, HeadingWithALengthUsesTheFirstCharacters) {
    // Centring uses the given length and not that of the whole text: 27 puts the title at column
    // 41 - 13 = 28, and the rest is dropped.
    Write_Centered_Heading("Summary of Warning Messages and more text", 27);
    EXPECT_EQ(out(), "\n" + kRule + "\n" + std::string(27, ' ') + "Summary of Warning Messages\n" + kRule + "\n\n");
}

TEST_F(ReportWriters, LengthLongerThanTheTextCentresOnTheLengthAndKeepsTheBlanks) {
    // a 47-character field holding 27 characters: column 41 - 23 = 18, the 20 blanks stay
    Write_Centered_Heading("Summary of Warning Messages", 47);
    // "Layer 1" has 7 characters, so a length of 10 adds 3 trailing blanks.
    Write_Text_End_Line("Layer 1", 10);
    EXPECT_EQ(out(), "\n" + kRule + "\n" + std::string(17, ' ') + "Summary of Warning Messages" + std::string(20, ' ') + "\n" + kRule +
                         "\n\nLayer 1   \n");
}

TEST_F(ReportWriters, IntegerWidthOutsideOneTo16IsTen) {
    Write_Integer(42, 0);
    End_Report_Line();
    // 17 is the first width above the range and falls back to 10, giving 8 blanks before 42, while
    // 16 below is still used as given, with 14 blanks.
    Write_Integer(42, 17);
    End_Report_Line();
    Write_Integer(42, 16);
    End_Report_Line();
    Write_Integer(-42, 3);
    // 123 needs three characters, so a width of 2 is filled with asterisks instead of widening the
    // field and shifting what follows.
    Write_Integer(123, 2);
    Write_Integer(7, 1);
    End_Report_Line();
    EXPECT_EQ(out(), "        42\n"
                     "        42\n"
                     "              42\n"
                     "-42**7\n");
}

TEST_F(ReportWriters, CenteredLabel) {
    const std::string label = "Shear(lbs)";  // 10 characters
    struct Case {
        int n;
        std::string want;
    };
    const Case cases[] = {
        {15, "   Shear(lbs)  "},       // ceil(5/2) = 3 before, floor(5/2) = 2 after
        {10, "Shear(lbs)"},
        {11, " Shear(lbs)"},
        {16, "   Shear(lbs)   "},
        {20, "     Shear(lbs)     "},
        {9, ""},                      // outside 10..20: nothing
        {21, ""},
    };
    for (const Case& c : cases) {
        report().to_memory();
        // The bars make the padding on both sides visible, and a refused width shows as "||".
        report().text("|");
        Write_Centered_Label(label, c.n);
        report().text("|").end_line();
        EXPECT_EQ(out(), "|" + c.want + "|\n") << "n = " << c.n;
    }
}

TEST_F(ReportWriters, TwoLineEndsAfterAnOpenPieceGiveTheLineAndOneEmptyLine) {
    Write_Text_10("Sand");
    Write_Real_Auto_Format(12.5, 12);
    End_Report_Line();
    // The first call ended the open line. This one and the next find nothing open, so each adds an
    // empty line.
    End_Report_Line();
    End_Report_Line();
    EXPECT_EQ(out(), "Sand         12.500000\n\n\n");
}

TEST_F(ReportWriters, TextAndUnitLabels) {
    // the unit label: one blank and the text without its trailing blanks, then the line ends
    Write_Real_Auto_Format(0.0, 12);
    Write_Unit_Label("in ");
    // The previous label already ended its line, so this one starts a new line with its single
    // leading blank.
    Write_Unit_Label("lbs/in  ");
    Write_Unit_Label("kN-m    ", 4);
    // full length, trailing blanks kept
    Write_Text_End_Line("kN-m ");
    // The first 16 characters end at the point of "No.", so the number is cut off.
    Write_Text_End_Line("Pile Section No. 12345", 16);
    Write_Blanks(3);
    // A count of zero writes nothing, which leaves the 3 blanks before x.
    Write_Blanks(0);
    Write_Text_End_Line("x");
    EXPECT_EQ(out(), "      0.0000 in\n"
                     " lbs/in\n"
                     " kN-m\n"
                     "kN-m \n"
                     "Pile Section No.\n"
                     "   x\n");
}

}  // namespace
}  // namespace qorel
