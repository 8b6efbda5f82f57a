// Loess p-y curves (Kansas loess): pu = 0.409 qc b / (1 + 0.24 ln N), a
// hyperbolic curve with the initial slope pu / yref, qc reduced near the pile
// head.
#include "soil/loess.hpp"

#include <cmath>

namespace qorel {

LoessCurve loess_curve(double qc, double x, double b, double N, bool us) {
    LoessCurve c;
    c.yref = us ? 0.117 : 0.0029718;
    c.adjusted = x < 2.0 * b;
    c.qc_adj = c.adjusted ? qc * (x / (2.0 * b) + 0.5) : qc;
    c.pu0 = 0.409 * c.qc_adj;
    c.pu = b * c.pu0 / (1.0 + 0.24 * std::log(N));
    c.Ki = c.pu / c.yref;
    return c;
}

double LoessCurve::operator()(double y) const {
    // p = Ki y / (1 + (1 + 0.1 exp(-y / yref)) y / yref)
    return Ki * y / (1.0 + (1.0 + 0.1 * std::exp(-y / yref)) * y / yref);
}

void LoessCurve::points(double (&y)[17]) const {
    static const double f[17] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};
    for (int k = 0; k < 17; ++k) y[k] = f[k] * yref;
}

}  // namespace qorel
