/*
 * Sets up a fresh shared model for echo routines called directly and reads back what they wrote to
 * memory. The fresh model comes first, since it resets everything, then the layers, the routine
 * under test and the texts.
 */
#include "support/echo_state.hpp"

#include "core/state.hpp"
#include "driver/control_files.hpp"
#include "driver/run_driver.hpp"

namespace qorel::testing {

void fresh_echo_model(int units) {
    reset_model();
    Assign_Code_Tables();
    auto& m = model();
    m.units.IUNITS = units;
    Set_Unit_Labels(units);
    report().to_memory();
    msg().to_memory();
}

void set_layer(int i, SoilType type, double top, double bottom, double w) {
    auto& m = model();
    // The count grows but does not shrink, so layers may be set in any order.
    if (m.layers.i_Number_of_Layers < i) m.layers.i_Number_of_Layers = i;
    m.layers.i_SoilLayer_py_Type(i) = code_of(type);
    m.layers.XLayerTop(i) = top;
    m.layers.XLayerBottom(i) = bottom;
    // Each layer owns two successive profile points: layer 3 has points 5 and 6.
    m.profile.EffUnitWeight(2 * i - 1) = w;
    m.profile.EffUnitWeight(2 * i) = w;
    if (i == 1) m.site.XGroundSurface = top;
}

std::string report_text() {
    if (report().line_open()) report().end_line();
    return report().contents();
}

std::string message_text() {
    if (msg().line_open()) msg().end_line();
    return msg().contents();
}

bool has_lines(const std::string& text, const std::string& lines) { return text.find(lines) != std::string::npos; }

}  // namespace qorel::testing
