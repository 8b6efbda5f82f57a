// One load case of the load-case loop (a pile-head load case or an LRFD
// combination): set up, iterated to convergence and written.
#pragma once

namespace qorel {

// How one load case ended: converged (its results written), without solution
// (its block and, except for a load-type-4 case that did not converge, its
// results written; the status may then hold the 210 of that case), or with an
// error that ends the run.
enum class LoadCaseOutcome { Converged, NoSolution, EndsRun };

// Load case lc (a pile-head load case or an LRFD combination) on the pile of
// length run_pile_length: set up, iterated to convergence and written.
LoadCaseOutcome Solve_Load_Case(int lc, double run_pile_length);

// Pile-head condition of load type `type` (1 shear and moment, 2 shear and
// slope, 3 shear and rotational stiffness, 4 deflection and moment, 5
// deflection and slope) with its two head values and the axial load; no tip
// shear.
void Set_Pile_Head_Condition(int type, double load1, double load2, double axial);

// The Runtime Error No. 10 block of case lc with its recommendations, from the
// change measures of the last pass (to the report).
void Write_No_Convergence_Block(int lc);

// Index of the axial thrust level for the thrust P' (kips or kN) among the
// levels T(1) < .. < T(n) of the thrust list: the first j with T(j) <= P' <
// T(j+1); n when P' >= T(n); 1 when P' <= T(1); 0 for an empty list.
int fn_Thrust_Index(double thrust);

}  // namespace qorel
