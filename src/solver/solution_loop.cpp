// The convergence loop of the nonlinear pile solution. Each pass solves the
// beam-column with the soil moduli and bending stiffness of the last pass, then
// reads new moduli from the p-y curves at the new deflections and new bending
// stiffness at the thrust, until the largest change of nodal deflection is
// within the tolerance. More than five passes are always made, so that a first
// small change is not taken for convergence.
#include "solver/solution_loop.hpp"

#include <cmath>

#include "core/codes.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "soil/py_dispatch.hpp"
#include "solver/load_case_loop.hpp"
#include "solver/nonlinear_ei.hpp"
#include "solver/solver_pass.hpp"

namespace qorel {

namespace {

bool any_nonlinear_section() {
    auto& m = model();
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) {
        const int s = m.node_sections.i_Section_of_Node(i);
        if (s >= 1 && s <= 20 && m.sections(s).i_Section_Type != i_Type_Elastic) return true;
    }
    return false;
}

}  // namespace

bool Update_Bending_Stiffness(double axial, StiffnessRule rule) {
    auto& m = model();
    if (rule == StiffnessRule::WhenAnalysisComputesEI && m.options.i_Analysis_Type < m.codes.i_Analysis_With_EI)
        return true;
    // P' in kips (US customary) or kN, the units of the thrust levels
    double thrust = us_customary_units() ? axial / 1000.0 : axial;
    int t = fn_Thrust_Index(thrust);
    if (t < 1) return true;
    if (rule == StiffnessRule::WhenAnySectionNonlinear && !any_nonlinear_section()) return true;
    Update_Nonlinear_EI(t, thrust);
    return !run_failed();
}

SolutionEnd Iterate_Pile_Solution(const ConvergenceRules& rules, int& passes) {
    auto& m = model();
    auto& o = m.options;
    auto& s = m.solver;
    const int lim = o.i_Iterations_Limit;
    const double tol = o.rd_Convergence_Tolerance;
    passes = 0;
    for (int it = 1; it <= lim; ++it) {
        passes = it;
        m.response.rd_Max_Moment = 0.0;
        m.response.rd_Max_Stress = 0.0;
        m.response.rd_Max_Shear = 0.0;
        Solve_Pile_Deflections(it);
        if (run_failed()) return SolutionEnd::ErrorStatus;
        const double y1 = m.nodes.YAtNode(1);
        if (rules.test_not_a_number && (std::isnan(y1) || std::isnan(s.dYmax))) return SolutionEnd::NotANumber;
        if (rules.report != nullptr) rules.report->after_pass(it);

        // dYmax is a magnitude (or not a number, which neither test passes).
        const bool beyond_limit = std::fabs(y1) >= o.rd_Max_Deflection_Limit;
        if (s.dYmax <= tol && it > 5) {
            // In a soil that stays linear any head shear converges, however
            // far it pushes the pile: the load cases under a shear abandon such
            // a solution too.
            if (rules.excess_when_converged && beyond_limit) return SolutionEnd::ExcessDeflection;
            return SolutionEnd::Converged;
        }
        if (s.dYmax > tol && it > rules.excess_after_passes && beyond_limit) return SolutionEnd::ExcessDeflection;

        // New soil moduli from the p-y model of every layer that holds a node
        // (a later pass: no first-pass checks).
        int next = it + 1;
        Compute_py_All_Layers(next);
        if (run_failed()) return SolutionEnd::ErrorStatus;
        if (!Update_Bending_Stiffness(m.head.rd_Axial_Load, rules.stiffness)) return SolutionEnd::ErrorStatus;
    }
    passes = lim < 1 ? 1 : lim + 1;
    return SolutionEnd::IterationLimit;
}

}  // namespace qorel
