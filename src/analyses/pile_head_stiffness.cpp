// Pile-head stiffness matrix. The first n cases push the head laterally with its
// rotation held (or, from the loads of load case 1, shear it with zero slope) and
// give K22 = |V/y| and K32 = |M/y|; the second n rotate it with its deflection
// held and give K23 = |V/theta| and K33 = |M/theta|. Each case is a full
// nonlinear p-y solution, so the terms are secant stiffnesses at that load level.
#include "analyses/pile_head_stiffness.hpp"

#include <cmath>
#include <string>

#include "analyses/special_solution.hpp"
#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "core/unit_factors.hpp"
#include "solver/nodal_response.hpp"
#include "solver/solution_loop.hpp"

namespace qorel {

namespace {

const std::string kDashes80(80, '-');

// The largest shear and moment of the stiffness cases when load case 1 has
// none: 10 lb and 1 in-lb, in SI runs their exact conversions in kN and kN-m.
constexpr double kZeroShearSubstitute = 10.0;
constexpr double kZeroMomentSubstitute = 1.0;
constexpr double kZeroShearSubstituteSI = us_to_si(kZeroShearSubstitute, kKilonewtonsPerPound);
constexpr double kZeroMomentSubstituteSI = us_to_si(kZeroMomentSubstitute, kKilonewtonMetresPerInchPound);

// The computational-error note of case k after `passes` passes: at the
// iteration limit Runtime Error No. 45, which ends the run; otherwise the note
// with the head loads of the case.
void computational_error(int k, int passes, bool iteration_limit) {
    const auto& lc = model().load_cases;
    if (iteration_limit)
        Raise_Error(ErrorId::RunStiffnessIterationLimit, {k, passes});
    else
        Raise_Error(ErrorId::RunStiffnessComputation, {k, passes, lc.LoadCase_Load1(k), lc.LoadCase_Load2(k)});
}

// In place of the half of the matrix that load case 1 gives no displacement
// for: the rotational half (K23, K33) or the translational half (K22, K32).
void half_not_computed_note(Channel& ch, bool rotation) {
    ch.empty();
    if (rotation) {
        ch.line("The K[2,3] and K[3,3] stiffnesses were not computed: they are based on the");
        ch.line("pile-head rotation of load case 1, which is zero.");
    } else {
        ch.line("The K[2,2] and K[3,2] stiffnesses were not computed: they are based on the");
        ch.line("pile-head deflection of load case 1, which is zero.");
    }
    ch.empty();
}

// In place of the rows of one half of the matrix that the stage did not
// solve, after it stopped at case `stop`: the whole half (`terms` names its
// stiffnesses) or its cases from `stop` to `last`.
void stopped_note(Channel& ch, const char* terms, int stop, int last, bool whole_half) {
    ch.empty();
    if (whole_half) {
        ch.text("The ").text(terms).text(" stiffnesses were not computed: the computation of the").end_line();
    } else {
        ch.text("Loading steps ").int0(stop).text(" to ").int0(last);
        ch.text(" were not computed: the computation of the").end_line();
    }
    ch.text("stiffness matrix stopped at loading step ").int0(stop).text(".").end_line();
    ch.empty();
}

// Writes the head cases into slots 1..2n.
void generate_cases(int n) {
    auto& m = model();
    auto& kc = m.kmatrix;
    auto& ks = m.kstage;
    auto& lc = m.load_cases;
    const auto method = static_cast<KmatrixMethod>(kc.i_Kmatrix_Method);
    const int dist = kc.i_Kmatrix_Distribution;
    const bool us = us_customary_units();
    double X1 = 0.0, X2 = 0.0;
    int type1 = code_of(HeadCondition::DeflectionSlope), type2 = code_of(HeadCondition::DeflectionSlope);
    if (method == KmatrixMethod::LoadCase1Loads) {
        if (std::fabs(ks.LoadCase1_Saved_V) < 1e-7) ks.LoadCase1_Saved_V = us ? kZeroShearSubstitute : kZeroShearSubstituteSI;
        if (std::fabs(ks.LoadCase1_Saved_M) < 1e-7) ks.LoadCase1_Saved_M = us ? kZeroMomentSubstitute : kZeroMomentSubstituteSI;
        X1 = ks.LoadCase1_Saved_V;
        X2 = ks.LoadCase1_Saved_M;
        type1 = code_of(HeadCondition::ShearSlope);
        type2 = code_of(HeadCondition::DeflectionMoment);
    } else if (method == KmatrixMethod::LoadCase1Displacements) {
        X1 = m.results.LoadCase_Ytop(1);
        X2 = m.results.LoadCase_Rotation(1);
    } else if (method == KmatrixMethod::InputDisplacements) {
        X1 = kc.rd_Kmatrix_Max_Deflection;
        X2 = kc.rd_Kmatrix_Max_Rotation;
    } else {
        return;  // the slots are solved as they stand
    }
    for (int k = 1; k <= n; ++k) {
        // translational case: shear or deflection s(k), slope 0
        lc.i_LoadCase_Type_BC(k) = type1;
        lc.LoadCase_Load1(k) = fn_Kmatrix_Step(X1, n, dist, k);
        lc.LoadCase_Load2(k) = 0.0;
        lc.LoadCase_AxialLoad(k) = ks.LoadCase1_Saved_P;
        // rotational case: deflection 0, moment or slope s(k)
        lc.i_LoadCase_Type_BC(n + k) = type2;
        lc.LoadCase_Load1(n + k) = 0.0;
        lc.LoadCase_Load2(n + k) = fn_Kmatrix_Step(X2, n, dist, k);
        lc.LoadCase_AxialLoad(n + k) = ks.LoadCase1_Saved_P;
    }
}

}  // namespace

double fn_Kmatrix_Step(double X, int n, int distribution, int k) {
    if (distribution == static_cast<int>(StepDistribution::Arithmetic)) return k * X / n;
    // s(1) = X/n, s(k) = s(1) + (X - s(1)) ln k / ln n; a single step is X itself
    if (n <= 1) return X;
    const double s1 = X / n;
    if (k == 1) return s1;
    return s1 + (X - s1) * std::log(static_cast<double>(k)) / std::log(static_cast<double>(n));
}

void Compute_Pile_Head_Stiffness() {
    auto& m = model();
    if (!m.options.b_ComputeKmatrix) return;
    auto& ks = m.kstage;
    auto& res = m.results;
    ks.b_Kmatrix_Not_Solved = false;
    ks.b_Kmatrix_No_Translation = false;
    ks.b_Kmatrix_No_Rotation = false;
    ks.i_Kmatrix_Stop_Case = 0;
    ks.b_Kmatrix_At_Deflection_Limit = false;
    int n = m.kmatrix.i_Num_Kmatrix_Points;
    if (n < 1) {
        ks.i_Kmatrix_Case = 1;
        return;
    }
    if (n > 102) n = 102;  // 2n cases fill the 204 slots at most

    // Displacements of load case 1 are the basis of method 1 only when that case was solved.
    const auto method = static_cast<KmatrixMethod>(m.kmatrix.i_Kmatrix_Method);
    if (method == KmatrixMethod::LoadCase1Displacements && res.i_LoadCase_Completion(1) == 0) {
        ks.b_Kmatrix_Not_Solved = true;
        for (Channel* ch : {&msg(), &report()}) {
            ch->empty();
            ch->line("The pile-head stiffness matrix was not computed: it is based on the displacements");
            ch->line("of load case 1, which has no solution. The stiffness matrix needs a solved load case 1.");
            ch->empty();
        }
        return;
    }
    // A head that load case 1 leaves without deflection and without rotation
    // gives cases of no displacement, whose stiffness terms divide by zero. A
    // displacement the case prescribes as zero is zero, whatever round-off the
    // central difference of a head held at zero slope leaves in its rotation.
    const bool method_1 = method == KmatrixMethod::LoadCase1Displacements;
    const auto& lc1 = m.load_cases;
    const auto head1 = m.options.b_UseLRFD ? HeadCondition::ShearMoment : static_cast<HeadCondition>(lc1.i_LoadCase_Type_BC(1));
    const bool deflection_given = head1 == HeadCondition::DeflectionMoment || head1 == HeadCondition::DeflectionSlope;
    const bool slope_given = head1 == HeadCondition::ShearSlope || head1 == HeadCondition::DeflectionSlope;
    const bool no_deflection = res.LoadCase_Ytop(1) == 0.0 || (deflection_given && lc1.LoadCase_Load1(1) == 0.0);
    const bool no_rotation = res.LoadCase_Rotation(1) == 0.0 || (slope_given && lc1.LoadCase_Load2(1) == 0.0);
    if (method_1 && no_deflection && no_rotation) {
        ks.b_Kmatrix_Not_Solved = true;
        for (Channel* ch : {&msg(), &report()}) {
            ch->empty();
            ch->line("The pile-head stiffness matrix was not computed: it is based on the displacements");
            ch->line("of load case 1, whose pile-head deflection and rotation are both zero. The stiffness");
            ch->line("matrix needs a load case 1 that moves or rotates the pile head.");
            ch->empty();
        }
        return;
    }
    // A head held at zero slope (the usual fixed-head case) or at zero
    // deflection still gives the half of the matrix whose displacement it has:
    // the other half would impose no displacement at all and is not solved.
    ks.b_Kmatrix_No_Translation = method_1 && no_deflection;
    ks.b_Kmatrix_No_Rotation = method_1 && no_rotation;
    if (ks.b_Kmatrix_No_Translation || ks.b_Kmatrix_No_Rotation) half_not_computed_note(msg(), ks.b_Kmatrix_No_Rotation);
    // Method 0 takes the shear and moment of load case 1; a case of another load
    // type gives them by its solution (its Load 1 and Load 2 are no shear and moment).
    if (method == KmatrixMethod::LoadCase1Loads && m.options.b_UseLRFD == false) {
        const int type = m.load_cases.i_LoadCase_Type_BC(1);
        if (code_between(type, HeadCondition::ShearSlope, HeadCondition::DeflectionSlope)) {
            ks.LoadCase1_Saved_V = res.i_LoadCase_Completion(1) != 0 ? res.Kmatrix_Vtop(1) : 0.0;
            ks.LoadCase1_Saved_M = res.i_LoadCase_Completion(1) != 0 ? res.Kmatrix_Mtop(1) : 0.0;
        }
    }
    generate_cases(n);
    // A case the stage does not reach shows no stiffness (0/0), never the values
    // an ordinary load case left in these slots.
    for (int k = 1; k <= 2 * n; ++k) {
        res.Kmatrix_Ytop(k) = 0.0;
        res.Kmatrix_Theta(k) = 0.0;
        res.Kmatrix_Vtop(k) = 0.0;
        res.Kmatrix_Mtop(k) = 0.0;
    }

    const LoadCaseCountKeeper keep_count;
    m.load_cases.i_Number_of_Load_Cases = 2 * n;
    const ConvergenceRules rules{.excess_after_passes = 5, .test_not_a_number = true};
    auto& lc = m.load_cases;
    for (int k = 1; k <= 2 * n; ++k) {
        if (k <= n ? ks.b_Kmatrix_No_Translation : ks.b_Kmatrix_No_Rotation) continue;
        ks.i_Kmatrix_Case = k;
        msg().text("Computing pile response for pile-head stiffness matrix case ").int0(k).end_line();
        // Until the case is solved, the stage stops at it when it returns:
        // the report prints the cases before it and no other.
        ks.i_Kmatrix_Stop_Case = k;
        // The stiffness cases carry head loads only: no distributed load.
        if (!Start_Head_Loaded_Case(lc.i_LoadCase_Type_BC(k), lc.LoadCase_Load1(k), lc.LoadCase_Load2(k), lc.LoadCase_AxialLoad(k)))
            return;

        int passes = 0;
        switch (Iterate_Pile_Solution(rules, passes)) {
            case SolutionEnd::ErrorStatus:
                return;
            case SolutionEnd::NotANumber:
                Raise_Error(ErrorId::RunNotANumberStiffness, {passes});
                return;
            case SolutionEnd::ExcessDeflection:
                // No error status (the later stages still run), but a case
                // without solution: the run returns as one with a load case
                // without solution.
                computational_error(k, passes, false);
                ks.b_Kmatrix_At_Deflection_Limit = true;
                return;
            case SolutionEnd::IterationLimit:
                computational_error(k, passes, true);
                return;
            case SolutionEnd::Converged:
                break;
        }
        Compute_Nodal_Response(1);
        res.Kmatrix_Ytop(k) = m.nodes.YAtNode(1);
        res.Kmatrix_Theta(k) = m.response.rd_Head_Slope;
        res.Kmatrix_Vtop(k) = m.nodes.VAtNode(1);
        res.Kmatrix_Mtop(k) = m.nodes.MAtNode(1);
        auto& ch = msg();
        ch.text("   i_Type_BC             = ").integer(m.head.i_Type_BC, 12).end_line();
        ch.text("   Pile-head deflection  = ").sci(res.Kmatrix_Ytop(k), 12, 3).end_line();
        ch.text("   Pile-head moment      = ").sci(res.Kmatrix_Mtop(k), 12, 3).end_line();
        ch.text("   Pile-head shear force = ").sci(res.Kmatrix_Vtop(k), 12, 3).end_line();
        ch.text("   Pile-head rotation    = ").sci(res.Kmatrix_Theta(k), 12, 3).end_line();
    }
    ks.i_Kmatrix_Stop_Case = 0;
}

void Write_Pile_Head_Stiffness() {
    auto& m = model();
    auto& ks = m.kstage;
    auto& res = m.results;
    auto& pl = plot();
    const int n = m.kmatrix.i_Num_Kmatrix_Points;
    if (ks.b_Kmatrix_Not_Solved) {
        // nothing computed: the plot file still gets its record with 0 values
        pl.integer(0, 5).col(105).text("Line 14: Number of stiffness matrix K-values computed").end_line();
        return;
    }
    // The terms of a half that was not computed are 0 (so are its head
    // reactions and displacements): the plot record has no other value for them.
    const bool translation = !ks.b_Kmatrix_No_Translation, rotation = !ks.b_Kmatrix_No_Rotation;
    // A stage that stopped at a case solved only the cases before it: no
    // other case is a result, in the report or in the plot file.
    const int stop = ks.i_Kmatrix_Stop_Case;
    auto solved = [&](int k) { return stop == 0 || k < stop; };
    for (int k = 1; k <= n; ++k) {
        const bool terms = translation && solved(k);
        ks.Kmatrix_K22(k) = terms ? std::fabs(res.Kmatrix_Vtop(k) / res.Kmatrix_Ytop(k)) : 0.0;
        ks.Kmatrix_K32(k) = terms ? std::fabs(res.Kmatrix_Mtop(k) / res.Kmatrix_Ytop(k)) : 0.0;
    }
    for (int k = n + 1; k <= 2 * n; ++k) {
        const bool terms = rotation && solved(k);
        ks.Kmatrix_K23(k) = terms ? std::fabs(res.Kmatrix_Vtop(k) / res.Kmatrix_Theta(k)) : 0.0;
        ks.Kmatrix_K33(k) = terms ? std::fabs(res.Kmatrix_Mtop(k) / res.Kmatrix_Theta(k)) : 0.0;
    }
    // Rows solved in each half, and the plot records: record j pairs the j-th
    // case of each half, so it stands only when both were solved (or their
    // half is not computed at all).
    int rows_translation = 0, rows_rotation = 0, records = 0;
    for (int j = 1; j <= n; ++j) {
        if (translation && solved(j)) ++rows_translation;
        if (rotation && solved(n + j)) ++rows_rotation;
        if ((!translation || solved(j)) && (!rotation || solved(n + j))) ++records;
    }
    auto& rep = report();
    const bool us = us_customary_units();
    const auto method = static_cast<KmatrixMethod>(m.kmatrix.i_Kmatrix_Method);
    rep.empty(2);
    rep.line(kDashes80);
    rep.blank(19).text("Computed Pile-head Stiffness Matrix Values").end_line();
    rep.blank(18).text("K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head").end_line();
    rep.line(kDashes80);
    rep.empty();
    if (method == KmatrixMethod::LoadCase1Loads) {
        rep.line("Computations are based on the pile-head loads defined in Load Case 1");
        rep.empty(2);
        rep.line("The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
        rep.line("shear force and rotation (Type 2) pile-head condition. ");
    } else if (method == KmatrixMethod::LoadCase1Displacements || method == KmatrixMethod::InputDisplacements) {
        rep.line(method == KmatrixMethod::LoadCase1Displacements
                     ? "Computations are based on the maximum displacements computed in Load Case 1"
                     : "Computations are based on input pile-head deflection and rotation values.");
        rep.empty(2);
        if (rows_translation > 0) {
            rep.line("The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
            rep.line("and rotation (Type 5) pile-head condition. ");
        }
    }

    pl.integer(records, 5).col(105).text("Line 14: Number of stiffness matrix K-values computed").end_line();
    for (int j = 1; j <= records; ++j) {
        pl.sci(std::fabs(res.Kmatrix_Vtop(j)), 15, 7).sci(std::fabs(res.Kmatrix_Mtop(n + j)), 15, 7);
        pl.sci(ks.Kmatrix_K22(j), 15, 7).sci(ks.Kmatrix_K23(n + j), 15, 7);
        pl.sci(ks.Kmatrix_K32(j), 15, 7).sci(ks.Kmatrix_K33(n + j), 15, 7);
        pl.sci(std::fabs(res.Kmatrix_Ytop(j)), 15, 7).sci(std::fabs(res.Kmatrix_Theta(n + j)), 15, 7);
        pl.text("  Line 15: V, M, K22, K23, K32, K33, ytop, theta").end_line();
    }

    auto row = [&](int k, double k_a, double k_b) {
        Write_Real_Auto_Format(res.Kmatrix_Ytop(k), 13);
        Write_Real_Auto_Format(std::fabs(res.Kmatrix_Theta(k)), 13);
        Write_Real_Auto_Format(std::fabs(res.Kmatrix_Vtop(k)), 13);
        Write_Real_Auto_Format(std::fabs(res.Kmatrix_Mtop(k)), 13);
        Write_Real_Auto_Format(k_a, 13);
        Write_Real_Auto_Format(k_b, 13);
        End_Report_Line();
    };
    const std::string rule = "  -----------  -----------  -----------  -----------  -----------  -----------";
    if (translation && rows_translation == 0) {
        stopped_note(rep, "K[2,2] and K[3,2]", stop, n, true);
    } else if (translation) {
        rep.empty();
        rep.line("  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
        rep.empty();
        rep.line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
        rep.line("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
        rep.line(us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                    : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
        rep.line(rule);
        for (int k = 1; k <= rows_translation; ++k) row(k, ks.Kmatrix_K22(k), ks.Kmatrix_K32(k));
        if (rows_translation < n) stopped_note(rep, "", stop, n, false);
    } else {
        half_not_computed_note(rep, false);
    }

    if (!rotation) {
        half_not_computed_note(rep, true);
        return;
    }
    if (rows_rotation == 0) {
        stopped_note(rep, "K[2,3] and K[3,3]", stop, 2 * n, true);
        return;
    }
    if (method == KmatrixMethod::LoadCase1Loads) {
        rep.empty();
        rep.line("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
        rep.line("and moment (Type 4) pile-head condition. ");
    } else if (method == KmatrixMethod::LoadCase1Displacements || method == KmatrixMethod::InputDisplacements) {
        rep.empty();
        rep.line("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
        rep.line("and rotation (Type 5) pile-head condition. ");
    }
    rep.empty();
    rep.line("  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
    rep.empty();
    rep.line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
    if (us) {
        rep.line("   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
        rep.line("     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
    } else {
        rep.line("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
        rep.line("     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
    }
    rep.line(rule);
    for (int k = n + 1; k <= n + rows_rotation; ++k) row(k, ks.Kmatrix_K23(k), ks.Kmatrix_K33(k));
    if (rows_rotation < n)
        stopped_note(rep, "", stop, 2 * n, false);
    else
        rep.empty();
}

}  // namespace qorel
