// The twelve models in SOLVE mode through the p-y pass: p = Es y at a node
// against the hand-worked points of the curve tests, the small-deflection
// moduli, and the lasting changes some models make to the layer table.
#include <gtest/gtest.h>

#include <cmath>

#include "core/state.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/soil_fixture.hpp"
#include "support/near.hpp"

namespace qorel::testing {
namespace {

// US pile: b = 24 in, L = 600 in, 100 increments of 6 in; node i at (i - 1) 6 in.
int us_layer(int type) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    return add_layer(type, 0.0, 600.0);
}

// c = 10 psi, g' = 0.04 pci, eps50 from the table (0.007): at 5 ft (node 11)
// pu = 1077.6 lb/in and y50 = 0.42 in.
TEST(SoilModelsSolve, StiffClayWithoutFreeWater) {
    const int a = us_layer(4);
    auto& s = model().profile;
    uniform(s.Cohesion, a, 10.0);
    uniform(s.EffUnitWeight, a, 0.04);
    EXPECT_REL(p_at(11, 0.42), 538.8, 1e-12);
    EXPECT_REL(p_at(11, 8.0), 1077.6, 1e-12);
    // zero deflection: the secant of the static curve at 2e-5 b
    const double Es0 = 0.5 * 1077.6 / 0.42 * std::pow(0.42 / (2e-5 * 24.0), 0.75);
    EXPECT_REL(Es_at(11, 0.0), Es0, 1e-12);
    EXPECT_EQ(model().options.rd_Number_of_Cycles, 1.0);  // raised on entry
}

TEST(SoilModelsSolve, StiffClayWithInitialK) {
    const int a = us_layer(5);
    auto& s = model().profile;
    uniform(s.Cohesion, a, 10.0);
    uniform(s.EffUnitWeight, a, 0.04);
    // kpyTop 0: default 500 pci for 1440 psf, static; Ei = 500 (60) at 5 ft
    EXPECT_REL(Es_at(11, 0.0), 30000.0, 1e-14);
    EXPECT_REL(p_at(11, 0.001), 30.0, 1e-12);
    // kpyTop 300, kpyBottom 0: the bottom takes 300 for good
    model().layers.kpyTop(a) = 300.0;
    model().layers.kpyBottom(a) = 0.0;
    EXPECT_REL(Es_at(11, 0.0), 18000.0, 1e-14);
    EXPECT_EQ(model().layers.kpyBottom(a), 300.0);
}

// Sloping ground (t = 0.2 rad) with the soil moving 8 in past a node that has
// not moved: y = 8 in > 16 y50 = 6.72 in, so p = pu = the smaller of f Pct and
// Pcd = 2160, Pct = 1077.6 lb/in at 5 ft. A deflection sign of exactly 1e-20
// selects no side of the sloping-ground table: no factor (f = 1); a positive
// one, on the side of the positive slope, takes A = 1 / (1 + tan t).
TEST(SoilModelsSolve, StiffClayWithInitialKOffTheSlopeTable) {
    const int a = us_layer(5);
    auto& m = model();
    uniform(m.profile.Cohesion, a, 10.0);
    uniform(m.profile.EffUnitWeight, a, 0.04);
    m.site.GroundSlope = 0.2;
    m.site.SlopeMinusBatter = 0.2;
    m.options.b_UseSoilMovement_ONE = true;
    m.nodes.SoilMovementAtNode.fill(0.0);
    m.nodes.SoilMovementAtNode(11) = -8.0;
    EXPECT_REL(Es_at(11, 1e-20) * 8.0, 1077.6, 1e-12);
    EXPECT_REL(Es_at(11, 2e-20) * 8.0, 1077.6 / (1.0 + std::tan(0.2)), 1e-12);
}

// phi = 35, g' = 0.0361 pci, k = 90 pci: at 5 ft Pm = 484.853 lb/in at b/60.
TEST(SoilModelsSolve, ReeseAndApiSand) {
    for (int type : {6, 7}) {
        SCOPED_TRACE(type);
        const int a = us_layer(type);
        auto& s = model().profile;
        uniform(s.FrictionAngle, a, 35.0);
        uniform(s.EffUnitWeight, a, 0.0361);
        model().layers.kpyTop(a) = model().layers.kpyBottom(a) = 90.0;
        EXPECT_REL(Es_at(11, 0.0), 5400.0, 1e-14);  // k zg
        if (type == 6)
            EXPECT_REL(p_at(11, 0.4), 484.8526326305434, 1e-9);
        else
            EXPECT_REL(p_at(11, 0.1), 419.06008449788015, 1e-10);
        // a default k zeroes the layer's pair
        model().layers.kpyTop(a) = -1.0;
        model().layers.kpyBottom(a) = 90.0;
        Es_at(11, 0.1);
        EXPECT_EQ(model().layers.kpyTop(a), 0.0);
        EXPECT_EQ(model().layers.kpyBottom(a), 0.0);
    }
}

// API sand whose top friction angle is 0 at a node on the layer top, with the
// default k: the curve there is zero, never not-a-number.
TEST(SoilModelsSolve, ApiSandWithZeroFrictionAtTheTop) {
    const int a = us_layer(7);
    auto& s = model().profile;
    set_profile(s.FrictionAngle, a, 0.0, 35.0);
    uniform(s.EffUnitWeight, a, 0.0361);
    for (double y : {0.0, 0.5}) EXPECT_FALSE(std::isnan(Es_later(1, y))) << y;
    EXPECT_EQ(model().status.i_Run_Status, 0);
}

// c = 10 psi, phi = 30, g' = 0.04, k = 560 pci at 2 ft (node 5): Pm = 1021.27 at b/60.
TEST(SoilModelsSolve, CementedSilt) {
    const int a = us_layer(15);
    auto& s = model().profile;
    uniform(s.Cohesion, a, 10.0);
    uniform(s.FrictionAngle, a, 30.0);
    uniform(s.EffUnitWeight, a, 0.04);
    model().layers.kpyTop(a) = 560.0;
    EXPECT_REL(Es_at(5, 0.0), 560.0 * 24.0, 1e-14);
    EXPECT_REL(p_at(5, 0.4), 1021.2685092389852, 1e-9);
    EXPECT_EQ(model().layers.kpyBottom(a), 560.0);  // taken from the top
    // zero cohesion at the top on the ground surface: no error, a finite modulus
    set_profile(s.Cohesion, a, 0.0, 10.0);
    for (double y : {0.0, 0.1, 0.3, 1.0}) EXPECT_FALSE(std::isnan(Es_later(1, y))) << y;
    EXPECT_EQ(model().status.i_Run_Status, 0);
}

TEST(SoilModelsSolve, CementedSiltZeroCohesionBelowTheTopStops) {
    const int a = us_layer(15);
    auto& s = model().profile;
    uniform(s.Cohesion, a, 0.0);
    uniform(s.FrictionAngle, a, 30.0);
    uniform(s.EffUnitWeight, a, 0.04);
    Es_at(5, 0.1);
    EXPECT_EQ(model().status.i_Run_Status, 148);
}

// SI: D = 0.6 m, node 21 at 2 m. The hybrid with N = 4 and no input residual
// strength: Sr = 87.928907 (4) / 5 psf = 3.368047 kPa; eps50 = 0.1537 e^-0.916
// limited to 0.05, y50 = 0.075 m, yu_res = 0.6 m; pu_res = the smaller of
// (3 + 10 (2) / 3.368047 + 0.5 (2) / 0.6) 3.368047 (0.6) = 21.43 and
// 9 Sr b = 18.187454 kN/m. The dilative curve (that of liquefied sand, pu_dil
// 54.81 kN/m) governs at 0.01 m; the residual cube-root curve at 0.2 m:
// 0.5 (18.187454) (0.2 / 0.075)^(1/3) = 12.610476 kN/m.
// The curves from the second pass of a case on (the first keeps the starting
// modulus: PyFrame.TheFirstPassKeepsTheStartingModulusWhereACurveHasNoneAtRest).
TEST(SoilModelsSolve, LiquefiedAndHybridLiquefiedSand) {
    soil_model(UnitCode::SI, 0.6, 10.0, 100);
    int a = add_layer(SoilType::LiquefiedSand, 0.0, 10.0);
    uniform(model().profile.EffUnitWeight, a, 10.0);
    EXPECT_REL(p_later(21, 0.05), 8.320078719859556, 1e-10);
    EXPECT_EQ(Es_later(21, 0.0), 0.0);

    soil_model(UnitCode::SI, 0.6, 10.0, 100);
    a = add_layer(SoilType::HybridLiquefiedSand, 0.0, 10.0);
    auto& s = model().profile;
    uniform(s.EffUnitWeight, a, 10.0);
    uniform(s.SPT_N, a, 4.0);
    EXPECT_EQ(Es_later(21, 0.0), 0.0);
    EXPECT_REL(p_later(21, 0.01), 0.4471759186214539, 1e-10);
    EXPECT_REL(p_later(21, 0.2), 12.610476410598348, 1e-10);
    EXPECT_REL(p_later(21, 1.0), 18.187454184557176, 1e-10);
}

// The pile head above the ground surface: the hybrid residual curve and the
// loess near-surface reduction take the depth below the ground, not below the
// pile head.
// Hybrid liquefied sand, N = 10 (Sr = 247.806937 psf), deflection beyond both
// ultimate points, where p = the smaller of pu_dil and pu_res:
// - SI: b = 1 m, g' = 9 kN/m3, head 2 m above the ground, node at 1 m below it:
//   Sr = 11.865060 kPa, pu_res = (3 + 9 (1) / 11.865060 + 0.5 (1) / 1) 11.865060 (1)
//   = 50.527711 kN/m, below pu_dil = 5.6 p150 = 55.51 (at the pile-head depth
//   3 m it would be 80.39 kN/m);
// - US: b = 36 in, g' = 60 pcf, head 6 ft above the ground, node 3 ft below it:
//   Sr = 1.720882 psi, pu_res = (3 + 0.0347222 (36) / 1.720882 + 0.5) 1.720882 (36)
//   = 261.831070 lb/in, below pu_dil = 286.65 lb/in.
// Loess, static (N = 1): Es at zero deflection = pu / yref = 0.409 b qc' / yref,
// qc' = qc (0.5 + zg / (4 b)) for zg < 2 b:
// - SI: qc = 3000 kPa, b = 1 m, head 2 m above the ground, yref = 0.0029718 m;
// - US: qc = 500 psi, b = 24 in, head 6 ft above the ground, yref = 0.117 in.
TEST(SoilModelsSolve, DepthBelowTheGroundWithTheHeadAboveIt) {
    struct HybridCase {
        const char* name;
        UnitCode units;
        double b, L, ground, g;
        int node;
        double y, p;
    };
    const HybridCase hybrid[] = {
        {"hybrid SI, 1 m below the ground", UnitCode::SI, 1.0, 12.0, 2.0, 9.0, 31, 1.0, 50.527711122393185},
        {"hybrid US, 3 ft below the ground", UnitCode::USCustomary, 36.0, 720.0, 72.0, 60.0 / 1728.0, 19, 20.0, 261.831069875},
    };
    for (const HybridCase& k : hybrid) {
        SCOPED_TRACE(k.name);
        soil_model(k.units, k.b, k.L, 120);
        const int a = add_layer(SoilType::HybridLiquefiedSand, k.ground, k.L);
        auto& s = model().profile;
        uniform(s.EffUnitWeight, a, k.g);
        uniform(s.SPT_N, a, 10.0);
        EXPECT_REL(p_later(k.node, k.y), k.p, 1e-10);
    }
    struct LoessCase {
        const char* name;
        UnitCode units;
        double b, L, ground, qc;
        int node;
        double qc_adj, yref;
    };
    const LoessCase loess[] = {
        // 500 increments of 0.01 m; node i at (i - 1) 0.01 m below the head
        {"loess SI, 0.5 m below the ground", UnitCode::SI, 1.0, 5.0, 2.0, 3000.0, 251, 1875.0, 0.0029718},
        {"loess SI, 1.5 m below the ground", UnitCode::SI, 1.0, 5.0, 2.0, 3000.0, 351, 2625.0, 0.0029718},
        {"loess SI, 1.99 m below the ground", UnitCode::SI, 1.0, 5.0, 2.0, 3000.0, 400, 2992.5, 0.0029718},
        {"loess SI, 2 m = 2 b below the ground", UnitCode::SI, 1.0, 5.0, 2.0, 3000.0, 401, 3000.0, 0.0029718},
        // 500 increments of 0.6 in
        {"loess US, 1 ft below the ground", UnitCode::USCustomary, 24.0, 300.0, 72.0, 500.0, 141, 312.5, 0.117},
        {"loess US, 3 ft below the ground", UnitCode::USCustomary, 24.0, 300.0, 72.0, 500.0, 181, 437.5, 0.117},
        {"loess US, 4 ft = 2 b below the ground", UnitCode::USCustomary, 24.0, 300.0, 72.0, 500.0, 201, 500.0, 0.117},
    };
    for (const LoessCase& k : loess) {
        SCOPED_TRACE(k.name);
        soil_model(k.units, k.b, k.L, 500);
        const int a = add_layer(SoilType::Loess, k.ground, k.L);
        auto& s = model().profile;
        uniform(s.ConeTip_qc, a, k.qc);
        uniform(s.EffUnitWeight, a, k.units == UnitCode::USCustomary ? 0.058 : 15.7);
        EXPECT_REL(Es_at(k.node, 0.0), 0.409 * k.b * k.qc_adj / k.yref, 1e-12);
    }
}

// qu = 1000 psi, RQD 50, Eir 1e5 psi, k_rm 0.0005; node 7 at 3 ft (xr = 36 in):
// kir = 300, Mir = 3e7 psi below yA.
TEST(SoilModelsSolve, WeakRock) {
    const int a = us_layer(10);
    auto& s = model().profile;
    uniform(s.Cohesion, a, 1000.0);
    uniform(s.RQD, a, 50.0);
    uniform(s.krm, a, 0.0005);
    uniform(s.EffUnitWeight, a, 0.05);
    model().layers.kpyTop(a) = model().layers.kpyBottom(a) = 1e5;
    EXPECT_NEAR(Es_at(7, 0.0), 3e7, 1e-2);  // xr carries the 1e-8 in of the walk into rock
    EXPECT_NEAR(p_at(7, 0.1), 42136.29727115523, 1e-4);
}

// The depth into rock continues through vuggy limestone or massive rock above
// and starts afresh below Piedmont soil. Weak rock 120..600 in below a 10 ft
// layer; node 31 at 15 ft lies 60 in into the weak rock: below vuggy limestone
// xr = 180 in > 3b, kir = 500; below Piedmont xr = 60 in, kir = 100 + 400 (60 / 72).
TEST(SoilModelsSolve, WeakRockDepthIntoRockBelowOtherLayers) {
    const struct {
        int upper;
        double kir;
    } cases[] = {{11, 500.0}, {12, 100.0 + 400.0 * 60.0 / 72.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.upper);
        soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
        const int up = add_layer(k.upper, 0.0, 120.0);
        const int rock = add_layer(SoilType::WeakRock, 120.0, 600.0);
        auto& s = model().profile;
        uniform(s.Cohesion, up, 2000.0);
        uniform(s.EffUnitWeight, up, 0.05);
        uniform(s.Cohesion, rock, 1000.0);
        uniform(s.RQD, rock, 50.0);
        uniform(s.krm, rock, 0.0005);
        uniform(s.EffUnitWeight, rock, 0.05);
        model().layers.kpyTop(rock) = model().layers.kpyBottom(rock) = 1e5;
        EXPECT_REL(Es_at(31, 0.0), k.kir * 1e5, 1e-9);  // Mir = kir Eir below yA
    }
}

// Weak rock below sand with zero strength at its top: the first node of the
// rock lies on the interface, which raises no error; the node gets no
// resistance instead of 0 / 0.
TEST(SoilModelsSolve, WeakRockWithoutStrengthAtItsTop) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    const int sand = add_layer(SoilType::ReeseSand, 0.0, 120.0);
    const int rock = add_layer(SoilType::WeakRock, 120.0, 600.0);
    auto& s = model().profile;
    uniform(s.FrictionAngle, sand, 35.0);
    uniform(s.EffUnitWeight, sand, 0.0361);
    uniform(s.EffUnitWeight, rock, 0.05);
    set_profile(s.Cohesion, rock, 0.0, 1000.0);
    uniform(s.RQD, rock, 50.0);
    uniform(s.krm, rock, 0.0005);
    model().layers.kpyTop(sand) = model().layers.kpyBottom(sand) = 90.0;
    model().layers.kpyTop(rock) = model().layers.kpyBottom(rock) = 1e5;
    ASSERT_EQ(model().layers.i_TopNodeInLayer(rock), 21);
    for (double y : {0.0, 0.1}) {
        EXPECT_EQ(Es_at(21, y), 0.0) << y;
        EXPECT_EQ(model().status.i_Run_Status, 0);
    }
    EXPECT_EQ(Es_later(21, 0.0), 0.0);
}

TEST(SoilModelsSolve, VuggyLimestoneIgnoresSoilMovement) {
    const int a = us_layer(11);
    auto& s = model().profile;
    uniform(s.Cohesion, a, 2000.0);
    uniform(s.EffUnitWeight, a, 0.04);
    EXPECT_REL(Es_at(21, 0.0), 2000.0 * 1000.0, 1e-14);
    model().nodes.SoilMovementAtNode.fill(0.5);
    EXPECT_REL(p_at(21, 0.005), 10000.0, 1e-12);  // 2000 s y of the node's own deflection
}

TEST(SoilModelsSolve, LoessAndPiedmont) {
    int a = us_layer(14);
    uniform(model().profile.ConeTip_qc, a, 1000.0);
    // node 21 at 10 ft: pu = 9816 lb/in; zero deflection takes the initial slope
    EXPECT_REL(Es_at(21, 0.0), 9816.0 / 0.117, 1e-13);
    EXPECT_REL(p_at(21, 0.117), 4819.35295637995, 1e-12);

    a = us_layer(12);
    auto& s = model().profile;
    s.i_FieldTestType(1) = s.i_FieldTestType(2) = 1;
    uniform(s.SPT_N, a, 20.0);
    EXPECT_REL(Es_at(21, 0.0), 440.0 * 24.0, 1e-14);
    EXPECT_REL(p_at(21, 0.1), 730.1081824635232, 1e-12);
}

// A massive-rock layer without a Hoek-Brown constant (rock type outside the
// table) still gives finite moduli.
TEST(SoilModelsSolve, MassiveRockWithoutTypeConstant) {
    const int a = us_layer(13);
    auto& s = model().profile;
    uniform(s.qu_MassiveRock, a, 5000.0);
    uniform(s.PoissonRatio, a, 0.25);
    uniform(s.GSI, a, 60.0);
    uniform(s.IntactRockModulus, a, 2e6);
    uniform(s.EffUnitWeight, a, 0.08);
    // the stiffness the load-case set-up gives every node
    for (int i = 1; i <= model().grid.i_Number_of_Nodes; ++i) model().nodes.EIInitialAtNode(i) = 29e6 * 2549.3;
    for (int node : {1, 21, 61}) {
        const double Es0 = Es_at(node, 0.0);
        EXPECT_TRUE(std::isfinite(Es0)) << node;
        EXPECT_GT(Es0, 0.0) << node;
        EXPECT_TRUE(std::isfinite(Es_at(node, 0.05))) << node;
    }
    EXPECT_EQ(model().status.i_Run_Status, 0);
}

}  // namespace
}  // namespace qorel::testing
