// Prestress of a prestressed pile section. Effective force Pe = (1 - loss) Pi
// compresses the net concrete, eps_c = Pe / (Ac Ec), and leaves the strands in
// tension, eps_s = -Pe / (As Es). The capacities follow the PCI design
// handbook equations; the moment estimate k D As fpu is a check value only.
#include "section/prestress_strains.hpp"

#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

// Passes the offending area on to the error message. Being void, it lets the caller report and
// leave in one return statement.
void area_error(ErrorId id, double value) { Raise_Error(id, {value}); }

// label, "= " at column 56, value F12.d, a blank and a unit
void value_line(const std::string& label, double v, int d, const std::string& unit) {
    auto& rep = report();
    rep.text(label).col(56).text("= ").fixed(v, 12, d);
    // Without a unit the line ends right after the number, with no trailing blank.
    if (!unit.empty()) rep.text(" ").text(unit);
    rep.end_line();
}

}  // namespace

// Needs the slice areas, moduli, strengths and prestress force in place beforehand. Strains and
// capacities are recomputed on every call, while the chapter is held back by a flag.
void Calc_Bending_Strains_Due_To_Prestressing() {
    auto& m = model();
    auto& sl = m.bending.slices;
    auto& st = m.bending.state;
    const auto& w = m.work;
    const int N = m.section_control.i_Number_of_Slices;
    const bool us = section_us_customary_units();

    m.bending.curves.i_MPhi_Point = 1;
    double Ac = 0.0, As = 0.0;
    for (int i = 1; i <= N; ++i) {
        Ac += sl.ConcreteSliceArea(i);
        As += sl.RebarSliceArea(i);
    }
    // Stored before the checks, so the strand area is available even when one of them ends the
    // calculation.
    st.rd_Strand_Area = As;
    // Both areas are divisors in the strains below, so neither may be zero.
    if (Ac <= 0.0) return area_error(ErrorId::RunPrestressConcreteArea, Ac);
    if (As <= 0.0) return area_error(ErrorId::RunPrestressSteelArea, As);
    sl.SliceStrain.fill(0.0);

    // In US units the prestress force is held in a unit 1000 times smaller than the one in the
    // stresses, and k evens this out. With Pe = 200000, Ac = 200 and Ec = 4000, eps_c = 200000 /
    // (200 x 1000 x 4000) = 0.00025.
    const double k = us ? 1000.0 : 1.0;
    // The strands use the bar fields: the yield stress entry serves as their strength fpu.
    const double Ec = st.rd_Ec, Es = w.rd_Es_Bar, fc = w.rd_fc, fpu = w.rd_fy_Bar;
    const double Pi_force = st.rd_Prestress_Force, loss = st.rd_Prestress_Loss;
    // The loss is a fraction, not a percentage: 0.2 leaves 80 percent of the initial force.
    const double Pe = (1.0 - loss) * Pi_force;
    const double eps_c = Pe / (Ac * k * Ec);
    const double eps_s = -Pe / (As * k * Es);
    // Sum_Section_Moments adds this strain to the curvature strain at the top edge of sections
    // that are not steel.
    st.rd_Eps_Prestress = eps_c;
    st.rd_Eps_Strand_Prestress = eps_s;

    const double Ag = As + Ac;
    // No factor k here: the strain times Ec is already in the unit of fc, which the capacity
    // formulas combine it with.
    const double fpc = eps_c * Ec;
    const double eps_cr = st.rd_Eps_Crack;
    // Pn = (0.85 f'c - 0.6 f_pc) Ag
    m.work.rd_Nominal_Comp_Capacity = (0.85 * fc - 0.6 * fpc) * Ag;
    // Pcr = Ac Ec eps_cr + (eps_cr + eps_s) As Es
    st.rd_Cracking_Load = Ac * Ec * eps_cr + (eps_cr + eps_s) * As * Es;
    // Nt = -As fpu
    m.work.rd_Nominal_Tens_Capacity = -As * fpu;

    const int shape = m.section_control.i_Section_Shape;
    const int type = m.sections(m.counters.i_Section).i_Section_Type;
    // For shapes 8 and 9 the octagonal type must be tested before the plain shape, which would
    // otherwise catch it. A shape outside 6 to 9 keeps the factor 0, giving a moment of 0, and
    // leaves the label as it was.
    double kM = 0.0;
    if (shape == 6) { kM = 0.32; st.c_PCI_Moment_Label = "Mn = 0.32 D As fpu "; }
    else if (shape == 7) { kM = 0.34; st.c_PCI_Moment_Label = "Mn = 0.34 D As fpu"; }
    else if (shape == 8 && type == i_Type_Octagonal_Prestressed) { kM = 0.32; st.c_PCI_Moment_Label = "Mn = 0.32 D As fpu"; }
    else if (shape == 8) { kM = 0.37; st.c_PCI_Moment_Label = "Mn = 0.37 D As fpu"; }
    else if (shape == 9 && type == i_Type_Octagonal_Prestressed_Void) { kM = 0.34; st.c_PCI_Moment_Label = "Mn = 0.34 D As fpu"; }
    else if (shape == 9) { kM = 0.38; st.c_PCI_Moment_Label = "Mn = 0.38 D As fpu"; }
    // For example, 0.32 x 14 x 1.5 x 270 = 1814.4 for a depth of 14, a strand area of 1.5 and a
    // strength of 270.
    const double Mn = kM * sl.rd_Depth * As * fpu;

    // Later calls stop here with the strains and capacities already refreshed.
    if (m.section_control.b_Prestress_Reported) return;
    m.section_control.b_Prestress_Reported = true;

    auto& rep = report();
    const auto& sec = m.sections(m.counters.i_Section);
    const std::string force = w.c_Sect_Unit_Force;
    const std::string force_t = fmt::trim_right(force);
    const std::string stress_t = fmt::trim_right(w.c_Sect_Unit_Stress);
    const std::string area_unit = "sq. " + fmt::trim_right(w.c_Sect_Unit_Length);
    // Areas in square metres are small numbers: with three decimals 0.000987 would print as 0.001.
    const int area_d = us ? 3 : 6;
    rep.empty();
    rep.line("Computation of Loss of Prestress:");
    rep.line("---------------------------------");
    rep.empty();
    value_line("Initial Prestressing Force", us ? Pi_force / 1000.0 : Pi_force, 3, force);
    // Printed from the section data, whereas the calculation takes rd_Prestress_Loss, so both must
    // hold the same fraction.
    value_line("Fraction of Loss of Prestress", sec.PrestressLossFraction, 3, "");
    value_line("Effective Prestressing Force After Losses", us ? Pe / 1000.0 : Pe, 3, force);
    rep.text("Area of Concrete, Ac      ").col(56).text("= ").fixed(Ac, 12, area_d).text(" ").text(area_unit);
    rep.end_line();
    rep.text("Area of Steel, As         ").col(56).text("= ").fixed(As, 12, area_d).text(" ").text(area_unit);
    rep.end_line();
    value_line("Stress in Concrete After Losses, f_pc", fpc, 3, stress_t);
    value_line("Stress in Steel After Losses", eps_s * Es, 3, stress_t);
    value_line("Compressive Strain in Concrete After Losses", eps_c, 7, "");
    value_line("Tensile Strain in Steel After Losses", eps_s, 7, "");
    value_line("Axial Tension Load for Cracking of Concrete", st.rd_Cracking_Load, 3, force_t);
    rep.empty();
    rep.line("Estimated Structural Capacities Computed Using PCI Equations:");
    rep.line(std::string(61, '-'));
    rep.empty();
    value_line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", m.work.rd_Nominal_Comp_Capacity, 3, force);
    // Computed for the report alone and not stored. With fc = 6, f_pc = 1 and Ag = 200 it gives
    // 342, against 900 for Pn.
    value_line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", Ag * (0.33 * fc - 0.27 * fpc), 3, force);
    // The value prints as negative, since tension is negative here, although the label shows no
    // minus sign.
    value_line("Axial Capacity in Tension, Nt = As fpu", m.work.rd_Nominal_Tens_Capacity, 3, force);
    // The stored labels differ in trailing blanks, hence the trimming.
    rep.text("Nom. Moment Capacity, ").text(fmt::trim_right(st.c_PCI_Moment_Label)).col(56).text("= ").fixed(Mn, 12, 3)
        .text(" ").text(fmt::trim_right(m.units.c_Unit_Moment_8));
    rep.end_line();
    rep.empty();
    rep.line("Note:  The estimate of nominal moment capacity is based on equations that    ");
    rep.line("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
    rep.line("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
    rep.line("zero. When input values for these factors are different, the estimated value ");
    rep.line("of nominal moment capacity will differ from the capacity computed by Qorel   ");
    rep.line("and should be considered only as an approximate check.");
    rep.empty();
}

}  // namespace qorel
