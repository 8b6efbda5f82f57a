// Pile-head deflection against pile length for one load case.
#pragma once

namespace qorel {

// Re-solves load case lc for the trial lengths L, 0.95 L, ..., 0.05 L and
// tabulates the head deflection and the largest moment and shear against length.
void Compute_Deflection_vs_Pile_Length(int& lc);

}  // namespace qorel
