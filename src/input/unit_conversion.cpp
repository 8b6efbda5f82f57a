// One-time conversion of US customary input (feet, psf, pcf) to the inch-based
// units of every later computation (inches, psi, pounds per cubic inch). Runs
// after the input echo has reported the values as read; the guard flag makes
// it act at most once per run. The SI counterpart has nothing left to do in a
// run: the readers already store SI values in computation units.
#include "input/unit_conversion.hpp"

#include <optional>

#include "core/codes.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kCubicInchesPerCubicFoot = 1728.0;

// Every entry of a one-dimensional table times the factor.
template <typename T>
void scale_all(T& table, double factor) {
    for (int i = T::lower; i <= T::upper; ++i) table(i) *= factor;
}

// Depths and lengths along the pile, feet to inches.
void convert_depths() {
    auto& m = model();
    auto& layers = m.layers;
    auto& s = m.profile;

    m.pile.PileLength *= kInchesPerFoot;
    m.site.XGroundSurface *= kInchesPerFoot;
    scale_all(layers.XLayerTop, kInchesPerFoot);
    scale_all(layers.XLayerBottom, kInchesPerFoot);
    scale_all(s.XSoilProfile, kInchesPerFoot);
    scale_all(s.XUnitWeightProfile, kInchesPerFoot);
    for (int q = 0; q <= 100; ++q)
        for (int i = 1; i <= 100; ++i) m.soil_movement.XSoilMovement(i, q) *= kInchesPerFoot;
    scale_all(m.section_table.XSectionDepth, kInchesPerFoot);
    // Only the requested p-y depths in use.
    for (int k = 1; k <= m.py_output.i_Number_of_PY_Output_Depths; ++k) m.py_output.XPYOutput(k) *= kInchesPerFoot;
    scale_all(m.modifiers.XMultiplier, kInchesPerFoot);
    for (int p = 1; p <= 80; ++p) m.user_py.UserPY_p(p, 0) *= kInchesPerFoot;  // depth of each user p-y curve
    for (int k = 1; k <= 20; ++k) {
        auto& section = m.sections(k);
        section.SectionLength *= kInchesPerFoot;
        section.XSectionTop *= kInchesPerFoot;
        section.XSectionBottom *= kInchesPerFoot;
    }
}

// Soil strengths psf to psi, unit weights pcf to pounds per cubic inch.
void convert_soil_properties() {
    auto& layers = model().layers;
    auto& s = model().profile;

    for (int p = 1; p <= 80; ++p) {
        s.Cohesion(p) /= kSquareInchesPerSquareFoot;
        s.ResidualStrength(p) /= kSquareInchesPerSquareFoot;
        s.EffUnitWeight(p) /= kCubicInchesPerCubicFoot;
    }
    // Weak rock and vuggy limestone hold the rock's qu in the cohesion column,
    // which the input gives in psi already: take it back.
    for (int a = 1; a <= layers.i_Number_of_Layers; ++a) {
        const std::optional<SoilType> type = layer_soil_type(a);
        if (type && soil_type_facts(*type).qu_in_psi) {
            s.Cohesion(2 * a - 1) *= kSquareInchesPerSquareFoot;
            s.Cohesion(2 * a) *= kSquareInchesPerSquareFoot;
        }
    }
}

}  // namespace

void Convert_USCS_Input_Units() {
    auto& m = model();
    if (m.units.b_Input_Units_Converted) return;
    if (us_customary_units()) {
        convert_depths();
        convert_soil_properties();
        m.section_table.i_Number_of_Section_Points = 2 * m.pile.i_Number_of_Sections;
    }
    m.units.b_Input_Units_Converted = true;
}

void Convert_SI_Input_Units() {
    auto& m = model();
    if (m.units.b_Input_Units_Converted) return;
    if (si_units()) {
        // Soil movements, mm to m. A run sets the guard for SI input before this
        // call, because the soil movement reader has divided them already.
        for (int q = 0; q <= 100; ++q)
            for (int i = 1; i <= 100; ++i) m.soil_movement.SoilMovement(i, q) /= 1000.0;
        m.section_table.i_Number_of_Section_Points = 2 * m.pile.i_Number_of_Sections;
    }
    m.units.b_Input_Units_Converted = true;
}

}  // namespace qorel
