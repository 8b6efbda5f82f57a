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
#include "soil/soil_fixture.hpp"
#include "soil/soil_profiles.hpp"
#include "support/boundary_offset.hpp"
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

// A 24-in elastic pipe of 40 ft in 100 increments (nodes every 0.4 ft), 20 kips
// of shear and 50 kips of axial load at the head, the upper layer from the
// ground to `boundary_ft`, the lower one to 50 ft.
std::string pipe_input(bool si, const Layer& upper, const Layer& lower, double boundary_ft) {
    std::string s = "QORELP10\nTITLE\nA boundary near a node\n\n\n\n\nOPTIONS\n";
    s += si ? "Units SI\n" : "Units USCS\n";
    s += "ComputeEIOnly NO\nUseLRFD NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
         "NumberPileIncrements\n100\nIterationsLimit\n500\n";
    s += "MaxDeflectionLimit\n" + input_text(U::In, 10.0, si) + "\n";
    s += "ConvergenceTolerance\n" + input_text(U::In, 1e-8, si) + "\n";
    s += "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" + input_text(U::Ft, 40.0, si) + "\n2\n";
    s += input_line({{U::Psi, 29.0e6}}, si);
    for (const InputValue& v : Line{{U::Dim, 24.0}, {U::Dim, 24.0}, {U::Area, 36.91}, {U::Area, 36.91},
                               {U::Inertia, 2549.3}, {U::Inertia, 2549.3}})
        s += input_line({v}, si);
    const std::string b = input_text(U::Ft, boundary_ft, si);
    s += "SOIL LAYERS\n2\n" + std::to_string(upper.type) + ", 0.0, " + b + "\n";
    if (!upper.top.empty()) s += input_line(upper.top, si) + input_line(upper.bottom, si);
    s += std::to_string(lower.type) + ", " + b + ", " + input_text(U::Ft, 50.0, si) + "\n";
    if (!lower.top.empty()) s += input_line(lower.top, si) + input_line(lower.bottom, si);
    s += "LOADING\n1\n1, 1, " + input_text(U::Lb, 20000.0, si) + ", 0.0, " + input_text(U::Lb, 50000.0, si) +
         ", 1\nEND\n";
    return s;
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

TEST(LayerBoundary, FrozenSoilOverRockOnANodeStopsAlikeInEitherUnitSystem) {
    // The node on the boundary belongs to the rock, whose strength rule has no
    // pair with frozen soil: Runtime Error No. 30 (230), as when the boundary
    // lies exactly on the node; a boundary clear of the node runs.
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US");
        EXPECT_EQ(run_pipe(si, kFrozen, kVuggy, 3.20).value, 230);
        EXPECT_EQ(run_pipe(si, kFrozen, kVuggy, 3.19).value, 0);
        EXPECT_EQ(run_pipe(si, kFrozen, kVuggy, 3.21).value, 0);
    }
}

}  // namespace
}  // namespace qorel::testing
