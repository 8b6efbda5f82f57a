// Sections whose stiffness is given directly: a cross-sectional shape, the
// elastic modulus, and dimensions, areas and moments of inertia at the section
// top and bottom; the elastic-plastic type adds plastic moment capacities. The
// rows of the section property table follow from the shape.
#include "input/read_elastic_sections.hpp"

#include "core/codes.hpp"
#include "core/input_errors.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "input/input_records.hpp"
#include "input/read_sections.hpp"

namespace qorel {

namespace {

// Plastic moments of an elastic-plastic section, right after E: one value for
// H and AISC shapes (used at top and bottom), two for the others.
bool read_plastic_moments(PileSection& s, bool one_value) {
    if (one_value) {
        if (!read_values("plastic moment", s.PlasticMomentTop)) return false;
        s.PlasticMomentBottom = s.PlasticMomentTop;
        return true;
    }
    return read_values("plastic moment at top", s.PlasticMomentTop) &&
           read_values("plastic moment at bottom", s.PlasticMomentBottom);
}

bool read_areas_inertias(PileSection& s) {
    return read_area("area at top", s.AreaTop) && read_area("area at bottom", s.AreaBottom) &&
           read_inertia("moment of inertia at top", s.InertiaTop) &&
           read_inertia("moment of inertia at bottom", s.InertiaBottom);
}

bool read_shape_data(PileSection& s, bool plastic) {
    const int shape = s.i_Elastic_Shape;
    const bool one_moment = shape == i_Shape_Strong_H || shape == i_Shape_Weak_H || shape == i_Shape_AISC_Strong || shape == i_Shape_AISC_Weak;
    if (!read_values("elastic modulus", s.ElasticModulus)) return false;
    if (plastic && !read_plastic_moments(s, one_moment)) return false;
    switch (shape) {
        case i_Shape_Rectangular:
            return read_length("width at top", s.WidthTop) && read_length("width at bottom", s.WidthBottom) &&
                   read_length("depth at top", s.SectionDepthTop) &&
                   read_length("depth at bottom", s.SectionDepthBottom) && read_areas_inertias(s);
        case i_Shape_Circular:
            return read_length("diameter at top", s.WidthTop) && read_length("diameter at bottom", s.WidthBottom) &&
                   read_areas_inertias(s);
        case i_Shape_Pipe:
            return read_length("diameter at top", s.WidthTop) && read_length("diameter at bottom", s.WidthBottom) &&
                   read_length("wall thickness at top", s.SectionDepthTop) &&
                   read_length("wall thickness at bottom", s.SectionDepthBottom) && read_areas_inertias(s);
        case i_Shape_Strong_H:
        case i_Shape_Weak_H:
            if (!read_length("flange width", s.WidthTop) || !read_length("section depth", s.SectionDepthTop) ||
                !read_length("flange thickness", s.FlangeThickness) ||
                !read_length("web thickness", s.WebThickness) || !read_area("section area", s.AreaTop) ||
                !read_inertia("moment of inertia", s.InertiaTop))
                return false;
            s.InertiaBottom = s.InertiaTop;
            return true;
        case i_Shape_Embedded_Pole:
            return read_length("pole diameter at top", s.WidthTop) &&
                   read_length("pole diameter at bottom", s.WidthBottom) && read_areas_inertias(s) &&
                   read_length("drilled hole diameter", s.SectionDiameter);
        default: {  // AISC shapes
            int unused = 0;
            if (!read_values("AISC section family code", s.i_AISC_Subtype) ||
                !read_values("AISC section code", unused) ||
                !Read_Keyword_Line(s.AISC_Section_Type, "AISC section family") ||
                !Read_Keyword_Line(s.AISC_Section_Name, "AISC section name"))
                return false;
            if (s.i_AISC_Subtype == code_of(AiscFamily::Pipe)) {
                if (!read_length("pipe diameter", s.WidthTop) || !read_length("wall thickness", s.SectionDepthTop))
                    return false;
                s.SectionDepthBottom = s.SectionDepthTop;
            } else if (!read_length("flange width", s.WidthTop) || !read_length("section depth", s.SectionDepthTop) ||
                       !read_length("flange thickness", s.FlangeThickness) ||
                       !read_length("web thickness", s.WebThickness)) {
                return false;
            }
            if (!read_area("section area", s.AreaTop) || !read_inertia("moment of inertia", s.InertiaTop))
                return false;
            s.InertiaBottom = s.InertiaTop;
            return true;
        }
    }
}

// Rows 2k-1 and 2k of the section: A, I and E at top and bottom, and the
// widths (the embedded pole: the drilled hole, its pole diameters as second
// dimension). Tapered when a shape that may vary has unequal inertias.
void write_rows(PileSection& s) {
    const int k = model().counters.i_Section;
    auto& t = model().section_table;
    const int top = 2 * k - 1, bottom = 2 * k;
    t.SectionArea(top) = s.AreaTop;
    t.SectionArea(bottom) = s.AreaBottom;
    t.SectionInertia(top) = s.InertiaTop;
    t.SectionInertia(bottom) = s.InertiaBottom;
    t.SectionModulus(top) = s.ElasticModulus;
    t.SectionModulus(bottom) = s.ElasticModulus;
    if (s.i_Elastic_Shape == i_Shape_Embedded_Pole) {
        t.SectionWidth(top) = s.SectionDiameter;
        t.SectionWidth(bottom) = s.SectionDiameter;
        t.SectionDim2(top) = s.WidthTop;
        t.SectionDim2(bottom) = s.WidthBottom;
    } else {
        t.SectionWidth(top) = s.WidthTop;
        t.SectionWidth(bottom) = s.WidthBottom;
    }
    const int shape = s.i_Elastic_Shape;
    const bool may_taper = shape == i_Shape_Rectangular || shape == i_Shape_Circular || shape == i_Shape_Pipe || shape == i_Shape_Embedded_Pole;
    s.b_Tapered = may_taper && !(s.InertiaTop == s.InertiaBottom);  // a NaN inertia counts as different
}

// The values a stiffness given directly is divided by or made of: the
// modulus, the moments of inertia at top and bottom, and the outside
// dimensions of the shape (the p-y width, and the depth over which the
// elastic-plastic section spreads its plastic moment).
bool elastic_values_usable(const PileSection& s) {
    using U = SectionValueUnit;
    auto positive = [](const char* what, double v, U unit) { return check_positive_section_value(what, v, unit); };
    if (!positive("modulus of elasticity", s.ElasticModulus, U::Stress)) return false;
    bool dims = true;
    switch (s.i_Elastic_Shape) {
        case i_Shape_Rectangular:
            dims = positive("width at the top", s.WidthTop, U::Dimension) &&
                   positive("width at the bottom", s.WidthBottom, U::Dimension) &&
                   positive("depth at the top", s.SectionDepthTop, U::Dimension) &&
                   positive("depth at the bottom", s.SectionDepthBottom, U::Dimension);
            break;
        case i_Shape_Circular:
        case i_Shape_Pipe:
            dims = positive("diameter at the top", s.WidthTop, U::Dimension) &&
                   positive("diameter at the bottom", s.WidthBottom, U::Dimension);
            break;
        case i_Shape_Embedded_Pole:
            dims = positive("pole diameter at the top", s.WidthTop, U::Dimension) &&
                   positive("pole diameter at the bottom", s.WidthBottom, U::Dimension) &&
                   positive("drilled hole diameter", s.SectionDiameter, U::Dimension);
            break;
        default: {  // H and AISC shapes: flange width and depth, or the diameter of an AISC pipe
            const bool pipe = s.i_Elastic_Shape >= i_Shape_AISC_Strong && s.i_AISC_Subtype == code_of(AiscFamily::Pipe);
            dims = pipe ? positive("pipe diameter", s.WidthTop, U::Dimension)
                        : positive("flange width", s.WidthTop, U::Dimension) &&
                              positive("section depth", s.SectionDepthTop, U::Dimension);
            break;
        }
    }
    return dims && positive("moment of inertia at the top", s.InertiaTop, U::Inertia) &&
           positive("moment of inertia at the bottom", s.InertiaBottom, U::Inertia);
}

void read_elastic(bool plastic) {
    auto& s = model().sections(model().counters.i_Section);
    section_progress_line(plastic ? "Reading elastic-plastic section properties for Section "
                                  : "Reading elastic section properties for Section ");
    int shape = 0;
    if (!read_values("elastic section shape", shape)) return;
    if (!check_code("elastic shape", shape, i_Shape_Rectangular, i_Shape_AISC_Weak)) return;
    s.i_Elastic_Shape = shape;
    if (!read_shape_data(s, plastic)) return;
    if (!elastic_values_usable(s)) return;
    write_rows(s);
}

}  // namespace

void Read_Elastic_Section() { read_elastic(false); }

void Read_Elastic_Plastic_Section() { read_elastic(true); }

}  // namespace qorel
