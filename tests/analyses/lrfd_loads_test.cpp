// LRFD factored loads, thrust levels and the distributed loads at the nodes,
// hand-worked on small load groups and combinations set directly in the model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "echo/lrfd_factored_loads.hpp"
#include "solver/lrfd_distributed_loads.hpp"

namespace qorel {
namespace {

void set_group(int g, int type, double h, double m, double p) {
    auto& grp = model().lrfd_groups;
    grp.i_LrfdLoad_Type(g) = type;
    grp.LrfdLoad_H(g) = h;
    grp.LrfdLoad_M(g) = m;
    grp.LrfdLoad_P(g) = p;
}

void set_combination(int c, double dl, double ll, double phi_m, const std::string& name) {
    auto& cmb = model().lrfd_combinations;
    cmb.LrfdLoadFactor(1, c) = dl;
    cmb.LrfdLoadFactor(2, c) = ll;
    cmb.LrfdPhiMoment(c) = phi_m;
    cmb.LrfdPhiShear(c) = 0.75;
    cmb.LrfdCombinationName(c) = name;
}

class LrfdLoads : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model();
        report().to_memory();
        auto& m = model();
        m.units.IUNITS = static_cast<int>(UnitCode::USCustomary);
        m.units.c_Unit_Length = "in";
        m.units.c_Unit_Force_per_Length = "lb/in";
        // DL: H 1000 lb, M 2000 in-lb, P 100000 lb; LL: H 500, M 0, P 50000
        m.lrfd_groups.i_Number_of_Lrfd_Loads = 2;
        set_group(1, 1, 1000.0, 2000.0, 100000.0);
        set_group(2, 2, 500.0, 0.0, 50000.0);
        m.lrfd_combinations.i_Number_of_Lrfd_Combinations = 3;
        set_combination(1, 1.25, 1.75, 0.9, "Strength I");
        set_combination(2, 0.9, 0.0, 0.9, "Strength I min");
        set_combination(3, 1.25, 1.75, 0.9, "Strength I again");
    }
    static std::string out() { return report().contents(); }
};

TEST_F(LrfdLoads, FactoredLoadsThrustLevelsAndIndices) {
    auto& m = model();
    m.thrusts.AxialThrust(5) = 77.0;  // a level of the reader's list that must not survive
    Echo_LRFD_Loads();
    const auto& f = m.lrfd_factored;
    // V1 = 1.25(1000) + 1.75(500) = 2125; M1 = 1.25(2000) = 2500; P1 = 1.25(100000) + 1.75(50000) = 212500
    EXPECT_DOUBLE_EQ(f.LrfdFactoredShear(1), 2125.0);
    EXPECT_DOUBLE_EQ(f.LrfdFactoredMoment(1), 2500.0);
    EXPECT_DOUBLE_EQ(f.LrfdFactoredAxial(1), 212500.0);
    EXPECT_DOUBLE_EQ(f.LrfdFactoredAxial(2), 90000.0);
    // levels P/phi: 236111.1 (twice, merged) and 100000 lb; listed in pounds, stored in kips
    const auto& lv = m.lrfd_thrusts;
    EXPECT_EQ(f.i_Number_of_Unique_Thrusts, 2);
    EXPECT_EQ(lv.i_Lrfd_Thrust_Index(1), 2);
    EXPECT_EQ(lv.i_Lrfd_Thrust_Index(2), 1);
    EXPECT_EQ(lv.i_Lrfd_Thrust_Index(3), 2);
    EXPECT_EQ(m.thrusts.i_Number_of_Thrusts, 2);
    EXPECT_DOUBLE_EQ(m.thrusts.AxialThrust(1), 100.0);
    EXPECT_DOUBLE_EQ(m.thrusts.AxialThrust(2), 212500.0 / 0.9 / 1000.0);
    EXPECT_EQ(m.thrusts.AxialThrust(3), 0.0);
    EXPECT_EQ(m.thrusts.AxialThrust(5), 0.0);
    EXPECT_NE(out().find("   1      100000.000\n   2      236111.111\n"), std::string::npos) << out();
    EXPECT_NE(out().find("Factored Load =  1.25*DL + 1.75*LL \n"), std::string::npos);
    // no batter: no transformation chapter
    EXPECT_EQ(out().find("Transformed for Pile Batter"), std::string::npos);
}

TEST_F(LrfdLoads, FactorDisplayHidesFactorsThatAreNotPositiveButSumsThem) {
    auto& m = model();
    set_combination(2, 0.0, 1.75, 0.9, "Live only");
    m.lrfd_combinations.LrfdLoadFactor(5, 2) = -0.5;  // wind factor below 0: no wind load, still in the sums
    m.lrfd_combinations.LrfdLoadFactor(5, 3) = 1.0;
    Echo_LRFD_Loads();
    // a zero dead-load factor starts the expression with " +"; wind carries a trailing blank
    EXPECT_NE(out().find("Factored Load =  + 1.75*LL \n"), std::string::npos) << out();
    EXPECT_NE(out().find("Factored Load =  1.25*DL + 1.75*LL + 1.00*W  \n"), std::string::npos);
    // factor table row 2: "    -- " for DL and wind
    EXPECT_NE(out().find("  2     --    1.75    --     --     --     --  "), std::string::npos);
    EXPECT_DOUBLE_EQ(m.lrfd_factored.LrfdFactoredShear(2), 875.0);
}

TEST_F(LrfdLoads, NarrowLayoutLeavesOutTheFactorTableAndTheNameColumn) {
    model().options.b_PrintNarrowReport = true;
    Echo_LRFD_Loads();
    EXPECT_EQ(out().find("Summary of Load and Resistance Factors:"), std::string::npos);
    EXPECT_NE(out().find("Computed Factored Loads for LRFD Analyses"), std::string::npos);
    EXPECT_EQ(out().find("Load Combination Name  \n"), std::string::npos);
    EXPECT_NE(out().find("        1                   2125.00            2500.00          212500.00\n"), std::string::npos) << out();
}

TEST_F(LrfdLoads, BatterRotatesShearAndAxialForceFromTheUntransformedValues) {
    auto& m = model();
    const double b = 10.0 * 3.141592653589793 / 180.0;
    m.site.PileBatter = b;
    Echo_LRFD_Loads();
    const auto& f = m.lrfd_factored;
    EXPECT_DOUBLE_EQ(f.LrfdFactoredShear(1), std::cos(b) * 2125.0 + std::sin(b) * 212500.0);
    EXPECT_DOUBLE_EQ(f.LrfdFactoredAxial(1), -std::sin(b) * 2125.0 + std::cos(b) * 212500.0);
    EXPECT_DOUBLE_EQ(f.LrfdFactoredMoment(1), 2500.0);
    // the thrust levels are taken after the rotation
    EXPECT_DOUBLE_EQ(m.thrusts.AxialThrust(2), f.LrfdFactoredAxial(1) / 0.9 / 1000.0);
    EXPECT_NE(out().find("Pile PileBatter =  10.000 degrees"), std::string::npos) << out();
    EXPECT_NE(out().find("   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736"), std::string::npos);
}

TEST_F(LrfdLoads, GroupOfUnknownLoadTypeEntersNoTotal) {
    auto& m = model();
    m.lrfd_groups.i_Number_of_Lrfd_Loads = 3;
    set_group(3, 14, 1.0e6, 1.0e6, 1.0e6);
    Echo_LRFD_Loads();
    EXPECT_DOUBLE_EQ(m.lrfd_factored.LrfdFactoredShear(1), 2125.0);
    EXPECT_EQ(m.lrfd_totals.i_LrfdType_Group_Count(1), 1);
}

TEST_F(LrfdLoads, SiTotalsAndStoredLevelsStayInKilonewtons) {
    auto& m = model();
    m.units.IUNITS = static_cast<int>(UnitCode::SI);
    Echo_LRFD_Loads();
    EXPECT_DOUBLE_EQ(m.thrusts.AxialThrust(1), 100000.0);
    EXPECT_NE(out().find("      Type              kN           kN-M           kN           Loads   \n"), std::string::npos);
}

// ------------------------------------------------------- distributed loads

class LrfdDistributed : public LrfdLoads {
protected:
    void SetUp() override {
        LrfdLoads::SetUp();
        // 10 increments of 12 in on a 120-in pile
        auto& m = model();
        m.pile.PileLength = 120.0;
        m.grid.i_Number_of_Nodes = 11;
        m.grid.rd_Increment_Length = 12.0;
        for (int i = 1; i <= 11; ++i) m.grid.XNode(i) = 12.0 * (i - 1);
    }
    static void set_profile(int g, std::initializer_list<std::pair<double, double>> pts) {
        auto& grp = model().lrfd_groups;
        int j = 0;
        for (auto [x, q] : pts) {
            ++j;
            grp.XLrfdDistLoad(j, g) = x;
            grp.LrfdDistLoad(j, g) = q;
        }
        grp.i_LrfdLoad_Num_DistPoints(g) = j;
    }
};

TEST_F(LrfdDistributed, ConstantProfileOverThePileLoadsEveryNodeIncludingTheEnds) {
    set_profile(1, {{0.0, 5.0}, {120.0, 5.0}});
    Compute_LRFD_Distributed_Loads();
    for (int i = 1; i <= 11; ++i) EXPECT_DOUBLE_EQ(model().lrfd_dist.LrfdDistLoadAtNode(i, 1), 5.0) << i;
    EXPECT_NE(out().find("Sums of Distributed Lateral Load Per Unit Length due to Dead Loads                    \n"), std::string::npos);
    EXPECT_NE(out().find("    in            lb/in\n"), std::string::npos) << out();
    EXPECT_NE(out().find("      0.00         5.00\n"), std::string::npos);
    // no table for load types without load
    EXPECT_EQ(out().find("due to Live Loads"), std::string::npos);
}

TEST_F(LrfdDistributed, PartialProfilesStepsAndFactoredSums) {
    // DL: 0..30 in at 2 lb/in (ends inside node 3's interval 18..30? no: node 3 at 24 covers 18..30, fully),
    //     ending at 33 inside node 4 (30..42): node 4 gets 2 x 3 / 12 = 0.5
    set_profile(1, {{0.0, 2.0}, {33.0, 2.0}});
    // LL: starts at 60 with a step at 84: 1 lb/in from 60 to 84, 3 lb/in from 84 to 120
    set_profile(2, {{60.0, 1.0}, {84.0, 1.0}, {84.0, 3.0}, {120.0, 3.0}});
    Compute_LRFD_Distributed_Loads();
    const auto& q = model().lrfd_dist.LrfdDistLoadAtNode;
    EXPECT_DOUBLE_EQ(q(3, 1), 2.0);
    EXPECT_DOUBLE_EQ(q(4, 1), 0.5);
    EXPECT_DOUBLE_EQ(q(5, 1), 0.0);
    // node 5 (48, interval 42..54) lies above the LL profile; node 6 (60, 54..66): 1 x 6 / 12
    EXPECT_DOUBLE_EQ(q(5, 2), 0.0);
    EXPECT_DOUBLE_EQ(q(6, 2), 0.5);
    // node 8 (84, 78..90): 1 x 6 + 3 x 6 = 24 over 12
    EXPECT_DOUBLE_EQ(q(8, 2), 2.0);
    // node 11 (120, 114..120): 3 x 6 over 6
    EXPECT_DOUBLE_EQ(q(11, 2), 3.0);
    // combination 1: 1.25 (0.5) at node 4 and 1.75 (2) at node 8
    int i = 4, c = 1;
    EXPECT_DOUBLE_EQ(fn_Factored_Distributed_Load_at_Node(i, c), 0.625);
    i = 8;
    EXPECT_DOUBLE_EQ(fn_Factored_Distributed_Load_at_Node(i, c), 3.5);
    c = 2;  // dead load only
    EXPECT_DOUBLE_EQ(fn_Factored_Distributed_Load_at_Node(i, c), 0.0);
}

TEST(ProfileIntegral, StepAtTheIntervalEndsTakesTheValueInside) {
    const double x[] = {0.0, 10.0, 10.0, 20.0};
    const double q[] = {1.0, 1.0, 5.0, 5.0};
    // [10, 20] starts on the step: the value below it (5)
    EXPECT_DOUBLE_EQ(fn_Profile_Integral(x, q, 4, 10.0, 20.0), 50.0);
    // [0, 10] ends on the step: the value above it (1)
    EXPECT_DOUBLE_EQ(fn_Profile_Integral(x, q, 4, 0.0, 10.0), 10.0);
    // [5, 15]: 5 x 1 + 5 x 5
    EXPECT_DOUBLE_EQ(fn_Profile_Integral(x, q, 4, 5.0, 15.0), 30.0);
    // outside the profile, and a one-point profile
    EXPECT_DOUBLE_EQ(fn_Profile_Integral(x, q, 4, 20.0, 30.0), 0.0);
    EXPECT_DOUBLE_EQ(fn_Profile_Integral(x, q, 1, -5.0, 5.0), 0.0);
}

}  // namespace
}  // namespace qorel
