// The finite-difference solver pass and the nodal response against closed
// forms of a long elastic pile on a constant soil modulus (Hetenyi's beam on an
// elastic foundation, with and without axial load), the five pile-head load
// types, a uniform distributed load, the statics of the solution, the tip
// shear, the change measures and the singular head system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "solver/nodal_response.hpp"
#include "solver/solver_pass.hpp"
#include "support/pile_model.hpp"

namespace qorel {
namespace {

// The pile of the closed-form checks: EI = 1e10 lb-in2, Es = 4000 lb/in2,
// L = 1200 in, 500 increments (beta = (Es / 4EI)^(1/4) = 0.0177828 /in,
// beta L = 21: a long pile; beta h = 0.043).
constexpr double kEI = 1e10;
constexpr double kEs = 4000.0;
constexpr double kLength = 1200.0;
constexpr int kIncrements = 500;
const double kBeta = std::pow(kEs / (4.0 * kEI), 0.25);

void set_up_pile(int increments = kIncrements, double es = kEs) {
    testing::uniform_pile_model(kLength, increments, kEI, es);
}

void head(HeadCondition type, double load1, double load2, double axial = 0.0) {
    auto& h = model().head;
    h.i_Type_BC = code_of(type);
    h.rd_Axial_Load = axial;
    switch (type) {
        case HeadCondition::ShearMoment: h.rd_Head_V = load1; h.rd_Head_M = load2; break;
        case HeadCondition::ShearSlope: h.rd_Head_V = load1; h.rd_Head_S = load2; break;
        case HeadCondition::ShearRotStiffness: h.rd_Head_V = load1; h.rd_Head_R = load2; break;
        case HeadCondition::DeflectionMoment: h.rd_Head_y = load1; h.rd_Head_M = load2; break;
        case HeadCondition::DeflectionSlope: h.rd_Head_y = load1; h.rd_Head_S = load2; break;
    }
}

// One pass (the system is linear for fixed moduli) and the response of every node.
void solve() {
    Solve_Pile_Deflections(1);
    ASSERT_EQ(model().status.i_Run_Status, 0);
    for (int i = 1; i <= model().grid.i_Number_of_Nodes; ++i) Compute_Nodal_Response(i);
}

double max_moment() {
    double best = 0.0;
    for (int i = 1; i <= model().grid.i_Number_of_Nodes; ++i)
        if (std::fabs(model().nodes.MAtNode(i)) > std::fabs(best)) best = model().nodes.MAtNode(i);
    return best;
}

void expect_close(double actual, double expected, double rel, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << what;
}

// Head response of a semi-infinite beam-column on an elastic foundation,
// EI y'''' + P y'' + k y = 0, y = e^(-a x) (A cos g x + B sin g x) with
// a^2 = (sqrt(k/EI) - P/(2EI)) / 2 and g^2 = (sqrt(k/EI) + P/(2EI)) / 2, from
// the head moment M = EI y''(0) and shear V = EI y'''(0) + P y'(0).
struct HeadResponse {
    double y, slope;
};
HeadResponse beam_column(double V, double M, double P) {
    const double lam2 = std::sqrt(kEs / kEI);
    const double a = std::sqrt((lam2 - P / (2 * kEI)) / 2), g = std::sqrt((lam2 + P / (2 * kEI)) / 2);
    // y'' (0) = (a^2 - g^2) A - 2 a g B;  y'(0) = -a A + g B;
    // y'''(0) = (3 a g^2 - a^3) A + (3 a^2 g - g^3) B
    const double m11 = kEI * (a * a - g * g), m12 = kEI * (-2 * a * g);
    const double v11 = kEI * (3 * a * g * g - a * a * a) + P * (-a), v12 = kEI * (3 * a * a * g - g * g * g) + P * g;
    const double det = m11 * v12 - m12 * v11;
    const double A = (M * v12 - m12 * V) / det, B = (m11 * V - M * v11) / det;
    return {A, -a * A + g * B};
}

constexpr double kTol = 0.002;  // 0.2 % at 500 increments

TEST(SolverPass, FreeHeadShearOnLongElasticPile) {
    // y0 = 2 V beta / Es, slope -2 V beta^2 / Es, Mmax = 0.3224 V / beta at x = pi / (4 beta)
    set_up_pile();
    const double V = 10000.0;
    head(HeadCondition::ShearMoment, V, 0.0);
    solve();
    const auto& m = model();
    expect_close(m.nodes.YAtNode(1), 2 * V * kBeta / kEs, kTol, "head deflection");
    expect_close(m.response.rd_Head_Slope, -2 * V * kBeta * kBeta / kEs, kTol, "head slope");
    expect_close(max_moment(), V / kBeta * std::exp(-Pi / 4) * std::sin(Pi / 4), kTol, "maximum moment");
    expect_close(m.nodes.VAtNode(1), V, kTol, "head shear");
    EXPECT_NEAR(m.nodes.MAtNode(1), 0.0, 1e-6 * V / kBeta);
    EXPECT_EQ(m.head.rd_Head_V, V);  // load type 1 writes nothing back
}

TEST(SolverPass, FiveLoadTypesAgreeWithTheClosedForms) {
    // Reference head state of each row: V, M, y, slope of the semi-infinite beam.
    const double V = 10000.0, M = 2.0e5, Rr = 5.0e8;
    const HeadResponse vm = beam_column(V, M, 0.0);
    const HeadResponse fixed = {V * kBeta / kEs, 0.0};  // y0 = V beta / Es, M0 = -V / (2 beta)
    // M = Rr S: S = -2 V beta^2 / (Es + 4 beta^3 Rr), y0 = 2 V beta / Es + 2 beta^2 Rr S / Es
    const double s3 = -2 * V * kBeta * kBeta / (kEs + 4 * std::pow(kBeta, 3) * Rr);
    const double y3 = 2 * V * kBeta / kEs + 2 * kBeta * kBeta * Rr * s3 / kEs;
    struct Row {
        const char* name;
        HeadCondition type;
        double load1, load2;
        double y, slope, shear, moment;
    };
    const Row rows[] = {
        {"type 1: shear and moment", HeadCondition::ShearMoment, V, M, vm.y, vm.slope, V, M},
        {"type 2: shear and zero slope (fixed head)", HeadCondition::ShearSlope, V, 0.0, fixed.y, 0.0, V, -V / (2 * kBeta)},
        {"type 3: shear and rotational restraint", HeadCondition::ShearRotStiffness, V, Rr, y3, s3, V, Rr * s3},
        {"type 4: deflection and moment", HeadCondition::DeflectionMoment, vm.y, M, vm.y, vm.slope, V, M},
        {"type 5: deflection and zero slope", HeadCondition::DeflectionSlope, fixed.y, 0.0, fixed.y, 0.0, V, -V / (2 * kBeta)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        set_up_pile();
        head(r.type, r.load1, r.load2);
        solve();
        const auto& m = model();
        expect_close(m.nodes.YAtNode(1), r.y, kTol, "head deflection");
        if (r.slope != 0.0) {
            expect_close(m.response.rd_Head_Slope, r.slope, kTol, "head slope");
        } else {
            EXPECT_NEAR(m.response.rd_Head_Slope, 0.0, 1e-9);
        }
        expect_close(m.nodes.VAtNode(1), r.shear, kTol, "head shear");
        expect_close(m.nodes.MAtNode(1), r.moment, kTol, "head moment");
        // the quantities the load type does not prescribe are written back
        if (r.type == HeadCondition::DeflectionMoment || r.type == HeadCondition::DeflectionSlope) {
            expect_close(m.head.rd_Head_V, r.shear, kTol, "written-back shear");
            EXPECT_EQ(m.nodes.YAtNode(1), r.load1);
        }
        if (r.type == HeadCondition::ShearSlope || r.type == HeadCondition::ShearRotStiffness ||
            r.type == HeadCondition::DeflectionSlope) {
            expect_close(m.head.rd_Head_M, r.moment, kTol, "written-back moment");
        }
        if (r.type == HeadCondition::DeflectionSlope) {
            EXPECT_EQ(m.response.rd_Head_Slope, r.load2);
        }
    }
}

TEST(SolverPass, DeflectionAndRotatedSlopeOfAShearCaseGiveBackItsShearAndMoment) {
    // A shear-and-moment case (with axial load), then a deflection-and-slope
    // case given its head deflection and slope: the same discrete pile, so the
    // head shear and moment come back to rounding, and both stay within 0.2 %
    // of the closed form.
    const double V = 10000.0, M = 2.0e5, P = 1.0e6;
    set_up_pile();
    head(HeadCondition::ShearMoment, V, M, P);
    solve();
    const double y1 = model().nodes.YAtNode(1), s1 = model().response.rd_Head_Slope;
    const HeadResponse vm = beam_column(V, M, P);
    expect_close(y1, vm.y, kTol, "head deflection of the shear case");
    expect_close(s1, vm.slope, kTol, "head slope of the shear case");

    set_up_pile();
    head(HeadCondition::DeflectionSlope, y1, s1, P);
    solve();
    const auto& m = model();
    EXPECT_EQ(m.nodes.YAtNode(1), y1);
    EXPECT_EQ(m.response.rd_Head_Slope, s1);
    expect_close(m.nodes.MAtNode(1), M, 1e-9, "head moment");
    expect_close(m.head.rd_Head_M, M, 1e-9, "written-back moment");
    expect_close(m.nodes.VAtNode(1), V, 1e-9, "head shear");
    expect_close(m.head.rd_Head_V, V, 1e-9, "written-back shear");
}

TEST(SolverPass, AxialCompressionAndTensionOnABeamColumn) {
    // P = +-2e6 lb changes the head deflection by about 8 % either way.
    const double V = 10000.0;
    for (const double P : {2.0e6, -2.0e6}) {
        SCOPED_TRACE(P);
        set_up_pile();
        head(HeadCondition::ShearMoment, V, 0.0, P);
        solve();
        const HeadResponse ref = beam_column(V, 0.0, P);
        expect_close(model().nodes.YAtNode(1), ref.y, kTol, "head deflection");
        expect_close(model().response.rd_Head_Slope, ref.slope, kTol, "head slope");
        expect_close(model().nodes.VAtNode(1), V, kTol, "head shear with the axial part");
    }
    // compression softens the pile, tension stiffens it
    EXPECT_GT(beam_column(V, 0.0, 2.0e6).y, 2 * V * kBeta / kEs * 1.05);
    EXPECT_LT(beam_column(V, 0.0, -2.0e6).y, 2 * V * kBeta / kEs * 0.95);
}

TEST(SolverPass, UniformDistributedLoadTranslatesAFreePileRigidly) {
    // W = 10 lb/in on every node, the tip included: y = W / Es = 0.0025 in everywhere, no moment.
    set_up_pile();
    for (int i = 1; i <= kIncrements + 1; ++i) model().nodes.QAtNode(i) = 10.0;
    head(HeadCondition::ShearMoment, 0.0, 0.0);
    solve();
    for (int i = 1; i <= kIncrements + 1; ++i) {
        ASSERT_NEAR(model().nodes.YAtNode(i), 0.0025, 0.0025 * kTol) << "node " << i;
        ASSERT_NEAR(model().nodes.MAtNode(i), 0.0, 1e-3) << "node " << i;
    }
}

TEST(SolverPass, SoilReactionsBalanceTheHeadShear) {
    // sum of p dx over the pile (trapezoids, half lengths at the ends) = -V
    set_up_pile();
    const double V = 10000.0;
    head(HeadCondition::ShearMoment, V, 0.0);
    solve();
    const auto& m = model();
    const double h = m.grid.rd_Increment_Length;
    double reaction = 0.0;
    for (int i = 1; i <= kIncrements + 1; ++i) {
        const double w = (i == 1 || i == kIncrements + 1) ? h / 2 : h;
        reaction += -m.nodes.EsAtNode(i) * m.nodes.YAtNode(i) * w;
    }
    EXPECT_NEAR(reaction, -V, V * kTol);
}

TEST(SolverPass, DeflectionsScaleLinearlyAndTheNodeBelowTheTipIsOnTheLine) {
    set_up_pile(100);
    head(HeadCondition::ShearMoment, 1000.0, 0.0);
    Solve_Pile_Deflections(1);
    const double y1 = model().nodes.YAtNode(1), y50 = model().nodes.YAtNode(50);
    set_up_pile(100);
    head(HeadCondition::ShearMoment, 3000.0, 0.0);
    Solve_Pile_Deflections(1);
    const auto& y = model().nodes.YAtNode;
    EXPECT_NEAR(y(1), 3 * y1, 1e-12 * std::fabs(y1));
    EXPECT_NEAR(y(50), 3 * y50, 1e-9 * std::fabs(y1));
    EXPECT_DOUBLE_EQ(y(102) - y(101), y(101) - y(100));
    EXPECT_EQ(model().nodes.EIAtNode(2), model().nodes.EIAtNode(1));
}

TEST(SolverPass, ChangeMeasuresOfSuccessivePasses) {
    set_up_pile(100);
    auto& s = model().solver;
    head(HeadCondition::ShearMoment, 1000.0, 0.0);
    Solve_Pile_Deflections(1);
    // the largest change is at the head: reported at node 2; first pass Delta = dYmax
    EXPECT_EQ(s.i_Node_dYmax, 2);
    EXPECT_DOUBLE_EQ(s.dYmax, std::fabs(model().nodes.YAtNode(1)));
    EXPECT_DOUBLE_EQ(s.rd_Delta_dYmax, s.dYmax);
    const double first = s.dYmax;
    Solve_Pile_Deflections(2);  // same moduli: nothing changes
    EXPECT_EQ(s.dYmax, 0.0);
    EXPECT_DOUBLE_EQ(s.rd_Delta_dYmax, first);
    head(HeadCondition::ShearMoment, 500.0, 0.0);
    Solve_Pile_Deflections(3);
    EXPECT_NEAR(s.dYmax, first / 2, 1e-12);
}

TEST(SolverPass, TipShearFromTheCurveWithTheSignOfTheTipDeflection) {
    // Curve (0, 0), (0.01, 100), (0.02, 150) lb; the pass reads the previous tip deflection.
    struct Row {
        double y_tip;
        double shear;
    };
    const Row rows[] = {
        {0.005, 50.0},    // interpolated in the first segment
        {0.015, 125.0},   // second segment
        {0.05, 150.0},    // beyond the last point: the last force
        {-0.015, -125.0}, // a negative tip deflection: the same magnitude, negative
    };
    for (const Row& r : rows) {
        set_up_pile(100);
        auto& m = model();
        m.options.b_UseTipShear = true;
        m.tip_shear.i_Number_of_TipShear_Points = 3;
        m.tip_shear.TipShear_y(1) = 0.0;
        m.tip_shear.TipShear_y(2) = 0.01;
        m.tip_shear.TipShear_y(3) = 0.02;
        m.tip_shear.TipShear_V(1) = 0.0;
        m.tip_shear.TipShear_V(2) = 100.0;
        m.tip_shear.TipShear_V(3) = 150.0;
        m.nodes.YAtNode(101) = r.y_tip;
        head(HeadCondition::ShearMoment, 1000.0, 0.0);
        Solve_Pile_Deflections(1);
        EXPECT_DOUBLE_EQ(m.head.rd_Tip_Shear, r.shear) << r.y_tip;
        Compute_Nodal_Response(101);
        EXPECT_EQ(m.nodes.VAtNode(101), m.head.rd_Tip_Shear);
        EXPECT_EQ(m.nodes.MAtNode(101), 0.0);
    }
}

TEST(SolverPass, OnePointTipShearCurveKeepsItsForceAgainstTheTipDeflection) {
    // Curve of one point (0.01 in, 100 lb): beyond it the force is 100 lb; below
    // it the force of the previous pass is kept, always resisting the tip deflection.
    struct Row {
        double previous_shear, y_tip, shear;
    };
    const Row rows[] = {
        {0.0, -0.05, -100.0},    // beyond the point, negative tip deflection
        {-100.0, -0.005, -100.0}, // below the point: kept, still against the deflection
        {-100.0, 0.005, 100.0},   // below the point, tip moved to the other side
        {0.0, 0.005, 0.0},        // below the point from the start of the case: none
    };
    for (const Row& r : rows) {
        set_up_pile(100);
        auto& m = model();
        m.options.b_UseTipShear = true;
        m.tip_shear.i_Number_of_TipShear_Points = 1;
        m.tip_shear.TipShear_y(1) = 0.01;
        m.tip_shear.TipShear_V(1) = 100.0;
        head(HeadCondition::ShearMoment, 1000.0, 0.0);
        m.head.rd_Tip_Shear = r.previous_shear;
        m.nodes.YAtNode(101) = r.y_tip;
        Solve_Pile_Deflections(2);
        EXPECT_DOUBLE_EQ(m.head.rd_Tip_Shear, r.shear) << r.previous_shear << " " << r.y_tip;
    }
}

TEST(SolverPass, ShortStubTipShearBalancesTheHeadShear) {
    // A pile with soil springs only on its lowest five increments, and a
    // constant tip shear of 1000 lb (the tip deflected positively in the pass
    // before) against a head shear of 1000 lb. The pile is in equilibrium when
    // the head shear equals the tip shear plus the resultant of the soil
    // reactions, Vhead = Vt + sum of Es y h (half weights at the two end nodes,
    // the trapezoid of the difference system): here the tip carries the whole
    // head shear and the soil reactions sum to nothing. A tip shear acting the
    // wrong way would leave the soil a resultant of twice the head shear.
    set_up_pile(100, 0.0);
    auto& m = model();
    m.options.b_UseTipShear = true;
    m.tip_shear.i_Number_of_TipShear_Points = 2;
    m.tip_shear.TipShear_y(1) = 0.0;
    m.tip_shear.TipShear_y(2) = 1e-9;
    m.tip_shear.TipShear_V(1) = 1000.0;
    m.tip_shear.TipShear_V(2) = 1000.0;
    for (int i = 1; i <= 101; ++i) m.nodes.EsAtNode(i) = i > 95 ? 1000.0 : 0.0;
    m.nodes.YAtNode(101) = 1.0;
    head(HeadCondition::ShearMoment, 1000.0, 0.0);
    Solve_Pile_Deflections(1);
    EXPECT_EQ(m.status.i_Run_Status, 0);
    EXPECT_DOUBLE_EQ(m.head.rd_Tip_Shear, 1000.0);
    for (int i = 1; i <= 101; ++i) Compute_Nodal_Response(i);
    EXPECT_NEAR(m.nodes.VAtNode(1), 1000.0, 1.0);
    const double h = m.grid.rd_Increment_Length;
    double soil = 0.0;  // resultant of the soil reactions, in the direction of the deflection
    for (int i = 1; i <= 101; ++i) soil += (i == 1 || i == 101 ? 0.5 : 1.0) * m.nodes.EsAtNode(i) * m.nodes.YAtNode(i) * h;
    EXPECT_NEAR(m.nodes.VAtNode(1) - soil, m.head.rd_Tip_Shear, 1e-6 * 1000.0) << "soil resultant " << soil;
    // the springs do work: the tip moved through them
    EXPECT_GT(std::fabs(m.nodes.YAtNode(96)), 0.1);
}

TEST(SolverPass, SingularHeadSystemStopsWithRuntimeError11AndKeepsThePreviousPass) {
    // No soil at all: a free pile under a head shear has no equilibrium; with
    // uniform EI the recursion gives A = 1, E = 2 exactly and the second pivot
    // of the head system is exactly zero.
    set_up_pile(100, 0.0);
    auto& m = model();
    for (int i = 1; i <= 101; ++i) m.nodes.YAtNode(i) = 0.5;
    m.solver.dYmax = 0.25;
    head(HeadCondition::ShearMoment, 1000.0, 0.0);
    Solve_Pile_Deflections(1);
    EXPECT_EQ(m.status.i_Run_Status, 211);
    EXPECT_EQ(m.nodes.YAtNode(1), 0.5);
    EXPECT_EQ(m.nodes.YAtNode(50), 0.5);
    EXPECT_EQ(m.solver.dYmax, 0.25);

    const std::string rep = m.io.report.contents();
    const std::string expected_start =
        "\n\n**** Runtime Error No. 11 ****\n\n"
        "Problem:  Solution failed due to small pivot value in Gauss solver.\n"
        "          Node number = 2\n"
        "          Pivot value =  0.00000E+00\n\n"
        "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
        "          Reduce the load on the pile and repeat the analysis.\n"
        "          You may also consider increasing pile diameter or pile length.\n\n\n"
        "[A] matrix \n\n"
        // row 1 as it stands: 1, -c, 0, c, -1 with c = 2
        "A[1,1] =   1.0000E+00     A[1,2] =  -2.0000E+00     A[1,3] =   0.0000E+00     A[1,4] =   2.0000E+00     "
        "A[1,5] =  -1.0000E+00     \n";
    EXPECT_EQ(rep.substr(0, expected_start.size()), expected_start);
    EXPECT_NE(rep.find("\n\n\n{b} vector \n\nb{1} = "), std::string::npos);
    EXPECT_NE(rep.find("\n\n\n{x} vector \n\nx{1} = "), std::string::npos);
    const std::string messages = m.io.msg.contents();
    EXPECT_NE(messages.find("Problem:  Solution failed due to small pivot value.\n"), std::string::npos);
}

TEST(GaussSolve, SolvesWithoutRowExchangeAndLeavesTheSolutionOnFailure) {
    reset_model();
    model().io.report.to_memory();
    model().io.msg.to_memory();
    HeadMatrix a;
    HeadVector b, x;
    // 2x + y = 5, x + 3y = 10 -> x = 1, y = 3 (column-major storage)
    a(1) = 2.0; a(2) = 1.0; a(6) = 1.0; a(7) = 3.0;
    b(1) = 5.0; b(2) = 10.0;
    ASSERT_TRUE(Gauss_Solve(a, b, x, 2));
    EXPECT_DOUBLE_EQ(x(1), 1.0);
    EXPECT_DOUBLE_EQ(x(2), 3.0);
    // a zero first pivot fails although the system is regular (no row exchange)
    HeadMatrix z;
    HeadVector c;
    z(2) = 1.0; z(6) = 1.0;
    c(1) = 1.0; c(2) = 1.0;
    EXPECT_FALSE(Gauss_Solve(z, c, x, 2));
    EXPECT_EQ(model().status.i_Run_Status, 211);
    EXPECT_DOUBLE_EQ(x(1), 1.0);  // the previous solution stays
    EXPECT_NE(model().io.report.contents().find("          Node number = 1\n"), std::string::npos);
}


// The five-point difference equations of every node with the head and tip
// conditions, assembled as one dense system over y(-1) .. y(n+2) and solved by
// elimination with partial pivoting: the tip-to-head recursion of the pass must
// give the same deflections for stiffness, soil modulus and load that vary
// from node to node, with axial load and tip shear.
std::vector<double> dense_deflections(HeadCondition type, double P, double vt) {
    const auto& m = model();
    const int n = m.grid.i_Number_of_Nodes;
    const double h = m.grid.rd_Increment_Length, h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    const auto& hd = m.head;
    const int size = n + 4;                       // unknowns y(-1) .. y(n+2)
    auto col = [](int node) { return node + 1; };  // y(-1) in column 0
    auto R = [&](int j) { return j < 1 ? m.nodes.EIAtNode(1) : j > n ? m.nodes.EIAtNode(n) : m.nodes.EIAtNode(j); };
    std::vector<std::vector<double>> a(size, std::vector<double>(size + 1, 0.0));
    int row = 0;
    // Node rows: (M(m-1) - 2M(m) + M(m+1)) + P h^2 y'' + k h^4 y = W h^4, M(j) h^2 = R(j)(y(j-1) - 2y(j) + y(j+1)).
    for (int node = 1; node <= n; ++node, ++row) {
        const double w[3] = {1.0, -2.0, 1.0};
        for (int d = -1; d <= 1; ++d)
            for (int e = -1; e <= 1; ++e) a[row][col(node + d + e)] += w[d + 1] * R(node + d) * w[e + 1];
        for (int e = -1; e <= 1; ++e) a[row][col(node + e)] += P * h2 * w[e + 1];
        a[row][col(node)] += m.nodes.EsAtNode(node) * h4;
        a[row][size] = m.nodes.QAtNode(node) * h4;
    }
    // Tip: zero moment and the shear Vt.
    a[row][col(n - 1)] = 1.0; a[row][col(n)] = -2.0; a[row][col(n + 1)] = 1.0; ++row;
    a[row][col(n + 2)] = R(n) / (2 * h3); a[row][col(n + 1)] = -2 * R(n) / (2 * h3) + P / (2 * h);
    a[row][col(n - 1)] = 2 * R(n) / (2 * h3) - P / (2 * h); a[row][col(n - 2)] = -R(n) / (2 * h3);
    a[row][size] = vt; ++row;
    // Head: the two conditions of the load type.
    const double r1 = R(1);
    auto shear_row = [&](double V) {
        a[row][col(3)] = r1 / (2 * h3); a[row][col(2)] = -2 * r1 / (2 * h3) + P / (2 * h);
        a[row][col(0)] = 2 * r1 / (2 * h3) - P / (2 * h); a[row][col(-1)] = -r1 / (2 * h3);
        a[row][size] = V; ++row;
    };
    auto moment_row = [&](double M) {
        a[row][col(0)] = r1 / h2; a[row][col(1)] = -2 * r1 / h2; a[row][col(2)] = r1 / h2;
        a[row][size] = M; ++row;
    };
    auto slope_row = [&](double S) {
        a[row][col(2)] = 1 / (2 * h); a[row][col(0)] = -1 / (2 * h);
        a[row][size] = S; ++row;
    };
    auto deflection_row = [&](double y) { a[row][col(1)] = 1.0; a[row][size] = y; ++row; };
    switch (type) {
        case HeadCondition::ShearMoment: shear_row(hd.rd_Head_V); moment_row(hd.rd_Head_M); break;
        case HeadCondition::ShearSlope: shear_row(hd.rd_Head_V); slope_row(hd.rd_Head_S); break;
        case HeadCondition::ShearRotStiffness:  // M - Rr S = 0
            shear_row(hd.rd_Head_V);
            a[row][col(0)] = r1 / h2 + hd.rd_Head_R / (2 * h); a[row][col(1)] = -2 * r1 / h2;
            a[row][col(2)] = r1 / h2 - hd.rd_Head_R / (2 * h); ++row;
            break;
        case HeadCondition::DeflectionMoment: deflection_row(hd.rd_Head_y); moment_row(hd.rd_Head_M); break;
        case HeadCondition::DeflectionSlope: deflection_row(hd.rd_Head_y); slope_row(hd.rd_Head_S); break;
    }
    for (int k = 0; k < size; ++k) {
        int p = k;
        for (int i = k + 1; i < size; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
        std::swap(a[k], a[p]);
        for (int i = k + 1; i < size; ++i) {
            const double f = a[i][k] / a[k][k];
            for (int j = k; j <= size; ++j) a[i][j] -= f * a[k][j];
        }
    }
    std::vector<double> y(size);
    for (int i = size - 1; i >= 0; --i) {
        double s = a[i][size];
        for (int j = i + 1; j < size; ++j) s -= a[i][j] * y[j];
        y[i] = s / a[i][i];
    }
    return y;
}

TEST(SolverPass, RecursionAgreesWithTheDenseDifferenceSystemForVaryingProperties) {
    struct Row {
        HeadCondition type;
        double load1, load2, axial;
    };
    const Row rows[] = {
        {HeadCondition::ShearMoment, 20000.0, 3.0e6, 0.0},
        {HeadCondition::ShearMoment, -15000.0, 1.0e6, 4.0e5},
        {HeadCondition::ShearSlope, 20000.0, -0.002, 2.0e5},
        {HeadCondition::ShearSlope, 20000.0, 0.0, -3.0e5},
        {HeadCondition::ShearRotStiffness, 20000.0, 8.0e8, 3.0e5},
        {HeadCondition::DeflectionMoment, 0.4, 2.0e6, 3.0e5},
        {HeadCondition::DeflectionSlope, 0.4, -0.003, 3.0e5},
        {HeadCondition::DeflectionSlope, 0.4, 0.0, 0.0},
    };
    for (const Row& r : rows) {
        set_up_pile(40);
        auto& m = model();
        const int n = 41;
        for (int i = 1; i <= n; ++i) {
            m.nodes.EIAtNode(i) = kEI * (1.0 + 0.6 * std::sin(0.37 * i) + (i > 20 ? 0.8 : 0.0));
            m.nodes.EsAtNode(i) = i < 4 ? 0.0 : kEs * (0.2 + 0.05 * i);
            m.nodes.QAtNode(i) = i < 15 ? 40.0 * std::cos(0.5 * i) : 0.0;
        }
        m.options.b_UseTipShear = true;
        m.tip_shear.i_Number_of_TipShear_Points = 2;
        m.tip_shear.TipShear_y(1) = 0.0;
        m.tip_shear.TipShear_y(2) = 1.0;
        m.tip_shear.TipShear_V(1) = 0.0;
        m.tip_shear.TipShear_V(2) = 5000.0;
        m.nodes.YAtNode(n) = -0.01;  // previous tip deflection: Vt = -50 lb
        head(r.type, r.load1, r.load2, r.axial);
        Solve_Pile_Deflections(1);
        ASSERT_EQ(m.status.i_Run_Status, 0);
        EXPECT_DOUBLE_EQ(m.head.rd_Tip_Shear, -50.0);
        const std::vector<double> y = dense_deflections(r.type, r.axial, m.head.rd_Tip_Shear);
        double scale = 0.0;
        for (double v : y) scale = std::max(scale, std::fabs(v));
        const double tol = 1e-8 * scale;
        EXPECT_NEAR(m.solver.rd_Y_Above_Head_2, y[0], tol) << "type " << code_of(r.type);
        EXPECT_NEAR(m.solver.rd_Y_Above_Head_1, y[1], tol) << "type " << code_of(r.type);
        for (int i = 1; i <= n + 1; ++i) EXPECT_NEAR(m.nodes.YAtNode(i), y[i + 1], tol) << "type " << code_of(r.type) << " node " << i;
    }
}

}  // namespace
}  // namespace qorel
