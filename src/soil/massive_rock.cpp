// Massive rock p-y curves after Liang, Yang and Nusairat (2009): the rock mass
// strength of Hoek and Brown gives, at the stress of each mechanism, an
// equivalent friction angle and cohesion; the smaller of the wedge and deep
// resistances caps a hyperbola whose initial slope depends on the rock mass
// modulus, Poisson's ratio and the pile's bending stiffness.
#include "soil/massive_rock.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/py_table_writers.hpp"
#include "core/report_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "core/unit_factors.hpp"
#include "core/value_limits.hpp"
#include "core/warnings.hpp"
#include "section/section_properties.hpp"
#include "soil/one_direction_block.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

namespace {
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;

// The greatest shear between the pile and the rock, tau_max = 5.4194 sqrt(qu)
// psi with qu in psi (0.45 sqrt(qu) MPa with qu in MPa, Rowe and Armitage
// 1987); in SI runs its exact conversion, computed in psi, so that the same
// rock gives the same resistance in either unit system.
double interface_shear_strength(double qu, bool us) {
    constexpr double kTauMaxPerRootPsi = 5.4194;
    if (us) return kTauMaxPerRootPsi * std::sqrt(qu);
    return us_to_si(kTauMaxPerRootPsi * std::sqrt(si_to_us(qu, kKilopascalsPerPsi)), kKilopascalsPerPsi);
}
}  // namespace

HoekBrownMC hoek_brown_mohr_coulomb(double qu, double m_b, double s, double a, double s3) {
    HoekBrownMC r;
    // D = qu (m_b s3 / qu + s)^a; s1 = s3 + D
    r.D = qu * std::pow(m_b * s3 / qu + s, a);
    r.s1 = s3 + r.D;
    r.sn = s3 + r.D * r.D / (0.5 * qu * m_b + 2.0 * r.D);
    r.tau = (r.sn - s3) * std::sqrt(qu * m_b / (2.0 * r.D) + 1.0);
    // phi = pi/2 - asin(2 tau / D); with m_b = 0 the argument is 1 in exact
    // arithmetic and may round just above it, so it is held to [-1, 1]
    const double arg = std::clamp(2.0 * r.tau / r.D, -1.0, 1.0);
    r.phi = kHalfPi - std::asin(arg);
    r.c = r.tau - r.sn * std::tan(r.phi);
    return r;
}

MassiveRockCurve massive_rock_curve(const MassiveRockInput& in) {
    MassiveRockCurve c;
    const double qu = in.qu, b = in.b, g = in.g, H = in.H, sv_top = in.sv_top;
    c.m_b = in.mi * std::exp((in.GSI - 100.0) / 28.0);
    c.s = std::exp((in.GSI - 100.0) / 9.0);
    c.a = std::max(0.5, 0.65 - in.GSI / 200.0);

    // wedge at the stress a third of the way down the socket
    c.shallow = hoek_brown_mohr_coulomb(qu, c.m_b, c.s, c.a, in.sv_m);
    const double phis = c.shallow.phi, cs = c.shallow.c;
    const double theta = phis / 2.0;
    const double beta = kQuarterPi + phis / 2.0;
    c.Ka = std::pow(std::tan(kQuarterPi - phis / 2.0), 2);
    c.K0 = 1.0 - std::sin(phis);
    const double sig = sv_top + 0.5 * g * H;
    const double tb = std::tan(beta), tt = std::tan(theta);
    c.C1 = H * tb * (sig * c.K0 * std::tan(phis) + cs) / std::cos(theta);
    c.C2 = (((sv_top + g * H) * b + (2.0 * sv_top + g * H) * H * tb * tt) * tb +
            2.0 * c.C1 * std::cos(theta) * std::cos(beta) + cs * (b + 2.0 * H * tb * tt)) /
           (std::sin(beta) - std::tan(phis) * std::cos(beta));
    c.C3 = cs * (b + 2.0 * H * tb * tt) / std::cos(beta) + std::tan(phis) * c.C2;
    c.C4 = H * tb * c.K0 * sig / std::cos(theta);
    c.Zo = 2.0 * cs / (std::sqrt(c.Ka) * g) - sv_top / g;
    c.C5 = std::max(0.0, (H - c.Zo) * c.K0 * b * g);
    c.p_us = (2.0 * c.C1 * std::cos(theta) + c.C3) * std::sin(beta) + c.C2 * std::cos(beta) -
             2.0 * c.C4 * std::sin(theta) - c.C5;

    // deep mechanism at the stress of the point
    c.deep = hoek_brown_mohr_coulomb(qu, c.m_b, c.s, c.a, in.sv_n);
    c.Kad = std::pow(std::tan(kQuarterPi - c.deep.phi / 2.0), 2);
    c.P_active = std::max(0.0, in.sv_n * c.Kad - 2.0 * c.deep.c * std::sqrt(c.Kad));
    c.Tau_max = interface_shear_strength(qu, in.us);
    c.p_ud = (kQuarterPi * c.deep.s1 - c.P_active + 2.0 * c.Tau_max / 3.0) * b;
    c.shallow_controls = c.p_us <= c.p_ud;
    c.pu = c.shallow_controls ? c.p_us : c.p_ud;

    c.Em = in.Erm > 0.0 ? in.Erm : (in.Ei / 100.0) * std::exp(in.GSI / 21.7);
    // Ki = (b / Dref) Em exp(-2 nu) (EI / (Em b^4))^0.284
    const double Dref = in.us ? 12.0 : 0.3048;
    c.Ki = (b / Dref) * c.Em * std::exp(-2.0 * in.nu) * std::pow(in.EI / (c.Em * std::pow(b, 4)), 0.284);
    return c;
}

double MassiveRockCurve::operator()(double y) const {
    if (y <= 0.0) return 0.0;
    return y / (y / pu + 1.0 / Ki);
}

void MassiveRockCurve::points(PyCurvePoints& y) const {
    static const double d[15] = {9.0, 4.0, 2.3333333333333335, 1.5, 1.0,
                                 0.6666666666666667, 0.4285714285714286, 0.25, 0.17647058823529416, 0.11111111111111116,
                                 0.09289617486338786, 0.07526881720430101, 0.06382978723404253, 0.05263157894736836,
                                 0.04166666666666674};
    const double yref = pu / Ki;
    y(1) = 0.0;
    for (int k = 2; k <= 16; ++k) y(k) = yref / d[k - 2];
    y(17) = 1.2 * yref / 0.04166666666666674;
}


namespace {

void hb_input_error_5(double X, double Zn) {
    Raise_Error(ErrorId::InpMassRockStrengthDepth, {X, Zn, fmt::trim_right(model().units.c_Unit_Length)});
}

void hb_input_error_60(double X) { Raise_Error(ErrorId::InpMassRockLayerThickness, {X}); }

const char* tf(bool b) { return b ? "T" : "F"; }

// Bending stiffness of the pile at a point: the node's initial stiffness from
// the load-case set-up; a printed curve, computed before any load case has set
// node stiffnesses, takes the section properties at its depth along the pile.
double py_pile_bending_stiffness(const PyPoint& pt) {
    if (pt.print) {
        Interpolate_Section_Properties(pt.x);
        return model().section_at_depth.rd_EI;
    }
    return model().nodes.EIInitialAtNode(pt.node);
}

}  // namespace

double fn_HB_qu_at_Depth_X(double& X) {
    auto& m = model();
    auto& s = m.profile;
    const auto& layers = m.layers;
    const int n = s.i_Number_of_Profile_Points;
    int i = fn_Profile_Point_At_Depth_X(X);
    if (n < 2) return n == 1 ? s.qu_MassiveRock(1) : 0.0;
    if (below_boundary(X, s.XSoilProfile(n))) {
        hb_input_error_5(X, s.XSoilProfile(n));
        return 0.0;
    }
    if (i == 0) i = n;  // a depth that compares with no point (not a number)
    if (at_boundary(X, s.XSoilProfile(n))) return s.qu_MassiveRock(n);
    if (!s.b_AtNode) {
        double qu = 0.0;
        if (!fn_Profile_Between_Points(s.qu_MassiveRock, i, X, qu)) {
            hb_input_error_60(X);
            return 0.0;
        }
        return qu;
    }
    // at an interface; at the pile tip the node is the upper layer's
    const bool at_tip = at_pile_tip(X);
    int j = 0, tried = 1;
    for (int k = 1; k + 1 <= layers.i_Number_of_Layers; ++k) {
        tried = k;
        if (at_boundary(X, layers.XLayerBottom(k)) && at_boundary(X, layers.XLayerTop(k + 1))) {
            j = k;
            break;
        }
    }
    if (j == 0) {
        Raise_Error(ErrorId::RunMassRockInterfaceLost,
                    {X, tf(at_tip), tf(s.b_AtNode), tried, tried + 1, std::fabs(X - layers.XLayerBottom(tried)),
                     std::fabs(X - layers.XLayerTop(tried + 1))});
        return 0.0;
    }
    if (at_tip || i + 1 > n) return s.qu_MassiveRock(i);
    using G = InterfaceGroup;
    const G A = soil_interface_group(layers.i_SoilLayer_py_Type(j));
    const G B = soil_interface_group(layers.i_SoilLayer_py_Type(j + 1));
    const double qa = s.qu_MassiveRock(i), qb = s.qu_MassiveRock(i + 1);
    if (A == G::Rock && B == G::Cohesive) return (2.0 * s.Cohesion(i + 1) + qa) / 2.0;
    if (A == G::Rock && B == G::Rock) return rock_boundary_strength(j, j + 1, i);
    if (A == G::Rock && strength_not_averaged(B)) return qa;
    if (A == G::Cohesive && B == G::Rock) return (2.0 * s.Cohesion(i) + qb) / 2.0;
    if (strength_not_averaged(A) && B == G::Rock) return qb;
    Raise_Error(ErrorId::RunMassRockStrengthSearch, {}, [&](Channel& rep, bool) {
        rep.text(" X value for f(qu) = ").fixed0(X, 6).end_line();
        rep.line(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
        rep.text(" Soil type above        = ").int0(static_cast<int>(A)).end_line();
        rep.text(" Soil type below        = ").int0(static_cast<int>(B)).end_line();
        rep.line(" cohesionless           =  2");
        rep.line(" cohesive               =  1");
        rep.text(" JBOT index             = ").int0(i).text(" = index number of strength value below depth in question").end_line();
        rep.text(" At tip condition       = ").text(tf(at_tip)).text(", T = true, F = false").end_line();
        const int la = i / 2, lb = i / 2 + 1;
        rep.text(" i_SoilLayer_py_Type(JBOT/2)          = ").int0(layers.i_SoilLayer_py_Type.in_bounds(la) ? layers.i_SoilLayer_py_Type(la) : 0).end_line();
        rep.text(" i_SoilLayer_py_Type(JBOT/2+1)        = ").int0(layers.i_SoilLayer_py_Type.in_bounds(lb) ? layers.i_SoilLayer_py_Type(lb) : 0).end_line();
    });
    return 0.0;
}

double fn_Layer_Value_at_Depth_X(int& a, double& X) {
    auto& m = model();
    const auto& s = m.profile;
    const double zt = s.XSoilProfile(2 * a - 1), zb = s.XSoilProfile(2 * a);
    if (below_boundary(X, zb) || zb - zt <= 0.0) {
        m.status.i_Run_Status = kStatusRockModulusOutsideLayer;
        return 0.0;
    }
    m.status.i_Run_Status = 0;
    return s.IntactRockModulus(2 * a - 1) + (X - zt) * (s.IntactRockModulus(2 * a) - s.IntactRockModulus(2 * a - 1)) / (zb - zt);
}

namespace {

// Layer value of a profile column at X, with the depth checks of its two input
// errors: the node outside the layer's depths, a layer without thickness.
bool layer_value(const Table<double, 1, 80>& col, int layer, double X, ErrorId outside, ErrorId no_thickness, double& v) {
    const auto& s = model().profile;
    const double Zt = s.XSoilProfile(2 * layer - 1), Zb = s.XSoilProfile(2 * layer);
    if (above_boundary(X, Zt) || below_boundary(X, Zb)) return Raise_Error(outside, {layer, Zt, Zb, X});
    if (Zb - Zt <= 0.0) return Raise_Error(no_thickness, {layer, Zt, Zb});
    v = col(2 * layer - 1) + (X - Zt) * (col(2 * layer) - col(2 * layer - 1)) / (Zb - Zt);
    return true;
}

// The layer's own qu at X: the straight line through its top and bottom
// values. At a node on the layer's boundary the strength of the curve is a
// blend of two layers; the ratio warnings judge the layer's own input.
double own_qu(int layer, double X) {
    const auto& s = model().profile;
    const double Zt = s.XSoilProfile(2 * layer - 1), Zb = s.XSoilProfile(2 * layer);
    const double qt = s.qu_MassiveRock(2 * layer - 1), qb = s.qu_MassiveRock(2 * layer);
    if (Zb - Zt <= 0.0) return qt;
    return qt + (X - Zt) * (qb - qt) / (Zb - Zt);
}

// The moduli against the compressive strength outside their usual ranges.
void rock_modulus_warnings(double qu, double Ei, double Erm) {
    if (Erm <= 0.0 && outside_range(Ei / qu, 75.0, 350.0)) Record_Warning(WarningCode::MassRockIntactModulusRatio);
    if (Erm > 0.0 && outside_range(Erm / qu, 10.0, 350.0)) Record_Warning(WarningCode::MassRockMassModulusRatio);
}

// What a node keeps between the passes of a case: the layer's own strength and
// the moduli (for the warnings), the pile's bending stiffness there, and the two values
// of the hyperbolic curve (its ultimate resistance and initial modulus).
struct KeptRock {
    double qu = 0.0, Ei = 0.0, Erm = 0.0, EI = 0.0;
    double pu = 0.0, Ki = 0.0;
};

// SOLVE mode: the secant modulus of the curve at the point's deflection.
void store_modulus(const PyPoint& pt, const MassiveRockCurve& c) {
    const double y = std::fabs(pt.yr) / pt.ym;
    model().nodes.EsAtNode(pt.node) = y >= 1e-14 ? pt.pm / pt.ym * c(y) / y : c.Ki / pt.ym;
}

// The same from the kept values: the curve needs only pu and Ki.
void store_modulus(const PyPoint& pt, const KeptRock& kept) {
    MassiveRockCurve c;
    c.pu = kept.pu;
    c.Ki = kept.Ki;
    store_modulus(pt, c);
}

}  // namespace

namespace {

// The report block of a printed curve: the rock and pile values, the strength
// parameters of the shallow (wedge) and deep mechanisms, the ultimate
// resistance and initial slope, and the curve's points.
void print_block(const PyPoint& pt, const MassiveRockInput& in, const MassiveRockCurve& c) {
    const auto& u = model().units;
    const bool us = in.us;
    const std::string stress = fmt::trim_right(u.c_Unit_Stress);
    const std::string force = fmt::trim_right(u.c_Unit_Force_per_Length);
    const std::string len = fmt::trim_right(u.c_Unit_Length);
    auto& rep = report();
    auto auto_line = [&](std::string_view label, double v, std::string_view unit) {
        rep.text(label).col(56).text("= ");
        Write_Real_Auto_Format(v, 12);
        if (!unit.empty()) rep.blank(1).text(unit);
        rep.end_line();
    };
    const double deg = 180.0 / 3.141592653589793;
    py_title("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
    py_one_direction_lines(pt, 10);
    rep.text("Bending Stiffness of pile").col(56).text("= ");
    Write_Real_Auto_Format(in.EI, 12);
    rep.text(us ? " lb-in^2" : " kN-m^2").end_line();
    py_value_line("Uniaxial compressive strength", in.qu, 12, 3, stress);
    py_value_line("Average Effective Unit Weight", us ? 1728.0 * in.g : in.g, 12, 3, fmt::trim_right(u.c_Unit_Weight_Input));
    py_value_line("Poisson's Ratio", in.nu, 12, 4);
    py_int_line("Hoek-Brown Material Index, mi", static_cast<long long>(std::trunc(in.mi)), 10);
    py_value_line("Geological Strength Index, GSI", in.GSI, 12, 3);
    auto_line("Intact Rock Modulus", in.Ei, stress);
    py_value_line("Blast damage factor", 0.0, 12, 3);
    py_value_line("m_b", c.m_b, 12, 3);
    auto_line("a", c.a, {});
    auto_line("s", c.s, {});
    auto_line(in.Erm > 0.0 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", c.Em, stress);
    py_value_line("H_socket", in.H, 12, 3, len);
    py_value_line("Effective overburden stress at rock surface", in.sv_top, 12, 3, stress);
    py_value_line("Sigma at H_socket/3 for p_us", in.sv_m, 12, 3, stress);
    py_value_line("Sigma_1 for p_us", c.shallow.s1, 12, 3, stress);
    py_value_line("Sigma_n for p_us", c.shallow.sn, 12, 3, stress);
    py_value_line("Tau for p_us", c.shallow.tau, 12, 3, stress);
    py_value_line("Effective friction in radians for p_us", c.shallow.phi, 12, 3, "rad");
    py_value_line("Effective friction in degrees for p_us", c.shallow.phi * deg, 12, 3, "deg");
    py_value_line("Effective cohesion for p_us", c.shallow.c, 12, 3, stress);
    py_value_line("Theta in radians for p_us", c.shallow.phi / 2.0, 12, 3, "rad");
    py_value_line("Beta in radians for p_us", 0.7853981633974483 + c.shallow.phi / 2.0, 12, 3, "rad");
    py_value_line("Ka for p_us", c.Ka, 12, 3);
    py_value_line("Ko for p_us", c.K0, 12, 3);
    py_value_line("Zo for p_us", c.Zo, 12, 3);
    auto_line("C1", c.C1, force);
    auto_line("C2", c.C2, force);
    auto_line("C3", c.C3, force);
    auto_line("C4", c.C4, force);
    auto_line("C5", c.C5, force);
    py_value_line("Sigma_3 used for p_ud", in.sv_n, 12, 3, stress);
    py_value_line("Sigma_1 for p_ud", c.deep.s1, 12, 3, stress);
    py_value_line("Effective friction angle in radians for p_ud", c.deep.phi, 12, 3, "rad");
    py_value_line("Effective friction angle in degrees for p_ud", c.deep.phi * deg, 12, 3, "deg");
    py_value_line("Effective cohesion for p_ud", c.deep.c, 12, 3, stress);
    py_value_line("Ka for p_ud", c.Kad, 12, 3);
    py_value_line("P_active", c.P_active, 12, 3, stress);
    py_value_line("Maximum interface shear stress, Tau_max", c.Tau_max, 12, 3, stress);
    py_value_line("p_us", c.p_us, 12, 3, force);
    py_value_line("p_ud", c.p_ud, 12, 3, force);
    py_value_line(c.p_ud <= c.p_us ? "p_u (deep conditions control)" : "p_u (shallow conditions control)", c.pu, 12,
                  3, force);
    py_value_line("K_i", c.Ki, 12, 3, stress);
    py_value_line("p-multiplier", pt.pm, 12, 5);
    py_value_line("y-multiplier", pt.ym, 12, 5);
    rep.empty();
    rep.line(in.Erm > 0.0 ? "Computation Option 2: Input value for rock mass modulus used in computations."
                       : "Computation Option 1: Rock mass modulus value computed internally.");
    PyCurvePoints yk;
    c.points(yk);
    py_one_direction_rows(pt, yk, c,
                          us ? "Massive rock p-y curve depth (in) , no. p-y points on curve no. "
                             : "Massive rock p-y curve depth (m), no. p-y points on curve no. ",
                          us ? "): y (in), p (lb/in), for Massive Rock" : "): y (m),  p (kN/m),  for Massive Rock");
}

}  // namespace

void Compute_py_Massive_Rock(int& layer) {
    auto& m = model();
    const auto& s = m.profile;
    const auto& layers = m.layers;
    const bool us = us_customary_units();
    double EI_prev = 0.0;
    py_for_each_point(layer, true, [&](PyPoint& pt) {
        // The initial modulus depends on the pile's bending stiffness, which a
        // pile of nonlinear sections takes from its moment-curvature curves
        // after the first pass: kept values serve only at the same stiffness.
        KeptRock kept;
        if (py_find_kept(pt, kept)) {
            double EI = py_pile_bending_stiffness(pt);
            if (std::isnan(EI)) EI = EI_prev;
            if (EI == kept.EI) {
                EI_prev = EI;
                rock_modulus_warnings(kept.qu, kept.Ei, kept.Erm);
                store_modulus(pt, kept);
                return true;
            }
        }
        if (!py_width(pt)) return false;
        if (!py_multipliers(pt)) return false;
        // bending stiffness of the pile at the point: the value the load-case
        // set-up starts from; in PRINT mode the section properties at the depth
        // along the pile, since no load case has set node stiffnesses yet
        double EI = py_pile_bending_stiffness(pt);
        if (std::isnan(EI)) EI = EI_prev;
        EI_prev = EI;
        const double g = fn_Avg_Eff_Unit_Weight(pt.X);
        m.py_node.rd_py_Avg_Unit_Weight = g;
        if (run_failed()) return false;
        const double qu = fn_HB_qu_at_Depth_X(pt.X);
        if (run_failed()) return false;
        const double qu_warnings = s.b_AtNode ? own_qu(layer, pt.X) : qu;
        double nu = 0.0, Erm = 0.0;
        if (!layer_value(s.PoissonRatio, layer, pt.X, ErrorId::InpMassRockPoissonOutOfRange,
                         ErrorId::InpMassRockPoissonThickness, nu))
            return false;
        if (nu <= 0.0) return Raise_Error(ErrorId::InpMassRockPoissonNotPositive, {layer, nu});
        if (nu >= 0.5) return Raise_Error(ErrorId::InpMassRockPoissonAboveHalf, {layer, nu});
        const double Ei = fn_Layer_Value_at_Depth_X(layer, pt.X);
        if (run_failed()) return false;
        if (!layer_value(s.RockMassModulus, layer, pt.X, ErrorId::InpMassRockModulusOutOfRange,
                         ErrorId::InpMassRockModulusThickness, Erm))
            return false;
        if (Erm < 0.0) return Raise_Error(ErrorId::InpMassRockModulusNegative, {layer, Erm});
        rock_modulus_warnings(qu_warnings, Ei, Erm);
        if (Ei <= 0.0 && Erm <= 0.0) {
            Raise_Error(ErrorId::InpMassRockBothModuliZero);
            return false;
        }
        const double top = layers.XLayerTop(layer);
        MassiveRockInput in;
        in.us = us;
        in.qu = qu;
        in.mi = s.HoekBrown_mi(2 * layer - 1);
        in.GSI = s.GSI(2 * layer - 1);
        in.nu = nu;
        in.Ei = Ei;
        in.Erm = Erm;
        in.b = pt.b;
        in.EI = EI;
        in.g = g;
        // H, the socket depth: the vertical depth of the point below the rock's
        // surface, as every other depth of the curve (zg, the stresses); 0 at a
        // point on the layer top (within the boundary tolerance)
        in.H = at_boundary(pt.X, top) ? 0.0 : pt.X - top;
        double xm = top + in.H / 3.0;
        const double gm = fn_Avg_Eff_Unit_Weight(xm);
        if (run_failed()) return false;
        double xt = top;
        const double gt = fn_Avg_Eff_Unit_Weight(xt);
        if (run_failed()) return false;
        in.sv_m = std::max(0.0, gm * (xm - m.site.XGroundSurface));
        in.sv_top = std::max(0.0, gt * (top - m.site.XGroundSurface));
        in.sv_n = std::max(0.0, g * pt.zg);
        const MassiveRockCurve c = massive_rock_curve(in);
        if (pt.print) {
            print_block(pt, in, c);
            return true;
        }
        kept.qu = qu_warnings;
        kept.Ei = Ei;
        kept.Erm = Erm;
        kept.EI = EI;
        kept.pu = c.pu;
        kept.Ki = c.Ki;
        py_keep(pt, kept);
        store_modulus(pt, c);
        return true;
    });
}

}  // namespace qorel
