// Rock, liquefied sand, loess and Piedmont p-y curves against hand-worked
// points, and the mended faults: hybrid liquefied sand without residual
// strength, the Hoek-Brown angle of a rock without a type constant.
#include <gtest/gtest.h>

#include <cmath>

#include "core/unit_factors.hpp"
#include "soil/hybrid_liquefied_sand.hpp"
#include "soil/liquefied_sand.hpp"
#include "soil/loess.hpp"
#include "soil/massive_rock.hpp"
#include "soil/piedmont.hpp"
#include "soil/vuggy_limestone.hpp"
#include "soil/weak_rock.hpp"
#include "support/near.hpp"
#include "support/printed_points.hpp"

namespace qorel {
namespace {

// qu = 2000 psi: s = 1000 psi; b = 24 in: y1 = 0.0096 in, y2 = 0.0576 in.
TEST(VuggyLimestone, TrilinearCurve) {
    const VuggyLimestoneCurve c = vuggy_limestone_curve(2000.0, 24.0, 0.04, 120.0);
    EXPECT_REL(c.y1, 0.0096, 1e-14);
    EXPECT_REL(c.y2, 0.0576, 1e-14);
    struct Case {
        double y, p;
    };
    const Case cases[] = {
        {0.005, 10000.0},                // 2000 s y
        {0.0096, 19200.0},               // 0.8 b s at y1
        {0.0336, 19200.0 + 2400.0},      // + 100 s (y - y1)
        {0.06, 57.6},                    // residual 0.5 g b zg = 0.5 (0.04) 24 (120)
    };
    for (const Case& k : cases) EXPECT_REL(c(k.y), k.p, 1e-12) << k.y;
    EXPECT_REL(c(c.y2), 24000.0, 1e-12);  // b s at y2
    testing::PrintedPoints y;
    c.points(y);
    EXPECT_EQ(y[0], 0.0);
    EXPECT_REL(y[1], 0.0096, 1e-14);
    EXPECT_REL(y[16], 0.0576, 1e-14);
}

// qu = 1000 psi, RQD = 50: alpha_r = 1 - 0.006666666667 (50); Eir = 1e5 psi;
// k_rm = 0.0005, b = 24 in: yrm = 0.012 in.
TEST(WeakRock, ResistanceByDepthIntoRockAndCurve) {
    struct Case {
        double xr, kir, pur;
    };
    const double ar = 1.0 - 0.006666666667 * 50.0;
    const Case cases[] = {
        {36.0, 300.0, ar * 1000.0 * 24.0 * (1.0 + 1.4 * 1.5)},  // xr <= 3b: 100 + 400 xr / 3b
        {72.0, 500.0, ar * 1000.0 * 24.0 * 5.2},               // xr = 3b: both forms agree
        {96.0, 500.0, 5.2 * ar * 1000.0 * 24.0},               // below 3b
    };
    for (const Case& k : cases) {
        const WeakRockCurve c = weak_rock_curve(1000.0, 50.0, 1e5, 0.0005, k.xr, 24.0);
        EXPECT_REL(c.kir, k.kir, 1e-12) << k.xr;
        EXPECT_REL(c.pur, k.pur, 1e-12) << k.xr;
    }
    const WeakRockCurve c = weak_rock_curve(1000.0, 50.0, 1e5, 0.0005, 36.0, 24.0);
    EXPECT_REL(c.yrm, 0.012, 1e-14);
    EXPECT_REL(c.yA, 0.00033888068745881151, 1e-9);  // (pur / (2 yrm^0.25 Mir))^(4/3)
    EXPECT_REL(c.Mir * c.yA, 0.5 * c.pur * std::pow(c.yA / c.yrm, 0.25), 1e-12);  // the line meets the curve at yA
    EXPECT_REL(c(0.0002), 3e7 * 0.0002, 1e-12);        // Mir y below yA
    EXPECT_REL(c(0.1), 42136.29727115523, 1e-10);      // 0.5 pur (y / yrm)^0.25
    EXPECT_REL(c(0.192), c.pur, 1e-10);                // 16 yrm
    EXPECT_REL(c(1.0), c.pur, 1e-12);
}

// SI, D = 0.6 m in layer 1 at 2 m: Pd = 3.81 ln 0.6 + 5.6 = 3.65375; zn = 2,
// A = 3e-7 3^6.05, B = 2.8 3^0.11, C = 2.85 3^-0.41; p150 = 16.75 >= 15: capped.
TEST(LiquefiedSand, CoefficientsCapAndCurve) {
    const LiquefiedSandCurve c = liquefied_sand_curve(0.6, 10.0, 2.0, true, false);
    EXPECT_REL(c.Pd, 3.6537543734515747, 1e-14);
    EXPECT_REL(c.A, 0.00023104940037978387, 1e-12);
    EXPECT_REL(c.B, 3.159667400126038, 1e-12);
    EXPECT_REL(c.C, 1.8164571006756838, 1e-12);
    EXPECT_TRUE(c.capped);
    EXPECT_REL(c.Plim, 15.0 * c.Pd, 1e-14);
    EXPECT_REL(c(0.01), 0.4471759186214539, 1e-10);
    EXPECT_REL(c(0.05), 8.320078719859556, 1e-10);
    EXPECT_REL(c(0.3), c.Plim, 1e-12);
    // below the first layer the depth is scaled by g / 10: g = 5 kN/m3 halves it
    const LiquefiedSandCurve deeper = liquefied_sand_curve(0.6, 5.0, 4.0, false, false);
    EXPECT_REL(deeper.zn, 2.0, 1e-14);
    // the diameter factor at 0.3 m is 1 by the first formula
    EXPECT_REL(liquefied_sand_curve(0.3, 10.0, 2.0, true, false).Pd, 1.0, 1e-14);
}

// N = 0 without an input residual strength: Sr = 0, so the residual curve and
// the hybrid curve are zero; the curves do not cross (no 0/0 placement of the
// intersection, every printed deflection defined and inside the 17 points).
TEST(HybridLiquefiedSand, NoResidualStrengthGivesAZeroCurve) {
    HybridPointInput in;
    in.b = 0.6;
    in.zg = 2.0;
    in.g = 10.0;
    in.N = 0.0;
    HybridCallState st;
    const HybridCurve c = hybrid_liquefied_sand_curve(in, st);
    EXPECT_EQ(c.pu_res, 0.0);
    EXPECT_EQ(c.case_no, HybridCase::NoCrossing);
    testing::PrintedPoints Y;
    c.points(Y);
    for (int k = 0; k < 17; ++k) {
        EXPECT_TRUE(std::isfinite(Y[k]));
        EXPECT_EQ(c(Y[k]), 0.0);
    }
    EXPECT_REL(Y[16], 1.5 * c.yu_dil, 1e-14);
}

// N = 5 at 8 m: the curves cross once with 17 p_i / pu_res = 2.0, so the
// literal rule would put y_i at point 0; it is held at point 2.
TEST(HybridLiquefiedSand, SmallIntersectionRatioKeepsPointsInOrder) {
    HybridPointInput in;
    in.b = 0.6;
    in.zg = 8.0;
    in.g = 10.0;
    in.N = 5.0;
    HybridCallState st;
    const HybridCurve c = hybrid_liquefied_sand_curve(in, st);
    ASSERT_EQ(c.case_no, HybridCase::OneCrossing);
    testing::PrintedPoints Y;
    c.points(Y);
    EXPECT_EQ(Y[0], 0.0);
    EXPECT_REL(Y[1], c.y_i, 1e-14);
    for (int k = 1; k < 17; ++k) EXPECT_GT(Y[k], Y[k - 1]) << k;
}

// N = 10 at 4 m (Sr and eps50 from N): the curves cross twice; the second
// point is where the residual curve reaches pu_dil, y2 = y50 (2 pu_dil / pu_res)^3.
// N = 10 at 0.5 m with eps50 = 0.001: the dilative curve reaches pu_res before 150 mm.
TEST(HybridLiquefiedSand, TwoCrossingsAndEarlyIntercept) {
    HybridPointInput in;
    in.b = 0.6;
    in.g = 10.0;
    in.N = 10.0;
    in.zg = 4.0;
    HybridCallState st;
    const HybridCurve c4 = hybrid_liquefied_sand_curve(in, st);
    ASSERT_EQ(c4.case_no, HybridCase::TwoCrossings);
    EXPECT_REL(c4.y2, c4.y50 * std::pow(2.0 * c4.pu_dil / c4.pu_res, 3), 1e-14);
    EXPECT_REL(c4(c4.y2), c4.pu_dil, 1e-9);
    testing::PrintedPoints Y;
    c4.points(Y);
    EXPECT_REL(Y[8], c4.y_i, 1e-14);
    EXPECT_REL(Y[15], c4.y2, 1e-14);
    EXPECT_REL(Y[16], 1.5 * c4.y2, 1e-14);

    in.zg = 0.5;
    in.eps50 = 0.001;
    HybridCallState st3;
    const HybridCurve c3 = hybrid_liquefied_sand_curve(in, st3);
    ASSERT_EQ(c3.case_no, HybridCase::CrossingBelow150mm);
    EXPECT_REL(c3.dilative(c3.y2), c3.pu_res, 1e-9);
    EXPECT_REL(c3(c3.y2), c3.pu_res, 1e-9);
    c3.points(Y);
    EXPECT_REL(Y[15], c3.y2, 1e-14);
    // the eps50 given once holds for the rest of the call
    in.eps50 = 0.0;
    EXPECT_EQ(hybrid_liquefied_sand_curve(in, st3).eps50, 0.001);
}

TEST(HybridLiquefiedSand, ResidualStrengthFromBlowCount) {
    HybridPointInput in;
    in.b = 0.6;
    in.zg = 2.0;
    in.g = 10.0;
    in.us = false;
    HybridCallState st;
    in.N = 16.0;
    const double s16 = hybrid_liquefied_sand_curve(in, st).Sr;
    in.N = 30.0;
    // 742.485337 psf, the cubic at 16, in kPa
    const double plateau = us_to_si(742.485337, kKilopascalsPerPsf);
    EXPECT_REL(hybrid_liquefied_sand_curve(in, st).Sr, plateau, 1e-14);
    EXPECT_REL(s16, plateau, 1e-14);  // the cubic reaches the plateau at 16
    in.N = 10.0;
    EXPECT_REL(hybrid_liquefied_sand_curve(in, st).eps50, 0.1537 * std::exp(-2.29), 1e-14);
}

// Residual strength from (N1)60-cs without an input value: below N = 5 the
// straight line 87.928907 N / 5 psf, which meets the cubic fit at N = 5
// (87.928907 psf both ways); psi = psf / 144, kPa = psf x 0.04788025898033584
// (the exact conversion).
struct SrCase {
    const char* name;
    bool us;
    double N, Sr;
};
const SrCase kSr[] = {
    {"US N = 4: 70.343126 psf", true, 4.0, 0.4884939277777777},
    {"SI N = 4: 3.368047 kPa", false, 4.0, 3.3680470712142916},
    {"US N = 2: 35.171563 psf", true, 2.0, 0.24424696388888886},
    {"SI N = 2: 1.684024 kPa", false, 2.0, 1.6840235356071458},
    {"SI just below 5: the line meets the cubic", false, 4.999999, 4.210057997006096},
    {"SI N = 5 on the cubic: 87.928907 psf", false, 5.0, 4.210058839017866},
    {"US N = 0: no strength", true, 0.0, 0.0},
};

TEST(HybridLiquefiedSand, ResidualStrengthBelowFiveBlows) {
    for (const SrCase& k : kSr) {
        SCOPED_TRACE(k.name);
        HybridPointInput in;
        in.us = k.us;
        in.b = k.us ? 24.0 : 0.6;
        in.zg = k.us ? 78.74 : 2.0;
        in.g = k.us ? 0.0368 : 10.0;
        in.N = k.N;
        HybridCallState st;
        const HybridCurve c = hybrid_liquefied_sand_curve(in, st);
        EXPECT_NEAR(c.Sr, k.Sr, 1e-9 * (1.0 + k.Sr));
        EXPECT_TRUE(st.sr_from_N);
        EXPECT_EQ(c.pu_res > 0.0, k.N > 0.0);
    }
}

// Hoek-Brown: mi = 10, GSI = 100 (m_b = 10, s = 1, a = 0.5), qu = 1000, s3 = 0:
// D = 1000; sn = 1e6 / 7000 = 142.857; tau = sn sqrt(6) = 349.927.
TEST(MassiveRock, EquivalentMohrCoulombParameters) {
    const HoekBrownMC r = hoek_brown_mohr_coulomb(1000.0, 10.0, 1.0, 0.5, 0.0);
    EXPECT_REL(r.D, 1000.0, 1e-14);
    EXPECT_REL(r.sn, 142.85714285714286, 1e-14);
    EXPECT_REL(r.tau, 349.92710611188255, 1e-13);
    EXPECT_REL(r.phi, 0.7956029534845354, 1e-13);
    EXPECT_REL(r.c, 204.12414523193146, 1e-12);
}

// A rock type code outside the table leaves mi = 0: 2 tau / D is 1 in exact
// arithmetic and may round above it; the angle is then 0 and c = D / 2, never
// not-a-number.
TEST(MassiveRock, ZeroHoekBrownConstantGivesZeroFriction) {
    int nan_count = 0;
    for (double qu : {1000.0, 1234.5, 7777.7}) {
        for (double s3 : {0.0, 0.75, 1.3, 12.5}) {
            const HoekBrownMC r = hoek_brown_mohr_coulomb(qu, 0.0, std::exp(-50.0 / 9.0), 0.5, s3);
            if (std::isnan(r.phi) || std::isnan(r.c)) ++nan_count;
            EXPECT_NEAR(r.phi, 0.0, 1e-7);
            EXPECT_REL(r.c, r.D / 2.0, 1e-9);
        }
    }
    EXPECT_EQ(nan_count, 0);
}

TEST(MassiveRock, HyperbolaAndConstants) {
    MassiveRockInput in;
    in.us = true;
    in.qu = 1000.0;
    in.mi = 10.0;
    in.GSI = 100.0;
    in.nu = 0.25;
    in.Ei = 1e6;
    in.b = 24.0;
    in.EI = 1e11;
    in.g = 0.05;
    in.H = 60.0;
    in.sv_m = 1.0;
    in.sv_n = 3.0;
    const MassiveRockCurve c = massive_rock_curve(in);
    EXPECT_REL(c.m_b, 10.0, 1e-14);
    EXPECT_REL(c.s, 1.0, 1e-14);
    EXPECT_EQ(c.a, 0.5);
    EXPECT_REL(c.Em, 1e4 * std::exp(100.0 / 21.7), 1e-14);  // (Ei / 100) exp(GSI / 21.7)
    EXPECT_REL(c.Tau_max, 5.4194 * std::sqrt(1000.0), 1e-14);
    EXPECT_EQ(c.pu, std::min(c.p_us, c.p_ud));
    const double yref = c.pu / c.Ki;
    EXPECT_REL(c(yref), c.pu / 2.0, 1e-12);  // half the resistance at pu / Ki
    EXPECT_EQ(c(0.0), 0.0);
    testing::PrintedPoints y;
    c.points(y);
    EXPECT_REL(y[5], yref, 1e-14);
    EXPECT_REL(y[8], 4.0 * yref, 1e-14);
}

// qc = 1000 psi, b = 24 in, N = 1: pu = 0.409 (1000) 24 = 9816 lb/in; Ki = pu / 0.117.
TEST(Loess, UltimateResistanceAndCurve) {
    const LoessCurve c = loess_curve(1000.0, 120.0, 24.0, 1.0, true);
    EXPECT_FALSE(c.adjusted);
    EXPECT_REL(c.pu, 9816.0, 1e-14);
    EXPECT_REL(c.Ki, 83897.43589743589, 1e-13);
    EXPECT_REL(c(0.117), 4819.35295637995, 1e-12);  // Ki yref / (2 + 0.1 e^-1)
    // ten cycles: pu / (1 + 0.24 ln 10)
    EXPECT_REL(loess_curve(1000.0, 120.0, 24.0, 10.0, true).pu, 9816.0 / (1.0 + 0.24 * std::log(10.0)), 1e-14);
}

// Near the ground surface the cone tip resistance is reduced to qc (0.5 + zg / (4 b))
// for zg < 2 b: half at the ground, rising without a step to the full value at 2 b.
// SI: qc = 3000 kPa, b = 1 m; US: qc = 500 psi, b = 24 in.
struct LoessDepthCase {
    const char* name;
    bool us;
    double qc, zg, b, qc_adj;
    bool adjusted;
};
const LoessDepthCase kLoessDepth[] = {
    {"SI at the ground: half", false, 3000.0, 0.0, 1.0, 1500.0, true},
    {"SI 0.5 m: 3000 (0.5 + 0.125)", false, 3000.0, 0.5, 1.0, 1875.0, true},
    {"SI 1.5 m: 3000 (0.5 + 0.375)", false, 3000.0, 1.5, 1.0, 2625.0, true},
    {"SI 1.99 m: 3000 (0.5 + 0.4975)", false, 3000.0, 1.99, 1.0, 2992.5, true},
    {"SI 2.0 m = 2 b: unreduced", false, 3000.0, 2.0, 1.0, 3000.0, false},
    {"SI 5 m: unreduced", false, 3000.0, 5.0, 1.0, 3000.0, false},
    {"US 1 ft: 500 (0.5 + 12 / 96)", true, 500.0, 12.0, 24.0, 312.5, true},
    {"US 3 ft: 500 (0.5 + 36 / 96)", true, 500.0, 36.0, 24.0, 437.5, true},
    {"US 47 in: 500 (0.5 + 47 / 96)", true, 500.0, 47.0, 24.0, 494.7916666666667, true},
    {"US 4 ft = 2 b: unreduced", true, 500.0, 48.0, 24.0, 500.0, false},
};

TEST(Loess, ConeResistanceReducedNearTheGroundSurface) {
    for (const LoessDepthCase& k : kLoessDepth) {
        SCOPED_TRACE(k.name);
        const LoessCurve c = loess_curve(k.qc, k.zg, k.b, 1.0, k.us);
        EXPECT_REL(c.qc_adj, k.qc_adj, 1e-14);
        EXPECT_EQ(c.adjusted, k.adjusted);
        EXPECT_REL(c.pu, 0.409 * k.b * k.qc_adj, 1e-14);  // static: N = 1
    }
}

// SPT N60 = 20: Esi = 22 (20) = 440 pci; b = 24 in: y1 = 0.024, yu = 0.9 in.
TEST(Piedmont, EsiAndCurve) {
    EXPECT_EQ(piedmont_Esi(1, 20.0, true), 440.0);
    EXPECT_REL(piedmont_Esi(2, 100.0, true), 81.3581360593824, 1e-14);
    EXPECT_REL(piedmont_Esi(3, 1000.0, true), 76.0, 1e-14);
    EXPECT_REL(piedmont_Esi(4, 1000.0, true), 235.0, 1e-14);
    EXPECT_EQ(piedmont_Esi(7, 1000.0, true), 0.0);
    const PiedmontCurve c = piedmont_curve(440.0, 24.0);
    EXPECT_REL(c(0.01), 440.0 * 24.0 * 0.01, 1e-14);
    EXPECT_REL(c(0.024), 253.44, 1e-12);  // continuous at y1
    EXPECT_REL(c(0.1), 730.1081824635232, 1e-12);
    EXPECT_REL(c(0.9), 2055.912478081115, 1e-12);
    EXPECT_LT(c(0.8999999), c(0.9));  // the small step up to the plateau
}

}  // namespace
}  // namespace qorel
