// Stiff clay below free water after Reese, Cox and Koop (1975), static and
// cyclic.
#pragma once

namespace qorel {

void Compute_py_Stiff_Clay_Free_Water(int& layer);

// Empirical coefficients of the static (As) and cyclic (Ac) curves at the
// depth ratio r = z / b.
double fn_As_Stiff_Clay_Free_Water(double& r);
double fn_Ac_Stiff_Clay_Free_Water(double& r);

// The curve of one point on the unscaled deflection y >= 0.
struct StiffClayFreeWaterCurve {
    double pc = 0.0;   // ultimate resistance before the curve factors (lb/in|kN/m)
    double pu = 0.0;   // plateau (lb/in|kN/m)
    double As = 0.0;
    double Ac = 0.0;
    double y50 = 0.0;  // eps50 b (in|m)
    double Esi = 0.0;  // initial modulus k zg, a cap on p / y
    bool cyclic = false;
    double operator()(double y) const;
};

}  // namespace qorel
