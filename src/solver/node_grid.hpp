// Node grid of the pile: node depths, starting stiffness and loads, and the
// assignment of the nodes to pile sections and soil layers.
#pragma once

namespace qorel {

// Input Data Error No. 41 when the ground surface lies below the pile tip or
// at its vertical depth (no node, or the tip alone, would have soil support).
// False when raised.
[[nodiscard]] bool Check_Pile_Tip_Below_Ground();

// The distributed load a new node grid puts on its nodes.
enum class NodeLoads {
    Kept,     // QAtNode and Q2AtNode stay as they stand (the caller sets them)
    None,     // no distributed load
    Profile,  // the mean load of one distributed-load profile over each node
};

// The node grid of a solution over the pile length `length` in `increments`
// equal increments: node depths along the pile (the last node exactly at the
// tip, so that it carries its full share of the distributed load) and below
// the pile head, the section stiffness of every node, the node loads `loads`
// (of distributed-load profile `profile` under NodeLoads::Profile), and the
// nodes' sections and layers.
void Set_Up_Node_Grid(double length, int increments, NodeLoads loads, int profile);

// First node whose depth lies within h/1000 of x; 0 when there is none.
int fn_Node_at_Depth_X(double& x);

}  // namespace qorel
