// The input cursor: free-format records over one or more lines, the tokens that
// integer and real fields take, the rest of a line after the last value, keyword
// and text lines, and Input Data Error No. 34 for what cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/state.hpp"
#include "input/input_records.hpp"
#include "support/comma_locale.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// Checks how the input cursor turns text into values and lines, by running small reader functions
// on fragments through testing::read_fragment. Those functions take no arguments and return
// nothing, so they leave their results in globals that the tests compare afterwards. Failures are
// judged by the status 134 and by the text in msg() and report().
struct Record {
    // No case expects -1 in any field, so a value the reader never assigned shows up as a
    // mismatch.
    int i = -1;
    double x = -1.0;
    double y = -1.0;
};
Record g_record;

// One record of an integer and two reals, as a section reader asks for it.
void read_one_record() {
    // Clears the values of the previous case, which could otherwise hide a field that was not
    // read.
    g_record = Record{};
    read_values("test record", g_record.i, g_record.x, g_record.y);
}

// Builds the whole expected block, blank lines included. The words "test record" are the label
// given to read_values, so the two must be changed together.
std::string block34(const std::string& second_line) {
    return "\n\n**** Input Data Error No. 34 ****\n\nProblem:  Unable to read test record from input line: \n" + second_line +
           "\nSolution: Correct the input data file.\n\n";
}

TEST(InputRecords, OneRecordOverLinesAndTokens) {
    struct Case {
        const char* name;
        std::string text;
        int i;
        double x;
        double y;
        std::string next;  // the first line the record left unread
    };
    // Tokens left on the line of the last value are dropped: after "2.5 9 words 1.0.0" the next
    // line is NEXT, although 1.0.0 is no number. The text <eof> stands for nothing left to read.
    // The case with -1.0D-999 must stay last, because the sign check after the loop looks at the
    // record it leaves; a comparison with 0.0 cannot tell -0.0 apart.
    const Case cases[] = {
        {"one line", "3 1.5 2.5\nNEXT\n", 3, 1.5, 2.5, "NEXT"},
        {"commas", "3,1.5,2.5\nNEXT\n", 3, 1.5, 2.5, "NEXT"},
        {"blanks, commas and tabs mixed", "  3 , 1.5,\t2.5  \nNEXT\n", 3, 1.5, 2.5, "NEXT"},
        {"over several lines with blank lines inside", "3\n\n1.5\n   \n2.5\nNEXT\n", 3, 1.5, 2.5, "NEXT"},
        {"rest of the last line ignored", "3 1.5\n2.5 9 words 1.0.0\nNEXT\n", 3, 1.5, 2.5, "NEXT"},
        {"D exponent", "3 1.5D2 -2.5d-1\nNEXT\n", 3, 150.0, -0.25, "NEXT"},
        {"E exponent and short forms", "+3 .5E+1 5.\n", 3, 5.0, 5.0, "<eof>"},
        {"integer tokens in real fields", "-7 10 -0\n", -7, 10.0, 0.0, "<eof>"},
        {"largest integer", "2147483647 1 2\n", 2147483647, 1.0, 2.0, "<eof>"},
        {"a real too small for a double is zero", "3 1e-400 -1.0D-999\n", 3, 0.0, 0.0, "<eof>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string next;
        EXPECT_EQ(testing::read_fragment(read_one_record, c.text, 1, nullptr, &next), 0) << msg().contents();
        EXPECT_EQ(g_record.i, c.i);
        // Exact comparison works because the expected reals, such as 150.0 and -0.25, have exact
        // binary forms.
        EXPECT_EQ(g_record.x, c.x);
        EXPECT_EQ(g_record.y, c.y);
        EXPECT_EQ(next, c.next);
    }
    // -1.0D-999 keeps its sign.
    EXPECT_TRUE(std::signbit(g_record.y));
}

TEST(InputRecords, UnreadableRecordOrEndOfFileIsInputError34) {
    struct Case {
        const char* name;
        std::string text;
        std::string second_line;  // the line quoted under the problem line
    };
    // The integer 2147483648 is one above the largest that the test before accepts. Blanks around
    // the bad token belong to the quoted line, so the line must be kept as it was read.
    const Case cases[] = {
        {"real token in the integer field", "3.0 1 2\n", "3.0 1 2"},
        {"exponent in the integer field", "1e2 1 2\n", "1e2 1 2"},
        {"integer beyond its range", "2147483648 1 2\n", "2147483648 1 2"},
        {"word in a real field, quoted as read", "3\n abc 2  \n", " abc 2  "},
        {"real too large for a double", "3 1e400 1\n", "3 1e400 1"},
        {"exponent without digits", "3 1.5E 1\n", "3 1.5E 1"},
        {"end of file inside the record", "3 1.5\n\n", "end of file reached before END"},
        {"empty file", "", "end of file reached before END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing::read_fragment(read_one_record, c.text), 134);
        // Equality and not a search: the message file holds the block alone, while the report
        // below also has the closing line with the number.
        EXPECT_EQ(msg().contents(), block34(c.second_line));
        EXPECT_EQ(report().contents(),
                  block34(c.second_line) + "\n\nQorel ended prematurely due to input error number INP00034\n");
    }
}

TEST(InputRecords, RealsReadWithAPointWhateverTheLocale) {
    testing::CommaLocale comma;
    // The test proves something only under a locale that writes a decimal comma; there the C
    // library's strtod would stop at the point and give 1 for 1.25.
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma installed";
    double v = 0.0;
    const bool ok = parse_real_token("1.25", v);
    EXPECT_TRUE(ok);
    EXPECT_EQ(v, 1.25);
}

std::string g_keyword;
std::string g_text;

void read_keyword_then_text() {
    // Stops after a failed keyword so that the status and block of that failure are not followed
    // by a second read.
    if (!Read_Keyword_Line(g_keyword, "keyword line")) return;
    static_cast<void>(Read_Text_Line(g_text, "text line"));  // the case compares the status
}

TEST(InputRecords, KeywordAndTextLines) {
    struct Case {
        const char* name;
        std::string text;
        std::string keyword;
        std::string line;
    };
    // The cut case has 300 and 260 characters for a limit of 256. The 44 characters over the limit
    // are dropped and not handed on, or the text line would begin with them.
    const Case cases[] = {
        {"trailing blanks of a keyword removed, of a text kept", "SOIL LAYERS   \n  Pile A  \n", "SOIL LAYERS", "  Pile A  "},
        {"a tab is not a blank", "KEY\t\nx\n", "KEY\t", "x"},
        {"a text line takes one line whatever it holds", "KEY\n\n", "KEY", ""},
        {"lines cut at 256 characters", std::string(300, 'k') + "\n" + std::string(260, 't') + "\n", std::string(256, 'k'),
         std::string(256, 't')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing::read_fragment(read_keyword_then_text, c.text), 0);
        EXPECT_EQ(g_keyword, c.keyword);
        EXPECT_EQ(g_text, c.line);
    }
    // With one line only, the keyword is read and the text line meets the end of the file; the
    // label in the message shows which of the two reads failed.
    EXPECT_EQ(testing::read_fragment(read_keyword_then_text, "KEY\n"), 134);
    EXPECT_NE(msg().contents().find("Problem:  Unable to read text line from input line: \nend of file reached before END\n"),
              std::string::npos);
}

}  // namespace
}  // namespace qorel
