// The worked points of docs/input-reference.md, chapter 14 (the p-y curves of
// the soil models), run through the engine. Each point's SOIL LAYERS lines are
// read by the soil layer reader, converted as a run converts its input, and the
// layer's model gives p = Es y at the node of the point's depth; p must equal
// the printed value to its printed places. A code without a p-y model keeps the
// starting modulus of a solution: its point runs a whole analysis and takes Es
// from the node after it. Every soil code the reader accepts has its point.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/state.hpp"
#include "driver/control_files.hpp"
#include "echo/hoek_brown.hpp"
#include "input/read_soil_layers.hpp"
#include "input/unit_conversion.hpp"
#include "soil/py_dispatch.hpp"
#include "soil/soil_fixture.hpp"
#include "soil/solver_links.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

namespace fs = std::filesystem;

const fs::path kDocument = fs::path(QOREL_EXAMPLES_DIR).parent_path() / "docs" / "input-reference.md";

// A value with its unit, as the point writes it ("24 in").
struct Quantity {
    double value = 0.0;
    std::string unit;
    std::string text;  // the number as written, for its places
};

// One worked point of the document.
struct WorkedPoint {
    std::string code;         // soil code as the input writes it
    bool us = true;           // units US | SI
    bool cyclic = false;      // loading static | cyclic N
    double cycles = 1.0;
    Quantity width, depth, y, p;
    std::optional<Quantity> EI;  // pile bending stiffness, where the model takes it
    std::string soil;         // the SOIL LAYERS data lines, count first
    std::string block;        // the whole block, for the failure message
};

// The units each quantity is written in, by unit system.
struct Units {
    const char* length;  // pile width and deflection
    const char* depth;
    const char* force;   // p per length
    const char* EI;
};
constexpr Units kUS{"in", "ft", "lb/in", "lb-in2"};
constexpr Units kSI{"m", "m", "kN/m", "kN-m2"};

Quantity quantity(const std::string& field) {
    std::istringstream in(field);
    Quantity q;
    in >> q.text >> q.unit;
    q.value = std::stod(q.text);
    return q;
}

// Decimal places of a number as written.
int places(const std::string& number) {
    const auto dot = number.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
}

// Key and value of a line "key<two or more blanks>value".
bool key_value(const std::string& line, std::string& key, std::string& value) {
    const auto gap = line.find("  ");
    if (gap == std::string::npos) return false;
    key = line.substr(0, gap);
    const auto start = line.find_first_not_of(' ', gap);
    value = start == std::string::npos ? std::string() : line.substr(start);
    return true;
}

// Every block of the document opened by a line "worked point <code>" and closed
// by the end of its code fence.
std::vector<WorkedPoint> worked_points() {
    std::istringstream doc(testing::read_file(kDocument.string()));
    std::vector<WorkedPoint> points;
    std::string line;
    while (std::getline(doc, line)) {
        if (line.rfind("worked point", 0) != 0) continue;
        WorkedPoint w;
        std::string key, value;
        EXPECT_TRUE(key_value(line, key, value)) << line;
        w.code = value;
        w.block = line + "\n";
        bool in_soil = false;
        while (std::getline(doc, line) && line != "```") {
            w.block += line + "\n";
            if (line == "SOIL LAYERS") {
                in_soil = true;
                continue;
            }
            const bool keyed = key_value(line, key, value);
            if (in_soil && !(keyed && key == "depth")) {
                w.soil += line + "\n";
                continue;
            }
            in_soil = false;
            EXPECT_TRUE(keyed) << line;
            if (key == "units") {
                EXPECT_TRUE(value == "US" || value == "SI") << line;
                w.us = value == "US";
            } else if (key == "loading") {
                w.cyclic = value.rfind("cyclic", 0) == 0;
                EXPECT_TRUE(w.cyclic || value == "static") << line;
                if (w.cyclic) w.cycles = std::stod(value.substr(6));
            } else if (key == "pile width") {
                w.width = quantity(value);
            } else if (key == "pile EI") {
                w.EI = quantity(value);
            } else if (key == "depth") {
                w.depth = quantity(value);
            } else if (key == "y") {
                w.y = quantity(value);
            } else if (key == "p") {
                w.p = quantity(value);
            } else {
                ADD_FAILURE() << "unknown line of a worked point: " << line;
            }
        }
        points.push_back(w);
    }
    return points;
}

// The pile of a point: its head at the ground surface, from the pile head to
// the bottom of the last layer in 100 increments, of the point's width, in the
// units of the input (the run's conversion follows).
void set_pile(const WorkedPoint& w) {
    auto& m = model();
    const double L = m.layers.XLayerBottom(m.layers.i_Number_of_Layers);
    testing::one_section_pile(L, w.width.value, 100);
}

// The node at the point's depth below the ground surface (in the run's units).
int node_at(double depth) {
    const auto& m = model();
    const double X = m.site.XGroundSurface + depth;
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i)
        if (std::fabs(m.grid.XNodeVertical(i) - X) <= 1e-9 * m.pile.PileLength) return i;
    return 0;
}

double run_depth(const WorkedPoint& w) { return w.us ? 12.0 * w.depth.value : w.depth.value; }

int unit_code(const WorkedPoint& w) { return code_of(w.us ? UnitCode::USCustomary : UnitCode::SI); }

// p of the point by the layer's p-y model: the layer read from its lines, the
// input converted, the p-y pass at the node with the point's deflection.
double model_p(const WorkedPoint& w) {
    const int units = unit_code(w);
    EXPECT_EQ(testing::read_fragment(Read_Soil_Layers, w.soil, units), 0);
    auto& m = model();
    Set_Unit_Labels(units);
    m.options.b_CyclicLoading = w.cyclic;
    m.options.rd_Number_of_Cycles = w.cycles;
    set_pile(w);
    for (int a = 1; a <= m.layers.i_Number_of_Layers; ++a)
        if (layer_soil_type(a) == SoilType::MassiveRock) Assign_HoekBrown_mi(a);
    if (w.us) Convert_USCS_Input_Units();
    py_layer_tops_without_correction();
    py_rebuild_node_grid();
    if (w.EI) m.nodes.EIInitialAtNode.fill(w.EI->value);
    const int node = node_at(run_depth(w));
    EXPECT_NE(node, 0) << "no node at the depth of the point";
    if (node == 0) return std::nan("");
    // a pass after the first: the liquefied sands give no curve in the first
    const double p = testing::p_later(node, w.y.value);
    EXPECT_EQ(m.status.i_Run_Status, 0) << m.io.msg.contents();
    return p;
}

// p of a point in a layer without a p-y model: a whole analysis of an elastic
// pile of the point's width under a small head shear, then the modulus the
// solution left at the node times the point's deflection.
double solution_p(const WorkedPoint& w) {
    // the pile reaches the bottom of the last layer
    EXPECT_EQ(testing::read_fragment(Read_Soil_Layers, w.soil, unit_code(w)), 0);
    const double bottom = model().layers.XLayerBottom(model().layers.i_Number_of_Layers);
    const std::string b = fmt::fixed0(w.us ? w.width.value : 1000.0 * w.width.value, 6);
    const std::string section = w.us ? "29000000.0\n" + b + "\n" + b + "\n36.91\n36.91\n2549.3\n2549.3\n"
                                     : "200000000.0\n" + b + "\n" + b + "\n23800\n23800\n1.06e9\n1.06e9\n";
    const std::string input =
        "QORELP10\nTITLE\nWorked point of the input reference\n\n\n\n\nOPTIONS\n" +
        std::string(w.us ? "Units USCS\n" : "Units SI\n") +
        "ComputeEIOnly NO\nUseLRFD NO\n" +
        (w.cyclic ? "Loading CYCLIC\n" + fmt::fixed0(w.cycles, 1) + "\n" : std::string("Loading STATIC\n")) +
        "UseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n100\nIterationsLimit\n500\n"
        "MaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" +
        fmt::fixed0(bottom, 6) + "\n2\n" + section + "SOIL LAYERS\n" + w.soil + "LOADING\n1\n1, 1, 1.0, 0.0, 0.0, 1\nEND\n";
    const testing::RunResult r = testing::run_input(input);
    EXPECT_EQ(r.value, 0) << r.messages;
    const int node = node_at(run_depth(w));
    EXPECT_NE(node, 0) << "no node at the depth of the point";
    if (node == 0) return std::nan("");
    return model().nodes.EsAtNode(node) * w.y.value;
}

TEST(PyCurvesReference, EveryWorkedPointOfTheChapterIsTheCurveOfItsModel) {
    const std::vector<WorkedPoint> points = worked_points();
    std::set<std::string> covered;
    for (const WorkedPoint& w : points) {
        SCOPED_TRACE(kDocument.filename().string() + ", worked point " + w.code + ":\n" + w.block);
        const Units& u = w.us ? kUS : kSI;
        EXPECT_EQ(w.width.unit, u.length);
        EXPECT_EQ(w.depth.unit, u.depth);
        EXPECT_EQ(w.y.unit, u.length);
        EXPECT_EQ(w.p.unit, u.force);
        if (w.EI) {
            EXPECT_EQ(w.EI->unit, u.EI);
        }
        // the code of the heading is the code of the layer line
        std::optional<SoilType> type;
        for (int t = 1; t <= kNumSoilTypes; ++t)
            if (fmt::trim_right(soil_type_code(static_cast<SoilType>(t))) == w.code)
                type = static_cast<SoilType>(t);
        ASSERT_TRUE(type) << "not a soil code: " << w.code;
        EXPECT_EQ(w.soil.find("\n" + std::to_string(static_cast<int>(*type)) + ", "), w.soil.find('\n'))
            << "the layer line does not give the code " << w.code;
        covered.insert(w.code);

        const double p = py_model_of(static_cast<int>(*type)) ? model_p(w) : solution_p(w);
        // the printed value, to its places
        EXPECT_LE(std::fabs(p - w.p.value), 0.5 * std::pow(10.0, -places(w.p.text)) * (1.0 + 1e-9))
            << "engine p = " << fmt::fixed0(p, 9) << ", printed " << w.p.text;
    }
    for (int t = 1; t <= kNumSoilTypes; ++t) {
        const auto type = static_cast<SoilType>(t);
        if (is_spare_soil_type(type)) continue;  // no model reads a spare code yet
        const std::string code = fmt::trim_right(soil_type_code(type));
        EXPECT_TRUE(covered.count(code)) << "no worked point for " << code;
    }
}

}  // namespace
}  // namespace qorel
