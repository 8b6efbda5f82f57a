// Weak rock p-y curves after Reese (1997): initial line Mir y to yA, then
// 0.5 pur (y / yrm)^(1/4) up to the ultimate resistance pur.
#pragma once

#include "soil/py_curve_points.hpp"

namespace qorel {

void Compute_py_Weak_Rock(int& layer);  // soil code "WeakRock"
// Eir of layer a at depth X, straight between the layer's top and bottom.
double fn_Eir_at_Depth_X(int& a, double& X);
// k_rm at depth X, with the rule at a layer interface.
double fn_krm_at_Depth_X(double& X, int& a);
// RQD at depth X, averaged at an interface; Input Data Errors No. 49 and 31.
double Check_RQD_At_Depth(double& X);

struct WeakRockCurve {
    double alpha_r = 0.0, kir = 0.0, Mir = 0.0, pur = 0.0, yrm = 0.0, yA = 0.0;
    double operator()(double y) const;
    void points(PyCurvePoints& y) const;
};

// qu strength (psi|kPa), RQD percent, Eir modulus, krm strain factor, xr depth
// into rock and b pile width (in|m).
WeakRockCurve weak_rock_curve(double qu, double RQD, double Eir, double krm, double xr, double b);

}  // namespace qorel
