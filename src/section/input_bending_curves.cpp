// Sections given by their own moment-EI or moment-curvature curves, one per
// axial thrust. The curves are brought to the table units (kip-in and kip-in^2
// in US customary runs), short curves are refined by linear interpolation of
// moment and EI, and the curvature of every stored point is M / EI. The
// section's thrusts replace the thrust list that the solver brackets.
#include "section/input_bending_curves.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/error_catalogue.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

// One curve while it is prepared: the input points with, in front, the point
// of zero moment when the curve does not start there.
struct ScratchCurve {
    Table<double, 1, kMaxMEICurvePoints + 1> moment{"scratch moment"};
    Table<double, 1, kMaxMEICurvePoints + 1> ei{"scratch EI"};
    int count = 0;
};

std::string curve_name(int s, int t) { return "Curve " + fmt::int0(t) + " of section " + fmt::int0(s); }

// Curves that would put non-finite values into the tables, or a thrust list
// the solver cannot bracket, are refused before anything is stored.
bool curves_usable(int s) {
    const PileSection& sec = model().sections(s);
    const int nt = sec.i_Num_MEI_Thrusts;
    if (nt < 1) {
        Raise_Error(ErrorId::InpBendingCurves, {"Section " + fmt::int0(s) + " has no input bending stiffness curve."});
        return false;
    }
    for (int t = 1; t <= nt; ++t) {
        if (t > 1 && !(sec.InputThrust(t) > sec.InputThrust(t - 1))) {
            Raise_Error(ErrorId::InpBendingCurves, {"Axial thrusts of the curves of section " + fmt::int0(s) +
                                       " are not in ascending order."});
            return false;
        }
        const int w = sec.i_Num_MEI_Points(t);
        if (w < 1) {
            Raise_Error(ErrorId::InpBendingCurves, {curve_name(s, t) + " has no points."});
            return false;
        }
        if (w == 1 && sec.InputMoment(1, t) == 0.0) {
            Raise_Error(ErrorId::InpBendingCurves, {curve_name(s, t) + " has only a point of zero moment."});
            return false;
        }
        for (int i = 1; i <= w; ++i) {
            const std::string point = "Point " + fmt::int0(i) + " of curve " + fmt::int0(t) + " of section " + fmt::int0(s);
            if (!std::isfinite(sec.InputMoment(i, t))) {
                Raise_Error(ErrorId::InpBendingCurves, {point + " has a moment that is not a number."});
                return false;
            }
            if (!(sec.InputEI(i, t) > 0.0) || !std::isfinite(sec.InputEI(i, t))) {
                Raise_Error(ErrorId::InpBendingCurves, {point + " has a bending stiffness that is not positive."});
                return false;
            }
        }
    }
    return true;
}

// Stores one point of the table curve; its curvature is M / EI.
void store_point(int s, int t, int p, double moment, double ei) {
    auto& mei = model().mei;
    mei.MEI_Moment(s, t, p) = moment;
    mei.MEI_EI(s, t, p) = ei;
    mei.MEI_Curvature(s, t, p) = moment / ei;
}

void store_curve(int s, int t, bool us) {
    const PileSection& sec = model().sections(s);
    auto& mei = model().mei;
    const double f = us ? 1000.0 : 1.0;  // in-lb and lb-in^2 to kip-in and kip-in^2
    const int w = sec.i_Num_MEI_Points(t);

    ScratchCurve c;
    const int v = sec.InputMoment(1, t) != 0.0 ? 1 : 0;  // a point of zero moment added in front
    if (v == 1) {
        c.moment(1) = 0.0;
        c.ei(1) = sec.InputEI(1, t) / f;
    }
    for (int i = 1; i <= w; ++i) {
        c.moment(v + i) = sec.InputMoment(i, t) / f;
        c.ei(v + i) = sec.InputEI(i, t) / f;
    }
    c.count = v + w;

    const int a = v + w - 1;         // intervals of the scratch curve (1 or more here)
    const int k = (150 - w) / a;     // points per interval; the numerator uses w, not v + w
    if (k >= 1) {
        // Short curve: k points per interval stepping linearly in M and EI, then the last point.
        int p = 0;
        for (int i = 1; i <= a; ++i) {
            const double dM = (c.moment(i + 1) - c.moment(i)) / k;
            const double dEI = (c.ei(i + 1) - c.ei(i)) / k;
            for (int j = 0; j < k; ++j) store_point(s, t, ++p, c.moment(i) + j * dM, c.ei(i) + j * dEI);
        }
        store_point(s, t, ++p, c.moment(c.count), c.ei(c.count));
        mei.i_Num_MEI_Curve_Points(s, t) = a * k + 1;
    } else {
        // Long curve (76 points or more): the input points as they are, without the added point.
        for (int i = 1; i <= w; ++i) store_point(s, t, i, sec.InputMoment(i, t) / f, sec.InputEI(i, t) / f);
        mei.i_Num_MEI_Curve_Points(s, t) = w;
    }
}

}  // namespace

void Store_Input_Bending_Curves() {
    auto& m = model();
    const int s = m.counters.i_Section;
    const PileSection& sec = m.sections(s);
    auto& mei = m.mei;
    const bool us = us_customary_units();
    const int nt = sec.i_Num_MEI_Thrusts;

    if (!curves_usable(s)) return;

    plot().integer(nt, 5).col(105).text("Line 3b : Number of axial thrusts for input M-EI section").end_line();
    Table<double, 1, 100> Mn{"Mn"};  // nominal moment capacity of each level (kip-in|kN-m)
    m.thrusts.i_Number_of_Thrusts = nt;
    mark_thrust_levels_as_forces();
    for (int t = 1; t <= nt; ++t) {
        m.thrusts.AxialThrust(t) = us ? sec.InputThrust(t) / 1000.0 : sec.InputThrust(t);
        store_curve(s, t, us);
        if (t == 1) {
            auto& rep = report();
            rep.text("Moment-Curvature properties for Section ").int0(s).text(" were determined from input nonlinear ").end_line();
            rep.line("M-EI properties. Bending stiffness values for computations will be determined by ");
            rep.line("interpolation along and in between curves using curvature and axial thrust values. ");
            rep.empty();
        }
        // Mn: the largest moment of the curve.
        double largest = mei.MEI_Moment(s, t, 1);
        for (int p = 2; p <= mei.i_Num_MEI_Curve_Points(s, t); ++p) largest = std::max(largest, mei.MEI_Moment(s, t, p));
        Mn(t) = largest;
        mei.NomMomentCapacity(s, t) = us ? 1000.0 * largest : largest;
    }

    auto& out = plot();
    const char* line4 = us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                           : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ";
    const char* line5 = us ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
                           : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=";
    for (int t = 1; t <= nt; ++t) {
        const int n = mei.i_Num_MEI_Curve_Points(s, t);
        out.integer(n, 5).blank(10).sci(m.thrusts.AxialThrust(t), 15, 7).sci(Mn(t), 15, 7);
        out.col(105).text(line4).int0(s).end_line();
        for (int p = 1; p <= n; ++p) {
            out.sci(mei.MEI_Moment(s, t, p), 15, 7).sci(mei.MEI_EI(s, t, p), 15, 7).sci(mei.MEI_Curvature(s, t, p), 15, 7);
            out.col(105).text(line5).int0(s).text(", AxLd#=").int0(t).text(", CurvPnt#=").int0(p).end_line();
        }
    }
}

}  // namespace qorel
