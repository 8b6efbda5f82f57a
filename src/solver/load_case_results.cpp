// Results of one load case: the chapter "Computed Values of Pile Loading and
// Deflection" (pile-head conditions, nodal results table, stress note, output
// summary), the plot records Line 9, 9a and 10, and the values that the
// pile-head summary, the stiffness matrix and the LRFD tables read afterwards.
#include "solver/load_case_results.hpp"

#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "solver/balance_check.hpp"
#include "solver/nodal_response.hpp"

namespace qorel {

namespace {

// Columns of the nodal results table by ResultColumn code: three heading
// labels, the unit label by unit system.
constexpr ColumnHeading kColumns[11] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
    {"  Eq. DLL ", " Soil Mov.", "  lb/inch ", "   kN/m   "},
};
// True for a code that names a column.
bool is_column(int code) { return code_between(code, ResultColumn::Depth, ResultColumn::SoilMovementLoad); }

// Magnitudes below 1e-20 become an exact 0.0, so 3e-21 or -3e-21 prints as a plain zero, while
// 1e-20 itself passes unchanged. A not-a-number fails the comparison and also passes through.
double zeroed(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }

// Looks at the options only, not at whether the case has profile points. A case without points
// still counts here, but its node movements were filled with 0.0 at set-up, so the reaction
// formula gives the same value either way.
bool soil_movement_set() {
    const auto& o = model().options;
    return o.b_UseSoilMovement_ONE || o.b_UseSoilMovement_ALL;
}

// Fills the slots, field width and gap that the table heading and the rows both read, so it has to
// run before either. Both branches assign all eleven slots, which leaves nothing over from an
// earlier case.
void set_table_layout() {
    auto& s = model().settings;
    if (model().options.b_PrintNarrowReport) {
        using enum ResultColumn;
        // Six columns of width 11 with a gap of 2 give 6 x 13 = 78 characters, which stays within
        // the 80-character rules of the report. The array counts from 0 and the slots from 1,
        // hence codes[k - 1] below.
        const ResultColumn codes[11] = {Depth, Deflection, Moment, Shear, SoilReaction, Stiffness, None, None, None, None, None};
        for (int k = 1; k <= 11; ++k) s.i_Result_Column(k) = code_of(codes[k - 1]);
        s.i_Result_Field_Width = 11;
        s.i_Result_Gap = 2;
    } else {
        // every column in code order, the soil movement load only with a soil movement
        for (int k = 1; k <= 10; ++k) s.i_Result_Column(k) = k;
        // With widths of 10 and gaps of 1, a row takes 9 x 11 + 10 = 109 characters without this
        // column and 120 with it.
        s.i_Result_Column(11) = code_of(soil_movement_set() ? ResultColumn::SoilMovementLoad : ResultColumn::None);
        s.i_Result_Field_Width = 10;
        s.i_Result_Gap = 1;
    }
}

void write_heading(int c) {
    auto& m = model();
    auto& rep = report();
    rep.empty(2);
    rep.line(std::string(80, '-'));
    rep.blank(17).text("Computed Values of Pile Loading and Deflection").end_line();
    if (m.options.b_UseLRFD) {
        rep.blank(17).text("for Lateral Loading for LRFD Load Case Number ").int0(c).end_line();
        rep.line(std::string(80, '-'));
        rep.empty();
        rep.empty();
        rep.text("Load Case No. ").int0(c).text(":  ").text(m.lrfd_combinations.LrfdCombinationName(c)).end_line();
        rep.empty(2);
    } else {
        rep.blank(19).text("for Lateral Loading for Load Case Number ").int0(c).end_line();
        rep.line(std::string(80, '-'));
        rep.empty();
    }
}

// One value line of the pile-head block: label, "= " from column 56, value, unit.
enum class Form { Fixed1, Fixed3, Fixed6, Sci3 };
// The column jump lines up the equals signs whatever the length of the label, so labels may differ
// in length as long as they end before column 56. The unit text brings its own leading blank.
void value_line(std::string_view label, double v, Form form, std::string_view unit) {
    auto& rep = report();
    rep.text(label).col(56).text("= ");
    switch (form) {
        case Form::Fixed1: rep.fixed(v, 12, 1); break;
        case Form::Fixed3: rep.fixed(v, 12, 3); break;
        case Form::Fixed6: rep.fixed(v, 12, 6); break;
        case Form::Sci3: rep.sci(v, 12, 3); break;
    }
    rep.text(unit).end_line();
}

// Prints the input values of the case, not the solved ones. The meaning of load1 and load2 follows
// the load type in the same pairing as Set_Pile_Head_Condition, so a new load type has to be added
// in both places. An unknown type prints nothing.
void write_head_conditions(int c) {
    auto& m = model();
    auto& rep = report();
    const auto& lc = m.load_cases;
    const bool us = us_customary_units();
    const double load1 = lc.LoadCase_Load1(c), load2 = lc.LoadCase_Load2(c), axial = lc.LoadCase_AxialLoad(c);
    // Kilonewtons get three decimals because the unit is much larger: 0.001 kN is about 0.2 lb,
    // comparable to the one decimal given to pounds.
    const Form force = us ? Form::Fixed1 : Form::Fixed3;
    switch (static_cast<HeadCondition>(lc.i_LoadCase_Type_BC(c))) {
        case HeadCondition::ShearMoment:
            rep.line("Pile-head conditions are Shear and Moment (Loading Type 1)");
            rep.empty();
            value_line("Shear force at pile head           ", load1, force, us ? " lbs" : " kN");
            value_line("Applied moment at pile head        ", load2, force, us ? " in-lbs" : " kN-m");
            value_line("Axial thrust load on pile head     ", axial, force, us ? " lbs" : " kN");
            rep.empty();
            break;
        case HeadCondition::ShearSlope:
            rep.line("Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
            rep.empty();
            value_line("Shear force at pile head", load1, Form::Fixed1, us ? " lbs" : " kN");
            value_line("Rotation of pile head   ", load2, Form::Sci3, " radians");
            value_line("Axial load at pile head ", axial, Form::Fixed1, us ? " lbs" : " kN");
            rep.empty();
            // The tolerance only selects the remark that is printed; the solution used the slope
            // as it was entered.
            if (std::fabs(load2) < 1e-10)
                rep.line("(Zero slope for this load indicates fixed-head conditions)");
            else
                rep.line("(Non-zero slope for this load does indicates rotated pile-head condition)");
            rep.empty();
            break;
        case HeadCondition::ShearRotStiffness:
            rep.line("Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
            value_line("Shear force at pile head", load1, force, us ? " lb" : " kN");
            value_line("Rotational stiffness    ", load2, force, us ? " in-lb/rad" : " kN-m/rad");
            value_line("Axial load at pile head ", axial, force, us ? " lbs" : " kN");
            rep.empty();
            break;
        case HeadCondition::DeflectionMoment:
            rep.line("Pile-head conditions are Displacement and Moment (Loading Type 4)");
            value_line("Displacement of pile head", load1, Form::Fixed6, us ? " inches" : " meters");
            value_line("Moment at pile head      ", load2, force, us ? " in-lbs" : " kN-m");
            value_line("Axial load at pile head  ", axial, force, us ? " lbs" : " kN");
            rep.empty();
            break;
        case HeadCondition::DeflectionSlope:
            rep.line("Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
            value_line("Displacement of pile head", load1, Form::Fixed6, us ? " inches" : " meters");
            value_line("Rotation of pile head    ", load2, Form::Sci3, " radians");
            value_line("Axial load on pile head  ", axial, force, us ? " lbs" : " kN");
            rep.empty();
            break;
        default:
            break;
    }
}

// The report is written from left to right, so the outer loop runs over the heading lines and the
// inner one over the slots. Each column therefore contributes one piece to each line.
void write_table_heading() {
    auto& m = model();
    const auto& s = m.settings;
    for (int line = 1; line <= 4; ++line) {
        if (line == 3 && !known_units()) continue;
        for (int slot = 1; slot <= 11; ++slot) {
            const int code = s.i_Result_Column(slot);
            // Skips the unused slots and also guards the table lookup below: column codes count
            // from 1 and kColumns from 0, so code 1 reads element 0.
            if (!is_column(code)) continue;
            Write_Column_Heading(kColumns[code - 1], line, us_customary_units(), s.i_Result_Field_Width);
            Write_Blanks(s.i_Result_Gap);
        }
        End_Report_Line();
    }
}

// Value of column `code` at node i.
double column_value(int code, int i) {
    auto& m = model();
    const auto& nodes = m.nodes;
    const int n = m.grid.i_Number_of_Nodes;
    switch (static_cast<ResultColumn>(code)) {
        // Depths are held in inches in US units and shown in feet, so 120 in prints as 10. SI
        // depths are shown as held, in meters.
        case ResultColumn::Depth: return us_customary_units() ? m.grid.XNode(i) / 12.0 : m.grid.XNode(i);
        case ResultColumn::Deflection: return zeroed(nodes.YAtNode(i));
        // Moment, shear, slope and stress come from the response record and not from the argument
        // i. The caller must have run Compute_Nodal_Response for this same node just before, or
        // the row mixes two nodes.
        case ResultColumn::Moment: return zeroed(m.response.rd_Node_M);
        case ResultColumn::Shear: return zeroed(m.response.rd_Node_V);
        case ResultColumn::Slope: return m.response.rd_Node_Slope;
        case ResultColumn::Stress: return m.response.rd_Node_Stress;
        case ResultColumn::Stiffness: return nodes.EIAtNode(i);
        case ResultColumn::SoilReaction: return zeroed(nodes.PAtNode(i));
        case ResultColumn::SoilSpring: {
            // Es h, halved at the head and the tip (half a tributary length)
            const double spring = nodes.EsAtNode(i) * m.grid.rd_Increment_Length;
            // With Es = 1000 and h = 12, an inner node shows 12000 and the head and tip nodes show
            // 6000.
            return (i == 1 || i == n) ? spring / 2.0 : spring;
        }
        case ResultColumn::DistributedLoad: return nodes.Q2AtNode(i);
        // The part of the total node load beyond the distributed load: a total of 120 with a
        // distributed load of 50 shows 70 here.
        case ResultColumn::SoilMovementLoad: return nodes.QAtNode(i) - nodes.Q2AtNode(i);
        default: return 0.0;
    }
}

// Walks the same slots as write_table_heading, with the same skip rule, which keeps the values
// under their headings.
void write_table_row(int i) {
    const auto& s = model().settings;
    for (int slot = 1; slot <= 11; ++slot) {
        const int code = s.i_Result_Column(slot);
        if (!is_column(code)) continue;
        // the load columns close the row: no gap after them, and the soil
        // movement load takes its gap before it
        const bool load_column = code == code_of(ResultColumn::DistributedLoad) || code == code_of(ResultColumn::SoilMovementLoad);
        // The distributed load before this column wrote no gap after itself, so the gap is made up
        // here. The column then starts after 109 + 1 = 110 characters, just where its heading
        // starts after ten headings of 10 + 1.
        if (code == code_of(ResultColumn::SoilMovementLoad)) Write_Blanks(s.i_Result_Gap);
        Write_Real_Auto_Format(column_value(code, i), s.i_Result_Field_Width);
        if (!load_column) Write_Blanks(s.i_Result_Gap);
    }
    End_Report_Line();
}

// Reads the response record and the stored soil reaction, so it must follow both for the node.
// Unlike the report table, it keeps the depth in inches in US units.
void write_plot_line_10(int i) {
    auto& m = model();
    const auto& nodes = m.nodes;
    auto& out = plot();
    out.sci(m.grid.XNode(i), 15, 7)
        .sci(zeroed(nodes.YAtNode(i)), 15, 7)
        .sci(zeroed(m.response.rd_Node_M), 15, 7)
        .sci(zeroed(m.response.rd_Node_V), 15, 7)
        .sci(zeroed(nodes.PAtNode(i)), 15, 7)
        .sci(nodes.EIAtNode(i), 15, 7);
    // The six values take 6 x 15 = 90 characters, so the label at column 105 stays clear of them.
    out.col(105).text("Line 10(").integer(i, 3);
    if (us_customary_units())
        out.text(") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)");
    else
        out.text(") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
    out.end_line();
}

void write_stress_note() {
    auto& m = model();
    // One section that is not elastic is enough for the longer note.
    bool all_elastic = true;
    for (int s = 1; s <= m.pile.i_Number_of_Sections && s <= 20; ++s)
        if (m.sections(s).i_Section_Type != i_Type_Elastic) all_elastic = false;
    auto& rep = report();
    rep.empty();
    if (!all_elastic) {
        rep.line("* This analysis computed pile response using nonlinear moment-curvature rela-  ");
        rep.line("  tionships. Values of total stress due to combined axial and bending stresses ");
        rep.line("  are computed only for elastic sections only and do not equal the actual      ");
        rep.line("  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
        rep.line("  polated from the output for nonlinear bending properties relative to the     ");
        rep.line("  magnitude of bending moment developed in the pile.");
    } else {
        rep.line("* The above values of total stress are combined axial and bending stresses. ");
    }
    rep.empty();
}

// The maxima, their depths and the head slope must already be final, so this runs after the node
// loop. The maxima keep their sign.
void write_output_summary(int c, int iterations) {
    auto& m = model();
    const auto& r = m.response;
    const bool us = us_customary_units();
    auto& rep = report();
    auto line = [&](std::string_view label, double v, std::string_view unit) {
        rep.text(label);
        Write_Real_Auto_Format(v, 14);
        rep.text(unit).end_line();
    };
    rep.empty();
    rep.text("Output Summary for Load Case No. ").int0(c).text(":").end_line();
    rep.empty();
    line("Pile-head deflection             = ", m.nodes.YAtNode(1), us ? " inches" : " meters");
    line("Computed slope at pile head      = ", r.rd_Head_Slope, " radians");
    line("Maximum bending moment           = ", r.rd_Max_Moment, us ? " inch-lbs" : " kN-m");
    line("Maximum shear force              = ", r.rd_Max_Shear, us ? " lbs" : " kN");
    line("Depth of maximum bending moment  = ", us ? r.rd_X_Max_Moment / 12.0 : r.rd_X_Max_Moment,
         us ? " feet below pile head" : " meters below pile head");
    line("Depth of maximum shear force     = ", us ? r.rd_X_Max_Shear / 12.0 : r.rd_X_Max_Shear,
         us ? " feet below pile head" : " meters below pile head");
    rep.text("Number of iterations             = ");
    Write_Integer(iterations, 14);
    End_Report_Line();
    // Zero deflection points: node pairs (k, k+1), k = 1..n, of strictly
    // opposite signs; the last pair uses the node below the tip.
    const auto& y = m.nodes.YAtNode;
    // Deflections of 0.5, 0.1, -0.02, -0.01 and 0.003 count two crossings: one between the second
    // and third value, one between the last two.
    int crossings = 0;
    for (int k = 1; k <= m.grid.i_Number_of_Nodes; ++k)
        if ((y(k) > 0.0 && y(k + 1) < 0.0) || (y(k) < 0.0 && y(k + 1) > 0.0)) ++crossings;
    rep.text("Number of zero deflection points = ");
    Write_Integer(crossings, 14);
    End_Report_Line();
    rep.empty();
}

}  // namespace

// The node loop below is one chain: response, maxima, soil reaction, balance check, storage by
// case, plot record, table row. Each step uses what the earlier ones stored, so their order
// matters. The plot records and stored results are produced even when only a summary is printed;
// the print options affect the report alone.
void Write_Load_Case_Results(int c, int iterations, bool completed) {
    auto& m = model();
    auto& res = m.results;
    auto& out = m.response;
    auto& nodes = m.nodes;
    const bool printing = !m.options.b_PrintSummaryOnly;
    const bool table = printing && m.options.i_Analysis_Type >= m.codes.i_Analysis_With_EI;

    res.i_LoadCase_Completion(c) = completed ? 1 : 0;
    // A case without solution gets no heading here, because its error block has already written
    // one.
    if (completed && printing) write_heading(c);

    if (c == 1) {
        plot().integer(m.load_cases.i_Number_of_Load_Cases, 5).integer(m.grid.i_Number_of_Nodes, 5).integer(m.units.IUNITS, 5);
        plot().col(105).text("Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI").end_line();
    }
    plot().integer(c, 5).integer(completed ? 1 : 0, 5);
    plot().col(105).text("Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed").end_line();
    // The stored results of this case slot keep their earlier contents from here on. The
    // completion code 0 set above is what marks them as not belonging to this case.
    if (!completed) return;

    if (printing) write_head_conditions(c);

    // The search in the loop replaces a maximum only by a strictly larger magnitude, so each one
    // has to start from zero for the case.
    out.rd_Max_Moment = 0.0;
    out.rd_Max_Shear = 0.0;
    out.rd_Max_Stress = 0.0;
    // A case whose moments or shears are all zero must not report the depth of an earlier case.
    out.rd_X_Max_Moment = 0.0;
    out.rd_X_Max_Shear = 0.0;
    m.balance.rd_Max_Moment_Imbalance = 0.0;
    m.balance.rd_Max_Force_Imbalance = 0.0;
    m.balance.i_Node_Max_Moment_Imbalance = 0;
    m.balance.i_Node_Max_Force_Imbalance = 0;
    // Must come before the first heading or row of the case, since both take their columns from
    // these settings.
    set_table_layout();
    if (table) write_table_heading();

    const int n = m.grid.i_Number_of_Nodes;
    const int step = m.options.i_Printing_Increment;
    const bool movement = soil_movement_set();
    for (int i = 1; i <= n; ++i) {
        // Has to be the first step for the node: the maxima, the plot record and the table columns
        // all read the moment and shear it leaves in the response record.
        Compute_Nodal_Response(i);
        const double M = out.rd_Node_M, V = out.rd_Node_V;
        const int s = m.node_sections.i_Section_of_Node(i);
        // Compared by magnitude but stored with its sign: after -500, a moment of 300 changes
        // nothing and 600 takes over. On equal magnitudes the node nearer the head stays.
        if (std::fabs(M) > std::fabs(out.rd_Max_Moment)) {
            out.rd_Max_Moment = M;
            out.rd_X_Max_Moment = m.grid.XNode(i);
        }
        if (std::fabs(V) > std::fabs(out.rd_Max_Shear)) {
            out.rd_Max_Shear = V;
            out.rd_X_Max_Shear = m.grid.XNode(i);
        }
        // A node with a section number outside 1 to 20 still counts for the maxima of the whole
        // pile, but is left out of the maxima by section, which are held for 20 sections.
        if (s >= 1 && s <= 20) {
            // These maxima are not reset here. Solve_Load_Case sets them to zero before the call;
            // without that, a larger value from an earlier use of the case slot would remain.
            if (std::fabs(M) > std::fabs(res.Max_Moment_Section(s, c))) {
                res.Max_Moment_Section(s, c) = M;
                res.i_Node_Max_Moment_Section(s, c) = i;
            }
            if (std::fabs(V) > std::fabs(res.Max_Shear_Section(s, c))) {
                res.Max_Shear_Section(s, c) = V;
                res.i_Node_Max_Shear_Section(s, c) = i;
            }
        }

        // Soil reaction p = -Es (y - soil movement)
        const double y = nodes.YAtNode(i);
        // The minus sign makes the reaction oppose the movement relative to the soil. With Es =
        // 200 and y = 0.5, p is -100; if the soil itself moves 0.8, p = -200 x (0.5 - 0.8) = 60
        // and the soil pushes the pile along.
        double p = movement ? -nodes.EsAtNode(i) * (y - nodes.SoilMovementAtNode(i)) : -nodes.EsAtNode(i) * y;
        // An infinite modulus times a zero deflection gives not-a-number in floating-point
        // arithmetic; a node that has not deflected is given no reaction instead. At any other
        // deflection a not-a-number is kept.
        if (std::isnan(p) && y == 0.0) p = 0.0;
        // Stored before the plot record and the table row, which read the reaction from the node
        // array.
        nodes.PAtNode(i) = p;

        // The call at node i checks the segment from node i-2 to node i-1.
        // It is made down to the tip node, so that the closing call past the
        // tip checks the last segment, from node n-1 to the tip, with the
        // moment and shear of node n-1.
        if (i <= 2)
            m.balance.Mb = M;
        else
            Verify_Force_Moment_Balance(i, 1);

        res.YAtNodeByCase(i, c) = y;
        res.MAtNodeByCase(i, c) = M;
        res.VAtNodeByCase(i, c) = V;
        res.PAtNodeByCase(i, c) = p;
        res.EIAtNodeByCase(i, c) = nodes.EIAtNode(i);
        // Node 1 is the pile head, so its shear, slope, moment and deflection are the head values
        // kept for the stiffness matrix and the summary.
        if (i == 1) {
            res.LoadCase_Vtop(c) = V;
            res.Kmatrix_Theta(c) = out.rd_Head_Slope;
            res.Kmatrix_Vtop(c) = V;
            res.Kmatrix_Mtop(c) = M;
            res.Kmatrix_Ytop(c) = y;
        }
        write_plot_line_10(i);
        // With an increment of 5, rows 1, 6, 11 and so on are printed. The tip appears only if n -
        // 1 is a multiple of the increment: for 101 nodes, 10 prints the tip but 7 ends at node
        // 99. An increment of zero or less prints only the head and avoids a remainder by zero.
        const bool printed_row = step > 0 ? (i - 1) % step == 0 : i == 1;
        if (printed_row && table) write_table_row(i);
    }

    // The last segment, down to the tip's zero moment and tip shear, and the
    // verdict on the balance of the case.
    Verify_Force_Moment_Balance(n + 1, 1);

    res.LoadCase_Ytop(c) = nodes.YAtNode(1);
    // Relies on the loop having stored the head slope at node 1.
    res.LoadCase_Rotation(c) = res.Kmatrix_Theta(c);
    res.LoadCase_Max_Moment(c) = out.rd_Max_Moment;
    res.LoadCase_Max_Shear(c) = out.rd_Max_Shear;
    res.LoadCase_X_Max_Moment(c) = out.rd_X_Max_Moment;
    res.LoadCase_X_Max_Shear(c) = out.rd_X_Max_Shear;

    // The note explains the asterisk in the unit of the stress column. The narrow layout has no
    // stress column, so it gets no note.
    if (printing && m.options.i_Analysis_Type == m.codes.i_Analysis_With_EI && !m.options.b_PrintNarrowReport) write_stress_note();
    if (printing) write_output_summary(c, iterations);
}

}  // namespace qorel
