// The soil layers as the chapters of the input echo visit them: the layering
// chapter, the unit-weight check and the summary of soil properties. The echo
// runs before any check of the layer count against the table.
#include "echo/echoed_layers.hpp"

#include "core/state.hpp"
#include "echo/echo_lines.hpp"

namespace qorel {

namespace {

constexpr int kMaxLayers = 40;

}  // namespace

SoilType echoed_soil_type(int i) { return layer_soil_type(i).value_or(SoilType::Undefined19); }

int echoed_layer_count() { return bounded(model().layers.i_Number_of_Layers, kMaxLayers); }

}  // namespace qorel
