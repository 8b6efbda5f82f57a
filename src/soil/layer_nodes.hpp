// Which nodes each soil layer holds: the nodes of a layer get their soil
// springs from the layer's p-y model.
#pragma once

namespace qorel {

// Gives every soil layer its first and last node (0 and 0: no node).
void Assign_Nodes_To_Layers(int& n);

// The same assignment for the n points of the printed p-y curves, ended by
// the pile tip as the nodes' is: a point on a boundary above the tip goes to
// the lower layer even when it is the deepest point.
void Assign_PY_Output_Depths_To_Layers(int& n);

}  // namespace qorel
