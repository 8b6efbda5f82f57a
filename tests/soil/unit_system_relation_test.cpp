// The same pile in the same soil, given once in US customary units and once in
// SI units, must give the same response: for every soil code a complete input
// file is written in both systems from one set of US values and run through the
// engine, and the head deflection, head slope, largest moment and largest shear
// of the two runs, and their deflection and moment at every node, are compared
// after converting the SI results back; so are the p-y curves the two runs
// print, point by point ("Frz Soil" has no p-y model and prints none),
// and the special analyses of an example, the stiffness matrix, the pushover
// and the buckling trials. The two runs start from the same soil springs and
// take the same iterations, so they agree to far less than the convergence
// tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "support/run_fixture.hpp"
#include "support/unit_input.hpp"

namespace qorel::testing {
namespace {

// Exact factors from the definitions of the foot and the pound-force.
constexpr double kLbf = 4.4482216152605e-3;  // kN per lb
constexpr double kFt = 0.3048;               // m per ft
constexpr double kIn = 0.0254;               // m per in

using Line = std::vector<InputValue>;  // one input line of values

std::string num(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.15g", v);
    return b;
}

// The soil lines, each value in all its digits (the SI value its exact
// conversion), so that a soil value at a limit of a model stays at that limit.
std::string write_lines(const std::vector<Line>& lines, bool si) {
    std::string s;
    for (const Line& l : lines) s += input_line(l, si);
    return s;
}

struct SoilLayer {
    int type;
    double top_ft, bottom_ft;
    std::vector<Line> top, bottom;  // property lines at the layer top and bottom
};

// A 24-in elastic pipe (E = 29e6 psi, A = 36.91 in2, I = 2549.3 in4), 60 ft
// long, 120 increments, head at the ground surface, under a head shear of
// `shear` lb and no moment; convergence within 1e-6 in.
std::string pile_input(bool si, const std::vector<SoilLayer>& layers, double shear, const std::string& options,
                       const std::string& site, const std::vector<double>& printed_ft = {}) {
    const double E = si ? input_value(InputUnit::Psi, 29.0e6, true) : 29.0e6;
    const double D = si ? 24.0 * 25.4 : 24.0;
    const double A = si ? 36.91 * 25.4 * 25.4 : 36.91;
    const double I = si ? 2549.3 * std::pow(25.4, 4) : 2549.3;
    std::string s = "QORELP10\nTITLE\nSame pile in either unit system\n\n\n\n\nOPTIONS\n";
    s += si ? "Units SI\n" : "Units USCS\n";
    s += "ComputeEIOnly NO\nUseLRFD NO\n" + options +
         "UseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n120\nIterationsLimit\n500\n";
    s += "MaxDeflectionLimit\n" + num(si ? 10.0 * kIn : 10.0) + "\n";
    s += "ConvergenceTolerance\n" + num(si ? 1e-6 * kIn : 1e-6) + "\n";
    if (!printed_ft.empty()) s += "PrintPYCurves YES\n";
    s += "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" + num(si ? 60.0 * kFt : 60.0) + "\n2\n";
    for (double v : {E, D, D, A, A, I, I}) s += num(v) + "\n";
    s += "SOIL LAYERS\n" + std::to_string(layers.size()) + "\n";
    for (const SoilLayer& l : layers) {
        s += std::to_string(l.type) + ", " + num(si ? l.top_ft * kFt : l.top_ft) + ", " +
             num(si ? l.bottom_ft * kFt : l.bottom_ft) + "\n";
        s += write_lines(l.top, si) + write_lines(l.bottom, si);
    }
    s += site + "LOADING\n1\n1, 1, " + num(si ? shear * kLbf : shear) + ", 0.0, 0.0, 1\n";
    return s + printed_depths_section(printed_ft, si) + "END\n";
}

struct Response {
    int completion = 0;
    double y = 0.0, slope = 0.0, moment = 0.0, shear = 0.0;
    std::vector<double> y_at, m_at;  // deflection and moment at every node
};

// Runs the input and gives back the response of load case 1 in US customary
// units (in, rad, lb-in, lb).
Response run_case(const std::string& input, bool si, std::string& messages) {
    const RunResult r = run_input(input);
    messages = r.messages;
    const auto& res = model().results;
    Response o;
    o.completion = res.i_LoadCase_Completion(1);
    o.y = res.LoadCase_Ytop(1) / (si ? kIn : 1.0);
    o.slope = res.LoadCase_Rotation(1);
    o.moment = res.LoadCase_Max_Moment(1) / (si ? kLbf * kIn : 1.0);
    o.shear = res.LoadCase_Max_Shear(1) / (si ? kLbf : 1.0);
    for (int i = 1; i <= model().grid.i_Number_of_Nodes; ++i) {
        o.y_at.push_back(res.YAtNodeByCase(i, 1) / (si ? kIn : 1.0));
        o.m_at.push_back(res.MAtNodeByCase(i, 1) / (si ? kLbf * kIn : 1.0));
    }
    return o;
}

struct RelationCase {
    const char* name;
    std::vector<SoilLayer> layers;
    std::string options = "";
    double shear = 10000.0;
    std::string site = "";  // ground slope and batter, in degrees in either system
    // false for a model that prints its curve at fixed deflections of each unit
    // system (liquefied sand below its cap): only the points at the same
    // deflection are compared
    bool same_points = true;
    bool prints = true;  // false for frozen soil, which has no curve
};

// Relative agreement asked of the two runs. They take the same iterations on
// the same numbers in other units, so they agree far closer than the
// convergence tolerance; a constant of one unit system that is not the exact
// conversion of the other's shows above it, a unit slip as a difference of
// percents or as a run that does not converge.
constexpr double kTolerance = 1e-7;

Line L(std::initializer_list<InputValue> v) { return Line(v); }
constexpr InputUnit W = InputUnit::Pcf, S = InputUnit::Psf, P = InputUnit::Psi, K = InputUnit::Pci, N = InputUnit::Plain;

// 4 ft of sand above the liquefied sands, which give no resistance at zero
// deflection
SoilLayer sand_crust() { return {6, 0.0, 4.0, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}}; }

std::vector<RelationCase> relation_cases() {
    return {
        {"soft clay", {{1, 0.0, 60.0, {L({{W, 55.0}, {S, 500.0}, {N, 0.01}})}, {L({{W, 55.0}, {S, 1000.0}, {N, 0.01}})}}}},
        {"soft clay, cyclic",
         {{1, 0.0, 60.0, {L({{W, 55.0}, {S, 500.0}, {N, 0.01}})}, {L({{W, 55.0}, {S, 1000.0}, {N, 0.01}})}}},
         "Loading CYCLIC\n100.0\n", 60000.0},
        {"soft clay with J",
         {{2, 0.0, 60.0, {L({{W, 55.0}, {S, 500.0}, {N, 0.01}, {N, 0.25}})}, {L({{W, 55.0}, {S, 1000.0}, {N, 0.01}, {N, 0.5}})}}}},
        {"stiff clay with free water",
         {{3, 0.0, 60.0, {L({{W, 60.0}, {S, 1500.0}, {N, 0.005}, {K, 500.0}})}, {L({{W, 60.0}, {S, 2500.0}, {N, 0.005}, {K, 1000.0}})}}}},
        {"stiff clay without free water",
         {{4, 0.0, 60.0, {L({{W, 60.0}, {S, 1500.0}, {N, 0.007}})}, {L({{W, 60.0}, {S, 2500.0}, {N, 0.007}})}}}},
        {"stiff clay without free water with k",
         {{5, 0.0, 60.0, {L({{W, 60.0}, {S, 1500.0}, {N, 0.007}, {K, 600.0}})}, {L({{W, 60.0}, {S, 2500.0}, {N, 0.007}, {K, 600.0}})}}}},
        {"Reese sand", {{6, 0.0, 60.0, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}}}},
        {"API sand", {{7, 0.0, 60.0, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}}}},
        {"liquefied sand", {sand_crust(), {8, 4.0, 60.0, {L({{W, 60.0}})}, {L({{W, 60.0}})}}}, "", 10000.0, "", false},
        {"hybrid liquefied sand",
         {sand_crust(), {9, 4.0, 60.0, {L({{W, 60.0}, {N, 12.0}, {S, 0.0}, {N, 0.0}})}, {L({{W, 60.0}, {N, 14.0}, {S, 0.0}, {N, 0.0}})}}}},
        {"weak rock",
         {{10, 0.0, 60.0, {L({{W, 120.0}, {P, 1000.0}, {P, 100000.0}, {N, 50.0}, {N, 0.0005}})},
           {L({{W, 120.0}, {P, 1000.0}, {P, 100000.0}, {N, 50.0}, {N, 0.0005}})}}},
         "", 50000.0},
        {"vuggy limestone", {{11, 0.0, 60.0, {L({{W, 130.0}, {P, 2000.0}})}, {L({{W, 130.0}, {P, 2000.0}})}}}, "", 50000.0},
        {"Piedmont soil from SPT",
         {{12, 0.0, 60.0, {L({{W, 115.0}, {N, 1}, {N, 20.0}, {P, 0.0}, {P, 0.0}, {P, 0.0}})},
           {L({{W, 115.0}, {N, 1}, {N, 25.0}, {P, 0.0}, {P, 0.0}, {P, 0.0}})}}}},
        {"Piedmont soil from CPT",
         {{12, 0.0, 60.0, {L({{W, 115.0}, {N, 2}, {N, 0.0}, {P, 500.0}, {P, 0.0}, {P, 0.0}})},
           {L({{W, 115.0}, {N, 2}, {N, 0.0}, {P, 800.0}, {P, 0.0}, {P, 0.0}})}}}},
        {"massive rock",
         {{13, 0.0, 60.0, {L({{W, 150.0}, {P, 5000.0}, {N, 35}, {N, 0.25}, {N, 60.0}, {P, 2.0e6}, {P, 0.0}})},
           {L({{W, 150.0}, {P, 5000.0}, {N, 35}, {N, 0.25}, {N, 60.0}, {P, 2.0e6}, {P, 0.0}})}}},
         "", 50000.0},
        {"loess", {{14, 0.0, 60.0, {L({{W, 100.0}, {P, 1000.0}})}, {L({{W, 100.0}, {P, 1200.0}})}}}},
        {"cemented silt",
         {{15, 0.0, 60.0, {L({{W, 62.4}, {S, 1000.0}, {N, 30.0}, {N, 0.0}, {K, 500.0}})},
           {L({{W, 62.4}, {S, 1200.0}, {N, 32.0}, {N, 0.0}, {K, 500.0}})}}}},
        {"elastic subgrade", {{16, 0.0, 60.0, {L({{W, 60.0}, {K, 100.0}})}, {L({{W, 60.0}, {K, 4900.0}})}}}},
        // no model: the nodes keep the starting modulus
        {"frozen soil", {{18, 0.0, 60.0, {}, {}}}, "", 20000.0, "", true, false},
        // the same soils with the values the models default when the input gives 0
        {"soft clay, default e50",
         {{1, 0.0, 60.0, {L({{W, 55.0}, {S, 500.0}, {N, 0.0}})}, {L({{W, 55.0}, {S, 1000.0}, {N, 0.0}})}}}},
        {"stiff clay with free water, default e50 and k",
         {{3, 0.0, 60.0, {L({{W, 60.0}, {S, 1500.0}, {N, 0.0}, {K, 0.0}})}, {L({{W, 60.0}, {S, 2500.0}, {N, 0.0}, {K, 0.0}})}}}},
        {"stiff clay without free water, default e50",
         {{4, 0.0, 60.0, {L({{W, 60.0}, {S, 1500.0}, {N, 0.0}})}, {L({{W, 60.0}, {S, 2500.0}, {N, 0.0}})}}}},
        {"stiff clay without free water with k, default e50 and k",
         {{5, 0.0, 60.0, {L({{W, 60.0}, {S, 1500.0}, {N, 0.0}, {K, 0.0}})}, {L({{W, 60.0}, {S, 2500.0}, {N, 0.0}, {K, 0.0}})}}}},
        {"Reese sand, default k", {{6, 0.0, 60.0, {L({{W, 62.4}, {N, 35.0}, {K, 0.0}})}, {L({{W, 62.4}, {N, 35.0}, {K, 0.0}})}}}},
        {"API sand, default k", {{7, 0.0, 60.0, {L({{W, 62.4}, {N, 35.0}, {K, 0.0}})}, {L({{W, 62.4}, {N, 35.0}, {K, 0.0}})}}}},
        {"cemented silt, default k",
         {{15, 0.0, 60.0, {L({{W, 62.4}, {S, 1000.0}, {N, 30.0}, {N, 0.0}, {K, 0.0}})},
           {L({{W, 62.4}, {S, 1200.0}, {N, 32.0}, {N, 0.0}, {K, 0.0}})}}}},
        // soils at the limits of the defaults: the same side of each limit in SI
        {"cemented silt at 1000 psf, the limit of its cohesive k",
         {{15, 0.0, 60.0, {L({{W, 62.4}, {S, 1000.0}, {N, 30.0}, {N, 0.0}, {K, 0.0}})},
           {L({{W, 62.4}, {S, 1000.0}, {N, 30.0}, {N, 0.0}, {K, 0.0}})}}}},
        {"cemented silt at 77.85 pcf, under the limit of its frictional k (77.8829 pcf)",
         {{15, 0.0, 60.0, {L({{W, 77.85}, {S, 1500.0}, {N, 30.0}, {N, 0.0}, {K, 0.0}})},
           {L({{W, 77.85}, {S, 1500.0}, {N, 30.0}, {N, 0.0}, {K, 0.0}})}}}},
        {"Reese sand at 77.8 pcf, above the water table of its default k (77.76 pcf)",
         {{6, 0.0, 60.0, {L({{W, 77.8}, {N, 35.0}, {K, 0.0}})}, {L({{W, 77.8}, {N, 35.0}, {K, 0.0}})}}}},
        {"API sand at 77.8 pcf, above the water table of its default k (77.76 pcf)",
         {{7, 0.0, 60.0, {L({{W, 77.8}, {N, 35.0}, {K, 0.0}})}, {L({{W, 77.8}, {N, 35.0}, {K, 0.0}})}}}},
        {"hybrid liquefied sand with a residual strength",
         {sand_crust(), {9, 4.0, 60.0, {L({{W, 60.0}, {N, 12.0}, {S, 5.0}, {N, 0.0}})}, {L({{W, 60.0}, {N, 14.0}, {S, 10.0}, {N, 0.0}})}}}},
        // cyclic loading, sloping ground and batter, and layered soil with the
        // layering correction
        {"stiff clay with free water, cyclic",
         {{3, 0.0, 60.0, {L({{W, 60.0}, {S, 1500.0}, {N, 0.005}, {K, 500.0}})}, {L({{W, 60.0}, {S, 2500.0}, {N, 0.005}, {K, 1000.0}})}}},
         "Loading CYCLIC\n100.0\n", 40000.0},
        {"stiff clay without free water, cyclic",
         {{4, 0.0, 60.0, {L({{W, 60.0}, {S, 1500.0}, {N, 0.007}})}, {L({{W, 60.0}, {S, 2500.0}, {N, 0.007}})}}},
         "Loading CYCLIC\n100.0\n", 40000.0},
        {"Reese sand, cyclic", {{6, 0.0, 60.0, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}}},
         "Loading CYCLIC\n100.0\n", 40000.0},
        {"API sand, cyclic", {{7, 0.0, 60.0, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}}},
         "Loading CYCLIC\n100.0\n", 40000.0},
        {"loess, cyclic", {{14, 0.0, 60.0, {L({{W, 100.0}, {P, 1000.0}})}, {L({{W, 100.0}, {P, 1200.0}})}}},
         "Loading CYCLIC\n10.0\n", 40000.0},
        {"cemented silt, cyclic",
         {{15, 0.0, 60.0, {L({{W, 62.4}, {S, 1000.0}, {N, 30.0}, {N, 0.0}, {K, 0.0}})},
           {L({{W, 62.4}, {S, 1200.0}, {N, 32.0}, {N, 0.0}, {K, 0.0}})}}},
         "Loading CYCLIC\n100.0\n", 40000.0},
        {"soft clay on sloping ground with a battered pile",
         {{1, 0.0, 60.0, {L({{W, 55.0}, {S, 500.0}, {N, 0.01}})}, {L({{W, 55.0}, {S, 1000.0}, {N, 0.01}})}}},
         "", 10000.0, "PILE BATTER AND SLOPE\n10.0\n5.0\n"},
        {"stiff clay without free water on sloping ground",
         {{4, 0.0, 60.0, {L({{W, 60.0}, {S, 1500.0}, {N, 0.007}})}, {L({{W, 60.0}, {S, 2500.0}, {N, 0.007}})}}},
         "", 10000.0, "PILE BATTER AND SLOPE\n10.0\n0.0\n"},
        {"Reese sand on sloping ground", {{6, 0.0, 60.0, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}}},
         "", 10000.0, "PILE BATTER AND SLOPE\n10.0\n0.0\n"},
        {"API sand on sloping ground", {{7, 0.0, 60.0, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}}},
         "", 10000.0, "PILE BATTER AND SLOPE\n-10.0\n0.0\n"},
        {"cemented silt on sloping ground",
         {{15, 0.0, 60.0, {L({{W, 62.4}, {S, 1000.0}, {N, 30.0}, {N, 0.0}, {K, 500.0}})},
           {L({{W, 62.4}, {S, 1200.0}, {N, 32.0}, {N, 0.0}, {K, 500.0}})}}},
         "", 10000.0, "PILE BATTER AND SLOPE\n10.0\n0.0\n"},
        {"sand over soft clay over API sand, layering correction",
         {{6, 0.0, 8.0, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}, {L({{W, 62.4}, {N, 35.0}, {K, 90.0}})}},
          {1, 8.0, 20.0, {L({{W, 55.0}, {S, 500.0}, {N, 0.01}})}, {L({{W, 55.0}, {S, 800.0}, {N, 0.01}})}},
          {7, 20.0, 60.0, {L({{W, 62.4}, {N, 36.0}, {K, 90.0}})}, {L({{W, 62.4}, {N, 36.0}, {K, 90.0}})}}},
         "UseLayeringCorrection YES\n", 30000.0},
        {"soft clay over stiff clay over weak rock, layering correction",
         {{2, 0.0, 10.0, {L({{W, 55.0}, {S, 400.0}, {N, 0.01}, {N, 0.5}})}, {L({{W, 55.0}, {S, 600.0}, {N, 0.01}, {N, 0.5}})}},
          {3, 10.0, 30.0, {L({{W, 60.0}, {S, 1500.0}, {N, 0.005}, {K, 500.0}})}, {L({{W, 60.0}, {S, 2000.0}, {N, 0.005}, {K, 500.0}})}},
          {10, 30.0, 60.0, {L({{W, 120.0}, {P, 1000.0}, {P, 100000.0}, {N, 50.0}, {N, 0.0005}})},
           {L({{W, 120.0}, {P, 1000.0}, {P, 100000.0}, {N, 50.0}, {N, 0.0005}})}}},
         "UseLayeringCorrection YES\n", 30000.0},
        {"user p-y",
         {{17, 0.0, 60.0,
           {L({{W, 60.0}, {N, 3}}), L({{InputUnit::In, 0.0}, {InputUnit::LbIn, 0.0}}), L({{InputUnit::In, 0.5}, {InputUnit::LbIn, 500.0}}),
            L({{InputUnit::In, 2.0}, {InputUnit::LbIn, 1000.0}})},
           {L({{W, 60.0}, {N, 3}}), L({{InputUnit::In, 0.0}, {InputUnit::LbIn, 0.0}}), L({{InputUnit::In, 0.5}, {InputUnit::LbIn, 5000.0}}),
            L({{InputUnit::In, 2.0}, {InputUnit::LbIn, 10000.0}})}}}},
    };
}

// The last lines of a runtime message file, where a run that found no solution says so.
std::string tail(const std::string& s) { return s.size() > 600 ? s.substr(s.size() - 600) : s; }

// The largest difference between two profiles, relative to `scale`.
double profile_rel(const std::vector<double>& a, const std::vector<double>& b, double scale) {
    if (a.size() != b.size()) return 1.0;
    double d = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) d = std::max(d, std::fabs(a[i] - b[i]));
    return d / std::max(std::fabs(scale), 1e-300);
}

double rel(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(b), 1e-300); }

TEST(UnitSystemRelation, SamePileInUsAndSiUnitsGivesTheSameResponse) {
    for (const RelationCase& c : relation_cases()) {
        SCOPED_TRACE(c.name);
        std::string msg_us, msg_si;
        const Response us = run_case(pile_input(false, c.layers, c.shear, c.options, c.site), false, msg_us);
        const Response si = run_case(pile_input(true, c.layers, c.shear, c.options, c.site), true, msg_si);
        EXPECT_EQ(us.completion, 1) << tail(msg_us);
        EXPECT_EQ(si.completion, 1) << tail(msg_si);
        if (us.completion != 1 || si.completion != 1) continue;
        EXPECT_LE(rel(si.y, us.y), kTolerance) << us.y << " in, SI " << si.y;
        EXPECT_LE(rel(si.slope, us.slope), kTolerance) << us.slope << " rad, SI " << si.slope;
        EXPECT_LE(rel(si.moment, us.moment), kTolerance) << us.moment << " lb-in, SI " << si.moment;
        EXPECT_LE(rel(si.shear, us.shear), kTolerance) << us.shear << " lb, SI " << si.shear;
        EXPECT_LE(profile_rel(si.y_at, us.y_at, us.y), kTolerance) << "deflection along the pile";
        EXPECT_LE(profile_rel(si.m_at, us.m_at, us.moment), kTolerance) << "moment along the pile";
    }
}

// --- printed p-y curves ---

// The points of every printed curve in the order of the plot file: the two
// values of each Line 8 record, as printed (8 significant digits).
struct PrintedPoint {
    double y = 0.0, p = 0.0;
};
std::vector<PrintedPoint> printed_points(const std::string& plot) {
    std::vector<PrintedPoint> v;
    std::istringstream in(plot);
    for (std::string line; std::getline(in, line);) {
        if (line.find("Line 8(") == std::string::npos) continue;
        PrintedPoint pt;
        pt.y = std::stod(line.substr(0, 15));
        pt.p = std::stod(line.substr(15, 15));
        v.push_back(pt);
    }
    return v;
}

// Half a unit in the last of the 8 digits a plot record prints of v.
double print_resolution(double v) {
    return v == 0.0 ? 0.0 : 0.5e-7 * std::pow(10.0, std::floor(std::log10(std::fabs(v))));
}

// A US value and an SI value converted back by `factor` (US = SI / factor)
// agree within kTolerance of the value beyond what printing them to 8 digits
// can move them apart.
bool printed_agree(double us, double si, double factor) {
    const double limit = kTolerance * std::fabs(us) + print_resolution(us) + print_resolution(si) / factor;
    return std::fabs(us - si / factor) <= limit;
}

// Depths of the printed curves (ft): in every layer of the cases, clear of
// their boundaries.
const std::vector<double> kPrintedDepths = {2.0, 7.5, 16.0, 33.0, 52.0};

TEST(UnitSystemRelation, SameSoilInUsAndSiUnitsPrintsTheSameCurves) {
    for (const RelationCase& c : relation_cases()) {
        SCOPED_TRACE(c.name);
        const RunResult us = run_input(pile_input(false, c.layers, c.shear, c.options, c.site, kPrintedDepths));
        const RunResult si = run_input(pile_input(true, c.layers, c.shear, c.options, c.site, kPrintedDepths));
        const std::vector<PrintedPoint> a = printed_points(us.plot), b = printed_points(si.plot);
        if (!c.prints) {
            EXPECT_TRUE(a.empty() && b.empty());
            continue;
        }
        ASSERT_FALSE(a.empty());
        ASSERT_EQ(a.size(), b.size());
        int compared = 0;
        for (std::size_t k = 0; k < a.size(); ++k) {
            SCOPED_TRACE("curve " + std::to_string(k / 17 + 1) + ", point " + std::to_string(k % 17 + 1));
            const bool same_y = printed_agree(a[k].y, b[k].y, kIn);
            if (!c.same_points && !same_y) continue;
            EXPECT_TRUE(same_y) << a[k].y << " in, SI " << b[k].y << " m";
            EXPECT_TRUE(printed_agree(a[k].p, b[k].p, kLbf / kIn)) << a[k].p << " lb/in, SI " << b[k].p << " kN/m";
            ++compared;
        }
        EXPECT_GE(compared, 3 * static_cast<int>(kPrintedDepths.size()));
    }
}

// --- the special analyses ---

// How the values of each numeric line of a section of the input convert to
// SI, line by line in the order of the section.
using LineUnits = std::vector<InputUnit>;
using SectionUnits = std::map<std::string, std::vector<LineUnits>>;

// The sections of the example of the special analyses: the options that are
// lengths, the section, the soil, the load case, the stiffness matrix
// (method, points, spacing, deflection, rotation), the pushover (fixity,
// spacing, steps, deflections, thrust) and the buckling (head condition,
// trials, shear, moment, slope, rotational stiffness, thrust).
SectionUnits special_example_units() {
    using U = InputUnit;
    const U P = U::Plain;
    return {{"OPTIONS", {{P}, {P}, {U::In}, {U::In}}},
            {"SECTIONS", {{P}, {P}, {P}, {U::Ft}, {P}, {U::Psi}, {U::Dim}, {U::Dim}, {U::Dim}, {U::Dim}, {U::Area},
                          {U::Area}, {U::Inertia}, {U::Inertia}}},
            {"SOIL LAYERS", {{P}, {P, U::Ft, U::Ft}, {U::Pcf, U::Psf, P}, {U::Pcf, U::Psf, P}}},
            {"PILE BATTER AND SLOPE", {{P}, {P}}},
            {"LOADING", {{P}, {P, P, U::Lb, U::InLb, U::Lb, P}}},
            {"FOUNDATION STIFFNESS", {{P}, {P}, {P}, {U::In}, {P}}},
            {"PILE PUSHOVER ANALYSIS DATA", {{P}, {P}, {P}, {U::In}, {U::In}, {U::Lb}}},
            {"PILE BUCKLING ANALYSIS DATA", {{P}, {P}, {U::Lb}, {U::InLb}, {P}, {U::InLb}, {U::Lb}}}};
}

// True when a line holds only numbers.
bool numeric_line(const std::string& line) {
    return !line.empty() && line.find_first_not_of("0123456789.,-+eE ") == std::string::npos;
}

// The example with the changes of `edits` (US text), in US units or converted
// exactly to SI: every numeric line of a section converted by its units.
// Empty when an edit or a line finds no place.
std::string special_input(const std::vector<std::pair<std::string, std::string>>& edits, bool si) {
    std::string text = read_file(std::string(QOREL_EXAMPLES_DIR) + "/elastic_pipe_special_analyses_us.qin");
    for (const auto& [from, to] : edits) {
        const auto at = text.find(from);
        if (at == std::string::npos) return "";
        text.replace(at, from.size(), to);
    }
    if (!si) return text;
    const SectionUnits units = special_example_units();
    std::istringstream in(text);
    std::string out;
    const std::vector<LineUnits>* section = nullptr;
    std::size_t next = 0;
    for (std::string line; std::getline(in, line);) {
        if (const auto it = units.find(line); it != units.end()) {
            section = &it->second;
            next = 0;
        }
        if (line == "Units USCS") line = "Units SI";
        if (section && numeric_line(line)) {
            if (next >= section->size()) return "";
            const LineUnits& u = (*section)[next++];
            std::vector<InputValue> values;
            std::istringstream fields(line);
            for (std::string f; std::getline(fields, f, ',');) {
                if (values.size() >= u.size()) return "";
                values.push_back({u[values.size()], std::stod(f)});
            }
            line = input_line(values, true);
            line.pop_back();
        }
        out += line + "\n";
    }
    return out;
}

// What the special analyses of a run give, in US customary units: named
// series, case by case, step by step or trial by trial.
struct Series {
    std::string name;
    std::vector<double> values;
};

std::vector<Series> special_results(const std::string& input, bool si, int& value) {
    const RunResult r = run_input(input);
    value = r.value;
    const auto& m = model();
    const double L = si ? kIn : 1.0, F = si ? kLbf : 1.0, M = F * L;
    // a table's entries first..last, each divided by its unit
    const auto series = [](const char* name, const auto& table, int first, int last, double unit) {
        Series s{name, {}};
        for (int k = first; k <= last; ++k) s.values.push_back(table(k) / unit);
        return s;
    };
    const int n = m.kmatrix.i_Num_Kmatrix_Points;
    const auto& k = m.kstage;
    const auto& p = m.pushover_steps;
    const int steps = p.i_Num_Pinned_Steps + p.i_Num_Fixed_Steps;
    const auto& b = m.buckling_trials;
    const int trials = b.i_Num_Buckling_Points;
    return {series("K[2,2]", k.Kmatrix_K22, 1, n, F / L),
            series("K[3,2]", k.Kmatrix_K32, 1, n, M / L),
            series("K[2,3]", k.Kmatrix_K23, n + 1, 2 * n, F),
            series("K[3,3]", k.Kmatrix_K33, n + 1, 2 * n, M),
            series("pushover head deflection", p.PushoverTopY, 1, steps, L),
            series("pushover head shear", p.PushoverTopV, 1, steps, F),
            series("pushover largest moment", p.PushoverMaxM, 1, steps, M),
            series("pushover largest shear", p.PushoverMaxV, 1, steps, F),
            series("buckling thrust", b.BucklingThrust, 1, trials, F),
            series("buckling head deflection", b.BucklingYtop, 1, trials, L),
            series("buckling largest moment", b.BucklingMaxM, 1, trials, M),
            series("buckling largest shear", b.BucklingMaxV, 1, trials, F)};
}

// Every entry of two series within kTolerance of the largest of the US one.
void expect_series_agree(const Series& us, const Series& si) {
    SCOPED_TRACE(us.name);
    ASSERT_FALSE(us.values.empty());
    ASSERT_EQ(us.values.size(), si.values.size());
    double scale = 0.0;
    for (double v : us.values) scale = std::max(scale, std::fabs(v));
    for (std::size_t k = 0; k < us.values.size(); ++k)
        EXPECT_LE(std::fabs(si.values[k] - us.values[k]), kTolerance * scale)
            << "entry " << k + 1 << ": " << us.values[k] << ", SI " << si.values[k];
}

struct SpecialCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;  // whole lines of the example replaced
};

TEST(UnitSystemRelation, SpecialAnalysesInUsAndSiUnitsGiveTheSameResults) {
    const std::vector<SpecialCase> cases = {
        {"the example: stiffness matrix of method 2, pushover, buckling", {}},
        // method 0 under 500000 in-lb and no shear: the translational cases
        // take the substitute of a zero shear, 10 lb
        {"stiffness matrix of method 0 under a moment and no shear",
         {{"1, 1, 20000.0, 0.0, 50000.0, 0", "1, 1, 0.0, 500000.0, 50000.0, 0"},
          {"FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.005\n", "FOUNDATION STIFFNESS\n0\n3\n1\n"}}},
        // and under a shear and no moment, the substitute of a zero moment, 1 in-lb
        {"stiffness matrix of method 0 under a shear and no moment",
         {{"FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.005\n", "FOUNDATION STIFFNESS\n0\n3\n1\n"}}},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string us_input = special_input(c.edits, false), si_input = special_input(c.edits, true);
        ASSERT_FALSE(us_input.empty());
        ASSERT_FALSE(si_input.empty());
        int us_returned = 0, si_returned = 0;
        const std::vector<Series> us = special_results(us_input, false, us_returned);
        const std::vector<Series> si = special_results(si_input, true, si_returned);
        EXPECT_EQ(si_returned, us_returned);
        for (std::size_t k = 0; k < us.size(); ++k) expect_series_agree(us[k], si[k]);
    }
}

}  // namespace
}  // namespace qorel::testing
