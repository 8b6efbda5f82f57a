// The input echo driver: writes the chapters that restate the input in their
// fixed order (before the one-time conversion of US customary input to inches),
// writes the small control chapters itself, and ends with the checks that need
// the whole input (Input Data Errors No. 17 to 22). Errors raised inside the
// chapters (27, 28, 29, 30, 50) do not stop the echo; the run ends after it.
#include "echo/echo_driver.hpp"

#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/node_depths.hpp"
#include "core/report_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "echo/control_data_echo.hpp"
#include "echo/echo_lines.hpp"
#include "echo/lrfd_factored_loads.hpp"
#include "echo/pile_properties_echo.hpp"
#include "echo/report_header.hpp"
#include "echo/soil_layering_echo.hpp"

namespace qorel {

namespace {

// Writes the report chapters that restate the input, then tests values that must agree with each
// other. Control enters at Echo_Input_Data, and echo_and_check_input picks the chapters from the
// option flags in the shared model. A run of the i_Analysis_EI_Only type leaves out the soil and
// loading chapters and has a single check at the end. An error raised in a chapter lets the rest
// be written, while the first failed check at the end stops the work. In both cases the caller
// learns of it through the run status, which decides the returned value.
constexpr int kMaxProfiles = 100;          // per-case profiles of soil movement and distributed load
// The loops index the model arrays up to these limits, so each limit must stay within the size of
// the array it serves.
constexpr int kMaxMovementPoints = 100;
constexpr int kMaxDistLoadPoints = 50;
constexpr int kMaxMultiplierRows = 80;
constexpr int kMaxPushoverPoints = 101;

void problem_title() {
    Write_Centered_Heading("Problem Title");
    for (int k = 1; k <= 5; ++k) report().text_w(model().settings.c_Problem_Title(k), kMaxNameLength).end_line();
    report().empty(2);
}

// A method or distribution code that matches no case adds no line and raises no error here; the
// rest of the chapter is still written.
void kmatrix_control() {
    auto& m = model();
    auto& k = m.kmatrix;
    auto& rep = report();
    Write_Centered_Heading("Control Data for Pile-head Stiffness Computations");
    switch (static_cast<KmatrixMethod>(k.i_Kmatrix_Method)) {
        case KmatrixMethod::LoadCase1Loads:
            rep.line("  Computation Method 0 - Use loads from Load Case 1");
            rep.empty();
            break;
        case KmatrixMethod::LoadCase1Displacements:
            rep.line("  Computation Method 1 - Use maximum displacements computed for Load Case 1");
            rep.empty();
            break;
        case KmatrixMethod::InputDisplacements:
            rep.line("  Computation Method 2 - Use user-specified maximum pile-head displacements");
            Write_Echo_Value_Line("  - Maximum pile-head displacement", k.rd_Kmatrix_Max_Deflection, trimmed(m.units.c_Unit_Length));
            Write_Echo_Value_Line("  - Maximum pile-head rotation    ", k.rd_Kmatrix_Max_Rotation, "radians");
            rep.empty();
            break;
        default: break;
    }
    Write_Echo_Count_Line("  Number of K-matrix points to generate", k.i_Num_Kmatrix_Points);
    if (k.i_Kmatrix_Distribution == code_of(StepDistribution::Logarithmic)) Write_Echo_Text_Line("  Point distribution method", "= logarithmic distribution");
    if (k.i_Kmatrix_Distribution == code_of(StepDistribution::Arithmetic)) Write_Echo_Text_Line("  Point distribution method", "= arithmetic distribution");
    rep.empty(3);
}

// i_Num_Pushover_Steps has two meanings: the number of points to generate or, with user
// deflections, the number of values in the list. The distribution code decides which form of the
// chapter is written.
void pushover_control() {
    auto& m = model();
    auto& p = m.pushover;
    auto& rep = report();
    Write_Centered_Heading("Control Data for Pushover Analysis");
    static const char* const fixity[3] = {"= free head", "= fixed head", "= free and fixed head"};
    if (code_between(p.i_Pushover_BC, PushoverHead::Pinned, PushoverHead::PinnedAndFixed)) Write_Echo_Text_Line("Pile-head fixity condition", fixity[p.i_Pushover_BC]);
    // Every code below UserDeflections counts as generated points. One that is neither logarithmic
    // nor arithmetic prints no method line but still prints the two deflection limits.
    if (p.i_Pushover_Distribution < code_of(StepDistribution::UserDeflections)) {
        Write_Echo_Count_Line("Number of pushover points to generate", p.i_Num_Pushover_Steps);
        if (p.i_Pushover_Distribution == code_of(StepDistribution::Logarithmic)) {
            Write_Echo_Text_Line("Pushover point distribution method", "=  logarithmic");
            rep.empty();
        } else if (p.i_Pushover_Distribution == code_of(StepDistribution::Arithmetic)) {
            Write_Echo_Text_Line("Pushover point distribution method", "=   arithmetic");
            rep.empty();
        }
        // The unit label untrimmed, as the chapter has always shown it.
        Write_Echo_Value_Line("Minimum pushover pile-head deflection", p.rd_Pushover_Min_Deflection, m.units.c_Unit_Length);
        Write_Echo_Value_Line("Maximum pushover pile-head deflection", p.rd_Pushover_Max_Deflection, m.units.c_Unit_Length);
    } else {
        rep.empty();
        rep.text("  Number of user-defined pushover displacement values = ").int0(p.i_Num_Pushover_Steps).end_line();
        rep.empty();
        rep.line("     Point          Displacement");
        rep.text("      No.").col(26).text(trimmed(m.units.c_Unit_Length)).end_line();
        rep.line("  ------------      ------------");
        const int n = bounded(p.i_Num_Pushover_Steps, kMaxPushoverPoints);
        for (int k = 1; k <= n; ++k) {
            rep.integer(k, 9).blank(11);
            Write_Real_Auto_Format(p.PushoverUserDeflection(k), 12);
            End_Report_Line();
        }
    }
    rep.empty(3);
}

void slope_and_batter() {
    auto& site = model().site;
    auto& rep = report();
    Write_Centered_Heading("Ground Slope and Pile Batter Angles");
    // Writes one angle on two lines, first in degrees and then in radians as stored. An angle of
    // 0.1 gives 180 x 0.1 / Pi = 5.730 degrees.
    auto angle = [&](const char* label, double radians) {
        Write_Echo_Label(label);
        rep.text("= ").fixed(180.0 * radians / Pi, 12, 3).text(" degrees").end_line();
        Write_Echo_Label("");
        rep.text("= ").fixed(radians, 12, 3).text(" radians").end_line();
    };
    angle("Ground Slope Angle", site.GroundSlope);
    rep.empty();
    angle("Pile Batter Angle", site.PileBatter);
    rep.empty(2);
}

// The limit of two rows is used again in final_checks_failed, which skips a table that does not
// apply. The two tests must change together.
void py_modifiers() {
    auto& m = model();
    auto& t = m.modifiers;
    auto& rep = report();
    Write_Centered_Heading("p-y Modification Factors for Group Action");
    // The multipliers interpolate between rows: fewer than two rows apply none
    // (p-mult and y-mult 1.0 at every depth), whatever a single row holds.
    if (t.i_Number_of_PY_Multipliers < 2) {
        rep.line("No distribution of p-y modifiers with depth is defined (fewer than two points):");
        rep.line("p-mult = 1.0 and y-mult = 1.0 at all depths.");
        rep.empty(3);
        return;
    }
    rep.text("Distribution of p-y modifiers with depth defined using ").int0(t.i_Number_of_PY_Multipliers).text(" points").end_line();
    rep.empty();
    rep.line("Point      Depth X         p-mult         y-mult");
    rep.text(" No.          ").text(trimmed(m.units.c_Unit_Length_Input)).end_line();
    rep.line("-----     ----------     ----------     ----------");
    const int n = bounded(t.i_Number_of_PY_Multipliers, kMaxMultiplierRows);
    for (int k = 1; k <= n; ++k)
        rep.integer(k, 3).fixed(t.XMultiplier(k), 17, 3).fixed(t.pMultiplier(k), 15, 4).fixed(t.yMultiplier(k), 15, 4).end_line();
    rep.empty(3);
}

// Depths still in ft (US customary), movements already in inches or metres.
void soil_movement_table(int profile) {
    auto& m = model();
    auto& sm = m.soil_movement;
    auto& rep = report();
    rep.line("Point       Depth X     Soil Movement");
    rep.text(" No.").col(16).text(m.units.c_Unit_Length_Input).col(31).text(m.units.c_Unit_Length).end_line();
    rep.line("-----     ----------    -------------");
    // The arrays are indexed by point first, then by profile. Profile 0 is the one shared by all
    // load cases; profiles from 1 up carry the load case number.
    const int n = bounded(sm.i_Num_SoilMovement_Points(profile), kMaxMovementPoints);
    for (int k = 1; k <= n; ++k)
        rep.integer(k, 3).blank(2).fixed(sm.XSoilMovement(k, profile), 15, 5).fixed(sm.SoilMovement(k, profile), 15, 5).end_line();
}

void soil_movements_all_cases() {
    auto& rep = report();
    Write_Centered_Heading("Lateral Soil Movements Applied to All Load Cases");
    rep.text("Profile of soil movement with depth defined using ")
        .int0(model().soil_movement.i_Num_SoilMovement_Points(0))
        .text(" points")
        .end_line();
    rep.empty();
    soil_movement_table(0);
    rep.empty(3);
}

void soil_movements_per_case() {
    auto& m = model();
    auto& rep = report();
    Write_Centered_Heading("Lateral Soil Movements Applied to Individual Load Cases");
    // Load case numbers serve as profile numbers, so the loop is limited to the number of
    // profiles. A case with no points still gets its count line and a table heading without rows.
    const int cases = bounded(m.load_cases.i_Number_of_Load_Cases, kMaxProfiles);
    for (int lc = 1; lc <= cases; ++lc) {
        const int count = m.soil_movement.i_Num_SoilMovement_Points(lc);
        rep.text("Profile of soil movement with depth for load case ").int0(lc).text(" defined using ").int0(count);
        rep.text(" points").end_line();
        rep.empty();
        soil_movement_table(lc);
        rep.empty();
    }
    rep.empty();
}

void loading_type() {
    auto& o = model().options;
    auto& rep = report();
    if (!o.b_CyclicLoading) {
        Write_Centered_Heading("Static Loading Type");
        rep.line("Static loading criteria were used when computing p-y curves for all analyses.");
        rep.empty(2);
        return;
    }
    Write_Centered_Heading("Cyclic Loading Type");
    // The whole number is for the report and the error text. The range test below uses the stored
    // real value, so 1.5 and 5000.5 both fail, as does a value that is not a number.
    const long long cycles = truncated_count(o.rd_Number_of_Cycles);
    rep.line("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
    rep.empty();
    rep.text("Number of cycles of loading = ").int0(cycles).end_line();
    rep.empty();
    // Input Data Error No. 28; the echo goes on.
    if (!(o.rd_Number_of_Cycles >= 2.0 && o.rd_Number_of_Cycles <= 5000.0))
        Raise_Error(ErrorId::InpCyclesOutOfRange, {cycles});
}

void distributed_load_table(int profile) {
    auto& m = model();
    auto& d = m.dist_loads;
    auto& rep = report();
    rep.line("Point           Depth X            Dist. Load");
    rep.text(" No.").col(20).text(trimmed(m.units.c_Unit_Length)).col(38).text(trimmed(m.units.c_Unit_Force_per_Length)).end_line();
    rep.line("-----          ----------          ----------");
    const int n = bounded(d.i_Num_DistLoad_Points(profile), kMaxDistLoadPoints);
    for (int k = 1; k <= n; ++k)
        rep.integer(k, 3).fixed(d.XDistLoad(k, profile), 20, 3).fixed(d.DistLoad(k, profile), 20, 3).end_line();
}

void distributed_loads_all_cases() {
    auto& rep = report();
    Write_Centered_Heading("Distributed Lateral Loading Used For All Load Cases");
    rep.text("Distributed lateral load intensity defined using ").int0(model().dist_loads.i_Num_DistLoad_Points(0));
    rep.text(" points").end_line();
    rep.empty();
    distributed_load_table(0);
    rep.empty(3);
}

void distributed_loads_per_case() {
    auto& m = model();
    auto& rep = report();
    Write_Centered_Heading("Distributed Lateral Loading for Individual Load Cases");
    const int cases = bounded(m.load_cases.i_Number_of_Load_Cases, kMaxProfiles);
    for (int lc = 1; lc <= cases; ++lc) {
        const int count = m.dist_loads.i_Num_DistLoad_Points(lc);
        rep.text("Distributed lateral load intensity for Load Case ").int0(lc).text(" defined using ").int0(count);
        rep.text(" points").end_line();
        rep.empty();
        if (count > 2) {
            distributed_load_table(lc);
            rep.empty(2);
        }
    }
    rep.empty(2);
}

// The final checks: the first that fires writes its block to the message file
// and then to the report (numbers as numeric fields, so that they follow the
// decimal mode of each file) and stops the run.
bool final_check_failed(ErrorId id, std::initializer_list<ErrorArg> values = {}) {
    Raise_Error(id, values);
    return true;
}

// Accepts 2 to 40 points, both included, and raises the error itself when the count is outside.
// Both kinds of run call it: it is the only final check in one and the first of several in the
// other.
bool section_count_wrong() {
    const int points = model().section_table.i_Number_of_Section_Points;
    if (points >= 2 && points <= 40) return false;
    return final_check_failed(ErrorId::InpSectionPointCount, {points});
}

// Returns true at the first check that fails, so at most one error is raised here and the order of
// the checks decides which.
bool final_checks_failed() {
    auto& m = model();
    if (section_count_wrong()) return true;

    // The profile must reach the pile tip, at its vertical depth L cos(batter);
    // a depth that is not a number reaches nothing. A profile without layers
    // ends at the pile head.
    const int layers = m.layers.i_Number_of_Layers;
    // The range test guards the index. No layers, or more than 40, gives a bottom of 0, and a pile
    // tip well below the head then fails the check.
    const double profile_bottom = layers >= 1 && layers <= 40 ? m.layers.XLayerBottom(layers) : 0.0;
    const double tip = pile_tip_vertical_depth();
    // With a profile bottom of 50 and a tip at 60 the error carries both numbers, in that order.
    // The difference of the two depths is not a number when either of them is not, so one test
    // covers both.
    if (below_boundary_as_read(tip, profile_bottom) || std::isnan(tip - profile_bottom))
        return final_check_failed(ErrorId::InpSoilProfileAbovePileTip, {profile_bottom, tip});

    const double first = m.profile.XUnitWeightProfile(1);
    const double ground = m.site.XGroundSurface;
    // Depths grow downward, so a first unit weight point at 3 with the ground at 2 lies below the
    // ground and fails here.
    if (first > ground) return final_check_failed(ErrorId::InpUnitWeightBelowGround, {first, ground});
    // What is left is a point above the ground, such as 1 with the ground at 2, or a value that is
    // not a number. The match is exact, with no tolerance.
    if (first != ground) return final_check_failed(ErrorId::InpUnitWeightNotAtGround, {first, ground});

    const double first_multiplier = m.modifiers.XMultiplier(1);
    // Only a table that applies (two rows or more) is checked.
    if (m.options.b_UsePYModifiers && m.modifiers.i_Number_of_PY_Multipliers >= 2 && !(ground <= first_multiplier))
        return final_check_failed(ErrorId::InpMultiplierBelowGround, {first_multiplier, ground});

    // loading_type has tested the same range, but its error lets the chapters go on. This check
    // has its own error and ends the echo; the limits in both places must agree.
    const double cycles = m.options.rd_Number_of_Cycles;
    if (m.options.b_CyclicLoading && !(cycles >= 2.0 && cycles <= 5000.0))
        return final_check_failed(ErrorId::InpCyclesOutOfRangeEcho, {truncated_count(cycles)});
    return false;
}

// The message file gets a line at the start and one at the end. The closing line is missing when a
// final check fails, but an error raised in a chapter does not by itself suppress it.
void echo_and_check_input() {
    auto& m = model();
    auto& o = m.options;
    msg().line("Output of input data begun");
    msg().empty();

    Write_Report_Header();
    Write_Date_And_Time();
    problem_title();
    Write_Program_Options();
    Echo_Pile_Structural_Properties();

    // The full checks use soil layers, unit weights and the ground depth, which belong to chapters
    // this kind of run does not write, so only the section table is tested.
    if (o.i_Analysis_Type == m.codes.i_Analysis_EI_Only) {
        if (section_count_wrong()) return;
    } else {
        if (o.b_ComputeKmatrix) kmatrix_control();
        if (o.b_ComputePushover) pushover_control();
        if (o.b_ComputePileBuckling) Echo_Buckling_Control_Data();
        slope_and_batter();
        Echo_Soil_Layering();
        if (o.b_UsePYModifiers) py_modifiers();
        if (o.b_UseSoilMovement_ONE) soil_movements_all_cases();
        if (o.b_UseSoilMovement_ALL) soil_movements_per_case();
        loading_type();
        if (o.b_UseDistributedLoading_ONE) distributed_loads_all_cases();
        if (o.b_UseDistributedLoading_ALL) distributed_loads_per_case();
        // LRFD runs: the factored loads of the combinations and their thrust levels.
        if (o.b_UseLRFD)
            Echo_LRFD_Loads();
        else
            Echo_Pile_Head_Loading();
        if (o.b_UseTipShear) Echo_Tip_Shear_Curve();
        // The flag decides here whether the chapter is written; the chapter then clears it and
        // sets it again from the depths it accepts.
        if (m.py_output.i_PrintPYCurves == 1) Echo_py_Output_Depths();
        // Kept last so that every chosen chapter is in the report before a failed check ends the
        // echo.
        if (final_checks_failed()) return;
    }

    msg().line("Output of input data completed");
    msg().empty();
}

}  // namespace

// The result is taken from the run status rather than from the path taken, because an error raised
// inside a chapter does not stop echo_and_check_input.
bool Echo_Input_Data() {
    echo_and_check_input();
    return !run_failed();
}

}  // namespace qorel
