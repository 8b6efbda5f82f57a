// Pile-head deflection against pile length on an elastic pile in a constant
// subgrade: the long-pile head deflection 2 V beta / Es, the growth on short
// piles, the trials skipped near the ground surface and the failed full length.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "analyses/length_study.hpp"
#include "analyses/special_fixture.hpp"

namespace qorel {
namespace {

using namespace qorel::testing;

class LengthStudy : public ::testing::Test {
protected:
    void SetUp() override {
        set_up_special_pile();
        auto& lc = model().load_cases;
        lc.i_Number_of_Load_Cases = 2;
        lc.i_LoadCase_Type_BC(2) = 1;
        lc.LoadCase_Load1(2) = 10000.0;
        lc.LoadCase_Load2(2) = 0.0;
    }
};

TEST_F(LengthStudy, LongTrialsKeepTheClosedFormDeflectionAndShortOnesGrow) {
    auto& m = model();
    int lc = 2;
    Compute_Deflection_vs_Pile_Length(lc);
    ASSERT_EQ(m.status.i_Run_Status, 0) << report().contents();
    const auto& st = m.length_study;
    // ground at the head: trial 20 computes to 0.04999.. L and is skipped
    EXPECT_EQ(st.i_Num_Length_Points(2), 19);
    EXPECT_DOUBLE_EQ(st.LengthStudyPileLength(1), 1200.0);
    EXPECT_DOUBLE_EQ(st.LengthStudyPileLength(19), 0.1 * 1200.0);
    // long pile (beta L = 40): y = 2 V beta / Es = 0.013375 in; at 0.1 L (beta L = 4) still close;
    const double y_long = 2.0 * 10000.0 * special_beta() / kSpecialEs;
    EXPECT_NEAR(st.LengthStudyYtop(1), y_long, 0.01 * y_long);
    EXPECT_GT(st.LengthStudyYtop(19), st.LengthStudyYtop(1));
    // the largest shear is the head shear, with its sign; the largest moment is positive or negative as computed
    EXPECT_NEAR(st.LengthStudyMaxV(1), 10000.0, 1.0);
    // lengths and case count restored
    EXPECT_DOUBLE_EQ(m.pile.PileLength, 1200.0);
    EXPECT_DOUBLE_EQ(m.grid.rd_Increment_Length, 2.4);
    EXPECT_EQ(m.load_cases.i_Number_of_Load_Cases, 2);
    const std::string rep = report().contents();
    EXPECT_NE(rep.find("            Pile-head Deflection vs. Pile Length for Load Case 2\n"), std::string::npos);
    EXPECT_NE(rep.find("    feet         inches        ln-lbs          lbs \n"), std::string::npos);
    const std::string plot = m.io.plot.contents();
    EXPECT_EQ(plot.substr(0, 5), "   19");
    EXPECT_NE(plot.find("Line 11a: Num. points on Ytop vs. pile length curve for load case 2\n"), std::string::npos);
    EXPECT_NE(plot.find(" 1.2000000E+03"), std::string::npos);  // lengths in inches
    // One Line 12 record per point, its four columns the study's own results:
    // length, head deflection, largest moment, largest shear (4 x sci 15.7).
    std::istringstream records(plot);
    int p = 0;
    for (std::string line; std::getline(records, line);) {
        if (line.find("Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)") != 104) continue;
        ++p;
        ASSERT_LE(p, 19);
        SCOPED_TRACE("point " + std::to_string(p));
        const double expected[] = {st.LengthStudyPileLength(p), st.LengthStudyYtop(p), st.LengthStudyMaxM(p), st.LengthStudyMaxV(p)};
        for (int k = 0; k < 4; ++k) {
            const double v = std::stod(line.substr(static_cast<std::size_t>(15 * k), 15));
            EXPECT_NEAR(v, expected[k], 1e-7 * std::fabs(expected[k])) << "column " << k + 1 << ": " << line;
        }
    }
    EXPECT_EQ(p, 19);
}

TEST_F(LengthStudy, GroundBelowTheHeadSkipsTheShortestTrials) {
    auto& m = model();
    m.site.XGroundSurface = 0.12 * 1200.0;
    int lc = 2;
    Compute_Deflection_vs_Pile_Length(lc);
    ASSERT_EQ(m.status.i_Run_Status, 0);
    // trials down to 0.2 L run; 0.15 L, 0.1 L and 0.05 L reach less than 0.05 L below the ground
    EXPECT_EQ(m.length_study.i_Num_Length_Points(2), 17);
    EXPECT_DOUBLE_EQ(m.length_study.LengthStudyPileLength(17), 0.2 * 1200.0);
}

TEST_F(LengthStudy, AFailedFullLengthGivesNoPointAndRecordLine11b) {
    auto& m = model();
    m.options.i_Iterations_Limit = 4;
    int lc = 2;
    Compute_Deflection_vs_Pile_Length(lc);
    EXPECT_EQ(m.status.i_Run_Status, 0);
    EXPECT_EQ(m.length_study.i_Num_Length_Points(2), 0);
    EXPECT_NE(report().contents().find("No computations for top deflection vs. pile length were successful for this load case.\n\n"
                                       "Results of last two iterations:\n"),
              std::string::npos);
    EXPECT_EQ(m.io.plot.contents(), "    0" + std::string(99, ' ') + "Line 11b: Num. points on Ytop vs. pile length curve for load case 2\n");
}

}  // namespace
}  // namespace qorel

namespace qorel {
namespace {

using namespace qorel::testing;

TEST(LengthStudyMovement, ACaseBeyondTheProfilesReadsNoSoilMovementProfile) {
    set_up_special_pile(100);
    auto& m = model();
    m.options.b_UseSoilMovement_ALL = true;
    auto& lc = m.load_cases;
    lc.i_Number_of_Load_Cases = 150;
    lc.i_LoadCase_Type_BC(150) = 1;
    lc.LoadCase_Load1(150) = 10000.0;
    int c = 150;
    Compute_Deflection_vs_Pile_Length(c);  // profiles run 0..100: none is read for case 150
    EXPECT_EQ(m.status.i_Run_Status, 0);
    EXPECT_EQ(m.length_study.i_Num_Length_Points(150), 19);
}

}  // namespace
}  // namespace qorel
