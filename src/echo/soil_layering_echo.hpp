// Echo chapter "Soil and Rock Layering Information" with its plausibility check
// of unit weights and the summary table of input soil properties.
#pragma once

#include <string>

namespace qorel {

void Echo_Soil_Layering();

// The soil code of layer i without trailing blanks ("Sand", "MassRock"); a
// soil type number outside the code table gives "Undefined".
std::string layer_soil_code(int i);

// Number of layers an echo loop may visit (0..40).
int echoed_layer_count();

// Part of the chapter after the layer blocks.
void Check_Unit_Weights();
void Write_Soil_Summary_Table();

}  // namespace qorel
