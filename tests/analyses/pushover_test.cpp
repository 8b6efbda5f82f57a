// Pushover analysis of a long elastic pile in a constant subgrade: the head
// shear against the closed forms (pinned head V = 2 EI beta^3 y, fixed head
// V = 4 EI beta^3 y), the step sequences, the table of both head conditions,
// stale maxima of an earlier run and the failure that writes no results.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/pushover.hpp"
#include "analyses/special_fixture.hpp"
#include "core/format.hpp"

namespace qorel {
namespace {

using namespace qorel::testing;

class Pushover : public ::testing::Test {
protected:
    void SetUp() override {
        set_up_special_pile();
        set_up_pushover_steps();
    }
};

TEST_F(Pushover, LogarithmicArithmeticAndSingleStepSequences) {
    auto& p = model().pushover;
    p.rd_Pushover_Min_Deflection = 0.1;
    p.rd_Pushover_Max_Deflection = 1.0;
    p.i_Pushover_Distribution = 0;
    const double expected[] = {0.1, 0.4876, 0.7143, 0.8752, 1.0};
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(fn_Pushover_Deflection(k, 5), expected[k - 1], 5e-5) << k;
    p.i_Pushover_Distribution = 1;
    p.rd_Pushover_Min_Deflection = 0.0;
    for (int k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(fn_Pushover_Deflection(k, 5), 0.25 * (k - 1)) << k;
    EXPECT_DOUBLE_EQ(fn_Pushover_Deflection(1, 1), 0.0);
}

TEST_F(Pushover, PinnedAndFixedHeadShearsFollowTheClosedForms) {
    auto& m = model();
    m.pushover.i_Pushover_BC = 2;
    // a previous run's larger maxima must not survive
    m.pushover_steps.PushoverMaxM(1) = 1.0e20;
    m.pushover_steps.PushoverXMaxV(3) = 1.0e20;
    Pushover_Analysis();
    ASSERT_EQ(m.status.i_Run_Status, 0) << report().contents();
    const auto& st = m.pushover_steps;
    EXPECT_EQ(st.i_Num_Pinned_Steps, 2);
    EXPECT_EQ(st.i_Num_Fixed_Steps, 2);
    const double b = special_beta();
    const double y[] = {0.05, 0.1, 0.05, 0.1};
    for (int k = 1; k <= 4; ++k) {
        const double stiffness = (k <= 2 ? 2.0 : 4.0) * kSpecialEI * b * b * b;
        EXPECT_DOUBLE_EQ(st.PushoverTopY(k), y[k - 1]) << k;
        EXPECT_NEAR(st.PushoverTopV(k), stiffness * y[k - 1], 0.01 * stiffness * y[k - 1]) << k;
    }
    // pinned head: Mmax = 0.3224 V / beta at pi / (4 beta) = 23.5 in; fixed head: 2 EI beta^2 y at the head
    EXPECT_NEAR(st.PushoverMaxM(1), 0.3224 * st.PushoverTopV(1) / b, 0.01 * 0.3224 * st.PushoverTopV(1) / b);
    EXPECT_NEAR(st.PushoverXMaxM(1), 3.14159265 / (4.0 * b), 3.0);
    EXPECT_NEAR(st.PushoverMaxM(3), 2.0 * kSpecialEI * b * b * 0.05, 0.01 * 2.0 * kSpecialEI * b * b * 0.05);
    EXPECT_EQ(st.PushoverXMaxM(3), 0.0);
    EXPECT_EQ(st.PushoverXMaxV(3), 0.0);  // the head shear is the largest
    EXPECT_TRUE(m.options.b_PrintSummaryOnly);

    const std::string rep = report().contents();
    EXPECT_NE(rep.find("Number of push-over steps                              =            2\n"), std::string::npos) << rep;
    EXPECT_NE(rep.find("Pushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to \n"), std::string::npos);
    EXPECT_NE(rep.find("-------- ---------- ---------- ---------- ---------- ---------- ---------- ----------\n"), std::string::npos);
    EXPECT_NE(rep.find("    2     Pin-head "), std::string::npos);
    EXPECT_NE(rep.find("    3    Fixed-head"), std::string::npos);
    const std::string plot = m.io.plot.contents();
    EXPECT_EQ(plot.substr(0, 15), "    2    2    2");
    EXPECT_NE(plot.find("\n    3    5"), std::string::npos);
    EXPECT_NE(plot.find("X Mmax(ft), X MaxV(ft\n"), std::string::npos);
}

TEST_F(Pushover, NarrowLayoutHasSixColumnsFourBlanksApart) {
    auto& m = model();
    m.options.b_PrintNarrowReport = true;
    Pushover_Analysis();
    EXPECT_NE(report().contents().find("--------    ----------    ----------    ----------    ----------    ----------\n"), std::string::npos)
        << report().contents();
}

TEST_F(Pushover, IterationLimitWritesError248AndNoResults) {
    auto& m = model();
    m.options.i_Iterations_Limit = 3;
    Pushover_Analysis();
    EXPECT_EQ(m.status.i_Run_Status, 248);
    EXPECT_NE(report().contents().find("**** Runtime Error No. 248 ****"), std::string::npos);
    EXPECT_EQ(report().contents().find("Results of Push-over Analysis"), std::string::npos);
    EXPECT_EQ(m.io.plot.contents(), "");
}

// A head-condition code outside 0..2 names neither fixity: no step is solved, so
// "Line 16" never counts steps that no "Line 17" record and no table row follow.
TEST_F(Pushover, UndefinedHeadConditionSolvesNoStep) {
    for (int code : {-1, 3, 7}) {
        SetUp();
        auto& m = model();
        m.pushover.i_Pushover_BC = code;
        Pushover_Analysis();
        EXPECT_EQ(m.status.i_Run_Status, 0) << code;
        EXPECT_EQ(m.pushover_steps.i_Num_Pinned_Steps + m.pushover_steps.i_Num_Fixed_Steps, 0) << code;
        EXPECT_EQ(msg().contents().find("Computing pile response for pushover case"), std::string::npos) << code;
        const std::string plot = m.io.plot.contents();
        EXPECT_EQ(plot.substr(0, 15), "    0    0" + fmt::integer(code, 5)) << code;
        EXPECT_EQ(plot.find("Line 17:"), std::string::npos) << code;
    }
}

TEST_F(Pushover, LrfdRunWritesTheLoadTypeTablesEveryStepAndAppliesNoLoad) {
    auto& m = model();
    m.options.b_UseLRFD = true;
    m.units.c_Unit_Force_per_Length = "lb/in";
    auto& g = m.lrfd_groups;
    g.i_Number_of_Lrfd_Loads = 1;
    g.i_LrfdLoad_Type(1) = 5;
    g.i_LrfdLoad_Num_DistPoints(1) = 2;
    g.XLrfdDistLoad(2, 1) = 1200.0;
    g.LrfdDistLoad(1, 1) = 100.0;
    g.LrfdDistLoad(2, 1) = 100.0;
    m.nodes.QAtNode.fill(100.0);  // a distributed load left by the last combination
    Pushover_Analysis();
    ASSERT_EQ(m.status.i_Run_Status, 0);
    const std::string rep = report().contents();
    int tables = 0;
    for (auto at = rep.find("due to Wind Loads"); at != std::string::npos; at = rep.find("due to Wind Loads", at + 1)) ++tables;
    EXPECT_EQ(tables, 2);
    // the head alone is pushed: pinned head V = 2 EI beta^3 y
    const double b = special_beta();
    EXPECT_NEAR(m.pushover_steps.PushoverTopV(1), 2.0 * kSpecialEI * b * b * b * 0.05, 0.01 * 2.0 * kSpecialEI * b * b * b * 0.05);
}

TEST_F(Pushover, HeadBeyondTheDeflectionLimitAfterTenPassesIsError248) {
    auto& m = model();
    m.options.rd_Max_Deflection_Limit = 0.01;  // below the prescribed head deflections
    m.options.rd_Convergence_Tolerance = -1.0;  // never converged
    Pushover_Analysis();
    EXPECT_EQ(m.status.i_Run_Status, 248);
    EXPECT_NE(report().contents().find("The limit on iterations has been reached in computing pile pushover analysis. "), std::string::npos);
    EXPECT_EQ(m.pushover_steps.i_Num_Pinned_Steps, 0);
}

}  // namespace
}  // namespace qorel
