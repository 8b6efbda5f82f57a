// Set-up of the working section for the bending analysis. Polygon kinds
// (rectangles, chamfered and octagonal outlines) take their slice boundaries
// from the y range of the rotated outline, round kinds and H sections from
// their diameter or depth about the centre.
#include "section/bending_setup.hpp"

#include <algorithm>
#include <cmath>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "section/concrete_constants.hpp"
#include "section/prestress_strains.hpp"
#include "section/section_geometry.hpp"
#include "section/section_slicing.hpp"

namespace qorel {

namespace {

void set_point(PointArray& P, int i, double x, double y) {
    P(i, 1) = x;
    P(i, 2) = y;
}

// Rectangle B x D, counter-clockwise from the bottom left corner.
void rectangle_outline(double B, double D) {
    auto& w = model().work;
    w.i_Num_Outline_Points = 4;
    w.rd_Outline(1, 1) = -B / 2; w.rd_Outline(1, 2) = -D / 2;
    w.rd_Outline(2, 1) = B / 2;  w.rd_Outline(2, 2) = -D / 2;
    w.rd_Outline(3, 1) = B / 2;  w.rd_Outline(3, 2) = D / 2;
    w.rd_Outline(4, 1) = -B / 2; w.rd_Outline(4, 2) = D / 2;
}

// H section of depth d and flange width bf, counter-clockwise; strong axis
// bends about the axis parallel to the flanges.
void h_outline(double d, double bf, bool strong) {
    auto& g = model().bending.geometry;
    const double tf = model().work.rd_Flange_Thickness, tw = model().work.rd_Web_Thickness;
    auto& H = g.HPileOutline;
    H.fill(0.0);
    g.i_Num_HPile_Points = 12;
    if (strong) {
        const double p[12][2] = {{-bf / 2, -d / 2}, {bf / 2, -d / 2}, {bf / 2, -d / 2 + tf}, {tw / 2, -d / 2 + tf},
                                 {tw / 2, d / 2 - tf}, {bf / 2, d / 2 - tf}, {bf / 2, d / 2}, {-bf / 2, d / 2},
                                 {-bf / 2, d / 2 - tf}, {-tw / 2, d / 2 - tf}, {-tw / 2, -d / 2 + tf}, {-bf / 2, -d / 2 + tf}};
        for (int i = 0; i < 12; ++i) set_point(H, i + 1, p[i][0], p[i][1]);
    } else {
        const double p[12][2] = {{-d / 2, -bf / 2}, {-d / 2 + tf, -bf / 2}, {-d / 2 + tf, -tw / 2}, {d / 2 - tf, -tw / 2},
                                 {d / 2 - tf, -bf / 2}, {d / 2, -bf / 2}, {d / 2, bf / 2}, {d / 2 - tf, bf / 2},
                                 {d / 2 - tf, tw / 2}, {-d / 2 + tf, tw / 2}, {-d / 2 + tf, bf / 2}, {-d / 2, bf / 2}};
        for (int i = 0; i < 12; ++i) set_point(H, i + 1, p[i][0], p[i][1]);
    }
}

void transform_outline(int n) {
    auto& g = model().bending.geometry;
    auto& w = model().work;
    PointArray& src = w.rd_Outline;
    Transform_Section_Coordinates(src, g.TransformedOutline, n);
}

void transform_bars() {
    auto& g = model().bending.geometry;
    const auto& w = model().work;
    const int n = std::min(w.NumBars, kOutlinePoints);
    g.TransformedBarCoords.fill(0.0);
    const auto& R = g.RotationMatrix;
    for (int i = 1; i <= n; ++i) {
        const double x = w.rd_Bar_X(i), y = w.rd_Bar_Y(i);
        g.TransformedBarCoords(i, 1) = R(1, 1) * x + R(1, 2) * y;
        g.TransformedBarCoords(i, 2) = R(2, 1) * x + R(2, 2) * y;
    }
}

void transform_voids(int n) {
    auto& g = model().bending.geometry;
    Transform_Section_Coordinates(model().work.rd_Void_Center, g.TransformedVoidCenter, n);
}

void transform_h() {
    auto& g = model().bending.geometry;
    Transform_Section_Coordinates(g.HPileOutline, g.TransformedHPileOutline, g.i_Num_HPile_Points);
}

void polygon_rule() {
    auto& sl = model().bending.slices;
    const auto& g = model().bending.geometry;
    const auto& cc = model().section_control;
    Find_Y_Range(g.TransformedOutline, model().work.i_Num_Outline_Points, sl.rd_YMin, sl.rd_YMax);
    sl.rd_Depth = sl.rd_YMax - sl.rd_YMin;
    sl.rd_Slice_Thickness = std::fabs(sl.rd_Depth) / cc.rd_Number_of_Slices;
    for (int i = 1; i <= cc.i_Number_of_Slices + 1; ++i) sl.SliceY(i) = sl.rd_YMax - (i - 1) * sl.rd_Slice_Thickness;
}

void circle_rule(double D) {
    auto& sl = model().bending.slices;
    const auto& cc = model().section_control;
    sl.rd_Slice_Thickness = D / cc.rd_Number_of_Slices;
    for (int i = 1; i <= cc.i_Number_of_Slices + 1; ++i) sl.SliceY(i) = D / 2.0 - (i - 1) * sl.rd_Slice_Thickness;
}

}  // namespace

void Initialize_EI_Vars(double& theta, int& concrete_model, int& core_model) {
    auto& m = model();
    auto& w = m.work;
    auto& sl = m.bending.slices;
    auto& g = m.bending.geometry;
    auto& st = m.bending.state;
    using enum SectionKind;
    const SectionKind kind = working_section_kind();

    // A section without strands carries no prestress, whatever the section
    // before it carried.
    if (m.section_control.i_Section_Class <= static_cast<int>(SectionClass::ReinforcingBars)) {  // steel or bars: no strands
        st.rd_Eps_Prestress = 0.0;
        st.rd_Eps_Strand_Prestress = 0.0;
    }

    // Stresses and forces are computed only in the slices a material occupies,
    // and the largest of a column is taken over all slices: none may keep a
    // value of the section (or run) before.
    for (SliceTable* t : {&sl.SliceStrain, &sl.ConcreteSliceStress, &sl.ConcreteSliceForce, &sl.RebarSliceStress,
                          &sl.RebarSliceForce, &sl.CasingSliceStress, &sl.CasingSliceForce, &sl.CoreSliceStress,
                          &sl.CoreSliceForce, &sl.CoreConcreteSliceStress, &sl.CoreConcreteSliceForce,
                          &sl.ConfinedCoreSliceStress, &sl.ConfinedCoreSliceForce, &sl.CoverSliceStress, &sl.CoverSliceForce})
        t->fill(0.0);

    // depth and width
    sl.rd_Depth = w.rd_Sect_Depth;
    const bool rectangular = working_section_is({i_Square_Pile, i_Square_Pile_with_Core, i_Rectangular_Pile_Confined});
    sl.rd_Width = rectangular ? w.rd_Sect_Width : w.rd_Sect_Depth;
    // rotation: (x, y) -> (x cos - y sin, x sin + y cos)
    const double s = std::sin(theta), c = std::cos(theta);
    g.RotationMatrix(1, 1) = c;
    g.RotationMatrix(2, 1) = s;
    g.RotationMatrix(1, 2) = -s;
    g.RotationMatrix(2, 2) = c;

    // outlines, rotation and slice boundaries by kind
    const double D = sl.rd_Depth, B = sl.rd_Width;
    switch (kind) {
        case i_Square_Pile:
        case i_Rectangular_Pile_Confined:
            rectangle_outline(B, D); transform_outline(4); transform_bars(); polygon_rule();
            break;
        case i_Square_Pile_with_Core:
            rectangle_outline(B, D); transform_outline(4); transform_bars(); transform_voids(1); polygon_rule();
            break;
        case i_Drilled_Shaft:
        case i_Drilled_Shaft_Confined:
        case i_Drilled_Shaft_with_Casing:
            transform_bars(); circle_rule(D);
            break;
        case i_Drilled_Shaft_with_HPile:
            g.i_Num_HPile_Points = 12; transform_h(); transform_bars(); circle_rule(D);
            break;
        case i_Drilled_Shaft_with_Pipe:
        case i_Drilled_Shaft_with_Casing_and_Core:
            transform_bars(); transform_voids(1); circle_rule(D);
            break;
        case i_Drilled_Shaft_with_Casing_and_HPile:
            transform_h(); circle_rule(D);
            break;
        case i_Steel_Pipe_Pile:
            circle_rule(D);
            break;
        case i_Noncircular_Pile:
            transform_outline(w.i_Num_Outline_Points); transform_bars(); polygon_rule();
            break;
        case i_Composite_Pile:
            transform_outline(w.i_Num_Outline_Points); transform_bars();
            if (w.i_Num_Voids > 0) transform_voids(w.i_Num_Voids);
            polygon_rule();
            break;
        case i_Drilled_Shaft_with_Casing_and_H_Strong_Core:
        case i_Drilled_Shaft_with_Casing_and_H_Weak_Core:
            h_outline(w.rd_Core_Depth, w.rd_Core_Flange_Width, kind == i_Drilled_Shaft_with_Casing_and_H_Strong_Core);
            transform_h(); transform_bars(); circle_rule(D);
            break;
        case i_Steel_H_Strong_Pile:
        case i_Steel_H_Weak_Pile: {
            h_outline(w.rd_Sect_Depth, w.rd_Sect_Width, kind == i_Steel_H_Strong_Pile); transform_h();
            double ymin = 0.0, ymax = 0.0;
            Find_Y_Range(g.TransformedHPileOutline, g.i_Num_HPile_Points, ymin, ymax);
            sl.rd_Depth = ymax - ymin;
            circle_rule(sl.rd_Depth);
            break;
        }
        default:
            break;
    }

    // slices
    Compute_Section_Slice_Areas();
    Compute_Slice_Positions();
    // concrete constants (the separate core model is never asked for)
    Compute_Mander_Priestley_Park_Confinement(concrete_model);
    (void)core_model;
    // prestress (loading angle index 1 only)
    if (m.section_control.i_Section_Class > static_cast<int>(SectionClass::ReinforcingBars)) Calc_Bending_Strains_Due_To_Prestressing();
}

}  // namespace qorel
