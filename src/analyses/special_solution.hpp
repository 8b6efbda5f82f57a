// The nonlinear solution shared by the special analyses (pile-head stiffness,
// pushover, deflection against pile length, buckling): grid rebuild, starting
// moduli and bending stiffness at the analysis thrust, before the shared
// convergence loop (Iterate_Pile_Solution) with the failure rules each
// analysis chooses.
#pragma once

namespace qorel {

// Node depths of the run's increments over the pile length `length` (the last
// node at the tip), bending stiffness of the sections, nodes of the sections
// and layers. With
// `profile_loads` the nodes carry distributed-load profile i_DistLoad_Profile
// (outside LRFD runs, when a distributed-load option is set); otherwise QAtNode
// is left as it stands. LRFD runs recompute the load-type tables of the grid.
// Soil movement from profile `movement_profile` when it has more than one point
// and the soil-movement option asks for it (profile 0 under ONE, a case profile
// under ALL; -1: none).
void Rebuild_Special_Node_Grid(double length, bool profile_loads, int movement_profile);

// Deflections 0; soil modulus 0 above the ground surface and 50000 at or below
// it; starting moduli of "Vuggy LS" layers (once per layer). False when the
// status was set.
[[nodiscard]] bool Start_Special_Solution();

// Bending stiffness at the axial load P (lbs|kN) of the analysis: thrust level of
// P' (kips|kN) and Update_Nonlinear_EI. Without any thrust level, or on a pile of
// elastic sections only, the section stiffness stays. False when the status was set.
[[nodiscard]] bool Update_Special_EI(double axial);

// Start of a case driven by the pile-head loads alone (the pile-head stiffness
// matrix, the pushover): the head condition, no distributed load, the node grid
// of the pile length rebuilt, the starting solution and the bending stiffness
// for the axial load. False when the status was set.
[[nodiscard]] bool Start_Head_Loaded_Case(int type, double load1, double load2, double axial);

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
