// Sand p-y curves by the Reese criteria: initial line k zg, parabola to the
// point m, straight line to the point u, constant ultimate resistance beyond;
// wedge and flow-around resistances with a sloping-ground wedge.
#pragma once

#include "soil/py_curve_points.hpp"

namespace qorel {

void Compute_py_Reese_Sand(int& layer);  // soil code "Sand    "

// Inputs of one point (angles in radians, lengths in|m, unit weight pci|kN/m3).
struct ReeseSandInput {
    double phi = 0.0;   // friction angle (radians)
    double g = 0.0;     // average effective unit weight
    double b = 0.0;     // pile width
    double z = 0.0;     // working depth of the wedge (equivalent depth)
    double zg = 0.0;    // physical depth below the ground surface
    double k = 0.0;     // subgrade modulus
    bool cyclic = false;
    double t = 0.0;     // effective slope angle (radians)
    double s = 0.0;     // direction value
};

// The curve and its parameters at the point, on the unscaled deflection.
struct ReeseSandCurve {
    double Ka = 0.0, Kp = 0.0, D = 0.0, Ka_wedge = 0.0, F = 1.0;
    double Pst = 0.0, Psd = 0.0, ps = 0.0, A = 0.0, B = 0.0;
    double Pu = 0.0, Pm = 0.0, Ym = 0.0, Yu = 0.0;
    double m = 0.0, n = 0.0, C = 0.0, Yk = 0.0, Pk = 0.0, kx = 0.0;
    double b = 0.0;  // pile width
    // The shape by the order of the characteristic deflections.
    enum class Shape : int {
        Tied = 0,    // two of Yk, Ym, Yu coincide
        Normal = 1,  // Yk < Ym < Yu: line, parabola, straight line, Pu
        TriLinear = 2,    // Ym < Yk < Yu: line, straight line, Pu
        BiLinear = 3,     // Ym < Yu < Yk: line, Pu
    };
    Shape shape = Shape::Tied;
    double operator()(double y) const;
    // The 17 printed points (deflection and p on the unscaled curve).
    void points(PyCurvePoints& y, PyCurvePoints& p) const;
};

ReeseSandCurve reese_sand_curve(const ReeseSandInput& in);

}  // namespace qorel
