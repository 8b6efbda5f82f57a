// Weak rock p-y curves after Reese (1997): the ultimate resistance grows with
// the depth into rock to 3b and is constant below; the initial slope kir Eir
// ends where it meets the quarter-power curve.
#include "soil/weak_rock.hpp"

#include <algorithm>
#include <cmath>

namespace qorel {

WeakRockCurve weak_rock_curve(double qu, double RQD, double Eir, double krm, double xr, double b) {
    WeakRockCurve c;
    c.alpha_r = 1.0 - 0.006666666667 * RQD;
    if (xr <= 3.0 * b) {
        c.kir = 100.0 + 400.0 * xr / (3.0 * b);
        c.pur = c.alpha_r * qu * b * (1.0 + 1.4 * xr / b);
    } else {
        c.kir = 500.0;
        c.pur = 5.2 * c.alpha_r * qu * b;
    }
    c.Mir = c.kir * Eir;
    c.yrm = krm * b;
    // yA = (pur / (2 yrm^0.25 Mir))^1.333
    c.yA = std::pow(c.pur / (2.0 * std::pow(c.yrm, 0.25) * c.Mir), 1.333);
    return c;
}

double WeakRockCurve::operator()(double y) const {
    if (y < yA) return Mir * y;
    return std::min(pur, 0.5 * pur * std::pow(y / yrm, 0.25));
}

void WeakRockCurve::points(double (&y)[17]) const {
    static const double f[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    y[0] = 0.0;
    y[1] = yA;
    for (int k = 0; k < 13; ++k) y[k + 2] = yA + f[k] * (16.0 * yrm - yA);
    y[15] = 16.0 * yrm;
    y[16] = 20.0 * yrm;
}

}  // namespace qorel
