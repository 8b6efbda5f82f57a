// The error and warning blocks of the soil models, whole: each case drives one
// model (or profile routine) into its block, with the decimal point and with
// the decimal comma, and compares the report, the message file and the status
// with the bytes kept in tests/data/soil_error_blocks/<case>.txt.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/state.hpp"
#include "soil/layering_correction.hpp"
#include "soil/massive_rock.hpp"
#include "soil/soil_fixture.hpp"
#include "soil/soil_profiles.hpp"
#include "soil/weak_rock.hpp"

namespace qorel::testing {
namespace {

constexpr double kPi = 3.141592653589793;

void uniform(Table<double, 1, 80>& column, int a, double v) { set_profile(column, a, v, v); }

void slope_deg(double d) { model().site.GroundSlope = model().site.SlopeMinusBatter = d * kPi / 180.0; }

// A US customary pile 24 in wide and 600 in long, 100 increments, one layer of
// `type` over its length; returns the layer.
int one_layer(int type, int units = 1) {
    soil_model(units, 24.0, 600.0, 100);
    return add_layer(type, 0.0, 600.0);
}

// Two layers: `upper` from 0 to 300 and `lower` from 300 to 600.
void two_layers(int upper, int lower) {
    soil_model(1, 24.0, 600.0, 100);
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

// Massive rock with strength and Poisson's ratio set; the caller adds moduli.
int massive_rock(double nu) {
    const int a = one_layer(13);
    uniform(model().profile.qu_MassiveRock, a, 5000.0);
    uniform(model().profile.PoissonRatio, a, nu);
    return a;
}

// A clay layer over a layer of `lower` without friction angle, for the
// layering correction.
void clay_over(int lower) {
    two_layers(1, lower);
    auto& s = model().profile;
    uniform(s.Cohesion, 1, 5.0);
    uniform(s.EffUnitWeight, 1, 0.03);
    uniform(s.EffUnitWeight, 2, 0.04);
    uniform(s.Epsilon50, 1, 0.01);
    model().options.b_UseLayeringCorrection = true;
channels_ready();
    Compute_Layering_Corrections();
}

struct BlockCase {
    const char* file;  // expected bytes in tests/data/soil_error_blocks/<file>.txt
    std::function<void()> drive;
};

const BlockCase kCases[] = {
    {"api_sand_zero_friction",
     [] {
         uniform(model().profile.EffUnitWeight, one_layer(7), 0.04);
         pass();
     }},
    {"api_sand_slope_above_friction",
     [] {
         const int a = one_layer(7);
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.FrictionAngle, a, 30.0);
         slope_deg(31.0);
         pass();
     }},
    {"reese_sand_zero_friction",
     [] {
         uniform(model().profile.EffUnitWeight, one_layer(6), 0.04);
         pass();
     }},
    {"reese_sand_friction_warning",
     [] {
         const int a = one_layer(6);
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.FrictionAngle, a, 15.0);
         pass();
     }},
    {"reese_sand_slope_above_friction",
     [] {
         const int a = one_layer(6);
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.FrictionAngle, a, 30.0);
         slope_deg(31.0);
         pass();
     }},
    {"soft_clay_zero_cohesion",
     [] {
         clay_pile(1, 0.0, 0.0);
         pass();
     }},
    {"soft_clay_effective_slope",
     [] {
         clay_pile(1);
         slope_deg(50.0);
         pass();
     }},
    {"soft_clay_j_zero_cohesion",
     [] {
         clay_pile(2, 0.0, 0.0);
         pass();
     }},
    {"stiff_clay_free_water_zero_cohesion",
     [] {
         clay_pile(3, 0.0, 0.0);
         pass();
     }},
    {"stiff_clay_zero_cohesion",
     [] {
         uniform(model().profile.EffUnitWeight, one_layer(4), 0.04);
         pass();
     }},
    {"stiff_clay_k_zero_cohesion",
     [] {
         uniform(model().profile.EffUnitWeight, one_layer(5), 0.04);
         pass();
     }},
    {"cemented_silt_zero_cohesion",
     [] {
         const int a = one_layer(15);
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.FrictionAngle, a, 30.0);
         pass();
     }},
    {"cemented_silt_zero_friction",
     [] {
         const int a = one_layer(15);
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.Cohesion, a, 10.0);
         pass();
     }},
    {"cemented_silt_slope_runtime",
     [] {
         const int a = one_layer(15);
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.Cohesion, a, 10.0);
         uniform(model().profile.FrictionAngle, a, 30.0);
         slope_deg(31.0);
         pass();
     }},
    {"cemented_silt_slope_at_friction",
     [] {
         const int a = one_layer(15);
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.FrictionAngle, a, 30.0);
         slope_deg(30.0);
         pass();
     }},
    {"weak_rock_zero_strength",
     [] {
         const int a = one_layer(10);
         uniform(model().profile.RQD, a, 50.0);
         uniform(model().profile.krm, a, 0.0005);
         pass();
     }},
    {"weak_rock_rqd_above_100",
     [] {
         const int a = one_layer(10);
         uniform(model().profile.Cohesion, a, 1000.0);
         uniform(model().profile.RQD, a, 120.0);
         uniform(model().profile.krm, a, 0.0005);
         pass();
     }},
    {"weak_rock_krm_out_of_range",
     [] {
         const int a = one_layer(10);
         uniform(model().profile.Cohesion, a, 1000.0);
         uniform(model().profile.RQD, a, 50.0);
         uniform(model().profile.krm, a, 0.02);
         model().layers.kpyTop(a) = model().layers.kpyBottom(a) = 1e5;
         pass();
     }},
    {"weak_rock_rqd_below_data",
     [] {
         one_layer(10);
         double X = 700.0;
         channels_ready();
         Check_RQD_At_Depth(X);
     }},
    {"weak_rock_layer_without_thickness",
     [] {
         int a = one_layer(10);
         model().layers.XLayerBottom(a) = model().layers.XLayerTop(a);
         double X = 0.0;
         channels_ready();
         fn_Eir_at_Depth_X(a, X);
     }},
    {"massive_rock_poisson_zero",
     [] {
         uniform(model().profile.IntactRockModulus, massive_rock(0.0), 2e6);
         pass();
     }},
    {"massive_rock_poisson_half",
     [] {
         uniform(model().profile.IntactRockModulus, massive_rock(0.5), 2e6);
         pass();
     }},
    {"massive_rock_negative_mass_modulus",
     [] {
         const int a = massive_rock(0.25);
         uniform(model().profile.IntactRockModulus, a, 2e6);
         uniform(model().profile.RockMassModulus, a, -1e5);
         pass();
     }},
    {"massive_rock_neither_modulus", [] {
         massive_rock(0.25);
         pass();
     }},
    {"massive_rock_node_above_profile",
     [] {
         const int a = massive_rock(0.25);
         uniform(model().profile.IntactRockModulus, a, 2e6);
         model().profile.XSoilProfile(1) = 100.0;
         pass();
     }},
    {"massive_rock_below_strength_data",
     [] {
         one_layer(13);
         double X = 700.0;
         channels_ready();
         fn_HB_qu_at_Depth_X(X);
     }},
    {"massive_rock_interface_lost",
     [] {
         one_layer(13);
         auto& s = model().profile;
         s.i_Number_of_Profile_Points = 3;
         s.XSoilProfile(2) = 300.0;
         s.XSoilProfile(3) = 600.0;
         double X = 300.0;
         channels_ready();
         fn_HB_qu_at_Depth_X(X);
     }},
    {"massive_rock_strength_search",
     [] {
         two_layers(13, 18);
         double X = 300.0;
         channels_ready();
         fn_HB_qu_at_Depth_X(X);
     }},
    {"loess_cycles",
     [] {
         one_layer(14);
         model().options.b_CyclicLoading = true;
         model().options.rd_Number_of_Cycles = 20.0;
         pass();
     }},
    {"user_py_too_few_points",
     [] {
         one_layer(17);
         model().user_py.i_Num_UserPY_Points(1) = 1;
         model().user_py.i_Num_UserPY_Points(2) = 1;
         pass();
     }},
    {"user_py_not_increasing",
     [] {
         one_layer(17);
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
         soil_model(1, 24.0, 600.0, 100);
         for (double top : {0.0, 301.0, 303.0}) {
             const int a = add_layer(1, top, top == 0.0 ? 301.0 : top == 301.0 ? 303.0 : 600.0);
             uniform(model().profile.Cohesion, a, 5.0);
             uniform(model().profile.EffUnitWeight, a, 0.03);
             uniform(model().profile.Epsilon50, a, 0.01);
         }
         pass();
     }},
    {"profile_strength_below_data",
     [] {
         one_layer(1);
         double X = 700.0;
         channels_ready();
         fn_c(X);
     }},
    {"profile_interface_lost",
     [] {
         one_layer(1);
         auto& s = model().profile;
         s.i_Number_of_Profile_Points = 3;
         s.XSoilProfile(2) = 300.0;
         s.XSoilProfile(3) = 600.0;
         double X = 300.0;
         channels_ready();
         fn_c(X);
     }},
    {"profile_interface_not_found",
     [] {
         two_layers(18, 1);
         double X = 300.0;
         channels_ready();
         fn_c(X);
     }},
    {"profile_unit_weight_below_data_us",
     [] {
         one_layer(1);
         double X = 700.0;
         channels_ready();
         fn_Avg_Eff_Unit_Weight(X);
     }},
    {"profile_unit_weight_below_data_si",
     [] {
         one_layer(1, 2);
         double X = 700.0;
         channels_ready();
         fn_Avg_Eff_Unit_Weight(X);
     }},
    {"profile_shear_strength_below_data",
     [] {
         one_layer(1);
         double X = 700.0;
         channels_ready();
         fn_Avg_Cu_to_Depth_X(X);
     }},
    {"profile_friction_below_data_us",
     [] {
         one_layer(6);
         double X = 700.0;
         channels_ready();
         fn_Phi_at_Depth_X(X);
     }},
    {"profile_friction_below_data_si",
     [] {
         one_layer(6, 2);
         double X = 700.0;
         channels_ready();
         fn_Phi_at_Depth_X(X);
     }},
    {"profile_friction_below_data_generic",
     [] {
         one_layer(6, 3);
         double X = 700.0;
         channels_ready();
         fn_Phi_at_Depth_X(X);
     }},
    {"api_sand_default_k_generic_units",
     [] {
         one_layer(7, 3);
         double phi = 0.5, g = 0.04;
         int units = 3;
         channels_ready();
         fn_k_API_Sand_Default(phi, g, units);
     }},
    {"layering_api_sand_zero_friction", [] { clay_over(7); }},
    {"layering_reese_sand_zero_friction", [] { clay_over(6); }},
    {"layering_silt_zero_friction", [] { clay_over(15); }},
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

}  // namespace
}  // namespace qorel::testing
