// Bending analysis state of the section being analysed by moment-curvature:
// the rotated outlines and bars, the 100 horizontal slices with the area,
// strain, stress and force of every material in them, the material constants
// of the stress-strain models, the part forces and moments, and the working
// tables of the curves. Everything here is overwritten section by section.
#pragma once

#include <string>

#include "core/table.hpp"

namespace qorel {

constexpr int kSlices = 100;          // slices of a cross-section
constexpr int kOutlinePoints = 300;   // points of an outline or bar array
constexpr int kCurvePoints = 150;     // points of one moment-curvature curve
constexpr int kThrustLevels = 100;    // axial thrust levels of one section

using SliceTable = Table<double, 1, kSlices>;
using PointArray = Table2<double, 1, kOutlinePoints, 1, 2>;  // (i, 1) = x, (i, 2) = y (in|m)

// Outlines rotated by the loading angle and the scratch polygon of the area cut.
struct SectionGeometry {
    Table2<double, 1, 2, 1, 2> RotationMatrix{"RotationMatrix"};  // (1,1) cos, (2,1) sin, (1,2) -sin, (2,2) cos
    PointArray TransformedOutline{"TransformedOutline"};          // outline after rotation (in|m)
    PointArray TransformedBarCoords{"TransformedBarCoords"};      // bar centres after rotation (in|m)
    PointArray TransformedVoidCenter{"TransformedVoidCenter"};    // void or core centres after rotation (in|m)
    int i_Num_HPile_Points = 0;                                   // vertices of the H outline (12)
    PointArray HPileOutline{"HPileOutline"};                      // H section outline before rotation (in|m)
    PointArray TransformedHPileOutline{"TransformedHPileOutline"};  // H outline after rotation (in|m)
    int i_Num_Clipped_Points = 0;                                 // points of the clipped polygon
    PointArray ClippedOutline{"ClippedOutline"};                  // polygon part at or below a cut (in|m)
    Table<bool, 1, kOutlinePoints> b_Clip_Inside{"b_Clip_Inside"};  // vertex i lies at or below the cut
};

// The slices of the current section, from slice 1 at the compression edge.
struct SectionSliceState {
    double rd_Depth = 0.0;             // depth in the loading direction (in|m)
    double rd_Width = 0.0;             // width across the loading direction (in|m)
    double rd_YMin = 0.0;              // lowest y of the rotated outline (in|m)
    double rd_YMax = 0.0;              // highest y of the rotated outline (in|m)
    double rd_Slice_Thickness = 0.0;   // |depth| / N (in|m)
    Table<double, 1, kSlices + 1> SliceY{"SliceY"};  // slice boundaries, SliceY(1) the top edge (in|m)
    SliceTable SliceCentreDepth{"SliceCentreDepth"};  // depth of the slice centre below the top edge (in|m)

    SliceTable ConcreteSliceArea{"ConcreteSliceArea"};          // net concrete area (in2|m2)
    SliceTable RebarSliceArea{"RebarSliceArea"};                // bars or strands (in2|m2)
    SliceTable CasingSliceArea{"CasingSliceArea"};              // casing or pipe wall (in2|m2)
    SliceTable CoreSliceArea{"CoreSliceArea"};                  // steel ring of a pipe core (in2|m2)
    SliceTable CoreConcreteSliceArea{"CoreConcreteSliceArea"};  // concrete filling a pipe core (in2|m2)
    SliceTable HPSliceArea{"HPSliceArea"};                      // H section (in2|m2)
    SliceTable ConfinedCoreSliceArea{"ConfinedCoreSliceArea"};  // confined core concrete (in2|m2)
    SliceTable CoverSliceArea{"CoverSliceArea"};                // unconfined cover concrete (in2|m2)
    int HP_Top_Slice = 0;              // slice holding the top of the H section
    int HP_Bottom_Slice = 0;           // slice holding the bottom of the H section
    int Core_Top_Slice = 0;            // slice holding the top of the core circle
    int Core_Bottom_Slice = 0;         // slice holding the bottom of the core circle
    double TotalConcreteArea = 0.0;    // sum of ConcreteSliceArea (in2|m2)
    double TotalRebarArea = 0.0;       // sum of RebarSliceArea (in2|m2)
    double TotalCoreConcreteArea = 0.0;  // sum of CoreConcreteSliceArea (in2|m2)
    Table<double, 1, kSlices + 1> CumulativeArea{"CumulativeArea"};  // scratch: cumulative areas of one circle (in2|m2)

    SliceTable SliceStrain{"SliceStrain"};  // strain at the slice centre, compression positive
    SliceTable ConcreteSliceStress{"ConcreteSliceStress"};  // (ksi|kPa)
    SliceTable ConcreteSliceForce{"ConcreteSliceForce"};    // (kips|kN)
    SliceTable RebarSliceStress{"RebarSliceStress"};
    SliceTable RebarSliceForce{"RebarSliceForce"};
    SliceTable CasingSliceStress{"CasingSliceStress"};
    SliceTable CasingSliceForce{"CasingSliceForce"};
    SliceTable CoreSliceStress{"CoreSliceStress"};          // core ring or H section
    SliceTable CoreSliceForce{"CoreSliceForce"};
    SliceTable CoreConcreteSliceStress{"CoreConcreteSliceStress"};
    SliceTable CoreConcreteSliceForce{"CoreConcreteSliceForce"};
    SliceTable ConfinedCoreSliceStress{"ConfinedCoreSliceStress"};
    SliceTable ConfinedCoreSliceForce{"ConfinedCoreSliceForce"};
    SliceTable CoverSliceStress{"CoverSliceStress"};
    SliceTable CoverSliceForce{"CoverSliceForce"};
};

// Material constants, prestress, part forces and moments, neutral-axis state
// and run-message flags of the bending analysis (section units: kips, ksi, in
// or kN, kPa, m).
struct BendingState {
    // Unconfined concrete model.
    double rd_Ec = 0.0;          // concrete modulus (ksi|kPa)
    double rd_fr = 0.0;          // modulus of rupture, negative (ksi|kPa)
    double rd_Eps0 = 0.0;        // strain at f'c, 1.7 f'c / Ec
    double rd_Eps_Crack = 0.0;   // cracking strain, negative
    // Confined concrete (Mander) and strain hardening of the bars.
    double rd_fcc = 0.0;         // confined strength f'cc (ksi|kPa)
    double rd_Eps_cc = 0.0;      // strain at f'cc
    double rd_Mander_r = 0.0;    // exponent r of the confined curve
    double rd_Eps_cu = 0.0;      // ultimate strain of the confined core
    bool b_Use_Strain_Hardening = false;  // bars follow the strain-hardening curve
    double rd_fsu_to_fy = 0.0;   // ultimate to yield stress of the bars
    double rd_Eps_sh = 0.0;      // strain at the onset of hardening
    double rd_Eps_su = 0.0;      // strain at the ultimate stress
    double rd_As_Total = 0.0;    // total bar area As (in2|m2)
    double rd_Ac_Net = 0.0;      // net concrete area of the cracking load (in2|m2)
    double rd_Cracking_Load = 0.0;  // axial tension that cracks the concrete, negative (kips|kN)

    // Prestress.
    double rd_Prestress_Force = 0.0;   // initial prestressing force (lb|kN)
    double rd_Prestress_Loss = 0.0;    // fraction of loss of prestress
    double rd_Strand_Area = 0.0;       // total strand area As (in2|m2)
    double rd_Eps_Prestress = 0.0;     // concrete strain due to prestress, compression positive
    double rd_Eps_Strand_Prestress = 0.0;  // strand strain before bending, negative (tension)
    std::string c_PCI_Moment_Label;    // label of the PCI moment estimate (35 characters)

    // Part forces (kips|kN) and moments about mid-depth (kip-in|kN-m).
    double rd_Force_Concrete = 0.0, rd_Moment_Concrete = 0.0;
    double rd_Force_Confined_Core = 0.0, rd_Moment_Confined_Core = 0.0;
    double rd_Force_Cover = 0.0, rd_Moment_Cover = 0.0;
    double rd_Force_Rebar = 0.0, rd_Moment_Rebar = 0.0;
    double rd_Force_Casing = 0.0, rd_Moment_Casing = 0.0;
    double rd_Force_Core = 0.0, rd_Moment_Core = 0.0;
    double rd_Force_Core_Concrete = 0.0, rd_Moment_Core_Concrete = 0.0;
    double rd_Force_HPile = 0.0, rd_Moment_HPile = 0.0;

    // Neutral-axis search.
    double rd_NA_Depth = 0.0;              // current neutral-axis estimate from the compression edge (in|m)
    double rd_NA_Trial = 0.0;              // depth of the edge strain of the concrete models (in|m)
    double rd_Axial_Force_Computed = 0.0;  // section force of the last strain state (kips|kN)
    bool b_MPhi_Stop = false;              // end of the curve

    // Run-message flags.
    bool b_Concrete_Cracked = false;          // "C"
    bool b_Cracked_By_Axial_Tension = false;  // the thrust alone cracks the concrete
    bool b_Steel_Yielded = false;             // "Y"
};

// Working tables of the curves of one section: point p (1..150) by thrust level t (1..100).
struct MomentCurvatureWork {
    using PointTable = Table2<double, 1, kCurvePoints, 1, kThrustLevels>;
    using MsgTable = Table2<char, 1, kCurvePoints, 1, kThrustLevels>;
    int i_MPhi_Thrust = 1;   // current thrust level t
    int i_MPhi_Point = 1;    // current curvature point p
    PointTable MPhi_Curvature{"MPhi_Curvature"};          // (rad/in|rad/m)
    PointTable MPhi_Moment{"MPhi_Moment"};                // (kip-in|kN-m)
    PointTable MPhi_EI{"MPhi_EI"};                        // (kip-in2|kN-m2)
    PointTable MPhi_NA_Depth{"MPhi_NA_Depth"};            // (in|m)
    PointTable MPhi_Strain_Top{"MPhi_Strain_Top"};        // compression edge strain
    PointTable MPhi_Strain_Bottom{"MPhi_Strain_Bottom"};  // opposite edge strain
    PointTable MPhi_Min_Bar_Strain{"MPhi_Min_Bar_Strain"};
    PointTable MPhi_Max_Steel_Stress{"MPhi_Max_Steel_Stress"};  // (ksi|kPa)
    PointTable MPhi_Max_Conc_Stress{"MPhi_Max_Conc_Stress"};
    PointTable MPhi_Max_Casing_Stress{"MPhi_Max_Casing_Stress"};
    PointTable MPhi_Max_Core_Stress{"MPhi_Max_Core_Stress"};
    PointTable MPhi_Max_Confined_Stress{"MPhi_Max_Confined_Stress"};
    PointTable MPhi_Max_Cover_Stress{"MPhi_Max_Cover_Stress"};
    MsgTable c_MPhi_Msg_C{"c_MPhi_Msg_C"};    // "C" or blank
    MsgTable c_MPhi_Msg_YZ{"c_MPhi_Msg_YZ"};  // "Y", "Z" or blank
    MsgTable c_MPhi_Msg_T{"c_MPhi_Msg_T"};    // "T" or blank
    Table<int, 1, kThrustLevels> i_MPhi_Num_Points{"i_MPhi_Num_Points"};  // points of the curve of level t
    Table<double, 1, kThrustLevels> MPhi_Nominal_Moment{"MPhi_Nominal_Moment"};  // (kip-in|kN-m)
    Table<double, 1, kThrustLevels> MPhi_Strain_At_Capacity{"MPhi_Strain_At_Capacity"};
    // Layout of the report table, kept from one section to the next.
    Table<int, 1, 14> i_MPhi_Column_Kind{"i_MPhi_Column_Kind"};  // column kind at each position, 0 none
    int i_MPhi_Real_Width = 13;   // field width of the real columns
    int i_MPhi_Blank_Count = 1;   // blanks after each real column
    int i_MEI_Entry_Base = 0;     // curve-file name entry before level 1 of the section
};

struct BendingAnalysis {
    SectionGeometry geometry;
    SectionSliceState slices;
    BendingState state;
    MomentCurvatureWork curves;
};

}  // namespace qorel
