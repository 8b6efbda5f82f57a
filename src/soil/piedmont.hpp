// Piedmont residual soil p-y curves from one in-situ test of the layer.
#pragma once

#include "soil/py_curve_points.hpp"

namespace qorel {

void Compute_py_Piedmont(int& layer);  // soil code "Piedmont"

struct PiedmontCurve {
    double Esi = 0.0, b = 0.0, y1 = 0.0, yu = 0.0, pu = 0.0;
    double operator()(double y) const;
    void points(PyCurvePoints& y) const;
};

// Esi of the test type (1 SPT, 2 CPT, 3 DMT, 4 PMT; other types 0) from the
// test value v.
double piedmont_Esi(int test_type, double v, bool us);
PiedmontCurve piedmont_curve(double Esi, double b);

}  // namespace qorel
