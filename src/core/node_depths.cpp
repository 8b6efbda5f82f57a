// Node depths of the finite-difference grid along the pile and below the head.
#include "core/node_depths.hpp"

#include <cmath>

#include "core/state.hpp"

namespace qorel {

double Increment_Length(double length, int increments) { return length / increments; }

void Set_Node_Depths(bool vertical) {
    auto& m = model();
    auto& g = m.grid;
    const int n = g.i_Number_of_Nodes;
    const double h = g.rd_Increment_Length;
    for (int i = 1; i <= n; ++i) g.XNode(i) = (i - 1) * h;
    g.XNode(n) = m.pile.PileLength;
    if (!vertical) return;
    const double cos_batter = std::cos(m.site.PileBatter);
    for (int i = 1; i <= n; ++i) g.XNodeVertical(i) = cos_batter * g.XNode(i);
}

void Set_Up_Equal_Increments(bool vertical) {
    auto& m = model();
    auto& g = m.grid;
    const int increments = m.pile.i_Number_of_Increments;
    g.i_Number_of_Nodes = increments + 1;
    g.rd_Increment_Length = Increment_Length(m.pile.PileLength, increments);
    Set_Node_Depths(vertical);
}

}  // namespace qorel
