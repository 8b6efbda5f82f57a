// Hybrid liquefied sand p-y curves: at every deflection the lower of the
// dilative power curve of liquefied sand (Rollins et al. 2005) and the
// cube-root curve on the residual strength; the intersections of the two set
// the printed points and a closing note.
#include "soil/hybrid_liquefied_sand.hpp"

#include <algorithm>
#include <cmath>

#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/py_table_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "core/unit_factors.hpp"
#include "core/value_limits.hpp"
#include "soil/liquefied_units.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {


// Builds the p-y curve of liquefied sand as the lower of a dilative and a residual curve, and
// prints it or stores its secant modulus at the node. Inputs come in the run's units, the curve is
// worked in metres and kN/m, and results are converted back on the way out.
// Compute_py_Hybrid_Liq_Sand passes one HybridCallState from point to point, and
// hybrid_liquefied_sand_curve both reads and updates it, so a point can depend on those before it.
// For that reason a kept point restores the state along with its curve.
double hybrid_residual_strength_from_N(double N, bool us) {
    // Sr (psf) = ((0.083467 N + 2.000777) N - 12.642774) N + 90.689977 from N = 5
    // to 16 and its value at N = 16, 742.485 psf, above; below N = 5 the
    // straight line 87.928907 N / 5 that meets the cubic at N = 5
    const double n = std::min(N, 16.0);
    // N = 10 gives ((0.83467 + 2.000777) * 10 - 12.642774) * 10 + 90.689977 = 247.8 psf, or 1.72
    // psi after the division by 144. N = 3 lies on the straight line: 52.8 psf. N = 0 gives zero
    // strength, which the curve treats as no residual resistance.
    const double psf = n < 5.0 ? 87.928907 * n / 5.0 : ((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977;
    return us ? psf / 144.0 : us_to_si(psf, kKilopascalsPerPsf);
}

// The logarithm alone would reach zero near b = 0.23 m and turn negative below, and with it the
// dilative resistance. The line keeps the factor positive for a positive width: b = 0.15 m gives
// 0.506, and b = 1 m gives 5.6.
double hybrid_diameter_factor(double b_m) {
    // 3.81 ln(b) + 5.6 from 0.3 m up, below it the straight line through the
    // origin that meets it at 0.3 m (1.0128636155181834 = 3.81 ln 0.3 + 5.6)
    return b_m >= 0.3 ? 3.81 * std::log(b_m) + 5.6 : b_m / 0.3 * 1.0128636155181834;
}

// Fills the curve from the point's input and updates the call state, which carries the strain, the
// case and the second crossing from the points already done in this call.
HybridCurve hybrid_liquefied_sand_curve(const HybridPointInput& in, HybridCallState& st) {
    HybridCurve c;
    const bool us = in.us;
    c.b_m = liquefied_metres(in.b, us);
    c.Pd = hybrid_diameter_factor(c.b_m);
    const double N = in.N;
    if (!in.sr_input) {
        // Once set, the flag stays set for the rest of the call; the report uses it to decide
        // whether to show N and the strength derived from it.
        st.sr_from_N = true;
        c.Sr = hybrid_residual_strength_from_N(N, us);
    } else {
        c.Sr = in.Sr;
    }
    // The same strength in the other unit system: kPa in a US run, psi in an SI run.
    c.Sr_other = us ? us_to_si(c.Sr, kKilopascalsPerPsi) : si_to_us(c.Sr, kKilopascalsPerPsi);
    // A positive input strain is used and remembered in the state. Without one so far in the call,
    // the strain is estimated from the blowcount.
    if (in.eps50 > 0.0) {
        c.eps50 = in.eps50;
        st.eps50_from_input = true;
        st.eps50_input = in.eps50;
    } else if (!st.eps50_from_input) {
        // N = 10 gives 0.1537 * exp(-2.29) = 0.0156. The limits act at the ends: N = 0 would give
        // 0.154 and is held at 0.05, while N = 30 would give 0.00016 and is raised to 0.0005.
        c.eps50 = std::clamp(0.1537 * std::exp(-0.229 * N), 0.0005, 0.05);
    } else {
        // the profile's eps50 falls to zero after a positive value: keep that value
        c.eps50 = st.eps50_input;
    }
    // residual resistance at the depth below the ground surface, in the run's units:
    // pu_res = (3 + g zg / Sr + 0.5 zg / b) Sr b, capped at 9 Sr b
    if (c.Sr > 0.0) {
        // With Sr = 10 kPa, b = 1 m, g = 8 kN/m3 and zg = 4 m, the bracket is 3 + 3.2 + 2 = 8.2,
        // so the result is 82 kN/m, under the cap of 90. The sum is formed in the run's units and
        // converted on the next line; the test on Sr keeps it from dividing by zero.
        c.pu_res = std::min(in.b * c.Sr * (3.0 + in.g * in.zg / c.Sr + 0.5 * in.zg / in.b), 9.0 * c.Sr * in.b);
        c.pu_res = liquefied_si_resistance(c.pu_res, us);
    }
    const double zg_m = liquefied_metres(in.zg, us);
    const double g_si = liquefied_unit_weight(in.g, us);
    c.y50 = 2.5 * c.b_m * c.eps50;
    // At 8 y50 the cube root is 2, so half of pu_res times 2 is exactly pu_res and the rising part
    // meets the plateau without a step.
    c.yu_res = 8.0 * c.y50;
    // The first layer uses its actual depth in metres. Deeper layers use the overburden divided by
    // 10 kN/m3: 4 m at an average of 8 kN/m3 counts as 3.2 m.
    c.zn = in.layer1 ? zg_m : zg_m * g_si / 10.0;
    const double z1 = 1.0 + c.zn;
    c.A = 3e-7 * std::pow(z1, 6.05);
    c.B = 2.8 * std::pow(z1, 0.11);
    c.C = 2.85 * std::pow(z1, -0.41);
    // The dilative resistance at 150 mm, before the diameter factor. The power law takes its
    // deflection in millimetres, hence the factors of 1000 wherever metres go in.
    c.p150 = c.A * std::pow(150.0 * c.B, c.C);
    // Pd scales the resistance alone, so the comparison with 15 is made on the unscaled value here
    // and on the next line.
    c.pu_dil = c.Pd * std::min(15.0, c.p150);
    // The plateau starts at 0.15 m if the power curve is still below 15 there, otherwise where it
    // reaches 15. At zn = 3.2, A is 0.00177, B 3.28 and C 1.58; p150 is then about 32, and the
    // plateau starts at about 0.093 m.
    c.yu_dil = c.p150 < 15.0 ? 0.15 : std::pow(15.0 / c.A, 1.0 / c.C) / c.B / 1000.0;
    // first intersection of the dilative curve with the rising residual curve
    c.y_i = std::pow(0.5 * c.pu_res * std::cbrt(1.0 / c.y50) / (c.Pd * c.A * std::pow(1000.0 * c.B, c.C)),
                     1.0 / (c.C - 1.0 / 3.0));
    // The power law at y_i without its cap, so it is a point of the dilative curve as long as y_i
    // does not exceed yu_dil; the flags below test just that.
    c.p_i = c.Pd * c.A * std::pow(1000.0 * c.B * c.y_i, c.C);
    if (!(c.pu_res > 0.0)) {
        // no residual strength: the hybrid curve is zero and the curves do not cross
        st.case_no = HybridCase::NoCrossing;
    } else {
        // F1: the residual curve levels off later than the dilative one. F2: the dilative plateau
        // is the higher. F3: the rising parts would meet only past the start of the dilative
        // plateau. A combination that matches none of the branches leaves the state alone, so the
        // point takes over the case, y2 and p2 of the one before it.
        const bool F1 = c.yu_res > c.yu_dil, F2 = c.pu_dil > c.pu_res, F3 = c.y_i > c.yu_dil;
        if (F1 && !F2 && F3) {
            st.case_no = HybridCase::DilativeBelow;
        } else if (F1 && F2 && !F3) {
            st.case_no = HybridCase::OneCrossing;
        } else if (!F1 && F2 && F3) {
            st.case_no = HybridCase::CrossingBelow150mm;
            // The residual curve is already flat here, so the crossing is where the dilative power
            // law climbs to pu_res; the formula is that law solved for y and turned from
            // millimetres into metres.
            st.y2 = std::pow(c.pu_res / (c.Pd * c.A), 1.0 / c.C) / c.B / 1000.0;
            st.p2 = c.pu_res;
        } else if (F1 && !F2 && !F3) {
            st.case_no = HybridCase::TwoCrossings;
            // The second crossing is where the rising residual curve reaches the dilative plateau:
            // 0.5 pu_res cbrt(y / y50) = pu_dil. With pu_dil = 0.75 pu_res, y2 is 1.5^3 = 3.375
            // times y50, still short of the residual plateau at 8 y50.
            st.y2 = c.y50 * std::pow(2.0 * c.pu_dil / c.pu_res, 3);
            st.p2 = c.pu_dil;
        } else if (!F1 && !F2 && F3) {
            st.case_no = HybridCase::NoCrossing;
        }
    }
    // Copied from the state after the branches, so inherited values are included. The pair y2, p2
    // belongs to this point only in the two cases that set it; in the others it is left from
    // earlier in the call.
    c.case_no = st.case_no;
    c.y2 = st.y2;
    c.p2 = st.p2;
    return c;
}

// Takes y in metres, zero or more, and returns kN/m. At yu_dil the power law equals pu_dil, so
// there is no step at the switch.
double HybridCurve::dilative(double y) const {
    return y <= yu_dil ? Pd * A * std::pow(1000.0 * B * y, C) : pu_dil;
}

double HybridCurve::residual(double y) const {
    // Returns before the division by y50, and catches a NaN resistance as well.
    if (!(pu_res > 0.0)) return 0.0;
    return y <= yu_res ? 0.5 * pu_res * std::cbrt(y / y50) : pu_res;
}

double HybridCurve::operator()(double y) const { return std::min(dilative(y), residual(y)); }

// Fills the 17 table deflections in metres, placing the crossings that shape the curve on rows of
// their own. Outside the unclassified case the last row lies at 1.5 times the row before it, to
// show the plateau.
void HybridCurve::points(PyCurvePoints& Y) const {
    const bool zero = !(pu_res > 0.0);
    switch (zero ? HybridCase::NoCrossing : case_no) {
        case HybridCase::DilativeBelow:
        case HybridCase::NoCrossing:
            for (int k = 1; k <= 16; ++k) Y(k) = (k - 1) * yu_dil / 15.0;
            Y(17) = 1.5 * yu_dil;
            break;
        case HybridCase::OneCrossing: {
            // y_i is point u; a ratio p_i / pu_res outside the table keeps u in 2..15
            double r = 17.0 * p_i / pu_res;
            // The share of the rise below the crossing decides how many rows go there: p_i /
            // pu_res = 0.5 gives r = 8.5 and u = 7. The tests come before the cast because
            // converting a NaN or a value too large for int is undefined.
            int u = std::isfinite(r) && r < 100.0 ? static_cast<int>(r) - 1 : 15;
            u = std::clamp(u, 2, 15);
            Y(1) = 0.0;
            for (int k = 2; k <= u; ++k) Y(k) = (k - 1) * y_i / (u - 1);
            // Rows u + 1 to 15 divide the stretch from y_i to yu_res into 16 - u steps. With u = 7
            // that is nine steps, eight of them placed here; row 16 closes the stretch.
            for (int l = 1; l <= 15 - u; ++l) Y(u + l) = y_i + l * (yu_res - y_i) / (16 - u);
            // The larger of the two limits, so that both curves are flat from this row on.
            Y(16) = std::max(yu_dil, yu_res);
            Y(17) = 1.5 * Y(16);
            break;
        }
        case HybridCase::CrossingBelow150mm:
            for (int k = 1; k <= 16; ++k) Y(k) = (k - 1) * y2 / 15.0;
            Y(17) = 1.5 * y2;
            break;
        case HybridCase::TwoCrossings:
            Y(1) = 0.0;
            // Steps of one eighth of y_i up to 7/8, so that row 9 is the first crossing. The next
            // loop places six of the seven steps to y2, and row 16 is the second crossing.
            for (int k = 2; k <= 8; ++k) Y(k) = (k - 1) * y_i / 8.0;
            Y(9) = y_i;
            for (int j = 1; j <= 6; ++j) Y(9 + j) = y_i + j * (y2 - y_i) / 7.0;
            Y(16) = y2;
            Y(17) = 1.5 * y2;
            break;
        case HybridCase::Unclassified:
            Y.fill(0.0);
            break;
    }
}


namespace {

// Expects the curve in metres and kN/m except for Sr, which is in the run's units. X_report is the
// depth below the pile head.
void print_block(const PyPoint& pt, const HybridCurve& c, double X_report, double N, bool sr_from_N, bool eps_input) {
    const auto& m = model();
    const auto& u = m.units;
    const bool us = us_customary_units();
    auto& rep = report();
    const std::string len = fmt::trim_right(u.c_Unit_Length);
    const std::string force = fmt::trim_right(u.c_Unit_Force_per_Length);
    rep.empty(2);
    rep.line("p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    rep.line(std::string(60, '-'));
    rep.empty();
    const double zg_m = liquefied_metres(pt.zg, us);
    const double top = m.layers.XLayerTop(pt.layer);
    py_value_line("Depth of top of Layer " + fmt::int0(pt.layer) + " below pile head", us ? top / 12.0 : top, 12, 3,
                  us ? "ft" : "m");
    py_value_line("Depth of p-y curve below pile head", us ? X_report / 12.0 : X_report, 12, 3, us ? "ft" : len);
    py_value_line("Depth of p-y curve below ground surface", us ? si_to_us(zg_m, kMetresPerFoot) : zg_m, 12, 3,
                  us ? "ft" : len);
    if (pt.layer > 1) py_value_line("Normalized depth below ground surface in meters", c.zn, 12, 3, "m");
    if (us)
        py_value_line("Pile Diameter", si_to_us(c.b_m, kMetresPerInch), 12, 3, "in");
    else
        py_value_line("Pile Diameter", c.b_m * 1000.0, 12, 3, fmt::trim_right(u.c_Unit_Length_Small));
    py_value_line("Pile Diameter in meters", c.b_m, 12, 3, "m");
    // The caller has put the unit weight into the node record in kN/m3 before this is called; a US
    // run converts it back for both lines.
    const double g_si = m.py_node.rd_py_Avg_Unit_Weight;
    if (us) {
        py_value_line("Average Effective Unit Weight", si_to_us(g_si, kKilonewtonsPerCubicMetrePerPci), 12, 5, "pci");
        py_value_line("Average Effective Unit Weight", si_to_us(g_si, kKilonewtonsPerCubicMetrePerPcf), 12, 3, "pcf");
    } else {
        py_value_line("Average Effective Unit Weight", g_si, 12, 5, fmt::trim_right(u.c_Unit_Weight));
    }
    if (sr_from_N) {
        py_value_line("Input value for SPT blowcount (N1)60-cs", N, 12, 1, us ? "bl/ft" : "bl/0.3 m");
        py_value_line("Computed value for residual shear strength", us ? c.Sr * 144.0 : c.Sr, 12, 4, us ? "psf" : "kPa");
    }
    // The wording follows the flag from the caller, which also counts a strain carried over from
    // an earlier point as input.
    py_value_line(eps_input ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount", c.eps50,
                  12, 4);
    // Small coefficients go out in scientific form, as six decimals would drop most of their
    // digits: at zn = 1, A is about 0.0000199.
    if (c.A > 0.0001)
        py_value_line("A Coefficient ", c.A, 12, 6);
    else
        rep.text("A Coefficient ").col(56).text("= ").sci(c.A, 12, 5).end_line();
    py_value_line("B Coefficient ", c.B, 12, 6);
    py_value_line("C Coefficient ", c.C, 12, 6);
    py_value_line("Diameter Factor Pd", c.Pd, 12, 6);
    // lengths and resistances in the run's units
    const auto yf = [us](double y) { return us ? si_to_us(y, kMetresPerInch) : y; };
    const auto pf = [us](double p) { return liquefied_run_resistance(p, us); };
    const std::string yl = us ? "in" : len, pl = us ? "lb/in" : force;
    py_value_line("Y50 on Residual Curve", yf(c.y50), 12, 5, yl);
    py_value_line("Yu on Residual Curve", yf(c.yu_res), 12, 5, yl);
    py_value_line("Pu on Residual Curve", pf(c.pu_res), 12, 3, pl);
    py_value_line("Yu on Dilative Curve ", yf(c.yu_dil), 12, 5, yl);
    py_value_line("Pu on Dilative Curve", pf(c.pu_dil), 12, 3, pl);
    const bool zero = !(c.pu_res > 0.0);
    // A curve without residual strength is reported as having no crossing, in line with the choice
    // of table points.
    const HybridCase case_no = zero ? HybridCase::NoCrossing : c.case_no;
    auto count = [&](const char* n) {
        rep.text("Number of intersection points between curves").col(56).text(n).end_line();
    };
    if (case_no == HybridCase::DilativeBelow || case_no == HybridCase::NoCrossing) count("=            0");
    if (case_no == HybridCase::OneCrossing || case_no == HybridCase::CrossingBelow150mm) {
        count("=            1");
        // The single crossing lies in different fields: y_i, p_i if it falls on the rising
        // residual curve, y2, p2 if it falls on its plateau.
        py_value_line("Intersection point y_i ", yf(case_no == HybridCase::OneCrossing ? c.y_i : c.y2), 12, 5, yl);
        py_value_line("Intersection point p_i ", pf(case_no == HybridCase::OneCrossing ? c.p_i : c.p2), 12, 3, pl);
    }
    if (case_no == HybridCase::TwoCrossings) {
        count("=            2");
        py_value_line("First intersection point y_1i ", yf(c.y_i), 12, 5, yl);
        py_value_line("First intersection point p_1i ", pf(c.p_i), 12, 3, pl);
        py_value_line("Second intersection point y_2i ", yf(c.y2), 12, 5, yl);
        py_value_line("Second intersection point p_2i ", pf(c.p2), 12, 3, pl);
    }
    py_value_line("Upper limit for Pu", pf(c.pu_dil), 12, 3, pl);
    py_value_line("p-multiplier", pt.pm, 12, 5);
    py_value_line("y-multiplier", pt.ym, 12, 5);
    rep.empty();
    if (pt.layer > 1) {
        rep.line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
        if (us) {
            rep.line("by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
            rep.empty();
        } else {
            rep.line("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
        }
    }
    // The depth limit only adds a warning; the curve is computed and printed the same way.
    if (above_limit(c.zn, 6.0)) {
        rep.line("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
        if (us) {
            rep.line("of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
            rep.empty();
        } else {
            rep.line("of 6.0 meters recommended by Rollins, et al. (2005)");
        }
    }
    // the curve is worked in metres and kN/m; US customary rows are converted
    PyCurvePoints Y, y, p;
    c.points(Y);
    // The curve is evaluated at the metre value first and then both columns are converted; passing
    // the converted y to it would give wrong resistances in a US run.
    for (int k = 1; k <= 17; ++k) {
        y(k) = yf(Y(k));
        p(k) = pf(c(Y(k)));
    }
    py_points_table(pt, "p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ", {}, y, p,
                    us ? "): y(in), p(lb/in), hybrid model for liquefied sand"
                       : "): y(m), p(kN/m), hybrid model for liquefied sand");
    rep.end_line();
}

// Explains the case in words. Without a crossing, or without a case, it writes nothing.
void closing_note(HybridCase case_no, bool us) {
    auto& rep = report();
    switch (case_no) {
        case HybridCase::DilativeBelow:
            rep.line("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
            rep.line("because it underlies the residual stress curve.");
            break;
        case HybridCase::OneCrossing:
            rep.line("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
            rep.line("liquefied sand and the upper section is defined by residual stress curve.");
            rep.line("The intersection point of the two curves is detailed above.");
            break;
        case HybridCase::CrossingBelow150mm:
            rep.line("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
            rep.line(us ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                        : "curve at a pile displacement less than 0.150 meters (150 mm).");
            rep.line("The intersection point of the two curves is detailed above.");
            break;
        case HybridCase::TwoCrossings:
            rep.line("NOTE: The dilative and residual stress curves used to compute this p-y curve ");
            rep.line("cross twice and the hybrid p-y curve is defined by the lower portions of the ");
            rep.line("two curves. The first section of the p-y curve is defined by the dilative ");
            rep.line("curve for liquefied sand, the middle section of the p-y curve is defined by ");
            rep.line("the parabolic section of the residual strength curve, and the upper section ");
            rep.line("of the p-y curve is defined by the peak strength of the dilative curve for ");
            rep.line("liquefied sand. The intersection points of the two curves are detailed above.");
            break;
        case HybridCase::NoCrossing:
        case HybridCase::Unclassified:
            break;
    }
}

// What a node keeps between the passes of a case: its curve, and the state
// of the layer's call after it (the curve of a point builds on the points
// above it).
struct KeptHybrid {
    HybridCurve curve;
    HybridCallState state;
};

// SOLVE mode: the secant modulus of the curve (worked in SI) at the point's
// deflection, and the soil-movement load.
void store_modulus(const PyPoint& pt, const HybridCurve& c, bool us) {
    auto& m = model();
    // The y-multiplier is divided out to get back to the unfactored curve. The deflection then
    // goes to metres for the lookup, and p returns to the run's units before the quotient is
    // formed.
    const double y = std::fabs(pt.yr) / pt.ym;
    const double p = liquefied_run_resistance(c(liquefied_metres(y, us)), us);
    // At exactly zero deflection p / y would be 0/0, so the modulus is set to zero.
    const double Es = y == 0.0 ? 0.0 : pt.pm / pt.ym * p / y;
    auto& nodes = m.nodes;
    nodes.EsAtNode(pt.node) = Es;
    // the soil movement loads the pile at the node's own distributed load
    if (m.options.b_UseSoilMovement_ONE || m.options.b_UseSoilMovement_ALL)
        nodes.QAtNode(pt.node) = nodes.Q2AtNode(pt.node) + nodes.SoilMovementAtNode(pt.node) * Es;
}

}  // namespace

// The state lives for one call and starts fresh for the layer, so nothing carries over from
// another layer.
void Compute_py_Hybrid_Liq_Sand(int& layer) {
    auto& m = model();
    const auto& s = m.profile;
    const auto& layers = m.layers;
    const bool us = us_customary_units();
    HybridCallState state;
    HybridCase last_case = HybridCase::Unclassified;
    bool printed = false;
    bool zero_residual = false;
    const double top = layers.XLayerTop(layer), bottom = layers.XLayerBottom(layer);
    // Decided once for the whole layer: a positive strength at either end makes it an input layer,
    // and the strength is then interpolated even where the other end is zero. Only with both ends
    // at zero or less is it derived from N.
    const bool sr_input = !(s.ResidualStrength(2 * layer - 1) <= 0.0 && s.ResidualStrength(2 * layer) <= 0.0);
    py_for_each_point(layer, true, [&](PyPoint& pt) {
        KeptHybrid kept;
        if (py_find_kept(pt, kept)) {
            // The next point may inherit its case or strain from this one, so skipping the
            // computation must leave the state as the computation left it.
            state = kept.state;
            store_modulus(pt, kept.curve, us);
            return true;
        }
        if (!py_multipliers(pt)) return false;
        if (!py_width(pt)) return false;
        const double g = fn_Avg_Eff_Unit_Weight(pt.X);
        if (run_failed()) return false;
        const double eps50 = fn_Epsilon50_at_Depth_X(pt.X);
        if (run_failed()) return false;
        HybridPointInput in;
        in.us = us;
        in.layer1 = layer == 1;
        in.b = pt.b;
        in.zg = pt.zg;
        in.g = g;
        // The share of the layer thickness above the point, 0 at the top and 1 at the bottom; a
        // layer without thickness uses its top values. With N = 10 at the top and 20 at the
        // bottom, f = 0.25 gives 12.5.
        const double f = bottom != top ? (pt.X - top) / (bottom - top) : 0.0;
        in.N = s.SPT_N(2 * layer - 1) + f * (s.SPT_N(2 * layer) - s.SPT_N(2 * layer - 1));
        in.sr_input = sr_input;
        in.Sr = s.ResidualStrength(2 * layer - 1) +
                f * (s.ResidualStrength(2 * layer) - s.ResidualStrength(2 * layer - 1));
        in.eps50 = eps50;
        // Notes whether this point had its own strain, before the curve function can replace a
        // missing one with an estimate or the remembered value.
        const bool eps_was_input = eps50 > 0.0;
        const HybridCurve c = hybrid_liquefied_sand_curve(in, state);
        // the curve is worked in SI: width in metres, unit weight in kN/m3
        m.py_node.rd_py_Width = c.b_m;
        // Has to be set before the block is printed, which reads the unit weight from this record.
        m.py_node.rd_py_Avg_Unit_Weight = liquefied_unit_weight(g, us);
        // Remembered outside the callback because the closing note is written after the loop and
        // describes the last point computed.
        last_case = c.case_no;
        zero_residual = !(c.pu_res > 0.0);
        if (pt.print) {
            print_block(pt, c, pt.X, in.N, state.sr_from_N, eps_was_input || state.eps50_from_input);
            printed = true;
            return true;
        }
        kept.curve = c;
        // Saved after the curve function has updated the state, so it matches what the following
        // point received.
        kept.state = state;
        py_keep(pt, kept);
        store_modulus(pt, c, us);
        return true;
    });
    // Written once per call, after the printed curves, and left out if the run failed or the last
    // point had no residual strength.
    if (printed && !run_failed() && !zero_residual) closing_note(last_case, us);
}

}  // namespace qorel
