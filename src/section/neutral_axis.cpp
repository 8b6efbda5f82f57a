// Neutral-axis search: Newton iteration on the depth c of the neutral axis
// with a central-difference slope, F(c) = N(c) - P. Three section-force
// evaluations per step; the iteration starts from the previous point's depth.
// The moment sum takes the part moments about mid-depth by section kind.
#include "section/neutral_axis.hpp"

#include <cmath>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/state.hpp"
#include "section/section_forces.hpp"

namespace qorel {

namespace {

constexpr int kMaxNewtonIterations = 1000;

void neutral_axis_error() { Raise_Error(ErrorId::RunNeutralAxis); }

}  // namespace

void Find_Neutral_Axis(int& t) {
    auto& m = model();
    auto& st = m.bending.state;
    auto& cv = m.bending.curves;
    const double D = m.bending.slices.rd_Depth;
    const double P = m.section_control.AxialThrustSaved(t);
    const int p = cv.i_MPhi_Point;

    // one evaluation at mid-depth (its flags count, its force is not used)
    st.b_MPhi_Stop = false;
    st.rd_NA_Trial = D / 2.0;
    Compute_Axial_Thrust_Force(st.rd_NA_Trial);
    // step and tolerance
    const bool us = section_us_customary_units();
    const double h = us ? 1e-7 : 2.54e-9;
    const double tol = us ? 1e-6 : 2.54e-8;
    // start from the previous point unless it lies outside the section
    if (std::fabs(st.rd_NA_Depth) > D) st.rd_NA_Depth = D / 2.0;

    int k = 0;
    double c_best = 0.0, F_best = 0.0;
    bool restarted = false;
    for (;;) {
        double dc = 0.0, F = 0.0, c_new = 0.0;
        do {
            ++k;
            const double c = st.rd_NA_Depth;
            st.rd_NA_Trial = c;
            Compute_Axial_Thrust_Force(st.rd_NA_Trial);
            F = st.rd_Axial_Force_Computed - P;
            double c_lo = c - h, c_hi = c + h;
            Compute_Axial_Thrust_Force(c_lo);
            const double F_lo = st.rd_Axial_Force_Computed - P;
            Compute_Axial_Thrust_Force(c_hi);
            const double F_hi = st.rd_Axial_Force_Computed - P;
            if (k == 1 || std::fabs(F_best) > std::fabs(F)) {
                c_best = c;
                F_best = F;
            }
            // dc = -F / (dF/dc), dF/dc = (F(c+h) - F(c-h)) / 2h
            const double dF = (F_hi - F_lo) / (2.0 * h);
            dc = dF == 0.0 ? 1e-8 : -F / dF;
            c_new = c + dc;
            st.rd_NA_Depth = c_new;
            st.rd_NA_Trial = c_new;
            if (k >= kMaxNewtonIterations) return neutral_axis_error();
        } while (std::fabs(dc) > tol);

        if (std::fabs(F) > std::fabs(F_best)) {
            if (!restarted) {
                // Once: start again from the best depth seen.
                restarted = true;
                st.rd_NA_Depth = c_best;
                continue;
            }
            // The search settles on the same worse point again: keep the best
            // depth, with the slice stresses of that depth for the moments.
            st.rd_NA_Depth = c_best;
            st.rd_NA_Trial = c_best;
            Compute_Axial_Thrust_Force(st.rd_NA_Trial);
            cv.MPhi_NA_Depth(p, t) = c_best;
            return;
        }
        cv.MPhi_NA_Depth(p, t) = c_new;
        return;
    }
}

void Sum_Section_Moments(int& t) {
    auto& m = model();
    auto& st = m.bending.state;
    auto& cv = m.bending.curves;
    const int p = cv.i_MPhi_Point;

    st.rd_Moment_Concrete = st.rd_Moment_Core = st.rd_Moment_HPile = 0.0;
    st.rd_Moment_Core_Concrete = st.rd_Moment_Rebar = st.rd_Moment_Casing = 0.0;
    double sum = 0.0;
    bool clamped = true;
    using enum SectionKind;
    switch (working_section_kind()) {
        case i_Square_Pile:
        case i_Drilled_Shaft:
        case i_Noncircular_Pile:
        case i_Composite_Pile:
            Compute_Concrete_Moment(); Compute_Rebar_Moment();
            sum = st.rd_Moment_Concrete + st.rd_Moment_Rebar;
            break;
        case i_Square_Pile_with_Core:
            Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Core_Moment();
            sum = st.rd_Moment_Concrete + st.rd_Moment_Rebar + st.rd_Moment_Core;
            break;
        case i_Drilled_Shaft_with_HPile:
            Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_HPile_Moment();
            sum = st.rd_Moment_Concrete + st.rd_Moment_Rebar + st.rd_Moment_HPile;
            break;
        case i_Drilled_Shaft_with_Pipe:
            Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Core_Moment(); Compute_Concrete_Core_Moment();
            sum = st.rd_Moment_Concrete + st.rd_Moment_Rebar + st.rd_Moment_Core + st.rd_Moment_Core_Concrete;
            break;
        case i_Drilled_Shaft_with_Casing:
            Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Casing_Moment();
            sum = st.rd_Moment_Concrete + st.rd_Moment_Rebar + st.rd_Moment_Casing;
            break;
        case i_Drilled_Shaft_with_Casing_and_Core:
            Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Casing_Moment(); Compute_Core_Moment();
            Compute_Concrete_Core_Moment();
            sum = st.rd_Moment_Concrete + st.rd_Moment_Rebar + st.rd_Moment_Casing + st.rd_Moment_Core +
                  st.rd_Moment_Core_Concrete;
            break;
        case i_Drilled_Shaft_with_Casing_and_HPile:
            Compute_Concrete_Moment(); Compute_HPile_Moment(); Compute_Casing_Moment();
            sum = st.rd_Moment_Concrete + st.rd_Moment_HPile + st.rd_Moment_Casing;
            break;
        case i_Steel_Pipe_Pile:
            Compute_Steel_Pipe_Moment();
            sum = st.rd_Moment_Casing;
            clamped = false;
            break;
        case i_Rectangular_Pile_Confined:
        case i_Drilled_Shaft_Confined:
            Compute_Confined_Concrete_Moment(); Compute_Rebar_Moment();
            sum = st.rd_Moment_Concrete + st.rd_Moment_Rebar;
            break;
        case i_Drilled_Shaft_with_Casing_and_H_Strong_Core:
        case i_Drilled_Shaft_with_Casing_and_H_Weak_Core:
            Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Casing_Moment(); Compute_HPile_Moment();
            sum = st.rd_Moment_Concrete + st.rd_Moment_Rebar + st.rd_Moment_Casing + st.rd_Moment_HPile;
            break;
        case i_Steel_H_Strong_Pile:
        case i_Steel_H_Weak_Pile:
            Compute_HPile_Moment();
            sum = st.rd_Moment_HPile;
            clamped = false;
            break;
        default:
            break;
    }
    if (is_section_kind_number(m.section_control.i_Section_Kind)) {
        // Concrete kinds keep the plateau of the largest moment reached.
        cv.MPhi_Moment(p, t) = (clamped && p >= 2) ? std::fmax(sum, cv.MPhi_Moment(p - 1, t)) : sum;
    }
    const double phi = cv.MPhi_Curvature(p, t), c = cv.MPhi_NA_Depth(p, t);
    cv.MPhi_EI(p, t) = cv.MPhi_Moment(p, t) / phi;
    cv.MPhi_Strain_Top(p, t) = m.section_control.i_Section_Material == static_cast<int>(SectionMaterial::Steel) ? phi * c : st.rd_Eps_Prestress + phi * c;
    cv.MPhi_Strain_Bottom(p, t) = phi * (c - m.bending.slices.rd_Depth);
}

void fn_Interpolate_Curve(int& t, double& x, double& y, const MomentCurvatureWork::PointTable& XTable,
                          const MomentCurvatureWork::PointTable& YTable, int& n) {
    // Work vectors of 150 entries, 0 beyond n.
    auto X = [&](int i) { return i <= n ? XTable(i, t) : 0.0; };
    auto Y = [&](int i) { return i <= n ? YTable(i, t) : 0.0; };
    if (n <= 1) {
        // A curve that stopped at its first point has no pair to interpolate
        // on (the zero work entries would give 0/0): its one value stands.
        y = Y(1);
        return;
    }
    int i = 1;
    if (x > X(2)) {
        i = 2;
        while (x > X(i + 1) && i + 1 < n) ++i;
    }
    if (n >= 2 && i + 1 > n) i = n - 1;  // the last pair
    if (i + 1 == n) {
        y = Y(n);
        return;
    }
    y = Y(i) + (x - X(i)) * (Y(i + 1) - Y(i)) / (X(i + 1) - X(i));
}

}  // namespace qorel
