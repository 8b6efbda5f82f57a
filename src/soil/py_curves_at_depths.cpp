// Printed p-y curves: the requested depths become temporary nodes, the model of
// each layer that holds one writes its curve to the report and the plot file,
// and the ordinary node grid is rebuilt afterwards.
#include "soil/py_curves_at_depths.hpp"

#include <cmath>

#include "core/node_depths.hpp"
#include "core/report_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "soil/layer_nodes.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/slope_side.hpp"
#include "soil/solver_links.hpp"

namespace qorel {

bool Compute_py_Curves_At_Depths() {
    auto& m = model();
    auto& pass = m.py_pass;
    auto& out = m.py_output;
    auto& layers = m.layers;
    pass.i_PY_Direction = 0;
    // a curve per direction where the ground slopes (downhill and uphill differ)
    pass.i_Num_PY_Directions = on_sloping_ground(m.site.SlopeMinusBatter) ? 2 : 1;
    msg().empty();
    msg().line("Computing p-y curves for output at user-specified depths.");
    Write_Centered_Heading("p-y Curves Reported for Specified Depths");

    const int n = out.i_Number_of_PY_Output_Depths;
    for (int k = 1; k <= n; ++k) {
        m.grid.XNodeVertical(k) = out.XPYOutput(k);
        m.grid.XNode(k) = pile_axial_depth(out.XPYOutput(k));
        out.XPYOutput_Node(k) = out.XPYOutput(k);
    }
    int depths = n;
    Assign_PY_Output_Depths_To_Layers(depths);

    int curves = n;
    if (pass.i_Num_PY_Directions == 2) {
        curves = 0;
        for (int a = 1; a <= layers.i_Number_of_Layers; ++a)
            if (layers.i_TopNodeInLayer(a) != 0)
                curves += (layers.i_BottomNodeInLayer(a) - layers.i_TopNodeInLayer(a) + 1) *
                          py_curves_per_depth(layers.i_SoilLayer_py_Type(a));
    }
    plot().integer(curves, 5).col(105).text("Line 6 : number of output p-y curves").end_line();

    for (int a = 1; a <= layers.i_Number_of_Layers; ++a) {
        m.layering.i_NumRockLayersAbove = m.layering.b_LayerBelowRock(a) ? 1 : 0;
        if (layers.i_TopNodeInLayer(a) == 0) continue;
        pass.i_TopNodeCurrentLayer = layers.i_TopNodeInLayer(a);
        pass.i_BottomNodeCurrentLayer = layers.i_BottomNodeInLayer(a);
        Dispatch_py_Model(a, false);
        if (run_failed()) return false;
        report().empty(3);
    }
    py_rebuild_node_grid();
    return !run_failed();
}

}  // namespace qorel
