// Hybrid p-y curves of liquefied sand: the lower of the dilative curve of
// Rollins et al. and a soft-clay-type curve on the residual strength, computed
// in SI units.
#pragma once

#include "soil/py_curve_points.hpp"

namespace qorel {

void Compute_py_Hybrid_Liq_Sand(int& layer);  // soil code "HyLiqSnd"

// How the dilative and the residual curve meet; it sets the printed points and
// the closing note.
enum class HybridCase : int {
    Unclassified = 0,  // before the first classified point
    DilativeBelow = 1,       // the dilative curve underlies the residual curve
    OneCrossing = 2,         // dilative below the crossing, residual above it
    CrossingBelow150mm = 3,  // the dilative curve meets the residual Pu below 150 mm
    TwoCrossings = 4,        // dilative, residual parabola, dilative peak
    NoCrossing = 5,          // no residual strength, or the curves do not cross
};

// Values kept from point to point within one call of the model.
struct HybridCallState {
    HybridCase case_no = HybridCase::Unclassified;
    bool sr_from_N = false;       // residual strength from the blow count
    bool eps50_from_input = false;
    double eps50_input = 0.0;     // the last eps50 taken from the profile
    double y2 = 0.0, p2 = 0.0;    // second point of cases 3 and 4 (m, kN/m)
};

struct HybridPointInput {
    bool us = false;
    bool layer1 = true;
    double b = 0.0;         // pile width (in|m)
    double zg = 0.0;        // depth below the ground surface (in|m)
    double g = 0.0;         // average effective unit weight (pci|kN/m3)
    double N = 0.0;         // (N1)60-cs at the point
    bool sr_input = false;  // the layer gives a residual strength
    double Sr = 0.0;        // input residual strength at the point (psi|kPa)
    double eps50 = 0.0;     // eps50 of the profile (0: from N)
};

struct HybridCurve {
    double b_m = 0.0, Pd = 0.0, Sr = 0.0, Sr_other = 0.0;  // Sr in the run's stress unit, and the other unit
    double eps50 = 0.0, pu_res = 0.0, y50 = 0.0, yu_res = 0.0;
    double zn = 0.0, A = 0.0, B = 0.0, C = 0.0, p150 = 0.0, pu_dil = 0.0, yu_dil = 0.0;
    double y_i = 0.0, p_i = 0.0, y2 = 0.0, p2 = 0.0;
    HybridCase case_no = HybridCase::Unclassified;
    double dilative(double y) const;  // y in m, kN/m
    double residual(double y) const;
    double operator()(double y) const;  // the smaller of the two (m, kN/m)
    void points(PyCurvePoints& Y) const;  // metres
};

HybridCurve hybrid_liquefied_sand_curve(const HybridPointInput& in, HybridCallState& state);

// Residual shear strength Sr (psi|kPa) from the (N1)60-cs blow count N, for a
// layer that gives none: the cubic fit from N = 5 to 16, the straight line
// through the origin that meets it below N = 5, its value at 16 above. The
// curves and the layering correction both take it from here.
double hybrid_residual_strength_from_N(double N, bool us);

// Diameter factor Pd of the dilative curve for a pile width b_m (m), the same
// in the curves and in the layering correction; continuous at 0.3 m.
double hybrid_diameter_factor(double b_m);

}  // namespace qorel
