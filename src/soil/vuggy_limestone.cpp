// Vuggy limestone p-y curves: 2000 s y to 0.0004 b, then a softer line to the
// ultimate resistance b s at 0.0024 b, then the residual 0.5 g b zg.
#include "soil/vuggy_limestone.hpp"

#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/format.hpp"
#include "core/py_table_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "core/value_limits.hpp"
#include "core/warnings.hpp"
#include "soil/one_direction_block.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

VuggyLimestoneCurve vuggy_limestone_curve(double qu, double b, double g, double zg) {
    VuggyLimestoneCurve c;
    c.s = qu / 2.0;
    c.b = b;
    c.y1 = 0.0004 * b;
    // y2 = y1 + (b s - 0.8 b s) / (100 s)
    c.y2 = c.y1 + (b * c.s - 0.8 * b * c.s) / (100.0 * c.s);
    c.residual = 0.5 * g * b * zg;
    return c;
}

double VuggyLimestoneCurve::operator()(double y) const {
    if (y < y1) return 2000.0 * s * y;
    if (y <= y2) return 0.8 * b * s + 100.0 * s * (y - y1);
    return residual;
}

void VuggyLimestoneCurve::points(PyCurvePoints& y) const {
    const double dy = (y2 - y1) / 15.0;
    y(1) = 0.0;
    y(2) = y1;
    for (int k = 3; k <= 16; ++k) y(k) = y1 + (k - 2) * dy;
    y(17) = y2;
}


namespace {

// What a node keeps between the passes of a case: its curve, and whether its
// strength lies outside the range of the field tests (a warning per pass).
struct KeptRock {
    bool outside_range = false;
    VuggyLimestoneCurve curve;
};

// SOLVE mode: the secant modulus of the curve at the node's own deflection
// (this strong rock does not move with the soil).
void store_modulus(const PyPoint& pt, const VuggyLimestoneCurve& c) {
    auto& m = model();
    const double y = std::fabs(m.nodes.YAtNode(pt.node)) / pt.ym;
    m.nodes.EsAtNode(pt.node) = y >= 1e-14 ? pt.pm / pt.ym * c(y) / y : 2000.0 * c.s / pt.ym;
}

}  // namespace

void Compute_py_Vuggy_Limestone(int& layer) {
    auto& m = model();
    const bool us = us_customary_units();
    py_for_each_point(layer, true, [&](PyPoint& pt) {
        KeptRock kept;
        if (py_find_kept(pt, kept)) {
            if (kept.outside_range) Record_Warning(WarningCode::VuggyStrength);
            store_modulus(pt, kept.curve);
            return true;
        }
        if (!py_width(pt)) return false;
        if (!py_multipliers(pt)) return false;
        const double qu = fn_c(pt.X);
        if (run_failed()) return false;
        const double g = fn_Avg_Eff_Unit_Weight(pt.X);
        if (run_failed()) return false;
        const VuggyLimestoneCurve c = vuggy_limestone_curve(qu, pt.b, g, pt.zg);
        m.py_node.rd_py_Cohesion = c.s;
        m.py_node.rd_py_Avg_Unit_Weight = g;
        if (below_boundary(pt.X, m.layers.XLayerTop(layer))) {
            const bool outside = us ? outside_range(c.s, 500.0, 2500.0) : outside_range(c.s, 3447.38, 17236.89);
            if (outside) Record_Warning(WarningCode::VuggyStrength);
            kept.outside_range = outside;
        }
        if (pt.print) {
            py_title("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
            py_one_direction_lines(pt, 12);
            py_value_line("Uniaxial compressive strength", 2.0 * c.s, 12, 3, fmt::trim_right(m.units.c_Unit_Stress));
            py_value_line("p-multiplier", pt.pm, 12, 5);
            py_value_line("y-multiplier", pt.ym, 12, 5);
            PyCurvePoints yk;
            c.points(yk);
            py_one_direction_rows(pt, yk, c,
                                  us ? "Vuggy limestone p-y curve depth (in), no. p-y points on curve no. "
                                     : "Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ",
                                  us ? "): y(in), p(lb/in), for vuggy limestone rock"
                                     : "): y(m),  p(kN/m),  for vuggy limestone rock");
            return true;
        }
        kept.curve = c;
        py_keep(pt, kept);
        store_modulus(pt, c);
        return true;
    });
}

}  // namespace qorel
