// Loess p-y curves (Kansas loess): pu = 0.409 qc b / (1 + 0.24 ln N), a
// hyperbolic curve with the initial slope pu / yref, qc reduced near the ground
// surface.
#include "soil/loess.hpp"

#include <cmath>

#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/py_table_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "core/warnings.hpp"
#include "soil/one_direction_block.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

LoessCurve loess_curve(double qc, double zg, double b, double N, bool us) {
    LoessCurve c;
    c.yref = us ? 0.117 : 0.0029718;
    // near the ground surface qc' = qc (0.5 + zg / (4 b)): half at the ground,
    // rising steadily to the full qc at zg = 2 b
    c.adjusted = zg < 2.0 * b;
    c.qc_adj = c.adjusted ? qc * (0.5 + zg / (4.0 * b)) : qc;
    c.pu0 = 0.409 * c.qc_adj;
    c.pu = b * c.pu0 / (1.0 + 0.24 * std::log(N));
    c.Ki = c.pu / c.yref;
    return c;
}

double LoessCurve::operator()(double y) const {
    // p = Ki y / (1 + (1 + 0.1 exp(-y / yref)) y / yref)
    return Ki * y / (1.0 + (1.0 + 0.1 * std::exp(-y / yref)) * y / yref);
}

void LoessCurve::points(PyCurvePoints& y) const {
    static const double f[17] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};
    for (int k = 0; k < 17; ++k) y(k + 1) = f[k] * yref;
}


double fn_qc_at_Depth_X(int a, int /*unused*/, double X) {
    const auto& s = model().profile;
    const double zt = s.XSoilProfile(2 * a - 1), zb = s.XSoilProfile(2 * a);
    const double qt = s.ConeTip_qc(2 * a - 1), qb = s.ConeTip_qc(2 * a);
    return qt + (X - zt) * (qb - qt) / (zb - zt);
}

double loess_cycles_of_loading() {
    const double N = py_cycles_of_loading();
    return N > 0.0 ? N : 1.0;
}

LoessCurve loess_curve_at(int a, double X, double b, double N) {
    const auto& m = model();
    const double qc = fn_qc_at_Depth_X(a, m.units.IUNITS, X);
    return loess_curve(qc, X - m.site.XGroundSurface, b, N, us_customary_units());
}

namespace {

// SOLVE mode: the secant modulus of the curve at the point's deflection; at
// zero deflection its limit, the initial slope. The curve is kept at the node
// between the passes of a case.
void store_modulus(const PyPoint& pt, const LoessCurve& c) {
    const double y = std::fabs(pt.yr) / pt.ym;
    model().nodes.EsAtNode(pt.node) = y == 0.0 ? pt.pm * c.Ki / pt.ym : pt.pm / pt.ym * c(y) / y;
}

}  // namespace

void Compute_py_Loess(int& layer) {
    auto& m = model();
    const bool us = us_customary_units();
    if (m.options.rd_Number_of_Cycles <= 0.0) m.options.rd_Number_of_Cycles = 1.0;
    const double N = loess_cycles_of_loading();
    if (N > 10.1) {
        Raise_Error(ErrorId::InpLoessCycles, {layer, N});
        return;
    }
    py_for_each_point(layer, true, [&](PyPoint& pt) {
        LoessCurve kept;
        if (py_find_kept(pt, kept)) {
            store_modulus(pt, kept);
            return true;
        }
        if (!py_width(pt)) return false;
        if (!py_multipliers(pt)) return false;
        const LoessCurve c = loess_curve_at(layer, pt.X, pt.b, N);
        if (pt.print) {
            const std::string stress = fmt::trim_right(m.units.c_Unit_Stress);
            py_title("p-y Curve for Loess");
            py_one_direction_lines(pt, 10);
            py_value_line(c.adjusted ? "Depth Adj. Cone tip resistance" : "Cone tip resistance", c.qc_adj, 12, 3, stress);
            py_value_line("Initial Modulus, Ei", c.Ki, 12, 3, stress);
            py_value_line("p_u0", c.pu0, 12, 3, stress);
            py_value_line("p_u", c.pu, 12, 3, fmt::trim_right(m.units.c_Unit_Force_per_Length));
            report().text("Number of Cycles of Loading").col(56).text("= ").fixed(std::trunc(N), 12, 0).text(" cycles").end_line();
            py_value_line("p-multiplier", pt.pm, 12, 5);
            py_value_line("y-multiplier", pt.ym, 12, 5);
            PyCurvePoints yk;
            c.points(yk);
            py_one_direction_rows(pt, yk, c,
                                  us ? "Loess p-y curve depth (in), no. p-y points on curve no. "
                                     : "Loess p-y curve depth (m), no. p-y points on curve no. ",
                                  us ? "): y(in), p(lb/in), for Loess" : "): y(m),  p(kN/m),  for Loess");
            return true;
        }
        py_keep(pt, c);
        store_modulus(pt, c);
        return true;
    });
}

}  // namespace qorel
