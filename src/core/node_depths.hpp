// Node depths of the finite-difference grid: N equal increments h = L / N along
// the pile, the last node exactly at the tip. Every grid of the run (the run's
// first grid, the grid of a solution, the grid rebuilt after the printed p-y
// curves) takes its depths from here.
#pragma once

namespace qorel {

// h = L / N: the increment of N equal increments over the length L.
double Increment_Length(double length, int increments);

// XNode(i) = (i - 1) h for the stored node count and increment, the last node
// exactly at PileLength (so that it carries its full share of the distributed
// load); with `vertical` also XNodeVertical(i) = XNode(i) cos(batter).
void Set_Node_Depths(bool vertical);

// The grid of i_Number_of_Increments equal increments over PileLength: N + 1
// nodes, h = L / N, and the node depths of Set_Node_Depths(vertical).
void Set_Up_Equal_Increments(bool vertical);

}  // namespace qorel
