// Captions of the 17 soil types with a p-y model, two 19-character lines each.
#include "engine/soil_type_names.hpp"

#include "core/state.hpp"

namespace qorel {

namespace {

constexpr const char* kCaptions[17][2] = {
    {"       Soft        ", "       Clay        "},  // SoftClay
    {"     Soft Clay     ", "with User-defined J"},  // SoftClyJ
    {"    Stiff Clay     ", "  with Free Water  "},  // StfClyBW
    {"    Stiff Clay     ", "  w/o Free Water   "},  // StfClyAW
    {"  Stiff Clay w/o   ", "Free Water, using k"},  // StfClyAK
    {"       Sand        ", "  (Reese, et al.)  "},  // Sand
    {"       API         ", "       Sand        "},  // API Sand
    {"     Liquefied     ", "       Sand        "},  // Liq Sand
    {"     Liq. Sand     ", "    Hybrid Model   "},  // HyLiqSnd
    {"       Weak        ", "       Rock        "},  // WeakRock
    {"    Strong Rock    ", " (Vuggy Limestone) "},  // Vuggy LS
    {"     Piedmont      ", "   Residual Soil   "},  // Piedmont
    {"      Massive      ", "       Rock        "},  // MassRock
    {"       Loess       ", "                   "},  // KS Loess
    {"     Cemented      ", "       Silt        "},  // Cem Silt
    {"      Elastic      ", "      Subgrade     "},  // Elast SG
    {"     User Input    ", "     p-y Curves    "},  // User p-y
};

void caption(int k, int line) {
    if (k >= 1 && k <= 17)
        report().text(kCaptions[k - 1][line]);
    else
        report().blank(19);
}

}  // namespace

void Write_Soil_Type_Short_Name_1(int k) { caption(k, 0); }
void Write_Soil_Type_Short_Name_2(int k) { caption(k, 1); }

}  // namespace qorel
