// Run-level state: status word, warning log, options, units, code tables, file
// names, report settings and the counters of the stage that is running.
#pragma once

#include <array>
#include <string>

#include "core/table.hpp"

namespace qorel {

constexpr int kMaxWarningCode = 10000;  // warning codes 1..10000
constexpr int kMaxNameLength = 256;     // file names and input lines
constexpr int kMaxMEIReportNames = 2000;  // 20 sections x 100 thrusts
constexpr int kMaxIgnoredOptionLines = 100;  // ignored option lines quoted in the warning summary

struct RunStatus {
    int i_Run_Status = 0;  // 0 normal; 100+n input error n; 200+n runtime error n; 999 internal; 99
};

struct WarningLog {
    Table<int, 1, kMaxWarningCode> i_Warning_Count{"i_Warning_Count"};          // occurrences per code
    int i_Num_Warnings = 0;                                                     // count of the code just recorded / number of codes
    Table<int, 1, kMaxWarningCode> i_Warning_Log{"i_Warning_Log"};              // negated code that brought its count to n
    Table<bool, 1, kMaxWarningCode> b_Warning_Text_Printed{"b_Warning_Text_Printed"};  // text already in the summary
    Table<std::string, 1, kMaxIgnoredOptionLines> c_Ignored_Option_Line{"c_Ignored_Option_Line"};  // option lines of this run the reader did not know
    int i_Num_Ignored_Option_Lines = 0;                                         // entries of c_Ignored_Option_Line in use
};

struct RunOptions {
    int i_Analysis_Type = 0;                   // 2 bending stiffness only, 3 lateral analysis
    bool b_UseLRFD = false;                    // run the LRFD combinations instead of the load cases
    bool b_UseLayeringCorrection = false;      // apply the layering correction
    bool b_UseinSoilsofSameType = false;       // also between layers of the same soil type
    bool b_UseOppositeDirectionLoad = false;   // batter and soil movement load in the opposite direction
    bool b_CyclicLoading = false;              // cyclic (true) or static loading
    double rd_Number_of_Cycles = 0.0;          // number of cycles of loading
    bool b_UsePYModifiers = false;             // apply group-action p- and y-multipliers
    bool b_UseTipShear = false;                // apply the pile-tip shear curve
    bool b_UseDistributedLoading_ONE = false;  // one distributed-load profile for all cases
    bool b_UseDistributedLoading_ALL = false;  // one distributed-load profile per case
    bool b_UseSoilMovement_ONE = false;        // one soil-movement profile for all cases
    bool b_UseSoilMovement_ALL = false;        // one soil-movement profile per case
    bool b_ComputeKmatrix = false;             // pile-head stiffness matrix
    bool b_ComputePushover = false;            // pushover analysis
    bool b_ComputePileBuckling = false;        // buckling analysis
    int i_Iterations_Limit = 0;                // iteration limit of one solution
    double rd_Max_Deflection_Limit = 0.0;      // head deflection that abandons a solution (in or m)
    double rd_Convergence_Tolerance = 0.0;     // deflection convergence tolerance (in or m)
    int i_Deflection_Limit_Units = 0;          // unit system (UnitCode) of the deflection limit, 0 none yet
    int i_Tolerance_Units = 0;                 // unit system (UnitCode) of the convergence tolerance, 0 none yet
    bool b_PrintPYCurves = false;              // print p-y curves (as a logical; not read by the analysis)
    bool b_PrintSummaryOnly = false;           // leave the nodal tables out of the report
    bool b_PrintMPhiTables = true;             // print the moment-curvature tables
    int i_Printing_Increment = 0;              // node spacing of printed nodal table rows
    bool b_PrintNarrowReport = false;          // narrow report tables
    bool b_ComputeShearCapacity = false;       // stored only
    bool b_ComputeInteraction = false;         // keep the thrust list of the input
    int i_Interaction_Code = 0;                // 1 AASHTO, 2 ACI318, 3 Eurocode2 (stored only)
    bool b_In_Kmatrix_Stage = false;           // the pile-head stiffness stage is running
    double J_Default = 0.5;                    // default J factor of the soft clay criteria
};

struct UnitSystem {
    int IUNITS = 0;                         // 1 US customary, 2 SI
    std::string c_Unit_Length_Input;        // ft | m
    std::string c_Unit_Length_Small;        // in | mm
    std::string c_Unit_Length;              // in | m
    std::string c_Unit_Force;               // lbs | kN
    std::string c_Unit_Stress;              // psi | kPa
    std::string c_Unit_Stress_Soil;         // psf | kPa
    std::string c_Unit_Force_per_Length;    // lb/in | kN/m
    std::string c_Unit_Weight_Input;        // pcf | kN/m3
    std::string c_Unit_Weight;              // pci | kN/m3
    std::string c_Unit_Moment;              // in-lb | kN-m
    std::string c_Unit_Moment_8;            // in-lb | kN-m (in-kip after the section analysis)
    std::string c_Unit_Bending_Stiffness;   // kip-in^2 | kN-m^2 (set by the section analysis)
    std::string c_Slash;                    // "/"
    std::string c_Dash;                     // "-"
    bool b_Input_Units_Converted = false;   // US customary input already converted to inches
};

// The soil codes are assigned on every call; the other codes are constants of
// the declaration (the section kinds are SectionKind, core/codes.hpp).
struct CodeTables {
    Table<std::string, 1, 20> py_Type_Code{"py_Type_Code"};  // soil codes, 10 characters, blank-padded
    static constexpr int i_Analysis_EI_Only = 2;
    static constexpr int i_Analysis_With_EI = 3;
    static constexpr int i_Units_USCS = 1;
    static constexpr int i_Units_SI = 2;
    static constexpr std::array<int, 10> ConstantGroup1 = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3};  // section analysis
    static constexpr std::array<int, 9> ConstantGroup2 = {1, 2, 3, 4, 5, 6, 7, 8, 9};      // section analysis
};

constexpr double Pi = 3.141592653589793;

struct FileNames {
    std::string c_Input_File_Name;    // line 1 of NAMES.DAT (256 characters, blank-padded)
    std::string c_Output_File_Name;   // line 2: output report
    std::string c_Plot_File_Name;     // line 3: plot output file
    std::string c_Message_File_Name;  // line 4: runtime message file
    std::string c_Working_Directory;  // where the control files were read
    Table<std::string, 1, kMaxMEIReportNames> c_MEI_Report_Name{"c_MEI_Report_Name"};  // moment-curvature file names
    int i_Num_MEI_Report_Names = 0;   // lines read from M_vs_EI_report_names.txt
};

struct ReportSettings {
    Table<std::string, 1, 5> c_Problem_Title{"c_Problem_Title"};  // five title lines
    std::string c_Decimal_Mode = "POINT";                         // COMMA | POINT
    std::string c_Version_Label = "2018-10.002";                  // printed by the report banner
    // Layout of the nodal results table of a load case.
    Table<int, 1, 11> i_Result_Column{"i_Result_Column"};         // column codes in slot order (12: no column)
    int i_Result_Field_Width = 10;                                // cell width
    int i_Result_Gap = 1;                                         // blanks between cells
    // Layout of the summary of pile-head responses and of the LRFD performance table.
    Table<int, 1, 10> i_Summary_Column{"i_Summary_Column"};       // column kinds in printing order (0: none)
    int i_Summary_Field_Width = 10;                               // cell width
    int i_Summary_Repeat = 1;                                     // blanks between columns
    Table<int, 1, 16> i_LRFD_Column{"i_LRFD_Column"};             // LRFD performance column codes
    int i_LRFD_Repeat = 1;                                        // blanks between LRFD columns
    int i_LRFD_Repeat_2 = 12;                                     // LRFD cell width
};

struct RunCounters {
    int i_Section = 0;                   // section being computed
    int i_Number_of_Analysis_Cases = 0;  // load cases or LRFD combinations of the run
    int i_Load_Case = 0;                 // case being solved
    int i_DistLoad_Profile = 0;          // distributed-load profile of the case (0: common profile)
};

}  // namespace qorel
