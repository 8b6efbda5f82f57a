// Strand details of prestressed piles: the strand type selects the steel
// class of the stress-strain model (PCI 250, 270 and 300 strands, smooth and
// deformed bars); fpu is held in psi and enters the section in ksi or kPa.
#include "section/strand_details.hpp"

#include <iterator>
#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

// Loads the prestressing strand data of section i_Section into the shared working section and
// writes the two strand chapters of the report. The strand type sets the section class, and that
// class then picks the stress-strain equation to print, so the class has to be set before the
// report reaches it. The strand loop fills the working bar tables and prints from them, so the
// report shows the stored values. The texts are indexed by strand type and must keep the order of
// the SectionClass values from Pci250Strand on.
const char* const kStrandTypeText[6] = {"=    PCI 250", "=    PCI 270", "=    PCI 300", "= Smooth 145 ksi bars",
                                        "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)"};

}  // namespace

void Write_Prestressing_Strand_Details() {
    auto& m = model();
    auto& w = m.work;
    auto& st = m.bending.state;
    const auto& sec = m.sections(m.counters.i_Section);
    const bool us = section_us_customary_units();

    // working values
    st.rd_Prestress_Force = sec.InitialPrestressForce;
    st.rd_Prestress_Loss = sec.PrestressLossFraction;
    w.rd_Cover = sec.StrandCover;
    w.rd_Es_Bar = sec.RebarModulus;
    // The input is in psi: 270000 psi becomes 270 ksi in US units, or 270000 x 6894.75729 / 1000 =
    // about 1861584 kPa in SI units.
    w.rd_fy_Bar = us ? sec.StrandUltimateStrength / 1000.0 : sec.StrandUltimateStrength * 6894.75729 / 1000.0;
    const int type = sec.i_Strand_Type;
    // A type outside 0 to 5 would read past the text table; it leaves the section class as it was
    // and drops the type and fpu lines from the report.
    const bool known_type = type >= 0 && type < static_cast<int>(std::size(kStrandTypeText));
    if (known_type) m.section_control.i_Section_Class = type + static_cast<int>(SectionClass::Pci250Strand);

    auto& rep = report();
    const std::string stress = fmt::trim_right(w.c_Sect_Unit_Stress);
    rep.empty();
    rep.line("Prestressing Strand Details:");
    rep.line(std::string(28, '-'));
    rep.empty();
    if (known_type) {
        rep.text("Strand Type").col(56).text(kStrandTypeText[type]);
        rep.end_line();
        rep.text("Yield Stress, fpu").col(56).text("= ").fixed(w.rd_fy_Bar, 10, 0).text(" ").text(stress);
        rep.end_line();
    }
    // The class is tested, not the type; smooth and deformed bars fall to the default and print no
    // equation.
    switch (static_cast<SectionClass>(m.section_control.i_Section_Class)) {
        case SectionClass::Pci250Strand:
            rep.line("Stress-strain curve defined using PCI 250 7-wire Lo-lax equation");
            rep.line("If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
            break;
        case SectionClass::Pci270Strand:
            rep.line("Stress-strain curve defined using PCI 270 7-wire Lo-lax equation");
            rep.line("If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
            break;
        case SectionClass::Grade300Strand:
            rep.line("Stress-strain curve defined using grade 300 equation");
            rep.line("If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
            break;
        default:
            break;
    }
    const int n = sec.i_Number_of_Strands;
    rep.text("Number of Reinforcing Strands").col(56).text("= ").integer(n, 10);
    rep.end_line();
    w.NumBars = n;
    // SI areas need more decimals: 0.153 sq. in is 0.0000987 sq. m, which three decimals would
    // print as zero.
    rep.text("Cross-sectional Area of Single Strand").col(56).text("= ").fixed(sec.StrandArea, 10, us ? 3 : 7).text(" ")
        .text(fmt::trim_right(w.c_Sect_Unit_Area));
    rep.end_line();
    rep.text("Concrete Cover Thickness Over Strands").col(56).text("= ").fixed(sec.StrandCover, 10, us ? 3 : 5).text(" ")
        .text(fmt::trim_right(w.c_Sect_Unit_Length));
    rep.end_line();

    const std::string len = fmt::trim_right(m.units.c_Unit_Length);
    rep.empty();
    rep.line("Prestressing Strand Geometry:");
    rep.line(std::string(29, '-'));
    rep.empty();
    rep.line("Strand     Diameter       Area            X             Y");
    rep.text("  No.").col(12).text(len).col(29).text("sq. " + len).col(43).text(len).col(57).text(len);
    rep.end_line();
    rep.line("------    ---------    ----------    ----------    ----------");
    const int d = us ? 3 : 6;
    for (int i = 1; i <= n && i <= 300; ++i) {
        w.rd_Bar_Diameter(i) = sec.BarDiameters(i);
        w.rd_Bar_X(i) = sec.BarX(i);
        w.rd_Bar_Y(i) = sec.BarY(i);
        // Autopositioned strands share the single strand area; otherwise the area comes from the
        // strand's own table entry.
        w.rd_Bar_Area(i) = sec.b_Autoposition_Strands ? sec.StrandArea : sec.BarAreas(i);
        rep.integer(i, 4).fixed(w.rd_Bar_Diameter(i), 14, d).fixed(w.rd_Bar_Area(i), 14, d).fixed(w.rd_Bar_X(i), 14, d)
            .fixed(w.rd_Bar_Y(i), 14, d);
        rep.end_line();
    }
}

}  // namespace qorel
