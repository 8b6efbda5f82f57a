// Node assignment to pile sections and soil layers, the distributed load and
// soil movement at the nodes, section properties at a depth and the thrust index.
#include <gtest/gtest.h>

#include <cmath>

#include "core/state.hpp"
#include "section/section_properties.hpp"
#include "soil/layer_nodes.hpp"
#include "solver/load_case_loop.hpp"
#include "solver/nodal_loads.hpp"
#include "solver/node_grid.hpp"

namespace qorel {
namespace {

// A grid of n nodes h apart on a pile of length (n - 1) h.
void grid(int nodes, double h) {
    reset_model();
    auto& m = model();
    m.io.report.to_memory();
    m.grid.i_Number_of_Nodes = nodes;
    m.grid.rd_Increment_Length = h;
    m.pile.PileLength = (nodes - 1) * h;
    for (int i = 1; i <= nodes; ++i) {
        m.grid.XNode(i) = (i - 1) * h;
        m.grid.XNodeVertical(i) = (i - 1) * h;
    }
}

TEST(NodeAssignment, SectionsTakeTheBoundaryNodeIntoTheUpperSection) {
    grid(21, 6.0);  // 0 .. 120 in
    auto& m = model();
    m.pile.i_Number_of_Sections = 2;
    m.section_table.XSectionDepth(1) = 0.0;
    m.section_table.XSectionDepth(2) = 60.0;   // node 11 exactly at the boundary
    m.section_table.XSectionDepth(3) = 60.0;
    m.section_table.XSectionDepth(4) = 120.0;
    int n = 21;
    Assign_Nodes_To_Sections(n);
    const auto& map = m.node_sections;
    EXPECT_EQ(map.i_Section_of_Node(1), 1);
    EXPECT_EQ(map.i_Section_of_Node(11), 1);
    EXPECT_EQ(map.i_Section_of_Node(12), 2);
    EXPECT_EQ(map.i_Section_of_Node(21), 2);
    EXPECT_EQ(map.i_TopNodeInSection(1), 1);
    EXPECT_EQ(map.i_BottomNodeInSection(1), 11);
    EXPECT_EQ(map.i_TopNodeInSection(2), 12);
    EXPECT_EQ(map.i_BottomNodeInSection(2), 21);

    m.pile.i_Number_of_Sections = 1;
    Assign_Nodes_To_Sections(n);
    EXPECT_EQ(map.i_Section_of_Node(kNodeSlots), 1);  // every slot
    EXPECT_EQ(map.i_BottomNodeInSection(1), 21);
}

TEST(NodeAssignment, LayersGetTheirFirstAndLastNodes) {
    struct Row {
        const char* name;
        int layers;
        double bounds[5];  // tops of layers 1..K, then the bottom of layer K
        int top[4], bottom[4];
    };
    const Row rows[] = {
        // boundary at 120 in, h = 6: node 21 starts layer 2
        {"boundary on a node", 2, {0, 120, 300}, {1, 21}, {20, 51}},
        // a 3-in layer between two nodes holds none; the layers around it join up
        {"thin layer without a node", 3, {0, 61, 64, 300}, {1, 0, 12}, {11, 0, 51}},
        // the tip in layer 2 of 4: layers 3 and 4 keep 0
        {"tip in the second layer", 4, {0, 100, 400, 500, 600}, {1, 18, 0, 0}, {17, 51, 0, 0}},
        // the ground below the pile tip: no layer holds a node
        {"ground below the tip", 1, {400, 500}, {0}, {0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        grid(51, 6.0);  // 0 .. 300 in
        auto& layers = model().layers;
        layers.i_Number_of_Layers = r.layers;
        for (int k = 1; k <= r.layers; ++k) {
            layers.XLayerTop(k) = r.bounds[k - 1];
            layers.XLayerBottom(k) = r.bounds[k];
        }
        int n = 51;
        Assign_Nodes_To_Layers(n);
        for (int k = 1; k <= r.layers; ++k) {
            EXPECT_EQ(layers.i_TopNodeInLayer(k), r.top[k - 1]) << "layer " << k;
            EXPECT_EQ(layers.i_BottomNodeInLayer(k), r.bottom[k - 1]) << "layer " << k;
        }
        EXPECT_EQ(model().io.report.contents(), "");
    }
}

TEST(NodeAssignment, HelpersLineAndNodeAtDepth) {
    double x1 = 0, x2 = 10, y1 = 5, y2 = 5, slope = -1, intercept = -1;
    Line_Through_Two_Points(x1, x2, y1, y2, slope, intercept);
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 5.0);
    y1 = 0;
    y2 = 20;
    Line_Through_Two_Points(x1, x2, y1, y2, slope, intercept);
    EXPECT_EQ(slope, 2.0);
    EXPECT_EQ(intercept, 0.0);
    grid(11, 12.0);
    double x = 60.001;
    EXPECT_EQ(fn_Node_at_Depth_X(x), 6);
    x = 61.0;
    EXPECT_EQ(fn_Node_at_Depth_X(x), 0);
}

// Profile 0 of the distributed loads from (depth, load) pairs.
void profile(std::initializer_list<std::pair<double, double>> points) {
    auto& d = model().dist_loads;
    int k = 0;
    for (const auto& p : points) {
        ++k;
        d.XDistLoad(k, 0) = p.first;
        d.DistLoad(k, 0) = p.second;
    }
    d.i_Num_DistLoad_Points(0) = k;
}

TEST(NodalLoads, MeanOfTheProfileOverTheTributaryLength) {
    struct Row {
        const char* name;
        std::initializer_list<std::pair<double, double>> points;
        double x;
        double load;
    };
    const Row rows[] = {
        {"uniform, head node (half length)", {{0, 10}, {240, 10}}, 0.0, 10.0},
        {"uniform, inner node", {{0, 10}, {240, 10}}, 120.0, 10.0},
        {"uniform, tip node (half length)", {{0, 10}, {240, 10}}, 240.0, 10.0},
        {"profile ends at the node: half loaded", {{0, 10}, {60, 10}}, 60.0, 5.0},
        {"profile ends above the node's interval", {{0, 10}, {60, 10}}, 72.0, 0.0},
        {"profile starts inside the interval", {{63, 10}, {240, 10}}, 60.0, 2.5},
        {"profile starts at the upper end of the interval", {{63, 10}, {240, 10}}, 72.0, 10.0},
        {"step at the node: mean of both sides", {{0, 10}, {120, 10}, {120, 20}, {240, 20}}, 120.0, 15.0},
        // linear 0 .. 240 lb/in over 0 .. 240 in: the mean over 114 .. 126 is 120
        {"linear profile", {{0, 0}, {240, 240}}, 120.0, 120.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        grid(21, 12.0);
        profile(r.points);
        double x = r.x;
        int p = 0;
        EXPECT_DOUBLE_EQ(fn_Distributed_Load_At_Node(x, p), r.load);
    }
}

TEST(NodalLoads, ProfilesOfFewerThanTwoPointsCarryNoLoad) {
    grid(21, 12.0);
    auto& d = model().dist_loads;
    d.XDistLoad(1, 0) = 0.0;
    d.DistLoad(1, 0) = 10.0;
    double x = 0.0;
    int p = 0;
    for (const int count : {1, 0, -3}) {
        d.i_Num_DistLoad_Points(0) = count;
        EXPECT_EQ(fn_Distributed_Load_At_Node(x, p), 0.0) << count;
    }
}

TEST(NodalLoads, SoilMovementInterpolatedAlongThePile) {
    grid(11, 12.0);  // 0 .. 120 in
    auto& s = model().soil_movement;
    s.i_Num_SoilMovement_Points(3) = 3;
    s.XSoilMovement(1, 3) = 12.0;
    s.SoilMovement(1, 3) = 1.0;
    s.XSoilMovement(2, 3) = 60.0;
    s.SoilMovement(2, 3) = 0.5;
    s.XSoilMovement(3, 3) = 60.000001;  // closer than 1e-5: the mean of the two
    s.SoilMovement(3, 3) = 0.3;
    int n = 11, p = 3;
    Interpolate_Soil_Movement_At_Nodes(n, p);
    const auto& u = model().nodes.SoilMovementAtNode;
    EXPECT_EQ(u(1), 0.0);    // above the first point
    EXPECT_EQ(u(2), 1.0);    // at the first point
    EXPECT_DOUBLE_EQ(u(3), 0.875);
    EXPECT_DOUBLE_EQ(u(6), 0.5);
    EXPECT_EQ(u(7), 0.0);    // below the last point
}

// A two-section table: section 1 rows 1-2 (0 .. 120 in), section 2 rows 3-4 (120 .. 240 in).
void two_sections(int type2, int shape2) {
    reset_model();
    auto& m = model();
    auto& t = m.section_table;
    m.pile.i_Number_of_Sections = 2;
    t.i_Number_of_Section_Points = 4;
    const double depth[4] = {0, 120, 120, 240}, width[4] = {24, 24, 30, 18}, inertia[4] = {1000, 1000, 4000, 2000},
                 area[4] = {50, 50, 80, 40}, e[4] = {3e6, 3e6, 4e6, 4e6};
    for (int r = 1; r <= 4; ++r) {
        t.XSectionDepth(r) = depth[r - 1];
        t.SectionWidth(r) = width[r - 1];
        t.SectionInertia(r) = inertia[r - 1];
        t.SectionArea(r) = area[r - 1];
        t.SectionModulus(r) = e[r - 1];
    }
    m.sections(1).i_Section_Type = 0;
    m.sections(2).i_Section_Type = type2;
    m.sections(2).i_Elastic_Shape = shape2;
}

TEST(SectionProperties, InterpolationAndRowValues) {
    two_sections(0, 0);
    const auto& sp = model().section_at_depth;
    Interpolate_Section_Properties(0.0);  // interpolation path with s = 0
    EXPECT_EQ(sp.rd_EI, 3e9);
    Interpolate_Section_Properties(120.0);  // the bottom row of section 1, not the top of section 2
    EXPECT_EQ(sp.rd_Width, 24.0);
    EXPECT_EQ(sp.rd_EI, 3e9);
    Interpolate_Section_Properties(180.0);  // EI interpolated as the product: (16e9 + 8e9) / 2
    EXPECT_DOUBLE_EQ(sp.rd_EI, 12e9);
    EXPECT_DOUBLE_EQ(sp.rd_Width, 24.0);
    EXPECT_DOUBLE_EQ(sp.rd_Area, 60.0);
    Interpolate_Section_Properties(300.0);  // beyond the tip: the last row
    EXPECT_EQ(sp.rd_EI, 8e9);
}

TEST(SectionProperties, ElasticShapes) {
    // tapered circular section, consistent with its diameters 30 -> 18 in
    two_sections(11, 2);
    auto& sec = model().sections(2);
    sec.ElasticModulus = 4e6;
    sec.WidthTop = 30.0;
    sec.WidthBottom = 18.0;
    sec.AreaTop = 0.7853981633974483 * 900;
    sec.AreaBottom = 0.7853981633974483 * 324;
    sec.InertiaTop = 0.04908738521234052 * 810000;
    sec.InertiaBottom = 0.04908738521234052 * 104976;
    const auto& sp = model().section_at_depth;
    Interpolate_Section_Properties(180.0);  // diameter 24 in
    EXPECT_DOUBLE_EQ(sp.rd_Width, 24.0);
    EXPECT_NEAR(sp.rd_Inertia, 0.04908738521234052 * 331776, 1e-9);
    EXPECT_NEAR(sp.rd_EI, 4e6 * 0.04908738521234052 * 331776, 1e-3);

    // embedded pole: the hole diameter as width, the pole diameter as second dimension
    two_sections(11, 6);
    auto& pole = model().sections(2);
    pole.ElasticModulus = 4e6;
    pole.WidthTop = pole.WidthBottom = 12.0;
    pole.SectionDiameter = 30.0;
    pole.InertiaTop = pole.InertiaBottom = 4000.0;
    const auto& at = model().section_at_depth;
    Interpolate_Section_Properties(180.0);
    EXPECT_EQ(at.rd_Width, 30.0);
    EXPECT_EQ(at.rd_Dim2, 12.0);
    EXPECT_EQ(at.rd_Inertia, 4000.0);
    Interpolate_Section_Properties(240.0);  // a row depth: the pole diameter again
    EXPECT_EQ(at.rd_Dim2, 12.0);
}

TEST(SectionProperties, TaperedRectangleAndPipeWithTheirOwnOrEquivalentDimensions) {
    // Section 2 (120 .. 240 in) tapers from its top to its bottom dimensions;
    // at 150 in a quarter of the way down. The table rows (A, I) of the section
    // agree with the shape or not: when not, the equivalent dimensions of the
    // areas and inertias are interpolated instead.
    constexpr double kQ4 = 0.7853981633974483, kQ64 = 0.04908738521234052;
    const double x = 150.0, f = 0.25;
    auto lerp = [f](double top, double bottom) { return top + f * (bottom - top); };
    auto pipe_area = [&](double D, double t) { return kQ4 * (D * D - (D - 2 * t) * (D - 2 * t)); };
    auto pipe_inertia = [&](double D, double t) { return kQ64 * (std::pow(D, 4) - std::pow(D - 2 * t, 4)); };
    struct Row {
        const char* name;
        int shape;
        double bt, bb, dt, db;  // widths (diameters) and depths (wall thicknesses), top and bottom
        bool consistent;
        double at, ab, it, ib;  // the section's areas and inertias when not consistent
        double width, area, inertia;
    };
    const double b = lerp(20, 12), d = lerp(30, 18), D = lerp(36, 24), t = lerp(1.0, 0.5);
    // Inconsistent rectangle: depths A/b(x) and cbrt(12 I / b(x)) at top and bottom, interpolated.
    const double da = lerp(700.0 / b, 300.0 / b), di = lerp(std::cbrt(12 * 50000.0 / b), std::cbrt(12 * 9000.0 / b));
    // Inconsistent pipe: wall ratio r(x), equivalent diameters of areas and inertias.
    const double rt = 1.0 / 36, rb = 0.5 / 24, r = lerp(rt, rb);
    auto dia_a = [](double a, double q) { return std::sqrt((4 * a / Pi) / (1 - (1 - 2 * q) * (1 - 2 * q))); };
    auto dia_i = [](double in, double q) { return std::pow((64 * in / Pi) / (1 - std::pow(1 - 2 * q, 4)), 0.25); };
    const double DA = lerp(dia_a(120.0, rt), dia_a(40.0, rb)), DI = lerp(dia_i(20000.0, rt), dia_i(2500.0, rb));
    const Row rows[] = {
        {"rectangle, consistent", 1, 20, 12, 30, 18, true, 0, 0, 0, 0, b, b * d, b * d * d * d / 12},
        {"rectangle, equivalent depths", 1, 20, 12, 30, 18, false, 700, 300, 50000, 9000, b, da * b, b * di * di * di / 12},
        {"pipe, consistent", 3, 36, 24, 1.0, 0.5, true, 0, 0, 0, 0, D, pipe_area(D, t), pipe_inertia(D, t)},
        {"pipe, equivalent diameters", 3, 36, 24, 1.0, 0.5, false, 120, 40, 20000, 2500, D, pipe_area(DA, r * DA),
         pipe_inertia(DI, r * DI)},
    };
    for (const Row& row : rows) {
        two_sections(12, row.shape);
        auto& sec = model().sections(2);
        sec.ElasticModulus = 29e6;
        sec.WidthTop = row.bt;
        sec.WidthBottom = row.bb;
        sec.SectionDepthTop = row.dt;
        sec.SectionDepthBottom = row.db;
        if (row.consistent && row.shape == 1) {
            sec.AreaTop = row.bt * row.dt;
            sec.AreaBottom = row.bb * row.db;
            sec.InertiaTop = row.bt * std::pow(row.dt, 3) / 12;
            sec.InertiaBottom = row.bb * std::pow(row.db, 3) / 12;
        } else if (row.consistent) {
            sec.AreaTop = pipe_area(row.bt, row.dt);
            sec.AreaBottom = pipe_area(row.bb, row.db);
            sec.InertiaTop = pipe_inertia(row.bt, row.dt);
            sec.InertiaBottom = pipe_inertia(row.bb, row.db);
        } else {
            sec.AreaTop = row.at;
            sec.AreaBottom = row.ab;
            sec.InertiaTop = row.it;
            sec.InertiaBottom = row.ib;
        }
        const auto& sp = model().section_at_depth;
        Interpolate_Section_Properties(x);
        EXPECT_DOUBLE_EQ(sp.rd_Width, row.width) << row.name;
        EXPECT_NEAR(sp.rd_Area, row.area, 1e-9 * row.area) << row.name;
        EXPECT_NEAR(sp.rd_Inertia, row.inertia, 1e-9 * row.inertia) << row.name;
        EXPECT_NEAR(sp.rd_EI, 29e6 * row.inertia, 1e-9 * 29e6 * row.inertia) << row.name;
    }
}

TEST(ThrustIndex, LevelBelowTheThrust) {
    reset_model();
    auto& t = model().thrusts;
    EXPECT_EQ(fn_Thrust_Index(10.0), 0);  // empty list
    t.i_Number_of_Thrusts = 3;
    t.AxialThrust(1) = 0.0;
    t.AxialThrust(2) = 100.0;
    t.AxialThrust(3) = 200.0;
    EXPECT_EQ(fn_Thrust_Index(150.0), 2);
    EXPECT_EQ(fn_Thrust_Index(-5.0), 1);
    EXPECT_EQ(fn_Thrust_Index(250.0), 3);
    EXPECT_EQ(fn_Thrust_Index(100.0), 2);
}

}  // namespace
}  // namespace qorel
