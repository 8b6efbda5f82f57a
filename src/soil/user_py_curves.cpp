// User-input p-y curves: the curve at a node is p on the layer's top and bottom
// input curves at the same deflection, interpolated linearly in the vertical
// depth between the two curve depths. One direction, no layering or sloping
// ground correction.
#include "soil/user_py_curves.hpp"

#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/run_status.hpp"
#include "soil/py_frame.hpp"

namespace qorel {

namespace {

// Linear interpolation between two curve depths; false outside them (a depth
// on either within the boundary tolerance lies between them).
bool depth_interpolation(double X, double xa, double xb, double fa, double fb, double& value) {
    value = 0.0;
    if (above_boundary(X, xa) || below_boundary(X, xb)) return false;
    value = xb == xa ? fa : fa + (X - xa) * (fb - fa) / (xb - xa);
    return true;
}

// A curve needs two points or more, deflections from zero up, strictly
// increasing; anything else is refused before it divides by zero or gives a
// curve that is not a function of y.
bool check_curve(int layer, int j, bool top) {
    const auto& c = model().user_py;
    const int n = c.i_Num_UserPY_Points(j);
    const std::string_view end = top ? "top" : "bottom";
    const std::vector<Channel*> channels = message_and_report();
    if (n < 2) return Raise_Error_To(ErrorId::InpUserPyTooFewPoints, channels, {end, layer, n});
    bool increasing = c.UserPY_y(j, 1) >= 0.0;
    for (int r = 2; r <= n; ++r)
        if (!(c.UserPY_y(j, r) > c.UserPY_y(j, r - 1))) increasing = false;
    if (increasing) return true;
    return Raise_Error_To(ErrorId::InpUserPyNotIncreasing, channels, {end, layer});
}

}  // namespace

double user_py_lookup(int j, double y) {
    const auto& c = model().user_py;
    const int n = c.i_Num_UserPY_Points(j);
    if (y == c.UserPY_y(j, 1)) return c.UserPY_p(j, 1);
    if (y > c.UserPY_y(j, n)) return c.UserPY_p(j, n);
    // From the origin to the first point.
    if (y >= 0.0 && y < c.UserPY_y(j, 1)) return c.UserPY_p(j, 1) * y / c.UserPY_y(j, 1);
    int r = n;
    for (int i = 2; i <= n - 1; ++i)
        if (c.UserPY_y(j, i - 1) < y && y <= c.UserPY_y(j, i)) {
            r = i;
            break;
        }
    const double y0 = c.UserPY_y(j, r - 1);
    const double p0 = c.UserPY_p(j, r - 1);
    return p0 + (y - y0) * (c.UserPY_p(j, r) - p0) / (c.UserPY_y(j, r) - y0);
}

void Compute_py_User_Input(int& layer) {
    auto& m = model();
    const auto& c = m.user_py;
    const int jt = 2 * layer - 1;
    const int jb = 2 * layer;
    if (m.py_pass.i_BottomNodeCurrentLayer < m.py_pass.i_TopNodeCurrentLayer) return;
    if (!check_curve(layer, jt, true) || !check_curve(layer, jb, false)) return;
    const double dt = c.UserPY_p(jt, 0);
    const double db = c.UserPY_p(jb, 0);

    py_for_each_point(layer, true, [&](PyPoint& pt) {
        if (!py_width(pt)) return false;
        if (!py_multipliers(pt)) return false;
        // p and the initial modulus interpolate along the vertical depth, as
        // the curve depths are vertical layer depths.
        auto p_at = [&](double y) {
            double p = 0.0;
            depth_interpolation(pt.X, dt, db, user_py_lookup(jt, y), user_py_lookup(jb, y), p);
            return p;
        };
        double e = 0.0;
        depth_interpolation(pt.X, dt, db, c.UserPY_p(jt, 2) / c.UserPY_y(jt, 2), c.UserPY_p(jb, 2) / c.UserPY_y(jb, 2), e);

        if (!pt.print) {
            const double y = std::fabs(pt.yr) / pt.ym;
            py_store_modulus(pt, std::fabs(y) >= 1e-14 ? pt.pm * p_at(y) / (pt.ym * y) : e);
            return true;
        }
        const auto& u = m.units;
        const bool us = us_customary_units();
        py_title("p-y Curve Computed by Interpolation Between User-input Curves");
        py_int_line("Soil Layer Number           ", layer, 12);
        py_depth_lines(pt, " below pile head  ", "Depth of p-y curve below pile head       ",
                       "Depth of p-y curve below ground surface  ", {});
        if (us)
            py_value_line("Pile diameter               ", pt.b, 12, 3, fmt::trim_right(u.c_Unit_Length));
        else
            py_value_line("Pile diameter               ", pt.b * 1000.0, 12, 3, fmt::trim_right(u.c_Unit_Length_Small));
        py_value_line("p-multiplier                ", pt.pm, 12, 3);
        py_value_line("y-multiplier                ", pt.ym, 12, 3);
        static constexpr double kFractions[17] = {0.0,    0.0002, 0.00125, 0.0025,  0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                                                  0.01,   0.01125, 0.0125, 0.01375, 0.015,   0.04,  0.075,   0.1};
        PyCurvePoints yk;
        for (int k = 1; k <= 17; ++k) yk(k) = kFractions[k - 1] * pt.b;
        py_curve_table(pt,
                       us ? "User-input p-y curve depth (in), no. p-y points on curve no. "
                          : "User-input p-y curve depth (m), no. p-y points on curve no. ",
                       {}, yk, p_at, us ? "): y(in), p(lb/in), for user-input p-y curve" : "): y(m),  p(kN/m),  for user-input p-y curve");
        return true;
    });
}

}  // namespace qorel
