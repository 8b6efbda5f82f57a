// An LRFD run from the factored loads to the performance tables: every
// combination is solved as one case of shear and moment with its factored
// distributed load, and the summary judges each against the section capacity.
#include <gtest/gtest.h>

#include <string>

#include "analyses/lrfd_performance.hpp"
#include "analyses/special_fixture.hpp"
#include "driver/run_driver.hpp"
#include "echo/lrfd_factored_loads.hpp"
#include "solver/load_case_loop.hpp"
#include "solver/pile_head_summary.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

using namespace qorel::testing;

TEST(LrfdRun, OneCasePerCombinationAndThePerformanceTables) {
    set_up_special_pile(100);
    auto& m = model();
    m.options.b_UseLRFD = true;
    m.options.i_Analysis_Type = 3;
    m.units.c_Unit_Force_per_Length = "lb/in";
    // a concrete section 1 of given capacities, with straight bending curves of
    // the elastic stiffness at every thrust level (1e10 lb-in2 = 1e7 kip-in2)
    m.sections(1).i_Section_Type = 0;
    m.mei.NomMomentCapacity(1, 1) = 1.0e8;
    m.mei.NomMomentCapacity(1, 2) = 1.0e8;
    m.sections(1).b_Shear_Capacity_Given = true;
    m.sections(1).ShearCapacityTop = 15000.0;
    // dead load: 4 kips of shear; wind: 6 kips of shear and 2 lb/in over the top 120 in
    auto& g = m.lrfd_groups;
    g.i_Number_of_Lrfd_Loads = 2;
    g.i_LrfdLoad_Type(1) = 1;
    g.LrfdLoad_H(1) = 4000.0;
    g.LrfdLoad_P(1) = 90000.0;
    g.i_LrfdLoad_Type(2) = 5;
    g.LrfdLoad_H(2) = 6000.0;
    g.i_LrfdLoad_Num_DistPoints(2) = 2;
    g.XLrfdDistLoad(1, 2) = 0.0;
    g.XLrfdDistLoad(2, 2) = 120.0;
    g.LrfdDistLoad(1, 2) = 2.0;
    g.LrfdDistLoad(2, 2) = 2.0;
    auto& c = m.lrfd_combinations;
    c.i_Number_of_Lrfd_Combinations = 2;
    c.LrfdLoadFactor(1, 1) = 1.25;  // 1.25 DL: 5000 lb
    c.LrfdLoadFactor(1, 2) = 0.9;   // 0.9 DL + 1.0 W: 3600 + 6000 + 240 of distributed load
    c.LrfdLoadFactor(5, 2) = 1.0;
    for (int k = 1; k <= 2; ++k) {
        c.LrfdPhiMoment(k) = 0.9;
        c.LrfdPhiShear(k) = 0.9;
        c.LrfdCombinationName(k) = k == 1 ? "Strength IV" : "Strength V";
    }
    Echo_LRFD_Loads();
    for (int t = 1; t <= m.thrusts.i_Number_of_Thrusts; ++t) {
        m.mei.i_Num_MEI_Curve_Points(1, t) = 2;
        for (int p = 1; p <= 2; ++p) {
            const double phi = p == 1 ? 1.0e-6 : 1.0e-3;  // 1/in
            m.mei.MEI_Curvature(1, t, p) = phi;
            m.mei.MEI_Moment(1, t, p) = 1.0e7 * phi;  // kip-in
            m.mei.MEI_EI(1, t, p) = 1.0e7;
        }
    }
    m.counters.i_Number_of_Analysis_Cases = 2;
    m.load_cases.i_Number_of_Load_Cases = 2;
    int converged = 0;
    ASSERT_TRUE(Run_Load_Case_Loop(kSpecialLength, converged)) << report().contents();
    EXPECT_EQ(converged, 2);
    Write_Pile_Head_Summary();
    Write_LRFD_Performance_Chapter();
    ASSERT_EQ(m.status.i_Run_Status, 0);
    EXPECT_NEAR(m.results.LoadCase_Vtop(1), 5000.0, 1.0);
    // the head shear of combination 2 is its factored shear; its distributed load adds deflection
    EXPECT_NEAR(m.results.LoadCase_Vtop(2), 9600.0, 1.0);
    EXPECT_GT(m.results.LoadCase_Ytop(2), m.results.LoadCase_Ytop(1));
    const std::string rep = report().contents();
    EXPECT_NE(rep.find("Sums of Distributed Lateral Load Per Unit Length due to Wind Loads"), std::string::npos);
    EXPECT_NE(rep.find("LRFD Performance by Load Case Combination"), std::string::npos);
    // shear against 0.9 (15000) = 13500 lb
    EXPECT_NEAR(m.lrfd_perf.LrfdShearFraction(1, 2), m.results.Max_Shear_Section(1, 2) / 13500.0, 1e-9);
    EXPECT_NE(rep.find("All LRFD load combinations have passed for all pile sections."), std::string::npos) << rep;
}

// A field a section's type does not read (here the shear capacity of a steel
// pipe in the call before) must not reach a later run: the LRFD performance
// table of an elastic pile has no shear columns, whatever ran before it.
TEST(LrfdRun, PerformanceTableTakesNothingFromASectionOfTheCallBefore) {
    const std::string pipe = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/sand_over_stiff_clay_si.qin");
    const std::string lrfd = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/elastic_pipe_lrfd_us.qin");
    const auto r = testing::run_alone_and_after(pipe, lrfd);
    ASSERT_EQ(r.alone.value, 0) << r.alone.messages;
    EXPECT_EQ(r.after.value, 0);
    EXPECT_EQ(r.alone.report.find("Fac. Shear"), std::string::npos);
    EXPECT_EQ(testing::without_date_line(r.after.report), testing::without_date_line(r.alone.report));
}

}  // namespace
}  // namespace qorel
