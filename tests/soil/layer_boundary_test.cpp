// A node on a layer boundary, or a rounding error off it: the node starts the
// layer below, takes the strength of the boundary rule and skips the checks
// made only inside a layer, the same whichever way the conversion of the
// boundary depth to inches or metres rounded, and the same in either unit
// system.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/state.hpp"
#include "core/unit_factors.hpp"
#include "soil/massive_rock.hpp"
#include "soil/soil_fixture.hpp"
#include "soil/soil_profiles.hpp"
#include "support/boundary_offset.hpp"
#include "support/printed_values.hpp"
#include "support/run_fixture.hpp"
#include "support/unit_input.hpp"

namespace qorel::testing {
namespace {

// --- the rule on a model set directly -----------------------------------------

// Stiff clay (c = 4 psi or kPa) over vuggy limestone (qu = 2000) on a 24-in
// (0.6096 m) pile of 100 increments, the boundary moved off node 21 by an
// offset: `offset` tolerances, or one ulp of the node depth in the direction
// of `offset` where `ulp`.
struct Case {
    const char* name;
    double offset;
    bool ulp;
    bool on_boundary;
};
constexpr int kNode = 21;

void clay_over_vuggy(UnitCode units, const Case& c) {
    const bool si = units == UnitCode::SI;
    const double L = si ? 15.24 : 600.0;
    soil_model(units, si ? 0.6096 : 24.0, L, 100);
    const double x = model().grid.XNodeVertical(kNode);
    const double boundary = boundary_off_node(x, c.offset, c.ulp, L);
    const int a = add_layer(SoilType::StiffClayNoFreeWater, 0.0, boundary);
    const int b = add_layer(SoilType::VuggyLimestone, boundary, L);
    uniform(model().profile.Cohesion, a, 4.0);
    uniform(model().profile.Cohesion, b, 2000.0);
}

TEST(LayerBoundary, ANodeWithinTheToleranceOfABoundaryIsOnItForItsLayerAndItsStrength) {
    const std::vector<Case> cases = {
        {"boundary on the node", 0.0, false, true},
        {"boundary one ulp below the node", 1.0, true, true},
        {"boundary one ulp above the node", -1.0, true, true},
        {"boundary half the tolerance below the node", 0.5, false, true},
        {"boundary half the tolerance above the node", -0.5, false, true},
        {"boundary two tolerances below the node: the node lies in the clay", 2.0, false, false},
        {"boundary two tolerances above the node: the node lies in the rock", -2.0, false, false},
    };
    for (UnitCode units : {UnitCode::USCustomary, UnitCode::SI}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(units == UnitCode::SI ? "SI: " : "US: ") + c.name);
            clay_over_vuggy(units, c);
            auto& m = model();
            double X = m.grid.XNodeVertical(kNode);
            const double c_node = fn_c(X);
            if (c.on_boundary) {
                // the node starts the rock, as when the boundary lies on it,
                // and takes the clay-over-rock strength (2c + qu) / 2
                EXPECT_EQ(m.layers.i_TopNodeInLayer(2), kNode);
                EXPECT_EQ(m.layers.i_BottomNodeInLayer(1), kNode - 1);
                EXPECT_TRUE(m.profile.b_AtNode);
                EXPECT_DOUBLE_EQ(c_node, (2.0 * 4.0 + 2000.0) / 2.0);
            } else {
                EXPECT_EQ(m.layers.i_TopNodeInLayer(2), c.offset > 0.0 ? kNode + 1 : kNode);
                EXPECT_FALSE(m.profile.b_AtNode);
                EXPECT_DOUBLE_EQ(c_node, c.offset > 0.0 ? 4.0 : 2000.0);
            }
            EXPECT_EQ(m.status.i_Run_Status, 0);
        }
    }
}

// Cemented silt at a boundary counts as a clay whatever its c there: the
// strength at the node runs continuously with the silt's c, so a silt without
// cohesion is never given more than one with a little. Each row gives the
// strength at node 21 (the boundary, 120 in) as base + slope s, s the silt's
// c at the boundary (psi), read through fn_c, or through massive rock's own
// reading where the lower layer is massive rock.
TEST(LayerBoundary, CementedSiltAtABoundaryIsAClayWhateverItsCohesion) {
    constexpr double kClay = 500.0 / 144.0;  // soft clay of 500 psf
    struct Row {
        const char* name;
        SoilType upper, lower;
        double base, slope;
    };
    const std::vector<Row> rows = {
        // (2 s + qu) / 2, as the silt's c
        {"vuggy limestone (2000 psi) over silt", SoilType::VuggyLimestone, SoilType::CementedSilt, 1000.0, 1.0},
        {"weak rock (400 psi) over silt", SoilType::WeakRock, SoilType::CementedSilt, 200.0, 1.0},
        // massive rock keeps its qu in a column of its own: (2 s + 0) / 2
        {"massive rock over silt", SoilType::MassiveRock, SoilType::CementedSilt, 0.0, 1.0},
        // (2 s + qu) / 2, as the rock's qu
        {"silt over vuggy limestone", SoilType::CementedSilt, SoilType::VuggyLimestone, 1000.0, 1.0},
        {"silt over weak rock", SoilType::CementedSilt, SoilType::WeakRock, 200.0, 1.0},
        {"silt over massive rock (5000 psi)", SoilType::CementedSilt, SoilType::MassiveRock, 2500.0, 1.0},
        // (c + s) / 2
        {"soft clay over silt", SoilType::SoftClay, SoilType::CementedSilt, kClay / 2.0, 0.5},
        {"silt over soft clay", SoilType::CementedSilt, SoilType::SoftClay, kClay / 2.0, 0.5},
        // the silt's own c beside input curves or an elastic subgrade, whose
        // strength is not averaged
        {"elastic subgrade over silt", SoilType::ElasticSubgrade, SoilType::CementedSilt, 0.0, 1.0},
        {"input p-y curves over silt", SoilType::UserPy, SoilType::CementedSilt, 0.0, 1.0},
        {"silt over elastic subgrade", SoilType::CementedSilt, SoilType::ElasticSubgrade, 0.0, 1.0},
        {"silt over input p-y curves", SoilType::CementedSilt, SoilType::UserPy, 0.0, 1.0},
    };
    auto set_strength = [](SoilType type, int a, double silt_c, bool upper) {
        auto& p = model().profile;
        switch (type) {
            case SoilType::CementedSilt:  // s at the boundary, 500 psf at the far end
                if (upper)
                    set_profile(p.Cohesion, a, 500.0 / 144.0, silt_c);
                else
                    set_profile(p.Cohesion, a, silt_c, 500.0 / 144.0);
                uniform(p.FrictionAngle, a, 30.0);
                break;
            case SoilType::VuggyLimestone: uniform(p.Cohesion, a, 2000.0); break;
            case SoilType::WeakRock: uniform(p.Cohesion, a, 400.0); break;
            case SoilType::MassiveRock: uniform(p.qu_MassiveRock, a, 5000.0); break;
            default: uniform(p.Cohesion, a, kClay); break;
        }
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        double strength[2] = {0.0, 0.0};
        const double silt_c[2] = {0.0, 1.0 / 144.0};  // 0 and 1 psf
        for (int k = 0; k < 2; ++k) {
            soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
            const int a = add_layer(r.upper, 0.0, 120.0);
            const int b = add_layer(r.lower, 120.0, 600.0);
            set_strength(r.upper, a, silt_c[k], true);
            set_strength(r.lower, b, silt_c[k], false);
            double X = model().grid.XNodeVertical(kNode);
            ASSERT_EQ(model().layers.i_TopNodeInLayer(b), kNode);
            strength[k] = r.lower == SoilType::MassiveRock ? fn_HB_qu_at_Depth_X(X) : fn_c(X);
            EXPECT_EQ(model().status.i_Run_Status, 0);
            EXPECT_NEAR(strength[k], r.base + r.slope * silt_c[k], 1e-9) << "silt c = " << silt_c[k] * 144.0 << " psf";
        }
        EXPECT_LE(strength[0], strength[1]);
    }
}

TEST(LayerBoundary, ANodeARoundingErrorAboveTheGroundSurfaceLiesOnIt) {
    // The pile head stands above the ground; the ground surface, the top of
    // layer 1, lies one ulp below node 11: the node starts layer 1 and is at
    // the ground surface (zg = 0, the first unit weight of the profile).
    for (UnitCode units : {UnitCode::USCustomary, UnitCode::SI}) {
        SCOPED_TRACE(units == UnitCode::SI ? "SI" : "US");
        const bool si = units == UnitCode::SI;
        const double L = si ? 15.24 : 600.0;
        soil_model(units, si ? 0.6096 : 24.0, L, 100);
        const double x = model().grid.XNodeVertical(kNode);
        const int a = add_layer(SoilType::StiffClayNoFreeWater, std::nextafter(x, L), L);
        uniform(model().profile.Cohesion, a, 4.0);
        uniform(model().profile.EffUnitWeight, a, 0.03);
        EXPECT_EQ(model().layers.i_TopNodeInLayer(1), kNode);
        double X = x;
        EXPECT_EQ(fn_Avg_Eff_Unit_Weight(X), 0.03);
        EXPECT_EQ(fn_Avg_Cu_to_Depth_X(X), 4.0);
    }
}

TEST(LayerBoundary, TheToleranceIsOneLengthInEitherUnitSystem) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    const double us = boundary_tolerance();
    soil_model(UnitCode::SI, 0.6096, 15.24, 100);
    const double si = boundary_tolerance();
    EXPECT_EQ(us, 1e-6);                                 // in
    EXPECT_DOUBLE_EQ(si, us_to_si(us, kMetresPerInch));  // 2.54e-8 m
}

// --- a whole run, given in either unit system --------------------------------

using U = InputUnit;

using Line = std::vector<InputValue>;

struct Layer {
    int type;
    Line top, bottom;  // property lines ("Frz Soil" has none)
};

// The pile's length along its axis and its batter; the ground slopes as the
// pile leans (slope = batter), so that the effective slope is 0.
struct Pile {
    double length_ft = 40.0;
    double batter_deg = 0.0;
};

// A 24-in elastic pipe of 40 ft in 100 increments (nodes every 0.4 ft), 20 kips
// of shear and 50 kips of axial load at the head, the upper layer from the
// ground to `boundary_ft`, the lower one to 50 ft; p-y curves printed at
// `printed_ft`, if any; another length or a batter from `pile`.
std::string pipe_input(bool si, const Layer& upper, const Layer& lower, double boundary_ft,
                       const std::vector<double>& printed_ft = {}, const Pile& pile = {}) {
    std::string s = "QORELP10\nTITLE\nA boundary near a node\n\n\n\n\nOPTIONS\n";
    s += si ? "Units SI\n" : "Units USCS\n";
    if (!printed_ft.empty()) s += "PrintPYCurves YES\n";
    s += "ComputeEIOnly NO\nUseLRFD NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
         "NumberPileIncrements\n100\nIterationsLimit\n500\n";
    s += "MaxDeflectionLimit\n" + input_text(U::In, 10.0, si) + "\n";
    s += "ConvergenceTolerance\n" + input_text(U::In, 1e-8, si) + "\n";
    s += "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" + input_text(U::Ft, pile.length_ft, si) + "\n2\n";
    s += input_line({{U::Psi, 29.0e6}}, si);
    for (const InputValue& v : Line{{U::Dim, 24.0}, {U::Dim, 24.0}, {U::Area, 36.91}, {U::Area, 36.91},
                               {U::Inertia, 2549.3}, {U::Inertia, 2549.3}})
        s += input_line({v}, si);
    const std::string b = input_text(U::Ft, boundary_ft, si);
    s += "SOIL LAYERS\n2\n" + std::to_string(upper.type) + ", 0.0, " + b + "\n";
    if (!upper.top.empty()) s += input_line(upper.top, si) + input_line(upper.bottom, si);
    s += std::to_string(lower.type) + ", " + b + ", " + input_text(U::Ft, 50.0, si) + "\n";
    if (!lower.top.empty()) s += input_line(lower.top, si) + input_line(lower.bottom, si);
    if (pile.batter_deg != 0.0) s += "PILE BATTER AND SLOPE\n" + input_number(pile.batter_deg) + "\n" + input_number(pile.batter_deg) + "\n";
    s += "LOADING\n1\n1, 1, " + input_text(U::Lb, 20000.0, si) + ", 0.0, " + input_text(U::Lb, 50000.0, si) +
         ", 1\n";
    return s + printed_depths_section(printed_ft, si) + "END\n";
}

struct PipeRun {
    int value = 0;
    double y = 0.0;  // head deflection, in
};
PipeRun run_pipe(bool si, const Layer& upper, const Layer& lower, double boundary_ft) {
    const RunResult r = run_input(pipe_input(si, upper, lower, boundary_ft));
    PipeRun o;
    o.value = r.value;
    if (r.value == 0) o.y = si ? si_to_us(model().results.LoadCase_Ytop(1), kMetresPerInch) : model().results.LoadCase_Ytop(1);
    return o;
}

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

const Layer kStiffClay{4, {{U::Pcf, 60.0}, {U::Psf, 2000.0}, {U::Plain, 0.005}},
                       {{U::Pcf, 60.0}, {U::Psf, 2000.0}, {U::Plain, 0.005}}};
const Layer kSoftClay{1, {{U::Pcf, 55.0}, {U::Psf, 500.0}, {U::Plain, 0.01}},
                      {{U::Pcf, 55.0}, {U::Psf, 500.0}, {U::Plain, 0.01}}};
const Layer kVuggy{11, {{U::Pcf, 130.0}, {U::Psi, 2000.0}}, {{U::Pcf, 130.0}, {U::Psi, 2000.0}}};
const Layer kWeakRock{10,
                      {{U::Pcf, 125.0}, {U::Psi, 400.0}, {U::Psi, 50000.0}, {U::Plain, 40.0}, {U::Plain, 0.0005}},
                      {{U::Pcf, 125.0}, {U::Psi, 400.0}, {U::Psi, 50000.0}, {U::Plain, 40.0}, {U::Plain, 0.0005}}};
const Layer kFrozen{18, {}, {}};

TEST(LayerBoundary, ABoundaryARoundingErrorOffANodeGivesTheSameAnswerInEitherUnitSystem) {
    // 3.2 ft x 12 lies a hair below the node at 8 x 4.8 in; in metres the
    // conversion rounds the other way. Between 3.19 and 3.21 ft the boundary
    // crosses the node: the response at 3.20 lies between the two.
    struct Case {
        const char* name;
        Layer upper, lower;
    };
    const std::vector<Case> cases = {
        {"stiff clay over vuggy limestone", kStiffClay, kVuggy},
        {"soft clay over vuggy limestone", kSoftClay, kVuggy},
        {"stiff clay over weak rock", kStiffClay, kWeakRock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double y[3] = {0.0, 0.0, 0.0};
        const double boundaries[3] = {3.19, 3.20, 3.21};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(boundaries[k]);
            const PipeRun us = run_pipe(false, c.upper, c.lower, boundaries[k]);
            const PipeRun si = run_pipe(true, c.upper, c.lower, boundaries[k]);
            ASSERT_EQ(us.value, 0);
            ASSERT_EQ(si.value, 0);
            EXPECT_LE(rel(si.y, us.y), 1e-7) << "US " << us.y << " in, SI " << si.y << " in";
            y[k] = us.y;
        }
        EXPECT_GT(y[1], std::fmin(y[0], y[2])) << y[0] << " " << y[1] << " " << y[2];
        EXPECT_LT(y[1], std::fmax(y[0], y[2])) << y[0] << " " << y[1] << " " << y[2];
    }
}

const Layer kSoftClay500to800{1, {{U::Pcf, 55.0}, {U::Psf, 500.0}, {U::Plain, 0.01}},
                              {{U::Pcf, 55.0}, {U::Psf, 800.0}, {U::Plain, 0.01}}};
const Layer kMassRock{13,
                      {{U::Pcf, 145.0}, {U::Psi, 5000.0}, {U::Plain, 35}, {U::Plain, 0.25}, {U::Plain, 60.0},
                       {U::Psi, 1.5e6}, {U::Psi, 0.0}},
                      {{U::Pcf, 145.0}, {U::Psi, 5000.0}, {U::Plain, 35}, {U::Plain, 0.25}, {U::Plain, 60.0},
                       {U::Psi, 1.5e6}, {U::Psi, 0.0}}};

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(LayerBoundary, ACurvePrintedAtABoundaryIsTheCurveOfTheNodeThere) {
    // The first printed depth lies on the boundary. The node there belongs to
    // the lower layer, whether or not a deeper depth is printed; at the pile
    // tip it belongs to the upper layer, with that layer's values at its
    // bottom. Printing changes nothing in the solution.
    struct Case {
        const char* name;
        Layer upper, lower;
        double boundary_ft;
        std::vector<double> printed_ft;
        std::string title;  // of the block printed at the boundary; empty: none
        int layer;
        std::string label;  // the strength line of that block
        double strength;    // US customary, in the computation unit (psi)
    };
    const std::string vuggy = "p-y Curve for Vuggy Limestone (Strong Rock) Criteria";
    const std::string clay = "p-y Curve Computed Using the Soft Clay Criteria for Static Loading";
    // (2c + qu) / 2 with the clay's 800 psf at its bottom, as the rock's qu
    const double clay_over_vuggy = (2.0 * 800.0 / 144.0 + 2000.0) / 2.0;
    const std::vector<Case> cases = {
        {"soft clay over vuggy limestone, printed at the boundary only", kSoftClay500to800, kVuggy, 20.0, {20.0},
         vuggy, 2, "Uniaxial compressive strength", clay_over_vuggy},
        {"soft clay over vuggy limestone, printed at the boundary and below it", kSoftClay500to800, kVuggy, 20.0,
         {20.0, 30.0}, vuggy, 2, "Uniaxial compressive strength", clay_over_vuggy},
        {"soft clay over vuggy limestone, the boundary at the pile tip", kSoftClay500to800, kVuggy, 40.0, {40.0},
         clay, 1, "Undrained cohesion", 800.0 / 144.0},
        // frozen soil has no p-y model: its node prints no curve, as a depth
        // inside the layer, and the rock above is not asked for a strength at
        // a boundary with frozen soil
        {"weak rock over frozen soil", kWeakRock, kFrozen, 20.0, {20.0}, "", 0, "", 0.0},
        {"vuggy limestone over frozen soil", kVuggy, kFrozen, 20.0, {20.0}, "", 0, "", 0.0},
        {"massive rock over frozen soil", kMassRock, kFrozen, 20.0, {20.0}, "", 0, "", 0.0},
    };
    // one case, its assertions ending only that case
    auto check = [&](bool si, const Case& c) {
        const RunResult plain = run_input(pipe_input(si, c.upper, c.lower, c.boundary_ft));
        const double y = model().results.LoadCase_Ytop(1);
        const RunResult r = run_input(pipe_input(si, c.upper, c.lower, c.boundary_ft, c.printed_ft));
        EXPECT_EQ(r.value, plain.value) << r.report;
        EXPECT_EQ(model().results.LoadCase_Ytop(1), y);
        EXPECT_EQ(r.report.find("Runtime Error No. 30"), std::string::npos);
        ASSERT_NE(r.report.find("p-y Curves Reported for Specified Depths"), std::string::npos);
        const std::string curves = r.report.substr(r.report.find("p-y Curves Reported for Specified Depths"));
        if (c.title.empty()) {
            EXPECT_EQ(printed_values(curves, "Soil Layer Number").size(), 0u);
            EXPECT_EQ(r.plot.find("Line 7"), std::string::npos);
            return;
        }
        // the block at the boundary is the first of the chapter
        const std::vector<double> layers = printed_values(curves, "Soil Layer Number");
        ASSERT_EQ(layers.size(), c.printed_ft.size());
        EXPECT_EQ(layers[0], c.layer);
        EXPECT_EQ(count_of(curves, c.title), c.title == vuggy ? c.printed_ft.size() : 1u);
        EXPECT_EQ(curves.find(c.title), curves.find("p-y Curve "));
        const std::vector<double> strength = printed_values(curves, c.label);
        ASSERT_FALSE(strength.empty());
        EXPECT_NEAR(strength[0], si ? us_to_si(c.strength, kKilopascalsPerPsi) : c.strength, 6e-4);
    };
    for (bool si : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(si ? "SI: " : "US: ") + c.name);
            check(si, c);
        }
    }
}

const Layer kStiffClayFreeWater{3, {{U::Pcf, 50.0}, {U::Psf, 2000.0}, {U::Plain, 0.0}, {U::Pci, 0.0}},
                                {{U::Pcf, 50.0}, {U::Psf, 2000.0}, {U::Plain, 0.0}, {U::Pci, 0.0}}};
const Layer kSiltWithoutCohesion{15, {{U::Pcf, 60.0}, {U::Psf, 0.0}, {U::Plain, 30.0}, {U::Plain, 0.0}, {U::Pci, 0.0}},
                                 {{U::Pcf, 60.0}, {U::Psf, 0.0}, {U::Plain, 30.0}, {U::Plain, 0.0}, {U::Pci, 0.0}}};
const Layer kMassRock4000to5000{13,
                                {{U::Pcf, 145.0}, {U::Psi, 4000.0}, {U::Plain, 35}, {U::Plain, 0.25}, {U::Plain, 60.0},
                                 {U::Psi, 1.5e6}, {U::Psi, 0.0}},
                                {{U::Pcf, 145.0}, {U::Psi, 5000.0}, {U::Plain, 35}, {U::Plain, 0.25}, {U::Plain, 60.0},
                                 {U::Psi, 1.5e6}, {U::Psi, 0.0}}};

TEST(LayerBoundary, ABatteredPileTakesTheTipRuleAtTheVerticalDepthOfItsTip) {
    // The 40-ft pile battered 10 degrees (the ground sloping as much, so the
    // effective slope is 0) reaches the vertical depth 40 cos(10 deg) =
    // 39.39231012 ft, where the boundary lies and a curve is printed: the node
    // at the tip is the upper layer's, with its values at its bottom. Its
    // vertical twin, 39.39231012 ft long, has the same vertical node depths:
    // the two print the same curve. Without the tip rule the battered tip
    // would take the boundary's mean.
    constexpr double kTip = 39.39231012;
    struct Case {
        const char* name;
        Layer upper, lower;
        std::string label;  // the strength line of the block at the tip (its first)
        double strength;    // US customary, in the computation unit (psi)
    };
    const std::vector<Case> cases = {
        // not (800 + 2000) / 2 = 1400 psf
        {"soft clay (500 to 800 psf) over stiff clay (2000 psf)", kSoftClay500to800, kStiffClayFreeWater,
         "Undrained cohesion", 800.0 / 144.0},
        // the rocks over cemented silt without cohesion: not (2 (0) + qu) / 2
        {"vuggy limestone over cemented silt without cohesion", kVuggy, kSiltWithoutCohesion,
         "Uniaxial compressive strength", 2000.0},
        {"weak rock over cemented silt without cohesion", kWeakRock, kSiltWithoutCohesion,
         "Unconfined compressive strength", 400.0},
        {"massive rock (4000 to 5000 psi) over cemented silt without cohesion", kMassRock4000to5000,
         kSiltWithoutCohesion, "Uniaxial compressive strength", 5000.0},
    };
    for (bool si : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(si ? "SI: " : "US: ") + c.name);
            const RunResult battered = run_input(pipe_input(si, c.upper, c.lower, kTip, {kTip}, {40.0, 10.0}));
            const RunResult twin = run_input(pipe_input(si, c.upper, c.lower, kTip, {kTip}, {kTip, 0.0}));
            for (const RunResult* r : {&battered, &twin}) {
                SCOPED_TRACE(r == &twin ? "vertical twin" : "battered");
                EXPECT_LE(r->value, 0) << r->messages;
                const std::string curves = r->report.substr(r->report.find("p-y Curves Reported for Specified Depths"));
                const std::vector<double> layers = printed_values(curves, "Soil Layer Number");
                ASSERT_EQ(layers.size(), 1u);
                EXPECT_EQ(layers[0], 1);
                const std::vector<double> strength = printed_values(curves, c.label);
                ASSERT_FALSE(strength.empty());
                EXPECT_NEAR(strength[0], si ? us_to_si(c.strength, kKilopascalsPerPsi) : c.strength, 6e-4);
            }
            expect_same_plotted_curves(battered.plot, twin.plot);
        }
    }
}

TEST(LayerBoundary, CementedSiltWithoutCohesionUnderARockTakesTheClayRule) {
    // Cemented silt (c 0 or 1 psf at its top on the 3.2-ft node, 500 psf at
    // 50 ft, phi 30 deg) under a rock: the silt's top node takes (2c + qu) / 2
    // either way, and the two piles answer alike. Curves printed at the
    // boundary and below it.
    struct Case {
        const char* name;
        Layer rock;
        double qu;  // psi
    };
    const std::vector<Case> cases = {{"under vuggy limestone", kVuggy, 2000.0}, {"under weak rock", kWeakRock, 400.0}};
    auto silt = [](double c_top_psf) {
        return Layer{15, {{U::Pcf, 60.0}, {U::Psf, c_top_psf}, {U::Plain, 30.0}, {U::Plain, 0.0}, {U::Pci, 0.0}},
                     {{U::Pcf, 60.0}, {U::Psf, 500.0}, {U::Plain, 30.0}, {U::Plain, 0.0}, {U::Pci, 0.0}}};
    };
    for (bool si : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(si ? "SI: " : "US: ") + c.name);
            double y[2] = {0.0, 0.0};
            double pm[2] = {0.0, 0.0};
            const double c_top_psf[2] = {0.0, 1.0};
            for (int k = 0; k < 2; ++k) [&] {
                SCOPED_TRACE(c_top_psf[k]);
                const RunResult r = run_input(pipe_input(si, c.rock, silt(c_top_psf[k]), 3.2, {3.2, 30.0}));
                ASSERT_EQ(r.value, 0) << r.messages;
                y[k] = model().results.LoadCase_Ytop(1);
                ASSERT_NE(r.report.find("p-y Curves Reported for Specified Depths"), std::string::npos);
                const std::string curves = r.report.substr(r.report.find("p-y Curves Reported for Specified Depths"));
                const std::vector<double> layers = printed_values(curves, "Soil Layer Number");
                ASSERT_FALSE(layers.empty());
                EXPECT_EQ(layers[0], 2);
                const std::vector<double> cohesion = printed_values(curves, "Undrained cohesion");
                ASSERT_FALSE(cohesion.empty());
                const double expected = (2.0 * c_top_psf[k] / 144.0 + c.qu) / 2.0;
                EXPECT_NEAR(cohesion[0], si ? us_to_si(expected, kKilopascalsPerPsi) : expected, 6e-4);
                const std::vector<double> Pm = printed_values(curves, "Pm");  // "Pm = 1.5 Pu,phi + 1.0 Pu,c"
                ASSERT_FALSE(Pm.empty());
                pm[k] = Pm[0];
            }();
            EXPECT_LE(rel(pm[0], pm[1]), 1e-4) << pm[0] << " " << pm[1];
            EXPECT_LE(pm[0], pm[1]);
            EXPECT_LE(rel(y[0], y[1]), 1e-4) << y[0] << " " << y[1];
        }
    }
}

TEST(LayerBoundary, FrozenSoilOverRockStopsAlikeOnAndBesideANodeInEitherUnitSystem) {
    // The rock's strength rule has no pair with frozen soil: Runtime Error
    // No. 30 (230) for a boundary the pile crosses, on the node (a rounding
    // error off it in either unit system) or clear of it; the run decides it
    // from the layering, not at a node.
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US");
        for (double boundary : {3.19, 3.20, 3.21}) EXPECT_EQ(run_pipe(si, kFrozen, kVuggy, boundary).value, 230) << boundary;
    }
}

}  // namespace
}  // namespace qorel::testing
