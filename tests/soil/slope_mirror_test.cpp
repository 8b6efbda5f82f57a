// A pile on sloping ground or with batter, under loads of the opposite sign,
// with the ground slope, the batter, the distributed load and the soil
// movement reversed too, is the same problem seen in a mirror: every
// deflection, moment, shear and soil reaction of every load case must come out
// negated. Each model that reads the effective slope takes the direction of
// the pile (downhill, uphill, or at rest) from the sign of its deflection, so
// its rule must treat the two signs alike, a node at rest included. The runs
// converge to 1E-10 in, far tighter than the default tolerance, so that a
// mirror that is not exact shows as more than rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "support/run_fixture.hpp"

namespace qorel::testing {
namespace {

struct Site {
    double slope;   // ground slope (degrees)
    double batter;  // pile batter (degrees)
};

// The load cases of one run: every pile-head load type once, each as
// (type, load 1, load 2, axial); the rotational stiffness of type 3 is a
// property of the head, not a load, and keeps its sign in the mirror.
struct HeadLoad {
    int type;
    double load1, load2, axial;
    bool mirrored_load2;
};

const HeadLoad kEveryLoadType[] = {
    {1, 20000.0, 400000.0, 0.0, true},   // shear and moment
    {2, 30000.0, 0.001, 50000.0, true},  // shear and slope
    {3, 25000.0, 1.0e9, 0.0, false},     // shear and rotational stiffness
    {4, 0.4, -300000.0, 0.0, true},      // deflection and moment
    {5, 0.3, -0.002, 20000.0, true},     // deflection and slope
};

std::string num(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

struct MirrorCase {
    const char* name;
    std::string layers;  // SOIL LAYERS section with its lines
    Site site;
    std::vector<HeadLoad> loads;
    bool distributed = false;      // a distributed load over the top 10 ft
    bool soil_movement = false;    // a soil movement profile
    const char* direction = "NO";  // UseOpppositeDirectionLoadforBatterandSoilMovement
    double tolerance = 1e-10;      // convergence tolerance (in)
};

// A 24-in elastic pipe 60 ft long, 100 increments, head at the ground
// surface; with `mirror` every signed input is reversed.
std::string mirror_input(const MirrorCase& c, bool mirror) {
    const double s = mirror ? -1.0 : 1.0;
    std::string in = "QORELP10\nTITLE\nMirrored pile\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n";
    in += std::string("UseOpppositeDirectionLoadforBatterandSoilMovement ") + c.direction + "\n";
    in += c.distributed ? "UseDistributedLoading ONE\n" : "UseDistributedLoading NO\n";
    in += c.soil_movement ? "UseSoilMovement ONE\n" : "UseSoilMovement NO\n";
    in += "NumberPileIncrements\n100\nIterationsLimit\n1000\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n" +
          num(c.tolerance) +
          "\nPrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n60.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n"
          "2549.3\n2549.3\n";
    in += c.layers;
    in += "PILE BATTER AND SLOPE\n" + num(s * c.site.slope) + "\n" + num(s * c.site.batter) + "\n";
    in += "LOADING\n" + std::to_string(c.loads.size()) + "\n";
    int i = 0;
    for (const HeadLoad& l : c.loads)
        in += std::to_string(++i) + ", " + std::to_string(l.type) + ", " + num(s * l.load1) + ", " +
              num(l.mirrored_load2 ? s * l.load2 : l.load2) + ", " + num(l.axial) + ", 1\n";
    if (c.distributed) in += "3\n1, 0.0, " + num(s * 40.0) + "\n2, 5.0, " + num(s * 60.0) + "\n3, 10.0, 0.0\n";
    if (c.soil_movement)
        in += "SOIL MOVEMENTS\n3\n1, 0.0, " + num(s * 0.6) + "\n2, 8.0, " + num(s * 0.2) + "\n3, 20.0, 0.0\n";
    return in + "END\n";
}

// Deflection, moment, shear and soil reaction of every node of every case.
struct Response {
    int value = 0;
    std::vector<int> completion;
    std::vector<std::vector<double>> y, M, V, p;  // [case][node]
};

Response run_mirror(const MirrorCase& c, bool mirror) {
    const RunResult r = run_input(mirror_input(c, mirror));
    Response o;
    o.value = r.value;
    const auto& res = model().results;
    const int nodes = model().grid.i_Number_of_Nodes;
    for (int k = 1; k <= static_cast<int>(c.loads.size()); ++k) {
        o.completion.push_back(res.i_LoadCase_Completion(k));
        std::vector<double> y, M, V, p;
        for (int i = 1; i <= nodes; ++i) {
            y.push_back(res.YAtNodeByCase(i, k));
            M.push_back(res.MAtNodeByCase(i, k));
            V.push_back(res.VAtNodeByCase(i, k));
            p.push_back(res.PAtNodeByCase(i, k));
        }
        o.y.push_back(y);
        o.M.push_back(M);
        o.V.push_back(V);
        o.p.push_back(p);
    }
    return o;
}

// The largest of |a(i) + b(i)| over the node values, relative to the largest
// |a(i)|: 0 for an exact mirror.
double mirror_gap(const std::vector<double>& a, const std::vector<double>& b) {
    double gap = 0.0, largest = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        gap = std::max(gap, std::fabs(a[i] + b[i]));
        largest = std::max(largest, std::fabs(a[i]));
    }
    return largest > 0.0 ? gap / largest : gap;
}

// The soil profiles, each one layer from the ground surface to below the tip
// unless said otherwise (property lines at the layer top and bottom).
const std::string kStiffClayFreeWater =
    "SOIL LAYERS\n1\n3, 0.0, 70.0\n60.0, 1500.0, 0.005, 500.0\n60.0, 2500.0, 0.005, 1000.0\n";
const std::string kStiffClayNoWater = "SOIL LAYERS\n1\n4, 0.0, 70.0\n60.0, 1500.0, 0.007\n60.0, 2500.0, 0.007\n";
const std::string kStiffClayNoWaterK =
    "SOIL LAYERS\n1\n5, 0.0, 70.0\n60.0, 1500.0, 0.007, 600.0\n60.0, 2500.0, 0.007, 600.0\n";
const std::string kReeseSand = "SOIL LAYERS\n1\n6, 0.0, 70.0\n62.4, 35.0, 90.0\n62.4, 35.0, 90.0\n";
const std::string kApiSand = "SOIL LAYERS\n1\n7, 0.0, 70.0\n62.4, 35.0, 90.0\n62.4, 35.0, 90.0\n";
const std::string kCementedSilt =
    "SOIL LAYERS\n1\n15, 0.0, 70.0\n62.4, 1000.0, 32.0, 0.0, 0.0\n62.4, 1500.0, 32.0, 0.0, 0.0\n";
const std::string kSoftClay = "SOIL LAYERS\n1\n1, 0.0, 70.0\n55.0, 500.0, 0.01\n55.0, 1000.0, 0.01\n";
// API sand over weak rock, and a profile of several models under one another
const std::string kApiSandOverWeakRock =
    "SOIL LAYERS\n2\n7, 0.0, 15.0\n62.4, 35.0, 90.0\n62.4, 35.0, 90.0\n"
    "10, 15.0, 70.0\n120.0, 400.0, 100000.0, 50.0, 0.0005\n120.0, 400.0, 100000.0, 50.0, 0.0005\n";
const std::string kLayered =
    "SOIL LAYERS\n4\n6, 0.0, 8.0\n62.4, 35.0, 90.0\n62.4, 35.0, 90.0\n"
    "4, 8.0, 16.0\n60.0, 1500.0, 0.007\n60.0, 2000.0, 0.007\n"
    "15, 16.0, 30.0\n62.4, 1000.0, 32.0, 0.0, 0.0\n62.4, 1000.0, 32.0, 0.0, 0.0\n"
    "3, 30.0, 70.0\n60.0, 2500.0, 0.005, 1000.0\n60.0, 2500.0, 0.005, 1000.0\n";

std::vector<MirrorCase> mirror_cases() {
    const std::vector<HeadLoad> every(std::begin(kEveryLoadType), std::end(kEveryLoadType));
    struct Model {
        const char* name;
        const std::string* layers;
        double tolerance;
        double scale;  // of the head loads
    };
    // The soft clay is weaker (half the loads), and its secant modulus,
    // unbounded at zero deflection, keeps the iterations from converging far
    // below the default tolerance of 1E-5 in.
    const Model models[] = {{"StfClyBW", &kStiffClayFreeWater, 1e-10, 1.0},
                            {"StfClyAW", &kStiffClayNoWater, 1e-10, 1.0},
                            {"StfClyAK", &kStiffClayNoWaterK, 1e-10, 1.0},
                            {"Sand", &kReeseSand, 1e-10, 1.0},
                            {"API Sand", &kApiSand, 1e-10, 1.0},
                            {"Cem Silt", &kCementedSilt, 1e-10, 1.0},
                            {"SoftClay", &kSoftClay, 1e-5, 0.5}};
    // a ground slope alone, a batter alone (an effective slope of the other
    // sign), and both together
    const Site sites[] = {{10.0, 0.0}, {0.0, 10.0}, {15.0, 5.0}};
    std::vector<MirrorCase> cases;
    for (const Model& m : models)
        for (const Site& s : sites)
            for (bool moving : {false, true}) {
                // without soil movement; and with a distributed load and a soil
                // movement, the direction read from the deflection alone, so
                // that a node at rest in the first pass already meets the
                // moving soil
                MirrorCase c;
                c.name = m.name;
                c.layers = *m.layers;
                c.site = s;
                c.loads = every;
                for (HeadLoad& l : c.loads) {
                    l.load1 *= m.scale;
                    if (l.mirrored_load2) l.load2 *= m.scale;
                }
                c.tolerance = m.tolerance;
                c.distributed = moving;
                c.soil_movement = moving;
                cases.push_back(c);
            }
    MirrorCase c;
    c.name = "API sand over weak rock";
    c.layers = kApiSandOverWeakRock;
    c.site = {0.0, 10.0};
    c.loads = every;
    cases.push_back(c);
    c.name = "four models under one another, distributed load";
    c.layers = kLayered;
    c.site = {12.0, 0.0};
    c.distributed = true;
    cases.push_back(c);
    c.name = "four models, soil movement, direction from the deflection alone";
    c.distributed = false;
    c.soil_movement = true;
    c.direction = "NO";
    cases.push_back(c);
    c.name = "four models, soil movement, direction relative to the soil";
    c.direction = "YES";
    cases.push_back(c);
    return cases;
}

// The mirrored run does the same arithmetic on negated numbers, pass for pass,
// so each answer is the negative of its mirror to the last digit; the bound
// leaves room for rounding only, far below the noise of the convergence
// tolerance (1E-10 in on deflections of a tenth of an inch and more). Two runs
// that take different paths from their first pass land anywhere within that
// noise, and differ by 1E-12 to 1E-8 of the largest value.
constexpr double kMirrorGap = 1e-12;

TEST(SlopeMirror, ReversedLoadsSlopeAndBatterGiveNegatedAnswers) {
    for (const MirrorCase& c : mirror_cases()) {
        SCOPED_TRACE(std::string(c.name) + ", slope " + num(c.site.slope) + ", batter " + num(c.site.batter) +
                     (c.soil_movement ? ", soil movement" : ""));
        const Response a = run_mirror(c, false);
        const Response b = run_mirror(c, true);
        ASSERT_EQ(a.value, 0);
        ASSERT_EQ(b.value, 0);
        for (std::size_t k = 0; k < c.loads.size(); ++k) {
            SCOPED_TRACE("load type " + std::to_string(c.loads[k].type));
            ASSERT_EQ(a.completion[k], 1);
            ASSERT_EQ(b.completion[k], 1);
            EXPECT_LE(mirror_gap(a.y[k], b.y[k]), kMirrorGap) << "deflection";
            EXPECT_LE(mirror_gap(a.M[k], b.M[k]), kMirrorGap) << "moment";
            EXPECT_LE(mirror_gap(a.V[k], b.V[k]), kMirrorGap) << "shear";
            EXPECT_LE(mirror_gap(a.p[k], b.p[k]), kMirrorGap) << "soil reaction";
        }
    }
}

}  // namespace
}  // namespace qorel::testing
