// The control sections of the special analyses: how many lines each reads for
// its data, the option gates of pushover and buckling, and counts above the 101
// points the analyses hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/state.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// Feeds short input texts to the reader and checks what comes back. A text is built from file(),
// which adds the tag line and END, and often from options(), then passed to
// testing::read_input_only. The returned status is 0 for a normal read and 100 plus the error
// number for an input error, so error 32 gives 132. The parsed values are then taken from model()
// and the written text from report() and msg(). These hold the outcome of the latest read, so
// checks must come before the next one.
std::string file(const std::string& body) { return "QORELP10\n" + body + "END\n"; }

// Left open on purpose: there is no END OPTIONS here, so options() can add further option lines
// before closing the section.
const std::string kOptions =
    "OPTIONS\nUnits SI\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54e-7\n";
std::string options(const std::string& lines) { return kOptions + lines + "END OPTIONS\n"; }
// Built from kOptions during static initialisation, so it must stay below kOptions in this file.
// Objects of one file are initialised in the order they are defined.
const std::string kPushoverOn = options("ComputePushover YES\n");
const std::string kBucklingOn = options("ComputePileBuckling YES\n");

std::string ended(const std::string& code) { return "\n\nQorel ended prematurely due to input error number " + code + "\n"; }

// Each section is followed directly by END: a section that reads one line too
// many or too few ends with an error instead of status 0.
TEST(ReadControlSections, EachSectionReadsExactlyItsLines) {
    // The check runs after the body has been read, and looks at the values that show which line
    // went into which field.
    struct Case {
        const char* name;
        std::string body;
        std::function<void(const Model&)> check;
    };
    const Case cases[] = {
        {"stiffness, method 0: three lines", "FOUNDATION STIFFNESS\n0\n101\n1\n",
         [](const Model& m) {
             EXPECT_EQ(m.kmatrix.i_Kmatrix_Method, 0);
             EXPECT_EQ(m.kmatrix.i_Num_Kmatrix_Points, 101);
             EXPECT_EQ(m.kmatrix.i_Kmatrix_Distribution, 1);
         }},
        {"stiffness, method 2: five lines", "FOUNDATION STIFFNESS\n2\n10\n0\n0.05\n0.01\n",
         [](const Model& m) {
             // Method 2 adds two lines after the distribution, deflection first and rotation
             // second. The different values 0.05 and 0.01 would expose a swap.
             EXPECT_EQ(m.kmatrix.i_Kmatrix_Method, 2);
             EXPECT_EQ(m.kmatrix.rd_Kmatrix_Max_Deflection, 0.05);
             EXPECT_EQ(m.kmatrix.rd_Kmatrix_Max_Rotation, 0.01);
         }},
        {"stiffness is read without its option", options("ComputeKmatrix NO\n") + "FOUNDATION STIFFNESS\n1\n5\n0\n",
         [](const Model& m) {
             // Unlike pushover and buckling, this section has no gate: with ComputeKmatrix NO the
             // count 5 is still stored.
             EXPECT_FALSE(m.options.b_ComputeKmatrix);
             EXPECT_EQ(m.kmatrix.i_Num_Kmatrix_Points, 5);
         }},
        {"pushover, distribution 2 with 4 steps: 8 lines",
         kPushoverOn + "PILE PUSHOVER ANALYSIS DATA\n2\n2\n4\n0.01\n0.02\n0.04\n0.08\n500\n",
         [](const Model& m) {
             // Three leading lines, four deflections and the thrust make 3 + 4 + 1 = 8. The thrust
             // comes last, so a step loop that is one short would store 0.08 as the thrust instead
             // of 500.
             const auto& p = m.pushover;
             EXPECT_EQ(p.i_Pushover_BC, 2);
             EXPECT_EQ(p.i_Num_Pushover_Steps, 4);
             EXPECT_EQ(p.PushoverUserDeflection(1), 0.01);
             EXPECT_EQ(p.PushoverUserDeflection(4), 0.08);
             EXPECT_EQ(p.rd_Pushover_Axial_Thrust, 500.0);
         }},
        {"pushover, distribution 1: 6 lines, maximum first",
         kPushoverOn + "PILE PUSHOVER ANALYSIS DATA\n0\n1\n20\n0.1\n0.001\n250\n",
         [](const Model& m) {
             const auto& p = m.pushover;
             EXPECT_EQ(p.rd_Pushover_Max_Deflection, 0.1);
             EXPECT_EQ(p.rd_Pushover_Min_Deflection, 0.001);
             EXPECT_EQ(p.rd_Pushover_Axial_Thrust, 250.0);
         }},
        {"pushover, other distribution: 4 lines", kPushoverOn + "PILE PUSHOVER ANALYSIS DATA\n1\n7\n20\n300\n",
         [](const Model& m) {
             // An unlisted distribution code is stored as read, not rejected. With neither user
             // steps nor a maximum and minimum to read, the line after the count is the thrust.
             EXPECT_EQ(m.pushover.i_Pushover_Distribution, 7);
             EXPECT_EQ(m.pushover.rd_Pushover_Axial_Thrust, 300.0);
         }},
        {"pushover, distribution 2 with no step: 4 lines", kPushoverOn + "PILE PUSHOVER ANALYSIS DATA\n1\n2\n0\n300\n",
         [](const Model& m) { EXPECT_EQ(m.pushover.rd_Pushover_Axial_Thrust, 300.0); }},
        {"pushover, 101 user steps fit", kPushoverOn + "PILE PUSHOVER ANALYSIS DATA\n0\n2\n101\n" + [] {
             std::string s;
             for (int i = 1; i <= 101; ++i) s += std::to_string(i) + "e-3\n";
             return s;
         }() + "0\n",
         [](const Model& m) { EXPECT_EQ(m.pushover.PushoverUserDeflection(101), 0.101); }},
        {"buckling: always 7 lines", kBucklingOn + "PILE BUCKLING ANALYSIS DATA\n1\n101\n50\n0\n0.001\n0\n20000\n",
         [](const Model& m) {
             const auto& b = m.buckling;
             EXPECT_EQ(b.i_Buckling_BC, 1);
             EXPECT_EQ(b.i_Buckling_Num_Loads, 101);
             EXPECT_EQ(b.rd_Buckling_Shear, 50.0);
             EXPECT_EQ(b.rd_Buckling_Slope, 0.001);
             EXPECT_EQ(b.rd_Buckling_Max_Compression, 20000.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT rather than ASSERT, so a failing row does not keep the later rows from running.
        // The report text is printed to show which error stopped the read.
        EXPECT_EQ(testing::read_input_only(file(c.body)), 0) << report().contents();
        c.check(model());
    }
}

TEST(ReadControlSections, PushoverAndBucklingDataAreNotReadWithoutTheirOption) {
    struct Case {
        const char* name;
        std::string body;
    };
    const Case cases[] = {
        {"pushover option off", options("ComputePushover NO\n") + "PILE PUSHOVER ANALYSIS DATA\n0\n1\n20\n0.1\n0.001\n250\n"},
        {"pushover before its option", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n20\n0.1\n0.001\n250\n" + kPushoverOn},
        {"buckling option off", options("ComputePileBuckling NO\n") + "PILE BUCKLING ANALYSIS DATA\n0\n10\n1\n2\n3\n4\n5\n"},
        {"buckling before its option", "PILE BUCKLING ANALYSIS DATA\n0\n10\n1\n2\n3\n4\n5\n" + kBucklingOn},
    };
    // The error block quotes the offending line filled with blanks to 256 characters. That line is
    // the 0 after the section keyword, not the keyword itself, because a closed gate leaves the
    // data lines to be taken as keywords.
    std::string quoted = "0";
    quoted.resize(256, ' ');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing::read_input_only(file(c.body)), 199);
        EXPECT_NE(report().contents().find("***** Input Error No. 99 *****\n\n"
                                           "The following line is unrecognized or is out-of-order\n\n" +
                                           quoted + "\n"),
                  std::string::npos)
            << report().contents();
        // The counts stay 0 also in the rows where the option follows the data: the gate looks at
        // the options read so far, so the order of sections in the input matters.
        EXPECT_EQ(model().pushover.i_Num_Pushover_Steps, 0);
        EXPECT_EQ(model().buckling.i_Buckling_Num_Loads, 0);
    }
}

TEST(ReadControlSections, CountAbove101StopsTheRunWithItsLinesKept) {
    struct Case {
        const char* name;
        std::string body;
        std::string problem;  // the over-limit line of the section
        std::string what;     // the count named by Input Data Error No. 32
        int n;
    };
    // A row with an OPTIONS section must begin with it: the message check below looks at the first
    // character of the body, O, to decide whether the options progress line is expected.
    const Case cases[] = {
        {"stiffness points", "FOUNDATION STIFFNESS\n0\n102\n1\n", "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101",
         "stiffness matrix points", 102},
        {"pushover steps", kPushoverOn + "PILE PUSHOVER ANALYSIS DATA\n0\n2\n150\n",
         "Problem:  The number of pushover steps = 150 and exceeds the maximum of 101", "pushover steps", 150},
        {"buckling loads", kBucklingOn + "PILE BUCKLING ANALYSIS DATA\n0\n102\n",
         "Problem:  The number of pile buckling steps = 102 and exceeds the maximum of 101", "pile buckling loads", 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing::read_input_only(file(c.body)), 132);
        const std::string n = std::to_string(c.n);
        // The same block is expected in both the report and the message file, so it is built once
        // from the row's count and wording.
        const std::string block32 = "\n\n**** Input Data Error No. 32 ****\n\nProblem:  Number of " + c.what + " is " + n +
                                    ", more than the limit of 101.\nSolution: Reduce the number of " + c.what +
                                    " in the input data.\n\n";
        // Compares the whole report, which fixes the order too: heading, the section's own problem
        // line, the error 32 block, then the closing line.
        EXPECT_EQ(report().contents(), "**** INPUT ERROR ****\n\n" + c.problem + "\n" + block32 + ended("INP00032"));
        // The over-limit lines go to the report only.
        EXPECT_EQ(msg().contents(), "Input of data begun\n\n" + std::string(c.body[0] == 'O' ? "Reading analysis options\n" : "") + block32);
        // The count that would overrun the analysis tables is not stored.
        EXPECT_EQ(model().kmatrix.i_Num_Kmatrix_Points, 0);
        EXPECT_EQ(model().pushover.i_Num_Pushover_Steps, 0);
        EXPECT_EQ(model().buckling.i_Buckling_Num_Loads, 0);
    }
}

TEST(ReadControlSections, FileEndingInsideASectionIsInputError34) {
    // The first element is an explicit std::string because a braced list in a range-for needs one
    // common element type. The stiffness and buckling bodies are one line short; the pushover body
    // announces 3 steps but gives one deflection and no thrust.
    for (const std::string& body : {std::string("FOUNDATION STIFFNESS\n2\n10\n0\n0.05\n"),
                                    kPushoverOn + "PILE PUSHOVER ANALYSIS DATA\n0\n2\n3\n0.1\n",
                                    kBucklingOn + "PILE BUCKLING ANALYSIS DATA\n0\n10\n1\n2\n3\n4\n"}) {
        SCOPED_TRACE(body);
        // The tag line is added by hand because file() would append END, and the section would
        // then take END as its missing data line.
        EXPECT_EQ(testing::read_input_only("QORELP10\n" + body), 134);
        EXPECT_NE(report().contents().find("end of file reached before END"), std::string::npos);
    }
}

}  // namespace
}  // namespace qorel
