// Pile state: geometry, section property table, section records, the axial
// thrust list and the moment-curvature tables.
#pragma once

#include <string>

#include "core/table.hpp"

namespace qorel {

struct PileGeometry {
    double PileLength = 0.0;         // pile length (ft|m as read, in|m converted)
    int i_Number_of_Increments = 0;  // pile increments, 40..500
    int i_Number_of_Sections = 0;    // pile sections, 1..20
};

// Rows 2k-1 (top) and 2k (bottom) of section k.
struct SectionPropertyTable {
    int i_Number_of_Section_Points = 0;                    // rows, two per section
    Table<double, 1, 40> XSectionDepth{"XSectionDepth"};    // depth below the pile head (ft|m as read, in|m converted)
    Table<double, 1, 40> SectionWidth{"SectionWidth"};      // pile width for the p-y curves (in|m)
    Table<double, 1, 40> SectionDim2{"SectionDim2"};        // second dimension: embedded pole diameter (in|m)
    Table<double, 1, 40> SectionInertia{"SectionInertia"};  // moment of inertia (in4|m4)
    Table<double, 1, 40> SectionModulus{"SectionModulus"};  // elastic modulus (psi|kPa)
    Table<double, 1, 40> SectionArea{"SectionArea"};        // cross-sectional area (in2|m2)
};

// Section properties at the depth of the last call of Interpolate_Section_Properties.
struct SectionPropertiesAtDepth {
    double rd_Width = 0.0;    // width or diameter facing the soil (in|m)
    double rd_Inertia = 0.0;  // moment of inertia (in4|m4)
    double rd_Area = 0.0;     // area (in2|m2)
    double rd_EI = 0.0;       // bending stiffness (lb-in2|kN-m2)
    double rd_Dim2 = 0.0;     // second dimension: pole diameter of an embedded pole (in|m)
};

// Type code of a pile section (stored in i_Section_Type).
enum SectionType : int {
    i_Type_Rectangular_Concrete = 0,
    i_Type_Drilled_Shaft = 1,
    i_Type_Drilled_Shaft_Casing = 2,
    i_Type_Drilled_Shaft_Casing_Core = 3,
    i_Type_Steel_Pipe = 4,
    i_Type_Round_Prestressed = 5,
    i_Type_Round_Prestressed_Void = 6,
    i_Type_Square_Prestressed = 7,
    i_Type_Square_Prestressed_Void = 8,
    i_Type_Octagonal_Prestressed = 9,
    i_Type_Octagonal_Prestressed_Void = 10,
    i_Type_Elastic = 11,
    i_Type_Elastic_Plastic = 12,
    i_Type_Input_MEI = 13,
    i_Type_Micropile = 14,
    i_Type_Steel_H_Strong = 15,
    i_Type_Steel_H_Weak = 16,
    i_Type_AISC_Strong = 17,
    i_Type_AISC_Weak = 18,
};

// One pile section as read: type, dimensions, materials, bars or strands,
// confinement, elastic stiffness and input bending curves. Dimensions in in|m,
// stresses and moduli in psi|kPa (strand modulus ksi|kPa), forces lb|kN.
struct PileSection {
    int i_Section_Type = 0;             // SectionType code 0..18
    double SectionLength = 0.0;         // section length (ft|m as read, in|m converted)
    double ShearCapacityTop = 0.0;      // shear capacity (lb|kN)
    double ShearCapacityBottom = 0.0;   // shear capacity at the bottom, type 12 (lb|kN)
    bool b_Shear_Capacity_Given = false;  // a shear capacity above 0 was read
    double SectionDiameter = 0.0;       // diameter or width D (in|m); drilled hole of an embedded pole
    double SectionWidth_b = 0.0;        // width b, flange width bf (in|m)
    double SectionDepth_d = 0.0;        // depth d (in|m)
    double XSectionTop = 0.0;           // depth of the section top (ft|m as read, in|m converted)
    double XSectionBottom = 0.0;        // depth of the section bottom (ft|m as read, in|m converted)
    double WallThickness = 0.0;         // pipe or casing wall thickness (in|m)
    double SteelYieldStress = 0.0;      // steel yield stress (psi|kPa)
    double SteelModulus = 0.0;          // steel elastic modulus (psi|kPa)
    double CornerChamfer = 0.0;         // corner chamfer of square prestressed piles (in|m)
    double VoidDiameter = 0.0;          // void diameter of prestressed piles (in|m)
    double FlangeThickness = 0.0;       // flange thickness tf (in|m)
    double WebThickness = 0.0;          // web thickness tw (in|m)
    double AreaTop = 0.0;               // area at the top (in2|m2)
    double AreaBottom = 0.0;            // area at the bottom (in2|m2)
    double InertiaTop = 0.0;            // moment of inertia at the top (in4|m4)
    double InertiaBottom = 0.0;         // moment of inertia at the bottom (in4|m4)
    double PlasticModulusZ = 0.0;       // plastic section modulus Z (in3|m3)
    int i_AISC_Subtype = 0;             // AISC family code; 12 = pipe
    std::string AISC_Section_Type;      // AISC family as read (256 characters)
    std::string AISC_Section_Name;      // AISC section name as read (256 characters)
    bool b_Steel_Pipe = false;          // AISC section or core is a pipe

    // Core of a cased drilled shaft (type 3).
    int i_Core_Type = 0;                   // 0 pipe, 1 H strong, 2 H weak, 3 AISC strong, 4 AISC weak
    double CoreDiameter = 0.0;             // pipe core outside diameter (in|m)
    double CoreWallThickness = 0.0;        // pipe core wall thickness (in|m)
    double CoreArea = 0.0;                 // AISC core area (in2|m2)
    double CoreInertia = 0.0;              // AISC core moment of inertia (in4|m4)
    double CoreYieldStress = 0.0;          // core yield stress (psi|kPa)
    double CoreModulus = 0.0;              // core elastic modulus (psi|kPa)
    bool b_FillCoreWithConcrete = false;   // pipe core filled with concrete

    // Concrete.
    double ConcreteStrength = 0.0;         // f'c (psi|kPa)
    double MaxAggregateSize = 0.0;         // maximum coarse aggregate size (in|m)
    double ModulusOfRupture = 0.0;         // concrete tensile strength override (psi|kPa)
    int i_Num_Concrete_Curve_Points = 0;   // points of the input stress-strain curve, 0..100
    Table<double, 1, 100> ConcreteCurveStrain{"ConcreteCurveStrain"};  // strain (-)
    Table<double, 1, 100> ConcreteCurveStress{"ConcreteCurveStress"};  // stress (psi|kPa)

    // Longitudinal bars (and strands, which share the bar tables).
    double RebarYieldStress = 0.0;         // bar yield stress (psi|kPa)
    double RebarModulus = 0.0;             // bar modulus (psi|kPa); strand modulus (ksi|kPa)
    int i_Number_of_Bars = 0;              // bars, 0..300
    bool b_Rebar_Circle = false;           // "Rebar in circle"
    bool b_Rebar_Rectangular = false;      // "Rebar in Rectangular Layout"
    int i_Num_Bundles = 0;                 // bar bundles of a circle or rectangle layout
    int i_Bars_Per_Bundle = 0;             // bars per bundle, 1..3
    int i_Bars_Along_Width = 0;            // bundle positions along the width
    int i_Bars_Along_Depth = 0;            // bundle positions along the depth
    double BarDiameter = 0.0;              // diameter of one bar of a layout (in|m)
    double BarArea = 0.0;                  // area of one bar of a layout (in2|m2)
    double CoverThickness = 0.0;           // clear cover over the bars (in|m)
    double RebarCageOffset = 0.0;          // offset of the cage centre along y (in|m)
    Table<double, 1, 300> BarDiameters{"BarDiameters"};  // diameter of bar i (in|m)
    Table<double, 1, 300> BarAreas{"BarAreas"};          // area of bar i (in2|m2)
    Table<double, 1, 300> BarX{"BarX"};                  // x of bar i from the section centre (in|m)
    Table<double, 1, 300> BarY{"BarY"};                  // y of bar i from the section centre (in|m)

    // Confinement and strain hardening.
    bool b_Confined = false;               // "Confined Section"
    int i_Transverse_Type = 0;             // 1 hoops or ties, other spiral
    int i_Transverse_Bars_Per_Set = 0;     // transverse bars in one set
    int i_Tie_Legs_X = 0;                  // tie legs across the width
    int i_Tie_Legs_Y = 0;                  // tie legs across the depth
    double TransverseYieldStress = 0.0;    // transverse bar yield stress (psi|kPa)
    double TransverseBarDiameter = 0.0;    // transverse bar diameter (in|m)
    double TransverseBarArea = 0.0;        // transverse bar area (in2|m2)
    double TransverseSpacing = 0.0;        // spacing of the transverse sets (in|m)
    bool b_Strain_Hardening = false;       // strain hardening of the longitudinal bars
    double UltimateToYieldRatio = 0.0;     // fu / fy (-)
    double StrainAtHardeningOnset = 0.0;   // strain at the onset of hardening (-)
    double StrainAtUltimate = 0.0;         // strain at the ultimate stress (-)

    // Prestressing strands.
    bool b_Autoposition_Strands = false;   // strands placed automatically, all of one size
    int i_Strand_Type = 0;                 // strand or bar type 0..5
    int i_Number_of_Strands = 0;           // strands, 0..300
    Table<int, 1, 300> i_Strand_Size{"i_Strand_Size"};  // size index of strand i in its type's table (0-based)
    int i_Strand_Layout = 0;               // automatic layout 0 circle, 1 or 2 square
    double InitialPrestressForce = 0.0;    // initial prestressing force (lb|kN)
    double PrestressLossFraction = 0.0;    // fraction of loss of prestress (-)
    double StrandCover = 0.0;              // cover over the strands (in|m)
    double StrandDiameter = 0.0;           // diameter of strand 1 (in|m)
    double StrandArea = 0.0;               // area of strand 1 (in2|m2)
    double StrandUltimateStrength = 0.0;   // fpu (psi in both unit systems)

    // Elastic and elastic-plastic sections (types 11, 12).
    int i_Elastic_Shape = 0;               // shape 1..8
    double ElasticModulus = 0.0;           // elastic modulus (psi|kPa)
    double PlasticMomentTop = 0.0;         // plastic moment at the top (in-lb|kN-m)
    double PlasticMomentBottom = 0.0;      // plastic moment at the bottom (in-lb|kN-m)
    double WidthTop = 0.0;                 // width or diameter at the top (in|m)
    double WidthBottom = 0.0;              // width or diameter at the bottom (in|m)
    double SectionDepthTop = 0.0;          // depth or wall thickness at the top (in|m)
    double SectionDepthBottom = 0.0;       // depth or wall thickness at the bottom (in|m)
    bool b_Tapered = false;                // stiffness varies between top and bottom

    // Input bending curves (type 13).
    bool b_MEI_vs_EI = false;              // curves of moment against EI
    bool b_MEI_vs_Curvature = false;       // curves of moment against curvature
    int i_Num_MEI_Thrusts = 0;             // curves, 0..100
    Table<double, 1, 100> InputThrust{"InputThrust"};             // axial thrust of curve j (lb|kN)
    Table<int, 1, 100> i_Num_MEI_Points{"i_Num_MEI_Points"};      // points of curve j, 0..150
    Table2<double, 1, 150, 1, 100> InputMoment{"InputMoment"};        // moment (in-lb|kN-m)
    Table2<double, 1, 150, 1, 100> InputEI{"InputEI"};                // bending stiffness (lb-in2|kN-m2)
    Table2<double, 1, 150, 1, 100> InputCurvature{"InputCurvature"};  // curvature (1/in|1/m)

    // Axial structural capacities, written by the section analysis.
    double NomAxialCompCapacity = 0.0;     // nominal axial compression capacity (lbs|kN)
    double NomAxialTensCapacity = 0.0;     // nominal axial tension capacity (lbs|kN)
};

struct AxialThrustList {
    int i_Number_of_Thrusts = 0;                      // thrust levels, 0..100
    Table<double, 1, 100> AxialThrust{"AxialThrust"};  // thrust levels (kips or kN)
    int i_Axial_Thrust_Input_Option = 0;              // how EI-only thrusts were given
    int i_Thrust_Units = 0;            // unit system (UnitCode) of the levels, 0 none yet
    bool b_Thrust_Fractions = false;   // the levels are fractions of the axial capacity, not forces
};

constexpr int kMaxMEICurvePoints = 150;  // points of one bending-stiffness curve

// Bending-stiffness curves per section s and thrust level t, point p from the
// smallest curvature up. US customary runs hold kips (one thousandth of the
// solver's pound units); the capacity is kept in in-lb.
struct MomentCurvatureTable {
    Table3<double, 1, 20, 1, 100, 1, kMaxMEICurvePoints> MEI_Curvature{"MEI_Curvature"};  // curvature (rad/in|rad/m)
    Table3<double, 1, 20, 1, 100, 1, kMaxMEICurvePoints> MEI_EI{"MEI_EI"};                // bending stiffness (kip-in^2|kN-m^2)
    Table3<double, 1, 20, 1, 100, 1, kMaxMEICurvePoints> MEI_Moment{"MEI_Moment"};        // bending moment (kip-in|kN-m)
    Table2<int, 1, 20, 1, 100> i_Num_MEI_Curve_Points{"i_Num_MEI_Curve_Points"};         // points of curve (s, t)
    Table2<double, 1, 20, 1, 100> NomMomentCapacity{"NomMomentCapacity"};                // nominal moment capacity (in-lb|kN-m)
};

}  // namespace qorel
