// The p-y model frame: what every soil model shares when it turns the soil at
// a node into a spring (SOLVE mode) or prints its curve at a requested depth
// (PRINT mode).
#include "soil/py_frame.hpp"

#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/run_status.hpp"
#include "soil/solver_links.hpp"

namespace qorel {

namespace {

// An angle of 45 degrees in radians, used both in the uphill factor B and as the limit of the
// effective slope.
constexpr double kQuarterPi = 0.7853981633974483;
constexpr int kEqualsColumn = 56;

// The run options and slope the p-y models read, as they stand now.
PyKeptOptions options_read_by_models() {
    const auto& m = model();
    // These values are part of the key of a kept node. An option that a model reads when it builds
    // its soil values or curve must be copied here, or py_kept_entry would reuse values computed
    // under another setting.
    PyKeptOptions k;
    k.b_CyclicLoading = m.options.b_CyclicLoading;
    k.rd_Number_of_Cycles = m.options.rd_Number_of_Cycles;
    k.J_Default = m.options.J_Default;
    k.b_UsePYModifiers = m.options.b_UsePYModifiers;
    k.b_UseOppositeDirectionLoad = m.options.b_UseOppositeDirectionLoad;
    k.IUNITS = m.units.IUNITS;
    k.SlopeMinusBatter = m.site.SlopeMinusBatter;
    return k;
}

// The multiplier rule on one column of the table.
double multiplier(double X, const Table<double, 1, 80>& value) {
    const auto& m = model();
    const auto& t = m.modifiers;
    const int n = t.i_Number_of_PY_Multipliers;
    // Interpolation needs two rows, so a shorter table gives the neutral factor 1.
    if (!m.options.b_UsePYModifiers || n < 2) return 1.0;
    // A depth within the depth tolerance of a row's depth lies on it, so a node
    // on a step of the table takes the same row whichever way its depth rounded.
    if (above_boundary(X, t.XMultiplier(1)) || below_boundary(X, t.XMultiplier(n))) return 1.0;
    // r becomes the first row, from row 2 on, that does not lie above X, so row r - 1 exists for
    // the interpolation. With depths 0, 10, 10, 20 and values 1.0, 0.8, 0.5, 0.5, X = 5 gives r =
    // 2 and 1.0 + 5 (0.8 - 1.0) / 10 = 0.9. X = 10 also gives r = 2, but the next row has the same
    // depth, so the step takes its lower side, 0.5.
    int r = n;
    for (int j = 2; j <= n; ++j)
        if (!above_boundary(t.XMultiplier(j), X)) {
            r = j;
            break;
        }
    // Tested before the step rule, so a step at the last depth keeps the value from above: if rows
    // 3 and 4 of four both lie at 20, r is 3 and row 3 is used.
    if (at_boundary(X, t.XMultiplier(n))) return value(r);
    if (at_boundary(X, t.XMultiplier(r)))
        return (r + 1 <= n && t.XMultiplier(r + 1) == t.XMultiplier(r)) ? value(r + 1) : value(r);
    const double d = t.XMultiplier(r) - t.XMultiplier(r - 1);
    // Two rows at one depth would otherwise divide by zero below.
    if (d == 0.0) return value(r);
    return value(r - 1) + (X - t.XMultiplier(r - 1)) * (value(r) - value(r - 1)) / d;
}

}  // namespace

double fn_p_Multiplier(double& X) { return multiplier(X, model().modifiers.pMultiplier); }

double fn_y_Multiplier(double& X) { return multiplier(X, model().modifiers.yMultiplier); }

bool py_print_mode() { return model().py_output.i_PrintPYCurves != 0; }

double py_cycles_of_loading() {
    const auto& o = model().options;
    return o.b_CyclicLoading ? o.rd_Number_of_Cycles : 1.0;
}

bool py_width(PyPoint& pt) {
    auto& m = model();
    auto& cache = m.py_cache;
    // The width at a node's depth is the same in every pass: interpolated in
    // the section table once per node grid (printed curves every time).
    if (!pt.print && cache.b_WidthValid(pt.node) && cache.XAtWidth(pt.node) == pt.x) {
        pt.b = cache.Width(pt.node);
    } else {
        // In PRINT mode pt.node numbers a printed curve, not a grid node, so the cache is neither
        // read nor filled.
        pt.b = py_pile_width(pt.x);
        // A width from a failed interpolation is not marked valid, so no later pass can pick it
        // up.
        if (!pt.print && !run_failed()) {
            cache.b_WidthValid(pt.node) = true;
            cache.XAtWidth(pt.node) = pt.x;
            cache.Width(pt.node) = pt.b;
        }
    }
    // Set on both paths, because py_keep_entry copies the shared node record along with the point.
    m.py_node.rd_py_Width = pt.b;
    return !run_failed();
}

bool py_multipliers(PyPoint& pt) {
    pt.pm = fn_p_Multiplier(pt.X);
    pt.ym = fn_y_Multiplier(pt.X);
    return !run_failed();
}

// The SI value is the same length: 1e-8 in x 0.0254 m/in = 2.54e-10 m.
double py_default_tolerance() { return us_customary_units() ? 1e-8 : 2.54e-10; }

double py_equivalent_depth(const PyPoint& pt, double e) {
    const auto& m = model();
    const int a = pt.layer;
    // Returning here for layer 1 also means the test on the bottom of layer 2 below runs only when
    // a second layer exists.
    if (a <= 1) return pt.zg;
    double z = pt.zg;
    // With a layer top at 120 whose equivalent depth is 90, a point at X = 150 works at 150 + 90 -
    // 120 = 120. Below rock this step is skipped and z stays the physical depth.
    if (m.layering.i_NumRockLayersAbove == 0) z = pt.X + m.layering.XLayerTop_Eq_bgs(a) - m.layers.XLayerTop(a);
    // Comes last because it replaces either result above, also below rock.
    if (m.layers.XLayerBottom(1) < -e || m.layers.XLayerBottom(2) < -e) z = pt.X - m.layers.XLayerTop(1);
    return z;
}

SlopeFactors py_slope_factors(double s, double t, double r) {
    SlopeFactors f;
    const double at = std::fabs(t);
    // A and B depend on the slope angle of the run alone: computed again only
    // when the angle or the ratio changes (the SOLVE pass asks at every node).
    static double last_at = std::nan(""), last_r = std::nan(""), last_A = 1.0, last_B = 1.0;
    // The remembered values start as NaN, which equals nothing, so the first call computes the
    // factors.
    if (!(at == last_at && r == last_r)) {
        last_A = 1.0 / (1.0 + std::tan(at));
        // With r = 1/sqrt(2) this equals 1 / (1 - tan|t|). For tan|t| = 0.25, A is 0.8 and B is
        // 1.333; on level ground both are 1. The cosine reaches zero at 45 degrees, so callers
        // need py_check_effective_slope first.
        last_B = std::cos(at) * r / std::cos(kQuarterPi + at);
        last_at = at;
        last_r = r;
    }
    f.A = last_A;
    f.B = last_B;
    const auto factor = [&f](SlopeSide side) {
        return side == SlopeSide::Downhill ? f.A : side == SlopeSide::Uphill ? f.B : 1.0;
    };
    // Only f follows the direction of this point; the other two use fixed directions of +1 and -1.
    f.f = factor(slope_side(s, t));
    f.positive = factor(slope_side(1.0, t));
    f.negative = factor(slope_side(-1.0, t));
    return f;
}

WedgeFactors py_wedge_factors(double s, double t, double T) {
    WedgeFactors w;
    const SlopeSide side = slope_side(s, t);
    if (side == SlopeSide::Level) return w;
    // Uphill, F falls to zero or below once T reaches 1. G and d then keep their default of 1, so
    // a caller has to look at F before relying on them.
    w.F = side == SlopeSide::Downhill ? 1.0 + T : 1.0 - T;
    if (w.F > 1e-20) {
        // downhill r = T / (1 + T) and d = 1 - r; uphill r = T / (1 - T) and d = 1 + r
        const double r = T / w.F;
        // For T = 0.25 downhill, F = 1.25, r = 0.2, G = 0.912 and d = 0.8; uphill, F = 0.75, r =
        // 0.333, G = 0.815 and d = 1.333.
        w.G = 1.0 + (4.0 * r - 3.0) * r * r;
        w.d = 1.0 / w.F;
    }
    return w;
}

bool py_check_effective_slope() {
    const double t = model().site.SlopeMinusBatter;
    // Exactly 45 degrees is refused too, and a slope that is not a number fails the comparison and
    // also reaches the error.
    if (std::fabs(t) < kQuarterPi) return true;
    const std::vector<Channel*> channels = message_and_report();
    return Raise_Error_To(ErrorId::InpEffectiveSlopeTooSteep, channels, {t * 180.0 / 3.141592653589793});
}

const PyKeptNode* py_kept_entry(const PyPoint& pt) {
    if (pt.print) return nullptr;
    const auto& m = model();
    const PyKeptNode& e = m.py_cache.kept(pt.node);
    // A stamp other than the cache's current one marks the entry as out of date, whatever its
    // other fields hold.
    if (e.stamp != m.py_cache.stamp) return nullptr;
    if (e.x != pt.x || e.X != pt.X || e.layer != pt.layer) return nullptr;
    if (e.soil_type != m.layers.i_SoilLayer_py_Type(pt.layer)) return nullptr;
    // The rock count decides whether py_equivalent_depth applies the layering correction, so a
    // changed count makes the kept depth and curve invalid.
    if (e.rock_layers_above != m.layering.i_NumRockLayersAbove) return nullptr;
    if (e.options != options_read_by_models()) return nullptr;
    return &e;
}

void py_restore_kept(PyPoint& pt, const PyKeptNode& e) {
    auto& m = model();
    // The relative deflection and direction value are left alone: they belong to the current pass
    // and were set by py_for_each_point.
    pt.b = e.b;
    pt.pm = e.pm;
    pt.ym = e.ym;
    pt.z = e.z;
    // Code that runs after the model reads shared state, so a reused node must leave it as a full
    // computation would.
    m.py_node = e.node;
    m.profile.b_AtNode = e.at_interface;
}

PyKeptNode& py_keep_entry(const PyPoint& pt) {
    auto& m = model();
    // The entry is overwritten in place, but its model record stays the old one until py_keep
    // copies the new values in.
    PyKeptNode& e = m.py_cache.kept(pt.node);
    e.stamp = m.py_cache.stamp;
    e.x = pt.x;
    e.X = pt.X;
    e.layer = pt.layer;
    e.soil_type = m.layers.i_SoilLayer_py_Type(pt.layer);
    e.rock_layers_above = m.layering.i_NumRockLayersAbove;
    e.options = options_read_by_models();
    e.b = pt.b;
    e.pm = pt.pm;
    e.ym = pt.ym;
    e.z = pt.z;
    e.node = m.py_node;
    e.at_interface = m.profile.b_AtNode;
    return e;
}

void py_store_modulus(const PyPoint& pt, double Es) {
    auto& m = model();
    auto& nodes = m.nodes;
    // Written first, since the load below reads it back. That load is rebuilt from Q2AtNode
    // instead of being added to, so repeated passes do not pile it up.
    nodes.EsAtNode(pt.node) = Es;
    // The soil moving past the pile loads it with the spring force at the
    // movement, on top of the case's own distributed load.
    if (m.options.b_UseSoilMovement_ONE || m.options.b_UseSoilMovement_ALL)
        nodes.QAtNode(pt.node) = nodes.SoilMovementAtNode(pt.node) * nodes.EsAtNode(pt.node) + nodes.Q2AtNode(pt.node);
}

void py_title(std::string_view title) {
    auto& rep = report();
    rep.empty(2);
    rep.line(title);
    rep.empty();
}

void py_value_line(std::string_view label, double value, int w, int d, std::string_view unit) {
    auto& rep = report();
    rep.text(label).col(kEqualsColumn).text("= ").fixed(value, w, d);
    if (!unit.empty()) rep.blank(1).text(unit);
    rep.end_line();
}

void py_int_line(std::string_view label, long long value, int w, std::string_view unit) {
    auto& rep = report();
    rep.text(label).col(kEqualsColumn).text("= ").integer(value, w);
    if (!unit.empty()) rep.blank(1).text(unit);
    rep.end_line();
}

void py_text_line(std::string_view label, std::string_view text) {
    report().text(label).col(kEqualsColumn).text(text).end_line();
}

// Lengths are held in inches in US customary runs, so 150 prints as 12.5 ft.
double py_report_depth(double v) { return us_customary_units() ? v / 12.0 : v; }

std::string_view py_report_depth_unit() { return us_customary_units() ? "ft" : "m"; }

void py_depth_lines(const PyPoint& pt, std::string_view top_tail, std::string_view head_label,
                    std::string_view ground_label, std::string_view equiv_label) {
    const auto& layers = model().layers;
    const std::string top = "Depth of top of Layer " + fmt::int0(pt.layer) + std::string(top_tail);
    py_value_line(top, py_report_depth(layers.XLayerTop(pt.layer)), 12, 3, py_report_depth_unit());
    py_value_line(head_label, py_report_depth(pt.X), 12, 3, py_report_depth_unit());
    py_value_line(ground_label, py_report_depth(pt.zg), 12, 3, py_report_depth_unit());
    // Prints pt.z as it stands, so a model must set its working depth before this call; otherwise
    // the line repeats the depth below ground.
    if (!equiv_label.empty()) py_value_line(equiv_label, py_report_depth(pt.z), 12, 3, py_report_depth_unit());
}

void py_angle_lines(std::string_view slope_label, std::string_view batter_label, std::string_view effective_label) {
    const auto& site = model().site;
    const double deg = 180.0 / 3.141592653589793;
    py_value_line(slope_label, site.GroundSlope * deg, 12, 3, "degrees");
    py_value_line(batter_label, site.PileBatter * deg, 12, 3, "degrees");
    py_value_line(effective_label, site.SlopeMinusBatter * deg, 12, 3, "degrees");
}

void py_direction_line(const PyPoint& pt) {
    if (model().py_pass.i_Num_PY_Directions != 2) return;
    // The equals sign is part of the text because py_text_line, unlike the value lines, adds none.
    py_text_line("Direction of movement      ", pt.direction == 1 ? "=     Positive" : "=     Negative");
}

void py_depth_basis_note(std::size_t width) {
    auto& rep = report();
    if (model().layering.i_NumRockLayersAbove == 0) {
        rep.line("This p-y curve is computed using the equivalent depth.");
        return;
    }
    const std::string_view note =
        "This layer is below one or more layers of rock. In this case, the layering correction is not used and the "
        "true depth below the ground surface is used when computing the p-y curve.";
    std::string line;
    std::size_t from = 0;
    while (from < note.size()) {
        std::size_t end = note.find(' ', from);
        if (end == std::string_view::npos) end = note.size();
        const std::string_view word = note.substr(from, end - from);
        // The line already ends in a blank, and the 1 counts the blank after the new word. At
        // width 80, a line of 74 characters takes a word of 5 letters but wraps before one of 6. A
        // word longer than the width gets a line to itself.
        if (!line.empty() && line.size() + word.size() + 1 > width) {
            rep.line(line);
            line.clear();
        }
        line.append(word).push_back(' ');
        from = end + 1;
    }
    // Each wrap is followed by an append, so the last line still holds text when the loop ends.
    rep.line(line);
}

void py_plot_line7(const PyPoint& pt, std::string_view one_label, std::string_view two_label) {
    auto& m = model();
    auto& p = plot();
    const int i = pt.node;
    p.sci(m.py_output.XPYOutput(i), 15, 7).integer(17, 5);
    if (two_label.empty() || m.py_pass.i_Num_PY_Directions != 2) {
        p.col(105).text("Line 7:  ").text(one_label).int0(i).end_line();
        return;
    }
    p.integer(pt.direction, 5).col(105).text("Line 7:  ").text(pt.direction == 1 ? "(+) " : "(-) ").text(two_label);
    // Each depth takes two consecutive numbers: depth 3 gives curve 5 for the positive direction
    // and 6 for the negative.
    p.int0(2 * (i - 1) + pt.direction).end_line();
}

// Writes y and p unchanged, so the caller applies the multipliers first, as py_print_points does.
void py_plot_line8(int k, double y, double p, std::string_view tail) {
    plot().sci(y, 15, 7).sci(p, 15, 7).col(105).text("Line 8(").int0(k).text(tail).end_line();
}

}  // namespace qorel
