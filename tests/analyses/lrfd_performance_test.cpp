// LRFD performance tables on hand-set case results: the capacity interpolated at
// P/phi, a fraction of exactly 1.0 failing with warning 400, elastic sections,
// a section without shear capacity (N/A, never FAIL), a combination without
// solution (never "Pass", never the greatest fraction) and the narrow layout.
#include <gtest/gtest.h>

#include <string>

#include "analyses/lrfd_performance.hpp"
#include "core/codes.hpp"
#include "core/state.hpp"

namespace qorel {
namespace {

class LrfdPerformance : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model();
        report().to_memory();
        auto& m = model();
        m.units.IUNITS = static_cast<int>(UnitCode::USCustomary);
        m.pile.i_Number_of_Sections = 3;
        m.sections(1).i_Section_Type = 0;
        m.sections(1).b_Shear_Capacity_Given = true;
        m.sections(1).ShearCapacityTop = 1000.0;
        m.sections(2).i_Section_Type = 0;  // no shear capacity given
        m.sections(3).i_Section_Type = 11;
        // levels 100 and 200 kips; Mn 1e6 and 2e6 in-lb
        auto& f = m.lrfd_factored;
        f.i_Number_of_Unique_Thrusts = 2;
        f.LrfdSortedThrust(1) = 100.0;
        f.LrfdSortedThrust(2) = 200.0;
        for (int s = 1; s <= 2; ++s) {
            m.mei.NomMomentCapacity(s, 1) = 1.0e6;
            m.mei.NomMomentCapacity(s, 2) = 2.0e6;
        }
        m.load_cases.i_Number_of_Load_Cases = 3;
        auto& c = m.lrfd_combinations;
        for (int k = 1; k <= 3; ++k) {
            c.LrfdPhiMoment(k) = 0.9;
            c.LrfdPhiShear(k) = 0.75;
            c.LrfdCombinationName(k) = "Combination " + std::to_string(k);
        }
        auto& r = m.results;
        // 1: P/phi = 150 kips: phi Mn = 0.9 (1.5e6) = 1.35e6; M = 1e6 passes (0.7407)
        f.LrfdFactoredAxial(1) = 135000.0;
        r.i_LoadCase_Completion(1) = 1;
        r.Max_Moment_Section(1, 1) = 1.0e6;
        r.Max_Shear_Section(1, 1) = 500.0;
        r.Max_Shear_Section(2, 1) = 5000.0;  // section 2 has no shear capacity: not checked
        // 2: P/phi below the lowest level: phi Mn = 0.9e6; M = 0.9e6 is a fraction of exactly 1.0
        f.LrfdFactoredAxial(2) = 0.0;
        r.i_LoadCase_Completion(2) = 1;
        r.Max_Moment_Section(1, 2) = 0.9e6;
        r.Max_Shear_Section(1, 2) = 100.0;
        // 3: no solution; what its slots hold must judge nothing
        r.i_LoadCase_Completion(3) = 0;
        r.Max_Moment_Section(1, 3) = 1.0e9;
    }
    static std::string out() { return report().contents(); }
};

TEST_F(LrfdPerformance, WideTableVerdictsAndTheGreatestFraction) {
    auto& m = model();
    Write_LRFD_Performance_Chapter();
    const auto& pf = m.lrfd_perf;
    EXPECT_DOUBLE_EQ(pf.LrfdMomentCapacity(1, 1), 1.35e6);
    EXPECT_DOUBLE_EQ(pf.LrfdMomentCapacity(1, 2), 0.9e6);
    EXPECT_EQ(pf.i_LrfdMomentVerdict(1, 1), kLrfdPass);
    EXPECT_EQ(pf.i_LrfdMomentVerdict(1, 2), kLrfdFail);
    EXPECT_EQ(pf.i_LrfdMomentVerdict(1, 3), kLrfdNoSolution);
    EXPECT_EQ(pf.i_LrfdMomentVerdict(3, 1), kLrfdNotApplicable);
    EXPECT_EQ(pf.i_LrfdShearVerdict(2, 1), kLrfdNotApplicable);
    EXPECT_EQ(pf.i_LrfdShearVerdict(1, 1), kLrfdPass);
    EXPECT_EQ(pf.i_Lrfd_Fail_Count, 1);
    EXPECT_EQ(m.warnings.i_Warning_Count(400), 1);
    EXPECT_EQ(pf.i_LrfdMaxMomentCase, 2);
    EXPECT_EQ(pf.i_LrfdMaxMomentSection, 1);
    const std::string rep = out();
    EXPECT_NE(rep.find("LRFD Performance by Load Case Combination"), std::string::npos);
    EXPECT_NE(rep.find("    FAIL    "), std::string::npos);
    EXPECT_NE(rep.find("  No Soln   "), std::string::npos);
    EXPECT_NE(rep.find(" Infinite "), std::string::npos);
    EXPECT_EQ(rep.find("All LRFD load combinations have passed"), std::string::npos);
    EXPECT_NE(rep.find("\n1 LRFD load combinations have failed.\n1 LRFD load combinations have no solution and were not checked.\n"),
              std::string::npos) << rep;
    EXPECT_NE(rep.find("LRFD Load Case No.                    = 2\n"), std::string::npos);
    EXPECT_NE(rep.find("The load case and pile section with the greatest level of developed shear "), std::string::npos);
    // header: kind 1 then kind 2 with one blank, six lines
    EXPECT_NE(rep.find("\n     " "       " " "), std::string::npos);
    EXPECT_NE(rep.find("\nLoad        "), std::string::npos);
}

TEST_F(LrfdPerformance, GreatestMomentCaseWhenNoFractionCanBeFormed) {
    // Case 1 and 2 develop 0.45e6 in-lb in section 1 (a fraction of 0.5 each
    // against 0.9e6) and case 2 develops 5e6 in the elastic section 3; case 3
    // has no solution. With a capacity in section 1 the first of the equal
    // fractions names case 1; with every section elastic no fraction is
    // formed and the greatest developed moment of a solved case, case 2, is named;
    // when case 2 develops only the 0.45e6 in-lb of the others in section 3,
    // the first of the equal developed moments, case 1 in section 1.
    struct Row {
        const char* what;
        int section_1_type;
        double case_2_section_3;  // developed moment (in-lb)
        int max_case, max_section;
    };
    const Row rows[] = {
        {"fractions formed: first of equal fractions", 0, 5.0e6, 1, 1},
        {"every section elastic: greatest developed moment", 11, 5.0e6, 2, 3},
        {"every section elastic: first of equal developed moments", 11, 0.45e6, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        auto& m = model();
        m.sections(1).i_Section_Type = row.section_1_type;
        m.sections(2).i_Section_Type = 11;
        m.lrfd_factored.LrfdFactoredAxial(1) = 0.0;
        m.results.Max_Moment_Section(1, 1) = 0.45e6;
        m.results.Max_Moment_Section(1, 2) = 0.45e6;
        m.results.Max_Moment_Section(3, 2) = row.case_2_section_3;
        Write_LRFD_Performance_Chapter();
        EXPECT_EQ(m.lrfd_perf.i_LrfdMaxMomentCase, row.max_case);
        EXPECT_EQ(m.lrfd_perf.i_LrfdMaxMomentSection, row.max_section);
        EXPECT_NE(out().find("LRFD Load Case No.                    = " + std::to_string(row.max_case) +
                             "\nPile Section No.                      = " + std::to_string(row.max_section) + "\n"),
                  std::string::npos)
            << out();
    }
}

TEST_F(LrfdPerformance, AllSolvedAndPassingWritesThePassLineAndTheNarrowLayoutTwoTables) {
    auto& m = model();
    m.load_cases.i_Number_of_Load_Cases = 1;
    m.options.b_PrintNarrowReport = true;
    Write_LRFD_Performance_Chapter();
    const std::string rep = out();
    const auto first = rep.find("All LRFD load combinations have passed for all pile sections.");
    ASSERT_NE(first, std::string::npos) << rep;
    // the second (shear) table has its own verdict line
    EXPECT_NE(rep.find("All LRFD load combinations have passed for all pile sections.", first + 1), std::string::npos);
    EXPECT_NE(rep.find("\nLoad                Resistance        Moment          Moment         for LRFD  \n"), std::string::npos) << rep;
    EXPECT_EQ(m.warnings.i_Warning_Count(400), 0);
}

TEST_F(LrfdPerformance, AboveTheHighestLevelTakesItsCapacity) {
    auto& m = model();
    m.lrfd_factored.LrfdFactoredAxial(1) = 900000.0;  // 1000 kips / 0.9: above 200 kips
    Write_LRFD_Performance();
    EXPECT_DOUBLE_EQ(m.lrfd_perf.LrfdMomentCapacity(1, 1), 0.9 * 2.0e6);
}


TEST_F(LrfdPerformance, OwnCurvesAreInterpolatedAtTheirOwnThrusts) {
    auto& m = model();
    // section 2 given by its own curves at 0 and 400 kips (input in pounds): Mn 1e6 and 3e6
    m.sections(2).i_Section_Type = 13;
    m.sections(2).i_Num_MEI_Thrusts = 2;
    m.sections(2).InputThrust(1) = 0.0;
    m.sections(2).InputThrust(2) = 400000.0;
    m.mei.NomMomentCapacity(2, 1) = 1.0e6;
    m.mei.NomMomentCapacity(2, 2) = 3.0e6;
    m.mei.NomMomentCapacity(2, 3) = 0.0;  // never written for this section
    m.lrfd_factored.LrfdFactoredAxial(1) = 180000.0;  // P/phi = 200 kips: Mn = 2e6
    m.results.Max_Moment_Section(2, 1) = 1.0e6;
    Write_LRFD_Performance();
    EXPECT_DOUBLE_EQ(m.lrfd_perf.LrfdMomentCapacity(2, 1), 0.9 * 2.0e6);
    EXPECT_EQ(m.lrfd_perf.i_LrfdMomentVerdict(2, 1), kLrfdPass);
}

TEST_F(LrfdPerformance, TaperedElasticPlasticSectionIsDecidedByItsWorstNode) {
    auto& m = model();
    m.pile.i_Number_of_Sections = 1;
    m.load_cases.i_Number_of_Load_Cases = 1;
    auto& s = m.sections(1);
    s.i_Section_Type = 12;
    s.b_Tapered = true;
    m.node_sections.i_TopNodeInSection(1) = 1;
    m.node_sections.i_BottomNodeInSection(1) = 4;
    m.grid.XNode(3) = 120.0;
    // fractions |M / (0.9 Mcap)|: node 3 is the worst (0.5e6 / 0.45e6)
    const double M[] = {1.0e6, 0.8e6, 0.5e6, 0.1e6};
    const double cap[] = {4.0e6, 2.0e6, 0.5e6, 0.5e6};
    for (int i = 1; i <= 4; ++i) {
        m.results.MAtNodeByCase(i, 1) = M[i - 1];
        m.nodes.MCapAtNode(i) = cap[i - 1];
    }
    m.lrfd_perf.i_LrfdMomentNode(1, 2) = 7;  // an earlier call's node must not stand
    Write_LRFD_Performance();
    Write_Max_Capacity_Fractions();
    EXPECT_EQ(m.lrfd_perf.i_LrfdMomentNode(1, 1), 3);
    EXPECT_EQ(m.lrfd_perf.i_LrfdMomentNode(1, 2), 0);
    EXPECT_DOUBLE_EQ(m.lrfd_perf.LrfdMomentCapacity(1, 1), 0.45e6);
    EXPECT_EQ(m.lrfd_perf.i_LrfdMomentVerdict(1, 1), kLrfdFail);
    const std::string rep = out();
    EXPECT_NE(rep.find("Pile Section No.                      = 1  (Note this section is tapered)\n"), std::string::npos) << rep;
    EXPECT_NE(rep.find("Node Number of Max. Developed Moment  = 3\nDepth of Maximum Developed Moment     = 10.00 ft\n"), std::string::npos);
}

}  // namespace
}  // namespace qorel
