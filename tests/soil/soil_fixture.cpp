/*
 * Builds a pile and its soil directly in the shared model state and runs single p-y passes on it.
 * A test calls soil_model first, then add_layer for each layer from the top down, then fills the
 * profile columns with set_profile, and only then asks for a modulus, a resistance or printed
 * curves. The state is shared, so whatever one call sets stays for the next until soil_model
 * resets it.
 */
#include "soil/soil_fixture.hpp"

#include <gtest/gtest.h>

#include "driver/control_files.hpp"
#include "driver/run_driver.hpp"
#include "soil/py_curves_at_depths.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/solver_links.hpp"

namespace qorel::testing {

void soil_model(UnitCode units, double b, double L, int n) {
    reset_model();
    auto& m = model();
    Assign_Code_Tables();
    m.units.IUNITS = code_of(units);
    Set_Unit_Labels(m.units.IUNITS);
    m.io.report.to_memory();
    m.io.msg.to_memory();
    m.io.plot.to_memory();
    one_section_pile(L, b, n);
    m.layering.XLayerTop_Eq_bgs(1) = 0.0;
    for (int a = 2; a <= 40; ++a) m.layering.XLayerTop_Eq_bgs(a) = -10000.0;
    finish_grid();
}

// Equal widths in both rows make the pile uniform. The node grid is not rebuilt here, so a caller
// that changes the pile must call finish_grid afterwards, as soil_model does.
void one_section_pile(double L, double b, int n) {
    auto& m = model();
    m.pile.PileLength = L;
    m.pile.i_Number_of_Increments = n;
    m.pile.i_Number_of_Sections = 1;
    auto& t = m.section_table;
    t.i_Number_of_Section_Points = 2;
    t.XSectionDepth(1) = 0.0;
    t.XSectionDepth(2) = L;
    t.SectionWidth(1) = b;
    t.SectionWidth(2) = b;
}

int clay_pile(int type, double c_top, double c_bottom) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    const int a = add_layer(type, 0.0, 600.0);
    auto& s = model().profile;
    set_profile(s.Cohesion, a, c_top, c_bottom);
    set_profile(s.EffUnitWeight, a, 0.03, 0.03);
    set_profile(s.Epsilon50, a, 0.01, 0.01);
    set_profile(s.JFactor, a, 0.5, 0.5);
    return a;
}

int add_layer(int type, double top, double bottom) {
    auto& m = model();
    // Layer a owns the profile rows 2a - 1 and 2a, so layer 2 uses rows 3 and 4, and the 80 rows
    // of a column serve 40 layers.
    const int a = ++m.layers.i_Number_of_Layers;
    m.layers.i_SoilLayer_py_Type(a) = type;
    m.layers.XLayerTop(a) = top;
    m.layers.XLayerBottom(a) = bottom;
    if (a == 1) m.site.XGroundSurface = top;
    auto& s = m.profile;
    s.i_Number_of_Profile_Points = 2 * a;
    s.i_Number_of_UnitWeight_Points = 2 * a;
    s.XSoilProfile(2 * a - 1) = s.XUnitWeightProfile(2 * a - 1) = top;
    s.XSoilProfile(2 * a) = s.XUnitWeightProfile(2 * a) = bottom;
    // The first and last node of each layer depend on the layer depths, so the grid is rebuilt
    // after every added layer.
    finish_grid();
    return a;
}

void set_profile(Table<double, 1, 80>& column, int a, double top, double bottom) {
    column(2 * a - 1) = top;
    column(2 * a) = bottom;
}

void finish_grid() { py_rebuild_node_grid(); }

namespace {

// The modulus of node i at deflection y, every other node at 0, from the pass
// `iteration` of a case.
double Es_of_pass(int node, double y, int iteration) {
    auto& m = model();
    m.nodes.YAtNode.fill(0.0);
    // Clearing the moduli removes those of an earlier call. A model that leaves the node's modulus
    // untouched therefore yields 0 here, not an old value.
    m.nodes.EsAtNode.fill(0.0);
    m.nodes.YAtNode(node) = y;
    Compute_py_All_Layers(iteration);
    return m.nodes.EsAtNode(node);
}

}  // namespace

double Es_at(int node, double y) { return Es_of_pass(node, y, 1); }

double p_at(int node, double y) { return Es_at(node, y) * y; }

// Pass 2 stands for all the later passes.
double Es_later(int node, double y) { return Es_of_pass(node, y, 2); }

double p_later(int node, double y) { return Es_later(node, y) * y; }

std::string printed_curves_at(double depth) {
    auto& out = model().py_output;
    out.i_PrintPYCurves = 1;
    out.i_Number_of_PY_Output_Depths = 1;
    out.XPYOutput(1) = depth;
    // A failed printout marks the test as failed but does not stop it, and the report is still
    // returned.
    EXPECT_TRUE(Compute_py_Curves_At_Depths());
    return report().contents();
}

}  // namespace qorel::testing
