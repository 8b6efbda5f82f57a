// Massive rock p-y curves after Liang et al. (2009): hyperbolic curve between
// the initial slope Ki and the ultimate resistance of a wedge or a deep
// mechanism, with Mohr-Coulomb parameters from the Hoek-Brown strength.
#pragma once

#include "soil/py_curve_points.hpp"

namespace qorel {

void Compute_py_Massive_Rock(int& layer);  // soil code "MassRock"
// Uniaxial compressive strength of massive rock at depth X, with the rules at
// layer interfaces; sets b_AtNode.
double fn_HB_qu_at_Depth_X(double& X);
// Intact rock modulus of layer a at depth X; status 99 outside the layer.
double fn_Layer_Value_at_Depth_X(int& a, double& X);

// Equivalent Mohr-Coulomb parameters of the generalised Hoek-Brown criterion
// at the minor principal stress s3.
struct HoekBrownMC {
    double D = 0.0, s1 = 0.0, sn = 0.0, tau = 0.0, phi = 0.0, c = 0.0;
};
HoekBrownMC hoek_brown_mohr_coulomb(double qu, double m_b, double s, double a, double s3);

struct MassiveRockInput {
    bool us = true;
    double qu = 0.0, mi = 0.0, GSI = 0.0, nu = 0.0, Ei = 0.0, Erm = 0.0;
    double b = 0.0, EI = 0.0;
    double g = 0.0;       // average effective unit weight at the point
    double H = 0.0;       // socket depth: vertical depth below the layer top
    double sv_top = 0.0, sv_m = 0.0, sv_n = 0.0;
};

struct MassiveRockCurve {
    double m_b = 0.0, s = 0.0, a = 0.0;
    HoekBrownMC shallow, deep;
    double Ka = 0.0, K0 = 0.0, C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0, C5 = 0.0, Zo = 0.0;
    double Kad = 0.0, P_active = 0.0, Tau_max = 0.0;
    double p_us = 0.0, p_ud = 0.0, pu = 0.0, Em = 0.0, Ki = 0.0;
    bool shallow_controls = false;
    double operator()(double y) const;
    void points(PyCurvePoints& y) const;
};

MassiveRockCurve massive_rock_curve(const MassiveRockInput& in);

}  // namespace qorel
