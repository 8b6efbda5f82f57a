// The SOIL LAYERS section: soil layers, property profiles and user p-y curves.
#pragma once

namespace qorel {

void Read_Soil_Layers();

}  // namespace qorel
