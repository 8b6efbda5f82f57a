// Echo chapter "Soil and Rock Layering Information": the layer blocks, then the
// plausibility check of unit weights and the summary table of input soil
// properties, each of its own unit.
#pragma once

#include "core/codes.hpp"

namespace qorel {

void Echo_Soil_Layering();

// The soil type of layer i; a soil type number outside the code table counts
// as undefined (Undefined19), as the table's own undefined types do.
SoilType echoed_soil_type(int i);

// Number of layers an echo loop may visit (0..40).
int echoed_layer_count();

}  // namespace qorel
