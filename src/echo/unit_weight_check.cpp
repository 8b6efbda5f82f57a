// Plausibility check of the effective unit weights of the input, separately
// for soil and for rock layers: extremes outside fixed limits give a warning
// block (message file first, then the report). No warning code is recorded.
#include <string>

#include "core/format.hpp"
#include "core/state.hpp"
#include "echo/soil_layering_echo.hpp"

namespace qorel {

namespace {

bool is_rock(int i) {
    const std::string code = layer_soil_code(i);
    return code == "MassRock" || code == "Vuggy LS" || code == "WeakRock";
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

struct Limits {
    double low;
    double high;
    const char* msg_range;     // message-file form
    const char* report_range;  // report form
};

void extreme_line(const char* which, int layer, double value, const char* unit) {
    report().text(which).integer(layer, 3).text(", for effective unit weight = ");
    report().text(fmt::trim(fmt::fixed(value, 20, 2))).text(unit).end_line();
    report().empty();
}

void check_class(bool rock, int first, int n) {
    const int units = model().units.IUNITS;
    auto& rep = report();
    auto& m = msg();
    if (units == 3) {
        for (Channel* ch : {&m, &rep}) {
            ch->empty();
            ch->line("**** Warning ****");
            ch->empty();
            ch->line("Values of effective unit weight cannot be checked because ");
            ch->line("generic units have been selected.");
            ch->empty();
        }
        return;
    }
    if (units != 1 && units != 2) return;
    const bool us = units == 1;
    const Limits limits = rock ? (us ? Limits{50.0, 150.0, "50 pcf or 150 pcf.", "50 pcf to 150 pcf."}
                                     : Limits{7.9, 23.6, "7.9 kN/m3 to 23.6 kN/m3.", "7.9 kN/m3 to 23.6 kN/m3."})
                               : (us ? Limits{20.0, 140.0, "20 pcf or 140 pcf.", "20 pcf to 140 pcf."}
                                     : Limits{3.15, 22.0, "3.15 kN/m3 to 22 kN/m3.", "3.15 kN/m3 to 22 kN/m3."});
    const Extremes e = extremes_of(rock, first, n);
    const bool low = e.min <= limits.low;     // a value at a limit counts as outside
    const bool high = e.max >= limits.high;
    if (!low && !high) return;

    const char* unit = us ? " pcf" : " kN/m3";
    const char* report_intro = rock ? "Values entered for effective unit weight of rock were outside the limits of "
                                    : "Values entered for effective unit weights of soil were outside the limits of ";
    const char* msg_intro = rock || !us ? (rock ? "Values entered for effective unit weight of rock were outside the limits of "
                                                : "Values entered for effective unit weight of soil were outside the limits of ")
                                        : "Values entered for effective unit weights of soil were outside the limits of ";
    auto extremes = [&] {
        if (low) extreme_line("The minimum input value, in layer ", e.min_layer, e.min, unit);
        if (high) extreme_line("The maximum input value, in layer ", e.max_layer, e.max, unit);
    };

    m.empty();
    m.line("**** Warning - Possible Input Data Error ****");
    m.empty();
    m.line(msg_intro);
    m.line(limits.msg_range);
    if (us) {
        m.empty();
        m.line("This data may be erroneous. Please check your data.");
    } else {
        m.line("The input data may be erroneous. Please check your data.");
    }
    m.empty();

    rep.empty();
    rep.line("**** Warning - Possible Input Data Error ****");
    rep.empty();
    rep.line(report_intro);
    rep.line(limits.report_range);
    if (us) {
        rep.empty();
        extremes();
        rep.line("This data may be erroneous. Please check your data.");
        rep.empty();
    } else {
        rep.line("The input data may be erroneous. Please check your data.");
        rep.empty();
        extremes();
    }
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
