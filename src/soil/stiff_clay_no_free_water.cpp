// Stiff clay without free water (Welch and Reese): ultimate resistance from the
// wedge near the surface and flow around the pile at depth, quarter-power curve
// to 16 y50, stretched along y by (1 + 0.6 log10 N) under cyclic loading.
// The model with initial k cuts the curve by the line k zg y.
#include "soil/stiff_clay_no_free_water.hpp"

#include <algorithm>
#include <cmath>

namespace qorel {

double StiffClayNoWaterCurve::stretch() const { return 1.0 + 0.6 * std::log10(N); }

double StiffClayNoWaterCurve::operator()(double y) const {
    const bool initial = Ei >= 0.0;
    if (!cyclic) {
        // p = 0.5 pu (y / y50)^0.25 up to 16 y50, pu beyond (the initial line
        // cuts only the quarter-power part)
        if (y > 16.0 * y50) return pu;
        const double p = 0.5 * pu * std::pow(y / y50, 0.25);
        return initial ? std::min(p, Ei * y) : p;
    }
    // p = 0.5 pu (y / ((1 + 0.6 log10 N) y50))^0.25, at most pu
    double p = std::min(pu, 0.5 * pu * std::pow(y / (stretch() * y50), 0.25));
    if (initial) p = std::min(p, Ei * y);
    return p;
}

StiffClayNoWaterResistance stiff_clay_no_water_pu(double c, double g, double b, double z, double f, bool apply_f) {
    StiffClayNoWaterResistance r;
    r.Pct = 3.0 * c * b + g * b * z + 0.5 * c * z;
    if (apply_f) r.Pct *= f;
    r.Pcd = 9.0 * c * b;
    r.pu = std::min(r.Pct, r.Pcd);
    return r;
}

bool stiff_clay_no_water_default_eps50(double c, int units, double& eps50) {
    double e1, e2, e3;
    if (units == 1) {
        e1 = 6.944444444444445;
        e2 = 13.88888888888889;
        e3 = 27.77777777777778;
    } else if (units == 2) {
        e1 = 47.88025694;
        e2 = 95.76051388;
        e3 = 191.5210278;
    } else {
        return false;
    }
    eps50 = c < e1 ? 0.011 : c < e2 ? 0.007 : c < e3 ? 0.005 : 0.004;
    return true;
}

bool stiff_clay_ak_default_k(double c, int units, bool cyclic, double& k) {
    static const double us_static[4] = {250.0, 500.0, 1000.0, 2000.0};
    static const double us_cyclic[4] = {100.0, 200.0, 400.0, 800.0};
    static const double si_static[4] = {67861.8, 135723.6, 271447.2, 542894.4};
    static const double si_cyclic[4] = {27144.71, 54289.4, 108578.9, 217157.7};
    double e1, e2, e3;
    if (units == 1) {
        e1 = 6.944444444444445;
        e2 = 13.88888888888889;
        e3 = 27.77777777777778;
    } else if (units == 2) {
        e1 = 47.88025694;
        e2 = 95.76051388;
        e3 = 191.5210278;
    } else {
        return false;
    }
    const int band = c < e1 ? 0 : c < e2 ? 1 : c < e3 ? 2 : 3;
    const double* table = units == 1 ? (cyclic ? us_cyclic : us_static) : (cyclic ? si_cyclic : si_static);
    k = table[band];
    return true;
}

void stiff_clay_no_water_points(double y50, double N, double (&yk)[17]) {
    const double span = (16.0 + 9.6 * std::log10(N)) * y50;
    yk[0] = 0.0;
    for (int k = 2; k <= 16; ++k) yk[k - 1] = span * std::pow((k - 1) / 15.0, 4);
    yk[16] = 1.25 * span;
}

double stiff_clay_no_water_Es0(double pu, double y50, double b) {
    // Es0 = 0.5 pu / y50 (y50 / (2e-5 b))^0.75
    return 0.5 * pu / y50 * std::pow(y50 / (2e-5 * b), 0.75);
}

}  // namespace qorel
