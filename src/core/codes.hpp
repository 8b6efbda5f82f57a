// Named values of the integer codes the input and the state carry: the unit
// system, the soil types with their 10-character codes, the warning codes, the
// pile-head conditions, the stiffness-matrix methods, the field tests and the
// section codes of the moment-curvature analysis. The state keeps the integers (its fields are
// read and written as such); these names say what a value means where it is
// tested.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>

#include "core/state.hpp"

namespace qorel {

// The integer a state field holds for a named code.
template <typename Code>
    requires std::is_enum_v<Code>
constexpr int code_of(Code c) {
    return static_cast<int>(c);
}

// True when the integer `code` lies between the named codes `first` and `last`.
template <typename Code>
    requires std::is_enum_v<Code>
constexpr bool code_between(int code, Code first, Code last) {
    return code >= code_of(first) && code <= code_of(last);
}

// --- unit system (IUNITS) --------------------------------------------------------

enum class UnitCode : int {
    USCustomary = 1,  // lb, in, ft, psf, pci
    SI = 2,           // kN, m, kPa, kN/m3
    Generic = 3,      // neither system: never set by the reader; some blocks have a form of their own for it
};

// True when a unit code names US customary units, or SI units.
constexpr bool is_us_customary(int units) { return units == static_cast<int>(UnitCode::USCustomary); }
constexpr bool is_si(int units) { return units == static_cast<int>(UnitCode::SI); }

// The unit system of the run as its code; a run whose IUNITS is neither value
// has generic units (several blocks have a form of their own for it).
inline UnitCode unit_code() { return static_cast<UnitCode>(model().units.IUNITS); }
inline bool us_customary_units() { return is_us_customary(model().units.IUNITS); }
inline bool si_units() { return is_si(model().units.IUNITS); }
inline bool known_units() { return us_customary_units() || si_units(); }

// The unit system of the section analysis (i_Units_Section): kips, ksi and
// inches, or kN, kPa and meters.
inline bool section_us_customary_units() { return is_us_customary(model().section_control.i_Units_Section); }
inline bool section_si_units() { return is_si(model().section_control.i_Units_Section); }

// --- soil types (i_SoilLayer_py_Type) and their codes (py_Type_Code) --------------

enum class SoilType : int {
    SoftClay = 1,              // "SoftClay": Matlock soft clay
    SoftClayJ = 2,             // "SoftClyJ": soft clay with a given J
    StiffClayFreeWater = 3,    // "StfClyBW": stiff clay with free water
    StiffClayNoFreeWater = 4,  // "StfClyAW": stiff clay without free water
    StiffClayNoFreeWaterK = 5, // "StfClyAK": stiff clay without free water, with k
    ReeseSand = 6,             // "Sand": Reese sand
    ApiSand = 7,               // "API Sand"
    LiquefiedSand = 8,         // "Liq Sand"
    HybridLiquefiedSand = 9,   // "HyLiqSnd"
    WeakRock = 10,             // "WeakRock"
    VuggyLimestone = 11,       // "Vuggy LS"
    Piedmont = 12,             // "Piedmont": Piedmont residual soil
    MassiveRock = 13,          // "MassRock"
    Loess = 14,                // "KS Loess"
    CementedSilt = 15,         // "Cem Silt": cemented c-phi soil
    ElasticSubgrade = 16,      // "Elast SG"
    UserPy = 17,               // "User p-y": input p-y curves
    FrozenSoil = 18,           // "Frz Soil"
    Undefined19 = 19,          // "Undefined"
    Undefined20 = 20,          // "Undefined"
};

constexpr int kNumSoilTypes = 20;

// How fn_c and the massive-rock qu take the strength at an interface between
// two layers, by the kind of soil on either side (the runtime error blocks
// print these numbers).
enum class InterfaceGroup : int {
    None = 0,             // no p-y model: no interface rule
    // The clays and cemented c-phi silt, the silt whatever its c at the
    // interface: the strength there then varies continuously with c, and a
    // silt without cohesion is never given more than one with a little.
    Cohesive = 1,
    Cohesionless = 2,
    Rock = 3,
    UserPy = 4,
    ElasticSubgrade = 5,
};

// How the p-y pass counts rock layers from the top down: a layer below rock
// takes its physical depth instead of the equivalent depth of the layering
// correction.
enum class RockGroup : int {
    Soil,      // below rock when a rock layer lies above
    WeakRock,  // counts as rock and is itself below rock
    Rock,      // below rock when a rock layer lies above; counts as rock
    None,      // neither counted nor marked (input p-y curves, no model)
};

// The constant facts of a soil type, one row per type in type order. A spare
// code (Undefined19, Undefined20) is a row of its own: a new model takes it by
// renaming the type, and every table and switch that names the spare then
// stops the build until the model has its entry there.
struct SoilTypeFacts {
    SoilType type;
    std::string_view code;     // 10 characters, blank-padded as py_Type_Code holds them
    InterfaceGroup interface;  // the strength rule at a layer interface
    RockGroup rock;            // the rock count of the p-y pass
    int curves_per_depth;      // printed curves per depth with two directions (0: no model)
    bool layering_rock;        // the layering correction keeps the depths of this layer and all below
    bool qu_in_psi;            // US customary input gives qu, held as cohesion, in psi already
};

inline constexpr std::array<SoilTypeFacts, kNumSoilTypes> kSoilTypes = {{
    {SoilType::SoftClay, "SoftClay  ", InterfaceGroup::Cohesive, RockGroup::Soil, 2, false, false},
    {SoilType::SoftClayJ, "SoftClyJ  ", InterfaceGroup::Cohesive, RockGroup::Soil, 2, false, false},
    {SoilType::StiffClayFreeWater, "StfClyBW  ", InterfaceGroup::Cohesive, RockGroup::Soil, 2, false, false},
    {SoilType::StiffClayNoFreeWater, "StfClyAW  ", InterfaceGroup::Cohesive, RockGroup::Soil, 2, false, false},
    {SoilType::StiffClayNoFreeWaterK, "StfClyAK  ", InterfaceGroup::Cohesive, RockGroup::Soil, 2, false, false},
    {SoilType::ReeseSand, "Sand      ", InterfaceGroup::Cohesionless, RockGroup::Soil, 2, false, false},
    {SoilType::ApiSand, "API Sand  ", InterfaceGroup::Cohesionless, RockGroup::Soil, 2, false, false},
    {SoilType::LiquefiedSand, "Liq Sand  ", InterfaceGroup::Cohesionless, RockGroup::Soil, 1, false, false},
    {SoilType::HybridLiquefiedSand, "HyLiqSnd  ", InterfaceGroup::Cohesionless, RockGroup::Soil, 1, false, false},
    {SoilType::WeakRock, "WeakRock  ", InterfaceGroup::Rock, RockGroup::WeakRock, 1, true, true},
    {SoilType::VuggyLimestone, "Vuggy LS  ", InterfaceGroup::Rock, RockGroup::Rock, 1, true, true},
    {SoilType::Piedmont, "Piedmont  ", InterfaceGroup::Cohesionless, RockGroup::Rock, 1, true, false},
    {SoilType::MassiveRock, "MassRock  ", InterfaceGroup::Rock, RockGroup::Rock, 1, true, false},
    {SoilType::Loess, "KS Loess  ", InterfaceGroup::Cohesionless, RockGroup::Soil, 1, false, false},
    {SoilType::CementedSilt, "Cem Silt  ", InterfaceGroup::Cohesive, RockGroup::Soil, 2, false, false},
    {SoilType::ElasticSubgrade, "Elast SG  ", InterfaceGroup::ElasticSubgrade, RockGroup::Rock, 1, false, false},
    {SoilType::UserPy, "User p-y  ", InterfaceGroup::UserPy, RockGroup::None, 1, false, false},
    {SoilType::FrozenSoil, "Frz Soil  ", InterfaceGroup::None, RockGroup::None, 0, true, false},
    {SoilType::Undefined19, "Undefined ", InterfaceGroup::None, RockGroup::None, 0, false, false},
    {SoilType::Undefined20, "Undefined ", InterfaceGroup::None, RockGroup::None, 0, false, false},
}};

// True when a table indexed by soil type holds one row per type, each naming
// its type, in type order, so that a type's row is found by its number.
template <typename Row, std::size_t N>
constexpr bool one_row_per_soil_type(const std::array<Row, N>& rows) {
    if (N != static_cast<std::size_t>(kNumSoilTypes)) return false;
    for (std::size_t k = 0; k < N; ++k)
        if (static_cast<std::size_t>(rows[k].type) != k + 1) return false;
    return true;
}
static_assert(one_row_per_soil_type(kSoilTypes), "kSoilTypes: one row per soil type, in type order");

// The facts of a soil type.
constexpr const SoilTypeFacts& soil_type_facts(SoilType t) { return kSoilTypes[static_cast<std::size_t>(t) - 1]; }

// The code of a soil type (10 characters).
constexpr std::string_view soil_type_code(SoilType t) { return soil_type_facts(t).code; }

// True for a soil type number 1..20.
constexpr bool is_soil_type_number(int n) { return n >= 1 && n <= kNumSoilTypes; }

// The code the table gives a spare soil type, one that no model and no input
// reads yet.
inline constexpr std::string_view kSpareSoilTypeCode = "Undefined ";

// True for a spare soil type.
constexpr bool is_spare_soil_type(SoilType t) { return soil_type_code(t) == kSpareSoilTypeCode; }

// The number of soil types the input reads: the codes 1 up to the first spare.
// A new model that takes the spare, with its own code in its row, moves it.
constexpr int count_input_soil_types() {
    int n = 0;
    while (n < kNumSoilTypes && !is_spare_soil_type(static_cast<SoilType>(n + 1))) ++n;
    return n;
}
inline constexpr int kNumInputSoilTypes = count_input_soil_types();

// The spare codes are the last of the table, so that the codes the input reads
// run from 1 without a gap.
constexpr bool spare_soil_types_last() {
    for (int k = kNumInputSoilTypes + 1; k <= kNumSoilTypes; ++k)
        if (!is_spare_soil_type(static_cast<SoilType>(k))) return false;
    return true;
}
static_assert(spare_soil_types_last(), "kSoilTypes: a new model takes the first spare soil type");

// The soil type of layer a; none when its type number is outside the code
// table.
inline std::optional<SoilType> layer_soil_type(int a) {
    const int type = model().layers.i_SoilLayer_py_Type(a);
    if (!is_soil_type_number(type)) return std::nullopt;
    return static_cast<SoilType>(type);
}

// Field test of a Piedmont residual soil layer (i_FieldTestType).
enum class FieldTestType : int {
    SptN = 1,           // standard penetration blow count
    ConeTip = 2,        // cone penetration tip resistance qc
    Dilatometer = 3,    // dilatometer modulus
    Pressuremeter = 4,  // pressuremeter modulus
};

// --- warning codes (the warning log keeps them negated) ----------------------------

enum class WarningCode : int {
    IgnoredOptionLine = 301,           // an OPTIONS line not in the vocabulary
    ReeseSandFriction = 302,           // Reese sand friction angle outside 20..48 degrees
    ApiSandFriction = 303,             // API sand friction angle outside 20..48 degrees
    MPhiPointLimit = 305,              // too many moment-curvature points
    VuggyStrength = 308,               // vuggy limestone strength outside the tested range
    WeakRockKrmLow = 316,              // k_rm below 0.00005
    WeakRockKrmHigh = 317,             // k_rm above 0.0005
    MassRockMassModulusRatio = 330,    // rock mass modulus / qu outside the usual range
    MassRockIntactModulusRatio = 331,  // intact modulus / qu outside the usual range
    LiquefiedSandDepth = 354,          // liquefied sand deeper than 6 m
    UnderReinforced = 355,             // maximum moment at a compressive strain below 0.003
    BucklingLoadReduced = 356,         // buckling thrust reduced to the axial capacity
    LrfdCaseFailure = 400,             // an LRFD case overloads the moment capacity
    SoftClayStrengthUS = 3041,         // soft clay c above 1250 psf
    SoftClayStrengthSI = 3042,         // soft clay c above 59.85 kPa
    StiffClayFreeWaterLowUS = 3051,    // below 500 psf
    StiffClayFreeWaterHighUS = 3052,   // above 8000 psf
    StiffClayFreeWaterLowSI = 3053,    // below 23.94 kPa
    StiffClayFreeWaterHighSI = 3054,   // above 383.04 kPa
    StiffClayNoWaterLowUS = 3061,      // below 500 psf
    StiffClayNoWaterHighUS = 3062,     // above 8000 psf
    StiffClayNoWaterLowSI = 3063,      // below 23.94 kPa
    StiffClayNoWaterHighSI = 3064,     // above 383.04 kPa
    WeakRockQuLowUS = 3071,            // below 100 psi
    WeakRockQuHighUS = 3072,           // above 500 psi
    WeakRockQuLowSI = 3073,            // below 689.5 kPa
    WeakRockQuHighSI = 3074,           // above 3447.5 kPa
    StiffClayNoWaterKLowUS = 3261,     // with k: below 500 psf
    StiffClayNoWaterKHighUS = 3262,    // with k: above 8,000 psf
    StiffClayNoWaterKLowSI = 3263,     // with k: below 23.94 kPa
    StiffClayNoWaterKHighSI = 3264,    // with k: above 383.04 kPa
};

// --- pile-head condition (i_Type_BC) ---------------------------------------------------

enum class HeadCondition : int {
    ShearMoment = 1,        // shear and moment
    ShearSlope = 2,         // shear and slope
    ShearRotStiffness = 3,  // shear and rotational stiffness
    DeflectionMoment = 4,   // deflection and moment
    DeflectionSlope = 5,    // deflection and slope
};

// --- pile-head stiffness matrix (i_Kmatrix_Method) ------------------------------------------

enum class KmatrixMethod : int {
    LoadCase1Loads = 0,          // the loads of load case 1
    LoadCase1Displacements = 1,  // the maximum deflection and rotation of load case 1
    InputDisplacements = 2,      // the maximum pile-head displacements of the input
};

// --- point distribution of the stiffness matrix and the pushover --------------------------
// (i_Kmatrix_Distribution, i_Pushover_Distribution)

enum class StepDistribution : int {
    Logarithmic = 0,      // steps growing with the logarithm of the step number
    Arithmetic = 1,       // equal steps
    UserDeflections = 2,  // the pushover deflections of the input
};

// --- pushover pile-head fixity (i_Pushover_BC) ---------------------------------------------

enum class PushoverHead : int {
    Pinned = 0,          // free to rotate: zero moment
    Fixed = 1,           // held against rotation: zero slope
    PinnedAndFixed = 2,  // every deflection with both
};

// --- buckling pile-head condition (i_Buckling_BC) ------------------------------------------

// Shear with a second head condition; HeadCondition 1..3 in the same order.
enum class BucklingHead : int {
    ShearMoment = 0,
    ShearSlope = 1,
    ShearRotStiffness = 2,
};

// --- column codes of the result tables ---------------------------------------------------

// Columns of the nodal results table of a load case (i_Result_Column).
enum class ResultColumn : int {
    Depth = 1,
    Deflection = 2,
    Moment = 3,
    Shear = 4,
    Slope = 5,
    Stress = 6,
    Stiffness = 7,
    SoilReaction = 8,       // p
    SoilSpring = 9,         // Es h
    DistributedLoad = 10,
    SoilMovementLoad = 11,  // load equivalent to the soil movement
    None = 12,
};

// Columns of the summary of pile-head responses (i_Summary_Column; 0: none).
enum class SummaryColumn : int {
    None = 0,
    CaseNumber = 1,
    Load1Type = 2,       // the unit cell of load 1
    Load1 = 3,
    Load2Type = 4,       // the unit cell of load 2
    Load2 = 5,
    AxialLoad = 6,
    HeadDeflection = 7,
    MaxMoment = 8,
    MaxShear = 9,
    HeadRotation = 10,
    LoadType = 11,       // the pile-head load type number
};

// Columns of the LRFD performance table (i_LRFD_Column); every code above
// ShearVerdict is no column.
enum class LrfdColumn : int {
    CaseNumber = 1,
    SectionNumber = 2,
    MomentPhi = 3,
    MomentCapacity = 4,
    MomentDeveloped = 5,
    MomentFraction = 6,
    MomentVerdict = 7,
    ShearDeveloped = 8,
    HeadDeflection = 9,
    HeadRotation = 10,
    CombinationName = 11,
    ShearPhi = 12,
    ShearCapacity = 13,
    ShearFraction = 14,
    ShearVerdict = 15,
    None = 17,
};

// --- section analysis codes --------------------------------------------------------------

// Section kind of the moment-curvature analysis (i_Section_Kind), set from the
// section type: it chooses the outline and slices, the stress-strain models and
// the force and moment sums of the section.
enum class SectionKind : int {
    i_Square_Pile = 1,                                   // rectangular concrete with bars or strands
    i_Square_Pile_with_Core = 2,                         // square prestressed with a round void
    i_Drilled_Shaft = 3,                                 // round concrete with bars or strands
    i_Drilled_Shaft_with_HPile = 4,                      // round concrete with an H pile
    i_Drilled_Shaft_with_Pipe = 5,                       // round prestressed with a round void
    i_Drilled_Shaft_with_Casing = 6,                     // round concrete in a steel casing
    i_Drilled_Shaft_with_Casing_and_Core = 7,            // cased shaft with a pipe core
    i_Drilled_Shaft_with_Casing_and_HPile = 8,           // cased shaft with an H pile
    i_Steel_Pipe_Pile = 9,                               // steel pipe
    i_Noncircular_Pile = 10,                             // prestressed outline: chamfered square, octagon
    i_Composite_Pile = 11,                               // prestressed outline with a round void
    i_Rectangular_Pile_Confined = 12,                    // rectangular concrete, confined core and cover
    i_Drilled_Shaft_Confined = 13,                       // round concrete, confined core and cover
    i_Drilled_Shaft_with_Casing_and_H_Strong_Core = 14,  // cased shaft, H core about its strong axis
    i_Drilled_Shaft_with_Casing_and_H_Weak_Core = 15,    // cased shaft, H core about its weak axis
    i_Steel_H_Strong_Pile = 16,                          // steel H pile about its strong axis
    i_Steel_H_Weak_Pile = 17,                            // steel H pile about its weak axis
};

// The section kind of the working section. A section with no moment-curvature
// analysis holds none of the kinds (0): every switch over it has a default.
inline SectionKind working_section_kind() {
    return static_cast<SectionKind>(model().section_control.i_Section_Kind);
}

// True when the working section holds one of the kinds.
inline bool working_section_is(std::initializer_list<SectionKind> kinds) {
    const SectionKind k = working_section_kind();
    for (SectionKind q : kinds)
        if (q == k) return true;
    return false;
}

// True for a section kind number 1..17.
constexpr bool is_section_kind_number(int n) {
    return code_between(n, SectionKind::i_Square_Pile, SectionKind::i_Steel_H_Weak_Pile);
}

// Shape of an elastic section (i_Elastic_Shape).
enum ElasticShape : int {
    i_Shape_Rectangular = 1,
    i_Shape_Circular = 2,
    i_Shape_Pipe = 3,
    i_Shape_Strong_H = 4,
    i_Shape_Weak_H = 5,
    i_Shape_Embedded_Pole = 6,
    i_Shape_AISC_Strong = 7,
    i_Shape_AISC_Weak = 8,
};

// AISC section family (i_AISC_Subtype) of the AISC shapes: a pipe is read and
// printed by its diameter and wall, every other family by its flanges and web.
enum class AiscFamily : int { Pipe = 12 };

// Steel of a section (i_Section_Class): 1 structural steel, 2 reinforcing bars,
// 4..9 prestressing steel, Pci250Strand + the strand type 0..5 as read (3 is
// never assigned).
enum class SectionClass : int {
    StructuralSteel = 1,
    ReinforcingBars = 2,
    Pci250Strand = 4,     // PCI 250 ksi 7-wire low-relaxation strand
    Pci270Strand = 5,     // PCI 270 ksi 7-wire low-relaxation strand
    Grade300Strand = 6,   // grade 300 strand
    Smooth145Bars = 7,    // smooth 145 ksi bars
    Smooth160Bars = 8,    // smooth 160 ksi bars
    DeformedBars = 9,     // deformed bars, 150 to 160 ksi by size
};

// Automatic strand layout (i_Strand_Layout): a circle, or one of two square
// patterns (any other number places by the second).
enum class StrandLayout : int { Circle = 0, Square1 = 1, Square2 = 2 };

// Transverse steel of a confined section (i_Transverse_Type): hoops or ties,
// read with their legs in each direction; any other code is a spiral.
enum class TransverseType : int { HoopsOrTies = 1 };

// Option of AXIAL THRUST LOADING (i_Axial_Thrust_Input_Option): the thrusts as
// fractions of each section's axial capacities, or as forces. Options 0 and 2
// are followed by three values that are read and not used; AXIAL THRUST LOADS
// sets 0.
enum class ThrustInputOption : int { FractionsWithUnusedValues = 0, Fractions = 1, Forces = 2 };

// Steel core of a cased drilled shaft (i_Core_Type).
enum class CoreType : int { Pipe = 0, HStrong = 1, HWeak = 2, AiscStrong = 3, AiscWeak = 4 };

// Material of a section (i_Section_Material).
enum class SectionMaterial : int { Steel = 1, Concrete = 2 };

// Concrete stress-strain model (i_Concrete_Model): 2 for every section with
// concrete, 1 for steel sections.
enum class ConcreteModel : int { SteelSection = 1, Concrete = 2 };

// Column of a moment-curvature report table (i_MPhi_Column_Kind).
enum class MPhiColumn : int {
    Curvature = 1,
    Moment = 2,
    Stiffness = 3,
    NeutralAxisDepth = 4,
    CompressionStrain = 5,   // largest compressive strain
    TensionStrain = 6,       // largest tensile strain
    ConcreteStress = 7,      // largest concrete stress
    SteelStress = 8,         // largest bar or strand stress
    RunMessages = 9,         // the run messages of the point (C, Y or Z, T)
    CasingStress = 10,       // largest casing stress
    CoreStress = 11,         // largest core stress
    TotalStress = 12,        // largest stress of a steel section
    ConfinedStress = 13,     // largest stress of the confined core
    CoverStress = 14,        // largest stress of the cover concrete
};

// Code of the interaction diagram (i_Interaction_Code), stored only.
enum class InteractionCode : int { Aashto = 1, Aci318 = 2, Eurocode2 = 3 };

}  // namespace qorel
