// Moment-curvature analysis of concrete and steel pile sections: the curves
// and nominal moment capacities at every thrust level of the section.
#pragma once

namespace qorel {

// Computes the moment-curvature curves of the section in the working record
// at the thrust levels AxialThrustSaved(1..i_Num_Thrusts_Saved).
void Compute_Moment_Curvature(int& mode);

}  // namespace qorel
