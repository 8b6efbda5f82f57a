// LRFD LOADS, LOADING and SOIL MOVEMENTS: the tables they fill, the modes the
// options select, and the exact error blocks with their destinations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.hpp"
#include "driver/run_driver.hpp"
#include "input/read_lrfd_loads.hpp"
#include "input/read_pile_head_loading.hpp"
#include "input/read_soil_movements.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// What the OPTIONS and earlier sections would have set.
struct Prior {
    int units = 1;  // 1 US customary, 2 SI
    // With `dist_one` a single profile follows the load cases and goes to slot 0; with `dist_all`
    // one profile per load case goes to slots 1 and up.
    bool dist_one = false;
    bool dist_all = false;
    // The same two modes for soil movement: slot 0 for the common profile, slots 1 and up for one
    // profile per load case.
    bool move_one = false;
    bool move_all = false;
    // Needed by the soil movement reader, which is handed this count and does not read it from its
    // own input. The LOADING reader replaces it with the count it reads.
    int load_cases = 0;
    // Runs last, after the switches and the count are set, so it can overrule them. As a plain
    // function pointer it takes no capturing lambda; null means nothing more to prepare.
    void (*prepare)() = nullptr;
};

// Reads `fragment` with `reader` from a fresh model set as `prior` says (see
// testing::read_fragment).
// The soil movement reader after the load cases the fragment's input has given.
void read_soil_movements() { Read_Soil_Movements(model().load_cases.i_Number_of_Load_Cases); }

// `next` receives the first line the reader left unread, which is how the tests prove that exactly
// the right number of lines was consumed. The default prior is a US customary run with the
// distributed load and soil movement switches off.
int read_fragment(void (*reader)(), const std::string& fragment, const Prior& prior = {}, std::string* next = nullptr) {
    // The settings are passed on as a function instead of being made here, because they must land
    // in the fresh model that testing::read_fragment sets up before the reader runs.
    auto prepare = [&prior] {
        auto& m = model();
        m.options.b_UseDistributedLoading_ONE = prior.dist_one;
        m.options.b_UseDistributedLoading_ALL = prior.dist_all;
        m.options.b_UseSoilMovement_ONE = prior.move_one;
        m.options.b_UseSoilMovement_ALL = prior.move_all;
        m.load_cases.i_Number_of_Load_Cases = prior.load_cases;
        if (prior.prepare) prior.prepare();
    };
    return testing::read_fragment(reader, fragment, prior.units, prepare, next);
}

// Stops just before the error code, so each expected report adds its own, such as INP00098 and a
// newline.
const std::string kEnded = "\n\nQorel ended prematurely due to input error number ";

// ---------------------------------------------------------------- LRFD LOADS

TEST(ReadLrfdLoads, GroupsAndTheirDistributedPointsAreStoredAsRead) {
    // The three groups cover the ends of the valid ranges: load types 1 and 13, and point counts
    // of 0, 2 and 50, the largest a group may have.
    const std::string fragment =
        "3\n"
        "1, 1, 1000.0, 20000.0, -50000.0, 0\n"
        "2, 13, 500.0, 0.0, -1000.0, 2\n"
        "1, 0.0, 10.0\n"
        "2, 120.0, 0.0\n"
        "3, 5, 1.0, 2.0, 3.0, 50\n" +
        [] {
            std::string pts;
            // Point i stands at depth 6 * i, so the last line is "50, 300, 1.5" and the check on
            // point 50 of group 3 expects 300.
            for (int i = 1; i <= 50; ++i) pts += std::to_string(i) + ", " + std::to_string(i * 6) + ", 1.5\n";
            return pts;
        }() +
        "END\n";
    std::string next;
    ASSERT_EQ(read_fragment(Read_LRFD_Loads, fragment, {}, &next), 0) << report().contents();
    EXPECT_EQ(next, "END");
    const auto& g = model().lrfd_groups;
    EXPECT_EQ(g.i_Number_of_Lrfd_Loads, 3);
    EXPECT_EQ(g.i_LrfdLoad_Type(1), 1);
    EXPECT_EQ(g.LrfdLoad_H(1), 1000.0);
    EXPECT_EQ(g.LrfdLoad_M(1), 20000.0);
    EXPECT_EQ(g.LrfdLoad_P(1), -50000.0);
    EXPECT_EQ(g.i_LrfdLoad_Num_DistPoints(1), 0);
    EXPECT_EQ(g.i_LrfdLoad_Type(2), 13);
    EXPECT_EQ(g.i_LrfdLoad_Num_DistPoints(2), 2);
    EXPECT_EQ(g.XLrfdDistLoad(2, 2), 120.0);  // inches as given, also in a US customary run
    // The first index is the point and the second the group: this is point 1 of group 2, with load
    // 10.0. Swapped indexes would look at point 2 of group 1, which has no points.
    EXPECT_EQ(g.LrfdDistLoad(1, 2), 10.0);
    EXPECT_EQ(g.i_LrfdLoad_Num_DistPoints(3), 50);
    EXPECT_EQ(g.XLrfdDistLoad(50, 3), 300.0);
    EXPECT_EQ(msg().contents(), "Reading LRFD unfactored load data\n");
}

struct LrfdErrorCase {
    const char* name;
    std::string fragment;
    int status;
    std::string report;  // the whole report
};

// The counts sit just outside the limits: 0 and 101 for 1 to 100 groups, and 1, -2 and 51 for 0 or
// 2 to 50 points. The texts are compared whole, so a change of wording or of blank lines fails
// here. The message file must hold nothing but its lead line.
TEST(ReadLrfdLoads, EachFaultWritesItsBlockToTheReportOnlyAndStops) {
    const std::vector<LrfdErrorCase> cases = {
        {"no groups", "0\n", 198,
         "\n\n***** Input Data Error No. 98 *****\n\n"
         "Number of LRFD loads specified is 0\n"
         "This is outside of the valid range to 1 to 100\n\n\n" +
             kEnded + "INP00098\n"},
        {"101 groups", "101\n", 198,
         "\n\n***** Input Data Error No. 98 *****\n\n"
         "Number of LRFD loads specified is 101\n"
         "This is outside of the valid range to 1 to 100\n\n\n" +
             kEnded + "INP00098\n"},
        {"group out of order", "2\n1, 1, 1, 2, 3, 0\n3, 1, 1, 2, 3, 0\n", 197,
         "\n\n***** Input Data Error No. 97 *****\n\n"
         "Input appears to be out-of-order for LRFD loading\n\n"
         "Input load number is 3 and the expected load number is 2\n\n\n" +
             kEnded + "INP00097\n"},
        {"point out of order", "1\n1, 2, 1, 2, 3, 3\n1, 0.0, 1.0\n3, 10.0, 1.0\n", 196,
         "\n\n***** Input Data Error No. 96 *****\n\n"
         "Input appears to be out-of-order for LRFD distributed load 1\n\n"
         "Input distributed load point is 3\n"
         " and the expected point number is 2\n\n\n" +
             kEnded + "INP00096\n"},
        {"one distributed point", "2\n1, 1, 1, 2, 3, 0\n2, 1, 1, 2, 3, 1\n", 195,
         "\n\n***** Input Data Error No. 95 *****\n\n"
         "Number of distributed load points for LRFD load number 2 is outside of the valid range of 0 or 2 to 50.\n\n"
         "The input number of distributed load points is 1\n\n\n" +
             kEnded + "INP00095\n"},
        {"negative distributed points", "1\n1, 1, 1, 2, 3, -2\n", 195,
         "\n\n***** Input Data Error No. 95 *****\n\n"
         "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 50.\n\n"
         "The input number of distributed load points is -2\n\n\n" +
             kEnded + "INP00095\n"},
        // The table holds 50 points per group: 51 is refused like any count out of range.
        {"51 distributed points", "1\n1, 1, 1, 2, 3, 51\n", 195,
         "\n\n***** Input Data Error No. 95 *****\n\n"
         "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 50.\n\n"
         "The input number of distributed load points is 51\n\n\n" +
             kEnded + "INP00095\n"},
    };
    for (const LrfdErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string next;
        EXPECT_EQ(read_fragment(Read_LRFD_Loads, c.fragment + "MARK\n", {}, &next), c.status);
        EXPECT_EQ(report().contents(), c.report);
        EXPECT_EQ(msg().contents(), "Reading LRFD unfactored load data\n");
        // Each fragment ends with the faulty line, so MARK as the next line shows that the reader
        // stopped right there. For 51 points this means that the count is refused before a point
        // line is read.
        EXPECT_EQ(next, "MARK");
    }
}

// Types 0 and 14 lie on either side of the valid 1 to 13. Unlike the numbered blocks above, this
// fault writes its problem line to the message file as well as to the report.
TEST(ReadLrfdLoads, ALoadTypeOutsideTheThirteenTypesIsRefusedBeforeItIsStored) {
    for (int type : {0, 14}) {
        SCOPED_TRACE(type);
        std::string next;
        // Group 1 is valid and the fault is in group 2, whose loads 4, 5 and 6 differ from zero,
        // so the zero checks below can tell a stored group from a refused one.
        const std::string fragment = "2\n1, 1, 1, 2, 3, 0\n2, " + std::to_string(type) + ", 4, 5, 6, 0\nMARK\n";
        EXPECT_EQ(read_fragment(Read_LRFD_Loads, fragment, {}, &next), 133);
        EXPECT_EQ(next, "MARK");
        const std::string problem = "Problem:  Invalid LRFD load type code " + std::to_string(type) + ".\n";
        EXPECT_NE(msg().contents().find(problem), std::string::npos) << msg().contents();
        EXPECT_NE(report().contents().find(problem), std::string::npos);
        EXPECT_EQ(model().lrfd_groups.i_LrfdLoad_Type(2), 0);
        EXPECT_EQ(model().lrfd_groups.LrfdLoad_H(2), 0.0);
    }
}

// Each fragment but the last has two faults, and the status tells which check came first. The
// order is group number, point count, point numbers, then load type: with type 0 and points
// numbered 1 and 3, the result is 196 and not 133.
TEST(ReadLrfdLoads, TheSequenceAndPointCountChecksComeBeforeTheLoadTypeCheck) {
    struct Case {
        const char* name;
        std::string fragment;
        int status;
    };
    const std::vector<Case> cases = {
        {"bad type, group out of order", "1\n2, 14, 1, 2, 3, 0\n", 197},
        {"bad type, one distributed point", "1\n1, 14, 1, 2, 3, 1\n", 195},
        {"bad type, points out of order", "1\n1, 0, 1, 2, 3, 2\n1, 0.0, 1.0\n3, 5.0, 1.0\n", 196},
        // The group's point lines are read before its type is refused.
        {"bad type after valid points", "1\n1, 14, 1, 2, 3, 2\n1, 0.0, 1.0\n2, 5.0, 1.0\n", 133},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string next;
        EXPECT_EQ(read_fragment(Read_LRFD_Loads, c.fragment + "MARK\n", {}, &next), c.status) << report().contents();
        EXPECT_EQ(next, "MARK");
        // The type of the refused group is not stored, even in the last case, where its valid
        // points have already been read.
        EXPECT_EQ(model().lrfd_groups.i_LrfdLoad_Type(1), 0);
    }
}

// ---------------------------------------------------------------- LOADING

TEST(ReadPileHeadLoading, CasesAreStoredAndFlagOneAloneSwitchesTheLengthStudyOff) {
    // A case line holds the case number, the load type, two loads, the axial load and the length
    // study flag. Type 3 is left to a later test.
    const std::string fragment =
        "4\n"
        "1, 1, 10000.0, 0.0, 50000.0, 1\n"
        "2.0, 2, 15000.0, 0.001, 0.0, 0\n"  // the case number is not checked
        "3, 4, 0.5, -2.0e5, 1.0e5, 2\n"
        "4, 5, 0.25, 0.0, 0.0, -1\n"
        "END\n";
    std::string next;
    ASSERT_EQ(read_fragment(Read_Pile_Head_Loading, fragment, {}, &next), 0) << msg().contents();
    EXPECT_EQ(next, "END");
    const auto& lc = model().load_cases;
    EXPECT_EQ(lc.i_Number_of_Load_Cases, 4);
    const int types[] = {1, 2, 4, 5};
    // The flags read are 1, 0, 2 and -1. The study is off just for the value 1; 0 and negative
    // numbers leave it on, so the flag must not be treated as an ordinary yes or no.
    const bool study[] = {false, true, true, true};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(lc.i_LoadCase_Type_BC(c), types[c - 1]) << "case " << c;
        EXPECT_EQ(lc.b_LoadCase_Ytop_vs_Length(c), study[c - 1]) << "case " << c;
    }
    EXPECT_EQ(lc.LoadCase_Load1(3), 0.5);
    EXPECT_EQ(lc.LoadCase_Load2(3), -2.0e5);
    EXPECT_EQ(lc.LoadCase_AxialLoad(3), 1.0e5);
    EXPECT_EQ(lc.LoadCase_Load2(2), 0.001);
    EXPECT_EQ(msg().contents(), "Reading pile head loading data\n");
}

struct LoadingErrorCase {
    const char* name;
    std::string fragment;
    Prior prior;
    int status;
    std::string problem;
};

// Types 0 and 6 enclose the valid 1 to 5, and the counts 101 and 51 are one above their limits. In
// the `dist_all` case the first profile is a valid 0, so it is the second count, 51, that gets
// refused.
TEST(ReadPileHeadLoading, BadLoadTypesAndCountsStopWithAnInputErrorAtOnce) {
    const std::vector<LoadingErrorCase> cases = {
        {"load type 0", "2\n1, 1, 1, 2, 3, 1\n2, 0, 1, 2, 3, 1\n", {}, 133, "Problem:  Invalid pile-head load type code 0."},
        {"load type 6", "1\n1, 6, 1, 2, 3, 1\n", {}, 133, "Problem:  Invalid pile-head load type code 6."},
        {"101 load cases", "101\n", {}, 132, "Problem:  Number of load cases is 101, more than the limit of 100."},
        {"51 points in the common profile", "1\n1, 1, 1, 2, 3, 1\n51\n", {.dist_one = true}, 132,
         "Problem:  Number of distributed load points is 51, more than the limit of 50."},
        {"51 points in a case profile", "2\n1, 1, 1, 2, 3, 1\n2, 1, 1, 2, 3, 1\n0\n51\n", {.dist_all = true}, 132,
         "Problem:  Number of distributed load points is 51, more than the limit of 50."},
        {"case line cut short by the end of the file", "1\n1, 1, 1, 2\n", {}, 134,
         "Problem:  Unable to read pile-head load case from input line: "},
    };
    for (const LoadingErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string next;
        EXPECT_EQ(read_fragment(Read_Pile_Head_Loading, c.fragment + "MARK\n", c.prior, &next), c.status);
        // The added newline makes the match run to the end of the line. For the line cut short it
        // also means that nothing is quoted after the colon.
        EXPECT_NE(msg().contents().find(c.problem + "\n"), std::string::npos) << msg().contents();
        EXPECT_NE(report().contents().find(c.problem + "\n"), std::string::npos) << report().contents();
        // In the cut-short case the reader runs on to the end of the file in search of the missing
        // values, so there is no next line to compare.
        if (c.status != 134) {
            EXPECT_EQ(next, "MARK");
        }
    }
}

// Every distributed-load profile holds a marker before the read.
void mark_distributed_loads() {
    // The value -5 appears in none of the fragments that use this marker. Afterwards 0 means
    // cleared by the reader and -5 means untouched.
    model().dist_loads.XDistLoad.fill(-5.0);
    model().dist_loads.DistLoad.fill(-5.0);
}

TEST(ReadPileHeadLoading, OneCommonProfileInFeetIsStoredInInches) {
    const std::string fragment =
        "1\n1, 1, 1000, 0, 0, 1\n"
        "3\n"
        "1, 0.0, 2.5\n"
        "7, 10.0, 1.5\n"  // point numbers are not checked
        "3.0, 12.5, 0.0\n"
        "END\n";
    for (int units : {1, 2}) {
        SCOPED_TRACE(units == 1 ? "US customary" : "SI");
        std::string next;
        // Designated initialisers must follow the order in which Prior declares its fields, so
        // `units` has to come before `dist_one`; moving a field in the struct can break these
        // calls.
        ASSERT_EQ(read_fragment(Read_Pile_Head_Loading, fragment, {.units = units, .dist_one = true}, &next), 0);
        EXPECT_EQ(next, "END");
        const auto& d = model().dist_loads;
        // US customary depths are multiplied by 12 while reading, so 12.5 ft is stored as 150 in;
        // SI depths keep their value. The loads themselves are not scaled in either system.
        const double scale = units == 1 ? 12.0 : 1.0;
        EXPECT_EQ(d.i_Num_DistLoad_Points(0), 3);
        EXPECT_EQ(d.XDistLoad(2, 0), 10.0 * scale);  // 10 ft -> 120 in; metres stay
        EXPECT_EQ(d.XDistLoad(3, 0), 12.5 * scale);
        EXPECT_EQ(d.DistLoad(1, 0), 2.5);
        EXPECT_EQ(d.DistLoad(2, 0), 1.5);
    }
}

// No points in the common profile is valid input and not an error, and a negative count is treated
// like 0. The reader then zeroes the whole table, the per-case profiles included.
TEST(ReadPileHeadLoading, ACommonProfileWithoutPointsClearsEveryProfile) {
    for (int np : {0, -3}) {
        SCOPED_TRACE(np);
        std::string next;
        const std::string fragment = "1\n1, 1, 1000, 0, 0, 1\n" + std::to_string(np) + "\nEND\n";
        ASSERT_EQ(read_fragment(Read_Pile_Head_Loading, fragment, {.dist_one = true, .prepare = mark_distributed_loads}, &next), 0);
        EXPECT_EQ(next, "END");
        const auto& d = model().dist_loads;
        EXPECT_EQ(d.i_Num_DistLoad_Points(0), np);  // the count as read, for the echo
        // Samples the common slot and the first, a middle and the last per-case slot, each at the
        // first two points and the last one, instead of walking through the full table.
        for (int q : {0, 1, 57, 100})
            for (int i : {1, 2, 50}) {
                EXPECT_EQ(d.XDistLoad(i, q), 0.0) << i << ", " << q;
                EXPECT_EQ(d.DistLoad(i, q), 0.0) << i << ", " << q;
            }
    }
}

// The per-case counts are 2, 0 and -1. A case without points clears just points 1 and 2 of its own
// profile, unlike the common profile above, which clears everything; the marker from `prepare`
// makes the difference visible.
TEST(ReadPileHeadLoading, OneProfilePerCaseAndACaseWithoutPointsZeroesItsFirstTwo) {
    const std::string fragment =
        "3\n"
        "1, 1, 1000, 0, 0, 1\n"
        "2, 1, 2000, 0, 0, 1\n"
        "3, 1, 3000, 0, 0, 1\n"
        "2\n1, 0.0, 4.0\n2, 20.0, 4.0\n"
        "0\n"
        "-1\n"
        "END\n";
    std::string next;
    ASSERT_EQ(read_fragment(Read_Pile_Head_Loading, fragment, {.dist_all = true, .prepare = mark_distributed_loads}, &next), 0);
    EXPECT_EQ(next, "END");
    const auto& d = model().dist_loads;
    EXPECT_EQ(d.i_Num_DistLoad_Points(1), 2);
    // Point 2 of case 1 was given at 20 ft and is stored as 240 in, the same conversion as for the
    // common profile.
    EXPECT_EQ(d.XDistLoad(2, 1), 240.0);
    EXPECT_EQ(d.DistLoad(2, 1), 4.0);
    for (int q : {2, 3}) {
        EXPECT_EQ(d.XDistLoad(1, q), 0.0);
        EXPECT_EQ(d.XDistLoad(2, q), 0.0);
        EXPECT_EQ(d.DistLoad(1, q), 0.0);
        EXPECT_EQ(d.DistLoad(2, q), 0.0);
        EXPECT_EQ(d.XDistLoad(3, q), -5.0);  // only the first two points
    }
    EXPECT_EQ(d.i_Num_DistLoad_Points(3), -1);
    EXPECT_EQ(d.XDistLoad(1, 0), -5.0);  // the common profile is not read
}

// With both switches off the reader must not look for a point count after the last case, or it
// would take END for one. The case also covers load type 3, which the other tests leave out.
TEST(ReadPileHeadLoading, WithoutDistributedLoadsNothingFollowsTheCases) {
    std::string next;
    ASSERT_EQ(read_fragment(Read_Pile_Head_Loading, "1\n1, 3, 1000, 1.0e8, 0, 1\nEND\n", {}, &next), 0);
    EXPECT_EQ(next, "END");
    EXPECT_EQ(model().load_cases.i_LoadCase_Type_BC(1), 3);
}

// ---------------------------------------------------------------- SOIL MOVEMENTS

TEST(ReadSoilMovements, SiMovementsInMillimetresAreStoredInMetresAndDepthsStayAsRead) {
    // The second point is numbered 9.0 and still accepted, so point numbers are not checked here,
    // in contrast to LRFD LOADS.
    const std::string fragment = "2\n1, 0.0, 25.0\n9.0, 6.0, 0.0\nEND\n";
    for (int units : {1, 2}) {
        SCOPED_TRACE(units == 1 ? "US customary" : "SI");
        std::string next;
        ASSERT_EQ(read_fragment(read_soil_movements, fragment, {.units = units, .move_one = true}, &next), 0);
        EXPECT_EQ(next, "END");
        const auto& s = model().soil_movement;
        EXPECT_EQ(s.i_Num_SoilMovement_Points(0), 2);
        // In SI 25 mm becomes 0.025 m; a US customary value is stored unchanged. The expected
        // value is written as a division because the comparison is exact.
        EXPECT_EQ(s.SoilMovement(1, 0), units == 2 ? 25.0 / 1000.0 : 25.0);
        EXPECT_EQ(s.XSoilMovement(2, 0), 6.0);  // feet until the unit conversion
        EXPECT_EQ(msg().contents(), "Reading soil movement data\n");
    }
}

// The two load cases come from the prior and not from the fragment, which starts directly with the
// first profile's point count. Slot 0 must stay empty in this mode.
TEST(ReadSoilMovements, OneProfilePerLoadCaseAlreadyRead) {
    const std::string fragment = "2\n1, 0, 1.0\n2, 5, 0.0\n3\n1, 0, 2.0\n2, 3, 1.0\n3, 6, 0.0\nEND\n";
    std::string next;
    ASSERT_EQ(read_fragment(read_soil_movements, fragment, {.move_all = true, .load_cases = 2}, &next), 0);
    EXPECT_EQ(next, "END");
    const auto& s = model().soil_movement;
    EXPECT_EQ(s.i_Num_SoilMovement_Points(1), 2);
    EXPECT_EQ(s.i_Num_SoilMovement_Points(2), 3);
    EXPECT_EQ(s.SoilMovement(2, 2), 1.0);
    EXPECT_EQ(s.XSoilMovement(3, 2), 6.0);
    EXPECT_EQ(s.i_Num_SoilMovement_Points(0), 0);
    EXPECT_EQ(msg().contents(), "Reading multiple soil movement profile data\n");
}

// Not even the lead message may appear, so the reader has to test its switches before it writes or
// reads anything.
TEST(ReadSoilMovements, WithoutTheOptionNothingIsRead) {
    std::string next;
    ASSERT_EQ(read_fragment(read_soil_movements, "END\n", {}, &next), 0);
    EXPECT_EQ(next, "END");
    EXPECT_EQ(msg().contents(), "");
}

// The limits are 2 and 100 points, tried at 1 and 101. In the third case profile 1 is valid and
// profile 2 has the count 0, which is an error here although LOADING accepts it as an empty
// profile.
TEST(ReadSoilMovements, APointCountOutsideTwoToOneHundredWritesBlock53ToMessagesThenReport) {
    struct Case {
        std::string fragment;
        Prior prior;
        std::string message_lead;
        int np;
    };
    const std::vector<Case> cases = {
        {"1\n", {.move_one = true}, "Reading soil movement data\n", 1},
        {"101\n", {.move_one = true}, "Reading soil movement data\n", 101},
        {"2\n1, 0, 1\n2, 5, 0\n0\n", {.move_all = true, .load_cases = 2}, "Reading multiple soil movement profile data\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.np);
        std::string next;
        EXPECT_EQ(read_fragment(read_soil_movements, c.fragment + "MARK\n", c.prior, &next), 153);
        EXPECT_EQ(next, "MARK");
        const std::string block =
            "**** Input Data Error No. 53 ****\n\n"
            "Number of lines specified for soil movement data = " +
            std::to_string(c.np) +
            "\n"
            "The number of lines of soil movement data cannot be less than 2 or exceed 100.\n\n";
        // Both files carry the same block. The message file puts the lead line before it, and the
        // report puts the closing text with the error code after it.
        EXPECT_EQ(msg().contents(), c.message_lead + block);
        EXPECT_EQ(report().contents(), block + kEnded + "INP00053\n");
    }
}

TEST(ReadSoilMovements, MoreCasesThanPerCaseProfilesIsRefused) {
    // A thrust section may leave up to 204 cases; the profiles stop at 100.
    std::string next;
    // With 101 cases the request is refused before a line is read: the count 2 is still the next
    // line. Reading first would fill profiles before finding that the last one has no slot.
    EXPECT_EQ(read_fragment(read_soil_movements, "2\nMARK\n", {.move_all = true, .load_cases = 101}, &next), 132);
    EXPECT_EQ(next, "2");
    EXPECT_NE(msg().contents().find("Problem:  Number of soil movement profiles is 101, more than the limit of 100.\n"),
              std::string::npos);
}

}  // namespace
}  // namespace qorel
