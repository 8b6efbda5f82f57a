// The layering correction: F1 integrals, equivalent depths of sand over clay
// and clay over sand against hand-worked values, the chapter, and the bounded
// march of a layer without resistance.
#include "soil/layering_correction.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/state.hpp"
#include "core/unit_factors.hpp"
#include "soil/layer_resistance_integral.hpp"
#include "soil/soil_fixture.hpp"
#include "support/near.hpp"

namespace qorel::testing {
namespace {

// b = 24 in, L = 600 in; a 10 ft top layer over a second layer to the tip;
// g' = 0.04 pci throughout; clay c = 10 psi, sand phi = 35 degrees.
void two_layers(SoilType upper, SoilType lower) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    const SoilType types[2] = {upper, lower};
    const double tops[2] = {0.0, 120.0}, bottoms[2] = {120.0, 600.0};
    for (int k = 0; k < 2; ++k) {
        const int a = add_layer(types[k], tops[k], bottoms[k]);
        auto& s = model().profile;
        set_profile(s.EffUnitWeight, a, 0.04, 0.04);
        const bool clay = types[k] == SoilType::StiffClayNoFreeWater;
        set_profile(s.Cohesion, a, clay ? 10.0 : 0.0, clay ? 10.0 : 0.0);
        set_profile(s.FrictionAngle, a, clay ? 0.0 : 35.0, clay ? 0.0 : 35.0);
    }
    model().options.b_UseLayeringCorrection = true;
}

// Clay over sand. F1 of the clay: pu = min(c b (3 + g z / c + 0.5 z / b), 9 c b)
// = 720 + 5.96 z below 2160 over 0..120 in; Simpson is exact for a line:
// 720 (120) + 5.96 (120^2 / 2) = 129312 lb. The sand's equivalent depth comes
// from the 1 cm march of its Reese resistance (the deep term at the depth
// scaled by the part of F0 still missing), worked separately: 136.3817 in.
TEST(LayeringCorrection, ClayOverSand) {
    two_layers(SoilType::StiffClayNoFreeWater, SoilType::ReeseSand);
    EXPECT_TRUE(Compute_Layering_Corrections());
    const auto& lc = model().layering;
    EXPECT_REL(lc.F1Integral(1), 129312.0, 1e-12);
    EXPECT_REL(lc.F0Integral(2), 129312.0, 1e-12);
    EXPECT_EQ(lc.F1Integral(2), 0.0);  // the last layer has none
    EXPECT_NEAR(lc.XLayerTop_Eq_bgs(2), 136.38172622776347, 1e-8);
    EXPECT_EQ(lc.XLayerTop_Eq_bgs(1), 0.0);
}

// Clay over the other two sand families. Over API sand F0 = 129312 lb as
// above; the 1 cm march worked separately (A = max(0.9, 3 - 0.8 z / b),
// R(0) = 0, the deep term at the depth scaled by the part of F0 still
// missing). Cemented silt counts as a clay at the boundary whatever its c: with
// c = 0 there the clay's last point takes the mean (10 + 0) / 2 = 5 psi, pu =
// 5 (24) (3 + 0.96 + 2.5) = 775.2 in place of 1435.2 lb/in, and Simpson's end
// weight h / 3 = 0.4 in takes 264 lb off: F0 = 129048 lb. The silt marches to
// it by the same steps (A from the ten-point static table, frictional part
// only).
TEST(LayeringCorrection, ClayOverApiSandAndCementedSilt) {
    const struct {
        SoilType lower;
        double F0;
        double eq;
    } cases[] = {{SoilType::ApiSand, 129312.0, 137.07141912902102},
                 {SoilType::CementedSilt, 129048.0, 135.4477315882489}};
    for (const auto& k : cases) {
        SCOPED_TRACE(soil_type_code(k.lower));
        two_layers(SoilType::StiffClayNoFreeWater, k.lower);
        EXPECT_TRUE(Compute_Layering_Corrections());
        EXPECT_REL(model().layering.F0Integral(2), k.F0, 1e-12);
        EXPECT_NEAR(model().layering.XLayerTop_Eq_bgs(2), k.eq, 1e-8);
    }
}

// Sand over clay. F1 of the sand: Simpson over the Reese resistance with the
// fitted A, worked separately: 95061.509 lb. The clay below builds up
// 720 z + 2.98 z^2 = F0 from the surface: z = 94.8188 in (the march's linear
// root differs from the exact quadratic root by 5e-5 in).
TEST(LayeringCorrection, SandOverClay) {
    two_layers(SoilType::ReeseSand, SoilType::StiffClayNoFreeWater);
    EXPECT_TRUE(Compute_Layering_Corrections());
    const auto& lc = model().layering;
    EXPECT_REL(lc.F1Integral(1), 95061.50898539125, 1e-10);
    EXPECT_NEAR(lc.XLayerTop_Eq_bgs(2), 94.81877710854987, 1e-4);
    EXPECT_NEAR(lc.XLayerTop_Eq_bgs(2), 94.81872869735831, 1e-8);
    // the chapter row of layer 2: tops 10 ft and 7.9016 ft, not the same type, not rock
    const std::string rep = model().io.report.contents();
    EXPECT_NE(rep.find("Layering Correction Equivalent Depths of Soil & Rock Layers"), std::string::npos);
    EXPECT_NE(rep.find("    No      "), std::string::npos);
    EXPECT_NE(rep.find("non-liquefied sands, and cemented c-phi soil. "), std::string::npos);
    EXPECT_NE(model().io.msg.contents().find("Starting computations of layering depth corrections"), std::string::npos);
}

TEST(LayeringCorrection, OptionOffKeepsPhysicalDepthsWithoutChapter) {
    two_layers(SoilType::ReeseSand, SoilType::StiffClayNoFreeWater);
    model().options.b_UseLayeringCorrection = false;
    EXPECT_TRUE(Compute_Layering_Corrections());
    const auto& lc = model().layering;
    EXPECT_EQ(lc.XLayerTop_Eq_bgs(2), 120.0);
    EXPECT_REL(lc.F0Integral(2), 95061.50898539125, 1e-10);
    EXPECT_EQ(model().io.report.contents().find("Layering Correction"), std::string::npos);
}

TEST(LayeringCorrection, SameTypeContinuesTheLayerAbove) {
    two_layers(SoilType::StiffClayNoFreeWater, SoilType::StiffClayNoFreeWater);
    EXPECT_TRUE(Compute_Layering_Corrections());
    EXPECT_EQ(model().layering.XLayerTop_Eq_bgs(2), 120.0);  // 0 + thickness of layer 1
    EXPECT_NE(model().io.report.contents().find("    Yes   "), std::string::npos);
}

TEST(LayeringCorrection, RockLayerAndBelowKeepPhysicalDepths) {
    two_layers(SoilType::StiffClayNoFreeWater, SoilType::VuggyLimestone);
    EXPECT_TRUE(Compute_Layering_Corrections());
    EXPECT_EQ(model().layering.XLayerTop_Eq_bgs(2), 120.0);
    EXPECT_NE(model().io.report.contents().find("    N.A.    "), std::string::npos);
}

// A clay layer with zero strength at its top has no resistance to build up F0:
// the march ends, the physical depth is kept and the message file says so.
TEST(LayeringCorrection, MarchWithoutResistanceIsBounded) {
    two_layers(SoilType::ReeseSand, SoilType::StiffClayNoFreeWater);
    set_profile(model().profile.Cohesion, 2, 0.0, 10.0);
    EXPECT_TRUE(Compute_Layering_Corrections());
    EXPECT_EQ(model().layering.XLayerTop_Eq_bgs(2), 120.0);
    EXPECT_NE(model().io.msg.contents().find("found no equivalent depth for layer 2"), std::string::npos);
}

// Weightless soil above and at the top of a sand layer: its resistance is
// exactly zero at every depth, and the march still ends.
TEST(LayeringCorrection, MarchWithZeroResistanceEnds) {
    two_layers(SoilType::StiffClayNoFreeWater, SoilType::ReeseSand);
    auto& s = model().profile;
    set_profile(s.EffUnitWeight, 1, 0.0, 0.0);
    set_profile(s.EffUnitWeight, 2, 0.0, 0.04);
    EXPECT_TRUE(Compute_Layering_Corrections());
    EXPECT_GT(model().layering.F0Integral(2), 0.0);
    EXPECT_EQ(model().layering.XLayerTop_Eq_bgs(2), 120.0);
    EXPECT_NE(model().io.msg.contents().find("found no equivalent depth for layer 2"), std::string::npos);
}

TEST(LayeringCorrection, ZeroFrictionAngleOfASandLayerStopsTheRun) {
    two_layers(SoilType::StiffClayNoFreeWater, SoilType::ReeseSand);
    set_profile(model().profile.FrictionAngle, 2, 0.0, 0.0);
    EXPECT_FALSE(Compute_Layering_Corrections());
    EXPECT_EQ(model().status.i_Run_Status, 108);
    EXPECT_EQ(model().layering.XLayerTop_Eq_bgs(2), 120.0);
    EXPECT_NE(model().io.report.contents().find("Layering Correction"), std::string::npos);  // the chapter is still written
}

// Below a layer without ultimate resistance (elastic subgrade, F0 = 0) a sand
// layer keeps its physical depth before its friction angle is looked at: a
// zero friction angle raises no error here (the p-y model reports it).
TEST(LayeringCorrection, NothingAboveKeepsThePhysicalDepthWithoutTheFrictionCheck) {
    for (SoilType lower : {SoilType::ReeseSand, SoilType::ApiSand, SoilType::CementedSilt}) {
        SCOPED_TRACE(soil_type_code(lower));
        two_layers(SoilType::ElasticSubgrade, lower);
        set_profile(model().profile.FrictionAngle, 2, 0.0, 0.0);
        EXPECT_TRUE(Compute_Layering_Corrections());
        EXPECT_EQ(model().layering.F0Integral(2), 0.0);
        EXPECT_EQ(model().status.i_Run_Status, 0);
        EXPECT_EQ(model().layering.XLayerTop_Eq_bgs(2), 120.0);
    }
}

// --- a battered pile and its vertical twin --------------------------------------

// A US customary pile of length L (in) along its axis, battered `batter_deg`
// degrees, in 100 increments: 24 in wide over the upper half of its length,
// 48 in over the lower half. The soil is read at the vertical depths, cos(batter)
// times the depths along the axis.
void two_width_pile(double L, double batter_deg) {
    soil_model(UnitCode::USCustomary, 24.0, L, 100);
    auto& m = model();
    m.pile.i_Number_of_Sections = 2;
    auto& t = m.section_table;
    t.i_Number_of_Section_Points = 4;
    const double depth[4] = {0.0, L / 2.0, L / 2.0, L}, width[4] = {24.0, 24.0, 48.0, 48.0};
    for (int r = 1; r <= 4; ++r) {
        t.XSectionDepth(r) = depth[r - 1];
        t.SectionWidth(r) = width[r - 1];
    }
    m.site.PileBatter = batter_deg * 3.141592653589793 / 180.0;
    m.options.b_UseLayeringCorrection = true;
    finish_grid();
}

// Layer a of type `type` from top to bottom (in), g' = 0.04 pci, c (psi) and
// phi (degrees) uniform.
void layer_of(SoilType type, double top, double bottom, double c, double phi) {
    const int a = add_layer(type, top, bottom);
    auto& s = model().profile;
    uniform(s.EffUnitWeight, a, 0.04);
    uniform(s.Cohesion, a, c);
    uniform(s.FrictionAngle, a, phi);
}

struct Correction {
    double F0[4], F1[4], eq[4];  // layers 1 to 3 (entry 0 unused)
};

// The layering correction of the pile set up by `pile` in the layers set up by
// `layers`.
template <class Pile, class Layers>
Correction correction_of(Pile pile, Layers layers) {
    pile();
    layers();
    EXPECT_TRUE(Compute_Layering_Corrections());
    Correction c{};
    for (int a = 1; a <= model().layers.i_Number_of_Layers; ++a) {
        c.F0[a] = model().layering.F0Integral(a);
        c.F1[a] = model().layering.F1Integral(a);
        c.eq[a] = model().layering.XLayerTop_Eq_bgs(a);
    }
    return c;
}

void expect_same_correction(const Correction& battered, const Correction& twin, int layers) {
    for (int a = 1; a <= layers; ++a) {
        SCOPED_TRACE("layer " + std::to_string(a));
        EXPECT_REL(battered.F0[a], twin.F0[a], 1e-12);
        EXPECT_REL(battered.F1[a], twin.F1[a], 1e-12);
        EXPECT_REL(battered.eq[a], twin.eq[a], 1e-12);
    }
}

// A 40-ft pile battered 30 degrees, 24 in wide for 20 ft along its axis and
// 48 in below, in soft clay (500 psf) to 18 ft over stiff clay (2000 psf): the
// width of the clay above 18 ft changes where the pile reaches 20 ft along
// its axis, at the vertical depth 17.3205 ft. Its vertical twin, 34.641 ft
// long with two sections of 17.3205 ft, has the same vertical node depths and
// widths: the two give the same integrals and equivalent depth.
TEST(LayeringCorrection, ABatteredPileTakesItsWidthsAtItsDepthsAlongTheAxis) {
    const double cos30 = std::cos(3.141592653589793 / 6.0);
    auto layers = [] {
        layer_of(SoilType::SoftClay, 0.0, 216.0, 500.0 / 144.0, 0.0);
        layer_of(SoilType::StiffClayNoFreeWater, 216.0, 720.0, 2000.0 / 144.0, 0.0);
    };
    const Correction battered = correction_of([] { two_width_pile(480.0, 30.0); }, layers);
    const Correction twin = correction_of([&] { two_width_pile(480.0 * cos30, 0.0); }, layers);
    expect_same_correction(battered, twin, 2);
    // the 48-in width from 17.3205 ft down counts: a reading of the vertical
    // depths as depths along the axis finds 24 in over the whole layer, as a
    // vertical pile of 40 ft does
    const Correction axis_reading = correction_of([] { two_width_pile(480.0, 0.0); }, layers);
    EXPECT_GT(twin.F1[1], axis_reading.F1[1]);
    EXPECT_NE(twin.eq[2], axis_reading.eq[2]);
}

// API sand to 20 ft, soft clay (3000 psf) to 36 ft and stiff clay to 60 ft under a 40-ft
// pile battered 30 degrees, whose tip lies at the vertical depth 34.641 ft in
// the soft clay: the soft clay is integrated down to the tip, and the stiff
// clay, which starts below the tip and holds no node, keeps its physical depth,
// as under the vertical twin of 34.641 ft.
TEST(LayeringCorrection, ABatteredPileIsIntegratedDownToTheVerticalDepthOfItsTip) {
    const double cos30 = std::cos(3.141592653589793 / 6.0);
    auto layers = [] {
        layer_of(SoilType::ApiSand, 0.0, 240.0, 0.0, 35.0);
        layer_of(SoilType::SoftClay, 240.0, 432.0, 3000.0 / 144.0, 0.0);
        layer_of(SoilType::StiffClayNoFreeWater, 432.0, 720.0, 2000.0 / 144.0, 0.0);
    };
    const Correction battered = correction_of([] { two_width_pile(480.0, 30.0); }, layers);
    EXPECT_EQ(model().layers.i_TopNodeInLayer(3), 0);
    const Correction twin = correction_of([&] { two_width_pile(480.0 * cos30, 0.0); }, layers);
    expect_same_correction(battered, twin, 3);
    EXPECT_EQ(battered.eq[3], 432.0);
    // F1 of the soft clay from 240 in down to the tip at 415.69 in, not to
    // 432 in: pu = c b (3 + g z / c + 0.5 z / b), below its cap 9 c b, with z
    // from the equivalent depth E of the layer top and b = 48 in (the layer
    // lies below 20 ft along the axis); Simpson is exact for the line
    const double c = 3000.0 / 144.0, b = 48.0, E = battered.eq[2], T = 480.0 * cos30 - 240.0;
    auto pu = [&](double z) { return c * b * (3.0 + 0.04 * z / c + 0.5 * z / b); };
    ASSERT_LT(pu(E + T), 9.0 * c * b);
    EXPECT_REL(battered.F1[2], (pu(E) + pu(E + T)) / 2.0 * T, 1e-9);
}

// Loess (qc = 100 psi) from the ground surface to 10 ft over sand, static.
// The layer's resistance is the loess model's pu = 0.409 b qc (0.5 + zg / (4 b))
// for zg < 2 b = 48 in below the ground, 0.409 b qc deeper; Simpson is exact for
// the two straight pieces (the kink falls on a panel pair's end):
// F1 = 0.409 (24)(100) (48 (0.5 + 0.75) / 2 + 72) = 0.409 (24)(100)(108) = 106,012.8 lb.
TEST(LayerResistanceIntegral, LoessReducedNearTheGroundSurface) {
    two_layers(SoilType::Loess, SoilType::ReeseSand);
    set_profile(model().profile.ConeTip_qc, 1, 100.0, 100.0);
    Compute_F1(1);
    EXPECT_REL(model().layering.F1Integral(1), 0.409 * 24.0 * 100.0 * 108.0, 1e-12);
}

// The same loess layer, 10 ft thick, below a pile head at and above the ground
// surface, static and with 5 cycles: the near-surface reduction follows the
// depth below the ground, not below the pile head, and the cyclic resistance is
// the static one over 1 + 0.24 ln N, as the loess curves have them.
TEST(LayerResistanceIntegral, LoessAtTheDepthBelowTheGroundAndItsCycles) {
    const struct {
        double stick_up;  // pile head above the ground surface (in)
        bool cyclic;
        double cycles;
    } cases[] = {{0.0, false, 0.0}, {24.0, false, 0.0}, {30.0, true, 5.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.stick_up);
        soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
        const int a = add_layer(SoilType::Loess, k.stick_up, k.stick_up + 120.0);
        add_layer(SoilType::ReeseSand, k.stick_up + 120.0, 600.0);
        auto& s = model().profile;
        set_profile(s.EffUnitWeight, a, 0.04, 0.04);
        set_profile(s.ConeTip_qc, a, 100.0, 100.0);
        model().options.b_CyclicLoading = k.cyclic;
        model().options.rd_Number_of_Cycles = k.cycles;
        Compute_F1(a);
        const double static_F1 = 0.409 * 24.0 * 100.0 * 108.0;
        EXPECT_REL(model().layering.F1Integral(a), k.cyclic ? static_F1 / (1.0 + 0.24 * std::log(5.0)) : static_F1,
                   1e-12);
    }
}

// Hybrid liquefied sand from the ground surface, 10 ft (3.048 m) thick, with a
// blow count below 5 and no residual strength given: Sr = 87.928907 N / 5 psf
// (psf / 144 psi, in kPa its exact conversion). With g' = 5.5 Sr / b the residual
// resistance Sr b (3 + g' z / Sr + 0.5 z / b) = Sr (3 b + 6 z) reaches its cap
// 9 Sr b at z = b, a panel pair's end, and stays below the dilative resistance
// of liquefied sand over the layer (above 30 kN/m): Simpson is exact for the two
// straight pieces, F1 = 6 Sr b^2 + 9 Sr b (H - b) = Sr b (9 H - 3 b).
TEST(LayerResistanceIntegral, HybridLiquefiedSandResidualStrengthFromFewBlows) {
    const struct {
        UnitCode units;
        double N, b, H;
        double Sr;  // worked by hand
    } cases[] = {
        {UnitCode::USCustomary, 1.0, 24.0, 120.0, 17.5857814 / 144.0},
        {UnitCode::USCustomary, 4.0, 24.0, 120.0, 70.3431256 / 144.0},
        {UnitCode::SI, 4.0, 0.6096, 3.048, us_to_si(70.3431256, kKilopascalsPerPsf)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.N);
        soil_model(k.units, k.b, 5.0 * k.H, 100);
        const int a = add_layer(SoilType::HybridLiquefiedSand, 0.0, k.H);
        add_layer(SoilType::StiffClayNoFreeWater, k.H, 5.0 * k.H);
        auto& s = model().profile;
        set_profile(s.SPT_N, a, k.N, k.N);
        set_profile(s.EffUnitWeight, a, 5.5 * k.Sr / k.b, 5.5 * k.Sr / k.b);
        Compute_F1(a);
        EXPECT_REL(model().layering.F1Integral(a), k.Sr * k.b * (9.0 * k.H - 3.0 * k.b), 1e-9);
    }
}

TEST(LayerResistanceIntegral, SimpsonOfAConstantIsTheThicknessTimesIt) {
    PanelValues pu;
    pu.fill(7.0);
    EXPECT_REL(simpson_100(pu, 0.5), 7.0 * 50.0, 1e-14);
}

}  // namespace
}  // namespace qorel::testing
