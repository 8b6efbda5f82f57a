// Concrete constants. Confinement after Mander, Priestley and Park (1988):
// effective lateral pressure f'l = 1/2 ke rho fyh, confined strength
// f'cc = f'c (2.254 sqrt(1 + 7.94 f'l/f'c) - 2 f'l/f'c - 1.254), Popovics
// curve exponent r = Ec / (Ec - f'cc/eps_cc) and the ultimate strain of the
// core from the energy balance of the transverse steel.
#include "section/concrete_constants.hpp"

#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

constexpr double kPaPerKsi = 6894.757291;

// Runtime Error No. 50: the transverse steel of a confined section gives no
// usable confined curve (a zero spacing or core, a tie without legs, or a
// curve exponent that is not above 1).
void confinement_error(const std::string& what) {
    Raise_Error_To(ErrorId::RunConfinement, message_and_report(), {model().counters.i_Section, what});
}

}  // namespace

void Compute_Confined_Concrete_Properties() {
    const auto& sec = model().sections(model().counters.i_Section);
    const auto& w = model().work;
    auto& st = model().bending.state;
    const bool us = section_us_customary_units();

    // As
    double As = 0.0;
    for (int i = 1; i <= w.NumBars && i <= 300; ++i) As += w.rd_Bar_Area(i);
    st.rd_As_Total = As;
    // strain hardening of the bars
    st.rd_Eps_su = sec.StrainAtUltimate;
    st.rd_fsu_to_fy = sec.UltimateToYieldRatio;
    st.rd_Eps_sh = sec.StrainAtHardeningOnset;
    st.b_Use_Strain_Hardening = sec.b_Strain_Hardening;

    const double fc = w.rd_fc;
    const double fyh = us ? sec.TransverseYieldStress / 1000.0 : sec.TransverseYieldStress;
    const double s = sec.TransverseSpacing;
    const double nt = sec.i_Transverse_Bars_Per_Set;
    const double Asp = sec.TransverseBarArea, dh = sec.TransverseBarDiameter;
    const double c = sec.CoverThickness;
    if (!(s > 0.0)) return confinement_error("the spacing of the transverse bars is not above zero");
    // half clear spacing s' / 2
    const double s2 = (s - nt * dh) / 2.0;

    // effective lateral pressure and volumetric ratio
    double rho = 0.0, fl = 0.0;
    if (sec.i_Section_Type == i_Type_Drilled_Shaft || sec.b_Rebar_Circle) {
        const double ds = sec.i_Section_Type == i_Type_Drilled_Shaft ? sec.SectionDiameter - 2.0 * c + dh
                                                  : std::fmin(sec.SectionDepth_d, sec.SectionDiameter) - 2.0 * c + dh;
        if (!(ds > 0.0)) return confinement_error("the diameter of the confined core is not above zero");
        const double rho_cc = As / (Pi / 4.0 * ds * ds);
        double ke = (1.0 - s2 / ds) / (1.0 - rho_cc);
        if (sec.i_Transverse_Type == code_of(TransverseType::HoopsOrTies)) ke = (1.0 - s2 / ds) * (1.0 - s2 / ds) / (1.0 - rho_cc);
        rho = 4.0 * nt * Asp / (ds * s);
        fl = 0.5 * fyh * rho * ke;
    } else {
        const double bc = sec.SectionWidth_b - 2.0 * c + dh, dc = sec.SectionDepth_d - 2.0 * c + dh;
        const double nx = sec.i_Tie_Legs_X, ny = sec.i_Tie_Legs_Y;
        if (!(bc > 0.0) || !(dc > 0.0)) return confinement_error("a dimension of the confined core is not above zero");
        if (nx < 1.0 || ny < 1.0)
            return confinement_error("rectangular ties need at least one leg across the width and across the depth");
        const double Ash = nt * Asp;
        rho = nx * Ash / (bc * s) + ny * Ash / (dc * s);
        const double ke = (1.0 - 2.0 * (nx + ny) / (6.0 * nx * ny)) * (1.0 - s2 / bc) * (1.0 - s2 / dc) / (1.0 - As / (bc * dc));
        fl = 0.5 * fyh * rho * ke;
    }
    // f'cc = f'c (2.254 sqrt(1 + 7.94 x) - 2x - 1.254), x = f'l / f'c
    const double x = fl / fc;
    const double fcc = fc * (2.254 * std::sqrt(1.0 + 7.94 * x) - 2.0 * x - 1.254);
    // eps_cu = 0.004 + 1.4 rho fyh eps_su / f'cc
    const double eps_su = st.b_Use_Strain_Hardening ? st.rd_Eps_su : 0.09;
    const double eps_cu = 0.004 + 1.4 * rho * fyh * eps_su / fcc;
    // eps_cc = 0.002 (1 + 5 (f'cc / f'c - 1))
    const double eps_cc = 0.002 * (1.0 + 5.0 * (fcc / fc - 1.0));
    // r = Ec / (Ec - f'cc / eps_cc)
    const double Ec = us ? 57.0 * std::sqrt(1000.0 * fc) : 393001.165710576 * std::sqrt(0.145037738 * fc);
    const double r = Ec / (Ec - fcc / eps_cc);
    if (!std::isfinite(fcc) || !std::isfinite(eps_cc) || !std::isfinite(eps_cu) || !(fcc > 0.0) || !(eps_cc > 0.0))
        return confinement_error("the confined strength is not a positive number");
    if (!std::isfinite(r) || !(r > 1.0))
        return confinement_error("the exponent of the confined stress-strain curve is not above 1");
    st.rd_fcc = fcc;
    st.rd_Eps_cc = eps_cc;
    st.rd_Mander_r = r;
    st.rd_Eps_cu = eps_cu;
}

void Compute_Mander_Priestley_Park_Confinement(int& code) {
    auto& w = model().work;
    auto& st = model().bending.state;
    const bool si = section_si_units();
    if (si) {
        w.rd_fc /= kPaPerKsi;
        w.rd_fy_Bar /= kPaPerKsi;
        w.rd_Es_Bar /= kPaPerKsi;
    }
    if (code == code_of(ConcreteModel::SteelSection)) {
        st.rd_Ec = 0.0;
    } else if (code == code_of(ConcreteModel::Concrete)) {
        const double fc = w.rd_fc;
        const double q = std::sqrt(1000.0 * fc);
        st.rd_Ec = 57.0 * q;
        // fr = 7.5 sqrt(f'c psi) for reinforced sections, 4 sqrt(f'c psi) for prestressed ones
        st.rd_fr = model().section_control.i_Section_Class == static_cast<int>(SectionClass::ReinforcingBars) ? -0.0075 * q : -0.004 * q;
        st.rd_Eps0 = 1.7 * fc / st.rd_Ec;
        st.rd_Eps_Crack = -(1.0 - std::sqrt(1.0 + st.rd_fr / fc)) * st.rd_Eps0;
    }
    if (si) {
        w.rd_fc *= kPaPerKsi;
        w.rd_fy_Bar *= kPaPerKsi;
        w.rd_Es_Bar *= kPaPerKsi;
        st.rd_Ec *= kPaPerKsi;
        // fr was set in ksi only for concrete; scaling it on every call otherwise
        // would make it grow without bound.
        if (code == code_of(ConcreteModel::Concrete)) st.rd_fr *= kPaPerKsi;
    }
}

}  // namespace qorel
