// Elastic subgrade: p = k b y, with the subgrade modulus k varying linearly
// through the layer between its two profile points. One direction, no
// ultimate resistance, no layering or sloping ground correction.
#include "soil/elastic_subgrade.hpp"

#include "core/codes.hpp"
#include "core/format.hpp"
#include "soil/py_frame.hpp"

namespace qorel {

void Compute_py_Elastic_Subgrade(int& layer) {
    auto& m = model();
    const auto& s = m.profile;
    py_for_each_point(layer, true, [&](PyPoint& pt) {
        // k = ka + (kb - ka) (X - xa) / (xb - xa), extrapolated outside the points
        const double xa = s.XSoilProfile(2 * layer - 1);
        const double xb = s.XSoilProfile(2 * layer);
        const double ka = s.SubgradeModulus(2 * layer - 1);
        const double kb = s.SubgradeModulus(2 * layer);
        const double k = xb == xa ? ka : ka + (kb - ka) * (pt.X - xa) / (xb - xa);
        if (!py_multipliers(pt)) return false;
        if (!py_width(pt)) return false;
        if (!pt.print) {
            py_store_modulus(pt, pt.pm * k * pt.b / pt.ym);
            return true;
        }
        const auto& u = m.units;
        const bool us = us_customary_units();
        py_title("p-y Curve for Elastic Subgrade");
        py_int_line("Soil Layer Number            ", layer, 10);
        py_depth_lines(pt, us ? " below pile head  " : " below pile head", "Depth of p-y curve below pile head      ",
                       "Depth of p-y curve below ground surface ", {});
        py_value_line("Pile diameter              ", pt.b, 12, 3, fmt::trim_right(u.c_Unit_Length));
        py_value_line("Elastic subgrade modulus   ", k, 12, 3, fmt::trim_right(u.c_Unit_Weight));
        py_value_line("p-multiplier               ", pt.pm, 12, 5);
        py_value_line("y-multiplier               ", pt.ym, 12, 5);
        PyCurvePoints yk;
        for (int i = 1; i <= 17; ++i) yk(i) = (i - 1) * 0.0125 * pt.b;
        auto p = [&](double y) { return k * pt.b * y; };
        py_curve_table(pt,
                       us ? "elastic subgrade p-y curve depth (in) , no. p-y points on curve no. "
                          : "elastic subgrade p-y curve depth (m), no. p-y points on curve no. ",
                       {}, yk, p, us ? "): y(in), p(lb/in), for elastic subgrade" : "): y(m),  p(kN/m),  for elastic subgrade");
        return true;
    });
}

}  // namespace qorel
