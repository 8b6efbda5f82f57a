// The report chapters and plot records of the stiffness matrix, pushover and
// buckling analyses of the elastic pile in a constant subgrade, compared whole
// with golden files.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "analyses/pile_buckling.hpp"
#include "analyses/pile_head_stiffness.hpp"
#include "analyses/pushover.hpp"
#include "analyses/special_fixture.hpp"
#include "core/codes.hpp"
#include "support/golden.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

using namespace qorel::testing;

// The three analyses on the elastic pile; `si` gives the same pile in kN and m
// (EI = 1e10 lb-in2 = 28.7 kN-m2 would be too soft: the SI pile keeps the numbers,
// so only the labels change).
void run_special_analyses(bool si, bool narrow, bool comma) {
    set_up_special_pile(100);
    auto& m = model();
    if (si) {
        m.units.IUNITS = static_cast<int>(UnitCode::SI);
        m.units.c_Unit_Length = "m  ";
        m.units.c_Unit_Force = "kN ";
    }
    m.options.b_PrintNarrowReport = narrow;
    m.io.report.set_decimal_comma(comma);
    m.options.b_ComputeKmatrix = true;
    m.options.b_ComputePushover = true;
    m.kmatrix.i_Kmatrix_Method = 2;
    m.kmatrix.i_Num_Kmatrix_Points = 2;
    m.kmatrix.i_Kmatrix_Distribution = 0;
    m.kmatrix.rd_Kmatrix_Max_Deflection = 0.2;
    m.kmatrix.rd_Kmatrix_Max_Rotation = 0.002;
    Compute_Pile_Head_Stiffness();
    Write_Pile_Head_Stiffness();
    auto& p = m.pushover;
    p.i_Pushover_BC = 2;
    p.i_Pushover_Distribution = 0;
    p.i_Num_Pushover_Steps = 3;
    p.rd_Pushover_Min_Deflection = 0.05;
    p.rd_Pushover_Max_Deflection = 0.5;
    p.rd_Pushover_Axial_Thrust = 100000.0;
    Pushover_Analysis();
    auto& b = m.buckling;
    b.i_Buckling_BC = 0;
    b.i_Buckling_Num_Loads = 4;
    b.rd_Buckling_Shear = 5000.0;
    b.rd_Buckling_Moment = 10000.0;
    b.rd_Buckling_Max_Compression = 1.5e7;
    Pile_Buckling_Analysis();
}

TEST(SpecialChapters, StiffnessPushoverAndBucklingOfTheElasticPile) {
    run_special_analyses(false, false, false);
    ASSERT_EQ(model().status.i_Run_Status, 0);
    EXPECT_TRUE(MatchesGolden(model().io.report.contents(), "special_analyses_us.txt"));
    EXPECT_TRUE(MatchesGolden(model().io.plot.contents(), "special_analyses_us.plot"));
}

TEST(SpecialChapters, SiNarrowLayoutWithDecimalCommaInTheReportOnly) {
    run_special_analyses(true, true, true);
    ASSERT_EQ(model().status.i_Run_Status, 0);
    EXPECT_TRUE(MatchesGolden(model().io.report.contents(), "special_analyses_si_narrow.txt"));
    // the plot file never takes the decimal comma
    EXPECT_FALSE(std::regex_search(model().io.plot.contents(), std::regex("[0-9],[0-9]")));
    EXPECT_NE(model().io.plot.contents().find(" 1.0000000E-01"), std::string::npos);
}

}  // namespace
}  // namespace qorel
