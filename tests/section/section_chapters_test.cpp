// Section chapters: the steel pipe chapter with its plastic modulus and
// moment, the PCI moment estimate of the prestress chapter, and the smallest
// clear bar spacing with the pairs it skips.
#include <gtest/gtest.h>

#include <string>

#include "bending_fixture.hpp"
#include "section/bending_setup.hpp"
#include "section/section_chapters.hpp"

namespace qorel {
namespace {

using namespace testing;

TEST(SectionChapters, SteelPipeChapterEndsWithZAndMp) {
    fresh_bending_model();
    auto& m = model();
    auto& sec = m.sections(1);
    sec.i_Section_Type = i_Type_Steel_Pipe;
    sec.SectionLength = 600.0;  // 50 ft
    sec.SectionDiameter = 24.0;
    sec.WallThickness = 0.5;
    m.work.rd_Steel_Fy = 36.0;
    m.work.rd_Steel_E = 29000.0;
    m.work.c_Sect_Unit_Area = "sq. in. ";
    m.work.c_Sect_Unit_Inertia = "in^4    ";
    m.units.c_Unit_Bending_Stiffness = "kip-in^2";
    Write_Steel_Section_Chapter(sec);
    const std::string rep = report().contents();
    EXPECT_NE(rep.find("\nDimensions and Properties of Steel Pipe Pile:\n---------------------------------------------\n\n"),
              std::string::npos) << rep;
    EXPECT_NE(rep.find("Length of Section                                      =    50.000000 ft\n"), std::string::npos) << rep;
    // Z = (24^3 - 23^3) / 6 = 276.166667 in^3, Mp = 36 Z = 9942 in-kip
    EXPECT_NE(rep.find("Plastic Modulus, Z                                     =   276.166667in^3\n"), std::string::npos) << rep;
    EXPECT_NE(rep.find("Plastic Moment Capacity = Fy Z                         =        9942.in-kip\n"), std::string::npos) << rep;
}

TEST(SectionChapters, PciMomentEstimateOfASquarePile) {
    // D = 10 in, As = 1 sq. in., fpu = 250 ksi: Mn = 0.37 D As fpu = 925 in-kip
    fresh_bending_model();
    rectangle_section(10.0, 10.0, 6.0, 250.0, 28000.0);
    auto& m = model();
    m.section_control.i_Section_Class = static_cast<int>(SectionClass::Pci250Strand);
    m.section_control.i_Section_Shape = 8;
    m.sections(1).i_Section_Type = i_Type_Square_Prestressed;
    m.bending.state.rd_Prestress_Force = 50000.0;
    for (double x : {-3.0, 3.0})
        for (double y : {-3.0, 3.0}) add_bar(x, y, 0.5, 0.25);
    double theta = 0.0;
    Initialize_EI_Vars(theta, m.section_control.i_Concrete_Model, m.section_control.i_Core_Concrete_Model);
    const std::string rep = report().contents();
    EXPECT_NE(rep.find("Nom. Moment Capacity, Mn = 0.37 D As fpu               =      925.000 in-kip\n"), std::string::npos) << rep;
    // Written once per section.
    Initialize_EI_Vars(theta, m.section_control.i_Concrete_Model, m.section_control.i_Core_Concrete_Model);
    EXPECT_EQ(report().contents(), rep);
}

TEST(SectionChapters, SmallestClearSpacingSkipsTouchingBars) {
    fresh_bending_model();
    rectangle_section(24.0, 24.0, 4.0);
    add_bar(0.0, 0.0, 1.0, 0.79);
    add_bar(1.0, 0.0, 1.0, 0.79);   // touching bar 1
    add_bar(0.0, 5.0, 1.0, 0.79);   // 4.0 clear from bar 1
    add_bar(5.0, 3.0, 1.0, 0.79);
    double s = 0;
    int a = 0, b = 0;
    fn_Min_Bar_Spacing(s, a, b);
    // bars 2 and 4: sqrt(16 + 9) - 1 = 4.0 ties with 1-3; the first pair found stays
    EXPECT_NEAR(s, 4.0, 1e-12);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    model().work.rd_Aggregate_Size = 0.0;
    model().work.rd_Bar_X(3) = 5e-6;
    Write_Rebar_Positions();
    const std::string rep = report().contents();
    EXPECT_NE(rep.find("      3            1.000000       0.790000        0.00000       5.000000\n"), std::string::npos) << rep;
    EXPECT_NE(rep.find("NOTE: The positions of the above rebars were input by the user\n"), std::string::npos);
    EXPECT_EQ(rep.find("Ratio of bar spacing"), std::string::npos);
}

}  // namespace
}  // namespace qorel
