// Dispatch of the p-y models by soil code and the SOLVE pass over all layers.
// Rock-type layers change how the layers below them take their depth: a layer
// found below rock uses its physical depth, not the equivalent depth of the
// layering correction.
#include "soil/py_dispatch.hpp"

#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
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

enum class RockGroup { Soil, WeakRock, Rock, None };

struct PyModelEntry {
    const char* code;        // soil code, compared without trailing blanks
    PyModelRoutine routine;  // the p-y model of the code
    RockGroup group;
    int curves;              // printed curves per depth with two directions
};

// Every soil code with a p-y model. The codes not listed ("Frz Soil",
// "Undefined") have none: their layers get no p-y curve.
constexpr PyModelEntry kModels[] = {
    {"SoftClay", Compute_py_Soft_Clay, RockGroup::Soil, 2},
    {"SoftClyJ", Compute_py_Soft_Clay_J, RockGroup::Soil, 2},
    {"StfClyBW", Compute_py_Stiff_Clay_Free_Water, RockGroup::Soil, 2},
    {"StfClyAW", Compute_py_Stiff_Clay_No_Free_Water, RockGroup::Soil, 2},
    {"StfClyAK", Compute_py_Stiff_Clay_AK, RockGroup::Soil, 2},
    {"Sand", Compute_py_Reese_Sand, RockGroup::Soil, 2},
    {"API Sand", Compute_py_API_Sand, RockGroup::Soil, 2},
    {"Liq Sand", Compute_py_Liquefied_Sand, RockGroup::Soil, 1},
    {"HyLiqSnd", Compute_py_Hybrid_Liq_Sand, RockGroup::Soil, 1},
    {"WeakRock", Compute_py_Weak_Rock, RockGroup::WeakRock, 1},
    {"Vuggy LS", Compute_py_Vuggy_Limestone, RockGroup::Rock, 1},
    {"Piedmont", Compute_py_Piedmont, RockGroup::Rock, 1},
    {"MassRock", Compute_py_Massive_Rock, RockGroup::Rock, 1},
    {"KS Loess", Compute_py_Loess, RockGroup::Soil, 1},
    {"Cem Silt", Compute_py_Cemented_Silt, RockGroup::Soil, 2},
    {"Elast SG", Compute_py_Elastic_Subgrade, RockGroup::Rock, 1},
    {"User p-y", Compute_py_User_Input, RockGroup::None, 1},
};

// The entries by soil type number, matched to the codes once when compiled
// (the pass runs at every iteration).
constexpr std::array<const PyModelEntry*, kNumSoilTypes> models_by_type() {
    std::array<const PyModelEntry*, kNumSoilTypes> by_type{};
    for (const PyModelEntry& e : kModels) {
        SoilType type{};
        if (soil_type_of_code(e.code, type)) by_type[static_cast<std::size_t>(type) - 1] = &e;
    }
    return by_type;
}

constexpr std::array<const PyModelEntry*, kNumSoilTypes> kModelOfType = models_by_type();

// The entry of soil type number `type`; nullptr for "Frz Soil", "Undefined"
// and numbers outside the code table.
const PyModelEntry* entry_of(int type) {
    return is_soil_type_number(type) ? kModelOfType[static_cast<std::size_t>(type) - 1] : nullptr;
}

// Runtime Error No. 29: a layer the pile reaches holds no node.
void runtime_error_29(int a) {
    auto& m = model();
    const int nodes = m.grid.i_Number_of_Nodes;
    const double T = m.layers.XLayerBottom(a) - m.layers.XLayerTop(a);
    const double L = m.pile.PileLength;
    const double h = nodes > 1 ? L / (nodes - 1) : 0.0;
    const double ratio = T > 0.0 ? L / T : 0.0;
    const long long needed = std::isfinite(ratio) && ratio < INT_MAX ? static_cast<long long>(ratio) : 0;
    Raise_Error(ErrorId::RunLayerWithoutNode, {a, T, fmt::trim_right(m.units.c_Unit_Length), h, nodes - 1, needed});
}

}  // namespace

PyModelRoutine py_model_of(int type) {
    const PyModelEntry* e = entry_of(type);
    return e ? e->routine : nullptr;
}

int py_curves_per_depth(int type) {
    const PyModelEntry* e = entry_of(type);
    return e && e->routine ? e->curves : 0;
}

void Dispatch_py_Model(int& layer, bool bookkeeping) {
    auto& m = model();
    const PyModelEntry* e = entry_of(m.layers.i_SoilLayer_py_Type(layer));
    if (!e || !e->routine) return;
    if (!bookkeeping) {
        e->routine(layer);
        return;
    }
    auto& pass = m.py_pass;
    auto& rock = m.layering;
    pass.i_TopNodeCurrentLayer = m.layers.i_TopNodeInLayer(layer);
    pass.i_BottomNodeCurrentLayer = m.layers.i_BottomNodeInLayer(layer);
    pass.i_PY_Direction = 0;
    pass.i_Num_PY_Directions = 1;
    e->routine(layer);
    switch (e->group) {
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

void Compute_py_All_Layers(int& iteration) {
    auto& m = model();
    // A case starts from values computed afresh at its node depths.
    if (iteration == 1) m.py_cache.clear();
    m.layering.i_NumRockLayersAbove = 0;
    const int nodes = m.grid.i_Number_of_Nodes;
    for (int a = 1; a <= m.layers.i_Number_of_Layers; ++a) {
        if (m.layers.i_TopNodeInLayer(a) != 0) {
            Dispatch_py_Model(a, true);
            if (m.status.i_Run_Status > 0) return;
        }
        if (iteration == 1 && a > 1 && m.layers.i_TopNodeInLayer(a) == 0 && nodes >= 1 &&
            m.grid.XNodeVertical(nodes) > m.layers.XLayerTop(a) && m.layering.XLayerTop_Eq_bgs(a) == -10000.0 &&
            !m.layering.b_LayerBelowRock(a)) {
            runtime_error_29(a);
            return;
        }
    }
    if (iteration == 1)
        for (int i = 1; i <= nodes; ++i)
            if (std::isnan(m.nodes.EsAtNode(i))) m.nodes.EsAtNode(i) = 0.0;
}

}  // namespace qorel
