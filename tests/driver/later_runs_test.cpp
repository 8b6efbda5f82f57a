// Runs in one process: a front end may call ZUV many times. A complete input
// run after another input must write, to the byte, the report, plot file and
// runtime message file it writes alone in a freshly loaded library (the clock
// fixed, the run-time lines left out). Each row names the input run before and
// the input compared; the earlier inputs leave in the model what the later
// one's sections or soil layers must not find.
#include <gtest/gtest.h>

#include <string>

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

struct LaterRun {
    const char* name;
    std::string earlier;  // run first, in a fresh model
    std::string input;    // run alone, and again right after `earlier`
    const char* shows;    // a text of its run alone that the row is about
};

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
    };
    for (const LaterRun& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.input.empty());
        ASSERT_NE(row.earlier, row.input);
        const auto r = testing::run_alone_and_after(row.earlier, row.input);
        ASSERT_EQ(r.alone.value, 0) << r.alone.messages;
        ASSERT_NE((r.alone.report + r.alone.plot).find(row.shows), std::string::npos);
        EXPECT_EQ(r.after.value, r.alone.value);
        EXPECT_TRUE(testing::MatchesText(r.after.report, r.alone.report, "report"));
        EXPECT_TRUE(testing::MatchesText(r.after.plot, r.alone.plot, "plot file"));
        EXPECT_TRUE(testing::MatchesText(testing::without_run_time_lines(r.after.messages),
                                         testing::without_run_time_lines(r.alone.messages), "runtime message file"));
    }
}

}  // namespace
}  // namespace qorel
