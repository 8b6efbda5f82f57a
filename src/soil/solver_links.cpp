// Links from the soil models to the pile: the width at a depth from the section
// properties, the node depths the printed p-y curves borrow, and the physical
// layer depths used where no layering correction applies.
#include "soil/solver_links.hpp"

#include "core/node_depths.hpp"
#include "core/state.hpp"
#include "section/section_properties.hpp"
#include "soil/layer_nodes.hpp"

namespace qorel {

// The pile width facing the soil at depth x along the pile.
double py_pile_width(double x) {
    Interpolate_Section_Properties(x);
    return model().section_at_depth.rd_Width;
}

double py_pile_width_at_vertical_depth(double X) { return py_pile_width(pile_axial_depth(X)); }

// The ordinary node grid: N equal increments, the last node exactly at the tip;
// layers before sections.
void py_rebuild_node_grid() {
    auto& m = model();
    auto& g = m.grid;
    Set_Node_Depths(m.pile.PileLength, m.pile.i_Number_of_Increments, true);
    Assign_Nodes_To_Layers(g.i_Number_of_Nodes);
    Assign_Nodes_To_Sections(g.i_Number_of_Nodes);
}

// Equivalent layer tops at the physical depths below the ground surface.
void py_layer_tops_without_correction() {
    auto& m = model();
    m.layering.XLayerTop_Eq_bgs(1) = 0.0;
    for (int a = 2; a <= m.layers.i_Number_of_Layers; ++a)
        m.layering.XLayerTop_Eq_bgs(a) = m.layers.XLayerTop(a) - m.site.XGroundSurface;
}

}  // namespace qorel
