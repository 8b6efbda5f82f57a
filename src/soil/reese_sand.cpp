// Sand p-y curves by the Reese criteria (Reese, Cox and Koop 1974): the
// ultimate resistance is the smaller of a wedge value at the equivalent depth
// and a flow-around value at the physical depth; A and B scale it at 3b/80 and
// b/60; a parabola joins the initial line k zg to the point m.
#include "soil/reese_sand.hpp"

#include <algorithm>
#include <cmath>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/py_table_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "soil/api_sand.hpp"
#include "soil/layer_resistance_integral.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_limits.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

ReeseSandCurve reese_sand_curve(const ReeseSandInput& in) {
    ReeseSandCurve c;
    c.b = in.b;
    const double phi = in.phi, g = in.g, b = in.b, z = in.z, zg = in.zg;
    const double alpha = phi / 2.0;
    const double beta = 0.7853981633974483 + phi / 2.0;
    const double K0 = 0.4;
    c.Ka = std::pow(std::tan(0.7853981633974483 - phi / 2.0), 2);
    c.Kp = std::pow(std::tan(beta), 2);
    const double theta = std::fabs(in.t);
    c.D = std::pow(std::cos(theta), 2) - std::pow(std::cos(phi), 2);
    // Ka' = cos(theta) (cos(theta) - sqrt D) / (cos(theta) + sqrt D) on sloping ground
    c.Ka_wedge = c.Ka;
    if (theta > 1e-10) {
        const double sd = std::sqrt(c.D);
        c.Ka_wedge = std::cos(theta) * (std::cos(theta) - sd) / (std::cos(theta) + sd);
    }
    const double tb = std::tan(beta), tf = std::tan(phi), ta = std::tan(alpha), sb = std::sin(beta),
                 ca = std::cos(alpha), tbf = std::tan(beta - phi);
    // level ground: Pst = g z [K0 z tf sb / (tbf ca) + tb/tbf (b + z tb ta) + K0 z tb (tf sb - ta) - Ka' b]
    c.Pst = g * z * (K0 * z * tf * sb / (tbf * ca) + tb / tbf * (b + z * tb * ta) + K0 * z * tb * (tf * sb - ta) -
                     c.Ka_wedge * b);
    c.F = 1.0;
    if (theta > 1e-15) {
        // Back-of-pile wedge on sloping ground, one form on both sides:
        // Pst = g z [K0 z tf sb G / (tbf ca) + tb/tbf (b d + z tb ta d^2) + G K0 z tb (tf sb - ta) - Ka' b]
        // (G = d = 1 at rest: the level wedge)
        const WedgeFactors w = py_wedge_factors(in.s, in.t, std::tan(theta) * tb);
        c.F = w.F;
        if (c.F > 1e-20) {
            const double G = w.G, d = w.d;
            c.Pst = g * z *
                    (K0 * z * tf * sb * G / (tbf * ca) + tb / tbf * (b * d + z * tb * ta * d * d) +
                     G * K0 * z * tb * (tf * sb - ta) - c.Ka_wedge * b);
        }
    }
    // Psd = b g zg [Ka (tb^8 - 1) + K0 tf tb^4] at the physical depth, level Ka
    c.Psd = b * g * zg * (c.Ka * (std::pow(tb, 8) - 1.0) + K0 * tf * std::pow(tb, 4));
    if (c.F <= 1e-10 && theta > 1e-10) c.Pst = c.Psd;
    c.ps = std::min(c.Psd, c.Pst);
    c.A = fn_Interp_Ratio_Table(z, b, in.cyclic ? kSandACyclic : kSandAStatic, kSandRatios);
    c.B = fn_Interp_Ratio_Table(z, b, in.cyclic ? kSandBCyclic : kSandBStatic, kSandRatios);
    c.Pu = c.A * c.ps;
    c.Pm = c.B * c.ps;
    c.Yu = 3.0 * b / 80.0;
    c.Ym = b / 60.0;
    c.kx = in.k * zg;
    c.m = (c.Pu - c.Pm) / (c.Yu - c.Ym);
    if (zg < 0.0) {
        // above the ground surface (not reached with nodes assigned by depth)
        c.Yk = 2.0 * b;
    } else if (zg > 0.0) {
        // parabola C y^(1/n) through (Ym, Pm) with the slope m there, meeting k zg y at Yk
        c.n = c.Pm / (c.m * c.Ym);
        c.C = c.Pm / std::pow(c.Ym, 1.0 / c.n);
        c.Yk = std::pow(c.C / c.kx, c.n / (c.n - 1.0));
        c.Pk = c.C * std::pow(c.Yk, 1.0 / c.n);
    }
    if (c.Yk < c.Ym && c.Ym < c.Yu)
        c.shape = ReeseSandCurve::Shape::Normal;
    else if (c.Ym < c.Yk && c.Yk < c.Yu)
        c.shape = ReeseSandCurve::Shape::TriLinear;
    else if (c.Ym < c.Yu && c.Yu < c.Yk)
        c.shape = ReeseSandCurve::Shape::BiLinear;
    else
        c.shape = ReeseSandCurve::Shape::Tied;
    return c;
}

double ReeseSandCurve::operator()(double y) const {
    const double line = kx * y;
    if (y <= Yk && y < Ym) return line;
    double p;
    if (y <= Ym)
        p = n == 0.0 ? 0.0 : C * std::pow(y, 1.0 / n);
    else if (y <= Yu)
        p = Pm + m * (y - Ym);
    else
        p = Pu;
    return std::min(p, line);
}

void ReeseSandCurve::points(PyCurvePoints& y, PyCurvePoints& p) const {
    y(1) = 0.0;
    switch (shape) {
        case Shape::Normal:
            y(2) = Yk;
            for (int k = 3; k <= 12; ++k) y(k) = Yk + (k - 2) * (Ym - Yk) / 11.0;
            y(13) = Ym;
            y(14) = 13.0 * b / 480.0;
            y(15) = Yu;
            y(16) = 1.2 * Yu;
            y(17) = 1.4 * Yu;
            break;
        case Shape::TriLinear: {
            // Yi: the initial line meets the straight line through (Yk, Pk) and (Yu, Pu)
            const double mp = (Pu - Pk) / (Yu - Yk);
            const double Yi = (Pu - Yu * mp) / (kx - mp);
            y(2) = Yi;
            for (int k = 3; k <= 14; ++k) y(k) = Yi + (k - 2) * (Yu - Yi) / 13.0;
            y(15) = Yu;
            y(16) = 1.2 * Yu;
            y(17) = 1.4 * Yu;
            break;
        }
        case Shape::BiLinear:
            for (int k = 2; k <= 15; ++k) y(k) = (k - 1) / 14.0 * Pu / kx;
            y(16) = 1.2 * Pu / kx;
            y(17) = 1.4 * Pu / kx;
            break;
        case Shape::Tied:
            // ties of the characteristic deflections: even steps to 1.4 Yu
            for (int k = 2; k <= 17; ++k) y(k) = (k - 1) / 16.0 * 1.4 * Yu;
            break;
    }
    for (int k = 1; k <= 17; ++k) p(k) = (*this)(y(k));
    // where the initial line cuts the last two points, they move onto Pu
    for (int k = 16; k <= 17; ++k) {
        const double yk = y(k);
        double curve;
        if (yk <= Ym)
            curve = n == 0.0 ? 0.0 : C * std::pow(yk, 1.0 / n);
        else if (yk <= Yu)
            curve = Pm + m * (yk - Ym);
        else
            curve = Pu;
        const bool cut = !(yk <= Yk && yk < Ym) && curve > kx * yk;
        if (cut) {
            y(k) = k == 16 ? Pu / kx : 1.025 * Yu + Pu / kx;
            p(k) = Pu;
        }
    }
}

namespace {

constexpr double kDeg = 180.0 / 3.141592653589793;

void input_error_8() { Raise_Error(ErrorId::InpReeseSandZeroFriction); }

void warning_302() { Raise_Error(ErrorId::WarnReeseSandFriction); }

void input_error_9(int layer, double phi_deg) {
    const double slope = model().site.GroundSlope * kDeg;
    Write_Error_Block(ErrorId::InpReeseSandSlopeAboveFriction, {layer});
    if (slope > phi_deg) Write_Error_Block(ErrorId::InpReeseSandSlopeNote, {layer, slope, phi_deg});
    Apply_Error_Stop(ErrorId::InpReeseSandSlopeAboveFriction);
}

// Runtime Errors No. 31 and 32: a modulus that is not a number.
void not_a_number(int n, int node, double X, int layer, double phi_deg) {
    const double slope = model().site.GroundSlope * kDeg;
    Raise_Error(n == 31 ? ErrorId::RunReeseSandNotANumber : ErrorId::RunReeseSandNotANumber32,
                {node, py_report_depth(X), py_report_depth_unit()}, [&](Channel& ch, bool) {
                    if (slope > phi_deg) write_slope_above_friction(ch, layer, slope, phi_deg);
                });
}

void print_block(const PyPoint& pt, const ReeseSandCurve& c, double phi_deg, double g, double k, bool default_k) {
    const auto& m = model();
    const auto& u = m.units;
    const bool us = us_customary_units();
    const bool cyclic = m.options.b_CyclicLoading;
    const std::string force = fmt::trim_right(u.c_Unit_Force_per_Length);
    const std::string len = fmt::trim_right(u.c_Unit_Length);
    py_title(cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                    : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
    py_int_line("Soil Layer Number", pt.layer, 12);
    py_depth_lines(pt, " below pile head", "Depth of p-y curve below pile head", "Depth of p-y curve below ground surface",
                   "Equiv. depth of p-y curve below ground surface");
    py_angle_lines("Ground slope angle", "Pile batter angle", "Effective slope angle");
    py_direction_line(pt);
    if (us)
        py_value_line("Pile Diameter", pt.b, 12, 3, len);
    else
        py_value_line("Pile Diameter", pt.b * 1000.0, 12, 3, fmt::trim_right(u.c_Unit_Length_Small));
    py_value_line("Angle of Friction", phi_deg, 12, 3, "degrees");
    py_value_line("Average Effective Unit Weight", us ? g * 1728.0 : g, 12, 3, fmt::trim_right(u.c_Unit_Weight_Input));
    py_value_line("k_py", k, 12, 3, fmt::trim_right(u.c_Unit_Weight));
    py_value_line("K active", c.Ka, 12, 3);
    py_value_line("K passive", c.Kp, 12, 3);
    py_value_line("K0", 0.4, 12, 3);
    py_value_line("Pst", c.Pst, 12, 3, force);
    py_value_line("Psd", c.Psd, 12, 3, force);
    py_value_line(c.Psd > c.Pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", c.ps, 12, 3, force);
    py_value_line(cyclic ? "A (cyclic)" : "A (static)", c.A, 12, 4);
    py_value_line(cyclic ? "B (cyclic)" : "B (static)", c.B, 12, 4);
    py_value_line("C = Pm/(Ym^(1/n))", c.C, 12, 4);
    py_value_line("n = Pm/(m Ym)", c.n, 12, 4);
    py_value_line("m = (Pu-Pm)/(Yu-Ym)", c.m, 12, 4);
    py_value_line("Yk = [c/(kx)]^(n/(n-1))", c.Yk, 12, 4, len);
    py_value_line("Pk", c.Pk, 12, 3, force);
    py_value_line("Ym = b/60", c.Ym, 12, 4, len);
    py_value_line("Pm = B ps", c.Pm, 12, 3, force);
    py_value_line("Yu = 3b/80", c.Yu, 12, 4, len);
    py_value_line("Pu = A Ps", c.Pu, 12, 3, force);
    py_value_line("Maximum Es value", c.kx, 12, 3, force + "/" + len);
    py_value_line("p-multiplier", pt.pm, 12, 5);
    py_value_line("y-multiplier", pt.ym, 12, 5);
    report().empty();
    py_depth_basis_note(76);
    report().empty();
    if (c.shape == ReeseSandCurve::Shape::Normal) report().line("This curve has the normal shape where Yk < Ym < Yu.");
    if (c.shape == ReeseSandCurve::Shape::TriLinear) report().line("This curve has a tri-linear shape because Ym < Yk < Yu.");
    if (c.shape == ReeseSandCurve::Shape::BiLinear) report().line("This curve has a bi-linear shape because Ym < Yu < Yk.");
    const char* label = us ? "Reese sand p-y curve depth (in), no. p-y points on curve no. "
                           : "Reese sand p-y curve depth (m), no. p-y points on curve no. ";
    PyCurvePoints y, p;
    c.points(y, p);
    py_points_table(pt, label, label, y, p, us ? "): y(in), p(lb/in), for sand" : "): y(m),  p(kN/m),  for sand");
    if (default_k) {
        report().empty();
        report().line("The above p-y curve was computed using internal default values of k.");
        report().empty();
    } else {
        report().empty(2);
    }
}

// What a node keeps between the passes of a case on flat effective slope:
// the friction angle (for the warning and the messages) and the whole curve.
struct KeptSand {
    double phi_deg = 0.0;
    ReeseSandCurve curve;
};

// SOLVE mode: the secant modulus of the curve at the point's deflection.
bool store_modulus(const PyPoint& pt, const ReeseSandCurve& c, int layer, double phi_deg) {
    auto& m = model();
    const double y = std::fabs(pt.yr) / pt.ym;
    if (y >= 1e-14) {
        py_store_modulus(pt, c(y) * pt.pm / (y * pt.ym));
        if (std::isnan(m.nodes.EsAtNode(pt.node))) {
            not_a_number(31, pt.node, pt.X, layer, phi_deg);
            return false;
        }
    } else {
        py_store_modulus(pt, c.kx);
        if (std::isnan(m.nodes.EsAtNode(pt.node))) {
            not_a_number(32, pt.node, pt.X, layer, phi_deg);
            return false;
        }
    }
    return true;
}

}  // namespace

void Compute_py_Reese_Sand(int& layer) {
    auto& m = model();
    auto& layers = m.layers;
    py_for_each_point(layer, false, [&](PyPoint& pt) {
        KeptSand kept;
        if (py_find_kept(pt, kept)) {
            if (friction_outside_range(kept.phi_deg)) warning_302();
            return store_modulus(pt, kept.curve, layer, kept.phi_deg);
        }
        if (!py_width(pt)) return false;
        const double g = fn_Avg_Eff_Unit_Weight(pt.X);
        m.py_node.rd_py_Avg_Unit_Weight = g;
        if (run_failed()) return false;
        const double phi_deg = fn_Phi_at_Depth_X(pt.X);
        if (run_failed()) return false;
        double phi = phi_deg * 3.141592653589793 / 180.0;
        if (!py_multipliers(pt)) return false;
        // subgrade modulus: input, or the default of the friction angle
        double k;
        const bool default_k = layers.kpyTop(layer) <= 0.0;
        if (default_k) {
            layers.kpyTop(layer) = 0.0;
            layers.kpyBottom(layer) = 0.0;
            double gg = g;
            int units = m.units.IUNITS;
            k = fn_k_API_Sand_Default(phi, gg, units);
            if (run_failed()) return false;
        } else {
            k = py_layer_k(layer, pt.X);
        }
        if (no_friction(phi)) {
            input_error_8();
            return false;
        }
        if (friction_outside_range(phi_deg)) warning_302();
        const double theta = std::fabs(m.site.SlopeMinusBatter);
        if (std::pow(std::cos(theta), 2) - std::pow(std::cos(phi), 2) < 1e-10) {
            input_error_9(layer, phi_deg);
            return false;
        }
        pt.z = layer == 1 ? pt.X - layers.XLayerTop(1) : py_equivalent_depth(pt, 1e-8);
        ReeseSandInput in;
        in.phi = phi;
        in.g = g;
        in.b = pt.b;
        in.z = pt.z;
        in.zg = pt.zg;
        in.k = k;
        in.cyclic = m.options.b_CyclicLoading;
        in.t = m.site.SlopeMinusBatter;
        in.s = pt.s;
        const ReeseSandCurve c = reese_sand_curve(in);
        if (pt.print) {
            print_block(pt, c, phi_deg, g, k, default_k);
            return true;
        }
        // On sloping ground the wedge depends on the direction of the
        // deflection and on the point before: only a flat curve is kept.
        if (theta <= 1e-15) {
            kept.phi_deg = phi_deg;
            kept.curve = c;
            py_keep(pt, kept);
        }
        return store_modulus(pt, c, layer, phi_deg);
    });
}

}  // namespace qorel
