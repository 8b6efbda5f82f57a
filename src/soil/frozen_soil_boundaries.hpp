// The boundaries of frozen-soil layers that stop a lateral run, decided from
// the layering before the printed p-y curves and the load cases.
#pragma once

namespace qorel {

// Every layer boundary that the pile crosses (the boundary above the tip's
// vertical depth, clear of the boundary tolerance) with "Frz Soil" directly
// above: over a layer whose model needs a strength there (a clay, "Cem Silt",
// "WeakRock", "Vuggy LS", "MassRock") the strength lookup finds no rule and
// stops the run with Runtime Error No. 30 (230); over "Sand" with frozen soil
// alone above it from the ground surface, Runtime Error No. 31 (231). The
// same stop whether or not a node or a printed depth lies on the boundary.
// False when the run must end.
[[nodiscard]] bool check_frozen_soil_boundaries();

}  // namespace qorel
