// Factored distributed lateral loads of the LRFD load groups at the nodes.
#pragma once

namespace qorel {

// Exact integral over [a, b] of the piecewise-linear profile (x(1..n), q(1..n)),
// depths ascending, a repeated depth being a step; zero outside the profile.
double fn_Profile_Integral(const double* x, const double* q, int n, double a, double b);

// Mean load per unit length on each node's tributary length, per LRFD load type,
// for the current node grid; writes one report table per load type that loads a node.
void Compute_LRFD_Distributed_Loads();

// Factored distributed load of combination c at node i: sum_k f(k, c) q(i, k).
double fn_Factored_Distributed_Load_at_Node(int& i, int& c);

}  // namespace qorel
