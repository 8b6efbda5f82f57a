// The frame shared by every p-y model: the node and direction loop, the depths
// of a point, the pile width, the group-action multipliers, the equivalent
// depth of the layering correction, the sloping-ground factor, the secant
// modulus with the soil-movement load, and the report block and plot records of
// a printed curve. A model supplies only its soil values, its curve, its
// thresholds and its texts.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "core/depth_boundaries.hpp"
#include "core/py_table_writers.hpp"
#include "core/state.hpp"
#include "soil/py_curve_points.hpp"
#include "soil/slope_side.hpp"

namespace qorel {

// Group-action multipliers at the vertical depth X below the pile head.
double fn_p_Multiplier(double& X);
double fn_y_Multiplier(double& X);

// One point of a p-y model: a node (or printed depth) and a direction.
struct PyPoint {
    int layer = 0;      // soil layer a
    int node = 0;       // node i, or printed-curve index in PRINT mode
    int direction = 1;  // 1 positive, 2 negative (printed curves on sloping ground)
    bool print = false; // PRINT mode: report block and plot records, no modulus stored
    double x = 0.0;     // depth along the pile axis (in|m): section properties, loads
    double X = 0.0;     // vertical depth below the pile head (in|m): profiles, multipliers
    double zg = 0.0;    // physical depth below the ground surface (in|m)
    double z = 0.0;     // working depth below the ground surface (in|m)
    double b = 0.0;     // pile width (in|m)
    double pm = 1.0;    // p-multiplier
    double ym = 1.0;    // y-multiplier
    double yr = 0.0;    // deflection relative to the soil (in|m)
    double s = 0.0;     // direction value of the sloping-ground factor
};

// Sloping-ground factors of a point: A on the side the ground falls away from,
// B on the side it rises to; f the factor used, and the two reported ones.
struct SlopeFactors {
    double A = 1.0;
    double B = 1.0;
    double f = 1.0;
    double positive = 1.0;
    double negative = 1.0;
};

bool py_print_mode();  // i_PrintPYCurves non-zero
// Number of cycles N a curve is built for: the count of the options under
// cyclic loading, 1 under static loading. A static curve takes no cycle count,
// whatever count an earlier "Loading CYCLIC" line or an earlier call left.
double py_cycles_of_loading();

// Calls body(point) for every node of the current layer and every direction
// (one direction when `one_direction`), with the depths, relative deflection
// and direction value set. Stops when body returns false.
template <class Body>
void py_for_each_point(int layer, bool one_direction, Body body) {
    auto& m = model();
    auto& pass = m.py_pass;
    const bool print = py_print_mode();
    if (pass.i_BottomNodeCurrentLayer < pass.i_TopNodeCurrentLayer) return;
    for (int i = pass.i_TopNodeCurrentLayer; i <= pass.i_BottomNodeCurrentLayer; ++i) {
        const int directions = one_direction ? 1 : pass.i_Num_PY_Directions;
        for (int d = 1; d <= directions; ++d) {
            pass.i_PY_Direction = d;
            PyPoint pt;
            pt.layer = layer;
            pt.node = i;
            pt.direction = one_direction ? 1 : d;
            pt.print = print;
            pt.x = m.grid.XNode(i);
            pt.X = print ? m.py_output.XPYOutput_Node(i) : m.grid.XNodeVertical(i);
            // a point on the ground surface (within the boundary tolerance) lies at zg = 0
            pt.zg = at_boundary(pt.X, m.site.XGroundSurface) ? 0.0 : pt.X - m.site.XGroundSurface;
            pt.z = pt.zg;
            pt.yr = m.nodes.YAtNode(i) - m.nodes.SoilMovementAtNode(i);
            pt.s = m.options.b_UseOppositeDirectionLoad ? pt.yr : m.nodes.YAtNode(i);
            if (print && pass.i_Num_PY_Directions == 2 && !one_direction) pt.s = d == 1 ? 1.0 : -1.0;
            if (!body(pt)) return;
        }
        pass.i_PY_Direction = directions + 1;
    }
}

// Pile width at the point (kept in rd_py_Width); false when the status is set.
[[nodiscard]] bool py_width(PyPoint& pt);
// The multipliers at the point; false when the status is set.
[[nodiscard]] bool py_multipliers(PyPoint& pt);

// Working depth with the layering correction for a layer below the first: the
// equivalent depth of the layer top plus the distance below it, or the depth
// below the top of layer 1 when a layer bottom lies above the pile head by
// more than e. Layer 1 keeps zg.
double py_equivalent_depth(const PyPoint& pt, double e);
double py_default_tolerance();  // 1e-8 in, or 2.54e-10 m

// Input subgrade modulus k of layer a at the vertical depth X: the top value
// where top and bottom agree, else linear from top to bottom over the layer.
inline double py_layer_k(int a, double X) {
    const auto& l = model().layers;
    const double kt = l.kpyTop(a), kb = l.kpyBottom(a);
    if (kt == kb) return kt;
    const double t = l.XLayerTop(a), b = l.XLayerBottom(a);
    return kt + (X - t) * (kb - kt) / (b - t);
}

// Sloping-ground factors of the clays for the effective slope t and direction
// value s (slope_side: downhill A, uphill B, level 1); r is the model's
// 1/sqrt(2). The reported factors are those of a positive and of a negative
// deflection.
SlopeFactors py_slope_factors(double s, double t, double r);

// The sand wedge of sloping ground (Sand, API Sand, the frictional part of Cem
// Silt) with T = tan|t| tan(beta): F = 1 + T downhill and 1 - T uphill, and,
// where F > 1e-20, r = T / F, G = 1 + (4 r - 3) r^2 and d = 1 / F. A point on
// the level side takes F = G = d = 1, the wedge of level ground.
struct WedgeFactors {
    double F = 1.0;
    double G = 1.0;
    double d = 1.0;
};
WedgeFactors py_wedge_factors(double s, double t, double T);

// The sloping-ground factor turns infinite at an effective slope of 45 degrees
// and negative beyond; a model with the correction refuses such a slope with
// Input Data Error No. 37. False when the status is set.
[[nodiscard]] bool py_check_effective_slope();

// --- values kept per node between the SOLVE passes of a case ---
// A model keeps, at a node, what it computes from the depth and not from the
// deflection (its soil values and, where it does not depend on the direction
// of the deflection, its curve) in a trivially copyable record of its own.

// The entry of the point's node when it was kept since the cache was last
// cleared, at the same depths, in the same layer and soil type, below as many
// rock layers and with the same run options and slope read by the models;
// nullptr otherwise, and always in PRINT mode.
const PyKeptNode* py_kept_entry(const PyPoint& pt);
// Gives the point the width, multipliers and working depth of the entry, and
// the shared node record and interface flag the full computation left.
void py_restore_kept(PyPoint& pt, const PyKeptNode& e);
// The entry of the point's node, filled with its key, the point's values and
// the shared node record and interface flag as they stand now.
PyKeptNode& py_keep_entry(const PyPoint& pt);

// SOLVE mode: the model's record kept at the point's node in this case, with
// the point and node state restored; false when it must be computed.
template <class Values>
bool py_find_kept(PyPoint& pt, Values& v) {
    static_assert(std::is_trivially_copyable_v<Values> && sizeof(Values) <= kKeptModelBytes);
    const PyKeptNode* e = py_kept_entry(pt);
    if (!e) return false;
    py_restore_kept(pt, *e);
    std::memcpy(&v, &e->values(1), sizeof(Values));
    return true;
}

// SOLVE mode: keeps the model's record of a point that passed every check;
// called when the node state is as the model leaves it.
template <class Values>
void py_keep(const PyPoint& pt, const Values& v) {
    static_assert(std::is_trivially_copyable_v<Values> && sizeof(Values) <= kKeptModelBytes);
    if (pt.print) return;
    PyKeptNode& e = py_keep_entry(pt);
    std::memcpy(&e.values(1), &v, sizeof(Values));
}

// SOLVE mode: stores the modulus of the point's node and, with soil movement,
// the node's load: movement x modulus + the case's own distributed load.
void py_store_modulus(const PyPoint& pt, double Es);

// --- report block of a printed curve ---
void py_title(std::string_view title);
// label, col 56, "= ", value fixed w.d, and " unit" when unit is not empty.
void py_value_line(std::string_view label, double value, int w, int d, std::string_view unit = {});
void py_int_line(std::string_view label, long long value, int w, std::string_view unit = {});
void py_text_line(std::string_view label, std::string_view text);
// The depth lines: layer top, curve below the pile head and below the ground,
// and (when equiv_label is not empty) the working depth z; in ft or m.
void py_depth_lines(const PyPoint& pt, std::string_view top_tail, std::string_view head_label,
                    std::string_view ground_label, std::string_view equiv_label);
double py_report_depth(double v);         // value / 12 in US customary runs
std::string_view py_report_depth_unit();  // "ft" or "m"
void py_angle_lines(std::string_view slope_label, std::string_view batter_label, std::string_view effective_label);
void py_direction_line(const PyPoint& pt);  // with two directions only
// The note on the depth the curve was computed at: below one or more rock
// layers the layering correction is not used and the true depth below the
// ground surface is, otherwise the equivalent depth. The rock note is wrapped
// at word ends to lines of at most `width` characters, each ending in a blank.
void py_depth_basis_note(std::size_t width);

// --- plot records ---
// Line 7 of the curve: labels after "Line 7:  "; two_label empty for a model
// with one direction (curve number i), otherwise the two-direction form
// ("(+) " or "(-) ", curve number 2 (i - 1) + d) when two directions are printed.
void py_plot_line7(const PyPoint& pt, std::string_view one_label, std::string_view two_label);
void py_plot_line8(int k, double y, double p, std::string_view tail);

// The 17 rows of a printed curve from its points before the multipliers:
// y = y(k) ym and p = p(k) pm in the table and in Line 8.
inline void py_print_points(const PyPoint& pt, const PyCurvePoints& y, const PyCurvePoints& p, std::string_view tail) {
    for (int k = 1; k <= PyCurvePoints::upper; ++k) {
        const double yk = y(k) * pt.ym;
        const double pk = p(k) * pt.pm;
        Write_PY_Table_Row(yk, pk);
        py_plot_line8(k, yk, pk, tail);
    }
}

// The same rows for a model that gives its deflections and its curve p(y).
template <class Curve>
void py_print_rows(const PyPoint& pt, const PyCurvePoints& yk, const Curve& p, std::string_view tail) {
    PyCurvePoints pk;
    for (int k = 1; k <= PyCurvePoints::upper; ++k) pk(k) = p(yk(k));
    py_print_points(pt, yk, pk, tail);
}

// The printed table of a curve: the table header in the report, Line 7 in the
// plot file (labels as py_plot_line7), then the 17 rows of the points y, p.
inline void py_points_table(const PyPoint& pt, std::string_view one_label, std::string_view two_label,
                            const PyCurvePoints& y, const PyCurvePoints& p, std::string_view tail) {
    Write_PY_Table_Header(model().units.IUNITS);
    py_plot_line7(pt, one_label, two_label);
    py_print_points(pt, y, p, tail);
}

// The same table for a model that gives its deflections and its curve p(y).
template <class Curve>
void py_curve_table(const PyPoint& pt, std::string_view one_label, std::string_view two_label, const PyCurvePoints& yk,
                    const Curve& p, std::string_view tail) {
    Write_PY_Table_Header(model().units.IUNITS);
    py_plot_line7(pt, one_label, two_label);
    py_print_rows(pt, yk, p, tail);
}

}  // namespace qorel
