// Input bending-stiffness curves: refinement counts, table units, the thrust
// list they replace, their plot records, and the curves that are refused.
#include "section/input_bending_curves.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/error_catalogue.hpp"
#include "core/state.hpp"
#include "section/section_fixture.hpp"

namespace qorel {
namespace {

using testing::plot_line;
using testing::text_lines;

// Section s of type 13; curve t given as (M, EI) points.
PileSection& type13(int s) {
    auto& sec = model().sections(s);
    sec.i_Section_Type = i_Type_Input_MEI;
    sec.b_MEI_vs_EI = true;
    // Store_Input_Bending_Curves takes no argument, so the section it works on has to be set in
    // the model before the call.
    model().counters.i_Section = s;
    return sec;
}

void set_curve(PileSection& sec, int t, double thrust, std::initializer_list<std::pair<double, double>> points) {
    // The maximum keeps the count at the highest curve written, so a second call adds a curve to
    // the section instead of replacing the first.
    sec.i_Num_MEI_Thrusts = std::max(sec.i_Num_MEI_Thrusts, t);
    sec.InputThrust(t) = thrust;
    int i = 0;
    for (const auto& [M, EI] : points) {
        // Incremented before use because the input tables count points from 1; after the loop i is
        // the number of points.
        ++i;
        sec.InputMoment(i, t) = M;
        sec.InputEI(i, t) = EI;
        // The divisor must not be zero here. Tests that need a bad stiffness overwrite InputEI
        // after this helper has run, so this curvature stays finite.
        sec.InputCurvature(i, t) = M / EI;
    }
    sec.i_Num_MEI_Points(t) = i;
}

// A curve of n points: M = 1000 i, EI = 1e6 - 1000 i (first moment non-zero).
void set_long_curve(PileSection& sec, int t, int n) {
    // Assigned outright, unlike in set_curve: t becomes the section's last curve. The input
    // curvatures are left unwritten, as the stored ones are checked against M / EI.
    sec.i_Num_MEI_Thrusts = t;
    sec.InputThrust(t) = 0.0;
    sec.i_Num_MEI_Points(t) = n;
    for (int i = 1; i <= n; ++i) {
        sec.InputMoment(i, t) = 1000.0 * i;
        sec.InputEI(i, t) = 1.0e6 - 1000.0 * i;
    }
}

// For n input points, v is 1 when the first moment is not zero and a point of zero moment must be
// put in front. That gives a = n - 1 + v intervals, each cut into k = (150 - n) / a steps in
// whole-number division, and a k + 1 stored points. Ten points give 10 x 14 + 1 = 141. When k is 0
// the input points are stored as they are.
TEST(InputBendingCurves, RefinementCountsOfShortAndLongCurves) {
    struct Case {
        const char* name;
        int points;
        bool zero_first_moment;
        int stored;
    };
    const Case cases[] = {
        // v = 1, a = 10, k = (150 - 10) / 10 = 14: 141 points
        {"10 points, first moment not zero", 10, false, 141},
        // v = 0, a = 1, k = 148: 149 points
        {"2 points from zero", 2, true, 149},
        // v = 1, a = 75, k = 75 / 75 = 1: 76 points
        {"75 points", 75, false, 76},
        // k = (150 - 100) / 100 = 0: the input points without the added one
        {"100 points", 100, false, 100},
        // v = 1, a = 1, k = 149: 150 points
        {"one point of non-zero moment", 1, false, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Argument 2 selects SI units, in which moments and stiffnesses are stored without the
        // division by 1000 of US customary units.
        testing::fresh_section_model(2);
        auto& sec = type13(1);
        set_long_curve(sec, 1, c.points);
        // Just the moment is cleared; the point keeps EI = 999000, so M / EI is 0 and still
        // finite.
        if (c.zero_first_moment) sec.InputMoment(1, 1) = 0.0;
        Store_Input_Bending_Curves();
        ASSERT_EQ(model().status.i_Run_Status, 0) << msg().contents();
        const auto& mei = model().mei;
        const int n = mei.i_Num_MEI_Curve_Points(1, 1);
        EXPECT_EQ(n, c.stored);
        // every stored point has curvature M / EI; the last is the last input point
        for (int p = 1; p <= n; ++p) EXPECT_DOUBLE_EQ(mei.MEI_Curvature(1, 1, p), mei.MEI_Moment(1, 1, p) / mei.MEI_EI(1, 1, p));
        // Refinement must end exactly on the last input point. Clearing the first moment does not
        // touch it, so the two-point case still ends at 2000.
        EXPECT_DOUBLE_EQ(mei.MEI_Moment(1, 1, n), 1000.0 * c.points);
        EXPECT_DOUBLE_EQ(mei.NomMomentCapacity(1, 1), 1000.0 * c.points);  // SI: kN-m as given
        // From 76 points on, k = (150 - 76) / 76 is 0 and no point is added, so the first stored
        // moment is then the input one.
        if (c.points < 76 && !c.zero_first_moment) {
            EXPECT_EQ(mei.MEI_Moment(1, 1, 1), 0.0);  // the added point of zero moment
            // The added point takes the stiffness of the first input point, which keeps EI
            // constant from zero moment up to that point.
            EXPECT_DOUBLE_EQ(mei.MEI_EI(1, 1, 1), 1.0e6 - 1000.0);
        }
    }
}

TEST(InputBendingCurves, UsCustomaryCurvesInKipsAndThrustListReplaced) {
    testing::fresh_section_model(1);
    auto& m = model();
    // One level more than the section has curves, so the test sees both the shorter count and the
    // entry left behind it.
    m.thrusts.i_Number_of_Thrusts = 3;
    m.thrusts.AxialThrust(3) = 999.0;
    auto& sec = type13(2);
    // thrust 0: (0, 5e10), (1e6, 4e10) in-lb and lb-in2
    set_curve(sec, 1, 0.0, {{0.0, 5.0e10}, {1.0e6, 4.0e10}});
    // thrust 100000 lbs: (2e5, 6e10), (2e6, 3e10); a point (0, 0, 6e10) is added
    set_curve(sec, 2, 1.0e5, {{2.0e5, 6.0e10}, {2.0e6, 3.0e10}});
    Store_Input_Bending_Curves();
    ASSERT_EQ(m.status.i_Run_Status, 0) << msg().contents();
    const auto& mei = m.mei;

    EXPECT_EQ(m.thrusts.i_Number_of_Thrusts, 2);
    EXPECT_DOUBLE_EQ(m.thrusts.AxialThrust(2), 100.0);  // kips
    EXPECT_DOUBLE_EQ(m.thrusts.AxialThrust(3), 999.0);  // beyond the section's levels: untouched

    // curve 1: a = 1, k = 148, 149 points stepping 1000/148 kip-in and -1e7/148 kip-in2
    EXPECT_EQ(mei.i_Num_MEI_Curve_Points(2, 1), 149);
    EXPECT_DOUBLE_EQ(mei.MEI_EI(2, 1, 1), 5.0e7);
    // Point p lies p - 1 steps from the start, so point 75 is halfway along the 148 steps: 500
    // kip-in and 4.5e7 kip-in2.
    EXPECT_DOUBLE_EQ(mei.MEI_Moment(2, 1, 75), 74.0 * (1000.0 / 148.0));
    EXPECT_DOUBLE_EQ(mei.MEI_EI(2, 1, 75), 5.0e7 + 74.0 * (-1.0e7 / 148.0));
    // Moment and stiffness are both divided by 1000, so the curvature equals that of the input,
    // 1e6 / 4e10 = 2.5e-5.
    EXPECT_DOUBLE_EQ(mei.MEI_Curvature(2, 1, 149), 1000.0 / 4.0e7);
    // The capacity stays in in-lb although the curve tables are in kips; the plot record below
    // shows it divided by 1000.
    EXPECT_DOUBLE_EQ(mei.NomMomentCapacity(2, 1), 1.0e6);  // in-lb
    // curve 2: v = 1, a = 2, k = (150 - 2) / 2 = 74, 149 points; point 75 is the first input point
    EXPECT_EQ(mei.i_Num_MEI_Curve_Points(2, 2), 149);
    EXPECT_DOUBLE_EQ(mei.MEI_EI(2, 2, 1), 6.0e7);
    // The 74 steps of the added interval come first, so the input point of 2e5 in-lb lands at 74 +
    // 1 = 75.
    EXPECT_DOUBLE_EQ(mei.MEI_Moment(2, 2, 75), 200.0);
    EXPECT_DOUBLE_EQ(mei.MEI_Curvature(2, 2, 75), 200.0 / 6.0e7);
    EXPECT_DOUBLE_EQ(mei.NomMomentCapacity(2, 2), 2.0e6);

    const auto lines = text_lines(plot().contents());
    // One line with the number of curves, then for each curve a heading line and 149 points. Curve
    // 1 thus ends at index 150 and the heading of curve 2 is at 151.
    ASSERT_EQ(lines.size(), 1u + 150u + 150u);
    EXPECT_EQ(lines[0], plot_line("    2", "Line 3b : Number of axial thrusts for input M-EI section"));
    EXPECT_EQ(lines[1], plot_line("  149            0.0000000E+00  1.0000000E+03",
                                  "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2"));
    EXPECT_EQ(lines[2], plot_line("  0.0000000E+00  5.0000000E+07  0.0000000E+00",
                                  "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=1"));
    // Three numbers of 15 columns each make the first 45 characters; the label after them is left
    // out of the comparison.
    EXPECT_EQ(lines[150].substr(0, 45), "  1.0000000E+03  4.0000000E+07  2.5000000E-05");
    EXPECT_EQ(lines[151], plot_line("  149            1.0000000E+02  2.0000000E+03",
                                    "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2"));
    EXPECT_EQ(report().contents(),
              "Moment-Curvature properties for Section 2 were determined from input nonlinear \n"
              "M-EI properties. Bending stiffness values for computations will be determined by \n"
              "interpolation along and in between curves using curvature and axial thrust values. \n\n");
}

TEST(InputBendingCurves, SiLabels) {
    testing::fresh_section_model(2);
    auto& sec = type13(1);
    set_curve(sec, 1, 250.0, {{0.0, 4.0e5}, {300.0, 2.0e5}});
    Store_Input_Bending_Curves();
    EXPECT_DOUBLE_EQ(model().thrusts.AxialThrust(1), 250.0);  // kN, not divided
    const auto lines = text_lines(plot().contents());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], plot_line("  149            2.5000000E+02  3.0000000E+02",
                                  "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1"));
    // The label starts at offset 104, after the number columns and their padding.
    EXPECT_EQ(lines[2].substr(104), "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=1, AxLd#=1, CurvPnt#=1");
}

TEST(InputBendingCurves, CurvesThatCannotGiveFiniteOrderedTablesAreRefused) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each one changes
        // the section passed to it.
        void (*spoil)(PileSection&);
        const char* problem;
    };
    const Case cases[] = {
        {"no curve", [](PileSection& s) { s.i_Num_MEI_Thrusts = 0; }, "Section 1 has no input bending stiffness curve."},
        {"curve without points", [](PileSection& s) { s.i_Num_MEI_Points(2) = 0; }, "Curve 2 of section 1 has no points."},
        {"single point of zero moment",
         [](PileSection& s) {
             // One point of zero moment gives a = 1 - 1 + 0 = 0 intervals, so there is no number
             // to divide by when finding k.
             s.i_Num_MEI_Points(1) = 1;
             s.InputMoment(1, 1) = 0.0;
         },
         "Curve 1 of section 1 has only a point of zero moment."},
        {"zero EI", [](PileSection& s) { s.InputEI(2, 2) = 0.0; },
         "Point 2 of curve 2 of section 1 has a bending stiffness that is not positive."},
        {"EI not a number (0/0 of a curvature-form point)", [](PileSection& s) { s.InputEI(1, 1) = std::nan(""); },
         "Point 1 of curve 1 of section 1 has a bending stiffness that is not positive."},
        {"moment not a number", [](PileSection& s) { s.InputMoment(2, 1) = std::nan(""); },
         "Point 2 of curve 1 of section 1 has a moment that is not a number."},
        {"thrusts not ascending", [](PileSection& s) { s.InputThrust(2) = s.InputThrust(1); },
         "Axial thrusts of the curves of section 1 are not in ascending order."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::fresh_section_model(1);
        auto& m = model();
        m.thrusts.i_Number_of_Thrusts = 1;
        // A thrust that neither curve uses, so that a replaced list would show.
        m.thrusts.AxialThrust(1) = 7.0;
        auto& sec = type13(1);
        set_curve(sec, 1, 0.0, {{0.0, 5.0e10}, {1.0e6, 4.0e10}});
        set_curve(sec, 2, 1.0e5, {{2.0e5, 6.0e10}, {2.0e6, 3.0e10}});
        // Applied after both curves are complete and valid, so each case holds a single defect and
        // its message can be matched exactly.
        c.spoil(sec);
        Store_Input_Bending_Curves();
        EXPECT_EQ(m.status.i_Run_Status, 138);
        // Curve 1 stays unstored even when the defect is in curve 2: a refused section leaves no
        // part of its curves in the tables.
        EXPECT_EQ(m.mei.i_Num_MEI_Curve_Points(1, 1), 0);
        EXPECT_EQ(m.thrusts.i_Number_of_Thrusts, 1);  // the list is not replaced
        EXPECT_DOUBLE_EQ(m.thrusts.AxialThrust(1), 7.0);
        EXPECT_EQ(plot().contents(), "");
        const std::string block = "**** Input Data Error No. 38 ****\n\nProblem:  " + std::string(c.problem) +
                                  "\nSolution: Correct the input bending stiffness curves in the input data.\n";
        EXPECT_NE(msg().contents().find(block), std::string::npos) << msg().contents();
        EXPECT_NE(report().contents().find(block), std::string::npos);
        // the same bytes as the catalogue's block for the problem
        const std::string rep = report().contents(), mes = msg().contents();
        // The texts are copied before this point because the outputs start again here, and must
        // then hold just the block raised directly.
        reset_model();
        report().to_memory();
        msg().to_memory();
        Raise_Error(ErrorId::InpBendingCurves, {c.problem});
        EXPECT_NE(rep.find(report().contents()), std::string::npos) << report().contents();
        EXPECT_NE(mes.find(msg().contents()), std::string::npos) << msg().contents();
        // Raising the error by its identifier gives the same status as the refused curve, 138 for
        // error no. 38.
        EXPECT_EQ(model().status.i_Run_Status, 138);
    }
}

}  // namespace
}  // namespace qorel
