// Section analysis state: the per-section controls of the bending analysis and
// the working copy of the section being analysed. Both are global and keep
// their values from one section to the next: a field that a section type does
// not set keeps the value of the section analysed before.
#pragma once

#include <string>

#include "core/table.hpp"

namespace qorel {

// Controls reset for every section by the section analysis driver.
struct SectionControl {
    int i_Number_of_Slices = 100;          // slices of the cross-section
    double rd_Number_of_Slices = 100.0;    // the same as a real
    int i_Max_Curve_Points = 150;          // points of one moment-curvature curve
    bool b_Prestress_Reported = false;     // the prestress chapter was written for this section
    int i_Num_Section_Stations = 1;        // stations of the bending analysis
    Table<double, 1, 1> LoadingAngle{"LoadingAngle"};  // loading angle of the bending analysis (degrees)
    double rd_Station_Position = 0.0;      // station depth of the bending analysis (in|m)
    int i_Units_Section = 0;               // 1 US customary (kips, ksi, in), 2 SI (kN, kPa, m)
    int i_Section_Shape = 0;               // shape code of the section type
    int i_Section_Kind = 0;                // SectionKind 1..17 (stress-strain model and moment sums)
    int i_Section_Class = 0;               // steel class: 1 structural steel, 2 bars, 4..9 strands
    int i_Concrete_Model = 0;              // concrete stress-strain model: 2 concrete, 1 steel sections
    int i_Core_Concrete_Model = 0;         // 2 for a shaft with casing and core, else 1
    int i_Section_Material = 0;            // 1 steel section, 2 concrete section
    int i_MPhi_Mode = 1;                   // mode of the moment-curvature analysis
    Table<double, 1, 100> AxialThrustSaved{"AxialThrustSaved"};  // thrust levels of the section (kips|kN)
    int i_Num_Thrusts_Saved = 0;           // levels in AxialThrustSaved
    int i_Last_MEI_Report_Entry = 0;       // highest moment-curvature file-name entry used in this run
};

// Working copy of the section being analysed, in the section units: kips, ksi
// and inches in US customary runs, kN, kPa and metres in SI runs.
struct SectionWorkData {
    double rd_Sect_Depth = 0.0;            // depth of the section (in|m)
    double rd_Sect_Width = 0.0;            // width of the section (in|m)
    double rd_fc = 0.0;                    // concrete compressive strength f'c (ksi|kPa)
    double rd_fc_Inner = 0.0;              // f'c of the concrete filling a core (psi|kPa, not divided), 0 when empty
    bool b_Core_Filled = false;            // the core is filled with concrete
    double rd_Aggregate_Size = 0.0;        // maximum coarse aggregate size (in|m)
    double rd_Cover = 0.0;                 // concrete cover of the bars (in|m)
    double rd_fy_Bar = 0.0;                // bar yield stress (ksi|kPa)
    double rd_Es_Bar = 0.0;                // bar modulus (ksi|kPa)
    double rd_Single_Bar_Area = 0.0;       // area of one bar of a circle or rectangle layout (in2|m2)
    int NumBars = 0;                       // bars, 0..300
    bool b_Bars_In_Circle = false;         // bars given as a circle layout
    bool b_Bars_In_Rectangle = false;      // bars given as a rectangle layout
    Table<double, 1, 300> rd_Bar_X{"rd_Bar_X"};                // x of bar i (in|m)
    Table<double, 1, 300> rd_Bar_Y{"rd_Bar_Y"};                // y of bar i (in|m)
    Table<double, 1, 300> rd_Bar_Diameter{"rd_Bar_Diameter"};  // diameter of bar i (in|m)
    Table<double, 1, 300> rd_Bar_Area{"rd_Bar_Area"};          // area of bar i (in2|m2)
    double rd_Bar_Total_Area = 0.0;        // total bar area As of the chapter (in2|m2)
    double rd_Bar_Spacing = 0.0;           // edge-to-edge bar spacing of a circle layout (in|m)
    double rd_Steel_E = 0.0;               // modulus of the casing or steel pile (ksi|kPa)
    double rd_Steel_Fy = 0.0;              // yield stress of the casing or steel pile (ksi|kPa)
    double rd_Wall_Thickness = 0.0;        // wall thickness of the casing or pipe (in|m)
    double rd_Steel_Area = 0.0;            // area of the steel pile or of the core (in2|m2)
    double rd_Casing_Area = 0.0;           // area of the casing (in2|m2)
    double rd_Core_Area = 0.0;             // area of the core (in2|m2)
    double rd_Core_Inertia = 0.0;          // moment of inertia of the core (in4|m4)
    double rd_Core_E = 0.0;                // modulus of the core or of an H/AISC pile (ksi|kPa)
    double rd_Core_Fy = 0.0;               // yield stress of the core or of an H/AISC pile (ksi|kPa)
    double rd_Inner_Diameter = 0.0;        // inner void diameter, or pipe core outside diameter (in|m)
    double rd_Core_Wall_Thickness = 0.0;   // wall thickness of a pipe core (in|m)
    double rd_Core_Flange_Width = 0.0;     // flange width of an H or AISC core (in|m)
    double rd_Core_Depth = 0.0;            // depth of an H or AISC core (in|m)
    double rd_Web_Thickness = 0.0;         // web thickness of an H/AISC pile or core (in|m)
    double rd_Flange_Thickness = 0.0;      // flange thickness of an H/AISC pile or core (in|m)
    bool b_Is_Pipe = false;                // the AISC section or core is a pipe
    int i_Num_Outline_Points = 0;          // vertices of the outline polygon
    Table2<double, 1, 300, 1, 2> rd_Outline{"rd_Outline"};          // vertex (i, x|y) of the outline (in|m)
    int i_Num_Voids = 0;                   // inner voids or cores of the outline, 0 or 1
    Table2<double, 1, 300, 1, 2> rd_Void_Center{"rd_Void_Center"};  // centre (i, x|y) of the inner void (in|m)
    double rd_Steel_Pile_Area = 0.0;       // steel area of a pipe, H or AISC pile (in2|m2)
    double rd_Steel_Pile_Half_Size = 0.0;  // half size of a pipe, H or AISC pile (in|m)
    double rd_Steel_Pile_E = 0.0;          // modulus of a pipe, H or AISC pile (psi|kPa, as input)
    double rd_Steel_Pile_Fy = 0.0;         // yield stress of a pipe, H or AISC pile (psi|kPa, as input)
    double rd_Nominal_Comp_Capacity = 0.0;  // nominal axial compression capacity (kips|kN)
    double rd_Nominal_Tens_Capacity = 0.0;  // nominal axial tension capacity (kips|kN)
    std::string c_Sect_Unit_Length;        // "in" | "m", 8 characters
    std::string c_Sect_Unit_Stress;        // "ksi" | "kPa"
    std::string c_Sect_Unit_Force;         // "kips" | "kN"
    std::string c_Sect_Unit_Curvature;     // "rad/in" | "rad/m"
    std::string c_Sect_Unit_Area;          // "sq. in." | "sq. m"
    std::string c_Sect_Unit_Inertia;       // "in^4" | "m^4"
};

}  // namespace qorel
