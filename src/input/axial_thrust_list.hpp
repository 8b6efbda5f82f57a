// The axial thrust levels at which the bending stiffness of the pile sections
// is computed, built from the axial loads of the load cases.
#pragma once

namespace qorel {

// Rebuilds AxialThrustList: the distinct axial loads of the load cases in
// ascending order, in kips (US customary) or kN. Never fails.
void Collect_Axial_Thrusts_From_Load_Cases();

}  // namespace qorel
