// Vuggy limestone p-y curves: a trilinear strong-rock curve on the shear
// strength s = qu / 2, with a residual resistance after brittle failure.
#pragma once

#include "soil/py_curve_points.hpp"

namespace qorel {

void Compute_py_Vuggy_Limestone(int& layer);  // soil code "Vuggy LS"

struct VuggyLimestoneCurve {
    double s = 0.0, b = 0.0, y1 = 0.0, y2 = 0.0, residual = 0.0;
    double operator()(double y) const;
    void points(PyCurvePoints& y) const;
};

// qu strength (psi|kPa), b width, g average effective unit weight, zg depth below the ground.
VuggyLimestoneCurve vuggy_limestone_curve(double qu, double b, double g, double zg);

}  // namespace qorel
