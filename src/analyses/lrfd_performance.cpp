// LRFD performance: for every solved combination and pile section the largest
// developed moment and shear are compared with phi times the nominal capacity.
// Moment capacities of nonlinear sections are interpolated at the thrust P/phi
// of the combination; elastic-plastic sections take their capacity at the
// deciding node. A fraction of 1.0 or more fails.
#include "analyses/lrfd_performance.hpp"

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "core/warnings.hpp"

namespace qorel {

namespace {

// Header texts of the 12-column kinds, lines 1..4, line 5 US, line 5 SI.
struct KindHeader {
    LrfdColumn kind;
    const char* line[6];
};
const KindHeader kHeaders[] = {
    {LrfdColumn::MomentPhi, {"", "Resistance", "  Factor  ", "for Moment", "", ""}},
    {LrfdColumn::MomentCapacity, {" Factored ", "  Moment  ", " Capacity ", "of Section", "  in-lbs  ", "   kN-m   "}},
    {LrfdColumn::MomentDeveloped, {"  Maximum ", "  Moment  ", " Developed", "in Section", "  in-lbs  ", "   kN-m   "}},
    {LrfdColumn::MomentFraction, {"Fact. Mom.", " Fraction ", " Developed", "in Section", "", ""}},
    {LrfdColumn::MomentVerdict, {" Pass/Fail", " for LRFD ", "  Moment  ", "of Section", "", ""}},
    {LrfdColumn::ShearDeveloped, {"  Maximum ", "   Shear  ", " Developed", "in Section", "    lbs   ", "    kN    "}},
    {LrfdColumn::HeadDeflection, {"", " Pile-top ", "Deflection", " Developed", "  inches  ", "  meters  "}},
    {LrfdColumn::HeadRotation, {"", " Pile-top ", " Rotation ", " Developed", "  Radians ", "  Radians "}},
    {LrfdColumn::ShearPhi, {"", "Resistance", "  Factor  ", " for Shear", "", ""}},
    {LrfdColumn::ShearCapacity, {" Factored ", "   Shear  ", " Capacity ", "of Section", "    lbs   ", "    kN    "}},
    {LrfdColumn::ShearFraction, {"Fac. Shear", " Fraction ", " Developed", "in Section", "", ""}},
    {LrfdColumn::ShearVerdict, {" Pass/Fail", " for LRFD ", "   Shear  ", "in Section", "", ""}},
};

// True for a code that names a column.
bool is_column(int code) { return code_between(code, LrfdColumn::CaseNumber, LrfdColumn::ShearVerdict); }

const char* header_text(LrfdColumn kind, int line, bool us) {
    // The case number, section number and combination name have no entry here and would give an
    // empty text; write_header prints their headers itself because their widths differ from the
    // common cell.
    for (const auto& h : kHeaders)
        if (h.kind == kind) return line <= 4 ? h.line[line - 1] : (us ? h.line[4] : h.line[5]);
    return "";
}

// A label of at most 10 characters centred in the cell.
void centred(std::string_view text) { Write_Centered_Label(fmt::text(text, 10), model().settings.i_LRFD_Repeat_2); }

// A resistance factor as F7.2 and 3 blanks, centred like a label (a number: it
// follows the decimal mode of the report).
void centred_factor(double phi) {
    // The two blank runs share the spare width so that the cell comes out at i_LRFD_Repeat_2 for
    // odd and even values. At width 12, spare is 2: 1 blank, 7 for the number, 3 + 1 blanks, 12 in
    // total.
    const int spare = model().settings.i_LRFD_Repeat_2 - 10;
    report().blank((spare + 1) / 2).fixed(phi, 7, 2).blank(3 + spare / 2);
}

// Prints the header line by line across all places, with the same skip and gap rules as
// write_rows. A change to a column's width or to the gap must be made in both, or the rows no
// longer stand under their headers.
void write_header() {
    auto& m = model();
    auto& st = m.settings;
    auto& rep = report();
    const bool us = us_customary_units();
    for (int line = 1; line <= 6; ++line) {
        for (int p = 1; p <= 15; ++p) {
            if (!is_column(st.i_LRFD_Column(p))) continue;
            const auto k = static_cast<LrfdColumn>(st.i_LRFD_Column(p));
            // The gap goes before every printed column except place 1, so no trailing blanks
            // follow the last column.
            if (p > 1) Write_Blanks(st.i_LRFD_Repeat);
            if (k == LrfdColumn::CaseNumber) {
                const char* t[] = {"    ", "Load", "Case", " No.", "    ", "----"};
                rep.text(t[line - 1]);
            } else if (k == LrfdColumn::SectionNumber) {
                const char* t[] = {"       ", "       ", "Section", "  No.  ", "       ", "-------"};
                rep.text(t[line - 1]);
            } else if (k == LrfdColumn::CombinationName) {
                if (line == 4)
                    rep.text("        Name of Load Case Combination        ");
                else if (line == 6)
                    rep.text(std::string(45, '-'));
                else
                    rep.blank(44);
            } else if (line == 6) {
                // Each 12-column kind gets dashes over the full cell, not just the 10 label
                // characters, so the rule spans the numbers printed below it.
                rep.text(std::string(static_cast<std::size_t>(st.i_LRFD_Repeat_2), '-'));
            } else {
                centred(header_text(k, line, us));
            }
        }
        End_Report_Line();
    }
}

// phi N at the thrust P/phi over the levels T(1..n) (P and T in one unit), clamped at both ends:
// phi N(t) + (P - phi T(t)) (N(t+1) - N(t)) / (T(t+1) - T(t))
template <typename LevelOf, typename CapacityOf>
double interpolated_capacity(double phi, double P, int n, LevelOf T, CapacityOf N) {
    // Without levels there is nothing to interpolate; returning here also keeps T(1) and N(1) from
    // being read.
    if (n < 1) return 0.0;
    // Both sides are multiplied by phi instead of dividing P, so the test is the same as P/phi
    // against T. Example with phi 0.9, levels 0 and 100, capacities 1000 and 1200: P = 45 means a
    // thrust of 50, and 0.9 * 1000 + 45 * 200 / 100 = 990, which is 0.9 * 1100.
    if (P <= phi * T(1)) return phi * N(1);
    if (P >= phi * T(n)) return phi * N(n);
    // On reaching step t, P is known to lie above phi T(t), from the clamp or the previous step.
    // The interval taken therefore has T(t+1) greater than T(t) for a positive phi, and repeated
    // levels never lead to a division by zero.
    for (int t = 1; t < n; ++t)
        if (P <= phi * T(t + 1)) return phi * N(t) + (P - phi * T(t)) * (N(t + 1) - N(t)) / (T(t + 1) - T(t));
    // For ordinary numbers the loop has returned by t = n - 1, since P is below phi T(n) there.
    // Only a P that is not a number gets this far.
    return phi * N(n);
}

// Node capacity of a tapered elastic-plastic section: the node of the greatest
// fraction, first of equals, top node included. Returns the node (0: none).
int deciding_node(int s, int c, double phi, const Table2<double, 1, 505, 1, 100>& developed,
                  const Table<double, 1, 505>& capacity, double& cap, double& dev) {
    // The fraction decides, not the moment or shear itself, because capacity changes along the
    // taper: 80 against 100 (0.80) governs over 90 against 150 (0.60). cap and dev are overwritten
    // only when a node is found, so the caller's starting values survive a return of 0.
    auto& m = model();
    int best = 0;
    // Starting below zero lets a node with fraction 0 be chosen, so a section with no load still
    // gets a node and a capacity.
    double best_f = -1.0;
    // A top node of 0 ends the loop at once and the function returns 0, which the callers read as
    // no capacity.
    for (int i = m.node_sections.i_TopNodeInSection(s); i >= 1 && i <= m.node_sections.i_BottomNodeInSection(s); ++i) {
        const double f = std::fabs(developed(i, c) / (phi * capacity(i)));
        // The strict comparison keeps the shallower of two equal nodes. A fraction that is not a
        // number (0 / 0) compares false and is passed over.
        if (f > best_f) {
            best_f = f;
            best = i;
        }
    }
    if (best != 0) {
        cap = phi * capacity(best);
        dev = developed(best, c);
    }
    return best;
}

using CheckTable = Table2<double, 1, 20, 1, 100>;

// One check of section s in combination c: the capacity, the developed value,
// the fraction |developed / capacity| (0 without a capacity) and the verdict.
void store_check(CheckTable& capacity, CheckTable& developed, CheckTable& fraction, Table2<int, 1, 20, 1, 100>& verdict,
                 int s, int c, double cap, double dev, bool solved, bool has_capacity) {
    capacity(s, c) = cap;
    developed(s, c) = dev;
    // The sign of the developed value is dropped: -45 against 50 gives 0.9 and passes, -50 against
    // 50 gives 1.0 and fails. The has_capacity test comes first so that the placeholder capacity 0
    // is not used as a divisor.
    fraction(s, c) = has_capacity ? std::fabs(dev / cap) : 0.0;
    // A missing solution outranks a missing capacity, so an unsolved combination shows as unsolved
    // even for an elastic section.
    if (!solved)
        verdict(s, c) = kLrfdNoSolution;
    else if (!has_capacity)
        verdict(s, c) = kLrfdNotApplicable;
    else
        verdict(s, c) = fraction(s, c) >= 1.0 ? kLrfdFail : kLrfdPass;
}

// Fills the capacity, developed value, fraction and verdict of each section and combination, then
// picks the governing pairs. The writers below read only these results, so this must run before
// them.
void compute_tables() {
    auto& m = model();
    auto& pf = m.lrfd_perf;
    auto& res = m.results;
    auto& f = m.lrfd_factored;
    auto& cmb = m.lrfd_combinations;
    // The tables have 100 places for combinations; write_rows and the unsolved count apply the
    // same limit.
    const int NC = std::min(m.load_cases.i_Number_of_Load_Cases, 100);
    const int NS = m.pile.i_Number_of_Sections;
    const bool us = us_customary_units();
    pf.LrfdMomentCapacity.fill(0.0);
    pf.LrfdMomentDeveloped.fill(0.0);
    pf.LrfdMomentFraction.fill(0.0);
    pf.LrfdShearCapacity.fill(0.0);
    pf.LrfdShearDeveloped.fill(0.0);
    pf.LrfdShearFraction.fill(0.0);
    // Node 0 means that no deciding node exists. Write_Max_Capacity_Fractions leaves out its
    // moment details in that case.
    pf.i_LrfdMomentNode.fill(0);
    // The shear node starts at 1 instead, so that it is a usable index into the node depths even
    // when no search sets it.
    pf.i_LrfdShearNode.fill(1);
    pf.i_LrfdMomentVerdict.fill(kLrfdNotApplicable);
    pf.i_LrfdShearVerdict.fill(kLrfdNotApplicable);

    for (int c = 1; c <= NC; ++c) {
        // Unsolved combinations still pass through the loop; store_check marks them, and the
        // tables keep a row for them.
        const bool solved = res.i_LoadCase_Completion(c) != 0;
        for (int s = 1; s <= NS; ++s) {
            const auto& sec = m.sections(s);
            const int type = sec.i_Section_Type;
            // ---- moment
            double phi = cmb.LrfdPhiMoment(c);
            // This is the largest moment of the section; for tapered elastic-plastic sections
            // deciding_node replaces it with the moment at the node it picks, so that M and cap
            // belong to the same place.
            double M = res.Max_Moment_Section(s, c);
            double cap = 0.0;
            bool has_capacity = true;
            // An elastic section has no limit to check against. Its capacity stays 0 in the table,
            // and write_rows prints "Infinite" instead of that 0.
            if (type == i_Type_Elastic) {
                has_capacity = false;
            } else if (type == i_Type_Elastic_Plastic && sec.b_Tapered) {
                pf.i_LrfdMomentNode(s, c) = deciding_node(s, c, phi, res.MAtNodeByCase, m.nodes.MCapAtNode, cap, M);
                has_capacity = pf.i_LrfdMomentNode(s, c) != 0;
            } else if (type == i_Type_Elastic_Plastic) {
                const int shape = sec.i_Elastic_Shape;
                // These four shapes take the capacity from the section's table at the thrust index
                // of the combination; the other shapes take it from the node where the largest
                // moment occurs.
                if (shape == i_Shape_Strong_H || shape == i_Shape_Weak_H || shape == i_Shape_AISC_Strong || shape == i_Shape_AISC_Weak) {
                    // An index below 1 falls back to the first thrust entry, which keeps the table
                    // access in range.
                    cap = phi * m.mei.NomMomentCapacity(s, std::max(1, m.lrfd_thrusts.i_Lrfd_Thrust_Index(c)));
                } else {
                    const int node = res.i_Node_Max_Moment_Section(s, c);
                    // 505 is the last place of the node tables. Outside 1 to 505 there is no node
                    // to read, and the check becomes not applicable.
                    has_capacity = node >= 1 && node <= 505;
                    if (has_capacity) cap = phi * m.nodes.MCapAtNode(node);
                }
            } else if (type == i_Type_Input_MEI) {
                // the section's own curves at their own input thrusts
                const int n = std::min(sec.i_Num_MEI_Thrusts, 100);
                // The input thrusts go in unscaled, so they are compared with the factored axial
                // load in its own unit, unlike the shared levels of the next branch.
                cap = interpolated_capacity(phi, f.LrfdFactoredAxial(c), n, [&](int t) { return sec.InputThrust(t); },
                                            [&](int t) { return m.mei.NomMomentCapacity(s, t); });
            } else {
                const double scale = us ? 1000.0 : 1.0;  // levels in kips compared with P in pounds
                // These sections share one sorted list of thrust levels, so level t must be the
                // same row t in the moment capacity of each section. In US units a level of 50 is
                // compared as 50000.
                cap = interpolated_capacity(phi, f.LrfdFactoredAxial(c), f.i_Number_of_Unique_Thrusts,
                                            [&](int t) { return f.LrfdSortedThrust(t) * scale; },
                                            [&](int t) { return m.mei.NomMomentCapacity(s, t); });
            }
            store_check(pf.LrfdMomentCapacity, pf.LrfdMomentDeveloped, pf.LrfdMomentFraction, pf.i_LrfdMomentVerdict, s, c, cap,
                        M, solved, has_capacity);

            // ---- shear
            phi = cmb.LrfdPhiShear(c);
            double V = res.Max_Shear_Section(s, c);
            cap = 0.0;
            has_capacity = true;
            // The order of the tests matters: an elastic section is never checked, and a tapered
            // elastic-plastic one uses its node capacities before the flag for a given shear
            // capacity is looked at.
            if (type == i_Type_Elastic) {
                has_capacity = false;
            } else if (type == i_Type_Elastic_Plastic && sec.b_Tapered) {
                // As with the moment, cap and V are both replaced by the values at the node found.
                // The fraction is formed with the shear factor, so this node may differ from the
                // moment node.
                const int node = deciding_node(s, c, phi, res.VAtNodeByCase, m.nodes.VCapAtNode, cap, V);
                has_capacity = node != 0;
                if (has_capacity) pf.i_LrfdShearNode(s, c) = node;
            } else if (!sec.b_Shear_Capacity_Given) {
                has_capacity = false;  // no shear capacity given: nothing to check against
            } else {
                // One capacity serves the whole section length, so the largest shear of the
                // section is the value to compare.
                cap = phi * sec.ShearCapacityTop;
            }
            store_check(pf.LrfdShearCapacity, pf.LrfdShearDeveloped, pf.LrfdShearFraction, pf.i_LrfdShearVerdict, s, c, cap, V,
                        solved, has_capacity);
        }
    }
    // greatest fractions over the checked entries, c outer, s inner, first of
    // equals. Where no fraction can be formed (every solved section without a
    // capacity, as an elastic section's is infinite), every entry would tie:
    // the greatest developed value, first of equals, names the combination
    // and section loaded the most instead.
    auto greatest = [&](const CheckTable& frac, const CheckTable& developed, const Table2<int, 1, 20, 1, 100>& verdict,
                        int& case_out, int& section_out) {
        // Combination 1 and section 1 stand when nothing was solved, so the later lookups always
        // have valid indices.
        case_out = 1;
        section_out = 1;
        double best = -1.0;
        for (int c = 1; c <= NC; ++c)
            for (int s = 1; s <= NS; ++s) {
                if (verdict(s, c) == kLrfdNoSolution || verdict(s, c) == kLrfdNotApplicable) continue;
                // Starting from -1, even a fraction of 0 is taken; with 0.8, 0.9 and 0.9 in order,
                // the second entry wins.
                if (std::fabs(frac(s, c)) > best) {
                    best = std::fabs(frac(s, c));
                    case_out = c;
                    section_out = s;
                }
            }
        // best is still -1 only if no entry had a verdict of pass or fail with a comparable
        // fraction; the second search then starts from that same -1.
        if (best >= 0.0) return;
        for (int c = 1; c <= NC; ++c)
            for (int s = 1; s <= NS; ++s) {
                if (verdict(s, c) == kLrfdNoSolution) continue;
                if (std::fabs(developed(s, c)) > best) {
                    best = std::fabs(developed(s, c));
                    case_out = c;
                    section_out = s;
                }
            }
    };
    // Moment and shear are searched separately and may name different combinations and sections.
    greatest(pf.LrfdMomentFraction, pf.LrfdMomentDeveloped, pf.i_LrfdMomentVerdict, pf.i_LrfdMaxMomentCase,
             pf.i_LrfdMaxMomentSection);
    greatest(pf.LrfdShearFraction, pf.LrfdShearDeveloped, pf.i_LrfdShearVerdict, pf.i_LrfdMaxShearCase,
             pf.i_LrfdMaxShearSection);
}

// Verdict cell: the first 10 characters of the 13-character texts, centred.
void write_verdict(int verdict) {
    auto& pf = model().lrfd_perf;
    switch (verdict) {
        case kLrfdFail:
            centred("   FAIL      ");
            // The warning and the count arise while the cell is written, so a verdict whose column
            // is not in the current layout adds neither.
            Record_Warning(WarningCode::LrfdCaseFailure);
            ++pf.i_Lrfd_Fail_Count;
            break;
        case kLrfdNotApplicable: centred("    N/A      "); break;
        case kLrfdNoSolution: centred("  No Soln    "); break;
        default: centred("   Pass      "); break;
    }
}

// A value cell, or "N/A" centred where the value does not apply.
void value_or_na(bool not_applicable, double v, int w) {
    if (not_applicable)
        centred("    N/A   ");
    else
        Write_Real_Auto_Format(v, w);
}

void write_rows() {
    auto& m = model();
    auto& st = m.settings;
    auto& pf = m.lrfd_perf;
    auto& res = m.results;
    auto& cmb = m.lrfd_combinations;
    auto& rep = report();
    const int NC = std::min(m.load_cases.i_Number_of_Load_Cases, 100);
    const int NS = m.pile.i_Number_of_Sections;
    const int w = st.i_LRFD_Repeat_2;
    // One row is written per section within each combination. The head deflection, head rotation,
    // factors and name belong to the combination and repeat on each of its rows.
    for (int c = 1; c <= NC; ++c) {
        const bool solved = res.i_LoadCase_Completion(c) != 0;
        for (int s = 1; s <= NS; ++s) {
            const bool elastic = m.sections(s).i_Section_Type == i_Type_Elastic;
            const int mv = pf.i_LrfdMomentVerdict(s, c), vv = pf.i_LrfdShearVerdict(s, c);
            for (int p = 1; p <= 15; ++p) {
                const int k = st.i_LRFD_Column(p);
                if (!is_column(k)) continue;
                if (p > 1) Write_Blanks(st.i_LRFD_Repeat);
                switch (static_cast<LrfdColumn>(k)) {
                    case LrfdColumn::CaseNumber:
                        // The number appears only on the first section's row. Both branches fill 4
                        // characters, the width of the "Load" header.
                        if (s == 1)
                            rep.integer(c, 3).blank(1);
                        else
                            rep.blank(4);
                        break;
                    case LrfdColumn::SectionNumber: rep.integer(s, 4).blank(3); break;
                    case LrfdColumn::MomentPhi: centred_factor(cmb.LrfdPhiMoment(c)); break;
                    case LrfdColumn::MomentCapacity:
                        if (elastic)
                            centred(" Infinite ");
                        else
                            value_or_na(mv == kLrfdNotApplicable, pf.LrfdMomentCapacity(s, c), w);
                        break;
                    case LrfdColumn::MomentDeveloped: value_or_na(!solved, pf.LrfdMomentDeveloped(s, c), w); break;
                    case LrfdColumn::MomentFraction:
                        // A fraction needs both a capacity and a solution, while the developed
                        // value depends on the solution alone.
                        value_or_na(mv == kLrfdNotApplicable || mv == kLrfdNoSolution, pf.LrfdMomentFraction(s, c), w);
                        break;
                    case LrfdColumn::MomentVerdict: write_verdict(mv); break;
                    case LrfdColumn::ShearDeveloped: value_or_na(!solved, pf.LrfdShearDeveloped(s, c), w); break;
                    case LrfdColumn::HeadDeflection: value_or_na(!solved, res.LoadCase_Ytop(c), w); break;
                    case LrfdColumn::HeadRotation: value_or_na(!solved, res.LoadCase_Rotation(c), w); break;
                    // The width of 45 matches the dashes under the name header; a change needs
                    // both.
                    case LrfdColumn::CombinationName: rep.text_w(cmb.LrfdCombinationName(c), 45); break;
                    case LrfdColumn::ShearPhi: centred_factor(cmb.LrfdPhiShear(c)); break;
                    case LrfdColumn::ShearCapacity:
                        if (elastic)
                            centred(" Infinite ");
                        else
                            value_or_na(vv == kLrfdNotApplicable, pf.LrfdShearCapacity(s, c), w);
                        break;
                    case LrfdColumn::ShearFraction:
                        value_or_na(vv == kLrfdNotApplicable || vv == kLrfdNoSolution, pf.LrfdShearFraction(s, c), w);
                        break;
                    case LrfdColumn::ShearVerdict: write_verdict(vv); break;
                    case LrfdColumn::None: break;
                }
            }
            End_Report_Line();
        }
    }
}

}  // namespace

// The fail count is cleared first because write_rows raises it, and the closing lines read it
// afterwards. The call also leaves the governing pairs that Write_Max_Capacity_Fractions prints.
void Write_LRFD_Performance() {
    auto& m = model();
    auto& pf = m.lrfd_perf;
    pf.i_Lrfd_Fail_Count = 0;
    compute_tables();
    write_header();
    write_rows();
    pf.i_Lrfd_Unsolved_Count = 0;
    // This counts combinations, once each, whatever their number of sections.
    for (int c = 1; c <= std::min(m.load_cases.i_Number_of_Load_Cases, 100); ++c)
        if (m.results.i_LoadCase_Completion(c) == 0) ++pf.i_Lrfd_Unsolved_Count;
    auto& rep = report();
    rep.empty();
    // The pass message needs both counts at zero. Checks marked not applicable do not stand in its
    // way.
    if (pf.i_Lrfd_Fail_Count == 0 && pf.i_Lrfd_Unsolved_Count == 0) {
        rep.line("All LRFD load combinations have passed for all pile sections.");
        return;
    }
    if (pf.i_Lrfd_Fail_Count > 0) rep.int0(pf.i_Lrfd_Fail_Count).text(" LRFD load combinations have failed.").end_line();
    // a combination without solution was not checked and never counts as passed
    if (pf.i_Lrfd_Unsolved_Count > 0)
        rep.int0(pf.i_Lrfd_Unsolved_Count).text(" LRFD load combinations have no solution and were not checked.").end_line();
}

void Write_Max_Capacity_Fractions() {
    auto& m = model();
    auto& pf = m.lrfd_perf;
    auto& rep = report();
    const bool us = us_customary_units();
    // These indices come from compute_tables, so a performance table must have been written before
    // this function is called.
    const int c = pf.i_LrfdMaxMomentCase, s = pf.i_LrfdMaxMomentSection;
    rep.empty(2);
    rep.line("The load case and pile section with the greatest level of developed moment ");
    rep.line("capacity:");
    rep.empty();
    rep.text("LRFD Load Case No.                    = ").int0(c).end_line();
    rep.text("Pile Section No.                      = ").int0(s);
    if (m.sections(s).b_Tapered) rep.text("  (Note this section is tapered)");
    rep.end_line();
    // compute_tables sets this node only for tapered elastic-plastic sections; for the rest it is
    // 0 and the node details are left out.
    const int node = pf.i_LrfdMomentNode(s, c);
    if (node != 0) {
        // Depths are held in inches in US units and printed in feet: 120 becomes 10.00 ft. SI
        // depths are printed as they are.
        const double x = m.grid.XNode(node);
        rep.text("Node Number of Max. Developed Moment  = ").int0(node).end_line();
        rep.text("Depth of Maximum Developed Moment     = ").fixed0(us ? x / 12.0 : x, 2).text(us ? " ft" : " m").end_line();
        rep.text("Maximum Developed Bending Moment      = ").fixed0(pf.LrfdMomentDeveloped(s, c), 0).text(us ? " in-lbs" : " kN-m").end_line();
        rep.text("Factored Moment Capacity at Node      = ").fixed0(pf.LrfdMomentCapacity(s, c), 0).text(us ? " in-lbs" : " kN-m").end_line();
        rep.text("Fraction of Allowable Moment Capacity = ");
        if (m.sections(s).i_Section_Type == i_Type_Elastic)
            rep.text("N/A");
        else
            rep.fixed0(pf.LrfdMomentFraction(s, c), 4);
        rep.end_line();
    }
    // The flag of section 1 alone decides whether the shear part is printed, the same test that
    // selects the shear columns of the chapter.
    if (!m.sections(1).b_Shear_Capacity_Given) return;
    const int cv = pf.i_LrfdMaxShearCase, sv = pf.i_LrfdMaxShearSection;
    const int nv = pf.i_LrfdShearNode(sv, cv);
    rep.empty(2);
    rep.line("The load case and pile section with the greatest level of developed shear ");
    rep.line("capacity:");
    rep.empty();
    rep.text("LRFD Load Case No.                    = ").int0(cv).end_line();
    rep.text("Pile Section No.                      = ").int0(sv);
    if (m.sections(sv).b_Tapered) rep.text("  (Note this section is tapered)");
    rep.end_line();
    rep.text("Node Number of Maximum Shear Force    = ").int0(nv).end_line();
    // The range test keeps the lookup within the node places; outside it the depth prints as 0.
    const double x = (nv >= 1 && nv <= 505) ? m.grid.XNode(nv) : 0.0;
    rep.text("Depth of Maximum Developed Shear      = ").fixed0(us ? x / 12.0 : x, 2).text(us ? " ft" : " m ").end_line();
    rep.text("Maximum Developed Shear Force         = ").fixed0(pf.LrfdShearDeveloped(sv, cv), 2).text(us ? " lbs" : " kN ").end_line();
    rep.text("Factored Shear Capacity at Node       = ").fixed0(pf.LrfdShearCapacity(sv, cv), 2).text(us ? " lbs" : " kN ").end_line();
    rep.text("Fraction of Allowable Shear Capacity  = ");
    if (m.sections(sv).i_Section_Type == i_Type_Elastic)
        rep.text("N/A");
    else
        rep.fixed0(pf.LrfdShearFraction(sv, cv), 4);
    rep.end_line();
}

void Write_LRFD_Performance_Chapter() {
    auto& m = model();
    auto& st = m.settings;
    auto& col = st.i_LRFD_Column;
    const bool shear = m.sections(1).b_Shear_Capacity_Given;
    Write_Centered_Heading("LRFD Performance by Load Case Combination");
    st.i_LRFD_Repeat_2 = 12;
    using enum LrfdColumn;
    // Writes the kinds into consecutive places from first on and leaves the other places alone, so
    // places not listed keep what an earlier layout put there.
    const auto set_places = [&col](int first, std::initializer_list<LrfdColumn> kinds) {
        int p = first;
        for (LrfdColumn kind : kinds) col(p++) = code_of(kind);
    };
    if (!m.options.b_PrintNarrowReport) {
        // The four None entries clear places 12 to 15, making the list complete for all 15 places.
        set_places(1, {CaseNumber, SectionNumber, MomentPhi, MomentCapacity, MomentDeveloped, MomentFraction, MomentVerdict,
                       ShearDeveloped, HeadDeflection, HeadRotation, CombinationName, None, None, None, None});
        // the shear checks follow the moment checks
        if (shear)
            set_places(8, {ShearPhi, ShearCapacity, ShearDeveloped, ShearFraction, ShearVerdict, HeadDeflection, HeadRotation,
                           CombinationName, None});
        st.i_LRFD_Repeat = 1;
        Write_LRFD_Performance();
        Write_Max_Capacity_Fractions();
        return;
    }
    // With gaps of 4 the narrow table is 79 characters wide: 4 for the case, 4 + 7 for the section
    // and four cells of 4 + 12.
    set_places(1, {CaseNumber, SectionNumber, MomentPhi, MomentCapacity, MomentDeveloped, MomentVerdict});
    // Without this, columns left from a wide layout would be printed after place 6.
    for (int p = 7; p <= 15; ++p) col(p) = code_of(None);
    st.i_LRFD_Repeat = 4;
    Write_LRFD_Performance();
    End_Report_Line();
    if (shear) {
        // Only places 3 to 6 change; the case and section numbers stay in front. The next call
        // computes the tables again and restarts the fail count, so each closing line covers only
        // the verdicts of its own table.
        set_places(3, {ShearPhi, ShearCapacity, ShearDeveloped, ShearVerdict});
        Write_LRFD_Performance();
    }
    Write_Max_Capacity_Fractions();
}

}  // namespace qorel
