// Report tables of the moment-curvature analysis: the concrete properties,
// the thrust levels, the run-message definitions, and per thrust level a
// table of the curve with columns chosen by the section kind.
#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "section/mphi_output.hpp"

namespace qorel {

namespace {

// Heading texts of the 14 column kinds: rows 1 and 2, US and SI unit rows.
const ColumnHeading kColumns[15] = {
    {"", "", "", ""},
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conf ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
};

// Starts the value at column 56 and gives it a width of 12, so that the figures of the chapter
// line up under labels of different length.
void value_line(const char* label, double v, const std::string& unit) {
    auto& rep = report();
    rep.text(label).col(56).text("= ");
    Write_Real_Auto_Format(v, 12);
    // A quantity without a unit, such as a strain, passes an empty string and gets its line ended
    // here instead of a unit label.
    if (unit.empty()) End_Report_Line();
    else Write_Unit_Label(unit);
}

// Value of column kind k at point (p, t).
double column_value(int k, int p, int t) {
    // Every lookup takes the curve point first and the thrust level second. The caller filters out
    // kinds outside 1 to 14 and handles the run messages itself before it gets here.
    const auto& cv = model().bending.curves;
    using enum MPhiColumn;
    switch (static_cast<MPhiColumn>(k)) {
        case Curvature: return cv.MPhi_Curvature(p, t);
        case Moment: return cv.MPhi_Moment(p, t);
        case Stiffness: return cv.MPhi_EI(p, t);
        case NeutralAxisDepth: return cv.MPhi_NA_Depth(p, t);
        case CompressionStrain: return cv.MPhi_Strain_Top(p, t);
        case TensionStrain: return cv.MPhi_Strain_Bottom(p, t);
        case ConcreteStress: return cv.MPhi_Max_Conc_Stress(p, t);
        case SteelStress: return cv.MPhi_Max_Steel_Stress(p, t);
        case CasingStress: return cv.MPhi_Max_Casing_Stress(p, t);
        case CoreStress: return cv.MPhi_Max_Core_Stress(p, t);
        // Steel sections have no stress table of their own: Record_Slice_Maxima puts the pipe or
        // H-pile stress into the casing table, and the total-stress column reads it back from
        // there.
        case TotalStress: return cv.MPhi_Max_Casing_Stress(p, t);
        case ConfinedStress: return cv.MPhi_Max_Confined_Stress(p, t);
        case CoverStress: return cv.MPhi_Max_Cover_Stress(p, t);
        default: return 0.0;  // the run messages are text
    }
}

// Layout row of the section; false when the section matches none.
bool section_layout(Table<int, 1, 12>& layout, int& count) {
    using enum SectionKind;
    using C = MPhiColumn;
    // Bars means exactly the ReinforcingBars class, while strands covers every class numbered
    // above it. A class numbered below it sets neither flag and can match only the branches that
    // test the section kind alone.
    const int cls = model().section_control.i_Section_Class;
    const bool bars = cls == static_cast<int>(SectionClass::ReinforcingBars);
    const bool strands = cls > static_cast<int>(SectionClass::ReinforcingBars);
    // The order in each of these lists is the left-to-right order of the printed columns. The
    // count set beside the list in the branches below must equal its length, since the copy loop
    // relies on it.
    static const C basic[] = {C::Curvature, C::Moment, C::Stiffness, C::NeutralAxisDepth, C::CompressionStrain,
                              C::TensionStrain, C::ConcreteStress, C::SteelStress, C::RunMessages};
    static const C casing[] = {C::Curvature, C::Moment, C::Stiffness, C::NeutralAxisDepth, C::CompressionStrain,
                               C::TensionStrain, C::ConcreteStress, C::SteelStress, C::CasingStress, C::RunMessages};
    static const C cored[] = {C::Curvature, C::Moment, C::Stiffness, C::NeutralAxisDepth, C::CompressionStrain,
                              C::TensionStrain, C::ConcreteStress, C::SteelStress, C::CasingStress, C::CoreStress,
                              C::RunMessages};
    static const C steel[] = {C::Curvature, C::Moment, C::Stiffness, C::NeutralAxisDepth, C::TotalStress, C::RunMessages};
    static const C confined[] = {C::Curvature, C::Moment, C::Stiffness, C::NeutralAxisDepth, C::CompressionStrain,
                                 C::TensionStrain, C::ConfinedStress, C::CoverStress, C::SteelStress, C::RunMessages};
    const C* row = nullptr;
    // Several section kinds share this layout, some only when they hold strands. The kind and the
    // class are therefore tested together, and a pair that fits no branch makes the function
    // return false.
    if ((working_section_is({i_Square_Pile, i_Drilled_Shaft}) && bars) ||
        (working_section_is({i_Square_Pile, i_Square_Pile_with_Core, i_Drilled_Shaft, i_Drilled_Shaft_with_Pipe,
                             i_Noncircular_Pile, i_Composite_Pile}) &&
         strands)) {
        row = basic; count = 9;
    } else if (working_section_is({i_Drilled_Shaft_with_Casing}) && bars) {
        row = casing; count = 10;
    } else if (working_section_is({i_Drilled_Shaft_with_Casing_and_Core, i_Drilled_Shaft_with_Casing_and_H_Strong_Core,
                                   i_Drilled_Shaft_with_Casing_and_H_Weak_Core})) {
        row = cored; count = 11;
    } else if (working_section_is({i_Steel_Pipe_Pile, i_Steel_H_Strong_Pile, i_Steel_H_Weak_Pile})) {
        row = steel; count = 6;
    } else if (working_section_is({i_Rectangular_Pile_Confined, i_Drilled_Shaft_Confined})) {
        row = confined; count = 10;
    } else {
        return false;
    }
    // The layout table counts from 1 and the lists from 0. Entries beyond count are not written,
    // so a caller may read only the first count of them.
    for (int i = 1; i <= count; ++i) layout(i) = static_cast<int>(row[i - 1]);
    return true;
}

// Largest signed value over the slices.
double largest(const SliceTable& a) {
    // Compression is positive, so this gives the highest compression. If every slice is in tension
    // it gives the mildest tension: -3, -1 and -2 yield -1. Slice 1 is read without a check, so
    // the section needs at least one slice.
    const int N = model().section_control.i_Number_of_Slices;
    double v = a(1);
    for (int i = 2; i <= N; ++i) v = std::fmax(v, a(i));
    return v;
}

// Value of the first slice with the largest magnitude, with its sign.
double largest_magnitude(const SliceTable& a) {
    const int N = model().section_control.i_Number_of_Slices;
    double v = a(1);
    // The strict comparison keeps the earlier slice on a tie: stresses of -40, 40 and 10 return
    // -40. The sign survives because only the comparison uses magnitudes.
    for (int i = 2; i <= N; ++i)
        if (std::fabs(a(i)) > std::fabs(v)) v = a(i);
    return v;
}

// Bar or strand stress of the first slice holding bar area with the largest
// magnitude, with its sign; slices of concrete alone carry no steel.
double largest_bar_stress() {
    const auto& sl = model().bending.slices;
    const int N = model().section_control.i_Number_of_Slices;
    double v = 0.0;
    bool found = false;
    for (int i = 1; i <= N; ++i) {
        // Testing for an area above zero, then negating, also skips a slice whose area is not a
        // number.
        if (!(sl.RebarSliceArea(i) > 0.0)) continue;
        if (!found || std::fabs(sl.RebarSliceStress(i)) > std::fabs(v)) v = sl.RebarSliceStress(i);
        found = true;
    }
    // A section without any bar area returns the initial 0.0.
    return v;
}

}  // namespace

// A steel section leaves the report untouched. A concrete section gets the chapter title before
// its concrete model is checked, so a model other than ConcreteModel::Concrete shows the title
// without values.
void Write_Concrete_Properties() {
    const auto& m = model();
    if (m.section_control.i_Section_Material == static_cast<int>(SectionMaterial::Steel)) return;
    auto& rep = report();
    rep.empty();
    rep.line("Concrete Properties:");
    rep.line("--------------------");
    rep.empty();
    if (m.section_control.i_Concrete_Model != static_cast<int>(ConcreteModel::Concrete)) return;
    const bool us = section_us_customary_units();
    // In US units the section stresses are held in a unit 1000 times larger than the one printed,
    // so an rd_fc of 4.0 appears as 4000. The factor and the unit label depend on the same flag
    // and must change together; SI values are printed as stored.
    const double k = us ? 1000.0 : 1.0;
    const std::string stress = us ? m.units.c_Unit_Stress : m.work.c_Sect_Unit_Stress;
    const auto& st = m.bending.state;
    value_line("Compressive Strength of Concrete", m.work.rd_fc * k, stress);
    value_line("Modulus of Elasticity of Concrete", st.rd_Ec * k, stress);
    value_line(m.section_control.i_Section_Class == static_cast<int>(SectionClass::ReinforcingBars) ? "Modulus of Rupture of Concrete"
                                                      : "Modulus of Rupture of Prestressed Concrete",
               st.rd_fr * k, stress);
    // Strains are dimensionless and must not take the factor k.
    value_line("Compression Strain at Peak Stress", st.rd_Eps0, "");
    value_line("Tensile Strain at Fracture of Concrete", st.rd_Eps_Crack, "");
    value_line("Maximum Coarse Aggregate Size", m.work.rd_Aggregate_Size, m.work.c_Sect_Unit_Length);
}

void Write_Thrust_Table() {
    const auto& m = model();
    auto& rep = report();
    rep.line("   Number     Axial Thrust Force");
    rep.col(20).text(fmt::trim_right(m.work.c_Sect_Unit_Force));
    rep.end_line();
    rep.line("   ------     ------------------");
    // The second bound keeps the loop inside the thrust table when the saved count is larger than
    // the number of levels it holds.
    for (int t = 1; t <= m.section_control.i_Num_Thrusts_Saved && t <= kThrustLevels; ++t) {
        rep.integer(t, 7).blank(9).fixed(m.section_control.AxialThrustSaved(t), 12, 3);
        rep.end_line();
    }
}

void Write_Run_Message_Definitions(int& mode) {
    const auto& m = model();
    // Only mode 1 writes the definitions, and a summary-only report leaves them out along with the
    // table heading, which makes the same test.
    if (mode != 1 || m.options.b_PrintSummaryOnly) return;
    auto& rep = report();
    if (m.section_control.i_Section_Material != code_of(SectionMaterial::Steel)) {
        rep.empty(2);
        rep.line("Definitions of Run Messages and Notes:");
        rep.line("--------------------------------------");
        rep.empty();
        rep.line("  C = concrete in section has cracked in tension.");
        // Y and Z share one character position in the table rows, so a point can show only one of
        // them, while C and T each have a position of their own.
        rep.line("  Y = stress in reinforcing steel has reached yield stress.");
        rep.line("  T = ACI 318 criteria for tension-controlled section met, tensile strain in ");
        rep.line("      reinforcement exceeds 0.005 while simultaneously compressive strain in ");
        rep.line("      concrete more than 0.003. See ACI 318, Section 10.3.4.");
        rep.line("  Z = depth of tensile zone in concrete section is less than 10 percent of ");
        rep.line("      section depth.");
        rep.empty();
        rep.line("Bending Stiffness (EI) = Computed Bending Moment / Curvature.");
        rep.line("Position of neutral axis is measured from edge of compression side of pile.");
        // This sign rule is what readers need for the stress columns, where steel and casing
        // values are printed with their sign.
        rep.line("Compressive stresses and strains are positive in sign.");
        rep.line("Tensile stresses and strains are negative in sign.");
    } else {
        rep.empty();
        rep.line("Definition of Run Messages:");
        rep.empty();
        rep.blank(3).text("Y = part of pipe section has yielded.");
        rep.end_line();
    }
}

// Besides printing, this sets the column kinds, the number width and the blank count that
// Write_MPhi_Table_Rows reads. It must therefore run before the rows of a table, with
// i_MPhi_Thrust already set to the level being printed.
void Write_MPhi_Table_Heading(int& mode) {
    auto& m = model();
    if (mode != 1 || m.options.b_PrintSummaryOnly) return;
    auto& cv = m.bending.curves;
    auto& rep = report();
    rep.empty(2);
    rep.text("Axial Thrust Force = ").fixed(m.section_control.AxialThrustSaved(cv.i_MPhi_Thrust), 10, 3).text(" ")
        .text(m.work.c_Sect_Unit_Force);
    rep.end_line();
    rep.empty();
    // These are the spacings of the full table. Nine columns, eight of them numbers, take 8 x (13
    // + 1) + 3 = 115 characters.
    cv.i_MPhi_Blank_Count = 1;
    cv.i_MPhi_Real_Width = 13;
    Table<int, 1, 12> layout;
    int count = 0;
    if (!section_layout(layout, count)) return;
    // Clearing removes what a longer earlier table left behind: after an 11-column layout, a
    // 6-column one would otherwise keep kinds in places 7 to 11 and print them.
    cv.i_MPhi_Column_Kind.fill(0);
    // The narrow report uses the same five columns for every section that has a layout and drops
    // the strain and stress columns. Its wider spacing gives 4 x (16 + 3) + 3 = 79 characters.
    if (m.options.b_PrintNarrowReport) {
        using C = MPhiColumn;
        const C narrow[] = {C::Curvature, C::Moment, C::Stiffness, C::NeutralAxisDepth, C::RunMessages};
        for (int j = 0; j < 5; ++j) cv.i_MPhi_Column_Kind(j + 1) = static_cast<int>(narrow[j]);
        cv.i_MPhi_Real_Width = 16;
        cv.i_MPhi_Blank_Count = 3;
    } else {
        for (int j = 1; j <= count; ++j) cv.i_MPhi_Column_Kind(j) = layout(j);
    }
    Write_MPhi_Heading_Rows();
}

void Write_MPhi_Heading_Rows() {
    const auto& m = model();
    const auto& cv = m.bending.curves;
    auto& rep = report();
    const bool us = us_customary_units();
    // Rows 1 and 2 carry the names, row 3 the unit and row 4 the underline, as the texts of the
    // message column show.
    for (int row = 1; row <= 4; ++row) {
        for (int j = 1; j <= 14; ++j) {
            const int k = cv.i_MPhi_Column_Kind(j);
            // Unused places hold kind 0 and are passed over without leaving a gap. The test also
            // keeps the index inside kColumns, whose entry 0 is only a filler.
            if (k < 1 || k > 14) continue;
            const ColumnHeading& c = kColumns[k];
            // The message column is three characters wide and takes neither the number width nor
            // the blanks after it, matching the three flags in each row.
            if (k == static_cast<int>(MPhiColumn::RunMessages)) {
                rep.text(row == 1 ? c.line1 : row == 2 ? c.line2 : row == 3 ? "   " : "---");
                continue;
            }
            Write_Column_Heading(c, row, us, cv.i_MPhi_Real_Width);
            Write_Blanks(cv.i_MPhi_Blank_Count);
        }
        End_Report_Line();
    }
}

void Write_MPhi_Table_Rows(int t) {
    const auto& cv = model().bending.curves;
    auto& rep = report();
    // A level without points prints no rows.
    for (int p = 1; p <= cv.i_MPhi_Num_Points(t); ++p) {
        for (int j = 1; j <= 12; ++j) {
            const int k = cv.i_MPhi_Column_Kind(j);
            if (k < 1 || k > 14) continue;
            if (k == static_cast<int>(MPhiColumn::RunMessages)) {
                // The closing zero makes the three flags a C string. A flag must hold a blank when
                // it is not raised, because a zero character would cut off the ones after it.
                const char msg[4] = {cv.c_MPhi_Msg_C(p, t), cv.c_MPhi_Msg_YZ(p, t), cv.c_MPhi_Msg_T(p, t), 0};
                rep.text(msg);
                continue;
            }
            // Width and blanks must be the same ones the heading used, or the figures drift away
            // from their titles.
            Write_Real_Auto_Format(column_value(k, p, t), cv.i_MPhi_Real_Width);
            Write_Blanks(cv.i_MPhi_Blank_Count);
        }
        End_Report_Line();
    }
}

void Write_Curve_Point_Warning(int t) {
    // The point limit goes first and the thrust level second, the order in which the message
    // receives its values.
    Raise_Error(ErrorId::WarnCurvePointLimit, {model().section_control.i_Max_Curve_Points, t});
}

// Reads the slice stresses as they stand, so it must be called while they still belong to the
// current point and before another force evaluation replaces them.
void Record_Slice_Maxima() {
    auto& m = model();
    auto& cv = m.bending.curves;
    const auto& sl = m.bending.slices;
    const int p = cv.i_MPhi_Point, t = cv.i_MPhi_Thrust;
    using enum SectionKind;
    const int cls = m.section_control.i_Section_Class;
    const bool bars = cls == static_cast<int>(SectionClass::ReinforcingBars);
    // Concrete is recorded by its highest compression, but bars, casing and core by magnitude,
    // since steel may be stressed hardest in tension.
    auto conc = [&] { cv.MPhi_Max_Conc_Stress(p, t) = largest(sl.ConcreteSliceStress); };
    auto steel = [&] { cv.MPhi_Max_Steel_Stress(p, t) = largest_bar_stress(); };
    auto casing = [&] { cv.MPhi_Max_Casing_Stress(p, t) = largest_magnitude(sl.CasingSliceStress); };
    auto core = [&] { cv.MPhi_Max_Core_Stress(p, t) = largest_magnitude(sl.CoreSliceStress); };
    // Strands are tested first and settle the matter for every section kind, so the branches below
    // see only sections with bars or a lower class.
    if (cls > static_cast<int>(SectionClass::ReinforcingBars)) {
        conc(); steel();
    } else if (working_section_is({i_Square_Pile, i_Drilled_Shaft}) && bars) {
        conc(); steel();
    } else if (working_section_is({i_Drilled_Shaft_with_Casing}) && bars) {
        conc(); steel(); casing();
    } else if (working_section_is({i_Drilled_Shaft_with_Casing_and_Core})) {
        conc(); steel(); casing(); core();
    } else if (working_section_is({i_Steel_Pipe_Pile})) {
        casing();
    } else if (working_section_is({i_Rectangular_Pile_Confined, i_Drilled_Shaft_Confined})) {
        // Confined sections record core and cover concrete separately and leave the general
        // concrete table alone, in line with their column layout.
        cv.MPhi_Max_Confined_Stress(p, t) = largest(sl.ConfinedCoreSliceStress);
        cv.MPhi_Max_Cover_Stress(p, t) = largest(sl.CoverSliceStress);
        steel();
    } else if (working_section_is({i_Drilled_Shaft_with_Casing_and_H_Strong_Core, i_Drilled_Shaft_with_Casing_and_H_Weak_Core})) {
        core(); casing(); steel(); conc();
    } else if (working_section_is({i_Steel_H_Strong_Pile, i_Steel_H_Weak_Pile})) {
        // An H pile has its stresses in the core slices, yet they are stored in the casing table
        // because the total-stress column reads that one.
        cv.MPhi_Max_Casing_Stress(p, t) = largest_magnitude(sl.CoreSliceStress);
    }
}

}  // namespace qorel
