// API sand p-y curves (API RP 2A): hyperbolic tangent curve with the initial
// slope k zg and the ultimate resistance A pu; A = 0.9 cyclic, at least 0.9
// and 3 - 0.8 zg / b static.
#include "soil/api_sand.hpp"

#include <algorithm>
#include <cmath>

namespace qorel {

ApiSandCurve api_sand_curve(const ApiSandInput& in) {
    ApiSandCurve c;
    const double phi = in.phi, g = in.g, b = in.b, z = in.z, zg = in.zg;
    c.zg = zg;
    const double alpha = phi / 2.0;
    const double beta = 0.7853981633974483 + phi / 2.0;
    const double K0 = 0.4;
    c.Ka = std::pow(std::tan(0.7853981633974483 - phi / 2.0), 2);
    c.Kp = std::pow(std::tan(beta), 2);
    const double tb = std::tan(beta), tf = std::tan(phi), ta = std::tan(alpha), sb = std::sin(beta),
                 ca = std::cos(alpha), tbf = std::tan(beta - phi);
    const double theta = std::fabs(in.t);
    // C1 = tb [tb^2 ta + K0 (tf sb (1 + 1/ca) - ta)]
    c.C1 = tb * (tb * tb * ta + K0 * (tf * sb * (1.0 + 1.0 / ca) - ta));
    c.F = in.F_prev;
    if (theta <= 1e-10) {
        c.C2 = tb * tb - c.Ka;
        c.C3 = std::pow(tb, 4) * (tb * tb + K0 * tf) - c.Ka;
        c.Ka_wedge = c.Ka;
        c.Pus = (c.C1 * z + c.C2 * b) * g * z;
        c.Pud = c.C3 * b * g * zg;
        c.pu = std::min(c.Pus, c.Pud);
    } else {
        c.sloping = true;
        c.D = std::pow(std::cos(theta), 2) - std::pow(std::cos(phi), 2);
        const double sd = std::sqrt(c.D);
        c.Ka_wedge = std::cos(theta) * (std::cos(theta) - sd) / (std::cos(theta) + sd);
        const double T = std::tan(theta) * tb;
        const double s = in.s, t = in.t;
        if (s > 1e-14 && t > 1e-14)
            c.F = 1.0 + T;
        else if (s > 1e-14 && t < 1e-14)
            c.F = 1.0 - T;
        else if (s < -1e-14 && t > 1e-14)
            c.F = 1.0 - T;
        else if (s < -1e-14 && t < 1e-14)
            c.F = 1.0 + T;
        else if (s == 0.0 && t > 1e-14)
            c.F = 1.0 + T;
        // otherwise F keeps the previous point's value
        double G = 1.0, d = 1.0, q = 1.0;
        if (c.F > 1e-20) {
            if (c.F > 1.0) {
                const double r = T / c.F;
                G = 1.0 + (4.0 * r - 3.0) * r * r;
                d = q = 1.0 / c.F;
            } else {
                G = 1.0 + 3.0 * T / ((1.0 + T) * c.F);
                d = (1.0 + T) / c.F;
                q = 1.0;
            }
        }
        // Pst = g z [K0 z tf sb G / (tbf ca) + tb/tbf (b d + z tb ta q^2) + G K0 z tb (tf sb - ta) - Ka' b]
        const double Pst = g * z *
                           (K0 * z * tf * sb * G / (tbf * ca) + tb / tbf * (b * d + z * tb * ta * q * q) +
                            G * K0 * z * tb * (tf * sb - ta) - c.Ka_wedge * b);
        c.C2 = tb * tb - c.Ka_wedge;
        c.C3 = std::pow(tb, 4) * (tb * tb + K0 * tf) - c.Ka_wedge;
        c.Pud = b * g * zg * (K0 * tf * std::pow(tb, 4) + c.Ka * (std::pow(tb, 8) - 1.0));
        c.Pus = c.F <= 1e-10 ? c.Pud : Pst;
        c.pu = std::min(c.Pus, c.Pud);
    }
    c.A = in.cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * zg / b);
    return c;
}

double ApiSandCurve::operator()(double y) const {
    if (zg < 1e-10) return 0.0;
    const double Apu = A * pu;
    // No resistance to mobilise: the curve is zero (not 0 tanh(0/0)).
    if (!(Apu > 0.0)) return 0.0;
    return Apu * std::tanh(k * zg * y / Apu);
}

double ApiSandCurve::print_step(bool us) const {
    const double kz = k * zg;
    if (kz == 0.0) return us ? 0.05 : 0.00127;
    return 0.39269908169872414 * A * pu / kz;
}

}  // namespace qorel
