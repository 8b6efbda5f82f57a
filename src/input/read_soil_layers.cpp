// The SOIL LAYERS section: for each layer its soil type and depths, then one
// property line at the layer top and one at the bottom, laid out by the soil
// code (the nested point lines of "User p-y" layers included). Fills the layer
// table, the property profile (points 2a-1 and 2a of layer a) and the user p-y
// curves, and sets the ground surface at the top of layer 1. Values are stored
// as read; the unit conversion runs after the input echo.
#include "input/read_soil_layers.hpp"

#include <array>
#include <cstddef>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/input_errors.hpp"
#include "core/state.hpp"
#include "input/input_records.hpp"

namespace qorel {

namespace {

constexpr int kMaxLayers = 40;         // layers of the layer table (two profile points each)
constexpr int kMaxUserPyPoints = 50;   // points of one user p-y curve

// One property line of layer a at profile point p; `top` tells the top line
// from the bottom line where the layer table receives the value (k or Eir).
// False when a record could not be read or a count was refused.
using PropertyLine = bool (*)(int a, int p, bool top);

double& k_of(int a, bool top) {
    auto& layers = model().layers;
    return top ? layers.kpyTop(a) : layers.kpyBottom(a);
}

bool soft_clay(int, int p, bool) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p), s.Cohesion(p), s.Epsilon50(p));
}

bool soft_clay_j(int, int p, bool) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p), s.Cohesion(p), s.Epsilon50(p), s.JFactor(p));
}

bool clay_with_k(int a, int p, bool top) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p), s.Cohesion(p), s.Epsilon50(p), k_of(a, top));
}

bool sand(int a, int p, bool top) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p), s.FrictionAngle(p), k_of(a, top));
}

bool liquefied_sand(int, int p, bool) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p));
}

bool hybrid_liquefied_sand(int, int p, bool) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p), s.SPT_N(p), s.ResidualStrength(p), s.Epsilon50(p));
}

// Weak rock: qu (psi|kPa) goes to the cohesion column, Eir to the k pair.
bool weak_rock(int a, int p, bool top) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p), s.Cohesion(p), k_of(a, top), s.RQD(p), s.krm(p));
}

bool vuggy_limestone(int, int p, bool) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p), s.Cohesion(p));
}

// Piedmont residual soil: the test type and all four test values on every line.
bool piedmont(int, int p, bool) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p), s.i_FieldTestType(p), s.SPT_N(p), s.ConeTip_qc(p),
                       s.DMT_Modulus(p), s.PMT_Modulus(p));
}

bool massive_rock(int, int p, bool) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p), s.qu_MassiveRock(p), s.i_RockTypeCode(p), s.PoissonRatio(p),
                       s.GSI(p), s.IntactRockModulus(p), s.RockMassModulus(p));
}

bool loess(int, int p, bool) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p), s.ConeTip_qc(p));
}

bool cemented_silt(int a, int p, bool top) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p), s.Cohesion(p), s.FrictionAngle(p), s.Epsilon50(p),
                       k_of(a, top));
}

bool elastic_subgrade(int, int p, bool) {
    auto& s = model().profile;
    return read_values("soil properties", s.EffUnitWeight(p), s.SubgradeModulus(p));
}

// User p-y: (g', M) then M lines (y, p); row 0 of p holds the depth of the curve.
bool user_py(int a, int p, bool top) {
    auto& s = model().profile;
    auto& layers = model().layers;
    auto& curve = model().user_py;
    curve.UserPY_p(p, 0) = top ? layers.XLayerTop(a) : layers.XLayerBottom(a);
    int m = 0;
    if (!read_values("soil properties", s.EffUnitWeight(p), m)) return false;
    if (!check_count("points in p-y curve", m, kMaxUserPyPoints)) return false;
    curve.i_Num_UserPY_Points(p) = m;
    for (int i = 1; i <= m; ++i)
        if (!read_values("p-y curve point", curve.UserPY_y(p, i), curve.UserPY_p(p, i))) return false;
    return true;
}

// Frozen soil has no property lines; its layer still takes two profile points.
bool frozen_soil(int, int, bool) { return true; }

struct SoilTypeLayout {
    SoilType type;
    PropertyLine line;
};

// The property-line layout of each soil type, in type order; the spare codes
// have none (a layer of theirs is refused).
constexpr std::array<SoilTypeLayout, kNumSoilTypes> kLayouts = {{
    {SoilType::SoftClay, soft_clay},
    {SoilType::SoftClayJ, soft_clay_j},
    {SoilType::StiffClayFreeWater, clay_with_k},
    {SoilType::StiffClayNoFreeWater, soft_clay},
    {SoilType::StiffClayNoFreeWaterK, clay_with_k},
    {SoilType::ReeseSand, sand},
    {SoilType::ApiSand, sand},
    {SoilType::LiquefiedSand, liquefied_sand},
    {SoilType::HybridLiquefiedSand, hybrid_liquefied_sand},
    {SoilType::WeakRock, weak_rock},
    {SoilType::VuggyLimestone, vuggy_limestone},
    {SoilType::Piedmont, piedmont},
    {SoilType::MassiveRock, massive_rock},
    {SoilType::Loess, loess},
    {SoilType::CementedSilt, cemented_silt},
    {SoilType::ElasticSubgrade, elastic_subgrade},
    {SoilType::UserPy, user_py},
    {SoilType::FrozenSoil, frozen_soil},
    {SoilType::Undefined19, nullptr},
    {SoilType::Undefined20, nullptr},
}};

static_assert(one_row_per_soil_type(kLayouts), "kLayouts: one row per soil type, in type order");

// A type the input reads has its property lines; a spare type has none.
constexpr bool layouts_follow_spares() {
    for (const SoilTypeLayout& row : kLayouts)
        if ((row.line == nullptr) != is_spare_soil_type(row.type)) return false;
    return true;
}
static_assert(layouts_follow_spares(), "kLayouts: a soil type the input reads needs its property-line layout");

PropertyLine layout_of(int type) {
    return is_soil_type_number(type) ? kLayouts[static_cast<std::size_t>(type) - 1].line : nullptr;
}

// Input Data Error No. 42: a layer without thickness. Every layer below the
// first starts at the bottom of the layer above (the layers are made
// contiguous before any computation), so it must end below that bottom.
bool check_layer_depths(int a, double top, double bottom, double bottom_above) {
    if (a == 1 && !(bottom > top)) return Raise_Error(ErrorId::InpSoilLayerWithoutThickness);
    if (a > 1 && !(bottom > bottom_above)) return Raise_Error(ErrorId::InpSoilLayerAboveLayerBottom, {a, a - 1});
    return true;
}

}  // namespace

void Read_Soil_Layers() {
    auto& layers = model().layers;
    // Each layer fills only the columns of its soil type, and the interface
    // rules and the summary of soil properties read the others too: a fresh
    // profile, so that no column keeps a value of an earlier run.
    model().profile = SoilProfile{};
    auto& s = model().profile;

    msg().line("Reading soil layering data");

    int n_layers = 0;
    if (!read_values("number of soil layers", n_layers)) return;
    if (!check_count("soil layers", n_layers, kMaxLayers)) return;

    int n = 0;  // profile points counted so far
    for (int a = 1; a <= n_layers; ++a) {
        int type = 0;
        double top = 0.0;
        double bottom = 0.0;
        if (!read_values("soil type and layer depths", type, top, bottom)) return;
        // The spare types, "Undefined" in the code table, have no soil model to read them.
        if (!check_code("soil type", type, 1, kNumInputSoilTypes)) return;
        PropertyLine line = layout_of(type);
        if (!check_layer_depths(a, top, bottom, a > 1 ? layers.XLayerBottom(a - 1) : top)) return;
        layers.i_SoilLayer_py_Type(a) = type;
        layers.XLayerTop(a) = top;
        layers.XLayerBottom(a) = bottom;

        if (!line(a, 2 * a - 1, true)) return;
        if (!line(a, 2 * a, false)) return;
        n += 2;
        if (line == massive_rock) {
            // The rock type and GSI of the whole layer are those of its top.
            s.i_RockTypeCode(2 * a) = s.i_RockTypeCode(2 * a - 1);
            s.GSI(2 * a) = s.GSI(2 * a - 1);
        }

        s.XSoilProfile(n - 1) = layers.XLayerTop(a);
        s.XUnitWeightProfile(n - 1) = layers.XLayerTop(a);
        s.XSoilProfile(n) = layers.XLayerBottom(a);
        s.XUnitWeightProfile(n) = layers.XLayerBottom(a);
    }

    s.i_Number_of_Profile_Points = n;
    s.i_Number_of_UnitWeight_Points = n;
    layers.i_Number_of_Layers = n / 2;
    model().site.XGroundSurface = layers.XLayerTop(1);
}

}  // namespace qorel
