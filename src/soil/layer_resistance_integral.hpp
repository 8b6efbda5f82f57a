// The integral of a layer's ultimate lateral resistance over its thickness
// (the F1 of the layering correction), and the sand-criteria pieces it shares
// with the sand and cemented silt models: the wedge and flow-around
// resistances, the fitted A and B coefficients and the ten-point ratio tables.
#pragma once

#include <optional>
#include <string>

#include "core/codes.hpp"
#include "core/table.hpp"

namespace qorel {

// Linear interpolation in a ten-point table of values against ascending
// ratios at r = p / q: the last value beyond the table, the first segment
// extended below it.
double fn_Interp_Ratio_Table(double p, double q, const double (&values)[10], const double (&ratios)[10]);

// The ratio z/b of the ten-point tables of the Reese sand criteria.
extern const double kSandRatios[10];
extern const double kSandAStatic[10];
extern const double kSandACyclic[10];
extern const double kSandBStatic[10];
extern const double kSandBCyclic[10];

// A and B of the Reese sand criteria fitted against x = z / b (constants
// beyond x = 4.5).
void Compute_Reese_Sand_A_B(double z, double b, bool cyclic, double& A, double& B);

// Wedge quantities of the sand criteria from the friction angle in degrees,
// the pile width b and the average effective unit weight g.
struct SandWedge {
    double phi = 0.0, b = 0.0, g = 0.0;
    double Ka = 0.0, K0 = 0.4;
    double tb = 0.0, tf = 0.0, ta = 0.0, sb = 0.0, ca = 0.0, tbf = 0.0;
    double C1 = 0.0, C2 = 0.0, C3 = 0.0;
    double wedge_resistance(double z) const;        // Pst, the wedge resistance at depth z (lb/in|kN/m)
    double flow_around_resistance(double z) const;  // Psd, the flow-around resistance at depth z
};
SandWedge sand_wedge(double phi_degrees, double b, double g);

// F1 of layer a, the integral of its ultimate resistance per length over its
// thickness (cut at the pile tip) with its soil at the equivalent depth, into
// F1Integral(a).
void Compute_F1(int a);

// Ultimate resistance at the 101 panel ends 0..100 down a layer.
using PanelValues = Table<double, 0, 100>;

// Simpson's rule over 100 panels of width dx of the 101 values pu(0..100).
double simpson_100(const PanelValues& pu, double dx);

}  // namespace qorel
