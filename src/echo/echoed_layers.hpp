// The soil layers as the chapters of the input echo visit them: the layer count
// bounded by the layer table, and the soil type of each layer.
#pragma once

#include "core/codes.hpp"

namespace qorel {

// The soil type of layer i; a soil type number outside the code table counts
// as a spare type, "Undefined" as the table's own spare types are.
SoilType echoed_soil_type(int i);

// Number of layers an echo loop may visit (0..40).
int echoed_layer_count();

}  // namespace qorel
