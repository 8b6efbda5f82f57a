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

// Number of cycles of loading of the loess criteria: the run's count under
// cyclic loading (1 where it gives none), 1 under static loading.
double loess_cycles_of_loading();

// The curve of loess layer a at the depth X below the pile head for the pile
// width b and N cycles: qc on the layer's line at X, reduced near the ground
// surface at the depth below it, X - XGroundSurface. The curves and the
// layering correction both take it from here.
LoessCurve loess_curve_at(int a, double X, double b, double N);

}  // namespace qorel
