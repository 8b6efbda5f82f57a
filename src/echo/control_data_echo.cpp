// Echo of the pile-head load cases, the shear resistance curve at the pile tip
// (checked: zero first displacement, then increasing), the depths at which p-y
// curves are printed (checked against the ground surface and the pile tip, and
// rebuilt from the accepted depths) and the buckling control data. Written
// before the unit conversion: depths in ft or m.
#include "echo/control_data_echo.hpp"

#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/node_depths.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "echo/echo_lines.hpp"

namespace qorel {

namespace {

// Writes four chapters of the report from the shared model, each a heading followed by stored
// input with its units. The pile-head chapter turns a load type number into symbols and units
// through a table of five rows. The tip curve and p-y depth chapters also check their data and
// raise an input error at the first value that fails. The p-y depth chapter changes the model as
// well: it stores the accepted depths, their count and the print flag again for the code that runs
// later.
struct HeadLoadType {
    const char* symbol1;
    bool load1_is_force;   // else a length
    const char* symbol2;
    bool load2_is_moment;  // length "-" force, else length "/" length
};

// Pile-head load types 1..5.
constexpr HeadLoadType kHeadLoadTypes[5] = {
    {"V", true, "M", true},    // 1 shear and moment
    {"V", true, "S", false},   // 2 shear and slope
    {"V", true, "R", true},    // 3 shear and rotational stiffness
    {"y", false, "M", true},   // 4 deflection and moment
    {"y", false, "S", false},  // 5 deflection and slope
};

}  // namespace

// Writes one table row per load case. The wide form has one column more, for top deflection
// against pile length, so the two headings, the rules under them and the rows must change
// together.
void Echo_Pile_Head_Loading() {
    auto& m = model();
    auto& cases = m.load_cases;
    auto& rep = report();
    const bool wide = !m.options.b_PrintNarrowReport;
    const bool us = us_customary_units();
    const std::string force = trimmed(m.units.c_Unit_Force);
    const std::string length = trimmed(m.units.c_Unit_Length);

    Write_Centered_Heading("Pile-head Loading and Pile-head Fixity Conditions");
    rep.text("Number of loads specified = ").int0(cases.i_Number_of_Load_Cases).end_line();
    rep.empty();
    if (wide) {
        rep.line("Load    Load         Condition               Condition            Axial Thrust      Compute Top y ");
        rep.line(us ? " No.    Type             1                       2                 Force, lbs      vs. Pile Length"
                    : " No.    Type             1                       2                 Force, kN       vs. Pile Length");
        rep.line("-----   ----   --------------------   -----------------------   ----------------   ---------------");
    } else {
        rep.line("Load    Load         Condition               Condition            Axial Thrust  ");
        rep.line(us ? " No.    Type             1                       2                 Force, lbs   "
                    : " No.    Type             1                       2                 Force, kN    ");
        rep.line("-----   ----   --------------------   -----------------------   ----------------");
    }

    const int n = bounded(cases.i_Number_of_Load_Cases, kLoadCaseSlots);
    for (int i = 1; i <= n; ++i) {
        const int t = cases.i_LoadCase_Type_BC(i);
        // The test also guards the index t - 1 below, which is valid only from 0 to 4.
        if (t < 1 || t > 5) continue;  // the reader refuses other types
        const HeadLoadType& h = kHeadLoadTypes[t - 1];
        const std::string unit1 = h.load1_is_force ? force : length;
        // The second unit starts with a length for every type. Type 4 has load2_is_moment true and
        // gives length, dash, force; type 5 has it false and gives length, slash, length, the form
        // of a slope.
        const std::string unit2 = length + (h.load2_is_moment ? m.units.c_Dash + force : m.units.c_Slash + length);
        rep.integer(i, 4).blank(5).int0(t).blank(5).text(h.symbol1).text(" = ");
        Write_Real_Auto_Format(cases.LoadCase_Load1(i), 12);
        rep.piece().text(" ").text(unit1).col(8).text(h.symbol2).text(" = ");
        Write_Real_Auto_Format(cases.LoadCase_Load2(i), 12);
        rep.piece().text(" ").text(unit2).col(10).text(" ");
        Write_Real_Auto_Format(cases.LoadCase_AxialLoad(i), 15);
        if (wide) {
            rep.blank(9);
            if (t <= 3)
                rep.text(cases.b_LoadCase_Ytop_vs_Length(i) ? " Yes" : " No");
            else
                rep.text(" N.A.");
        }
        End_Report_Line();
    }

    rep.empty();
    rep.line("V = shear force applied normal to pile axis");
    rep.line("M = bending moment applied to pile head");
    rep.line("y = lateral deflection normal to pile axis");
    rep.line("S = pile slope relative to original pile batter angle");
    rep.line("R = rotational stiffness applied to pile head");
    rep.line("Values of top y vs. pile lengths can be computed only for load types with");
    rep.line("specified shear loading (Load Types 1, 2, and 3).");
    rep.line("Thrust force is assumed to be acting axially for all pile batter angles.");
    rep.empty(2);
}

// Prints the whole table before any check, so the report shows the values that an error refers to.
// Only the displacements are checked, not the forces, and a curve without points raises no error.
void Echo_Tip_Shear_Curve() {
    auto& m = model();
    auto& tip = m.tip_shear;
    auto& rep = report();

    Write_Centered_Heading("Shear Resistance Curve at Pile Tip");
    rep.line("Point     Displacement     Tip Shear Force");
    rep.text(" No.").col(16).text(trimmed(m.units.c_Unit_Length)).col(36).text(trimmed(m.units.c_Unit_Force)).end_line();
    rep.line("-----     ------------     ---------------");
    const int n = bounded(tip.i_Number_of_TipShear_Points, 52);
    for (int k = 1; k <= n; ++k) {
        rep.integer(k, 4).blank(5).fixed(tip.TipShear_y(k), 10, 3).blank(10).fixed(tip.TipShear_V(k), 10, 3).end_line();
    }

    // The first point is (0, V1); the displacements then increase strictly. A
    // value that is not a number fails the test.
    int failed = 0;
    // failed holds the number of the first bad point, or 0. Only this line can set it to 1,
    // because the loop starts at 2, so the value also selects the error raised below.
    if (n >= 1 && tip.TipShear_y(1) != 0.0) failed = 1;
    // The loop ends at the first failure, so later points cannot replace its number. Displacements
    // 0, 0.5, 0.5 fail at k = 3, since 0.5 is not greater than 0.5, and the error carries 3.
    for (int k = 2; k <= n && failed == 0; ++k)
        if (!(tip.TipShear_y(k) > tip.TipShear_y(k - 1))) failed = k;
    if (failed > 0) {
        if (failed == 1)
            Raise_Error(ErrorId::InpTipShearFirstPoint);
        else
            Raise_Error(ErrorId::InpTipShearPoint, {failed});
        return;
    }
    rep.empty(3);
}

// Checks the depths in input order, then prints the accepted ones. A refused depth ends the
// chapter at once: the table is not written and the stored count keeps its input value.
void Echo_py_Output_Depths() {
    auto& m = model();
    auto& out = m.py_output;
    auto& rep = report();
    // Depths are measured downward from the pile head. A negative value puts the ground above the
    // head, and the second test in the loop then still refuses depths less than 0.
    const double ground = m.site.XGroundSurface;
    const double tip = pile_tip_vertical_depth();
    const std::string& unit_untrimmed = m.units.c_Unit_Length_Input;
    const std::string unit = trimmed(unit_untrimmed);

    Write_Centered_Heading("Specified Depths for Output of p-y Curves");
    // Cleared first and set again by an accepted depth, so an empty list leaves both the flag and
    // the stored count at 0.
    out.i_PrintPYCurves = 0;
    int count = 0;
    const int n = bounded(out.i_Number_of_PY_Output_Depths, 100);
    for (int k = 1; k <= n; ++k) {
        const double d = out.XPYOutput(k);
        // A depth at the tip within the depth tolerance is at the tip.
        if (below_boundary_as_read(d, tip)) {
            Raise_Error(ErrorId::InpPyOutputBelowTip, {k, d, unit_untrimmed, tip});
            return;
        }
        // Between the ground surface and the tip, both included; a depth that is
        // not a number lies nowhere.
        if (!(d >= ground && d >= 0.0)) {
            Raise_Error(ErrorId::InpPyOutputAboveGround);
            return;
        }
        ++count;
        // count never exceeds k, so writing back into the same array cannot overwrite a depth that
        // is still to be read.
        out.XPYOutput(count) = d;
        out.i_PrintPYCurves = 1;
    }
    out.i_Number_of_PY_Output_Depths = count;

    rep.text("Lateral load-transfer (p-y) curves are computed and output at ").int0(count).text(" depths.").end_line();
    rep.line("(Note that load-transfer values are computeded at the specified depths and ");
    rep.line("may differ from values computed at nodal points )");
    rep.empty(2);
    rep.line("Depth      Depth Below Pile Head      Depth Below Ground Surface");
    rep.text(" No.").col(22).text(unit).col(49).text(unit).end_line();
    rep.line("-----      ---------------------      --------------------------");
    // The last column is the depth less the ground depth: with the ground at 2 and a depth of 5 it
    // shows 3.000.
    for (int k = 1; k <= count; ++k)
        rep.integer(k, 3).fixed(out.XPYOutput(k), 22, 3).fixed(out.XPYOutput(k) - ground, 27, 3).end_line();
    rep.empty();
    rep.text("Depth of ground surface below top of pile = ").text(fmt::trim(fmt::fixed(ground, 15, 4)));
    rep.text(" ").text(unit).end_line();
    rep.empty(3);
}

void Echo_Buckling_Control_Data() {
    auto& m = model();
    auto& b = m.buckling;
    auto& rep = report();
    const std::string force = trimmed(m.units.c_Unit_Force);
    const std::string moment = trimmed(m.units.c_Unit_Moment);

    Write_Centered_Heading("Control Data for Pile Buckling Analysis");
    static const char* const conditions[3] = {"shear and moment", "shear and slope", "shear and rotational stiffness"};
    // The code is used directly as an index into conditions, so this test must come first and the
    // three names must stay in the order of the codes.
    if (code_between(b.i_Buckling_BC, BucklingHead::ShearMoment, BucklingHead::ShearRotStiffness)) {
        Write_Echo_Text_Line("Pile-head fixity condition for pile buckling analysis",
                             std::string("= ") + conditions[b.i_Buckling_BC]);
        Write_Echo_Count_Line("Number of axial loads for buckling analysis", b.i_Buckling_Num_Loads);
        Write_Echo_Value_Line("Pile-head shear force for buckling analysis", b.rd_Buckling_Shear, force);
        // One of three second conditions is printed, chosen by the head code. The last branch
        // needs no test of its own, because the range check leaves only rotational stiffness.
        if (b.i_Buckling_BC == code_of(BucklingHead::ShearMoment))
            Write_Echo_Value_Line("Pile-head moment for buckling analysis", b.rd_Buckling_Moment, moment);
        else if (b.i_Buckling_BC == code_of(BucklingHead::ShearSlope))
            Write_Echo_Value_Line("Pile-head slope for buckling analysis", b.rd_Buckling_Slope, "radians");
        else
            Write_Echo_Value_Line("Pile-head rotational stiffness for buckling analysis", b.rd_Buckling_Rot_Stiffness,
                                  moment + "/radian");
        Write_Echo_Value_Line("Maximum compression load for buckling analysis", b.rd_Buckling_Max_Compression, force);
    }
    rep.empty(3);
}

}  // namespace qorel
