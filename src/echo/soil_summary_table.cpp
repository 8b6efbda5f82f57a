// "Summary of Input Soil Properties": two rows per layer (top and bottom) with
// depth, effective unit weight and only those property columns that some layer
// of the profile uses. Wide report layout only.
#include "echo/soil_summary_table.hpp"

#include <array>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/py_table_writers.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "echo/echo_lines.hpp"
#include "echo/echoed_layers.hpp"

namespace qorel {

namespace {

// The property columns in their printed order, numbered from 1 as in columns().
enum class SoilSummaryColumn : int {
    Cohesion = 1,
    FrictionAngle = 2,
    UniaxialStrength = 3,   // qu of rock
    Rqd = 4,
    E50OrKrm = 5,
    JFactor = 6,
    Kpy = 7,
    RockMassModulus = 8,
    Gsi = 9,
    FieldTestType = 10,     // written together with the next column
    FieldTestValue = 11,
    SubgradeModulus = 12,
    IntactRockModulus = 13,
    HoekBrownMi = 14,
    PoissonRatio = 15,
};
constexpr int kColumns = static_cast<int>(SoilSummaryColumn::PoissonRatio);
const char* const kNotApplicable = "    --    ";
const char* const kDefault = "  default ";

struct Column {
    std::vector<SoilType> types;               // soil types that need the column
    const char* header[4];                     // rows 1, 2, 3 US customary, 3 SI
};

const std::array<Column, kColumns>& columns() {
    static const std::array<Column, kColumns> c = {{
        {{SoilType::SoftClay, SoilType::StiffClayFreeWater, SoilType::StiffClayNoFreeWater, SoilType::StiffClayNoFreeWaterK, SoilType::CementedSilt, SoilType::SoftClayJ, SoilType::HybridLiquefiedSand},
         {" Undrained", " Cohesion ", "    psf   ", "    kPa   "}},
        {{SoilType::ReeseSand, SoilType::ApiSand, SoilType::CementedSilt}, {" Angle of ", " Friction ", "    deg.  ", "   deg.   "}},
        {{SoilType::VuggyLimestone, SoilType::WeakRock, SoilType::MassiveRock}, {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "}},
        {{SoilType::WeakRock}, {"          ", "   RQD %  ", "          ", "          "}},
        {{SoilType::SoftClay, SoilType::StiffClayFreeWater, SoilType::StiffClayNoFreeWater, SoilType::StiffClayNoFreeWaterK, SoilType::CementedSilt, SoilType::WeakRock, SoilType::HybridLiquefiedSand},
         {"    E50   ", "    or    ", "    krm   ", "    krm   "}},
        {{SoilType::SoftClayJ}, {"          ", "     J    ", "  Factor  ", "  Factor  "}},
        {{SoilType::ReeseSand, SoilType::ApiSand, SoilType::StiffClayFreeWater, SoilType::StiffClayNoFreeWaterK, SoilType::CementedSilt}, {"          ", "    kpy   ", "    pci   ", "   kN/m3  "}},
        {{SoilType::WeakRock, SoilType::MassiveRock}, {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "}},
        {{SoilType::MassiveRock}, {" Geologic ", " Strength ", "   Index  ", "   Index  "}},
        {{SoilType::Piedmont, SoilType::Loess, SoilType::HybridLiquefiedSand}, {"  In-situ ", "   Test   ", "   Type   ", "   Type   "}},
        {{SoilType::Piedmont, SoilType::Loess, SoilType::HybridLiquefiedSand}, {"  In-situ ", "   Test   ", " Property ", " Property "}},
        {{SoilType::ElasticSubgrade}, {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"}},
        {{SoilType::MassiveRock}, {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "}},
        {{SoilType::MassiveRock}, {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"}},
        {{SoilType::MassiveRock}, {"          ", " Poisson's", "   Ratio  ", "   Ratio  "}},
    }};
    return c;
}

template <typename Types>
bool is_one_of(SoilType type, const Types& types) {
    for (SoilType t : types)
        if (type == t) return true;
    return false;
}

bool is_one_of(SoilType type, std::initializer_list<SoilType> types) {
    return is_one_of<std::initializer_list<SoilType>>(type, types);
}

void value_cell(double v) {
    Write_Real_Auto_Format(v, 10);
    Write_Blanks(3);
}

void text_cell(const char* text) {
    Write_Text_10(text);
    Write_Blanks(3);
}

// Value or "  default " for an exact zero.
void value_or_default(double v) {
    if (v == 0.0)
        text_cell(kDefault);
    else
        value_cell(v);
}

// The cell of column c (1-based) for layer i; p is the row's profile point.
void cell(int c, int i, bool top_row) {
    const auto& s = model().profile;
    const auto& layers = model().layers;
    const SoilType type = echoed_soil_type(i);
    const int p = top_row ? 2 * i - 1 : 2 * i;
    const double k = top_row ? layers.kpyTop(i) : layers.kpyBottom(i);
    switch (static_cast<SoilSummaryColumn>(c)) {
        case SoilSummaryColumn::Cohesion:
            if (is_one_of(type, {SoilType::SoftClay, SoilType::StiffClayFreeWater, SoilType::StiffClayNoFreeWater, SoilType::StiffClayNoFreeWaterK, SoilType::CementedSilt, SoilType::SoftClayJ, SoilType::HybridLiquefiedSand}))
                return value_cell(s.Cohesion(p));
            break;
        case SoilSummaryColumn::FrictionAngle:
            if (is_one_of(type, {SoilType::ReeseSand, SoilType::ApiSand, SoilType::CementedSilt})) return value_cell(s.FrictionAngle(p));
            break;
        case SoilSummaryColumn::UniaxialStrength:
            if (type == SoilType::MassiveRock) return value_cell(s.qu_MassiveRock(p));
            if (is_one_of(type, {SoilType::VuggyLimestone, SoilType::WeakRock})) return value_cell(s.Cohesion(p));
            break;
        case SoilSummaryColumn::Rqd:
            if (type == SoilType::WeakRock) return value_cell(s.RQD(p));
            break;
        case SoilSummaryColumn::E50OrKrm:
            if (is_one_of(type, {SoilType::SoftClay, SoilType::StiffClayFreeWater, SoilType::StiffClayNoFreeWater, SoilType::StiffClayNoFreeWaterK, SoilType::CementedSilt, SoilType::HybridLiquefiedSand}))
                return value_or_default(s.Epsilon50(p));
            if (type == SoilType::WeakRock) return value_cell(s.krm(p));
            break;
        case SoilSummaryColumn::JFactor:
            if (type == SoilType::SoftClayJ) return value_cell(s.JFactor(p));
            break;
        case SoilSummaryColumn::Kpy:
            if (is_one_of(type, {SoilType::ReeseSand, SoilType::ApiSand, SoilType::StiffClayFreeWater, SoilType::StiffClayNoFreeWaterK, SoilType::CementedSilt})) return value_or_default(k);
            break;
        case SoilSummaryColumn::RockMassModulus:
            if (type == SoilType::WeakRock) return value_or_default(k);
            if (type == SoilType::MassiveRock) {
                // The top point decides: a modulus given, or computed by the model.
                const double e = s.RockMassModulus(2 * i - 1);
                if (top_row) return e > 0.0 ? value_cell(e) : text_cell("Internally");
                return text_cell(e > 0.0 ? "          " : " Computed ");
            }
            break;
        case SoilSummaryColumn::Gsi:
            if (type == SoilType::MassiveRock) return value_cell(s.GSI(p));
            break;
        case SoilSummaryColumn::SubgradeModulus:
            if (type == SoilType::ElasticSubgrade) return value_cell(s.SubgradeModulus(p));
            break;
        case SoilSummaryColumn::IntactRockModulus: return value_cell(s.IntactRockModulus(p));
        case SoilSummaryColumn::HoekBrownMi: return value_cell(s.HoekBrown_mi(p));
        case SoilSummaryColumn::PoissonRatio: return value_cell(s.PoissonRatio(p));
        default: break;
    }
    text_cell(kNotApplicable);
}

// Columns 10 and 11 together: the test type over 13 characters, then its value.
void field_test_cells(int i, bool top_row) {
    const auto& s = model().profile;
    const SoilType type = echoed_soil_type(i);
    const int p = top_row ? 2 * i - 1 : 2 * i;
    if (type == SoilType::Piedmont) {
        switch (static_cast<FieldTestType>(s.i_FieldTestType(p))) {
            case FieldTestType::SptN: report().text("    SPT      "); return value_cell(s.SPT_N(p));
            case FieldTestType::ConeTip: report().text("    CPT      "); return value_cell(s.ConeTip_qc(p));
            case FieldTestType::Dilatometer: report().text("    DMT      "); return value_cell(s.DMT_Modulus(p));
            case FieldTestType::Pressuremeter: report().text("    PMT      "); return value_cell(s.PMT_Modulus(p));
            default: return;  // neither cell
        }
    }
    if (type == SoilType::Loess) {
        report().text("    CPT      ");
        return value_cell(s.ConeTip_qc(p));
    }
    if (type == SoilType::HybridLiquefiedSand) {
        report().text(" (N1)60-cs   ");
        return value_cell(s.SPT_N(p));
    }
    text_cell(kNotApplicable);
    text_cell(kNotApplicable);
}

}  // namespace

void Write_Soil_Summary_Table() {
    auto& m = model();
    auto& rep = report();
    const int n = echoed_layer_count();

    std::array<bool, kColumns + 1> used{};
    for (int i = 1; i <= n; ++i) {
        const SoilType type = echoed_soil_type(i);
        for (int c = 1; c <= kColumns; ++c)
            if (is_one_of(type, columns()[static_cast<std::size_t>(c - 1)].types)) used[static_cast<std::size_t>(c)] = true;
    }

    if (known_units()) {
        rep.empty(2);
        rep.line(std::string(80, '-'));
        rep.blank(24).text("Summary of Input Soil Properties").end_line();
        rep.line(std::string(80, '-'));
        rep.empty();
        const char* prefixes[4] = {
            "Layer         Soil Type          Layer      Effective   ",
            "Layer           Name             Depth       Unit Wt.   ",
            us_customary_units() ? " Num.     (p-y Curve Type)        ft           pcf      "
                       : " Num.     (p-y Curve Type)         m          kN/m3     ",
            "-----   -------------------   ----------   ----------   ",
        };
        for (int row = 0; row < 4; ++row) {
            rep.text(prefixes[row]);
            for (int c = 1; c <= kColumns; ++c) {
                if (!used[static_cast<std::size_t>(c)]) continue;
                const Column& col = columns()[static_cast<std::size_t>(c - 1)];
                const char* cell_text = row < 2 ? col.header[row] : row == 2 ? col.header[us_customary_units() ? 2 : 3] : "----------";
                rep.text(cell_text).blank(3);
            }
            End_Report_Line();
        }
    }

    for (int i = 1; i <= n; ++i) {
        const int type = m.layers.i_SoilLayer_py_Type(i);
        for (bool top_row : {true, false}) {
            if (top_row) {
                Write_Integer(i, 3);
                Write_Blanks(5);
                Write_Soil_Type_Short_Name_1(type);
            } else {
                Write_Blanks(8);
                Write_Soil_Type_Short_Name_2(type);
            }
            Write_Blanks(3);
            Write_Real_Auto_Format(top_row ? m.layers.XLayerTop(i) : m.layers.XLayerBottom(i), 10);
            Write_Blanks(3);
            Write_Real_Auto_Format(m.profile.EffUnitWeight(top_row ? 2 * i - 1 : 2 * i), 10);
            Write_Blanks(3);
            for (int c = 1; c <= kColumns; ++c) {
                if (!used[static_cast<std::size_t>(c)]) continue;
                if (c == static_cast<int>(SoilSummaryColumn::FieldTestValue)) continue;  // written with the test type
                if (c == static_cast<int>(SoilSummaryColumn::FieldTestType))
                    field_test_cells(i, top_row);
                else
                    cell(c, i, top_row);
            }
            End_Report_Line();
        }
    }
}

}  // namespace qorel
