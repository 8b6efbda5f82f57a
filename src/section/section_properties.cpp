// Section properties at a depth: linear interpolation in the section property
// table (the product EI interpolated, not E and I apart), and for elastic
// sections the properties of their shape, tapered where the top and bottom
// dimensions differ. Read by the case set-up, the nodal results and every p-y model.
// Also which pile section each node lies in.
#include "section/section_properties.hpp"

#include <cmath>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

constexpr double kPiOver4 = 0.7853981633974483;
constexpr double kPiOver64 = 0.04908738521234052;
constexpr double kTaperTolerance = 1e-6;  // consistency of table and shape (units of the run)

// Value at x of the straight line through (x1, y1) and (x2, y2).
struct Line {
    double slope = 0.0, intercept = 0.0;
    double at(double x) const { return slope * x + intercept; }
};
Line line_through(double x1, double x2, double y1, double y2) {
    Line l;
    Line_Through_Two_Points(x1, x2, y1, y2, l.slope, l.intercept);
    return l;
}

void row_values(SectionPropertiesAtDepth& out, const SectionPropertyTable& t, int r) {
    out.rd_Width = t.SectionWidth(r);
    out.rd_Inertia = t.SectionInertia(r);
    out.rd_Area = t.SectionArea(r);
    out.rd_EI = t.SectionModulus(r) * t.SectionInertia(r);
}

// An elastic section without taper: the values of its row r, width b, modulus e.
void untapered_values(SectionPropertiesAtDepth& out, const SectionPropertyTable& t, int r, double b, double e) {
    out.rd_Width = b;
    out.rd_Area = t.SectionArea(r);
    out.rd_Inertia = t.SectionInertia(r);
    out.rd_EI = e * t.SectionInertia(r);
}

// Elastic sections (types 11 and 12) by shape over rows i-1 (top) and i (bottom).
void elastic_shape(SectionPropertiesAtDepth& out, const SectionPropertyTable& t, const PileSection& sec, int i, double x,
                   double s) {
    const double x1 = t.XSectionDepth(i - 1), x2 = t.XSectionDepth(i);
    const double e = sec.ElasticModulus;
    const Line ei = line_through(x1, x2, e * sec.InertiaTop, e * sec.InertiaBottom);
    const Line width = line_through(x1, x2, sec.WidthTop, sec.WidthBottom);
    const Line depth = line_through(x1, x2, sec.SectionDepthTop, sec.SectionDepthBottom);
    const double bt = sec.WidthTop, bb = sec.WidthBottom;
    const double dt = sec.SectionDepthTop, db = sec.SectionDepthBottom;
    auto near = [](double a, double b) { return std::fabs(a - b) <= kTaperTolerance; };

    switch (sec.i_Elastic_Shape) {
        case i_Shape_Rectangular: {
            const bool tapered = ei.slope != 0.0 || depth.slope != 0.0 || width.slope != 0.0;
            if (!tapered) {
                untapered_values(out, t, i - 1, t.SectionWidth(i - 1), e);
                return;
            }
            const double b = width.at(x), d = depth.at(x);
            out.rd_Width = b;
            const bool consistent = near(sec.AreaTop, bt * dt) && near(sec.AreaBottom, bb * db) &&
                                    near(sec.InertiaTop, bt * dt * dt * dt / 12.0) &&
                                    near(sec.InertiaBottom, bb * db * db * db / 12.0);
            if (consistent) {
                out.rd_Area = b * d;
                out.rd_Inertia = b * d * d * d / 12.0;
            } else {
                // equivalent depths d_A = A / b and d_I = cbrt(12 I / b), each along its own line
                double dat = 0.0, dab = 0.0, dit = 0.0, dib = 0.0;
                if (b > 0.0) {
                    dat = sec.AreaTop / b;
                    dab = sec.AreaBottom / b;
                    dit = std::cbrt(12.0 * sec.InertiaTop / b);
                    dib = std::cbrt(12.0 * sec.InertiaBottom / b);
                }
                const double da = line_through(x1, x2, dat, dab).at(x);
                const double di = line_through(x1, x2, dit, dib).at(x);
                out.rd_Area = da * b;
                out.rd_Inertia = b * di * di * di / 12.0;
            }
            out.rd_EI = e * out.rd_Inertia;
            return;
        }
        case i_Shape_Circular: {
            const bool tapered = ei.slope != 0.0 || width.slope != 0.0;
            if (!tapered) {
                untapered_values(out, t, i - 1, sec.WidthTop, e);
                return;
            }
            const double b = width.at(x);
            out.rd_Width = b;
            const bool consistent = near(sec.AreaTop, kPiOver4 * bt * bt) && near(sec.AreaBottom, kPiOver4 * bb * bb) &&
                                    near(sec.InertiaTop, kPiOver64 * std::pow(bt, 4)) &&
                                    near(sec.InertiaBottom, kPiOver64 * std::pow(bb, 4));
            if (consistent) {
                out.rd_Area = kPiOver4 * b * b;
                out.rd_Inertia = kPiOver64 * std::pow(b, 4);
            } else {
                const double da = line_through(x1, x2, std::sqrt(4.0 * sec.AreaTop / Pi), std::sqrt(4.0 * sec.AreaBottom / Pi)).at(x);
                const double di = line_through(x1, x2, std::pow(64.0 * sec.InertiaTop / Pi, 0.25),
                                               std::pow(64.0 * sec.InertiaBottom / Pi, 0.25)).at(x);
                out.rd_Area = kPiOver4 * da * da;
                out.rd_Inertia = kPiOver64 * std::pow(di, 4);
            }
            out.rd_EI = e * out.rd_Inertia;
            return;
        }
        case i_Shape_Pipe: {  // b outside diameter, t wall thickness
            const bool tapered = ei.slope != 0.0 || width.slope != 0.0 || depth.slope != 0.0;
            if (!tapered) {
                untapered_values(out, t, i - 1, sec.WidthTop, e);
                return;
            }
            const double b = width.at(x), w = depth.at(x);
            out.rd_Width = b;
            auto area = [](double D, double th) { return kPiOver4 * (D * D - (D - 2 * th) * (D - 2 * th)); };
            auto inertia = [](double D, double th) { return kPiOver64 * (std::pow(D, 4) - std::pow(D - 2 * th, 4)); };
            const bool consistent = near(sec.AreaTop, area(bt, dt)) && near(sec.AreaBottom, area(bb, db)) &&
                                    near(sec.InertiaTop, inertia(bt, dt)) && near(sec.InertiaBottom, inertia(bb, db));
            if (consistent) {
                out.rd_Area = area(b, w);
                out.rd_Inertia = inertia(b, w);
            } else {
                const double rt = bt > 0.0 ? dt / bt : 0.0, rb = bb > 0.0 ? db / bb : 0.0;
                const Line ratio = line_through(x1, x2, rt, rb);
                auto area_diameter = [](double a, double r) { return std::sqrt((4.0 * a / Pi) / (1.0 - (1 - 2 * r) * (1 - 2 * r))); };
                auto inertia_diameter = [](double in, double r) {
                    return std::pow((64.0 * in / Pi) / (1.0 - std::pow(1 - 2 * r, 4)), 0.25);
                };
                const double r = ratio.at(x);
                const double da = line_through(x1, x2, area_diameter(sec.AreaTop, rt), area_diameter(sec.AreaBottom, rb)).at(x);
                const double di =
                    line_through(x1, x2, inertia_diameter(sec.InertiaTop, rt), inertia_diameter(sec.InertiaBottom, rb)).at(x);
                out.rd_Area = area(da, r * da);
                out.rd_Inertia = inertia(di, r * di);
            }
            out.rd_EI = e * out.rd_Inertia;
            return;
        }
        case i_Shape_Strong_H:
        case i_Shape_Weak_H:
            out.rd_Width = sec.i_Elastic_Shape == i_Shape_Strong_H ? sec.WidthTop : sec.SectionDepthTop;
            out.rd_Area = sec.AreaTop;
            out.rd_Inertia = sec.InertiaTop;
            out.rd_EI = e * sec.InertiaTop;
            return;
        case i_Shape_Embedded_Pole: {  // the soil sees the drilled hole
            const bool tapered = ei.slope != 0.0 || width.slope != 0.0;
            out.rd_Width = sec.SectionDiameter;
            out.rd_Dim2 = sec.WidthTop;
            if (tapered) {
                out.rd_Area = t.SectionArea(i - 1) + s * (t.SectionArea(i) - t.SectionArea(i - 1));
                out.rd_Inertia = t.SectionInertia(i - 1) + s * (t.SectionInertia(i) - t.SectionInertia(i - 1));
            } else {
                out.rd_Area = t.SectionArea(i - 1);
                out.rd_Inertia = t.SectionInertia(i - 1);
            }
            out.rd_EI = e * out.rd_Inertia;
            return;
        }
        default:
            return;
    }
}

// Second dimension on the paths that take a row's values: the pole diameter of
// an embedded pole, else the row's own value.
void row_dim2(SectionPropertiesAtDepth& out, const SectionPropertyTable& t, int r) {
    out.rd_Dim2 = t.SectionDim2(r);
    const int k = (r + 1) / 2;
    if (k < 1 || k > 20) return;
    const PileSection& sec = model().sections(k);
    if ((sec.i_Section_Type == i_Type_Elastic || sec.i_Section_Type == i_Type_Elastic_Plastic) && sec.i_Elastic_Shape == i_Shape_Embedded_Pole) out.rd_Dim2 = sec.WidthTop;
}

}  // namespace

void Interpolate_Section_Properties(double x) {
    auto& m = model();
    auto& t = m.section_table;
    auto& out = m.section_at_depth;
    const int rows = t.i_Number_of_Section_Points;
    if (rows < 1) {
        // No section rows (the echo stops such a run before any grid exists).
        out = SectionPropertiesAtDepth{};
        return;
    }

    // the first row at or below x; a depth on a row (within the boundary
    // tolerance) takes that row, the bottom of the upper section
    int i = 0;
    for (int r = 2; r <= rows; ++r) {
        if (!below_boundary(x, t.XSectionDepth(r))) {
            i = r;
            break;
        }
    }
    if (i == 0) {
        row_values(out, t, rows);
        row_dim2(out, t, rows);
        return;
    }
    if (at_boundary(x, t.XSectionDepth(rows))) {
        row_values(out, t, rows);
        row_dim2(out, t, rows);
        return;
    }
    if (at_boundary(x, t.XSectionDepth(i))) {
        row_values(out, t, i);
        row_dim2(out, t, i);
        return;
    }

    // EI = E1 I1 + s (E2 I2 - E1 I1)
    const double s = (x - t.XSectionDepth(i - 1)) / (t.XSectionDepth(i) - t.XSectionDepth(i - 1));
    auto lerp = [s](double a, double b) { return a + s * (b - a); };
    out.rd_Width = lerp(t.SectionWidth(i - 1), t.SectionWidth(i));
    out.rd_Dim2 = lerp(t.SectionDim2(i - 1), t.SectionDim2(i));
    out.rd_Inertia = lerp(t.SectionInertia(i - 1), t.SectionInertia(i));
    out.rd_Area = lerp(t.SectionArea(i - 1), t.SectionArea(i));
    out.rd_EI = lerp(t.SectionModulus(i - 1) * t.SectionInertia(i - 1), t.SectionModulus(i) * t.SectionInertia(i));

    const int k = i / 2;
    if (k < 1 || k > 20) return;
    const PileSection& sec = m.sections(k);
    if (sec.i_Section_Type != i_Type_Elastic && sec.i_Section_Type != i_Type_Elastic_Plastic) return;
    elastic_shape(out, t, sec, i, x, s);
}

void Line_Through_Two_Points(double& x1, double& x2, double& y1, double& y2, double& slope, double& intercept) {
    if (y1 == y2) {
        slope = 0.0;
        intercept = y1;
        return;
    }
    slope = (y2 - y1) / (x2 - x1);
    intercept = y2 - slope * x2;
}

void Assign_Nodes_To_Sections(int& n) {
    auto& m = model();
    auto& map = m.node_sections;
    auto& x = m.grid.XNode;
    auto& depth = m.section_table.XSectionDepth;
    const int sections = m.pile.i_Number_of_Sections;

    if (sections == 1) {
        map.i_Section_of_Node.fill(1);
        map.i_TopNodeInSection(1) = 1;
        map.i_BottomNodeInSection(1) = n;
        return;
    }
    if (sections < 1) return;

    // A node at the boundary of two sections (within the boundary tolerance)
    // belongs to the upper one; a node in no section keeps its previous entry.
    map.i_Section_of_Node(1) = 1;
    for (int i = 2; i <= n; ++i)
        for (int s = 1; s <= sections; ++s)
            if (in_interval_below_top(x(i), depth(2 * s - 1), depth(2 * s))) map.i_Section_of_Node(i) = s;

    map.i_TopNodeInSection(1) = 1;
    map.i_BottomNodeInSection(sections) = n;
    for (int s = 2; s <= sections; ++s) {
        for (int j = 1; j <= n; ++j) {
            if (map.i_Section_of_Node(j) == s) {
                map.i_TopNodeInSection(s) = j;
                break;
            }
        }
    }
    if (n >= 3) {
        for (int s = 1; s <= sections - 1; ++s) {
            for (int j = 2; j <= n - 1; ++j) {
                if (map.i_Section_of_Node(j) == s && map.i_Section_of_Node(j + 1) != s) {
                    map.i_BottomNodeInSection(s) = j;
                    break;
                }
            }
        }
    }
}


}  // namespace qorel
