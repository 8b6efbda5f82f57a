// Which nodes each soil layer holds, by the vertical depth of the nodes: the
// first node at or below the layer top, the last node above the next layer
// that holds a node. A node on a boundary (within the boundary tolerance)
// starts the layer below it, unless the boundary is the pile tip: the layer
// that reaches the tip ends the assignment and keeps a node there. The nodes
// of a layer get their soil springs from the layer's p-y model; the depths of
// the printed p-y curves are given to the layers by the same rule, so a curve
// printed at a boundary is the curve of the node there.
#include "soil/layer_nodes.hpp"

#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/node_depths.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

// First and last node of every layer from the vertical depths v(1..n), in
// depth order, on a pile whose tip lies at the vertical depth `tip`. Returns
// false with the layer pair when a layer has no later layer to end it.
struct LayerAssignment {
    int layer = 0;       // layer whose bottom could not be found
    int next = 0;        // the layer searched for
    int last_layer = 0;  // last layer with a node
};

bool assign_to_layers(int n, const Table<double, 1, kNodeSlots>& v, double tip, LayerAssignment& failure,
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
            if (!above_boundary(v(j), layers.XLayerTop(k))) {
                i = j;
                break;
            }
        }
        if (i == 0) continue;
        if (!below_boundary(v(i), layers.XLayerBottom(k))) {
            layers.i_TopNodeInLayer(k) = i;
            last_layer = k;
            // The layer that holds the pile tip is the last. The tip, not the
            // deepest point: a point on the bottom of a layer above the tip
            // starts the layer below.
            if (!above_boundary(layers.XLayerBottom(k), tip)) break;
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
    Raise_Error(ErrorId::RunBottomNodeInLayer, {n, f.layer, f.next, f.last_layer, model().layers.i_Number_of_Layers});
}

void error_3(int n, const LayerAssignment& f) {
    Raise_Error(ErrorId::RunBottomNodePyOutput, {n, f.layer, f.next, f.last_layer, model().layers.i_Number_of_Layers});
}

}  // namespace

void Assign_Nodes_To_Layers(int& n) {
    model().py_cache.clear();  // the values at the old nodes' depths
    const auto& v = model().grid.XNodeVertical;
    LayerAssignment failure;
    assign_to_layers(n, v, n >= 1 ? v(n) : 0.0, failure, error_2);  // the last node is the pile tip
}

void Assign_PY_Output_Depths_To_Layers(int& n) {
    // The printed p-y curves place their points in the node depth arrays; the
    // deepest of them need not be the pile tip, whose vertical depth is that
    // of the last node of the grid.
    auto& m = model();
    m.py_cache.clear();
    const double tip = pile_tip_vertical_depth();
    LayerAssignment failure;
    assign_to_layers(n, m.grid.XNodeVertical, tip, failure, error_3);
}

}  // namespace qorel
