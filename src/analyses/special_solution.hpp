// The nonlinear solution shared by the special analyses (pile-head stiffness,
// pushover, deflection against pile length, buckling): grid rebuild, starting
// moduli, bending stiffness at the analysis thrust, and one iteration loop whose
// failure rules each analysis chooses.
#pragma once

#include "solver/solution_loop.hpp"

namespace qorel {

// How a special analysis judges its passes.
struct SpecialLoopRules {
    int excess_after_passes = 10;  // an unconverged head deflection at or beyond the limit fails after this many passes
    bool test_not_a_number = true;  // a head deflection or dYmax that is not a number ends the solution
};

// Node depths (h = rd_Increment_Length, last node at PileLength), bending
// stiffness of the sections, nodes of the sections and layers. With
// `profile_loads` the nodes carry distributed-load profile i_DistLoad_Profile
// (outside LRFD runs, when a distributed-load option is set); otherwise QAtNode
// is left as it stands. LRFD runs recompute the load-type tables of the grid.
// Soil movement from profile `movement_profile` when it has more than one point
// and the soil-movement option asks for it (profile 0 under ONE, a case profile
// under ALL; -1: none).
void Rebuild_Special_Node_Grid(bool profile_loads, int movement_profile);

// Deflections 0; soil modulus 0 above the ground surface and 50000 at or below
// it; starting moduli of "Vuggy LS" layers (once per layer). False when the
// status was set.
bool Start_Special_Solution();

// Bending stiffness at the axial load P (lbs|kN) of the analysis: thrust level of
// P' (kips|kN) and Update_Nonlinear_EI. Without any thrust level, or on a pile of
// elastic sections only, the section stiffness stays. False when the status was set.
bool Update_Special_EI(double axial);

// Start of a case driven by the pile-head loads alone (the pile-head stiffness
// matrix, the pushover): maxima along the pile cleared, the head condition,
// no distributed load, the node grid rebuilt, the starting solution and the
// bending stiffness for the axial load. False when the status was set.
bool Start_Head_Loaded_Case(int type, double load1, double load2, double axial);

// Passes of one special solution (the shared convergence loop): failure tests by
// `rules`, no per-pass report, a converged solution accepted whatever its head
// deflection. `passes` receives the count of the last pass (limit + 1 at the
// iteration limit).
SolutionEnd Iterate_Special_Solution(const SpecialLoopRules& rules, int& passes);

// Pile-head deflection converged to a recorded point: |y(1)| within the
// deflection limit and |dYmax| strictly below the tolerance.
bool Special_Point_Acceptable();

// Keeps the pile-head load-case count of the run while a special analysis
// counts its own cases in the table: the count is put back when the keeper goes
// out of scope, so that every return of the analysis, early or not, leaves the
// count its normal end leaves.
class LoadCaseCountKeeper {
public:
    LoadCaseCountKeeper();
    ~LoadCaseCountKeeper();
    LoadCaseCountKeeper(const LoadCaseCountKeeper&) = delete;
    LoadCaseCountKeeper& operator=(const LoadCaseCountKeeper&) = delete;

private:
    int saved_;
};

}  // namespace qorel
