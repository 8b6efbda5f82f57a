// Set-up of the working section for its moment-curvature analysis: depth and
// width in the loading direction, outlines, rotation by the loading angle,
// slice boundaries, slicing, concrete constants and prestress.
#pragma once

namespace qorel {

// theta: loading angle (radians); the two codes are the concrete and core
// concrete model codes. Failures of the prestress step travel through the
// status word.
void Initialize_EI_Vars(double& theta, int& concrete_model, int& core_model);

}  // namespace qorel
