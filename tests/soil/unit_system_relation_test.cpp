// The same pile in the same soil, given once in US customary units and once in
// SI units, must give the same response: for every soil code a complete input
// file is written in both systems from one set of US values and run through the
// engine, and the head deflection, head slope, largest moment and largest shear
// of the two runs, and their deflection and moment at every node, are compared
// after converting the SI results back. ("Frz Soil" has no p-y model and is
// not among them.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
                       const std::string& site) {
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
    s += "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" + num(si ? 60.0 * kFt : 60.0) + "\n2\n";
    for (double v : {E, D, D, A, A, I, I}) s += num(v) + "\n";
    s += "SOIL LAYERS\n" + std::to_string(layers.size()) + "\n";
    for (const SoilLayer& l : layers) {
        s += std::to_string(l.type) + ", " + num(si ? l.top_ft * kFt : l.top_ft) + ", " +
             num(si ? l.bottom_ft * kFt : l.bottom_ft) + "\n";
        s += write_lines(l.top, si) + write_lines(l.bottom, si);
    }
    s += site + "LOADING\n1\n1, 1, " + num(si ? shear * kLbf : shear) + ", 0.0, 0.0, 1\nEND\n";
    return s;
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
};

// Relative agreement asked of the two runs. They take the same iterations on
// the same numbers in other units, so they agree far closer than the
// convergence tolerance; a unit slip in a curve shows as a difference of
// percents or as a run that does not converge.
constexpr double kTolerance = 1e-6;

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
        {"liquefied sand", {sand_crust(), {8, 4.0, 60.0, {L({{W, 60.0}})}, {L({{W, 60.0}})}}}},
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

}  // namespace
}  // namespace qorel::testing
