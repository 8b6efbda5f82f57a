// Whole lateral runs through ZUV: the load-case loop with the p-y models of the
// soil layers and the nonlinear bending stiffness of the pile sections. The
// results are read back from the plot records (Line 9a, 10 and 13) and checked
// against closed forms, an independent finite-difference solution, the statics
// of the pile, and the same pile run in the other unit system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "driver/run_driver.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// ---------------------------------------------------------------------------
// Units. The piles are described in US customary units; an SI run takes the
// same pile converted, and its results are converted back for comparison.

constexpr double kMetrePerInch = 0.0254;
constexpr double kKnPerLb = 4.4482216152605e-3;
constexpr double kKpaPerPsi = kKnPerLb / (kMetrePerInch * kMetrePerInch);
constexpr double kKpaPerPsf = kKpaPerPsi / 144.0;
constexpr double kKnM3PerPci = kKnPerLb / (kMetrePerInch * kMetrePerInch * kMetrePerInch);
constexpr double kKnM3PerPcf = kKnM3PerPci / 1728.0;

enum class Units { US, SI };

// Conversion of a US customary value into the unit the SI input takes.
struct Convert {
    Units u;
    bool si() const { return u == Units::SI; }
    double ft(double v) const { return si() ? v * 0.3048 : v; }                  // ft -> m
    double in_mm(double v) const { return si() ? v * 25.4 : v; }                 // in -> mm
    double in2_mm2(double v) const { return si() ? v * 645.16 : v; }             // in2 -> mm2
    double in4_mm4(double v) const { return si() ? v * std::pow(25.4, 4) : v; }  // in4 -> mm4
    double in_m(double v) const { return si() ? v * kMetrePerInch : v; }         // in -> m
    double psi(double v) const { return si() ? v * kKpaPerPsi : v; }             // psi -> kPa
    double psf(double v) const { return si() ? v * kKpaPerPsf : v; }             // psf -> kPa
    double pcf(double v) const { return si() ? v * kKnM3PerPcf : v; }            // pcf -> kN/m3
    double pci(double v) const { return si() ? v * kKnM3PerPci : v; }            // pci -> kN/m3
    double lb(double v) const { return si() ? v * kKnPerLb : v; }                // lb -> kN
    double lb_in(double v) const { return si() ? v * kKnPerLb / kMetrePerInch : v; }     // lb/in -> kN/m
    double in_lb(double v) const { return si() ? v * kKnPerLb * kMetrePerInch : v; }     // in-lb -> kN-m
    double lb_in2(double v) const { return si() ? v * kKnPerLb * kMetrePerInch * kMetrePerInch : v; }  // lb-in2 -> kN-m2
};

std::string num(double v) {
    std::ostringstream s;
    s << std::setprecision(12) << v;
    return s.str();
}

// ---------------------------------------------------------------------------
// Input files.

struct RunInput {
    Units units = Units::US;
    int increments = 100;
    int iterations = 100;
    std::string sections;  // from SECTIONS on
    std::string layers;    // from SOIL LAYERS on
    std::string loading;   // from LOADING on, without END
};

std::string input_text(const RunInput& r) {
    const bool si = r.units == Units::SI;
    std::string t = "QORELP10\nTITLE\nLateral run\n\n\n\n\nOPTIONS\n";
    t += si ? "Units SI\n" : "Units USCS\n";
    t += "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUseDistributedLoading NO\nUseSoilMovement NO\n";
    t += "NumberPileIncrements\n" + std::to_string(r.increments) + "\n";
    t += "IterationsLimit\n" + std::to_string(r.iterations) + "\n";
    t += si ? "MaxDeflectionLimit\n0.254\nConvergenceTolerance\n2.54e-7\n"
            : "MaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\n";
    t += "PrintSummaryOnly YES\nEND OPTIONS\n";
    return t + r.sections + r.layers + r.loading + "END\n";
}

// One section, 60 ft long, of a 24-in steel pipe with a 0.5-in wall (EI =
// 29e6 x 2549.3 = 7.39297e10 lb-in2), elastic (type 11) or elastic-plastic with
// the plastic moment `mp` in in-lb (type 12).
constexpr double kPipeEI = 29.0e6 * 2549.3;

std::string pipe_section(const Convert& c, double mp = 0.0) {
    std::string t = "SECTIONS\n1\n1\n";
    t += mp > 0.0 ? "12\n" + num(c.ft(60.0)) + "\n0.0\n0.0\n" : "11\n" + num(c.ft(60.0)) + "\n";
    t += "3\n" + num(c.psi(29.0e6)) + "\n";
    if (mp > 0.0) t += num(c.in_lb(mp)) + "\n" + num(c.in_lb(mp)) + "\n";
    t += num(c.in_mm(24.0)) + "\n" + num(c.in_mm(24.0)) + "\n" + num(c.in_mm(0.5)) + "\n" + num(c.in_mm(0.5)) + "\n";
    t += num(c.in2_mm2(36.91)) + "\n" + num(c.in2_mm2(36.91)) + "\n";
    t += num(c.in4_mm4(2549.3)) + "\n" + num(c.in4_mm4(2549.3)) + "\n";
    return t;
}

// One layer from the ground surface (the pile head) to 60 ft.
std::string one_layer(const Convert& c, int type, const std::string& top, const std::string& bottom) {
    return "SOIL LAYERS\n1\n" + std::to_string(type) + ", 0.0, " + num(c.ft(60.0)) + "\n" + top + bottom;
}

// Soft clay, 500 psf at the ground to 1000 psf at 60 ft, 55 pcf, eps50 0.01.
std::string soft_clay(const Convert& c) {
    return one_layer(c, 1, num(c.pcf(55.0)) + ", " + num(c.psf(500.0)) + ", 0.01\n",
                     num(c.pcf(55.0)) + ", " + num(c.psf(1000.0)) + ", 0.01\n");
}

struct HeadLoad {
    int type;        // pile-head load type
    double load1;    // shear (lb) for types 1 to 3
    double load2;    // moment (in-lb) for type 1, slope for type 2
    double axial;    // lb
};

std::string loading(const Convert& c, std::initializer_list<HeadLoad> cases) {
    std::string t = "LOADING\n" + std::to_string(cases.size()) + "\n";
    int k = 0;
    for (const HeadLoad& h : cases) {
        const double load2 = h.type == 1 ? c.in_lb(h.load2) : h.load2;
        t += std::to_string(++k) + ", " + std::to_string(h.type) + ", " + num(c.lb(h.load1)) + ", " + num(load2) + ", " +
             num(c.lb(h.axial)) + ", 1\n";
    }
    return t;
}

// ---------------------------------------------------------------------------
// Plot records read back, converted to US customary units.

struct Node {
    double x, y, M, V, p, EI;  // in, in, in-lb, lb, lb/in, lb-in2
};

struct CaseResult {
    int completion = -1;     // Line 9a
    std::vector<Node> nodes; // Line 10
    double top_v = 0, top_y = 0, max_m = 0, max_v = 0, rotation = 0;  // Line 13
};

struct LateralRun {
    int value = 0;
    std::vector<CaseResult> cases;
    std::string messages, report, plot;
};

std::vector<double> values_of(const std::string& record, int count) {
    std::istringstream in(record.substr(0, 104));
    std::vector<double> v(count);
    for (double& d : v) in >> d;
    return v;
}

LateralRun run_text(const std::string& text, Units units) {
    const auto r = testing::run_input(text);
    const Convert c{units};
    const double in = c.in_m(1.0), lb = c.lb(1.0), inlb = c.in_lb(1.0), lbin = c.lb_in(1.0), lbin2 = c.lb_in2(1.0);
    LateralRun out{r.value, {}, r.messages, r.report, r.plot};
    std::istringstream plot(r.plot);
    std::string line;
    std::size_t line13 = 0;
    while (std::getline(plot, line)) {
        if (line.size() < 105) continue;
        const std::string label = line.substr(104);
        if (label.rfind("Line 9a:", 0) == 0) {
            out.cases.emplace_back();
            out.cases.back().completion = static_cast<int>(values_of(line, 2)[1]);
        } else if (label.rfind("Line 10(", 0) == 0 && !out.cases.empty()) {
            const auto v = values_of(line, 6);
            out.cases.back().nodes.push_back({v[0] / in, v[1] / in, v[2] / inlb, v[3] / lb, v[4] / lbin, v[5] / lbin2});
        } else if (label.rfind("Line 13:", 0) == 0) {
            // written by the summary after the last case, one per case in order
            if (line13 >= out.cases.size()) continue;
            const auto v = values_of(line, 5);
            auto& k = out.cases[line13++];
            k.top_v = v[0] / lb;
            k.top_y = v[1] / in;
            k.max_m = v[2] / inlb;
            k.max_v = v[3] / lb;
            k.rotation = v[4];
        }
    }
    return out;
}

LateralRun run(const RunInput& input) { return run_text(input_text(input), input.units); }

// The node of the largest |M|.
const Node& max_moment_node(const CaseResult& k) {
    return *std::max_element(k.nodes.begin(), k.nodes.end(),
                             [](const Node& a, const Node& b) { return std::fabs(a.M) < std::fabs(b.M); });
}

// Statics of the whole pile: the soil reactions (trapezoid rule along the
// nodes) balance the head shear, and their moment about the head balances the
// head moment (the pile's own moment at node 1) and the moment of the axial
// load P (compression) carried from the head to the deflected tip.
void expect_balance(const CaseResult& k, double head_shear, double axial = 0.0) {
    double force = 0.0, moment = 0.0;
    for (std::size_t i = 0; i + 1 < k.nodes.size(); ++i) {
        const Node &a = k.nodes[i], &b = k.nodes[i + 1];
        const double h = b.x - a.x;
        force += 0.5 * h * (a.p + b.p);
        moment += 0.5 * h * (a.p * a.x + b.p * b.x);
    }
    const double length = k.nodes.back().x;
    EXPECT_NEAR(force, -head_shear, 1e-5 * std::fabs(head_shear)) << "sum of soil reactions";
    const double p_delta = axial * (k.nodes.front().y - k.nodes.back().y);
    EXPECT_NEAR(moment, k.nodes.front().M + p_delta, 1e-5 * std::fabs(head_shear) * length) << "moment of soil reactions";
}

const char* name(Units u) { return u == Units::US ? "US customary" : "SI"; }

// ---------------------------------------------------------------------------
// 1. The elastic 24-in pipe pile, 60 ft long, in soft clay under 10 kips.
//
// Hand check: at the head y50 = 2.5 x 0.01 x 24 = 0.6 in and pu = 3 c b = 250
// lb/in; at a deflection near 0.1 in the secant modulus of the Matlock curve
// down to a few feet is about 1000 lb/in2, and a long elastic pile on that
// modulus (beta = (1000 / (4 EI))^(1/4) = 0.0076 /in) deflects 2 H beta / Es =
// 0.15 in with its largest moment 0.3224 H / beta = 4.2e5 in-lb about 8.6 ft
// down. The reference values are those of an independent finite-difference
// solution of the same discrete pile (imaginary nodes, full matrix, the same
// Matlock curves and 100 increments, iterated to 1e-9 in).

struct SoftClayCase {
    const char* what;
    double ground;  // depth of the ground surface below the pile head (ft)
    double top_y;   // in
    double max_m;   // in-lb
    double max_m_depth;  // in below the head
};

TEST(LateralRuns, ElasticPipeInSoftClayConvergesToTheIndependentSolution) {
    const SoftClayCase cases[] = {
        {"head at the ground surface", 0.0, 0.1220898, 557750.0, 108.0},
        // 500 psf at 5 ft to 1000 psf at 60 ft; no soil above 5 ft
        {"head 5 ft above the ground surface", 5.0, 0.3934560, 1067444.0, 151.2},
    };
    for (const SoftClayCase& e : cases) {
        for (Units u : {Units::US, Units::SI}) {
            SCOPED_TRACE(std::string(e.what) + ", " + name(u));
            const Convert c{u};
            const std::string props = num(c.pcf(55.0)) + ", ";
            const std::string layers = "SOIL LAYERS\n1\n1, " + num(c.ft(e.ground)) + ", " + num(c.ft(60.0)) + "\n" +
                                       props + num(c.psf(500.0)) + ", 0.01\n" + props + num(c.psf(1000.0)) + ", 0.01\n";
            const LateralRun r = run({u, 100, 100, pipe_section(c), layers, loading(c, {{1, 10000.0, 0.0, 0.0}})});
            ASSERT_EQ(r.value, 0) << r.messages;
            EXPECT_NE(r.messages.find("The analysis ended normally. "), std::string::npos);
            ASSERT_EQ(r.cases.size(), 1u);
            const CaseResult& k = r.cases[0];
            EXPECT_EQ(k.completion, 1);
            ASSERT_EQ(k.nodes.size(), 101u);

            EXPECT_NEAR(k.top_y, e.top_y, 2e-3 * e.top_y);
            EXPECT_NEAR(k.nodes[0].y, k.top_y, 1e-6 * k.top_y);
            EXPECT_LT(k.rotation, 0.0);  // a positive shear gives a negative head slope
            const Node& peak = max_moment_node(k);
            EXPECT_NEAR(peak.M, e.max_m, 2e-3 * e.max_m);  // positive under a positive shear
            EXPECT_NEAR(peak.x, e.max_m_depth, 1e-6);
            EXPECT_NEAR(k.max_m, peak.M, 1e-6 * peak.M);
            EXPECT_NEAR(k.max_v, 10000.0, 1e-3);
            EXPECT_NEAR(k.nodes[0].V, 10000.0, 1e-3);
            // no soil reaction above the ground; below it the soil resists the deflection
            for (const Node& n : k.nodes) {
                if (n.x < 12.0 * e.ground) {
                    EXPECT_EQ(n.p, 0.0) << "x = " << n.x;
                } else if (n.y > 1e-3) {
                    EXPECT_LT(n.p, 0.0) << "x = " << n.x;
                }
            }
            // the tip is free: no moment, no shear
            EXPECT_NEAR(k.nodes.back().M, 0.0, 1e-6 * peak.M);
            EXPECT_NEAR(k.nodes.back().V, 0.0, 1e-3);
            expect_balance(k, 10000.0);
        }
    }
}

// A uniform soil movement of 1 in moves an unloaded pile with the soil: a rigid
// translation with no bending and no soil reaction.
TEST(LateralRuns, UniformSoilMovementTranslatesAnUnloadedPile) {
    for (Units u : {Units::US, Units::SI}) {
        SCOPED_TRACE(name(u));
        const Convert c{u};
        RunInput unloaded{u, 100, 100, pipe_section(c), soft_clay(c), loading(c, {{1, 0.0, 0.0, 0.0}})};
        const std::string movement = num(c.si() ? 25.4 : 1.0);  // in or mm
        unloaded.loading += "SOIL MOVEMENTS\n2\n1, 0.0, " + movement + "\n2, " + num(c.ft(60.0)) + ", " + movement + "\n";
        std::string text = input_text(unloaded);
        text.replace(text.find("UseSoilMovement NO"), 18, "UseSoilMovement ONE");
        const LateralRun r = run_text(text, u);
        ASSERT_EQ(r.value, 0) << r.messages;
        ASSERT_EQ(r.cases.size(), 1u);
        ASSERT_EQ(r.cases[0].nodes.size(), 101u);
        for (const Node& n : r.cases[0].nodes) {
            EXPECT_NEAR(n.y, 1.0, 1e-6) << "x = " << n.x;
            EXPECT_NEAR(n.M, 0.0, 1e-3) << "x = " << n.x;
            EXPECT_NEAR(n.p, 0.0, 1e-6) << "x = " << n.x;
        }
    }
}

// ---------------------------------------------------------------------------
// 2. The same pipe on an elastic subgrade of 200 pci: Es = k b = 4800 lb/in2,
// beta = (Es / (4 EI))^(1/4) = 0.011288 /in, beta L = 8.1 (a long pile).
// Hetenyi: free head y = 2 H beta / Es, slope -2 H beta^2 / Es, largest moment
// 0.3224 H / beta; fixed head y = H beta / Es and head moment -H / (2 beta).

TEST(LateralRuns, ElasticSubgradeReproducesTheLongPileClosedForms) {
    const double H = 10000.0, Es = 200.0 * 24.0;
    const double beta = std::pow(Es / (4.0 * kPipeEI), 0.25);
    for (Units u : {Units::US, Units::SI}) {
        SCOPED_TRACE(name(u));
        const Convert c{u};
        const std::string k = num(c.pcf(60.0)) + ", " + num(c.pci(200.0)) + "\n";
        const LateralRun r =
            run({u, 500, 100, pipe_section(c), one_layer(c, 16, k, k), loading(c, {{1, H, 0.0, 0.0}, {2, H, 0.0, 0.0}})});
        ASSERT_EQ(r.value, 0) << r.messages;
        ASSERT_EQ(r.cases.size(), 2u);
        const CaseResult &free = r.cases[0], &fixed = r.cases[1];
        EXPECT_EQ(free.completion, 1);
        EXPECT_EQ(fixed.completion, 1);

        EXPECT_NEAR(free.top_y, 2.0 * H * beta / Es, 2e-3 * 2.0 * H * beta / Es);
        EXPECT_NEAR(free.rotation, -2.0 * H * beta * beta / Es, 2e-3 * 2.0 * H * beta * beta / Es);
        EXPECT_NEAR(max_moment_node(free).M, 0.3224 * H / beta, 2e-3 * 0.3224 * H / beta);
        EXPECT_NEAR(free.max_m, 0.3224 * H / beta, 2e-3 * 0.3224 * H / beta);

        EXPECT_NEAR(fixed.top_y, H * beta / Es, 2e-3 * H * beta / Es);
        EXPECT_NEAR(fixed.rotation, 0.0, 1e-12);
        EXPECT_NEAR(fixed.nodes[0].M, -H / (2.0 * beta), 2e-3 * H / (2.0 * beta));
        EXPECT_NEAR(fixed.max_m, -H / (2.0 * beta), 2e-3 * H / (2.0 * beta));
        // The subgrade springs are linear: the reaction at every node is -Es y.
        for (const Node& n : free.nodes) ASSERT_NEAR(n.p, -Es * n.y, 1e-6 * Es * free.top_y + 1e-9) << "x = " << n.x;
        expect_balance(free, H);
        expect_balance(fixed, H);
    }
}

// ---------------------------------------------------------------------------
// 3. A layer of each built p-y model under the pipe, 10 kips at a free head:
// every run converges and ends normally in both unit systems, the soil
// reactions balance the head shear, and the SI run of the same pile gives the
// same response as the US customary run.

struct ModelCase {
    const char* model;
    int type;
    std::string (*layer)(const Convert&);
    double top_y;  // independent solution (in), 0 when not checked
};

std::string soft_clay_j(const Convert& c) {
    return one_layer(c, 2, num(c.pcf(55.0)) + ", " + num(c.psf(500.0)) + ", 0.01, 0.25\n",
                     num(c.pcf(55.0)) + ", " + num(c.psf(1000.0)) + ", 0.01, 0.5\n");
}

std::string stiff_clay_free_water(const Convert& c) {
    return one_layer(c, 3, num(c.pcf(62.4)) + ", " + num(c.psf(2000.0)) + ", 0.005, " + num(c.pci(1000.0)) + "\n",
                     num(c.pcf(62.4)) + ", " + num(c.psf(3000.0)) + ", 0.005, " + num(c.pci(1000.0)) + "\n");
}

// Curve at 60 ft: 1.5 times the curve at the ground.
std::string user_curves(const Convert& c) {
    auto curve = [&](double f) {
        std::string t = num(c.pcf(60.0)) + ", 4\n";
        const double y[] = {0.0, 0.5, 2.0, 10.0}, p[] = {0.0, 800.0, 1200.0, 1300.0};
        for (int i = 0; i < 4; ++i) t += num(c.in_m(y[i])) + ", " + num(c.lb_in(f * p[i])) + "\n";
        return t;
    };
    return one_layer(c, 17, curve(1.0), curve(1.5));
}

std::string elastic_subgrade(const Convert& c) {
    const std::string k = num(c.pcf(60.0)) + ", " + num(c.pci(200.0)) + "\n";
    return one_layer(c, 16, k, k);
}

TEST(LateralRuns, EveryBuiltSoilModelConvergesInBothUnitSystems) {
    const ModelCase cases[] = {
        {"soft clay", 1, soft_clay, 0.1220898},
        {"soft clay with J", 2, soft_clay_j, 0.0},
        {"stiff clay with free water", 3, stiff_clay_free_water, 0.0},
        // the deflections stay on the first segment of the curves: the
        // independent solution is linear and exact (0.10503202 in)
        {"user-input p-y curves", 17, user_curves, 0.10503202},
        {"elastic subgrade", 16, elastic_subgrade, 0.0},
    };
    for (const ModelCase& m : cases) {
        SCOPED_TRACE(m.model);
        CaseResult result[2];
        for (Units u : {Units::US, Units::SI}) {
            SCOPED_TRACE(name(u));
            const Convert c{u};
            const LateralRun r = run({u, 100, 100, pipe_section(c), m.layer(c), loading(c, {{1, 10000.0, 0.0, 0.0}})});
            ASSERT_EQ(r.value, 0) << r.messages;
            ASSERT_EQ(r.cases.size(), 1u);
            const CaseResult& k = r.cases[0];
            EXPECT_EQ(k.completion, 1);
            EXPECT_GT(k.top_y, 0.0);
            EXPECT_LT(k.top_y, 1.0);
            EXPECT_GT(k.max_m, 0.0);
            if (m.top_y > 0.0) {
                EXPECT_NEAR(k.top_y, m.top_y, 2e-3 * m.top_y);
            }
            expect_balance(k, 10000.0);
            result[u == Units::SI] = k;
        }
        EXPECT_NEAR(result[1].top_y, result[0].top_y, 2e-4 * result[0].top_y);
        EXPECT_NEAR(result[1].max_m, result[0].max_m, 2e-4 * result[0].max_m);
        EXPECT_NEAR(result[1].rotation, result[0].rotation, 2e-4 * std::fabs(result[0].rotation));
    }
}

// ---------------------------------------------------------------------------
// 4. Nonlinear bending stiffness. The pipe in soft clay, 10 kips at the head,
// elastic moments up to 5.8e5 in-lb (free head: 5.58e5 at 9 ft; fixed head:
// -5.77e5 at the head).

// The node's (curvature, |moment|) lies on the elastic-perfectly-plastic line:
// EI below the elastic value only where |M| has reached the plastic moment of
// the node's section (`mp_at` of the depth in inches, 0 for an elastic
// section). The deflection tolerance bounds the moment at a hinge only loosely
// where the curvature is small: `tolerance` is relative to Mp.
template <typename MpAt>
void expect_elastic_plastic(const CaseResult& k, MpAt mp_at, bool fixed_head, double tolerance = 2e-3) {
    int yielded = 0;
    for (std::size_t i = 0; i < k.nodes.size(); ++i) {
        const Node& n = k.nodes[i];
        const bool softened = n.EI < kPipeEI * (1.0 - 1e-6);
        // The head's stiffness also serves the node below it in the solver pass.
        if (i == 1) {
            EXPECT_NEAR(n.EI, k.nodes[0].EI, 1e-6 * kPipeEI);
            if (fixed_head) continue;
        }
        const double mp = mp_at(n.x);
        if (softened) {
            ++yielded;
            EXPECT_GT(mp, 0.0) << "node " << i + 1 << " of an elastic section softened";
            EXPECT_NEAR(std::fabs(n.M), mp, tolerance * mp) << "node " << i + 1;
        } else {
            EXPECT_NEAR(n.EI, kPipeEI, 1e-6 * kPipeEI) << "node " << i + 1;
            if (mp > 0.0) {
                EXPECT_LT(std::fabs(n.M), mp * (1.0 + 1e-3)) << "node " << i + 1;
            }
        }
    }
    EXPECT_GE(yielded, 1);
}

TEST(LateralRuns, ElasticPlasticSectionSoftensOnlyWhereTheMomentReachesMp) {
    struct EPCase {
        const char* what;
        double mp;       // in-lb
        HeadLoad load;
        int first_node;  // first node that yields (1-based)
    };
    const EPCase cases[] = {
        {"free head, hinge below the ground", 5.0e5, {1, 10000.0, 0.0, 0.0}, 15},
        {"free head, lower Mp", 4.0e5, {1, 10000.0, 0.0, 0.0}, 12},
        {"fixed head, hinge at the head", 5.0e5, {2, 10000.0, 0.0, 0.0}, 1},
    };
    for (const EPCase& e : cases) {
        SCOPED_TRACE(e.what);
        CaseResult result[2];
        for (Units u : {Units::US, Units::SI}) {
            SCOPED_TRACE(name(u));
            const Convert c{u};
            // The secant iteration on a plastic hinge converges slowly (up to about 200 passes).
            const LateralRun r = run({u, 100, 500, pipe_section(c, e.mp), soft_clay(c), loading(c, {e.load})});
            ASSERT_EQ(r.value, 0) << r.messages;
            ASSERT_EQ(r.cases.size(), 1u);
            const CaseResult& k = r.cases[0];
            EXPECT_EQ(k.completion, 1);
            expect_elastic_plastic(k, [&](double) { return e.mp; }, e.load.type == 2);
            const auto first = std::find_if(k.nodes.begin(), k.nodes.end(),
                                            [](const Node& n) { return n.EI < kPipeEI * (1.0 - 1e-6); });
            EXPECT_EQ(first - k.nodes.begin() + 1, e.first_node);
            EXPECT_NEAR(std::fabs(k.max_m), e.mp, 2e-3 * e.mp);
            expect_balance(k, 10000.0);
            result[u == Units::SI] = k;
        }
        EXPECT_NEAR(result[1].top_y, result[0].top_y, 2e-4 * result[0].top_y);
    }
}

// A head moment above Mp has no equilibrium: the head rotates without bound,
// and the case ends without solution instead of reporting a result.
TEST(LateralRuns, HeadMomentAboveMpHasNoSolution) {
    const Convert c{Units::US};
    const LateralRun r = run({Units::US, 100, 500, pipe_section(c, 5.0e5), soft_clay(c),
                              loading(c, {{1, 0.0, 6.0e5, 0.0}, {1, 0.0, 4.9e5, 0.0}})});
    EXPECT_EQ(r.value, -500) << r.messages;
    ASSERT_EQ(r.cases.size(), 2u);
    EXPECT_EQ(r.cases[0].completion, 0);
    EXPECT_NE(r.messages.find("The analysis ended due to runtime error No. 9."), std::string::npos);
    // just below Mp the pile stays elastic
    EXPECT_EQ(r.cases[1].completion, 1);
    for (const Node& n : r.cases[1].nodes) ASSERT_NEAR(n.EI, kPipeEI, 1e-6 * kPipeEI);
    EXPECT_NEAR(r.cases[1].nodes[0].M, 4.9e5, 1.0);
}

// Two sections: the elastic pipe down to 20 ft over the same pipe with Mp =
// 2e4 in-lb. Only nodes of the lower section soften, where their moment
// reaches its Mp; the upper section stays elastic under moments up to 5.6e5.
TEST(LateralRuns, OnlyTheElasticPlasticSectionOfAPileSoftens) {
    const Convert c{Units::US};
    const std::string pipe = "3\n29000000.0\n";
    const std::string dims = "24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n";
    const std::string sections = "SECTIONS\n2\n1\n11\n20.0\n" + pipe + dims + "2\n12\n40.0\n0.0\n0.0\n" + pipe +
                                 "20000.0\n20000.0\n" + dims;
    const LateralRun r = run({Units::US, 100, 500, sections, soft_clay(c), loading(c, {{1, 10000.0, 0.0, 0.0}})});
    ASSERT_EQ(r.value, 0) << r.messages;
    ASSERT_EQ(r.cases.size(), 1u);
    // the node at 20 ft belongs to the upper section
    expect_elastic_plastic(r.cases[0], [](double x) { return x > 240.0 ? 20000.0 : 0.0; }, false, 2e-2);
    expect_balance(r.cases[0], 10000.0);
}

// A case gives the same results whether it runs alone or after other cases:
// nothing of an earlier case (deflections of the imaginary nodes above the
// head included) steers the stiffness update of the next.
TEST(LateralRuns, ACaseAfterOtherCasesGivesTheResultsOfTheCaseAlone) {
    const Convert c{Units::US};
    auto pile = [&](std::string cases) {
        return RunInput{Units::US, 100, 500, pipe_section(c, 5.0e5), soft_clay(c), std::move(cases)};
    };
    const auto alone = testing::run_input(input_text(pile(loading(c, {{1, 10000.0, 0.0, 0.0}}))));
    const auto after = testing::run_input(input_text(
        pile(loading(c, {{2, 10000.0, 0.0, 0.0}, {1, 0.0, 3.0e5, 50000.0}, {1, 10000.0, 0.0, 0.0}}))));
    ASSERT_EQ(alone.value, 0) << alone.messages;
    ASSERT_EQ(after.value, 0) << after.messages;
    auto records = [](const std::string& plot, int skip_cases) {
        std::istringstream in(plot);
        std::string line, out;
        int cases = 0;
        while (std::getline(in, line)) {
            if (line.find("Line 9a:") != std::string::npos) ++cases;
            if (cases > skip_cases && line.find("Line 10(") != std::string::npos) out += line + "\n";
        }
        return out;
    };
    const std::string last = records(after.plot, 2);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last, records(alone.plot, 0));
}

// A 30-in section given by its own moment-EI curves at 0 and 200 kips. The
// stored curves are read back from the Line 5b records (moment and EI in kips
// in US customary runs); every node's (curvature, moment) = (|M| / EI, |M|)
// must lie on the node's curve, linear in the thrust between the two levels.
struct Curve {
    std::vector<double> moment, curvature;  // in-lb, 1/in
};

std::map<int, Curve> stored_curves(const std::string& plot, const Convert& c) {
    std::map<int, Curve> curves;
    std::istringstream in(plot);
    std::string line;
    const double table_moment = c.si() ? 1.0 / c.in_lb(1.0) : 1000.0;  // table unit -> in-lb
    while (std::getline(in, line)) {
        if (line.size() < 105 || line.compare(104, 8, "Line 5b ") != 0) continue;
        const auto v = values_of(line, 3);
        const int t = std::stoi(line.substr(line.find("AxLd#=") + 6));
        curves[t].moment.push_back(v[0] * table_moment);
        curves[t].curvature.push_back(v[2] * c.in_m(1.0));  // 1/m -> 1/in
    }
    return curves;
}

// Secant stiffness M(phi) / phi of a stored curve; the last moment is held beyond its end.
double secant(const Curve& k, double phi) {
    const auto& c = k.curvature;
    const auto& m = k.moment;
    if (phi <= c.front()) return m[1] / c[1];
    if (phi >= c.back()) return m.back() / phi;
    const std::size_t p = std::upper_bound(c.begin(), c.end(), phi) - c.begin();
    return (m[p - 1] + (phi - c[p - 1]) * (m[p] - m[p - 1]) / (c[p] - c[p - 1])) / phi;
}

std::string curve_section(const Convert& c) {
    auto curve = [&](double thrust, std::initializer_list<std::pair<double, double>> points) {
        std::string t = num(c.lb(thrust)) + "\n" + std::to_string(points.size()) + "\n";
        for (const auto& [moment, ei] : points) t += num(c.in_lb(moment)) + "\n" + num(c.lb_in2(ei)) + "\n";
        return t;
    };
    return "SECTIONS\n1\n1\n13\n" + num(c.ft(60.0)) + "\n0.0\n" + num(c.in_mm(30.0)) + "\n2\n" +
           curve(0.0, {{0.0, 1.2e11}, {3.0e5, 1.0e11}, {6.0e5, 6.0e10}, {1.0e6, 3.0e10}}) +
           curve(200000.0, {{0.0, 1.3e11}, {4.0e5, 1.1e11}, {8.0e5, 7.0e10}, {1.2e6, 3.5e10}});
}

TEST(LateralRuns, SectionGivenByItsCurvesTakesItsStiffnessFromThem) {
    for (Units u : {Units::US, Units::SI}) {
        for (double axial : {0.0, 100000.0}) {
            SCOPED_TRACE(std::string(name(u)) + ", axial load " + num(axial));
            const Convert c{u};
            const LateralRun r = run({u, 100, 100, curve_section(c), soft_clay(c), loading(c, {{1, 10000.0, 0.0, axial}})});
            ASSERT_EQ(r.value, 0) << r.messages;
            ASSERT_EQ(r.cases.size(), 1u);
            const CaseResult& k = r.cases[0];
            EXPECT_EQ(k.completion, 1);
            const auto curves = stored_curves(r.plot, c);
            ASSERT_EQ(curves.size(), 2u);
            const double f = axial / 200000.0;  // position between the two thrust levels
            double lowest = 1e300;
            // node 2 carries the head's stiffness; the tip has no curvature
            for (std::size_t i = 2; i + 1 < k.nodes.size(); ++i) {
                const Node& n = k.nodes[i];
                const double phi = std::fabs(n.M) / n.EI;
                const double e0 = secant(curves.at(1), phi), e1 = secant(curves.at(2), phi);
                ASSERT_NEAR(n.EI, e0 + f * (e1 - e0), 1e-3 * n.EI) << "node " << i + 1;
                lowest = std::min(lowest, n.EI);
            }
            EXPECT_NEAR(k.nodes[1].EI, k.nodes[0].EI, 1e-6 * k.nodes[0].EI);
            // the bent nodes are well down the curves, below the second input point's EI
            EXPECT_LT(lowest, 0.8 * (1.0e11 + f * 0.1e11));
            expect_balance(k, 10000.0, axial);
        }
    }
}

// ---------------------------------------------------------------------------
// 5. Calls of ZUV one after the other in the same process, as a front end
// makes them: each run writes the plot file of the same run made afresh,
// whatever the runs before it left in the model (curves and thrust list of a
// curve-given section, node capacities of an elastic-plastic one, the other
// unit system).

std::string plot_of_call_in_same_process(const std::string& input) {
    const std::string dir = testing::temp_dir();
    testing::write_file(dir + "/input.qin", input);
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    testing::collect_run_input(dir);
    const int value = ZUV(10002, 1);
    std::filesystem::current_path(before);
    EXPECT_EQ(value, 0);
    return testing::read_file(dir + "/out-plot.txt");
}

TEST(LateralRuns, RunsInOneProcessGiveTheResultsOfFreshRuns) {
    const Convert us{Units::US}, si{Units::SI};
    const std::string inputs[] = {
        input_text({Units::US, 100, 100, curve_section(us), soft_clay(us), loading(us, {{1, 10000.0, 0.0, 100000.0}})}),
        input_text({Units::SI, 100, 500, pipe_section(si, 5.0e5), soft_clay(si), loading(si, {{2, 10000.0, 0.0, 0.0}})}),
        input_text({Units::US, 100, 100, pipe_section(us), soft_clay(us), loading(us, {{1, 10000.0, 0.0, 0.0}})}),
        input_text({Units::SI, 100, 100, pipe_section(si), elastic_subgrade(si), loading(si, {{2, 10000.0, 0.0, 0.0}})}),
        input_text({Units::US, 100, 500, pipe_section(us, 4.0e5), user_curves(us), loading(us, {{1, 10000.0, 0.0, 0.0}})}),
    };
    reset_model();
    int k = 0;
    for (const std::string& input : inputs) {
        SCOPED_TRACE("run " + std::to_string(++k));
        const std::string again = plot_of_call_in_same_process(input);
        const auto fresh = testing::run_input(input);  // resets the model
        ASSERT_EQ(fresh.value, 0) << fresh.messages;
        EXPECT_EQ(again, fresh.plot);
        // the next call starts from what this fresh run left
    }
}

// p-y curves printed at requested depths before the load cases (on nodes of
// their own, the grid rebuilt after them) leave the solution unchanged.
TEST(LateralRuns, PrintedCurvesLeaveTheSolutionUnchanged) {
    const std::string with = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/py_curves_five_soils_us.qin");
    std::string without = with;
    without.replace(without.find("PrintPYCurves YES"), 17, "PrintPYCurves NO");
    const std::size_t depths = without.find("DEPTHS OF PRINTED P-Y CURVES");
    ASSERT_NE(depths, std::string::npos);
    without.erase(depths, without.find("END\n", depths) - depths);
    const auto a = testing::run_input(with), b = testing::run_input(without);
    ASSERT_EQ(a.value, 0) << a.messages;
    ASSERT_EQ(b.value, 0) << b.messages;
    ASSERT_NE(a.plot.find("Line 7:"), std::string::npos);
    EXPECT_EQ(b.plot.find("Line 7:"), std::string::npos);
    auto solution = [](const std::string& plot) {
        std::istringstream in(plot);
        std::string line, out;
        while (std::getline(in, line))
            if (line.find("Line 10(") != std::string::npos || line.find("Line 13:") != std::string::npos) out += line + "\n";
        return out;
    };
    EXPECT_FALSE(solution(a.plot).empty());
    EXPECT_EQ(solution(a.plot), solution(b.plot));
}

}  // namespace
}  // namespace qorel
