// Axial capacities. Compression: Pn = 0.85 f'c Ac + fy As (+ fy of the steel
// parts times their areas); tension: Tn = -(sum fy A of the steel); cracking
// load Pcr = eps_cr (sum E A of all parts), the tension that brings the
// transformed section to the cracking strain of the concrete.
#include "section/axial_capacities.hpp"

#include <cmath>

#include "core/codes.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

// The fixed column for the equals sign lines up the compression and tension results, whose labels
// differ in length.
void capacity_line(const char* label, double v) {
    report().text(label).col(56).text("= ").fixed(v, 12, 3).text(" ").text(model().work.c_Sect_Unit_Force);
    report().end_line();
}

// Sums the individual bars, so mixed sizes are handled; without bars the result is 0. The loop
// stops at entry 300 even if NumBars is larger.
double bar_area() {
    const auto& w = model().work;
    double As = 0.0;
    for (int i = 1; i <= w.NumBars && i <= 300; ++i) As += w.rd_Bar_Area(i);
    return As;
}

constexpr const char* kConcreteLabel = "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";
constexpr const char* kSteelLabel = "Nom. Axial Structural Capacity = Fy As";

}  // namespace

// Works from the section data already set in the work area: the section kind selects the formula,
// and the result is stored and printed as a positive number. The heading is written before the
// kind is examined, so a kind without a formula leaves the heading alone and the stored capacity
// unchanged.
void Write_Axial_Structural_Capacities() {
    auto& m = model();
    auto& w = m.work;
    auto& st = m.bending.state;
    using enum SectionKind;
    const SectionKind kind = working_section_kind();
    const bool rc_class = m.section_control.i_Section_Class == static_cast<int>(SectionClass::ReinforcingBars);
    // Cleared first, so that steel piles and the early returns leave a bar area of zero.
    st.rd_As_Total = 0.0;
    auto& rep = report();
    rep.empty();
    rep.line("Axial Structural Capacities:");
    rep.line("----------------------------");
    rep.empty();
    // D and h are the same stored depth: h serves the rectangular kinds, D is the outside diameter
    // of the round ones.
    const double h = w.rd_Sect_Depth, b = w.rd_Sect_Width, D = w.rd_Sect_Depth, t = w.rd_Wall_Thickness;
    const double fc = w.rd_fc, fy = w.rd_fy_Bar, fys = w.rd_Steel_Fy, fycore = w.rd_Core_Fy;
    // Casing ring area: outer circle minus inner circle. With D = 36 and t = 0.5 the inner
    // diameter is 35, giving Acas of about 55.76 and Ain of about 962.11.
    const double Acas = Pi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
    const double Ain = Pi / 4 * (D - 2 * t) * (D - 2 * t);
    double Pn = 0.0;
    const char* label = kConcreteLabel;
    switch (kind) {
        case i_Square_Pile:
        case i_Rectangular_Pile_Confined: {
            const double As = st.rd_As_Total = bar_area();
            // Bars displace concrete, so their area is taken out before the 0.85 f'c term. A 14 by
            // 14 section with As = 4, f'c = 5 and fy = 60 gives 0.85 * 5 * 192 + 240 = 1056.
            Pn = 0.85 * fc * (h * b - As) + fy * As;
            break;
        }
        case i_Drilled_Shaft:
        case i_Drilled_Shaft_Confined: {
            // The shaft kinds have this formula for the reinforcing bar class alone; other classes
            // leave without a result line.
            if (!rc_class) return;
            const double As = st.rd_As_Total = bar_area();
            Pn = 0.85 * fc * (Pi * D * D / 4 - As) + fy * As;
            break;
        }
        case i_Drilled_Shaft_with_Casing: {
            const double As = st.rd_As_Total = bar_area();
            Pn = fys * Acas + 0.85 * fc * (Ain - As) + fy * As;
            break;
        }
        case i_Drilled_Shaft_with_Casing_and_Core: {
            // The pipe core's steel is its ring area, as the driver set it.
            const double As = st.rd_As_Total = bar_area();
            const double Acore = w.rd_Core_Area, Dcore = w.rd_Inner_Diameter;
            // A filled core displaces just its steel ring, while a hollow one takes out the whole
            // circle of diameter Dcore, so the void is not counted as concrete. With Ain = 962.11,
            // As = 10, Acore = 14 and Dcore = 12, Acon is 938.11 filled and about 839.01 hollow.
            const double Acon = w.b_Core_Filled ? Ain - Acore - As : Ain - Pi * Dcore * Dcore / 4 - As;
            Pn = fys * Acas + fycore * Acore + fy * As + 0.85 * fc * Acon;
            break;
        }
        case i_Drilled_Shaft_with_Casing_and_H_Strong_Core:
        case i_Drilled_Shaft_with_Casing_and_H_Weak_Core: {
            const double As = st.rd_As_Total = bar_area();
            // The area of an H core is held in the steel area, not in the core area that the pipe
            // core uses.
            const double Acore = w.rd_Steel_Area;
            Pn = fys * Acas + fycore * Acore + 0.85 * fc * (Ain - Acore - As) + fy * As;
            break;
        }
        case i_Steel_Pipe_Pile:
        case i_Steel_H_Strong_Pile:
        case i_Steel_H_Weak_Pile:
            Pn = fys * w.rd_Steel_Area;
            label = kSteelLabel;
            break;
        default:
            return;
    }
    w.rd_Nominal_Comp_Capacity = Pn;
    capacity_line(label, Pn);
}

// Derives the concrete's cracking strain, then the cracking load and the tensile capacity, both
// negative because tension is negative here. Bar and casing areas are worked out afresh, so it
// does not depend on Write_Axial_Structural_Capacities having run.
void Compute_Tensile_Capacity() {
    auto& m = model();
    auto& w = m.work;
    auto& st = m.bending.state;
    using enum SectionKind;
    const SectionKind kind = working_section_kind();
    const bool us = us_customary_units();
    const double fc = w.rd_fc;

    // unconfined concrete constants: fr = 7.5 sqrt(f'c psi), Ec = 57000 sqrt(f'c psi)
    if (us) {
        // f'c is in ksi, so 1000 f'c is in psi and the constants are divided by 1000 to give ksi.
        // For f'c = 4, q is 63.25, fr about -0.474 and Ec about 3605.
        const double q = std::sqrt(1000.0 * fc);
        st.rd_fr = -0.0075 * q;
        st.rd_Ec = 57.0 * q;
    } else {
        // f'c is in kPa; the factor brings it to psi under the root, and the constants 7.5 and
        // 57000 are scaled by 6.894757 so that fr and Ec come out in kPa.
        const double q = std::sqrt(0.145037738 * fc);
        st.rd_fr = -51.71067969876 * q;
        st.rd_Ec = 393001.165710576 * q;
    }
    st.rd_Eps0 = 1.7 * fc / st.rd_Ec;
    // Solves the parabola f = f'c (2x - x^2), x = strain / Eps0, for the stress fr. With f'c = 4
    // ksi, Eps0 is about 0.001886 and the cracking strain about -0.000115. The root needs |fr| no
    // larger than f'c, that is f'c of at least 56.25 psi.
    st.rd_Eps_Crack = -(1.0 - std::sqrt(1.0 + st.rd_fr / fc)) * st.rd_Eps0;

    // Kinds that return early or have no concrete keep this zero. A square pile needs no reset, as
    // its branch always supplies a new value.
    if (kind != i_Square_Pile) st.rd_Cracking_Load = 0.0;
    const double D = w.rd_Sect_Depth, t = w.rd_Wall_Thickness;
    const double Es = w.rd_Es_Bar, Ess = w.rd_Steel_E, Ecore = w.rd_Core_E, Ec = st.rd_Ec, ecr = st.rd_Eps_Crack;
    const double fy = w.rd_fy_Bar, fys = w.rd_Steel_Fy, fycore = w.rd_Core_Fy;
    const double Acas = Pi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
    double As = 0.0, Ac = 0.0, Pcr = 0.0, Tn = 0.0;
    bool cracking_line = true;
    switch (kind) {
        case i_Square_Pile:
        case i_Rectangular_Pile_Confined:
            As = bar_area();
            Ac = w.rd_Sect_Depth * w.rd_Sect_Width - As;
            // Steel and concrete share one strain up to cracking, so the load is that strain times
            // the summed E A. Tn leaves the concrete out and counts the bars at yield.
            Pcr = ecr * (Es * As + Ec * Ac);
            Tn = -(fy * As);
            break;
        case i_Drilled_Shaft:
        case i_Drilled_Shaft_Confined:
            if (m.section_control.i_Section_Class != static_cast<int>(SectionClass::ReinforcingBars)) return;
            As = bar_area();
            Ac = Pi * D * D / 4 - As;
            Pcr = ecr * (Es * As + Ec * Ac);
            Tn = -(fy * As);
            break;
        case i_Drilled_Shaft_with_Casing:
            As = bar_area();
            w.rd_Casing_Area = Acas;
            // Full circle less casing and bars, which equals the inner area less the bars used for
            // compression.
            Ac = Pi * D * D / 4 - Acas - As;
            Pcr = ecr * (Ess * Acas + Es * As + Ec * Ac);
            Tn = -(fys * Acas + fy * As);
            break;
        case i_Drilled_Shaft_with_Casing_and_Core:
        case i_Drilled_Shaft_with_Casing_and_H_Strong_Core:
        case i_Drilled_Shaft_with_Casing_and_H_Weak_Core: {
            As = bar_area();
            // A pipe core: its ring area; an H core: the H section.
            const bool pipe_core = kind == i_Drilled_Shaft_with_Casing_and_Core;
            const double Acore = pipe_core ? w.rd_Core_Area : w.rd_Steel_Area;
            const double Dcore = w.rd_Inner_Diameter;
            // The same distinction as in compression: a hollow pipe core removes its full circle,
            // a filled core or an H core its steel area alone.
            if (pipe_core && !w.b_Core_Filled) Ac = Pi / 4 * (D * D - Dcore * Dcore) - Acas - As;
            else Ac = Pi * D * D / 4 - Acore - Acas - As;
            // For an H core this copies the steel area into the core area; for a pipe core the
            // value is unchanged.
            w.rd_Core_Area = Acore;
            w.rd_Casing_Area = Acas;
            Pcr = ecr * (Ecore * Acore + Ess * Acas + Es * As + Ec * Ac);
            Tn = -(fycore * Acore + fys * Acas + fy * As);
            break;
        }
        case i_Steel_Pipe_Pile:
        case i_Steel_H_Strong_Pile:
        case i_Steel_H_Weak_Pile:
            // Without concrete there is nothing to crack: the line is left out, and the bar and
            // concrete areas are stored as zero.
            cracking_line = false;
            Tn = -(fys * w.rd_Steel_Area);
            break;
        default:
            return;
    }
    st.rd_As_Total = As;
    st.rd_Ac_Net = Ac;
    if (cracking_line) st.rd_Cracking_Load = Pcr;
    w.rd_Nominal_Tens_Capacity = Tn;
    if (cracking_line) capacity_line("Tensile Load for Cracking of Concrete", Pcr);
    capacity_line("Nominal Axial Tensile Capacity", Tn);
    report().empty(2);
}

}  // namespace qorel
