// Distributed lateral loads and lateral soil movements at the nodes. A node
// carries the mean load of the profile over its tributary length (half an
// increment at the head and the tip); a soil movement is a point value,
// interpolated at the node's depth along the pile.
#include "solver/nodal_loads.hpp"

#include <algorithm>
#include <cmath>

#include "core/state.hpp"

namespace qorel {

double fn_Distributed_Load_At_Node(double& x, int& p) {
    auto& m = model();
    auto& dist = m.dist_loads;
    const int points = dist.i_Num_DistLoad_Points(p);
    // A profile of fewer than two points carries no load (a count read as zero
    // or negative included).
    if (points <= 1) return 0.0;

    const double h = m.grid.rd_Increment_Length;
    const double length = m.pile.PileLength;
    // F = integral of q over the tributary interval [max(0, x - h/2), min(L, x + h/2)]
    const double force = profile_integral([&](int k) { return dist.XDistLoad(k, p); },
                                          [&](int k) { return dist.DistLoad(k, p); }, points,
                                          std::max(0.0, x - h / 2.0), std::min(length, x + h / 2.0));
    // The head and tip nodes have half a tributary length.
    if (x == 0.0 || x == length) return force / (h / 2.0);
    return force / h;
}

void Interpolate_Soil_Movement_At_Nodes(int& n, int& p) {
    auto& m = model();
    auto& move = m.soil_movement;
    auto& u_node = m.nodes.SoilMovementAtNode;
    const int points = move.i_Num_SoilMovement_Points(p);
    if (points < 2) {
        for (int i = 1; i <= n; ++i) u_node(i) = 0.0;
        return;
    }
    // The nodes come in increasing depth: the segment index is carried on.
    int k = 2;
    for (int i = 1; i <= n; ++i) {
        const double x = m.grid.XNode(i);
        if (x < move.XSoilMovement(1, p) || x > move.XSoilMovement(points, p)) {
            u_node(i) = 0.0;
            continue;
        }
        while (k < points && move.XSoilMovement(k, p) < x) ++k;
        const double x1 = move.XSoilMovement(k - 1, p), x2 = move.XSoilMovement(k, p);
        const double u1 = move.SoilMovement(k - 1, p), u2 = move.SoilMovement(k, p);
        if (std::fabs(x2 - x1) < 1e-5)
            u_node(i) = (u1 + u2) / 2.0;
        else
            u_node(i) = u1 + (x - x1) * (u2 - u1) / (x2 - x1);
    }
}

}  // namespace qorel
