// The 71 rock types of the massive-rock criteria and their Hoek-Brown constant
// mi: 42 named rocks (after Hoek and Marinos) and 29 codes that give mi
// directly (mi = code - 39). The soil-layering echo assigns mi to every
// massive-rock layer before any p-y curve is computed.
#include "echo/hoek_brown.hpp"

#include <array>

#include "core/input_errors.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

constexpr HoekBrownRockType kNamedRocks[42] = {
    {"sedimentary", "anhydrite", 12},     {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},          {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21}, {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},          {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},     {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12}, {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},        {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},         {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},     {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},         {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},          {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},           {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},           {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},          {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},           {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},            {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},       {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},          {"igneous", "tuff", 13},
};

// Codes 43..71: mi = code - 39, every whole number from 4 to 32.
const HoekBrownRockType* user_defined(int code) {
    static const auto rows = [] {
        std::array<HoekBrownRockType, 29> r{};
        for (int c = 43; c <= 71; ++c) r[static_cast<std::size_t>(c - 43)] = {"unclassified", "", double(c - 39)};
        return r;
    }();
    return &rows[static_cast<std::size_t>(code - 43)];
}

}  // namespace

const HoekBrownRockType* HoekBrownRockTypeTable(int code) {
    if (code >= 1 && code <= 42) return &kNamedRocks[code - 1];
    if (code >= 43 && code <= 71) return user_defined(code);
    return nullptr;
}

void Assign_HoekBrown_mi(int i) {
    auto& s = model().profile;
    const int code = s.i_RockTypeCode(2 * i - 1);
    const HoekBrownRockType* rock = HoekBrownRockTypeTable(code);
    if (!rock) {
        // A code outside the table has no mi: the massive-rock model cannot run.
        Input_Error_Code("rock type", code);
        return;
    }
    auto& rep = report();
    rep.text("   The rock type is (").text(rock->group).text(") ");
    if (code <= 42)
        rep.text(rock->name).text(", Hoek-Brown Material Constant mi = ");
    else
        rep.text("User-defined Hoek-Brown Material Constant mi = ");
    rep.int0(static_cast<long long>(rock->mi)).end_line();
    s.HoekBrown_mi(2 * i - 1) = rock->mi;
    s.HoekBrown_mi(2 * i) = rock->mi;
}

}  // namespace qorel
