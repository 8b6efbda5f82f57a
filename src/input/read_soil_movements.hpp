// The SOIL MOVEMENTS section: lateral soil movement profiles.
#pragma once

namespace qorel {

// `given_cases`: the pile-head load cases this input has given so far, the
// number of per-case profiles under UseSoilMovement ALL.
void Read_Soil_Movements(int given_cases);

}  // namespace qorel
