// Soft clay p-y curves after Matlock (1970): ultimate resistance from the wedge
// near the surface and flow around the pile at depth, cube-root curve to 8 y50,
// cyclic degradation above the transition depth. Called once per layer and
// iteration by the p-y pass, and by the curve printer.
#include "soil/soft_clay.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/run_status.hpp"
#include "core/warnings.hpp"
#include "soil/soil_limits.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

double SoftClayCurve::operator()(double y) const {
    if (y < 1e-5 * y50) return Eslim * y;
    // p = 0.5 pu (y / y50)^(1/3)
    if (y <= 3.0 * y50) return 0.5 * pu * std::cbrt(y / y50);
    if (!cyclic) return y <= 8.0 * y50 ? 0.5 * pu * std::cbrt(y / y50) : pu;
    if (z >= Xr) return pc;
    // from pc at 3 y50 down to pe at 15 y50
    if (y <= 15.0 * y50) return pc + (y - 3.0 * y50) * (pe - pc) / (12.0 * y50);
    return pe;
}

bool soft_clay_default_eps50(double c, double& eps50) {
    if (!us_customary_units() && !si_units()) return false;
    const bool us = us_customary_units();
    eps50 = below_limit(c, kSoftClay500psf.in(us))   ? 0.02
            : below_limit(c, kClay1000psf.in(us)) ? 0.01
            : below_limit(c, kClay4000psf.in(us)) ? 0.005
                                                   : 0.004;
    return true;
}

double soft_clay_transition_depth(double b, double c, double g, double J) {
    // Xr = 6 b c / (c J + b g), at least 2.5 b (a 0/0 at zero strength gives 2.5 b)
    return std::max(2.5 * b, 6.0 * b * c / (c * J + b * g));
}

void soft_clay_curve(const PyPoint& pt, SoftClayValues& v) {
    const double b = pt.b;
    const double c = v.c;
    // Np = 3 + g' z / c + J z / b
    v.Np_flat = 3.0 + v.g * pt.z / c + v.J * pt.z / b;
    v.Np = v.Np_flat;
    const double t = model().site.SlopeMinusBatter;
    v.slope = py_slope_factors(pt.s, t, 0.70710678119);
    if (on_sloping_ground(t)) v.Np = v.slope.f * v.Np;
    SoftClayCurve& k = v.curve;
    // pu = Np c b, capped at 9 c b; a 0/0 Np at zero strength gives 9 c b = 0
    k.pu = v.Np < 9.0 ? c * b * v.Np : 9.0 * c * b;
    k.pc = 0.7211247851537042 * k.pu;
    k.Xr = v.Xr;
    k.z = pt.z;
    k.pe = std::min(k.pc, k.pc * pt.z / v.Xr);
    k.y50 = 2.5 * v.eps50 * b;
    // slope of the static curve at 1e-5 y50. pu and y50 are in the units of
    // the run (lb/in and in, or kN/m and m), so the modulus needs no factor
    // of its own in either system.
    k.Eslim = 0.010772173450159421 * k.pu / (3.0000000000000004e-05 * k.y50);
    k.cyclic = model().options.b_CyclicLoading;
}

void soft_clay_static_points(double y50, PyCurvePoints& yk) {
    yk(1) = 0.0;
    for (int k = 2; k <= 16; ++k) yk(k) = y50 * std::pow(2.0 * (k - 1) / 15.0, 3);
    yk(17) = 8.5 * y50;
}

bool soft_clay_point_values(PyPoint& pt, SoftClayValues& v, bool& at_interface) {
    auto& m = model();
    if (!py_width(pt)) return false;
    v.c = fn_c(pt.X);
    m.py_node.rd_py_Cohesion = v.c;
    if (run_failed()) return false;
    at_interface = m.profile.b_AtNode;
    v.g = fn_Avg_Eff_Unit_Weight(pt.X);
    m.py_node.rd_py_Avg_Unit_Weight = v.g;
    return !run_failed();
}

void soft_clay_strength_warnings(double c) {
    const auto& m = model();
    if (m.profile.b_AtNode) return;
    // above 1250 psf (1250/144 psi) | 59.850323725416665 kPa
    if (us_customary_units() && above_limit(c, 1250.0 / 144.0)) Record_Warning(WarningCode::SoftClayStrengthUS);
    if (si_units() && above_limit(c, 59.850323725416665)) Record_Warning(WarningCode::SoftClayStrengthSI);
}

SoftClayPrint soft_clay_print_head(const PyPoint& pt, std::string_view criteria) {
    const auto& m = model();
    const auto& u = m.units;
    const bool us = us_customary_units();
    const bool cyclic = m.options.b_CyclicLoading;
    const char* loading = cyclic ? " for Cyclic Loading" : " for Static Loading";
    py_title("p-y Curve Computed Using the " + std::string(criteria) + loading);
    py_int_line("Soil Layer Number", pt.layer, 12);
    py_depth_lines(pt, " below pile head  ", "Depth of p-y curve below pile head", "Depth of p-y curve below ground surface",
                   "Equiv. depth of p-y curve below ground surface");
    py_angle_lines("Ground slope angle", "Pile batter angle", "Effective slope angle");
    py_direction_line(pt);
    if (us)
        py_value_line("Pile diameter", pt.b, 12, 3, fmt::trim_right(u.c_Unit_Length));
    else
        py_value_line("Pile diameter", pt.b * 1000.0, 12, 3, fmt::trim_right(u.c_Unit_Length_Small));
    return {u, us, cyclic, pt.b, fmt::trim_right(u.c_Unit_Force_per_Length)};
}

void soft_clay_print_factors(const PyPoint& pt, const SoftClayValues& v, std::string_view cycles_unit) {
    const auto& m = model();
    py_value_line("y_50", v.curve.y50, 12, 5, fmt::trim_right(m.units.c_Unit_Length));
    py_value_line("p-multiplier", pt.pm, 12, 3);
    py_value_line("y-multiplier", pt.ym, 12, 3);
    if (m.options.b_CyclicLoading)
        py_int_line("Number of cycles of loading", static_cast<long long>(m.options.rd_Number_of_Cycles), 12, cycles_unit);
    py_value_line("Positive-y Sloping Ground Factor", v.slope.positive, 12, 3);
    py_value_line("Negative-y Sloping Ground Factor", v.slope.negative, 12, 3);
    py_value_line("Sloping Ground Factor", v.slope.f, 12, 3);
}

namespace {

void input_error_12() { Raise_Error(ErrorId::InpSoftClayZeroCohesion); }

void print_block(const PyPoint& pt, const SoftClayValues& v) {
    const auto [u, us, cyclic, b, force] = soft_clay_print_head(pt, "Soft Clay Criteria");
    py_value_line("Average effective unit weight  ", v.g, 12, 5, fmt::trim_right(u.c_Unit_Weight));
    if (us) py_value_line("Average effective unit weight", v.g * 1728.0, 12, 3, fmt::trim_right(u.c_Unit_Weight_Input));
    py_value_line("Undrained cohesion             ", v.c, 12, 3, fmt::trim_right(u.c_Unit_Stress));
    if (us) py_value_line("Undrained cohesion           ", v.c * 144.0, 12, 3, fmt::trim_right(u.c_Unit_Stress_Soil));
    py_value_line("Epsilon_50               ", v.eps50, 12, 4);
    py_value_line("J (default value)              ", v.J, 12, 4);
    py_value_line("Transition depth Xr          ", py_report_depth(v.Xr), 12, 3, py_report_depth_unit());
    py_value_line("Static pu_s for flat ground    ", v.c * b * v.Np_flat, 12, 3, force);
    py_value_line("Static pu_d for flat ground    ", 9.0 * v.c * b, 12, 3, force);
    soft_clay_print_factors(pt, v, "cycles");
    py_value_line("Positive-y, static pu           ", v.curve.pu, 12, 3, force);
    if (cyclic) py_value_line("Positive-y, cyclic pu        ", v.curve.pc, 12, 3, force);

    const double y50 = v.curve.y50;
    PyCurvePoints yk;
    if (!cyclic) {
        soft_clay_static_points(y50, yk);
    } else {
        yk(1) = 0.0;
        for (int k = 2; k <= 14; ++k) yk(k) = y50 * std::pow((k - 1) / 14.0 * 1.4422495703074083, 3);
        yk(15) = 3.0 * y50;
        yk(16) = 15.0 * y50;
        yk(17) = 16.0 * y50;
    }
    const char* label = us ? "Soft clay p-y curve depth (in), no. p-y points on curve no. "
                           : "Soft clay p-y curve depth (m), no. p-y points on curve no. ";
    py_curve_table(pt, label, label, yk, v.curve, us ? "): y(in), p(lb/in), for soft clay" : "): y(m),  p(kN/m),  for soft clay");
}

// What soft clay keeps at a node between the SOLVE passes of a case: its soil
// values and, on flat effective slope only (elsewhere the ultimate resistance
// depends on the direction of the deflection), its curve.
struct KeptSoftClay {
    SoftClayValues v;
    bool curve_kept = false;
};

// SOLVE pass: the soil values and the curve of the point from an earlier pass
// of the case, with the node values and warnings the full computation leaves.
// False when they must be computed.
bool soil_values_from_cache(Model& m, PyPoint& pt, SoftClayValues& v) {
    KeptSoftClay k;
    if (!py_find_kept(pt, k)) return false;
    v = k.v;
    soft_clay_strength_warnings(v.c);
    if (k.curve_kept)
        v.curve.cyclic = m.options.b_CyclicLoading;
    else
        soft_clay_curve(pt, v);
    return true;
}

// Keeps the soil values of a SOLVE point that passed every check, and its
// curve on flat effective slope, with the interface flag of its profile point.
void keep_soil_values(const PyPoint& pt, const SoftClayValues& v, bool at_interface) {
    auto& m = model();
    const bool flag = m.profile.b_AtNode;
    m.profile.b_AtNode = at_interface;
    py_keep(pt, KeptSoftClay{v, !on_sloping_ground(m.site.SlopeMinusBatter)});
    m.profile.b_AtNode = flag;
}

// SOLVE pass: the secant modulus of the point's curve at its deflection.
bool store_modulus(Model& m, const PyPoint& pt, SoftClayValues& v) {
    const double y = std::fabs(pt.yr) / pt.ym;
    if (y < 1e-5 * v.curve.y50) {
        py_store_modulus(pt, v.curve.Eslim);
        if (std::isnan(m.nodes.EsAtNode(pt.node))) {
            return Raise_Error(ErrorId::RunSoftClayDefaultNotANumber, {pt.node});
        }
    } else {
        py_store_modulus(pt, v.curve(y) * pt.pm / (y * pt.ym));
        if (std::isnan(m.nodes.EsAtNode(pt.node))) {
            return Raise_Error(ErrorId::RunSoftClayComputedNotANumber, {pt.node});
        }
    }
    return true;
}

}  // namespace

void Compute_py_Soft_Clay(int& layer) {
    auto& m = model();
    m.py_node.rd_py_J = m.options.J_Default;
    if (m.py_pass.i_BottomNodeCurrentLayer >= m.py_pass.i_TopNodeCurrentLayer && !py_check_effective_slope()) return;
    const int top = m.py_pass.i_TopNodeCurrentLayer;
    py_for_each_point(layer, false, [&](PyPoint& pt) {
        SoftClayValues v;
        v.J = m.py_node.rd_py_J;
        if (!pt.print && soil_values_from_cache(m, pt, v)) return store_modulus(m, pt, v);
        bool at_interface = false;
        if (!soft_clay_point_values(pt, v, at_interface)) return false;
        if (!py_multipliers(pt)) return false;
        v.eps50 = fn_Epsilon50_at_Depth_X(pt.X);
        if (run_failed()) return false;
        if (v.eps50 <= 0.0 && !soft_clay_default_eps50(v.c, v.eps50)) {
            m.status.i_Run_Status = kStatusSoftClayNoEpsilon50;
            return false;
        }
        m.profile.b_AtNode = at_interface;
        soft_clay_strength_warnings(v.c);
        // Zero strength is accepted at the layer's first node only; a negative
        // strength nowhere.
        if ((pt.node != top && v.c < 1e-10) || v.c < -1e-10) {
            input_error_12();
            return false;
        }
        v.Xr = soft_clay_transition_depth(pt.b, v.c, v.g, v.J);
        // The equivalent depth applies above the transition depth only.
        if (layer > 1) pt.z = py_equivalent_depth(pt, py_default_tolerance());
        if (pt.zg > v.Xr) pt.z = pt.zg;

        soft_clay_curve(pt, v);
        if (pt.print) {
            print_block(pt, v);
            return true;
        }
        keep_soil_values(pt, v, at_interface);
        return store_modulus(m, pt, v);
    });
}

}  // namespace qorel
