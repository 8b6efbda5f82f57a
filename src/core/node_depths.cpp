// Node depths of the finite-difference grid along the pile and below the head.
#include "core/node_depths.hpp"

#include <cmath>

#include "core/state.hpp"

namespace qorel {

double Increment_Length(double length, int increments) { return length / increments; }

// A length of 10 in 4 increments gives h = 2.5 and 5 nodes at 0, 2.5, 5, 7.5 and 10; increments
// must not be zero.
void Set_Node_Depths(double length, int increments, bool vertical) {
    auto& m = model();
    auto& g = m.grid;
    const int n = increments + 1;
    const double h = Increment_Length(length, increments);
    g.i_Number_of_Nodes = n;
    g.rd_Increment_Length = h;
    for (int i = 1; i <= n; ++i) g.XNode(i) = (i - 1) * h;
    // Rounding in (n - 1) * h can miss length slightly, so the tip is assigned directly.
    g.XNode(n) = length;
    if (!vertical) return;
    const double cos_batter = std::cos(m.site.PileBatter);
    for (int i = 1; i <= n; ++i) g.XNodeVertical(i) = cos_batter * g.XNode(i);
}

double pile_tip_vertical_depth() {
    const auto& m = model();
    return std::cos(m.site.PileBatter) * m.pile.PileLength;
}

// The batter is in radians, short of a right angle, where the divisor would vanish.
double pile_axial_depth(double X) { return X / std::cos(model().site.PileBatter); }

}  // namespace qorel
