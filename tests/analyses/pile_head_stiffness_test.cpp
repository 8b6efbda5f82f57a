// Pile-head stiffness matrix of a long elastic pile in a constant subgrade
// against the closed forms of a semi-infinite beam on an elastic foundation:
// K22 = 4 EI beta^3, K32 = K23 = 2 EI beta^2 (reciprocity), K33 = 2 EI beta.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/pile_head_stiffness.hpp"
#include "analyses/special_fixture.hpp"

namespace qorel {
namespace {

using namespace qorel::testing;

TEST(KmatrixSteps, EqualLogarithmicAndSingleSteps) {
    // equal, n = 4: 0.25, 0.5, 0.75, 1 X
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(fn_Kmatrix_Step(2.0, 4, 1, k), 0.5 * k);
    // logarithmic, n = 4: s(1) = X/4, s(2) = X/4 + 3X/4 ln2/ln4 = 0.625 X, s(4) = X
    EXPECT_DOUBLE_EQ(fn_Kmatrix_Step(2.0, 4, 0, 1), 0.5);
    EXPECT_DOUBLE_EQ(fn_Kmatrix_Step(2.0, 4, 0, 2), 1.25);
    EXPECT_DOUBLE_EQ(fn_Kmatrix_Step(2.0, 4, 0, 4), 2.0);
    // one step: the full value, no ln 1 division
    EXPECT_DOUBLE_EQ(fn_Kmatrix_Step(2.0, 1, 0, 1), 2.0);
    EXPECT_DOUBLE_EQ(fn_Kmatrix_Step(2.0, 1, 1, 1), 2.0);
}

class PileHeadStiffness : public ::testing::Test {
protected:
    void SetUp() override {
        set_up_special_pile();
        auto& m = model();
        m.options.b_ComputeKmatrix = true;
        m.kmatrix.i_Num_Kmatrix_Points = 2;
        m.kmatrix.i_Kmatrix_Distribution = 1;
        m.load_cases.i_Number_of_Load_Cases = 3;
    }
};

TEST_F(PileHeadStiffness, ElasticPileGivesTheClosedFormTermsAndReciprocity) {
    auto& m = model();
    m.kmatrix.i_Kmatrix_Method = 2;
    m.kmatrix.rd_Kmatrix_Max_Deflection = 0.1;
    m.kmatrix.rd_Kmatrix_Max_Rotation = 0.001;
    Compute_Pile_Head_Stiffness();
    ASSERT_EQ(m.status.i_Run_Status, 0) << report().contents();
    Write_Pile_Head_Stiffness();
    const double b = special_beta();
    const double k22 = 4.0 * kSpecialEI * b * b * b;  // 1.4953e6 lb/in
    const double k32 = 2.0 * kSpecialEI * b * b;      // 2.2361e7 in-lb/in and lb/rad
    const double k33 = 2.0 * kSpecialEI * b;          // 6.6874e8 in-lb/rad
    const auto& ks = m.kstage;
    for (int j = 1; j <= 2; ++j) {
        EXPECT_NEAR(ks.Kmatrix_K22(j), k22, 0.01 * k22) << j;
        EXPECT_NEAR(ks.Kmatrix_K32(j), k32, 0.01 * k32) << j;
        EXPECT_NEAR(ks.Kmatrix_K23(2 + j), k32, 0.01 * k32) << j;
        EXPECT_NEAR(ks.Kmatrix_K33(2 + j), k33, 0.01 * k33) << j;
        // reciprocity K32 = K23 of the discrete pile: the head shear of a
        // deflection-and-slope case is that of the difference system itself
        EXPECT_NEAR(ks.Kmatrix_K32(j), ks.Kmatrix_K23(2 + j), 1e-9 * k32) << j;
    }
    // the prescribed slope of the rotational cases is the stored rotation
    EXPECT_DOUBLE_EQ(m.results.Kmatrix_Theta(4), 0.001);
    EXPECT_DOUBLE_EQ(m.results.Kmatrix_Ytop(1), 0.05);
    // the case count is restored
    EXPECT_EQ(m.load_cases.i_Number_of_Load_Cases, 3);
    const std::string plot = m.io.plot.contents();
    EXPECT_EQ(plot.substr(0, 5), "    2");
    EXPECT_NE(plot.find("  Line 15: V, M, K22, K23, K32, K33, ytop, theta\n"), std::string::npos);
    // "Line 15": eight fields of 15 and the label from column 121
    const auto l15 = plot.find('\n') + 1;
    EXPECT_EQ(plot.substr(l15 + 120, 10), "  Line 15:");
    const std::string rep = report().contents();
    EXPECT_NE(rep.find("Computations are based on input pile-head deflection and rotation values."), std::string::npos);
    EXPECT_NE(rep.find("     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. \n"), std::string::npos);
}

TEST_F(PileHeadStiffness, MethodZeroTakesShearAndMomentOfATypeOneCaseAndReplacesZeros) {
    auto& m = model();
    m.kmatrix.i_Kmatrix_Method = 0;
    m.kmatrix.i_Num_Kmatrix_Points = 1;
    m.load_cases.i_LoadCase_Type_BC(1) = 1;
    m.kstage.LoadCase1_Saved_V = 0.0;
    m.kstage.LoadCase1_Saved_M = 5.0e5;
    Compute_Pile_Head_Stiffness();
    ASSERT_EQ(m.status.i_Run_Status, 0);
    EXPECT_DOUBLE_EQ(m.kstage.LoadCase1_Saved_V, 10.0);  // zero shear becomes 10 lb and is kept
    EXPECT_EQ(m.load_cases.i_LoadCase_Type_BC(1), 2);
    EXPECT_DOUBLE_EQ(m.load_cases.LoadCase_Load1(1), 10.0);
    EXPECT_EQ(m.load_cases.i_LoadCase_Type_BC(2), 4);
    EXPECT_DOUBLE_EQ(m.load_cases.LoadCase_Load2(2), 5.0e5);
    Write_Pile_Head_Stiffness();
    // shear with zero slope gives K22 too; deflection 0 with a moment gives K33
    const double b = special_beta();
    EXPECT_NEAR(m.kstage.Kmatrix_K22(1), 4.0 * kSpecialEI * b * b * b, 0.01 * 4.0 * kSpecialEI * b * b * b);
    EXPECT_NEAR(m.kstage.Kmatrix_K33(2), 2.0 * kSpecialEI * b, 0.01 * 2.0 * kSpecialEI * b);
    EXPECT_NE(report().contents().find("shear force and rotation (Type 2) pile-head condition. \n"), std::string::npos);
}

TEST_F(PileHeadStiffness, MethodZeroReplacesZeroLoadsByUnitSystem) {
    struct Case {
        int units;
        double shear, moment;  // replacements of a zero shear and moment
    };
    // 10 lb and 1 in-lb, in SI their exact conversions
    for (const Case& c : {Case{1, 10.0, 1.0}, Case{2, 0.044482216152605, 0.0001129848290276167}}) {
        SetUp();
        auto& m = model();
        m.units.IUNITS = c.units;
        m.options.i_Iterations_Limit = 0;  // the cases are generated, none is solved
        m.kmatrix.i_Kmatrix_Method = 0;
        m.kmatrix.i_Num_Kmatrix_Points = 1;
        m.load_cases.i_LoadCase_Type_BC(1) = 1;
        m.kstage.LoadCase1_Saved_V = 5e-8;
        m.kstage.LoadCase1_Saved_M = -5e-8;
        Compute_Pile_Head_Stiffness();
        EXPECT_DOUBLE_EQ(m.load_cases.LoadCase_Load1(1), c.shear) << c.units;
        EXPECT_DOUBLE_EQ(m.load_cases.LoadCase_Load2(2), c.moment) << c.units;
    }
}

TEST_F(PileHeadStiffness, MethodZeroWithACaseOfAnotherTypeUsesItsSolvedHeadLoads) {
    auto& m = model();
    m.kmatrix.i_Kmatrix_Method = 0;
    m.load_cases.i_LoadCase_Type_BC(1) = 5;  // deflection and slope: Load 2 is no moment
    m.kstage.LoadCase1_Saved_V = 0.5;          // a deflection in inches
    m.kstage.LoadCase1_Saved_M = 0.0;
    m.results.i_LoadCase_Completion(1) = 1;
    m.results.Kmatrix_Vtop(1) = 20000.0;
    m.results.Kmatrix_Mtop(1) = -3.0e5;
    Compute_Pile_Head_Stiffness();
    EXPECT_DOUBLE_EQ(m.load_cases.LoadCase_Load1(2), 20000.0);
    EXPECT_DOUBLE_EQ(m.load_cases.LoadCase_Load2(4), -3.0e5);
}

TEST_F(PileHeadStiffness, MethodOneWithoutASolvedLoadCaseOneIsSkippedWithAMessage) {
    auto& m = model();
    m.kmatrix.i_Kmatrix_Method = 1;
    m.results.i_LoadCase_Completion(1) = 0;
    Compute_Pile_Head_Stiffness();
    Write_Pile_Head_Stiffness();
    EXPECT_EQ(m.status.i_Run_Status, 0);
    EXPECT_NE(msg().contents().find("The stiffness matrix needs a solved load case 1."), std::string::npos);
    EXPECT_NE(report().contents().find("The stiffness matrix needs a solved load case 1."), std::string::npos);
    EXPECT_EQ(report().contents().find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
    EXPECT_EQ(m.io.plot.contents(), std::string("    0") + std::string(99, ' ') + "Line 14: Number of stiffness matrix K-values computed\n");
}

TEST_F(PileHeadStiffness, MethodOneFromAFixedHeadGivesTheTranslationalHalf) {
    // Load case 1 moved the head 0.1 in at zero slope: the translational cases
    // give the closed-form K22 and K32; the rotational cases would impose no
    // displacement and are not solved, their terms are 0 and a note stands in
    // place of their table.
    auto& m = model();
    m.kmatrix.i_Kmatrix_Method = 1;
    m.load_cases.i_LoadCase_Type_BC(1) = 5;
    m.load_cases.LoadCase_Load1(1) = 0.1;
    m.load_cases.LoadCase_Load2(1) = 0.0;
    m.results.i_LoadCase_Completion(1) = 1;
    m.results.LoadCase_Ytop(1) = 0.1;
    m.results.LoadCase_Rotation(1) = 0.0;
    Compute_Pile_Head_Stiffness();
    ASSERT_EQ(m.status.i_Run_Status, 0) << report().contents();
    Write_Pile_Head_Stiffness();
    const double b = special_beta();
    const double k22 = 4.0 * kSpecialEI * b * b * b, k32 = 2.0 * kSpecialEI * b * b;
    const auto& ks = m.kstage;
    for (int j = 1; j <= 2; ++j) {
        EXPECT_NEAR(ks.Kmatrix_K22(j), k22, 0.01 * k22) << j;
        EXPECT_NEAR(ks.Kmatrix_K32(j), k32, 0.01 * k32) << j;
        EXPECT_EQ(ks.Kmatrix_K23(2 + j), 0.0) << j;
        EXPECT_EQ(ks.Kmatrix_K33(2 + j), 0.0) << j;
    }
    EXPECT_EQ(msg().contents().find("stiffness matrix case 3"), std::string::npos);
    const std::string plot = m.io.plot.contents();
    EXPECT_EQ(plot.substr(0, 5), "    2");
    const auto l15 = plot.find('\n') + 1;
    // K23 and K33 (fields 4 and 6), M and theta (2 and 8) of the rotational half: 0
    for (int f : {1, 3, 5, 7}) EXPECT_EQ(plot.substr(l15 + 15 * f, 15), "  0.0000000E+00") << f;
    const std::string rep = report().contents();
    EXPECT_NE(rep.find("  K[2,2] = abs(Shear Reaction/Top y)"), std::string::npos);
    EXPECT_EQ(rep.find("  K[2,3] = abs(Shear Force/Top Rotation)"), std::string::npos);
    EXPECT_NE(rep.find("\nThe K[2,3] and K[3,3] stiffnesses were not computed: they are based on the\n"
                       "pile-head rotation of load case 1, which is zero.\n\n"),
              std::string::npos)
        << rep;
}

TEST_F(PileHeadStiffness, IterationLimitStopsWithRun45) {
    auto& m = model();
    m.kmatrix.i_Kmatrix_Method = 2;
    m.kmatrix.rd_Kmatrix_Max_Deflection = 0.1;
    m.kmatrix.rd_Kmatrix_Max_Rotation = 0.001;
    m.options.i_Iterations_Limit = 4;  // never more than 5 passes: no convergence
    Compute_Pile_Head_Stiffness();
    EXPECT_EQ(m.status.i_Run_Status, 245);
    EXPECT_NE(report().contents().find("Iteration Count = 5\n"), std::string::npos) << report().contents();
}

TEST_F(PileHeadStiffness, ExcessDeflectionAfterFivePassesEndsTheStageWithoutError) {
    auto& m = model();
    m.kmatrix.i_Kmatrix_Method = 2;
    m.kmatrix.rd_Kmatrix_Max_Deflection = 0.1;
    m.kmatrix.rd_Kmatrix_Max_Rotation = 0.001;
    // a pile-head deflection beyond the limit after more than 5 passes: the stage ends without error
    m.options.rd_Max_Deflection_Limit = 0.01;
    m.options.rd_Convergence_Tolerance = -1.0;  // never converged
    Compute_Pile_Head_Stiffness();
    EXPECT_EQ(m.status.i_Run_Status, 0);
    EXPECT_NE(report().contents().find("Loading step = 1\nIteration Count = 6\n"), std::string::npos) << report().contents();
    EXPECT_EQ(m.load_cases.i_Number_of_Load_Cases, 3);
    // a case without solution: the run returns -500
    EXPECT_TRUE(m.kstage.b_Kmatrix_At_Deflection_Limit);
    EXPECT_EQ(m.kstage.i_Kmatrix_Stop_Case, 1);
    // the report still follows, with no case the stage did not solve
    Write_Pile_Head_Stiffness();
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(m.kstage.Kmatrix_K22(k), 0.0) << k;
    const std::string rep = report().contents();
    EXPECT_NE(rep.find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
    EXPECT_EQ(rep.find("Not-a-Numbe"), std::string::npos) << rep;
    EXPECT_EQ(rep.find("  -----------  -----------"), std::string::npos) << rep;
    EXPECT_EQ(m.io.plot.contents(),
              "    0" + std::string(99, ' ') + "Line 14: Number of stiffness matrix K-values computed\n");
}

TEST_F(PileHeadStiffness, ConvergedImposedDeflectionBeyondTheLimitIsSolved) {
    // The elastic pile converges at any imposed deflection: 0.05 and 0.1 in
    // under a 0.01-in limit are solved, with the closed-form terms, as the
    // load cases of an imposed deflection are.
    auto& m = model();
    m.kmatrix.i_Kmatrix_Method = 2;
    m.kmatrix.rd_Kmatrix_Max_Deflection = 0.1;
    m.kmatrix.rd_Kmatrix_Max_Rotation = 0.001;
    m.options.rd_Max_Deflection_Limit = 0.01;
    Compute_Pile_Head_Stiffness();
    EXPECT_EQ(m.status.i_Run_Status, 0);
    EXPECT_FALSE(m.kstage.b_Kmatrix_At_Deflection_Limit);
    EXPECT_EQ(m.kstage.i_Kmatrix_Stop_Case, 0);
    Write_Pile_Head_Stiffness();
    const double b = special_beta();
    const double k22 = 4.0 * kSpecialEI * b * b * b;
    for (int j = 1; j <= 2; ++j) {
        EXPECT_DOUBLE_EQ(m.results.Kmatrix_Ytop(j), 0.05 * j);
        EXPECT_NEAR(m.kstage.Kmatrix_K22(j), k22, 0.01 * k22) << j;
    }
    const std::string plot = m.io.plot.contents();
    EXPECT_EQ(plot.substr(0, 5), "    2");
    EXPECT_EQ(plot.find("NaN"), std::string::npos);
    EXPECT_EQ(report().contents().find("A computational error occurred"), std::string::npos);
}

}  // namespace
}  // namespace qorel
