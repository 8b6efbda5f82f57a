// Pile buckling: trial thrusts, the hyperbolic fit worked by hand, the buckling
// load of a long elastic pile in a constant subgrade through the engine's own
// fit (sqrt(Es EI) with a free head, 2 sqrt(Es EI) with the rotation held), the
// structural limit of Pmax, and the runs without a point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/pile_buckling.hpp"
#include "analyses/special_fixture.hpp"

namespace qorel {
namespace {

using namespace qorel::testing;

void set_points(std::initializer_list<std::pair<double, double>> pts) {
    auto& t = model().buckling_trials;
    int p = 0;
    for (auto [P, y] : pts) {
        ++p;
        t.BucklingThrust(p) = P;
        t.BucklingYtop(p) = y;
    }
    t.i_Num_Buckling_Points = p;
}

TEST(BucklingTrials, ThrustsUpToPmaxAndASingleTrialAtZero) {
    for (int k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(fn_Buckling_Trial_Thrust(k, 5, 400.0), 100.0 * (k - 1));
    EXPECT_EQ(fn_Buckling_Trial_Thrust(1, 1, 400.0), 0.0);
}

TEST(BucklingFit, HandWorkedPointsSignChangeAndNegativeSlope) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<double, double>> points;
        int used;
        double capacity;
    };
    const Case cases[] = {
        // x = 0.02, 0.05; z = 0.0002, 0.00025: a = 0.00005 / 0.03 = 1/600, capacity 600
        {"three points", {{0, 0.10}, {100, 0.12}, {200, 0.15}}, 3, 600.0},
        // the head deflection changes sign at point 4: points 1..3 only
        {"sign change", {{0, 0.10}, {100, 0.12}, {200, 0.15}, {300, -0.2}, {400, 0.5}, {500, 0.6}}, 3, 600.0},
        // z falls as x grows: a < 0, no asymptote (never a negative capacity)
        {"negative slope", {{0, 0.10}, {100, 0.20}, {200, 0.25}}, 3, 0.0},
    };
    for (const Case& c : cases) {
        reset_model();
        set_points(c.points);
        double fitted = -1.0, r2 = -1.0;
        EXPECT_EQ(Fit_Buckling_Hyperbola(fitted, r2), c.used) << c.name;
        EXPECT_NEAR(fitted, c.capacity, 1e-9) << c.name;
        EXPECT_GE(r2, 0.0) << c.name;
    }
    reset_model();
    set_points({{0, 0.10}, {100, 0.12}, {200, 0.15}});
    double fitted = 0.0, r2 = 0.0;
    Fit_Buckling_Hyperbola(fitted, r2);
    EXPECT_NEAR(model().buckling_trials.rd_Buckling_Fit_b, 0.0002 - 0.02 / 600.0, 1e-15);
    EXPECT_NEAR(r2, 1.0, 1e-12);  // two pairs lie on their line
}

class PileBuckling : public ::testing::Test {
protected:
    void SetUp() override {
        set_up_special_pile();
        auto& b = model().buckling;
        b.i_Buckling_BC = 0;
        b.rd_Buckling_Shear = 1000.0;
        b.i_Buckling_Num_Loads = 8;
        model().load_cases.i_Number_of_Load_Cases = 1;
    }
    static double fitted_capacity() { return 1.0 / model().buckling_trials.rd_Buckling_Fit_a; }
};

// Head deflection of a semi-infinite beam-column EI y'''' + P y'' + Es y = 0 under
// the head shear V, with a free head (M = 0) or the rotation held (y'(0) = 0):
// y = e^(-a x)(A cos g x + B sin g x), a^2 = (sqrt(Es/EI) - P/(2EI))/2,
// g^2 = (sqrt(Es/EI) + P/(2EI))/2, V = EI y'''(0) + P y'(0). The deflection grows
// without bound as P approaches sqrt(Es EI) (free head) or 2 sqrt(Es EI) (held).
double closed_form_head_deflection(double V, double P, bool held) {
    const double EI = kSpecialEI, lam2 = std::sqrt(kSpecialEs / EI);
    const double a = std::sqrt((lam2 - P / (2 * EI)) / 2), g = std::sqrt((lam2 + P / (2 * EI)) / 2);
    // coefficients of A and B in y''(0), y'(0) and V
    const double m11 = a * a - g * g, m12 = -2 * a * g;
    const double s11 = -a, s12 = g;
    const double v11 = EI * (3 * a * g * g - a * a * a) + P * s11, v12 = EI * (3 * a * a * g - g * g * g) + P * s12;
    const double r11 = held ? s11 : m11, r12 = held ? s12 : m12;  // the second head condition
    return -r12 * V / (r11 * v12 - r12 * v11);
}

TEST_F(PileBuckling, LongElasticPileBucklesAtTheClosedFormLoads) {
    struct Case {
        const char* name;
        int head;       // 0 shear and moment, 1 shear and slope
        double factor;  // P_cr / sqrt(Es EI)
    };
    const double root = std::sqrt(kSpecialEs * kSpecialEI);  // 2.236e7 lb
    for (const Case& c : {Case{"free head", 0, 1.0}, Case{"rotation held", 1, 2.0}}) {
        const bool held = c.head == 1;
        const double p_cr = c.factor * root;
        // the closed form buckles at P_cr: the head deflection grows without bound
        EXPECT_GT(std::fabs(closed_form_head_deflection(1000.0, 0.999999 * p_cr, held) / closed_form_head_deflection(1000.0, 0.0, held)),
                  20.0)
            << c.name;
        SetUp();
        auto& m = model();
        m.buckling.i_Buckling_BC = c.head;
        m.buckling.rd_Buckling_Max_Compression = 0.9 * p_cr;
        Pile_Buckling_Analysis();
        ASSERT_EQ(m.status.i_Run_Status, 0) << c.name << report().contents();
        auto& t = m.buckling_trials;
        ASSERT_EQ(t.i_Num_Buckling_Points, 8) << c.name;
        const double engine = 1.0 / t.rd_Buckling_Fit_a;
        // the asymptote lies above Pmax: the capacity is Pmax, the last thrust reached
        EXPECT_DOUBLE_EQ(t.rd_Buckling_Capacity, m.buckling.rd_Buckling_Max_Compression) << c.name;
        const std::string rep = report().contents();
        EXPECT_NE(rep.find("Axial Buckling capacity is limited by the axial structural capacity of the \npile.\n"), std::string::npos);
        EXPECT_NE(rep.find("Axial Buckling capacity is limited by the peak axial thrust reached in the \n"), std::string::npos);
        EXPECT_NE(m.io.plot.contents().find("Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept\n"),
                  std::string::npos);
        EXPECT_EQ(m.load_cases.i_Number_of_Load_Cases, 1);

        // the same fit through the closed-form deflections at the same thrusts
        for (int p = 1; p <= 8; ++p) t.BucklingYtop(p) = closed_form_head_deflection(1000.0, t.BucklingThrust(p), held);
        double fitted = 0.0, r2 = 0.0;
        ASSERT_EQ(Fit_Buckling_Hyperbola(fitted, r2), 8) << c.name;
        EXPECT_NEAR(engine, fitted, 0.02 * fitted) << c.name;
        // the fit estimates P_cr (the held head's square-root growth reads 13 % high)
        EXPECT_NEAR(engine, p_cr, 0.15 * p_cr) << c.name;
    }
}

TEST_F(PileBuckling, OneTrialRunsAtZeroThrustWithoutAFit) {
    auto& m = model();
    m.buckling.i_Buckling_Num_Loads = 1;
    m.buckling.rd_Buckling_Max_Compression = 1.0e6;
    m.buckling_trials.rd_Buckling_Fit_a = 7.0;  // an earlier run's fit must not be reported
    Pile_Buckling_Analysis();
    ASSERT_EQ(m.status.i_Run_Status, 0) << report().contents();
    EXPECT_EQ(m.buckling_trials.i_Num_Buckling_Points, 1);
    EXPECT_EQ(m.buckling_trials.BucklingThrust(1), 0.0);
    EXPECT_EQ(m.buckling_trials.rd_Buckling_Fit_a, 0.0);
    EXPECT_EQ(m.buckling_trials.rd_Buckling_Capacity, 0.0);  // the last thrust reached
}

TEST_F(PileBuckling, NoPointWritesRuntimeError47AndTheZeroRecord) {
    auto& m = model();
    m.options.i_Iterations_Limit = 3;
    m.buckling.rd_Buckling_Max_Compression = 1.0e6;
    Pile_Buckling_Analysis();
    EXPECT_EQ(m.status.i_Run_Status, 247);
    EXPECT_NE(report().contents().find("**** Runtime Error No. 47 ****"), std::string::npos);
    EXPECT_EQ(m.io.plot.contents(), "    0  0.0000000E+00  0.0000000E+00" + std::string(69, ' ') +
                                        "Line 18: Number of buckling points computed, Vtop, Mtop\n");
}

// A head-condition code outside 0..2 defines no pile-head fixity: no trial is
// solved on whatever head values an earlier analysis left, and the run ends with
// the no-point error that asks for the buckling control data to be revised.
TEST_F(PileBuckling, UndefinedHeadConditionSolvesNoTrial) {
    for (int code : {-1, 3, 4, 7}) {
        SetUp();
        auto& m = model();
        m.buckling.i_Buckling_BC = code;
        m.buckling.rd_Buckling_Max_Compression = 1.0e5;
        // head values left by an earlier analysis (a pushover step)
        m.head.rd_Head_y = 2.0;
        m.head.rd_Head_M = 0.0;
        Pile_Buckling_Analysis();
        EXPECT_EQ(m.status.i_Run_Status, 247) << code;
        EXPECT_EQ(m.buckling_trials.i_Num_Buckling_Points, 0) << code;
        EXPECT_EQ(msg().contents().find("Computing lateral response of pile buckling trial"), std::string::npos) << code;
        EXPECT_NE(report().contents().find("**** Runtime Error No. 47 ****"), std::string::npos) << code;
        EXPECT_EQ(report().contents().find("Hyperbolic Fit"), std::string::npos) << code;
    }
}

TEST_F(PileBuckling, PmaxAboveTheAxialCapacityIsLoweredWithWarning356) {
    auto& m = model();
    // a concrete section 1 (stiffness from the section table); no thrust levels:
    // the bending stiffness of the section stays
    m.sections(1).i_Section_Type = 0;
    m.sections(1).NomAxialCompCapacity = 5.0e6;
    m.mei.NomMomentCapacity(1, 1) = 1.0e7;
    m.thrusts.i_Number_of_Thrusts = 0;
    m.buckling.i_Buckling_Num_Loads = 3;
    m.buckling.rd_Buckling_Max_Compression = 1.0e7;
    Pile_Buckling_Analysis();
    ASSERT_EQ(m.status.i_Run_Status, 0) << report().contents();
    EXPECT_EQ(m.buckling.rd_Buckling_Max_Compression, 5.0e6);
    EXPECT_EQ(m.buckling_trials.BucklingThrust(3), 5.0e6);
    EXPECT_EQ(m.warnings.i_Warning_Count(356), 1);
    EXPECT_NE(report().contents().find("% of the plastic moment capacity of pile section 1\n"), std::string::npos);
}

}  // namespace
}  // namespace qorel
