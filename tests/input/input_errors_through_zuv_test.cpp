// Every input error of the reader ends a whole run through ZUV: its block stays
// in the report (no rewind after a reader error), the end line names the error
// and ZUV returns 100 + n (200 + n for the bar layout checks).
#include <gtest/gtest.h>

#include <string>

#include "core/codes.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// Runs faulty input files from start to end and checks how each run closes: the value returned,
// the block header in the report and the closing line in both output files. The inputs are joined
// from a first line, an OPTIONS block made by options(), and a faulty section or a shaft made by
// shaft(). One table drives all checks, and the error number and the wording of the closing line
// are derived from the expected return value, so a new case needs only its input, value and
// header.
std::string options(const std::string& units, const std::string& extra) {
    return "OPTIONS\nUnits " + units + "\nComputeEIOnly NO\n" + extra +
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\nEND OPTIONS\n";
}

// The OPTIONS block without a fault that precedes the section under test; the cases about options
// call options() or write their own block instead.
const std::string kUS = options("USCS", "");

// A drilled shaft of diameter D with a circle of n bundles of m bars of diameter db.
std::string shaft(const std::string& D, const std::string& n, const std::string& m, const std::string& db,
                  const std::string& cover) {
    // The values are passed as text and placed in the order the section reader takes them. The
    // SECTIONS keyword is included, so the result can follow an OPTIONS block directly. With a
    // diameter of 36.0 the radius is 18, which is why a cover of 20.0 fails.
    return "SECTIONS\n1\n1\n1\n50.0\n0.0\n" + D +
           "\n4000.0\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n" +
           n + "\n" + m + "\n0\n" + db + "\n1.0\n" + cover + "\n0.0\nUnconfined Section\n";
}

struct ErrorRun {
    const char* name;
    std::string input;    // the whole input data file
    // Carries the kind of error as well as its number: 143 is input error 43 and 243 is runtime
    // error 43, two different errors that share a number.
    int value;            // what ZUV returns
    // Matched as a part of the report, so it may leave out the stars around it, but letter case
    // counts: number 44 has its header in capitals.
    std::string header;   // the first line of the error block in the report
};

// Goes through the complete run and not the reader alone, so that the closing lines written after
// the reader has stopped are covered too.
TEST(InputErrorsThroughZuv, EachEndsTheRunWithItsCode) {
    const std::string tag = "QORELP10\n";
    // Each input should hold one fault that is met before any other. The shaft without diameter
    // also has bars of size 0.0, and its value 143 shows that the diameter is refused before the
    // bar checks, which would return 200 or more. The soil type case is built from
    // kNumInputSoilTypes + 1, so it stays outside the codes when a type is added. The input
    // without its END line is complete otherwise and fails only when the reader asks for more.
    const ErrorRun runs[] = {
        {"increments below 40", tag + options("USCS", "NumberPileIncrements\n39\n") + "END\n", 155,
         "**** Input Data Error No. 55 ****"},
        {"increments above 500", tag + options("USCS", "NumberPileIncrements\n501\n") + "END\n", 156,
         "**** Input Data Error No. 56 ****"},
        {"iteration limit below 30", tag + "OPTIONS\nUnits USCS\nIterationsLimit\n29\nEND OPTIONS\nEND\n", 181,
         "Input Data Error No. 81"},
        {"deflection limit of zero", tag + "OPTIONS\nUnits USCS\nMaxDeflectionLimit\n0.0\nEND OPTIONS\nEND\n", 175,
         "Input Data Error No. 75"},
        {"US tolerance too small", tag + "OPTIONS\nUnits USCS\nConvergenceTolerance\n1.0E-21\nEND OPTIONS\nEND\n", 165,
         "Input Data Error No. 65"},
        {"US tolerance too large", tag + "OPTIONS\nUnits USCS\nConvergenceTolerance\n0.2\nEND OPTIONS\nEND\n", 166,
         "Input Data Error No. 66"},
        {"SI tolerance too small", tag + "OPTIONS\nUnits SI\nConvergenceTolerance\n1.0E-22\nEND OPTIONS\nEND\n", 167,
         "Input Data Error No. 67"},
        {"SI tolerance too large", tag + "OPTIONS\nUnits SI\nConvergenceTolerance\n0.003\nEND OPTIONS\nEND\n", 168,
         "Input Data Error No. 68"},
        {"unrecognised keyword line", tag + kUS + "SOIL LAYER\nEND\n", 199, "***** Input Error No. 99 *****"},
        {"no LRFD combination", tag + kUS + "LRFD FACTORS AND CASES\n0\nEND\n", 194, "Input Data Error No. 94"},
        {"LRFD combination without load factors",
         tag + kUS + "LRFD FACTORS AND CASES\n1\n1, 0,0,0,0,0,0,0,0,0,0,0,0,0, 0.9, 0.9\nStrength I\nEND\n", 172,
         "Input Data Error No. 72"},
        {"no LRFD load group", tag + kUS + "LRFD LOADS\n0\nEND\n", 198, "Input Data Error No. 98"},
        {"LRFD group out of order", tag + kUS + "LRFD LOADS\n1\n2, 1, 1000.0, 0.0, 0.0, 0\nEND\n", 197,
         "Input Data Error No. 97"},
        {"LRFD distributed points out of order",
         tag + kUS + "LRFD LOADS\n1\n1, 1, 1000.0, 0.0, 0.0, 2\n1, 0.0, 1.0\n3, 10.0, 1.0\nEND\n", 196,
         "Input Data Error No. 96"},
        {"LRFD group with one distributed point", tag + kUS + "LRFD LOADS\n1\n1, 1, 1000.0, 0.0, 0.0, 1\nEND\n", 195,
         "Input Data Error No. 95"},
        {"soil movement profile of one point",
         tag + options("USCS", "UseSoilMovement ONE\n") + "SOIL MOVEMENTS\n1\n1, 0.0, 1.0\nEND\n", 153,
         "Input Data Error No. 53"},
        {"bar wider than the shaft", tag + kUS + shaft("36.0", "12", "1", "40.0", "3.0") + "END\n", 239,
         "**** Runtime Error No. 39 ****"},
        {"shaft of no diameter: refused with its value before the bar layout is placed",
         tag + kUS + shaft("0.0", "12", "1", "0.0", "3.0") + "END\n", 143, "**** Input Data Error No. 43 ****"},
        {"bars without cover", tag + kUS + shaft("36.0", "12", "1", "1.128", "0.0") + "END\n", 241,
         "**** Runtime Error No. 41 ****"},
        {"no bar bundle", tag + kUS + shaft("36.0", "0", "1", "1.128", "3.0") + "END\n", 242,
         "**** Runtime Error No. 42 ****"},
        {"four bars in a bundle", tag + kUS + shaft("36.0", "12", "4", "1.128", "3.0") + "END\n", 243,
         "**** Runtime Error No. 43 ****"},
        {"cover larger than the radius", tag + kUS + shaft("36.0", "12", "1", "1.128", "20.0") + "END\n", 244,
         "**** RUNTIME ERROR NO. 44 ****"},
        {"more soil layers than the table", tag + kUS + "SOIL LAYERS\n41\nEND\n", 132, "**** Input Data Error No. 32 ****"},
        {"soil type outside the codes",
         tag + kUS + "SOIL LAYERS\n1\n" + std::to_string(kNumInputSoilTypes + 1) + ", 0.0, 10.0\nEND\n", 133,
         "**** Input Data Error No. 33 ****"},
        {"unreadable number", tag + "OPTIONS\nNumberPileIncrements\nten\nEND OPTIONS\nEND\n", 134,
         "**** Input Data Error No. 34 ****"},
        {"end of file before END", tag + kUS, 134, "**** Input Data Error No. 34 ****"},
        {"not an input data file", "QORELP11\n" + kUS + "END\n", 135, "**** Input Data Error No. 35 ****"},
    };
    for (const ErrorRun& e : runs) {
        SCOPED_TRACE(e.name);
        const auto r = testing::run_input(e.input);
        EXPECT_EQ(r.value, e.value);
        EXPECT_NE(r.report.find(e.header), std::string::npos) << r.report;
        // Takes the error number out of the return value: 155 gives 55 and 239 gives 39. This
        // holds while the numbers stay below 100.
        const int n = e.value % 100;
        // Values below 200 are input errors and the others are runtime errors from the bar layout
        // checks; the closing line names the kind.
        const std::string end_line = e.value < 200 ? "The analysis ended due to input error No. " + std::to_string(n) + "."
                                                   : "The analysis ended due to runtime error No. " + std::to_string(n) + ".";
        // The closing line has to reach both the message file and the report.
        EXPECT_NE(r.messages.find(end_line), std::string::npos) << r.messages;
        EXPECT_NE(r.report.find(end_line), std::string::npos) << r.report;
        // Only input errors add the INP line to the report. Its fixed beginning is enough here,
        // since the closing line has already confirmed the number. A runtime error must not leave
        // this line at all.
        if (e.value < 200)
            EXPECT_NE(r.report.find("Qorel ended prematurely due to input error number INP00"), std::string::npos);
        else
            EXPECT_EQ(r.report.find("Qorel ended prematurely"), std::string::npos);
    }
}

}  // namespace
}  // namespace qorel
