// Soil properties at a depth: interpolation inside a layer, the strength at an
// interface between soil groups, the averages from the ground surface, the
// values below the data, and the default subgrade modulus of sand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/unit_factors.hpp"
#include "soil/soil_fixture.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel::testing {
namespace {

// Two layers meeting at 120 in; strength u at the bottom of the upper layer
// and l at the top of the lower one.
void two_layers(SoilType upper, SoilType lower, double u, double l) {
    // Everything here is written into the shared model() that the functions under test read, so
    // each scenario has to be built before its calls.
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    const int a = add_layer(upper, 0.0, 120.0);
    const int b = add_layer(lower, 120.0, 600.0);
    // The outer values 1 and 20 differ from u and l, so a lookup that took the wrong end of a
    // layer would show up in the interface results.
    set_profile(model().profile.Cohesion, a, 1.0, u);
    set_profile(model().profile.Cohesion, b, l, 20.0);
}

// Each pair of soil groups is built afresh with u = 4 and l = 8 and queried exactly at 120 in,
// where two strengths exist. The same model then serves for a depth inside a layer and for a pile
// that ends on the interface.
TEST(SoilProfiles, StrengthAtAnInterfaceByGroup) {
    struct Case {
        std::string name;
        SoilType upper, lower;
        double c;
    };
    // With these numbers the rows expect 6, 8, 10, 0, 8 and 4. The rock rules are not symmetric:
    // the doubled term is always the clay's value, whichever side it lies on.
    const std::vector<Case> cases = {
        {"clay over clay: the average", SoilType::SoftClay, SoilType::SoftClay, (4.0 + 8.0) / 2.0},
        {"clay over rock: (2u + l) / 2", SoilType::SoftClay, SoilType::WeakRock, (2.0 * 4.0 + 8.0) / 2.0},
        {"rock over clay: (2l + u) / 2", SoilType::WeakRock, SoilType::SoftClay, (2.0 * 8.0 + 4.0) / 2.0},
        {"sand over sand: 0", SoilType::ReeseSand, SoilType::ReeseSand, 0.0},
        {"sand over clay: the clay's top value", SoilType::ReeseSand, SoilType::SoftClay, 8.0},
        {"clay over sand: the clay's bottom value", SoilType::SoftClay, SoilType::ReeseSand, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        two_layers(c.upper, c.lower, 4.0, 8.0);
        double X = 120.0;
        EXPECT_DOUBLE_EQ(fn_c(X), c.c);
        // fn_c reports through the model as well as by its return value: this flag tells a caller
        // that the depth fell on an interface.
        EXPECT_TRUE(model().profile.b_AtNode);
        EXPECT_EQ(model().status.i_Run_Status, 0);
    }
    // Inside a layer: linear, and not at an interface.
    two_layers(SoilType::SoftClay, SoilType::SoftClay, 4.0, 8.0);
    // Halfway down the upper layer, 1 + (4 - 1) x 60 / 120 = 2.5.
    double X = 60.0;
    EXPECT_DOUBLE_EQ(fn_c(X), 2.5);
    EXPECT_FALSE(model().profile.b_AtNode);
    // At the pile tip on the interface: the upper layer's value.
    model().pile.PileLength = 120.0;
    // The lower layer no longer counts once the pile stops here, so the result is 4 and not the
    // average of 6 found for the same clays under a longer pile.
    X = 120.0;
    EXPECT_DOUBLE_EQ(fn_c(X), 4.0);
}

TEST(SoilProfiles, StrengthErrors) {
    // Clay next to frozen soil: Runtime Error No. 30.
    two_layers(SoilType::SoftClay, SoilType::FrozenSoil, 4.0, 8.0);
    double X = 120.0;
    // Zero alone does not mean failure, since sand over sand also returns it with a status of 0;
    // callers must look at the run status.
    EXPECT_EQ(fn_c(X), 0.0);
    EXPECT_EQ(model().status.i_Run_Status, 230);
    EXPECT_NE(report().contents().find(" ***** Runtime Error No. 30 *****\n"), std::string::npos);
    EXPECT_NE(report().contents().find(" Soil type above        = 1 = SoftClay  \n"), std::string::npos);
    // Below the data: Input Data Error No. 5.
    two_layers(SoilType::SoftClay, SoilType::SoftClay, 4.0, 8.0);
    X = 700.0;
    EXPECT_EQ(fn_c(X), 0.0);
    // Input data errors are numbered from 100 and runtime errors from 200, so No. 5 gives 105 here
    // and No. 30 gave 230 above.
    EXPECT_EQ(model().status.i_Run_Status, 105);
    EXPECT_NE(report().contents().find("Problem:  The value for a pile station depth is 700.0000 in\n"), std::string::npos);
    EXPECT_NE(msg().contents().find("          shear strength of soil versus depth at 600.0000 in\n"), std::string::npos);
}

TEST(SoilProfiles, DepthAtTheEnteredTopOfAGappedLayerIsAnInternalError) {
    // Layer 2 entered from 130 in, its top made contiguous at 120 in: the
    // profile point at 130 in has no layer pair.
    two_layers(SoilType::SoftClay, SoilType::SoftClay, 4.0, 8.0);
    // Only the profile point moves; the layer boundaries stay at 120 in. Point 3 is the top of the
    // second layer, as each layer holds a top and a bottom point.
    model().profile.XSoilProfile(3) = 130.0;
    double X = 130.0;
    EXPECT_EQ(fn_c(X), 0.0);
    EXPECT_EQ(model().status.i_Run_Status, 999);
    EXPECT_NE(report().contents().find(" The layer interface cannot be located\n"), std::string::npos);
    EXPECT_NE(report().contents().find(" Layer index below     = 2\n"), std::string::npos);
}

// Both averages are the integral of the profile from the surface down to X, divided by X. That
// quotient is undefined at X = 0, which is why the surface has a rule of its own.
TEST(SoilProfiles, AveragesFromTheGroundSurface) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    const int a = add_layer(SoilType::SoftClay, 0.0, 120.0);
    const int b = add_layer(SoilType::SoftClay, 120.0, 600.0);
    auto& s = model().profile;
    // Starting from zero at the surface forces the search for a positive value: the first one is
    // 0.04, at the bottom of this layer.
    set_profile(s.EffUnitWeight, a, 0.0, 0.04);
    set_profile(s.EffUnitWeight, b, 0.02, 0.02);
    set_profile(s.Cohesion, a, 3.0, 3.0);
    set_profile(s.Cohesion, b, 3.0, 3.0);
    struct Case {
        std::string name;
        double X, g;
    };
    // Layer 1 contributes 2.4 in full and layer 2 adds 0.02 per inch, so the last three rows all
    // come to 0.02.
    const std::vector<Case> cases = {
        {"at the ground: the first positive unit weight", 0.0, 0.04},
        {"inside layer 1: 0.5 (0 + 0.02) 60 / 60", 60.0, 0.01},
        // (0.5 (0 + 0.04) 120 + 0.02 (120)) / 240 = (2.4 + 2.4) / 240
        {"in layer 2", 240.0, 0.02},
        {"at the deepest point", 600.0, (2.4 + 0.02 * 480.0) / 600.0},
        {"just below it, within 1e-6 h", 600.0 + 1e-6, (2.4 + 0.02 * 480.0) / 600.0},
    };
    for (const Case& c : cases) {
        double X = c.X;
        EXPECT_NEAR(fn_Avg_Eff_Unit_Weight(X), c.g, 1e-9) << c.name;
        EXPECT_EQ(model().status.i_Run_Status, 0) << c.name;
    }
    // With the same strength in both layers the average must stay 3 at any depth; 300 and 600 also
    // carry the sum across the interface.
    for (double depth : {60.0, 300.0, 600.0}) {
        double X = depth;
        EXPECT_NEAR(fn_Avg_Cu_to_Depth_X(X), 3.0, 1e-12) << depth;
    }
    // One inch below the data is well past the tolerance accepted above. The depth is reported in
    // feet: 601 / 12 = 50.0833.
    double X = 601.0;
    fn_Avg_Eff_Unit_Weight(X);
    EXPECT_EQ(model().status.i_Run_Status, 115);
    EXPECT_NE(msg().contents().find("Problem:  The value for a pile nodal depth is 50.0833 feet.\n"), std::string::npos);
    EXPECT_NE(report().contents().find("Problem:  The value for a pile nodal depth is 50.0833 ft\n"), std::string::npos);
}

TEST(SoilProfiles, JAndEps50AtAnInterface) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    const int a = add_layer(SoilType::SoftClay, 0.0, 120.0);
    const int b = add_layer(SoilType::SoftClay, 120.0, 600.0);
    auto& s = model().profile;
    // A zero J counts as not given, so at the interface the result is 0.5 and not the mean of
    // 0.25. Epsilon50 has values on both sides and is averaged: (0.01 + 0.005) / 2 = 0.0075.
    set_profile(s.JFactor, a, 0.0, 0.0);
    set_profile(s.JFactor, b, 0.5, 0.7);
    set_profile(s.Epsilon50, a, 0.02, 0.01);
    set_profile(s.Epsilon50, b, 0.005, 0.005);
    double X = 120.0;
    EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(X), 0.5);           // the non-zero side
    EXPECT_DOUBLE_EQ(fn_Epsilon50_at_Depth_X(X), 0.0075);  // the average
    // Midway through layer 2, J is (0.5 + 0.7) / 2 = 0.6.
    X = 360.0;
    EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(X), 0.6);
    X = 700.0;
    EXPECT_EQ(fn_J_at_Depth_X(X), 0.0);  // below the data, silently
    X = 60.0;
    EXPECT_DOUBLE_EQ(fn_Epsilon50_at_Depth_X(X), 0.015);
}

// The unit code is passed as an argument, so the SI and generic rows work although the model was
// set up in US units.
TEST(SoilProfiles, DefaultSubgradeModulusOfSand) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    // The function takes the friction angle in radians, while the cases list degrees.
    const double deg = 3.141592653589793 / 180.0;
    struct Case {
        std::string name;
        double phi_deg, g;
        int units;
        double k;
        double tol;
    };
    // The unit weight selects the submerged or above-water values. Below the polynomial k falls in
    // proportion to the angle: 10.20678 x 20 / 27.6423 is about 7.385. At 27.6423 degrees the two
    // expressions differ by about 4.5e-5, which the 1e-4 tolerance covers.
    const std::vector<Case> cases = {
        // continuous at 27.6423 degrees to about 1e-5 with the published constants
        {"submerged, at the lower end", 27.6423, 0.03, 1, 10.206825192482938, 1e-4},
        {"submerged, above 45 degrees", 46.0, 0.03, 1, 228.76571999999987, 0.0},
        {"above water, above 45 degrees", 46.0, 0.05, 1, 394.71299999999997, 0.0},
        {"above water, below the polynomial", 20.0, 0.05, 1, 10.206780684071944 * 20.0 / 27.6423, 1e-12},
        {"SI above water, above 45 degrees", 46.0, 18.0, 2, us_to_si(394.71299999999997, kKilonewtonsPerCubicMetrePerPci), 0.0},
        {"generic units: none", 30.0, 0.05, 4, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        double phi = c.phi_deg * deg;
        double g = c.g;
        int units = c.units;
        // A tolerance of 0 demands exact equality, so reordering the arithmetic in the function
        // can break those rows.
        EXPECT_NEAR(fn_k_API_Sand_Default(phi, g, units), c.k, c.tol) << c.name;
    }
    double phi = 30.0 * deg;
    double g = 0.05;
    // Code 3 is rejected with an error, whereas code 4 above simply has no default; both return 0.
    int units = 3;
    EXPECT_EQ(fn_k_API_Sand_Default(phi, g, units), 0.0);
    EXPECT_EQ(model().status.i_Run_Status, 213);
}

}  // namespace
}  // namespace qorel::testing
