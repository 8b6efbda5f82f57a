// Axial force of the sliced section for one strain state, and the moments of
// its parts about mid-depth.
#pragma once

namespace qorel {

// Slice strains at depth c, stresses of every part of the section kind,
// forces; the total goes to rd_Axial_Force_Computed. The concrete models take
// the depth of their edge strain from rd_NA_Trial.
void Compute_Axial_Thrust_Force(double& c);

// Force sums of the parts.
void Compute_Concrete_Force();
void Compute_Confined_Concrete_Force();
void Compute_Rebar_Force();
void Compute_Casing_Force();
void Compute_Core_Force();
void Compute_Concrete_Force_Inside_Core();
void Compute_HPile_Force();

// Part moments about mid-depth, positive for compression above mid-depth.
void Compute_Concrete_Moment();
void Compute_Confined_Concrete_Moment();
void Compute_Rebar_Moment();
void Compute_Casing_Moment();
void Compute_Steel_Pipe_Moment();
void Compute_Core_Moment();
void Compute_Concrete_Core_Moment();
void Compute_HPile_Moment();

// Section force at depth c less the target P.
double fn_Axial_Force_Residual(double& c, double& P);

}  // namespace qorel
