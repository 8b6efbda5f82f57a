// Stiff clay below free water after Reese, Cox and Koop (1975): ultimate
// resistance from the wedge (with the average strength above the node) and flow
// around the pile, a square-root static curve softening to a residual plateau,
// a cyclic curve with a peak near 0.45 yp, both capped by the initial modulus
// line k zg y.
#include "soil/stiff_clay_free_water.hpp"

#include <algorithm>
#include <cmath>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/run_status.hpp"
#include "core/warnings.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_limits.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

// The cubic starts at 0.2345 for r = 0 and reaches about 0.603 at r = 3.3, so the cap at 0.6 keeps
// the coefficient from overshooting just before the constant range begins.
double fn_As_Stiff_Clay_Free_Water(double& r) {
    if (r > 3.3) return 0.6;
    return std::min(0.6, ((0.0068981 * r - 0.0786111) * r + 0.2958796) * r + 0.2345);
}

// Same scheme as the static coefficient: 0.2 at r = 0, about 0.3006 from the cubic at r = 1.5,
// held at 0.3 by the cap.
double fn_Ac_Stiff_Clay_Free_Water(double& r) {
    if (r > 1.5) return 0.3;
    return std::min(0.3, ((0.011667 * r - 0.075) * r + 0.153333) * r + 0.2);
}

// Both loadings run through a rise, a softening part and the plateau pu. The branches join only
// because their constants match each other and the pu set in Compute_py_Stiff_Clay_Free_Water, so
// change them together.
double StiffClayFreeWaterCurve::operator()(double y) const {
    double p = 0.0;
    if (!cyclic) {
        // Breaks lie at a, 6a and 18a. At 6a the offset term is 0.055 * 5^1.25 = 0.411, the
        // constant of the straight part; from there to 18a the line drops by 0.0625 * 12 As = 0.75
        // As, both times pc.
        const double a = As * y50;
        if (y <= a)
            p = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 6.0 * a)
            p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / a - 1.0, 1.25);
        else if (y <= 18.0 * a)
            p = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * a) / y50;
        else
            p = pu;
    } else {
        // The peak Ac pc stands at 0.45 yp. At 0.6 yp the bracket is 1 - (1/3)^2.5 = 0.936, where
        // the straight part takes over. The absolute value is needed because a negative base with
        // the exponent 2.5 gives NaN.
        const double yp = 4.1 * As * y50;
        if (y <= 0.6 * yp)
            p = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        else if (y <= 1.8 * yp)
            p = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
        else
            p = pu;
    }
    // The cap covers every branch, the plateau included. At the ground surface zg and so Esi are
    // 0, and the whole curve is then 0.
    return std::min(p, Esi * y);
}

namespace {

// Default k by strength band, static or cyclic.
double default_k(double c, bool cyclic) {
    const bool us = us_customary_units();
    return clay_default_k(clay_strength_band(c, us), cyclic, us);
}

// The weaker the clay, the larger the strain: band 0 takes 0.011, band 3 takes 0.004.
double default_eps50(double c) {
    static constexpr double bands[4] = {0.011, 0.007, 0.005, 0.004};
    return bands[clay_strength_band(c, us_customary_units())];
}

void input_error_14() { Raise_Error(ErrorId::InpStiffClayWaterZeroCohesion); }

// Values of one point in the units of the calculation, before the p- and y-multipliers; pct
// already includes the slope factor where one applies.
struct StiffClayValues {
    double c = 0.0, ca = 0.0, g = 0.0, k = 0.0, eps50 = 0.0;
    double pct = 0.0, pcd = 0.0;
    SlopeFactors slope;
    StiffClayFreeWaterCurve curve;
};

// Writes the input and derived values of one point, then its 17 curve points. It only reads v, so
// everything must have been computed before the call.
void print_block(const PyPoint& pt, const StiffClayValues& v) {
    const auto& m = model();
    const auto& u = m.units;
    const bool us = us_customary_units();
    const bool cyclic = v.curve.cyclic;
    const std::string force = fmt::trim_right(u.c_Unit_Force_per_Length);
    py_title(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                    : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
    py_int_line("Soil Layer Number       ", pt.layer, 12);
    py_depth_lines(pt, " below pile head  ", "Depth of p-y curve below pile head      ",
                   "Depth of p-y curve below ground surface ",
                   cyclic ? "Equivalent Depth of p-y curve           " : "Equivalent depth of p-y curve           ");
    const char* c_label = cyclic ? "c (at curve depth)       " : "Undrained cohesion at curve depth      ";
    // The calculation works in pounds and inches, so stresses are multiplied by 144 and unit
    // weights by 1728 for print: 10 psi appears as 1440, 0.03 lb/in3 as 51.84.
    if (us) {
        py_value_line("Pile diameter           ", pt.b, 12, 3, fmt::trim_right(u.c_Unit_Length));
        py_value_line(c_label, v.c * 144.0, 12, 3, fmt::trim_right(u.c_Unit_Stress_Soil));
        py_value_line("Average cohesion between ground surface and depth", v.ca * 144.0, 12, 5,
                      fmt::trim_right(u.c_Unit_Stress_Soil));
        py_value_line("Average Eff. Unit Weight  ", v.g * 1728.0, 12, 3, fmt::trim_right(u.c_Unit_Weight_Input));
    } else {
        py_value_line("Pile diameter           ", pt.b * 1000.0, 12, 3, fmt::trim_right(u.c_Unit_Length_Small));
        py_value_line(c_label, v.c, 12, 3, fmt::trim_right(u.c_Unit_Stress));
        py_value_line("Average cohesion between ground surface and depth", v.ca, 12, cyclic ? 3 : 5,
                      fmt::trim_right(u.c_Unit_Stress));
        py_value_line("Average Eff. Unit Weight  ", v.g, 12, 5, fmt::trim_right(u.c_Unit_Weight));
    }
    py_angle_lines("Ground slope angle        ", "Pile batter angle         ", "Effective slope angle     ");
    py_direction_line(pt);
    py_value_line("k                       ", v.k, 12, 3, fmt::trim_right(u.c_Unit_Weight));
    py_value_line("Epsilon50               ", v.eps50, 12, 5);
    py_value_line("y50                     ", v.curve.y50, 12, 3, fmt::trim_right(u.c_Unit_Length));
    py_value_line("As                      ", v.curve.As, 12, cyclic ? 3 : 5);
    py_value_line(cyclic ? "Ac                       " : "Ac (not used)           ", v.curve.Ac, 12, 5);
    py_value_line("pct                     ", v.pct, 12, 3, force);
    py_value_line("pcd                     ", v.pcd, 12, 3, force);
    py_value_line("pc                      ", v.curve.pc, 12, 3, force);
    py_value_line("pu                      ", v.curve.pu, 12, 3, force);
    py_value_line("p-multiplier            ", pt.pm, 12, 5);
    py_value_line("y-multiplier            ", pt.ym, 12, 5);
    py_value_line("Sloping Ground Factor   ", v.slope.f, 12, 3);
    // The count is for information only: the curve depends on whether loading is cyclic, not on
    // the number of cycles.
    if (cyclic)
        py_int_line("Number of Cycles of Loading", static_cast<long long>(m.options.rd_Number_of_Cycles), 12, "cycles");
    const char* label = us ? "Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. "
                           : "Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ";
    // Deflections in yk are unscaled, as the curve expects them.
    PyCurvePoints yk;
    if (!cyclic) {
        const double a = v.curve.As * v.curve.y50;
        // Rows 1 to 13 step by 0.5a from 0 to 6a, the curved branches. The next three follow the
        // straight softening to 18a, and the row at 19a shows the plateau.
        for (int k = 1; k <= 13; ++k) yk(k) = (k - 1) * 0.5 * a;
        yk(14) = 10.0 * a;
        yk(15) = 14.0 * a;
        yk(16) = 18.0 * a;
        yk(17) = 19.0 * a;
        py_curve_table(pt, label, label, yk, v.curve,
                       us ? "): y(in), p(lb/in), for static stiff clay w/free water"
                          : "): y(m),  p(kN/m),  for static stiff clay w/free water");
        return;
    }
    // the cyclic rows take the report's real field
    py_plot_line7(pt, label, label);
    Write_PY_Table_Header(u.IUNITS);
    const double yp = 4.1 * v.curve.As * v.curve.y50;
    // Steps of 0.05 yp end at 0.6 yp, and row 10 falls on the peak at 0.45 yp. The rows after them
    // reach the plateau break at 1.8 yp and one point beyond.
    for (int k = 1; k <= 13; ++k) yk(k) = (k - 1) * 0.05 * yp;
    yk(14) = 1.0 * yp;
    yk(15) = 1.4 * yp;
    yk(16) = 1.8 * yp;
    yk(17) = 1.9 * yp;
    const char* tail = us ? "): y(in), p(lb/in), for cyclic stiff clay w/free water"
                          : "): y(m),  p(kN/m),  for cyclic stiff clay w/free water";
    // The curve is evaluated at the unscaled deflection; the multipliers are applied to the
    // results only.
    for (int k = 1; k <= 17; ++k) {
        const double y = yk(k) * pt.ym;
        const double p = v.curve(yk(k)) * pt.pm;
        Write_Blanks(3);
        Write_Real_Auto_Format(y, 12);
        Write_Blanks(5);
        Write_Real_Auto_Format(p, 12);
        End_Report_Line();
        py_plot_line8(k, y, p, tail);
    }
}

// What a node keeps between the passes of a case: its values and curve, and
// whether its strength was taken at an interface (for the warnings).
struct KeptClay {
    StiffClayValues v;
    bool at_interface = false;
};

// Strength outside the usual range of the criteria (not at an interface).
void strength_warnings(double c, bool at_interface) {
    if (at_interface) return;
    if (us_customary_units()) {
        // 500 to 8000 psf, in psi
        if (below_limit(c, 500.0 / 144.0)) Record_Warning(WarningCode::StiffClayFreeWaterLowUS);
        if (above_limit(c, 8000.0 / 144.0)) Record_Warning(WarningCode::StiffClayFreeWaterHighUS);
    } else if (si_units()) {
        // The SI limits are the same 500 and 8000 psf expressed in kPa.
        if (below_limit(c, 23.940129)) Record_Warning(WarningCode::StiffClayFreeWaterLowSI);
        if (above_limit(c, 383.04206667)) Record_Warning(WarningCode::StiffClayFreeWaterHighSI);
    }
}

// SOLVE mode: the secant modulus of the curve at the point's deflection; the
// initial line at rest.
void store_modulus(const PyPoint& pt, const StiffClayFreeWaterCurve& k) {
    // Dividing by ym brings the pile deflection back to the curve's own scale. With yr = 0.4 and
    // ym = 2 the curve is read at 0.2, and pm p(0.2) is divided by 0.4. The threshold avoids 0 / 0
    // at rest.
    const double y = std::fabs(pt.yr) / pt.ym;
    py_store_modulus(pt, y >= 1e-14 ? pt.pm * k(y) / (y * pt.ym) : k.Esi);
    if (!k.cyclic && std::isnan(model().nodes.EsAtNode(pt.node)))
        msg().line("Not-a-Number error in stiff clay with water at line 502");
}

}  // namespace

// Each point either reuses its kept curve or goes through strength, k, eps50, depth and resistance
// in that order, and ends in a printed block or a stored modulus. A false return from the point
// function follows a failed check.
void Compute_py_Stiff_Clay_Free_Water(int& layer) {
    auto& m = model();
    auto& layers = m.layers;
    const int top = m.py_pass.i_TopNodeCurrentLayer;
    const bool cyclic = m.options.b_CyclicLoading;
    // A layer without nodes skips the slope check, so it cannot stop the run.
    if (m.py_pass.i_BottomNodeCurrentLayer >= m.py_pass.i_TopNodeCurrentLayer && !py_check_effective_slope()) return;
    bool first = true;
    double c_previous = 0.0;
    py_for_each_point(layer, false, [&](PyPoint& pt) {
        KeptClay kept;
        // Only the deflection has changed for a kept node, so the modulus alone is recomputed. The
        // running strength must still advance, or the next point evaluated in full would average
        // with the wrong neighbour.
        if (py_find_kept(pt, kept)) {
            first = false;
            c_previous = kept.v.c;
            strength_warnings(kept.v.c, kept.at_interface);
            store_modulus(pt, kept.v.curve);
            return true;
        }
        StiffClayValues& v = kept.v;
        if (!py_multipliers(pt)) return false;
        if (!py_width(pt)) return false;
        v.c = fn_c(pt.X);
        m.py_node.rd_py_Cohesion = v.c;
        if (run_failed()) return false;
        // Zero strength is accepted at the layer's first node only; a negative
        // strength nowhere.
        if ((pt.node != top && v.c < 1e-10) || v.c < -1e-10) {
            input_error_14();
            return false;
        }
        // Read right after fn_c, which sets the flag, and kept so that later passes make the same
        // decision on warnings.
        kept.at_interface = m.profile.b_AtNode;
        strength_warnings(v.c, kept.at_interface);
        v.g = fn_Avg_Eff_Unit_Weight(pt.X);
        m.py_node.rd_py_Avg_Unit_Weight = v.g;
        if (run_failed()) return false;
        // ca: running average with the strength of the previous evaluation;
        // in layer 1 the average from the ground surface.
        v.ca = first ? v.c : (c_previous + v.c) / 2.0;
        first = false;
        // Only two neighbouring points enter the average: strengths 10, 12 and 16 give ca = 10, 11
        // and 14.
        c_previous = v.c;
        if (layer == 1) {
            v.ca = fn_Avg_Cu_to_Depth_X(pt.X);
            if (run_failed()) return false;
        }
        m.py_node.rd_py_Avg_Cohesion = v.ca;
        // k from the layer's pair, a missing bottom value taking the top one.
        if (layers.kpyBottom(layer) <= 0.0) layers.kpyBottom(layer) = layers.kpyTop(layer);
        // A layer of zero thickness takes the top value, which avoids a division by zero.
        // Otherwise k is linear in depth: 500 at the top and 1000 at the bottom give 625 a quarter
        // of the way down.
        const double thickness = layers.XLayerBottom(layer) - layers.XLayerTop(layer);
        v.k = thickness == 0.0 ? layers.kpyTop(layer)
                               : layers.kpyTop(layer) + (layers.kpyBottom(layer) - layers.kpyTop(layer)) *
                                                            (pt.X - layers.XLayerTop(layer)) / thickness;
        // The top value decides: when it is zero or less, the default replaces the interpolated k
        // even if a bottom value was given.
        if (layers.kpyTop(layer) <= 0.0 && known_units()) v.k = default_k(v.c, cyclic);
        v.eps50 = fn_Epsilon50_at_Depth_X(pt.X);
        if (run_failed()) return false;
        if (v.eps50 <= 0.0 && known_units()) v.eps50 = default_eps50(v.c);

        // The first layer has nothing above it to correct for and keeps its depth. The equivalent
        // depth must be set before r and pct, which both use it.
        if (layer > 1) pt.z = py_equivalent_depth(pt, 1e-8);
        double r = pt.z / pt.b;
        StiffClayFreeWaterCurve& k = v.curve;
        k.As = fn_As_Stiff_Clay_Free_Water(r);
        k.Ac = fn_Ac_Stiff_Clay_Free_Water(r);
        // pct = 2 ca b + g' b z + 2.83 ca z (wedge)
        v.pct = 2.0 * v.ca * pt.b + v.g * pt.b * pt.z + 2.83 * v.ca * pt.z;
        const double t = m.site.SlopeMinusBatter;
        v.slope = py_slope_factors(pt.s, t, 0.7071067811865476);
        // Slope changes the wedge only; the flow-around resistance is left as it is.
        if (on_sloping_ground(t)) v.pct = v.slope.f * v.pct;
        // pcd = 11 c b (flow around)
        v.pcd = 11.0 * v.c * pt.b;
        // The wedge governs near the surface. On level ground with c = ca = 10 psi, b = 20 in and
        // g = 0.03 lb/in3, pct = 400 + 28.9 z reaches pcd = 2200 at z of about 62 in.
        k.pc = std::min(v.pct, v.pcd);
        k.y50 = v.eps50 * pt.b;
        // The initial modulus uses the physical depth zg, not the equivalent depth z.
        k.Esi = v.k * pt.zg;
        k.cyclic = cyclic;
        // The softening line evaluated at its end, so the plateau joins without a step; 0.4182 is
        // 0.085 * 1.2 * 4.1. With As = 0.6 and Ac = 0.3, pu is about 0.088 pc static and 0.030 pc
        // cyclic.
        k.pu = cyclic ? k.pc * (0.936 * k.Ac - 0.4182 * k.As) : k.pc * (0.5 * std::sqrt(6.0 * k.As) - 0.411 - 0.75 * k.As);

        // Printing returns before anything is kept or stored, so a printed point leaves the node's
        // kept values and modulus alone.
        if (pt.print) {
            print_block(pt, v);
            return true;
        }
        // On sloping ground the wedge depends on the direction of the
        // deflection: the node keeps its values on flat slope only.
        if (!on_sloping_ground(t)) py_keep(pt, kept);
        store_modulus(pt, k);
        return true;
    });
}

}  // namespace qorel
