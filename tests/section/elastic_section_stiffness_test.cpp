// Elastic and elastic-plastic section curves: table units, capacities, plot
// records, node capacities and the refusal of properties that divide by zero.
#include "section/elastic_section_stiffness.hpp"

#include <gtest/gtest.h>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/state.hpp"
#include "section/section_fixture.hpp"

namespace qorel {
namespace {

using testing::plot_line;
using testing::text_lines;

// A 24-in steel pipe: E = 29e6 psi, I = 2549.3 in4, EI = 7.39297e10 lb-in2.
void elastic_pipe(int s, int type) {
    auto& sec = model().sections(s);
    sec.i_Section_Type = type;
    sec.i_Elastic_Shape = i_Shape_Pipe;
    sec.ElasticModulus = 29.0e6;
    sec.InertiaTop = sec.InertiaBottom = 2549.3;
    sec.WidthTop = sec.WidthBottom = 24.0;
    // For a pipe this field holds the wall thickness: 24 in outside and 23 in inside give pi/64 x
    // (24^4 - 23^4) = 2549.3 in4, the inertia set above. Change the dimensions and the inertia
    // together.
    sec.SectionDepthTop = sec.SectionDepthBottom = 0.5;
    sec.SectionLength = 480.0;
    sec.XSectionTop = 0.0;
    sec.XSectionBottom = 480.0;
    // The inputs stay in pounds and inches while the US curve tables are expected in kips. With
    // this moment the pipe yields at 1.0e7 / 7.39297e10 = 1.3526e-4 rad/in.
    sec.PlasticMomentTop = sec.PlasticMomentBottom = 1.0e7;  // in-lb
    sec.ShearCapacityTop = 2.0e5;
    sec.ShearCapacityBottom = 1.0e5;
}

void two_thrusts() {
    auto& t = model().thrusts;
    t.i_Number_of_Thrusts = 2;
    // Two different thrusts tell the plot headers apart (0 and 50 kips). The curves expected for
    // them are identical, because the stiffness of these sections does not depend on thrust.
    t.AxialThrust(1) = 0.0;
    t.AxialThrust(2) = 50.0;
}

// Checks one elastic curve twice, in the model's tables and in the plot text. The two differ in
// units for the capacity: the table keeps in-lb, the plot record shows in-kips.
TEST(ElasticSectionMEI, UsCustomaryTablesInKipsAndCapacityInInchPounds) {
    testing::fresh_section_model(1);
    two_thrusts();
    elastic_pipe(1, 11);
    int s = 1;
    Write_Elastic_Section_MEI(s);
    const auto& mei = model().mei;
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(mei.i_Num_MEI_Curve_Points(1, t), 150);
        // point 1: phi = 10, EI = 7.39297e10 lb-in2 = 7.39297e7 kip-in2, M = 7.39297e8 kip-in
        EXPECT_DOUBLE_EQ(mei.MEI_Curvature(1, t, 1), 10.0);
        EXPECT_DOUBLE_EQ(mei.MEI_EI(1, t, 1), 7.39297e7);
        EXPECT_DOUBLE_EQ(mei.MEI_Moment(1, t, 1), 7.39297e8);
        // Curvature rises by 10 per point, so point 150 lies at 1500. That last point also sets
        // the nominal moment, since a linear section has no yield to limit it.
        EXPECT_DOUBLE_EQ(mei.MEI_Curvature(1, t, 150), 1500.0);
        // Mn = 1500 EI, kept in in-lb after the plot records
        EXPECT_DOUBLE_EQ(mei.NomMomentCapacity(1, t), 1.1089455e14);
    }
    const auto lines = text_lines(plot().contents());
    // One count line, then for each thrust a header and 150 points: 1 + 2 x 151 = 303 lines.
    // Thrust 1 has its header at index 1 and its points at 2 to 151; thrust 2 has its header at
    // 152 and its last point at 302.
    ASSERT_EQ(lines.size(), 1u + 2u * 151u);
    EXPECT_EQ(lines[0], plot_line("    2", "Line 3e : Number of axial thrusts for elastic section"));
    // The capacity in the header is the stored 1.1089455e14 in-lb divided by 1000.
    EXPECT_EQ(lines[1], plot_line("  150            0.0000000E+00  1.1089455E+11",
                                  "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section"));
    EXPECT_EQ(lines[2], plot_line("  7.3929700E+08  7.3929700E+07  1.0000000E+01",
                                  "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1"));
    EXPECT_EQ(lines[152].substr(0, 30), "  150            5.0000000E+01");
    // The label text starts at offset 104 of a record, so this compares the label alone and leaves
    // the numbers before it unchecked.
    EXPECT_EQ(lines[302].substr(104), "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=150");
    EXPECT_EQ(report().contents(), "Moment-curvature properties were derived from elastic section properties\n\n\n");
}

// SI values go into the tables unscaled: the factor 1000 between pounds and kips has no
// counterpart here, for the curves or for the capacity.
TEST(ElasticSectionMEI, SiTablesAsComputedAndLrfdCurvesPerUniqueThrust) {
    testing::fresh_section_model(2);
    auto& m = model();
    m.options.b_UseLRFD = true;
    m.lrfd_factored.i_Number_of_Unique_Thrusts = 3;
    m.thrusts.i_Number_of_Thrusts = 3;
    auto& sec = m.sections(2);
    sec.i_Section_Type = i_Type_Elastic;
    sec.ElasticModulus = 2.0e8;  // kPa
    // The top inertia alone is given, and it is enough: the curve uses EI at the top of the
    // section, 2.0e8 x 1.0e-3 = 2e5.
    sec.InertiaTop = 1.0e-3;     // m4: EI = 2e5 kN-m2
    int s = 2;
    Write_Elastic_Section_MEI(s);
    for (int t = 1; t <= 3; ++t) {
        EXPECT_DOUBLE_EQ(m.mei.MEI_EI(2, t, 7), 2.0e5);
        EXPECT_DOUBLE_EQ(m.mei.MEI_Moment(2, t, 7), 70.0 * 2.0e5);
        EXPECT_DOUBLE_EQ(m.mei.NomMomentCapacity(2, t), 1500.0 * 2.0e5);  // kN-m, not scaled
    }
    // The slot after the third thrust must stay untouched, which shows that the loop over thrusts
    // stops at the count.
    EXPECT_EQ(m.mei.i_Num_MEI_Curve_Points(2, 4), 0);
    const auto lines = text_lines(plot().contents());
    ASSERT_EQ(lines.size(), 1u + 3u * 151u);
    // 1500 x 2e5 = 3.0e8 appears in the record exactly as stored, unlike the US record, which is
    // divided by 1000.
    EXPECT_EQ(lines[1].substr(0, 45), "  150            0.0000000E+00  3.0000000E+08");
    EXPECT_EQ(lines[1].substr(104, 62), "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) ,");
}

// The curve has two branches: points up to 100 end at the yield curvature, and points 101 to 150
// go on in steps of phi_y / 5. The moment still rises by 2e-8 Mp per point on the second branch,
// so it is nearly flat but strictly increasing.
TEST(ElasticPlasticEI, BilinearCurveInKipsWithCapacitySlightlyAboveMp) {
    testing::fresh_section_model(1, 3);
    two_thrusts();
    elastic_pipe(1, 12);
    int s = 1;
    Compute_Elastic_Plastic_EI(s);
    ASSERT_EQ(model().status.i_Run_Status, 0) << msg().contents();
    const auto& mei = model().mei;
    const double EI = 7.39297e10, Mp = 1.0e7, phi_y = Mp / EI;
    EXPECT_DOUBLE_EQ(mei.MEI_Curvature(1, 1, 100), phi_y);
    EXPECT_DOUBLE_EQ(mei.MEI_Moment(1, 1, 100), phi_y * EI / 1000.0);
    EXPECT_DOUBLE_EQ(mei.MEI_EI(1, 1, 100), EI / 1000.0);
    // point 101: phi = 1.2 phi_y, M = (1 + 2e-8) Mp, EI = M / phi formed in lb-in2, stored /1000
    EXPECT_DOUBLE_EQ(mei.MEI_Curvature(1, 1, 101), phi_y + phi_y / 5.0);
    EXPECT_DOUBLE_EQ(mei.MEI_Moment(1, 1, 101), (1.0 + 2.0e-8) * Mp / 1000.0);
    // Past yield the stored EI is the secant M / phi, not the slope of the curve: about 7.39297e7
    // / 1.2 = 6.1608e7 kip-in2 at this point.
    EXPECT_DOUBLE_EQ(mei.MEI_EI(1, 1, 101), (1.0 + 2.0e-8) * Mp / (1.2 * phi_y) / 1000.0);
    // 50 steps of phi_y / 5 beyond yield: phi_y + 10 phi_y = 11 phi_y.
    EXPECT_DOUBLE_EQ(mei.MEI_Curvature(1, 2, 150), 11.0 * phi_y);
    // capacity (1 + 1e-6) Mp, in-lb
    EXPECT_DOUBLE_EQ(mei.NomMomentCapacity(1, 2), (1.0 + 50 * 2.0e-8) * Mp);
    const auto lines = text_lines(plot().contents());
    EXPECT_EQ(lines[0], plot_line("    2", "Line 3f : Number of axial thrusts for elastic-plastic section"));
    // (1 + 1e-6) x 1.0e7 in-lb is 10000010 in-lb, or 10000.010 in-kip; the last digits of the
    // record show the small rise above Mp.
    EXPECT_EQ(lines[1], plot_line("  150            0.0000000E+00  1.0000010E+04",
                                  "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section"));
    EXPECT_EQ(lines[151].substr(104), "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=150");
    const auto messages = text_lines(msg().contents());
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages.front(), "Start of computing elastic-plastic stiffness and moment capacity of Section 1");
    EXPECT_EQ(messages.back(), "Completed computing elastic-plastic stiffness of Section 1");
    EXPECT_EQ(report().contents(), "Moment-curvature properties were derived from elastic-plastic section properties\n\n\n");
}

// Nodes every 60 in along an elastic-plastic section from 120 to 480 in
// (section 2 below a 120-in section 1).
void node_grid_for_section_2() {
    auto& g = model().grid;
    g.i_Number_of_Nodes = 9;
    // Node i lies at 60 (i - 1) in: node 3 at 120, node 4 at 180, node 5 at 240 and node 9 at 480.
    // Node 3 is the boundary shared with section 1, although the map lists it as the top node of
    // section 2.
    for (int i = 1; i <= 9; ++i) g.XNode(i) = (i - 1) * 60.0;
    model().node_sections.i_TopNodeInSection(2) = 3;
    model().node_sections.i_BottomNodeInSection(2) = 9;
}

TEST(ElasticPlasticEI, NodeCapacitiesFollowTheShapeOnlyWhereADimensionChanges) {
    struct Case {
        const char* name;
        double width_bottom;  // rectangle width at the bottom (top 12 in)
        bool tapered;
        double cap_at_node_5;  // x = 240 in
        double shear_at_node_5;
        const char* node_4_line;  // message line of node 4 (x = 180 in)
    };
    // Rectangle 12 x 24 in, Mp = 1e6 in-lb, I_top = 12 x 24^3 / 12 = 13824 in4:
    // sigma = Mp 12 / 13824; a width growing from 12 to 24 in over 360 in gives
    // b(240) = 16 in and M = sigma b h^3 / 12 / 12 = Mp b / 12 = 1.3333e6 in-lb.
    // Shear 3e4 to 6e4 lbs: V(240) = 4e4 only when tapered.
    const Case cases[] = {
        {"constant width keeps Mp top", 12.0, false, 1.0e6, 3.0e4,
         "Node   4   Mom. Cap. =       1000000.0   EI =    4.147200E+10"},
        {"width growing to 24 in", 24.0, true, 1.0e6 * 16.0 / 12.0, 4.0e4,
         "Node   4   Mom. Cap. =       1166666.7   EI =    4.838400E+10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::fresh_section_model(1, 3);
        model().thrusts.i_Number_of_Thrusts = 1;
        node_grid_for_section_2();
        auto& sec = model().sections(2);
        sec.i_Section_Type = i_Type_Elastic_Plastic;
        sec.i_Elastic_Shape = i_Shape_Rectangular;
        sec.ElasticModulus = 3.0e6;
        sec.WidthTop = 12.0;
        sec.WidthBottom = c.width_bottom;
        sec.SectionDepthTop = sec.SectionDepthBottom = 24.0;
        sec.InertiaTop = 13824.0;
        // Inertia is kept in step with the width, b x 24^3 / 12. At node 4 of the tapered case b =
        // 12 + 12 x 60 / 360 = 14 in, so I = 16128 in4, EI = 4.8384e10 lb-in2 and the capacity is
        // 1e6 x 14 / 12 = 1166666.7 in-lb.
        sec.InertiaBottom = c.width_bottom * 13824.0 / 12.0;
        sec.b_Tapered = c.tapered;
        sec.PlasticMomentTop = 1.0e6;
        // Set far from the top value so that a use of it would show: interpolating between the two
        // moments would give 2.3333e6 in-lb at node 5 instead of 1.0e6 or 1.3333e6.
        sec.PlasticMomentBottom = 5.0e6;  // not used by rectangles
        sec.ShearCapacityTop = 3.0e4;
        // Differs from the top value in both cases, so the untapered case proves that shear stays
        // at 3e4 when the flag is off. Tapered, node 5 takes 3e4 + 3e4 x 120 / 360 = 4e4.
        sec.ShearCapacityBottom = 6.0e4;
        sec.SectionLength = 360.0;
        sec.XSectionTop = 120.0;
        sec.XSectionBottom = 480.0;
        auto& nodes = model().nodes;
        // The negative marker is a value no capacity calculation here would produce, so finding it
        // unchanged proves that the node was skipped.
        nodes.MCapAtNode(3) = -1.0;  // node 3 lies at the section top: it belongs to the section above
        int s = 2;
        Compute_Elastic_Plastic_EI(s);
        ASSERT_EQ(model().status.i_Run_Status, 0);
        EXPECT_EQ(nodes.MCapAtNode(3), -1.0);
        EXPECT_DOUBLE_EQ(nodes.MCapAtNode(5), c.cap_at_node_5);
        EXPECT_DOUBLE_EQ(nodes.VCapAtNode(5), c.shear_at_node_5);
        EXPECT_DOUBLE_EQ(nodes.MCapAtNode(9), 1.0e6 * c.width_bottom / 12.0);
        // one message line per node 4..9, capacity in in-lb
        const std::string m = msg().contents();
        EXPECT_EQ(m.find("Node   3"), std::string::npos);
        EXPECT_NE(m.find(std::string(c.node_4_line) + "\n"), std::string::npos) << m;
    }
}

// Node 1 also lies at a section top, but no section above can supply its values, so it is filled
// here, unlike the boundary node of the previous test.
TEST(ElasticPlasticEI, NodeOneTakesTheTopValuesAndAisCapacitiesInterpolate) {
    testing::fresh_section_model(2, 3);
    model().thrusts.i_Number_of_Thrusts = 1;
    auto& g = model().grid;
    g.i_Number_of_Nodes = 3;
    g.XNode(1) = 0.0;
    g.XNode(2) = 5.0;
    g.XNode(3) = 10.0;
    model().node_sections.i_TopNodeInSection(1) = 1;
    model().node_sections.i_BottomNodeInSection(1) = 3;
    auto& sec = model().sections(1);
    sec.i_Section_Type = i_Type_Elastic_Plastic;
    // This shape uses both plastic moments, where the rectangle scales the top one by its
    // dimensions: at x = 5 of 10 the result is 400 + 200 x 0.5 = 500.
    sec.i_Elastic_Shape = i_Shape_AISC_Strong;  // capacity between the two plastic moments
    sec.ElasticModulus = 2.0e8;
    sec.InertiaTop = sec.InertiaBottom = 1.0e-4;
    sec.PlasticMomentTop = 400.0;
    sec.PlasticMomentBottom = 600.0;
    sec.ShearCapacityTop = 300.0;
    sec.SectionLength = 10.0;
    sec.XSectionTop = 0.0;
    sec.XSectionBottom = 10.0;
    int s = 1;
    Compute_Elastic_Plastic_EI(s);
    auto& nodes = model().nodes;
    EXPECT_DOUBLE_EQ(nodes.MCapAtNode(1), 400.0);
    EXPECT_DOUBLE_EQ(nodes.MCapAtNode(2), 500.0);
    EXPECT_DOUBLE_EQ(nodes.MCapAtNode(3), 600.0);
    EXPECT_DOUBLE_EQ(nodes.VCapAtNode(2), 300.0);  // not tapered: the top shear everywhere
    // The section capacity starts from the top moment, not from the larger bottom one: 400.0004.
    EXPECT_DOUBLE_EQ(model().mei.NomMomentCapacity(1, 1), (1.0 + 1.0e-6) * 400.0);  // kN-m in SI
    EXPECT_NE(msg().contents().find("Node   1   Mom. Cap. =           400.0   EI =    2.000000E+04"), std::string::npos)
        << msg().contents();
}

TEST(ElasticPlasticEI, NoNodeCapacitiesWithoutANodeGrid) {
    struct Case {
        const char* name;
        int analysis_type;
        int top_node;
    };
    // A run that computes bending stiffness only builds no node grid (a node map
    // left by an earlier run must not be used); a section without nodes neither.
    const Case cases[] = {{"bending stiffness only, stale map", 2, 1}, {"lateral run, no node in the section", 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::fresh_section_model(1, c.analysis_type);
        two_thrusts();
        elastic_pipe(1, 12);
        auto& g = model().grid;
        // The grid looks usable in both cases; the analysis type in the first and the zero top
        // node in the second must stop the node loop.
        g.i_Number_of_Nodes = 101;
        model().node_sections.i_TopNodeInSection(1) = c.top_node;
        model().node_sections.i_BottomNodeInSection(1) = 101;
        int s = 1;
        Compute_Elastic_Plastic_EI(s);
        EXPECT_EQ(model().status.i_Run_Status, 0);
        EXPECT_EQ(model().nodes.MCapAtNode(1), 0.0);
        EXPECT_EQ(msg().contents().find("Node "), std::string::npos) << msg().contents();
        // Skipping the nodes must not skip the curves, so the second thrust still has its full
        // table.
        EXPECT_EQ(model().mei.i_Num_MEI_Curve_Points(1, 2), 150);
    }
}

// Each case starts from a valid pipe and spoils one property, so the refusal can be traced to that
// property. It must come before any curve point or plot record is written.
TEST(ElasticPlasticEI, PropertiesThatDivideByZeroAreRefusedBeforeAnyTable) {
    struct Case {
        const char* name;
        void (*spoil)(PileSection&);
        const char* what;
        const char* refused;  // the property the problem line names
    };
    const Case cases[] = {
        {"zero length", [](PileSection& s) { s.SectionLength = 0.0; }, "a section length that is not positive",
         "a section length"},
        {"zero modulus", [](PileSection& s) { s.ElasticModulus = 0.0; }, "a modulus of elasticity that is not positive",
         "a modulus of elasticity"},
        {"zero inertia", [](PileSection& s) { s.InertiaTop = 0.0; }, "a moment of inertia at the top that is not positive",
         "a moment of inertia at the top"},
        {"zero plastic moment", [](PileSection& s) { s.PlasticMomentTop = 0.0; }, "a plastic moment capacity at the top",
         "a plastic moment capacity at the top"},
        {"zero diameter at the bottom", [](PileSection& s) { s.WidthBottom = 0.0; }, "an outside dimension at the bottom",
         "an outside dimension at the bottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::fresh_section_model(1, 3);
        two_thrusts();
        elastic_pipe(1, 12);
        // Must follow elastic_pipe, which would overwrite the spoiled value.
        c.spoil(model().sections(1));
        int s = 1;
        Compute_Elastic_Plastic_EI(s);
        EXPECT_EQ(model().status.i_Run_Status, 139);
        EXPECT_EQ(model().mei.i_Num_MEI_Curve_Points(1, 1), 0);
        EXPECT_EQ(plot().contents(), "");
        // Copied, like the report below, because the model and both channels are reset before the
        // catalogue's own block is raised for comparison.
        const std::string m = msg().contents();
        EXPECT_NE(m.find("**** Input Data Error No. 39 ****"), std::string::npos) << m;
        EXPECT_NE(m.find("Problem:  Section 1 (elastic pile with specified moment capacity) has "), std::string::npos) << m;
        EXPECT_NE(m.find(c.what), std::string::npos) << m;
        // the same bytes as the catalogue's block for the problem
        const std::string rep = report().contents();
        reset_model();
        report().to_memory();
        msg().to_memory();
        Raise_Error(ErrorId::InpElasticPlasticSection,
                    {"Section 1 (elastic pile with specified moment capacity) has " + std::string(c.refused) + " that is not positive."});
        // A substring search is used because the run may write other lines around the error block.
        EXPECT_NE(rep.find(report().contents()), std::string::npos) << report().contents();
        EXPECT_NE(m.find(msg().contents()), std::string::npos) << msg().contents();
        // The reset cleared the status, so this 139 comes from Raise_Error itself and matches the
        // one the section check left.
        EXPECT_EQ(model().status.i_Run_Status, 139);
    }
}

}  // namespace
}  // namespace qorel
