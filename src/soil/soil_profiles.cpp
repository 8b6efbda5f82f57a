// Soil property profiles at a depth: strength, friction angle, J and eps50 by
// linear interpolation between the top and bottom points of each layer, the
// strength at an interface between layers of different soil groups, and the
// average effective unit weight and strength from the ground surface down.
#include "soil/soil_profiles.hpp"

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/format.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

std::string length_unit() { return fmt::trim_right(model().units.c_Unit_Length); }

std::string code_of(int type) {
    const auto& codes = model().codes.py_Type_Code;
    return codes.in_bounds(type) ? codes(type) : std::string(10, ' ');
}

bool is_code(int type, const char* code) { return fmt::trim_right(code_of(type)) == code; }

const char* tf(bool b) { return b ? "T" : "F"; }

// The first point j in 2..n at or below X (with a tolerance); 0 when none.
int first_point_below(double X, double tolerance) {
    const auto& s = model().profile;
    for (int j = 2; j <= s.i_Number_of_Profile_Points; ++j)
        if (s.XSoilProfile(j) + tolerance >= X) return j;
    return 0;
}

// Value of a profile column at X for the friction angle, J and eps50: at an
// interface the average, or the non-zero side, or the upper value at the tip.
double column_at(const Table<double, 1, 80>& v, double X, int j) {
    const auto& s = model().profile;
    const int n = s.i_Number_of_Profile_Points;
    if (X == s.XSoilProfile(j)) {
        if (j + 1 <= n && s.XSoilProfile(j + 1) == s.XSoilProfile(j)) {
            const double u = v(j);
            const double l = v(j + 1);
            if (X == model().pile.PileLength) return u;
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
    below = false;
    double sum = 0.0;
    if (n >= 2) {
        for (int j = 2; j <= n; ++j) {
            if (x(j) <= X) {
                sum += 0.5 * (v(j - 1) + v(j)) * (x(j) - x(j - 1)) / zg;
                continue;
            }
            const double d = x(j) - x(j - 1);
            if (d < 1e-6) return sum;
            const double vX = v(j - 1) + (X - x(j - 1)) * (v(j) - v(j - 1)) / d;
            sum += 0.5 * (v(j - 1) + vX) * (X - x(j - 1)) / zg;
            return sum;
        }
    }
    const double h = model().grid.rd_Increment_Length;
    if (n < 1 || std::fabs(X - x(n)) >= 1e-6 * h) below = true;
    return sum;
}

void input_error_5(double X) {
    const auto& s = model().profile;
    const int n = s.i_Number_of_Profile_Points;
    const double deepest = n >= 1 ? s.XSoilProfile(n) : 0.0;
    for (Channel* ch : {&report(), &msg()}) {
        ch->line("**** Input Data Error No. 5 ****");
        ch->empty();
        ch->line("An error was detected that is related to an incompatibility between ");
        ch->line("the input data defining pile embedment depth and values of shear ");
        ch->line("strength of soil versus depth.");
        ch->empty();
        ch->text("Problem:  The value for a pile station depth is ").fixed0(X, 4).text(" ").text(length_unit()).end_line();
        ch->line("          This depth is below the deepest extent of the input curve for ");
        ch->text("          shear strength of soil versus depth at ").fixed0(deepest, 4).text(" ").text(length_unit()).end_line();
        ch->empty();
        ch->line("Solution: Please revise the input data by either extending the ");
        ch->line("          maximum depth for shear strength of soil or shorten the ");
        ch->line("          pile to be entirely within the defined soil layers.");
        ch->empty();
    }
    Stop_With_Error("INP00005", 105);
}

void input_error_60(double X) {
    for (Channel* ch : {&report(), &msg()}) {
        ch->line("**** Input Data Error No. 60 ****");
        ch->empty();
        ch->line("An error was found in the strength of soil input data when interpolating ");
        ch->line("to obtain values of cohesion or uniaxial compressive strength.");
        ch->empty();
        ch->line("Problem:  The depth increment between the upper and lower soil depths in a ");
        ch->text("          layer is zero. The depth of computation is ").fixed0(X, 3).text(" ").text(length_unit()).end_line();
        ch->empty();
        ch->line("Solution: Examine the program output file to find the depth in question");
        ch->line("          and correct the soil layer depth values. ");
        ch->empty();
    }
    Stop_With_Error("INP00060", 160);
}

void runtime_error_30(double X, int ktop, int kbot, int group_above, int group_below, int j, bool at_tip) {
    auto& rep = report();
    const auto& layers = model().layers;
    auto type_of = [&](int a) { return layers.i_SoilLayer_py_Type.in_bounds(a) ? layers.i_SoilLayer_py_Type(a) : 0; };
    rep.empty(2);
    rep.line(" ***** Runtime Error No. 30 *****");
    rep.empty();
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
    Stop_With_Error("RUN00024", 230);
}

void interface_not_found(double X, bool at_tip, bool at_node, int ktop, int kbot, double d_bottom, double d_top) {
    auto& rep = report();
    rep.line(" Internal error in function C (undrained shear strength)");
    rep.line(" The layer interface cannot be located");
    rep.line(" Please contact Dovane for support");
    rep.empty();
    rep.text(" Elevation             = ").fixed0(X, 6).end_line();
    rep.text(" b_AtInterface         = ").text(tf(false)).end_line();
    rep.text(" b_InMiddle            = ").text(tf(!at_node)).end_line();
    rep.text(" b_AtTip               = ").text(tf(at_tip)).end_line();
    rep.text(" b_AtNode              = ").text(tf(at_node)).end_line();
    rep.text(" Layer index above     = ").int0(ktop).end_line();
    rep.text(" Layer index below     = ").int0(kbot).end_line();
    rep.text(" DABS(X-XLayerBottom(KTOP))    = ").fixed0(d_bottom, 6).end_line();
    rep.text(" DABS(X-XLayerTop(KBOT))    = ").fixed0(d_top, 6).end_line();
    Stop_With_Error("RUN00999", 999);
}

}  // namespace

int soil_interface_group(int type, double c) {
    if (is_code(type, "SoftClay") || is_code(type, "StfClyBW") || is_code(type, "StfClyAW") ||
        is_code(type, "StfClyAK") || is_code(type, "SoftClyJ"))
        return 1;
    if (is_code(type, "Cem Silt")) return c > 0.0 ? 1 : 2;
    if (is_code(type, "Sand") || is_code(type, "API Sand") || is_code(type, "Liq Sand") || is_code(type, "KS Loess") ||
        is_code(type, "HyLiqSnd") || is_code(type, "Piedmont"))
        return 2;
    if (is_code(type, "WeakRock") || is_code(type, "Vuggy LS") || is_code(type, "MassRock")) return 3;
    if (is_code(type, "User p-y")) return 4;
    if (is_code(type, "Elast SG")) return 5;
    return 0;
}

int fn_Profile_Point_At_Depth_X(double X) {
    auto& s = model().profile;
    const int n = s.i_Number_of_Profile_Points;
    s.b_AtNode = false;
    for (int j = 2; j <= n - 1; ++j)
        if (std::fabs(X - s.XSoilProfile(j)) <= 1e-6) s.b_AtNode = true;
    return first_point_below(X, 1e-6);
}

bool fn_Profile_Between_Points(const Table<double, 1, 80>& v, int j, double X, double& value) {
    const auto& s = model().profile;
    const double d = s.XSoilProfile(j) - s.XSoilProfile(j - 1);
    if (d <= 0.0) return false;
    value = v(j - 1) + (X - s.XSoilProfile(j - 1)) * (v(j) - v(j - 1)) / d;
    return true;
}

double fn_c(double& X) {
    auto& m = model();
    auto& s = m.profile;
    const auto& layers = m.layers;
    const int n = s.i_Number_of_Profile_Points;
    const int j = fn_Profile_Point_At_Depth_X(X);
    const bool at_tip = X == m.pile.PileLength;
    if (j == 0) {
        input_error_5(X);
        return 0.0;
    }
    if (std::fabs(X - s.XSoilProfile(n)) <= 1e-6) return s.Cohesion(n);
    if (!s.b_AtNode) {
        double c = 0.0;
        if (!fn_Profile_Between_Points(s.Cohesion, j, X, c)) {
            input_error_60(X);
            return 0.0;
        }
        return c;
    }

    // At an interface: point j is the bottom of the layer above, j + 1 the top
    // of the layer below.
    int ktop = 0;
    int kbot = 0;
    double d_bottom = 0.0;
    double d_top = 0.0;
    bool found = false;
    for (int k = 2; k <= layers.i_Number_of_Layers && !found; ++k) {
        ktop = k - 1;
        kbot = k;
        d_top = std::fabs(X - layers.XLayerTop(k));
        d_bottom = std::fabs(X - layers.XLayerBottom(k - 1));
        found = d_top < 1e-6 && d_bottom < 1e-6;
    }
    if (!found) {
        interface_not_found(X, at_tip, s.b_AtNode, ktop, kbot, d_bottom, d_top);
        return 0.0;
    }
    const double u = s.Cohesion(j);
    const double l = s.Cohesion(j + 1);
    if (at_tip) return u;
    const int a = soil_interface_group(layers.i_SoilLayer_py_Type(ktop), u);
    const int b = soil_interface_group(layers.i_SoilLayer_py_Type(kbot), l);
    switch (a) {
        case 1:  // cohesive above
            if (b == 1) return (u + l) / 2.0;
            if (b == 3) return (2.0 * u + l) / 2.0;
            if (b == 2 || b == 4 || b == 5) return u;
            break;
        case 3:  // rock above
            if (b == 1) return (2.0 * l + u) / 2.0;
            if (b == 3) return (u + l) / 2.0;
            if (b == 2 || b == 4 || b == 5) return u;
            break;
        case 2:  // cohesionless above
        case 4:  // user p-y above
            if (b == 1 || b == 3) return l;
            if (a == 2 && b == 2) return 0.0;
            break;
        case 5:  // elastic subgrade above
            if (b == 1 || b == 3) return l;
            break;
        default:
            break;
    }
    runtime_error_30(X, ktop, kbot, a, b, j, at_tip);
    return 0.0;
}

double fn_Avg_Eff_Unit_Weight(double& X) {
    auto& m = model();
    const auto& s = m.profile;
    const double zg = X - m.site.XGroundSurface;
    if (zg < 0.0) return 0.0;
    const int nw = s.i_Number_of_UnitWeight_Points;
    if (nw >= 2 && zg < 1e-6) {
        for (int j = 1; j <= nw; ++j)
            if (s.EffUnitWeight(j) > 0.0) return s.EffUnitWeight(j);
        return s.EffUnitWeight(nw);
    }
    bool below = false;
    const double sum = trapezoid_average(s.XUnitWeightProfile, s.EffUnitWeight, nw, X, zg, below);
    if (!below) return sum;

    const bool us = m.units.IUNITS == 1;
    for (Channel* ch : {&msg(), &report()}) {
        const bool to_msg = ch == &msg();
        ch->empty();
        ch->line("**** Input Data Error No. 15 ****");
        ch->empty();
        ch->line("An error was encountered due to an incompatibility between the data ");
        ch->line("defining pile penetration depth and effective unit weights versus depth. ");
        ch->empty();
        if (to_msg) {
            ch->text("Problem:  The value for a pile nodal depth is ");
            if (us)
                ch->fixed0(X / 12.0, 4).text(" feet.").end_line();
            else
                ch->fixed0(X, 4).text(" meters. ").end_line();
            ch->line("          This depth is below the deepest extent of the input data for");
            ch->line("          effective unit weight versus depth.");
        } else {
            ch->text("Problem:  The value for a pile nodal depth is ");
            if (us)
                ch->fixed0(X / 12.0, 4).text(" ft").end_line();
            else
                ch->fixed0(X, 4).text(" m ").end_line();
            ch->line("          The pile penetration depth is below the deepest extent of the input ");
            ch->line("          data for effective unit weight versus depth.");
        }
        ch->empty();
        ch->line("Solution: Please revise the input data by either extending the maximum");
        ch->line("          depth for effective unit weight or shorten the length of pile");
        ch->line("          to be within the range of defined soil layers.");
        ch->empty();
    }
    Stop_With_Error("INP00015", 115);
    return sum;
}

double fn_Avg_Cu_to_Depth_X(double& X) {
    auto& m = model();
    const auto& s = m.profile;
    const double zg = X - m.site.XGroundSurface;
    if (zg < 0.0) return 0.0;
    if (zg < 1e-6) return fn_c(X);
    const int n = s.i_Number_of_Profile_Points;
    bool below = false;
    const double sum = trapezoid_average(s.XSoilProfile, s.Cohesion, n, X, zg, below);
    if (!below) return sum;

    const double beyond = n >= 1 ? X - s.XSoilProfile(n) : X;
    for (Channel* ch : {&report(), &msg()}) {
        ch->line("**** Input Data Error No. 3 ****");
        ch->empty();
        ch->line("An error was detected that is related to an incompatibility");
        ch->line("between the input data defining the embedment of the pile and");
        ch->line("the maximum depth of the soil shear strength data.");
        ch->empty();
        ch->text("Problem:  The value for a pile station depth is ").sci(X, 12, 4).end_line();
        ch->text("          This depth is ").sci(beyond, 12, 4).text(" below the deepest extent of the ").end_line();
        ch->line("          input data for soil shear strength versus depth.");
        ch->empty();
        ch->line("Solution: Please revise the input data by either extending the maximum");
        ch->line("          depth for soil shear strength or shorten the pile to correct");
        ch->line("          this problem.");
        ch->empty();
    }
    Stop_With_Error("INP00003", 103);
    return sum;
}

double fn_Phi_at_Depth_X(double& X) {
    auto& m = model();
    const auto& s = m.profile;
    const int j = first_point_below(X, 0.0);
    if (j == 0) {
        for (Channel* ch : {&report(), &msg()}) {
            const bool to_msg = ch == &msg();
            ch->empty();
            ch->line("**** Input Data Error No. 4 ****");
            ch->empty();
            ch->line(to_msg ? "An error was detected that is related to an incompatibility"
                            : "An error was detected that is related to an incompatibility                 ");
            ch->line("between the input data defining the embedment of the pile and");
            ch->line("the maximum depth of the soil shear strength data.");
            ch->empty();
            ch->text("Problem:  The value for a pile station depth is ");
            if (m.units.IUNITS == 1) ch->fixed0(X / 12.0, 3).text(to_msg ? " feet" : " feet.");
            if (m.units.IUNITS == 2) ch->fixed0(X, 3).text(to_msg ? " meters" : " meters.");
            ch->end_line();
            ch->line("This depth is below the deepest extent of the input data for");
            ch->line("soil friction angle versus depth.");
            ch->empty();
            ch->line("Solution:  Please revise the input data by either extending ");
            ch->line("the maximum depth for soil friction angle or shorten the ");
            ch->line("pile to correct this problem.");
            ch->empty();
        }
        Stop_With_Error("INP00004", 104);
        return 0.0;
    }
    if (X == s.XSoilProfile(s.i_Number_of_Profile_Points)) return s.FrictionAngle(j);
    return column_at(s.FrictionAngle, X, j);
}

double fn_J_at_Depth_X(double& X) {
    const auto& s = model().profile;
    const int j = first_point_below(X, 0.0);
    if (j == 0) return 0.0;
    if (X == s.XSoilProfile(s.i_Number_of_Profile_Points)) return s.JFactor(j);
    return column_at(s.JFactor, X, j);
}

double fn_Epsilon50_at_Depth_X(double& X) {
    const auto& s = model().profile;
    const int n = s.i_Number_of_Profile_Points;
    if (n >= 1 && X == s.XSoilProfile(n)) return s.Epsilon50(n);
    const int j = first_point_below(X, 0.0);
    // Below the data: no value, so the model takes its default.
    if (j == 0) return 0.0;
    return column_at(s.Epsilon50, X, j);
}

double fn_k_API_Sand_Default(double& phi, double& g, int& units) {
    if (units == 3) {
        for (Channel* ch : {&report(), &msg()}) {
            ch->empty(2);
            ch->line("**** Runtime Error No. 13 ****");
            ch->empty();
            ch->line("Problem:  Generic units have been selected for use in computations in      ");
            ch->line("combination with default values of k for a layer classified as API sand    ");
            ch->line("criteria. This combination of data cannot be used because Qorel cannot     ");
            ch->line("compute default values of subgrade modulus in generic units.               ");
            ch->empty();
            ch->line("Solution:  You must select either US customary for SI units for the        ");
            ch->line("units of computation to use a default value for subgrade subgrade modulus  ");
            ch->line("for the API sand criteria or enter an appropriate proper value by entering ");
            ch->line("a non-zero for k.");
        }
        Stop_With_Error("RUN00013", 213);
        return 0.0;
    }
    if (units != 1 && units != 2) return 0.0;
    const double f = phi * 180.0 / 3.141592653589793;
    const bool submerged = units == 1 ? g <= 0.045 : g <= 12.225;
    double k = 0.0;
    if (submerged) {
        if (f > 45.0)
            return units == 1 ? 228.76571999999987 : 62097.79992075618;
        else if (f >= 27.6423)
            k = ((0.0166 * f - 1.55262) * f + 58.42955) * f - 769.18353;
        else
            k = 10.206825192482938 * f / 27.6423;
    } else {
        if (f > 45.0)
            return units == 1 ? 394.71299999999997 : 107143.7141024514;
        else if (f >= 27.6423)
            k = (0.4168 * f - 8.1254) * f - 83.664;
        else
            k = 10.206780684071944 * f / 27.6423;
    }
    return units == 1 ? k : k * 271.4471378;
}

}  // namespace qorel
