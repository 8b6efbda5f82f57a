// Piedmont residual soil p-y curves: straight to 0.001 b with the slope Esi b,
// logarithmic to 0.0375 b, then constant.
#include "soil/piedmont.hpp"

#include <cmath>

namespace qorel {

double piedmont_Esi(int type, double v, bool us) {
    switch (type) {
        case 1: return us ? 22.0 * v : 151.684660449696 * v / 0.0254;
        case 2: return us ? 0.813581360593824 * v : 0.813581360593824 * v / 0.0254;
        case 3: return us ? 0.076 * v : (v / 6.894757293168) * 0.52400155404 / 0.0254;
        case 4: return us ? 0.235 * v : (v / 6.894757293168) * 1.6202679631499999 / 0.0254;
        default: return 0.0;
    }
}

PiedmontCurve piedmont_curve(double Esi, double b) {
    PiedmontCurve c;
    c.Esi = Esi;
    c.b = b;
    c.y1 = 0.001 * b;
    c.yu = 0.0375 * b;
    c.pu = 0.00811202840151955 * b * b * Esi;
    return c;
}

double PiedmontCurve::operator()(double y) const {
    if (y < y1) return Esi * b * y;
    // p = Esi b y (1 - 0.21624703162973105 ln(1000 y / b))
    if (y < yu) return Esi * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b));
    return pu;
}

void PiedmontCurve::points(double (&y)[17]) const {
    const double dy = (yu - y1) / 14.0;
    y[0] = 0.0;
    y[1] = y1;
    for (int k = 3; k <= 15; ++k) y[k - 1] = y1 + (k - 2) * dy;
    y[15] = yu;
    y[16] = 1.05 * yu;
}

}  // namespace qorel
