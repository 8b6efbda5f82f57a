// Weak rock p-y curves after Reese (1997): the ultimate resistance grows with
// the depth into rock to 3b and is constant below; the initial slope kir Eir
// ends where it meets the quarter-power curve.
#include "soil/weak_rock.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/py_table_writers.hpp"
#include "core/report_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "core/value_limits.hpp"
#include "core/warnings.hpp"
#include "soil/one_direction_block.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

// Turns rock properties at a node into a resistance curve and stores the secant modulus the solver
// uses, or prints the curve as a table. Compute_py_Weak_Rock drives each point: it looks up
// strength, RQD, Eir, unit weight and krm at the depth, refuses bad values, then calls
// weak_rock_curve. Outside print mode the curve is kept per node, so a later pass needs only the
// new deflection. Lookups report failure through the run status and return 0, so the caller tests
// run_failed() before using a result that could be mistaken for data.
WeakRockCurve weak_rock_curve(double qu, double RQD, double Eir, double krm, double xr, double b) {
    WeakRockCurve c;
    // The factor is 1 - RQD/150: 1.0 at RQD 0, 0.5 at 75 and one third at 100.
    c.alpha_r = 1.0 - 0.006666666667 * RQD;
    // Both branches agree at xr = 3b, so neither slope nor resistance jumps there: 100 + 400 =
    // 500, and 1 + 1.4 * 3 = 5.2.
    if (xr <= 3.0 * b) {
        c.kir = 100.0 + 400.0 * xr / (3.0 * b);
        c.pur = c.alpha_r * qu * b * (1.0 + 1.4 * xr / b);
    } else {
        c.kir = 500.0;
        c.pur = 5.2 * c.alpha_r * qu * b;
    }
    c.Mir = c.kir * Eir;
    c.yrm = krm * b;
    // yA = (pur / (2 yrm^0.25 Mir))^(4/3), where the initial line Mir y meets
    // the quarter-power curve 0.5 pur (y / yrm)^0.25: the curve is continuous
    // there, and yA is a length whatever the unit system
    c.yA = std::pow(c.pur / (2.0 * std::pow(c.yrm, 0.25) * c.Mir), 4.0 / 3.0);
    return c;
}

double WeakRockCurve::operator()(double y) const {
    if (y < yA) return Mir * y;
    // The quarter-power term reaches pur at y = 16 yrm, since 16^0.25 = 2 and 0.5 * 2 = 1; the
    // minimum keeps the curve flat beyond it.
    return std::min(pur, 0.5 * pur * std::pow(y / yrm, 0.25));
}

void WeakRockCurve::points(PyCurvePoints& y) const {
    static const double f[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    y(1) = 0.0;
    y(2) = yA;
    // Points 3 to 15 divide the span from yA to 16 yrm by the fractions in f, closer together near
    // yA where the curve bends most. Point 16 is where pur is reached, and point 17 shows the
    // plateau.
    for (int k = 0; k < 13; ++k) y(k + 3) = yA + f[k] * (16.0 * yrm - yA);
    y(16) = 16.0 * yrm;
    y(17) = 20.0 * yrm;
}

double fn_Eir_at_Depth_X(int& a, double& X) {
    const auto& l = model().layers;
    // A layer of zero thickness would divide by zero in the interpolation below.
    if (l.XLayerTop(a) == l.XLayerBottom(a)) {
        Raise_Error(ErrorId::RunWeakRockLayerEqual);
        return 0.0;
    }
    return l.kpyTop(a) + (X - l.XLayerTop(a)) * (l.kpyBottom(a) - l.kpyTop(a)) / (l.XLayerBottom(a) - l.XLayerTop(a));
}

double fn_krm_at_Depth_X(double& X, int& a) {
    const auto& m = model();
    const auto& s = m.profile;
    const int n = s.i_Number_of_Profile_Points;
    // Starts at the last point, so a depth found in no interval still has a valid index for the
    // boundary tests.
    int i = n;
    for (int j = 2; j <= n; ++j)
        if (in_interval_below_top(X, s.XSoilProfile(j - 1), s.XSoilProfile(j))) {
            i = j;
            break;
        }
    if (n >= 1 && at_boundary(X, s.XSoilProfile(n))) return s.krm(n);
    if (n >= 1 && at_boundary(X, s.XSoilProfile(i))) {
        // Two profile points at the same depth mark an interface. The lower layer's krm is used
        // when it is positive, except at the pile tip, which keeps the value from above. With
        // 0.0001 above and 0.0004 below, a node there gets 0.0004, the tip 0.0001.
        if (i < n && !at_pile_tip(X) && s.XSoilProfile(i + 1) == s.XSoilProfile(i) && s.krm(i + 1) > 0.0)
            return s.krm(i + 1);
        return s.krm(i);
    }
    // Layer a owns profile points 2a - 1 (top) and 2a (bottom), so the profile must hold exactly
    // two points per layer in layer order.
    const double zt = s.XSoilProfile(2 * a - 1), zb = s.XSoilProfile(2 * a);
    return s.krm(2 * a - 1) + (s.krm(2 * a) - s.krm(2 * a - 1)) * (X - zt) / (zb - zt);
}

double Check_RQD_At_Depth(double& X) {
    const auto& s = model().profile;
    const int n = s.i_Number_of_Profile_Points;
    // Zero means no point at or below X was found, that is, the depth lies under the end of the
    // profile.
    int i = 0;
    for (int j = 2; j <= n; ++j)
        if (!below_boundary(X, s.XSoilProfile(j))) {
            i = j;
            break;
        }
    if (i == 0) {
        Raise_Error(ErrorId::InpWeakRockRqdDepth, {X});
        return 0.0;
    }
    double r;
    if (at_boundary(X, s.XSoilProfile(n))) {
        r = s.RQD(i);
    } else if (at_boundary(X, s.XSoilProfile(i)) && i < n && s.XSoilProfile(i + 1) == s.XSoilProfile(i)) {
        const double r1 = s.RQD(i), r2 = s.RQD(i + 1);
        // An RQD of zero at an interface counts as not given: 40 and 80 average to 60, but 0 and
        // 60 give 60.
        r = (r1 >= 1e-20 && r2 >= 1e-20) ? (r1 + r2) / 2.0 : r2 >= 1e-20 ? r2 : r1;
    } else if (at_boundary(X, s.XSoilProfile(i))) {
        r = s.RQD(i);
    } else {
        const double z0 = s.XSoilProfile(i - 1), z1 = s.XSoilProfile(i);
        r = s.RQD(i - 1) + (X - z0) * (s.RQD(i) - s.RQD(i - 1)) / (z1 - z0);
    }
    // Tested after interpolation, so it covers the interface and between-point cases alike. The
    // 0.0 returned on error is itself a valid RQD, hence the caller's run_failed() test.
    if (r < 0.0 || r > 100.0) {
        Raise_Error(ErrorId::InpWeakRockRqdRange, {r});
        return 0.0;
    }
    return r;
}

namespace {

void input_error_63(int layer, double X) {
    const auto& s = model().profile;
    // The callback lists every profile depth with its krm beneath the error message.
    Raise_Error(ErrorId::InpWeakRockKrm, {layer, X, fmt::trim_right(model().units.c_Unit_Length)}, [&](Channel&, bool) {
        for (int k = 1; k <= s.i_Number_of_Profile_Points; ++k) {
            Write_Real_Auto_Format(s.XSoilProfile(k), 10);
            Write_Blanks(3);
            Write_Real_Auto_Format(s.krm(k), 10);
            End_Report_Line();
        }
    });
}

// What a node keeps between the passes of a case: the strength, whether the
// node lies on an interface, and krm (for the warnings), and the curve.
struct KeptRock {
    double qu = 0.0, krm = 0.0;
    bool at_interface = false;
    WeakRockCurve curve;
};

// Strength outside its usual range (not at an interface).
void strength_warnings(double qu, bool us) {
    // The same strength band in each unit system, 100 to 500 psi or 689.5 to 3447.5 kPa; at most
    // one of these four warnings is recorded per call.
    if (us && below_limit(qu, 100.0)) Record_Warning(WarningCode::WeakRockQuLowUS);
    if (us && above_limit(qu, 500.0)) Record_Warning(WarningCode::WeakRockQuHighUS);
    if (!us && below_limit(qu, 689.5)) Record_Warning(WarningCode::WeakRockQuLowSI);
    if (!us && above_limit(qu, 3447.5)) Record_Warning(WarningCode::WeakRockQuHighSI);
}

// krm outside its recommended range.
void krm_warnings(double krm) {
    // This range only warns; the hard limits, above 0 and up to 0.01, are enforced in
    // Compute_py_Weak_Rock.
    if (below_limit(krm, 0.00005)) Record_Warning(WarningCode::WeakRockKrmLow);
    if (above_limit(krm, 0.0005)) Record_Warning(WarningCode::WeakRockKrmHigh);
}

// The warnings a node of a later pass records again, in the order of the
// full computation.
void rock_warnings(const KeptRock& v, bool us) {
    if (!v.at_interface) strength_warnings(v.qu, us);
    krm_warnings(v.krm);
}

// SOLVE mode: the secant modulus of the curve at the point's deflection.
void store_modulus(const PyPoint& pt, const WeakRockCurve& c) {
    // Dividing by the y-multiplier brings the node's deflection back to the unscaled curve.
    const double y = std::fabs(pt.yr) / pt.ym;
    // Without strength (zero qu at a layer's first node on an interface)
    // the rock offers no resistance; yA would be 0 and the secant 0 / 0.
    if (!(c.pur > 0.0)) {
        py_store_modulus(pt, 0.0);
        return;
    }
    // Zero deflection takes the first branch, because yA is positive once pur is, so y never
    // divides as zero. Beyond yA the secant carries both multipliers: with pm 0.5 and ym 2 it is a
    // quarter of c(y) / y.
    py_store_modulus(pt, y < c.yA ? c.Mir : pt.pm * c(y) / y / pt.ym);
}

}  // namespace

void Compute_py_Weak_Rock(int& layer) {
    auto& m = model();
    const auto& layers = m.layers;
    const bool us = us_customary_units();
    if (m.options.rd_Number_of_Cycles <= 0.0) m.options.rd_Number_of_Cycles = 1.0;
    const int top = m.py_pass.i_TopNodeCurrentLayer;
    py_for_each_point(layer, true, [&](PyPoint& pt) {
        KeptRock kept;
        // Depth-dependent input was already checked when the curve was kept, so only the warnings
        // and the modulus are redone.
        if (py_find_kept(pt, kept)) {
            rock_warnings(kept, us);
            store_modulus(pt, kept.curve);
            return true;
        }
        if (!py_width(pt)) return false;
        if (!py_multipliers(pt)) return false;
        const double qu = fn_c(pt.X);
        m.py_node.rd_py_Cohesion = qu;
        if (run_failed()) return false;
        kept.qu = qu;
        // Kept so that later passes leave out the strength warnings at the same nodes as this
        // pass.
        kept.at_interface = m.profile.b_AtNode;
        if (!m.profile.b_AtNode) {
            // the strength check comes after the warnings in US customary
            // units, before them in SI units
            if (us) strength_warnings(qu, us);
            if (qu <= 0.0) return Raise_Error(ErrorId::InpWeakRockZeroStrength, {layer});
            if (!us) strength_warnings(qu, us);
        }
        const double RQD = Check_RQD_At_Depth(pt.X);
        if (run_failed()) return false;
        const double Eir = fn_Eir_at_Depth_X(layer, pt.X);
        if (run_failed()) return false;
        // Reached with negligible strength only at an interface, where the check above is skipped.
        // The layer's top node may pass; its curve then has zero pur and store_modulus gives it no
        // stiffness.
        if (pt.node != top && qu < 1e-10) return Raise_Error(ErrorId::InpWeakRockStrengthBelowTop);
        const double g = fn_Avg_Eff_Unit_Weight(pt.X);
        m.py_node.rd_py_Avg_Unit_Weight = g;
        if (run_failed()) return false;
        const double krm = fn_krm_at_Depth_X(pt.X, layer);
        if (krm <= 0.0 || krm > 0.01) {
            input_error_63(layer, pt.X);
            return false;
        }
        krm_warnings(krm);
        // depth into rock, continued through the rock layers directly above
        double xr = pt.X + 1e-8 - layers.XLayerTop(layer);
        // Adds the full thickness of each adjoining rock layer and stops at the first other soil.
        // A node 20 in into its layer, under rock layers of 40 and 60 in, has xr = 120 in; with b
        // = 36 in that exceeds 3b = 108 in, so the constant resistance applies.
        for (int a = layer - 1; a >= 1; --a) {
            const auto type = static_cast<SoilType>(layers.i_SoilLayer_py_Type(a));
            if (type != SoilType::WeakRock && type != SoilType::VuggyLimestone && type != SoilType::MassiveRock) break;
            xr += layers.XLayerBottom(a) - layers.XLayerTop(a);
        }
        const WeakRockCurve c = weak_rock_curve(qu, RQD, Eir, krm, xr, pt.b);
        // krm is already known to be positive, so this catches a pile width that is not.
        if (c.yrm <= 0.0) return Raise_Error(ErrorId::RunWeakRockKrm, {layer});
        // A print point writes its table and returns before the keep and store steps, leaving the
        // solver's modulus alone.
        if (pt.print) {
            const auto& u = m.units;
            const std::string stress = fmt::trim_right(u.c_Unit_Stress);
            const std::string len = fmt::trim_right(u.c_Unit_Length);
            auto& rep = report();
            py_title("p-y Curve Computed Using Weak Rock Criteria");
            py_one_direction_lines(pt, 12);
            if (us)
                py_value_line("Average effective unit weight", 1728.0 * g, 12, 3, fmt::trim_right(u.c_Unit_Weight_Input));
            else
                py_value_line("Average effective unit weight", g, 12, 5, fmt::trim_right(u.c_Unit_Weight));
            py_value_line("Unconfined compressive strength", qu, 12, 3, stress);
            py_value_line("Eir", Eir, 12, 0, stress);
            rep.text("RQD").col(56).text("= ").fixed(RQD, 12, 3).text(" %").end_line();
            py_value_line("k_rm", krm, 12, 5);
            py_value_line("Alpha_r", c.alpha_r, 12, 3);
            py_value_line("Xr", xr, 12, 3, len);
            py_value_line("kir", c.kir, 12, 0);
            rep.text("Mir").col(56).text("= ").sci(c.Mir, 12, 5).blank(1).text(stress).end_line();
            // Yu is printed for information; the curve does not use it.
            py_value_line("Yu", 3.0 * pt.b / 80.0, 12, 5, len);
            py_value_line("Yrm", c.yrm, 12, 5, len);
            rep.text("Y_A").col(56).text("= ").sci(c.yA, 12, 5).blank(1).text(len).end_line();
            py_value_line("Pu", c.pur, 12, 3, fmt::trim_right(u.c_Unit_Force_per_Length));
            py_value_line("p-multiplier", pt.pm, 12, 5);
            py_value_line("y-multiplier", pt.ym, 12, 5);
            PyCurvePoints yk;
            c.points(yk);
            py_one_direction_rows(pt, yk, c,
                                  us ? "Weak rock p-y curve depth (in), no. p-y points on curve no. "
                                     : "Weak rock p-y curve depth (m), no. p-y points on curve no. ",
                                  us ? "): y(in), p(lb/in), for weak rock" : "): y(m),  p(kN/m),  for weak rock");
            rep.end_line();
            return true;
        }
        // krm and the curve complete the record begun with qu and at_interface; all four must be
        // set before py_keep, as later passes read them back.
        kept.krm = krm;
        kept.curve = c;
        py_keep(pt, kept);
        store_modulus(pt, c);
        return true;
    });
}

}  // namespace qorel
