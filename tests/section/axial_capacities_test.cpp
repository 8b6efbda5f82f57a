// Axial capacities: the worked drilled shaft (Pn 4139.978, Pcr -458.502,
// Tn -720 kips), a steel pipe without cracking line, and the shaft with
// casing and a filled pipe core whose core steel is the pipe ring.
#include <gtest/gtest.h>

#include <cmath>

#include "bending_fixture.hpp"
#include "section/axial_capacities.hpp"

namespace qorel {
namespace {

using namespace testing;

TEST(AxialCapacities, WorkedDrilledShaft) {
    fresh_bending_model();
    drilled_shaft(36.0, 4.0, 12, 1.0, 1.128, 14.0);
    Write_Axial_Structural_Capacities();
    Compute_Tensile_Capacity();
    const auto& w = model().work;
    EXPECT_NEAR(w.rd_Nominal_Comp_Capacity, 4139.978, 5e-4);
    EXPECT_NEAR(w.rd_Nominal_Tens_Capacity, -720.0, 1e-9);
    EXPECT_NEAR(model().bending.state.rd_Cracking_Load, -458.502, 5e-4);
    const std::string rep = report().contents();
    EXPECT_NE(rep.find("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     4139.978 kips    \n"), std::string::npos)
        << rep;
    EXPECT_NE(rep.find("Tensile Load for Cracking of Concrete                  =     -458.502 kips    \n"), std::string::npos);
    EXPECT_NE(rep.find("Nominal Axial Tensile Capacity                         =     -720.000 kips    \n\n\n"), std::string::npos);
}

TEST(AxialCapacities, SteelPipeHasNoCrackingLine) {
    fresh_bending_model();
    steel_section(SectionKind::i_Steel_Pipe_Pile, 36.0, 29000.0);
    model().work.rd_Steel_Area = 10.0;
    model().bending.state.rd_Cracking_Load = -99.0;  // left by an earlier section
    Write_Axial_Structural_Capacities();
    Compute_Tensile_Capacity();
    EXPECT_DOUBLE_EQ(model().work.rd_Nominal_Comp_Capacity, 360.0);
    EXPECT_DOUBLE_EQ(model().work.rd_Nominal_Tens_Capacity, -360.0);
    EXPECT_DOUBLE_EQ(model().bending.state.rd_Cracking_Load, 0.0);
    EXPECT_EQ(report().contents().find("Cracking"), std::string::npos);
}

// D 36, t 0.5, filled pipe core 12.75 x 0.375, 12 sq. in. of bars, f'c 4 ksi:
// Pn 6433.135, Pcr -664.593, Tn -3252.320 kips, whatever steel area an
// earlier section left.
TEST(AxialCapacities, CasingWithPipeCoreUsesTheRingArea) {
    fresh_bending_model();
    drilled_shaft(36.0, 4.0, 12, 1.0, 1.128, 14.0);
    auto& m = model();
    m.section_control.i_Section_Kind = static_cast<int>(SectionKind::i_Drilled_Shaft_with_Casing_and_Core);
    auto& w = m.work;
    w.rd_Wall_Thickness = 0.5;
    w.rd_Steel_E = 29000.0;
    w.rd_Steel_Fy = 36.0;
    w.rd_Core_E = 29000.0;
    w.rd_Core_Fy = 36.0;
    w.rd_Inner_Diameter = 12.75;
    w.rd_Core_Wall_Thickness = 0.375;
    w.b_Core_Filled = true;
    w.rd_Core_Area = Pi / 4 * (12.75 * 12.75 - 12.0 * 12.0);
    w.rd_Steel_Area = 77.0;  // stale
    Write_Axial_Structural_Capacities();
    Compute_Tensile_Capacity();
    EXPECT_NEAR(w.rd_Nominal_Comp_Capacity, 6433.135, 5e-3);
    EXPECT_NEAR(m.bending.state.rd_Cracking_Load, -664.593, 5e-3);
    EXPECT_NEAR(w.rd_Nominal_Tens_Capacity, -3252.320, 5e-3);
}

}  // namespace
}  // namespace qorel
