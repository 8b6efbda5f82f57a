// Load-case loop. For every case: the node depths, distributed loads, section
// stiffness, node assignment and soil movements are set up, the soil springs
// start at the starting soil modulus below the ground surface (50000 lb/in2, or
// its exact conversion in kN/m2), and the solver pass is iterated with
// new soil moduli (and bending stiffness) after every pass until the largest
// change of nodal deflection is within the tolerance. A converged case writes
// its results; a case without solution writes its diagnosis and the loop goes
// on with the next case.
#include "solver/load_case_loop.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/run_status.hpp"
#include "core/starting_soil_modulus.hpp"
#include "core/state.hpp"
#include "core/warnings.hpp"
#include "section/section_properties.hpp"
#include "soil/py_dispatch.hpp"
#include "solver/load_case_results.hpp"
#include "solver/lrfd_distributed_loads.hpp"
#include "solver/nodal_loads.hpp"
#include "solver/node_grid.hpp"
#include "solver/solution_loop.hpp"

namespace qorel {

namespace {

const std::string kDashes80(80, '-');

void case_header(int lc) {
    auto& rep = report();
    rep.empty(2);
    rep.line(kDashes80);
    rep.blank(19).text("Lateral Loading Analysis for Load Case Number ").int0(lc).end_line();
    rep.line(kDashes80);
    rep.empty();
}

// New bending stiffness of the nonlinear sections at the thrust of the case, in
// runs whose analysis type computes it. A run without thrust levels has no
// curves to read: its sections keep their elastic stiffness. False when the run
// must end.
bool update_bending_stiffness() {
    return Update_Bending_Stiffness(model().head.rd_Axial_Load, StiffnessRule::WhenAnalysisComputesEI);
}

// Everything a case needs before its first pass: the grid of the run's pile
// length with its loads, sections and layers, the soil movements, the head
// condition, the starting soil moduli and bending stiffness. False when an error
// ends the run.
bool set_up_case(int lc, double run_pile_length) {
    auto& m = model();
    auto& g = m.grid;
    auto& nodes = m.nodes;
    auto& o = m.options;

    // The pile length of the run (a pile-length study may have changed it).
    m.pile.PileLength = run_pile_length;
    m.status.i_Run_Status = 0;
    m.counters.i_DistLoad_Profile = o.b_UseDistributedLoading_ALL ? lc : 0;

    // Node depths, node loads and stiffnesses, sections and layers of
    // the nodes. Only a distributed-load option puts loads on the nodes:
    // profile 0 may hold the points of an earlier run. LRFD runs set the
    // factored loads of the combination below.
    const bool distributed = o.b_UseDistributedLoading_ONE || o.b_UseDistributedLoading_ALL;
    const NodeLoads loads = o.b_UseLRFD ? NodeLoads::Kept : distributed ? NodeLoads::Profile : NodeLoads::None;
    Set_Up_Node_Grid(run_pile_length, m.pile.i_Number_of_Increments, loads, m.counters.i_DistLoad_Profile);
    const int n = g.i_Number_of_Nodes;
    int count = n;

    // LRFD: the distributed loads of the load types at the nodes.
    if (o.b_UseLRFD) Compute_LRFD_Distributed_Loads();

    // Soil movements, none unless a profile of the case gives them.
    nodes.SoilMovementAtNode.fill(0.0);
    if (o.b_UseSoilMovement_ONE && m.soil_movement.i_Num_SoilMovement_Points(0) > 1) {
        int p = 0;
        Interpolate_Soil_Movement_At_Nodes(count, p);
    }
    if (o.b_UseSoilMovement_ALL && m.soil_movement.i_Num_SoilMovement_Points(lc) > 1) {
        int p = lc;
        Interpolate_Soil_Movement_At_Nodes(count, p);
    }

    // A case starts with its own warnings and from zero deflection.
    msg().text("Computing lateral response of pile for load number ").int0(lc).end_line();
    Clear_Warning_Text_Flags();
    nodes.YAtNode.fill(0.0);
    // The imaginary nodes above the head too: the bending stiffness update
    // below reads the head curvature from them, which must not be the
    // previous case's.
    m.solver.rd_Y_Above_Head_1 = 0.0;
    m.solver.rd_Y_Above_Head_2 = 0.0;

    // LRFD: the factored distributed load of the combination.
    if (o.b_UseLRFD) {
        nodes.QAtNode.fill(0.0);
        nodes.Q2AtNode.fill(0.0);
        int c = lc;
        for (int i = 1; i <= n; ++i) {
            nodes.QAtNode(i) = fn_Factored_Distributed_Load_at_Node(i, c);
            nodes.Q2AtNode(i) = nodes.QAtNode(i);
        }
    }

    // Starting soil moduli: none above the ground surface (a node on it, within
    // the boundary tolerance, lies in the first layer).
    for (int i = 1; i <= n; ++i)
        nodes.EsAtNode(i) = above_boundary(g.XNodeVertical(i), m.site.XGroundSurface) ? 0.0 : starting_soil_modulus();
    // Rock layers start from moduli of their own models, top down, with the
    // count of rock layers above kept as the pass over all layers keeps it.
    m.layering.i_NumRockLayersAbove = 0;
    for (int k = 1; k <= m.layers.i_Number_of_Layers; ++k) {
        if (m.layers.i_TopNodeInLayer(k) == 0) continue;
        const auto type = static_cast<SoilType>(m.layers.i_SoilLayer_py_Type(k));
        if (type != SoilType::VuggyLimestone && type != SoilType::MassiveRock) continue;
        Dispatch_py_Model(k, true);
        if (run_failed()) return false;
    }

    // Pile-head condition.
    auto& head = m.head;
    if (o.b_UseLRFD) {
        head.i_Type_BC = static_cast<int>(HeadCondition::ShearMoment);
        head.rd_Axial_Load = m.lrfd_factored.LrfdFactoredAxial(lc);
        head.rd_Head_V = m.lrfd_factored.LrfdFactoredShear(lc);
        head.rd_Head_M = m.lrfd_factored.LrfdFactoredMoment(lc);
    } else {
        const auto& cases = m.load_cases;
        Set_Pile_Head_Condition(cases.i_LoadCase_Type_BC(lc), cases.LoadCase_Load1(lc), cases.LoadCase_Load2(lc),
                                cases.LoadCase_AxialLoad(lc));
    }
    head.rd_Tip_Shear = 0.0;

    // Bending stiffness of the nonlinear sections at the thrust of the case.
    if (o.i_Iterations_Limit >= 1 && !update_bending_stiffness()) return false;

    // First soil moduli of every layer, with the checks of the first pass.
    int first = 1;
    Compute_py_All_Layers(first);
    return !run_failed();
}

void iteration_line(Channel& ch, std::string_view label, int iteration) {
    const auto& s = model().solver;
    ch.text("Iteration ").int0(iteration).text(",").col(17).text(label).sci(model().nodes.YAtNode(1), 12, 4);
    ch.text(", dYmax =").sci(s.dYmax, 12, 4).text(" at node ").int0(s.i_Node_dYmax);
    ch.text(", Delta dYmax =").sci(s.rd_Delta_dYmax, 12, 4).end_line();
}

// Runtime Error No. 28: a deflection or change of deflection that is not a number.
void not_a_number_block(int lc, int iteration) {
    auto& m = model();
    case_header(lc);
    Raise_Error(std::isnan(m.nodes.YAtNode(1)) ? ErrorId::RunNotANumberHeadDeflection
                                               : ErrorId::RunNotANumberDeflectionChange,
                {iteration});
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) {
        if (std::isnan(m.nodes.YAtNode(i)))
            msg().text("Iteration ").int0(iteration).text(", computed deflection Y is not-a-number at node ").int0(i).end_line();
        if (std::isnan(m.nodes.EsAtNode(i)))
            msg().text("Iteration ").int0(iteration).text(", computed soil modulus Es is not-a-number at node ").int0(i).end_line();
        if (std::isnan(m.nodes.EIAtNode(i)))
            msg().text("Iteration ").int0(iteration).text(", computed EI is not-a-number at node ").int0(i).end_line();
    }
}

// Runtime Error No. 9: the pile-head deflection reached the excess deflection limit.
void excess_deflection_block(int lc) {
    auto& m = model();
    const std::string u = fmt::text(m.units.c_Unit_Length, 3);
    const double y1 = m.nodes.YAtNode(1), limit = m.options.rd_Max_Deflection_Limit;
    case_header(lc);
    Raise_Error(ErrorId::RunExcessDeflection, {y1, limit, u});
}

// The recommendations of Runtime Error No. 10, drawn from the convergence of
// the last iterations: the measures of the last pass, then whether more
// iterations or a larger tolerance may give a solution.
void write_convergence_recommendations(Channel& rep) {
    auto& m = model();
    const auto& s = m.solver;
    const std::string u = fmt::trim_right(m.units.c_Unit_Length);
    const int lim = m.options.i_Iterations_Limit;
    const double d = s.dYmax, dd = s.rd_Delta_dYmax, tol = m.options.rd_Convergence_Tolerance;
    const bool us = us_customary_units();
    const bool si = si_units();

    rep.empty();
    auto value = [&](std::string_view label, double v, int empties) {
        rep.text(label).sci(v, 12, 4).blank(1).text(u).end_line();
        rep.empty(empties);
    };
    value("Maximum change in nodal deflections                      = ", d, 1);
    value("Maximum change in nodal deflections from prior iteration = ", dd, 1);
    value("Minimum change in nodal deflections in all interations   = ", s.rd_Min_dYmax, 1);
    value("Specified convergence tolerance on nodal deflections     = ", tol, 2);
    rep.line(std::string(77, '-'));
    rep.line("         Analysis of Convergence Performance and Recommendations for         ");
    rep.line("         Modification of Iterations Limit and Convergence Tolerance          ");
    rep.line(std::string(77, '-'));
    rep.empty();
    rep.line("The following recommendations are made on the basis of an analysis of ");
    rep.line("convergence performance for the last analysis. ");
    rep.empty();

    auto greater_than = [&]() {
        rep.text("greater than ").sci(d, 12, 4).blank(1).text(u).text(".").end_line();
        rep.empty();
    };
    auto raise_tolerance = [&](bool in_inches, std::string_view last) {
        rep.line("The current value for convergence tolerance is less than the recommended upper limit of ");
        rep.line(in_inches ? "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value "
                           : "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ");
        greater_than();
        rep.line(last);
        rep.empty();
    };

    // e = |Lim + (D - tol) / Dd|; an estimate that is not finite (a constant
    // dYmax gives Dd = 0) cannot be computed.
    const double e = std::fabs(lim + (d - tol) / dd);
    if (!std::isfinite(e)) {
        rep.line("The estimated number of iterations needed to obtain a solution cannot be computed.");
        rep.line("for the current convergence limit values.");
        rep.empty();
        if (us && tol < 0.0001 && lim <= 1000 && d < 0.0001)
            raise_tolerance(true, "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
        if (si && tol < 2.54E-6 && d < 2.54E-6)
            raise_tolerance(false, "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
        return;
    }
    const std::int64_t est = e >= 9.2e18 ? static_cast<std::int64_t>(9.2e18) : static_cast<std::int64_t>(e);
    rep.line("The estimated number of iterations needed to obtain a solution for the current convergence ");
    rep.text("tolerance value is ").int0(est).text(" iterations.").end_line();
    rep.empty();
    auto not_by_criteria = [&]() {
        if (est < 1000 && lim < 1000) {
            rep.line("The analysis of convergence performance found that it is not likely that a ");
            rep.line("solution can be obtained by changing the solution criteria for this problem. ");
            rep.line("However, the maximum number of iterations is less than 1000, so a solution ");
            rep.line("may be obtained by raising the maximum number of iterations to 1000.");
            rep.empty();
        }
        if (lim >= 1000 || est > 1000) {
            rep.line("The analysis of convergence performance found that it is not possible to obtain a ");
            rep.line("solution by changing the solution criteria for this problem. This indicates that  ");
            rep.line("the pile is loaded above its structural and/or geotechnical capacity.");
        }
    };
    if (us) {
        if (tol < 0.0001 && lim <= 1000) {
            if (est < 1000) rep.line("A solution may be possible by increasing the maximum number of iterations to above this value.");
            if (est > 1000) {
                rep.line("The estimated number of iterations required to obtain a solution is greater than 1000, so a ");
                rep.line("solution can only be obtained if the convergence tolerance is increased in value.");
                rep.empty();
            }
            if (d < 0.0001)
                raise_tolerance(true, "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
        }
        if (d >= 0.0001) not_by_criteria();
    } else if (si) {
        if (tol < 2.54E-6) {
            if (est < 1000) rep.line("A solution may be possible by increasing the maximum number of iterations to above this value.");
            if (est > 1000) {
                rep.line("The estimated number of iterations required to obtain a solution is greater than 1,000, so a ");
                rep.line("solution can only be obtained if the convergence tolerance is increased in value.");
                rep.empty();
            }
            if (d < 2.54E-6)
                raise_tolerance(false, "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.");
        }
        if (d >= 2.54E-6) not_by_criteria();
    }
}

}  // namespace

// Runtime Error No. 10: no convergence within the iteration limit, its
// heading from the catalogue and the recommendations after it. The caller
// applies the stop.
void Write_No_Convergence_Block(int lc) {
    case_header(lc);
    Write_Error_Block(ErrorId::RunNoConvergenceHeader, {model().options.i_Iterations_Limit},
                      [](Channel& rep, bool) { write_convergence_recommendations(rep); });
}

namespace {

// The load cases' reporting of every pass: the iteration line to the message
// file, the smallest dYmax of the case (for Runtime Error No. 10), and the
// lines of the last five passes to the report when the limit is near.
class CaseReport final : public PassReport {
public:
    explicit CaseReport(int lc) : lc_(lc) {}

    void after_pass(int it) override {
        auto& m = model();
        auto& s = m.solver;
        const int lim = m.options.i_Iterations_Limit;
        iteration_line(msg(), "Y(top) =", it);
        s.rd_Min_dYmax = it == 1 ? s.dYmax : std::fmin(s.rd_Min_dYmax, s.dYmax);
        if (it <= lim - 5) return;
        if (it == lim - 4) {
            report().empty(2);
            report().text("Analysis Case ").int0(lc_).text(" has failed to converge within ").int0(lim).text(" iterations.").end_line();
            report().empty();
            report().line("The following lines are a few of the results from the last five iterations.");
            report().empty();
        }
        iteration_line(report(), " Y(top) =", it);
    }

private:
    int lc_;
};

// The passes of one case. `iteration` receives the count of the last pass.
// Every case is tested for a not-a-number. Under a head shear (load types 1
// to 3) the head deflection is the solution's own, and a converged one at or
// beyond the limit has no solution either: in a soil that stays linear any
// shear converges, however far it pushes the pile. Under an imposed head
// deflection (types 4 and 5) the deflection is the input, as in the pushover
// and the stiffness matrix: only a solution still unconverged after 10 passes
// is tested against the limit.
LoadCaseOutcome iterate(int lc, int& iteration) {
    CaseReport echo(lc);
    const auto type = static_cast<HeadCondition>(model().head.i_Type_BC);
    const bool deflection_given = type == HeadCondition::DeflectionMoment || type == HeadCondition::DeflectionSlope;
    const ConvergenceRules rules{.excess_after_passes = 10,
                                 .test_not_a_number = true,
                                 .excess_when_converged = !deflection_given,
                                 .stiffness = StiffnessRule::WhenAnalysisComputesEI,
                                 .report = &echo};
    switch (Iterate_Pile_Solution(rules, iteration)) {
        case SolutionEnd::ErrorStatus:
            return LoadCaseOutcome::EndsRun;
        case SolutionEnd::NotANumber:
            not_a_number_block(lc, iteration);
            return LoadCaseOutcome::NoSolution;
        case SolutionEnd::ExcessDeflection:
            excess_deflection_block(lc);
            return LoadCaseOutcome::NoSolution;
        case SolutionEnd::IterationLimit:
            return LoadCaseOutcome::NoSolution;
        case SolutionEnd::Converged:
            break;
    }
    return LoadCaseOutcome::Converged;
}

}  // namespace

int fn_Thrust_Index(double thrust) {
    const auto& list = model().thrusts;
    const int n = list.i_Number_of_Thrusts;
    if (n <= 0) return 0;
    if (thrust <= list.AxialThrust(1)) return 1;
    for (int j = 1; j < n; ++j)
        if (list.AxialThrust(j) <= thrust && thrust < list.AxialThrust(j + 1)) return j;
    if (thrust >= list.AxialThrust(n)) return n;
    return 0;
}

LoadCaseOutcome Solve_Load_Case(int lc, double run_pile_length) {
    auto& m = model();
    m.counters.i_Load_Case = lc;
    if (!set_up_case(lc, run_pile_length)) return LoadCaseOutcome::EndsRun;

    int iteration = 0;
    const LoadCaseOutcome end = iterate(lc, iteration);
    if (end == LoadCaseOutcome::EndsRun) return LoadCaseOutcome::EndsRun;

    if (end == LoadCaseOutcome::Converged) {
        msg().empty();
        msg().text("The convergence criteria have been met for load case ").int0(lc).end_line();
        // The per-section maxima of the case are raised by the results: start from 0.
        for (int s = 1; s <= 20; ++s) {
            m.results.Max_Moment_Section(s, lc) = 0.0;
            m.results.Max_Shear_Section(s, lc) = 0.0;
        }
        Write_Load_Case_Results(lc, iteration, true);
        return LoadCaseOutcome::Converged;
    }

    if (iteration > m.options.i_Iterations_Limit) {
        Write_No_Convergence_Block(lc);
        Apply_Error_Stop(ErrorId::RunNoConvergenceHeader);
        if (m.head.i_Type_BC == static_cast<int>(HeadCondition::DeflectionMoment)) {
            // No results; the status stays until the next case. The summary
            // must not show results of an earlier use of this case slot.
            m.results.i_LoadCase_Completion(lc) = 0;
            return LoadCaseOutcome::NoSolution;
        }
    }
    // A case without solution.
    Raise_Error(ErrorId::RunEndedDueToRuntimeError, {m.status.i_Run_Status - 200});
    m.status.i_Run_Status = 0;
    Write_Load_Case_Results(lc, iteration, false);
    return LoadCaseOutcome::NoSolution;
}

void Set_Pile_Head_Condition(int type, double load1, double load2, double axial) {
    auto& head = model().head;
    head.rd_Tip_Shear = 0.0;
    head.i_Type_BC = type;
    head.rd_Axial_Load = axial;
    switch (static_cast<HeadCondition>(type)) {
        case HeadCondition::ShearMoment: head.rd_Head_V = load1; head.rd_Head_M = load2; break;
        case HeadCondition::ShearSlope: head.rd_Head_V = load1; head.rd_Head_S = load2; break;
        case HeadCondition::ShearRotStiffness: head.rd_Head_V = load1; head.rd_Head_R = load2; break;
        case HeadCondition::DeflectionMoment: head.rd_Head_y = load1; head.rd_Head_M = load2; break;
        case HeadCondition::DeflectionSlope: head.rd_Head_y = load1; head.rd_Head_S = load2; break;
        default: break;
    }
}

}  // namespace qorel
