// The integral F1 of a layer's ultimate lateral resistance, by Simpson's rule
// down the layer, and the sand-criteria pieces shared with the models: wedge
// and flow-around resistances (angles in degrees), the A and B coefficients
// fitted against depth over width, and the ten-point ratio tables.
#include "soil/layer_resistance_integral.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/depth_boundaries.hpp"
#include "core/format.hpp"
#include "core/node_depths.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "core/unit_factors.hpp"
#include "core/value_limits.hpp"
#include "soil/hybrid_liquefied_sand.hpp"
#include "soil/liquefied_units.hpp"
#include "soil/loess.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_profiles.hpp"
#include "soil/solver_links.hpp"
#include "soil/stiff_clay_free_water.hpp"

namespace qorel {

const double kSandRatios[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
const double kSandAStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
const double kSandACyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
const double kSandBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
const double kSandBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

double fn_Interp_Ratio_Table(double p, double q, const double (&values)[10], const double (&ratios)[10]) {
    const double r = p / q;
    if (r > ratios[9]) return values[9];
    int k = 9;  // 0-based: the first index from 1 with ratios(k) > r
    for (int i = 1; i <= 9; ++i) {
        if (ratios[i] > r) {
            k = i;
            break;
        }
    }
    return values[k - 1] + (r - ratios[k - 1]) * (values[k] - values[k - 1]) / (ratios[k] - ratios[k - 1]);
}

void Compute_Reese_Sand_A_B(double z, double b, bool cyclic, double& A, double& B) {
    // the cubic fits of the table to z / b = 4.5, the deep values beyond (they
    // differ by up to 0.4 % there: a ratio on the limit takes the fit)
    const double x = z / b;
    if (!cyclic) {
        if (above_limit(x, 4.5)) {
            A = 0.88;
            B = 0.5;
            return;
        }
        A = ((0.0045936285796 * x + 0.074871794968) * x - 0.870099479427) * x + 2.8640755231;
        B = (((0.0025501165889 * x - 0.024445998838) * x + 0.15396620175) * x - 0.81524631159) * x + 2.231503527;
        return;
    }
    if (above_limit(x, 4.5)) {
        A = 0.88;
        B = 0.55;
        return;
    }
    A = ((((-0.006414918343 * x + 0.085777777176) * x - 0.39451281907) * x + 0.66530380578) * x) + 0.69106991751;
    B = ((((-0.00022843825948 * x + 0.031137529453) * x - 0.25846270511) * x + 0.56156876456) * x) + 0.51513983583;
}

namespace {
constexpr double kDeg = 3.141592653589793 / 180.0;
double tand(double a) { return std::tan(a * kDeg); }
double sind(double a) { return std::sin(a * kDeg); }
double cosd(double a) { return std::cos(a * kDeg); }
}  // namespace

SandWedge sand_wedge(double phi, double b, double g) {
    SandWedge w;
    w.phi = phi;
    w.b = b;
    w.g = g;
    const double alpha = phi / 2.0;
    const double beta = 45.0 + phi / 2.0;
    w.K0 = 0.4;
    w.Ka = std::pow(tand(45.0 - phi / 2.0), 2);
    w.tb = tand(beta);
    w.tf = tand(phi);
    w.ta = tand(alpha);
    w.sb = sind(beta);
    w.ca = cosd(alpha);
    w.tbf = tand(beta - phi);
    // C1 = tb [tb^2 ta + K0 (tf sb (1/ca + 1) - ta)]; C2 = tb^2 - Ka; C3 = tb^4 (tb^2 + K0 tf) - Ka
    w.C1 = w.tb * (w.tb * w.tb * w.ta + w.K0 * (w.tf * w.sb * (1.0 / w.ca + 1.0) - w.ta));
    w.C2 = w.tb * w.tb - w.Ka;
    w.C3 = std::pow(w.tb, 4) * (w.tb * w.tb + w.K0 * w.tf) - w.Ka;
    return w;
}

double SandWedge::wedge_resistance(double z) const {
    // Pst = g z [K0 z tf sb / (tbf ca) + (tb / tbf)(b + z tb ta) + K0 z tb (tf sb - ta) - Ka b]
    return g * z *
           (K0 * z * tf * sb / (tbf * ca) + (tb / tbf) * (b + z * tb * ta) + K0 * z * tb * (tf * sb - ta) - Ka * b);
}

double SandWedge::flow_around_resistance(double z) const {
    // Psd = g b z [Ka (tb^8 - 1) + K0 tf tb^4]
    return g * b * z * (Ka * (std::pow(tb, 8) - 1.0) + K0 * tf * std::pow(tb, 4));
}

double simpson_100(const PanelValues& pu, double dx) {
    double odd = 0.0, even = 0.0;
    for (int i = 1; i <= 99; i += 2) odd += pu(i);
    for (int i = 2; i <= 98; i += 2) even += pu(i);
    return dx / 3.0 * (pu(0) + pu(100) + 4.0 * odd + 2.0 * even);
}

namespace {

// Clay wedge or flow: the smaller of c b (3 + g z / c + J z / b) and 9 c b; at
// zero strength the wedge term is 0 x infinity and the flow value (0) holds.
double clay_pu(double c, double b, double g, double z, double J) {
    const double wedge = c * b * (3.0 + g * z / c + J * z / b);
    if (std::isnan(wedge)) return 9.0 * c * b;
    return std::min(wedge, 9.0 * c * b);
}

// Liquefied sand resistance P (kN/m) of Rollins et al. at the depth zm (m) for the
// diameter factor Pd.
double liquefied_P(double zm, double Pd) {
    const double w = zm + 1.0;
    double P = 3e-7 * std::pow(w, 6.05) * std::pow(420.0 * std::pow(w, 0.11), 2.85 * std::pow(w, -0.41));
    return std::min(P, 15.0) * Pd;
}

}  // namespace

void Compute_F1(int a) {
    auto& m = model();
    const auto& layers = m.layers;
    const auto& s = m.profile;
    const bool us = us_customary_units();
    const bool cyclic = m.options.b_CyclicLoading;
    const std::optional<SoilType> type = layer_soil_type(a);
    constexpr int kPanels = 100;
    const double top = layers.XLayerTop(a);
    // a layer that reaches below the pile tip is integrated down to the tip only
    const double tip = pile_tip_vertical_depth();
    const double LastX = below_boundary(layers.XLayerBottom(a), tip) ? tip : layers.XLayerBottom(a);
    const double DeltaX = (LastX - top) / kPanels;
    const double FirstX_bgs = top - m.site.XGroundSurface;
    const double E = a > 1 ? m.layering.XLayerTop_Eq_bgs(a) : 0.0;
    if (DeltaX < 0.0 && m.site.XGroundSurface < 0.0)
        msg().line("An error has occurred in the computation of F1 DeltaX in the layering computations");
    PanelValues pu;
    for (int i = 0; i <= kPanels; ++i) {
        double Xbph = top + i * DeltaX;
        const double zp = FirstX_bgs + i * DeltaX;
        const double z = E + i * DeltaX;
        const double b = py_pile_width_at_vertical_depth(std::max(Xbph, 0.0));
        const double g = fn_Avg_Eff_Unit_Weight(Xbph);
        double p = 0.0;
        if (type) switch (*type) {
            case SoilType::SoftClay:
            case SoilType::SoftClayJ: {
                const double c = fn_c(Xbph);
                if (run_failed()) msg().line("An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
                const double J = type == SoilType::SoftClay ? 0.5 : fn_J_at_Depth_X(Xbph);
                p = clay_pu(c, b, g, z, J);
                if (cyclic) {
                    const double Xr = 6.0 * c * b / (g * b + J * c);
                    if (Xr != 0.0) p *= 0.7211247851537042 * std::min(z / Xr, 1.0);
                }
                break;
            }
            case SoilType::StiffClayFreeWater: {
                const double c = fn_c(Xbph);
                // Pct = 2 c b + g b z + 2.83 c z, capped at 11 c b
                const double p0 = std::min(2.0 * c * b + g * b * z + 2.83 * c * z, 11.0 * c * b);
                double r = z / b;
                const double As = fn_As_Stiff_Clay_Free_Water(r);
                if (!cyclic) {
                    p = p0 * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
                } else {
                    const double Ac = fn_Ac_Stiff_Clay_Free_Water(r);
                    p = p0 * (0.936 * Ac - 0.102 * 4.1 * As);
                }
                break;
            }
            case SoilType::StiffClayNoFreeWater:
            case SoilType::StiffClayNoFreeWaterK: {
                p = clay_pu(fn_c(Xbph), b, g, z, 0.5);
                break;
            }
            case SoilType::ReeseSand: {
                if (below_boundary(Xbph, tip)) {
                    msg().text("Xpnt falls below the pile tip for point ").int0(i).text(" at ").fixed0(Xbph, 4);
                    msg().text(m.units.c_Unit_Length).end_line();
                }
                const SandWedge w = sand_wedge(fn_Phi_at_Depth_X(Xbph), b, g);
                double A, B;
                Compute_Reese_Sand_A_B(z, b, cyclic, A, B);
                p = A * std::min(w.wedge_resistance(z), w.flow_around_resistance(zp));
                break;
            }
            case SoilType::ApiSand: {
                const SandWedge w = sand_wedge(fn_Phi_at_Depth_X(Xbph), b, g);
                const double A = cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * zp / b);
                p = A * std::min((w.C1 * z + w.C2 * b) * g * z, w.C3 * b * g * zp);
                break;
            }
            case SoilType::LiquefiedSand: {
                double zm = liquefied_metres(zp, us);
                if (a > 1) zm *= liquefied_unit_weight(g, us) / 10.0;
                p = liquefied_run_resistance(liquefied_P(zm, hybrid_diameter_factor(liquefied_metres(b, us))), us);
                break;
            }
            case SoilType::HybridLiquefiedSand: {
                const double frac = (Xbph - top) / (layers.XLayerBottom(a) - top);
                const double N = s.SPT_N(2 * a - 1) + frac * (s.SPT_N(2 * a) - s.SPT_N(2 * a - 1));
                double Sr;
                if (s.ResidualStrength(2 * a - 1) <= 0.0 && s.ResidualStrength(2 * a) <= 0.0) {
                    Sr = hybrid_residual_strength_from_N(N, us);
                } else {
                    Sr = s.ResidualStrength(2 * a - 1) + frac * (s.ResidualStrength(2 * a) - s.ResidualStrength(2 * a - 1));
                }
                if (run_failed()) return;
                // the residual resistance in the run's units, the dilative one converted from kN/m
                const double Pc = clay_pu(Sr, b, g, zp, 0.5);
                double zm = liquefied_metres(zp, us);
                if (a > 1) zm *= liquefied_unit_weight(g, us) / 10.0;
                p = std::min(Pc, liquefied_run_resistance(liquefied_P(zm, hybrid_diameter_factor(liquefied_metres(b, us))), us));
                break;
            }
            case SoilType::CementedSilt: {
                fn_c(Xbph);  // for its interface checks only
                const SandWedge w = sand_wedge(fn_Phi_at_Depth_X(Xbph), b, g);
                const double A = fn_Interp_Ratio_Table(z, b, cyclic ? kSandACyclic : kSandAStatic, kSandRatios);
                p = A * std::min((w.C1 * z + w.C2 * b) * g * z, w.C3 * b * g * zp);
                break;
            }
            case SoilType::UserPy: {
                const auto& u = m.user_py;
                const int nt = u.i_Num_UserPY_Points(2 * a - 1), nb = u.i_Num_UserPY_Points(2 * a);
                const double Dt = u.UserPY_p(2 * a - 1, 0), Db = u.UserPY_p(2 * a, 0);
                const double pt = nt > 0 ? u.UserPY_p(2 * a - 1, nt) : 0.0;
                const double pb = nb > 0 ? u.UserPY_p(2 * a, nb) : 0.0;
                p = pt + (Xbph - Dt) * (pb - pt) / (Db - Dt);
                break;
            }
            case SoilType::Loess: {
                m.py_node.rd_py_Width = b;
                // the loess model's own pu at the point
                p = loess_curve_at(a, Xbph, b, loess_cycles_of_loading()).pu;
                break;
            }
            // rock, the elastic subgrade and the types without a model add no resistance
            case SoilType::WeakRock:
            case SoilType::VuggyLimestone:
            case SoilType::Piedmont:
            case SoilType::MassiveRock:
            case SoilType::ElasticSubgrade:
            case SoilType::FrozenSoil:
            case SoilType::Undefined19:
            case SoilType::Undefined20:
                break;
        }
        pu(i) = p;
    }
    m.layering.F1Integral(a) = simpson_100(pu, DeltaX);
}

}  // namespace qorel
