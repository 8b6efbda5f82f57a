// Echo of a pile section given by its own bending curves (type 13). While each
// curve is printed its missing column is computed and stored: curvature = M / EI
// for moment-EI curves, EI = M / curvature for moment-curvature curves. The
// section analysis takes the three columns as completed here.
#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "echo/echo_lines.hpp"
#include "echo/pile_properties_echo.hpp"

namespace qorel {

namespace {

constexpr int kMaxCurves = 100;
constexpr int kMaxCurvePoints = 150;

void curve_row(const PileSection& s, int i, int j) {
    auto& rep = report();
    rep.blank(3);
    Write_Integer(i, 4);
    rep.blank(7);
    Write_Real_Auto_Format(s.InputMoment(i, j), 20);
    rep.blank(5);
    Write_Real_Auto_Format(s.InputEI(i, j), 20);
    rep.blank(5);
    Write_Real_Auto_Format(s.InputCurvature(i, j), 20);
    End_Report_Line();
}

// Input Data Error No. 40: EI of zero in a moment-EI curve, whose curvature
// M / EI would not be a number. The block names section, curve and point.
void zero_ei_error(int k, int j, int i) { Raise_Error(ErrorId::InpBendingCurveZeroEI, {i, j, k}); }

// Point count and column heading of the table of input curve j.
void curve_table_heading(std::string_view what, int j, int n, std::string_view heading, std::string_view units) {
    auto& rep = report();
    Write_Echo_Label("   Number of " + std::string(what) + " Points on Curve " + fmt::int0(j));
    rep.text("= ").integer(n, 15).end_line();
    rep.empty();
    rep.line(heading);
    rep.line(units);
    rep.line("   -----      --------------------     --------------------     --------------------");
}

void moment_ei_table(PileSection& s, int k, int j, bool si) {
    const int n = s.i_Num_MEI_Points(j);
    curve_table_heading("Moment-vs.-EI", j, n, "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
                        si ? "    No.            kN-meters                 kN-m2                  radians/meter   "
                           : "    No.              in-lbs                  lb-in2                  radians/inch   ");
    int first_zero = 0;
    for (int i = 1; i <= bounded(n, kMaxCurvePoints); ++i) {
        // phi = M / EI
        if (s.InputEI(i, j) == 0.0) {
            s.InputCurvature(i, j) = 0.0;
            if (first_zero == 0) first_zero = i;
        } else {
            s.InputCurvature(i, j) = s.InputMoment(i, j) / s.InputEI(i, j);
        }
        curve_row(s, i, j);
    }
    // One block per run: the first zero stiffness found.
    if (first_zero > 0 && model().status.i_Run_Status != error_entry(ErrorId::InpBendingCurveZeroEI).status)
        zero_ei_error(k, j, first_zero);
}

void moment_curvature_table(PileSection& s, int j, bool si) {
    const int n = s.i_Num_MEI_Points(j);
    curve_table_heading("Moment-vs.-Curvature", j, n,
                        "   Point         Bending Moment            Computed EI            Bending Curvature ",
                        si ? "    No.            kN-meters                  kN-m2                 radians/meter   "
                           : "    No.              in-lbs                   lb-in2                 radians/inch   ");
    const int points = bounded(n, kMaxCurvePoints);
    // EI = M / phi, 0 at zero curvature; a curve that starts at the origin takes
    // the stiffness of its second point.
    for (int i = 1; i <= points; ++i)
        s.InputEI(i, j) = s.InputCurvature(i, j) != 0.0 ? s.InputMoment(i, j) / s.InputCurvature(i, j) : 0.0;
    if (s.InputEI(1, j) == 0.0) s.InputEI(1, j) = s.InputEI(2, j);
    for (int i = 1; i <= points; ++i) curve_row(s, i, j);
}

}  // namespace

void Echo_Input_Bending_Section(int k) {
    auto& m = model();
    PileSection& s = m.sections(k);
    auto& rep = report();
    const bool si = si_units();
    const std::string force = trimmed(m.units.c_Unit_Force);

    rep.text("   Section ").int0(k).text(" is a pile with user-defined nonlinear bending properties").end_line();
    Write_Echo_Value_Line("   Length of section", s.SectionLength, trimmed(m.units.c_Unit_Length_Input));
    Write_Echo_Value_Line("   Section diameter", s.SectionDiameter, trimmed(m.units.c_Unit_Length));
    Write_Echo_Value_Line("   Shear capacity of section", echoed_shear_capacity(s.ShearCapacityTop), force);
    Write_Echo_Count_Line("   Number of axial thrust force values", s.i_Num_MEI_Thrusts);
    for (int j = 1; j <= bounded(s.i_Num_MEI_Thrusts, kMaxCurves); ++j) {
        rep.empty();
        Write_Echo_Value_Line("   Axial Thrust Force No. (" + fmt::int0(j) + ")", s.InputThrust(j), force);
        if (s.b_MEI_vs_EI) moment_ei_table(s, k, j, si);
        if (s.b_MEI_vs_Curvature) moment_curvature_table(s, j, si);
    }
    rep.empty(2);
}

}  // namespace qorel
