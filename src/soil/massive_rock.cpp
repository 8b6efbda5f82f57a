// Massive rock p-y curves after Liang, Yang and Nusairat (2009): the rock mass
// strength of Hoek and Brown gives, at the stress of each mechanism, an
// equivalent friction angle and cohesion; the smaller of the wedge and deep
// resistances caps a hyperbola whose initial slope depends on the rock mass
// modulus, Poisson's ratio and the pile's bending stiffness.
#include "soil/massive_rock.hpp"

#include <algorithm>
#include <cmath>

namespace qorel {

namespace {
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;
}  // namespace

HoekBrownMC hoek_brown_mohr_coulomb(double qu, double m_b, double s, double a, double s3) {
    HoekBrownMC r;
    // D = qu (m_b s3 / qu + s)^a; s1 = s3 + D
    r.D = qu * std::pow(m_b * s3 / qu + s, a);
    r.s1 = s3 + r.D;
    r.sn = s3 + r.D * r.D / (0.5 * qu * m_b + 2.0 * r.D);
    r.tau = (r.sn - s3) * std::sqrt(qu * m_b / (2.0 * r.D) + 1.0);
    // phi = pi/2 - asin(2 tau / D); with m_b = 0 the argument is 1 in exact
    // arithmetic and may round just above it, so it is held to [-1, 1]
    const double arg = std::clamp(2.0 * r.tau / r.D, -1.0, 1.0);
    r.phi = kHalfPi - std::asin(arg);
    r.c = r.tau - r.sn * std::tan(r.phi);
    return r;
}

MassiveRockCurve massive_rock_curve(const MassiveRockInput& in) {
    MassiveRockCurve c;
    const double qu = in.qu, b = in.b, g = in.g, H = in.H, sv_top = in.sv_top;
    c.m_b = in.mi * std::exp((in.GSI - 100.0) / 28.0);
    c.s = std::exp((in.GSI - 100.0) / 9.0);
    c.a = std::max(0.5, 0.65 - in.GSI / 200.0);

    // wedge at the stress a third of the way down the socket
    c.shallow = hoek_brown_mohr_coulomb(qu, c.m_b, c.s, c.a, in.sv_m);
    const double phis = c.shallow.phi, cs = c.shallow.c;
    const double theta = phis / 2.0;
    const double beta = kQuarterPi + phis / 2.0;
    c.Ka = std::pow(std::tan(kQuarterPi - phis / 2.0), 2);
    c.K0 = 1.0 - std::sin(phis);
    const double sig = sv_top + 0.5 * g * H;
    const double tb = std::tan(beta), tt = std::tan(theta);
    c.C1 = H * tb * (sig * c.K0 * std::tan(phis) + cs) / std::cos(theta);
    c.C2 = (((sv_top + g * H) * b + (2.0 * sv_top + g * H) * H * tb * tt) * tb +
            2.0 * c.C1 * std::cos(theta) * std::cos(beta) + cs * (b + 2.0 * H * tb * tt)) /
           (std::sin(beta) - std::tan(phis) * std::cos(beta));
    c.C3 = cs * (b + 2.0 * H * tb * tt) / std::cos(beta) + std::tan(phis) * c.C2;
    c.C4 = H * tb * c.K0 * sig / std::cos(theta);
    c.Zo = 2.0 * cs / (std::sqrt(c.Ka) * g) - sv_top / g;
    c.C5 = std::max(0.0, (H - c.Zo) * c.K0 * b * g);
    c.p_us = (2.0 * c.C1 * std::cos(theta) + c.C3) * std::sin(beta) + c.C2 * std::cos(beta) -
             2.0 * c.C4 * std::sin(theta) - c.C5;

    // deep mechanism at the stress of the point
    c.deep = hoek_brown_mohr_coulomb(qu, c.m_b, c.s, c.a, in.sv_n);
    c.Kad = std::pow(std::tan(kQuarterPi - c.deep.phi / 2.0), 2);
    c.P_active = std::max(0.0, in.sv_n * c.Kad - 2.0 * c.deep.c * std::sqrt(c.Kad));
    c.Tau_max = (in.us ? 5.4194 : 14.23025) * std::sqrt(qu);
    c.p_ud = (kQuarterPi * c.deep.s1 - c.P_active + 2.0 * c.Tau_max / 3.0) * b;
    c.shallow_controls = c.p_us <= c.p_ud;
    c.pu = c.shallow_controls ? c.p_us : c.p_ud;

    c.Em = in.Erm > 0.0 ? in.Erm : (in.Ei / 100.0) * std::exp(in.GSI / 21.7);
    // Ki = (b / Dref) Em exp(-2 nu) (EI / (Em b^4))^0.284
    const double Dref = in.us ? 12.0 : 0.3048;
    c.Ki = (b / Dref) * c.Em * std::exp(-2.0 * in.nu) * std::pow(in.EI / (c.Em * std::pow(b, 4)), 0.284);
    return c;
}

double MassiveRockCurve::operator()(double y) const {
    if (y <= 0.0) return 0.0;
    return y / (y / pu + 1.0 / Ki);
}

void MassiveRockCurve::points(double (&y)[17]) const {
    static const double d[15] = {9.0, 4.0, 2.3333333333333335, 1.5, 1.0,
                                 0.6666666666666667, 0.4285714285714286, 0.25, 0.17647058823529416, 0.11111111111111116,
                                 0.09289617486338786, 0.07526881720430101, 0.06382978723404253, 0.05263157894736836,
                                 0.04166666666666674};
    const double yref = pu / Ki;
    y[0] = 0.0;
    for (int k = 2; k <= 16; ++k) y[k - 1] = yref / d[k - 2];
    y[16] = 1.2 * yref / 0.04166666666666674;
}

}  // namespace qorel
