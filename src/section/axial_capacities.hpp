// Axial structural capacities of reinforced concrete and steel pile sections:
// nominal compression capacity, cracking load and nominal tension capacity,
// with their report lines.
#pragma once

namespace qorel {

// "Axial Structural Capacities:" and the compression capacity Pn by kind.
void Write_Axial_Structural_Capacities();

// Unconfined concrete constants, cracking load and tensile capacity by kind.
void Compute_Tensile_Capacity();

}  // namespace qorel
