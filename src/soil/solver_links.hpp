// Links from the soil models to the pile: the width at a depth, the node depths
// the printed p-y curves borrow, and the physical layer tops used where no
// layering correction applies.
#pragma once

namespace qorel {

// Pile width facing the soil at depth x along the pile (in or m):
// Interpolate_Section_Properties(x), then rd_Width.
double py_pile_width(double x);

// Pile width at the vertical depth X below the pile head (the depth the soil
// is read at): the width at its depth along the pile, X / cos(batter).
double py_pile_width_at_vertical_depth(double X);

// The ordinary node grid of the pile, rebuilt after the printed p-y curves
// borrowed the node arrays: depths, then Assign_Nodes_To_Layers and
// Assign_Nodes_To_Sections.
void py_rebuild_node_grid();

// Equivalent layer tops when the layering correction is not applied: every
// layer below the first keeps its physical depth below the ground surface.
void py_layer_tops_without_correction();

}  // namespace qorel
