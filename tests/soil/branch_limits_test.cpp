// Where a p-y model changes its formula at a limit of a soil value, either the
// two formulas meet at the limit, so that the side a value rounded onto the
// limit takes does not matter, or the value meets the limit through the one
// comparison of core/value_limits.hpp and takes the side the limit belongs to
// however it was rounded. The first kind is shown here by the result just
// below and just above the limit; the second by probes within the tolerance of
// a limit (one part in a million) and clear of it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "soil/hybrid_liquefied_sand.hpp"
#include "soil/layer_resistance_integral.hpp"
#include "soil/liquefied_sand.hpp"
#include "soil/loess.hpp"
#include "soil/soil_profiles.hpp"
#include "soil/stiff_clay_free_water.hpp"
#include "soil/weak_rock.hpp"

namespace qorel {
namespace {

constexpr double kDeg = 3.141592653589793 / 180.0;

// The SI depth (m, first layer) at which the dilative curve of the liquefied
// sands reaches 15 kN/m at 150 mm: p150 = A (150 B)^C rises with depth; found
// by bisection between 1 and 3 m.
double depth_of_p150_at_15() {
    double lo = 1.0, hi = 3.0;
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        (liquefied_sand_curve(0.6, 10.0, mid, true, false).p150 < 15.0 ? lo : hi) = mid;
    }
    return hi;
}

HybridCurve hybrid_at(double zg, double b) {
    HybridPointInput in;
    in.b = b;
    in.zg = zg;
    in.g = 10.0;
    in.N = 10.0;
    HybridCallState st;
    return hybrid_liquefied_sand_curve(in, st);
}

double api_default_k(double phi_deg, double g, UnitCode units) {
    double phi = phi_deg * kDeg;
    int u = code_of(units);
    return fn_k_API_Sand_Default(phi, g, u);
}

struct MeetingRow {
    std::string name;
    double limit;
    std::function<double(double)> value;  // the result at the soil value v
};

TEST(BranchLimits, FormulasThatChangeAtALimitMeetThere) {
    const double z15 = depth_of_p150_at_15();
    const std::vector<MeetingRow> rows = {
        {"HyLiqSnd diameter factor Pd at 0.3 m (both formulas 1.01286)", 0.3,
         [](double b) { return hybrid_diameter_factor(b); }},
        {"HyLiqSnd: Pd at 0.3 m in the curve", 0.3, [](double b) { return hybrid_at(2.0, b).Pd; }},
        {"HyLiqSnd residual strength from N at N = 5, psi", 5.0,
         [](double N) { return hybrid_residual_strength_from_N(N, true); }},
        {"HyLiqSnd residual strength from N at N = 5, kPa", 5.0,
         [](double N) { return hybrid_residual_strength_from_N(N, false); }},
        {"HyLiqSnd residual strength from N at N = 16, psi", 16.0,
         [](double N) { return hybrid_residual_strength_from_N(N, true); }},
        {"HyLiqSnd residual strength from N at N = 16, kPa", 16.0,
         [](double N) { return hybrid_residual_strength_from_N(N, false); }},
        {"HyLiqSnd dilative yu at p150 = 15 kN/m (0.15 m both ways)", z15,
         [](double z) { return hybrid_at(z, 0.6).yu_dil; }},
        {"HyLiqSnd dilative pu at p150 = 15 kN/m", z15, [](double z) { return hybrid_at(z, 0.6).pu_dil; }},
        {"Liq Sand yu at p150 = 15 kN/m", z15,
         [](double z) { return liquefied_sand_curve(0.6, 10.0, z, true, false).yu; }},
        {"Liq Sand upper limit on P at p150 = 15 kN/m", z15,
         [](double z) { return liquefied_sand_curve(0.6, 10.0, z, true, false).Plim; }},
        {"WeakRock kir at xr = 3 b", 72.0,
         [](double xr) { return weak_rock_curve(1000.0, 50.0, 1e5, 0.0005, xr, 24.0).kir; }},
        {"WeakRock pur at xr = 3 b", 72.0,
         [](double xr) { return weak_rock_curve(1000.0, 50.0, 1e5, 0.0005, xr, 24.0).pur; }},
        {"KS Loess reduced qc at zg = 2 b", 48.0,
         [](double zg) { return loess_curve(1000.0, zg, 24.0, 1.0, true).qc_adj; }},
        {"StfClyBW As at z / b = 3.3", 3.3, [](double r) { return fn_As_Stiff_Clay_Free_Water(r); }},
        {"StfClyBW Ac at z / b = 1.5", 1.5, [](double r) { return fn_Ac_Stiff_Clay_Free_Water(r); }},
        {"sands' default k, submerged, at 27.6423 deg", 27.6423,
         [](double phi) { return api_default_k(phi, 0.03, UnitCode::USCustomary); }},
        {"sands' default k, above water, at 27.6423 deg", 27.6423,
         [](double phi) { return api_default_k(phi, 0.05, UnitCode::USCustomary); }},
        {"sands' default k, submerged, at 45 deg", 45.0,
         [](double phi) { return api_default_k(phi, 0.03, UnitCode::USCustomary); }},
        {"sands' default k, above water, at 45 deg", 45.0,
         [](double phi) { return api_default_k(phi, 0.05, UnitCode::USCustomary); }},
        {"sands' default k in SI, above water, at 45 deg", 45.0,
         [](double phi) { return api_default_k(phi, 18.0, UnitCode::SI); }},
    };
    for (const MeetingRow& r : rows) {
        // a part in a billion either side: a step would show whole, a
        // continuous formula moves by about as little as its argument
        const double below = r.value(r.limit * (1.0 - 1e-9)), above = r.value(r.limit * (1.0 + 1e-9));
        EXPECT_NEAR(below, above, 1e-7 * std::fabs(above)) << r.name;
    }
}

// Limits whose formulas do not meet: a value within one part in a million of
// the limit takes the side the limit belongs to, a value clear of it the other.
TEST(BranchLimits, AValueOnALimitWithAStepTakesTheSideOfTheLimit) {
    struct StepRow {
        std::string name;
        double v;
        double expected;
        std::function<double(double)> value;
    };
    const auto pd = [](double b) { return liquefied_sand_curve(b, 10.0, 2.0, true, false).Pd; };
    const auto pd_us = [](double b) { return liquefied_sand_curve(b, 0.03, 2.0, true, true).Pd; };
    const auto a_static = [](double r) {
        double A, B;
        Compute_Reese_Sand_A_B(r, 1.0, false, A, B);
        return A;
    };
    const auto b_cyclic = [](double r) {
        double A, B;
        Compute_Reese_Sand_A_B(r, 1.0, true, A, B);
        return B;
    };
    const double z15 = depth_of_p150_at_15();
    const auto capped = [](double z) { return liquefied_sand_curve(0.6, 10.0, z, true, false).capped ? 1.0 : 0.0; };
    // the fits of the sand's A and B at z / b = 4.5
    const double fit_A = ((0.0045936285796 * 4.5 + 0.074871794968) * 4.5 - 0.870099479427) * 4.5 + 2.8640755231;
    const double fit_B =
        ((((-0.00022843825948 * 4.5 + 0.031137529453) * 4.5 - 0.25846270511) * 4.5 + 0.56156876456) * 4.5) +
        0.51513983583;
    const std::vector<StepRow> rows = {
        // Pd = D / 0.3 up to 0.3 m, 3.81 ln D + 5.6 (1.01286 at 0.3 m) above
        {"Liq Sand Pd, D = 0.3 m", 0.3, 1.0, pd},
        {"Liq Sand Pd, D 9e-7 above 0.3 m (300.00027 mm)", 0.30000027, 0.30000027 / 0.3, pd},
        {"Liq Sand Pd, US D = 11.81103 in (5.4e-7 above 0.3 m)", 11.81103, 11.81103 * 0.0254 / 0.3, pd_us},
        {"Liq Sand Pd, D 2e-6 above 0.3 m", 0.3000006, 3.81 * std::log(0.3000006) + 5.6, pd},
        {"Liq Sand Pd, D 2e-6 below 0.3 m", 0.2999994, 0.2999994 / 0.3, pd},
        {"Sand A static, z / b 5e-7 above 4.5: the fit", 4.5 * (1.0 + 5e-7), fit_A, a_static},
        {"Sand A static, z / b 2e-6 above 4.5: the deep value", 4.5 * (1.0 + 2e-6), 0.88, a_static},
        {"Sand B cyclic, z / b 5e-7 above 4.5: the fit", 4.5 * (1.0 + 5e-7), fit_B, b_cyclic},
        {"Sand B cyclic, z / b 2e-6 above 4.5: the deep value", 4.5 * (1.0 + 2e-6), 0.55, b_cyclic},
        // the printed points of a capped curve from p150 = 15 kN/m up
        {"Liq Sand capped, p150 on 15 kN/m from below", z15 * (1.0 - 1e-9), 1.0, capped},
        {"Liq Sand not capped, p150 clear below 15 kN/m", z15 * (1.0 - 1e-5), 0.0, capped},
    };
    for (const StepRow& r : rows) EXPECT_NEAR(r.value(r.v), r.expected, 1e-6 * std::fabs(r.expected) + 1e-12) << r.name;
}

}  // namespace
}  // namespace qorel
