// API sand p-y curves (API RP 2A): hyperbolic tangent curve with the initial
// slope k zg and the ultimate resistance A pu; A = 0.9 cyclic, at least 0.9
// and 3 - 0.8 zg / b static.
#include "soil/api_sand.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/py_table_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "core/warnings.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_limits.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

// Builds the p-y curve of sand at one depth and delivers it either as a printed table or as a
// secant modulus for the solver. Compute_py_API_Sand collects friction angle, unit weight, width
// and depths for a point, and api_sand_curve turns them into the wedge and deep resistances and
// the factor A. The initial modulus k does not enter pu, so the caller sets it afterwards, but
// before the curve is evaluated, printed or kept. Curves on a flat effective slope are kept per
// point and reused, which skips the whole computation.
ApiSandCurve api_sand_curve(const ApiSandInput& in) {
    ApiSandCurve c;
    const double phi = in.phi, g = in.g, b = in.b, z = in.z, zg = in.zg;
    c.zg = zg;
    const double alpha = phi / 2.0;
    const double beta = 0.7853981633974483 + phi / 2.0;
    const double K0 = 0.4;
    c.Ka = std::pow(std::tan(0.7853981633974483 - phi / 2.0), 2);
    c.Kp = std::pow(std::tan(beta), 2);
    const double tb = std::tan(beta), tf = std::tan(phi), ta = std::tan(alpha), sb = std::sin(beta),
                 ca = std::cos(alpha), tbf = std::tan(beta - phi);
    // The sign of the slope matters only to the wedge factors, which get in.t itself; the rest
    // works with the magnitude.
    const double theta = std::fabs(in.t);
    // C1 = tb [tb^2 ta + K0 (tf sb (1 + 1/ca) - ta)]
    c.C1 = tb * (tb * tb * ta + K0 * (tf * sb * (1.0 + 1.0 / ca) - ta));
    // Level ground. For phi = 30 degrees, tb^2 = 3 and Ka = 1/3, so C1 = 1.912, C2 = 2.667 and C3
    // = 28.75.
    if (theta <= 1e-10) {
        c.C2 = tb * tb - c.Ka;
        c.C3 = std::pow(tb, 4) * (tb * tb + K0 * tf) - c.Ka;
        c.Ka_wedge = c.Ka;
        // The wedge grows with z squared and the deep resistance linearly, so the wedge governs
        // near the surface. With phi = 30 degrees and z = zg they meet at z/b = (28.75 - 2.667) /
        // 1.912, about 13.6. Pus takes the equivalent depth z, Pud the depth zg.
        c.Pus = (c.C1 * z + c.C2 * b) * g * z;
        c.Pud = c.C3 * b * g * zg;
        c.pu = std::min(c.Pus, c.Pud);
    } else {
        c.sloping = true;
        // D must be positive for the square root below; Compute_py_API_Sand rejects slopes that
        // reach the friction angle before it calls this function.
        c.D = std::pow(std::cos(theta), 2) - std::pow(std::cos(phi), 2);
        const double sd = std::sqrt(c.D);
        // At theta = 0 this would reduce to (1 - sin phi) / (1 + sin phi), which is the level Ka.
        c.Ka_wedge = std::cos(theta) * (std::cos(theta) - sd) / (std::cos(theta) + sd);
        // Back-of-pile wedge on sloping ground, one form on both sides (G = d = 1
        // at rest: the level wedge)
        const WedgeFactors w = py_wedge_factors(in.s, in.t, std::tan(theta) * tb);
        c.F = w.F;
        const double G = w.G, d = w.d;
        // Pst = g z [K0 z tf sb G / (tbf ca) + tb/tbf (b d + z tb ta d^2) + G K0 z tb (tf sb - ta) - Ka' b]
        const double Pst = g * z *
                           (K0 * z * tf * sb * G / (tbf * ca) + tb / tbf * (b * d + z * tb * ta * d * d) +
                            G * K0 * z * tb * (tf * sb - ta) - c.Ka_wedge * b);
        // On sloping ground C2 and C3 do not enter pu; they are set for the printed block.
        c.C2 = tb * tb - c.Ka_wedge;
        c.C3 = std::pow(tb, 4) * (tb * tb + K0 * tf) - c.Ka_wedge;
        // Since Ka = 1/tb^2, the bracket equals the level C3, so the slope leaves the deep
        // resistance unchanged.
        c.Pud = b * g * zg * (K0 * tf * std::pow(tb, 4) + c.Ka * (std::pow(tb, 8) - 1.0));
        // With F at zero the wedge expression is not used; Pus is set to Pud so that the deep
        // resistance governs.
        c.Pus = c.F <= 1e-10 ? c.Pud : Pst;
        c.pu = std::min(c.Pus, c.Pud);
    }
    // The static factor starts at 3 at the ground surface and falls to the floor of 0.9 at zg/b =
    // 2.625.
    c.A = in.cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * zg / b);
    return c;
}

double ApiSandCurve::operator()(double y) const {
    if (zg < 1e-10) return 0.0;
    const double Apu = A * pu;
    // No resistance to mobilise: the curve is zero (not 0 tanh(0/0)).
    if (!(Apu > 0.0)) return 0.0;
    // For small y this tends to k zg y, the initial slope; for large y it levels off at A pu. The
    // p- and y-multipliers are not included here.
    return Apu * std::tanh(k * zg * y / Apu);
}

double ApiSandCurve::print_step(bool us) const {
    const double kz = k * zg;
    // With no initial slope the division below would fail, so a fixed step in the length unit is
    // used.
    if (kz == 0.0) return us ? 0.05 : 0.00127;
    // The table has 16 steps, so its last point has a tanh argument of 16 x 0.3927 = 6.283, where
    // p is practically A pu.
    return 0.39269908169872414 * A * pu / kz;
}

namespace {

constexpr double kDeg = 180.0 / 3.141592653589793;

void input_error_1(int layer) { Raise_Error(ErrorId::InpApiSandZeroFriction, {layer}); }

void input_error_2(int layer, double phi_deg) {
    // The check that leads here uses the effective slope, while the extra note compares the ground
    // slope alone, so the note can be absent.
    const double slope = model().site.GroundSlope * kDeg;
    Write_Error_Block(ErrorId::InpApiSandSlopeAboveFriction, {layer});
    if (slope > phi_deg) Write_Error_Block(ErrorId::InpSlopeAboveFrictionNote, {layer, slope, phi_deg});
    // The stop is applied last so that both messages are written first.
    Apply_Error_Stop(ErrorId::InpApiSandSlopeAboveFriction);
}

void print_block(const PyPoint& pt, const ApiSandCurve& c, double phi_deg, double g, bool default_k) {
    const auto& m = model();
    const auto& u = m.units;
    const bool us = us_customary_units();
    const std::string force = fmt::trim_right(u.c_Unit_Force_per_Length);
    py_title(m.options.b_CyclicLoading ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                                       : "p-y Curve Computed Using API Sand Criteria for Static Loading");
    py_int_line("Soil Layer Number", pt.layer, 12);
    py_depth_lines(pt, " below pile head", "Depth of p-y curve below pile head", "Depth of p-y curve below ground surface",
                   us ? "Equiv. depth of p-y curve below ground surface"
                      : "Equivalent depth of p-y curve below ground surface");
    if (us)
        py_value_line("Pile diameter", pt.b, 12, 3, fmt::trim_right(u.c_Unit_Length));
    else
        py_value_line("Pile diameter", pt.b * 1000.0, 12, 3, fmt::trim_right(u.c_Unit_Length_Small));
    // Weight per cubic inch is turned into weight per cubic foot: 0.07 x 1728 = 120.96.
    if (us)
        py_value_line("Average effective unit weight", g * 1728.0, 12, 3, fmt::trim_right(u.c_Unit_Weight_Input));
    else
        py_value_line("Average effective unit weight", g, 12, 5, fmt::trim_right(u.c_Unit_Weight));
    py_angle_lines("Ground slope angle", "Pile batter angle", "Effective slope angle");
    py_direction_line(pt);
    py_value_line("Angle of friction", phi_deg, 12, 3, "degrees");
    py_value_line("A", c.A, 12, 5);
    py_value_line("k_py", c.k, 12, 3, fmt::trim_right(u.c_Unit_Weight));
    py_value_line("C1", c.C1, 12, 5);
    py_value_line("C2", c.C2, 12, 5);
    py_value_line("C3", c.C3, 12, 5);
    py_value_line("Pus", c.Pus, 12, 3, force);
    py_value_line("Pud", c.Pud, 12, 3, force);
    py_value_line("Pu", c.pu, 12, 3, force);
    py_value_line("p-multiplier", pt.pm, 12, 5);
    py_value_line("y-multiplier", pt.ym, 12, 5);
    report().empty();
    py_depth_basis_note(70);
    const char* label = us ? "API sand p-y curve depth (in), no. p-y points on curve no. "
                           : "API sand p-y curve depth (m), no. p-y points on curve no. ";
    const double dy = c.print_step(us);
    PyCurvePoints yk;
    for (int k = 1; k <= 17; ++k) yk(k) = (k - 1) * dy;
    py_curve_table(pt, label, label, yk, c, us ? "): y(in), p(lb/in), for API sand" : "): y(m),  p(kN/m),  for API sand");
    if (default_k) {
        report().empty();
        report().line("The above p-y curve was computed using the internal default value of k.");
        report().empty();
    }
}

// What a node keeps between the passes of a case on flat effective slope:
// the friction angle (for the warning) and the whole curve.
struct KeptSand {
    // Kept so that a reused curve can still raise the friction warning without reading the soil
    // profile again.
    double phi_deg = 0.0;
    ApiSandCurve curve;
};

// SOLVE mode: the secant modulus of the curve at the point's deflection; the
// initial slope k zg at rest.
void store_modulus(const PyPoint& pt, const ApiSandCurve& c) {
    // The y-multiplier stretches the curve, so it is evaluated at the unstretched deflection. With
    // ym = 2 and yr = 0.5 it is read at 0.25, and p pm is then divided by 0.25 x 2 = 0.5, the real
    // deflection.
    const double y = std::fabs(pt.yr) / pt.ym;
    if (y < 1e-14)
        py_store_modulus(pt, c.k * pt.zg);
    else
        py_store_modulus(pt, c(y) * pt.pm / (y * pt.ym));
}

}  // namespace

// Writes the note to the given channel and applies no error stop itself.
void write_slope_above_friction(Channel& ch, int layer, double slope_deg, double phi_deg) {
    Write_Error_Lines(ch, error_entry(ErrorId::InpSlopeAboveFrictionNote).msg_lines, {layer, slope_deg, phi_deg});
}

void Compute_py_API_Sand(int& layer) {
    auto& m = model();
    auto& layers = m.layers;
    const int top = m.py_pass.i_TopNodeCurrentLayer;
    py_for_each_point(layer, false, [&](PyPoint& pt) {
        KeptSand kept;
        // Must come before the width, profile and multiplier steps, since skipping them is the
        // gain of a kept curve.
        if (py_find_kept(pt, kept)) {
            if (friction_outside_range(kept.phi_deg)) Record_Warning(WarningCode::ApiSandFriction);
            store_modulus(pt, kept.curve);
            return true;
        }
        if (!py_width(pt)) return false;
        double g = fn_Avg_Eff_Unit_Weight(pt.X);
        m.py_node.rd_py_Avg_Unit_Weight = g;
        if (run_failed()) return false;
        const double phi_deg = fn_Phi_at_Depth_X(pt.X);
        if (run_failed()) return false;
        double phi = phi_deg * 3.141592653589793 / 180.0;
        if (!py_multipliers(pt)) return false;
        if (friction_outside_range(phi_deg)) Record_Warning(WarningCode::ApiSandFriction);
        double k = 0.0;
        // A top value of zero or less asks for the default k; both layer values are then zeroed,
        // so later points of the layer take the same path.
        const bool default_k = layers.kpyTop(layer) <= 0.0;
        if (default_k) {
            layers.kpyTop(layer) = 0.0;
            layers.kpyBottom(layer) = 0.0;
        } else {
            k = py_layer_k(layer, pt.X);
        }
        // The top node of the layer may have zero friction: on level ground C1, C2 and C3 then
        // come out at about zero and the curve gives no resistance.
        if (pt.node != top && no_friction(phi)) {
            input_error_1(layer);
            return false;
        }
        pt.z = layer == 1 ? pt.X - layers.XLayerTop(1) : py_equivalent_depth(pt, 1e-8);
        const double theta = std::fabs(m.site.SlopeMinusBatter);
        // Guards the square root in api_sand_curve. A slope of 35 degrees with phi = 30 degrees
        // gives 0.671 - 0.75 = -0.079 and is rejected.
        if (theta > 1e-10 && std::pow(std::cos(theta), 2) - std::pow(std::cos(phi), 2) < 1e-10) {
            input_error_2(layer, phi_deg);
            return false;
        }
        ApiSandInput in;
        in.phi = phi;
        in.g = g;
        in.b = pt.b;
        in.z = pt.z;
        in.zg = pt.zg;
        in.cyclic = m.options.b_CyclicLoading;
        in.t = m.site.SlopeMinusBatter;
        in.s = pt.s;
        ApiSandCurve c = api_sand_curve(in);
        // Also catches a layer k that comes out as zero; phi is passed in radians.
        if (k == 0.0) {
            int units = m.units.IUNITS;
            k = fn_k_API_Sand_Default(phi, g, units);
            if (run_failed()) return false;
        }
        c.k = k;
        // Printing ends here: no modulus is stored and nothing is kept.
        if (pt.print) {
            print_block(pt, c, phi_deg, g, default_k);
            return true;
        }
        // On sloping ground the wedge depends on the direction of the
        // deflection and on the point before: only a flat curve is kept.
        if (theta <= 1e-10) {
            kept.phi_deg = phi_deg;
            kept.curve = c;
            // Done after c.k is set, because a reused curve goes straight to store_modulus.
            py_keep(pt, kept);
        }
        store_modulus(pt, c);
        return true;
    });
}

}  // namespace qorel
