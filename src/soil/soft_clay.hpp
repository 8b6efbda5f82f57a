// Soft clay p-y curves after Matlock (1970), static and cyclic, and the parts
// of the criteria that the soft clay model with input J shares.
#pragma once

#include <string>
#include <string_view>

#include "soil/py_frame.hpp"

namespace qorel {

void Compute_py_Soft_Clay(int& layer);

// The Matlock curve at one point, on the unscaled deflection y >= 0.
struct SoftClayCurve {
    double pu = 0.0;     // ultimate resistance (lb/in|kN/m)
    double pc = 0.0;     // cyclic plateau, the static value at 3 y50
    double pe = 0.0;     // cyclic residual at 15 y50 near the surface
    double y50 = 0.0;    // deflection at half the ultimate resistance (in|m)
    double Eslim = 0.0;  // limiting modulus below 1e-5 y50
    double z = 0.0;      // working depth (in|m)
    double Xr = 0.0;     // transition depth (in|m)
    bool cyclic = false;
    double operator()(double y) const;
};

// Values of the criteria at a point, from the width b, strength c, average
// unit weight g, J and eps50 already set.
struct SoftClayValues {
    double c = 0.0, g = 0.0, J = 0.0, eps50 = 0.0;
    double Xr = 0.0;       // max(2.5 b, 6 b c / (c J + b g))
    double Np_flat = 0.0;  // 3 + g z / c + J z / b
    double Np = 0.0;       // with the sloping-ground factor
    SlopeFactors slope;
    SoftClayCurve curve;
};

// Default eps50 by strength bands (a band edge belongs to the higher band);
// false for units other than US customary and SI.
bool soft_clay_default_eps50(double c, double& eps50);

// Transition depth Xr of the point.
double soft_clay_transition_depth(double b, double c, double g, double J);

// Np, pu, pc, pe, y50 and Eslim at the working depth pt.z (Xr already set).
void soft_clay_curve(const PyPoint& pt, SoftClayValues& v);

// The 17 printed deflections of the static curve: y50 (2 (k - 1)/15)^3 up to
// 8 y50 at point 16, then 8.5 y50.
void soft_clay_static_points(double y50, PyCurvePoints& yk);

// The opening of a point of both soft clay models: the pile width, and the
// strength c and the average effective unit weight g at the point, each also
// kept for the node (rd_py_Cohesion, rd_py_Avg_Unit_Weight); at_interface says
// whether the strength was taken at a layer interface. False when the run has
// failed on the way.
[[nodiscard]] bool soft_clay_point_values(PyPoint& pt, SoftClayValues& v, bool& at_interface);

// Strength warnings 3041/3042, skipped at a layer interface.
void soft_clay_strength_warnings(double c);

// What the lines of a printed soft clay block after its head are written in.
struct SoftClayPrint {
    const UnitSystem& u;  // unit labels of the run
    bool us = false;      // US customary units
    bool cyclic = false;  // cyclic loading
    double b = 0.0;       // pile width (in|m)
    std::string force;    // force per length unit, trailing blanks trimmed
};

// The head of a printed soft clay curve: the title "p-y Curve Computed Using
// the <criteria> for Static|Cyclic Loading", the layer, its depths and the
// slope angles, the direction of movement when there are two, and the pile
// diameter (in, or mm in SI). Returns what the block's other lines need.
SoftClayPrint soft_clay_print_head(const PyPoint& pt, std::string_view criteria);

// The printed y50, the multipliers, the number of cycles of a cyclic run
// (followed by `cycles_unit` when it is not empty) and the sloping-ground
// factors of the curve.
void soft_clay_print_factors(const PyPoint& pt, const SoftClayValues& v, std::string_view cycles_unit);

}  // namespace qorel
