// Pile buckling. At a fixed lateral head load the axial thrust is raised from 0
// to Pmax in equal steps, each a full nonlinear solution. Near the buckling load
// the head deflection grows without bound; with x = y - y(1) the points follow
// P = x / (b + a x) (Southwell's plot: x / P = a x + b is a straight line), whose
// asymptote 1/a estimates the buckling capacity.
#include "analyses/pile_buckling.hpp"

#include <cmath>
#include <string>

#include "analyses/special_solution.hpp"
#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "soil/py_dispatch.hpp"
#include "solver/load_case_loop.hpp"
#include "solver/nodal_response.hpp"
#include "solver/solution_loop.hpp"

namespace qorel {

namespace {

bool computed_axial_capacity(int type) { return type >= 0 && type <= 10; }

std::string moment_unit() {
    const auto& u = model().units;
    return fmt::trim(u.c_Unit_Length) + fmt::trim(u.c_Dash) + fmt::trim(u.c_Unit_Force);
}

enum class TrialEnd { Next, EndsSeries, Error };

// Solves trial k at thrust P and records its point when it converged within the limits.
TrialEnd run_trial(int k, double P) {
    auto& m = model();
    auto& b = m.buckling;
    auto& nodes = m.nodes;
    nodes.QAtNode.fill(0.0);
    nodes.YAtNode.fill(0.0);
    m.head.rd_Tip_Shear = 0.0;
    Rebuild_Special_Node_Grid(m.pile.PileLength, true, 0);
    msg().text("Computing lateral response of pile buckling trial ").int0(k).end_line();
    if (!Start_Special_Solution()) return TrialEnd::Error;
    int first = 1;
    Compute_py_All_Layers(first);
    if (m.status.i_Run_Status > 0) return TrialEnd::Error;

    // buckling head codes 0, 1, 2: shear with moment, with slope, with rotational restraint
    const int type = b.i_Buckling_BC + 1;
    const auto head = static_cast<HeadCondition>(type);
    const double second = head == HeadCondition::ShearMoment  ? b.rd_Buckling_Moment
                          : head == HeadCondition::ShearSlope ? b.rd_Buckling_Slope
                                                              : b.rd_Buckling_Rot_Stiffness;
    Set_Pile_Head_Condition(type, b.rd_Buckling_Shear, second, P);
    m.load_cases.LoadCase_Load1(k) = b.rd_Buckling_Shear;
    m.load_cases.LoadCase_Load2(k) = second;
    if (!Update_Special_EI(P)) return TrialEnd::Error;

    int passes = 0;
    const SolutionEnd end =
        Iterate_Pile_Solution(ConvergenceRules{.excess_after_passes = 10, .test_not_a_number = false}, passes);
    if (end == SolutionEnd::ErrorStatus) return TrialEnd::Error;
    if (end != SolutionEnd::Converged) return TrialEnd::EndsSeries;  // a failed trial ends the series quietly
    if (!Special_Point_Acceptable()) return TrialEnd::Next;

    auto& t = m.buckling_trials;
    const int p = ++t.i_Num_Buckling_Points;
    m.balance.rd_Max_Moment_Imbalance = 0.0;
    m.balance.rd_Max_Force_Imbalance = 0.0;
    double max_m = 0.0, max_v = 0.0;
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) {
        Compute_Nodal_Response(i);
        // signed values of largest magnitude; of equal magnitudes the shallowest node
        if (std::fabs(m.response.rd_Node_M) > std::fabs(max_m)) max_m = m.response.rd_Node_M;
        if (std::fabs(m.response.rd_Node_V) > std::fabs(max_v)) max_v = m.response.rd_Node_V;
    }
    m.response.rd_Max_Moment = max_m;
    m.response.rd_Max_Shear = max_v;
    t.BucklingThrust(p) = P;
    t.BucklingYtop(p) = nodes.YAtNode(1);
    t.BucklingMaxM(p) = max_m;
    t.BucklingMaxV(p) = max_v;
    return TrialEnd::Next;
}

void head_condition_lines() {
    auto& m = model();
    auto& rep = report();
    const std::string force = fmt::trim(m.units.c_Unit_Force);
    const double shear = m.load_cases.LoadCase_Load1(1), second = m.load_cases.LoadCase_Load2(1);
    auto shear_line = [&]() { rep.text("Shear      = ").fixed(shear, 15, 0).text(" ").text(force).end_line(); };
    switch (static_cast<BucklingHead>(m.buckling.i_Buckling_BC)) {
        case BucklingHead::ShearMoment:
            rep.line("Pile-head Condition 0, Shear Force and Moment");
            rep.empty();
            shear_line();
            rep.text("Moment     = ").fixed(second, 15, 0).text(" ").text(moment_unit()).end_line();
            break;
        case BucklingHead::ShearSlope:
            rep.line("Pile-head Condition 1, Shear Force and Pile-head Slope");
            rep.empty();
            shear_line();
            rep.text("Slope      = ").fixed(second, 15, 5).end_line();
            break;
        case BucklingHead::ShearRotStiffness:
            rep.line("Pile-head Condition 2, Shear Force and Rotational Restraint");
            rep.empty();
            shear_line();
            rep.text("Rot. Rest. = ").sci(second, 15, 7).text(" ").text(moment_unit()).text("/Radian").end_line();
            break;
        default:
            break;
    }
}

// Runtime Error No. 47: no trial converged within the limits; the plot file
// gets the zero form of record "Line 18".
void write_no_point_error() {
    Raise_Error(ErrorId::RunBucklingNoPoint);
    plot().integer(0, 5).sci(0.0, 15, 7).sci(0.0, 15, 7).col(105).text("Line 18: Number of buckling points computed, Vtop, Mtop").end_line();
}

// The table of the converged trials and, for a section whose axial capacity
// is computed, the largest moment as a share of the plastic moment capacity.
void write_points_table(bool us, int type1) {
    auto& m = model();
    auto& t = m.buckling_trials;
    auto& rep = report();
    rep.empty(2);
    rep.line("   Trial          Axial        Pile Head        Maximum        Maximum  ");
    rep.line("   Thrust         Thrust       Deflection       Moment          Shear   ");
    rep.line(us ? "   Number           lbs          inches         in-lbs           lbs    "
                : "   Number           kN           meters          kN-m            kN     ");
    rep.line("------------   ------------   ------------   ------------   ------------");
    for (int p = 1; p <= t.i_Num_Buckling_Points; ++p) {
        Write_Integer(p, 8);
        Write_Blanks(7);
        Write_Real_Auto_Format(t.BucklingThrust(p), 12);
        Write_Blanks(3);
        Write_Real_Auto_Format(t.BucklingYtop(p), 12);
        Write_Blanks(3);
        Write_Real_Auto_Format(t.BucklingMaxM(p), 12);
        Write_Blanks(3);
        Write_Real_Auto_Format(t.BucklingMaxV(p), 12);
        End_Report_Line();
    }
    if (computed_axial_capacity(type1)) {
        double mx = 0.0;
        for (int p = 1; p <= t.i_Num_Buckling_Points; ++p)
            if (std::fabs(t.BucklingMaxM(p)) > std::fabs(mx)) mx = t.BucklingMaxM(p);
        rep.empty();
        rep.text("Maximum moment is ").fixed(std::fabs(100.0 * mx / m.mei.NomMomentCapacity(1, 1)), 6, 2);
        rep.text("% of the plastic moment capacity of pile section 1").end_line();
        rep.empty();
    }
}

// Hyperbolic fit of thrust against the growth of head deflection, the
// buckling capacity (the structural limit, the asymptote below it or the last
// thrust reached) and the fitting parameters. Returns the points kept by the fit.
int write_fit_and_capacity(double p_max, const std::string& force, const std::string& length) {
    auto& t = model().buckling_trials;
    auto& rep = report();
    // Fewer than three points give no fit: no slope, no intercept, no asymptote.
    double fitted = 0.0, r_squared = 0.0;
    int mm = t.i_Num_Buckling_Points;
    if (t.i_Num_Buckling_Points >= 3) {
        mm = Fit_Buckling_Hyperbola(fitted, r_squared);
    } else {
        t.rd_Buckling_Fit_a = 0.0;
        t.rd_Buckling_Fit_b = 0.0;
    }
    rep.empty(2);
    rep.line("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
    rep.empty();
    rep.text("Pile buckling capacity estimated from hyperbolic curve = ").real_auto(fitted, 12).text(" ").text(force).end_line();
    rep.text("Maximum axial thrust from analysis").col(56).text("= ").real_auto(t.BucklingThrust(mm), 12).text(" ").text(force).end_line();

    // limited by Pmax, by the fitted asymptote below it, and by the last thrust reached
    double capacity = p_max;
    if (fitted > 0.0 && fitted <= p_max) capacity = fitted;
    if (t.BucklingThrust(mm) < p_max) capacity = t.BucklingThrust(mm);
    t.rd_Buckling_Capacity = capacity;
    if (capacity == p_max) {
        rep.empty();
        rep.line("Axial Buckling capacity is limited by the axial structural capacity of the ");
        rep.line("pile.");
        rep.empty();
    }
    if (capacity == t.BucklingThrust(mm)) {
        rep.empty();
        rep.line("Axial Buckling capacity is limited by the peak axial thrust reached in the ");
        rep.line("buckling analysis.");
        rep.empty();
    }
    rep.text("Fitting parameter a (slope)").col(56).text("= ").real_auto(t.rd_Buckling_Fit_a, 12).text(" ").text(force).end_line();
    rep.text("Fitting parameter b (intercept)").col(56).text("= ").real_auto(t.rd_Buckling_Fit_b, 12).text(" ").text(force).end_line();
    rep.text("Lateral pile deflection at zero axial thrust, y(1)").col(56).text("= ").real_auto(t.BucklingYtop(1), 12).text(" ").text(length).end_line();
    rep.text("R-squared for fitted curve").col(56).text("= ").real_auto(r_squared, 12).end_line();
    return mm;
}

// The notes on what the buckling capacity depends on and when it over-estimates.
void write_notes() {
    auto& rep = report();
    End_Report_Line();
    for (const char* line : {"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
                             "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
                             "conditions. It is recommended that all analyses of pile buckling be performed ",
                             "using the maximum pile-head loads expected for the structure in order to compute",
                             "the most conservative estimate of pile buckling capacity."})
        rep.line(line);
    rep.empty();
    for (const char* line : {"The pile buckling capacity estimated from the hyperbolic curve fitting method ",
                             "usually over-estimates the pile buckling capacity for nonlinear piles because ",
                             "buckling capacity may be controlled by the development of a plastic hinge in ",
                             "the pile. Please check the magnitude of maximum moment developed in the pile ",
                             "and compare the value to the plastic moment capacity for the pile. If the ",
                             "values are close, report the buckling capacity as the last computed value of ",
                             "axial thrust for which a solution was reported. "})
        rep.line(line);
    rep.empty();
}

// Plot records "Line 17a" (fit) and "Line 18" (one per point kept by the fit).
void write_buckling_plot(int mm, bool us) {
    const auto& t = model().buckling_trials;
    auto& pl = plot();
    pl.integer(mm, 5).sci(t.rd_Buckling_Capacity, 15, 7).sci(t.rd_Buckling_Fit_a, 15, 7).sci(t.rd_Buckling_Fit_b, 15, 7).col(105);
    pl.text(us ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
               : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept").end_line();
    for (int p = 1; p <= mm; ++p) {
        pl.sci(t.BucklingThrust(p), 15, 7).sci(t.BucklingYtop(p), 15, 7).sci(t.BucklingMaxM(p), 15, 7).sci(t.BucklingMaxV(p), 15, 7).col(105);
        pl.text(us ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                   : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)").end_line();
    }
}

}  // namespace

double fn_Buckling_Trial_Thrust(int k, int n, double p_max) {
    // P(k) = (k - 1) Pmax / (N - 1); one trial is the thrust 0 alone (no 0/0)
    if (n <= 1) return 0.0;
    return (k - 1) * p_max / (n - 1);
}

int Fit_Buckling_Hyperbola(double& fitted_capacity, double& r_squared) {
    auto& t = model().buckling_trials;
    const auto& P = t.BucklingThrust;
    const auto& y = t.BucklingYtop;
    int mm = t.i_Num_Buckling_Points;
    // the fit ends before the first point whose head deflection changed sign or became zero
    for (int i = 2; i <= t.i_Num_Buckling_Points; ++i) {
        if (y(i) * y(1) <= 0.0) {
            mm = i - 1;
            break;
        }
    }
    const int n = mm - 1;  // pairs i = 2..m
    double a = std::nan(""), b = std::nan(""), r2 = std::nan("");
    if (n >= 2) {
        double xm = 0.0, zm = 0.0;
        for (int i = 2; i <= mm; ++i) {
            xm += y(i) - y(1);
            zm += (y(i) - y(1)) / P(i);
        }
        xm /= n;
        zm /= n;
        double sxz = 0.0, sxx = 0.0, szz = 0.0;
        for (int i = 2; i <= mm; ++i) {
            const double dx = (y(i) - y(1)) - xm, dz = (y(i) - y(1)) / P(i) - zm;
            sxz += dx * dz;
            sxx += dx * dx;
            szz += dz * dz;
        }
        // a = Sxz / Sxx, b = zmean - a xmean; R^2 = (Sxz / (n sx sz))^2 with population deviations
        a = sxz / sxx;
        b = zm - a * xm;
        const double sx = std::sqrt(sxx / n), sz = std::sqrt(szz / n);
        r2 = std::pow(sxz / (n * sx * sz), 2);
    }
    if (std::isnan(a)) a = 0.0;
    if (std::isnan(b)) b = 1.0;
    if (std::isnan(r2)) r2 = 0.0;
    t.rd_Buckling_Fit_a = a;
    t.rd_Buckling_Fit_b = b;
    r_squared = r2;
    // an asymptote exists only for a positive slope with a finite reciprocal
    fitted_capacity = (a > 0.0 && std::isfinite(1.0 / a)) ? 1.0 / a : 0.0;
    return mm;
}

void Pile_Buckling_Analysis() {
    auto& m = model();
    auto& o = m.options;
    auto& bc = m.buckling;
    auto& t = m.buckling_trials;
    auto& rep = report();
    const bool us = us_customary_units();
    const std::string force = fmt::trim(m.units.c_Unit_Force);
    const std::string length = fmt::trim(m.units.c_Unit_Length);

    const LoadCaseCountKeeper keep_count;
    o.b_PrintPYCurves = false;
    o.b_PrintSummaryOnly = false;
    m.load_cases.i_Number_of_Load_Cases = 20;
    const int type1 = m.sections(1).i_Section_Type;
    if (computed_axial_capacity(type1) && bc.rd_Buckling_Max_Compression > m.sections(1).NomAxialCompCapacity) {
        Raise_Error(ErrorId::WarnBucklingLoadReduced);
        bc.rd_Buckling_Max_Compression = m.sections(1).NomAxialCompCapacity;
    }
    const double p_max = bc.rd_Buckling_Max_Compression;

    t.i_Num_Buckling_Points = 0;
    // Only codes 0..2 define the pile-head fixity; another code would solve the
    // trials on whatever head values an earlier analysis left. No trial runs and
    // the analysis ends with the no-point error.
    const bool defined_head =
        code_between(bc.i_Buckling_BC, BucklingHead::ShearMoment, BucklingHead::ShearRotStiffness);
    const int trials = defined_head ? bc.i_Buckling_Num_Loads : 0;
    for (int k = 1; k <= trials; ++k) {
        const TrialEnd end = run_trial(k, fn_Buckling_Trial_Thrust(k, trials, p_max));
        if (end == TrialEnd::Error) return;
        if (end == TrialEnd::EndsSeries) break;
    }

    Write_Centered_Heading("Results of Pile Buckling Analysis");
    rep.text("Maximum Compression Loading for Pile Buckling Analysis = ").real_auto(p_max, 12).text(" ").text(force).end_line();
    rep.empty();
    head_condition_lines();

    if (t.i_Num_Buckling_Points == 0) {
        write_no_point_error();
        return;
    }

    write_points_table(us, type1);
    const int mm = write_fit_and_capacity(p_max, force, length);
    write_notes();
    write_buckling_plot(mm, us);
    o.b_PrintSummaryOnly = false;
}

}  // namespace qorel
