// Stiff clay without free water (Welch and Reese): p = 0.5 pu (y / y50)^(1/4)
// up to 16 y50, stretched along y by cyclic loading; and the same curve cut by
// an initial line of slope k zg (the model with initial k).
#pragma once

#include "soil/py_curve_points.hpp"

namespace qorel {

void Compute_py_Stiff_Clay_No_Free_Water(int& layer);  // soil code "StfClyAW"
void Compute_py_Stiff_Clay_AK(int& layer);             // soil code "StfClyAK"

// The curve at one point, on the unscaled deflection y >= 0.
struct StiffClayNoWaterCurve {
    double pu = 0.0;       // ultimate resistance (lb/in|kN/m)
    double y50 = 0.0;      // 2.5 eps50 b (in|m)
    bool initial = false;  // the model with initial k
    double Ei = 0.0;       // initial line slope k zg
    bool cyclic = false;
    double N = 1.0;        // number of cycles of loading
    double stretch() const;  // 1 + 0.6 log10 N
    double operator()(double y) const;
};

// Ultimate resistance of the point: Pct = 3 c b + g b z + 0.5 c z (times the
// sloping-ground factor f when apply_f), Pcd = 9 c b, pu the smaller.
struct StiffClayNoWaterResistance {
    double Pct = 0.0, Pcd = 0.0, pu = 0.0;
};
StiffClayNoWaterResistance stiff_clay_no_water_pu(double c, double g, double b, double z, double f, bool apply_f);

// Default eps50 by strength band (a band edge belongs to the higher band);
// false in units other than US customary and SI.
bool stiff_clay_no_water_default_eps50(double c, int units, double& eps50);

// Default k of the model with initial k, by strength band and loading.
[[nodiscard]] bool stiff_clay_ak_default_k(double c, int units, bool cyclic, double& k);

// The 17 printed deflections on the unscaled curve: 0, the fourth powers of
// (k - 1)/15 of (16 + 9.6 log10 N) y50, and 1.25 times the last.
void stiff_clay_no_water_points(double y50, double N, PyCurvePoints& yk);

// Secant modulus of the static curve at 2e-5 b, the small-deflection limit of
// the model without initial k (multipliers not applied).
double stiff_clay_no_water_Es0(double pu, double y50, double b);

}  // namespace qorel
