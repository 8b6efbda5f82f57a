// Liquefied sand p-y curves after Rollins et al. (2005): a power law in the
// deflection whose coefficients depend on a normalized depth, scaled by a
// pile-diameter factor and capped.
#pragma once

#include "soil/py_curve_points.hpp"

namespace qorel {

void Compute_py_Liquefied_Sand(int& layer);  // soil code "Liq Sand"

struct LiquefiedSandCurve {
    bool us = false;
    double D = 0.0, Pd = 0.0, zn = 0.0;
    double A = 0.0, B = 0.0, C = 0.0, p150 = 0.0, pc = 0.0, Plim = 0.0, yu = 0.0;
    bool capped = false;  // p150 >= 15: the cap governs
    double operator()(double y) const;  // y in|m, p lb/in|kN/m
    void points(PyCurvePoints& y) const;
};

// b pile width (in|m), g average effective unit weight (pci|kN/m3), zg depth
// below the ground surface (in|m); layer 1 takes zg as the normalized depth.
LiquefiedSandCurve liquefied_sand_curve(double b, double g, double zg, bool layer1, bool us);

}  // namespace qorel
