// The error and warning blocks of the soil models, whole: each case drives one
// model (or profile routine) into its block, with the decimal point and with
// the decimal comma, and compares the report, the message file and the status
// with the bytes kept in tests/data/soil_error_blocks/<case>.txt. Where a case
// names the error catalogue's raise of its block, the catalogue then raises
// that entry with the same values on fresh channels, and both must write the
// same bytes and status: the model raises its own entry, with its own values.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "soil/layering_correction.hpp"
#include "soil/massive_rock.hpp"
#include "soil/soil_fixture.hpp"
#include "soil/soil_profiles.hpp"
#include "soil/weak_rock.hpp"

namespace qorel::testing {
namespace {

constexpr double kPi = 3.141592653589793;

void slope_deg(double d) { model().site.GroundSlope = model().site.SlopeMinusBatter = d * kPi / 180.0; }

// A pile 24 wide and 600 long (US customary units unless `units` says other),
// 100 increments, one layer of `type` over its length; returns the layer.
int one_layer(SoilType type, UnitCode units = UnitCode::USCustomary) {
    soil_model(units, 24.0, 600.0, 100);
    return add_layer(type, 0.0, 600.0);
}

// Two layers: `upper` from 0 to 300 and `lower` from 300 to 600.
void two_layers(SoilType upper, SoilType lower) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    add_layer(upper, 0.0, 300.0);
    add_layer(lower, 300.0, 600.0);
}

// Set by the test: the channels of the drive's model write the decimal comma.
bool g_comma = false;

// Called by every drive just before the routine that writes the block (the
// set-up writes nothing).
void channels_ready() {
    model().io.report.set_decimal_comma(g_comma);
    model().io.msg.set_decimal_comma(g_comma);
}

void pass() {
    channels_ready();
    Es_at(11, 0.1);
}

// y-multipliers of zero over the pile (the moduli come out not a number);
// the p-y pass.
void zero_y_multipliers() {
    model().options.b_UsePYModifiers = true;
    auto& t = model().modifiers;
    t.i_Number_of_PY_Multipliers = 2;
    t.XMultiplier(1) = 0.0;
    t.XMultiplier(2) = 600.0;
    t.yMultiplier(1) = t.yMultiplier(2) = 0.0;
    t.pMultiplier(1) = t.pMultiplier(2) = 1.0;
    pass();
}

// One massive rock layer of qu = 5000 psi with Poisson's ratio nu, intact
// and rock mass moduli Ei and Erm, its first profile point at `first_point`;
// the p-y pass.
std::function<void()> massive_rock(double nu, double Ei, double Erm, double first_point = 0.0) {
    return [=] {
        const int a = one_layer(SoilType::MassiveRock);
        auto& s = model().profile;
        uniform(s.qu_MassiveRock, a, 5000.0);
        uniform(s.PoissonRatio, a, nu);
        uniform(s.IntactRockModulus, a, Ei);
        uniform(s.RockMassModulus, a, Erm);
        s.XSoilProfile(1) = first_point;
        pass();
    };
}

// A clay layer over a layer of `lower` without friction angle, for the
// layering correction.
void clay_over(SoilType lower) {
    two_layers(SoilType::SoftClay, lower);
    auto& s = model().profile;
    uniform(s.Cohesion, 1, 5.0);
    uniform(s.EffUnitWeight, 1, 0.03);
    uniform(s.EffUnitWeight, 2, 0.04);
    uniform(s.Epsilon50, 1, 0.01);
    model().options.b_UseLayeringCorrection = true;
    channels_ready();
    EXPECT_FALSE(Compute_Layering_Corrections());
}

// One layer of `type` with g' = 0.04 pci, cohesion c (psi) and friction angle
// phi (degrees) over the pile, on a ground slope (degrees); the p-y pass.
std::function<void()> soil_layer(SoilType type, double c, double phi, double slope) {
    return [=] {
        const int a = one_layer(type);
        uniform(model().profile.EffUnitWeight, a, 0.04);
        uniform(model().profile.Cohesion, a, c);
        uniform(model().profile.FrictionAngle, a, phi);
        slope_deg(slope);
        pass();
    };
}

// The clay pile of the fixture with cohesion c (psi) on a ground slope
// (degrees); the p-y pass.
std::function<void()> clay(SoilType type, double c, double slope) {
    return [=] {
        clay_pile(type, c, c);
        slope_deg(slope);
        pass();
    };
}

// One weak rock layer of strength qu (psi), RQD (%), krm and k over the pile;
// the p-y pass.
std::function<void()> weak_rock(double qu, double rqd, double krm, double k) {
    return [=] {
        const int a = one_layer(SoilType::WeakRock);
        uniform(model().profile.Cohesion, a, qu);
        uniform(model().profile.RQD, a, rqd);
        uniform(model().profile.krm, a, krm);
        model().layers.kpyTop(a) = model().layers.kpyBottom(a) = k;
        pass();
    };
}

using DepthRoutine = double (*)(double&);

// The routine at depth X, on channels ready for the case.
void ask(DepthRoutine routine, double X) {
    channels_ready();
    routine(X);
}

// A profile routine asked at 700, below the data of one layer of `type` (to 600).
std::function<void()> below_data(SoilType type, UnitCode units, DepthRoutine routine) {
    return [=] {
        one_layer(type, units);
        ask(routine, 700.0);
    };
}

// A profile routine asked at a profile point (300) inside one layer of `type`,
// where no layer interface lies.
std::function<void()> interface_lost(SoilType type, DepthRoutine routine) {
    return [=] {
        one_layer(type);
        auto& s = model().profile;
        s.i_Number_of_Profile_Points = 3;
        s.XSoilProfile(2) = 300.0;
        s.XSoilProfile(3) = 600.0;
        ask(routine, 300.0);
    };
}

// A profile routine asked at the interface (300) of `upper` over `lower`.
std::function<void()> interface_of(SoilType upper, SoilType lower, DepthRoutine routine) {
    return [=] {
        two_layers(upper, lower);
        ask(routine, 300.0);
    };
}

// The catalogue's raise of a block for layer a, with the values the model
// gives it.
using CatalogueRaise = std::function<void(int a)>;

struct BlockCase {
    const char* file;  // expected bytes in tests/data/soil_error_blocks/<file>.txt
    std::function<void()> drive;
    CatalogueRaise raise = nullptr;  // for a drive of one layer (layer 1)
};

// The block of a sand layer whose ground slope is steeper than its friction
// angle (30 degrees), and the note that gives both angles.
CatalogueRaise slope_block(ErrorId block, ErrorId note) {
    return [=](int a) {
        Write_Error_Block(block, {a});
        Raise_Error(note, {a, model().site.GroundSlope * 180.0 / kPi, 30.0});
        Apply_Error_Stop(block);
    };
}

// A block whose only value, if any, is the layer number.
CatalogueRaise layer_block(ErrorId id) {
    return [=](int a) { Raise_Error(id, {a}); };
}

CatalogueRaise plain_block(ErrorId id) {
    return [=](int) { Raise_Error(id); };
}

const BlockCase kCases[] = {
    {"api_sand_zero_friction", soil_layer(SoilType::ApiSand, 0.0, 0.0, 0.0), layer_block(ErrorId::InpApiSandZeroFriction)},
    {"api_sand_slope_above_friction", soil_layer(SoilType::ApiSand, 0.0, 30.0, 31.0),
     slope_block(ErrorId::InpApiSandSlopeAboveFriction, ErrorId::InpSlopeAboveFrictionNote)},
    {"reese_sand_zero_friction", soil_layer(SoilType::ReeseSand, 0.0, 0.0, 0.0), plain_block(ErrorId::InpReeseSandZeroFriction)},
    {"reese_sand_friction_warning", soil_layer(SoilType::ReeseSand, 0.0, 15.0, 0.0)},
    {"reese_sand_slope_above_friction", soil_layer(SoilType::ReeseSand, 0.0, 30.0, 31.0),
     slope_block(ErrorId::InpReeseSandSlopeAboveFriction, ErrorId::InpReeseSandSlopeNote)},
    {"soft_clay_zero_cohesion", clay(SoilType::SoftClay, 0.0, 0.0)},
    {"soft_clay_effective_slope", clay(SoilType::SoftClay, 5.0, 50.0)},
    {"soft_clay_j_zero_cohesion", clay(SoilType::SoftClayJ, 0.0, 0.0)},
    {"stiff_clay_free_water_zero_cohesion", clay(SoilType::StiffClayFreeWater, 0.0, 0.0)},
    {"stiff_clay_zero_cohesion", soil_layer(SoilType::StiffClayNoFreeWater, 0.0, 0.0, 0.0), plain_block(ErrorId::InpStiffClayZeroCohesion)},
    {"stiff_clay_k_zero_cohesion", soil_layer(SoilType::StiffClayNoFreeWaterK, 0.0, 0.0, 0.0), plain_block(ErrorId::InpStiffClayZeroCohesionWithK)},
    {"cemented_silt_zero_cohesion", soil_layer(SoilType::CementedSilt, 0.0, 30.0, 0.0)},
    {"cemented_silt_zero_friction", soil_layer(SoilType::CementedSilt, 10.0, 0.0, 0.0)},
    {"cemented_silt_slope_runtime", soil_layer(SoilType::CementedSilt, 10.0, 30.0, 31.0), layer_block(ErrorId::RunCementedSiltSlope)},
    {"cemented_silt_slope_at_friction", soil_layer(SoilType::CementedSilt, 0.0, 30.0, 30.0)},
    {"weak_rock_zero_strength", weak_rock(0.0, 50.0, 0.0005, 0.0), layer_block(ErrorId::InpWeakRockZeroStrength)},
    // a real in sci form
    {"weak_rock_rqd_above_100", weak_rock(1000.0, 120.0, 0.0005, 0.0),
     [](int) { Raise_Error(ErrorId::InpWeakRockRqdRange, {120.0}); }},
    // a Solution in the report only, and the input table of k_rm as the tail
    {"weak_rock_krm_out_of_range", weak_rock(1000.0, 50.0, 0.02, 1e5),
     [](int a) {
         const auto& s = model().profile;
         Raise_Error(ErrorId::InpWeakRockKrm, {a, model().grid.XNode(1), fmt::trim_right(model().units.c_Unit_Length)},
                     [&](Channel&, bool) {
                         for (int k = 1; k <= s.i_Number_of_Profile_Points; ++k) {
                             Write_Real_Auto_Format(s.XSoilProfile(k), 10);
                             Write_Blanks(3);
                             Write_Real_Auto_Format(s.krm(k), 10);
                             End_Report_Line();
                         }
                     });
     }},
    {"weak_rock_rqd_below_data", below_data(SoilType::WeakRock, UnitCode::USCustomary, Check_RQD_At_Depth)},
    {"weak_rock_layer_without_thickness",
     [] {
         int a = one_layer(SoilType::WeakRock);
         model().layers.XLayerBottom(a) = model().layers.XLayerTop(a);
         double X = 0.0;
         channels_ready();
         fn_Eir_at_Depth_X(a, X);
     }},
    // the first node's secant modulus
    {"soft_clay_not_a_number",
     [] {
         clay_pile(SoilType::SoftClay);
         zero_y_multipliers();
     },
     [](int) { Raise_Error(ErrorId::RunSoftClayComputedNotANumber, {1}); }},
    {"soft_clay_j_not_a_number",
     [] {
         clay_pile(SoilType::SoftClayJ);
         zero_y_multipliers();
     }},
    {"reese_sand_not_a_number",
     [] {
         const int a = one_layer(SoilType::ReeseSand);
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.FrictionAngle, a, 30.0);
         zero_y_multipliers();
     }},
    {"massive_rock_poisson_zero", massive_rock(0.0, 2e6, 0.0),
     [](int a) { Raise_Error(ErrorId::InpMassRockPoissonNotPositive, {a, 0.0}); }},
    // a real in sci form
    {"massive_rock_poisson_half", massive_rock(0.5, 2e6, 0.0),
     [](int a) { Raise_Error(ErrorId::InpMassRockPoissonAboveHalf, {a, 0.5}); }},
    {"massive_rock_negative_mass_modulus", massive_rock(0.25, 2e6, -1e5),
     [](int a) { Raise_Error(ErrorId::InpMassRockModulusNegative, {a, -1e5}); }},
    // other texts in the report and the message file, a status only
    {"massive_rock_neither_modulus", massive_rock(0.25, 0.0, 0.0), plain_block(ErrorId::InpMassRockBothModuliZero)},
    // the first node (at the head) above the layer's first profile point
    {"massive_rock_node_above_profile", massive_rock(0.25, 2e6, 0.0, 100.0),
     [](int a) { Raise_Error(ErrorId::InpMassRockPoissonOutOfRange, {a, 100.0, 600.0, 0.0}); }},
    {"massive_rock_below_strength_data", below_data(SoilType::MassiveRock, UnitCode::USCustomary, fn_HB_qu_at_Depth_X)},
    {"massive_rock_interface_lost", interface_lost(SoilType::MassiveRock, fn_HB_qu_at_Depth_X)},
    {"massive_rock_strength_search", interface_of(SoilType::MassiveRock, SoilType::FrozenSoil, fn_HB_qu_at_Depth_X)},
    {"loess_cycles",
     [] {
         one_layer(SoilType::Loess);
         model().options.b_CyclicLoading = true;
         model().options.rd_Number_of_Cycles = 20.0;
         pass();
     }},
    {"user_py_too_few_points",
     [] {
         one_layer(SoilType::UserPy);
         model().user_py.i_Num_UserPY_Points(1) = 1;
         model().user_py.i_Num_UserPY_Points(2) = 1;
         pass();
     }},
    {"user_py_not_increasing",
     [] {
         one_layer(SoilType::UserPy);
         auto& u = model().user_py;
         for (int j : {1, 2}) {
             u.i_Num_UserPY_Points(j) = 3;
             u.UserPY_y(j, 1) = 0.0;
             u.UserPY_y(j, 2) = 0.5;
             u.UserPY_y(j, 3) = 0.2;
         }
         pass();
     }},
    {"layer_without_node",
     [] {
         soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
         for (double top : {0.0, 301.0, 303.0}) {
             const int a = add_layer(SoilType::SoftClay, top, top == 0.0 ? 301.0 : top == 301.0 ? 303.0 : 600.0);
             uniform(model().profile.Cohesion, a, 5.0);
             uniform(model().profile.EffUnitWeight, a, 0.03);
             uniform(model().profile.Epsilon50, a, 0.01);
         }
         pass();
     }},
    {"profile_strength_below_data", below_data(SoilType::SoftClay, UnitCode::USCustomary, fn_c)},
    {"profile_interface_lost", interface_lost(SoilType::SoftClay, fn_c)},
    {"profile_interface_not_found", interface_of(SoilType::FrozenSoil, SoilType::SoftClay, fn_c)},
    {"profile_unit_weight_below_data_us", below_data(SoilType::SoftClay, UnitCode::USCustomary, fn_Avg_Eff_Unit_Weight)},
    {"profile_unit_weight_below_data_si", below_data(SoilType::SoftClay, UnitCode::SI, fn_Avg_Eff_Unit_Weight)},
    {"profile_shear_strength_below_data", below_data(SoilType::SoftClay, UnitCode::USCustomary, fn_Avg_Cu_to_Depth_X)},
    {"profile_friction_below_data_us", below_data(SoilType::ReeseSand, UnitCode::USCustomary, fn_Phi_at_Depth_X)},
    {"profile_friction_below_data_si", below_data(SoilType::ReeseSand, UnitCode::SI, fn_Phi_at_Depth_X)},
    {"profile_friction_below_data_generic", below_data(SoilType::ReeseSand, UnitCode::Generic, fn_Phi_at_Depth_X)},
    {"api_sand_default_k_generic_units",
     [] {
         one_layer(SoilType::ApiSand, UnitCode::Generic);
         double phi = 0.5, g = 0.04;
         int units = 3;
         channels_ready();
         fn_k_API_Sand_Default(phi, g, units);
     }},
    {"layering_api_sand_zero_friction", [] { clay_over(SoilType::ApiSand); }},
    {"layering_reese_sand_zero_friction", [] { clay_over(SoilType::ReeseSand); }},
    {"layering_silt_zero_friction", [] { clay_over(SoilType::CementedSilt); }},
};

std::string run_case(const BlockCase& k) {
    std::string all;
    for (bool comma : {false, true}) {
        g_comma = comma;
        k.drive();
        all += comma ? "=== decimal comma\n" : "=== decimal point\n";
        all += "status " + std::to_string(model().status.i_Run_Status) + "\n";
        all += "--- report\n" + model().io.report.contents();
        all += "--- message file\n" + model().io.msg.contents();
    }
    return all;
}

std::string expected_of(const char* file) {
    std::ifstream in(std::string(QOREL_TEST_DATA_DIR) + "/soil_error_blocks/" + file + ".txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SoilErrorBlocks, EachModelWritesItsBlockAsBefore) {
    for (const BlockCase& k : kCases) {
        SCOPED_TRACE(k.file);
        const std::string expected = expected_of(k.file);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(run_case(k), expected);
    }
}

TEST(SoilErrorBlocks, ModelBlocksAreTheCatalogueBytes) {
    struct Written {
        std::string report, msg;
        int status = 0;
    };
    const auto written = [] {
        return Written{model().io.report.contents(), model().io.msg.contents(), model().status.i_Run_Status};
    };
    for (const BlockCase& k : kCases) {
        if (!k.raise) continue;
        for (bool comma : {false, true}) {
            SCOPED_TRACE(std::string(k.file) + (comma ? ", decimal comma" : ", decimal point"));
            g_comma = comma;
            k.drive();
            const Written site = written();
            ASSERT_GT(site.status, 0);

            model().status.i_Run_Status = 0;
            model().io.report.rewind();
            model().io.msg.rewind();
            k.raise(1);
            const Written catalogue = written();
            EXPECT_EQ(catalogue.report, site.report);
            EXPECT_EQ(catalogue.msg, site.msg);
            EXPECT_EQ(catalogue.status, site.status);
        }
    }
}

}  // namespace
}  // namespace qorel::testing
