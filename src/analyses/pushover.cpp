// Pushover analysis. The pile head is displaced to prescribed lateral
// deflections, free to rotate (pinned: zero moment) or held against rotation
// (fixed: zero slope), and each step is a full nonlinear p-y solution. The head
// shear against the head deflection is the pushover curve of the pile; the
// largest moment and shear along the pile and their depths go with each point.
#include "analyses/pushover.hpp"

#include <cmath>
#include <string>

#include "analyses/special_solution.hpp"
#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "solver/nodal_response.hpp"
#include "solver/solution_loop.hpp"

namespace qorel {

namespace {

// Columns of the result table in printing order; the narrow report stops
// after the largest shear.
enum class Column : int { PointNumber = 1, HeadFixity, HeadDeflection, HeadShear, MaxMoment, MaxShear, DepthMaxMoment, DepthMaxShear };

// Heading cells of the result table, rows 1, 2, 3 (US customary) and 4 (SI).
const char* const kHeading[8][4] = {
    {"Pushover  ", "  Point   ", " Number   ", " Number   "},
    {" Pile-head", "  Fixity  ", " Condition", " Condition"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    "},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)"},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) "},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  "},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  "},
};

// The cast accepts whatever integer the input holds, since an enum with a fixed underlying type
// can carry values outside its names. Switches over the result therefore need a path for an
// unknown code.
PushoverHead head_fixity() { return static_cast<PushoverHead>(model().pushover.i_Pushover_BC); }

// As with the fixity, an unlisted code passes through the cast. fn_Pushover_Deflection then uses
// equal steps, while Write_Pushover_Results prints no sentence for it.
StepDistribution distribution() { return static_cast<StepDistribution>(model().pushover.i_Pushover_Distribution); }

// Steps of the analysis: n, or 2n with both head conditions. A head-condition
// code outside 0..2 names neither fixity and gives no step, so that "Line 16"
// never counts steps that no table row and no "Line 17" record follow.
int step_count() {
    // The input gives the steps for one head condition, so n = 5 with both conditions makes 10
    // cases.
    const int n = model().pushover.i_Num_Pushover_Steps;
    switch (head_fixity()) {
        case PushoverHead::Pinned:
        case PushoverHead::Fixed: return n;
        case PushoverHead::PinnedAndFixed: return 2 * n;
    }
    return 0;
}

void table_row(int k, bool fixed_head, int columns, int gap, bool us) {
    auto& m = model();
    auto& st = m.pushover_steps;
    auto& rep = report();
    // Applies to the two depth columns of the report: a depth of 90 inches prints as 7.5 feet, and
    // a depth in meters is left as it is.
    const double depth_scale = us ? 12.0 : 1.0;
    for (int c = 1; c <= columns; ++c) {
        // The gap goes before each column but the first, so that the row lines up with the heading
        // and has no trailing gap.
        if (c > 1) Write_Blanks(gap);
        switch (static_cast<Column>(c)) {
            // Five digits and three blanks fill the 8 characters that the heading gives this
            // column; the other columns are 10 wide.
            case Column::PointNumber: Write_Integer(k, 5); Write_Blanks(3); break;
            case Column::HeadFixity: rep.text(fixed_head ? "Fixed-head" : " Pin-head "); break;
            case Column::HeadDeflection: Write_Real_Auto_Format(st.PushoverTopY(k), 10); break;
            case Column::HeadShear: Write_Real_Auto_Format(st.PushoverTopV(k), 10); break;
            case Column::MaxMoment: Write_Real_Auto_Format(st.PushoverMaxM(k), 10); break;
            case Column::MaxShear: Write_Real_Auto_Format(st.PushoverMaxV(k), 10); break;
            case Column::DepthMaxMoment: Write_Real_Auto_Format(st.PushoverXMaxM(k) / depth_scale, 10); break;
            case Column::DepthMaxShear: Write_Real_Auto_Format(st.PushoverXMaxV(k) / depth_scale, 10); break;
        }
    }
    End_Report_Line();
    auto& pl = plot();
    pl.integer(k, 5).integer(m.load_cases.i_LoadCase_Type_BC(k), 5);
    pl.sci(st.PushoverTopY(k), 15, 7).sci(st.PushoverTopV(k), 15, 7).sci(st.PushoverMaxM(k), 15, 7);
    pl.sci(st.PushoverMaxV(k), 15, 7).sci(st.PushoverXMaxM(k), 15, 7).sci(st.PushoverXMaxV(k), 15, 7);
    pl.col(105).text(us ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft"
                        : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)");
    pl.end_line();
}

}  // namespace

// Here k counts within one head condition, 1 to n, and not over the combined cases;
// Pushover_Analysis folds its case number back before the call.
double fn_Pushover_Deflection(int k, int n) {
    const auto& p = model().pushover;
    const double ymin = p.rd_Pushover_Min_Deflection, ymax = p.rd_Pushover_Max_Deflection;
    // Tested before the single-step rule, so a lone user step takes its own listed deflection and
    // not the minimum.
    if (distribution() == StepDistribution::UserDeflections) return p.PushoverUserDeflection(k);
    // Besides giving the first step, this keeps n = 1 away from the divisions below, where
    // log10(1) and n - 1 are both zero.
    if (k == 1 || n <= 1) return ymin;
    // The fraction of the range is log k / log n, so the steps crowd toward the maximum: with n =
    // 100, step 10 is already halfway and step 100 reaches ymax.
    if (distribution() == StepDistribution::Logarithmic) return ymin + (ymax - ymin) * std::log10(static_cast<double>(k)) / std::log10(static_cast<double>(n));
    // With a range of 0.1 to 1.1 and n = 5, step 3 gives 0.1 + 2 * 1.0 / 4 = 0.6.
    return ymin + (k - 1) * (ymax - ymin) / (n - 1);
}

// Works in three stages: load-case slots 1 to N are filled, each case is solved and its extremes
// stored, then the results are written. A case that fails ends the analysis at once, so no table
// or plot record is written for the steps solved before it.
void Pushover_Analysis() {
    auto& m = model();
    auto& o = m.options;
    auto& p = m.pushover;
    auto& st = m.pushover_steps;
    auto& lc = m.load_cases;
    // Both options stay at these values after the return.
    o.b_PrintSummaryOnly = true;
    o.b_PrintPYCurves = false;

    const int n = p.i_Num_Pushover_Steps;
    const int N = step_count();
    for (int k = 1; k <= N; ++k) {
        const int j = k > n ? k - n : k;  // head condition 2 repeats the deflections
        // Pinned cases come first when both conditions run. With n = 5, case 7 is a fixed head at
        // deflection number 2. With one condition k never exceeds n, so the fixity alone decides.
        const bool fixed_head = head_fixity() == PushoverHead::Fixed || k > n;
        lc.i_LoadCase_Type_BC(k) = static_cast<int>(fixed_head ? HeadCondition::DeflectionSlope : HeadCondition::DeflectionMoment);
        lc.LoadCase_Load1(k) = fn_Pushover_Deflection(j, n);
        // One zero serves both conditions: it is the moment for DeflectionMoment and the slope for
        // DeflectionSlope.
        lc.LoadCase_Load2(k) = 0.0;
    }
    st.i_Num_Pinned_Steps = 0;
    st.i_Num_Fixed_Steps = 0;
    // Must be created before the count is overwritten, since its constructor reads the value to
    // restore. It restores the count alone; the slots filled above keep the pushover cases. On the
    // normal path the results are written while the count is still N.
    const LoadCaseCountKeeper keep_count;
    lc.i_Number_of_Load_Cases = N;

    const ConvergenceRules rules{.excess_after_passes = 10, .test_not_a_number = true};
    // Each case starts afresh from zero deflections and starting soil moduli, set by
    // Start_Head_Loaded_Case, and does not continue from the deflected shape of the step before.
    for (int k = 1; k <= N; ++k) {
        msg().text("Computing pile response for pushover case ").int0(k).end_line();
        // The pushover drives the head alone: no distributed load on the pile.
        if (!Start_Head_Loaded_Case(lc.i_LoadCase_Type_BC(k), lc.LoadCase_Load1(k), 0.0, p.rd_Pushover_Axial_Thrust)) return;

        // Filled by the solution loop; the error branches use it for the message arguments and for
        // the choice of wording.
        int passes = 0;
        switch (Iterate_Pile_Solution(rules, passes)) {
            // No error is raised here, unlike in the failure branches below.
            case SolutionEnd::ErrorStatus:
                return;
            case SolutionEnd::NotANumber:
                Raise_Error(ErrorId::RunNotANumberPushover, {passes, k});
                return;
            case SolutionEnd::ExcessDeflection:
            case SolutionEnd::IterationLimit:
                // Runtime Error No. 248, worded by whether the limit was raised to 1000
                Raise_Error(passes < 1000 ? ErrorId::RunPushoverIterationLimit : ErrorId::RunPushoverIterationLimit1000);
                return;
            case SolutionEnd::Converged:
                break;
        }
        // Counted only after convergence. As any failure returns, the two counts add up to N when
        // the results are written, and the writer can use them as row limits.
        if (lc.i_LoadCase_Type_BC(k) == static_cast<int>(HeadCondition::DeflectionMoment))
            ++st.i_Num_Pinned_Steps;
        else
            ++st.i_Num_Fixed_Steps;
        m.balance.rd_Max_Moment_Imbalance = 0.0;
        m.balance.rd_Max_Force_Imbalance = 0.0;
        // maxima of this step only (a previous run's larger values must not stand)
        st.PushoverMaxM(k) = 0.0;
        st.PushoverXMaxM(k) = 0.0;
        st.PushoverMaxV(k) = 0.0;
        st.PushoverXMaxV(k) = 0.0;
        // Compute_Nodal_Response leaves the moment and shear of node i in the shared response
        // state, so they must be read before the next node is computed.
        for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) {
            Compute_Nodal_Response(i);
            const double M = std::fabs(m.response.rd_Node_M), V = std::fabs(m.response.rd_Node_V);
            if (i == 1) {
                // The head shear keeps its sign, whereas the maxima are magnitudes.
                st.PushoverTopY(k) = m.nodes.YAtNode(1);
                st.PushoverTopV(k) = m.response.rd_Node_V;
            }
            // of equal maxima the deeper node wins
            if (M >= st.PushoverMaxM(k)) {
                st.PushoverMaxM(k) = M;
                st.PushoverXMaxM(k) = m.grid.XNode(i);
            }
            if (V >= st.PushoverMaxV(k)) {
                st.PushoverMaxV(k) = V;
                st.PushoverXMaxV(k) = m.grid.XNode(i);
            }
        }
    }
    // Reached once every case has converged, and also when N is 0; the chapter then has its
    // headings but no rows.
    Write_Pushover_Results();
}

void Write_Pushover_Results() {
    auto& m = model();
    if (!m.options.b_ComputePushover) return;
    auto& p = m.pushover;
    auto& st = m.pushover_steps;
    auto& rep = report();
    const bool us = us_customary_units();
    Write_Centered_Heading("Results of Push-over Analysis");
    rep.line("Computation Methods Used for Push-over Analyses:");
    switch (head_fixity()) {
        case PushoverHead::Pinned: rep.line(" - Computations use pinned-head conditions"); break;
        case PushoverHead::Fixed: rep.line(" - Computations use fixed-head conditions"); break;
        case PushoverHead::PinnedAndFixed: rep.line(" - Computations use both pinned-head and fixed-head conditions"); break;
        default: break;
    }
    switch (distribution()) {
        case StepDistribution::Logarithmic: rep.line(" - Computations use a logarithmic distribution of pile-head deflections"); rep.empty(); break;
        case StepDistribution::Arithmetic: rep.line(" - Computations use an arithmetic distribution of pile-head deflections"); rep.empty(); break;
        case StepDistribution::UserDeflections: rep.line(" - Computations use user-defined pile-head deflections"); rep.empty(); break;
        default: break;
    }
    // Prints the steps per head condition: with both conditions and n = 5 this reads 5, although
    // ten rows follow.
    rep.text("Number of push-over steps").col(56).text("= ").integer(p.i_Num_Pushover_Steps, 12).end_line();
    const std::string length = fmt::trim(m.units.c_Unit_Length), force = fmt::trim(m.units.c_Unit_Force);
    rep.text("Minimum pushover deflection").col(56).text("= ").real_auto(p.rd_Pushover_Min_Deflection, 12).text(" ").text(length).end_line();
    rep.text("Maximum pushover deflection").col(56).text("= ").real_auto(p.rd_Pushover_Max_Deflection, 12).text(" ").text(length).end_line();
    rep.text("Axial thrust force for pushover analysis").col(56).text("= ").real_auto(p.rd_Pushover_Axial_Thrust, 12).text(" ").text(force).end_line();
    rep.empty(2);

    const bool narrow = m.options.b_PrintNarrowReport;
    // The enum value doubles as the column count: 6 columns with gaps of 4 make 78 characters, 8
    // columns with gaps of 1 make 85.
    const int columns = static_cast<int>(narrow ? Column::MaxShear : Column::DepthMaxShear);
    const int gap = narrow ? 4 : 1;
    // Two common heading rows, one row of units, then -1 for the dashed rule. Any unit system
    // other than US customary takes the SI row.
    for (int row : {0, 1, us ? 2 : 3, -1}) {
        for (int c = 1; c <= columns; ++c) {
            if (c > 1) rep.blank(gap);
            const int w = static_cast<Column>(c) == Column::PointNumber ? 8 : 10;
            rep.text(row < 0 ? std::string(static_cast<std::size_t>(w), '-') : fmt::text(kHeading[c - 1][row], w));
        }
        rep.end_line();
    }
    plot().integer(st.i_Num_Pinned_Steps, 5).integer(st.i_Num_Fixed_Steps, 5).integer(p.i_Pushover_BC, 5).col(105);
    plot().text("Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type").end_line();
    switch (head_fixity()) {
        case PushoverHead::Pinned:
            for (int k = 1; k <= st.i_Num_Pinned_Steps; ++k) table_row(k, false, columns, gap, us);
            break;
        case PushoverHead::Fixed:
            for (int k = 1; k <= st.i_Num_Fixed_Steps; ++k) table_row(k, true, columns, gap, us);
            break;
        case PushoverHead::PinnedAndFixed:
            for (int k = 1; k <= st.i_Num_Pinned_Steps; ++k) table_row(k, false, columns, gap, us);
            // Fixed-head results lie behind the pinned ones in the same arrays, so the point
            // number runs on: with n = 5, rows 1 to 5 are pinned and 6 to 10 fixed.
            for (int k = st.i_Num_Pinned_Steps + 1; k <= st.i_Num_Pinned_Steps + st.i_Num_Fixed_Steps; ++k) table_row(k, true, columns, gap, us);
            break;
        default:
            break;
    }
}

}  // namespace qorel
