// Stand-ins for the routines of the lateral solver and of the layering
// correction that the soil models call. Each body marked SEAM is replaced by
// the call it names when that routine lands; what each does now is the least
// the soil models need: the section table's width, the node-to-layer map and
// the physical layer depths.
#include "soil/solver_links.hpp"

#include <cmath>

#include "core/state.hpp"

namespace qorel {

namespace {

// First and last node of each layer from the vertical depths of nodes 1..n:
// a layer starts at its first node at or below its top and ends before the
// first node of the next layer that holds one; the tip layer ends at node n.
void assign_points_to_layers(int n) {
    auto& m = model();
    auto& layers = m.layers;
    const auto& v = m.grid.XNodeVertical;
    layers.i_TopNodeInLayer.fill(0);
    layers.i_BottomNodeInLayer.fill(0);
    if (n < 1) return;
    int last = 0;
    for (int k = 1; k <= layers.i_Number_of_Layers; ++k) {
        int i = n;
        for (int j = 1; j <= n; ++j)
            if (v(j) >= layers.XLayerTop(k)) {
                i = j;
                break;
            }
        if (v(i) <= layers.XLayerBottom(k)) {
            layers.i_TopNodeInLayer(k) = i;
            last = k;
            if (layers.XLayerBottom(k) >= v(n)) break;
        }
    }
    if (last == 0) return;
    layers.i_BottomNodeInLayer(last) = n;
    for (int k = 1; k < last; ++k) {
        if (layers.i_TopNodeInLayer(k) == 0) continue;
        for (int j = k + 1; j <= last; ++j)
            if (layers.i_TopNodeInLayer(j) != 0) {
                layers.i_BottomNodeInLayer(k) = layers.i_TopNodeInLayer(j) - 1;
                break;
            }
    }
}

}  // namespace

// SEAM: Interpolate_Section_Properties(x); return rd_Width.
double py_pile_width(double x) {
    const auto& t = model().section_table;
    const int n = t.i_Number_of_Section_Points;
    if (n < 1) return 0.0;
    for (int i = 2; i <= n; ++i) {
        if (t.XSectionDepth(i) < x) continue;
        if (x == t.XSectionDepth(i)) return t.SectionWidth(i);
        const double s = (x - t.XSectionDepth(i - 1)) / (t.XSectionDepth(i) - t.XSectionDepth(i - 1));
        return t.SectionWidth(i - 1) + s * (t.SectionWidth(i) - t.SectionWidth(i - 1));
    }
    return t.SectionWidth(n);
}

// SEAM: Assign_PY_Output_Depths_To_Layers(n).
void py_assign_output_depths_to_layers(int n) { assign_points_to_layers(n); }

// SEAM: the grid of the run driver, then Assign_Nodes_To_Layers(nodes) and
// Assign_Nodes_To_Sections(nodes).
void py_rebuild_node_grid() {
    auto& m = model();
    auto& g = m.grid;
    const int n = m.pile.i_Number_of_Increments;
    const double length = m.pile.PileLength;
    const double c = std::cos(m.site.PileBatter);
    g.i_Number_of_Nodes = n + 1;
    g.rd_Increment_Length = length / n;
    for (int i = 1; i <= g.i_Number_of_Nodes; ++i) {
        g.XNode(i) = (i - 1) * g.rd_Increment_Length;
        g.XNodeVertical(i) = g.XNode(i) * c;
    }
    g.XNode(g.i_Number_of_Nodes) = length;
    g.XNodeVertical(g.i_Number_of_Nodes) = length * c;
    assign_points_to_layers(g.i_Number_of_Nodes);
}

// SEAM: Compute_Layering_Corrections().
void py_layer_tops_without_correction() {
    auto& m = model();
    m.layering.XLayerTop_Eq_bgs(1) = 0.0;
    for (int a = 2; a <= m.layers.i_Number_of_Layers; ++a)
        m.layering.XLayerTop_Eq_bgs(a) = m.layers.XLayerTop(a) - m.site.XGroundSurface;
}

}  // namespace qorel
