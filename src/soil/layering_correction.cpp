// The layering correction (Georgiadis 1983): the resistance F0 that the layers
// above a soil layer supply over their real thicknesses is matched by the
// layer's own soil marched down from the ground surface in 1 cm steps; the
// depth where the two agree is the equivalent depth of the layer top.
#include "soil/layering_correction.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/node_depths.hpp"
#include "core/report_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "soil/layer_resistance_integral.hpp"
#include "soil/soil_profiles.hpp"
#include "soil/solver_links.hpp"
#include "soil/stiff_clay_free_water.hpp"

namespace qorel {

namespace {

// Flags of one call: same type as the layer above; first rock layer or below it.
Table<bool, 1, 40> b_SameTypeAsAbove{"b_SameTypeAsAbove"};
Table<bool, 1, 40> b_RockOrBelowRock{"b_RockOrBelowRock"};

// The rock types of the layering correction (Piedmont residual soil and frozen
// soil among them): a rock layer and every layer below it keep their depths.
bool is_rock(std::optional<SoilType> type) { return type && soil_type_facts(*type).layering_rock; }

// Soil values of the layer taken once at its top.
struct TopValues {
    double top = 0.0, b = 0.0, g = 0.0, c = 0.0, zphys = 0.0;
};

TopValues top_values(int a) {
    auto& m = model();
    TopValues v;
    v.top = m.layers.XLayerTop(a);
    v.b = py_pile_width_at_vertical_depth(v.top);
    double X = v.top;
    v.g = fn_Avg_Eff_Unit_Weight(X);
    v.c = m.profile.Cohesion(2 * a - 1);
    v.zphys = v.top - m.site.XGroundSurface;
    return v;
}

// The march: R(z) per length of the layer's soil from the ground surface,
// summed by the trapezoid rule in steps dz until it reaches F0(a); the root is
// interpolated between the last two depths. R receives the depth and the sum
// before the step (the sand families use it). The march is bounded: a layer
// whose resistance never reaches F0 (zero strength at its top, say) keeps its
// physical depth and the runtime message file says so.
void march(int a, const std::function<double(double, double)>& R) {
    auto& m = model();
    auto& eq = m.layering.XLayerTop_Eq_bgs;
    const double zphys = m.layers.XLayerTop(a) - m.site.XGroundSurface;
    eq(a) = zphys;
    const double F0 = m.layering.F0Integral(a);
    if (std::fabs(F0) <= 1e-14) return;
    if (!known_units()) return;  // no step is defined in other units
    const double dz = us_customary_units() ? 0.39370078740157477 : 0.01;
    // far below any depth of the pile: the resistance does not build up
    const double limit = zphys + 100.0 * std::max(pile_tip_vertical_depth(), dz);
    const double S0 = -F0;
    double R_h = R(0.0, S0);
    double R_f = R(dz, S0);
    double S_prev = S0;
    double S_new = S0 + (R_h + R_f) * dz / 2.0;
    double h = 0.0, f = dz;
    while (S_new < 0.0 && f <= limit) {
        h = f;
        f = h + dz;
        R_h = R_f;
        S_prev = S_new;
        R_f = R(f, S_prev);
        S_new = S_prev + (R_h + R_f) * dz / 2.0;
    }
    if (!(S_new >= 0.0) || !std::isfinite(S_new)) {
        msg().text("The layering correction found no equivalent depth for layer ").int0(a);
        msg().text("; its physical depth is used.").end_line();
        return;
    }
    eq(a) = h - (f - h) * S_prev / (S_new - S_prev);
}

// The depth of the deep (flow-around) term in a march step of the sand families.
double deep_depth(int a, double f, double S_prev) {
    const auto& m = model();
    const double zphys = m.layers.XLayerTop(a) - m.site.XGroundSurface;
    return std::max(f, std::max(0.0, (1.0 - std::fabs(S_prev / m.layering.F0Integral(a))) * zphys));
}

// Friction angle of a sand-type layer from its top point, or its bottom point
// when the top is zero; false after the layer's friction-angle error.
bool layer_phi(int a, int error, double& phi) {
    const auto& s = model().profile;
    phi = s.FrictionAngle(2 * a - 1);
    if (phi < 1e-10) phi = s.FrictionAngle(2 * a);
    if (phi >= 1e-10) return true;
    Raise_Error(error == 8   ? ErrorId::InpLayeringZeroFrictionReese
                : error == 1 ? ErrorId::InpLayeringZeroFrictionApi
                             : ErrorId::InpLayeringZeroFrictionSilt,
                {a});
    return false;
}

// The march of the sand families from the wedge at the layer's friction angle
// (friction-angle error `phi_error`): R = resist(z, zd, top values, wedge),
// with the deep term taken at zd. R(0) and R(dz) are at one depth.
template <class Resist>
void march_sand(int a, int phi_error, Resist resist) {
    auto& m = model();
    m.layering.XLayerTop_Eq_bgs(a) = m.layers.XLayerTop(a) - m.site.XGroundSurface;
    // nothing above supplies resistance: the layer keeps its physical depth
    // before its friction angle is looked at
    if (std::fabs(m.layering.F0Integral(a)) <= 1e-14) return;
    double phi;
    if (!layer_phi(a, phi_error, phi)) return;
    const TopValues v = top_values(a);
    const SandWedge w = sand_wedge(phi, v.b, v.g);
    const double dz = us_customary_units() ? 0.39370078740157477 : 0.01;
    march(a, [&](double z, double S_prev) {
        const double zd = z <= dz ? z : deep_depth(a, z, S_prev);
        return resist(z, zd, v, w);
    });
}

}  // namespace

void Compute_Eq_Depth_Soft_Clay(int a) {
    auto& m = model();
    const TopValues v = top_values(a);
    double J = m.options.J_Default;
    if (layer_soil_type(a) == SoilType::SoftClayJ) {
        double X = v.top;
        J = fn_J_at_Depth_X(X);
    }
    if (J <= 0.0) J = 0.5;
    const bool cyclic = m.options.b_CyclicLoading;
    const double c = v.c, b = v.b, g = v.g;
    const double Xr = 6.0 * c * b / (g * b + J * c);
    march(a, [&](double z, double) {
        double R = std::min(c * b * (3.0 + g * z / c + J * z / b), 9.0 * c * b);
        if (cyclic) R *= 0.7211247851537042 * std::min(z / Xr, 1.0);
        return R;
    });
}

void Compute_Eq_Depth_Stiff_Clay_BW(int a) {
    auto& m = model();
    const TopValues v = top_values(a);
    double X = v.top;
    const double ca = fn_Avg_Cu_to_Depth_X(X);
    const bool cyclic = m.options.b_CyclicLoading;
    const double c = v.c, b = v.b, g = v.g;
    march(a, [&](double z, double) {
        const double p0 = std::min(2.0 * ca * b + g * b * z + 2.83 * ca * z, 11.0 * c * b);
        double r = z / b;
        const double As = fn_As_Stiff_Clay_Free_Water(r);
        if (!cyclic) return p0 * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
        const double Ac = fn_Ac_Stiff_Clay_Free_Water(r);
        return p0 * (0.936 * Ac - 0.102 * 4.1 * As);
    });
}

void Compute_Eq_Depth_Stiff_Clay_AW(int a) {
    const TopValues v = top_values(a);
    const double c = v.c, b = v.b, g = v.g;
    march(a, [&](double z, double) { return std::min(c * b * (3.0 + g * z / c + 0.5 * z / b), 9.0 * c * b); });
}

void Compute_Eq_Depth_Sand(int a) {
    const bool cyclic = model().options.b_CyclicLoading;
    march_sand(a, 8, [&](double z, double zd, const TopValues& v, const SandWedge& w) {
        double A, B;
        Compute_Reese_Sand_A_B(z, v.b, cyclic, A, B);
        return A * std::min(w.wedge_resistance(z), w.flow_around_resistance(zd));
    });
}

void Compute_Eq_Depth_API_Sand(int a) {
    const bool cyclic = model().options.b_CyclicLoading;
    march_sand(a, 1, [&](double z, double zd, const TopValues& v, const SandWedge& w) {
        if (z == 0.0) return 0.0;
        const double A = cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * z / v.b);
        return A * std::min((w.C1 * z + w.C2 * v.b) * v.g * z, w.C3 * v.b * v.g * zd);
    });
}

void Compute_Eq_Depth_Cem_Silt(int a) {
    const bool cyclic = model().options.b_CyclicLoading;
    march_sand(a, 10, [&](double z, double zd, const TopValues& v, const SandWedge& w) {
        const double A = fn_Interp_Ratio_Table(z, v.b, cyclic ? kSandACyclic : kSandAStatic, kSandRatios);
        return A * std::min((w.C1 * z + w.C2 * v.b) * v.g * z, w.C3 * v.b * v.g * zd);
    });
}

namespace {

// The equivalent depth of layer a by the resistance of its own soil, for the
// clays, the sands and cemented silt; the layers of the other types are not
// matched and keep the equivalent depth they hold.
void compute_equivalent_depth(SoilType type, int a) {
    switch (type) {
        case SoilType::SoftClay:
        case SoilType::SoftClayJ:
            Compute_Eq_Depth_Soft_Clay(a);
            break;
        case SoilType::StiffClayFreeWater:
            Compute_Eq_Depth_Stiff_Clay_BW(a);
            break;
        case SoilType::StiffClayNoFreeWater:
        case SoilType::StiffClayNoFreeWaterK:
            Compute_Eq_Depth_Stiff_Clay_AW(a);
            break;
        case SoilType::ReeseSand:
            Compute_Eq_Depth_Sand(a);
            break;
        case SoilType::ApiSand:
            Compute_Eq_Depth_API_Sand(a);
            break;
        case SoilType::CementedSilt:
            Compute_Eq_Depth_Cem_Silt(a);
            break;
        case SoilType::LiquefiedSand:
        case SoilType::HybridLiquefiedSand:
        case SoilType::WeakRock:
        case SoilType::VuggyLimestone:
        case SoilType::Piedmont:
        case SoilType::MassiveRock:
        case SoilType::Loess:
        case SoilType::ElasticSubgrade:
        case SoilType::UserPy:
        case SoilType::FrozenSoil:
        case SoilType::Undefined19:
        case SoilType::Undefined20:
            break;
    }
}

void write_chapter() {
    const auto& m = model();
    const auto& lc = m.layering;
    const int n = m.layers.i_Number_of_Layers;
    const bool us = us_customary_units();
    auto& rep = report();
    Write_Centered_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
    rep.line("         Top of    Equivalent                                                ");
    rep.line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
    rep.line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
    rep.line(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
    rep.line(us ? "           ft          ft         Above    Rock Layer      lbs         lbs   "
                : "         meters      meters       Above    Rock Layer      kN          kN    ");
    rep.line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
    const double f = us ? 1.0 / 12.0 : 1.0;
    for (int a = 1; a <= n; ++a) {
        Write_Integer(a, 3);
        Write_Blanks(4);
        Write_Real_Auto_Format(m.layers.XLayerTop(a) * f, 10);
        Write_Blanks(2);
        Write_Real_Auto_Format(lc.XLayerTop_Eq_bgs(a) * f, 10);
        Write_Blanks(2);
        rep.text(a == 1 ? "    N.A.  " : b_SameTypeAsAbove(a) ? "    Yes   " : "    No    ");
        Write_Blanks(2);
        if (b_RockOrBelowRock(a)) {
            rep.text("    Yes   ");
            Write_Blanks(2);
            rep.text("    N.A.    ");
            Write_Blanks(2);
            rep.text("    N.A.    ");
            End_Report_Line();
            continue;
        }
        rep.text("    No      ");
        Write_Real_Auto_Format(lc.F0Integral(a), 10);
        Write_Blanks(2);
        if (a == n)
            rep.text("    N.A.  ");
        else
            Write_Real_Auto_Format(lc.F1Integral(a), 10);
        End_Report_Line();
    }
    rep.empty();
    rep.line("Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
    rep.line("       for Layer n. Layering correction equivalent depths are computed only ");
    rep.line("       for soil types with both shallow-depth and deep-depth expressions for ");
    rep.line("       peak lateral load transfer. These soil types are soft and stiff clays, ");
    rep.line("       non-liquefied sands, and cemented c-phi soil. ");
    rep.empty(2);
}

void compute_equivalent_depths() {
    auto& m = model();
    auto& lc = m.layering;
    const auto& layers = m.layers;
    const int n = layers.i_Number_of_Layers;
    msg().line("Starting computations of layering depth corrections");
    msg().empty();
    if (n == 1) {
        lc.XLayerTop_Eq_bgs(1) = 0.0;
        return;
    }
    if (n < 1) return;
    for (int a = 2; a <= n; ++a) lc.XLayerTop_Eq_bgs(a) = layers.XLayerTop(a) - m.site.XGroundSurface;
    lc.F0Integral.fill(0.0);
    lc.F1Integral.fill(0.0);
    b_SameTypeAsAbove.fill(false);
    b_RockOrBelowRock.fill(false);
    for (int a = 1; a <= n; ++a) {
        if (!is_rock(layer_soil_type(a))) continue;
        for (int k = a; k <= n; ++k) b_RockOrBelowRock(k) = true;
        break;
    }
    lc.F0Integral(1) = 0.0;
    Compute_F1(1);
    lc.F0Integral(2) = lc.F1Integral(1);
    for (int a = 2; a <= n; ++a) {
        if (!m.options.b_UseLayeringCorrection) return;
        if (b_RockOrBelowRock(a)) continue;
        if (!above_pile_tip(layers.XLayerTop(a))) continue;  // a layer from the tip down
        if (layers.i_SoilLayer_py_Type(a) == layers.i_SoilLayer_py_Type(a - 1)) {
            b_SameTypeAsAbove(a) = true;
            if (!m.options.b_UseinSoilsofSameType) {
                // the layer continues the one above
                lc.XLayerTop_Eq_bgs(a) = lc.XLayerTop_Eq_bgs(a - 1) + layers.XLayerBottom(a - 1) - layers.XLayerTop(a - 1);
                if (a < n) {
                    Compute_F1(a);
                    lc.F0Integral(a + 1) = lc.F0Integral(a) + lc.F1Integral(a);
                }
                continue;
            }
        }
        if (const std::optional<SoilType> type = layer_soil_type(a)) compute_equivalent_depth(*type, a);
        if (a < n) Compute_F1(a);
        lc.F0Integral(a + 1) = lc.F0Integral(a) + lc.F1Integral(a);
    }
    write_chapter();
}

}  // namespace

bool Compute_Layering_Corrections() {
    compute_equivalent_depths();
    return !run_failed();
}

}  // namespace qorel
