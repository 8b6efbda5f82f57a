// Slicing of the cross-section. A circle (section, casing, core, bar) is
// spread over the slices it crosses by the cumulative areas of its segments
// below each slice boundary; polygons (rectangles, octagons, H sections) by
// their strip areas. Each part removed from the concrete is subtracted slice
// by slice, so the concrete array is the net concrete area.
#include "section/section_slicing.hpp"

#include <cmath>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "section/rebar_layout.hpp"
#include "section/section_geometry.hpp"

namespace qorel {

namespace {

int slice_count() { return model().section_control.i_Number_of_Slices; }

// Spreads a circle whose top lies at y_top over the slices: segments of
// diameter d_seg below each boundary, the whole area A in the bottom slice.
// The shares go into CumulativeArea (cleared first); returns the slice range.
void distribute_circle(double d_seg, double A, double y_top, double y_bottom, int& i_top, int& i_bot) {
    auto& sl = model().bending.slices;
    auto& C = sl.CumulativeArea;
    // CumulativeArea is one scratch table shared by every circle. Each call wipes it, so a caller
    // must copy or add the shares before it spreads the next circle.
    C.fill(0.0);
    i_top = fn_FindSliceY(y_top);
    i_bot = fn_FindSliceY(y_bottom);
    // A circle that fits inside one slice, as a thin bar often does, gives that slice its whole
    // area. A zero diameter also ends here, because top and bottom coincide.
    if (i_top == i_bot) {
        C(i_top) = A;
        return;
    }
    if (i_bot < i_top) return;  // cannot happen with a positive diameter
    // At this stage C(i) holds the area from the top of the circle down to the lower boundary of
    // slice i, not the share of the slice. The height is measured from y_top, so a part reaching
    // above the top edge is counted in slice 1.
    for (int i = i_top; i < i_bot; ++i) C(i) = fn_Circle_Segment_Area(d_seg, y_top - sl.SliceY(i + 1));
    // Setting the last running total to A makes the shares add up to A even if the circle reaches
    // below the bottom edge or the segment formula rounds.
    C(i_bot) = A;
    // Runs upwards from the bottom so that C(i - 1) is still a running total when it is
    // subtracted. With diameter 2, y_top 1 and boundaries at 2, 1, 0, -1 and -2, the range is
    // slices 2 to 4. The totals pi/2, pi, pi become pi/2, pi/2, 0. A bottom that lies exactly on a
    // boundary thus adds a slice with no area.
    for (int i = i_bot; i > i_top; --i) C(i) = C(i) - C(i - 1);
}

// y_top is the height of the highest point of the circle, not of its centre. Callers pass the
// centre height plus the radius.
void distribute_full_circle(double d, double y_top, int& i_top, int& i_bot) {
    distribute_circle(d, Pi * d * d / 4.0, y_top, y_top - d, i_top, i_bot);
}

// The concrete array must already hold the gross areas of the current section, since this only
// reduces what is there.
void subtract_from_concrete(const SliceTable& part) {
    auto& sl = model().bending.slices;
    for (int i = 1; i <= slice_count(); ++i) sl.ConcreteSliceArea(i) -= part(i);
}

// Rectangle (kinds 1, 2): equal slices at angle 0, strips of the rotated outline otherwise.
void rectangle_concrete() {
    auto& sl = model().bending.slices;
    const auto& g = model().bending.geometry;
    const int N = slice_count();
    // The comparison is exact. A half turn also leaves the edges level, but has cosine -1 and so
    // takes the strip path.
    const bool unrotated = g.RotationMatrix(2, 1) == 0.0 && g.RotationMatrix(1, 1) == 1.0;
    for (int i = 1; i <= N; ++i)
        sl.ConcreteSliceArea(i) = unrotated ? sl.rd_Depth * sl.rd_Width / N
                                            : fn_Polygon_Strip_Area(g.TransformedOutline, 4, sl.SliceY(i + 1), sl.SliceY(i));
}

// Neighbouring strips share a cut line, so the area below it cancels in the sum and the slices
// together give the area between the first and last boundary.
void outline_concrete() {
    auto& sl = model().bending.slices;
    const auto& g = model().bending.geometry;
    const int n = model().work.i_Num_Outline_Points;
    for (int i = 1; i <= slice_count(); ++i)
        sl.ConcreteSliceArea(i) = fn_Polygon_Strip_Area(g.TransformedOutline, n, sl.SliceY(i + 1), sl.SliceY(i));
}

// Kind 12: core band from YMin + c to YMax - c, core width B - 2c.
void confined_rectangle() {
    auto& sl = model().bending.slices;
    const double B = sl.rd_Width, c = model().work.rd_Cover;
    const double yl = sl.rd_YMin + c, yu = sl.rd_YMax - c, bc = B - 2.0 * c;
    for (int i = 1; i <= slice_count(); ++i) {
        const double t = sl.SliceY(i), b = sl.SliceY(i + 1);
        const double F = B * (t - b);
        double core;
        // Here the slice top is not above the core band, so only the lower cover can reduce the
        // core share: a slice wholly in the band gets its full height, one wholly below it gets
        // nothing, and one that crosses yl counts from its top down to yl.
        if (t <= yu) {
            if (b >= yl) core = bc * (t - b);
            else if (yl >= t) core = 0.0;
            else core = bc * (t - yl);
        } else {
            // The slice top lies in the upper cover. With B = 20, c = 2, yu = 8 and a slice from 9
            // down to 7, the core share is 16 * (8 - 7) = 16 of F = 40, which leaves 24 as cover.
            core = b >= yu ? 0.0 : bc * (yu - b);
        }
        sl.ConfinedCoreSliceArea(i) = core;
        sl.CoverSliceArea(i) = F - core;
        sl.ConcreteSliceArea(i) = F;
    }
}

// Kind 13: the confined core is the concentric circle of diameter D - 2c.
void confined_circle() {
    auto& sl = model().bending.slices;
    // Fills the concrete array with the full disc first, because the cover is later found as the
    // disc less the core.
    Compute_Concrete_Slice_Areas();
    const double D = sl.rd_Depth, c = model().work.rd_Cover;
    const double dc = D - 2.0 * c;
    sl.ConfinedCoreSliceArea.fill(0.0);
    // If the cover takes up the whole radius there is no core, and the full disc counts as cover.
    if (dc > 0.0) {
        int i_top = 0, i_bot = 0;
        distribute_full_circle(dc, D / 2.0 - c, i_top, i_bot);
        for (int i = 1; i <= slice_count(); ++i) sl.ConfinedCoreSliceArea(i) = sl.CumulativeArea(i);
    }
    for (int i = 1; i <= slice_count(); ++i) {
        // The cover must be taken before the next statement replaces the full disc areas with the
        // core areas.
        sl.CoverSliceArea(i) = sl.ConcreteSliceArea(i) - sl.ConfinedCoreSliceArea(i);
        sl.ConcreteSliceArea(i) = sl.ConfinedCoreSliceArea(i);
    }
}

void sum_totals() {
    auto& sl = model().bending.slices;
    sl.TotalConcreteArea = 0.0;
    sl.TotalRebarArea = 0.0;
    for (int i = 1; i <= slice_count(); ++i) {
        sl.TotalConcreteArea += sl.ConcreteSliceArea(i);
        sl.TotalRebarArea += sl.RebarSliceArea(i);
    }
}

}  // namespace

// Each entry first holds the segment from the top of the circle to the lower edge of slice i, then
// the slice above is subtracted from the bottom up. This needs N slices of rd_Slice_Thickness to
// span rd_Depth. With depth 2 and two slices of 1, the segments pi/2 and pi become pi/2 and pi/2.
void Compute_Concrete_Slice_Areas() {
    auto& sl = model().bending.slices;
    const int N = slice_count();
    for (int i = 1; i <= N; ++i) sl.ConcreteSliceArea(i) = fn_Circle_Segment_Area(sl.rd_Depth, i * sl.rd_Slice_Thickness);
    for (int i = N; i >= 2; --i) sl.ConcreteSliceArea(i) -= sl.ConcreteSliceArea(i - 1);
}

void Compute_Rebar_Slice_Areas() {
    auto& sl = model().bending.slices;
    const auto& w = model().work;
    const auto& g = model().bending.geometry;
    sl.RebarSliceArea.fill(0.0);
    int n = w.NumBars;
    if (n > kMaxBars) {
        report().blank(2).text("Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = ").int0(n)
            .text(" (more than ").int0(kMaxBars).text(" bars)");
        report().end_line();
        // The run continues after the message with the first kMaxBars bars, which keeps the bar
        // table lookups in range.
        n = kMaxBars;
    }
    for (int j = 1; j <= n; ++j) {
        const double A = w.rd_Bar_Area(j);
        const double y = g.TransformedBarCoords(j, 2);
        // The equivalent circle of the bar, centred on the bar centre, gives its
        // slices and its segments (a strand's nominal diameter exceeds it).
        const double d_eq = std::sqrt(4.0 * std::fabs(A) / Pi);
        int i_top = 0, i_bot = 0;
        distribute_circle(d_eq, A, y + d_eq / 2.0, y - d_eq / 2.0, i_top, i_bot);
        // Adds instead of assigning, because bars at similar heights share slices. Outside this
        // range the scratch table is zero.
        for (int i = i_top; i <= i_bot; ++i) sl.RebarSliceArea(i) += sl.CumulativeArea(i);
    }
    // Done once after the loop, when the array holds the sum of the bars. Inside the loop, earlier
    // bars would be subtracted again.
    subtract_from_concrete(sl.RebarSliceArea);
}

void Compute_Casing_Slice_Areas() {
    auto& sl = model().bending.slices;
    const auto& w = model().work;
    const int N = slice_count();
    const double D = sl.rd_Depth, t = w.rd_Wall_Thickness;
    int i_top = 0, i_bot = 0;
    distribute_full_circle(D, D / 2.0, i_top, i_bot);
    // The outer disc has to be copied now, since the call for the inner disc clears the scratch
    // table.
    for (int i = 1; i <= N; ++i) sl.CasingSliceArea(i) = sl.CumulativeArea(i);
    if (t <= 0.0) {
        sl.CasingSliceArea.fill(0.0);
        return;
    }
    distribute_full_circle(D - 2.0 * t, D / 2.0 - t, i_top, i_bot);
    // Outer disc less inner disc leaves the ring in each slice. For D = 10 and t = 1 the slices
    // add up to pi/4 * (100 - 64), about 28.3.
    for (int i = 1; i <= N; ++i) sl.CasingSliceArea(i) -= sl.CumulativeArea(i);
    // The steel pipe kind does not fill the concrete array before this call, so a subtraction
    // there would act on values of an earlier section.
    if (model().section_control.i_Section_Material != static_cast<int>(SectionMaterial::Steel)) subtract_from_concrete(sl.CasingSliceArea);
}

// k selects the centre of the core. Repeated calls keep reducing the same concrete array, but the
// core arrays are cleared each time and describe only the latest k.
void Compute_Core_Slice_Areas(int& k) {
    auto& sl = model().bending.slices;
    const auto& w = model().work;
    const auto& g = model().bending.geometry;
    const int N = slice_count();
    const double Dc = w.rd_Inner_Diameter, yc = g.TransformedVoidCenter(k, 2), t = w.rd_Core_Wall_Thickness;
    sl.CoreSliceArea.fill(0.0);
    sl.CoreConcreteSliceArea.fill(0.0);
    distribute_full_circle(Dc, yc + Dc / 2.0, sl.Core_Top_Slice, sl.Core_Bottom_Slice);
    for (int i = 1; i <= N; ++i) sl.CoreSliceArea(i) = sl.CumulativeArea(i);
    // The whole disc displaces concrete whether it turns out to be wall, fill or void, so it is
    // subtracted before the wall is separated from the inside.
    subtract_from_concrete(sl.CoreSliceArea);
    if (t <= 0.0 && !w.b_Core_Filled) {
        // A void: no steel ring. Left in place, the disc would carry whatever
        // core stress an earlier section left in the slices.
        sl.CoreSliceArea.fill(0.0);
        return;
    }
    int i_top = 0, i_bot = 0;
    distribute_full_circle(Dc - 2.0 * t, yc + Dc / 2.0 - t, i_top, i_bot);
    // CoreSliceArea changes here from the full disc to the wall ring. For Dc = 10 and t = 1 the
    // ring totals 9 pi and the inside 16 pi. A filled core without a wall gets a zero ring, as
    // both discs are equal.
    for (int i = 1; i <= N; ++i) sl.CoreSliceArea(i) -= sl.CumulativeArea(i);
    sl.TotalCoreConcreteArea = 0.0;
    if (model().section_control.i_Core_Concrete_Model != static_cast<int>(ConcreteModel::SteelSection)) {
        for (int i = 1; i <= N; ++i) {
            sl.CoreConcreteSliceArea(i) = sl.CumulativeArea(i);
            sl.TotalCoreConcreteArea += sl.CumulativeArea(i);
        }
    }
    // A walled but unfilled core keeps its steel ring while its inside counts as empty.
    if (!w.b_Core_Filled) {
        sl.CoreConcreteSliceArea.fill(0.0);
        sl.TotalCoreConcreteArea = 0.0;
    }
}

void Compute_HP_Slice_Areas() {
    auto& sl = model().bending.slices;
    const auto& g = model().bending.geometry;
    sl.HPSliceArea.fill(0.0);
    double ymin = 0.0, ymax = 0.0;
    // The range comes from the rotated outline, so it follows the loading angle. If the lowest
    // point lies on a slice boundary, the slice below it is included with zero area.
    Find_Y_Range(g.TransformedHPileOutline, g.i_Num_HPile_Points, ymin, ymax);
    sl.HP_Top_Slice = fn_FindSliceY(ymax);
    sl.HP_Bottom_Slice = fn_FindSliceY(ymin);
    for (int i = sl.HP_Top_Slice; i <= sl.HP_Bottom_Slice; ++i)
        sl.HPSliceArea(i) = fn_Polygon_Strip_Area(g.TransformedHPileOutline, g.i_Num_HPile_Points, sl.SliceY(i + 1), sl.SliceY(i));
    subtract_from_concrete(sl.HPSliceArea);
}

void Compute_Section_Slice_Areas() {
    auto& sl = model().bending.slices;
    // Compute_Core_Slice_Areas takes its index by reference, so the kinds with a single core need
    // a named variable.
    int one = 1;
    // Parts a kind does not have are cleared, so that no area of an earlier
    // section is summed with this one.
    sl.RebarSliceArea.fill(0.0);
    sl.CasingSliceArea.fill(0.0);
    sl.CoreSliceArea.fill(0.0);
    sl.CoreConcreteSliceArea.fill(0.0);
    sl.HPSliceArea.fill(0.0);
    sl.ConfinedCoreSliceArea.fill(0.0);
    sl.CoverSliceArea.fill(0.0);
    using enum SectionKind;
    // In each case with concrete, the gross concrete areas come first because they are assigned,
    // and the embedded parts follow because they subtract. The slice boundaries and rotated
    // coordinates must already belong to this section.
    switch (working_section_kind()) {
        case i_Square_Pile: rectangle_concrete(); Compute_Rebar_Slice_Areas(); break;
        case i_Square_Pile_with_Core: rectangle_concrete(); Compute_Rebar_Slice_Areas(); Compute_Core_Slice_Areas(one); break;
        case i_Drilled_Shaft: Compute_Concrete_Slice_Areas(); Compute_Rebar_Slice_Areas(); break;
        case i_Drilled_Shaft_with_HPile: Compute_Concrete_Slice_Areas(); Compute_HP_Slice_Areas(); break;
        case i_Drilled_Shaft_with_Pipe: Compute_Concrete_Slice_Areas(); Compute_Rebar_Slice_Areas(); Compute_Core_Slice_Areas(one); break;
        case i_Drilled_Shaft_with_Casing: Compute_Concrete_Slice_Areas(); Compute_Casing_Slice_Areas(); Compute_Rebar_Slice_Areas(); break;
        case i_Drilled_Shaft_with_Casing_and_Core:
            Compute_Concrete_Slice_Areas(); Compute_Casing_Slice_Areas(); Compute_Rebar_Slice_Areas();
            Compute_Core_Slice_Areas(one);
            break;
        case i_Drilled_Shaft_with_Casing_and_HPile:
            Compute_Concrete_Slice_Areas(); Compute_Casing_Slice_Areas(); Compute_Rebar_Slice_Areas();
            Compute_HP_Slice_Areas();
            break;
        case i_Steel_Pipe_Pile: Compute_Casing_Slice_Areas(); return;
        case i_Noncircular_Pile: outline_concrete(); Compute_Rebar_Slice_Areas(); break;
        case i_Composite_Pile:
            outline_concrete(); Compute_Rebar_Slice_Areas();
            for (int k = 1; k <= model().work.i_Num_Voids; ++k) Compute_Core_Slice_Areas(k);
            break;
        // In both confined kinds the bars come off ConcreteSliceArea only. The core and cover
        // arrays keep their areas without that deduction.
        case i_Rectangular_Pile_Confined: confined_rectangle(); Compute_Rebar_Slice_Areas(); break;
        case i_Drilled_Shaft_Confined: confined_circle(); Compute_Rebar_Slice_Areas(); break;
        case i_Drilled_Shaft_with_Casing_and_H_Strong_Core:
        case i_Drilled_Shaft_with_Casing_and_H_Weak_Core:
            Compute_Concrete_Slice_Areas(); Compute_Casing_Slice_Areas(); Compute_Rebar_Slice_Areas();
            Compute_HP_Slice_Areas();
            break;
        case i_Steel_H_Strong_Pile:
        case i_Steel_H_Weak_Pile: Compute_HP_Slice_Areas(); return;
        default: return;
    }
    // Runs after every subtraction, so TotalConcreteArea is the net area.
    sum_totals();
}

void Compute_Slice_Positions() {
    auto& sl = model().bending.slices;
    if (!is_section_kind_number(model().section_control.i_Section_Kind)) return;
    const int N = slice_count();
    // The first centre lies half a slice below the top edge and the others follow one slice apart.
    // A depth of 20 in 10 slices gives 1, 3, 5 and so on to 19.
    sl.SliceCentreDepth(1) = sl.rd_Depth / (2.0 * N);
    for (int i = 1; i < N; ++i) sl.SliceCentreDepth(i + 1) = sl.SliceCentreDepth(i) + sl.rd_Depth / N;
}

}  // namespace qorel
