// Liquefied sand p-y curves after Rollins et al. (2005): p = Pd A (B y)^C with
// y in millimetres, capped at 15 Pd kN/m; the coefficients follow from the depth
// in metres, or below the first layer from the vertical effective stress over
// 10 kN/m3.
#include "soil/liquefied_sand.hpp"

#include <algorithm>
#include <cmath>

#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/py_table_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "core/unit_factors.hpp"
#include "core/value_limits.hpp"
#include "core/warnings.hpp"
#include "soil/liquefied_units.hpp"
#include "soil/one_direction_block.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

LiquefiedSandCurve liquefied_sand_curve(double b, double g, double zg, bool layer1, bool us) {
    LiquefiedSandCurve c;
    c.us = us;
    c.D = liquefied_metres(b, us);
    // Pd = D / 0.3 up to D = 0.3 m, 3.81 ln D + 5.6 above: the two differ by
    // 1.3 % at the limit, and a width on it (a US width converted, or an SI
    // width rounded) takes the lower branch
    c.Pd = at_or_below_limit(c.D, 0.3) ? c.D / 0.3 : 3.81 * std::log(c.D) + 5.6;
    // the depth in metres, below the first layer the vertical effective stress
    // (kN/m2) over 10 kN/m3
    const double zg_m = liquefied_metres(zg, us);
    c.zn = layer1 ? zg_m : liquefied_unit_weight(g, us) * zg_m / 10.0;
    const double w = c.zn + 1.0;
    c.A = 3e-7 * std::pow(w, 6.05);
    c.B = 2.8 * std::pow(w, 0.11);
    c.C = 2.85 * std::pow(w, -0.41);
    c.p150 = c.A * std::pow(150.0 * c.B, c.C);
    c.pc = std::min(15.0, c.p150);
    c.Plim = liquefied_run_resistance(c.Pd * c.pc, us);
    // the cap governs from p150 = 15 kN/m up (the curve itself is continuous
    // there; the printed points are not)
    c.capped = at_or_above_limit(c.p150, 15.0);
    if (!c.capped) {
        c.yu = us ? 5.905511811023622 : 0.15;
    } else {
        // the millimetre deflection at which A (B y)^C reaches 15
        const double ymm = std::exp(std::log(15.0 / c.A) / c.C - std::log(c.B));
        c.yu = us ? ymm / 25.4 : ymm / 1000.0;
    }
    return c;
}

double LiquefiedSandCurve::operator()(double y) const {
    if (us) return std::min(Plim, si_to_us(Pd * A * std::pow(25.4 * B * y, C), kKilonewtonsPerMetrePerPoundPerInch));
    return std::min(Plim, Pd * A * std::pow(1000.0 * B * y, C));
}

void LiquefiedSandCurve::points(PyCurvePoints& y) const {
    static const double si[17] = {0, 0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06,
                                  0.075, 0.09, 0.1, 0.115, 0.125, 0.14, 0.15, 0.1575};
    static const double usv[17] = {0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5,
                                   3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 5.905511811023622, 6.200787401574804};
    if (capped) {
        for (int k = 1; k <= 16; ++k) y(k) = (k - 1) * yu / 15.0;
        y(17) = 1.05 * yu;
        return;
    }
    for (int k = 0; k < 17; ++k) y(k + 1) = us ? usv[k] : si[k];
}


namespace {

// SOLVE mode: the secant modulus of the curve at the point's deflection; the
// curve is kept at the node between the passes of a case.
void store_modulus(const PyPoint& pt, const LiquefiedSandCurve& c) {
    const double y = std::fabs(pt.yr) / pt.ym;
    py_store_modulus(pt, y == 0.0 ? 0.0 : pt.pm / pt.ym * c(y) / y);
}

}  // namespace

void Compute_py_Liquefied_Sand(int& layer) {
    auto& m = model();
    if (m.options.rd_Number_of_Cycles <= 0.0) m.options.rd_Number_of_Cycles = 1.0;
    const bool us = us_customary_units();
    py_for_each_point(layer, true, [&](PyPoint& pt) {
        LiquefiedSandCurve kept;
        if (py_find_kept(pt, kept)) {
            store_modulus(pt, kept);
            return true;
        }
        if (!py_width(pt)) return false;
        const double g = fn_Avg_Eff_Unit_Weight(pt.X);
        m.py_node.rd_py_Avg_Unit_Weight = g;
        if (run_failed()) return false;
        if (!py_multipliers(pt)) return false;
        const LiquefiedSandCurve c = liquefied_sand_curve(pt.b, g, pt.zg, layer == 1, us);
        if (pt.print) {
            const auto& u = m.units;
            auto& rep = report();
            rep.empty(2);
            rep.line("p-y Curve Computed Using Liquefied Sand Criteria");
            rep.empty(2);
            py_depth_lines(pt, " below pile head", "Depth of p-y curve below pile head",
                           "Depth of p-y curve below ground surface", {});
            if (layer > 1) py_value_line("Normalized depth below ground surface in meters*", c.zn, 12, 3, "m");
            if (us)
                py_value_line("Pile diameter", pt.b, 12, 3, fmt::trim_right(u.c_Unit_Length));
            else
                py_value_line("Pile diameter", pt.b * 1000.0, 12, 3, fmt::trim_right(u.c_Unit_Length_Small));
            py_value_line("Pile diameter in meters", c.D, 12, 3, "m");
            if (us)
                py_value_line("Average effective unit weight", 1728.0 * g, 12, 3, fmt::trim_right(u.c_Unit_Weight_Input));
            else
                py_value_line("Average effective unit weight", g, 12, 5, fmt::trim_right(u.c_Unit_Weight));
            py_value_line("A", c.A, 12, 5);
            py_value_line("B", c.B, 12, 5);
            py_value_line("C", c.C, 12, 5);
            py_value_line("Pd", c.Pd, 12, 5);
            py_value_line("Upper limit on P", c.Plim, 12, 3, fmt::trim_right(u.c_Unit_Force_per_Length));
            py_value_line("Yu", c.yu, 12, 5, fmt::trim_right(u.c_Unit_Length));
            py_value_line("p-multiplier", pt.pm, 12, 5);
            py_value_line("y-multiplier", pt.ym, 12, 5);
            rep.empty();
            if (layer > 1) {
                rep.line("The depth of the p-y curve was equated to the initial vertical stress divided ");
                rep.line("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
            }
            if (above_limit(c.zn, 6.0)) {
                rep.line("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
                rep.line("6.0 meters recommended by Rollins, et al. (2005)");
            }
            PyCurvePoints yk;
            c.points(yk);
            py_one_direction_rows(pt, yk, c, "p-y curve depth in liquefied sand, no. p-y points on curve no. ",
                                  us ? "): y(in), p(lb/in), for liquefied sand" : "): y(m),  p(kN/m),  for liquefied sand");
            report().end_line();
            return true;
        }
        py_keep(pt, c);
        store_modulus(pt, c);
        return true;
    });
}

}  // namespace qorel
