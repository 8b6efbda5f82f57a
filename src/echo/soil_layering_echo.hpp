// Echo chapter "Soil and Rock Layering Information" with its plausibility check
// of unit weights and the summary table of input soil properties.
#pragma once

#include "core/codes.hpp"

namespace qorel {

void Echo_Soil_Layering();

// The soil type of layer i; a soil type number outside the code table counts
// as undefined (Undefined19), as the table's own undefined types do.
SoilType layer_soil_type(int i);

// Number of layers an echo loop may visit (0..40).
int echoed_layer_count();

// Part of the chapter after the layer blocks.
void Check_Unit_Weights();
void Write_Soil_Summary_Table();

}  // namespace qorel
