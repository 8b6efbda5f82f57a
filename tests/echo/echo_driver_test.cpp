// The echo driver: order of the chapters, the small chapters it writes itself,
// the final checks and their order, and loops bounded by the tables.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/state.hpp"
#include "support/echo_fixture.hpp"
#include "support/echo_state.hpp"

namespace qorel {
namespace {

using testing::has_lines;

// Pads the label to 55 columns and adds the equals sign and one blank. The caller appends the
// value with its own leading blanks: a count of 10 follows as a field of twelve characters, ten
// blanks and two digits.
std::string at56(const std::string& label) { return fmt::text(label, 55) + "= "; }

// A sound US customary model: one section 40 ft long, one soft clay layer to
// 60 ft, one load case; the caller changes what its case needs.
void sound_model(int units = 1) {
    // Has to come first: the writes below fill the model it sets up, and a later call would undo
    // them. A test calls sound_model() again whenever it wants a second, independent echo.
    testing::fresh_echo_model(units);
    auto& m = model();
    // Type 3 takes the echo through the soil and loading chapters; type 2, used further down, ends
    // it after the pile chapter.
    m.options.i_Analysis_Type = 3;
    m.options.rd_Convergence_Tolerance = 1e-5;
    m.pile.i_Number_of_Sections = 1;
    m.pile.PileLength = 40.0;
    auto& t = m.section_table;
    // Two is the lowest count that the final check accepts (2 to 40), so a case can break this
    // rule by writing 0 or 42.
    t.i_Number_of_Section_Points = 2;
    t.XSectionDepth(2) = 40.0;
    // Both widths must be above zero, because a zero width in this table is an input error of its
    // own (No. 27).
    t.SectionWidth(1) = t.SectionWidth(2) = 24.0;
    m.sections(1).i_Section_Type = 4;
    // The layer ends 20 ft below the tip of the 40-ft pile, so the check of the profile depth
    // passes until a case lengthens the pile past 60 ft.
    testing::set_layer(1, SoilType::SoftClay, 0.0, 60.0, 110.0);
    // The first unit-weight depth has to coincide with the ground surface at 0.0; a shift either
    // way ends the echo with 119 or 120.
    m.profile.XUnitWeightProfile(1) = 0.0;
    m.load_cases.i_Number_of_Load_Cases = 1;
    m.load_cases.i_LoadCase_Type_BC(1) = 1;
}

TEST(EchoDriver, ChaptersInTheirOrder) {
    sound_model();
    auto& o = model().options;
    // Optional chapters appear when their switches are on, so this test turns them all on together
    // to see the complete sequence in one report.
    o.b_ComputeKmatrix = o.b_ComputePushover = o.b_ComputePileBuckling = true;
    o.b_UsePYModifiers = o.b_UseSoilMovement_ONE = o.b_UseSoilMovement_ALL = true;
    o.b_UseDistributedLoading_ONE = o.b_UseDistributedLoading_ALL = o.b_UseTipShear = true;
    model().modifiers.i_Number_of_PY_Multipliers = 1;
    // The chapter of output depths, last in the list below, depends on this count of curves.
    model().py_output.i_PrintPYCurves = 1;
    const auto r = testing::echo_current_model();
    const char* chapters[] = {"Files Used for Analysis", "Date and Time of Analysis", "Problem Title", "Program Options and Settings",
                              "Pile Structural Properties and Geometry", "Control Data for Pile-head Stiffness Computations",
                              "Control Data for Pushover Analysis", "Control Data for Pile Buckling Analysis",
                              "Ground Slope and Pile Batter Angles", "Soil and Rock Layering Information",
                              "p-y Modification Factors for Group Action", "Lateral Soil Movements Applied to All Load Cases",
                              "Lateral Soil Movements Applied to Individual Load Cases", "Static Loading Type",
                              "Distributed Lateral Loading Used For All Load Cases",
                              "Distributed Lateral Loading for Individual Load Cases",
                              "Pile-head Loading and Pile-head Fixity Conditions", "Shear Resistance Curve at Pile Tip",
                              "Specified Depths for Output of p-y Curves"};
    // Each search starts where the previous title was found. A title that is present but stands
    // too early is therefore not found, and the test fails on order as well as on absence.
    std::size_t at = 0;
    for (const char* c : chapters) {
        const std::size_t next = r.report.find(c, at);
        ASSERT_NE(next, std::string::npos) << c;
        at = next;
    }
    EXPECT_EQ(r.status, 0);
    // The 26 characters of the sentence and its two line ends make 28, which pins the text to the
    // very start of the message file instead of accepting it anywhere.
    EXPECT_EQ(r.messages.substr(0, 28), "Output of input data begun\n\n");
    EXPECT_TRUE(has_lines(r.messages, "Output of input data completed\n\n"));
}

TEST(EchoDriver, BendingStiffnessOnlyRunStopsAfterThePileChapter) {
    sound_model();
    model().options.i_Analysis_Type = 2;
    model().pile.PileLength = 100.0;  // longer than the soil: not checked in this run
    const auto r = testing::echo_current_model();
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.report.find("Pile Structural Properties and Geometry"), std::string::npos);
    EXPECT_EQ(r.report.find("Ground Slope"), std::string::npos);
    EXPECT_EQ(r.report.find("Soil and Rock"), std::string::npos);
    // Stopping early is a normal end here: the status stays 0 and the completion line is still
    // written.
    EXPECT_TRUE(has_lines(r.messages, "Output of input data completed\n"));

    // A new model, so that the long pile above has no part in the result. With 42 points the run
    // returns 117, which shows that the count of section points is checked even when the soil is
    // left out.
    sound_model();
    model().options.i_Analysis_Type = 2;
    model().section_table.i_Number_of_Section_Points = 42;
    EXPECT_EQ(testing::echo_current_model().status, 117);
}

// LRFD runs echo their factored loads instead of the pile-head load cases.
TEST(EchoDriver, LrfdRunsLeaveOutThePileHeadLoadCases) {
    sound_model();
    model().options.b_UseLRFD = true;
    const auto r = testing::echo_current_model();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.report.find("Pile-head Loading and Pile-head Fixity Conditions"), std::string::npos);
    // The option line proves that the LRFD switch reached the echo, so the missing chapter above
    // is the effect of that switch.
    EXPECT_TRUE(has_lines(r.report, " - Use Load and Resistance Factors (LRFD) in computations\n"));
}

TEST(EchoDriver, SmallChapters) {
    sound_model();
    auto& m = model();
    m.options.b_ComputeKmatrix = true;
    // This method is printed as number 2 and takes its limits from the two maxima, a deflection in
    // inches and a rotation in radians.
    m.kmatrix.i_Kmatrix_Method = static_cast<int>(KmatrixMethod::InputDisplacements), m.kmatrix.rd_Kmatrix_Max_Deflection = 1.0, m.kmatrix.rd_Kmatrix_Max_Rotation = 0.01;
    // Distribution code 0 is printed as logarithmic, here and in the pushover chapter.
    m.kmatrix.i_Num_Kmatrix_Points = 10, m.kmatrix.i_Kmatrix_Distribution = 0;
    m.options.b_ComputePushover = true;
    // Condition code 2 is printed as "free and fixed head".
    m.pushover.i_Pushover_BC = 2, m.pushover.i_Pushover_Distribution = 0, m.pushover.i_Num_Pushover_Steps = 5;
    m.pushover.rd_Pushover_Min_Deflection = 0.1, m.pushover.rd_Pushover_Max_Deflection = 2.0;
    // The slope is held in radians: 0.1 x 180 / pi = 5.7296, which the report shows as 5.730
    // degrees with the radians on the line beneath.
    m.site.GroundSlope = 0.1;
    m.options.b_UsePYModifiers = true;
    // The depth of row 1 is not set, so the table below expects the 0.000 of a fresh model. That
    // is also the ground surface, where the first row has to lie.
    m.modifiers.i_Number_of_PY_Multipliers = 2, m.modifiers.pMultiplier(1) = 0.8, m.modifiers.yMultiplier(1) = 1.0;
    m.modifiers.XMultiplier(2) = 30.0, m.modifiers.pMultiplier(2) = 0.9, m.modifiers.yMultiplier(2) = 1.0;
    m.options.b_UseSoilMovement_ONE = true;
    // The second index selects the profile: 0 is the one shared by all load cases, while 1 and up
    // belong to single load cases.
    m.soil_movement.i_Num_SoilMovement_Points(0) = 2;
    // Depth 1 and movement 2 keep their fresh zeros, which is why the expected rows read 0.00000
    // with 0.50000 and 10.00000 with 0.00000.
    m.soil_movement.XSoilMovement(2, 0) = 10.0, m.soil_movement.SoilMovement(1, 0) = 0.5;
    const auto r = testing::echo_current_model();
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(has_lines(r.report, "  Computation Method 2 - Use user-specified maximum pile-head displacements\n" +
                                        at56("  - Maximum pile-head displacement") + "    1.000000 in\n" +
                                        at56("  - Maximum pile-head rotation    ") + "    0.010000 radians\n\n" +
                                        at56("  Number of K-matrix points to generate") + "          10\n" +
                                        at56("  Point distribution method") + "logarithmic distribution\n\n\n\n"))
        << r.report;
    // The comparison is exact down to the blanks: the method name has a leading blank here but
    // none in the K-matrix chapter, and the deflection lines end in a blank after "in".
    EXPECT_TRUE(has_lines(r.report, at56("Pile-head fixity condition") + "free and fixed head\n" +
                                        at56("Number of pushover points to generate") + "           5\n" +
                                        at56("Pushover point distribution method") + " logarithmic\n\n" +
                                        at56("Minimum pushover pile-head deflection") + "    0.100000 in \n" +
                                        at56("Maximum pushover pile-head deflection") + "    2.000000 in \n\n\n\n"))
        << r.report;
    EXPECT_TRUE(has_lines(r.report, at56("Ground Slope Angle") + "       5.730 degrees\n" + std::string(55, ' ') +
                                        "=        0.100 radians\n\n"));
    EXPECT_TRUE(has_lines(r.report, "Distribution of p-y modifiers with depth defined using 2 points\n\n"
                                    "Point      Depth X         p-mult         y-mult\n No.          ft\n"
                                    "-----     ----------     ----------     ----------\n"
                                    "  1            0.000         0.8000         1.0000\n"
                                    "  2           30.000         0.9000         1.0000\n\n\n\n"));
    EXPECT_TRUE(has_lines(r.report, "Profile of soil movement with depth defined using 2 points\n\n"
                                    "Point       Depth X     Soil Movement\n No.           ft             in \n"
                                    "-----     ----------    -------------\n"
                                    "  1          0.00000        0.50000\n  2         10.00000        0.00000\n\n\n\n"))
        << r.report;
}

// Multipliers interpolate between rows: a table of fewer than two rows applies
// none, and the echo says so instead of listing a row the analysis does not use
// (a row left by an earlier call, or the zeros of a fresh library).
TEST(EchoDriver, FewerThanTwoMultiplierRowsApplyNone) {
    for (const int rows : {0, 1}) {
        SCOPED_TRACE(rows);
        // Rebuilt for each count, so the pass with one row inherits nothing from the pass with
        // none.
        sound_model();
        auto& m = model();
        m.options.b_UsePYModifiers = true;
        m.modifiers.i_Number_of_PY_Multipliers = rows;
        // The row is filled for both counts. With a count of 0 it stands for a leftover row, with
        // 1 for a lone row that cannot be interpolated.
        m.modifiers.XMultiplier(1) = -5.0, m.modifiers.pMultiplier(1) = 0.81, m.modifiers.yMultiplier(1) = 1.0;
        const auto r = testing::echo_current_model();
        EXPECT_EQ(r.status, 0) << r.report;  // a row above the ground that does not apply is not refused
        EXPECT_TRUE(has_lines(r.report, "No distribution of p-y modifiers with depth is defined (fewer than two points):\n"
                                        "p-mult = 1.0 and y-mult = 1.0 at all depths.\n\n\n\n"))
            << r.report;
        // The multiplier table prints four decimals, so 0.81 would show as 0.8100 if the row were
        // listed.
        EXPECT_EQ(r.report.find("0.8100"), std::string::npos) << r.report;
    }
}

TEST(EchoDriver, PerCaseProfilesAndUserPushoverList) {
    sound_model();
    auto& m = model();
    m.load_cases.i_Number_of_Load_Cases = 2;
    m.load_cases.i_LoadCase_Type_BC(2) = 1;
    m.options.b_UseDistributedLoading_ALL = true;
    // Index 1 or 2 is the load case. The counts 2 and 3 lie on the two sides of the limit at which
    // the echo starts to print a table.
    m.dist_loads.i_Num_DistLoad_Points(1) = 2;
    m.dist_loads.i_Num_DistLoad_Points(2) = 3;
    m.options.b_UseSoilMovement_ALL = true;
    m.soil_movement.i_Num_SoilMovement_Points(1) = 1;
    m.options.b_ComputePushover = true;
    // Distribution 2 means a list given by the user; with no steps in it, the heading and the
    // column titles are still expected, followed by no rows.
    m.pushover.i_Pushover_Distribution = 2, m.pushover.i_Num_Pushover_Steps = 0;
    const auto r = testing::echo_current_model();
    // Two points: the count line only; three: the table.
    EXPECT_TRUE(has_lines(r.report, "Distributed lateral load intensity for Load Case 1 defined using 2 points\n\n"
                                    "Distributed lateral load intensity for Load Case 2 defined using 3 points\n\n"
                                    "Point           Depth X            Dist. Load\n No.               in                lb/in\n"))
        << r.report;
    EXPECT_TRUE(has_lines(r.report, "Profile of soil movement with depth for load case 1 defined using 1 points\n\n"));
    EXPECT_TRUE(has_lines(r.report, "\n  Number of user-defined pushover displacement values = 0\n\n"
                                    "     Point          Displacement\n      No.                in\n"
                                    "  ------------      ------------\n\n\n\n"))
        << r.report;
}

TEST(EchoDriver, FinalChecksInTheirOrder) {
    struct Row {
        const char* name;
        // A plain function pointer is enough, because the changes capture nothing and reach the
        // shared model through model().
        void (*change)();
        // The status is 100 plus the error number, so No. 17 gives 117.
        int status;
        const char* text;
    };
    // The first row breaks two rules at once: no section points, and a 99-ft pile over a 60-ft
    // profile. Status 117 instead of 118 proves which check runs first. In the last two rows the
    // cycles are printed in a field of twelve: a NaN shows as 0, and 1e12, with its thirteen
    // digits, fills the field with asterisks.
    const Row rows[] = {
        {"points outside 2..40 come first", [] { model().section_table.i_Number_of_Section_Points = 0, model().pile.PileLength = 99; },
         117, "not the input value of 0\n"},
        {"the first unit-weight depth below the ground", [] { model().profile.XUnitWeightProfile(1) = 1.5; }, 119,
         "is located at       1.5000 below the top of the pile.\nThe ground surface is located at       0.0000.\n"},
        {"the first unit-weight depth above the ground", [] { model().profile.XUnitWeightProfile(1) = -1.5; }, 120,
         "Problem:  The first depth of the soil profile is located at -1.5000\n          below the top of the pile.\n"
         "          The ground surface is elevation is located at 0.0000.\n"},
        {"a number of cycles that is not a number",
         [] { model().options.b_CyclicLoading = true, model().options.rd_Number_of_Cycles = std::numeric_limits<double>::quiet_NaN(); },
         122, "loading was specified as            0 (must range from 2 to 5000).\n"},
        {"cycles beyond the integer field",
         [] { model().options.b_CyclicLoading = true, model().options.rd_Number_of_Cycles = 1e12; }, 122,
         "loading was specified as ************ (must range from 2 to 5000).\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The sound model is restored before each change, so a row fails for its own reason and
        // not for that of the row before.
        sound_model();
        r.change();
        const auto e = testing::echo_current_model();
        EXPECT_EQ(e.status, r.status);
        // The same text must stand in both the report and the message file.
        EXPECT_TRUE(has_lines(e.report, r.text)) << e.report;
        EXPECT_TRUE(has_lines(e.messages, r.text)) << e.messages;
        // A failed final check ends the echo before its completion line.
        EXPECT_FALSE(has_lines(e.messages, "Output of input data completed"));
    }
}

TEST(EchoDriver, CountsBeyondTheirTablesStayInside) {
    sound_model();
    auto& m = model();
    m.options.b_UsePYModifiers = m.options.b_UseSoilMovement_ONE = m.options.b_UseSoilMovement_ALL = true;
    m.options.b_UseDistributedLoading_ONE = m.options.b_UseDistributedLoading_ALL = true;
    m.options.b_ComputePushover = true;
    // With a user list the echo walks through the steps one by one, so the count of 1000 puts the
    // loop's bound to the test.
    m.pushover.i_Pushover_Distribution = 2, m.pushover.i_Num_Pushover_Steps = 1000;
    m.modifiers.i_Number_of_PY_Multipliers = 1000;
    // More load cases than the 100 whose profile counts are filled below, so the loops over load
    // cases are stretched as well as those over points.
    m.load_cases.i_Number_of_Load_Cases = 204;
    // Starts at 0 to include the profile shared by all load cases.
    for (int q = 0; q <= 100; ++q) m.soil_movement.i_Num_SoilMovement_Points(q) = 1000, m.dist_loads.i_Num_DistLoad_Points(q) = 1000;
    // The status is not examined: the inputs are absurd on purpose, and the test asks just that no
    // index error escapes as an exception.
    EXPECT_NO_THROW(testing::echo_current_model());
}

}  // namespace
}  // namespace qorel
