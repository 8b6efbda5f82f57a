// Echo chapters of the pile-head loading, the tip shear curve, the printed p-y
// depths and the buckling control data, with their checks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/format.hpp"
#include "core/state.hpp"
#include "echo/control_data_echo.hpp"
#include "support/echo_state.hpp"

namespace qorel {
namespace {

using testing::has_lines;

// Each row echoes one load case from a fresh model and compares the whole printed line, so column
// widths, unit labels and number formats are all pinned. The same field changes form with its
// size: a shear of 20000 prints as "20000." but 1000 prints as "1000.000000".
TEST(PileHeadLoading, RowsOfTheFiveLoadTypes) {
    struct Row {
        int units;
        bool narrow;
        int type;
        // What the two loads mean depends on the type: V and M for 1, V and S for 2, V and R for
        // 3, y and M for 4, y and S for 5.
        double load1, load2, axial;
        // Shows up as Yes or No for types 1 to 3 only. Types 4 and 5 print N.A. whichever way it
        // is set, and the narrow report leaves the column out.
        bool study;
        const char* line;
    };
    const Row rows[] = {
        {1, false, 1, 20000, 0, 50000, false, "   1     1     V =       20000. lbs   M =       0.0000 in-lbs            50000.          No\n"},
        {1, false, 2, 1000, 0.01, 0, true, "   1     2     V =  1000.000000 lbs   S =     0.010000 in/in          0.0000000          Yes\n"},
        {1, false, 3, 500, 2e9, 0, true, "   1     3     V =   500.000000 lbs   R =   2.0000E+09 in-lbs         0.0000000          Yes\n"},
        {1, false, 4, 0.5, 100, 0, true, "   1     4     y =     0.500000 in    M =   100.000000 in-lbs         0.0000000          N.A.\n"},
        {2, false, 5, 0.01, 0, 10, false, "   1     5     y =     0.010000 m     S =       0.0000 m/m         10.000000000          N.A.\n"},
        {2, true, 1, 100, 50, 500, false, "   1     1     V =   100.000000 kN    M =    50.000000 m-kN       500.000000000\n"},
    };
    for (const Row& r : rows) {
        testing::fresh_echo_model(r.units);
        auto& m = model();
        m.options.b_PrintNarrowReport = r.narrow;
        auto& c = m.load_cases;
        c.i_Number_of_Load_Cases = 1;
        c.i_LoadCase_Type_BC(1) = r.type;
        c.LoadCase_Load1(1) = r.load1;
        c.LoadCase_Load2(1) = r.load2;
        c.LoadCase_AxialLoad(1) = r.axial;
        c.b_LoadCase_Ytop_vs_Length(1) = r.study;
        Echo_Pile_Head_Loading();
        const std::string rep = testing::report_text();
        // The expected text starts at the end of the dashed heading rule and runs on to the
        // legend, so the row must come straight after the heading, with one blank line and no
        // second row before the legend.
        EXPECT_TRUE(has_lines(rep, std::string("-\n") + r.line + "\nV = shear force")) << rep;
    }
}

// Only the absence of an exception is checked here; neither the report text nor the stored count
// is.
TEST(PileHeadLoading, CountBeyondTheTableStaysInside) {
    testing::fresh_echo_model(1);
    model().load_cases.i_Number_of_Load_Cases = 100000;
    EXPECT_NO_THROW(Echo_Pile_Head_Loading());
}

TEST(PyOutputDepths, DepthsBetweenGroundAndTipAreKept) {
    testing::fresh_echo_model(1);
    auto& m = model();
    m.pile.PileLength = 40.0;
    m.site.XGroundSurface = 2.0;
    auto& out = m.py_output;
    out.i_PrintPYCurves = 1;
    out.i_Number_of_PY_Output_Depths = 3;
    out.XPYOutput(1) = 2.0, out.XPYOutput(2) = 10.0, out.XPYOutput(3) = 40.0;  // ground and tip included
    Echo_py_Output_Depths();
    EXPECT_EQ(m.status.i_Run_Status, 0);
    EXPECT_EQ(out.i_PrintPYCurves, 1);
    EXPECT_EQ(out.i_Number_of_PY_Output_Depths, 3);
    EXPECT_TRUE(has_lines(testing::report_text(),
                          "Lateral load-transfer (p-y) curves are computed and output at 3 depths.\n"
                          "(Note that load-transfer values are computeded at the specified depths and \n"
                          "may differ from values computed at nodal points )\n\n\n"
                          "Depth      Depth Below Pile Head      Depth Below Ground Surface\n"
                          " No.                 ft                         ft\n"
                          "-----      ---------------------      --------------------------\n"
                          "  1                 2.000                      0.000\n"
                          "  2                10.000                      8.000\n"
                          "  3                40.000                     38.000\n\n"
                          "Depth of ground surface below top of pile = 2.0000 ft\n\n\n\n"))
        << testing::report_text();
}

// The run status is the printed error number plus 100, as in the last row, where status 129 goes
// with Input Data Error No. 29.
TEST(PyOutputDepths, RejectedDepths) {
    struct Row {
        const char* name;
        int units;
        double batter_deg;
        double length;
        double depth;
        int status;
        const char* text;  // in the report
    };
    // Comparisons with a NaN are false, so a range check that only looks for values outside the
    // limits would let it through. The last row requires it to be rejected, with the same status
    // as a depth above the ground.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The tip depth is measured vertically: a 50 ft pile at 10 degrees ends at 50 * cos(10) =
    // 49.24 ft. A depth of 49.5 is therefore refused although it is less than the pile length.
    const Row rows[] = {
        {"below a battered tip", 1, 10.0, 50.0, 49.5, 130,
         "Input Point 2 at 49.50 ft was not printed because it is below the pile tip, at 49.24 ft\n"},
        {"SI: the untrimmed unit label", 2, 0.0, 15.0, 16.0, 130,
         "Input Point 2 at 16.00 m  was not printed because it is below the pile tip, at 15.00 m \n"},
        {"above the ground surface", 1, 0.0, 50.0, -0.5, 129,
         "Problem:  A depth above the ground surface was specified for the printing \n          of a p-y curve.\n"},
        {"not a number", 1, 0.0, 50.0, nan, 129, "**** Input Data Error No. 29 ****\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        testing::fresh_echo_model(r.units);
        auto& m = model();
        m.pile.PileLength = r.length;
        // The model holds the batter in radians, while the rows give degrees.
        m.site.PileBatter = r.batter_deg * Pi / 180.0;
        auto& out = m.py_output;
        out.i_PrintPYCurves = 1;
        out.i_Number_of_PY_Output_Depths = 2;
        // Point 1 is valid in every row, so the error has to come from point 2.
        out.XPYOutput(1) = 5.0, out.XPYOutput(2) = r.depth;
        Echo_py_Output_Depths();
        EXPECT_EQ(m.status.i_Run_Status, r.status);
        EXPECT_TRUE(has_lines(testing::report_text(), r.text)) << testing::report_text();
        EXPECT_EQ(out.XPYOutput(1), 5.0);  // the depth accepted before stays
    }
}

// With no depths the heading is still printed, but the print flag is switched off in the model.
// With too many, the stored count itself is cut from 5000 to 100, so code that reads it afterwards
// sees the reduced value.
TEST(PyOutputDepths, NoDepthAndTooManyDepths) {
    testing::fresh_echo_model(1);
    model().pile.PileLength = 40.0;
    model().py_output.i_PrintPYCurves = 1;
    Echo_py_Output_Depths();
    EXPECT_EQ(model().py_output.i_PrintPYCurves, 0);
    EXPECT_TRUE(has_lines(testing::report_text(), "output at 0 depths.\n"));

    testing::fresh_echo_model(1);
    model().pile.PileLength = 40.0;
    model().py_output.i_Number_of_PY_Output_Depths = 5000;
    EXPECT_NO_THROW(Echo_py_Output_Depths());
    EXPECT_EQ(model().py_output.i_Number_of_PY_Output_Depths, 100);
}

// Displacements must start at zero and strictly increase. The reported point is the later one of
// an offending pair: 0.0, 0.1, 0.1 fails at point 3.
TEST(TipShear, CurveTableAndItsChecks) {
    struct Row {
        const char* name;
        double y[3];
        int failed_point;  // 0: no error
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        {"increasing from zero", {0.0, 0.1, 0.5}, 0},
        {"first point not at zero", {0.01, 0.1, 0.5}, 1},
        {"two equal displacements fail at the second", {0.0, 0.1, 0.1}, 3},
        {"a displacement that is not a number", {0.0, nan, 0.5}, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        testing::fresh_echo_model(1);
        auto& t = model().tip_shear;
        t.i_Number_of_TipShear_Points = 3;
        // The accessors count from 1 and the row array from 0. Forces become 0, 100 and 200, which
        // is where the 200.000 in the expected last line comes from.
        for (int k = 1; k <= 3; ++k) t.TipShear_y(k) = r.y[k - 1], t.TipShear_V(k) = 100.0 * (k - 1);
        Echo_Tip_Shear_Curve();
        const std::string rep = testing::report_text();
        // Checked before the split on failed_point because the table heading must appear for
        // rejected curves too.
        EXPECT_TRUE(has_lines(rep, "Point     Displacement     Tip Shear Force\n No.           in                  lbs\n"
                                   "-----     ------------     ---------------\n"))
            << rep;
        if (r.failed_point == 0) {
            EXPECT_EQ(model().status.i_Run_Status, 0);
            EXPECT_TRUE(has_lines(rep, "   3          0.500             200.000\n\n\n\n")) << rep;
        } else {
            EXPECT_EQ(model().status.i_Run_Status, 150);
            const std::string at = r.failed_point == 1 ? "           error at point 1.\n"
                                                       : "           error at point " + std::to_string(r.failed_point) + ".\n";
            EXPECT_TRUE(has_lines(rep, at)) << rep;
            // The error position has to reach the message output as well as the report.
            EXPECT_TRUE(has_lines(testing::message_text(), at));
        }
    }
    testing::fresh_echo_model(1);
    model().tip_shear.i_Number_of_TipShear_Points = 400;
    EXPECT_NO_THROW(Echo_Tip_Shear_Curve());
}

// The same loads are set for every row, so the fixity condition alone decides which lines appear.
// Condition 1 prints a slope that is not set here, and so expects the fresh model's zero.
TEST(BucklingControl, LinesByFixityCondition) {
    struct Row {
        int condition;
        std::string lines;
    };
    // Builds a label field 55 characters wide, which puts the equals sign in column 56.
    auto at56 = [](const std::string& label) { return fmt::text(label, 55) + "= "; };
    // For condition 7 the dashed rule is followed directly by blank lines, meaning that an unknown
    // condition prints no data lines at all.
    const Row rows[] = {
        {2, at56("Pile-head fixity condition for pile buckling analysis") + "shear and rotational stiffness\n" +
                at56("Number of axial loads for buckling analysis") + "          20\n" +
                at56("Pile-head shear force for buckling analysis") + "   10.000000 lbs\n" +
                at56("Pile-head rotational stiffness for buckling analysis") + "    5000000. in-lb/radian\n" +
                at56("Maximum compression load for buckling analysis") + "    1000000. lbs\n\n\n\n"},
        {1, at56("Pile-head slope for buckling analysis") + "      0.0000 radians\n"},
        {7, "--------------------------------------------------------------------------------\n\n\n\n\n"},
    };
    for (const Row& r : rows) {
        testing::fresh_echo_model(1);
        auto& b = model().buckling;
        b.i_Buckling_BC = r.condition, b.i_Buckling_Num_Loads = 20, b.rd_Buckling_Shear = 10.0;
        b.rd_Buckling_Rot_Stiffness = 5e6, b.rd_Buckling_Max_Compression = 1e6;
        Echo_Buckling_Control_Data();
        EXPECT_TRUE(has_lines(testing::report_text(), r.lines)) << testing::report_text();
    }
}

}  // namespace
}  // namespace qorel
