// Node grid of the pile: node depths, starting stiffness and loads, and the
// assignment of the nodes to pile sections and soil layers.
#pragma once

namespace qorel {

// Input Data Error No. 41 when the ground surface lies below the pile tip (no
// node would have soil support). False when raised.
bool Check_Pile_Tip_Below_Ground();

// The node grid of a solution over the current pile length and increment:
// node depths along the pile (the last node exactly at the tip, so that it
// carries its full share of the distributed load) and below the pile head,
// the section stiffness of every node, and the nodes' sections and layers.
// With `node_loads` each node takes the mean load of the current distributed
// load profile when `distributed`, else none.
void Set_Up_Node_Grid(bool node_loads, bool distributed);

// First node whose depth lies within h/1000 of x; 0 when there is none.
int fn_Node_at_Depth_X(double& x);

}  // namespace qorel
