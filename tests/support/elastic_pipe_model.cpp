/*
 * Fills a fresh model with a uniform elastic pipe pile, describing it twice with the same figures:
 * as a table of section properties over depth and as section 1. Units of 1 select the US figures
 * and any other value the SI ones.
 */
#include "support/elastic_pipe_model.hpp"

#include "core/state.hpp"
#include "driver/control_files.hpp"
#include "support/pile_model.hpp"

namespace qorel::testing {

void elastic_pipe_model(int units, bool narrow) {
    const bool us = units == 1;
    const double length = us ? 480.0 : 12.0;
    // This resets the model, so it must come before the other settings.
    fresh_pile_model(length, 40);
    auto& m = model();
    m.units.IUNITS = units;
    Set_Unit_Labels(units);
    auto& o = m.options;
    o.i_Analysis_Type = 3;
    o.i_Iterations_Limit = 100;
    o.rd_Convergence_Tolerance = units == 1 ? 1e-5 : 2.5e-7;
    o.rd_Max_Deflection_Limit = units == 1 ? 10.0 : 0.25;
    o.i_Printing_Increment = 10;
    o.b_PrintNarrowReport = narrow;
    m.pile.i_Number_of_Sections = 1;
    auto& t = m.section_table;
    t.i_Number_of_Section_Points = 2;
    // Equal rows at head and tip make the pile uniform; in SI the bending stiffness is 2.0e8 x
    // 0.001046 = 209200.
    for (int r = 1; r <= 2; ++r) {
        t.XSectionDepth(r) = r == 1 ? 0.0 : length;
        t.SectionWidth(r) = us ? 24.0 : 0.61;
        t.SectionInertia(r) = us ? 2549.3 : 0.001046;
        t.SectionArea(r) = us ? 36.91 : 0.023463;
        t.SectionModulus(r) = us ? 29.0e6 : 2.0e8;
    }
    auto& s = m.sections(1);
    s.i_Section_Type = 11;
    s.i_Elastic_Shape = 3;
    // Taken from table row 1, so that a changed figure above reaches both descriptions.
    s.ElasticModulus = t.SectionModulus(1);
    s.WidthTop = s.WidthBottom = t.SectionWidth(1);
    s.SectionDepthTop = s.SectionDepthBottom = us ? 0.5 : 0.0125;
    s.AreaTop = s.AreaBottom = t.SectionArea(1);
    s.InertiaTop = s.InertiaBottom = t.SectionInertia(1);
}

}  // namespace qorel::testing
