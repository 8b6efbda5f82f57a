// The layering correction of Georgiadis: each soil layer below the first gets
// the equivalent depth at which its own soil, imagined from the ground surface
// down, has built up the ultimate resistance of all the layers above it.
#pragma once

namespace qorel {

// Equivalent depths, F0 and F1 integrals and the report chapter; once per run,
// after the node grid and before the printed p-y curves. False when an error
// has ended the run.
[[nodiscard]] bool Compute_Layering_Corrections();

// The equivalent-depth step of layer a by soil family; each writes
// XLayerTop_Eq_bgs(a).
void Compute_Eq_Depth_Soft_Clay(int a);
void Compute_Eq_Depth_Stiff_Clay_BW(int a);
void Compute_Eq_Depth_Stiff_Clay_AW(int a);
void Compute_Eq_Depth_Sand(int a);
void Compute_Eq_Depth_API_Sand(int a);
void Compute_Eq_Depth_Cem_Silt(int a);

}  // namespace qorel
