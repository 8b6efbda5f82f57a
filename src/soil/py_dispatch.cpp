// Dispatch of the p-y models by soil type and the SOLVE pass over all layers.
// Rock-type layers change how the layers below them take their depth: a layer
// found below rock uses its physical depth, not the equivalent depth of the
// layering correction.
#include "soil/py_dispatch.hpp"

#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/node_depths.hpp"
#include "core/state.hpp"
#include "soil/api_sand.hpp"
#include "soil/cemented_silt.hpp"
#include "soil/elastic_subgrade.hpp"
#include "soil/hybrid_liquefied_sand.hpp"
#include "soil/liquefied_sand.hpp"
#include "soil/loess.hpp"
#include "soil/massive_rock.hpp"
#include "soil/piedmont.hpp"
#include "soil/reese_sand.hpp"
#include "soil/soft_clay.hpp"
#include "soil/soft_clay_j.hpp"
#include "soil/stiff_clay_free_water.hpp"
#include "soil/stiff_clay_no_free_water.hpp"
#include "soil/user_py_curves.hpp"
#include "soil/vuggy_limestone.hpp"
#include "soil/weak_rock.hpp"

namespace qorel {

namespace {

// The p-y model of every soil type, in type order; nullptr where the type has
// none (frozen soil and the spare codes: their layers get no p-y curve). The
// rock count and the printed curves per depth stand in the type's row of
// kSoilTypes.
struct PyModelEntry {
    SoilType type;
    PyModelRoutine routine;
};

constexpr std::array<PyModelEntry, kNumSoilTypes> kModels = {{
    {SoilType::SoftClay, Compute_py_Soft_Clay},
    {SoilType::SoftClayJ, Compute_py_Soft_Clay_J},
    {SoilType::StiffClayFreeWater, Compute_py_Stiff_Clay_Free_Water},
    {SoilType::StiffClayNoFreeWater, Compute_py_Stiff_Clay_No_Free_Water},
    {SoilType::StiffClayNoFreeWaterK, Compute_py_Stiff_Clay_AK},
    {SoilType::ReeseSand, Compute_py_Reese_Sand},
    {SoilType::ApiSand, Compute_py_API_Sand},
    {SoilType::LiquefiedSand, Compute_py_Liquefied_Sand},
    {SoilType::HybridLiquefiedSand, Compute_py_Hybrid_Liq_Sand},
    {SoilType::WeakRock, Compute_py_Weak_Rock},
    {SoilType::VuggyLimestone, Compute_py_Vuggy_Limestone},
    {SoilType::Piedmont, Compute_py_Piedmont},
    {SoilType::MassiveRock, Compute_py_Massive_Rock},
    {SoilType::Loess, Compute_py_Loess},
    {SoilType::CementedSilt, Compute_py_Cemented_Silt},
    {SoilType::ElasticSubgrade, Compute_py_Elastic_Subgrade},
    {SoilType::UserPy, Compute_py_User_Input},
    {SoilType::FrozenSoil, nullptr},
    {SoilType::Undefined19, nullptr},
    {SoilType::Undefined20, nullptr},
}};

static_assert(one_row_per_soil_type(kModels), "kModels: one row per soil type, in type order");

// The routine of soil type number `type`; nullptr without a model and for
// numbers outside the code table.
PyModelRoutine routine_of(int type) {
    return is_soil_type_number(type) ? kModels[static_cast<std::size_t>(type) - 1].routine : nullptr;
}

// True when the layer's p-y curve gives a node at rest no soil modulus: the
// liquefied sands, whose curves start with zero slope. A first pass with such
// moduli leaves the pile without soil where the layer lies.
bool curve_soft_at_rest(int type) {
    return type == code_of(SoilType::LiquefiedSand) || type == code_of(SoilType::HybridLiquefiedSand);
}

// True when layer a holds a node of its own: its first node lies above its
// bottom. A node on the bottom boundary starts the layer below.
bool holds_a_node(int a) {
    const auto& layers = model().layers;
    const int top = layers.i_TopNodeInLayer(a);
    return top != 0 && layers.i_BottomNodeInLayer(a) >= top;
}

// Runtime Error No. 29: a layer the pile crosses holds no node, so the
// solution would be that of a soil without it. The increments that give it a
// node wherever it lies: a vertical node spacing L cos(batter) / N no larger
// than its thickness T (within the boundary tolerance), N >= L cos(batter) / T.
void runtime_error_29(int a) {
    auto& m = model();
    const int nodes = m.grid.i_Number_of_Nodes;
    const double T = m.layers.XLayerBottom(a) - m.layers.XLayerTop(a);
    const double L = m.pile.PileLength;
    const double h = nodes > 1 ? L / (nodes - 1) : 0.0;
    const double ratio = T > 0.0 ? pile_tip_vertical_depth() / (T + boundary_tolerance()) : 0.0;
    const long long needed = std::isfinite(ratio) && ratio < INT_MAX ? static_cast<long long>(std::ceil(ratio)) : 0;
    Raise_Error(ErrorId::RunLayerWithoutNode, {a, T, fmt::trim_right(m.units.c_Unit_Length), h, nodes - 1, needed});
}

// The first layer the pile crosses (its top above the tip, clear of the
// boundary tolerance) that holds no node; 0 when every one holds a node.
int layer_crossed_without_node() {
    const auto& m = model();
    if (m.grid.i_Number_of_Nodes < 1) return 0;
    for (int a = 1; a <= m.layers.i_Number_of_Layers; ++a)
        if (above_pile_tip(m.layers.XLayerTop(a)) && !holds_a_node(a)) return a;
    return 0;
}

// The rock count of the pass after the model of layer a (soil type `type`):
// a layer below a rock layer takes its physical depth.
void count_rock_layer(int layer, int type) {
    auto& m = model();
    auto& rock = m.layering;
    switch (soil_type_facts(static_cast<SoilType>(type)).rock) {
        case RockGroup::Soil:
            if (m.status.i_Run_Status > 0) return;
            if (rock.i_NumRockLayersAbove > 0) rock.b_LayerBelowRock(layer) = true;
            break;
        case RockGroup::WeakRock:
            if (m.status.i_Run_Status > 0) return;
            rock.i_NumRockLayersAbove += 1;
            rock.b_LayerBelowRock(layer) = true;
            break;
        case RockGroup::Rock:
            if (m.status.i_Run_Status > 0) return;
            if (rock.i_NumRockLayersAbove > 0) rock.b_LayerBelowRock(layer) = true;
            rock.i_NumRockLayersAbove += 1;
            break;
        case RockGroup::None:
            break;
    }
}

}  // namespace

PyModelRoutine py_model_of(int type) { return routine_of(type); }

int py_curves_per_depth(int type) {
    return routine_of(type) ? soil_type_facts(static_cast<SoilType>(type)).curves_per_depth : 0;
}

void Dispatch_py_Model(int& layer, bool bookkeeping) {
    auto& m = model();
    const int type = m.layers.i_SoilLayer_py_Type(layer);
    const PyModelRoutine routine = routine_of(type);
    if (!routine) return;
    if (!bookkeeping) {
        routine(layer);
        return;
    }
    auto& pass = m.py_pass;
    pass.i_TopNodeCurrentLayer = m.layers.i_TopNodeInLayer(layer);
    pass.i_BottomNodeCurrentLayer = m.layers.i_BottomNodeInLayer(layer);
    pass.i_PY_Direction = 0;
    pass.i_Num_PY_Directions = 1;
    routine(layer);
    count_rock_layer(layer, type);
}

void Compute_py_All_Layers(int& iteration) {
    auto& m = model();
    const bool first = iteration == 1;
    if (first) {
        // A case starts from values computed afresh at its node depths.
        m.py_cache.clear();
        // Every layer the pile crosses must hold a node, or the solution would
        // be that of another soil.
        if (const int a = layer_crossed_without_node(); a != 0) {
            runtime_error_29(a);
            return;
        }
    }
    m.layering.i_NumRockLayersAbove = 0;
    for (int a = 1; a <= m.layers.i_Number_of_Layers; ++a) {
        if (m.layers.i_TopNodeInLayer(a) == 0) continue;
        // The first pass of a solution is made at rest: a layer whose curve has
        // no stiffness there keeps the starting modulus at its nodes, as every
        // node starts, and its curve takes over from the second pass.
        const int type = m.layers.i_SoilLayer_py_Type(a);
        if (first && curve_soft_at_rest(type)) {
            count_rock_layer(a, type);
            continue;
        }
        Dispatch_py_Model(a, true);
        if (m.status.i_Run_Status > 0) return;
    }
    if (first)
        for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i)
            if (std::isnan(m.nodes.EsAtNode(i))) m.nodes.EsAtNode(i) = 0.0;
}

}  // namespace qorel
