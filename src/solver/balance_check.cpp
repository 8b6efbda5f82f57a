// Equilibrium of the finite-difference solution: for each pile segment the
// change of shear against the net lateral load on it (force balance) and the
// change of moment against the moments of shear, load and axial load (moment
// balance). The results chapter drives it node by node; the largest
// imbalances and their positions are kept, and the call for the position past
// the tip gives the verdict on the solved case: a verification line, or the
// warning that the solution may be poor.
#include "solver/balance_check.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

// Largest moment imbalance accepted as a sound solution: 1 in-lb, or the same
// moment in kN-m.
constexpr double kMomentLimitUS = 1.0;
constexpr double kMomentLimitSI = 0.00011298;

// The three lines on the cause of an imbalance; `top_three` words the second
// line as the SI report does.
void cause_lines(Channel& ch, bool top_three) {
    ch.line("The cause of the imbalance may be due to extreme changes in magnitude");
    ch.line(top_three ? "of nonlinear bending stiffness within the top three nodal points of the pile"
                      : "of nonlinear bending stiffness within three nodal points of the top of the pile");
    ch.line("which may affect the finite difference computation of shear force.");
}

// Warning 550 to the runtime message file, with the positions of the largest imbalances.
void message_file_warning(std::string_view moment_unit, std::string_view force_unit) {
    const auto& m = model();
    const auto& eq = m.balance;
    auto& out = msg();
    out.empty(2);
    out.line(m.units.IUNITS == m.codes.i_Units_USCS ? "**** Warning - POSSIBLE Solution ERROR 550 ****"
                                                     : "**** Warning - Possible Solution Error 550 ****");
    out.empty();
    out.line("Force and moment imbalances may be too large for a good solution.");
    out.empty();
    cause_lines(out, false);
    out.empty();
    out.line("Please examine curves and printed output for deflection, moment, shear force,");
    out.line("and number of iterations to determine if computed values are reasonable.");
    out.line("If the shear force shows large changes, increase the number of nodal points");
    out.line("(pile increments) and repeat the analysis.");
    out.empty();
    out.text("Maximum internal moment imbalance for pile solution         = ").sci(eq.rd_Max_Moment_Imbalance, 12, 5);
    out.text(" ").text(moment_unit).text(" at node ").int0(eq.i_Node_Max_Moment_Imbalance).end_line();
    out.text("Maximum internal lateral force imbalance for pile  solution = ").sci(eq.rd_Max_Force_Imbalance, 12, 5);
    out.text(" ").text(force_unit).text(" at node ").int0(eq.i_Node_Max_Force_Imbalance).end_line();
}

// Warning 5501 to the report: the US customary block, or in SI runs the block
// of the message file with the second cause line worded for the top nodes.
void report_warning(std::string_view moment_unit, std::string_view force_unit) {
    const auto& m = model();
    const auto& eq = m.balance;
    auto& rep = report();
    rep.empty(2);
    if (m.units.IUNITS == m.codes.i_Units_USCS) {
        rep.line("**** Warning - POSSIBLE Solution ERROR 5501 ****");
        rep.empty();
        rep.line("Problem: The force and moment imbalances may be too large for a good solution.");
        rep.empty();
        cause_lines(rep, false);
        rep.empty();
        rep.line("Solution: Please examine curves and printed output for deflection, moment, ");
        rep.line("shear force, and number of iterations to determine if computed values are ");
        rep.line("reasonable. If the shear force shows large changes, increase the number of ");
        rep.line("pile increments and repeat the analysis.");
    } else {
        rep.line("**** Warning - Possible Solution Error 5501 ****");
        rep.empty();
        rep.line("Force and moment imbalances may be too large for a good solution.");
        rep.empty();
        cause_lines(rep, true);
        rep.empty();
        rep.line("Please examine curves and printed output for deflection, moment, shear force,");
        rep.line("and number of iterations to determine if computed values are reasonable.");
        rep.line("If the shear force shows large changes, increase the number of nodal points");
        rep.line("(pile increments) and repeat the analysis.");
    }
    rep.empty();
    rep.text("Maximum internal moment imbalance for pile        = ");
    Write_Real_Auto_Format(eq.rd_Max_Moment_Imbalance, 12);
    rep.text(" ").text(moment_unit).end_line();
    rep.text("Maximum internal lateral force imbalance for pile = ");
    Write_Real_Auto_Format(eq.rd_Max_Force_Imbalance, 12);
    rep.text(" ").text(force_unit).end_line();
}

// Verdict on the whole case, given at the position past the tip: the
// verification line when the largest moment imbalance is within the limit
// (not in summary-only runs nor in runs of the pile-head stiffness matrix),
// otherwise warnings 5501 and 550 when the caller allows them.
void write_verdict(int mode) {
    const auto& m = model();
    const auto& u = m.units;
    const bool us = u.IUNITS == m.codes.i_Units_USCS;
    const double limit = us ? kMomentLimitUS : kMomentLimitSI;
    // (an imbalance that is not a number is never verified: it takes the warning)
    const double worst = std::fabs(m.balance.rd_Max_Moment_Imbalance);
    if (worst <= limit) {
        if (m.options.b_PrintSummaryOnly || m.options.b_ComputeKmatrix) return;
        auto& rep = report();
        rep.empty();
        rep.line("Output Verification: Computed forces and moments are within specified convergence limits.");
        rep.empty();
        return;
    }
    if (mode != 1) return;
    const std::string force = fmt::trim(u.c_Unit_Force);
    const std::string moment = fmt::trim(u.c_Unit_Length) + fmt::trim(u.c_Dash) + force;
    report_warning(moment, force);
    message_file_warning(moment, force);
}

}  // namespace

void Verify_Force_Moment_Balance(int i, int mode) {
    auto& m = model();
    auto& eq = m.balance;
    auto& y = m.nodes.YAtNode;
    const int n = m.grid.i_Number_of_Nodes;
    const double h = m.grid.rd_Increment_Length;
    const double P = m.head.rd_Axial_Load;
    // net lateral load per length w(k) = Q(k) - Es(k) y(k)
    auto w = [&](int k) { return m.nodes.QAtNode(k) - m.nodes.EsAtNode(k) * y(k); };

    if (i <= 3) {
        const double y0 = m.solver.rd_Y_Above_Head_1, ym1 = m.solver.rd_Y_Above_Head_2;
        eq.Ma = m.head.rd_Head_M;
        eq.Va = m.nodes.EIAtNode(1) * (y(3) - 2.0 * y(2) + 2.0 * y0 - ym1) / (2.0 * h * h * h);
        eq.Sa = (y(2) - y0) / (2.0 * h);
    }
    const double M = m.response.rd_Node_M;
    double dM = 0.0, Si = 0.0;
    if (i <= n) {
        dM = (M - eq.Ma) / (2.0 * h);
        Si = (y(i) - y(i - 2)) / (2.0 * h);
    } else {
        Si = (y(n) - y(n - 1)) / h;
        dM = -P * Si;
        eq.Mb = 0.0;
    }
    // MI = h (Va + P Sa) + h^2 w(i-2) / 2 + P (y(i-2) - y(i-1)) + Ma - Mb
    const double mi = h * (eq.Va + P * eq.Sa) + 0.5 * h * h * w(i - 2) + P * (y(i - 2) - y(i - 1)) + eq.Ma - eq.Mb;
    // FI = (Va + P Sa) - (P Si + dM) + h (w(i-2) + w(i-1)) / 2
    double fi = (eq.Va + P * eq.Sa) - (P * Si + dM) + 0.5 * h * (w(i - 2) + w(i - 1));
    if (i == n + 1) fi -= m.head.rd_Tip_Shear;
    if (std::fabs(mi) > std::fabs(eq.rd_Max_Moment_Imbalance)) {
        eq.rd_Max_Moment_Imbalance = mi;
        eq.i_Node_Max_Moment_Imbalance = i;
    }
    if (std::fabs(fi) > std::fabs(eq.rd_Max_Force_Imbalance)) {
        eq.rd_Max_Force_Imbalance = fi;
        eq.i_Node_Max_Force_Imbalance = i;
    }
    if (i > n) write_verdict(mode);
    eq.Ma = eq.Mb;
    eq.Mb = M;
    eq.Va = dM;
    eq.Sa = Si;
}

}  // namespace qorel
