// Node depths of the finite-difference grid: N equal increments h = L / N along
// the pile, the last node exactly at the tip. Every grid of the run (the run's
// first grid, the grid of a solution, the grid rebuilt after the printed p-y
// curves) takes its depths from here.
#pragma once

namespace qorel {

// h = L / N: the increment of N equal increments over the length L.
double Increment_Length(double length, int increments);

// The grid of N equal increments over the pile length L: N + 1 nodes,
// h = L / N, XNode(i) = (i - 1) h with the last node exactly at L (so that it
// carries its full share of the distributed load); with `vertical` also
// XNodeVertical(i) = XNode(i) cos(batter).
void Set_Node_Depths(double length, int increments, bool vertical);

// L cos(batter): the vertical depth of the pile tip below the pile head, in
// the length unit the pile length stands in (the depth of the last node).
double pile_tip_vertical_depth();

// X / cos(batter): the depth along the pile axis of the point of the pile at
// the vertical depth X below the pile head. The soil is read at vertical
// depths, the sections and the loads along the axis: a vertical depth that
// looks up a section is turned into its depth along the axis first.
double pile_axial_depth(double X);

}  // namespace qorel
