// The fixed plot records that mark a stage of the run, or that a stage writes
// in its zero form when it does not run, so that a plotting program always
// finds the records in their order.
#include "core/plot_records.hpp"

#include "core/state.hpp"

namespace qorel {

void Write_Plot_Line_1() {
    const auto& m = model();
    plot().integer(m.options.i_Analysis_Type, 5).integer(m.units.IUNITS, 5).integer(m.options.b_ComputeKmatrix ? 1 : 0, 5).end_line();
}

void Write_Plot_Line_2() {
    plot().integer(model().pile.i_Number_of_Sections, 5).col(105).text("Line 2 : Total number of sections").end_line();
}

void Write_Plot_Line_6_Zero() { plot().integer(0, 5).col(105).text("Line 6 : number of output p-y curves").end_line(); }

void Write_Plot_Line_11_Zero(int load_case, bool lrfd) {
    plot().integer(0, 5).col(105);
    plot().text(lrfd ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                     : "Line 11: Num. points on Ytop vs. Length curve for load case ");
    plot().int0(load_case).end_line();
}

void Write_Plot_Line_16_Zero() {
    plot().integer(0, 5).integer(0, 5).integer(0, 5).col(105).text("Line 16: Number pushover steps computed, pushover BC type").end_line();
}

void Write_Plot_Line_18_Zero() {
    plot().integer(0, 5).sci(0.0, 15, 7).sci(0.0, 15, 7).col(105).text("Line 18: Number of buckling points computed, Vtop, Mtop").end_line();
}

}  // namespace qorel
