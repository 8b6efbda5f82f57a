// Nonlinear bending stiffness update, driven by node states set here: the
// elastic-plastic stiffness drop where the moment reaches the capacity, the
// secant stiffness along a curve, the interpolation between thrust levels and
// the units of the tables and of the node capacities.
#include "solver/nonlinear_ei.hpp"

#include <gtest/gtest.h>

#include "core/internal_error.hpp"
#include "core/state.hpp"
#include "section/elastic_section_stiffness.hpp"
#include "section/section_fixture.hpp"

namespace qorel {
namespace {

// The nodal response the solver would give: moments set by the test (in-lb or
// kN-m) and one elastic stiffness for every node.
Table<double, 1, kNodeSlots> g_moment{"test moment"};
double g_elastic_EI = 0.0;

double test_nodal_response(int& i) {
    model().nodes.MAtNode(i) = g_moment(i);
    return g_elastic_EI;
}

// Every test gives the update the test's nodal response, and gives the solver's
// back at its end, so that later runs in this process use the real one.
class NonlinearEI : public ::testing::Test {
protected:
    void TearDown() override { Set_Nodal_Response_Routine(nullptr); }
};

// n nodes at spacing h, one section per entry of `bottoms` (bottom depths).
void grid(int n, double h, std::initializer_list<std::pair<int, double>> sections) {
    auto& m = model();
    m.grid.i_Number_of_Nodes = n;
    m.grid.rd_Increment_Length = h;
    for (int i = 1; i <= n; ++i) m.grid.XNode(i) = (i - 1) * h;
    int k = 0;
    double top = 0.0;
    for (const auto& [type, bottom] : sections) {
        ++k;
        m.sections(k).i_Section_Type = type;
        m.section_table.XSectionDepth(2 * k - 1) = top;
        m.section_table.XSectionDepth(2 * k) = bottom;
        for (int i = 1; i <= n; ++i)
            if (m.grid.XNode(i) > top && m.grid.XNode(i) <= bottom) m.node_sections.i_Section_of_Node(i) = k;
        top = bottom;
    }
    m.node_sections.i_Section_of_Node(1) = 1;
    m.pile.i_Number_of_Sections = k;
    m.section_table.i_Number_of_Section_Points = 2 * k;
    Set_Nodal_Response_Routine(test_nodal_response);
}

TEST_F(NonlinearEI, ElasticPlasticStiffnessDropsOnlyWhereTheMomentReachesTheCapacity) {
    struct Case {
        const char* name;
        int units;
        double f;  // pounds per table unit
    };
    const Case cases[] = {{"US customary: capacity in in-lb, tables in kip-in", 1, 1000.0}, {"SI", 2, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::fresh_section_model(c.units, 3);
        auto& m = model();
        grid(11, 12.0, {{12, 120.0}});
        m.thrusts.i_Number_of_Thrusts = 1;
        auto& sec = m.sections(1);
        sec.i_Elastic_Shape = 2;
        sec.ElasticModulus = 29.0e6;
        sec.InertiaTop = sec.InertiaBottom = 2549.3;
        sec.WidthTop = sec.WidthBottom = 24.0;
        sec.SectionLength = 120.0;
        sec.XSectionTop = 0.0;
        sec.XSectionBottom = 120.0;
        const double Mp = 1000.0 * c.f;  // 1000 kip-in or 1000 kN-m
        sec.PlasticMomentTop = sec.PlasticMomentBottom = Mp;
        m.node_sections.i_TopNodeInSection(1) = 1;
        m.node_sections.i_BottomNodeInSection(1) = 11;
        int s = 1;
        Compute_Elastic_Plastic_EI(s);  // node capacities Mp, in the input unit
        ASSERT_EQ(m.status.i_Run_Status, 0) << msg().contents();
        ASSERT_DOUBLE_EQ(m.nodes.MCapAtNode(4), Mp);

        // y = 0.001 i^2 with y(0) = 0: curvature 0.002 / 144 at every node but the tip
        for (int i = 1; i <= 12; ++i) m.nodes.YAtNode(i) = 0.001 * i * i;
        m.solver.rd_Y_Above_Head_1 = 0.0;
        for (int i = 1; i <= 11; ++i) g_moment(i) = 0.5 * Mp;
        g_moment(3) = 1.5 * Mp;
        g_moment(4) = -1.5 * Mp;
        g_moment(5) = Mp;  // at the capacity: yields
        g_elastic_EI = 7.39297e10;
        for (int i = 1; i <= 11; ++i) m.nodes.EIInitialAtNode(i) = -1.0;
        int t = 1;
        double P = 0.0;
        Update_Nonlinear_EI(t, P);

        const double phi = 0.002 / 144.0;
        for (int i = 1; i <= 11; ++i) {
            SCOPED_TRACE(i);
            const bool yielded = i >= 3 && i <= 5;
            // beyond the capacity EI = Mcap / phi, the capacity held as a constant moment
            EXPECT_DOUBLE_EQ(m.nodes.EIAtNode(i), yielded ? Mp / phi : 7.39297e10);
            EXPECT_DOUBLE_EQ(m.nodes.EIInitialAtNode(i), yielded ? -1.0 : 7.39297e10);
        }
        // the node's moment is left in table units
        EXPECT_DOUBLE_EQ(m.nodes.MAtNode(3), 1.5 * Mp / c.f);
    }
}

// Section 2 (a computed section) with two thrust levels; curve t = 2 has twice
// the moments and stiffnesses of curve 1:
//   phi (1/in)  1e-4  2e-4  4e-4
//   M (kip-in)  100   180   240
//   EI (kip-in2) 1e6  9e5   6e5
void two_level_curves(int s) {
    auto& m = model();
    auto& mei = m.mei;
    const double phi[3] = {1.0e-4, 2.0e-4, 4.0e-4}, M[3] = {100.0, 180.0, 240.0}, EI[3] = {1.0e6, 9.0e5, 6.0e5};
    for (int t = 1; t <= 2; ++t) {
        mei.i_Num_MEI_Curve_Points(s, t) = 3;
        for (int p = 1; p <= 3; ++p) {
            mei.MEI_Curvature(s, t, p) = phi[p - 1];
            mei.MEI_Moment(s, t, p) = t * M[p - 1];
            mei.MEI_EI(s, t, p) = t * EI[p - 1];
        }
    }
    m.thrusts.i_Number_of_Thrusts = 2;
    m.thrusts.AxialThrust(1) = 0.0;
    m.thrusts.AxialThrust(2) = 100.0;
}

TEST_F(NonlinearEI, SecantStiffnessAlongTheCurve) {
    struct Case {
        const char* name;
        double moment;     // kip-in, the node's moment in table units
        double curvature;  // 1/in
        double EI;         // lb-in2
    };
    const Case cases[] = {
        {"moment below the first point keeps the initial stiffness", 80.0, 3.0e-4, 1.0e9},
        {"curvature below the first point keeps the initial stiffness", 150.0, 5.0e-5, 1.0e9},
        // M(1.5e-4) = 100 + 0.5 x 80 = 140; EI = 140 / 1.5e-4 kip-in2
        {"between points 1 and 2: secant of the interpolated moment", 150.0, 1.5e-4, 1000.0 * 140.0 / 1.5e-4},
        {"negative moment", -150.0, 1.5e-4, 1000.0 * 140.0 / 1.5e-4},
        {"at point 2 exactly", 150.0, 2.0e-4, 1000.0 * 180.0 / 2.0e-4},
        // beyond the last point the last moment is held: 240 / 8e-4
        {"beyond the last point", 300.0, 8.0e-4, 1000.0 * 240.0 / 8.0e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::fresh_section_model(1, 3);
        auto& m = model();
        grid(11, 10.0, {{1, 100.0}});
        two_level_curves(1);
        // only node 3 bends: |0 - 2 y3 + 0| / h^2 = phi
        m.nodes.YAtNode(3) = c.curvature * 100.0 / 2.0;
        m.nodes.MAtNode(3) = c.moment;
        int i = 3, s = 1, t = 1;
        EXPECT_DOUBLE_EQ(fn_EI_From_Moment_Curvature(i, s, t), c.EI);
        EXPECT_DOUBLE_EQ(m.nodes.EIInitialAtNode(3), 1.0e9);
    }
}

TEST_F(NonlinearEI, StiffnessInterpolatedBetweenThrustLevelsAndElasticSectionsUntouched) {
    struct Case {
        const char* name;
        int units;
        int t;
        double P;
        double EI;          // of the nodes of section 2
        double EI_initial;  // initial stiffness of the curve consulted last
    };
    const Case cases[] = {
        // EI = EI1 - (EI1 - EI0)(T2 - P)/(T2 - T1) = 2e9 - 1e9 x 75/100
        {"P between the levels", 1, 1, 25.0, 1.25e9, 2.0e9},
        {"P at the first level: no interpolation", 1, 1, 0.0, 1.0e9, 1.0e9},
        {"P at the last level: no interpolation", 1, 2, 100.0, 2.0e9, 2.0e9},
        {"SI: the table values as they are", 2, 1, 25.0, 1.25e6, 2.0e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::fresh_section_model(c.units, 3);
        auto& m = model();
        grid(11, 10.0, {{11, 40.0}, {1, 100.0}});
        two_level_curves(2);
        for (int i = 1; i <= 11; ++i) {
            g_moment(i) = c.units == 1 ? 50.0e3 : 50.0;  // below the first moment of both curves
            m.nodes.EIAtNode(i) = 123.0;
        }
        int t = c.t;
        double P = c.P;
        Update_Nonlinear_EI(t, P);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(m.nodes.EIAtNode(i), 123.0) << "node " << i;  // elastic section
        for (int i = 6; i <= 11; ++i) {
            EXPECT_DOUBLE_EQ(m.nodes.EIAtNode(i), c.EI) << "node " << i;
            EXPECT_DOUBLE_EQ(m.nodes.EIInitialAtNode(i), c.EI_initial) << "node " << i;
        }
        EXPECT_DOUBLE_EQ(m.nodes.MAtNode(6), 50.0);  // kip-in or kN-m
    }
}

// A section whose curves were never computed (no moment-curvature analysis for
// its kind yet) must not give a stiffness read from an empty table.
TEST_F(NonlinearEI, SectionWithoutACurveEndsTheRunWithAnInternalFailure) {
    testing::fresh_section_model(1, 3);
    grid(11, 10.0, {{1, 100.0}});
    model().thrusts.i_Number_of_Thrusts = 1;
    for (int i = 1; i <= 11; ++i) g_moment(i) = 5.0e5;
    int t = 1;
    double P = 0.0;
    try {
        Update_Nonlinear_EI(t, P);
        ADD_FAILURE() << "no failure";
    } catch (const InternalError& e) {
        EXPECT_STREQ(e.what(), "no bending stiffness curve for section 1 at thrust level 1");
    }
}

}  // namespace
}  // namespace qorel
