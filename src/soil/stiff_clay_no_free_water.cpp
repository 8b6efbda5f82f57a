// Stiff clay without free water (Welch and Reese): ultimate resistance from the
// wedge near the surface and flow around the pile at depth, quarter-power curve
// to 16 y50, stretched along y by (1 + 0.6 log10 N) under cyclic loading.
// The model with initial k cuts the curve by the line k zg y.
#include "soil/stiff_clay_no_free_water.hpp"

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

double StiffClayNoWaterCurve::stretch() const { return 1.0 + 0.6 * std::log10(N); }

double StiffClayNoWaterCurve::operator()(double y) const {
    if (!cyclic) {
        // p = 0.5 pu (y / y50)^0.25 up to 16 y50, pu beyond (the initial line
        // cuts only the quarter-power part)
        if (y > 16.0 * y50) return pu;
        const double p = 0.5 * pu * std::pow(y / y50, 0.25);
        return initial ? std::min(p, Ei * y) : p;
    }
    // p = 0.5 pu (y / ((1 + 0.6 log10 N) y50))^0.25, at most pu
    double p = std::min(pu, 0.5 * pu * std::pow(y / (stretch() * y50), 0.25));
    if (initial) p = std::min(p, Ei * y);
    return p;
}

StiffClayNoWaterResistance stiff_clay_no_water_pu(double c, double g, double b, double z, double f, bool apply_f) {
    StiffClayNoWaterResistance r;
    r.Pct = 3.0 * c * b + g * b * z + 0.5 * c * z;
    if (apply_f) r.Pct *= f;
    r.Pcd = 9.0 * c * b;
    r.pu = std::min(r.Pct, r.Pcd);
    return r;
}

namespace {

// Strength band 0..3 of the default values at cohesion c (the bands of
// 1000, 2000 and 4000 psf); -1 for units other than US customary and SI.
int strength_band(double c, int units) {
    const auto code = static_cast<UnitCode>(units);
    if (code != UnitCode::USCustomary && code != UnitCode::SI) return -1;
    return clay_strength_band(c, code == UnitCode::USCustomary);
}

}  // namespace

bool stiff_clay_no_water_default_eps50(double c, int units, double& eps50) {
    static const double bands[4] = {0.011, 0.007, 0.005, 0.004};
    const int band = strength_band(c, units);
    if (band < 0) return false;
    eps50 = bands[band];
    return true;
}

bool stiff_clay_ak_default_k(double c, int units, bool cyclic, double& k) {
    const int band = strength_band(c, units);
    if (band < 0) return false;
    k = clay_default_k(band, cyclic, is_us_customary(units));
    return true;
}

void stiff_clay_no_water_points(double y50, double N, PyCurvePoints& yk) {
    const double span = (16.0 + 9.6 * std::log10(N)) * y50;
    yk(1) = 0.0;
    for (int k = 2; k <= 16; ++k) yk(k) = span * std::pow((k - 1) / 15.0, 4);
    yk(17) = 1.25 * span;
}

double stiff_clay_no_water_Es0(double pu, double y50, double b) {
    // Es0 = 0.5 pu / y50 (y50 / (2e-5 b))^0.75
    return 0.5 * pu / y50 * std::pow(y50 / (2e-5 * b), 0.75);
}

namespace {

// Input Data Error No. 13: zero strength below the layer's first point. The
// model without initial k writes the report first, the one with k the
// message file first, each with its own Solution lines.
void input_error_13(bool with_k) {
    Raise_Error(with_k ? ErrorId::InpStiffClayZeroCohesionWithK : ErrorId::InpStiffClayZeroCohesion);
}

// Values of one point of either model; on flat effective slope the node
// keeps them between the passes of a case.
struct StiffClayPoint {
    double c = 0.0, g = 0.0, eps50 = 0.0, k = 0.0;
    bool at_interface = false;  // the strength was taken at an interface
    SlopeFactors slope;
    StiffClayNoWaterResistance r;
    StiffClayNoWaterCurve curve;
};

// Strength outside the model's usual range (not at an interface); `low_us` is
// the first of the model's four warning codes (low and high in US customary
// units, low and high in SI units).
void strength_warnings(const StiffClayPoint& v, WarningCode low_us) {
    if (v.at_interface) return;
    const auto code = [low_us](int k) { return static_cast<WarningCode>(static_cast<int>(low_us) + k); };
    // 500 to 8000 psf (in psi) | 23.94 to 383.04 kPa
    if (us_customary_units() && below_limit(v.c, 500.0 / 144.0)) Record_Warning(code(0));
    if (us_customary_units() && above_limit(v.c, 8000.0 / 144.0)) Record_Warning(code(1));
    if (si_units() && below_limit(v.c, 23.94)) Record_Warning(code(2));
    if (si_units() && above_limit(v.c, 383.04)) Record_Warning(code(3));
}

// The node keeps the point's values on flat effective slope only (elsewhere
// its ultimate resistance depends on the direction of the deflection).
void keep_on_flat_slope(const PyPoint& pt, const StiffClayPoint& v) {
    if (!on_sloping_ground(model().site.SlopeMinusBatter)) py_keep(pt, v);
}

// SOLVE mode, model without initial k: the secant modulus at the deflection;
// below 2e-5 b the secant at that deflection.
void store_modulus_aw(const PyPoint& pt, const StiffClayPoint& v) {
    const double y = std::fabs(pt.yr) / pt.ym;
    if (y < 2e-5 * pt.b)
        py_store_modulus(pt, stiff_clay_no_water_Es0(v.curve.pu, v.curve.y50, pt.b) * pt.pm / pt.ym);
    else
        py_store_modulus(pt, v.curve(y) / y * pt.pm / pt.ym);
}

// SOLVE mode, model with initial k: the secant modulus at the deflection; the
// initial line at rest.
void store_modulus_ak(const PyPoint& pt, const StiffClayPoint& v) {
    const double y = std::fabs(pt.yr) / pt.ym;
    if (y < 1e-14)
        py_store_modulus(pt, v.curve.Ei);
    else
        py_store_modulus(pt, v.curve(y) / y * pt.pm / pt.ym);
}

// Strength, unit weight and eps50 of the point with their checks; false when
// the run stops. `first` is the layer's first point; `warn` the first of the
// model's four warning codes.
bool stiff_clay_soil_values(PyPoint& pt, bool first, WarningCode warn, bool with_k, StiffClayPoint& v) {
    auto& m = model();
    if (!py_multipliers(pt)) return false;
    if (!py_width(pt)) return false;
    v.c = fn_c(pt.X);
    m.py_node.rd_py_Cohesion = v.c;
    if (run_failed()) return false;
    const bool at_interface = m.profile.b_AtNode;
    if (!first && v.c < 1e-10) {
        input_error_13(with_k);
        return false;
    }
    v.at_interface = at_interface;
    strength_warnings(v, warn);
    if (pt.layer == 1) {
        fn_Avg_Cu_to_Depth_X(pt.X);  // for its depth check only
        if (run_failed()) return false;
    }
    v.g = fn_Avg_Eff_Unit_Weight(pt.X);
    m.py_node.rd_py_Avg_Unit_Weight = v.g;
    if (run_failed()) return false;
    v.eps50 = fn_Epsilon50_at_Depth_X(pt.X);
    if (run_failed()) return false;
    if (v.eps50 <= 0.0) stiff_clay_no_water_default_eps50(v.c, m.units.IUNITS, v.eps50);
    return true;
}

void stiff_clay_resistance(PyPoint& pt, StiffClayPoint& v) {
    const auto& m = model();
    if (pt.layer > 1) pt.z = py_equivalent_depth(pt, 1e-8);
    const double t = m.site.SlopeMinusBatter;
    v.slope = py_slope_factors(pt.s, t, 0.70710678119);
    v.r = stiff_clay_no_water_pu(v.c, v.g, pt.b, pt.z, v.slope.f, on_sloping_ground(t));
    v.curve.pu = v.r.pu;
    v.curve.y50 = 2.5 * v.eps50 * pt.b;
    v.curve.cyclic = m.options.b_CyclicLoading;
    v.curve.N = py_cycles_of_loading();
}

void print_rows(const PyPoint& pt, const StiffClayPoint& v, std::string_view one_label, std::string_view tail) {
    PyCurvePoints yk;
    stiff_clay_no_water_points(v.curve.y50, v.curve.N, yk);
    py_curve_table(pt, one_label, one_label, yk, v.curve, tail);
}

void print_block_aw(const PyPoint& pt, const StiffClayPoint& v) {
    const auto& m = model();
    const auto& u = m.units;
    const bool us = us_customary_units();
    const std::string force = fmt::trim_right(u.c_Unit_Force_per_Length);
    const std::string_view depth_unit = py_report_depth_unit();
    py_title(m.options.b_CyclicLoading
                 ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                 : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    py_int_line("Soil Layer Number", pt.layer, 12);
    py_value_line("Depth of p-y curve below pile head", py_report_depth(pt.X), 12, 3, depth_unit);
    py_value_line("Depth of p-y curve below ground surface", py_report_depth(pt.zg), 12, 3, depth_unit);
    py_value_line("Depth of top of layer " + fmt::int0(pt.layer) + " below pile head",
                  py_report_depth(m.layers.XLayerTop(pt.layer)), 12, 3, depth_unit);
    py_value_line("Equiv. depth of p-y curve below ground surface", py_report_depth(pt.z), 12, 3, depth_unit);
    if (us)
        py_value_line("Pile diameter", pt.b, 12, 3, fmt::trim_right(u.c_Unit_Length));
    else
        py_value_line("Pile diameter", pt.b * 1000.0, 12, 3, fmt::trim_right(u.c_Unit_Length_Small));
    py_angle_lines("Ground slope angle", "Pile batter angle", "Effective slope angle");
    py_direction_line(pt);
    py_value_line("Undrained cohesion", v.c, 12, 3, fmt::trim_right(u.c_Unit_Stress));
    if (us) py_value_line("Undrained cohesion", v.c * 144.0, 12, 3, fmt::trim_right(u.c_Unit_Stress_Soil));
    py_value_line("Average effective unit weight", v.g, 12, 5, fmt::trim_right(u.c_Unit_Weight));
    if (us) py_value_line("Average effective unit weight", v.g * 1728.0, 12, 3, fmt::trim_right(u.c_Unit_Weight_Input));
    py_value_line("Epsilon-50", v.eps50, 12, 5);
    py_value_line("Pct", v.r.Pct, 12, 3, force);
    py_value_line("Pcd", v.r.Pcd, 12, 3, force);
    py_value_line("Pu", v.r.pu, 12, 3, force);
    py_value_line("y50", v.curve.y50, 12, 5, fmt::trim_right(u.c_Unit_Length));
    py_value_line("p-multiplier", pt.pm, 12, 5);
    py_value_line("y-multiplier", pt.ym, 12, 5);
    py_value_line("Sloping Ground Factor", v.slope.f, 12, 3);
    if (m.options.b_CyclicLoading)
        py_value_line("Number of cycles of loading", m.options.rd_Number_of_Cycles, 12, 0, "cycles");
    print_rows(pt, v,
               us ? "Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. "
                  : "Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ",
               us ? "): y(in), p(lb/in), for stiff clay w/o water" : "): y(m),  p(kN/m),  for stiff clay w/o water");
}

void print_block_ak(const PyPoint& pt, const StiffClayPoint& v) {
    const auto& m = model();
    const auto& u = m.units;
    const bool us = us_customary_units();
    const bool cyclic = m.options.b_CyclicLoading;
    const std::string force = fmt::trim_right(u.c_Unit_Force_per_Length);
    const std::string_view depth_unit = us ? std::string_view("ft") : std::string_view("m");
    report().empty(2);
    report().line(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                         : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    report().line("with Option of Defining Initial k");
    report().empty();
    py_int_line("Soil Layer Number", pt.layer, 12);
    py_value_line("Depth of top of Layer " + fmt::int0(pt.layer) + " below pile head",
                  py_report_depth(m.layers.XLayerTop(pt.layer)), 12, 3, depth_unit);
    py_value_line("Depth of p-y curve below pile head", py_report_depth(pt.X), 12, 3, depth_unit);
    py_value_line("Depth of p-y curve below ground surface", py_report_depth(pt.zg), 12, 3, depth_unit);
    py_value_line(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", py_report_depth(pt.z), 12,
                  3, depth_unit);
    if (us)
        py_value_line("Pile diameter", pt.b, 12, 3, fmt::trim_right(u.c_Unit_Length));
    else
        py_value_line("Pile diameter", pt.b * 1000.0, 12, 3, fmt::trim_right(u.c_Unit_Length_Small));
    if (us)
        py_value_line("Undrained cohesion", v.c * 144.0, 12, 3, fmt::trim_right(u.c_Unit_Stress_Soil));
    else
        py_value_line("Undrained cohesion", v.c, 12, 3, fmt::trim_right(u.c_Unit_Stress));
    const char* gl = cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight";
    if (us)
        py_value_line(gl, v.g * 1728.0, 12, 3, fmt::trim_right(u.c_Unit_Weight_Input));
    else
        py_value_line(gl, v.g, 12, 5, fmt::trim_right(u.c_Unit_Weight));
    if (!cyclic) {
        py_angle_lines("Ground slope angle", "Pile batter angle", "Effective slope angle");
        py_direction_line(pt);
    }
    py_value_line(cyclic ? "kpy" : "k_py", v.k, 12, 0, fmt::trim_right(u.c_Unit_Weight));
    py_value_line(cyclic ? "Epsilon-50" : "Epsilon_50", v.eps50, 12, 5);
    py_value_line("Pct", v.r.Pct, 12, 3, force);
    py_value_line("Pcd", v.r.Pcd, 12, 3, force);
    py_value_line("Pu", v.r.pu, 12, 3, force);
    if (cyclic) {
        // y50 followed by the three-character length unit as it stands
        report().text("y50").col(56).text("= ").fixed(v.curve.y50, 12, 3).blank(1).text(fmt::text(u.c_Unit_Length, 3)).end_line();
    } else {
        py_value_line("y50", v.curve.y50, 12, 3, fmt::trim_right(u.c_Unit_Length));
    }
    py_value_line("p-multiplier", pt.pm, 12, 5);
    py_value_line("y-multiplier", pt.ym, 12, 5);
    py_value_line("Sloping Ground Factor", v.slope.f, 12, 3);
    if (cyclic)
        py_value_line("Number of Cycles of Loading", std::trunc(m.options.rd_Number_of_Cycles), 12, 0, "cycles");
    print_rows(pt, v,
               us ? "Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. "
                  : "Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
               us ? "): y(in), p(lb/in), for stiff clay w/o water with k"
                  : "): y(m),  p(kN/m),  for stiff clay w/o water with k");
}

}  // namespace

void Compute_py_Stiff_Clay_No_Free_Water(int& layer) {
    auto& m = model();
    if (m.options.rd_Number_of_Cycles < 1.0) m.options.rd_Number_of_Cycles = 1.0;
    // The uphill sloping-ground factor is infinite at an effective slope of 45
    // degrees and negative beyond, which would give a negative resistance.
    if (m.py_pass.i_BottomNodeCurrentLayer >= m.py_pass.i_TopNodeCurrentLayer && !py_check_effective_slope()) return;
    const int top = m.py_pass.i_TopNodeCurrentLayer;
    py_for_each_point(layer, false, [&](PyPoint& pt) {
        StiffClayPoint v;
        if (py_find_kept(pt, v)) {
            strength_warnings(v, WarningCode::StiffClayNoWaterLowUS);
            store_modulus_aw(pt, v);
            return true;
        }
        if (!stiff_clay_soil_values(pt, pt.node == top, WarningCode::StiffClayNoWaterLowUS, false, v)) return false;
        stiff_clay_resistance(pt, v);
        // where the flow-around value governs, the depth shown is the physical one
        if (v.r.pu == v.r.Pcd) pt.z = pt.zg;
        if (pt.print) {
            print_block_aw(pt, v);
            return true;
        }
        keep_on_flat_slope(pt, v);
        store_modulus_aw(pt, v);
        return true;
    });
}

void Compute_py_Stiff_Clay_AK(int& layer) {
    auto& m = model();
    auto& layers = m.layers;
    if (m.options.rd_Number_of_Cycles == 0.0) m.options.rd_Number_of_Cycles = 1.0;
    // as the model without initial k: no curve beyond an effective slope of 45 degrees
    if (m.py_pass.i_BottomNodeCurrentLayer >= m.py_pass.i_TopNodeCurrentLayer && !py_check_effective_slope()) return;
    const int top = m.py_pass.i_TopNodeCurrentLayer;
    py_for_each_point(layer, false, [&](PyPoint& pt) {
        StiffClayPoint v;
        if (py_find_kept(pt, v)) {
            strength_warnings(v, WarningCode::StiffClayNoWaterKLowUS);
            store_modulus_ak(pt, v);
            return true;
        }
        if (!stiff_clay_soil_values(pt, pt.node == top, WarningCode::StiffClayNoWaterKLowUS, true, v)) return false;
        if (layers.kpyBottom(layer) <= 0.0) layers.kpyBottom(layer) = layers.kpyTop(layer);
        const double kt = layers.kpyTop(layer);
        if (kt == 0.0) {
            if (!stiff_clay_ak_default_k(v.c, m.units.IUNITS, m.options.b_CyclicLoading, v.k)) v.k = kt;
        } else {
            v.k = py_layer_k(layer, pt.X);
        }
        stiff_clay_resistance(pt, v);
        v.curve.initial = true;
        v.curve.Ei = v.k * pt.zg;  // at the physical depth
        if (pt.print) {
            print_block_ak(pt, v);
            return true;
        }
        keep_on_flat_slope(pt, v);
        store_modulus_ak(pt, v);
        return true;
    });
}

}  // namespace qorel
