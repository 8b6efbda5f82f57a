// Stiff clay without free water, with and without the initial line: ultimate
// resistance, y50, curve points, default eps50 and k, printed deflections.
#include "soil/stiff_clay_no_free_water.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/unit_factors.hpp"
#include "support/near.hpp"
#include "support/printed_points.hpp"

namespace qorel {
namespace {

// c = 10 psi, g' = 0.04 pci, b = 24 in, level ground.
struct PuCase {
    const char* name;
    double z;
    double Pct, Pcd, pu;
};
const PuCase kPuCases[] = {
    // 3 c b = 720; g b z = 0.96 z; 0.5 c z = 5 z
    {"wedge at 5 ft: 720 + 57.6 + 300", 60.0, 1077.6, 2160.0, 1077.6},
    {"wedge at 20 ft: 720 + 230.4 + 1200", 240.0, 2150.4, 2160.0, 2150.4},
    {"flow at 25 ft: 9 c b", 300.0, 2508.0, 2160.0, 2160.0},
};

TEST(StiffClayNoFreeWater, UltimateResistanceAtDepths) {
    for (const PuCase& k : kPuCases) {
        SCOPED_TRACE(k.name);
        const auto r = stiff_clay_no_water_pu(10.0, 0.04, 24.0, k.z, 1.0, false);
        EXPECT_REL(r.Pct, k.Pct, 1e-12);
        EXPECT_REL(r.Pcd, k.Pcd, 1e-12);
        EXPECT_REL(r.pu, k.pu, 1e-12);
    }
}

TEST(StiffClayNoFreeWater, SlopingFactorMultipliesTheWedgeOnly) {
    const auto r = stiff_clay_no_water_pu(10.0, 0.04, 24.0, 60.0, 0.8, true);
    EXPECT_REL(r.Pct, 0.8 * 1077.6, 1e-12);
    EXPECT_REL(r.Pcd, 2160.0, 1e-12);
    const auto flat = stiff_clay_no_water_pu(10.0, 0.04, 24.0, 60.0, 0.8, false);
    EXPECT_REL(flat.Pct, 1077.6, 1e-12);
}

TEST(StiffClayNoFreeWater, DefaultEps50Bands) {
    struct Case {
        double c;
        int units;
        double eps50;
    };
    // the SI edges are 1000 and 4000 psf in kPa, to the double nearest
    const Case cases[] = {
        {999.0 / 144.0, 1, 0.011}, {1000.0 / 144.0, 1, 0.007}, {2000.0 / 144.0, 1, 0.005},
        {4000.0 / 144.0, 1, 0.004}, {47.0, 2, 0.011},           {47.880258980335846, 2, 0.007},
        {191.52103592134338, 2, 0.004},
    };
    for (const Case& k : cases) {
        double e = -1.0;
        ASSERT_TRUE(stiff_clay_no_water_default_eps50(k.c, k.units, e));
        EXPECT_EQ(e, k.eps50) << k.c;
    }
    double e = 0.0;
    EXPECT_FALSE(stiff_clay_no_water_default_eps50(10.0, 3, e));
}

// pu = 1077.6 lb/in, eps50 = 0.007, b = 24: y50 = 2.5 x 0.007 x 24 = 0.42 in.
TEST(StiffClayNoFreeWater, StaticAndCyclicCurvePoints) {
    StiffClayNoWaterCurve s;
    s.pu = 1077.6;
    s.y50 = 0.42;
    struct Case {
        double y, p;
    };
    const Case statics[] = {
        {0.0, 0.0},
        {0.42, 538.8},                                   // 0.5 pu at y50
        {4.2, 538.8 * std::pow(10.0, 0.25)},             // 0.5 pu 10^0.25 = 958.14
        {6.72, 1077.6},                                  // 16 y50: 0.5 pu 16^0.25 = pu
        {8.4, 1077.6},                                   // beyond 16 y50
    };
    for (const Case& k : statics) EXPECT_REL(s(k.y), k.p, 1e-12) << k.y;

    // N = 100: the curve stretched by 1 + 0.6 x 2 = 2.2 along y
    StiffClayNoWaterCurve c = s;
    c.cyclic = true;
    c.N = 100.0;
    EXPECT_REL(c.stretch(), 2.2, 1e-14);
    EXPECT_REL(c(2.2 * 0.42), 538.8, 1e-12);
    EXPECT_REL(c(2.2 * 4.2), 538.8 * std::pow(10.0, 0.25), 1e-12);
    EXPECT_REL(c(2.2 * 6.72), 1077.6, 1e-12);
    EXPECT_REL(c(100.0), 1077.6, 1e-12);
}

TEST(StiffClayNoFreeWater, PrintedDeflections) {
    testing::PrintedPoints yk;
    stiff_clay_no_water_points(0.42, 1.0, yk);
    EXPECT_EQ(yk[0], 0.0);
    EXPECT_REL(yk[15], 16.0 * 0.42, 1e-14);
    EXPECT_REL(yk[16], 20.0 * 0.42, 1e-14);
    EXPECT_REL(yk[1], 16.0 * 0.42 / 50625.0, 1e-12);  // (1/15)^4
    testing::PrintedPoints cyc;
    stiff_clay_no_water_points(0.42, 100.0, cyc);
    for (int k = 0; k < 17; ++k) EXPECT_REL(cyc[k], 2.2 * yk[k], 1e-12);
}

TEST(StiffClayNoFreeWater, SmallDeflectionModulusIsTheSecantAt2e5b) {
    const double Es0 = stiff_clay_no_water_Es0(1077.6, 0.42, 24.0);
    const double y = 2e-5 * 24.0;
    StiffClayNoWaterCurve s;
    s.pu = 1077.6;
    s.y50 = 0.42;
    EXPECT_REL(Es0, s(y) / y, 1e-12);
}

// With initial k: Ei = k zg cuts the quarter-power part.
TEST(StiffClayAK, InitialLineCutsTheCurve) {
    StiffClayNoWaterCurve s;
    s.pu = 1077.6;
    s.y50 = 0.42;
    s.initial = true;
    s.Ei = 500.0 * 60.0;  // k = 500 pci at zg = 5 ft
    // 0.5 pu (0.001 / 0.42)^0.25 = 119.0 > Ei y = 30
    EXPECT_REL(s(0.001), 30.0, 1e-12);
    EXPECT_REL(s(0.42), 538.8, 1e-12);
    // A weak initial line: p follows Ei y up to 16 y50, then jumps to pu.
    StiffClayNoWaterCurve w = s;
    w.Ei = 1.0;
    EXPECT_REL(w(6.72), 6.72, 1e-12);
    EXPECT_REL(w(6.73), 1077.6, 1e-12);
    // Cyclic: the smallest of the three, no jump.
    StiffClayNoWaterCurve c = w;
    c.cyclic = true;
    c.N = 1.0;
    EXPECT_REL(c(6.73), 6.73, 1e-12);
}

TEST(StiffClayAK, DefaultKByBandAndLoading) {
    struct Case {
        double c;
        int units;
        bool cyclic;
        double k;
    };
    const Case cases[] = {
        {5.0, 1, false, 250.0},  {10.0, 1, false, 500.0},   {20.0, 1, true, 400.0},
        {30.0, 1, true, 800.0},  {50.0, 2, false, us_to_si(500.0, kKilonewtonsPerCubicMetrePerPci)},
        {200.0, 2, true, us_to_si(800.0, kKilonewtonsPerCubicMetrePerPci)},
    };
    for (const Case& k : cases) {
        double v = 0.0;
        ASSERT_TRUE(stiff_clay_ak_default_k(k.c, k.units, k.cyclic, v));
        EXPECT_EQ(v, k.k) << k.c;
    }
}

}  // namespace
}  // namespace qorel
