// The small sections of the input data file that the dispatch reads inline:
// the five title lines, the axial thrust levels of bending-stiffness runs, the
// pile-tip shear curve, the ground slope and pile batter angles, the group-action
// p-y multipliers, the LRFD load and resistance factors of each combination and
// the depths at which p-y curves are printed. Every count that indexes a table is
// checked against that table before it is stored.
#include "input/read_general_sections.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/input_errors.hpp"
#include "core/state.hpp"
#include "input/input_records.hpp"
#include "input/kept_sections.hpp"

namespace qorel {

namespace {

constexpr int kMaxThrusts = 100;          // thrust levels of the bending-stiffness computation
constexpr int kMaxTipShearPoints = 52;    // points of the tip shear curve
constexpr int kMaxMultiplierRows = 80;    // rows of the p-y multiplier table
constexpr int kMaxLrfdCombinations = 100;
constexpr int kMaxPYOutputDepths = 100;
constexpr int kNumLrfdLoadTypes = 13;

// Exchange sort of LoadCase_AxialLoad(1..n), ascending: position i against every
// later position j, exchanged when the value at i is greater.
void sort_axial_loads(int n) {
    auto& axial = model().load_cases.LoadCase_AxialLoad;
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (axial(i) > axial(j)) std::swap(axial(i), axial(j));
}

void swap_py_output_records(int a, int b) {
    auto& out = model().py_output;
    std::swap(out.XPYOutput(a), out.XPYOutput(b));
    std::swap(out.i_Num_yUser(a), out.i_Num_yUser(b));
    for (int k = 1; k <= 50; ++k) std::swap(out.PYOutput_yUser(k, a), out.PYOutput_yUser(k, b));
}

void lrfd_factor_error(int c) { Raise_Error(ErrorId::InpLrfdFactorsZero, {c}); }

}  // namespace

// "TITLE": five lines of text, stored as read in 256-character fields.
void Read_Title() {
    msg().line("Reading title data");
    auto& title = model().settings.c_Problem_Title;
    for (int k = 1; k <= 5; ++k) {
        std::string line;
        if (!Read_Text_Line(line, "title line")) return;
        title(k) = fmt::text(line, kMaxNameLength);  // cut or blank-padded
    }
}

// "AXIAL THRUST LOADS" and "AXIAL THRUST LOADING": the thrust levels go into the
// axial loads of the load cases, sorted ascending; the thrust list itself is
// rebuilt from them after END. With no thrust given, one case keeps the axial
// load it holds.
void Read_Axial_Thrusts(bool with_option) {
    auto& m = model();
    auto& cases = m.load_cases;
    m.thrusts.AxialThrust.fill(0.0);
    // "AXIAL THRUST LOADS" gives no option: its values are read as the option
    // of a fresh library (0), never as an earlier call's option left them.
    if (!with_option) m.thrusts.i_Axial_Thrust_Input_Option = code_of(ThrustInputOption::FractionsWithUnusedValues);
    if (with_option && !read_values("axial thrust input option", m.thrusts.i_Axial_Thrust_Input_Option)) return;
    int n = 0;
    if (!read_values("number of axial thrusts", n)) return;
    if (!check_count("axial thrusts", n, kMaxThrusts)) return;
    cases.i_Number_of_Load_Cases = n;
    // The thrusts are fractions of the axial capacity unless option 2 gives forces.
    cases.b_LoadCase_Axial_Fractions = m.thrusts.i_Axial_Thrust_Input_Option != code_of(ThrustInputOption::Forces);
    if (with_option) {
        const int option = m.thrusts.i_Axial_Thrust_Input_Option;
        if (option == code_of(ThrustInputOption::FractionsWithUnusedValues) ||
            option == code_of(ThrustInputOption::Forces)) {
            for (int k = 1; k <= 3; ++k) {
                double unused = 0.0;
                if (!read_values("axial thrust option value", unused)) return;
            }
        }
    }
    if (n >= 1) {
        msg().line("Reading axial thrust force data for EI-only computations");
        for (int i = 1; i <= n; ++i) {
            double seq = 0.0;
            if (!read_values("axial thrust", seq, cases.LoadCase_AxialLoad(i))) return;
        }
    } else {
        cases.i_Number_of_Load_Cases = 1;
    }
    sort_axial_loads(n);
}

// "TIP SHEAR": shear force against pile-tip displacement, stored as read.
void Read_Tip_Shear() {
    auto& tip = model().tip_shear;
    int n = 0;
    if (!read_values("number of tip shear points", n)) return;
    if (!check_count("tip shear points", n, kMaxTipShearPoints)) return;
    tip.i_Number_of_TipShear_Points = n;
    tip.i_TipShear_Units = kUnitsOfThisInput;
    if (n < 1) return;
    msg().line("Reading tip shear data");
    for (int i = 1; i <= n; ++i) {
        double seq = 0.0;
        if (!read_values("tip shear point", seq, tip.TipShear_y(i), tip.TipShear_V(i))) return;
    }
}

// "PILE BATTER AND SLOPE": both angles in degrees, kept in radians.
void Read_Pile_Batter_And_Slope() {
    auto& site = model().site;
    msg().line("Reading pile batter and ground slope angles");
    if (!read_values("ground slope angle", site.GroundSlope)) return;
    if (!read_values("pile batter angle", site.PileBatter)) return;
    // angle (rad) = angle (deg) x pi / 180, multiplied first
    site.GroundSlope = site.GroundSlope * Pi / 180.0;
    site.PileBatter = site.PileBatter * Pi / 180.0;
    site.SlopeMinusBatter = site.GroundSlope - site.PileBatter;
}

// "GROUPEFF" / "GROUP EFFECT FACTORS": the row count is always read and replaces
// the one the option set; the rows only when "UsePYModifiers YES" is in force
// (otherwise they stay in the file for the dispatch to meet).
void Read_Group_Effect_Factors() {
    auto& m = model();
    auto& mod = m.modifiers;
    int n = 0;
    if (!read_values("number of p-y multiplier rows", n)) return;
    if (!check_count("p-y multiplier rows", n, kMaxMultiplierRows)) return;
    mod.i_Number_of_PY_Multipliers = n;
    if (!m.options.b_UsePYModifiers) return;
    mod.i_PY_Multiplier_Units = kUnitsOfThisInput;
    msg().line("Reading p-y multiplier data");
    for (int i = 1; i <= n; ++i) {
        double seq = 0.0;
        if (!read_values("p-y multiplier row", seq, mod.XMultiplier(i), mod.pMultiplier(i), mod.yMultiplier(i))) return;
    }
}

// "LRFD FACTORS AND CASES": per combination one record of the 13 load factors
// and the two resistance factors, then its name on a line of its own. A
// resistance factor of 0 or less is taken as 0.75; a combination whose load
// factors sum to 0 or less is an error, and the combinations after it are still
// read.
void Read_Lrfd_Factors_And_Cases() {
    auto& lrfd = model().lrfd_combinations;
    msg().line("Reading LRFD load and resistance factor data ");
    int n = 0;
    if (!read_values("number of LRFD load combinations", n)) return;
    if (n < 1 || n > kMaxLrfdCombinations) {
        Raise_Error(ErrorId::InpLrfdCombinationCount, {n});
        return;
    }
    lrfd.i_Number_of_Lrfd_Combinations = n;
    for (int c = 1; c <= n; ++c) {
        double seq = 0.0;
        auto& f = lrfd.LrfdLoadFactor;
        if (!read_values("LRFD load combination", seq, f(1, c), f(2, c), f(3, c), f(4, c), f(5, c), f(6, c), f(7, c), f(8, c),
                         f(9, c), f(10, c), f(11, c), f(12, c), f(13, c), lrfd.LrfdPhiMoment(c), lrfd.LrfdPhiShear(c)))
            return;
        std::string name;
        if (!Read_Text_Line(name, "LRFD load combination name")) return;
        lrfd.LrfdCombinationName(c) = fmt::text(name, kMaxNameLength);
        if (lrfd.LrfdPhiMoment(c) <= 0.0) lrfd.LrfdPhiMoment(c) = 0.75;
        if (lrfd.LrfdPhiShear(c) <= 0.0) lrfd.LrfdPhiShear(c) = 0.75;
        double sum = 0.0;
        for (int k = 1; k <= kNumLrfdLoadTypes; ++k) sum += f(k, c);
        if (sum <= 0.0) lrfd_factor_error(c);
    }
}

// "DEPTHS OF PRINTED P-Y CURVES": read only while "PrintPYCurves YES" is in
// force; the records are then sorted by depth and depths closer than 1e-6 (input
// unit) merged into one.
void Read_PY_Output_Depths() {
    auto& m = model();
    auto& out = m.py_output;
    out.PYOutput_yUser.fill(0.0);
    out.i_Num_yUser.fill(0);
    if (out.i_PrintPYCurves > 0) {
        msg().line("Reading p-y output depths and optional y-values data");
        int n = 0;
        if (!read_values("number of p-y output depths", n)) return;
        if (!check_count("p-y output depths", n, kMaxPYOutputDepths)) return;
        out.i_Number_of_PY_Output_Depths = n;
        out.i_PY_Output_Units = kUnitsOfThisInput;
        for (int i = 1; i <= n; ++i) {
            double seq = 0.0;
            if (!read_values("p-y output depth", seq, out.XPYOutput(i))) return;
        }
    }
    int n = out.i_Number_of_PY_Output_Depths;
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (out.XPYOutput(i) > out.XPYOutput(j)) swap_py_output_records(i, j);
    // Merge: a later depth within 1e-6 of depth(i) is removed and the depths
    // after it move up one place; the record now at j is compared next. The
    // vacated last place is left as it is, so nothing beyond the count is read.
    for (int i = 1; i <= n; ++i) {
        int j = i + 1;
        while (j <= n) {
            if (std::fabs(out.XPYOutput(j) - out.XPYOutput(i)) < 1e-6) {
                for (int k = j; k <= n - 1; ++k) out.XPYOutput(k) = out.XPYOutput(k + 1);
                --n;
            } else {
                ++j;
            }
        }
    }
    out.i_Number_of_PY_Output_Depths = n;
}

}  // namespace qorel
