// Plane geometry of the slicing: circular segments, polygon cuts and strips,
// the slice look-up, and the slice areas of circles, rectangles, bars and
// octagons against their closed-form areas.
#include <gtest/gtest.h>

#include <cmath>

#include "bending_fixture.hpp"
#include "section/bending_setup.hpp"
#include "section/section_geometry.hpp"

namespace qorel {
namespace {

using testing::fresh_bending_model;
using testing::set_up_section;

TEST(CircleSegment, ClosedFormValues) {
    struct Case { double D, h, area; };
    const double D = 2.0;
    const Case cases[] = {
        {D, 0.0, 0.0}, {D, -1.0, 0.0}, {D, D, Pi}, {D, 2 * D, Pi}, {D, D / 2, Pi / 2},
        // h = D/4: alpha = acos(1/2) = pi/3, A = D^2/8 (2pi/3 - sin(2pi/3))
        {D, D / 4, D * D / 8 * (2 * Pi / 3 - std::sin(2 * Pi / 3))},
    };
    for (const auto& c : cases) EXPECT_NEAR(fn_Circle_Segment_Area(c.D, c.h), c.area, 1e-12) << "h = " << c.h;
}

TEST(PolygonArea, RectangleCutsStripsAndVertices) {
    fresh_bending_model();
    PointArray P;
    const double B = 12, D = 24;
    const double xy[4][2] = {{-B / 2, -D / 2}, {B / 2, -D / 2}, {B / 2, D / 2}, {-B / 2, D / 2}};
    for (int i = 0; i < 4; ++i) {
        P(i + 1, 1) = xy[i][0];
        P(i + 1, 2) = xy[i][1];
    }
    EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below(P, 4, 0.0), B * D / 2);
    EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below(P, 4, D / 2), B * D);  // cut through the top vertices
    EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below(P, 4, 100.0), B * D);
    EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below(P, 4, -D), 0.0);
    EXPECT_DOUBLE_EQ(fn_Polygon_Strip_Area(P, 4, -D / 2, D / 2), B * D);
    EXPECT_NEAR(fn_Polygon_Area_Below(P, 4, -D / 2), 0.0, 1e-12);  // only the bottom edge
    // Clockwise order gives the negative area.
    PointArray Q;
    for (int i = 0; i < 4; ++i) {
        Q(i + 1, 1) = xy[3 - i][0];
        Q(i + 1, 2) = xy[3 - i][1];
    }
    EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below(Q, 4, 0.0), -B * D / 2);
}

TEST(SliceLookup, BoundariesAndOutside) {
    fresh_bending_model();
    testing::drilled_shaft(36.0, 4.0, 0, 0.0, 0.0, 0.0);
    set_up_section();
    const auto& S = model().bending.slices.SliceY;
    EXPECT_EQ(fn_FindSliceY(S(1)), 1);
    EXPECT_EQ(fn_FindSliceY(S(2)), 2);  // an inner boundary belongs to the slice below it
    EXPECT_EQ(fn_FindSliceY(S(101)), 100);
    EXPECT_EQ(fn_FindSliceY(-1000.0), 100);
    // Above the compression edge: the top slice, not the bottom one.
    EXPECT_EQ(fn_FindSliceY(S(1) + 0.01), 1);
    EXPECT_EQ(fn_FindSliceY(1000.0), 1);
}

TEST(Slicing, CircleSumsToItsAreaSymmetrically) {
    fresh_bending_model();
    testing::drilled_shaft(36.0, 4.0, 0, 0.0, 0.0, 0.0);
    set_up_section();
    const auto& sl = model().bending.slices;
    double sum = 0.0;
    for (int i = 1; i <= 100; ++i) {
        sum += sl.ConcreteSliceArea(i);
        EXPECT_NEAR(sl.ConcreteSliceArea(i), sl.ConcreteSliceArea(101 - i), 1e-9);
    }
    EXPECT_NEAR(sum, Pi * 36 * 36 / 4, 1e-9 * sum);
    EXPECT_NEAR(sl.rd_Slice_Thickness, 0.36, 1e-15);
    EXPECT_NEAR(sl.SliceY(51), 0.0, 1e-12);
    EXPECT_NEAR(sl.SliceCentreDepth(1), 0.18, 1e-12);
    EXPECT_NEAR(sl.SliceCentreDepth(100), 36 - 0.18, 1e-9);
}

TEST(Slicing, BarsKeepTheirAreaWhereverTheyLie) {
    fresh_bending_model();
    testing::rectangle_section(12.0, 24.0, 4.0);
    testing::add_bar(0.0, 0.0, 0.1, 0.005);      // inside one slice
    testing::add_bar(3.0, 6.0, 1.128, 1.0);      // over several slices
    testing::add_bar(-3.0, 12.2, 1.0, 0.79);     // poking over the compression edge
    testing::add_bar(-4.0, 14.0, 1.0, 0.79);     // wholly above the edge
    set_up_section();
    const auto& sl = model().bending.slices;
    double bars = 0.0, top = 0.0, bottom = 0.0;
    for (int i = 1; i <= 100; ++i) bars += sl.RebarSliceArea(i);
    for (int i = 1; i <= 10; ++i) top += sl.RebarSliceArea(i);
    for (int i = 90; i <= 100; ++i) bottom += sl.RebarSliceArea(i);
    EXPECT_NEAR(bars, 0.005 + 1.0 + 0.79 + 0.79, 1e-12);
    EXPECT_NEAR(top, 0.79 + 0.79, 1e-12);  // the bars at the top stay at the top
    EXPECT_NEAR(bottom, 0.0, 1e-12);
    EXPECT_NEAR(sl.TotalConcreteArea, 12 * 24 - bars, 1e-9);
}

TEST(Slicing, RectangleAndOctagonAgainstTheirAreas) {
    fresh_bending_model();
    testing::rectangle_section(12.0, 24.0, 4.0);
    set_up_section();
    for (int i = 1; i <= 100; ++i) EXPECT_NEAR(model().bending.slices.ConcreteSliceArea(i), 2.88, 1e-12);

    // Octagon of width D across flats: area 2 (sqrt2 - 1) D^2 with a = 0.2071 D.
    fresh_bending_model();
    testing::rectangle_section(24.0, 24.0, 6.0);
    auto& m = model();
    m.section_control.i_Section_Kind = static_cast<int>(SectionKind::i_Noncircular_Pile);
    const double D = 24.0, h = D / 2, a = 0.2071 * D;
    const double xy[8][2] = {{a, -h}, {h, -a}, {h, a}, {a, h}, {-a, h}, {-h, a}, {-h, -a}, {-a, -h}};
    m.work.i_Num_Outline_Points = 8;
    for (int i = 0; i < 8; ++i) {
        m.work.rd_Outline(i + 1, 1) = xy[i][0];
        m.work.rd_Outline(i + 1, 2) = xy[i][1];
    }
    set_up_section();
    // area = D^2 - 4 corner triangles of legs (h - a)
    EXPECT_NEAR(m.bending.slices.TotalConcreteArea, D * D - 2 * (h - a) * (h - a), 1e-9);
    EXPECT_NEAR(m.bending.slices.rd_Depth, D, 1e-12);
}

TEST(Slicing, HSectionAreaStrongAndWeakAxis) {
    for (SectionKind kind : {SectionKind::i_Steel_H_Strong_Pile, SectionKind::i_Steel_H_Weak_Pile}) {
        const bool strong = kind == SectionKind::i_Steel_H_Strong_Pile;
        fresh_bending_model();
        testing::steel_section(kind, 50.0, 29000.0);
        auto& w = model().work;
        w.rd_Sect_Depth = 14.0;
        w.rd_Sect_Width = 15.0;
        w.rd_Flange_Thickness = 0.8;
        w.rd_Web_Thickness = 0.5;
        set_up_section();
        const auto& sl = model().bending.slices;
        double A = 0.0;
        for (int i = 1; i <= 100; ++i) A += sl.HPSliceArea(i);
        EXPECT_NEAR(A, 2 * 15 * 0.8 + 0.5 * (14 - 1.6), 1e-9) << (strong ? "strong" : "weak");
        EXPECT_NEAR(sl.rd_Depth, strong ? 14.0 : 15.0, 1e-12);
    }
}

}  // namespace
}  // namespace qorel
