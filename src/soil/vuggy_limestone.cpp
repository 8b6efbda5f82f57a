// Vuggy limestone p-y curves: 2000 s y to 0.0004 b, then a softer line to the
// ultimate resistance b s at 0.0024 b, then the residual 0.5 g b zg.
#include "soil/vuggy_limestone.hpp"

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

void VuggyLimestoneCurve::points(double (&y)[17]) const {
    const double dy = (y2 - y1) / 15.0;
    y[0] = 0.0;
    y[1] = y1;
    for (int k = 3; k <= 16; ++k) y[k - 1] = y1 + (k - 2) * dy;
    y[16] = y2;
}

}  // namespace qorel
