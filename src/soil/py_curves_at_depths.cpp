// Printed p-y curves: the requested depths become temporary nodes, the model of
// each layer that holds one writes its curve to the report and the plot file,
// and the ordinary node grid is rebuilt afterwards.
#include "soil/py_curves_at_depths.hpp"

#include <cmath>

#include "core/state.hpp"
#include "engine/report_writers.hpp"
#include "engine/run_status.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/solver_links.hpp"

namespace qorel {

namespace {

void input_error_30(int k, double d, double tip) {
    const std::string& unit = model().units.c_Unit_Length_Input;
    for (Channel* ch : message_and_report()) {
        ch->line("**** Input Data Error No. 30 ****");
        ch->empty();
        ch->line("Problem:  Printing of a p-y curve was specified below the pile tip.");
        ch->empty();
        ch->line("Solution:  Specify printing depths only for depths above the pile tip.");
        ch->empty();
        ch->text("Input Point ").int0(k).text(" at ").fixed0(d, 2).blank(1).text(unit);
        ch->text(" was not printed because it is below the pile tip, at ").fixed0(tip, 2).blank(1).text(unit).end_line();
    }
    Stop_With_Error("INP00030", 130);
}

void input_error_29() {
    for (Channel* ch : message_and_report()) {
        const bool to_msg = ch == &msg();
        ch->line("**** Input Data Error No. 29 ****");
        ch->empty();
        if (to_msg) {
            ch->line("Problem:  A depth above the ground surface was specified for the printing");
            ch->line("of a p-y curve.");
            ch->empty();
            ch->line("Solution:  Specify a depth between the ground surface and pile tip.");
        } else {
            ch->line("Problem:  A depth above the ground surface was specified for the printing ");
            ch->line("          of a p-y curve.");
            ch->empty();
            ch->line("Solution: Specify a depth between the ground surface and pile tip.");
        }
        ch->empty();
    }
    Stop_With_Error("INP00029", 129);
}

}  // namespace

void Check_py_Output_Depths() {
    auto& m = model();
    auto& out = m.py_output;
    if (out.i_PrintPYCurves != 1) return;
    const int n = out.i_Number_of_PY_Output_Depths;
    out.i_PrintPYCurves = 0;
    out.i_Number_of_PY_Output_Depths = 0;
    const double tip = std::cos(m.site.PileBatter) * m.pile.PileLength;
    for (int k = 1; k <= n; ++k) {
        const double d = out.XPYOutput(k);
        if (d >= m.site.XGroundSurface && d >= 0.0 && d <= tip) {
            out.i_Number_of_PY_Output_Depths += 1;
            out.XPYOutput(out.i_Number_of_PY_Output_Depths) = d;
            out.i_PrintPYCurves = 1;
            continue;
        }
        if (d > tip)
            input_error_30(k, d, tip);
        else
            input_error_29();
        return;
    }
}

void Compute_py_Curves_At_Depths() {
    auto& m = model();
    auto& pass = m.py_pass;
    auto& out = m.py_output;
    auto& layers = m.layers;
    pass.i_PY_Direction = 0;
    pass.i_Num_PY_Directions = std::fabs(m.site.SlopeMinusBatter) > 1e-14 ? 2 : 1;
    msg().empty();
    msg().line("Computing p-y curves for output at user-specified depths.");
    Write_Centered_Heading("p-y Curves Reported for Specified Depths");

    const int n = out.i_Number_of_PY_Output_Depths;
    const double c = std::cos(m.site.PileBatter);
    for (int k = 1; k <= n; ++k) {
        m.grid.XNodeVertical(k) = out.XPYOutput(k);
        m.grid.XNode(k) = out.XPYOutput(k) / c;
        out.XPYOutput_Node(k) = out.XPYOutput(k);
    }
    py_assign_output_depths_to_layers(n);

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
        if (run_failed()) return;
        report().empty(3);
    }
    py_rebuild_node_grid();
}

}  // namespace qorel
