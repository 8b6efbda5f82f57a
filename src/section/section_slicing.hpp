// The cross-section cut into 100 horizontal slices from the compression edge:
// the area of every material of the section kind in each slice and the depth
// of the slice centres.
#pragma once

namespace qorel {

// All area arrays and totals of the current section kind.
void Compute_Section_Slice_Areas();

// Depth of every slice centre below the top edge.
void Compute_Slice_Positions();

// Concrete slice areas of the full circle of diameter rd_Depth.
void Compute_Concrete_Slice_Areas();

// Bars or strands, each spread over the slices by its equivalent circle;
// their area is taken out of the concrete.
void Compute_Rebar_Slice_Areas();

// Casing or pipe wall (ring of outer diameter rd_Depth).
void Compute_Casing_Slice_Areas();

// Pipe core or void k: steel ring and filling concrete.
void Compute_Core_Slice_Areas(int& k);

// H section (pile or core).
void Compute_HP_Slice_Areas();

}  // namespace qorel
