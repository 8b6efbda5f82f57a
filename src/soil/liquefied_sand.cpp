// Liquefied sand p-y curves after Rollins et al. (2005): p = Pd A (B y)^C with
// y in millimetres, capped at 15 Pd kN/m; the coefficients follow from the depth
// in metres, or below the first layer from the vertical effective stress over
// 10 kN/m3.
#include "soil/liquefied_sand.hpp"

#include <algorithm>
#include <cmath>

namespace qorel {

LiquefiedSandCurve liquefied_sand_curve(double b, double g, double zg, bool layer1, bool us) {
    LiquefiedSandCurve c;
    c.us = us;
    c.D = us ? 0.0254 * b : b;
    c.Pd = c.D <= 0.3 ? c.D / 0.3 : 3.81 * std::log(c.D) + 5.6;
    if (layer1)
        c.zn = us ? 0.0254 * zg : zg;
    else
        c.zn = us ? 0.0254 * g * zg / 0.0368396 : g * zg / 10.0;
    const double w = c.zn + 1.0;
    c.A = 3e-7 * std::pow(w, 6.05);
    c.B = 2.8 * std::pow(w, 0.11);
    c.C = 2.85 * std::pow(w, -0.41);
    c.p150 = c.A * std::pow(150.0 * c.B, c.C);
    c.pc = std::min(15.0, c.p150);
    c.Plim = us ? 5.710147152 * c.Pd * c.pc : c.Pd * c.pc;
    c.capped = c.p150 >= 15.0;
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
    if (us) return std::min(Plim, 5.710147152 * Pd * A * std::pow(25.4 * B * y, C));
    return std::min(Plim, Pd * A * std::pow(1000.0 * B * y, C));
}

void LiquefiedSandCurve::points(double (&y)[17]) const {
    static const double si[17] = {0, 0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06,
                                  0.075, 0.09, 0.1, 0.115, 0.125, 0.14, 0.15, 0.1575};
    static const double usv[17] = {0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5,
                                   3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 5.905511811023622, 6.200787401574804};
    if (capped) {
        for (int k = 1; k <= 16; ++k) y[k - 1] = (k - 1) * yu / 15.0;
        y[16] = 1.05 * yu;
        return;
    }
    for (int k = 0; k < 17; ++k) y[k] = us ? usv[k] : si[k];
}

}  // namespace qorel
