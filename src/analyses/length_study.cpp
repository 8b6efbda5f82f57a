// Pile-head deflection against pile length. The converged load case is solved
// again on piles shortened in steps of 5 % of the length; where the head
// deflection starts to grow the pile has become too short to be fixed in the
// soil. Lengths reaching less than 5 % of the full length below the ground are
// skipped; the first trial that fails ends the study.
#include "analyses/length_study.hpp"

#include <cmath>
#include <string>

#include "analyses/special_solution.hpp"
#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/node_depths.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "soil/py_dispatch.hpp"
#include "solver/load_case_loop.hpp"
#include "solver/nodal_response.hpp"
#include "solver/solution_loop.hpp"

namespace qorel {

namespace {

const std::string kDashes80(80, '-');

// Writes the head condition as it was input. What the two loads mean depends on the condition
// type: load 1 is a shear for types 1 to 3 and a deflection for types 4 and 5, while load 2 is a
// moment, a slope or a rotational stiffness. A type outside these five gets the axial load line
// alone.
void head_condition_lines(int lc) {
    auto& m = model();
    auto& rep = report();
    const auto& cases = m.load_cases;
    const std::string force = fmt::trim(m.units.c_Unit_Force), length = fmt::trim(m.units.c_Unit_Length);
    // The unit names are trimmed before they are joined, so that padding does not end up inside
    // the moment unit.
    const std::string moment = length + fmt::trim(m.units.c_Dash) + force;
    const double l1 = cases.LoadCase_Load1(lc), l2 = cases.LoadCase_Load2(lc);
    switch (static_cast<HeadCondition>(cases.i_LoadCase_Type_BC(lc))) {
        case HeadCondition::ShearMoment:
            rep.line("Boundary Condition Type 1, Shear and Moment");
            rep.empty();
            rep.text("Shear      = ").fixed(l1, 15, 0).text(" ").text(force).end_line();
            rep.text("Moment     = ").fixed(l2, 15, 0).text(" ").text(moment).end_line();
            break;
        case HeadCondition::ShearSlope:
            rep.line("Boundary Condition Type 2, Shear and Slope");
            rep.empty();
            rep.text("Shear      = ").fixed(l1, 15, 0).text(" ").text(force).end_line();
            rep.text("Slope      = ").fixed(l2, 15, 5).end_line();
            break;
        case HeadCondition::ShearRotStiffness:
            rep.line("Boundary Condition Type 3, Shear and Rotational Restraint");
            rep.empty();
            rep.text("Shear      = ").fixed(l1, 15, 0).text(" ").text(force).end_line();
            rep.text("Rot. Rest. = ").sci(l2, 15, 7).text(" ").text(moment).text("/Radian").end_line();
            break;
        case HeadCondition::DeflectionMoment:
            rep.line("Boundary Condition Type 4, Deflection and Moment");
            rep.empty();
            rep.text("Deflection = ").fixed(l1, 15, 5).text(" ").text(length).end_line();
            rep.text("Moment     = ").fixed(l2, 15, 0).text(" ").text(moment).end_line();
            break;
        case HeadCondition::DeflectionSlope:
            rep.line("Boundary Condition Type 5, Deflection and Slope");
            rep.empty();
            rep.text("Deflection = ").fixed(l1, 15, 5).text(" ").text(length).end_line();
            rep.text("Slope      = ").fixed(l2, 15, 5).end_line();
            break;
        default:
            break;
    }
    rep.text("Axial Load = ").fixed(cases.LoadCase_AxialLoad(lc), 15, 0).text(" ").text(force).end_line();
}

// Writes the curve of one load case to the report and the plot file. Only the number of points is
// kept by load case; the lengths, deflections, moments and shears are indexed by point alone, so
// they must be written before the study of another case overwrites them.
void write_study(int lc) {
    auto& m = model();
    auto& st = m.length_study;
    auto& rep = report();
    auto& pl = plot();
    const bool us = us_customary_units();
    rep.empty(2);
    rep.line(kDashes80);
    rep.blank(12).text("Pile-head Deflection vs. Pile Length for Load Case ").int0(lc).end_line();
    rep.line(kDashes80);
    rep.empty();
    head_condition_lines(lc);
    const int points = st.i_Num_Length_Points(lc);
    if (points == 0) {
        rep.empty(2);
        rep.line("No computations for top deflection vs. pile length were successful for this load case.");
        rep.empty();
        rep.line("Results of last two iterations:");
        rep.empty();
        // The plot file gets a count of 0 even when there is no curve, so the load case still has
        // its count record.
        pl.integer(0, 5).col(105).text("Line 11b: Num. points on Ytop vs. pile length curve for load case ").int0(lc).end_line();
        return;
    }
    rep.empty(2);
    rep.line("    Pile       Pile Head       Maximum       Maximum");
    rep.line("   Length      Deflection      Moment         Shear ");
    rep.line(us ? "    feet         inches        ln-lbs          lbs " : "   meters        meters         kN-m           kN  ");
    rep.line("------------  ------------  ------------  ------------");
    for (int p = 1; p <= points; ++p) {
        // Only the report converts the length to feet: a 1200 in pile reads 100 here and 1200 in
        // the plot records below. Metric lengths are written as stored in both.
        Write_Real_Auto_Format(us ? st.LengthStudyPileLength(p) / 12.0 : st.LengthStudyPileLength(p), 11);
        Write_Real_Auto_Format(st.LengthStudyYtop(p), 14);
        Write_Real_Auto_Format(st.LengthStudyMaxM(p), 14);
        Write_Real_Auto_Format(st.LengthStudyMaxV(p), 14);
        End_Report_Line();
    }
    pl.integer(points, 5).col(105).text("Line 11a: Num. points on Ytop vs. pile length curve for load case ").int0(lc).end_line();
    for (int p = 1; p <= points; ++p) {
        pl.sci(st.LengthStudyPileLength(p), 15, 7).sci(st.LengthStudyYtop(p), 15, 7).sci(st.LengthStudyMaxM(p), 15, 7);
        pl.sci(st.LengthStudyMaxV(p), 15, 7).col(105);
        pl.text(us ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                   : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)").end_line();
    }
}

}  // namespace

// Solves the load case on up to 20 trial lengths, each with its own node grid, and keeps one point
// for each accepted solution. An error status returns at once, with no table written and the trial
// length still in the model; the other ways out of the loop reach the output and put the pile
// length and node depths back.
void Compute_Deflection_vs_Pile_Length(int& lc) {
    auto& m = model();
    auto& o = m.options;
    auto& st = m.length_study;
    auto& nodes = m.nodes;
    // Length and increment count are saved here because the trials overwrite the pile length and
    // the grid, and both are needed again at the end.
    const double L = m.pile.PileLength;
    const int n = m.pile.i_Number_of_Increments;
    // The least length below the ground that a trial must have; it equals one step of the study.
    const double d0 = 0.05 * L;
    // Stands ahead of the line that overwrites the number of load cases with 20. Nothing else in
    // this function puts the count back, whichever return is taken.
    const LoadCaseCountKeeper keep_count;
    o.b_PrintPYCurves = false;
    o.b_PrintSummaryOnly = false;
    m.load_cases.i_Number_of_Load_Cases = 20;
    st.i_Num_Length_Points(lc) = 0;
    // Soil movement of the case's own profile, or the common profile (never a profile past the table).
    int movement = -1;
    // Without either option the index stays -1. The common profile, index 0, is tested last and so
    // wins if both options are set.
    if (o.b_UseSoilMovement_ALL && lc <= 100) movement = lc;
    if (o.b_UseSoilMovement_ONE) movement = 0;
    const auto& cases = m.load_cases;

    for (int c = 1; c <= 20; ++c) {
        // Each trial starts from rest, not from the loads and deflected shape of the longer pile
        // before it.
        nodes.QAtNode.fill(0.0);
        nodes.YAtNode.fill(0.0);
        m.head.rd_Tip_Shear = 0.0;
        // Lc = (1 - 0.05 (c - 1)) L, each length from L itself (no accumulated subtraction)
        const double Lc = (1.0 - 0.05 * (c - 1)) * L;
        // With L = 1200 in and the ground 130 in below the head, a trial needs at least 190 in: c
        // = 17 (240 in) is solved, c = 18 (180 in) and the shorter ones are passed over.
        if (m.site.XGroundSurface + d0 > Lc) continue;
        m.pile.PileLength = Lc;
        Rebuild_Special_Node_Grid(Lc, true, movement);
        msg().text("Computing lateral response of pile for load case number ").int0(lc).text(", trial length ").int0(c).end_line();
        if (!Start_Special_Solution()) return;
        // The soil values kept at the nodes belong to the previous grid, so each length needs a
        // first pass that computes them anew, after the grid is rebuilt.
        int first = 1;
        Compute_py_All_Layers(first);
        if (m.status.i_Run_Status > 0) return;
        // The head condition goes in before the EI update, which takes the axial load from the
        // head data.
        Set_Pile_Head_Condition(cases.i_LoadCase_Type_BC(lc), cases.LoadCase_Load1(lc), cases.LoadCase_Load2(lc),
                                   cases.LoadCase_AxialLoad(lc));
        if (!Update_Special_EI(m.head.rd_Axial_Load)) return;

        int passes = 0;
        const SolutionEnd end =
            Iterate_Pile_Solution(ConvergenceRules{.excess_after_passes = 10, .test_not_a_number = false}, passes);
        // The outcomes differ in weight: an error abandons the study without output, a trial that
        // does not converge ends it but keeps the points found so far, and a converged trial that
        // is not acceptable is left out while shorter lengths are still tried.
        if (end == SolutionEnd::ErrorStatus) return;
        if (end != SolutionEnd::Converged) break;  // the first failed trial ends the study
        if (!Special_Point_Acceptable()) continue;

        // Points are numbered without gaps, so p can fall behind c: if trial 2 is rejected, trial
        // 3 becomes point 2.
        const int p = ++st.i_Num_Length_Points(lc);
        m.balance.rd_Max_Moment_Imbalance = 0.0;
        m.balance.rd_Max_Force_Imbalance = 0.0;
        st.LengthStudyMaxM(p) = 0.0;
        st.LengthStudyMaxV(p) = 0.0;
        for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) {
            // The response holds one node at a time, so moment and shear are compared before the
            // next node replaces them. Moments of 4000 and then -5000 leave -5000 as the maximum,
            // sign included.
            Compute_Nodal_Response(i);
            // signed values of largest magnitude; of equal magnitudes the shallowest node
            if (std::fabs(m.response.rd_Node_M) > std::fabs(st.LengthStudyMaxM(p))) st.LengthStudyMaxM(p) = m.response.rd_Node_M;
            if (std::fabs(m.response.rd_Node_V) > std::fabs(st.LengthStudyMaxV(p))) st.LengthStudyMaxV(p) = m.response.rd_Node_V;
        }
        // The length is taken from the depth of the last node, so the point shows the pile as the
        // grid had it.
        st.LengthStudyPileLength(p) = m.grid.XNode(m.grid.i_Number_of_Nodes);
        st.LengthStudyYtop(p) = nodes.YAtNode(1);
    }
    // Also reached after a failed trial, with the points gathered before it; if the first trial
    // failed there are none, and the message for an empty curve is written.
    write_study(lc);
    // The node depths and increment of the run's pile length again.
    Set_Node_Depths(L, n, true);
    m.pile.PileLength = L;
    o.b_PrintSummaryOnly = false;
}

}  // namespace qorel
