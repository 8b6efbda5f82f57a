// Echo chapter "Soil and Rock Layering Information": the layer blocks, then the
// plausibility check of unit weights and the summary table of input soil
// properties, each of its own unit.
#pragma once

namespace qorel {

void Echo_Soil_Layering();

}  // namespace qorel
