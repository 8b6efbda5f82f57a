// Printed p-y curves at requested depths through whole runs: the report chapter
// and blocks, plot records Line 6, 7 and 8, and the input errors for depths
// above the ground surface or below the pile tip.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/run_fixture.hpp"

namespace qorel::testing {
namespace {

// An elastic 24-in pile, 60 ft long, in soft clay (500 to 1000 psf, 55 pcf,
// eps50 0.01), with the requested depths (ft) and options added.
std::string soft_clay_input(const std::string& depths, const std::string& extra_options = "",
                            const std::string& extra_sections = "") {
    // Order matters here: extra_options lands inside the OPTIONS block, ahead of END OPTIONS, and
    // extra_sections between LOADING and the depths section. The depths text opens with its count
    // and must end in a newline, because END is appended directly to it.
    return "QORELP10\nTITLE\nElastic pile in soft clay\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n" +
           extra_options +
           "UseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
           "MaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\nPrintPYCurves YES\n"
           "END OPTIONS\nSECTIONS\n1\n1\n11\n60.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n"
           "SOIL LAYERS\n1\n1, 0.0, 60.0\n55.0, 500.0, 0.01\n55.0, 1000.0, 0.01\n"
           "LOADING\n1\n1, 1, 10000.0, 0.0, 0.0, 1\n" +
           extra_sections + "DEPTHS OF PRINTED P-Y CURVES\n" + depths + "END\n";
}

// The newline is dropped but blanks are kept, so column positions and trailing blanks survive into
// the comparisons below.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The whole line has to match, including padding and trailing blanks, so a change of field width
// in the report fails these checks even when the number is right.
bool has_line(const std::string& text, const std::string& line) {
    for (const std::string& l : lines_of(text))
        if (l == line) return true;
    return false;
}

std::string line_starting(const std::string& text, const std::string& start) {
    // With a start position of 0, rfind can match only at the beginning of the line. The first
    // such line wins, so the prefix must be long enough not to hit an earlier record.
    for (const std::string& l : lines_of(text))
        if (l.rfind(start, 0) == 0) return l;
    // A visible marker instead of an empty string makes a failed comparison say that no line had
    // the prefix.
    return "<none>";
}

TEST(PyCurvesAtDepths, SoftClayCurvesInTheReportAndThePlotFile) {
    const RunResult r = run_input(soft_clay_input("2\n1, 5.0\n2, 20.0\n"));
    // 130 is the value of a run stopped by a depth below the pile tip. The fatal check ends the
    // test there and shows the report.
    ASSERT_NE(r.value, 130) << r.report;
    EXPECT_NE(r.report.find("p-y Curves Reported for Specified Depths"), std::string::npos);
    EXPECT_TRUE(has_line(r.report, "p-y Curve Computed Using the Soft Clay Criteria for Static Loading"));
    EXPECT_TRUE(has_line(r.report, "Soil Layer Number                                      =            1"));
    // 5 ft below the head: c = 500 + 500 (5/60) = 541.667 psf.
    EXPECT_TRUE(has_line(r.report, "Depth of p-y curve below pile head                     =        5.000 ft"));
    EXPECT_TRUE(has_line(r.report, "Undrained cohesion                                     =      541.667 psf"));
    // The input has no batter and slope section, so the ground is level and the factor stays at 1.
    EXPECT_TRUE(has_line(r.report, "Sloping Ground Factor                                  =        1.000"));
    EXPECT_TRUE(has_line(r.report, "   y, inches         p, lbs/in   "));
    EXPECT_TRUE(has_line(r.report, "       0.00000           0.00000"));
    // The loading is static, so a cycle count must not appear under the curve.
    EXPECT_EQ(r.report.find("Number of cycles"), std::string::npos);

    EXPECT_EQ(line_starting(r.plot, "    2"),
              "    2" + std::string(99, ' ') + "Line 6 : number of output p-y curves");
    // Line 7: sci 15.7 depth in inches, int 5 points, label, curve number.
    EXPECT_EQ(line_starting(r.plot, "  6.0000000E+01   17"),
              "  6.0000000E+01   17" + std::string(84, ' ') +
                  "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_NE(r.plot.find("Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 2"), std::string::npos);
    EXPECT_EQ(line_starting(r.plot, "  0.0000000E+00  0.0000000E+00"),
              "  0.0000000E+00  0.0000000E+00" + std::string(74, ' ') + "Line 8(1): y(in), p(lb/in), for soft clay");
    EXPECT_NE(r.plot.find("Line 8(17): y(in), p(lb/in), for soft clay"), std::string::npos);
    EXPECT_EQ(r.plot.find("Line 6 : number of output p-y curves", r.plot.find("Line 6") + 1), std::string::npos);
}

TEST(PyCurvesAtDepths, SlopingGroundPrintsAPositiveAndANegativeCurve) {
    const RunResult r = run_input(soft_clay_input("1\n1, 10.0\n", "", "PILE BATTER AND SLOPE\n10.0\n0.0\n"));
    EXPECT_EQ(line_starting(r.plot, "    2"), "    2" + std::string(99, ' ') + "Line 6 : number of output p-y curves");
    // Line 7 with the direction after the point count; curve number 2 (i - 1) + d.
    EXPECT_EQ(line_starting(r.plot, "  1.2000000E+02   17    1"),
              "  1.2000000E+02   17    1" + std::string(79, ' ') +
                  "Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
    // The negative curve repeats the depth of 10 x 12 = 120 in and takes number 2 (1 - 1) + 2 = 2.
    EXPECT_EQ(line_starting(r.plot, "  1.2000000E+02   17    2"),
              "  1.2000000E+02   17    2" + std::string(79, ' ') +
                  "Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. 2");
    EXPECT_TRUE(has_line(r.report, "Direction of movement                                  =     Positive"));
    EXPECT_TRUE(has_line(r.report, "Direction of movement                                  =     Negative"));
    // t = 10 degrees: A = 1 / (1 + tan t) = 0.850, B = 1 / (1 - tan t) = 1.214.
    EXPECT_TRUE(has_line(r.report, "Positive-y Sloping Ground Factor                       =        0.850"));
    EXPECT_TRUE(has_line(r.report, "Negative-y Sloping Ground Factor                       =        1.214"));
}

TEST(PyCurvesAtDepths, DepthsOutsideThePileStopTheRun) {
    struct Case {
        std::string name;
        std::string depths;
        std::string extra;
        int value;
        // Compared as a whole line, so the blank that ends the ground surface message is part of
        // the expected text.
        std::string line;
    };
    const std::vector<Case> cases = {
        {"below the tip", "2\n1, 5.0\n2, 61.0\n", "", 130,
         "Input Point 2 at 61.00 ft was not printed because it is below the pile tip, at 60.00 ft"},
        {"above the ground surface", "1\n1, 1.0\n", "", 129, "Problem:  A depth above the ground surface was specified for the printing "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string input = soft_clay_input(c.depths);
        // The shared input puts the ground surface at the pile head, where a depth of 1 ft is
        // valid. Only this case moves the surface.
        if (c.value == 129) {
            // ground surface 2 ft below the pile head
            const std::string from = "1, 0.0, 60.0\n";
            // The text searched for must match the layer line of soft_clay_input exactly. If that
            // line changes, find returns npos and replace throws std::out_of_range.
            input.replace(input.find(from), from.size(), "1, 2.0, 60.0\n");
        }
        const RunResult r = run_input(input);
        EXPECT_EQ(r.value, c.value);
        EXPECT_TRUE(has_line(r.report, c.line)) << r.report;
        // The error number in the messages is the run value less 100: 130 gives No. 30 and 129
        // gives No. 29.
        EXPECT_NE(r.messages.find("**** Input Data Error No. " + std::to_string(c.value - 100) + " ****"), std::string::npos);
        // One bad depth suppresses the whole chapter, so the valid point at 5 ft in the first case
        // is not reported either.
        EXPECT_EQ(r.report.find("p-y Curves Reported for Specified Depths"), std::string::npos);
    }
    // A depth exactly at the tip is accepted.
    EXPECT_NE(run_input(soft_clay_input("1\n1, 60.0\n")).report.find("p-y Curves Reported"), std::string::npos);
}

TEST(PyCurvesAtDepths, SiStiffClayAndALayerWithoutAModel) {
    std::string input = read_file(std::string(QOREL_EXAMPLES_DIR) + "/sand_over_stiff_clay_si.qin");
    // 11 is the length of END OPTIONS; the switch has to go in before the block closes.
    input.replace(input.find("END OPTIONS"), 11, "PrintPYCurves YES\nEND OPTIONS");
    // rfind takes the last END, the one closing the input, since a forward search would stop at
    // END OPTIONS. The depths section must come before it.
    input.replace(input.rfind("END"), 3, "DEPTHS OF PRINTED P-Y CURVES\n2\n1, 2.0\n2, 10.0\nEND");
    const RunResult r = run_input(input);
    // One direction: Line 6 counts both depths, although the sand layer prints no curve yet.
    EXPECT_EQ(line_starting(r.plot, "    2"), "    2" + std::string(99, ' ') + "Line 6 : number of output p-y curves");
    EXPECT_EQ(r.plot.find("Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. 1"),
              std::string::npos);
    // The clay curve at 10 m keeps the number of its input point, 2, and is not renumbered to 1
    // because the point at 2 m printed nothing.
    EXPECT_NE(r.plot.find("Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. 2"),
              std::string::npos)
        << r.plot;
    EXPECT_NE(r.plot.find("Line 8(17): y(m),  p(kN/m),  for static stiff clay w/free water"), std::string::npos);
    EXPECT_TRUE(has_line(r.report, "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water"));
    // In SI the diameter is reported in millimeters, while the depth and the curve columns are in
    // meters.
    EXPECT_TRUE(has_line(r.report, "Pile diameter                                          =      610.000 mm"));
    EXPECT_TRUE(has_line(r.report, "Depth of p-y curve below pile head                     =       10.000 m"));
    EXPECT_TRUE(has_line(r.report, "   y, meters          p, kN/m    "));
}

}  // namespace
}  // namespace qorel::testing
