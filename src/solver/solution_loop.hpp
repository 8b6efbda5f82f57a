// The convergence loop of the nonlinear pile solution, shared by the load cases
// and the special analyses: solver pass, failure tests, convergence test, new
// soil moduli and new bending stiffness, until the largest change of nodal
// deflection is within the tolerance. The callers choose their failure rules.
#pragma once

namespace qorel {

// How a solution ended.
enum class SolutionEnd {
    Converged,         // dYmax within the tolerance after more than 5 passes
    ExcessDeflection,  // head deflection at or beyond the deflection limit
    IterationLimit,    // the pass count passed the iteration limit
    NotANumber,        // head deflection or dYmax not a number
    ErrorStatus,       // the solver, a p-y model or the stiffness update set the run status
};

// When the bending stiffness of the nonlinear sections is read again at the
// thrust of the solution.
enum class StiffnessRule {
    WhenAnalysisComputesEI,  // the load cases: only in runs whose analysis type computes EI
    WhenAnySectionNonlinear, // the special analyses: only when a node lies in a nonlinear section
};

// Per-pass reporting of a solution (the load cases' iteration lines).
class PassReport {
public:
    // Called after every pass whose deflections passed the not-a-number test.
    virtual void after_pass(int iteration) = 0;

protected:
    ~PassReport() = default;
};

// The failure rules of one solution, given with designated fields. The
// defaults are the rules of the special analyses: a converged solution is
// accepted whatever its head deflection, the bending stiffness is read again
// when a node lies in a nonlinear section, and no pass is reported.
struct ConvergenceRules {
    int excess_after_passes = 10;        // an unconverged head deflection at or beyond the limit fails after this many passes
    bool test_not_a_number = true;       // a head deflection or dYmax that is not a number ends the solution
    bool excess_when_converged = false;  // a converged head deflection at or beyond the limit fails as well
    StiffnessRule stiffness = StiffnessRule::WhenAnySectionNonlinear;
    PassReport* report = nullptr;        // per-pass reporting, or none
};

// Passes of one solution with the node grid, loads, head condition and
// starting moduli set up. Every pass starts with the maxima along the pile
// cleared. `passes` receives the count of the last pass (limit + 1, and at
// least 1, at the iteration limit).
SolutionEnd Iterate_Pile_Solution(const ConvergenceRules& rules, int& passes);

// Bending stiffness of the nonlinear sections at the axial load P (lbs|kN): the
// thrust level of P' (kips|kN) and Update_Nonlinear_EI, when `rule` asks for it.
// Without any thrust level there is no curve to read and the section stiffness
// stays. False when the run status was set.
[[nodiscard]] bool Update_Bending_Stiffness(double axial, StiffnessRule rule);

}  // namespace qorel
