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

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/state.hpp"
#include "core/unit_factors.hpp"

namespace qorel {

namespace {

// Largest moment imbalance accepted as a sound solution: 1 in-lb, or the same
// moment in kN-m (its exact conversion).
constexpr double kMomentLimitUS = 1.0;
constexpr double kMomentLimitSI = us_to_si(kMomentLimitUS, kKilonewtonMetresPerInchPound);

// Verdict on the whole case, given at the position past the tip: the
// verification line when the largest moment imbalance is within the limit
// (not in summary-only runs nor in runs of the pile-head stiffness matrix),
// otherwise warnings 5501 and 550 when the caller allows them.
void write_verdict(int mode) {
    const auto& m = model();
    const auto& u = m.units;
    const bool us = us_customary_units();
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
    // warning 5501 in the report, then 550 in the message file, each worded by the unit system
    const auto& eq = m.balance;
    const std::initializer_list<ErrorArg> values = {eq.rd_Max_Moment_Imbalance, moment, eq.i_Node_Max_Moment_Imbalance,
                                                    eq.rd_Max_Force_Imbalance, force, eq.i_Node_Max_Force_Imbalance};
    Raise_Error(us ? ErrorId::WarnBalanceReportUS : ErrorId::WarnBalanceReportSI, values);
    Raise_Error(us ? ErrorId::WarnBalanceMessageUS : ErrorId::WarnBalanceMessageSI, values);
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
