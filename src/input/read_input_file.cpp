// The input data file: after the tag line, keyword sections in any order, each
// handed to its reader, up to the line END; then the axial thrust list of the
// bending-stiffness computation is built from the load cases. An unrecognised
// line at a keyword position is Input Error No. 99.
#include "input/read_input_file.hpp"

#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/run_status.hpp"
#include "core/format.hpp"
#include "core/input_errors.hpp"
#include "core/state.hpp"
#include "input/axial_thrust_list.hpp"
#include "input/input_records.hpp"
#include "input/kept_sections.hpp"
#include "input/read_control_sections.hpp"
#include "input/read_general_sections.hpp"
#include "input/read_lrfd_loads.hpp"
#include "input/read_options.hpp"
#include "input/read_pile_head_loading.hpp"
#include "input/read_sections.hpp"
#include "input/read_soil_layers.hpp"
#include "input/read_soil_movements.hpp"

namespace qorel {

namespace {

// Whether this input has given a LOADING or axial thrust section yet: until it
// has, the load-case table holds no case of this input.
bool head_loads_read = false;

struct Keyword {
    const char* text;
    void (*reader)();
};

const Keyword kKeywords[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", [] { Read_Axial_Thrusts(false); }},
    {"AXIAL THRUST LOADING", [] { Read_Axial_Thrusts(true); }},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Pile_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_Lrfd_Factors_And_Cases},
    {"LOADING", Read_Pile_Head_Loading},
    {"SOIL MOVEMENTS", [] { Read_Soil_Movements(head_loads_read ? model().load_cases.i_Number_of_Load_Cases : 0); }},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Control},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Control},
};

void unrecognized_line(const std::string& line) { Raise_Error(ErrorId::InpUnrecognizedLine, {line}); }

// After END: the thrust list is left as it is when the input asks to keep it
// ("ComputeInteraction YES") or when no pile section was read; lateral LRFD runs
// build it from the factored combinations later.
void build_axial_thrust_list() {
    const auto& m = model();
    if (m.options.b_ComputeInteraction) return;
    if (m.pile.i_Number_of_Sections < 1) return;
    if (!lrfd_combinations_analysed()) Collect_Axial_Thrusts_From_Load_Cases();
}

// Empties the pile-head load-case table, as a fresh library holds it. The
// sections that fill it write only the cases they give: an input that gives its
// cases, and a lateral LRFD run that takes its cases from the load
// combinations, must see no case of an earlier call.
void clear_pile_head_load_cases() {
    auto& cases = model().load_cases;
    cases.i_Number_of_Load_Cases = 0;
    for (int c = 1; c <= kLoadCaseSlots; ++c) {
        cases.i_LoadCase_Type_BC(c) = 0;
        cases.LoadCase_Load1(c) = 0.0;
        cases.LoadCase_Load2(c) = 0.0;
        cases.LoadCase_AxialLoad(c) = 0.0;
        cases.b_LoadCase_Ytop_vs_Length(c) = false;
    }
    cases.i_LoadCase_Units = kUnitsOfThisInput;
    cases.b_LoadCase_Axial_Fractions = false;
}

// A stiffness matrix from input displacements divides the head shear and
// moment by the largest deflection and rotation: a zero would leave every term
// without a value. Checked once the options and the control data are known.
bool stiffness_displacements_usable() {
    const auto& m = model();
    const auto& kc = m.kmatrix;
    if (!m.options.b_ComputeKmatrix || kc.i_Kmatrix_Method != static_cast<int>(KmatrixMethod::InputDisplacements)) return true;
    if (kc.rd_Kmatrix_Max_Deflection == 0.0)
        return Raise_Error(ErrorId::InpStiffnessZeroDeflection, {us_customary_units() ? "in" : "m"});
    if (kc.rd_Kmatrix_Max_Rotation == 0.0) return Raise_Error(ErrorId::InpStiffnessZeroRotation);
    return true;
}

}  // namespace

std::vector<std::string> Input_Section_Keywords() {
    std::vector<std::string> out;
    for (const Keyword& k : kKeywords) out.emplace_back(k.text);
    out.emplace_back("END");
    return out;
}

namespace {

void read_keyword_sections() {
    msg().line("Input of data begun");
    msg().empty();
    model().options.b_UseOppositeDirectionLoad = true;
    head_loads_read = false;
    for (;;) {
        std::string line;
        if (!Read_Keyword_Line(line, "keyword line")) return;
        if (line == "END") {
            // As read, before this run converts the sections it keeps or
            // empties the load cases of an LRFD run that gave none.
            Keep_Sections_As_Read();
            if (lrfd_combinations_analysed() && !head_loads_read) clear_pile_head_load_cases();
            // Before the thrust levels are taken from the load cases.
            convert_inherited_load_cases();
            if (!stiffness_displacements_usable()) return;
            build_axial_thrust_list();
            return;
        }
        const Keyword* found = nullptr;
        for (const Keyword& k : kKeywords)
            if (line == k.text) found = &k;
        if (!found) {
            unrecognized_line(line);
            return;
        }
        // LOADING and the axial thrust sections fill the pile-head load-case
        // table: the first of them in this input starts from an empty table.
        if (!head_loads_read && (line == "LOADING" || line.starts_with("AXIAL THRUST"))) {
            clear_pile_head_load_cases();
            head_loads_read = true;
        }
        found->reader();
        if (run_failed()) return;
    }
}

}  // namespace

bool Read_Input_File() {
    read_keyword_sections();
    return !run_failed();
}

}  // namespace qorel
