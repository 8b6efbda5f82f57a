// Distributed lateral loads and soil movements turned into node values.
#pragma once

namespace qorel {

// Mean distributed load of profile p over the tributary length of the node at
// depth x (force per length).
double fn_Distributed_Load_At_Node(double& x, int& p);

// Soil movement of profile p interpolated at the depths of nodes 1..n.
void Interpolate_Soil_Movement_At_Nodes(int& n, int& p);

}  // namespace qorel
