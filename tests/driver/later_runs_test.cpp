// Runs in one process: a front end may call ZUV many times. A complete input
// run after another input must write, to the byte, the report, plot file and
// runtime message file it writes alone in a freshly loaded library (the clock
// fixed, the run-time lines left out). Each row names the input run before and
// the input compared; the earlier inputs leave in the model what the later
// one's sections or soil layers must not find. An input that leaves out a
// section a call keeps must write what the earlier input, which gave it, writes
// alone (its runtime message file without that section's progress line).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/echo_fixture.hpp"
#include "support/golden.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

std::string example(const char* file) { return testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/" + file); }
std::string test_data(const char* file) { return testing::read_file(std::string(QOREL_TEST_DATA_DIR) + "/" + file); }

// The keyword block of `input` from the line `from` up to (not including) the
// line `to`; empty when either line is missing.
std::string block(const std::string& input, const std::string& from, const std::string& to) {
    const std::size_t a = input.find("\n" + from + "\n");
    if (a == std::string::npos) return "";
    const std::size_t b = input.find("\n" + to + "\n", a + 1);
    if (b == std::string::npos) return "";
    return input.substr(a + 1, b - a);
}

// The drilled shaft in soft clay with the pile sections of another input;
// empty when either has no sections block where it is looked for.
std::string shaft_with_sections_of(const std::string& other) {
    const std::string shaft = test_data("drilled_shaft_soft_clay_us.qin");
    const std::string own = block(shaft, "SECTIONS", "SOIL LAYERS");
    std::string given = block(other, "SECTIONS", "AXIAL THRUST LOADS");
    if (given.empty()) given = block(other, "SECTIONS", "AXIAL THRUST LOADING");
    if (own.empty() || given.empty()) return "";
    return testing::replace_all(shaft, own, given);
}

// The layered sand and clay example with its top layer (Reese sand, 0 to 10 ft) replaced.
std::string layered_with_top_layer(const std::string& layer) {
    return testing::replace_all(example("layered_sand_clay_us.qin"), "6, 0.0, 10.0\n62.4, 35.0, 90.0\n62.4, 35.0, 90.0\n",
                                layer);
}

// The elastic pipe in soft clay with every option line of the rows below
// given (the earlier inputs set them), `extra` added to its options and
// `sections` put before its END.
std::string pipe_with(const std::string& extra, const std::string& sections) {
    std::string input = testing::replace_all(example("elastic_pipe_soft_clay_us.qin"), "PrintSummaryOnly YES\n",
                                             "PrintSummaryOnly NO\n5\nPrintPYCurves NO\nComputeKmatrix NO\n"
                                             "ComputePushover NO\nComputePileBuckling NO\n" + extra);
    return testing::replace_all(input, "\nEND\n", "\n" + sections + "END\n");
}

// The pipe in loess (0 to 10 ft) over stiff clay without free water (10 to
// 60 ft), its loess curve printed at 5 ft, under `loading`.
std::string pipe_in_loess(const std::string& loading) {
    std::string input = pipe_with("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 5.0\n");
    input = testing::replace_all(input, "Loading STATIC\n", loading);
    return testing::replace_all(input, "SOIL LAYERS\n1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n",
                                "SOIL LAYERS\n2\n14, 0.0, 10.0\n100.0, 800.0\n100.0, 900.0\n"
                                "4, 10.0, 60.0\n110.0, 2000.0, 0.005\n110.0, 2500.0, 0.005\n");
}

// The pipe with a pushover, its deflections given by `control` (the lines
// after the pile-head condition).
std::string pipe_pushover(const std::string& control) {
    return pipe_with("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n" + control);
}

// The LRFD example with its pile-head stiffness matrix of `points` points from
// the loads of load case 1, and every option line of the row before it given.
std::string lrfd_pipe_with_stiffness(int points) {
    std::string input = testing::replace_all(example("elastic_pipe_lrfd_us.qin"), "PrintSummaryOnly YES\n",
                                             "PrintSummaryOnly NO\n5\nPrintPYCurves NO\nComputeKmatrix YES\n"
                                             "ComputePushover NO\nComputePileBuckling NO\n");
    return testing::replace_all(input, "\nEND\n", "\nFOUNDATION STIFFNESS\n0\n" + std::to_string(points) + "\n1\nEND\n");
}

// The drilled shaft computed for bending stiffness only, its thrusts given
// as fractions of the axial capacity.
std::string shaft_thrust_fractions() {
    const std::string shaft = example("drilled_shaft_ei_only.qin");
    const std::string own = block(shaft, "AXIAL THRUST LOADING", "END");
    if (own.empty()) return "";
    return testing::replace_all(shaft, own, "AXIAL THRUST LOADS\n3\n1, 0.0\n2, 0.1\n3, 0.3\n");
}

// The pipe in soft clay with a common soil movement of 1 in at the ground
// surface dying out at 20 ft (UseSoilMovement ONE).
std::string pipe_soil_movement_one() {
    const std::string input =
        testing::replace_all(example("elastic_pipe_soft_clay_us.qin"), "UseSoilMovement NO\n", "UseSoilMovement ONE\n");
    return testing::replace_all(input, "\nEND\n", "\nSOIL MOVEMENTS\n2\n1, 0.0, 1.0\n2, 20.0, 0.0\nEND\n");
}

// The special analyses of the pipe under `option` (a UseSoilMovement line),
// `movements` put before its END.
std::string special_analyses_with(const std::string& option, const std::string& movements) {
    const std::string input =
        testing::replace_all(example("elastic_pipe_special_analyses_us.qin"), "UseSoilMovement NO\n", option);
    return testing::replace_all(input, "\nEND\n", "\n" + movements + "END\n");
}

// The pipe in soft clay with one soil movement profile per load case
// (UseSoilMovement ALL) whose SOIL MOVEMENTS section stands before LOADING:
// it reads as many profiles as this input has given load cases, none.
std::string pipe_movements_before_loading() {
    const std::string input =
        testing::replace_all(example("elastic_pipe_soft_clay_us.qin"), "UseSoilMovement NO\n", "UseSoilMovement ALL\n");
    return testing::replace_all(input, "\nLOADING\n", "\nSOIL MOVEMENTS\n2\n1, 0.0, 1.0\n2, 20.0, 0.0\nLOADING\n");
}

// The pipe in soft clay with a buckling analysis that ends with an error
// (pile-head code 3 defines no fixity: no trial, Runtime Error No. 47).
std::string pipe_buckling_error() {
    return pipe_with("ComputePileBuckling YES\n",
                     "PILE BUCKLING ANALYSIS DATA\n3\n6\n10000.0\n0.0\n0.0\n0.0\n3000000.0\n");
}

// The pipe in soft clay with every option of the rows above written and
// `loading` in place of its LOADING section.
std::string pipe_loading(const std::string& loading) {
    return testing::replace_all(pipe_with("", ""), "LOADING\n1\n1, 1, 20000.0, 0.0, 50000.0, 1\n", loading);
}

// Five pile-head load cases, one of each load type, with an axial load of 50 kips.
const char* const kFiveLoadTypes =
    "LOADING\n5\n1, 1, 10000.0, 0.0, 50000.0, 1\n2, 2, 10000.0, 0.0, 50000.0, 1\n"
    "3, 3, 10000.0, 100000000.0, 50000.0, 1\n4, 4, 0.25, 0.0, 50000.0, 1\n5, 5, 0.25, 0.0, 50000.0, 1\n";

// The pipe under the five load types with a buckling analysis of 10 trials
// under a head shear of 1000 lbs and a moment of 50,000 in-lbs, which solves
// its trials in the load-case slots.
std::string pipe_five_load_types_buckling() {
    return testing::replace_all(
        pipe_with("ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n0\n10\n1000.0\n50000.0\n0.0\n0.0\n3000000.0\n"),
        "LOADING\n1\n1, 1, 20000.0, 0.0, 50000.0, 1\n", kFiveLoadTypes);
}

// The special analyses example under a 1-in deflection limit, its stiffness
// matrix imposing up to 3 in: the stage stops at its first case (R = -500).
std::string special_analyses_stiffness_at_limit() {
    std::string input = testing::replace_all(example("elastic_pipe_special_analyses_us.qin"), "MaxDeflectionLimit\n10.0\n",
                                             "MaxDeflectionLimit\n1.0\n");
    return testing::replace_all(input, "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.005\n",
                                "FOUNDATION STIFFNESS\n2\n3\n1\n3.0\n0.005\n");
}

// `input` stopped by an input error after all its sections: an unknown
// keyword line before its END (Input Error No. 99).
std::string stopped_before_end(const std::string& input) {
    return testing::replace_all(input, "\nEND\n", "\nNO SUCH SECTION\nEND\n");
}

struct LaterRun {
    const char* name;
    std::string earlier;  // run first, in a fresh model
    std::string input;    // run alone, and again right after `earlier`
    const char* shows;    // a text of its run alone that the row is about
    // The input whose run alone the later run must equal, when it is not
    // `input` (a later input that leaves out a section it keeps), and the
    // value that run returns.
    std::string alone_as = {};
    int alone_value = 0;
    // The progress line of the section `input` leaves out, which only the run
    // of `alone_as` writes to its runtime message file.
    const char* left_out = nullptr;
};

// The runtime message file without its run-time lines and without `line`.
std::string messages_without(const std::string& messages, const char* line) {
    std::string text = testing::without_run_time_lines(messages);
    return line ? testing::replace_all(text, std::string(line) + "\n", "") : text;
}

// The later run writes, to the byte, what the input it must equal writes alone
// (its runtime message file without the progress line `left_out`).
void expect_writes_what_it_writes_alone(const testing::AloneAndAfter& r, const char* left_out) {
    EXPECT_EQ(r.after.value, r.alone.value);
    EXPECT_TRUE(testing::MatchesText(r.after.report, r.alone.report, "report"));
    EXPECT_TRUE(testing::MatchesText(r.after.plot, r.alone.plot, "plot file"));
    EXPECT_TRUE(testing::MatchesText(messages_without(r.after.messages, nullptr), messages_without(r.alone.messages, left_out),
                                     "runtime message file"));
}

TEST(LaterRuns, ACompleteInputWritesWhatItWritesAlone) {
    testing::FixedClock clock;
    const LaterRun rows[] = {
        // The shaft's section rows hold no stiffness (its EI comes from the
        // moment-curvature tables); the pipe's E, I and A must not reach its
        // starting stiffness, its total stress (0 alone, 1355 psi = 50 kips on
        // the pipe's 36.91 in2 after it) or its pile-length study.
        {"drilled shaft after an elastic pipe", example("elastic_pipe_soft_clay_us.qin"),
         test_data("drilled_shaft_soft_clay_us.qin"), "Line 12: pile length (in)"},
        {"prestressed pile after a steel H pile", example("steel_h_pile_ei_only.qin"),
         shaft_with_sections_of(example("prestressed_square_pile.qin")), "Line 12: pile length (in)"},
        {"pile given by its bending curves after a steel pipe in SI units", example("sand_over_stiff_clay_si.qin"),
         shaft_with_sections_of(example("user_curves_and_elastic_plastic_ei_only.qin")), "Line 12: pile length (in)"},
        // Vuggy limestone on top marks the layers under it as below rock. The
        // p-y curve printed at 15 ft in the stiff clay under Reese sand keeps
        // its equivalent depth of 12.091 ft; a layer marked below rock would
        // take its true depth, 15.000 ft.
        {"layered sand and clay after rock over the same layers",
         layered_with_top_layer("11, 0.0, 10.0\n130.0, 2000.0\n130.0, 2200.0\n"), example("layered_sand_clay_us.qin"),
         "Equiv. depth of p-y curve below ground surface         =       12.091 ft"},
        // Weak rock on top marks itself; the sand curve printed at 5 ft in the
        // top layer of the later run lies below nothing.
        {"layered sand and clay after weak rock over the same layers",
         layered_with_top_layer("10, 0.0, 10.0\n125.0, 400.0, 50000.0, 40.0, 0.0005\n125.0, 450.0, 60000.0, 50.0, 0.0005\n"),
         example("layered_sand_clay_us.qin"), "This p-y curve is computed using the equivalent depth."},
        // The rock and special soils record warnings; a run without any must
        // not say in its message file that it ended with warning messages.
        {"a run without warnings after one with warnings", example("rock_and_special_soils_us.qin"),
         test_data("drilled_shaft_soft_clay_us.qin"), "The analysis ended normally."},
        // A static run builds its curves for no number of cycles: the loess
        // at 5 ft keeps pu = 0.409 b qc = 8,343.6 lb/in for one cycle, not the
        // 10 cycles the earlier cyclic run left among the options.
        {"a static loess run after the same input under cyclic loading", pipe_in_loess("Loading CYCLIC\n10\n"),
         pipe_in_loess("Loading STATIC\n"), "Number of Cycles of Loading                            =           1. cycles"},
        // An LRFD run has no pile-head load case of its own: its stiffness
        // cases carry no axial load and the default 10 lb and 1 in-lb of
        // method 0, and its results name no pile-head conditions, whatever
        // load case 1 of the earlier run was (20 kips of shear, 50 kips axial).
        {"an LRFD stiffness matrix after a run with pile-head loads", example("elastic_pipe_soft_clay_us.qin"),
         lrfd_pipe_with_stiffness(2), "Line 15: V, M, K22, K23, K32, K33, ytop, theta"},
        // An LRFD run after an LRFD run's special analyses: the stiffness cases
        // left in the load-case slots do not become its pile-head conditions.
        {"an LRFD stiffness matrix after another", lrfd_pipe_with_stiffness(3), lrfd_pipe_with_stiffness(2),
         "for Lateral Loading for LRFD Load Case Number 2"},
        // An LRFD input that gives a LOADING section of its own prints its
        // own pile-head conditions with each combination, as it does alone.
        {"an LRFD run with its own pile-head loads after another", lrfd_pipe_with_stiffness(3),
         testing::replace_all(lrfd_pipe_with_stiffness(2), "\nLRFD LOADS\n",
                              "\nLOADING\n1\n1, 2, 5000.0, 0.0, 1000.0, 0\nLRFD LOADS\n"),
         "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)"},
        // Deflections given one by one: the pushover chapter shows no
        // deflection range, not the 0.1 to 2.0 in of the earlier run.
        {"a pushover of given deflections after one of a deflection range",
         pipe_pushover("1\n5\n2.0\n0.1\n0.0\n"), pipe_pushover("2\n3\n1, 0.2\n2, 0.5\n3, 1.0\n0.0\n"),
         "Minimum pushover deflection                            =       0.0000 in"},
        // Thrusts given as fractions of the axial capacity: the option of the
        // earlier run (forces) must not turn them into forces of 0.1 and 0.3 lbs.
        {"thrusts as fractions after thrusts as forces", example("drilled_shaft_ei_only.qin"), shaft_thrust_fractions(),
         "Axial thrust force values were determined from input values"},
        // Soil movements of an earlier call: the special analyses of an input
        // under UseSoilMovement NO, or ALL with profiles of its own, use none
        // of the earlier common profile (K22 at 0.1667 in = 115,367 lb/in).
        {"special analyses without soil movement after a common soil movement", pipe_soil_movement_one(),
         special_analyses_with("UseSoilMovement NO\n", ""), "Line 15: V, M, K22, K23, K32, K33, ytop, theta"},
        {"special analyses with per-case soil movements after a common one", pipe_soil_movement_one(),
         special_analyses_with("UseSoilMovement ALL\n", "SOIL MOVEMENTS\n2\n1, 0.0, 0.0\n2, 20.0, 0.0\n"),
         "Line 15: V, M, K22, K23, K32, K33, ytop, theta"},
        // A kept section means what it meant when it was read: the depths of
        // US customary input are converted again on every call, not the
        // converted depths of the call before (the soil movement at 20 ft, the
        // p-y curve printed at 5 ft).
        {"soil movements kept from the call before", pipe_soil_movement_one(),
         testing::replace_all(pipe_soil_movement_one(), "SOIL MOVEMENTS\n2\n1, 0.0, 1.0\n2, 20.0, 0.0\n", ""),
         "  2         20.00000        0.00000", pipe_soil_movement_one(), 0, "Reading soil movement data"},
        {"depths of printed p-y curves kept from the call before",
         pipe_with("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 5.0\n"), pipe_with("PrintPYCurves YES\n", ""),
         "Depth of p-y curve below pile head                     =        5.000 ft",
         pipe_with("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 5.0\n"), 0,
         "Reading p-y output depths and optional y-values data"},
        // The soil layers and the pile sections are not kept: an input without
        // them is refused as in a fresh library.
        {"an input without soil layers after one with them", example("elastic_pipe_soft_clay_us.qin"),
         testing::replace_all(example("elastic_pipe_soft_clay_us.qin"),
                              "SOIL LAYERS\n1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n", ""),
         "Input Data Error No. 18", {}, 118},
        {"an input without pile sections after one with them", example("elastic_pipe_soft_clay_us.qin"),
         testing::replace_all(example("elastic_pipe_soft_clay_us.qin"),
                              block(example("elastic_pipe_soft_clay_us.qin"), "SECTIONS", "SOIL LAYERS"), ""),
         "Input Data Error No. 17", {}, 117},
        // One soil movement profile per load case read before LOADING: the
        // input has given no load case yet, whatever case count the call
        // before left (its own case, or the 20 of a buckling analysis that
        // ended with an error).
        {"soil movement profiles before the load cases after a call with one case",
         example("elastic_pipe_soft_clay_us.qin"), pipe_movements_before_loading(), "Input Error No. 99", {}, 199},
        {"soil movement profiles before the load cases after a buckling error", pipe_buckling_error(),
         pipe_movements_before_loading(), "Input Error No. 99", {}, 199},
        // The load cases a call keeps are its own however its special analysis
        // ended: not the 20 trial slots of a buckling analysis ended by an error.
        {"load cases kept after a buckling error", pipe_buckling_error(), pipe_loading(""),
         "Pile-head conditions are Shear and Moment (Loading Type 1)",
         pipe_loading("LOADING\n1\n1, 1, 20000.0, 0.0, 50000.0, 1\n"), 0, "Reading pile head loading data"},
        // The load cases a call keeps are those its input gave, as read: not
        // the trials a buckling analysis solved in their slots (its shear as
        // case 2's deflection or case 4's), nor the steps of a pushover or the
        // cases of a stiffness matrix.
        {"load cases kept as read after a buckling analysis", pipe_five_load_types_buckling(), pipe_loading(""),
         "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)", pipe_loading(kFiveLoadTypes), 0,
         "Reading pile head loading data"},
        {"load cases kept as read after a stiffness matrix, a pushover and a buckling analysis",
         example("elastic_pipe_special_analyses_us.qin"), pipe_loading(""), "Number of loads specified = 1",
         pipe_loading("LOADING\n1\n1, 1, 20000.0, 0.0, 50000.0, 0\n"), 0, "Reading pile head loading data"},
        // A stiffness matrix stopped at the deflection limit leaves its run
        // without a solution; the next run starts without that finding.
        {"a plain run after a stiffness matrix stopped at the deflection limit", special_analyses_stiffness_at_limit(),
         pipe_with("", ""), "The analysis ended normally."},
        // A call stopped by an input error keeps what it read before the
        // error: its ComputeInteraction YES stands, and the next input, which
        // leaves that option out, has no thrust level of its own (No. 45).
        {"ComputeInteraction kept from a call stopped by an input error",
         stopped_before_end(testing::replace_all(pipe_with("", ""), "ComputeInteraction NO\n", "ComputeInteraction YES\nAASHTO\n")),
         testing::replace_all(test_data("drilled_shaft_soft_clay_us.qin"), "ComputeInteraction NO\n", ""),
         "Input Data Error No. 45",
         testing::replace_all(test_data("drilled_shaft_soft_clay_us.qin"), "ComputeInteraction NO\n",
                              "ComputeInteraction YES\nAASHTO\n"),
         145},
        // UsePYModifiers YES without multipliers of its own applies none: the
        // report shows no row of the earlier call's multipliers.
        {"p-y modifiers asked for without rows after rows of 0.81",
         pipe_with("UsePYModifiers YES\n", "GROUPEFF\n2\n1, 0.0, 0.81, 1.0\n2, 60.0, 0.81, 1.0\n"),
         pipe_with("UsePYModifiers YES\n", ""), "p-y Modification Factors for Group Action"},
    };
    for (const LaterRun& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.input.empty());
        ASSERT_NE(row.earlier, row.input);
        const auto r = testing::run_alone_and_after(row.earlier, row.input, row.alone_as.empty() ? row.input : row.alone_as);
        ASSERT_EQ(r.alone.value, row.alone_value) << r.alone.messages;
        ASSERT_NE((r.alone.report + r.alone.plot).find(row.shows), std::string::npos);
        expect_writes_what_it_writes_alone(r, row.left_out);
    }
}

// `input` with each option line of `options` ("Name VALUE") in place of the
// line of the same name, or without that line when `leave_out` is set.
std::string with_options(std::string input, const std::vector<std::string>& options, bool leave_out = false) {
    for (const std::string& option : options) {
        const std::string name = option.substr(0, option.find(' ') + 1);
        const std::size_t at = input.find("\n" + name);
        if (at == std::string::npos) return "";
        const std::size_t end = input.find('\n', at + 1);
        if (leave_out)
            input.erase(at + 1, end - at);
        else
            input.replace(at + 1, end - at - 1, option);
    }
    return input;
}

const char* const kUsLoading = "LOADING\n1\n1, 1, 20000.0, 0.0, 50000.0, 1\n";
const char* const kSiLoading = "LOADING\n3\n1, 1, 100.0, 50.0, 500.0, 1\n2, 2, 100.0, 0.0, 500.0, 1\n3, 4, 0.01, 0.0, 500.0, 1\n";

// The elastic pipe in soft clay (US customary) and the steel pipe in sand over
// stiff clay (SI), both writing every option line, with `options` set (or left
// out), `loading` in place of their LOADING section and `sections` after it.
std::string us_pipe(const std::vector<std::string>& options, bool leave_out, const std::string& loading,
                    const std::string& sections) {
    return testing::replace_all(with_options(example("elastic_pipe_soft_clay_us.qin"), options, leave_out), kUsLoading,
                                loading + sections);
}
std::string si_pipe(const std::vector<std::string>& options, bool leave_out, const std::string& loading,
                    const std::string& sections) {
    return testing::replace_all(with_options(example("sand_over_stiff_clay_si.qin"), options, leave_out), kSiLoading,
                                loading + sections);
}

// One row's input in each unit system, in full and with the kept lines left out.
struct InBothSystems {
    std::string us_given;
    std::string si_given;
    std::string us_left_out;
    std::string si_left_out;
};

// The input of one unit system, its kept lines left out, after a call in the
// other system that gave them: it writes what it writes alone with them given in
// its own units, in both directions, whether the earlier call ended normally or
// stopped at an input error after what it keeps. `shows` is the converted value
// the SI input prints alone; `progress` the progress line the left-out run lacks.
void expect_kept_across_unit_systems(const char* name, const InBothSystems& in, const char* shows,
                                     const char* progress) {
    struct Direction {
        const char* name;
        const std::string& earlier;
        const std::string& input;
        const std::string& alone_as;
    };
    const Direction directions[] = {{"US customary, then SI", in.us_given, in.si_left_out, in.si_given},
                                    {"SI, then US customary", in.si_given, in.us_left_out, in.us_given}};
    for (const Direction& d : directions) {
        for (const bool stopped : {false, true}) {
            SCOPED_TRACE(std::string(name) + ": " + d.name + (stopped ? ", the first stopped by an input error" : ""));
            ASSERT_FALSE(d.input.empty());
            ASSERT_NE(d.input, d.alone_as);
            ASSERT_NE(d.earlier, d.alone_as);
            const auto r = testing::run_alone_and_after(stopped ? stopped_before_end(d.earlier) : d.earlier, d.input, d.alone_as);
            ASSERT_EQ(r.alone.value, 0) << r.alone.messages;
            if (&d.alone_as == &in.si_given) {
                ASSERT_NE(r.alone.report.find(shows), std::string::npos) << r.alone.report;
            }
            expect_writes_what_it_writes_alone(r, progress);
        }
    }
}

// A section a call keeps, written in US customary units and the same values
// converted exactly to SI.
struct SectionInBothSystems {
    const char* name;
    std::vector<std::string> options;  // the option lines the section is read and used under
    bool options_kept;  // the input that leaves the section out leaves these lines out too (they reset it)
    std::string us;
    std::string si;
    bool is_loading;       // the section replaces the pile's own load cases (LOADING, or LRFD loads)
    const char* progress;  // its line in the runtime message file, if it has one
    const char* shows;     // a text of the SI report that shows the converted values
    std::string both = {};  // a section that every input of the row gives
};

// A call in one unit system that leaves out a kept section given by a call in
// the other writes what the input that gives the same values converted writes
// alone: the depths, lengths, forces, moments and intensities of the earlier
// call are not taken as numbers of this call's units. The values are chosen so
// that each converts exactly (20 ft = 6.096 m, 1000 lbs = 4.4482216152605 kN,
// 1,048,576 in-lbs = 118.4731800824622088192 kN-m), in both directions.
TEST(LaterRuns, AKeptSectionGivenInTheOtherUnitSystemIsConverted) {
    testing::FixedClock clock;
    const SectionInBothSystems sections[] = {
        {"soil movements", {"UseSoilMovement ONE"}, false, "SOIL MOVEMENTS\n2\n1, 0.0, 1.0\n2, 20.0, 0.0\n",
         "SOIL MOVEMENTS\n2\n1, 0.0, 25.4\n2, 6.096, 0.0\n", false, "Reading soil movement data", "6.09600"},
        {"depths of printed p-y curves", {"PrintPYCurves YES"}, false, "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 5.0\n",
         "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 1.524\n", false, "Reading p-y output depths and optional y-values data",
         "1.524 m"},
        // The line UsePYModifiers YES sets one row: the later input keeps the
        // earlier call's option line with its rows.
        {"p-y multipliers", {"UsePYModifiers YES"}, true, "GROUPEFF\n2\n1, 0.0, 0.8, 1.0\n2, 20.0, 0.8, 1.0\n",
         "GROUPEFF\n2\n1, 0.0, 0.8, 1.0\n2, 6.096, 0.8, 1.0\n", false, "Reading p-y multiplier data", "6.096         0.8000"},
        {"tip shear", {"UseTipShear YES"}, false, "TIP SHEAR\n3\n1, 0.0, 0.0\n2, 0.5, 1000.0\n3, 2.0, 4000.0\n",
         "TIP SHEAR\n3\n1, 0.0, 0.0\n2, 0.0127, 4.4482216152605\n3, 0.0508, 17.792886461042\n", false,
         "Reading tip shear data", "17.79"},
        // Shear and moment, shear and rotational stiffness, deflection and
        // moment: forces, moments and deflections; slopes stay radians.
        {"pile-head load cases",
         {},
         false,
         "LOADING\n3\n1, 1, 8000.0, 1048576.0, 4000.0, 1\n2, 3, 1000.0, 262144.0, 8000.0, 1\n"
         "3, 5, 0.25, 0.0, 4000.0, 1\n",
         "LOADING\n3\n1, 1, 35.585772922084, 118.4731800824622088192, 17.792886461042, 1\n"
         "2, 3, 4.4482216152605, 29.6182950206155522048, 35.585772922084, 1\n3, 5, 0.00635, 0.0, 17.792886461042, 1\n",
         true, "Reading pile head loading data", "35.586"},
        {"control data of the special analyses",
         {"ComputeKmatrix YES", "ComputePushover YES", "ComputePileBuckling YES"},
         false,
         "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.005\nPILE PUSHOVER ANALYSIS DATA\n2\n0\n3\n2.0\n0.25\n8000.0\n"
         "PILE BUCKLING ANALYSIS DATA\n0\n4\n10000.0\n1048576.0\n0.0\n0.0\n1024000.0\n",
         "FOUNDATION STIFFNESS\n2\n3\n1\n0.0127\n0.005\nPILE PUSHOVER ANALYSIS DATA\n2\n0\n3\n0.0508\n0.00635\n"
         "35.585772922084\nPILE BUCKLING ANALYSIS DATA\n0\n4\n44.482216152605\n118.4731800824622088192\n0.0\n0.0\n"
         "4554.978934026752\n",
         false, nullptr, "Axial thrust force for pushover analysis               =    35.585773 kN"},
        // The load cases as read, not the trials of the buckling analysis that
        // every input of the row runs (a shear of 10 lbs or 10 kN), which would
        // be converted by the load type of the case whose slot they took.
        {"pile-head load cases after a buckling analysis",
         {"ComputePileBuckling YES"},
         false,
         "LOADING\n3\n1, 1, 8000.0, 1048576.0, 4000.0, 1\n2, 4, 0.25, 0.0, 8000.0, 1\n3, 5, 0.25, 0.0, 4000.0, 1\n",
         "LOADING\n3\n1, 1, 35.585772922084, 118.4731800824622088192, 17.792886461042, 1\n"
         "2, 4, 0.00635, 0.0, 35.585772922084, 1\n3, 5, 0.00635, 0.0, 17.792886461042, 1\n",
         true, "Reading pile head loading data", "0.006350",
         "PILE BUCKLING ANALYSIS DATA\n0\n4\n10.0\n0.0\n0.0\n0.0\n100.0\n"},
        // The depths of the distributed load are read in feet and kept in inches.
        {"pile-head load cases with a distributed load",
         {"UseDistributedLoading ONE"},
         false,
         "LOADING\n1\n1, 1, 8000.0, 0.0, 4000.0, 1\n2\n1, 0.0, 10.0\n2, 20.0, 0.0\n",
         "LOADING\n1\n1, 1, 35.585772922084, 0.0, 17.792886461042, 1\n2\n1, 0.0, 1.7512683524647639\n2, 6.096, 0.0\n",
         true, "Reading pile head loading data", "1.751"},
        // Thrusts of a bending-stiffness run: fractions of the axial capacity
        // stay fractions, forces are converted.
        {"axial thrusts as fractions of the capacity",
         {"ComputeEIOnly YES"},
         false,
         "AXIAL THRUST LOADS\n2\n1, 0.0\n2, 0.25\n",
         "AXIAL THRUST LOADS\n2\n1, 0.0\n2, 0.25\n",
         true, "Reading axial thrust force data for EI-only computations", "Axial Thrust Force =   1477.535 kN"},
        {"axial thrusts as forces",
         {"ComputeEIOnly YES"},
         false,
         "AXIAL THRUST LOADING\n2\n2\n0.0\n0.0\n0.0\n1, 0.0\n2, 1024000.0\n",
         "AXIAL THRUST LOADING\n2\n2\n0.0\n0.0\n0.0\n1, 0.0\n2, 4554.978934026752\n",
         true, "Reading axial thrust force data for EI-only computations", "Axial Thrust Force =   4554.979 kN"},
        // The depths of LRFD distributed loads are given in inches; the load
        // and resistance factors are ratios.
        {"LRFD loads",
         {"UseLRFD YES"},
         false,
         "LRFD LOADS\n2\n1, 1, 8000.0, 1048576.0, 4000.0, 0\n2, 5, 1000.0, 0.0, 0.0, 2\n1, 0.0, 10.0\n2, 120.0, 10.0\n",
         "LRFD LOADS\n2\n1, 1, 35.585772922084, 118.4731800824622088192, 17.792886461042, 0\n"
         "2, 5, 4.4482216152605, 0.0, 0.0, 2\n1, 0.0, 1.7512683524647639\n2, 3.048, 1.7512683524647639\n",
         true, "Reading LRFD unfactored load data", "   2                 3.05                 1.75",
         "LRFD FACTORS AND CASES\n2\n1, 1.25, 0,0,0, 0,0,0,0,0,0,0,0,0, 0.9, 0.9\nStrength I\n"
         "2, 0.9, 0,0,0, 1.0,0,0,0,0,0,0,0,0, 0.9, 0.9\nStrength III\n"},
    };
    for (const SectionInBothSystems& section : sections) {
        const std::string us_loading = section.is_loading ? "" : kUsLoading;
        const std::string si_loading = section.is_loading ? "" : kSiLoading;
        const std::string us_given = us_pipe(section.options, false, us_loading, section.us + section.both);
        const std::string si_given = si_pipe(section.options, false, si_loading, section.si + section.both);
        const std::string us_left_out = us_pipe(section.options, section.options_kept, us_loading, section.both);
        const std::string si_left_out = si_pipe(section.options, section.options_kept, si_loading, section.both);
        expect_kept_across_unit_systems(section.name, {us_given, si_given, us_left_out, si_left_out}, section.shows,
                                        section.progress);
    }
}

// A section given by a first call and left out by the two calls after it.
struct KeptThroughACall {
    const char* name;
    std::string giving;       // the first call, which gives the section
    std::string between;      // a call that leaves it out, or empties or converts the run's copy
    std::string leaving_out;  // the later call, the first input without the section
    std::vector<const char*> shows;  // texts of the later call's report or plot file, as printed
    const char* left_out;     // the progress line of the section left out
};

// What a call keeps is the section as the input that gave it wrote it, however
// a call between that left it out used its copy: a lateral LRFD run empties its
// load cases for its combinations; a call in the other unit system converts the
// distributed loads, and converting them back would not give the values as
// given (7.3 lb/in at 13.7 ft converts to no exact number of kN/m and metres).
TEST(LaterRuns, AKeptSectionPassesAsGivenThroughACallThatLeftItOut) {
    testing::FixedClock clock;
    const std::string us_distributed_loading =
        "LOADING\n1\n1, 1, 20000.0, 0.0, 50000.0, 1\n3\n1, 0.0, 7.3\n2, 13.7, 3.1\n3, 33.3, 0.0\n";
    const KeptThroughACall rows[] = {
        {"pile-head load cases through an LRFD run without load cases", example("elastic_pipe_soft_clay_us.qin"),
         example("elastic_pipe_lrfd_us.qin"), testing::replace_all(example("elastic_pipe_soft_clay_us.qin"), kUsLoading, ""),
         {"Number of loads specified = 1", "Maximum pile-head deflection = 0.7012306037 inches"},
         "Reading pile head loading data"},
        // The depth of 13.7 ft is echoed in inches, 164.400 in.
        {"distributed loads through a call in SI units",
         us_pipe({"UseDistributedLoading ONE"}, false, us_distributed_loading, ""), si_pipe({}, false, "", ""),
         us_pipe({"UseDistributedLoading ONE"}, false, "", ""), {"  2             164.400               3.100"},
         "Reading pile head loading data"},
    };
    for (const KeptThroughACall& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.leaving_out.empty());
        ASSERT_NE(row.giving, row.leaving_out);
        const auto r = testing::run_alone_and_after_calls({row.giving, row.between}, row.leaving_out, row.giving);
        ASSERT_EQ(r.alone.value, 0) << r.alone.messages;
        EXPECT_EQ(r.after.value, 0) << r.after.messages;
        for (const char* text : row.shows) EXPECT_NE((r.after.report + r.after.plot).find(text), std::string::npos) << text;
        expect_writes_what_it_writes_alone(r, row.left_out);
    }
}

// An option value with a unit, written in US customary units and the same
// length converted exactly to SI; `us_rest` and `si_rest` are the other
// solution-control lines of each input, which every input of the row writes.
struct OptionInBothSystems {
    const char* name;
    std::string us;
    std::string si;
    std::string us_rest;
    std::string si_rest;
    const char* shows;  // the echo of the SI value
};

// The solution controls of the two pipes as their examples write them.
const char* const kUsControls = "MaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\n";
const char* const kSiControls = "MaxDeflectionLimit\n2.5\nConvergenceTolerance\n0.0000025\n";

// An option value that a call leaves out keeps the length an earlier call in
// the other unit system gave (10 in = 0.254 m, 1E-5 in = 2.54E-7 m), not its
// number: a call that writes the converted value writes the same.
TEST(LaterRuns, AKeptOptionValueGivenInTheOtherUnitSystemIsConverted) {
    testing::FixedClock clock;
    const OptionInBothSystems options[] = {
        {"deflection limit", "MaxDeflectionLimit\n10.0\n", "MaxDeflectionLimit\n0.254\n", "ConvergenceTolerance\n0.00001\n",
         "ConvergenceTolerance\n0.0000025\n", "Maximum allowable deflection                        =       0.2540 m"},
        {"convergence tolerance", "ConvergenceTolerance\n0.00001\n", "ConvergenceTolerance\n2.54E-7\n",
         "MaxDeflectionLimit\n10.0\n", "MaxDeflectionLimit\n2.5\n",
         "Deflection tolerance for convergence                =   2.5400E-07 m"},
        {"deflection limit and convergence tolerance", "MaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\n",
         "MaxDeflectionLimit\n0.254\nConvergenceTolerance\n2.54E-7\n", "", "", "=   2.5400E-07 m"},
    };
    for (const OptionInBothSystems& option : options) {
        auto us_pipe_with = [](const std::string& controls) {
            return testing::replace_all(example("elastic_pipe_soft_clay_us.qin"), kUsControls, controls);
        };
        auto si_pipe_with = [](const std::string& controls) {
            return testing::replace_all(example("sand_over_stiff_clay_si.qin"), kSiControls, controls);
        };
        const std::string us_given = us_pipe_with(option.us + option.us_rest);
        const std::string si_given = si_pipe_with(option.si + option.si_rest);
        const std::string us_left_out = us_pipe_with(option.us_rest);
        const std::string si_left_out = si_pipe_with(option.si_rest);
        expect_kept_across_unit_systems(option.name, {us_given, si_given, us_left_out, si_left_out}, option.shows,
                                        nullptr);
    }
}

// The reader takes option lines in any order: a length given before the Units
// line is a length of the input's own unit system, not of the system the call
// before left in force while the line was read. Each row moves one solution
// control above the Units line of both pipes; after a call in the other system
// each writes what it writes alone, and echoes its value as given.
TEST(LaterRuns, AnOptionValueBeforeTheUnitsLineIsInTheUnitsOfItsInput) {
    testing::FixedClock clock;
    struct OptionLine {
        const char* keyword;
        const char* us;  // its value in the US customary pipe
        const char* si;  // its value in the SI pipe
        const char* us_echo;
        const char* si_echo;
    };
    const OptionLine options[] = {
        {"ConvergenceTolerance", "0.00001", "0.0000025",
         "Deflection tolerance for convergence                =   1.0000E-05 in",
         "Deflection tolerance for convergence                =   2.5000E-06 m"},
        {"MaxDeflectionLimit", "10.0", "2.5", "Maximum allowable deflection                        =      10.0000 in",
         "Maximum allowable deflection                        =       2.5000 m"},
    };
    const std::string us = example("elastic_pipe_soft_clay_us.qin");
    const std::string si = example("sand_over_stiff_clay_si.qin");
    // `input` with the option line `keyword` and its value moved to just before `units`.
    auto moved_before = [](const std::string& input, const std::string& keyword, const std::string& value,
                           const std::string& units) {
        const std::string line = keyword + "\n" + value + "\n";
        return testing::replace_all(testing::replace_all(input, line, ""), units, line + units);
    };
    for (const OptionLine& option : options) {
        struct Direction {
            const char* name;
            const std::string& earlier;
            std::string input;
            const char* echo;
        };
        const Direction directions[] = {
            {"US customary, then SI", us, moved_before(si, option.keyword, option.si, "Units SI\n"), option.si_echo},
            {"SI, then US customary", si, moved_before(us, option.keyword, option.us, "Units USCS\n"), option.us_echo},
        };
        for (const Direction& d : directions) {
            SCOPED_TRACE(std::string(option.keyword) + ": " + d.name);
            ASSERT_LT(d.input.find(option.keyword), d.input.find("\nUnits "));
            const auto r = testing::run_alone_and_after(d.earlier, d.input);
            ASSERT_EQ(r.alone.value, 0) << r.alone.messages;
            EXPECT_NE(r.after.report.find(d.echo), std::string::npos) << d.echo;
            expect_writes_what_it_writes_alone(r, nullptr);
        }
    }
}

// `earlier` run in a fresh model, then `input` in the model it left, in folder
// `dir`; `first`, if given, receives what the earlier call wrote.
testing::RunResult run_after(const std::string& dir, const std::string& earlier, const std::string& input,
                             testing::RunResult* first = nullptr) {
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
    testing::write_file(dir + "/input.qin", earlier);
    const testing::RunResult earlier_run = testing::run_in(dir);
    if (first) *first = earlier_run;
    testing::write_file(dir + "/input.qin", input);
    return testing::run_in_current_model(dir);
}

// The thrust levels kept under ComputeInteraction YES are forces: after a
// call in the other unit system the drilled shaft computes its bending
// stiffness at the same force, 150 kips = 667.233242289075 kN, as after a
// call in its own system.
TEST(LaterRuns, ThrustLevelsKeptFromACallInTheOtherUnitSystemAreConverted) {
    testing::FixedClock clock;
    const std::string shaft = example("drilled_shaft_two_layers_us.qin");
    const std::string keeping = testing::replace_all(shaft, "ComputeInteraction NO\n", "ComputeInteraction YES\nAASHTO\n");
    const std::string si_loads = testing::replace_all(example("sand_over_stiff_clay_si.qin"), ", 500.0, 1\n",
                                                      ", 667.233242289075, 1\n");
    ASSERT_NE(keeping, shaft);
    ASSERT_NE(si_loads.find("667.233242289075"), std::string::npos);
    const std::string dir = testing::temp_dir();  // the report names the input file
    const auto same_system = run_after(dir, shaft, keeping);
    ASSERT_EQ(same_system.value, 0) << same_system.messages;
    ASSERT_NE(same_system.report.find("Axial thrust force values were determined from input values"), std::string::npos);
    ASSERT_NE(same_system.report.find("150.000 kips"), std::string::npos) << same_system.report;
    const auto other_system = run_after(dir, si_loads, keeping);
    EXPECT_EQ(other_system.value, same_system.value);
    EXPECT_TRUE(testing::MatchesText(other_system.report, same_system.report, "report"));
    EXPECT_TRUE(testing::MatchesText(other_system.plot, same_system.plot, "plot file"));
    EXPECT_TRUE(testing::MatchesText(messages_without(other_system.messages, nullptr),
                                     messages_without(same_system.messages, nullptr), "runtime message file"));
}

// Thrust levels that a bending-stiffness run computed from fractions of the
// axial capacity are forces once computed, and are kept as forces: a later
// call under ComputeInteraction YES in the other unit system computes its
// curves at the same forces in its own units, not at the numbers of the
// earlier call's units.
TEST(LaterRuns, ThrustLevelsComputedFromFractionsAreKeptAsForces) {
    testing::FixedClock clock;
    const char* const fractions = "AXIAL THRUST LOADS\n2\n1, 0.0\n2, 0.25\n";
    struct Row {
        const char* name;
        std::string earlier;  // computes its levels from fractions
        std::string input;    // keeps them (ComputeInteraction YES, no thrust list of its own)
        const char* earlier_level;  // the level the earlier call prints
        const char* level;          // the same force in the later call's units
    };
    const Row rows[] = {
        // 0.25 of the SI pipe's capacity, 1477.535 kN = 332.163 kips
        {"the US drilled shaft after SI levels", si_pipe({"ComputeEIOnly YES"}, false, "", fractions),
         testing::replace_all(example("drilled_shaft_two_layers_us.qin"), "ComputeInteraction NO\n",
                              "ComputeInteraction YES\nAASHTO\n"),
         "Axial Thrust Force =   1477.535 kN", "Axial Thrust Force =    332.163 kips"},
        // 0.3 of the US drilled shaft's capacity, 1241.994 kips = 5524.663 kN
        {"the SI pipe after US levels", shaft_thrust_fractions(),
         si_pipe({"ComputeInteraction YES\nAASHTO"}, false, kSiLoading, ""), "Axial Thrust Force =   1241.994 kips",
         "Axial Thrust Force =   5524.663 kN"},
    };
    // The report's thrust-level lines, which a failure shows.
    auto levels = [](const std::string& report) {
        std::string out;
        std::istringstream lines(report);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("Axial Thrust Force =")) out += line + "\n";
        return out;
    };
    const std::string dir = testing::temp_dir();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.earlier.empty());
        ASSERT_NE(row.input.find("ComputeInteraction YES"), std::string::npos);
        testing::RunResult earlier;
        const auto later = run_after(dir, row.earlier, row.input, &earlier);
        ASSERT_EQ(earlier.value, 0) << earlier.messages;
        ASSERT_NE(earlier.report.find(row.earlier_level), std::string::npos) << levels(earlier.report);
        EXPECT_EQ(later.value, 0) << later.messages;
        EXPECT_NE(later.report.find(row.level), std::string::npos) << levels(later.report);
    }
}

// An LRFD run replaces the thrust list by its levels P / phi, and a later call
// under ComputeInteraction YES that gives no list of its own computes its
// bending stiffness at them, in its own units. The LRFD example: 50 kips of
// dead load under factors 1.25 and 0.9, phi 0.9, so 69.444 and 50 kips, that
// is 308.904 and 222.411 kN (1 kip = 4.4482216152605 kN).
TEST(LaterRuns, AnLrfdRunLeavesItsFactoredThrustLevels) {
    testing::FixedClock clock;
    const std::string si = testing::replace_all(example("sand_over_stiff_clay_si.qin"), "ComputeInteraction NO\n",
                                                "ComputeInteraction YES\nAASHTO\n");
    ASSERT_NE(si.find("ComputeInteraction YES"), std::string::npos);
    const std::string dir = testing::temp_dir();
    const auto after_lrfd = run_after(dir, example("elastic_pipe_lrfd_us.qin"), si);
    EXPECT_EQ(after_lrfd.value, 0) << after_lrfd.messages;
    EXPECT_NE(after_lrfd.report.find("Axial thrust force values were determined from input values"), std::string::npos);
    EXPECT_NE(after_lrfd.report.find("Number of Axial Thrust Force Values Determined from Pile-head Loadings = 2"),
              std::string::npos);
    EXPECT_NE(after_lrfd.report.find("Axial Thrust Force =    222.411 kN"), std::string::npos) << after_lrfd.report;
    EXPECT_NE(after_lrfd.report.find("Axial Thrust Force =    308.904 kN"), std::string::npos) << after_lrfd.report;
    // After a run that is not LRFD the same call takes that run's levels instead.
    const auto after_pipe = run_after(dir, example("elastic_pipe_soft_clay_us.qin"), si);
    EXPECT_EQ(after_pipe.report.find("308.904"), std::string::npos);
}

}  // namespace
}  // namespace qorel
