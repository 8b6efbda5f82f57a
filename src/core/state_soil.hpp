// Soil state as read and completed: layers, property profiles, site geometry,
// layering correction, group-action multipliers, printed p-y depths, user p-y
// curves, the tip shear curve and the soil movement profiles.
#pragma once

#include <string>

#include "core/table.hpp"

namespace qorel {

struct SoilLayerTable {
    int i_Number_of_Layers = 0;                           // layers in the profile, 1..40
    Table<double, 1, 80> XLayerTop{"XLayerTop"};          // layer top below the pile head (ft|m as read, in|m converted)
    Table<double, 1, 80> XLayerBottom{"XLayerBottom"};    // layer bottom below the pile head
    Table<int, 1, 40> i_SoilLayer_py_Type{"i_SoilLayer_py_Type"};  // soil type number 1..18
    Table<int, 1, 80> i_TopNodeInLayer{"i_TopNodeInLayer"};        // first node of layer k (0: none)
    Table<int, 1, 80> i_BottomNodeInLayer{"i_BottomNodeInLayer"};  // last node of layer k (0: none)
};

struct SoilProfile {
};

struct SiteGeometry {
    double XGroundSurface = 0.0;  // ground surface below the pile head (ft|m as read)
};

struct LayeringCorrection {
    Table<double, 1, 80> XLayerTop_Eq_bgs{"XLayerTop_Eq_bgs"};  // equivalent depth of layer top below ground; -10000 none
    Table<bool, 1, 40> b_LayerBelowRock{"b_LayerBelowRock"};     // layer found below rock
    int i_NumRockLayersAbove = 0;                                // rock layers passed in the current pass
};

struct PyModifierTable {
};

struct PyOutputDepth {
    int i_PrintPYCurves = 0;  // 1 print p-y curves at the requested depths
};

struct UserPyCurve {
};

struct TipShearCurve {
};

struct SoilMovementProfile {
};

}  // namespace qorel
