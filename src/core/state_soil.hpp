// Soil state as read and completed: layers, property profiles, site geometry,
// layering correction, group-action multipliers, printed p-y depths, user p-y
// curves, the tip shear curve and the soil movement profiles.
#pragma once

#include <string>

#include "core/state_nodes.hpp"
#include "core/table.hpp"

namespace qorel {

struct SoilLayerTable {
    int i_Number_of_Layers = 0;                           // layers in the profile, 1..40
    Table<double, 1, 80> XLayerTop{"XLayerTop"};          // layer top below the pile head (ft|m as read, in|m converted)
    Table<double, 1, 80> XLayerBottom{"XLayerBottom"};    // layer bottom below the pile head
    Table<int, 1, 40> i_SoilLayer_py_Type{"i_SoilLayer_py_Type"};  // soil type number 1..18
    Table<double, 1, 40> kpyTop{"kpyTop"};                // k at the layer top (pci|kN/m3); Eir of WeakRock (psi|kPa)
    Table<double, 1, 40> kpyBottom{"kpyBottom"};          // k at the layer bottom (pci|kN/m3); Eir of WeakRock (psi|kPa)
    Table<int, 1, 80> i_TopNodeInLayer{"i_TopNodeInLayer"};        // first node of layer k (0: none)
    Table<int, 1, 80> i_BottomNodeInLayer{"i_BottomNodeInLayer"};  // last node of layer k (0: none)
};

// Soil properties at two profile points per layer: point 2a-1 is the top and
// point 2a the bottom of layer a. Columns a layer's type does not read keep
// what they held.
struct SoilProfile {
    int i_Number_of_Profile_Points = 0;                            // profile points, two per layer
    Table<double, 1, 80> XSoilProfile{"XSoilProfile"};             // depth of the point below the pile head (ft|m as read, in|m converted)
    int i_Number_of_UnitWeight_Points = 0;                         // unit-weight points, equal to the profile points
    Table<double, 1, 80> XUnitWeightProfile{"XUnitWeightProfile"}; // depth of the unit-weight point (ft|m as read, in|m converted)
    Table<double, 1, 80> EffUnitWeight{"EffUnitWeight"};           // effective unit weight (pcf|kN/m3 as read, pci|kN/m3 converted)
    Table<double, 1, 80> Cohesion{"Cohesion"};                     // undrained cohesion (psf|kPa as read, psi|kPa converted); qu of WeakRock and Vuggy LS (psi|kPa)
    Table<double, 1, 80> FrictionAngle{"FrictionAngle"};           // friction angle (degrees)
    Table<double, 1, 80> Epsilon50{"Epsilon50"};                   // strain at 50 percent of the maximum stress (0: model default)
    Table<double, 1, 80> JFactor{"JFactor"};                       // p-y J factor (dimensionless)
    Table<double, 1, 80> RQD{"RQD"};                               // rock quality designation (percent)
    Table<double, 1, 80> krm{"krm"};                               // weak-rock strain factor k_rm (dimensionless)
    Table<double, 1, 80> SPT_N{"SPT_N"};                           // SPT blow count N60 or (N1)60-cs (blows/ft|blows per 0.3 m)
    Table<double, 1, 80> ResidualStrength{"ResidualStrength"};     // residual shear strength of liquefied sand (psf|kPa as read, psi|kPa converted)
    Table<double, 1, 80> ConeTip_qc{"ConeTip_qc"};                 // cone tip resistance (psi|kPa)
    Table<double, 1, 80> DMT_Modulus{"DMT_Modulus"};               // dilatometer modulus (psi|kPa)
    Table<double, 1, 80> PMT_Modulus{"PMT_Modulus"};               // pressuremeter modulus (psi|kPa)
    Table<double, 1, 80> SubgradeModulus{"SubgradeModulus"};       // elastic subgrade modulus (pci|kN/m3)
    Table<double, 1, 80> qu_MassiveRock{"qu_MassiveRock"};         // uniaxial compressive strength of massive rock (psi|kPa)
    Table<double, 1, 80> PoissonRatio{"PoissonRatio"};             // Poisson's ratio of rock
    Table<double, 1, 80> GSI{"GSI"};                               // geological strength index
    Table<double, 1, 80> IntactRockModulus{"IntactRockModulus"};   // intact rock modulus (psi|kPa)
    Table<double, 1, 80> RockMassModulus{"RockMassModulus"};       // rock mass modulus (psi|kPa; 0: from the intact modulus)
    Table<int, 1, 80> i_RockTypeCode{"i_RockTypeCode"};            // massive-rock type code 1..71
    Table<double, 1, 80> HoekBrown_mi{"HoekBrown_mi"};             // Hoek-Brown constant mi of the rock type (set by the echo)
    Table<int, 1, 80> i_FieldTestType{"i_FieldTestType"};          // Piedmont field test: 1 SPT, 2 CPT, 3 DMT, 4 PMT
    bool b_AtNode = false;                                         // set by every fn_c call: the depth lies at a layer interface
};

struct SiteGeometry {
    double XGroundSurface = 0.0;    // ground surface below the pile head (ft|m as read)
    double GroundSlope = 0.0;       // ground slope angle (radians; degrees in the input)
    double PileBatter = 0.0;        // pile batter angle (radians; degrees in the input)
    double SlopeMinusBatter = 0.0;  // GroundSlope - PileBatter (radians)
};

struct LayeringCorrection {
    Table<double, 1, 80> XLayerTop_Eq_bgs{"XLayerTop_Eq_bgs"};  // equivalent depth of layer top below ground; -10000 none
    Table<bool, 1, 40> b_LayerBelowRock{"b_LayerBelowRock"};     // layer found below rock
    int i_NumRockLayersAbove = 0;                                // rock layers passed in the current pass
    // Integrals of the layering correction (lb|kN).
    Table<double, 1, 80> F0Integral{"F0Integral"};  // ultimate resistance integrated over the layers above layer a
    Table<double, 1, 80> F1Integral{"F1Integral"};  // ultimate resistance integrated over layer a
};

struct PyModifierTable {
    int i_Number_of_PY_Multipliers = 0;                  // rows in use, 0..80
    Table<double, 1, 80> XMultiplier{"XMultiplier"};     // row depth below the pile head (ft|m as read, in|m converted)
    Table<double, 1, 80> pMultiplier{"pMultiplier"};     // p-multiplier (dimensionless)
    Table<double, 1, 80> yMultiplier{"yMultiplier"};     // y-multiplier (dimensionless)
    int i_PY_Multiplier_Units = 0;  // unit system (UnitCode) of the input that gave the values, 0 none yet
};

struct PyOutputDepth {
    int i_PrintPYCurves = 0;                               // 1 print p-y curves at the requested depths
    int i_Number_of_PY_Output_Depths = 0;                  // records in use, 0..100
    Table<double, 1, 100> XPYOutput{"XPYOutput"};          // requested depth below the pile head (ft|m as read, in|m converted)
    Table<int, 1, 100> i_Num_yUser{"i_Num_yUser"};         // user y-values of the record (never set by the input: 0)
    Table2<double, 1, 50, 1, 100> PYOutput_yUser{"PYOutput_yUser"};  // user y-values (j, record) (in|m; never set by the input)
    Table<double, 1, 100> XPYOutput_Node{"XPYOutput_Node"};  // depth of printed curve k below the pile head (in|m)
    int i_PY_Output_Units = 0;  // unit system (UnitCode) of the input that gave the values, 0 none yet
};

// What the caller of a p-y model sets: the node range of the layer and the
// directions of the curve (two only for printed curves on sloping ground).
struct PyPassControl {
    int i_TopNodeCurrentLayer = 0;     // first node (or printed depth) of the layer
    int i_BottomNodeCurrentLayer = 0;  // last node (or printed depth) of the layer
    int i_Num_PY_Directions = 1;       // 1, or 2 for printed curves on sloping ground
    int i_PY_Direction = 0;            // direction being built: 1 positive, 2 negative
};

// Soil values of the node whose p-y curve was built last.
struct PyNodeValues {
    double rd_py_Width = 0.0;            // pile width b (in|m)
    double rd_py_Cohesion = 0.0;         // undrained shear strength c (psi|kPa)
    double rd_py_Avg_Cohesion = 0.0;     // average strength ca of the stiff clays (psi|kPa)
    double rd_py_Avg_Unit_Weight = 0.0;  // average effective unit weight above the node (pci|kN/m3)
    double rd_py_J = 0.0;                // J of the soft clay criteria
};

// Room for the values and curve one p-y model keeps at a node (bytes).
constexpr int kKeptModelBytes = 256;

// The run options and site values a p-y model reads besides the soil of its
// layer, as they stood when a node's values were kept. Some change within a
// run: a model raises the number of cycles to 1 on entry, after the models
// above it have read the lower count in the same pass.
struct PyKeptOptions {
    bool b_CyclicLoading = false;             // cyclic or static curves
    double rd_Number_of_Cycles = 0.0;         // number of cycles of loading
    double J_Default = 0.0;                   // default J of the soft clay criteria
    bool b_UsePYModifiers = false;            // group-action multipliers applied
    bool b_UseOppositeDirectionLoad = false;  // direction value from the relative deflection
    int IUNITS = 0;                           // unit system
    double SlopeMinusBatter = 0.0;            // effective slope angle (radians)
    bool operator==(const PyKeptOptions&) const = default;
};

// The values of a p-y model at a node's depth, kept between the SOLVE
// passes of a case: the depths, width and multipliers of the point, the shared
// node record and profile flag as the model left them, and the model's own
// soil values and curve parameters (everything it computes from the depth and
// not from the deflection), stored as the bytes of the model's record.
struct PyKeptNode {
    long long stamp = 0;         // the cache's stamp when filled; 0 never filled
    double x = 0.0, X = 0.0;     // key: depths along the pile and below the head (in|m)
    int layer = 0;               // key: layer of the node
    int soil_type = 0;           // key: soil type number of the layer
    int rock_layers_above = 0;   // key: rock layers passed (moves the working depth)
    PyKeptOptions options;       // key: run options and slope the model read
    double b = 0.0, pm = 1.0, ym = 1.0, z = 0.0;  // width, multipliers, working depth (in|m)
    PyNodeValues node;           // the shared node record after the node was built
    bool at_interface = false;   // b_AtNode after the node was built
    Table<unsigned char, 1, kKeptModelBytes> values{"PyKeptNode values"};  // the model's record
};

// Per-node caches of the SOLVE pass of the p-y models. They hold values that
// depend only on the node grid and the run's input, so they are cleared
// whenever the grid is rebuilt or its layers assigned again (every case set-up,
// every special analysis, the printed p-y curves) and at the first pass of a case.
struct PyNodeCache {
    Table<bool, 1, kNodeSlots> b_WidthValid{"b_WidthValid"};      // Width(i) holds the pile width at XAtWidth(i)
    Table<double, 1, kNodeSlots> XAtWidth{"XAtWidth"};            // depth along the pile of the cached width (in|m)
    Table<double, 1, kNodeSlots> Width{"Width"};                  // pile width facing the soil (in|m)
    // Entries are valid while their stamp equals this
    // one: clearing moves the stamp on instead of touching every entry.
    long long stamp = 1;
    Table<PyKeptNode, 1, kNodeSlots> kept{"PyKeptNode"};
    void clear() {
        b_WidthValid.fill(false);
        ++stamp;
    }
};

// Input p-y curves of "User p-y" layers at profile points 2a-1 and 2a.
struct UserPyCurve {
    Table<int, 1, 80> i_Num_UserPY_Points{"i_Num_UserPY_Points"};  // points of the curve at profile point p, 0..50
    Table2<double, 1, 80, 1, 50> UserPY_y{"UserPY_y"};             // deflection y (p, i) (in|m, not converted)
    Table2<double, 1, 80, 0, 50> UserPY_p{"UserPY_p"};             // resistance p (p, i) (lb/in|kN/m); row 0: depth of the curve (ft|m as read, in|m converted)
};

struct TipShearCurve {
    int i_Number_of_TipShear_Points = 0;             // points of the curve, 0..52
    Table<double, 1, 52> TipShear_y{"TipShear_y"};   // pile-tip displacement (in|m, never converted)
    Table<double, 1, 52> TipShear_V{"TipShear_V"};   // tip shear force (lbs|kN, never converted)
    int i_TipShear_Units = 0;  // unit system (UnitCode) of the input that gave the values, 0 none yet
};

// Lateral soil movement by depth: profile 0 for all cases, profile c for load case c.
struct SoilMovementProfile {
    Table<int, 0, 100> i_Num_SoilMovement_Points{"i_Num_SoilMovement_Points"};  // points of profile q, 2..100
    Table2<double, 1, 100, 0, 100> XSoilMovement{"XSoilMovement"};  // depth (i, q) below the pile head (ft|m as read, in|m converted)
    Table2<double, 1, 100, 0, 100> SoilMovement{"SoilMovement"};    // lateral soil movement (i, q) (in|m; SI mm divided by 1000 when read)
    Table<int, 0, 100> SoilMovementUnits{"SoilMovementUnits"};  // unit system (UnitCode) of the input that gave profile q, 0 none yet
};

}  // namespace qorel
