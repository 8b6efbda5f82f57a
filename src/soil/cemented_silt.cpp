// Cemented c-phi silt p-y curves (Reese and Van Impe): the ultimate resistance
// is the frictional wedge or flow value times A; the intermediate point m adds
// the cohesive resistance; an initial line k z starts the curve.
#include "soil/cemented_silt.hpp"

#include <algorithm>
#include <cmath>

#include "soil/layer_resistance_integral.hpp"

namespace qorel {

double fn_Two_Point_Slope(double& a1, double& b1, double& a2, double& b2) { return (b2 - b1) / (a1 - a2); }

CementedSiltCurve cemented_silt_curve(const CementedSiltInput& in) {
    CementedSiltCurve v;
    const double c = in.c, phi = in.phi, g = in.g, b = in.b, z = in.z, zg = in.zg, t = in.t, s = in.s;
    const double at = std::fabs(t);
    const double alpha = phi / 2.0;
    const double beta = 0.7853981633974483 + alpha;
    const double K0 = 0.4;
    v.D = std::pow(std::cos(at), 2) - std::pow(std::cos(phi), 2);
    v.Ka = std::pow(std::tan(0.7853981633974483 - alpha), 2);
    v.Ka_wedge = v.Ka;
    if (at > 1e-10) {
        const double sd = std::sqrt(v.D);
        v.Ka_wedge = std::cos(at) * (std::cos(at) - sd) / (std::cos(at) + sd);
    }
    v.kx = in.k * z;
    v.A = fn_Interp_Ratio_Table(z, b, in.cyclic ? kSandACyclic : kSandAStatic, kSandRatios);
    v.B = fn_Interp_Ratio_Table(z, b, in.cyclic ? kSandBCyclic : kSandBStatic, kSandRatios);
    const double tb = std::tan(beta), tf = std::tan(phi), ta = std::tan(alpha), sb = std::sin(beta),
                 ca = std::cos(alpha), tbf = std::tan(beta - phi);
    // flow around: Psd = g b zg [Ka (tb^8 - 1) + K0 tf tb^4]
    v.Psd = g * b * zg * (v.Ka * (std::pow(tb, 8) - 1.0) + K0 * tf * std::pow(tb, 4));
    if (at <= 1e-20) {
        // wedge: Pst = g zg [K0 z tf sb / (tbf ca) + tb/tbf (b + z tb ta) + K0 z tb (tf sb - ta) - Ka' b]
        v.Pst = g * zg *
                (K0 * z * tf * sb / (tbf * ca) + tb / tbf * (b + z * tb * ta) + K0 * z * tb * (tf * sb - ta) -
                 v.Ka_wedge * b);
    } else {
        const double T = std::tan(at) * tb;
        const bool same = (s > 1e-14 && t > 1e-14) || (s < 1e-14 && t < 1e-14);
        const bool opposite = (s > 1e-14 && t < 1e-14) || (s < 1e-14 && t > 1e-14);
        const double F = same ? 1.0 + T : opposite ? 1.0 - T : 1.0;
        if (F > 1e-20) {
            const double r = T / F;
            const double G = 1.0 + (4.0 * r - 3.0) * r * r;
            const double d = 1.0 / F;
            v.Pst = g * zg *
                    (G * K0 * z * tf * sb / (tbf * ca) + tb / tbf * (b + z * tb * ta * d) * d +
                     G * K0 * z * tb * (tf * sb - ta) - v.Ka_wedge * b);
        } else {
            v.Pst = v.Psd;
        }
    }
    v.Pu_phi = std::min(v.Pst, v.Psd);
    // cohesive part: Np = J z / b + 3 + g zg / c, times the sloping factor
    v.Np = in.J * z / b + 3.0 + g * zg / c;
    if (at > 1e-20) {
        double f = 1.0;  // s or t exactly 1e-20: no factor
        if ((s > 1e-20 && t > 1e-20) || (s < 1e-20 && t < 1e-20))
            f = 1.0 / (1.0 + std::tan(at));
        else if ((s > 1e-20 && t < 1e-20) || (s < 1e-20 && t > 1e-20))
            f = std::cos(at) * 0.7071067811865476 / std::cos(at + 0.7853981633974483);
        v.Np *= f;
    }
    const double cbNp = c * b * v.Np;
    v.Pu_c = std::isnan(cbNp) ? 9.0 * c * b : std::min(cbNp, 9.0 * c * b);
    v.Pu = v.A * v.Pu_phi;
    v.Pm = 1.5 * v.Pu_phi + 1.0 * v.Pu_c;
    v.ym = b / 60.0;
    v.yu = 3.0 * b / 80.0;
    if (!(v.Pm > 0.0) && !(v.Pu > 0.0)) {
        // no resistance at this point (zero strength at the ground surface):
        // p is zero at every deflection
        v.type = 0;
        return v;
    }
    if (zg < 0.0) {
        v.m = 0.0;
        v.n = 0.0;
        v.yk = 2.0 * b;
        v.P0 = v.Pm;
    } else {
        v.m = (v.Pu - v.Pm) / (v.yu - v.ym);
        v.P0 = v.Pm - v.m * v.ym;
        v.n = v.Pm / (std::fabs(v.m) * v.ym);
        v.S = v.n == 0.0 ? 0.0 : v.Pm / std::pow(v.ym, 1.0 / v.n);
        v.yk = v.kx == 0.0 ? 0.0 : std::pow(v.S / v.kx, v.n / (v.n - 1.0));
    }
    double zero = 0.0;
    v.Ymu = fn_Two_Point_Slope(v.kx, zero, v.m, v.P0);
    v.Yur = fn_Two_Point_Slope(v.kx, zero, zero, v.Pu);
    v.Pmu = v.kx * v.Ymu;
    v.Pk = v.kx * v.yk;
    if (v.ym <= v.Ymu && v.Ymu < v.yu)
        v.type = v.Yur >= v.yu ? 3 : 2;
    else if (v.Yur >= v.yu)
        v.type = 3;
    else if (0.0 <= v.yk && v.yk < v.ym)
        v.type = 1;
    else
        v.type = -1;
    return v;
}

double CementedSiltCurve::operator()(double y) const {
    switch (type) {
        case 1:
            if (y < yk) return kx * y;
            if (y <= ym) return S * std::pow(y, 1.0 / n);
            if (y <= yu) return Pm + m * (y - ym);
            return Pu;
        case 2:
            if (y < Ymu) return kx * y;
            if (y < yu) return Pmu + m * (y - Ymu);
            return Pu;
        case 3:
            return y < Yur ? kx * y : Pu;
        default:
            return 0.0;
    }
}

void CementedSiltCurve::points(double (&y)[17]) const {
    switch (type) {
        case 1:
            y[0] = 0.0;
            y[1] = yk;
            for (int i = 3; i <= 14; ++i) y[i - 1] = y[i - 2] + (ym - yk) / 13.0;
            y[14] = ym;
            y[15] = yu;
            y[16] = 1.05 * yu;
            break;
        case 2:
            for (int i = 1; i <= 14; ++i) y[i - 1] = (i - 1) * Ymu / 14.0;
            y[14] = Ymu;
            y[15] = yu;
            y[16] = 1.05 * yu;
            break;
        case 3:
            for (int i = 1; i <= 16; ++i) y[i - 1] = (i - 1) * Yur / 15.0;
            y[16] = 1.05 * Yur;
            break;
        default:
            // a curve without resistance: even steps to 1.05 yu
            for (int i = 1; i <= 17; ++i) y[i - 1] = (i - 1) * 1.05 * yu / 16.0;
            break;
    }
}

bool cemented_silt_default_k(double c, double phi, double g, int units, bool cyclic, double& k) {
    static const double us_cyc[4] = {100.0, 200.0, 400.0, 800.0};
    static const double us_sta[4] = {250.0, 500.0, 1000.0, 2000.0};
    static const double si_cyc[4] = {27144.71, 54289.4, 108578.9, 217157.7};
    static const double si_sta[4] = {67861.8, 135723.6, 271447.2, 542894.4};
    static const double us_heavy[3] = {25.0, 90.0, 225.0};
    static const double us_light[3] = {20.0, 60.0, 125.0};
    static const double si_heavy[3] = {6786.18, 24430.24, 61075.6};
    static const double si_light[3] = {5428.94, 16286.83, 33930.9};
    if (units != 1 && units != 2) return false;
    const bool us = units == 1;
    const double e1 = us ? 6.944444444444445 : 47.8803;
    const double e2 = us ? 13.88888888888889 : 95.7606;
    const double e3 = us ? 27.77777777777778 : 191.5212;
    const int cls = c < e1 ? 0 : c < e2 ? 1 : c < e3 ? 2 : 3;
    const double cohesive = us ? (cyclic ? us_cyc : us_sta)[cls] : (cyclic ? si_cyc : si_sta)[cls];
    const int band = phi <= 30.0 ? 0 : phi <= 36.0 ? 1 : 2;
    const bool heavy = g > (us ? 0.04507112268518519 : 12.225);
    const double frictional = us ? (heavy ? us_heavy : us_light)[band] : (heavy ? si_heavy : si_light)[band];
    k = cohesive + frictional;
    return true;
}

}  // namespace qorel
