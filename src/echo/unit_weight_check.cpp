// Plausibility check of the effective unit weights of the input, separately
// for soil and for rock layers: extremes outside fixed limits give a warning
// block (message file first, then the report). No warning code is recorded.
#include "echo/unit_weight_check.hpp"

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/state.hpp"
#include "core/value_limits.hpp"
#include "echo/echoed_layers.hpp"

namespace qorel {

namespace {

// The IUNITS code of generic units, which have no limits of their own (no
// Units line of the input sets it: a run without one has no limits checked).
constexpr int kGenericUnitsCode = 3;

// Massive rock, vuggy limestone and weak rock are checked against the rock limits.
bool is_rock(int i) {
    const SoilType t = echoed_soil_type(i);
    return t == SoilType::MassiveRock || t == SoilType::VuggyLimestone || t == SoilType::WeakRock;
}

struct Extremes {
    double min = 0.0;
    double max = 0.0;
    int min_layer = 0;
    int max_layer = 0;
};

// Extremes over the layers of one class from the first one, s, on; strict
// comparisons keep the first layer that reached a value.
Extremes extremes_of(bool rock, int s, int n) {
    const auto& w = model().profile.EffUnitWeight;
    Extremes e{w(2 * s - 1), w(2 * s - 1), s, s};
    for (int j = s; j <= n; ++j) {
        if (is_rock(j) != rock) continue;
        for (int p : {2 * j - 1, 2 * j}) {
            if (w(p) > e.max) e.max = w(p), e.max_layer = j;
            if (w(p) < e.min) e.min = w(p), e.min_layer = j;
        }
    }
    return e;
}

// The limits of one class in one unit system, and the block that names them.
struct Limits {
    double low;
    double high;
    ErrorId warning;
};

void extreme_line(Channel& ch, const char* which, int layer, double value, const char* unit) {
    ch.text(which).integer(layer, 3).text(", for effective unit weight = ");
    ch.text(fmt::trim(fmt::fixed(value, 20, 2))).text(unit).end_line();
    ch.empty();
}

void check_class(bool rock, int first, int n) {
    if (!known_units()) {
        if (model().units.IUNITS == kGenericUnitsCode) Raise_Error(ErrorId::WarnUnitWeightGenericUnits);
        return;
    }
    const bool us = us_customary_units();
    const Limits limits = rock ? (us ? Limits{50.0, 150.0, ErrorId::WarnUnitWeightRockUS}
                                     : Limits{7.9, 23.6, ErrorId::WarnUnitWeightRockSI})
                               : (us ? Limits{20.0, 140.0, ErrorId::WarnUnitWeightSoilUS}
                                     : Limits{3.15, 22.0, ErrorId::WarnUnitWeightSoilSI});
    const Extremes e = extremes_of(rock, first, n);
    const bool low = at_or_below_limit(e.min, limits.low);  // a value on a limit counts as outside
    const bool high = at_or_above_limit(e.max, limits.high);
    if (!low && !high) return;

    // The report also names the extreme values (the tail of the block).
    const char* unit = us ? " pcf" : " kN/m3";
    Raise_Error(limits.warning, {}, [&](Channel& ch, bool) {
        if (low) extreme_line(ch, "The minimum input value, in layer ", e.min_layer, e.min, unit);
        if (high) extreme_line(ch, "The maximum input value, in layer ", e.max_layer, e.max, unit);
    });
}

}  // namespace

void Check_Unit_Weights() {
    const int n = echoed_layer_count();
    int first_soil = 0;
    int first_rock = 0;
    for (int i = 1; i <= n; ++i) {
        if (is_rock(i)) {
            if (first_rock == 0) first_rock = i;
        } else if (first_soil == 0) {
            first_soil = i;
        }
    }
    if (first_soil > 0) check_class(false, first_soil, n);
    if (first_rock > 0) check_class(true, first_rock, n);
}

}  // namespace qorel
