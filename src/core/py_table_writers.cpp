// Soil type captions and the p-y table: every printed p-y curve is a header and
// rows of deflection y against soil resistance p, with number fields of fixed
// magnitude bounds of their own.
#include "core/py_table_writers.hpp"

#include <array>
#include <cstddef>

#include "core/codes.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

constexpr int kCaptionWidth = 19;

// The two caption lines of each soil type in the summary of soil properties, in
// type order; a type without a p-y model has none and shows blanks.
struct SoilCaption {
    SoilType type;
    const char* line1;
    const char* line2;
};

constexpr std::array<SoilCaption, kNumSoilTypes> kCaptions = {{
    {SoilType::SoftClay, "       Soft        ", "       Clay        "},
    {SoilType::SoftClayJ, "     Soft Clay     ", "with User-defined J"},
    {SoilType::StiffClayFreeWater, "    Stiff Clay     ", "  with Free Water  "},
    {SoilType::StiffClayNoFreeWater, "    Stiff Clay     ", "  w/o Free Water   "},
    {SoilType::StiffClayNoFreeWaterK, "  Stiff Clay w/o   ", "Free Water, using k"},
    {SoilType::ReeseSand, "       Sand        ", "  (Reese, et al.)  "},
    {SoilType::ApiSand, "       API         ", "       Sand        "},
    {SoilType::LiquefiedSand, "     Liquefied     ", "       Sand        "},
    {SoilType::HybridLiquefiedSand, "     Liq. Sand     ", "    Hybrid Model   "},
    {SoilType::WeakRock, "       Weak        ", "       Rock        "},
    {SoilType::VuggyLimestone, "    Strong Rock    ", " (Vuggy Limestone) "},
    {SoilType::Piedmont, "     Piedmont      ", "   Residual Soil   "},
    {SoilType::MassiveRock, "      Massive      ", "       Rock        "},
    {SoilType::Loess, "       Loess       ", "                   "},
    {SoilType::CementedSilt, "     Cemented      ", "       Silt        "},
    {SoilType::ElasticSubgrade, "      Elastic      ", "      Subgrade     "},
    {SoilType::UserPy, "     User Input    ", "     p-y Curves    "},
    {SoilType::FrozenSoil, nullptr, nullptr},
    {SoilType::Undefined19, nullptr, nullptr},
    {SoilType::Undefined20, nullptr, nullptr},
}};

static_assert(one_row_per_soil_type(kCaptions), "kCaptions: one row per soil type, in type order");

// Caption line 1 or 2 of soil type number k, blank for a number outside the
// table or a type without a caption.
void write_caption(int k, int line) {
    const SoilCaption* c = is_soil_type_number(k) ? &kCaptions[static_cast<std::size_t>(k) - 1] : nullptr;
    const char* text = c ? (line == 1 ? c->line1 : c->line2) : nullptr;
    if (text)
        report().text(text);
    else
        report().blank(kCaptionWidth);
}

}  // namespace

void Write_Soil_Type_Short_Name_1(int k) { write_caption(k, 1); }

void Write_Soil_Type_Short_Name_2(int k) { write_caption(k, 2); }

void Write_PY_Table_Header(int units) {
    auto& rep = report();
    rep.empty();
    if (units == 1) rep.line("   y, inches         p, lbs/in   ");
    if (units == 2) rep.line("   y, meters          p, kN/m    ");
    rep.line("---------------   ---------------");
}

void Write_PY_Table_Row(double y, double p) {
    report().blank(2).py_field(y).blank(6).py_field(p).end_line();
}

}  // namespace qorel
