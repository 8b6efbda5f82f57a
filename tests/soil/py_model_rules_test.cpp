// Rules the p-y models keep at a node: user curves along the vertical depth and
// from the origin to their first point, unusable user curves refused, negative
// strength and an effective slope of 45 degrees or more refused, static curves
// never titled cyclic, the soil-movement load keeping the case's own
// distributed load, and the node grid given back after the printed curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "soil/soil_fixture.hpp"

namespace qorel::testing {
namespace {

// One user curve at profile point j: depth and points (y, p).
void user_curve(int j, double depth, const std::vector<std::pair<double, double>>& points) {
    auto& c = model().user_py;
    c.UserPY_p(j, 0) = depth;
    c.i_Num_UserPY_Points(j) = static_cast<int>(points.size());
    for (std::size_t r = 0; r < points.size(); ++r) {
        c.UserPY_y(j, static_cast<int>(r) + 1) = points[r].first;
        c.UserPY_p(j, static_cast<int>(r) + 1) = points[r].second;
    }
}

TEST(UserPyCurves, InterpolateAlongTheVerticalDepth) {
    // Pile battered 30 degrees, 600 in along its axis: the tip at 519.6 in below
    // the head. Node 90 lies 534 in along the axis, 462.5 in deep: inside the
    // layer, although its axial depth is beyond the bottom curve.
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    model().site.PileBatter = 30.0 * 3.141592653589793 / 180.0;
    const double tip = 600.0 * std::cos(model().site.PileBatter);
    add_layer(SoilType::UserPy, 0.0, tip);
    user_curve(1, 0.0, {{0.0, 0.0}, {1.0, 100.0}});
    user_curve(2, tip, {{0.0, 0.0}, {1.0, 300.0}});
    const double X = model().grid.XNodeVertical(90);
    ASSERT_GT(model().grid.XNode(90), tip);
    // p(1) = 100 + 200 X / tip
    EXPECT_NEAR(p_at(90, 1.0), 100.0 + 200.0 * X / tip, 1e-9);
    EXPECT_NEAR(Es_at(90, 0.0), 100.0 + 200.0 * X / tip, 1e-9);
}

TEST(UserPyCurves, RunFromTheOriginToTheirFirstPoint) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    add_layer(SoilType::UserPy, 0.0, 600.0);
    user_curve(1, 0.0, {{0.1, 100.0}, {1.0, 500.0}, {5.0, 600.0}});
    user_curve(2, 600.0, {{0.1, 100.0}, {1.0, 500.0}, {5.0, 600.0}});
    // y = 0.05: halfway to the first point, 50 (not 476 along the last segment).
    EXPECT_NEAR(p_at(1, 0.05), 50.0, 1e-9);
    EXPECT_NEAR(p_at(1, 0.1), 100.0, 1e-9);
    EXPECT_NEAR(p_at(1, 3.0), 550.0, 1e-9);
}

TEST(UserPyCurves, UnusableCurvesStopTheRun) {
    struct Case {
        std::string name;
        std::vector<std::pair<double, double>> points;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"one point", {{0.5, 100.0}}, "Problem:  The input p-y curve at the bottom of soil layer 1 has 1 points; at least two are needed."},
        {"no point", {}, "Problem:  The input p-y curve at the bottom of soil layer 1 has 0 points; at least two are needed."},
        {"y falling", {{0.0, 0.0}, {1.0, 100.0}, {0.5, 150.0}},
         "Problem:  The deflections of the input p-y curve at the bottom of soil layer 1 do not increase from zero."},
        {"y repeated", {{0.0, 0.0}, {0.0, 100.0}},
         "Problem:  The deflections of the input p-y curve at the bottom of soil layer 1 do not increase from zero."},
        {"y below zero", {{-1.0, -100.0}, {1.0, 100.0}},
         "Problem:  The deflections of the input p-y curve at the bottom of soil layer 1 do not increase from zero."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
        add_layer(SoilType::UserPy, 0.0, 600.0);
        user_curve(1, 0.0, {{0.0, 0.0}, {1.0, 100.0}});
        user_curve(2, 600.0, c.points);
        Es_at(11, 0.5);
        EXPECT_EQ(model().status.i_Run_Status, 136);
        for (const std::string& text : {report().contents(), msg().contents()}) {
            EXPECT_NE(text.find("**** Input Data Error No. 36 ****\n\n" + c.problem + "\n"), std::string::npos) << text;
        }
    }
}

TEST(PyModelLimits, NegativeStrengthIsAnInputErrorAtEveryNode) {
    struct Case {
        std::string name;
        SoilType type;
        double c_top;
        int node;    // node whose modulus is asked for
        int status;  // 0 when accepted
    };
    const std::vector<Case> cases = {
        {"soft clay, zero at the first node", SoilType::SoftClay, 0.0, 11, 0},
        {"soft clay, negative at the first node", SoilType::SoftClay, -1.0, 11, 112},
        {"soft clay with J, negative at the first node", SoilType::SoftClayJ, -1.0, 11, 171},
        {"stiff clay, negative at the first node", SoilType::StiffClayFreeWater, -1.0, 11, 114},
        {"stiff clay, zero at the first node", SoilType::StiffClayFreeWater, 0.0, 11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clay_pile(c.type, c.c_top, 10.0);
        Es_at(c.node, 0.5);
        EXPECT_EQ(model().status.i_Run_Status, c.status);
    }
    // Zero strength at the second node of a layer stops the run (soft clay).
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    const int a = add_layer(SoilType::SoftClay, 0.0, 600.0);
    auto& s = model().profile;
    set_profile(s.EffUnitWeight, a, 0.03, 0.03);
    set_profile(s.Epsilon50, a, 0.01, 0.01);
    Es_at(2, 0.5);
    EXPECT_EQ(model().status.i_Run_Status, 112);
    EXPECT_NE(msg().contents().find("p-y curve using the Matlock soft clay criteria.\n"), std::string::npos);
    EXPECT_NE(report().contents().find("p-y curve using the soft clay criteria.\n"), std::string::npos);
}

// A printed curve at 10 ft in a soft clay (or soft clay with J) layer.
std::string printed_block(SoilType type, bool cyclic, double cycles) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    const int a = add_layer(type, 0.0, 600.0);
    auto& m = model();
    set_profile(m.profile.Cohesion, a, 5.0, 5.0);
    set_profile(m.profile.EffUnitWeight, a, 0.03, 0.03);
    set_profile(m.profile.Epsilon50, a, 0.01, 0.01);
    set_profile(m.profile.JFactor, a, 0.5, 0.5);
    m.options.b_CyclicLoading = cyclic;
    m.options.rd_Number_of_Cycles = cycles;
    const std::string text = printed_curves_at(120.0);
    EXPECT_EQ(m.status.i_Run_Status, 0);
    return text;
}

TEST(PrintedClayCurves, StaticCurvesAreNeverTitledCyclic) {
    struct Case {
        std::string name;
        SoilType type;
        bool cyclic;
        double cycles;  // left from an earlier call or an earlier option line
        std::string title;
        bool cycles_line;
    };
    const std::vector<Case> cases = {
        {"soft clay, static after cyclic options", SoilType::SoftClay, false, 10.0,
         "p-y Curve Computed Using the Soft Clay Criteria for Static Loading", false},
        {"soft clay, cyclic", SoilType::SoftClay, true, 10.0, "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading", true},
        {"soft clay with J, static after cyclic options", SoilType::SoftClayJ, false, 10.0,
         "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading", false},
        {"soft clay with J, cyclic", SoilType::SoftClayJ, true, 10.0,
         "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = printed_block(c.type, c.cyclic, c.cycles);
        EXPECT_NE(text.find("\n" + c.title + "\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("Cyclic") != std::string::npos, c.cyclic);
        EXPECT_EQ(text.find("Number of cycles of loading") != std::string::npos, c.cycles_line);
        EXPECT_EQ(text.find("cyclic pu") != std::string::npos || text.find("pu_cyclic") != std::string::npos, c.cycles_line);
    }
}

TEST(PySoilMovementLoad, KeepsTheCasesOwnDistributedLoad) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    const int a = add_layer(SoilType::ElasticSubgrade, 0.0, 600.0);
    set_profile(model().profile.SubgradeModulus, a, 100.0, 100.0);
    auto& m = model();
    m.options.b_UseSoilMovement_ONE = true;
    m.nodes.SoilMovementAtNode.fill(0.5);
    m.nodes.Q2AtNode.fill(7.0);  // a factored LRFD load, say
    Es_at(11, 0.0);
    // Q = movement x Es + the case's own load = 0.5 (2400) + 7
    EXPECT_DOUBLE_EQ(m.nodes.QAtNode(11), 0.5 * 2400.0 + 7.0);
    m.nodes.Q2AtNode.fill(0.0);
    Es_at(11, 0.0);
    EXPECT_DOUBLE_EQ(m.nodes.QAtNode(11), 1200.0);
}

}  // namespace
}  // namespace qorel::testing

namespace qorel::testing {
namespace {

TEST(PyModelLimits, EffectiveSlopeOf45DegreesOrMoreIsRefused) {
    struct Case {
        std::string name;
        SoilType type;
        double slope_deg;
        int status;
        double c = 5.0;         // psi
        double phi_deg = 60.0;  // cemented silt
    };
    const std::vector<Case> cases = {
        {"soft clay, 44 degrees", SoilType::SoftClay, 44.0, 0},
        {"soft clay, 50 degrees", SoilType::SoftClay, 50.0, 137},
        {"soft clay with J, -45 degrees", SoilType::SoftClayJ, -45.0, 137},
        {"stiff clay, 60 degrees", SoilType::StiffClayFreeWater, 60.0, 137},
        // uphill beyond 45 degrees the factor is negative: a negative resistance
        {"stiff clay without free water, -50 degrees", SoilType::StiffClayNoFreeWater, -50.0, 137},
        {"stiff clay without free water, -44 degrees", SoilType::StiffClayNoFreeWater, -44.0, 0},
        {"stiff clay with initial k, 45 degrees", SoilType::StiffClayNoFreeWaterK, 45.0, 137},
        {"stiff clay with initial k, -60 degrees", SoilType::StiffClayNoFreeWaterK, -60.0, 137},
        {"user curves have no slope correction", SoilType::UserPy, 60.0, 0},
        // the cohesive part of cemented silt takes the clays' factor: at -50
        // degrees uphill (positive deflection) f = cos 50 / sqrt 2 / cos 95 = -5.215
        {"cemented silt, -50 degrees", SoilType::CementedSilt, -50.0, 137},
        {"cemented silt, 50 degrees", SoilType::CementedSilt, 50.0, 137},
        {"cemented silt, 45 degrees", SoilType::CementedSilt, 45.0, 137},
        {"cemented silt, -45 degrees", SoilType::CementedSilt, -45.0, 137},
        {"cemented silt, 44.9 degrees", SoilType::CementedSilt, 44.9, 0},
        {"cemented silt, -44.9 degrees", SoilType::CementedSilt, -44.9, 0},
        // a slope steeper than the friction angle keeps its own error first
        {"cemented silt, -50 degrees over phi = 40", SoilType::CementedSilt, -50.0, 223, 5.0, 40.0},
        // no cohesion: no cohesive part at the top node, and the node below it
        // stops with its own error
        {"cemented silt without cohesion, -50 degrees", SoilType::CementedSilt, -50.0, 148, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clay_pile(c.type, c.c, c.c);
        auto& m = model();
        uniform(m.profile.FrictionAngle, 1, c.phi_deg);
        user_curve(1, 0.0, {{0.0, 0.0}, {1.0, 100.0}});
        user_curve(2, 600.0, {{0.0, 0.0}, {1.0, 100.0}});
        m.site.GroundSlope = m.site.SlopeMinusBatter = c.slope_deg * 3.141592653589793 / 180.0;
        const double Es = Es_at(11, 0.5);
        EXPECT_EQ(m.status.i_Run_Status, c.status);
        if (c.status == 0) {
            EXPECT_GT(Es, 0.0);
        }
        EXPECT_EQ(report().contents().find("**** Input Data Error No. 37 ****") != std::string::npos, c.status == 137);
    }
}

}  // namespace
}  // namespace qorel::testing

namespace qorel::testing {
namespace {

TEST(PyCurvesAtDepthsStage, GivesTheNodeGridBack) {
    printed_block(SoilType::SoftClay, false, 0.0);
    const auto& m = model();
    EXPECT_EQ(m.grid.i_Number_of_Nodes, 101);
    EXPECT_EQ(m.grid.XNode(1), 0.0);
    EXPECT_EQ(m.grid.XNode(21), 120.0);
    EXPECT_EQ(m.grid.XNode(101), 600.0);
    EXPECT_EQ(m.layers.i_TopNodeInLayer(1), 1);
    EXPECT_EQ(m.layers.i_BottomNodeInLayer(1), 101);
    // the printed depth is kept for the curves
    EXPECT_EQ(m.py_output.XPYOutput_Node(1), 120.0);
    EXPECT_NE(plot().contents().find("    1" + std::string(99, ' ') + "Line 6 : number of output p-y curves\n"),
              std::string::npos);
}

}  // namespace
}  // namespace qorel::testing
