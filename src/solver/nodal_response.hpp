// Moment, shear, slope and combined stress at one node of a solved pass.
#pragma once

namespace qorel {

// Nodes must be evaluated in increasing order: the shear at node i uses the
// moment stored for node i-1. Node 1 completes the pile-head condition.
void Compute_Nodal_Response(int i);

}  // namespace qorel
