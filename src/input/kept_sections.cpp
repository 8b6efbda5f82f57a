// The sections a call keeps from the call before. A section that the input
// leaves out keeps the data of the last input that gave it, as that input gave
// them: the run converts depths from feet to inches in place and works on its
// copy (the special analyses solve their own cases in the load-case slots), so
// the values as read are put back when the call ends. Each section carries the
// unit system it was given in; a call in the other system takes the values
// converted into its own. The option values with a unit and the thrust levels
// kept under ComputeInteraction are kept as the run left them and converted in
// place. The soil layers and the pile sections, which everything of a run is
// built on, are not kept.
#include "input/kept_sections.hpp"

#include <algorithm>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "core/unit_factors.hpp"

namespace qorel {

namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kMillimetresPerMetre = 1000.0;

// The values a reader marked as given by this input are in this input's units.
void resolve(int& units) {
    if (units == kUnitsOfThisInput) units = model().units.IUNITS;
}

void resolve_all_units() {
    auto& m = model();
    resolve(m.tip_shear.i_TipShear_Units);
    resolve(m.modifiers.i_PY_Multiplier_Units);
    resolve(m.py_output.i_PY_Output_Units);
    for (int q = 0; q <= 100; ++q) resolve(m.soil_movement.SoilMovementUnits(q));
    resolve(m.lrfd_groups.i_Lrfd_Load_Units);
    resolve(m.kmatrix.i_Kmatrix_Units);
    resolve(m.pushover.i_Pushover_Units);
    resolve(m.buckling.i_Buckling_Units);
    resolve(m.load_cases.i_LoadCase_Units);
    for (int q = 0; q <= 100; ++q) resolve(m.dist_loads.DistLoadUnits(q));
    resolve(m.options.i_Deflection_Limit_Units);
    resolve(m.options.i_Tolerance_Units);
}

// One direction of conversion: from the unit system `from` into this run's.
// Each value becomes what an input of this run's system that wrote the
// converted value would store: a depth in feet or metres as read, a soil
// movement in inches or in millimetres divided by 1000, the depth of a
// distributed load in feet multiplied by 12.
class Converter {
public:
    // False when nothing is to be converted: the values are in this run's
    // system, or either system is neither US customary nor SI.
    static bool needed(int from) {
        const int to = model().units.IUNITS;
        const int us = static_cast<int>(UnitCode::USCustomary);
        const int si = static_cast<int>(UnitCode::SI);
        return (from == us && to == si) || (from == si && to == us);
    }
    Converter() : to_si_(si_units()) {}

    double depth(double v) const { return by(v, kMetresPerFoot); }                // ft | m
    double length(double v) const { return by(v, kMetresPerInch); }               // in | m
    double force(double v) const { return by(v, kKilonewtonsPerPound); }          // lbs | kN
    double moment(double v) const { return by(v, kKilonewtonMetresPerInchPound); }  // in-lbs | kN-m
    double intensity(double v) const { return by(v, kKilonewtonsPerMetrePerPoundPerInch); }  // lb/in | kN/m
    double thrust(double v) const { return by(v, kKilonewtonsPerKip); }           // kips | kN
    // in | mm, stored in metres
    double soil_movement(double v) const {
        return to_si_ ? us_to_si(v, kMillimetresPerInch) / kMillimetresPerMetre
                      : si_to_us(v * kMillimetresPerMetre, kMillimetresPerInch);
    }
    // ft multiplied by 12 | m
    double depth_in_inches(double v) const {
        return to_si_ ? us_to_si(v / kInchesPerFoot, kMetresPerFoot) : si_to_us(v, kMetresPerFoot) * kInchesPerFoot;
    }

private:
    double by(double v, UnitRatio r) const { return to_si_ ? us_to_si(v, r) : si_to_us(v, r); }
    bool to_si_;
};

// Converts `units`' section when it is in the other system; it is then in this run's.
template <typename Convert>
void convert_if_needed(int& units, Convert convert) {
    if (!Converter::needed(units)) return;
    convert(Converter{});
    units = model().units.IUNITS;
}

int points(int n, int most) { return std::clamp(n, 0, most); }

void convert_tip_shear(TipShearCurve& t) {
    convert_if_needed(t.i_TipShear_Units, [&t](const Converter& c) {
        for (int i = 1; i <= points(t.i_Number_of_TipShear_Points, decltype(t.TipShear_y)::upper); ++i) {
            t.TipShear_y(i) = c.length(t.TipShear_y(i));
            t.TipShear_V(i) = c.force(t.TipShear_V(i));
        }
    });
}

// The multipliers themselves are ratios.
void convert_modifiers(PyModifierTable& t) {
    convert_if_needed(t.i_PY_Multiplier_Units, [&t](const Converter& c) {
        for (int i = 1; i <= points(t.i_Number_of_PY_Multipliers, decltype(t.XMultiplier)::upper); ++i)
            t.XMultiplier(i) = c.depth(t.XMultiplier(i));
    });
}

void convert_py_output(PyOutputDepth& t) {
    convert_if_needed(t.i_PY_Output_Units, [&t](const Converter& c) {
        for (int i = 1; i <= points(t.i_Number_of_PY_Output_Depths, decltype(t.XPYOutput)::upper); ++i)
            t.XPYOutput(i) = c.depth(t.XPYOutput(i));
    });
}

// Profile by profile: a call under UseSoilMovement ALL gives the profiles of
// its own cases only.
void convert_soil_movement(SoilMovementProfile& t) {
    for (int q = 0; q <= 100; ++q)
        convert_if_needed(t.SoilMovementUnits(q), [&t, q](const Converter& c) {
            for (int i = 1; i <= points(t.i_Num_SoilMovement_Points(q), 100); ++i) {
                t.XSoilMovement(i, q) = c.depth(t.XSoilMovement(i, q));
                t.SoilMovement(i, q) = c.soil_movement(t.SoilMovement(i, q));
            }
        });
}

// The load types and factors are numbers without units.
void convert_lrfd_loads(LrfdLoadGroupTable& t) {
    convert_if_needed(t.i_Lrfd_Load_Units, [&t](const Converter& c) {
        for (int g = 1; g <= points(t.i_Number_of_Lrfd_Loads, decltype(t.LrfdLoad_H)::upper); ++g) {
            t.LrfdLoad_H(g) = c.force(t.LrfdLoad_H(g));
            t.LrfdLoad_M(g) = c.moment(t.LrfdLoad_M(g));
            t.LrfdLoad_P(g) = c.force(t.LrfdLoad_P(g));
            for (int i = 1; i <= points(t.i_LrfdLoad_Num_DistPoints(g), 50); ++i) {
                t.XLrfdDistLoad(i, g) = c.length(t.XLrfdDistLoad(i, g));  // in inches, not feet
                t.LrfdDistLoad(i, g) = c.intensity(t.LrfdDistLoad(i, g));
            }
        }
    });
}

// Rotations and slopes are in radians in both systems.
void convert_special_controls(KmatrixControl& k, PushoverControl& p, BucklingControl& b) {
    convert_if_needed(k.i_Kmatrix_Units, [&k](const Converter& c) {
        k.rd_Kmatrix_Max_Deflection = c.length(k.rd_Kmatrix_Max_Deflection);
    });
    convert_if_needed(p.i_Pushover_Units, [&p](const Converter& c) {
        p.rd_Pushover_Max_Deflection = c.length(p.rd_Pushover_Max_Deflection);
        p.rd_Pushover_Min_Deflection = c.length(p.rd_Pushover_Min_Deflection);
        for (int i = 1; i <= points(p.i_Num_Pushover_Steps, decltype(p.PushoverUserDeflection)::upper); ++i)
            p.PushoverUserDeflection(i) = c.length(p.PushoverUserDeflection(i));
        p.rd_Pushover_Axial_Thrust = c.force(p.rd_Pushover_Axial_Thrust);
    });
    convert_if_needed(b.i_Buckling_Units, [&b](const Converter& c) {
        b.rd_Buckling_Shear = c.force(b.rd_Buckling_Shear);
        b.rd_Buckling_Moment = c.moment(b.rd_Buckling_Moment);
        b.rd_Buckling_Rot_Stiffness = c.moment(b.rd_Buckling_Rot_Stiffness);
        b.rd_Buckling_Max_Compression = c.force(b.rd_Buckling_Max_Compression);
    });
}

// The two head values by load type; the axial load is a force unless the
// thrust section that gave it asked for fractions of the axial capacity.
void convert_load_cases(PileHeadLoadCaseTable& t) {
    convert_if_needed(t.i_LoadCase_Units, [&t](const Converter& c) {
        for (int lc = 1; lc <= points(t.i_Number_of_Load_Cases, kLoadCaseSlots); ++lc) {
            switch (static_cast<HeadCondition>(t.i_LoadCase_Type_BC(lc))) {
                case HeadCondition::ShearMoment:
                case HeadCondition::ShearRotStiffness:  // in-lbs/rad | kN-m/rad
                    t.LoadCase_Load1(lc) = c.force(t.LoadCase_Load1(lc));
                    t.LoadCase_Load2(lc) = c.moment(t.LoadCase_Load2(lc));
                    break;
                case HeadCondition::ShearSlope:
                    t.LoadCase_Load1(lc) = c.force(t.LoadCase_Load1(lc));
                    break;
                case HeadCondition::DeflectionMoment:
                    t.LoadCase_Load1(lc) = c.length(t.LoadCase_Load1(lc));
                    t.LoadCase_Load2(lc) = c.moment(t.LoadCase_Load2(lc));
                    break;
                case HeadCondition::DeflectionSlope:
                    t.LoadCase_Load1(lc) = c.length(t.LoadCase_Load1(lc));
                    break;
                default:  // no case of a load type: nothing to convert
                    break;
            }
            if (!t.b_LoadCase_Axial_Fractions) t.LoadCase_AxialLoad(lc) = c.force(t.LoadCase_AxialLoad(lc));
        }
    });
}

// Lengths of the solution controls, in | m.
void convert_options(RunOptions& o) {
    convert_if_needed(o.i_Deflection_Limit_Units, [&o](const Converter& c) {
        o.rd_Max_Deflection_Limit = c.length(o.rd_Max_Deflection_Limit);
    });
    convert_if_needed(o.i_Tolerance_Units, [&o](const Converter& c) {
        o.rd_Convergence_Tolerance = c.length(o.rd_Convergence_Tolerance);
    });
}

// Levels of force, kips | kN; fractions of the axial capacity are ratios.
void convert_thrust_levels(AxialThrustList& t) {
    if (t.b_Thrust_Fractions) return;
    convert_if_needed(t.i_Thrust_Units, [&t](const Converter& c) {
        for (int i = 1; i <= decltype(t.AxialThrust)::upper; ++i) t.AxialThrust(i) = c.thrust(t.AxialThrust(i));
    });
}

// Applies `copy(in_run, kept)` to every kept section: the one list of what a
// call keeps, for recording it and for putting it back.
template <typename Copy>
void for_each_kept_section(Copy copy) {
    auto& m = model();
    auto& k = m.kept;
    copy(m.settings.c_Problem_Title, k.c_Problem_Title);
    copy(m.site.GroundSlope, k.GroundSlope);
    copy(m.site.PileBatter, k.PileBatter);
    copy(m.site.SlopeMinusBatter, k.SlopeMinusBatter);
    copy(m.tip_shear, k.tip_shear);
    copy(m.modifiers, k.modifiers);
    copy(m.py_output, k.py_output);
    copy(m.soil_movement, k.soil_movement);
    copy(m.lrfd_groups, k.lrfd_groups);
    copy(m.lrfd_combinations, k.lrfd_combinations);
    copy(m.thrusts.i_Axial_Thrust_Input_Option, k.i_Axial_Thrust_Input_Option);
    copy(m.kmatrix, k.kmatrix);
    copy(m.pushover, k.pushover);
    copy(m.buckling, k.buckling);
    copy(m.load_cases, k.load_cases);
    copy(m.dist_loads, k.dist_loads);
}

void convert_dist_loads(DistributedLoadProfileTable& t) {
    for (int q = 0; q <= 100; ++q)
        convert_if_needed(t.DistLoadUnits(q), [&t, q](const Converter& c) {
            for (int i = 1; i <= points(t.i_Num_DistLoad_Points(q), 50); ++i) {
                t.XDistLoad(i, q) = c.depth_in_inches(t.XDistLoad(i, q));
                t.DistLoad(i, q) = c.intensity(t.DistLoad(i, q));
            }
        });
}

}  // namespace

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
    if (model().kept.b_Kept) return;
    resolve_all_units();
    for_each_kept_section([](const auto& in_run, auto& kept) { kept = in_run; });
    model().kept.b_Kept = true;
}

void Restore_Kept_Sections() {
    auto& m = model();
    auto& k = m.kept;
    if (!k.b_Kept) return;
    const int print_switch = m.py_output.i_PrintPYCurves;
    for_each_kept_section([](auto& in_run, const auto& kept) { in_run = kept; });
    m.py_output.i_PrintPYCurves = print_switch;
    k.b_Kept = false;
}

void convert_inherited_sections() {
    auto& m = model();
    resolve_all_units();
    convert_tip_shear(m.tip_shear);
    convert_modifiers(m.modifiers);
    convert_py_output(m.py_output);
    convert_soil_movement(m.soil_movement);
    convert_lrfd_loads(m.lrfd_groups);
    convert_special_controls(m.kmatrix, m.pushover, m.buckling);
    convert_options(m.options);
    convert_thrust_levels(m.thrusts);
}

void convert_inherited_load_cases() {
    auto& m = model();
    resolve_all_units();
    convert_load_cases(m.load_cases);
    convert_dist_loads(m.dist_loads);
}

}  // namespace qorel
