// Plausibility check of the effective unit weights of the input, written in the
// soil-layering chapter after the layer blocks.
#pragma once

namespace qorel {

// A warning block for a soil or rock unit weight outside its limits.
void Check_Unit_Weights();

}  // namespace qorel
