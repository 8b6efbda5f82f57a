// A node on the boundary of two pile sections, or a rounding error off it,
// belongs to the upper section and takes its bottom properties, in either unit
// system: the section depths are sums of section lengths, so a boundary that
// lands on a node in the input may land a hair above or below it in inches or
// metres.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/state.hpp"
#include "core/unit_factors.hpp"
#include "section/section_properties.hpp"
#include "support/boundary_offset.hpp"
#include "support/run_fixture.hpp"
#include "support/unit_input.hpp"

namespace qorel::testing {
namespace {

// Two sections (widths 24 and 36) meeting near node 11 of a pile of 20
// increments, the boundary moved off the node by `offset` tolerances, or one
// ulp of the node depth in the direction of `offset` where `ulp`.
struct Case {
    const char* name;
    double offset;
    bool ulp;
    int section;  // the section of node 11
};
constexpr int kNode = 11;

void two_sections(UnitCode units, const Case& c) {
    reset_model();
    auto& m = model();
    m.io.report.to_memory();
    m.units.IUNITS = code_of(units);
    const double L = units == UnitCode::SI ? 3.048 : 120.0;
    const int n = 21;
    m.grid.i_Number_of_Nodes = n;
    m.grid.rd_Increment_Length = L / 20;
    m.pile.PileLength = L;
    for (int i = 1; i <= n; ++i) m.grid.XNode(i) = m.grid.XNodeVertical(i) = (i - 1) * (L / 20);
    const double x = m.grid.XNode(kNode);
    const double boundary = boundary_off_node(x, c.offset, c.ulp, L);
    auto& t = m.section_table;
    m.pile.i_Number_of_Sections = 2;
    t.i_Number_of_Section_Points = 4;
    const double depth[4] = {0.0, boundary, boundary, L}, width[4] = {24.0, 24.0, 36.0, 36.0};
    for (int r = 1; r <= 4; ++r) {
        t.XSectionDepth(r) = depth[r - 1];
        t.SectionWidth(r) = width[r - 1];
        t.SectionInertia(r) = 1000.0 * r;
        t.SectionModulus(r) = 3e6;
        t.SectionArea(r) = 50.0;
    }
    m.sections(1).i_Section_Type = 1;  // drilled shafts: the table's rows
    m.sections(2).i_Section_Type = 1;
}

TEST(SectionBoundary, ANodeWithinTheToleranceOfABoundaryGoesWithTheUpperSection) {
    const std::vector<Case> cases = {
        {"boundary on the node", 0.0, false, 1},
        {"boundary one ulp below the node", 1.0, true, 1},
        {"boundary one ulp above the node", -1.0, true, 1},
        {"boundary half the tolerance below the node", 0.5, false, 1},
        {"boundary half the tolerance above the node", -0.5, false, 1},
        {"boundary two tolerances below the node", 2.0, false, 1},
        {"boundary two tolerances above the node: the node lies in the lower section", -2.0, false, 2},
    };
    for (UnitCode units : {UnitCode::USCustomary, UnitCode::SI}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(units == UnitCode::SI ? "SI: " : "US: ") + c.name);
            two_sections(units, c);
            auto& m = model();
            int n = m.grid.i_Number_of_Nodes;
            Assign_Nodes_To_Sections(n);
            EXPECT_EQ(m.node_sections.i_Section_of_Node(kNode), c.section);
            EXPECT_EQ(m.node_sections.i_BottomNodeInSection(1), c.section == 1 ? kNode : kNode - 1);
            Interpolate_Section_Properties(m.grid.XNode(kNode));
            if (c.section == 1 && c.offset >= -1.0 && c.offset <= 1.0) {
                // on the boundary: the bottom row of the upper section
                EXPECT_EQ(m.section_at_depth.rd_Width, 24.0);
                EXPECT_EQ(m.section_at_depth.rd_Inertia, 2000.0);
            } else if (c.section == 2) {
                EXPECT_NEAR(m.section_at_depth.rd_Width, 36.0, 1e-9);
            }
        }
    }
}

// --- a whole run, given in either unit system --------------------------------

using U = InputUnit;

// A 40-ft pile of three elastic sections in 100 increments (nodes every
// 0.4 ft): a 24-in steel pipe of 3.2 ft, a 30-in steel pipe down to
// `change_ft`, then a 36-in concrete shaft, in an elastic subgrade, under 20
// kips of head shear. (3.2 + 10) x 12 = 158.39999999999998 in: the second
// change at 13.2 ft lies a hair above the node at 33 x 4.8 in.
std::string three_sections(bool si, double change_ft) {
    std::string s = "QORELP10\nTITLE\nA section change on a node\n\n\n\n\nOPTIONS\n";
    s += si ? "Units SI\n" : "Units USCS\n";
    s += "ComputeEIOnly NO\nUseLRFD NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
         "NumberPileIncrements\n100\nIterationsLimit\n500\n";
    s += "MaxDeflectionLimit\n" + input_text(U::In, 10.0, si) + "\n";
    s += "ConvergenceTolerance\n" + input_text(U::In, 1e-6, si) + "\n";
    s += "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n3\n";
    struct Section {
        double length_ft, E, D, A, I;
    };
    const Section sections[3] = {{3.2, 29.0e6, 24.0, 36.91, 2549.3},
                                 {change_ft - 3.2, 29.0e6, 30.0, 60.0, 6000.0},
                                 {40.0 - change_ft, 4.0e6, 36.0, 1017.9, 82448.0}};
    for (int k = 0; k < 3; ++k) {
        const Section& x = sections[k];
        s += std::to_string(k + 1) + "\n11\n" + input_text(U::Ft, x.length_ft, si) + "\n2\n";
        for (const InputValue& v : std::vector<InputValue>{{U::Psi, x.E}, {U::Dim, x.D}, {U::Dim, x.D}, {U::Area, x.A},
                                                           {U::Area, x.A}, {U::Inertia, x.I}, {U::Inertia, x.I}})
            s += input_line({v}, si);
    }
    s += "SOIL LAYERS\n1\n16, 0.0, " + input_text(U::Ft, 50.0, si) + "\n";
    s += input_line({{U::Pcf, 55.0}, {U::Pci, 100.0}}, si) + input_line({{U::Pcf, 55.0}, {U::Pci, 2000.0}}, si);
    s += "LOADING\n1\n1, 1, " + input_text(U::Lb, 20000.0, si) + ", 0.0, 0.0, 1\nEND\n";
    return s;
}

// Head deflection in inches.
double head_deflection(bool si, double change_ft) {
    const RunResult r = run_input(three_sections(si, change_ft));
    EXPECT_EQ(r.value, 0) << r.messages;
    const double y = model().results.LoadCase_Ytop(1);
    return si ? si_to_us(y, kMetresPerInch) : y;
}

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

TEST(SectionBoundary, ASectionChangeOnANodeTakesTheNodeIntoTheUpperSectionInEitherUnitSystem) {
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US");
        const double above = head_deflection(si, 13.21);  // the node inside the 30-in pipe
        const double on = head_deflection(si, 13.20);
        const double below = head_deflection(si, 13.19);  // the node inside the shaft
        EXPECT_LE(rel(on, above), 1e-9) << on << " in, with the upper section " << above;
        EXPECT_GT(rel(on, below), 1e-3) << on << " in, with the lower section " << below;
    }
    for (double change : {13.19, 13.20, 13.21}) {
        SCOPED_TRACE(change);
        const double us = head_deflection(false, change), si = head_deflection(true, change);
        EXPECT_LE(rel(si, us), 1e-7) << "US " << us << " in, SI " << si << " in";
    }
}

}  // namespace
}  // namespace qorel::testing
