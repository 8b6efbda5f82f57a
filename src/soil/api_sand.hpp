// API sand p-y curves: p = A pu tanh(k zg y / (A pu)), pu the smaller of a
// shallow wedge value at the equivalent depth and a deep value at the physical
// depth, with a sloping-ground wedge.
#pragma once

#include "core/value_limits.hpp"

namespace qorel {

void Compute_py_API_Sand(int& layer);  // soil code "API Sand"

// A friction angle (degrees) outside the usual range of both sand criteria,
// 20 to 48 degrees (warnings 302 and 303).
constexpr bool friction_outside_range(double phi_deg) { return outside_range(phi_deg, 20.0, 48.0); }

class Channel;

// The note of a sand layer whose ground slope (degrees) exceeds its friction
// angle, written by the API sand slope error and the Reese sand modulus error.
void write_slope_above_friction(Channel& ch, int layer, double slope_deg, double phi_deg);

struct ApiSandInput {
    double phi = 0.0;   // friction angle (radians)
    double g = 0.0;     // average effective unit weight (pci|kN/m3)
    double b = 0.0;     // pile width (in|m)
    double z = 0.0;     // working depth (equivalent depth)
    double zg = 0.0;    // physical depth below the ground surface
    bool cyclic = false;
    double t = 0.0;       // effective slope angle (radians)
    double s = 0.0;       // direction value
};

struct ApiSandCurve {
    double Ka = 0.0, Kp = 0.0, Ka_wedge = 0.0, D = 0.0, F = 1.0;
    double C1 = 0.0, C2 = 0.0, C3 = 0.0;
    double Pus = 0.0, Pud = 0.0, pu = 0.0, A = 0.0;
    double k = 0.0, zg = 0.0;
    bool sloping = false;
    double operator()(double y) const;
    double print_step(bool us) const;  // step of the 17 printed deflections
};

// pu and A of the point; k is set by the caller (input or default).
ApiSandCurve api_sand_curve(const ApiSandInput& in);

}  // namespace qorel
