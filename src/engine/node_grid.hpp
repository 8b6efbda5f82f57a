// Node grid of the pile and the assignment of nodes to pile sections and soil layers.
#pragma once

namespace qorel {

// Input Data Error No. 41 when the ground surface lies below the pile tip (no
// node would have soil support). False when raised.
bool Check_Pile_Tip_Below_Ground();

// Gives every node its pile section and every section its first and last node.
void Assign_Nodes_To_Sections(int& n);

// The node grid of a solution over the current pile length and increment:
// node depths along the pile (the last node exactly at the tip, so that it
// carries its full share of the distributed load) and below the pile head,
// the section stiffness of every node, and the nodes' sections and layers.
// With `node_loads` each node takes the mean load of the current distributed
// load profile when `distributed`, else none.
void Set_Up_Node_Grid(bool node_loads, bool distributed);

// Gives every soil layer its first and last node (0 and 0: no node).
void Assign_Nodes_To_Layers(int& n);

// The same assignment for the n points of the printed p-y curves.
void Assign_PY_Output_Depths_To_Layers(int& n);

// First node whose depth lies within h/1000 of x; 0 when there is none.
int fn_Node_at_Depth_X(double& x);

// Straight line through (x1, y1) and (x2, y2); slope 0 and intercept y1 when y1 = y2.
void Line_Through_Two_Points(double& x1, double& x2, double& y1, double& y2, double& slope, double& intercept);

}  // namespace qorel
