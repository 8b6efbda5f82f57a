// Loess p-y curves from the cone tip resistance and the number of cycles.
#pragma once

#include "soil/py_curve_points.hpp"

namespace qorel {

void Compute_py_Loess(int& layer);  // soil code "KS Loess"
// Cone tip resistance of layer a at depth X on the line through its two
// profile points (extended outside the layer); the second argument is unused.
double fn_qc_at_Depth_X(int a, int unused, double X);

struct LoessCurve {
    double qc_adj = 0.0, pu0 = 0.0, pu = 0.0, Ki = 0.0, yref = 0.0;
    bool adjusted = false;  // the near-surface reduction applied (zg < 2 b)
    double operator()(double y) const;
    void points(PyCurvePoints& y) const;
};

// qc cone tip resistance (psi|kPa) at the point, zg depth below the ground
// surface, b width, N cycles (at least 1).
LoessCurve loess_curve(double qc, double zg, double b, double N, bool us);

}  // namespace qorel
