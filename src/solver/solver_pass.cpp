// Finite-difference solver pass of the beam-column on soil springs,
//     EI y'''' + P y'' + Es y = W,
// with central differences at every node: the five-point rows are eliminated
// from the tip upward into the recursion y(m) = E(m) y(m-1) - A(m) y(m-2) +
// C(m) + D(m), the head closes it with the two conditions of the load type, and
// the deflections follow by back-substitution from the head down. Within a pass
// EI, Es and W are fixed; the convergence loop iterates the passes.
// All working storage is fixed: nothing is allocated per pass.
#include "solver/solver_pass.hpp"

#include <cmath>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

constexpr int kCoefficientSlots = 576;

// Working storage of the pass, kept between calls (the error dump prints the
// head tables as the last solve left them).
struct RecursionCoefficients {
    Table<double, 1, kCoefficientSlots> A{"A"}, B{"B"}, C{"C"}, D{"D"}, E{"E"};
};
struct HeadSystem {
    HeadMatrix matrix{"HeadMatrix"};
    HeadVector rhs{"HeadRhs"};
    HeadVector solution{"HeadSolution"};
};

RecursionCoefficients& coefficients() {
    static RecursionCoefficients c;
    return c;
}
HeadSystem& head_system() {
    static HeadSystem s;
    return s;
}

inline double& at(HeadMatrix& a, int i, int j) { return a((j - 1) * 5 + i); }

// Tip shear from the tip-shear curve at |y(n)|, with the sign of y(n).
double tip_shear(double y_tip, double previous) {
    auto& m = model();
    if (!m.options.b_UseTipShear) return 0.0;
    const auto& curve = m.tip_shear;
    const int points = curve.i_Number_of_TipShear_Points;
    const double u = std::fabs(y_tip);
    // A one-point curve below its point keeps the force of the last pass; its
    // sign follows the tip deflection of this pass (taken as a magnitude, the
    // kept force would change sign on every pass of a negative tip deflection).
    double vt = std::fabs(previous);
    if (points >= 2) {
        if (u > curve.TipShear_y(points)) {
            vt = curve.TipShear_V(points);
        } else {
            // first segment also below the first point
            int k = 2;
            while (k < points && u > curve.TipShear_y(k)) ++k;
            const double y1 = curve.TipShear_y(k - 1), y2 = curve.TipShear_y(k);
            const double v1 = curve.TipShear_V(k - 1), v2 = curve.TipShear_V(k);
            vt = v1 + (u - y1) * (v2 - v1) / (y2 - y1);
        }
    } else if (points == 1) {
        if (u > curve.TipShear_y(1)) vt = curve.TipShear_V(1);
    } else {
        vt = 0.0;  // no curve given: no tip shear
    }
    if (y_tip < 0.0) vt = -vt;
    return vt;
}

// The head system at a small pivot, after the block of Runtime Error No. 11:
// the matrix and both vectors as elimination left them.
void write_head_system(Channel& ch, HeadMatrix& a, HeadVector& b, HeadVector& x) {
    ch.line("[A] matrix ");
    ch.empty();
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) ch.text("A[").int0(i).text(",").int0(j).text("] = ").sci(at(a, i, j), 12, 4).blank(5);
        ch.end_line();
    }
    ch.empty();
    ch.empty(2);
    ch.line("{b} vector ");
    ch.empty();
    for (int i = 1; i <= 5; ++i) ch.text("b{").int0(i).text("} = ").sci(b(i), 12, 4).end_line();
    ch.empty();
    ch.empty(2);
    ch.line("{x} vector ");
    ch.empty();
    for (int i = 1; i <= 5; ++i) ch.text("x{").int0(i).text("} = ").sci(x(i), 12, 4).end_line();
    ch.empty();
}

}  // namespace

bool Gauss_Solve(HeadMatrix& a, HeadVector& b, HeadVector& x, int size) {
    for (int k = 1; k <= size - 1; ++k) {
        const double pivot = at(a, k, k);
        if (std::fabs(pivot) < 1e-50) {
            return Raise_Error(ErrorId::RunZeroPivot, {k, pivot},
                               [&](Channel& ch, bool) { write_head_system(ch, a, b, x); });
        }
        for (int i = k + 1; i <= size; ++i) {
            if (at(a, i, k) == 0.0) continue;
            const double f = at(a, i, k) / pivot;
            for (int j = k + 1; j <= size; ++j) at(a, i, j) -= f * at(a, k, j);
            b(i) -= f * b(k);
        }
    }
    // The last pivot is not tested: a zero gives an infinity that the caller's
    // not-a-number test reports.
    x(size) = b(size) / at(a, size, size);
    for (int i = size - 1; i >= 1; --i) {
        double sum = b(i);
        for (int j = i + 1; j <= size; ++j) sum -= at(a, i, j) * x(j);
        x(i) = sum / at(a, i, i);
    }
    return true;
}

namespace {

// The increment and the axial load of one pass, in the powers the rows use.
struct PassConstants {
    int n;       // nodes
    double h;    // increment
    double h2;   // h^2
    double h3;   // h^3
    double h4;   // h^4
    double ph2;  // P h^2
};

// Deflections the head system gives: y(2), y(1) and the imaginary nodes y(0),
// y(-1) above the head.
struct HeadDeflections {
    double y2, y1, y0, ym1;
};

// Row `row` of the head system: the recursion of node `node`, y(node) - E(node)
// y(node-1) + A(node) y(node-2) = C(node) + D(node), with y(node) in column `col`.
void recursion_row(int row, int col, int node) {
    const auto& cf = coefficients();
    auto& hs = head_system();
    at(hs.matrix, row, col) = 1.0;
    at(hs.matrix, row, col + 1) = -cf.E(node);
    at(hs.matrix, row, col + 2) = cf.A(node);
    hs.rhs(row) = cf.C(node) + cf.D(node);
}

// Row `row` of the head system: a head moment M, y(k+1) - 2y(k) + y(k-1) = M h^2 /
// R(1), with y(k+1) in column `col`.
void moment_row(int row, int col, double moment_term) {
    auto& hs = head_system();
    at(hs.matrix, row, col) = 1.0;
    at(hs.matrix, row, col + 1) = -2.0;
    at(hs.matrix, row, col + 2) = 1.0;
    hs.rhs(row) = moment_term;
}

// Solves the head system of `size` equations whose unknowns from column
// `first` are y(2), y(1), y(0), y(-1). False when the solve failed.
bool solve_head(int size, int first, HeadDeflections& d) {
    auto& hs = head_system();
    if (!Gauss_Solve(hs.matrix, hs.rhs, hs.solution, size)) return false;
    d.y2 = hs.solution(first);
    d.y1 = hs.solution(first + 1);
    d.y0 = hs.solution(first + 2);
    d.ym1 = hs.solution(first + 3);
    return true;
}

// Recursion coefficients y(m) = E(m) y(m-1) - A(m) y(m-2) + C(m) + D(m) from the
// tip upward, with the tip shear vt.
void recursion_coefficients(const PassConstants& c, double vt) {
    auto& nodes = model().nodes;
    auto& R = nodes.EIAtNode;
    auto& k = nodes.EsAtNode;
    auto& W = nodes.QAtNode;
    auto& cf = coefficients();
    auto& A = cf.A;
    auto& B = cf.B;
    auto& C = cf.C;
    auto& D = cf.D;
    auto& E = cf.E;
    const int n = c.n;
    const double h3 = c.h3, h4 = c.h4, ph2 = c.ph2;

    // Tip: zero moment, y(n+1) = 2y(n) - y(n-1), R(n+1) = R(n), shear Vt.
    {
        const double b = k(n) * h4 + R(n) + R(n - 1) - 2.0 * ph2;
        B(n) = b;
        A(n) = (R(n) + R(n - 1)) / b;
        E(n) = 2.0 * (R(n) + R(n - 1) - ph2) / b;
        C(n) = W(n) * h4 / b;
        D(n) = -2.0 * vt * h3 / b;
    }
    // Node n-1: the zero-moment condition removes R(n) from the row.
    {
        const int i = n - 1;
        const double g = 2.0 * R(i) - ph2;
        const double b = 4.0 * R(i) + R(i - 1) + k(i) * h4 - 2.0 * ph2 - E(n) * g;
        B(i) = b;
        A(i) = R(i - 1) / b;
        E(i) = (2.0 * R(i) * (1.0 - A(n)) + 2.0 * R(i - 1) - (1.0 - A(n)) * ph2) / b;
        C(i) = (W(i) * h4 + C(n) * g) / b;
        D(i) = D(n) * g / b;
    }
    // Nodes n-2 .. 1; R(0) = R(1) above the head.
    for (int i = n - 2; i >= 1; --i) {
        const double r_above = i > 1 ? R(i - 1) : R(1);
        const double r = R(i);
        const double r_below = R(i + 1);
        // G(m) = 2R(m) + (2 - E(m+2)) R(m+1) - P h^2
        const double g = 2.0 * r + (2.0 - E(i + 2)) * r_below - ph2;
        // B(m) = (2R(m) - P h^2)(2 - E(m+1)) + k h^4 + R(m-1) + (1 - A(m+2) - E(m+1)(2 - E(m+2))) R(m+1)
        const double b = (2.0 * r - ph2) * (2.0 - E(i + 1)) + k(i) * h4 + r_above +
                         (1.0 - A(i + 2) - E(i + 1) * (2.0 - E(i + 2))) * r_below;
        B(i) = b;
        A(i) = r_above / b;
        E(i) = (2.0 * (r + r_above) - ph2 - g * A(i + 1)) / b;
        C(i) = (W(i) * h4 + g * C(i + 1) - r_below * C(i + 2)) / b;
        D(i) = (g * D(i + 1) - r_below * D(i + 2)) / b;
    }
}

// Head types 1 to 3 (shear with moment, slope or rotational restraint): five
// equations for y(3), y(2), y(1), y(0), y(-1). False when the solve failed.
bool shear_head_system(const PassConstants& c, HeadDeflections& d) {
    auto& m = model();
    auto& head = m.head;
    auto& hs = head_system();
    auto& a = hs.matrix;
    auto& rhs = hs.rhs;
    const double h = c.h, h2 = c.h2, h3 = c.h3;
    const double r1 = m.nodes.EIAtNode(1);
    const auto type = static_cast<HeadCondition>(head.i_Type_BC);
    const double cc = 2.0 - c.ph2 / r1;
    a.fill(0.0);
    // shear: y(3) - c y(2) + c y(0) - y(-1) = 2 V h^3 / R(1)
    at(a, 1, 1) = 1.0;
    at(a, 1, 2) = -cc;
    at(a, 1, 4) = cc;
    at(a, 1, 5) = -1.0;
    rhs(1) = 2.0 * head.rd_Head_V * h3 / r1;
    recursion_row(2, 1, 3);
    recursion_row(3, 2, 2);
    // second head condition
    if (type == HeadCondition::ShearMoment) {  // moment: y(2) - 2y(1) + y(0) = M h^2 / R(1)
        moment_row(4, 2, head.rd_Head_M * h2 / r1);
    } else if (type == HeadCondition::ShearSlope) {  // slope: y(2) - y(0) = 2 h S
        at(a, 4, 2) = 1.0;
        at(a, 4, 4) = -1.0;
        rhs(4) = 2.0 * h * head.rd_Head_S;
    } else {  // rotational restraint, M = Rr S
        const double t = h * head.rd_Head_R / (2.0 * r1);
        at(a, 4, 2) = 1.0 - t;
        at(a, 4, 3) = -2.0;
        at(a, 4, 4) = 1.0 + t;
        rhs(4) = 0.0;
    }
    recursion_row(5, 3, 1);
    return solve_head(5, 2, d);
}

// Head type 4 (deflection and moment): four equations for y(2), y(1), y(0),
// y(-1). Only the upper left 4 x 4 block and four right-hand sides are set.
// False when the solve failed.
bool deflection_moment_head_system(const PassConstants& c, HeadDeflections& d) {
    auto& m = model();
    auto& hs = head_system();
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) at(hs.matrix, i, j) = 0.0;
    moment_row(1, 1, m.head.rd_Head_M * c.h2 / m.nodes.EIAtNode(1));
    at(hs.matrix, 2, 2) = 1.0;  // deflection
    hs.rhs(2) = m.head.rd_Head_y;
    recursion_row(3, 1, 2);
    recursion_row(4, 2, 1);
    return solve_head(4, 1, d);
}

// The pile-head system closing the recursion with the two conditions of the
// load type. A type outside 1..5 leaves `d` as it came. False when the solve
// failed (nothing is then stored).
bool head_system_deflections(const PassConstants& c, HeadDeflections& d) {
    const auto& head = model().head;
    const auto type = static_cast<HeadCondition>(head.i_Type_BC);
    if (type == HeadCondition::ShearMoment || type == HeadCondition::ShearSlope || type == HeadCondition::ShearRotStiffness)
        return shear_head_system(c, d);
    if (type == HeadCondition::DeflectionMoment) return deflection_moment_head_system(c, d);
    if (type == HeadCondition::DeflectionSlope) {  // deflection and slope: closed form
        const auto& cf = coefficients();
        const double h = c.h;
        const double yt = head.rd_Head_y, s = head.rd_Head_S;
        d.y1 = yt;
        d.y2 = (cf.C(2) + cf.D(2) + cf.E(2) * yt + 2.0 * h * s * cf.A(2)) / (1.0 + cf.A(2));
        d.y0 = d.y2 - 2.0 * h * s;
        d.ym1 = (cf.E(1) * d.y0 + cf.C(1) + cf.D(1) - d.y1) / cf.A(1);
    }
    return true;
}

// Deflections of nodes 3..n from the head down, and the largest change of
// deflection against the last pass (y_old_1, y_old_2 at the head); a largest
// change at the head is reported at node 2, of equal changes the upper wins.
void back_substitution(const PassConstants& c, double y_old_1, double y_old_2) {
    auto& m = model();
    auto& solver = m.solver;
    auto& y = m.nodes.YAtNode;
    const auto& cf = coefficients();
    const double change_1 = std::fabs(y_old_1 - y(1));
    const double change_2 = std::fabs(y_old_2 - y(2));
    double dymax = change_1 > change_2 ? change_1 : change_2;
    bool not_a_number = std::isnan(change_1) || std::isnan(change_2);
    int node = 2;
    // y(i-2) and y(i-1) carried from one node to the next
    double y_above_2 = y(1), y_above_1 = y(2);
    for (int i = 3; i <= c.n; ++i) {
        const double y_new = cf.C(i) + cf.D(i) + cf.E(i) * y_above_1 - cf.A(i) * y_above_2;
        const double change = std::fabs(y(i) - y_new);
        y(i) = y_new;
        y_above_2 = y_above_1;
        y_above_1 = y_new;
        if (change > dymax) {
            dymax = change;
            node = i;
        }
        not_a_number = not_a_number || std::isnan(change);
    }
    // A change that is not a number makes dYmax not a number, for the loop's test.
    if (not_a_number) dymax = std::nan("");
    solver.dYmax = dymax;
    solver.i_Node_dYmax = node;
    solver.rd_Delta_dYmax = std::fabs(dymax - solver.rd_dYmax_Previous);
    solver.rd_dYmax_Previous = dymax;
}

}  // namespace

void Solve_Pile_Deflections(int iteration) {
    auto& m = model();
    auto& solver = m.solver;
    auto& head = m.head;
    auto& R = m.nodes.EIAtNode;
    auto& y = m.nodes.YAtNode;

    const double h = m.grid.rd_Increment_Length;
    const double h2 = h * h;
    const PassConstants c{m.grid.i_Number_of_Nodes, h, h2, h2 * h, h2 * h2, head.rd_Axial_Load * h2};
    const int n = c.n;

    // The head increment takes the stiffness of the head.
    R(2) = R(1);
    if (iteration == 1) solver.rd_dYmax_Previous = 0.0;
    const double y_old_1 = y(1);
    const double y_old_2 = y(2);

    // Tip shear from the tip deflection of the previous pass.
    const double vt = tip_shear(y(n), head.rd_Tip_Shear);
    head.rd_Tip_Shear = vt;

    recursion_coefficients(c, vt);

    HeadDeflections d{y(2), y(1), solver.rd_Y_Above_Head_1, solver.rd_Y_Above_Head_2};
    if (!head_system_deflections(c, d)) return;
    y(1) = d.y1;
    y(2) = d.y2;
    solver.rd_Y_Above_Head_1 = d.y0;
    solver.rd_Y_Above_Head_2 = d.ym1;

    back_substitution(c, y_old_1, y_old_2);

    // The node below the tip, on the straight line of zero moment.
    y(n + 1) = 2.0 * y(n) - y(n - 1);
}

}  // namespace qorel
