// Distributed lateral loads and soil movements turned into node values.
#pragma once

#include <algorithm>

namespace qorel {

// Exact integral over [a, b] of the piecewise-linear load profile through the
// points (x(k), q(k)), k = 1..n, depths ascending; zero outside the profile.
// F = sum over the linear pieces of (hi - lo)(q(lo) + q(hi))/2; a step (two
// points at one depth) is a piece of zero length, so each side of it takes the
// value of its own side.
template <class Depth, class Load>
double profile_integral(const Depth& x, const Load& q, int n, double a, double b) {
    if (n < 1 || a > x(n) || b <= x(1)) return 0.0;
    // the integral starts where the profile starts and ends where it ends
    a = std::max(a, x(1));
    b = std::min(b, x(n));
    double force = 0.0;
    for (int k = 1; k < n; ++k) {
        const double x1 = x(k), x2 = x(k + 1);
        if (x2 <= x1) continue;
        const double lo = std::max(a, x1), hi = std::min(b, x2);
        if (hi <= lo) continue;
        const double q1 = q(k), q2 = q(k + 1);
        const double q_lo = q1 + (lo - x1) * (q2 - q1) / (x2 - x1);
        const double q_hi = q1 + (hi - x1) * (q2 - q1) / (x2 - x1);
        force += (hi - lo) * (q_lo + q_hi) / 2.0;
    }
    return force;
}

// Mean distributed load of profile p over the tributary length of the node at
// depth x (force per length).
double fn_Distributed_Load_At_Node(double& x, int& p);

// Soil movement of profile p interpolated at the depths of nodes 1..n.
void Interpolate_Soil_Movement_At_Nodes(int& n, int& p);

}  // namespace qorel
