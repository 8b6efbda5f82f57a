// Soil type captions and the p-y table: every printed p-y curve is a header and
// rows of deflection y against soil resistance p, with number fields of fixed
// magnitude bounds of their own.
#include "core/py_table_writers.hpp"

#include "core/state.hpp"

namespace qorel {

namespace {

constexpr int kCaptionWidth = 19;

// Column captions of the 17 soil types that have a p-y model.
constexpr const char* kCaption1[17] = {
    "       Soft        ", "     Soft Clay     ", "    Stiff Clay     ", "    Stiff Clay     ", "  Stiff Clay w/o   ",
    "       Sand        ", "       API         ", "     Liquefied     ", "     Liq. Sand     ", "       Weak        ",
    "    Strong Rock    ", "     Piedmont      ", "      Massive      ", "       Loess       ", "     Cemented      ",
    "      Elastic      ", "     User Input    ",
};
constexpr const char* kCaption2[17] = {
    "       Clay        ", "with User-defined J", "  with Free Water  ", "  w/o Free Water   ", "Free Water, using k",
    "  (Reese, et al.)  ", "       Sand        ", "       Sand        ", "    Hybrid Model   ", "       Rock        ",
    " (Vuggy Limestone) ", "   Residual Soil   ", "       Rock        ", "                   ", "       Silt        ",
    "      Subgrade     ", "     p-y Curves    ",
};

void write_caption(const char* const (&table)[17], int k) {
    if (k >= 1 && k <= 17)
        report().text(table[k - 1]);
    else
        report().blank(kCaptionWidth);
}

}  // namespace

void Write_Soil_Type_Short_Name_1(int k) { write_caption(kCaption1, k); }

void Write_Soil_Type_Short_Name_2(int k) { write_caption(kCaption2, k); }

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
