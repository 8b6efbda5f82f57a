// Rules of the bending analysis: no prestress left over from the section
// before, no core stress of an earlier section in a void, transverse steel that
// makes the confined curve non-finite refused, compressed core fill never
// tensile, the strength of deformed prestressing bars by size, the strand and
// concrete curves at their knees and bounds, and the capacity of a curve that
// ends at its first point.
#include <gtest/gtest.h>

#include <cmath>

#include "bending_fixture.hpp"
#include "core/error_catalogue.hpp"
#include "section/bending_setup.hpp"
#include "section/concrete_constants.hpp"
#include "section/moment_curvature.hpp"
#include "section/section_forces.hpp"
#include "section/stress_strain_models.hpp"

namespace qorel {
namespace {

using namespace testing;

void one_point(double phi, double c) {
    auto& cv = model().bending.curves;
    cv.i_MPhi_Thrust = 1;
    cv.i_MPhi_Point = 1;
    cv.MPhi_Curvature(1, 1) = phi;
    model().bending.state.rd_NA_Trial = c;
    Compute_Axial_Thrust_Force(c);
}

// Square prestressed pile 14 in with four 0.5-in PCI 270 strands.
void prestressed_pile() {
    rectangle_section(14.0, 14.0, 6.0, 270.0, 28000.0);
    auto& m = model();
    m.section_control.i_Section_Class = static_cast<int>(SectionClass::Pci270Strand);
    m.section_control.i_Section_Shape = 8;
    m.sections(1).i_Section_Type = i_Type_Square_Prestressed;
    m.bending.state.rd_Prestress_Force = 120000.0;
    m.bending.state.rd_Prestress_Loss = 0.2;
    for (double x : {-4.5, 4.5})
        for (double y : {-4.5, 4.5}) add_bar(x, y, 0.5, 0.153);
}

TEST(BendingAnalysis, PrestressOfAnEarlierSectionIsNotCarriedOver) {
    fresh_bending_model();
    prestressed_pile();
    set_up_section();
    ASSERT_EQ(model().status.i_Run_Status, 0);
    EXPECT_GT(model().bending.state.rd_Eps_Prestress, 1e-4);
    EXPECT_LT(model().bending.state.rd_Eps_Strand_Prestress, -1e-3);
    // The next section is reinforced: no prestress in its cracking test or edge strain.
    rectangle_section(12.0, 24.0, 4.0);
    model().work.NumBars = 0;
    set_up_section();
    EXPECT_EQ(model().bending.state.rd_Eps_Prestress, 0.0);
    EXPECT_EQ(model().bending.state.rd_Eps_Strand_Prestress, 0.0);
}

TEST(BendingAnalysis, AVoidCarriesNoCoreForce) {
    fresh_bending_model();
    drilled_shaft(24.0, 6.0, 8, 0.153, 0.5, 9.0);
    auto& m = model();
    m.section_control.i_Section_Kind = static_cast<int>(SectionKind::i_Drilled_Shaft_with_Pipe);
    m.section_control.i_Section_Class = static_cast<int>(SectionClass::Pci270Strand);
    m.bending.state.rd_Prestress_Force = 150000.0;
    m.work.rd_Inner_Diameter = 10.0;
    m.work.rd_Core_Wall_Thickness = 0.0;
    m.work.b_Core_Filled = false;
    set_up_section();
    ASSERT_EQ(m.status.i_Run_Status, 0);
    // An H pile analysed before left yield stress in the core slices.
    m.bending.slices.CoreSliceStress.fill(50.0);
    one_point(1e-4, 12.0);
    EXPECT_EQ(m.bending.state.rd_Force_Core, 0.0);
    double core_area = 0.0;
    for (int i = 1; i <= 100; ++i) core_area += m.bending.slices.CoreSliceArea(i);
    EXPECT_EQ(core_area, 0.0);
    // and the void is out of the concrete
    EXPECT_NEAR(m.bending.slices.TotalConcreteArea, Pi / 4 * (24 * 24 - 10 * 10) - 8 * 0.153, 1e-9);
}

// Runtime Error No. 50 for transverse steel that gives no finite confined curve.
TEST(BendingAnalysis, ConfinementThatMakesTheCurveNonFiniteIsRefused) {
    struct Case {
        const char* name;
        int type, transverse, legs_x;
        double spacing, fc_psi;
        const char* refused;  // what the block says is wrong; nullptr when accepted
    };
    const Case cases[] = {
        {"ties with legs", 0, 1, 2, 4.0, 4000.0, nullptr},
        {"spirals on a rectangle: no legs", 0, 2, 0, 4.0, 4000.0,
         "rectangular ties need at least one leg across the width and across the depth"},
        {"zero spacing", 1, 2, 0, 0.0, 4000.0, "the spacing of the transverse bars is not above zero"},
        // f'cc / eps_cc above Ec: r would be negative
        {"very strong concrete", 1, 2, 0, 12.0, 20000.0, "the exponent of the confined stress-strain curve is not above 1"},
        {"spiral shaft", 1, 2, 0, 4.0, 4000.0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_bending_model();
        rectangle_section(24.0, 24.0, c.fc_psi / 1000.0);
        auto& sec = model().sections(1);
        sec.i_Section_Type = c.type;
        sec.SectionDiameter = 30.0;
        sec.SectionWidth_b = 24.0;
        sec.SectionDepth_d = 24.0;
        sec.CoverThickness = 2.0;
        sec.i_Transverse_Type = c.transverse;
        sec.i_Transverse_Bars_Per_Set = 1;
        sec.TransverseBarArea = 0.2;
        sec.TransverseBarDiameter = 0.5;
        sec.TransverseSpacing = c.spacing;
        sec.TransverseYieldStress = 60000.0;
        sec.i_Tie_Legs_X = c.legs_x;
        sec.i_Tie_Legs_Y = c.legs_x;
        Compute_Confined_Concrete_Properties();
        const auto& st = model().bending.state;
        if (c.refused) {
            EXPECT_EQ(model().status.i_Run_Status, 250);
            EXPECT_NE(report().contents().find("**** Runtime Error No. 50 ****"), std::string::npos);
            EXPECT_NE(msg().contents().find("Solution: Correct the transverse reinforcement data"), std::string::npos);
            // the same bytes as the catalogue's block for what is wrong
            const std::string rep = report().contents(), mes = msg().contents();
            const int section = model().counters.i_Section;
            reset_model();
            report().to_memory();
            msg().to_memory();
            Raise_Error_To(ErrorId::RunConfinement, message_and_report(), {section, c.refused});
            EXPECT_NE(rep.find(report().contents()), std::string::npos) << report().contents() << "\n---\n" << rep;
            EXPECT_NE(mes.find(msg().contents()), std::string::npos) << msg().contents() << "\n---\n" << mes;
            EXPECT_EQ(model().status.i_Run_Status, 250);
        } else {
            EXPECT_EQ(model().status.i_Run_Status, 0);
            EXPECT_GT(st.rd_fcc, c.fc_psi / 1000.0);
            EXPECT_GT(st.rd_Mander_r, 1.0);
            EXPECT_TRUE(std::isfinite(st.rd_Eps_cu));
        }
    }
}

TEST(BendingAnalysis, NoTransverseSteelLeavesUnconfinedValues) {
    fresh_bending_model();
    rectangle_section(24.0, 24.0, 4.0);
    auto& sec = model().sections(1);
    sec.i_Section_Type = i_Type_Drilled_Shaft;
    sec.SectionDiameter = 30.0;
    sec.CoverThickness = 2.0;
    sec.TransverseSpacing = 4.0;
    Compute_Confined_Concrete_Properties();
    const auto& st = model().bending.state;
    EXPECT_NEAR(st.rd_fcc, 4.0, 1e-12);
    EXPECT_NEAR(st.rd_Eps_cc, 0.002, 1e-15);
    EXPECT_NEAR(st.rd_Eps_cu, 0.004, 1e-15);
}

TEST(BendingAnalysis, CompressedCoreFillNeverCarriesTension) {
    fresh_bending_model();
    drilled_shaft(36.0, 3.0, 0, 0.0, 0.0, 0.0);
    auto& m = model();
    m.section_control.i_Core_Concrete_Model = 2;
    set_up_section();
    // eps0 = 1.7 f'c / Ec < 0.0019 for f'c = 3 ksi; the parabola is negative at 0.0038
    ASSERT_LT(m.bending.state.rd_Eps0, 0.0019);
    for (int i = 1; i <= 100; ++i) m.bending.slices.SliceStrain(i) = 0.0038 * (101 - i) / 100.0;
    m.bending.curves.MPhi_Curvature(1, 1) = 0.0;
    m.bending.curves.i_MPhi_Point = 1;
    m.bending.curves.i_MPhi_Thrust = 1;
    Compute_Core_Concrete_Slice_Stresses();
    for (int i = 1; i <= 100; ++i) EXPECT_GE(m.bending.slices.CoreConcreteSliceStress(i), 0.0) << i;
    EXPECT_EQ(m.bending.slices.CoreConcreteSliceStress(1), 0.0);  // 0.0038: parabola below zero
}

TEST(BendingAnalysis, DeformedBarsTakeTheStrengthOfTheirSize) {
    // Sizes of the deformed bars: fpu 157, 150 and 160 ksi as the strand table gives them.
    constexpr int kDeformedBars = static_cast<int>(SectionClass::DeformedBars);
    for (double fpu : {157.0, 150.0, 160.0}) {
        EXPECT_DOUBLE_EQ(fn_Strand_Stress_ksi(kDeformedBars, 0.02, fpu), fpu);
        EXPECT_DOUBLE_EQ(fn_Strand_Stress_ksi(kDeformedBars, -0.02, fpu), -fpu);
        EXPECT_DOUBLE_EQ(fn_Strand_Stress_ksi(kDeformedBars, 0.001, fpu), 29.0);
    }
    // Through the section: the bar plateau is rd_fy_Bar.
    fresh_bending_model();
    prestressed_pile();
    auto& m = model();
    m.section_control.i_Section_Class = kDeformedBars;
    m.work.rd_fy_Bar = 157.0;
    set_up_section();
    for (int i = 1; i <= 100; ++i) m.bending.slices.SliceStrain(i) = 0.05;
    Compute_Steel_Slice_Stresses();
    EXPECT_DOUBLE_EQ(m.bending.slices.RebarSliceStress(50), 157.0);
}

TEST(BendingAnalysis, StrandCurvesAtTheirKnees) {
    using enum SectionClass;
    struct Case { SectionClass cls; double eps, stress; };
    const Case cases[] = {
        {Pci250Strand, 0.0076, 28500 * 0.0076}, {Pci250Strand, 0.0176, 250 - 0.04 / (0.0176 - 0.0064)},
        {Pci270Strand, 0.0086, 28500 * 0.0086}, {Pci270Strand, -0.02, -(270 - 0.04 / (0.02 - 0.007))},
        {Grade300Strand, 0.0088846, 28500 * 0.0088846}, {Smooth145Bars, 0.006, 145.0},
        {Smooth160Bars, 0.001, 29.0}, {Smooth160Bars, 0.01, 160.0},
    };
    for (const auto& c : cases) {
        const int cls = static_cast<int>(c.cls);
        EXPECT_NEAR(fn_Strand_Stress_ksi(cls, c.eps, 0.0), c.stress, 1e-9) << cls << " " << c.eps;
    }
}

TEST(BendingAnalysis, ConcreteCurveBoundaries) {
    fresh_bending_model();
    rectangle_section(12.0, 24.0, 4.0);
    set_up_section();
    auto& m = model();
    const double eps0 = m.bending.state.rd_Eps0;
    const double strains[] = {eps0, 0.0038, 0.00380001, 0.0, -1e-6};
    for (int i = 1; i <= 100; ++i) m.bending.slices.SliceStrain(i) = 0.0;
    for (int i = 0; i < 5; ++i) m.bending.slices.SliceStrain(i + 1) = strains[i];
    m.bending.curves.MPhi_Curvature(1, 1) = 0.0;
    m.bending.state.rd_NA_Trial = 12.0;
    Compute_Concrete_Slice_Stresses();
    const auto& s = m.bending.slices.ConcreteSliceStress;
    EXPECT_DOUBLE_EQ(s(1), 4.0);
    EXPECT_DOUBLE_EQ(s(2), 0.85 * 4.0);
    EXPECT_DOUBLE_EQ(s(3), 0.001);
    EXPECT_DOUBLE_EQ(s(4), 0.0);
    EXPECT_LT(s(5), 0.0);  // tension below the modulus of rupture
}

// A curve that ends at its first point (here a moment below zero: bars near
// the top edge only, under axial tension) takes that point as its capacity,
// not a second point never computed for the section.
TEST(BendingAnalysis, CurveOfOnePointTakesItsOnlyPoint) {
    fresh_bending_model();
    rectangle_section(12.0, 24.0, 4.0);
    for (double x : {-4.0, 0.0, 4.0}) add_bar(x, 9.5, 1.0, 0.79);
    auto& m = model();
    m.section_control.AxialThrustSaved(1) = -30.0;
    m.work.rd_Nominal_Comp_Capacity = 1000.0;
    m.work.rd_Nominal_Tens_Capacity = -142.2;
    m.bending.state.rd_Cracking_Load = -20.0;
    m.bending.curves.MPhi_Moment.fill(12345.0);  // stale points of an earlier section
    m.bending.curves.MPhi_Strain_Top.fill(0.0031);
    int mode = 1;
    Compute_Moment_Curvature(mode);
    ASSERT_EQ(m.status.i_Run_Status, 0);
    const auto& cv = m.bending.curves;
    ASSERT_EQ(cv.i_MPhi_Num_Points(1), 1);
    EXPECT_LT(cv.MPhi_Moment(1, 1), 0.0);
    EXPECT_EQ(cv.MPhi_Nominal_Moment(1), cv.MPhi_Moment(1, 1));
    EXPECT_EQ(cv.MPhi_Strain_At_Capacity(1), cv.MPhi_Strain_Top(1, 1));
    EXPECT_EQ(model().warnings.i_Warning_Count(355), 0);  // no warning under tension
}

}  // namespace
}  // namespace qorel
