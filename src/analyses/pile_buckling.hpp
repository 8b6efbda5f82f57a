// Pile buckling analysis: axial thrust raised at a fixed lateral head load, and
// the buckling capacity estimated from a hyperbolic fit.
#pragma once

namespace qorel {

// Trial thrust k of n up to Pmax: (k - 1) Pmax / (n - 1); a single trial is 0.
double fn_Buckling_Trial_Thrust(int k, int n, double p_max);

// Fits P = x / (b + a x), x = y - y(1), to the recorded points (z = x / P
// against x by least squares) and returns the number m of points used; sets
// a, b, the capacity 1/a (0 without an asymptote) and R squared.
int Fit_Buckling_Hyperbola(double& fitted_capacity, double& r_squared);

// Runs the trials, records the converged points and writes the chapter
// "Results of Pile Buckling Analysis" with plot records "Line 17a" and "Line 18".
void Pile_Buckling_Analysis();

}  // namespace qorel
