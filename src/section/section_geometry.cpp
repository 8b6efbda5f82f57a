// Plane geometry of the sliced cross-section. The polygon cut walks the edges
// of the outline and keeps the part at or below the cut line (a vertex on the
// line counts as below); its area is the shoelace sum, positive for the
// counter-clockwise outlines of the section analysis.
#include "section/section_geometry.hpp"

#include <cmath>

#include "core/state.hpp"

namespace qorel {

namespace {

constexpr double kDuplicateDistance2 = 1e-8;  // squared distance of coincident points (length units squared)

void append_clipped(double x, double y) {
    auto& g = model().bending.geometry;
    int& m = g.i_Num_Clipped_Points;
    if (m >= kOutlinePoints) return;  // a cut polygon never has more points than the outline plus its crossings
    ++m;
    g.ClippedOutline(m, 1) = x;
    g.ClippedOutline(m, 2) = y;
}

// x of the crossing of the edge (xs, ys)-(xe, ye) with y = c.
double crossing_x(double xs, double ys, double xe, double ye, double c) {
    if (xe == xs) return xs;
    return xs + (c - ys) / ((ye - ys) / (xe - xs));
}

// Appends the part of the edge start -> end that lies at or below the cut.
void Clip_Edge_Below(const PointArray& pts, int s, int e, double c) {
    auto& g = model().bending.geometry;
    const double xs = pts(s, 1), ys = pts(s, 2), xe = pts(e, 1), ye = pts(e, 2);
    const bool in_s = g.b_Clip_Inside(s), in_e = g.b_Clip_Inside(e);
    if (in_s && in_e) {
        if (g.i_Num_Clipped_Points == 0) append_clipped(xs, ys);
        append_clipped(xe, ye);
    } else if (in_s) {
        if (g.i_Num_Clipped_Points == 0) append_clipped(xs, ys);
        append_clipped(crossing_x(xs, ys, xe, ye, c), c);
    } else if (in_e) {
        append_clipped(crossing_x(xs, ys, xe, ye, c), c);
        append_clipped(xe, ye);
    }
}

}  // namespace

void Transform_Section_Coordinates(const PointArray& src, PointArray& dest, int n) {
    const auto& R = model().bending.geometry.RotationMatrix;
    dest.fill(0.0);
    if (n > kOutlinePoints) n = kOutlinePoints;
    for (int i = 1; i <= n; ++i) {
        const double x = src(i, 1), y = src(i, 2);
        // x' = cos x - sin y, y' = sin x + cos y
        dest(i, 1) = R(1, 1) * x + R(1, 2) * y;
        dest(i, 2) = R(2, 1) * x + R(2, 2) * y;
    }
}

void Find_Y_Range(const PointArray& pts, int n, double& ymin, double& ymax) {
    ymin = ymax = pts(1, 2);
    if (n < 2) return;
    if (n > kOutlinePoints) n = kOutlinePoints;
    for (int i = 2; i <= n; ++i) {
        ymin = std::fmin(ymin, pts(i, 2));
        ymax = std::fmax(ymax, pts(i, 2));
    }
}

double fn_Polygon_Area_Below(const PointArray& pts, int n, double cut) {
    auto& g = model().bending.geometry;
    if (n > kOutlinePoints) n = kOutlinePoints;
    if (n < 1) return 0.0;
    for (int i = 1; i <= n; ++i) g.b_Clip_Inside(i) = pts(i, 2) <= cut;
    g.i_Num_Clipped_Points = 0;
    for (int i = 1; i < n; ++i) Clip_Edge_Below(pts, i, i + 1, cut);
    Clip_Edge_Below(pts, n, 1, cut);

    auto& P = g.ClippedOutline;
    int& m = g.i_Num_Clipped_Points;
    if (m >= 1 && P(m, 1) == P(1, 1) && P(m, 2) == P(1, 2)) --m;
    // Remove points that coincide with an earlier one.
    for (int k = 2; k <= m;) {
        bool duplicate = false;
        for (int j = 1; j < k; ++j) {
            const double dx = P(k, 1) - P(j, 1), dy = P(k, 2) - P(j, 2);
            if (dx * dx + dy * dy < kDuplicateDistance2) {
                duplicate = true;
                break;
            }
        }
        if (!duplicate) {
            ++k;
            continue;
        }
        for (int j = k; j < m; ++j) {
            P(j, 1) = P(j + 1, 1);
            P(j, 2) = P(j + 1, 2);
        }
        --m;
    }
    if (m < 3 || m > model().section_control.i_Number_of_Slices) return 0.0;
    // A = 1/2 sum (x_k y_k+1 - x_k+1 y_k)
    double twice = 0.0;
    for (int k = 1; k <= m; ++k) {
        const int k1 = k == m ? 1 : k + 1;
        twice += P(k, 1) * P(k1, 2) - P(k1, 1) * P(k, 2);
    }
    return 0.5 * twice;
}

double fn_Polygon_Strip_Area(const PointArray& pts, int n, double lower, double upper) {
    return fn_Polygon_Area_Below(pts, n, upper) - fn_Polygon_Area_Below(pts, n, lower);
}

double fn_Circle_Segment_Area(double D, double h) {
    double b = 1.0 - h / (0.5 * D);
    if (std::fabs(b) > 1.0) {
        if (b > 0.99) b = 1.0;
        if (b < -0.99) b = -1.0;
    }
    // half angle alpha = arccos b, in the atan form
    double alpha;
    if (std::fabs(b) < 1e-12) {
        alpha = Pi / 2.0;
    } else {
        alpha = std::atan(std::sqrt(std::fabs(1.0 - b * b)) / b);
        if (b < 0.0) alpha += Pi;
    }
    const double theta = 2.0 * alpha;
    // A = D^2/8 (theta - sin theta)
    return D * D / 8.0 * (theta - std::sin(theta));
}

int fn_FindSliceY(double y) {
    const auto& S = model().bending.slices.SliceY;
    const int N = model().section_control.i_Number_of_Slices;
    // Above the top edge: the top slice (not the bottom one), so that a bar
    // reaching over the compression edge keeps its area on the compression side.
    if (y > S(1)) return 1;
    for (int i = 1; i <= N; ++i)
        if (S(i + 1) < y && y <= S(i)) return i;
    return N;
}

}  // namespace qorel
