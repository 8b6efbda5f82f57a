// The p-y models against hand-worked points of their published curves:
// ultimate resistance at two depths, y50, and p at multiples of y50, read back
// through the p-y pass as p = Es y at a node.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "soil/soil_fixture.hpp"
#include "soil/stiff_clay_free_water.hpp"

namespace qorel::testing {
namespace {

// US pile: b = 24 in, L = 600 in, 100 increments of 6 in; node i at (i - 1) 6 in.
void us_pile() { soil_model(UnitCode::USCustomary, 24.0, 600.0, 100); }

// Soft clay, c = 500 psf, g' = 55 pcf, eps50 = 0.01, J = 0.5:
// y50 = 2.5 (0.01) 24 = 0.6 in; Xr = 6 b c / (c J + b g') = 500 / 2.5 = 200 in.
void soft_clay(SoilType type) {
    us_pile();
    const int a = add_layer(type, 0.0, 600.0);
    auto& s = model().profile;
    set_profile(s.Cohesion, a, 500.0 / 144.0, 500.0 / 144.0);
    set_profile(s.EffUnitWeight, a, 55.0 / 1728.0, 55.0 / 1728.0);
    set_profile(s.Epsilon50, a, 0.01, 0.01);
    set_profile(s.JFactor, a, 0.25, 0.75);
}

// Stiff clay with free water, c = 10 psi, g' = 0.03 pci, eps50 = 0.005, k = 500
// pci (the static default for 1440 psf, kpyTop = 0): y50 = 0.12 in.
void stiff_clay(bool cyclic) {
    us_pile();
    const int a = add_layer(SoilType::StiffClayFreeWater, 0.0, 600.0);
    auto& s = model().profile;
    set_profile(s.Cohesion, a, 10.0, 10.0);
    set_profile(s.EffUnitWeight, a, 0.03, 0.03);
    set_profile(s.Epsilon50, a, 0.005, 0.005);
    model().options.b_CyclicLoading = cyclic;
}

// User curves: top (0,0) (0.5,100) (1,150), bottom (0,0) (0.5,300) (1,450).
void user_curves() {
    us_pile();
    add_layer(SoilType::UserPy, 0.0, 600.0);
    auto& c = model().user_py;
    const double y[3] = {0.0, 0.5, 1.0};
    const double pt[3] = {0.0, 100.0, 150.0};
    const double pb[3] = {0.0, 300.0, 450.0};
    c.i_Num_UserPY_Points(1) = c.i_Num_UserPY_Points(2) = 3;
    c.UserPY_p(1, 0) = 0.0;
    c.UserPY_p(2, 0) = 600.0;
    for (int r = 1; r <= 3; ++r) {
        c.UserPY_y(1, r) = c.UserPY_y(2, r) = y[r - 1];
        c.UserPY_p(1, r) = pt[r - 1];
        c.UserPY_p(2, r) = pb[r - 1];
    }
}

// Elastic subgrade, k from 100 pci at the top to 300 pci at the bottom.
void subgrade() {
    us_pile();
    const int a = add_layer(SoilType::ElasticSubgrade, 0.0, 600.0);
    set_profile(model().profile.SubgradeModulus, a, 100.0, 300.0);
}

// SI soft clay: b = 0.6 m, L = 15 m, 100 increments of 0.15 m; c = 25 kPa,
// g' = 8 kN/m3, eps50 = 0.01: y50 = 0.015 m.
void si_soft_clay() {
    soil_model(UnitCode::SI, 0.6, 15.0, 100);
    const int a = add_layer(SoilType::SoftClay, 0.0, 15.0);
    auto& s = model().profile;
    set_profile(s.Cohesion, a, 25.0, 25.0);
    set_profile(s.EffUnitWeight, a, 8.0, 8.0);
    set_profile(s.Epsilon50, a, 0.01, 0.01);
}

struct CurvePoint {
    std::string name;
    std::function<void()> setup;
    int node;
    double y;
    double p;         // hand-worked resistance (lb/in or kN/m)
    double rel = 1e-9;
};

TEST(PyModels, HandWorkedPointsOfThePublishedCurves) {
    const double pc60 = 0.5 * std::cbrt(3.0) * 400.0;  // 288.4499
    const std::vector<CurvePoint> cases = {
        // Soft clay, zg = 60 in: Np = 3 + g'z/c + J z/b = 3 + 0.55 + 1.25 = 4.8; pu = 4.8 c b = 400 lb/in.
        {"soft clay pu at 5 ft (beyond 8 y50)", [] { soft_clay(SoilType::SoftClay); }, 11, 6.0, 400.0},
        // zg = 240 in: Np = 3 + 2.2 + 5 = 10.2 > 9; pu = 9 c b = 750 lb/in.
        {"soft clay pu at 20 ft, flow around", [] { soft_clay(SoilType::SoftClay); }, 41, 6.0, 750.0},
        {"soft clay p(y50) = pu / 2", [] { soft_clay(SoilType::SoftClay); }, 11, 0.6, 200.0},
        {"soft clay p(3 y50) = 0.5 3^(1/3) pu", [] { soft_clay(SoilType::SoftClay); }, 11, 1.8, pc60},
        {"soft clay p(8 y50) = pu", [] { soft_clay(SoilType::SoftClay); }, 11, 4.8, 400.0},
        {"soft clay p(y50 / 8) = pu / 4", [] { soft_clay(SoilType::SoftClay); }, 11, 0.075, 100.0},
        // Cyclic above Xr: pc = 288.45, pe = pc 60 / 200 = 86.535; halfway at 9 y50.
        {"cyclic soft clay p(9 y50) above Xr",
         [] { soft_clay(SoilType::SoftClay); model().options.b_CyclicLoading = true; }, 11, 5.4, (pc60 + 0.3 * pc60) / 2.0},
        {"cyclic soft clay p(20 y50) = pc z / Xr",
         [] { soft_clay(SoilType::SoftClay); model().options.b_CyclicLoading = true; }, 11, 12.0, 0.3 * pc60},
        {"cyclic soft clay below Xr stays at pc",
         [] { soft_clay(SoilType::SoftClay); model().options.b_CyclicLoading = true; }, 41, 12.0, 0.5 * std::cbrt(3.0) * 750.0},
        // Soft clay with J from the profile, J = 0.25 + 0.5 x / 600.
        // zg = 60: J = 0.3, Np = 3 + 0.55 + 0.75 = 4.3, pu = 358.33.
        {"soft clay with J: pu at 5 ft", [] { soft_clay(SoilType::SoftClayJ); }, 11, 6.0, 4.3 * 500.0 / 6.0},
        // zg = 240: J = 0.45, Np = 3 + 2.2 + 4.5 = 9.7 > 9, pu = 750.
        {"soft clay with J: pu at 20 ft", [] { soft_clay(SoilType::SoftClayJ); }, 41, 6.0, 750.0},
        {"soft clay with J: p(y50)", [] { soft_clay(SoilType::SoftClayJ); }, 11, 0.6, 4.3 * 500.0 / 12.0},
        // SI soft clay, zg = 1.5 m: Np = 3 + 0.48 + 1.25 = 4.73, pu = 4.73 (25)(0.6) = 70.95 kN/m.
        {"SI soft clay pu at 1.5 m", si_soft_clay, 11, 0.15, 70.95},
        // zg = 6 m: Np = 3 + 1.92 + 5 = 9.92 > 9, pu = 9 (25)(0.6) = 135 kN/m.
        {"SI soft clay pu at 6 m", si_soft_clay, 41, 0.15, 135.0},
        {"SI soft clay p(y50)", si_soft_clay, 11, 0.015, 35.475},
        // Stiff clay with free water, z = 48 in (z/b = 2): As = 0.567000,
        // pct = 2 ca b + g' b z + 2.83 ca z = 480 + 34.56 + 1358.4 = 1872.96 < pcd = 2640.
        // p(As y50) = 0.5 pc sqrt(As) = 705.164.
        {"stiff clay p(As y50) at 4 ft", [] { stiff_clay(false); }, 9, 0.5669996 * 0.12, 705.16359, 1e-6},
        // p(3 As y50) = 0.5 pc sqrt(3 As) - 0.055 pc 2^1.25 = 976.372.
        {"stiff clay p(3 As y50) at 4 ft", [] { stiff_clay(false); }, 9, 3 * 0.5669996 * 0.12, 976.37206, 1e-6},
        // At 6 As y50 the second formula still holds, 0.5 pc sqrt(6 As) - 0.055 pc 5^1.25 = 957.091;
        // just beyond it the third starts 0.00022 pc higher (0.411 for 0.41122): 957.504.
        {"stiff clay p(6 As y50) on the second formula", [] { stiff_clay(false); }, 9,
         6 * 0.5669996 * 0.12 * (1 - 1e-12), 957.09067, 1e-6},
        {"stiff clay p just beyond 6 As y50 on the third formula", [] { stiff_clay(false); }, 9,
         6 * 0.5669996 * 0.12 * (1 + 1e-12), 957.50443, 1e-6},
        // p(10 As y50) = 0.5 pc sqrt(6 As) - 0.411 pc - 0.0625 pc 4 As = 692.013.
        {"stiff clay p(10 As y50) at 4 ft", [] { stiff_clay(false); }, 9, 10 * 0.5669996 * 0.12, 692.01254, 1e-6},
        // pu = pc (0.5 sqrt(6 As) - 0.411 - 0.75 As) = 1872.96 (0.085975) = 161.029.
        {"stiff clay pu at 4 ft", [] { stiff_clay(false); }, 9, 20 * 0.5669996 * 0.12, 161.02875, 1e-6},
        // z = 120 in: As = 0.6, pct = 3962.4 > pcd = 11 c b = 2640; pu = 2640 (0.087683) = 231.484.
        {"stiff clay pu at 10 ft", [] { stiff_clay(false); }, 21, 1.5, 231.48391, 1e-6},
        {"stiff clay p(As y50) at 10 ft", [] { stiff_clay(false); }, 21, 0.072, 1022.4676, 1e-6},
        // z = 6 in: the initial modulus line Esi y = k z y = 500 (6)(0.01) = 30 caps the curve.
        {"stiff clay capped by k z y near the ground", [] { stiff_clay(false); }, 2, 0.01, 30.0},
        // Cyclic, z = 48 in: Ac = 0.3, yp = 4.1 As y50 = 0.278964; peak Ac pc = 561.888 at 0.45 yp.
        {"cyclic stiff clay peak at 0.45 yp", [] { stiff_clay(true); }, 9, 0.45 * 4.1 * 0.5669996 * 0.12, 561.888, 1e-6},
        // beyond 1.8 yp: pc (0.936 Ac - 0.4182 As) = 81.812.
        {"cyclic stiff clay residual pu", [] { stiff_clay(true); }, 9, 0.6, 81.81233, 1e-6},
        // User curves at mid-layer: the average of the two curves at the same y.
        {"user curves at mid-depth, a point", user_curves, 51, 0.5, 200.0},
        {"user curves at mid-depth, between points", user_curves, 51, 0.75, 250.0},
        {"user curves flat beyond the last point", user_curves, 51, 2.0, 300.0},
        {"user curves at the top", user_curves, 1, 0.5, 100.0},
        // Elastic subgrade: p = k b y, k = 200 pci at mid-layer.
        {"elastic subgrade at mid-layer", subgrade, 51, 0.5, 200.0 * 24.0 * 0.5},
        {"elastic subgrade at the top", subgrade, 1, 0.1, 100.0 * 24.0 * 0.1},
    };
    for (const CurvePoint& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        const double p = p_at(c.node, c.y);
        EXPECT_EQ(model().status.i_Run_Status, 0);
        EXPECT_NEAR(p, c.p, std::fabs(c.p) * c.rel);
    }
}

TEST(PyModels, SmallDeflectionModuliIgnoreTheMultipliers) {
    struct Case {
        std::string name;
        std::function<void()> setup;
        int node;
        double Es;
    };
    // Soft clay at 5 ft: Eslim = 0.5 pu / (3 y50) (1e-5)^(-2/3) = 111.11 x 2154.43 = 239381.6.
    const double eslim = 0.010772173450159421 * 400.0 / (3.0000000000000004e-05 * 0.6);
    const std::vector<Case> cases = {
        {"soft clay: Eslim", [] { soft_clay(SoilType::SoftClay); }, 11, eslim},
        // SI: the same slope from pu in kN/m and y50 in m (pu = 70.95, y50 = 0.015),
        // with no unit factor: both are already in the units of the run.
        {"SI soft clay: Eslim", si_soft_clay, 11, 0.010772173450159421 * 70.95 / (3.0000000000000004e-05 * 0.015)},
        {"stiff clay: Esi = k zg", [] { stiff_clay(false); }, 9, 500.0 * 48.0},
        // User curves: secant to the second points, (200 + 600) / 2.
        {"user curves: interpolated secant", user_curves, 51, 400.0},
        {"elastic subgrade: k b", subgrade, 51, 4800.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        auto& m = model();
        m.options.b_UsePYModifiers = true;
        m.modifiers.i_Number_of_PY_Multipliers = 2;
        m.modifiers.XMultiplier(1) = 0.0;
        m.modifiers.XMultiplier(2) = 600.0;
        m.modifiers.pMultiplier(1) = m.modifiers.pMultiplier(2) = 0.5;
        m.modifiers.yMultiplier(1) = m.modifiers.yMultiplier(2) = 2.0;
        const bool linear = c.name.rfind("elastic", 0) == 0;
        // The elastic subgrade applies pm / ym whatever the deflection.
        EXPECT_NEAR(Es_at(c.node, 0.0), linear ? c.Es * 0.25 : c.Es, c.Es * 1e-12);
    }
}

TEST(PyModels, MultipliersScalePAndStretchY) {
    soft_clay(SoilType::SoftClay);
    auto& m = model();
    m.options.b_UsePYModifiers = true;
    m.modifiers.i_Number_of_PY_Multipliers = 2;
    m.modifiers.XMultiplier(1) = 0.0;
    m.modifiers.XMultiplier(2) = 600.0;
    m.modifiers.pMultiplier(1) = m.modifiers.pMultiplier(2) = 0.5;
    m.modifiers.yMultiplier(1) = m.modifiers.yMultiplier(2) = 2.0;
    // y = 1.2 in on a curve stretched by 2 is y50: p = 0.5 x 200.
    EXPECT_NEAR(p_at(11, 1.2), 100.0, 1e-9);
}

TEST(PyModels, StiffClayCoefficientsAtTheirLimits) {
    struct Case {
        double r, As, Ac;
    };
    // As(1.6) = 0.0068981 (4.096) - 0.0786111 (2.56) + 0.2958796 (1.6) + 0.2345
    const Case cases[] = {{0.0, 0.2345, 0.2}, {1.6, 0.5349175616, 0.3}, {3.4, 0.6, 0.3}};
    for (const Case& c : cases) {
        double r = c.r;
        EXPECT_NEAR(fn_As_Stiff_Clay_Free_Water(r), c.As, 1e-9) << c.r;
        EXPECT_NEAR(fn_Ac_Stiff_Clay_Free_Water(r), c.Ac, 1e-9) << c.r;
    }
}

TEST(PyModels, DefaultsOfEps50AndK) {
    // Soft clay: eps50 = 0 with c = 1000 psf gives 0.005 (y50 = 0.3 in); just below, 0.01.
    struct Case {
        double c;
        double y50;
    };
    for (const Case& c : {Case{1000.0 / 144.0, 0.3}, Case{999.0 / 144.0, 0.6}}) {
        soft_clay(SoilType::SoftClay);
        auto& s = model().profile;
        set_profile(s.Epsilon50, 1, 0.0, 0.0);
        set_profile(s.Cohesion, 1, c.c, c.c);
        // at 8 y50 the static curve reaches pu, at 7 y50 not yet
        const double pu = p_at(41, 8.0 * c.y50);
        EXPECT_NEAR(p_at(41, 7.0 * c.y50), pu * std::cbrt(7.0 / 8.0), pu * 1e-9) << c.c;
    }
    // Stiff clay with kpyTop = 0 and kpyBottom = 0: the static default 500 pci
    // for 1440 psf, and the bottom value takes the top one.
    stiff_clay(false);
    EXPECT_NEAR(Es_at(9, 0.0), 500.0 * 48.0, 1e-9);
    model().layers.kpyTop(1) = 300.0;
    EXPECT_NEAR(Es_at(9, 0.0), 300.0 * 48.0, 1e-9);
    EXPECT_EQ(model().layers.kpyBottom(1), 300.0);
}

}  // namespace
}  // namespace qorel::testing
