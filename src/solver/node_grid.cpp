// Node grid of the pile: node depths along the pile and below the pile head,
// the starting bending stiffness and distributed load of every node, and the
// nodes' pile sections and soil layers.
#include "solver/node_grid.hpp"

#include <cmath>

#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/node_depths.hpp"
#include "core/state.hpp"
#include "section/section_properties.hpp"
#include "soil/layer_nodes.hpp"
#include "solver/nodal_loads.hpp"

namespace qorel {

bool Check_Pile_Tip_Below_Ground() {
    auto& m = model();
    // A pile whose tip is above the ground surface has no soil spring at any
    // node, and one whose tip lies at the ground surface (within the depth
    // tolerance) at most one, at the tip, which cannot hold the pile against
    // turning about it: its lateral solution has no equilibrium.
    const double ground = m.site.XGroundSurface;
    if (above_pile_tip(ground) || std::isnan(ground - pile_tip_vertical_depth())) return true;
    return Raise_Error(ErrorId::InpTipAboveGround);
}

int fn_Node_at_Depth_X(double& x) {
    auto& g = model().grid;
    for (int i = 1; i <= kNodeSlots; ++i)
        if (std::fabs(x - g.XNode(i)) < g.rd_Increment_Length / 1000.0) return i;
    return 0;
}

void Set_Up_Node_Grid(double length, int increments, NodeLoads loads, int profile) {
    auto& m = model();
    auto& g = m.grid;
    auto& nodes = m.nodes;
    Set_Node_Depths(length, increments, true);
    const int n = g.i_Number_of_Nodes;
    for (int i = 1; i <= n; ++i) {
        if (loads != NodeLoads::Kept) {
            double x = g.XNode(i);
            const double q = loads == NodeLoads::Profile ? fn_Distributed_Load_At_Node(x, profile) : 0.0;
            nodes.QAtNode(i) = q;
            nodes.Q2AtNode(i) = q;
        }
        Interpolate_Section_Properties(g.XNode(i));
        nodes.EIAtNode(i) = m.section_at_depth.rd_EI;
        nodes.EIInitialAtNode(i) = m.section_at_depth.rd_EI;
    }
    int count = n;
    Assign_Nodes_To_Sections(count);
    Assign_Nodes_To_Layers(count);
}

}  // namespace qorel
