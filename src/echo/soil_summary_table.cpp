// "Summary of Input Soil Properties": two rows per layer (top and bottom) with
// depth, effective unit weight and only those property columns that some layer
// of the profile uses. Wide report layout only.
#include "echo/soil_summary_table.hpp"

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

const char* const kNotApplicable = "    --    ";
const char* const kDefault = "  default ";

// The row of the table a cell is written in: layer i and its profile point p,
// 2i - 1 in the top row and 2i in the bottom row.
struct CellRow {
    int i = 0;
    int p = 0;
    bool top = true;
};
using CellWriter = void (*)(const CellRow&);

// Soil types whose layers write the same cell in a column.
struct TypeCells {
    std::vector<SoilType> types;
    CellWriter write = nullptr;
};

// A property column: the soil types that need it, each with the cell it
// writes, decide both whether the table prints the column and what a layer's
// rows show in it.
struct Column {
    std::vector<TypeCells> cells;  // the soil types that need the column and their cells
    const char* header[4];         // rows 1, 2, 3 US customary, 3 SI
    CellWriter others = nullptr;   // the cell of a layer of any other type; "    --    " when none
    bool second_of_pair = false;   // its types are those of the column before, which writes both cells
};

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

const SoilProfile& profile() { return model().profile; }

// The value of a soil profile property at the row's point.
template <auto Property>
void profile_cell(const CellRow& r) {
    value_cell((profile().*Property)(r.p));
}

// Epsilon-50, or "  default " where the model computes it.
void e50_cell(const CellRow& r) { value_or_default(profile().Epsilon50(r.p)); }

// kpy of sand and stiff clay, the initial modulus of weak rock: the layer's
// top or bottom value.
void kpy_cell(const CellRow& r) {
    const auto& layers = model().layers;
    value_or_default(r.top ? layers.kpyTop(r.i) : layers.kpyBottom(r.i));
}

// Massive rock: the modulus given, or computed by the model; the top point
// decides for both rows.
void massive_rock_modulus_cell(const CellRow& r) {
    const double e = profile().RockMassModulus(2 * r.i - 1);
    if (r.top) return e > 0.0 ? value_cell(e) : text_cell("Internally");
    text_cell(e > 0.0 ? "          " : " Computed ");
}

// The in-situ test columns, type and value together: the type over 13
// characters (its cell and 3 blanks), then the value.
void piedmont_test_cells(const CellRow& r) {
    const auto& s = profile();
    switch (static_cast<FieldTestType>(s.i_FieldTestType(r.p))) {
        case FieldTestType::SptN: report().text("    SPT      "); return value_cell(s.SPT_N(r.p));
        case FieldTestType::ConeTip: report().text("    CPT      "); return value_cell(s.ConeTip_qc(r.p));
        case FieldTestType::Dilatometer: report().text("    DMT      "); return value_cell(s.DMT_Modulus(r.p));
        case FieldTestType::Pressuremeter: report().text("    PMT      "); return value_cell(s.PMT_Modulus(r.p));
        default: return;  // neither cell
    }
}

void loess_test_cells(const CellRow& r) {
    report().text("    CPT      ");
    value_cell(profile().ConeTip_qc(r.p));
}

void hybrid_liquefied_sand_test_cells(const CellRow& r) {
    report().text(" (N1)60-cs   ");
    value_cell(profile().SPT_N(r.p));
}

// The property columns in their printed order.
const std::vector<Column>& columns() {
    using T = SoilType;
    using P = SoilProfile;
    static const std::vector<Column> c = {
        {{{{T::SoftClay, T::StiffClayFreeWater, T::StiffClayNoFreeWater, T::StiffClayNoFreeWaterK, T::CementedSilt,
            T::SoftClayJ, T::HybridLiquefiedSand},
           profile_cell<&P::Cohesion>}},
         {" Undrained", " Cohesion ", "    psf   ", "    kPa   "}},
        {{{{T::ReeseSand, T::ApiSand, T::CementedSilt}, profile_cell<&P::FrictionAngle>}},
         {" Angle of ", " Friction ", "    deg.  ", "   deg.   "}},
        // qu of rock; vuggy limestone and weak rock hold theirs as the cohesion
        {{{{T::VuggyLimestone, T::WeakRock}, profile_cell<&P::Cohesion>},
          {{T::MassiveRock}, profile_cell<&P::qu_MassiveRock>}},
         {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "}},
        {{{{T::WeakRock}, profile_cell<&P::RQD>}}, {"          ", "   RQD %  ", "          ", "          "}},
        {{{{T::SoftClay, T::StiffClayFreeWater, T::StiffClayNoFreeWater, T::StiffClayNoFreeWaterK, T::CementedSilt,
            T::HybridLiquefiedSand},
           e50_cell},
          {{T::WeakRock}, profile_cell<&P::krm>}},
         {"    E50   ", "    or    ", "    krm   ", "    krm   "}},
        {{{{T::SoftClayJ}, profile_cell<&P::JFactor>}}, {"          ", "     J    ", "  Factor  ", "  Factor  "}},
        {{{{T::ReeseSand, T::ApiSand, T::StiffClayFreeWater, T::StiffClayNoFreeWaterK, T::CementedSilt}, kpy_cell}},
         {"          ", "    kpy   ", "    pci   ", "   kN/m3  "}},
        {{{{T::WeakRock}, kpy_cell}, {{T::MassiveRock}, massive_rock_modulus_cell}},
         {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "}},
        {{{{T::MassiveRock}, profile_cell<&P::GSI>}}, {" Geologic ", " Strength ", "   Index  ", "   Index  "}},
        {{{{T::Piedmont}, piedmont_test_cells},
          {{T::Loess}, loess_test_cells},
          {{T::HybridLiquefiedSand}, hybrid_liquefied_sand_test_cells}},
         {"  In-situ ", "   Test   ", "   Type   ", "   Type   "}},
        {{}, {"  In-situ ", "   Test   ", " Property ", " Property "}, nullptr, true},
        {{{{T::ElasticSubgrade}, profile_cell<&P::SubgradeModulus>}},
         {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"}},
        // printed for massive rock, with the values those columns hold for every layer
        {{{{T::MassiveRock}, profile_cell<&P::IntactRockModulus>}},
         {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "},
         profile_cell<&P::IntactRockModulus>},
        {{{{T::MassiveRock}, profile_cell<&P::HoekBrown_mi>}},
         {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"},
         profile_cell<&P::HoekBrown_mi>},
        {{{{T::MassiveRock}, profile_cell<&P::PoissonRatio>}},
         {"          ", " Poisson's", "   Ratio  ", "   Ratio  "},
         profile_cell<&P::PoissonRatio>},
    };
    return c;
}

// The cells that column c writes for a layer of the type, or null when the
// type does not need the column.
const TypeCells* cells_of(std::size_t c, SoilType type) {
    const auto& cols = columns();
    const Column& col = cols[cols[c].second_of_pair ? c - 1 : c];
    for (const TypeCells& cells : col.cells)
        for (SoilType t : cells.types)
            if (t == type) return &cells;
    return nullptr;
}

// The cell of column c for the layer of the row.
void write_cell(std::size_t c, SoilType type, const CellRow& r) {
    const Column& col = columns()[c];
    if (const TypeCells* cells = cells_of(c, type)) {
        if (!col.second_of_pair) cells->write(r);  // else written with the column before
        return;
    }
    if (col.others) return col.others(r);
    text_cell(kNotApplicable);
}

}  // namespace

void Write_Soil_Summary_Table() {
    auto& m = model();
    auto& rep = report();
    const int n = echoed_layer_count();

    const auto& cols = columns();
    std::vector<bool> used(cols.size(), false);
    for (int i = 1; i <= n; ++i)
        for (std::size_t c = 0; c < cols.size(); ++c)
            if (cells_of(c, echoed_soil_type(i))) used[c] = true;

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
            for (std::size_t c = 0; c < cols.size(); ++c) {
                if (!used[c]) continue;
                const Column& col = cols[c];
                const char* cell_text = row < 2 ? col.header[row] : row == 2 ? col.header[us_customary_units() ? 2 : 3] : "----------";
                rep.text(cell_text).blank(3);
            }
            End_Report_Line();
        }
    }

    for (int i = 1; i <= n; ++i) {
        const int type = m.layers.i_SoilLayer_py_Type(i);
        const SoilType echoed = echoed_soil_type(i);
        for (bool top_row : {true, false}) {
            const CellRow r{i, top_row ? 2 * i - 1 : 2 * i, top_row};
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
            Write_Real_Auto_Format(m.profile.EffUnitWeight(r.p), 10);
            Write_Blanks(3);
            for (std::size_t c = 0; c < cols.size(); ++c)
                if (used[c]) write_cell(c, echoed, r);
            End_Report_Line();
        }
    }
}

}  // namespace qorel
