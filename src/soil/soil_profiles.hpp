// Soil properties at a depth: the profile holds a top and a bottom value per
// layer, linear between them; these functions add the rules at layer
// interfaces, at the pile tip and below the data. Depths X are vertical, below
// the pile head (in or m). A failure stores the status and returns 0.
#pragma once

#include "core/codes.hpp"
#include "core/table.hpp"

namespace qorel {

double fn_c(double& X);                     // undrained shear strength (psi|kPa); sets b_AtNode
double fn_Avg_Eff_Unit_Weight(double& X);   // average effective unit weight from the ground to X
double fn_Avg_Cu_to_Depth_X(double& X);     // average undrained shear strength from the ground to X
double fn_Phi_at_Depth_X(double& X);        // friction angle (degrees)
double fn_J_at_Depth_X(double& X);          // J factor; 0 below the data
double fn_Epsilon50_at_Depth_X(double& X);  // strain at 50 percent of the strength
// Default subgrade modulus of sand (lb/in3|kN/m3) from the friction angle phi
// (radians) and the average effective unit weight g.
double fn_k_API_Sand_Default(double& phi, double& g, int& units);

// Where a strength profile is read at depth X: b_AtNode set when X lies on an
// inner profile point (a layer interface) within the boundary tolerance;
// returns the first point j >= 2 at or below X (a point on X counting), 0 when
// X lies below the data.
int fn_Profile_Point_At_Depth_X(double X);

// Profile column v at X on the line between points j - 1 and j; false, and
// nothing set, when the two points stand at one depth.
[[nodiscard]] bool fn_Profile_Between_Points(const Table<double, 1, 80>& v, int j, double X, double& value);

// The interface group of soil type number `type`; None without a model.
InterfaceGroup soil_interface_group(int type);

// The strength that layer `layer` keeps at its profile point j: the intact
// rock's qu of "MassRock", the Cohesion column (c, or qu of "WeakRock" and
// "Vuggy LS") of every other type.
double own_strength_at_point(int layer, int j);

// The strength at a boundary of two rock layers, on both sides of it: the mean
// of the two rocks' own strengths, the upper layer's at point j and the lower
// layer's at point j + 1.
double rock_boundary_strength(int upper, int lower, int j);

// A side whose strength is not averaged across an interface: cohesionless
// soil, input p-y curves or an elastic subgrade.
constexpr bool strength_not_averaged(InterfaceGroup g) {
    return g == InterfaceGroup::Cohesionless || g == InterfaceGroup::UserPy || g == InterfaceGroup::ElasticSubgrade;
}

}  // namespace qorel
