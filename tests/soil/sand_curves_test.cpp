// Sand-type p-y curves: Reese sand, API sand and cemented c-phi silt at two
// depths, static and cyclic, against hand-worked values; the shared ratio
// tables and fitted coefficients.
#include <gtest/gtest.h>

#include <cmath>

#include "core/unit_factors.hpp"
#include "soil/api_sand.hpp"
#include "soil/cemented_silt.hpp"
#include "soil/layer_resistance_integral.hpp"
#include "soil/reese_sand.hpp"
#include "support/near.hpp"
#include "support/printed_points.hpp"

namespace qorel {
namespace {

constexpr double kRad = 3.141592653589793 / 180.0;

TEST(SandTables, RatioTableInterpolation) {
    struct Case {
        double r, A;
    };
    const Case cases[] = {
        {0.0, 2.83}, {0.25, 2.655}, {2.5, 1.23}, {3.5, 0.98}, {6.0, 0.88}, {9.0, 0.88},
        {-0.5, 3.18},  // first segment extended
    };
    for (const Case& k : cases) EXPECT_REL(fn_Interp_Ratio_Table(k.r, 1.0, kSandAStatic, kSandRatios), k.A, 1e-12) << k.r;
}

TEST(SandTables, FittedCoefficientsDifferFromTheTable) {
    double A, B;
    Compute_Reese_Sand_A_B(2.5, 1.0, false, A, B);
    EXPECT_NEAR(A, 1.2286, 5e-5);  // the table gives 1.23
    Compute_Reese_Sand_A_B(4.5, 1.0, false, A, B);
    EXPECT_NE(A, 0.88);  // polynomial up to 4.5 inclusive
    Compute_Reese_Sand_A_B(4.5000001, 1.0, false, A, B);
    EXPECT_NE(A, 0.88);  // on the limit, within its tolerance of one part in a million
    Compute_Reese_Sand_A_B(4.50001, 1.0, false, A, B);
    EXPECT_EQ(A, 0.88);
    EXPECT_EQ(B, 0.5);
    Compute_Reese_Sand_A_B(5.0, 1.0, true, A, B);
    EXPECT_EQ(A, 0.88);
    EXPECT_EQ(B, 0.55);
}

// phi = 35 deg, g' = 0.0361 pci (62.4 pcf), b = 24 in, k = 90 pci, level ground.
// alpha = 17.5, beta = 62.5 deg; Ka = tan^2(27.5) = 0.27099; tan(beta) = 1.92098.
struct ReeseCase {
    const char* name;
    double z;
    bool cyclic;
    double Pst, Psd, A, B, Pu, Pm, n, Yk;
    ReeseSandCurve::Shape shape;
};
const ReeseCase kReese[] = {
    {"5 ft static: z/b = 2.5", 60.0, false, 563.7821309657481, 2796.3988771349364, 1.23, 0.86, 693.4520210878702,
     484.8526326305434, 2.905405405405405, 0.04099094637155504, ReeseSandCurve::Shape::Normal},
    {"5 ft cyclic", 60.0, true, 563.7821309657481, 2796.3988771349364, 0.98, 0.77, 552.5064883464331,
     434.11224084362607, 4.583333333333335, 0.05137336637721163, ReeseSandCurve::Shape::Normal},
    {"20 ft static: z/b = 10, last column", 240.0, false, 6887.600836963299, 11185.595508539745, 0.88, 0.5,
     6061.088736527703, 3443.8004184816496, 1.6447368421052633, 0.038281518333704724, ReeseSandCurve::Shape::Normal},
    {"20 ft cyclic", 240.0, true, 6887.600836963299, 11185.595508539745, 0.88, 0.55, 6061.088736527703,
     3788.1804603298147, 2.0833333333333335, 0.08192919320017623, ReeseSandCurve::Shape::Normal},
};

TEST(ReeseSand, ResistancesAndCharacteristicDeflections) {
    for (const ReeseCase& k : kReese) {
        SCOPED_TRACE(k.name);
        ReeseSandInput in;
        in.phi = 35.0 * kRad;
        in.g = 0.0361;
        in.b = 24.0;
        in.z = in.zg = k.z;
        in.k = 90.0;
        in.cyclic = k.cyclic;
        const ReeseSandCurve c = reese_sand_curve(in);
        EXPECT_REL(c.Pst, k.Pst, 1e-10);
        EXPECT_REL(c.Psd, k.Psd, 1e-10);
        EXPECT_REL(c.A, k.A, 1e-12);
        EXPECT_REL(c.B, k.B, 1e-12);
        EXPECT_REL(c.Pu, k.Pu, 1e-10);
        EXPECT_REL(c.Pm, k.Pm, 1e-10);
        EXPECT_REL(c.Ym, 0.4, 1e-14);
        EXPECT_REL(c.Yu, 0.9, 1e-14);
        EXPECT_REL(c.n, k.n, 1e-10);
        EXPECT_REL(c.Yk, k.Yk, 1e-9);
        EXPECT_EQ(c.shape, k.shape);
        // p on each branch: initial line, parabola, straight line, plateau
        EXPECT_REL(c(0.5 * k.Yk), c.kx * 0.5 * k.Yk, 1e-12);
        EXPECT_REL(c(0.2), c.C * std::pow(0.2, 1.0 / c.n), 1e-12);
        EXPECT_REL(c(0.4), k.Pm, 1e-9);
        EXPECT_REL(c(0.65), k.Pm + (k.Pu - k.Pm) / 0.5 * 0.25, 1e-10);
        EXPECT_REL(c(0.9), k.Pu, 1e-10);
        EXPECT_REL(c(5.0), k.Pu, 1e-12);
    }
}

// A soft initial line (k = 1 pci, kx = 60 lb/in2): Yk = 39.1 in lies beyond Yu,
// the bi-linear shape: k zg y up to Pu / kx = 11.56 in, then Pu.
TEST(ReeseSand, BilinearShapeOfASoftInitialLine) {
    ReeseSandInput in;
    in.phi = 35.0 * kRad;
    in.g = 0.0361;
    in.b = 24.0;
    in.z = in.zg = 60.0;
    in.k = 1.0;
    const ReeseSandCurve c = reese_sand_curve(in);
    EXPECT_EQ(c.shape, ReeseSandCurve::Shape::BiLinear);
    EXPECT_REL(c.Yk, 39.134633875576064, 1e-9);
    EXPECT_REL(c(5.0), 300.0, 1e-12);
    EXPECT_REL(c(20.0), c.Pu, 1e-12);
    testing::PrintedPoints y, p;
    c.points(y, p);
    EXPECT_REL(y[14], c.Pu / 60.0, 1e-12);
    EXPECT_REL(p[14], c.Pu, 1e-12);
}

TEST(ReeseSand, GroundSurfaceGivesNoResistance) {
    ReeseSandInput in;
    in.phi = 35.0 * kRad;
    in.g = 0.0361;
    in.b = 24.0;
    in.k = 90.0;
    const ReeseSandCurve c = reese_sand_curve(in);
    EXPECT_EQ(c.n, 0.0);
    EXPECT_EQ(c.Yk, 0.0);
    for (double y : {0.0, 0.1, 1.0, 10.0}) EXPECT_EQ(c(y), 0.0);
}

TEST(ReeseSand, PrintedPointsOfTheNormalShape) {
    ReeseSandInput in;
    in.phi = 35.0 * kRad;
    in.g = 0.0361;
    in.b = 24.0;
    in.z = in.zg = 60.0;
    in.k = 90.0;
    const ReeseSandCurve c = reese_sand_curve(in);
    testing::PrintedPoints y, p;
    c.points(y, p);
    EXPECT_EQ(y[0], 0.0);
    EXPECT_REL(y[1], c.Yk, 1e-14);
    EXPECT_REL(y[12], 0.4, 1e-14);
    EXPECT_REL(y[13], 0.65, 1e-14);  // 13 b / 480
    EXPECT_REL(y[14], 0.9, 1e-14);
    EXPECT_REL(y[16], 1.26, 1e-14);
    EXPECT_REL(p[16], c.Pu, 1e-12);
}

TEST(ReeseSand, SlopingGroundRaisesTheWedgeOnTheUphillSide) {
    ReeseSandInput in;
    in.phi = 35.0 * kRad;
    in.g = 0.0361;
    in.b = 24.0;
    in.z = in.zg = 60.0;
    in.k = 90.0;
    const double level = reese_sand_curve(in).Pst;
    in.t = 10.0 * kRad;
    in.s = 1.0;
    const ReeseSandCurve same = reese_sand_curve(in);
    in.s = -1.0;
    const ReeseSandCurve opposite = reese_sand_curve(in);
    const double T = std::tan(10.0 * kRad) * std::tan(62.5 * kRad);
    EXPECT_REL(same.F, 1.0 + T, 1e-14);
    EXPECT_REL(opposite.F, 1.0 - T, 1e-14);
    EXPECT_GT(opposite.Pst, same.Pst);
    EXPECT_NE(same.Pst, level);
}

// Sloping ground, effective slope 10 degrees, phi = 35 degrees, g' = 0.0361 pci,
// b = 24 in, z = zg = 60 in: T = tan 10 tan 62.5 = 0.338721; Ka' = 0.281743;
// Psd = 2796.399 at the level Ka. Worked by hand from the back-of-pile wedge
// with r = T / F, G = 4 r^3 - 3 r^2 + 1, d = 1 / F on b and d^2 on the
// z tan(beta) tan(alpha) term: downhill F = 1 + T, r = 0.253018, d = 0.746982;
// uphill F = 1 - T, r = 0.512221, d = 1.512221. Both models share the wedge.
struct SlopeCase {
    const char* name;
    double s, F, reese_Pst, api_Pus;
};
const SlopeCase kSlope[] = {
    {"movement downhill (F = 1 + T)", 1.0, 1.3387209784437508, 374.13050813201437, 374.1305081320144},
    {"movement uphill (F = 1 - T)", -1.0, 0.6612790215562492, 1011.4142904524774, 1011.4142904524774},
};

TEST(SandSlopingGround, WedgeOnBothSidesOfTheSlope) {
    for (const SlopeCase& k : kSlope) {
        SCOPED_TRACE(k.name);
        ReeseSandInput r;
        r.phi = 35.0 * kRad;
        r.g = 0.0361;
        r.b = 24.0;
        r.z = r.zg = 60.0;
        r.k = 90.0;
        r.t = 10.0 * kRad;
        r.s = k.s;
        const ReeseSandCurve rc = reese_sand_curve(r);
        EXPECT_REL(rc.F, k.F, 1e-13);
        EXPECT_REL(rc.Pst, k.reese_Pst, 1e-11);
        EXPECT_REL(rc.Psd, 2796.3988771349364, 1e-12);
        EXPECT_REL(rc.ps, k.reese_Pst, 1e-11);
        ApiSandInput a;
        a.phi = 35.0 * kRad;
        a.g = 0.0361;
        a.b = 24.0;
        a.z = a.zg = 60.0;
        a.t = 10.0 * kRad;
        a.s = k.s;
        const ApiSandCurve ac = api_sand_curve(a);
        EXPECT_REL(ac.F, k.F, 1e-13);
        EXPECT_REL(ac.C2, 3.4084214657381544, 1e-12);  // tan^2(beta) - Ka'
        EXPECT_REL(ac.C3, 53.78269250286906, 1e-12);
        EXPECT_REL(ac.Pud, 2796.3988771349364, 1e-12);  // level Ka on the deep term
        EXPECT_REL(ac.Pus, k.api_Pus, 1e-11);
        EXPECT_REL(ac.pu, k.api_Pus, 1e-11);
    }
}

// The wedge of both sand models on sloping ground against the published
// back-of-pile wedge, worked by hand: effective slope 15 degrees, phi = 34
// degrees, g' = 60 pcf, b = 24 in, z = zg = 3 ft and 6 ft; the same pile and sand
// in SI (g' = 9.4252478 kN/m3, b = 0.6096 m, 0.9144 m and 1.8288 m), where the
// values are the US ones over 5.710147 lb/in per kN/m. T = tan 15 tan 62 =
// 0.503939; Ka' = 0.310760. Downhill: r = T / (1 + T) = 0.335079, d = 1 - r;
// uphill: r = T / (1 - T) = 1.015882, d = 1 + r; G = 4 r^3 - 3 r^2 + 1.
// Uphill the pile pushes against rising ground, so the wedge is the larger.
struct WedgeCase {
    const char* name;
    bool us;
    double z, s, t_deg, Pst;
};
const WedgeCase kWedge[] = {
    {"US 3 ft downhill", true, 36.0, 1.0, 15.0, 126.8355412320669},
    {"US 6 ft downhill", true, 72.0, 1.0, 15.0, 384.87306879983055},
    {"US 3 ft uphill", true, 36.0, -1.0, 15.0, 641.320740639133},
    {"US 6 ft uphill", true, 72.0, -1.0, 15.0, 2156.10218935937},
    {"US 6 ft uphill, batter steeper than the slope", true, 72.0, 1.0, -15.0, 2156.10218935937},
    {"SI 0.9144 m downhill", false, 0.9144, 1.0, 15.0, 22.212306860219503},
    {"SI 1.8288 m downhill", false, 1.8288, 1.0, 15.0, 67.40160229043788},
    {"SI 0.9144 m uphill", false, 0.9144, -1.0, 15.0, 112.31247131934148},
    {"SI 1.8288 m uphill", false, 1.8288, -1.0, 15.0, 377.5913516576161},
};

TEST(SandSlopingGround, PublishedWedgeInBothModelsAndUnitSystems) {
    for (const WedgeCase& k : kWedge) {
        SCOPED_TRACE(k.name);
        ReeseSandInput r;
        r.phi = 34.0 * kRad;
        r.g = k.us ? 60.0 / 1728.0 : 9.4252478;
        r.b = k.us ? 24.0 : 0.6096;
        r.z = r.zg = k.z;
        r.k = k.us ? 90.0 : 24430.0;
        r.t = k.t_deg * kRad;
        r.s = k.s;
        const ReeseSandCurve rc = reese_sand_curve(r);
        EXPECT_REL(rc.Pst, k.Pst, 1e-12);
        EXPECT_LT(rc.Pst, rc.Psd);  // the wedge governs at these depths
        EXPECT_REL(rc.ps, k.Pst, 1e-12);
        ApiSandInput a;
        a.phi = r.phi;
        a.g = r.g;
        a.b = r.b;
        a.z = a.zg = k.z;
        a.t = r.t;
        a.s = k.s;
        const ApiSandCurve ac = api_sand_curve(a);
        EXPECT_REL(ac.Pus, k.Pst, 1e-12);
        EXPECT_REL(ac.pu, k.Pst, 1e-12);
    }
}

// API sand, same sand: C1 = 2.97045, C2 = 3.41918, C3 = 53.79345.
struct ApiCase {
    const char* name;
    double z;
    bool cyclic;
    double pu, A, p01, p05, p2;
};
const ApiCase kApi[] = {
    // A = max(0.9, 3 - 0.8 x 2.5) = 1.0; pu = Pus = (C1 60 + C2 24) 0.0361 x 60
    {"5 ft static", 60.0, false, 563.7821309657485, 1.0, 419.06008449788015, 563.7040822602047, 563.7821309657485},
    {"5 ft cyclic", 60.0, true, 563.7821309657485, 0.9, 399.4697616759951, 507.3796833751619, 507.40391786917365},
    {"20 ft static", 240.0, false, 6887.600836963302, 0.9, 2076.6253202492703, 5829.93738017484, 6198.82978584539},
    {"20 ft cyclic", 240.0, true, 6887.600836963302, 0.9, 2076.6253202492703, 5829.93738017484, 6198.82978584539},
};

TEST(ApiSand, UltimateResistanceAndCurvePoints) {
    for (const ApiCase& k : kApi) {
        SCOPED_TRACE(k.name);
        ApiSandInput in;
        in.phi = 35.0 * kRad;
        in.g = 0.0361;
        in.b = 24.0;
        in.z = in.zg = k.z;
        in.cyclic = k.cyclic;
        ApiSandCurve c = api_sand_curve(in);
        c.k = 90.0;
        EXPECT_REL(c.C1, 2.970447517890318, 1e-12);
        EXPECT_REL(c.C2, 3.4191822780225216, 1e-12);
        EXPECT_REL(c.C3, 53.79345331515343, 1e-12);
        EXPECT_REL(c.pu, k.pu, 1e-11);
        EXPECT_REL(c.A, k.A, 1e-14);
        EXPECT_REL(c(0.1), k.p01, 1e-11);
        EXPECT_REL(c(0.5), k.p05, 1e-11);
        EXPECT_REL(c(2.0), k.p2, 1e-11);
    }
}

TEST(ApiSand, StaticFactorAtTheSurfaceAndPrintStep) {
    ApiSandInput in;
    in.phi = 35.0 * kRad;
    in.g = 0.0361;
    in.b = 24.0;
    ApiSandCurve c = api_sand_curve(in);
    EXPECT_EQ(c.A, 3.0);
    c.k = 90.0;
    EXPECT_EQ(c(1.0), 0.0);
    EXPECT_EQ(c.print_step(true), 0.05);
    EXPECT_EQ(c.print_step(false), 0.00127);
    in.z = in.zg = 63.0;  // 2.625 b
    EXPECT_REL(api_sand_curve(in).A, 0.9, 1e-14);
}

// A zero friction angle at a layer's first point with the default k (0) gives
// pu = 0 and k zg = 0: the curve is zero, never 0 tanh(0 / 0).
TEST(ApiSand, ZeroResistanceGivesAZeroCurveNotNaN) {
    ApiSandCurve c;
    c.A = 0.9;
    c.pu = 0.0;
    c.k = 0.0;
    c.zg = 60.0;
    for (double y : {0.0, 0.1, 3.0}) {
        EXPECT_FALSE(std::isnan(c(y)));
        EXPECT_EQ(c(y), 0.0);
    }
    // and through the resistance of a zero friction angle
    ApiSandInput in;
    in.g = 0.0361;
    in.b = 24.0;
    in.z = in.zg = 60.0;
    ApiSandCurve z = api_sand_curve(in);
    EXPECT_LE(z.pu, 1e-12);
    for (double y : {0.0, 0.1, 3.0}) EXPECT_FALSE(std::isnan(z(y)));
}

// Cemented silt: c = 10 psi, phi = 30 deg, g' = 0.04 pci, b = 24 in, static.
struct SiltCase {
    const char* name;
    double z, k;
    double Pu_phi, Pu_c, A, Pu, Pm, yk, Ymu, Yur;
    CementedSiltCurve::Type type;
};
const SiltCase kSilt[] = {
    // Np = 0.5 + 3 + 0.096 = 3.596; Pu,c = 240 x 3.596 = 863.04; A(1.0) = 2.11
    {"2 ft, stiff line: type 1", 24.0, 560.0, 105.48567282599018, 863.04, 2.11, 222.57476966283926, 1021.2685092389852,
     0.004733803656201395, 0.11040637898049922, 0.01656062274277078, CementedSiltCurve::Type::Parabolic},
    // Np = 2.5 + 3 + 0.48 = 5.98; Pu,c = 1435.2; A(5.0) = 0.88
    {"10 ft, stiff line: type 1", 120.0, 560.0, 1408.3418206497547, 1435.2, 0.88, 1239.3408021717842,
     3547.712730974632, 0.005858356342634111, 0.07511354573123853, 0.018442571460889644, CementedSiltCurve::Type::Parabolic},
    // Ymu = 0.5935 between ym and yu, Yur below yu
    {"2 ft, medium line: type 2", 24.0, 50.0, 105.48567282599018, 863.04, 2.11, 222.57476966283926, 1021.2685092389852,
     3.0058755982448413, 0.5934907170611232, 0.1854789747190327, CementedSiltCurve::Type::TriLinear},
    {"2 ft, soft line: type 3", 24.0, 5.0, 105.48567282599018, 863.04, 2.11, 222.57476966283926, 1021.2685092389852,
     1410.121001040952, 0.9667145714369558, 1.8547897471903272, CementedSiltCurve::Type::BiLinear},
};

TEST(CementedSilt, ResistancesTypesAndPoints) {
    for (const SiltCase& k : kSilt) {
        SCOPED_TRACE(k.name);
        CementedSiltInput in;
        in.c = 10.0;
        in.phi = 30.0 * kRad;
        in.g = 0.04;
        in.b = 24.0;
        in.z = in.zg = k.z;
        in.k = k.k;
        const CementedSiltCurve c = cemented_silt_curve(in);
        EXPECT_REL(c.Pu_phi, k.Pu_phi, 1e-10);
        EXPECT_REL(c.Pu_c, k.Pu_c, 1e-12);
        EXPECT_REL(c.A, k.A, 1e-12);
        EXPECT_REL(c.Pu, k.Pu, 1e-10);
        EXPECT_REL(c.Pm, k.Pm, 1e-10);
        EXPECT_REL(c.ym, 0.4, 1e-14);
        EXPECT_REL(c.yu, 0.9, 1e-14);
        EXPECT_REL(c.yk, k.yk, 1e-8);
        EXPECT_REL(c.Ymu, k.Ymu, 1e-10);
        EXPECT_REL(c.Yur, k.Yur, 1e-10);
        EXPECT_EQ(c.type, k.type);
        if (c.type == CementedSiltCurve::Type::Parabolic) {
            EXPECT_REL(c(0.5 * c.yk), c.kx * 0.5 * c.yk, 1e-12);
            EXPECT_REL(c(0.4), k.Pm, 1e-10);  // the peak at ym
            EXPECT_REL(c(0.9), k.Pu, 1e-9);   // softening to Pu at yu
            EXPECT_REL(c(2.0), k.Pu, 1e-12);
        } else if (c.type == CementedSiltCurve::Type::TriLinear) {
            EXPECT_REL(c(0.5), c.kx * 0.5, 1e-12);
            EXPECT_REL(c(k.Ymu), c.kx * k.Ymu, 1e-10);
            EXPECT_REL(c(0.8), c.kx * k.Ymu + c.m * (0.8 - k.Ymu), 1e-10);
            EXPECT_REL(c(0.9), k.Pu, 1e-12);
            testing::PrintedPoints y;
            c.points(y);
            EXPECT_REL(y[14], k.Ymu, 1e-14);
            EXPECT_REL(y[15], 0.9, 1e-14);
        } else {
            EXPECT_REL(c(1.0), c.kx * 1.0, 1e-12);
            EXPECT_REL(c(2.0), k.Pu, 1e-12);
        }
    }
}

TEST(CementedSilt, DefaultK) {
    double k = 0.0;
    ASSERT_TRUE(cemented_silt_default_k(10.0, 32.0, 0.04, 1, false, k));
    EXPECT_EQ(k, 560.0);  // 500 (class 2, static) + 60 (30 < phi <= 36, light)
    ASSERT_TRUE(cemented_silt_default_k(30.0, 40.0, 0.05, 1, true, k));
    EXPECT_EQ(k, 1025.0);  // 800 + 225
    ASSERT_TRUE(cemented_silt_default_k(40.0, 30.0, 12.0, 2, false, k));
    // 250 + 20 pci, converted
    EXPECT_DOUBLE_EQ(k, us_to_si(250.0, kKilonewtonsPerCubicMetrePerPci) + us_to_si(20.0, kKilonewtonsPerCubicMetrePerPci));
}

// Zero cohesion at a layer top on the ground surface: every resistance is 0;
// the curve is zero instead of not-a-number.
TEST(CementedSilt, ZeroStrengthAtTheSurfaceGivesAZeroCurve) {
    CementedSiltInput in;
    in.c = 0.0;
    in.phi = 30.0 * kRad;
    in.g = 0.04;
    in.b = 24.0;
    in.k = 560.0;
    const CementedSiltCurve c = cemented_silt_curve(in);
    EXPECT_EQ(c.Pu_c, 0.0);
    EXPECT_EQ(c.type, CementedSiltCurve::Type::NoResistance);
    for (double y : {0.0, 0.1, 0.4, 2.0}) EXPECT_EQ(c(y), 0.0);
    testing::PrintedPoints y;
    c.points(y);
    for (double v : y) EXPECT_FALSE(std::isnan(v));
}

// At the ground surface (z = 0) the initial line has no slope and Pu = A
// Pu,phi = 0, while Pm = Pu,c = 3 c b is not: Ymu = P0 / (kx - m) equals yu in
// exact arithmetic. The curve is the parabola from the origin to Pm at ym
// (type 1, yk = 0), then the line down to Pu = 0 at yu, on level ground and
// under any small slope, in either direction, for any strength.
TEST(CementedSilt, AtTheSurfaceTheCurveIsTheParabolaWhateverTheSlope) {
    // 1000 psf, 1389 psf and 10 psi
    const double strengths[] = {6.944444444444445, 9.645833333333334, 10.0};
    const double slopes[] = {0.0, 1.7453292519943295e-8, -1.7453292519943295e-8, 1e-6, -1e-6, 1e-3, -1e-3};
    for (double strength : strengths) {
        for (double t : slopes) {
            for (double s : {1.0, -1.0}) {
                SCOPED_TRACE(::testing::Message() << "c = " << strength << ", t = " << t << ", s = " << s);
                CementedSiltInput in;
                in.c = strength;
                in.phi = 30.0 * kRad;
                in.g = 0.036111111111111111;  // 62.4 pcf
                in.b = 24.0;
                in.k = 520.0;
                in.t = t;
                in.s = s;
                const CementedSiltCurve c = cemented_silt_curve(in);
                ASSERT_EQ(c.type, CementedSiltCurve::Type::Parabolic);
                EXPECT_EQ(c.kx, 0.0);
                EXPECT_EQ(c.yk, 0.0);
                EXPECT_EQ(c.Pu, 0.0);
                // Pm = 3 c b times the sloping factor 1/(1 + tan|t|) or
                // cos|t| / (sqrt 2 cos(pi/4 + |t|)), both 1 + O(|t|)
                EXPECT_REL(c.Pm, 72.0 * strength, 2.0 * std::fabs(t) + 1e-15);
                // p = Pm (y / ym)^(1/n), n = (yu - ym) / ym = 1.25: p(0.2) = Pm 0.5^0.8
                EXPECT_REL(c(0.2), c.Pm * std::pow(0.5, 0.8), 1e-12);
                EXPECT_REL(c(0.4), c.Pm, 1e-12);
                EXPECT_NEAR(c(0.9), 0.0, 1e-9 * c.Pm);
                EXPECT_EQ(c(2.0), 0.0);
            }
        }
    }
}

TEST(CementedSilt, TwoPointSlope) {
    double a1 = 2.0, b1 = 0.0, a2 = -1.0, b2 = 6.0;
    EXPECT_EQ(fn_Two_Point_Slope(a1, b1, a2, b2), 2.0);
}

}  // namespace
}  // namespace qorel
