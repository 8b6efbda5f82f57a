// Hybrid liquefied sand p-y curves: at every deflection the lower of the
// dilative power curve of liquefied sand (Rollins et al. 2005) and the
// cube-root curve on the residual strength; the intersections of the two set
// the printed points and a closing note.
#include "soil/hybrid_liquefied_sand.hpp"

#include <algorithm>
#include <cmath>

namespace qorel {

namespace {
constexpr double kLbInPerKNm = 5.710146660845636;
}

HybridCurve hybrid_liquefied_sand_curve(const HybridPointInput& in, HybridCallState& st) {
    HybridCurve c;
    const bool us = in.us;
    c.b_m = us ? in.b * 0.0254 : in.b;
    c.Pd = c.b_m >= 0.3 ? 3.81 * std::log(c.b_m) + 5.6 : c.b_m / 0.3 * 1.0128636155181834;
    const double N = in.N;
    if (!in.sr_input) {
        st.sr_from_N = true;
        double psf = 0.0;
        if (N > 16.0) {
            c.Sr = us ? 5.15614817361111 : 35.55038871304321;
        } else {
            if (N >= 5.0) psf = ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
            c.Sr = us ? psf / 144.0 : psf / 20.8854351212083;
        }
    } else {
        c.Sr = in.Sr;
    }
    c.Sr_other = us ? c.Sr * 144.0 / 20.8854351212083 : c.Sr * 20.8854351212083 / 144.0;
    if (in.eps50 > 0.0) {
        c.eps50 = in.eps50;
        st.eps50_from_input = true;
        st.eps50_input = in.eps50;
    } else if (!st.eps50_from_input) {
        c.eps50 = std::clamp(0.1537 * std::exp(-0.229 * N), 0.0005, 0.05);
    } else {
        // the profile's eps50 falls to zero after a positive value: keep that value
        c.eps50 = st.eps50_input;
    }
    // residual resistance at the depth below the pile head, in the run's units
    if (c.Sr > 0.0) {
        c.pu_res = std::min(in.b * c.Sr * (3.0 + in.g * in.X / c.Sr + 0.5 * in.X / in.b), 9.0 * c.Sr * in.b);
        if (us) c.pu_res /= kLbInPerKNm;
    }
    const double zg_m = us ? in.zg * 0.0254 : in.zg;
    const double g_si = us ? in.g * 271.4471312 : in.g;
    c.y50 = 2.5 * c.b_m * c.eps50;
    c.yu_res = 8.0 * c.y50;
    c.zn = in.layer1 ? zg_m : zg_m * g_si / 10.0;
    const double z1 = 1.0 + c.zn;
    c.A = 3e-7 * std::pow(z1, 6.05);
    c.B = 2.8 * std::pow(z1, 0.11);
    c.C = 2.85 * std::pow(z1, -0.41);
    c.p150 = c.A * std::pow(150.0 * c.B, c.C);
    c.pu_dil = c.Pd * std::min(15.0, c.p150);
    c.yu_dil = c.p150 < 15.0 ? 0.15 : std::pow(15.0 / c.A, 1.0 / c.C) / c.B / 1000.0;
    // first intersection of the dilative curve with the rising residual curve
    c.y_i = std::pow(0.5 * c.pu_res * std::cbrt(1.0 / c.y50) / (c.Pd * c.A * std::pow(1000.0 * c.B, c.C)),
                     1.0 / (c.C - 1.0 / 3.0));
    c.p_i = c.Pd * c.A * std::pow(1000.0 * c.B * c.y_i, c.C);
    if (!(c.pu_res > 0.0)) {
        // no residual strength: the hybrid curve is zero and the curves do not cross
        st.case_no = 5;
    } else {
        const bool F1 = c.yu_res > c.yu_dil, F2 = c.pu_dil > c.pu_res, F3 = c.y_i > c.yu_dil;
        if (F1 && !F2 && F3) {
            st.case_no = 1;
        } else if (F1 && F2 && !F3) {
            st.case_no = 2;
        } else if (!F1 && F2 && F3) {
            st.case_no = 3;
            st.y2 = std::pow(c.pu_res / (c.Pd * c.A), 1.0 / c.C) / c.B / 1000.0;
            st.p2 = c.pu_res;
        } else if (F1 && !F2 && !F3) {
            st.case_no = 4;
            st.y2 = c.y50 * std::pow(2.0 * c.pu_dil / c.pu_res, 3);
            st.p2 = c.pu_dil;
        } else if (!F1 && !F2 && F3) {
            st.case_no = 5;
        }
    }
    c.case_no = st.case_no;
    c.y2 = st.y2;
    c.p2 = st.p2;
    return c;
}

double HybridCurve::dilative(double y) const {
    return y <= yu_dil ? Pd * A * std::pow(1000.0 * B * y, C) : pu_dil;
}

double HybridCurve::residual(double y) const {
    if (!(pu_res > 0.0)) return 0.0;
    return y <= yu_res ? 0.5 * pu_res * std::cbrt(y / y50) : pu_res;
}

double HybridCurve::operator()(double y) const { return std::min(dilative(y), residual(y)); }

void HybridCurve::points(double (&Y)[17]) const {
    const bool zero = !(pu_res > 0.0);
    switch (zero ? 5 : case_no) {
        case 1:
        case 5:
            for (int k = 1; k <= 16; ++k) Y[k - 1] = (k - 1) * yu_dil / 15.0;
            Y[16] = 1.5 * yu_dil;
            break;
        case 2: {
            // y_i is point u; a ratio p_i / pu_res outside the table keeps u in 2..15
            double r = 17.0 * p_i / pu_res;
            int u = std::isfinite(r) && r < 100.0 ? static_cast<int>(r) - 1 : 15;
            u = std::clamp(u, 2, 15);
            Y[0] = 0.0;
            for (int k = 2; k <= u; ++k) Y[k - 1] = (k - 1) * y_i / (u - 1);
            for (int l = 1; l <= 15 - u; ++l) Y[u + l - 1] = y_i + l * (yu_res - y_i) / (16 - u);
            Y[15] = std::max(yu_dil, yu_res);
            Y[16] = 1.5 * Y[15];
            break;
        }
        case 3:
            for (int k = 1; k <= 16; ++k) Y[k - 1] = (k - 1) * y2 / 15.0;
            Y[16] = 1.5 * y2;
            break;
        case 4:
            Y[0] = 0.0;
            for (int k = 2; k <= 8; ++k) Y[k - 1] = (k - 1) * y_i / 8.0;
            Y[8] = y_i;
            for (int j = 1; j <= 6; ++j) Y[8 + j] = y_i + j * (y2 - y_i) / 7.0;
            Y[15] = y2;
            Y[16] = 1.5 * y2;
            break;
        default:
            for (double& y : Y) y = 0.0;
            break;
    }
}

}  // namespace qorel
