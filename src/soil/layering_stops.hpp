// The faults of the layering that stop a lateral run, decided from the layers
// the pile crosses before the printed p-y curves and the load cases.
#pragma once

namespace qorel {

// Every layer the pile crosses (its top above the tip's vertical depth, clear
// of the boundary tolerance), from the top down, the same stop whether or not
// a node or a printed depth lies where the fault is:
// - a boundary with "Frz Soil" directly above: over a layer whose model needs
//   a strength there (a clay, "Cem Silt", "WeakRock", "Vuggy LS", "MassRock")
//   the strength lookup finds no rule and stops the run with Runtime Error
//   No. 30 (230); over "Sand" with frozen soil alone above it from the ground
//   surface, Runtime Error No. 31 (231);
// - a "Sand" or "Cem Silt" layer whose friction angle is zero or negative at
//   its top or where the pile leaves it (its bottom, or the tip): Input Data
//   Error No. 8 (108) or No. 10 (110); an "API Sand" layer likewise, but for a
//   zero at its top, which the model lets stand at the layer's first point:
//   Input Data Error No. 1 (101).
// The friction angle varies linearly over the layer, so the two ends decide.
// False when the run must end.
[[nodiscard]] bool check_layering_stops();

}  // namespace qorel
