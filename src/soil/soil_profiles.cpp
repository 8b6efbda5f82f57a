// Soil property profiles at a depth: strength, friction angle, J and eps50 by
// linear interpolation between the top and bottom points of each layer, the
// strength at an interface between layers of different soil groups, and the
// average effective unit weight and strength from the ground surface down.
#include "soil/soil_profiles.hpp"

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "soil/soil_limits.hpp"

namespace qorel {

namespace {

std::string length_unit() { return fmt::trim_right(model().units.c_Unit_Length); }

// A type number outside the table gives ten blanks instead of an out-of-range read, so an error
// report can still be written for the 0 that type_of returns.
std::string code_of(int type) {
    const auto& codes = model().codes.py_Type_Code;
    return codes.in_bounds(type) ? codes(type) : std::string(10, ' ');
}

const char* tf(bool b) { return b ? "T" : "F"; }

// The first point j in 2..n at or below X, a point within the boundary
// tolerance of X counting as at X; 0 when none.
int first_point_below(double X) {
    const auto& s = model().profile;
    // Starting at 2 keeps j - 1 a valid point for the interpolations. Where two points share the
    // depth of an interface, the upper one is found first, so j is the bottom of the layer above
    // and j + 1 the top of the layer below.
    for (int j = 2; j <= s.i_Number_of_Profile_Points; ++j)
        if (!below_boundary(X, s.XSoilProfile(j))) return j;
    return 0;
}

// Value of a profile column at X for the friction angle, J and eps50: at an
// interface the average, or the non-zero side, or the upper value at the tip.
double column_at(const Table<double, 1, 80>& v, double X, int j) {
    const auto& s = model().profile;
    const int n = s.i_Number_of_Profile_Points;
    if (at_boundary(X, s.XSoilProfile(j))) {
        // Exact equality decides here, not the tolerance: two points form an interface only when
        // their stored depths are identical.
        if (j + 1 <= n && s.XSoilProfile(j + 1) == s.XSoilProfile(j)) {
            const double u = v(j);
            const double l = v(j + 1);
            // The tip test must precede the zero tests: at the tip the upper value stands even
            // when it is zero and the lower is not.
            if (at_pile_tip(X)) return u;
            // A side below 1e-20 counts as having no value, since averaging it in would halve the
            // other: 0 above and 0.5 below give 0.5, not 0.25.
            if (u < 1e-20) return l;
            if (l < 1e-20) return u;
            return (u + l) / 2.0;
        }
        return v(j);
    }
    const double d = s.XSoilProfile(j) - s.XSoilProfile(j - 1);
    if (d == 0.0) return v(j);
    return v(j - 1) + (X - s.XSoilProfile(j - 1)) * (v(j) - v(j - 1)) / d;
}

// Trapezoidal average of a profile column from point 1 (the ground surface)
// down to X. `below` is false when X lies below the deepest point by more
// than the tolerance.
double trapezoid_average(const Table<double, 1, 80>& x, const Table<double, 1, 80>& v, int n, double X, double zg,
                         bool& below) {
    // Each slice is divided by zg as it is added, so sum is already the average. With values 2 at
    // depth 0 and 4 at depth 100, X = 50 gives vX = 3 and 0.5 * (2 + 3) * 50 / 50 = 2.5. zg must
    // not be zero; both callers deal with a depth at the ground surface first.
    below = false;
    double sum = 0.0;
    if (n >= 2) {
        for (int j = 2; j <= n; ++j) {
            if (x(j) <= X) {
                // The paired points of an interface add a slice of zero thickness, so a jump in
                // the column needs no special case.
                sum += 0.5 * (v(j - 1) + v(j)) * (x(j) - x(j - 1)) / zg;
                continue;
            }
            const double d = x(j) - x(j - 1);
            // X falls inside a slice too thin to interpolate in; what it would add is dropped
            // rather than dividing by a tiny d.
            if (d < 1e-6) return sum;
            const double vX = v(j - 1) + (X - x(j - 1)) * (v(j) - v(j - 1)) / d;
            sum += 0.5 * (v(j - 1) + vX) * (X - x(j - 1)) / zg;
            return sum;
        }
    }
    // Reached when no point lies deeper than X. A node past the last point by less than a
    // millionth of the increment length is taken as rounding and still counts as within the data.
    const double h = model().grid.rd_Increment_Length;
    if (n < 1 || std::fabs(X - x(n)) >= 1e-6 * h) below = true;
    return sum;
}

void input_error_5(double X) {
    const auto& s = model().profile;
    const int n = s.i_Number_of_Profile_Points;
    const double deepest = n >= 1 ? s.XSoilProfile(n) : 0.0;
    Raise_Error(ErrorId::InpProfileStrengthDepth, {X, deepest, length_unit()});
}

void input_error_60(double X) { Raise_Error(ErrorId::InpProfileLayerThickness, {X, length_unit()}); }

void runtime_error_30(double X, int ktop, int kbot, int group_above, int group_below, int j, bool at_tip) {
    const auto& layers = model().layers;
    // Index 0 (no layer pair tried) or j / 2 + 1 past the last layer may not be in the table; type
    // 0 stands in for them.
    auto type_of = [&](int a) { return layers.i_SoilLayer_py_Type.in_bounds(a) ? layers.i_SoilLayer_py_Type(a) : 0; };
    Raise_Error(ErrorId::RunInterfaceNotFound, {}, [&](Channel& rep, bool) {
        rep.line(" Error in fn_c, please report by email to support@qorel.example");
        rep.empty();
        rep.text(" X depth value for f(c) = ").fixed(X, 6, 2).text(" inches = ").fixed(X / 12.0, 6, 2).text(" ft").end_line();
        rep.line(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)");
        rep.text(" Soil type above        = ").int0(group_above).text(" = ").text(code_of(type_of(ktop))).end_line();
        rep.text(" Soil type below        = ").int0(group_below).text(" = ").text(code_of(type_of(kbot))).end_line();
        rep.text(" cohesionless           = ").int0(2).end_line();
        rep.text(" cohesive               = ").int0(1).end_line();
        rep.text(" JBOT index             = ").int0(j).text(" = index number of strength value below depth in question").end_line();
        rep.text(" At tip condition       = ").text(tf(at_tip)).text(", T = true, F = false").end_line();
        rep.text(" i_SoilLayer_py_Type(JBOT/2)   = ").int0(type_of(j / 2)).end_line();
        rep.text(" i_SoilLayer_py_Type(JBOT/2+1) = ").int0(type_of(j / 2 + 1)).end_line();
    });
}

void interface_not_found(double X, bool at_tip, bool at_node, int ktop, int kbot, double d_bottom, double d_top) {
    Raise_Error(ErrorId::RunInterfaceLost, {X, tf(!at_node), tf(at_tip), tf(at_node), ktop, kbot, d_bottom, d_top});
}

}  // namespace

// The range check comes before the cast, so only real type numbers reach the facts table. In fn_c
// a None above the interface ends in runtime_error_30.
InterfaceGroup soil_interface_group(int type) {
    if (!is_soil_type_number(type)) return InterfaceGroup::None;
    return soil_type_facts(static_cast<SoilType>(type)).interface;
}

// Besides returning the point, this rewrites the shared flag b_AtNode on each call, and fn_c reads
// it straight afterwards.
int fn_Profile_Point_At_Depth_X(double X) {
    auto& s = model().profile;
    const int n = s.i_Number_of_Profile_Points;
    s.b_AtNode = false;
    // Points 1 and n are left out: the top and the deepest point of the profile have no layer on
    // their other side.
    for (int j = 2; j <= n - 1; ++j)
        if (at_boundary(X, s.XSoilProfile(j))) s.b_AtNode = true;
    return first_point_below(X);
}

// Needs j >= 2. When points j - 1 and j have no thickness between them it returns false and leaves
// value untouched, so the caller must test the result.
bool fn_Profile_Between_Points(const Table<double, 1, 80>& v, int j, double X, double& value) {
    const auto& s = model().profile;
    const double d = s.XSoilProfile(j) - s.XSoilProfile(j - 1);
    if (d <= 0.0) return false;
    value = v(j - 1) + (X - s.XSoilProfile(j - 1)) * (v(j) - v(j - 1)) / d;
    return true;
}

// Point j must belong to the given layer, because the layer's type picks the column that is read.
double own_strength_at_point(int layer, int j) {
    const auto& m = model();
    const bool massive = m.layers.i_SoilLayer_py_Type(layer) == code_of(SoilType::MassiveRock);
    return massive ? m.profile.qu_MassiveRock(j) : m.profile.Cohesion(j);
}

double rock_boundary_strength(int upper, int lower, int j) {
    // qu = (qu_upper + qu_lower) / 2, each rock's strength read where its type keeps it
    return (own_strength_at_point(upper, j) + own_strength_at_point(lower, j + 1)) / 2.0;
}

// Returns 0.0 after raising an error, but also for cohesionless soil on cohesionless soil, so a
// caller must check the run status and not the value.
double fn_c(double& X) {
    auto& m = model();
    auto& s = m.profile;
    const auto& layers = m.layers;
    const int n = s.i_Number_of_Profile_Points;
    const int j = fn_Profile_Point_At_Depth_X(X);
    if (j == 0) {
        input_error_5(X);
        return 0.0;
    }
    // Must come before the interface branch, which reads point j + 1.
    if (at_boundary(X, s.XSoilProfile(n))) return s.Cohesion(n);
    if (!s.b_AtNode) {
        double c = 0.0;
        if (!fn_Profile_Between_Points(s.Cohesion, j, X, c)) {
            input_error_60(X);
            return 0.0;
        }
        return c;
    }

    // At an interface: point j is the bottom of the layer above, j + 1 the top
    // of the layer below. At the pile tip the node is the upper layer's.
    const bool at_tip = at_pile_tip(X);
    int ktop = 0;
    int kbot = 0;
    double d_bottom = 0.0;
    double d_top = 0.0;
    bool found = false;
    // Both the top of layer k and the bottom of layer k - 1 must lie at X. If no pair fits, ktop,
    // kbot and the distances keep the last pair tried, for the error report.
    for (int k = 2; k <= layers.i_Number_of_Layers && !found; ++k) {
        ktop = k - 1;
        kbot = k;
        d_top = std::fabs(X - layers.XLayerTop(k));
        d_bottom = std::fabs(X - layers.XLayerBottom(k - 1));
        found = at_boundary(X, layers.XLayerTop(k)) && at_boundary(X, layers.XLayerBottom(k - 1));
    }
    if (!found) {
        interface_not_found(X, at_tip, s.b_AtNode, ktop, kbot, d_bottom, d_top);
        return 0.0;
    }
    const double u = s.Cohesion(j);
    const double l = s.Cohesion(j + 1);
    if (at_tip) return u;
    using G = InterfaceGroup;
    const G a = soil_interface_group(layers.i_SoilLayer_py_Type(ktop));
    const G b = soil_interface_group(layers.i_SoilLayer_py_Type(kbot));
    switch (a) {
        case G::Cohesive:
            if (b == G::Cohesive) return (u + l) / 2.0;
            // The cohesive strength is doubled, as an unconfined compressive strength is twice the
            // undrained shear strength, then averaged with the rock's: u = 10 and l = 100 give (20
            // + 100) / 2 = 60. Rock over cohesive soil mirrors this.
            if (b == G::Rock) return (2.0 * u + l) / 2.0;
            if (strength_not_averaged(b)) return u;
            break;
        case G::Rock:
            if (b == G::Cohesive) return (2.0 * l + u) / 2.0;
            if (b == G::Rock) return rock_boundary_strength(ktop, kbot, j);
            if (strength_not_averaged(b)) return u;
            break;
        case G::Cohesionless:
        case G::UserPy:
            // The layer above brings no strength of its own to the average, so the lower value is
            // taken whole.
            if (b == G::Cohesive || b == G::Rock) return l;
            if (a == G::Cohesionless && b == G::Cohesionless) return 0.0;
            break;
        case G::ElasticSubgrade:
            if (b == G::Cohesive || b == G::Rock) return l;
            break;
        case G::None:
            break;
    }
    // Pairs without a rule above, such as user p-y curves over sand, end here.
    runtime_error_30(X, ktop, kbot, static_cast<int>(a), static_cast<int>(b), j, at_tip);
    return 0.0;
}

double fn_Avg_Eff_Unit_Weight(double& X) {
    auto& m = model();
    const auto& s = m.profile;
    const double zg = X - m.site.XGroundSurface;
    if (above_boundary(X, m.site.XGroundSurface)) return 0.0;
    const int nw = s.i_Number_of_UnitWeight_Points;
    // At the surface zg is practically zero and cannot be divided by, so the first positive unit
    // weight from the top stands for the average.
    if (nw >= 2 && at_boundary(X, m.site.XGroundSurface)) {
        for (int j = 1; j <= nw; ++j)
            if (s.EffUnitWeight(j) > 0.0) return s.EffUnitWeight(j);
        return s.EffUnitWeight(nw);
    }
    bool below = false;
    const double sum = trapezoid_average(s.XUnitWeightProfile, s.EffUnitWeight, nw, X, zg, below);
    if (!below) return sum;

    if (us_customary_units())
        Raise_Error(ErrorId::InpUnitWeightDepthUS, {X / 12.0});
    else
        Raise_Error(ErrorId::InpUnitWeightDepthSI, {X});
    // The sum was divided by the full zg, so the stretch beyond the data counts as zero: a weight
    // of 5 known for 80 of 100 length units gives 4.
    return sum;
}

double fn_Avg_Cu_to_Depth_X(double& X) {
    auto& m = model();
    const auto& s = m.profile;
    const double zg = X - m.site.XGroundSurface;
    if (above_boundary(X, m.site.XGroundSurface)) return 0.0;
    // No depth to average over yet, so the point strength is used; this call also resets b_AtNode
    // and can raise fn_c's errors.
    if (at_boundary(X, m.site.XGroundSurface)) return fn_c(X);
    const int n = s.i_Number_of_Profile_Points;
    bool below = false;
    const double sum = trapezoid_average(s.XSoilProfile, s.Cohesion, n, X, zg, below);
    if (!below) return sum;

    const double beyond = n >= 1 ? X - s.XSoilProfile(n) : X;
    Raise_Error(ErrorId::InpProfileShearStrengthDepth, {X, beyond});
    return sum;
}

double fn_Phi_at_Depth_X(double& X) {
    auto& m = model();
    const auto& s = m.profile;
    const int j = first_point_below(X);
    if (j == 0) {
        if (us_customary_units())
            Raise_Error(ErrorId::InpProfileFrictionDepthUS, {X / 12.0});
        else if (si_units())
            Raise_Error(ErrorId::InpProfileFrictionDepthSI, {X});
        else
            Raise_Error(ErrorId::InpProfileFrictionDepthGeneric);
        return 0.0;
    }
    // At the deepest point the value is read directly, without column_at's averaging across an
    // interface.
    if (at_boundary(X, s.XSoilProfile(s.i_Number_of_Profile_Points))) return s.FrictionAngle(j);
    return column_at(s.FrictionAngle, X, j);
}

double fn_J_at_Depth_X(double& X) {
    const auto& s = model().profile;
    const int j = first_point_below(X);
    // Unlike the friction angle, a depth below the data raises no error here; J is simply zero.
    if (j == 0) return 0.0;
    if (at_boundary(X, s.XSoilProfile(s.i_Number_of_Profile_Points))) return s.JFactor(j);
    return column_at(s.JFactor, X, j);
}

double fn_Epsilon50_at_Depth_X(double& X) {
    const auto& s = model().profile;
    const int n = s.i_Number_of_Profile_Points;
    if (n >= 1 && at_boundary(X, s.XSoilProfile(n))) return s.Epsilon50(n);
    const int j = first_point_below(X);
    // Below the data: no value, so the model takes its default.
    if (j == 0) return 0.0;
    // With a value on one side of an interface only, column_at returns that one, so away from the
    // tip the model's default applies only when both sides are zero.
    return column_at(s.Epsilon50, X, j);
}

// Takes phi in radians and g in the computation units of the run. Unit codes other than the three
// known ones give 0.0 without an error.
double fn_k_API_Sand_Default(double& phi, double& g, int& units) {
    const auto code = static_cast<UnitCode>(units);
    if (code == UnitCode::Generic) {
        Raise_Error(ErrorId::RunGenericUnitsDefaultK);
        return 0.0;
    }
    if (code != UnitCode::USCustomary && code != UnitCode::SI) return 0.0;
    const bool us = code == UnitCode::USCustomary;
    const double f = phi * 180.0 / 3.141592653589793;
    const bool submerged = at_or_below_limit(g, kSandSubmergedUnitWeight.in(us));
    double k = 0.0;
    if (submerged) {
        // The three branches meet at their limits: the cubic reaches 228.7657 at 45 degrees, where
        // k is then held, and 10.2068 at 27.6423 degrees, where a straight line to zero takes
        // over. At 30 degrees it gives about 34.5 pci. Changing one constant alone would open a
        // step.
        if (f > 45.0)
            k = 228.76571999999987;
        else if (f >= 27.6423)
            k = ((0.0166 * f - 1.55262) * f + 58.42955) * f - 769.18353;
        else
            k = 10.206825192482938 * f / 27.6423;
    } else {
        // The same scheme with a quadratic: about 47.7 pci at 30 degrees, held at 394.713 above
        // 45.
        if (f > 45.0)
            k = 394.71299999999997;
        else if (f >= 27.6423)
            k = (0.4168 * f - 8.1254) * f - 83.664;
        else
            k = 10.206780684071944 * f / 27.6423;
    }
    // the curves give k in pci; SI runs take its exact conversion
    return subgrade_modulus_pci(k, us);
}

}  // namespace qorel
