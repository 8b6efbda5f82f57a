// Section computations through whole runs: the stage lines, the report notes
// and the plot records of sections given by their curves, elastic and
// elastic-plastic sections, and the input errors of the section stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.hpp"
#include "section/section_fixture.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

using testing::plot_line;
using testing::text_lines;

const char kOptionsUS[] =
    "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\nEND OPTIONS\n";

// Section 1 given by two moment-EI curves (0 and 100000 lbs), section 2 an
// elastic 24-in pipe, section 3 the same pipe with Mp = 1e7 in-lb; three
// thrust fractions for the stiffness-only run.
std::string ei_only_input(const std::string& thrust_2) {
    return std::string("QORELP10\nTITLE\nSections by curves and elastic properties\n\n\n\n\n") +
           "OPTIONS\nUnits USCS\nComputeEIOnly YES\n" + kOptionsUS +
           "SECTIONS\n3\n"
           "1\n13\n20.0\n0.0\n24.0\n2\n0.0\n2\n0.0\n5.0e10\n1.0e6\n4.0e10\n" + thrust_2 + "\n2\n2.0e5\n6.0e10\n2.0e6\n3.0e10\n"
           "2\n11\n20.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n"
           "3\n12\n20.0\n0.0\n0.0\n3\n29000000.0\n1.0e7\n1.0e7\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n"
           "AXIAL THRUST LOADS\n3\n1, 0.0\n2, 0.5\n3, 1.0\nEND\n";
}

TEST(SectionRuns, StiffnessOnlyRunWritesTheTablesOfEverySectionAndEndsNormally) {
    const auto r = testing::run_input(ei_only_input("100000.0"));
    EXPECT_EQ(r.value, 0) << r.messages;
    const auto plot = text_lines(r.plot);
    // Lines 1 and 2; section 1: 3b, 2 x (4b + 149 5b); sections 2 and 3: 3e/3f and 3 x (4 + 150 5)
    ASSERT_EQ(plot.size(), 2u + 301u + 454u + 454u) << r.plot.substr(0, 2000);
    EXPECT_EQ(plot[2], plot_line("    2", "Line 3b : Number of axial thrusts for input M-EI section"));
    EXPECT_EQ(plot[3], plot_line("  149            0.0000000E+00  1.0000000E+03",
                                 "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1"));
    // curve 2: a point of zero moment added in front, 2 intervals of 74 points
    EXPECT_EQ(plot[153], plot_line("  149            1.0000000E+02  2.0000000E+03",
                                   "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1"));
    EXPECT_EQ(plot[154 + 74], plot_line("  2.0000000E+02  6.0000000E+07  3.3333333E-06",
                                        "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=75"));
    // Section 2 starts again from the three thrusts of the input, not the curves' two.
    EXPECT_EQ(plot[303], plot_line("    3", "Line 3e : Number of axial thrusts for elastic section"));
    EXPECT_EQ(plot[304 + 2 * 151], plot_line("  150            1.0000000E+00  1.1089455E+11",
                                             "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section"));
    EXPECT_EQ(plot[757], plot_line("    3", "Line 3f : Number of axial thrusts for elastic-plastic section"));
    EXPECT_EQ(plot[758], plot_line("  150            0.0000000E+00  1.0000010E+04",
                                   "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section"));
    EXPECT_EQ(plot.back().substr(104), "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=3, AxLd#=3, Pnt#=150");

    const std::string expected_report_part =
        "Axial thrust force values were determined from input values\n\n"
        "Number of Pile Sections Analyzed = 3\n\n"
        "Pile Section No. 1:\n-------------------\n"
        "Moment-Curvature properties for Section 1 were determined from input nonlinear \n"
        "M-EI properties. Bending stiffness values for computations will be determined by \n"
        "interpolation along and in between curves using curvature and axial thrust values. \n\n"
        "Pile Section No. 2:\n-------------------\n"
        "Moment-curvature properties were derived from elastic section properties\n\n\n"
        "Pile Section No. 3:\n-------------------\n"
        "Moment-curvature properties were derived from elastic-plastic section properties\n\n\n";
    EXPECT_NE(r.report.find("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness\n"), std::string::npos)
        << r.report;
    EXPECT_NE(r.report.find(expected_report_part), std::string::npos) << r.report;

    EXPECT_NE(r.messages.find("Start computing nonlinear bending stiffness of EI only section 1\n"
                              "Completed computing nonlinear bending stiffness of EI only section 1\n\n"
                              "Start computing nonlinear bending stiffness of EI only section 2\n"),
              std::string::npos)
        << r.messages;
    EXPECT_NE(r.messages.find("Start of computing elastic-plastic stiffness and moment capacity of Section 3\n"
                              "Completed computing elastic-plastic stiffness of Section 3\n"),
              std::string::npos)
        << r.messages;
    // no node grid in a stiffness-only run: no node capacities
    EXPECT_EQ(r.messages.find("Node "), std::string::npos) << r.messages;
}

TEST(SectionRuns, SiElasticSection) {
    const std::string input = std::string("QORELP10\nTITLE\nSI elastic\n\n\n\n\n") +
                              "OPTIONS\nUnits SI\nComputeEIOnly YES\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
                              "MaxDeflectionLimit\n0.25\nConvergenceTolerance\n0.0000025\nEND OPTIONS\n"
                              "SECTIONS\n1\n1\n11\n12.0\n2\n200000000.0\n600\n600\n282700\n282700\n6.36e9\n6.36e9\n"
                              "AXIAL THRUST LOADS\n1\n1, 0.0\nEND\n";
    const auto r = testing::run_input(input);
    EXPECT_EQ(r.value, 0) << r.messages;
    const auto plot = text_lines(r.plot);
    ASSERT_EQ(plot.size(), 2u + 1u + 151u) << r.plot.substr(0, 1000);
    // diameter, area and inertia given in mm, mm2 and mm4: EI = 2e8 kPa x 0.00636 m4 = 1.272e6 kN-m2; Mn = 1500 EI = 1.908e9 kN-m
    EXPECT_EQ(plot[3], plot_line("  150            0.0000000E+00  1.9080000E+09",
                                 "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section"));
    EXPECT_EQ(plot[4], plot_line("  1.2720000E+07  1.2720000E+06  1.0000000E+01",
                                 "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1"));
}

TEST(SectionRuns, SectionInputErrorsEndTheRun) {
    // curves whose thrusts descend
    const auto r = testing::run_input(ei_only_input("-5.0"));
    EXPECT_EQ(r.value, 138) << r.messages;
    EXPECT_NE(r.messages.find("Problem:  Axial thrusts of the curves of section 1 are not in ascending order.\n"), std::string::npos)
        << r.messages;
    EXPECT_NE(r.messages.find("The analysis ended due to input error No. 38."), std::string::npos) << r.messages;
    EXPECT_EQ(r.messages.find("Completed computing nonlinear bending stiffness of EI only section 1"), std::string::npos);
}

// A lateral run: a steel pipe over a section given by one curve at `curve_thrust`
// lbs, one load case with 50 kips of axial load.
std::string lateral_input(const std::string& curve_thrust) {
    return std::string("QORELP10\nTITLE\nPipe over input curves\n\n\n\n\n") +
           "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n" + kOptionsUS +
           "SECTIONS\n2\n"
           "1\n4\n20.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
           "2\n13\n20.0\n0.0\n24.0\n1\n" + curve_thrust + "\n2\n0.0\n5.0e10\n1.0e6\n4.0e10\n"
           "SOIL LAYERS\n1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"
           "LOADING\n1\n1, 1, 20000.0, 0.0, 50000.0, 1\n"
           "END\n";
}

TEST(SectionRuns, InputCurvesBelowAComputedSectionAtAnotherThrustAreRefused) {
    const auto refused = testing::run_input(lateral_input("0.0"));
    EXPECT_EQ(refused.value, 133) << refused.messages;
    EXPECT_NE(refused.messages.find("**** Input Data Error No. 33 ****\n\nProblem:  Invalid section type combination code 13.\n"
                                    "Solution: Correct the section type combination code in the input data.\n"),
              std::string::npos)
        << refused.messages;
    // refused before any section is computed
    EXPECT_EQ(refused.messages.find("Starting computation of nonlinear bending stiffness"), std::string::npos);

    const auto accepted = testing::run_input(lateral_input("50000.0"));
    EXPECT_NE(accepted.messages.find("Completed computation of nonlinear bending stiffness for section 2\n"), std::string::npos)
        << accepted.messages;
    EXPECT_NE(accepted.report.find("Axial thrust force values were determined from pile-head loading conditions\n"),
              std::string::npos);
}

}  // namespace
}  // namespace qorel

namespace qorel {
namespace {

// "UseLRFD" is kept by a later call whose file leaves it out. A stiffness-only
// run after an LRFD run has no combinations of its own: it computes its curves
// at its own thrusts, never at the factored thrusts of the run before.
TEST(SectionRuns, StiffnessOnlyRunAfterAnLrfdRunUsesItsOwnThrusts) {
    const std::string lrfd = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/elastic_pipe_lrfd_us.qin");
    const std::string h_pile = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/steel_h_pile_ei_only.qin");
    const auto alone = testing::run_input(h_pile);
    ASSERT_EQ(alone.value, 0) << alone.messages;

    const std::string dir = testing::temp_dir();
    testing::write_file(dir + "/input.qin", lrfd);
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
    ASSERT_EQ(testing::run_in(dir).value, 0);
    ASSERT_TRUE(model().options.b_UseLRFD);
    // the next call in the same process, without a fresh model
    testing::write_file(dir + "/input.qin", h_pile);
    const auto row = testing::run_in_current_model(dir);
    EXPECT_EQ(row.value, 0) << row.messages;
    EXPECT_EQ(row.plot, alone.plot);
}

}  // namespace
}  // namespace qorel

namespace qorel {
namespace {

// The stress columns of a curve table are the largest values over all slices;
// slices that the section's materials do not occupy must not show the stresses
// of another section: here a steel H pile analysed in the call before a shaft
// with a steel core.
TEST(SectionRuns, CurveTablesShowNoStressOfTheSectionBefore) {
    const std::string h_pile = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/steel_h_pile_ei_only.qin");
    const std::string mixed = testing::read_file(std::string(QOREL_TEST_DATA_DIR) + "/../fuzz/seeds/ei_only_mixed_sections_us.qin");
    const auto r = testing::run_alone_and_after(h_pile, mixed);
    ASSERT_EQ(r.alone.value, 0) << r.alone.messages;
    ASSERT_NE(r.alone.report.find("Max Core"), std::string::npos);
    EXPECT_EQ(r.after.value, 0);
    EXPECT_EQ(testing::without_date_line(r.after.report), testing::without_date_line(r.alone.report));
}

}  // namespace
}  // namespace qorel
