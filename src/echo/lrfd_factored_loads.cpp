// LRFD factored loads: the unfactored load groups are summed by load type, each
// combination's factored head shear, moment and axial force follow from the load
// factors, shear and axial force are rotated into the pile axes of a battered
// pile, and the distinct thrusts P/phi become the thrust levels of the section
// analysis. LRFD loads are never unit-converted: pounds and inch-pounds, or kN and kN-m.
#include "echo/lrfd_factored_loads.hpp"

#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

// Works in place on arrays of the model, writing a report chapter at each stage. The entry point
// clears the results and sums the groups by load type; factoring then reads those sums, the batter
// step overwrites the factored shear and axial force, and the thrust step reads whatever that
// left. The order is therefore part of the computation, not only of the report layout. The last
// step replaces the model's general thrust list with the levels found here.
constexpr int kLoadTypes = 13;

// Group-table labels, 16 characters.
const char* const kGroupTypeLabel[kLoadTypes] = {
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)", "Wind Load    (W)",
    "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)", "Live Roof   (Lr)", "Rain Load   (Rn)",
    "Snow Load   (Sn)", "Temperature (Tm)", "Special     (Sp)"};

// Totals-table labels, 17 characters.
const char* const kTotalTypeLabel[kLoadTypes] = {
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)", "Wind Loads    (W)",
    "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)", "Rain Loads   (Rn)",
    "Snow Loads   (Sn)", "Temperature  (Tm)", "Special      (Sp)"};

// Terms of the "Factored Load = " expression, after the factor.
const char* const kTermSymbol[kLoadTypes] = {"*DL", "*LL", "*EQ", "*IM", "*W ", "*HW", "*Ice",
                                             "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp"};

// Must hold before a group's type is used as an index. The label arrays start at 0 and the model's
// tables at 1, so type 3 takes label element 2, the earthquake load.
bool valid_type(int k) { return k >= 1 && k <= kLoadTypes; }

// Prints the groups as they were entered, in two passes: one row for each group, then a table of
// points for those with distributed loads. It reads no totals, so a group that enters none of them
// is still shown.
void write_group_table() {
    auto& m = model();
    auto& g = m.lrfd_groups;
    auto& rep = report();
    Write_Centered_Heading("Unfactored Loading Groups for LRFD Analysis");
    rep.text("Number of Loading Groups = ").int0(g.i_Number_of_Lrfd_Loads).end_line();
    rep.empty();
    rep.line("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
    rep.line(us_customary_units() ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
                                  : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
    rep.line("-----  -----------------  ------------  ------------  ------------  ------------");
    for (int i = 1; i <= g.i_Number_of_Lrfd_Loads; ++i) {
        const int k = g.i_LrfdLoad_Type(i);
        // a group of an unknown load type gets a blank label
        rep.integer(i, 4).blank(4).text_w(valid_type(k) ? kGroupTypeLabel[k - 1] : "", 16);
        rep.fixed(g.LrfdLoad_H(i), 14, 2).fixed(g.LrfdLoad_M(i), 14, 2).fixed(g.LrfdLoad_P(i), 14, 2);
        rep.integer(g.i_LrfdLoad_Num_DistPoints(i), 9).end_line();
    }
    for (int i = 1; i <= g.i_Number_of_Lrfd_Loads; ++i) {
        const int n = g.i_LrfdLoad_Num_DistPoints(i);
        // A group with no points, or a negative count, gets no table of its own.
        if (n < 1) continue;
        rep.empty(2);
        rep.text("Number of Distributed Loading Points Input for Load Group ").int0(i).text(" = ").int0(n).end_line();
        rep.empty();
        rep.line("Point           Depth          Distributed Load");
        rep.line(us_customary_units() ? "                  in               lb/inch   " : "                  m                kN/m      ");
        rep.line("-----     ----------------     ----------------");
        for (int j = 1; j <= n; ++j)
            rep.integer(j, 4).fixed(g.XLrfdDistLoad(j, i), 21, 2).fixed(g.LrfdDistLoad(j, i), 21, 2).end_line();
    }
}

// Relies on the sums already made by Echo_LRFD_Loads. All thirteen types get a row, with zeros for
// a type that has no group. The number of cases is the number of groups entered, so with 5 groups
// of which one has type 20, the heading says 5 while the last column adds up to 4.
void write_type_totals() {
    auto& m = model();
    auto& t = m.lrfd_totals;
    auto& rep = report();
    rep.empty(2);
    rep.line("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
    rep.line(std::string(58, '-'));
    rep.empty();
    rep.text("Number of Defined Unfactored Load Cases = ").int0(m.lrfd_groups.i_Number_of_Lrfd_Loads).end_line();
    rep.empty();
    rep.line("This table presents the sum of unfactored pile-head loads for each load type.");
    rep.empty();
    rep.line("      Load         Horiz. Force     Moment      Axial Force    Number of ");
    rep.line(us_customary_units() ? "      Type              lbs         in-lbs         lbs           Loads   "
                                  : "      Type              kN           kN-M           kN           Loads   ");
    rep.line("-----------------  ------------  ------------  ------------  ------------");
    for (int k = 1; k <= kLoadTypes; ++k) {
        rep.text(kTotalTypeLabel[k - 1]);
        rep.fixed(t.LrfdTypeTotal_H(k), 14, 2).fixed(t.LrfdTypeTotal_M(k), 14, 2).fixed(t.LrfdTypeTotal_P(k), 14, 2);
        rep.integer(t.i_LrfdType_Group_Count(k), 10).end_line();
    }
    rep.empty(3);
}

// Prints the factors as input and computes nothing, so it could not affect the loads that follow.
void write_factor_table() {
    auto& m = model();
    auto& c = m.lrfd_combinations;
    auto& rep = report();
    rep.line(std::string(77, '-'));
    rep.line("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
    rep.line(std::string(77, '-'));
    rep.empty();
    rep.text("Number of Factored Load Combinations = ").int0(c.i_Number_of_Lrfd_Combinations).end_line();
    rep.empty();
    // The full table needs 112 columns before the name even starts (3 + 1, thirteen load factors
    // and two resistance factors of 7 each, 3 blanks), so a narrow report stops after the number
    // of combinations.
    if (m.options.b_PrintNarrowReport) return;
    rep.line("Summary of Load and Resistance Factors:");
    rep.line(std::string(39, '-'));
    rep.empty();
    rep.line(" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   V Rf   Name");
    rep.line("----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---------------------");
    for (int i = 1; i <= c.i_Number_of_Lrfd_Combinations; ++i) {
        rep.integer(i, 3).blank(1);
        for (int k = 1; k <= kLoadTypes; ++k) {
            const double f = c.LrfdLoadFactor(k, i);
            // Both branches fill 7 columns, which keeps the later factors under their headings.
            if (f > 0.0)
                rep.fixed(f, 7, 2);
            else
                rep.text("    -- ");
        }
        rep.fixed(c.LrfdPhiMoment(i), 7, 2).fixed(c.LrfdPhiShear(i), 7, 2).blank(3);
        rep.text_w(c.LrfdCombinationName(i), 256).end_line();
    }
}

// Factored loads of every load combination (load factor times each load group),
// with their chapter.
void factor_combinations() {
    // Factors are applied to the totals by type, not to single groups, so a group left out of the
    // totals has no part in any combination.
    auto& m = model();
    auto& c = m.lrfd_combinations;
    auto& t = m.lrfd_totals;
    auto& f = m.lrfd_factored;
    auto& rep = report();
    rep.empty(3);
    rep.line(std::string(78, '-'));
    rep.blank(18).text("Computed Factored Loads for LRFD Analyses").end_line();
    rep.line(std::string(78, '-'));
    rep.empty();
    for (int i = 1; i <= c.i_Number_of_Lrfd_Combinations; ++i) {
        // H = sum_k f(k) H_k, M = sum_k f(k) M_k, V = sum_k f(k) P_k, every factor whatever its sign
        double h = 0.0, mo = 0.0, p = 0.0;
        // With a dead load total of 100 and a live load total of 50, factors of 1.25 and 1.75 give
        // 125 + 87.5 = 212.5. Shear, moment and axial force share the same factor for a given
        // type.
        for (int k = 1; k <= kLoadTypes; ++k) {
            h += c.LrfdLoadFactor(k, i) * t.LrfdTypeTotal_H(k);
            mo += c.LrfdLoadFactor(k, i) * t.LrfdTypeTotal_M(k);
            p += c.LrfdLoadFactor(k, i) * t.LrfdTypeTotal_P(k);
        }
        // Stored for the later steps: the totals table, the batter rotation and the thrust levels
        // all read these arrays rather than the printed figures.
        f.LrfdFactoredShear(i) = h;
        f.LrfdFactoredMoment(i) = mo;
        f.LrfdFactoredAxial(i) = p;

        rep.text("Factored Load Combination No. ").int0(i).end_line();
        rep.line(std::string(33, '-'));
        rep.empty();
        rep.text("Load Combination Name = ").text_w(c.LrfdCombinationName(i), 256).end_line();
        rep.empty();
        // The resistance factors are only reported at this point and do not alter the factored
        // loads. The flexure factor comes into play in build_thrust_levels, where it divides the
        // axial force.
        rep.text("Structural Resistance Factor for Flexure = ").fixed(c.LrfdPhiMoment(i), 5, 3).end_line();
        rep.text("Structural Resistance Factor for Shear   = ").fixed(c.LrfdPhiShear(i), 5, 3).end_line();
        rep.empty();
        rep.text("Factored Load = ");
        for (int k = 1; k <= kLoadTypes; ++k) {
            const double fk = c.LrfdLoadFactor(k, i);
            if (!(fk > 0.0)) continue;
            if (k > 1) rep.text(" +");
            rep.fixed(fk, 5, 2).text(kTermSymbol[k - 1]);
        }
        rep.text(" ").end_line();
        rep.empty();
        const bool us = us_customary_units();
        rep.text("Factored Horizontal Force = ").fixed(h, 24, 2).text(us ? " lbs" : " kN").end_line();
        rep.text("Factored Vertical Force   = ").fixed(p, 24, 2).text(us ? " lbs" : " kN").end_line();
        rep.text("Factored Moment           = ").fixed(mo, 24, 2).text(us ? " in-lbs" : " kN-m").end_line();
        rep.empty();
    }
}

// Must run before transform_for_batter: the headings speak of horizontal and vertical force, and
// after the rotation the same arrays hold shear and axial force instead.
void write_factored_totals() {
    auto& m = model();
    auto& c = m.lrfd_combinations;
    auto& f = m.lrfd_factored;
    auto& rep = report();
    const bool narrow = m.options.b_PrintNarrowReport;
    rep.empty();
    rep.line("Totals of Factored Loads by Load Combination:");
    rep.line(std::string(45, '-'));
    rep.empty(2);
    // The layouts differ in the name column alone, so the headings here and the rows below must
    // test the same flag.
    if (!narrow) {
        rep.line("      Load             Factored           Factored           Factored      ");
        rep.line("   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
        if (us_customary_units())
            rep.line("     Number               lbs              in-lbs               lbs        ");
        else if (si_units())
            rep.line("     Number               kN                kN-m                kN         ");
        rep.line("----------------   ----------------   ----------------   ----------------   --------------------------------------------------------------");
    } else {
        rep.line("      Load             Factored           Factored           Factored    ");
        rep.line("   Combination       Horiz. Force          Moment           Vert. Force  ");
        if (us_customary_units())
            rep.line("     Number               lbs              in-lbs               lbs      ");
        else if (si_units())
            rep.line("     Number               kN                kN-m                kN       ");
        rep.line("----------------   ----------------   ----------------   ----------------");
    }
    for (int i = 1; i <= c.i_Number_of_Lrfd_Combinations; ++i) {
        // The widths follow the dashed rule: 9 + 7 fills the first column of 16, and each 19 spans
        // a gap of 3 and a column of 16, so the numbers end at columns 35, 54 and 73.
        rep.integer(i, 9).blank(7);
        rep.fixed(f.LrfdFactoredShear(i), 19, 2).fixed(f.LrfdFactoredMoment(i), 19, 2).fixed(f.LrfdFactoredAxial(i), 19, 2);
        if (!narrow) rep.blank(3).text_w(c.LrfdCombinationName(i), 256);
        rep.end_line();
    }
}

// Shear and axial force in the axes of a battered pile (the factored horizontal
// and vertical loads resolved along the batter), with their chapter.
void transform_for_batter() {
    auto& m = model();
    auto& c = m.lrfd_combinations;
    auto& f = m.lrfd_factored;
    const double b = m.site.PileBatter;
    // The batter is in radians. At 1e-6 or less the pile counts as vertical: the chapter is left
    // out and the stored forces stay as they are, horizontal being shear and vertical being axial.
    // Written as a negation, the test also returns when the batter is not a number.
    if (!(std::fabs(b) > 1e-6)) return;
    const double cb = std::cos(b), sb = std::sin(b);
    for (int i = 1; i <= c.i_Number_of_Lrfd_Combinations; ++i) {
        // [V_shear; P_axial] = T [H; V], T = [cos b, sin b; -sin b, cos b]; both from the untransformed values
        const double h = f.LrfdFactoredShear(i);
        const double v = f.LrfdFactoredAxial(i);
        // For b = 0.1, H = 10 and V = 100 the shear is 9.95 + 9.98 = 19.93 and the axial force is
        // -1.00 + 99.50 = 98.50. The moment is not touched, since turning the axes within the
        // plane of bending leaves it unchanged.
        f.LrfdFactoredShear(i) = cb * h + sb * v;
        f.LrfdFactoredAxial(i) = -sb * h + cb * v;
    }
    auto& rep = report();
    rep.empty(2);
    rep.line("Factored Loads Transformed for Pile Batter by Load Combination:");
    rep.line(std::string(63, '-'));
    rep.empty();
    rep.line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
    rep.line("using the following:");
    rep.empty();
    // Degrees are for the reader only; 0.1 radians prints as 5.730, while the sine and cosine
    // above use the radians.
    rep.text("Pile PileBatter = ").fixed(b * 180.0 / 3.141592653589793, 7, 3).text(" degrees").end_line();
    rep.empty();
    rep.line("Transformation Matrix and Equations:");
    rep.empty();
    rep.text("   T(1,1) =  Cos(PileBatter) = ").fixed(cb, 8, 4).text("   T(1,2) = Sin(PileBatter) = ").fixed(sb, 8, 4).end_line();
    rep.empty();
    rep.text("   T(2,1) = -Sin(PileBatter) = ").fixed(-sb, 8, 4).text("   T(2,2) = Cos(PileBatter) = ").fixed(cb, 8, 4).end_line();
    rep.empty(2);
    rep.line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
    rep.line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
    rep.empty(2);
    rep.line("      Load             Factored           Factored          Factored");
    rep.line("  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
    rep.line("----------------   ----------------   ----------------   ----------------   --------------------------------------------------------------");
    // Reads the arrays just overwritten, so shear and axial force are the rotated values and the
    // moment repeats the earlier table.
    for (int i = 1; i <= c.i_Number_of_Lrfd_Combinations; ++i) {
        rep.integer(i, 9).blank(7);
        rep.fixed(f.LrfdFactoredShear(i), 19, 2).fixed(f.LrfdFactoredMoment(i), 19, 2).fixed(f.LrfdFactoredAxial(i), 19, 2);
        rep.text_w(c.LrfdCombinationName(i), 256).end_line();
    }
}

// The distinct thrust levels P / phi of the combinations, the level of each
// combination, and the thrust list at which the sections' bending stiffness is computed.
void build_thrust_levels() {
    auto& m = model();
    auto& c = m.lrfd_combinations;
    auto& f = m.lrfd_factored;
    auto& lv = m.lrfd_thrusts;
    // T is a reference into the model, so sorting, merging and the change of unit below all alter
    // the stored list itself. The routine expects no more than 100 combinations, the number of
    // slots it clears and copies.
    auto& T = f.LrfdSortedThrust;
    const int n = c.i_Number_of_Lrfd_Combinations;
    // The axial force is raised by the flexure resistance factor: 450,000 with a factor of 0.9
    // gives a level of 500,000. For a battered pile this is the rotated axial force.
    for (int i = 1; i <= n; ++i) T(i) = f.LrfdFactoredAxial(i) / c.LrfdPhiMoment(i);
    // ascending order by pairwise exchange
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (T(i) > T(j)) std::swap(T(i), T(j));
    // merge values closer than 1e-15 (in force units: exact equality); the first of a run stays
    int count = n;
    // Depends on the sort above, and count shrinks while the loop runs, so both loops test its
    // current value.
    for (int i = 1; i <= count; ++i) {
        int j = i + 1;
        while (j <= count) {
            // After a removal j stays where it is, because the next value has moved into that slot
            // and has yet to be compared. The list 100, 100, 100, 250 loses two entries this way
            // and ends as 100, 250 with a count of 2.
            if (std::fabs(T(i) - T(j)) < 1e-15) {
                for (int k = j; k < count; ++k) T(k) = T(k + 1);
                --count;
            } else {
                ++j;
            }
        }
    }
    // entries past the count hold no level (the shift-down would leave stale copies)
    for (int k = count + 1; k <= 100; ++k) T(k) = 0.0;
    // Kept beside the list because a stored 0 is ambiguous: it may be a real level of zero thrust
    // or an empty slot.
    f.i_Number_of_Unique_Thrusts = count;

    auto& rep = report();
    rep.empty(2);
    rep.line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
    rep.line(std::string(66, '-'));
    rep.empty();
    rep.text("Number of Unique Axial Thrust Values = ").int0(count).end_line();
    rep.empty();
    rep.line("Number   Factored Axial Thrust");
    rep.line("------   ---------------------");
    // Printed before the change to kips, so the figures are in the same force unit as the factored
    // loads above.
    for (int k = 1; k <= count; ++k) rep.integer(k, 4).fixed(T(k), 16, 3).end_line();

    // Repeats the division with the same operands as before, so each combination finds its own
    // level despite the tight tolerance. This has to come before the division by 1000, after which
    // 500,000 would be compared with 500 and no longer match.
    for (int i = 1; i <= n; ++i) {
        const double level = f.LrfdFactoredAxial(i) / c.LrfdPhiMoment(i);
        // Level 1 stands until a match is found, so the index does not stay at the 0 set when the
        // arrays were cleared.
        lv.i_Lrfd_Thrust_Index(i) = 1;
        for (int k = 1; k <= count; ++k) {
            if (std::fabs(level - T(k)) < 1e-15) {
                lv.i_Lrfd_Thrust_Index(i) = k;
                break;
            }
        }
    }
    // A level of 500,000 lbs becomes 500 kips, while the factored axial forces themselves stay in
    // pounds. In SI units the levels remain in kN.
    if (us_customary_units())
        for (int k = 1; k <= count; ++k) T(k) /= 1000.0;  // pounds to kips
    // All 100 slots are copied, not just the first count, so zeros replace anything an earlier
    // thrust list left behind.
    for (int k = 1; k <= 100; ++k) m.thrusts.AxialThrust(k) = T(k);
    m.thrusts.i_Number_of_Thrusts = count;
    mark_thrust_levels_as_forces();
}

}  // namespace

// Needs the load groups, factors, batter and unit system to be in the model already. It fills the
// totals, the factored loads, the level of each combination and the general thrust list.
void Echo_LRFD_Loads() {
    auto& m = model();
    auto& g = m.lrfd_groups;
    auto& t = m.lrfd_totals;
    // The totals are built up with +=, so without this reset a second call would add its loads to
    // those of the first. Clearing the result arrays also leaves no values from combinations that
    // are no longer defined.
    t.LrfdTypeTotal_H.fill(0.0);
    t.LrfdTypeTotal_M.fill(0.0);
    t.LrfdTypeTotal_P.fill(0.0);
    t.i_LrfdType_Group_Count.fill(0);
    m.lrfd_factored.LrfdFactoredShear.fill(0.0);
    m.lrfd_factored.LrfdFactoredMoment.fill(0.0);
    m.lrfd_factored.LrfdFactoredAxial.fill(0.0);
    m.lrfd_factored.LrfdSortedThrust.fill(0.0);
    m.lrfd_thrusts.i_Lrfd_Thrust_Index.fill(0);
    m.lrfd_factored.i_Number_of_Unique_Thrusts = 0;

    // totals by load type; a group of a type outside 1..13 enters no total
    for (int i = 1; i <= g.i_Number_of_Lrfd_Loads; ++i) {
        const int k = g.i_LrfdLoad_Type(i);
        if (!valid_type(k)) continue;
        // Loads of one type add with their signs, so 100 and -30 give 70 before any factor is
        // applied.
        t.LrfdTypeTotal_H(k) += g.LrfdLoad_H(i);
        t.LrfdTypeTotal_M(k) += g.LrfdLoad_M(i);
        t.LrfdTypeTotal_P(k) += g.LrfdLoad_P(i);
        t.i_LrfdType_Group_Count(k) += 1;
    }
    write_group_table();
    write_type_totals();
    write_factor_table();
    factor_combinations();
    write_factored_totals();
    // From here on the factored arrays hold forces in the pile's own axes, which is what the
    // thrust levels have to be based on.
    transform_for_batter();
    build_thrust_levels();
}

}  // namespace qorel
