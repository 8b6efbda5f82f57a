// The SOIL MOVEMENTS section: lateral soil movement profiles.
#pragma once

namespace qorel {

void Read_Soil_Movements();

}  // namespace qorel
