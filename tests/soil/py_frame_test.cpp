// The p-y frame and dispatch: group-action multipliers, the sloping-ground
// factor, the equivalent depth and the note on it under a printed sand curve,
// the rock bookkeeping of the pass, the layer without a node, and moduli that
// are not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_profiles.hpp"
#include "soil/soil_fixture.hpp"
#include "soil/solver_links.hpp"

namespace qorel::testing {
namespace {

TEST(PyFrame, MultipliersByDepth) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    auto& m = model();
    auto& t = m.modifiers;
    // rows: 0 -> 1.0, 100 -> 0.5, 100 -> 0.8 (a step), 200 -> 0.6, 200 -> 0.9
    const double depth[5] = {0.0, 100.0, 100.0, 200.0, 200.0};
    const double p[5] = {1.0, 0.5, 0.8, 0.6, 0.9};
    t.i_Number_of_PY_Multipliers = 5;
    for (int r = 1; r <= 5; ++r) {
        t.XMultiplier(r) = depth[r - 1];
        t.pMultiplier(r) = p[r - 1];
        t.yMultiplier(r) = 2.0 * p[r - 1];
    }
    m.options.b_UsePYModifiers = true;
    struct Case {
        std::string name;
        double X;
        double pm;
    };
    const std::vector<Case> cases = {
        {"interpolated above the step", 50.0, 0.75},
        {"at a step inside the table the lower row wins", 100.0, 0.8},
        {"between the step and the last depth", 150.0, 0.7},
        {"at the last depth the first row of that depth wins", 200.0, 0.6},
        {"a rounding step above the step depth is on it", 100.0 + 1e-9, 0.8},
        {"a rounding step below the step depth is on it", 100.0 - 1e-9, 0.8},
        {"a rounding step below the last depth is on it", 200.0 - 1e-9, 0.6},
        {"a rounding step past the last depth is on it", 200.0 + 1e-9, 0.6},
        {"below the table", 250.0, 1.0},
        {"above the table", -1.0, 1.0},
    };
    for (const Case& c : cases) {
        double X = c.X;
        EXPECT_NEAR(fn_p_Multiplier(X), c.pm, 1e-12) << c.name;
        EXPECT_NEAR(fn_y_Multiplier(X), c.pm == 1.0 && (c.X < 0 || c.X > 201) ? 1.0 : 2.0 * c.pm, 1e-12) << c.name;
    }
    double X = 50.0;
    m.options.b_UsePYModifiers = false;
    EXPECT_EQ(fn_p_Multiplier(X), 1.0);
    m.options.b_UsePYModifiers = true;
    t.i_Number_of_PY_Multipliers = 1;
    EXPECT_EQ(fn_p_Multiplier(X), 1.0);
}

// One direction rule for every model that reads the slope: the deflection s
// and the effective slope t each on a side only beyond 1e-20 of zero; a point
// on neither side takes the level-ground factor, and reversing both signs
// gives the same factor.
TEST(PyFrame, SlopingGroundFactorBySignOfDeflectionAndSlope) {
    const double t = 10.0 * 3.141592653589793 / 180.0;
    const double A = 1.0 / (1.0 + std::tan(t));  // 0.8501
    const double B = 1.0 / (1.0 - std::tan(t));  // 1.2142
    const double r = 0.7071067811865476;
    struct Case {
        std::string name;
        double s, t;
        SlopeSide side;
        double f, positive, negative;
    };
    const std::vector<Case> cases = {
        {"same signs: downhill", 0.1, t, SlopeSide::Downhill, A, A, B},
        {"opposite signs: uphill", -0.1, t, SlopeSide::Uphill, B, A, B},
        {"negative slope, negative deflection: downhill", -0.1, -t, SlopeSide::Downhill, A, B, A},
        {"negative slope, positive deflection: uphill", 0.1, -t, SlopeSide::Uphill, B, B, A},
        {"zero deflection: level", 0.0, t, SlopeSide::Level, 1.0, A, B},
        {"zero deflection, negative slope: level", 0.0, -t, SlopeSide::Level, 1.0, B, A},
        {"deflection on the band's edge: level", 1e-20, t, SlopeSide::Level, 1.0, A, B},
        {"negative deflection on the band's edge: level", -1e-20, -t, SlopeSide::Level, 1.0, B, A},
        {"deflection just beyond the band: downhill", 2e-20, t, SlopeSide::Downhill, A, A, B},
        {"negative deflection just beyond the band: uphill", -2e-20, t, SlopeSide::Uphill, B, A, B},
        {"slope within the band: level", 0.1, 1e-20, SlopeSide::Level, 1.0, 1.0, 1.0},
        {"negative slope within the band: level", -0.1, -1e-20, SlopeSide::Level, 1.0, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(slope_side(c.s, c.t), c.side) << c.name;
        EXPECT_EQ(slope_side(-c.s, -c.t), c.side) << c.name << ", mirrored";
        const SlopeFactors f = py_slope_factors(c.s, c.t, r);
        EXPECT_NEAR(f.f, c.f, 1e-12) << c.name;
        EXPECT_EQ(py_slope_factors(-c.s, -c.t, r).f, f.f) << c.name << ", mirrored";
        EXPECT_NEAR(f.positive, c.positive, 1e-12) << c.name;
        EXPECT_NEAR(f.negative, c.negative, 1e-12) << c.name;
    }
    // flat ground: both reported factors print as 1
    const SlopeFactors flat = py_slope_factors(0.5, 0.0, 0.70710678119);
    EXPECT_EQ(flat.positive, 1.0);
    EXPECT_EQ(flat.negative, 1.0);
}

// The sand wedge by the same rule: F = 1 + T downhill, 1 - T uphill, and the
// level wedge (F = G = d = 1) at rest; the same factors in the mirror.
TEST(PyFrame, SandWedgeFactorsBySignOfDeflectionAndSlope) {
    const double t = 0.2, T = 0.3;
    const WedgeFactors down = py_wedge_factors(0.1, t, T);
    EXPECT_DOUBLE_EQ(down.F, 1.3);
    EXPECT_DOUBLE_EQ(down.d, 1.0 / 1.3);
    const double r = 0.3 / 1.3;  // G = 4 r^3 - 3 r^2 + 1
    EXPECT_DOUBLE_EQ(down.G, 4.0 * r * r * r - 3.0 * r * r + 1.0);
    const WedgeFactors up = py_wedge_factors(-0.1, t, T);
    EXPECT_DOUBLE_EQ(up.F, 0.7);
    EXPECT_DOUBLE_EQ(up.d, 1.0 / 0.7);
    for (double s : {0.0, 1e-20, -1e-20}) {
        const WedgeFactors level = py_wedge_factors(s, t, T);
        EXPECT_EQ(level.F, 1.0) << s;
        EXPECT_EQ(level.G, 1.0) << s;
        EXPECT_EQ(level.d, 1.0) << s;
    }
    for (double s : {0.1, -0.1, 0.0}) {
        const WedgeFactors a = py_wedge_factors(s, t, T), b = py_wedge_factors(-s, -t, T);
        EXPECT_EQ(a.F, b.F) << s;
        EXPECT_EQ(a.G, b.G) << s;
        EXPECT_EQ(a.d, b.d) << s;
    }
    // uphill with T of 1 or more: no finite wedge (F <= 0); G = d = 1 left for the
    // models, which take the deep resistance there
    const WedgeFactors none = py_wedge_factors(-0.1, t, 1.5);
    EXPECT_DOUBLE_EQ(none.F, -0.5);
    EXPECT_EQ(none.G, 1.0);
}

TEST(PyFrame, EquivalentDepthOfALowerLayer) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    add_layer(SoilType::SoftClay, 0.0, 120.0);
    add_layer(SoilType::SoftClay, 120.0, 600.0);
    auto& m = model();
    m.layering.XLayerTop_Eq_bgs(2) = 50.0;
    PyPoint pt;
    pt.layer = 2;
    pt.X = 150.0;
    pt.zg = 150.0;
    EXPECT_DOUBLE_EQ(py_equivalent_depth(pt, 1e-8), 80.0);  // 50 + (150 - 120)
    m.layering.i_NumRockLayersAbove = 1;
    EXPECT_DOUBLE_EQ(py_equivalent_depth(pt, 1e-8), 150.0);  // below rock: physical depth
    pt.layer = 1;
    EXPECT_DOUBLE_EQ(py_equivalent_depth(pt, 1e-8), 150.0);
}

TEST(PyFrame, SoftClayUsesTheEquivalentDepthAboveXrOnly) {
    // Two soft clay layers; the lower one's top has an equivalent depth of 24 in
    // (as if weaker soil lay above). Xr = 200 in (see the model tests).
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    for (int a : {add_layer(SoilType::SoftClay, 0.0, 120.0), add_layer(SoilType::SoftClay, 120.0, 600.0)}) {
        set_profile(model().profile.Cohesion, a, 500.0 / 144.0, 500.0 / 144.0);
        set_profile(model().profile.EffUnitWeight, a, 55.0 / 1728.0, 55.0 / 1728.0);
        set_profile(model().profile.Epsilon50, a, 0.01, 0.01);
    }
    model().layering.XLayerTop_Eq_bgs(2) = 24.0;
    // node 27 at 156 in: z = 24 + 36 = 60 in, Np = 4.8, pu = 400
    EXPECT_NEAR(p_at(27, 6.0), 400.0, 1e-9);
    // node 41 at 240 in > Xr: physical depth, pu = 750
    EXPECT_NEAR(p_at(41, 6.0), 750.0, 1e-9);
}

// A sand curve printed at 10 ft closes with the depth it was computed at: the
// true depth below a rock layer (each model wraps that note its own way), the
// equivalent depth otherwise.
TEST(PyFrame, PrintedSandCurveSaysWhichDepthItUses) {
    const std::string equivalent = "\nThis p-y curve is computed using the equivalent depth.\n";
    struct Case {
        std::string name;
        SoilType type;
        bool below_rock;
        std::string note;
    };
    const std::vector<Case> cases = {
        {"API sand", SoilType::ApiSand, false, equivalent},
        {"API sand below rock", SoilType::ApiSand, true,
         "\nThis layer is below one or more layers of rock. In this case, the \n"
         "layering correction is not used and the true depth below the ground \n"
         "surface is used when computing the p-y curve. \n"},
        {"Reese sand", SoilType::ReeseSand, false, equivalent},
        {"Reese sand below rock", SoilType::ReeseSand, true,
         "\nThis layer is below one or more layers of rock. In this case, the layering \n"
         "correction is not used and the true depth below the ground surface is used \n"
         "when computing the p-y curve. \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
        const int a = add_layer(static_cast<int>(c.type), 0.0, 600.0);
        auto& m = model();
        set_profile(m.profile.EffUnitWeight, a, 0.04, 0.04);
        set_profile(m.profile.FrictionAngle, a, 35.0, 35.0);
        m.layering.b_LayerBelowRock(a) = c.below_rock;
        const std::string text = printed_curves_at(120.0);
        EXPECT_EQ(m.status.i_Run_Status, 0);
        EXPECT_NE(text.find("p-multiplier"), std::string::npos) << text;
        EXPECT_NE(text.find("y-multiplier" + std::string(43, ' ') + "=      1.00000\n" + c.note), std::string::npos)
            << text;
        EXPECT_EQ(text.find("layers of rock") != std::string::npos, c.below_rock);
    }
}

TEST(PyFrame, RockBookkeepingOfThePass) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    const int top = add_layer(SoilType::ElasticSubgrade, 0.0, 120.0);
    const int clay = add_layer(SoilType::SoftClay, 120.0, 240.0);
    const int user = add_layer(SoilType::UserPy, 240.0, 360.0);
    const int frozen = add_layer(SoilType::FrozenSoil, 360.0, 600.0);
    auto& m = model();
    set_profile(m.profile.SubgradeModulus, top, 100.0, 100.0);
    set_profile(m.profile.Cohesion, clay, 5.0, 5.0);
    set_profile(m.profile.EffUnitWeight, clay, 0.03, 0.03);
    set_profile(m.profile.EffUnitWeight, top, 0.03, 0.03);
    set_profile(m.profile.EffUnitWeight, user, 0.03, 0.03);
    set_profile(m.profile.Epsilon50, clay, 0.01, 0.01);
    auto& c = m.user_py;
    for (int j : {5, 6}) {
        c.i_Num_UserPY_Points(j) = 2;
        c.UserPY_y(j, 1) = 0.0;
        c.UserPY_y(j, 2) = 1.0;
        c.UserPY_p(j, 2) = 100.0;
        c.UserPY_p(j, 0) = j == 5 ? 240.0 : 360.0;
    }
    m.nodes.EsAtNode.fill(50000.0);
    int iteration = 2;
    Compute_py_All_Layers(iteration);
    EXPECT_EQ(m.status.i_Run_Status, 0);
    EXPECT_EQ(m.layering.i_NumRockLayersAbove, 1);
    EXPECT_FALSE(m.layering.b_LayerBelowRock(top));   // rock, nothing above it
    EXPECT_TRUE(m.layering.b_LayerBelowRock(clay));   // soil below rock
    EXPECT_FALSE(m.layering.b_LayerBelowRock(user));  // user curves are not marked
    EXPECT_FALSE(m.layering.b_LayerBelowRock(frozen));
    EXPECT_EQ(m.nodes.EsAtNode(80), 50000.0);  // frozen soil keeps its starting modulus
    EXPECT_EQ(m.nodes.EsAtNode(10), 2400.0);
    EXPECT_EQ(m.nodes.EsAtNode(50), 100.0);
}

TEST(PyFrame, ALayerThePileCrossesWithoutANodeStopsTheRun) {
    // A 600-in pile in 100 increments (nodes every 6 in) through elastic
    // subgrade layers; the first pass of a case finds a layer the pile
    // crosses (its top above the tip) that holds no node of its own, whatever
    // the equivalent depth or a rock above it, and names the increments that
    // put a node in it: N >= L cos(batter) / T.
    struct Case {
        const char* name;
        std::vector<double> tops;  // the layers from these tops down, the last to 700 in
        double batter_deg;
        int layer;   // stopped at; 0: runs
        std::string thickness;  // the thickness line of the block
        int needed;
    };
    const std::vector<Case> cases = {
        {"3 in between two nodes", {0.0, 121.0, 124.0}, 0.0, 2, "is 3.000 in and the pile increment length is 6.000 in", 200},
        {"a node on its bottom only: it starts the layer below", {0.0, 117.0, 120.0}, 0.0, 2, "is 3.000 in", 200},
        {"a node on its top", {0.0, 120.0, 123.0}, 0.0, 0, "", 0},
        {"the first layer, under a head 1 in above the ground", {1.0, 4.0}, 0.0, 1, "is 3.000 in", 200},
        {"below a rock layer", {0.0, 60.0, 121.0, 124.0}, 0.0, 3, "is 3.000 in", 200},
        // nodes every 3 in vertically, the tip at 300 in: 300 / 1.5 = 200
        {"battered 60 degrees: 1.5 in between two nodes", {0.0, 121.0, 122.5}, 60.0, 2, "is 1.500 in and the pile increment length is 6.000 in", 200},
        // the tip node belongs to the layer that reaches the tip
        {"3 in ending at the pile tip", {0.0, 597.0, 600.0}, 0.0, 0, "", 0},
        {"3 in below the pile tip", {0.0, 600.0, 603.0}, 0.0, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
        auto& m = model();
        m.site.PileBatter = c.batter_deg * 3.141592653589793 / 180.0;
        for (std::size_t k = 0; k < c.tops.size(); ++k) {
            const bool rock = c.tops.size() == 4 && k == 1;  // vuggy limestone above the thin layer
            const int a = add_layer(rock ? SoilType::VuggyLimestone : SoilType::ElasticSubgrade, c.tops[k],
                                    k + 1 < c.tops.size() ? c.tops[k + 1] : 700.0);
            set_profile(m.profile.SubgradeModulus, a, 100.0, 100.0);
            set_profile(m.profile.Cohesion, a, 2000.0, 2000.0);
            set_profile(m.profile.EffUnitWeight, a, 0.05, 0.05);
        }
        py_layer_tops_without_correction();
        m.nodes.EsAtNode.fill(50000.0);
        int iteration = 1;
        Compute_py_All_Layers(iteration);
        if (c.layer == 0) {
            EXPECT_EQ(m.status.i_Run_Status, 0) << report().contents();
            continue;
        }
        EXPECT_EQ(m.status.i_Run_Status, 229);
        const std::string rep = report().contents();
        const std::string n = std::to_string(c.layer);
        EXPECT_NE(rep.find("Problem:  The thickness of layer " + n + " was too thin to contain a nodal point.\n"),
                  std::string::npos) << rep;
        EXPECT_NE(rep.find("          The thickness of layer " + n + " " + c.thickness), std::string::npos) << rep;
        EXPECT_NE(rep.find("needed to get at least one nodal point in the layer is " + std::to_string(c.needed) + ".\n"),
                  std::string::npos) << rep;
        EXPECT_NE(msg().contents().find("prevents the correct computation of the layer's p-y curves. \n"), std::string::npos);
        // the first pass only: the later passes of the case make no check
        m.status.i_Run_Status = 0;
        iteration = 2;
        Compute_py_All_Layers(iteration);
        EXPECT_EQ(m.status.i_Run_Status, 0);
    }
}

TEST(PyFrame, TheFirstPassKeepsTheStartingModulusWhereACurveHasNoneAtRest) {
    // Soft clay, liquefied sand and hybrid liquefied sand, each 200 in, under
    // a pile at rest and then deflected 0.5 in: the first pass of a case gives
    // the clay its curve and leaves the liquefied layers the modulus every node
    // starts with; from the second pass on every layer has its curve.
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    auto& m = model();
    const int clay = add_layer(SoilType::SoftClay, 0.0, 200.0);
    const int liquefied = add_layer(SoilType::LiquefiedSand, 200.0, 400.0);
    const int hybrid = add_layer(SoilType::HybridLiquefiedSand, 400.0, 600.0);
    for (int a : {clay, liquefied, hybrid}) set_profile(m.profile.EffUnitWeight, a, 0.035, 0.035);
    set_profile(m.profile.Cohesion, clay, 5.0, 5.0);
    set_profile(m.profile.Epsilon50, clay, 0.01, 0.01);
    set_profile(m.profile.SPT_N, hybrid, 10.0, 10.0);
    py_layer_tops_without_correction();
    // nodes 11, 51 and 91 at 60, 300 and 540 in
    m.nodes.YAtNode.fill(0.0);
    m.nodes.EsAtNode.fill(50000.0);
    int iteration = 1;
    Compute_py_All_Layers(iteration);
    ASSERT_EQ(m.status.i_Run_Status, 0);
    EXPECT_NE(m.nodes.EsAtNode(11), 50000.0);
    EXPECT_GT(m.nodes.EsAtNode(11), 0.0);
    EXPECT_EQ(m.nodes.EsAtNode(51), 50000.0);
    EXPECT_EQ(m.nodes.EsAtNode(91), 50000.0);
    m.nodes.YAtNode.fill(0.5);
    iteration = 2;
    Compute_py_All_Layers(iteration);
    ASSERT_EQ(m.status.i_Run_Status, 0);
    const double second[3] = {m.nodes.EsAtNode(11), m.nodes.EsAtNode(51), m.nodes.EsAtNode(91)};
    const int nodes[3] = {11, 51, 91};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(nodes[k]);
        EXPECT_NE(second[k], 50000.0);
        EXPECT_GT(second[k], 0.0);
        EXPECT_EQ(second[k], Es_later(nodes[k], 0.5));  // the curve at 0.5 in
    }
}

TEST(PyFrame, ModuliThatAreNotANumber) {
    struct Case {
        std::string name;
        SoilType type;
        int status;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"soft clay", SoilType::SoftClay, 234,
         "The computed value of soil modulus computed in soft clay is not-a-number for node number 1"},
        {"soft clay with J", SoilType::SoftClayJ, 236,
         "The computed value of soil modulus computed in API soft clay is not-a-number for node number 1"},
        // (the first node fails first: 0 / 0 on a zero y-multiplier)
        // static stiff clay writes one line, goes on, and the pass clears the value
        {"stiff clay", SoilType::StiffClayFreeWater, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clay_pile(c.type);
        auto& m = model();
        m.options.b_UsePYModifiers = true;
        m.modifiers.i_Number_of_PY_Multipliers = 2;
        m.modifiers.XMultiplier(2) = 600.0;
        m.modifiers.pMultiplier(1) = m.modifiers.pMultiplier(2) = 1.0;  // y-multiplier 0
        const double Es = Es_at(11, 0.5);
        EXPECT_EQ(m.status.i_Run_Status, c.status);
        if (c.status == 0) {
            EXPECT_EQ(Es, 0.0);
            EXPECT_NE(msg().contents().find("Not-a-Number error in stiff clay with water at line 502\n"), std::string::npos);
        } else {
            EXPECT_NE(report().contents().find(c.line + "\n"), std::string::npos) << report().contents();
        }
    }
}

int number(SoilType t) { return static_cast<int>(t); }

TEST(PyFrame, DispatchByType) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    EXPECT_NE(py_model_of(number(SoilType::SoftClay)), nullptr);
    EXPECT_NE(py_model_of(number(SoilType::ElasticSubgrade)), nullptr);
    EXPECT_EQ(py_model_of(number(SoilType::FrozenSoil)), nullptr);
    EXPECT_EQ(py_model_of(kNumInputSoilTypes + 1), nullptr);  // the first spare code
    EXPECT_EQ(py_model_of(0), nullptr);  // outside the table
    EXPECT_EQ(py_model_of(kNumSoilTypes + 1), nullptr);
    EXPECT_EQ(py_curves_per_depth(number(SoilType::SoftClay)), 2);
    EXPECT_EQ(py_curves_per_depth(number(SoilType::UserPy)), 1);
    EXPECT_EQ(py_curves_per_depth(number(SoilType::FrozenSoil)), 0);
}

// Over every soil type: a type with a p-y model has printed curves and an
// interface rule for the strength at its layer boundaries, a type without one
// (frozen soil, a spare code) has neither. A model given a spare code without
// its facts fails here.
TEST(PyFrame, EveryModelHasItsFacts) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    for (const SoilTypeFacts& t : kSoilTypes) {
        SCOPED_TRACE(t.code);
        const int n = number(t.type);
        const bool has_model = py_model_of(n) != nullptr;
        EXPECT_EQ(has_model, py_curves_per_depth(n) > 0);
        EXPECT_EQ(has_model, t.curves_per_depth > 0);
        EXPECT_EQ(has_model, soil_interface_group(n) != InterfaceGroup::None);
        EXPECT_EQ(has_model, t.rock != RockGroup::None || t.type == SoilType::UserPy);
    }
}

}  // namespace
}  // namespace qorel::testing
