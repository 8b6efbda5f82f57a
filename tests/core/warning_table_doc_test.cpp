// The output reference's table of warning codes, held against the engine: a row
// for every code of WarningCode and none for another number, with the value
// ZUV returns when the code is the only warning; and for every range check, the
// bounds that the table gives in each unit system run through the model that
// checks them: at the bound itself, at the last value within the tolerance of
// the bound (one part in a million of it, where a value lies on the bound),
// and at the nearest value beyond that tolerance. Beyond, the code must be
// recorded as often as the row says and the run return the documented value;
// on the bound, the code must not be recorded. A bound that drifts in the
// table or at its raise site by more than the tolerance, or a tolerance other
// than the documented one, fails here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "support/golden.hpp"
#include "support/run_fixture.hpp"

namespace qorel::testing {
namespace {

namespace fs = std::filesystem;

enum class Units { US, SI };

// A value as an input line writes it: the shortest text that reads back as the
// same double, so that a bound and the next double beyond it stay apart.
std::string number(double v) {
    char text[64];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, v);
        if (std::strtod(text, nullptr) == v) break;
    }
    return text;
}

// An elastic pipe (24 in, 2549.3 in^4; 610 mm, 1.061e9 mm^4) 60 ft (18.288 m)
// long under one head shear (10 kips, 44.5 kN), in the layers given (the SOIL
// LAYERS section without its keyword).
std::string pipe_run(Units units, const std::string& layers) {
    const bool us = units == Units::US;
    const std::string section = us ? "60.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n"
                                   : "18.288\n2\n200000000.0\n610.0\n610.0\n23800.0\n23800.0\n1061000000.0\n1061000000.0\n";
    return std::string("QORELP10\nTITLE\nA value at a bound of its usual range\n\n\n\n\nOPTIONS\n") +
           (us ? "Units USCS\n" : "Units SI\n") +
           "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUseDistributedLoading NO\nUseSoilMovement NO\n"
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
           (us ? "10.0\nConvergenceTolerance\n0.00001\n" : "0.25\nConvergenceTolerance\n0.00000025\n") +
           "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" + section + "SOIL LAYERS\n" + layers + "LOADING\n1\n" +
           (us ? "1, 1, 10000.0, 0.0, 0.0, 1\n" : "1, 1, 44.5, 0.0, 0.0, 1\n") + "END\n";
}

// One layer of `type` over the whole pile, the same property line at its top
// and bottom, with "{}" of `line` replaced by the value.
std::string one_layer(Units units, SoilType type, const std::string& line, double v) {
    const std::string props = replace_all(line, "{}", number(v));
    return pipe_run(units, "1\n" + std::to_string(code_of(type)) + (units == Units::US ? ", 0.0, 60.0\n" : ", 0.0, 18.288\n") +
                               props + "\n" + props + "\n");
}

// A liquefied-sand layer of `type` from the ground surface down to d (ft | m),
// over an elastic subgrade that carries the pile below it.
std::string liquefied_layer_to(Units units, SoilType type, const std::string& line, double d) {
    const bool us = units == Units::US;
    const std::string subgrade = us ? "120.0, 500.0\n" : "18.85, 135000.0\n";
    return pipe_run(units, "2\n" + std::to_string(code_of(type)) + ", 0.0, " + number(d) + "\n" + line + "\n" + line + "\n" +
                               std::to_string(code_of(SoilType::ElasticSubgrade)) + ", " + number(d) +
                               (us ? ", 60.0\n" : ", 18.288\n") + subgrade + subgrade);
}

// What the model compares with its bound, from the value of the quantity in
// the unit of the input. The input reaches most checks unchanged; US customary
// strengths pass the conversion of the input first.
using Compared = double (*)(double);
double as_read(double v) { return v; }
// psf to psi
double psf_strength(double v) { return v / 144.0; }
// A rock's qu, given in psi, shares the strength column that holds psf: it is
// divided by 144 with the column and multiplied back.
double psi_rock_strength(double v) { return v / 144.0 * 144.0; }

// A run whose input puts the checked quantity at a value, in one unit system,
// with every other value inside its range; `unit` is the unit in which the
// input gives the quantity and the table states its bounds ("" for a ratio).
struct Probe {
    Units units;
    const char* unit;
    const char* what;
    std::function<std::string(double)> input;
    std::function<double(double)> compared;
};

Probe layer_probe(Units u, const char* unit, SoilType type, const char* line, Compared compared = as_read) {
    return {u, unit, line, [u, type, line](double v) { return one_layer(u, type, line, v); }, compared};
}

// Massive rock checks a modulus against qu (5000 psi, 34,474 kPa): the probe
// is given the ratio and writes the modulus, of which the model takes the
// ratio again.
Probe rock_ratio_probe(Units u, const char* line) {
    const double qu = u == Units::US ? 5000.0 : 34474.0;
    return {u, "", line, [u, line, qu](double ratio) { return one_layer(u, SoilType::MassiveRock, line, ratio * qu); },
            [qu](double ratio) { return ratio * qu / qu; }};
}

Probe depth_probe(Units u, SoilType type, const char* line) {
    return {u, u == Units::US ? "ft" : "m", line, [u, type, line](double d) { return liquefied_layer_to(u, type, line, d); },
            as_read};
}

// The range probes of a warning code; none for a code that checks no range of
// an input value. Nothing for a number that is not a code. The switch names
// every code and has no default, so that a new code stops the build here until
// its probes are written.
std::optional<std::vector<Probe>> probes_of(int n) {
    using enum Units;
    using S = SoilType;
    switch (static_cast<WarningCode>(n)) {
        case WarningCode::IgnoredOptionLine:
        case WarningCode::MPhiPointLimit:
        case WarningCode::UnderReinforced:
        case WarningCode::BucklingLoadReduced:
        case WarningCode::LrfdCaseFailure: return std::vector<Probe>{};
        case WarningCode::ReeseSandFriction:
            return std::vector<Probe>{layer_probe(US, "degrees", S::ReeseSand, "62.4, {}, 90.0"),
                                      layer_probe(SI, "degrees", S::ReeseSand, "9.8, {}, 24000.0")};
        case WarningCode::ApiSandFriction:
            return std::vector<Probe>{layer_probe(US, "degrees", S::ApiSand, "62.4, {}, 0.0"),
                                      layer_probe(SI, "degrees", S::ApiSand, "9.8, {}, 0.0")};
        case WarningCode::VuggyStrength:
            return std::vector<Probe>{layer_probe(US, "psi", S::VuggyLimestone, "130.0, {}", psi_rock_strength),
                                      layer_probe(SI, "kPa", S::VuggyLimestone, "20.4, {}")};
        case WarningCode::WeakRockKrmLow:
        case WarningCode::WeakRockKrmHigh:
            return std::vector<Probe>{layer_probe(US, "", S::WeakRock, "120.0, 300.0, 100000.0, 50.0, {}"),
                                      layer_probe(SI, "", S::WeakRock, "18.85, 2000.0, 690000.0, 50.0, {}")};
        case WarningCode::MassRockMassModulusRatio:
            return std::vector<Probe>{rock_ratio_probe(US, "150.0, 5000.0, 35, 0.25, 60.0, 2000000.0, {}"),
                                      rock_ratio_probe(SI, "23.6, 34474.0, 35, 0.25, 60.0, 6895000.0, {}")};
        case WarningCode::MassRockIntactModulusRatio:
            return std::vector<Probe>{rock_ratio_probe(US, "150.0, 5000.0, 35, 0.25, 60.0, {}, 0.0"),
                                      rock_ratio_probe(SI, "23.6, 34474.0, 35, 0.25, 60.0, {}, 0.0")};
        case WarningCode::LiquefiedSandDepth:
            return std::vector<Probe>{depth_probe(US, S::LiquefiedSand, "60.0"), depth_probe(US, S::HybridLiquefiedSand, "60.0, 12.0, 0.0, 0.0"),
                                      depth_probe(SI, S::LiquefiedSand, "9.4"), depth_probe(SI, S::HybridLiquefiedSand, "9.4, 12.0, 0.0, 0.0")};
        case WarningCode::SoftClayStrengthUS:
            return std::vector<Probe>{layer_probe(US, "psf", S::SoftClay, "60.0, {}, 0.01", psf_strength),
                                      layer_probe(US, "psf", S::SoftClayJ, "60.0, {}, 0.01, 0.5", psf_strength)};
        case WarningCode::SoftClayStrengthSI:
            return std::vector<Probe>{layer_probe(SI, "kPa", S::SoftClay, "9.5, {}, 0.01"),
                                      layer_probe(SI, "kPa", S::SoftClayJ, "9.5, {}, 0.01, 0.5")};
        case WarningCode::StiffClayFreeWaterLowUS:
        case WarningCode::StiffClayFreeWaterHighUS:
            return std::vector<Probe>{layer_probe(US, "psf", S::StiffClayFreeWater, "60.0, {}, 0.005, 500.0", psf_strength)};
        case WarningCode::StiffClayFreeWaterLowSI:
        case WarningCode::StiffClayFreeWaterHighSI:
            return std::vector<Probe>{layer_probe(SI, "kPa", S::StiffClayFreeWater, "9.5, {}, 0.005, 135000.0")};
        case WarningCode::StiffClayNoWaterLowUS:
        case WarningCode::StiffClayNoWaterHighUS:
            return std::vector<Probe>{layer_probe(US, "psf", S::StiffClayNoFreeWater, "60.0, {}, 0.0", psf_strength)};
        case WarningCode::StiffClayNoWaterLowSI:
        case WarningCode::StiffClayNoWaterHighSI:
            return std::vector<Probe>{layer_probe(SI, "kPa", S::StiffClayNoFreeWater, "9.5, {}, 0.0")};
        case WarningCode::WeakRockQuLowUS:
        case WarningCode::WeakRockQuHighUS:
            return std::vector<Probe>{layer_probe(US, "psi", S::WeakRock, "120.0, {}, 100000.0, 50.0, 0.0005", psi_rock_strength)};
        case WarningCode::WeakRockQuLowSI:
        case WarningCode::WeakRockQuHighSI:
            return std::vector<Probe>{layer_probe(SI, "kPa", S::WeakRock, "18.85, {}, 690000.0, 50.0, 0.0005")};
        case WarningCode::StiffClayNoWaterKLowUS:
        case WarningCode::StiffClayNoWaterKHighUS:
            return std::vector<Probe>{layer_probe(US, "psf", S::StiffClayNoFreeWaterK, "60.0, {}, 0.0, 0.0", psf_strength)};
        case WarningCode::StiffClayNoWaterKLowSI:
        case WarningCode::StiffClayNoWaterKHighSI:
            return std::vector<Probe>{layer_probe(SI, "kPa", S::StiffClayNoFreeWaterK, "9.5, {}, 0.0, 0.0")};
    }
    return std::nullopt;
}

// A row of the table: "| 3072 | -3072 | `WeakRock` | qu > 500 psi | — | summary | ... |".
struct Row {
    std::string alone;
    std::string when[2];  // recorded when: US customary, SI
    std::string text;     // where its text stands
    std::string how;      // how often it is recorded
    std::string line;
};

std::map<int, Row> rows_of_the_reference() {
    const std::string doc =
        read_file((fs::path(QOREL_EXAMPLES_DIR).parent_path() / "docs" / "output-reference.md").string());
    const std::size_t table = doc.find("\n| code | alone | recorded by | recorded when, US customary | recorded when, SI |");
    EXPECT_NE(table, std::string::npos) << "the table of warning codes is missing";
    if (table == std::string::npos) return {};
    std::map<int, Row> rows;
    std::istringstream lines(doc.substr(table + 1));
    std::string line;
    std::getline(lines, line);  // the header
    std::getline(lines, line);  // the rule under it
    while (std::getline(lines, line) && line.rfind("|", 0) == 0) {
        std::vector<std::string> cells;
        std::istringstream in(line.substr(1));
        for (std::string cell; std::getline(in, cell, '|');) {
            const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        if (cells.size() != 7 || !std::regex_match(cells[0], std::regex("[0-9]+"))) {
            ADD_FAILURE() << "a row that is not a warning code and its seven cells: " << line;
            continue;
        }
        const int code = std::stoi(cells[0]);
        EXPECT_FALSE(rows.count(code)) << "warning " << code << " has two rows";
        rows[code] = Row{cells[1], {cells[3], cells[4]}, cells[5], cells[6], line};
    }
    return rows;
}

// The bounds of a cell, "qu < 1000 or qu > 5000 psi": each comparison and its
// number, and the unit written after the last number ("" for none).
struct Bound {
    char side;  // '<': recorded below the value, '>': above it
    double value;
};
struct Range {
    std::vector<Bound> bounds;
    std::string unit;
};

Range range_of(const std::string& cell) {
    static const std::regex bound(R"(([<>]) ([0-9][0-9,]*(?:\.[0-9]+)?)(?: ([A-Za-z]+))?)");
    Range r;
    for (std::sregex_iterator it(cell.begin(), cell.end(), bound), end; it != end; ++it) {
        const std::string digits = replace_all((*it)[2].str(), ",", "");
        r.bounds.push_back({(*it)[1].str()[0], std::stod(digits)});
        r.unit = (*it)[3].matched && (*it)[3] != "or" ? (*it)[3].str() : "";
    }
    return r;
}

// How many times `part` stands in `text`.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The count of the one code a probe run records, against the row's "how often"
// and "its text": a check per node and pass counts every node of the probe's
// layer (the pile's 101 nodes; one fewer where the layer top is skipped) in
// every pass, one line "Iteration k" of the runtime message file each, and in
// the starting pass at rest of the rock models that have one; a check per layer
// counts the layer once. A block that the row quotes where it arises stands in
// the file the row names, at every recording where the row says so.
void expect_count_as_documented(const Row& row, int count, const RunResult& run) {
    const int passes = occurrences(run.messages, "\nIteration ");
    if (row.how.rfind("per node and pass", 0) == 0) {
        const int nodes = row.how.find("layer top skipped") == std::string::npos ? 101 : 100;
        const int starting = row.how.find("starting pass included") == std::string::npos ? 0 : 1;
        EXPECT_GT(passes, 0);
        EXPECT_EQ(count, nodes * (passes + starting)) << "not recorded " << row.how << " (" << passes << " passes)";
    } else {
        EXPECT_EQ(row.how, "once per such layer");
        EXPECT_EQ(count, 1);
    }
    static const std::regex quoted("\"([^\"]+?)(?: \\.\\.\\.)?\"");
    std::string block;  // the last quotation of the row is the block's line
    for (std::sregex_iterator it(row.text.begin(), row.text.end(), quoted), end; it != end; ++it) block = (*it)[1];
    const bool in_messages = row.text.find("block in the runtime message file") != std::string::npos;
    if (block.empty() || (!in_messages && row.text.find("in the report") == std::string::npos)) return;  // the summary alone
    const int shown = occurrences(in_messages ? run.messages : run.report, block);
    if (row.text.find("at every recording") != std::string::npos)
        EXPECT_EQ(shown, count) << "the block of " << row.text;
    else
        EXPECT_GE(shown, 1) << "the block of " << row.text;
}

// The relative tolerance within which a value lies on a bound.
constexpr double kTolerance = 1e-6;

// The two values of a probe at the edge of the tolerance of a bound: the first
// double beyond it, whose compared value (converted as the model converts the
// input) passes the compared bound by more than 1e-6 of it, and the double
// before it, the last that lies on the bound.
struct Edge {
    double within;
    double beyond;
};
std::optional<Edge> edge_of_tolerance(const Probe& p, const Bound& b) {
    const double outward = b.side == '<' ? -HUGE_VAL : HUGE_VAL;
    const double limit = p.compared(b.value);
    const double margin = kTolerance * std::fabs(limit);
    const auto beyond = [&](double v) {
        const double c = p.compared(v);
        return b.side == '<' ? c < limit - margin : c > limit + margin;
    };
    // from a few doubles inside the edge, outward to the first double beyond it
    double v = b.value * (b.side == '<' ? 1.0 - kTolerance : 1.0 + kTolerance);
    for (int step = 0; step < 16; ++step) v = std::nextafter(v, -outward);
    if (beyond(v)) return std::nullopt;
    for (int step = 0; step < 64; ++step) {
        const double next = std::nextafter(v, outward);
        if (beyond(next)) return Edge{v, next};
        v = next;
    }
    return std::nullopt;
}

TEST(WarningTableDocument, EveryWarningCodeHasItsRowAndNoOtherNumberHasOne) {
    const auto rows = rows_of_the_reference();
    int codes = 0;
    for (int n = 1; n <= kMaxWarningCode; ++n) {
        const bool is_code = probes_of(n).has_value();
        if (is_code) ++codes;
        const auto row = rows.find(n);
        if (is_code && row == rows.end()) {
            ADD_FAILURE() << "the output reference has no row for warning " << n;
        } else if (!is_code && row != rows.end()) {
            ADD_FAILURE() << "the output reference has a row for " << n << ", which is no warning code";
        } else if (is_code) {
            EXPECT_EQ(row->second.alone, "-" + std::to_string(n)) << row->second.line;
        }
    }
    // the check must see the codes it is about: 301 to 400 and 3041 to 3264
    EXPECT_GE(codes, 31);
}

TEST(WarningTableDocument, EachDocumentedRangeAndFrequencyIsWhatTheModelRecords) {
    const auto rows = rows_of_the_reference();
    for (int n = 1; n <= kMaxWarningCode; ++n) {
        const auto probes = probes_of(n);
        const auto row = rows.find(n);
        if (!probes || row == rows.end()) continue;  // the test above reports a missing row
        for (Units u : {Units::US, Units::SI}) {
            const std::string& cell = row->second.when[u == Units::US ? 0 : 1];
            const Range range = range_of(cell);
            std::vector<const Probe*> mine;
            for (const Probe& p : *probes)
                if (p.units == u) mine.push_back(&p);
            SCOPED_TRACE("warning " + std::to_string(n) + (u == Units::US ? ", US customary: " : ", SI: ") + cell);
            if (mine.empty()) {
                EXPECT_TRUE(range.bounds.empty()) << "a range where the engine checks none";
                continue;
            }
            ASSERT_FALSE(range.bounds.empty()) << "no range where the engine checks one";
            for (const Probe* p : mine) {
                EXPECT_EQ(range.unit, p->unit) << "the range is not given in the unit of the input";
                for (const Bound& b : range.bounds) {
                    const std::optional<Edge> edge = edge_of_tolerance(*p, b);
                    ASSERT_TRUE(edge) << p->what << ": no value near " << number(b.value) << " passes its tolerance";
                    SCOPED_TRACE(std::string(p->what) + " at " + number(b.value) + ", " + number(edge->within) + " and " +
                                 number(edge->beyond));
                    const RunResult out = run_input(p->input(edge->beyond));
                    EXPECT_GT(model().warnings.i_Warning_Count(n), 0) << "not recorded at the nearest value beyond the tolerance";
                    EXPECT_EQ(std::to_string(out.value), row->second.alone) << out.messages;
                    expect_count_as_documented(row->second, model().warnings.i_Warning_Count(n), out);
                    run_input(p->input(b.value));
                    EXPECT_EQ(model().warnings.i_Warning_Count(n), 0) << "recorded at the bound itself";
                    run_input(p->input(edge->within));
                    EXPECT_EQ(model().warnings.i_Warning_Count(n), 0) << "recorded within the tolerance of the bound";
                }
            }
        }
    }
}

}  // namespace
}  // namespace qorel::testing
