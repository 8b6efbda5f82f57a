// Sand p-y curves by the Reese criteria (Reese, Cox and Koop 1974): the
// ultimate resistance is the smaller of a wedge value at the equivalent depth
// and a flow-around value at the physical depth; A and B scale it at 3b/80 and
// b/60; a parabola joins the initial line k zg to the point m.
#include "soil/reese_sand.hpp"

#include <algorithm>
#include <cmath>

#include "soil/layer_resistance_integral.hpp"

namespace qorel {

ReeseSandCurve reese_sand_curve(const ReeseSandInput& in) {
    ReeseSandCurve c;
    c.b = in.b;
    const double phi = in.phi, g = in.g, b = in.b, z = in.z, zg = in.zg;
    const double alpha = phi / 2.0;
    const double beta = 0.7853981633974483 + phi / 2.0;
    const double K0 = 0.4;
    c.Ka = std::pow(std::tan(0.7853981633974483 - phi / 2.0), 2);
    c.Kp = std::pow(std::tan(beta), 2);
    const double theta = std::fabs(in.t);
    c.D = std::pow(std::cos(theta), 2) - std::pow(std::cos(phi), 2);
    // Ka' = cos(theta) (cos(theta) - sqrt D) / (cos(theta) + sqrt D) on sloping ground
    c.Ka_wedge = c.Ka;
    if (theta > 1e-10) {
        const double sd = std::sqrt(c.D);
        c.Ka_wedge = std::cos(theta) * (std::cos(theta) - sd) / (std::cos(theta) + sd);
    }
    const double tb = std::tan(beta), tf = std::tan(phi), ta = std::tan(alpha), sb = std::sin(beta),
                 ca = std::cos(alpha), tbf = std::tan(beta - phi);
    // level ground: Pst = g z [K0 z tf sb / (tbf ca) + tb/tbf (b + z tb ta) + K0 z tb (tf sb - ta) - Ka' b]
    c.Pst = g * z * (K0 * z * tf * sb / (tbf * ca) + tb / tbf * (b + z * tb * ta) + K0 * z * tb * (tf * sb - ta) -
                     c.Ka_wedge * b);
    c.F = 1.0;
    if (theta > 1e-15) {
        const double T = std::tan(theta) * tb;
        const bool s_pos = in.s > 1e-14, s_neg = in.s < 1e-14;
        const bool t_pos = in.t > 1e-14, t_neg = in.t < 1e-14;
        if ((s_pos && t_pos) || (s_neg && t_neg))
            c.F = 1.0 + T;
        else if ((s_pos && t_neg) || (s_neg && t_pos))
            c.F = 1.0 - T;
        else
            c.F = in.F_prev;  // s or t exactly 1e-14
        if (c.F > 1e-20) {
            double G, d;
            if (c.F > 1.0) {
                const double r = T / c.F;
                G = 1.0 + (4.0 * r - 3.0) * r * r;
                d = 1.0 / c.F;
            } else {
                G = 1.0 + 3.0 * T / (c.F * (1.0 + T));
                d = (1.0 + T) / c.F;
            }
            c.Pst = g * z *
                    (K0 * z * tf * sb * G / (tbf * ca) + tb / tbf * (b + z * tb * ta * d) * d +
                     G * K0 * z * tb * (tf * sb - ta) - c.Ka_wedge * b);
        }
    }
    // Psd = b g zg [Ka (tb^8 - 1) + K0 tf tb^4] at the physical depth, level Ka
    c.Psd = b * g * zg * (c.Ka * (std::pow(tb, 8) - 1.0) + K0 * tf * std::pow(tb, 4));
    if (c.F <= 1e-10 && theta > 1e-10) c.Pst = c.Psd;
    c.ps = std::min(c.Psd, c.Pst);
    c.A = fn_Interp_Ratio_Table(z, b, in.cyclic ? kSandACyclic : kSandAStatic, kSandRatios);
    c.B = fn_Interp_Ratio_Table(z, b, in.cyclic ? kSandBCyclic : kSandBStatic, kSandRatios);
    c.Pu = c.A * c.ps;
    c.Pm = c.B * c.ps;
    c.Yu = 3.0 * b / 80.0;
    c.Ym = b / 60.0;
    c.kx = in.k * zg;
    c.m = (c.Pu - c.Pm) / (c.Yu - c.Ym);
    if (zg < 0.0) {
        // above the ground surface (not reached with nodes assigned by depth)
        c.Yk = 2.0 * b;
    } else if (zg > 0.0) {
        // parabola C y^(1/n) through (Ym, Pm) with the slope m there, meeting k zg y at Yk
        c.n = c.Pm / (c.m * c.Ym);
        c.C = c.Pm / std::pow(c.Ym, 1.0 / c.n);
        c.Yk = std::pow(c.C / c.kx, c.n / (c.n - 1.0));
        c.Pk = c.C * std::pow(c.Yk, 1.0 / c.n);
    }
    if (c.Yk < c.Ym && c.Ym < c.Yu)
        c.shape = 1;
    else if (c.Ym < c.Yk && c.Yk < c.Yu)
        c.shape = 2;
    else if (c.Ym < c.Yu && c.Yu < c.Yk)
        c.shape = 3;
    else
        c.shape = 0;
    return c;
}

double ReeseSandCurve::operator()(double y) const {
    const double line = kx * y;
    if (y <= Yk && y < Ym) return line;
    double p;
    if (y <= Ym)
        p = n == 0.0 ? 0.0 : C * std::pow(y, 1.0 / n);
    else if (y <= Yu)
        p = Pm + m * (y - Ym);
    else
        p = Pu;
    return std::min(p, line);
}

void ReeseSandCurve::points(double (&y)[17], double (&p)[17]) const {
    y[0] = 0.0;
    switch (shape) {
        case 1:
            y[1] = Yk;
            for (int k = 3; k <= 12; ++k) y[k - 1] = Yk + (k - 2) * (Ym - Yk) / 11.0;
            y[12] = Ym;
            y[13] = 13.0 * b / 480.0;
            y[14] = Yu;
            y[15] = 1.2 * Yu;
            y[16] = 1.4 * Yu;
            break;
        case 2: {
            // Yi: the initial line meets the straight line through (Yk, Pk) and (Yu, Pu)
            const double mp = (Pu - Pk) / (Yu - Yk);
            const double Yi = (Pu - Yu * mp) / (kx - mp);
            y[1] = Yi;
            for (int k = 3; k <= 14; ++k) y[k - 1] = Yi + (k - 2) * (Yu - Yi) / 13.0;
            y[14] = Yu;
            y[15] = 1.2 * Yu;
            y[16] = 1.4 * Yu;
            break;
        }
        case 3:
            for (int k = 2; k <= 15; ++k) y[k - 1] = (k - 1) / 14.0 * Pu / kx;
            y[15] = 1.2 * Pu / kx;
            y[16] = 1.4 * Pu / kx;
            break;
        default:
            // ties of the characteristic deflections: even steps to 1.4 Yu
            for (int k = 2; k <= 17; ++k) y[k - 1] = (k - 1) / 16.0 * 1.4 * Yu;
            break;
    }
    for (int k = 1; k <= 17; ++k) p[k - 1] = (*this)(y[k - 1]);
    // where the initial line cuts the last two points, they move onto Pu
    for (int k = 16; k <= 17; ++k) {
        const double yk = y[k - 1];
        double curve;
        if (yk <= Ym)
            curve = n == 0.0 ? 0.0 : C * std::pow(yk, 1.0 / n);
        else if (yk <= Yu)
            curve = Pm + m * (yk - Ym);
        else
            curve = Pu;
        const bool cut = !(yk <= Yk && yk < Ym) && curve > kx * yk;
        if (cut) {
            y[k - 1] = k == 16 ? Pu / kx : 1.025 * Yu + Pu / kx;
            p[k - 1] = Pu;
        }
    }
}

}  // namespace qorel
