// Cemented c-phi silt p-y curves (Reese and Van Impe): the ultimate resistance
// is the frictional wedge or flow value times A; the intermediate point m adds
// the cohesive resistance; an initial line k z starts the curve.
#include "soil/cemented_silt.hpp"

#include <algorithm>
#include <cmath>

#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/py_table_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "soil/layer_resistance_integral.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_limits.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

// Turns the strengths, width and depths of a point in cemented silt into a p-y curve, then either
// prints it or reduces it to a secant modulus for the solver. Compute_py_Cemented_Silt gathers the
// inputs, refuses values the formulas cannot take and swaps in the equivalent depth before it
// calls cemented_silt_curve. That function works out the key points and fixes the curve type last.
// The evaluation and the table points both switch on that type, so a curve must be built before it
// is asked for p. On level ground a finished point is kept and looked up first the next time.
double fn_Two_Point_Slope(double& a1, double& b1, double& a2, double& b2) { return (b2 - b1) / (a1 - a2); }

// Expects phi and t in radians with |t| no larger than phi, and a positive width. The physical
// depth zg sets the overburden g zg, while the working depth z sets the wedge geometry, the table
// ratios and the initial stiffness; the two differ once an equivalent depth is in use.
CementedSiltCurve cemented_silt_curve(const CementedSiltInput& in) {
    CementedSiltCurve v;
    const double c = in.c, phi = in.phi, g = in.g, b = in.b, z = in.z, zg = in.zg, t = in.t, s = in.s;
    const double at = std::fabs(t);
    const double alpha = phi / 2.0;
    // 0.785398... is 45 degrees in radians. With phi = 30 degrees, alpha is 15 and beta 60
    // degrees, and Ka below is tan^2(30 degrees) = 1/3.
    const double beta = 0.7853981633974483 + alpha;
    const double K0 = 0.4;
    // D goes negative when the slope is steeper than phi, and its square root below would then be
    // NaN; the caller refuses such a slope before it gets here.
    v.D = std::pow(std::cos(at), 2) - std::pow(std::cos(phi), 2);
    v.Ka = std::pow(std::tan(0.7853981633974483 - alpha), 2);
    v.Ka_wedge = v.Ka;
    // The sloping formula tends to the level value: at t = 0 the root of D is sin(phi), and (1 -
    // sin phi) / (1 + sin phi) equals tan^2(45 - phi/2). The switch at 1e-10 therefore causes no
    // jump in Ka_wedge.
    if (at > 1e-10) {
        const double sd = std::sqrt(v.D);
        v.Ka_wedge = std::cos(at) * (std::cos(at) - sd) / (std::cos(at) + sd);
    }
    v.kx = in.k * z;
    v.A = fn_Interp_Ratio_Table(z, b, in.cyclic ? kSandACyclic : kSandAStatic, kSandRatios);
    v.B = fn_Interp_Ratio_Table(z, b, in.cyclic ? kSandBCyclic : kSandBStatic, kSandRatios);
    const double tb = std::tan(beta), tf = std::tan(phi), ta = std::tan(alpha), sb = std::sin(beta),
                 ca = std::cos(alpha), tbf = std::tan(beta - phi);
    // flow around: Psd = g b zg [Ka (tb^8 - 1) + K0 tf tb^4]
    v.Psd = g * b * zg * (v.Ka * (std::pow(tb, 8) - 1.0) + K0 * tf * std::pow(tb, 4));
    if (!on_sloping_ground(t)) {
        // wedge: Pst = g zg [K0 z tf sb / (tbf ca) + tb/tbf (b + z tb ta) + K0 z tb (tf sb - ta) - Ka' b]
        v.Pst = g * zg *
                (K0 * z * tf * sb / (tbf * ca) + tb / tbf * (b + z * tb * ta) + K0 * z * tb * (tf * sb - ta) -
                 v.Ka_wedge * b);
    } else {
        // the wedge of sloping ground, downhill or uphill (G = d = 1 at rest)
        const WedgeFactors w = py_wedge_factors(s, t, std::tan(at) * tb);
        if (w.F > 1e-20) {
            const double G = w.G, d = w.d;
            v.Pst = g * zg *
                    (G * K0 * z * tf * sb / (tbf * ca) + tb / tbf * (b + z * tb * ta * d) * d +
                     G * K0 * z * tb * (tf * sb - ta) - v.Ka_wedge * b);
        } else {
            // With no wedge factor to work with, the wedge value is set equal to the flow value,
            // so the minimum below simply yields Psd.
            v.Pst = v.Psd;
        }
    }
    v.Pu_phi = std::min(v.Pst, v.Psd);
    // cohesive part: Np = J z / b + 3 + g zg / c, times the clays' sloping factor
    v.Np = in.J * z / b + 3.0 + g * zg / c;
    if (on_sloping_ground(t)) v.Np *= py_slope_factors(s, t, 0.7071067811865476).f;
    const double cbNp = c * b * v.Np;
    // With c = 0 the term g zg / c is infinite or 0/0, and multiplying by c gives NaN. std::min
    // would pass a NaN first argument straight through, so the case is tested and takes 9 c b,
    // which is zero there: no cohesion, no cohesive part.
    v.Pu_c = std::isnan(cbNp) ? 9.0 * c * b : std::min(cbNp, 9.0 * c * b);
    v.Pu = v.A * v.Pu_phi;
    // Pm builds on Pu_phi before the factor A is applied. With Pu_phi = 100, Pu_c = 50 and A =
    // 0.9, Pm is 200 and Pu is 90, so the curve peaks at m and falls to u.
    v.Pm = 1.5 * v.Pu_phi + 1.0 * v.Pu_c;
    v.ym = b / 60.0;
    v.yu = 3.0 * b / 80.0;
    // Written as negated comparisons so that NaN values also count as no resistance.
    if (!(v.Pm > 0.0) && !(v.Pu > 0.0)) {
        // no resistance at this point (zero strength at the ground surface):
        // p is zero at every deflection
        v.type = CementedSiltCurve::Type::NoResistance;
        return v;
    }
    // Above the ground surface there is no falling segment: the slope is zero and the line through
    // m is level at Pm. Setting yk to 2 b puts it beyond ym = b/60, which rules out the parabolic
    // type.
    if (zg < 0.0) {
        v.m = 0.0;
        v.n = 0.0;
        v.yk = 2.0 * b;
        v.P0 = v.Pm;
    } else {
        // The straight line through (ym, Pm) and (yu, Pu), with P0 its value at y = 0. For b = 48,
        // Pm = 200 and Pu = 90: ym = 0.8, yu = 1.8, m = -110 and P0 = 288.
        v.m = (v.Pu - v.Pm) / (v.yu - v.ym);
        v.P0 = v.Pm - v.m * v.ym;
        // This exponent gives the parabola S y^(1/n) the slope Pm / (n ym) = |m| at point m, the
        // same steepness as the line that follows. With the numbers above, n = 200 / (110 * 0.8) =
        // 2.27.
        v.n = v.Pm / (std::fabs(v.m) * v.ym);
        // S makes the parabola pass through (ym, Pm). The exponent n is zero when Pm is zero, and
        // the test keeps 1 / n from dividing by it.
        v.S = v.n == 0.0 ? 0.0 : v.Pm / std::pow(v.ym, 1.0 / v.n);
        // Solves kx y = S y^(1/n) for the deflection where the initial line meets the parabola.
        // Without an initial line the quotient S / kx has no value, so the parabola is taken from
        // y = 0.
        v.yk = v.kx == 0.0 ? 0.0 : std::pow(v.S / v.kx, v.n / (v.n - 1.0));
    }
    // fn_Two_Point_Slope takes non-const references, so the zero intercept and the zero slope have
    // to be a named variable.
    double zero = 0.0;
    // The helper returns the abscissa where the lines a1 y + b1 and a2 y + b2 cross. Ymu is where
    // the initial line meets the line from m to u, and Yur where it meets the level Pu.
    v.Ymu = fn_Two_Point_Slope(v.kx, zero, v.m, v.P0);
    v.Yur = fn_Two_Point_Slope(v.kx, zero, zero, v.Pu);
    v.Pmu = v.kx * v.Ymu;
    v.Pk = v.kx * v.yk;
    // The order of the tests matters, as the ranges can overlap. Carrying on with b = 48, Pm = 200
    // and Pu = 90: kx = 1000 gives Ymu = 0.26, Yur = 0.09 and yk = 0.07, hence parabolic; kx = 200
    // gives Ymu = 0.93 and Yur = 0.45, hence tri-linear; kx = 40 gives Ymu = 1.92 and Yur = 2.25,
    // hence bi-linear. Comparisons with NaN are false, so NaN crossings end as Undetermined.
    if (v.kx == 0.0 && 0.0 <= v.yk && v.yk < v.ym)
        // No initial line (the ground surface, z = 0): the parabola starts at
        // y = 0 (yk = 0). The tests below would compare Ymu with yu, which are
        // equal in exact arithmetic when Pu = 0, and so decide on rounding.
        v.type = CementedSiltCurve::Type::Parabolic;
    else if (v.ym <= v.Ymu && v.Ymu < v.yu)
        v.type = v.Yur >= v.yu ? CementedSiltCurve::Type::BiLinear : CementedSiltCurve::Type::TriLinear;
    else if (v.Yur >= v.yu)
        v.type = CementedSiltCurve::Type::BiLinear;
    else if (0.0 <= v.yk && v.yk < v.ym)
        v.type = CementedSiltCurve::Type::Parabolic;
    else
        v.type = CementedSiltCurve::Type::Undetermined;
    return v;
}

// Takes a deflection of zero or more, without multipliers; the fractional power would be NaN for a
// negative y. The pieces join where they meet: at yk line and parabola agree, at ym the parabola
// reaches Pm, and at yu the segment reaches Pu.
double CementedSiltCurve::operator()(double y) const {
    switch (type) {
        case Type::Parabolic:
            if (y < yk) return kx * y;
            if (y <= ym) return S * std::pow(y, 1.0 / n);
            if (y <= yu) return Pm + m * (y - ym);
            return Pu;
        case Type::TriLinear:
            if (y < Ymu) return kx * y;
            if (y < yu) return Pmu + m * (y - Ymu);
            return Pu;
        case Type::BiLinear:
            return y < Yur ? kx * y : Pu;
        case Type::NoResistance:
        case Type::Undetermined:
            break;
    }
    return 0.0;
}

// Fills the 17 deflections of the printed table so that the breakpoints of the curve type fall
// exactly on rows. In the types with resistance the last row lies 5 percent past the final
// breakpoint and shows the constant Pu.
void CementedSiltCurve::points(PyCurvePoints& y) const {
    switch (type) {
        case Type::Parabolic:
            y(1) = 0.0;
            y(2) = yk;
            // Rows 3 to 14 add twelve of the thirteen equal steps from yk to ym; row 15 sets the
            // thirteenth directly, so rounding in the running sum does not shift ym.
            for (int i = 3; i <= 14; ++i) y(i) = y(i - 1) + (ym - yk) / 13.0;
            y(15) = ym;
            y(16) = yu;
            y(17) = 1.05 * yu;
            break;
        case Type::TriLinear:
            for (int i = 1; i <= 14; ++i) y(i) = (i - 1) * Ymu / 14.0;
            y(15) = Ymu;
            y(16) = yu;
            y(17) = 1.05 * yu;
            break;
        case Type::BiLinear:
            for (int i = 1; i <= 16; ++i) y(i) = (i - 1) * Yur / 15.0;
            y(17) = 1.05 * Yur;
            break;
        case Type::NoResistance:
        case Type::Undetermined:
            // a curve without resistance: even steps to 1.05 yu
            for (int i = 1; i <= 17; ++i) y(i) = (i - 1) * 1.05 * yu / 16.0;
            break;
    }
}

// Returns false and leaves k untouched for a unit code other than US customary or SI. Otherwise k
// is the sum of the two parts, both in the run's units.
bool cemented_silt_default_k(double c, double phi, double g, int units, bool cyclic, double& k) {
    // the frictional part (pci) by friction class, above and at or below the unit-weight limit
    static const double heavy_pci[3] = {25.0, 90.0, 225.0};
    static const double light_pci[3] = {20.0, 60.0, 125.0};
    const auto code = static_cast<UnitCode>(units);
    if (code != UnitCode::USCustomary && code != UnitCode::SI) return false;
    const bool us = code == UnitCode::USCustomary;
    const double cohesive = clay_default_k(clay_strength_band(c, us), cyclic, us);
    // A friction angle on a class limit belongs to the lower class: 30 degrees takes the first
    // column and 36 the second. In the heavier group, 33 degrees picks 90 pci.
    const int band = at_or_below_limit(phi, 30.0) ? 0 : at_or_below_limit(phi, 36.0) ? 1 : 2;
    const bool heavy = above_limit(g, kSiltFrictionalUnitWeight.in(us));
    // The tables hold pci whatever the run's units, so the chosen value goes through the
    // conversion before it is added to the cohesive part.
    const double frictional = subgrade_modulus_pci((heavy ? heavy_pci : light_pci)[band], us);
    k = cohesive + frictional;
    return true;
}

namespace {

void input_error_48(int layer, double X, double c) {
    const auto& u = model().units;
    Raise_Error(ErrorId::InpCementedSiltZeroCohesion,
                {layer, X, fmt::trim_right(u.c_Unit_Length), c, fmt::trim_right(u.c_Unit_Stress)});
}

void input_error_10() { Raise_Error(ErrorId::InpCementedSiltZeroFriction); }

void runtime_error_23(int layer) { Raise_Error(ErrorId::RunCementedSiltSlope, {layer}); }

void input_error_11(int layer) { Raise_Error(ErrorId::InpSiltSlopeAboveFriction, {layer}); }

// The values behind one curve, kept together so that the printed block and the error block can
// show them. The angle here is in degrees for the report, while the curve input takes radians.
struct SiltPoint {
    double c = 0.0, phi_deg = 0.0, g = 0.0, k = 0.0;
    CementedSiltCurve curve;
};

// Report block items 2 to 10; `full` adds the equivalent layer-top depths and
// the slope and direction lines of the printed curve.
void value_lines(const PyPoint& pt, const SiltPoint& v, bool full) {
    const auto& m = model();
    const auto& u = m.units;
    const bool us = us_customary_units();
    const auto unit = py_report_depth_unit();
    const std::string force = fmt::trim_right(u.c_Unit_Force_per_Length);
    const std::string len = fmt::trim_right(u.c_Unit_Length);
    const std::string n = fmt::int0(pt.layer);
    const double eq_top = m.layering.XLayerTop_Eq_bgs(pt.layer);
    py_int_line("Soil Layer Number", pt.layer, 12);
    py_value_line("Depth of top of Layer " + n + " below pile head", py_report_depth(m.layers.XLayerTop(pt.layer)), 12,
                  3, unit);
    py_value_line("Depth of p-y curve below pile head", py_report_depth(m.site.XGroundSurface + pt.zg), 12, 3, unit);
    py_value_line("Depth of p-y curve below ground surface", py_report_depth(pt.zg), 12, 3, unit);
    if (full) {
        py_value_line("Equiv. depth of top of Layer " + n + " below pile head",
                      py_report_depth(m.site.XGroundSurface + eq_top), 12, 3, unit);
        py_value_line("Equiv. depth of top of Layer " + n + " below ground surface", py_report_depth(eq_top), 12, 3,
                      unit);
    }
    py_value_line("Equiv. depth of p-y curve below ground surface", py_report_depth(pt.z), 12, 3, unit);
    // The width is held in inches or metres; in SI it is multiplied by 1000 to be shown in the
    // small length unit.
    if (us)
        py_value_line("Pile diameter", pt.b, 12, 3, len);
    else
        py_value_line("Pile diameter", pt.b * 1000.0, 12, 3, fmt::trim_right(u.c_Unit_Length_Small));
    py_value_line("Avg. eff. unit weight to depth ", v.g, 12, 5, fmt::trim_right(u.c_Unit_Weight));
    // 1728 cubic inches make a cubic foot: 0.07 pci prints as 120.96. The cohesion below is
    // repeated in the same way with 144 square inches to the square foot.
    if (us) py_value_line("Average Effective Unit Weight", v.g * 1728.0, 12, 3, fmt::trim_right(u.c_Unit_Weight_Input));
    py_value_line("Undrained cohesion", v.c, 12, 3, fmt::trim_right(u.c_Unit_Stress));
    if (us) py_value_line("Undrained cohesion", v.c * 144.0, 12, 3, fmt::trim_right(u.c_Unit_Stress_Soil));
    report().text("Angle of friction, phi").col(56).text("= ").fixed(v.phi_deg, 12, 3).blank(1).text(" deg.").end_line();
    py_value_line("k (interp. from input)", v.k, 12, 3, fmt::trim_right(u.c_Unit_Weight));
    if (full) {
        py_angle_lines("Ground slope angle", "Pile batter angle", "Effective slope angle");
        py_direction_line(pt);
    }
    const CementedSiltCurve& c = v.curve;
    py_value_line("x/B ratio", pt.z / pt.b, 12, 3);
    py_value_line("A parameter = fn(x/B)", c.A, 12, 5);
    py_value_line("B parameter = fn(x/B)", c.B, 12, 5);
    py_value_line("ym = b/60", c.ym, 12, 5, len);
    py_value_line("yu = 3b/80", c.yu, 12, 5, len);
    py_value_line("Pu,phi", c.Pu_phi, 12, 3, force);
    py_value_line("Pu,c", c.Pu_c, 12, 3, force);
    py_value_line("Pm = 1.5 Pu,phi + 1.0 Pu,c", c.Pm, 12, 3, force);
    py_value_line("Pu = A Pu,phi", c.Pu, 12, 3, force);
}

// Hands the error a callback that writes the short value block, so the inputs and key points that
// led to no curve type can be shown with the message.
void runtime_error_46(const PyPoint& pt, const SiltPoint& v) {
    Raise_Error(ErrorId::RunCementedSiltCurve, {}, [&](Channel&, bool) { value_lines(pt, v, false); });
}

void print_block(const PyPoint& pt, const SiltPoint& v) {
    const auto& m = model();
    const auto& u = m.units;
    const bool us = us_customary_units();
    const std::string force = fmt::trim_right(u.c_Unit_Force_per_Length);
    const std::string len = fmt::trim_right(u.c_Unit_Length);
    const CementedSiltCurve& c = v.curve;
    py_title(m.options.b_CyclicLoading ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                       : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
    value_lines(pt, v, true);
    // A curve without resistance matches none of these branches and prints no type line; its table
    // still follows, with p = 0 in the rows.
    if (c.type == CementedSiltCurve::Type::Parabolic) {
        report().line("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
        py_value_line("Slope m from point m to point u", c.m, 12, 5);
        py_value_line("Parabola exponent n", c.n, 12, 5);
        py_value_line("S", c.S, 12, 5);
        py_value_line("yk", c.yk, 12, 5, len);
        py_value_line("Pk", c.Pk, 12, 3, force);
    } else if (c.type == CementedSiltCurve::Type::TriLinear) {
        report().line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
        py_value_line("Ymu", c.Ymu, 12, 5, len);
        py_value_line("Pmu", c.Pmu, 12, 5, force);
    } else if (c.type == CementedSiltCurve::Type::BiLinear) {
        report().line("This is a type 3 (bi-linear) curve with Yu < Yur.");
        py_value_line("Yur", c.Yur, 12, 5, len);
        // The initial line reaches the ultimate resistance at Yur, so the p printed for that point
        // is Pu itself.
        py_value_line("Pur", c.Pu, 12, 5, force);
    }
    py_value_line("p-multiplier", pt.pm, 12, 5);
    py_value_line("y-multiplier", pt.ym, 12, 5);
    const char* label = us ? "Cemented silt p-y curve depth (in), no. p-y points on curve no. "
                           : "Cemented silt p-y curve depth (m), no. p-y points on curve no. ";
    PyCurvePoints yk;
    c.points(yk);
    py_curve_table(pt, label, label, yk, c, us ? "): y(in), p(lb/in), for cemented c-phi" : "): y(m),  p(kN/m),  for cemented c-phi");
}

// SOLVE mode: the secant modulus of the curve at the point's deflection.
bool store_modulus(const PyPoint& pt, const CementedSiltCurve& c) {
    // The y-multiplier stretches the curve, so the deflection is divided by it before the lookup.
    // With yr = -0.2, ym = 2, pm = 0.5 and p(0.1) = 90, Es = 90 * 0.5 / 0.1 / 2 = 225, which is
    // the factored p of 45 over the actual 0.2.
    const double y = std::fabs(pt.yr) / pt.ym;
    // Near zero deflection p / y would be 0/0; the slope kx of the initial line is used there.
    const double Es = y < 1e-14 ? c.kx : c(y) * pt.pm / y / pt.ym;
    if (Es < 0.0) msg().line("An error ocurred");
    py_store_modulus(pt, Es);
    return true;
}

}  // namespace

// Runs the steps below for the points of the layer. The callback answers false where a check or a
// lookup has stopped the run, and true once the point is printed or its modulus stored.
void Compute_py_Cemented_Silt(int& layer) {
    auto& m = model();
    auto& layers = m.layers;
    py_for_each_point(layer, false, [&](PyPoint& pt) {
        SiltPoint v;
        // A kept point goes straight to the modulus, since its curve does not depend on the
        // deflection; the lookups and checks below were passed when it was first built.
        if (py_find_kept(pt, v)) return store_modulus(pt, v.curve);
        if (!py_width(pt)) return false;
        if (!py_multipliers(pt)) return false;
        v.g = fn_Avg_Eff_Unit_Weight(pt.X);
        m.py_node.rd_py_Avg_Unit_Weight = v.g;
        // The lookups return a plain number and cannot signal a stop through it, so the run status
        // is asked after each of them before the value is used.
        if (run_failed()) return false;
        v.c = fn_c(pt.X);
        m.py_node.rd_py_Cohesion = v.c;
        if (run_failed()) return false;
        v.phi_deg = fn_Phi_at_Depth_X(pt.X);
        if (run_failed()) return false;
        // Zero cohesion is accepted at the top of the layer and refused below it.
        if (v.c < 1e-10 && below_boundary(pt.X, layers.XLayerTop(layer))) {
            input_error_48(layer, pt.X, v.c);
            return false;
        }
        const double phir = v.phi_deg * 3.141592653589793 / 180.0;
        if (no_friction(phir)) {
            input_error_10();
            return false;
        }
        const bool cyclic = m.options.b_CyclicLoading;
        // A top value of zero or less asks for the default k. If the unit code has no default, k
        // becomes zero and the curve has no initial line.
        if (layers.kpyTop(layer) <= 0.0) {
            if (!cemented_silt_default_k(v.c, v.phi_deg, v.g, m.units.IUNITS, cyclic, v.k)) v.k = 0.0;
        } else {
            // A layer with a top value alone uses it at the bottom too. The value is written into
            // the model, so later points find it already set.
            if (layers.kpyBottom(layer) == 0.0) layers.kpyBottom(layer) = layers.kpyTop(layer);
            v.k = py_layer_k(layer, pt.X);
        }
        const double t = m.site.SlopeMinusBatter;
        // Compares two angles in radians, and must come before the curve is built because D would
        // be negative.
        if (std::fabs(t) > phir) {
            runtime_error_23(layer);
            return false;
        }
        // This is D of the curve. A slope practically equal to phi passes the test above and is
        // refused here if the point has no cohesion either.
        if (std::pow(std::cos(std::fabs(t)), 2) - std::pow(std::cos(phir), 2) < 1e-10 && v.c <= 0.0) {
            input_error_11(layer);
            return false;
        }
        // The cohesive part takes the clays' sloping-ground factor, infinite at an
        // effective slope of 45 degrees and negative beyond (a negative Pu,c): such a
        // slope is refused as in the clays. Without cohesion (c = 0 at the layer top)
        // there is no cohesive part to correct.
        if (v.c > 0.0 && !py_check_effective_slope()) return false;
        // Replaces the working depth alone; pt.zg keeps the physical depth, which the overburden
        // terms need. The first layer has nothing above it to convert.
        if (layer > 1) pt.z = py_equivalent_depth(pt, 1e-8);
        CementedSiltInput in;
        in.c = v.c;
        in.phi = phir;
        in.g = v.g;
        in.b = pt.b;
        in.z = pt.z;
        in.zg = pt.zg;
        in.k = v.k;
        in.J = m.options.J_Default;
        in.cyclic = cyclic;
        in.t = t;
        in.s = pt.s;
        v.curve = cemented_silt_curve(in);
        // Tested before the point is printed, kept or given a modulus, because an undetermined
        // curve evaluates to zero and would pass for soil without resistance.
        if (v.curve.type == CementedSiltCurve::Type::Undetermined) {
            runtime_error_46(pt, v);
            return false;
        }
        if (pt.print) {
            print_block(pt, v);
            return true;
        }
        // On sloping ground the curve depends on the direction of the deflection.
        if (!on_sloping_ground(t)) py_keep(pt, v);
        return store_modulus(pt, v.curve);
    });
}

}  // namespace qorel
