// Node grid of the pile: which pile section each node lies in, and which nodes
// each soil layer holds. The nodes of a layer get their soil springs from the
// layer's p-y model; the nodes of a section get its bending stiffness.
#include "engine/node_grid.hpp"

#include <cmath>

#include "core/state.hpp"
#include "engine/nodal_loads.hpp"
#include "engine/section_properties.hpp"
#include "engine/run_status.hpp"

namespace qorel {

bool Check_Pile_Tip_Below_Ground() {
    auto& m = model();
    // A pile whose tip is above the ground surface has no soil spring at any
    // node: its lateral solution has no equilibrium.
    const double tip = std::cos(m.site.PileBatter) * m.pile.PileLength;
    if (!(m.site.XGroundSurface > tip)) return true;
    for (Channel* ch : {&msg(), &report()}) {
        ch->empty(2);
        ch->line("**** Input Data Error No. 41 ****");
        ch->empty();
        ch->line("Problem:  The ground surface is below the pile tip.");
        ch->line("Solution: Correct the pile length or the depth of the ground surface in the input data.");
        ch->empty();
    }
    Stop_With_Input_Error(41);
    return false;
}

void Assign_Nodes_To_Sections(int& n) {
    auto& m = model();
    auto& map = m.node_sections;
    auto& x = m.grid.XNode;
    auto& depth = m.section_table.XSectionDepth;
    const int sections = m.pile.i_Number_of_Sections;

    if (sections == 1) {
        map.i_Section_of_Node.fill(1);
        map.i_TopNodeInSection(1) = 1;
        map.i_BottomNodeInSection(1) = n;
        return;
    }
    if (sections < 1) return;

    // A node at the boundary of two sections belongs to the upper one; a node in
    // no section keeps its previous entry.
    map.i_Section_of_Node(1) = 1;
    for (int i = 2; i <= n; ++i)
        for (int s = 1; s <= sections; ++s)
            if (depth(2 * s - 1) < x(i) && x(i) <= depth(2 * s)) map.i_Section_of_Node(i) = s;

    map.i_TopNodeInSection(1) = 1;
    map.i_BottomNodeInSection(sections) = n;
    for (int s = 2; s <= sections; ++s) {
        for (int j = 1; j <= n; ++j) {
            if (map.i_Section_of_Node(j) == s) {
                map.i_TopNodeInSection(s) = j;
                break;
            }
        }
    }
    if (n >= 3) {
        for (int s = 1; s <= sections - 1; ++s) {
            for (int j = 2; j <= n - 1; ++j) {
                if (map.i_Section_of_Node(j) == s && map.i_Section_of_Node(j + 1) != s) {
                    map.i_BottomNodeInSection(s) = j;
                    break;
                }
            }
        }
    }
}

namespace {

// First and last node of every layer from the vertical depths v(1..n). Returns
// false with the layer pair when a layer has no later layer to end it.
struct LayerAssignment {
    int layer = 0;       // layer whose bottom could not be found
    int next = 0;        // the layer searched for
    int last_layer = 0;  // last layer with a node
};

bool assign_to_layers(int n, const Table<double, 1, kNodeSlots>& v, LayerAssignment& failure,
                      void (*report_failure)(int n, const LayerAssignment&)) {
    auto& layers = model().layers;
    const int count = layers.i_Number_of_Layers;
    layers.i_TopNodeInLayer.fill(0);
    layers.i_BottomNodeInLayer.fill(0);
    if (n < 1) return true;

    int last_layer = 0;
    for (int k = 1; k <= count; ++k) {
        // A layer whose top lies below the deepest node holds no node.
        int i = 0;
        for (int j = 1; j <= n; ++j) {
            if (v(j) >= layers.XLayerTop(k)) {
                i = j;
                break;
            }
        }
        if (i == 0) continue;
        if (v(i) <= layers.XLayerBottom(k)) {
            layers.i_TopNodeInLayer(k) = i;
            last_layer = k;
            if (layers.XLayerBottom(k) >= v(n)) break;  // the layer holds the pile tip
        }
    }
    if (last_layer == 0) return true;
    layers.i_BottomNodeInLayer(last_layer) = n;

    bool ok = true;
    for (int k = 1; k < last_layer; ++k) {
        if (layers.i_TopNodeInLayer(k) == 0) continue;
        int next = 0;
        for (int j = k + 1; j <= last_layer; ++j) {
            if (layers.i_TopNodeInLayer(j) != 0) {
                next = j;
                break;
            }
        }
        if (next == 0) {
            failure = {k, next, last_layer};
            report_failure(n, failure);
            ok = false;
            continue;
        }
        layers.i_BottomNodeInLayer(k) = layers.i_TopNodeInLayer(next) - 1;
    }
    return ok;
}

void error_2(int n, const LayerAssignment& f) {
    auto& rep = report();
    rep.line("ERROR 2 in computing i_BottomNodeInLayer in subroutine Assign_Nodes_To_Layers");
    rep.text("Num_Nodes_To_Assign = ").int0(n).end_line();
    rep.text("i_layer             = ").int0(f.layer).end_line();
    rep.text("k_layer             = ").int0(f.next).end_line();
    rep.text("JLastLayer          = ").int0(f.last_layer).end_line();
    rep.text("i_Number_of_Layers  = ").int0(model().layers.i_Number_of_Layers).end_line();
}

void error_3(int n, const LayerAssignment& f) {
    auto& rep = report();
    rep.line("ERROR 3 in computing i_BottomNodeInLayer in subroutine Assign_PY_Output_Depths_To_Layers");
    rep.text("Num_Nodes_To_Assign = ").int0(n).end_line();
    rep.text("ILAYER              = ").int0(f.layer).end_line();
    rep.text("KLAYER              = ").int0(f.next).end_line();
    rep.text("Jlayer              = ").int0(f.last_layer).end_line();
    rep.text("i_Number_of_Layers  = ").int0(model().layers.i_Number_of_Layers).end_line();
}

}  // namespace

void Assign_Nodes_To_Layers(int& n) {
    model().py_cache.clear();  // the values at the old nodes' depths
    LayerAssignment failure;
    assign_to_layers(n, model().grid.XNodeVertical, failure, error_2);
}

void Assign_PY_Output_Depths_To_Layers(int& n) {
    // The printed p-y curves place their points in the node depth arrays.
    model().py_cache.clear();
    LayerAssignment failure;
    assign_to_layers(n, model().grid.XNodeVertical, failure, error_3);
}

int fn_Node_at_Depth_X(double& x) {
    auto& g = model().grid;
    for (int i = 1; i <= kNodeSlots; ++i)
        if (std::fabs(x - g.XNode(i)) < g.rd_Increment_Length / 1000.0) return i;
    return 0;
}

void Line_Through_Two_Points(double& x1, double& x2, double& y1, double& y2, double& slope, double& intercept) {
    if (y1 == y2) {
        slope = 0.0;
        intercept = y1;
        return;
    }
    slope = (y2 - y1) / (x2 - x1);
    intercept = y2 - slope * x2;
}

void Set_Up_Node_Grid(bool node_loads, bool distributed) {
    auto& m = model();
    auto& g = m.grid;
    auto& nodes = m.nodes;
    const int n = g.i_Number_of_Nodes;
    const double h = g.rd_Increment_Length;
    const double cos_batter = std::cos(m.site.PileBatter);
    for (int i = 1; i <= n; ++i) g.XNode(i) = (i - 1) * h;
    g.XNode(n) = m.pile.PileLength;
    for (int i = 1; i <= n; ++i) g.XNodeVertical(i) = cos_batter * g.XNode(i);
    for (int i = 1; i <= n; ++i) {
        if (node_loads) {
            double x = g.XNode(i);
            const double q = distributed ? fn_Distributed_Load_At_Node(x, m.counters.i_DistLoad_Profile) : 0.0;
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
