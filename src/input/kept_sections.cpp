// The sections a call keeps from the call before. A section that the input
// leaves out keeps the data of the last input that gave it, as that input gave
// them: the run converts depths from feet to inches in place and works on its
// copy, so the values as read are put back when the call ends. The soil layers
// and the pile sections, which everything of a run is built on, are not kept.
#include "input/kept_sections.hpp"

#include "core/state.hpp"

namespace qorel {

void Clear_Unkept_Sections() {
    auto& m = model();
    const int increments = m.pile.i_Number_of_Increments;
    m.pile = PileGeometry{};
    m.pile.i_Number_of_Increments = increments;
    m.section_table = SectionPropertyTable{};
    // Each section takes a fresh record's tables (a swap): the tables of the
    // earlier call give their pages back instead of being overwritten with zeros.
    for (int s = 1; s <= decltype(m.sections)::upper; ++s) m.sections(s) = PileSection{};
    m.layers = SoilLayerTable{};
    m.profile = SoilProfile{};
    m.user_py = UserPyCurve{};
    m.site.XGroundSurface = 0.0;
}

void Keep_Sections_As_Read() {
    auto& m = model();
    auto& k = m.kept;
    k.c_Problem_Title = m.settings.c_Problem_Title;
    k.GroundSlope = m.site.GroundSlope;
    k.PileBatter = m.site.PileBatter;
    k.SlopeMinusBatter = m.site.SlopeMinusBatter;
    k.tip_shear = m.tip_shear;
    k.modifiers = m.modifiers;
    k.py_output = m.py_output;
    k.soil_movement = m.soil_movement;
    k.lrfd_groups = m.lrfd_groups;
    k.lrfd_combinations = m.lrfd_combinations;
    k.i_Axial_Thrust_Input_Option = m.thrusts.i_Axial_Thrust_Input_Option;
    k.kmatrix = m.kmatrix;
    k.pushover = m.pushover;
    k.buckling = m.buckling;
    k.b_Kept = true;
}

void Restore_Kept_Sections() {
    auto& m = model();
    auto& k = m.kept;
    if (!k.b_Kept) return;
    m.settings.c_Problem_Title = k.c_Problem_Title;
    m.site.GroundSlope = k.GroundSlope;
    m.site.PileBatter = k.PileBatter;
    m.site.SlopeMinusBatter = k.SlopeMinusBatter;
    m.tip_shear = k.tip_shear;
    m.modifiers = k.modifiers;
    const int print_switch = m.py_output.i_PrintPYCurves;
    m.py_output = k.py_output;
    m.py_output.i_PrintPYCurves = print_switch;
    m.soil_movement = k.soil_movement;
    m.lrfd_groups = k.lrfd_groups;
    m.lrfd_combinations = k.lrfd_combinations;
    m.thrusts.i_Axial_Thrust_Input_Option = k.i_Axial_Thrust_Input_Option;
    m.kmatrix = k.kmatrix;
    m.pushover = k.pushover;
    m.buckling = k.buckling;
    k.b_Kept = false;
}

}  // namespace qorel
