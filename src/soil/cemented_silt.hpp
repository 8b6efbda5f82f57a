// Cemented c-phi silt p-y curves: initial line k z, then by curve type a
// parabola and a straight segment (1), a straight segment (2) or directly (3)
// to the ultimate resistance A Pu,phi.
#pragma once

#include "soil/py_curve_points.hpp"

namespace qorel {

void Compute_py_Cemented_Silt(int& layer);  // soil code "Cem Silt"

double fn_Two_Point_Slope(double& a1, double& b1, double& a2, double& b2);

struct CementedSiltInput {
    double c = 0.0;      // strength (psi|kPa)
    double phi = 0.0;    // friction angle (radians)
    double g = 0.0;      // average effective unit weight
    double b = 0.0;      // pile width
    double z = 0.0;      // working depth (equivalent depth)
    double zg = 0.0;     // physical depth below the ground surface
    double k = 0.0;      // subgrade modulus
    double J = 0.5;      // J_Default
    bool cyclic = false;
    double t = 0.0;      // effective slope angle (radians)
    double s = 0.0;      // direction value
};

struct CementedSiltCurve {
    double Ka = 0.0, Ka_wedge = 0.0, D = 0.0;
    double A = 0.0, B = 0.0, Pst = 0.0, Psd = 0.0, Pu_phi = 0.0, Np = 0.0, Pu_c = 0.0;
    double Pu = 0.0, Pm = 0.0, ym = 0.0, yu = 0.0, kx = 0.0;
    double m = 0.0, P0 = 0.0, n = 0.0, S = 0.0, yk = 0.0, Pk = 0.0;
    double Ymu = 0.0, Pmu = 0.0, Yur = 0.0;
    // The curve type by where the initial line k z y meets the static curve.
    enum class Type : int {
        Undetermined = -1,  // the shape cannot be determined
        NoResistance = 0,   // p = 0 at every deflection
        Parabolic = 1,      // Yk < Ym < Yu: line, parabola, straight line, Pu
        TriLinear = 2,      // Ym < Ymu < Yu: line, straight line, Pu
        BiLinear = 3,       // Yu < Yur: line, Pu
    };
    Type type = Type::NoResistance;
    double operator()(double y) const;
    void points(PyCurvePoints& y) const;
};

CementedSiltCurve cemented_silt_curve(const CementedSiltInput& in);

// Default k: a cohesive part by strength class and loading plus a frictional
// part by friction angle (degrees) and unit weight; false in other units.
[[nodiscard]] bool cemented_silt_default_k(double c, double phi_degrees, double g, int units, bool cyclic, double& k);

}  // namespace qorel
