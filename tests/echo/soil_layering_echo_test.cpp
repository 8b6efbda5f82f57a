// The soil-layering chapter: block notes, liquefied-sand depth warnings
// (warning 354), rock blocks and the Hoek-Brown constant, contiguous layer
// tops, soil codes outside the code table, the unit-weight plausibility check
// and the summary table.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "echo/hoek_brown.hpp"
#include "echo/soil_layering_echo.hpp"
#include "echo/soil_summary_table.hpp"
#include "echo/unit_weight_check.hpp"
#include "support/echo_state.hpp"
#include "support/golden.hpp"

namespace qorel {
namespace {

using testing::has_lines;

// An echo line: the label, "= " at column 56, the 12-character value field and the unit.
std::string value_line(const std::string& label, const std::string& field, const std::string& unit) {
    // Padding to 55 characters puts the equals sign in column 56. Labels must not be longer than
    // that, since resize would cut them. Without a unit the line ends right after the field, with
    // no trailing blank.
    std::string line = label;
    line.resize(55, ' ');
    return line + "= " + field + (unit.empty() ? "" : " " + unit) + "\n";
}

using enum SoilType;

const std::string kStrainNote = "   NOTE: Default values for Epsilon-50 will be computed for this layer.\n";
const std::string kKNote = "   NOTE: Default values for subgrade k will be computed for this layer.\n";
const std::string kBottomE50 = "   Epsilon-50 at bottom of layer                       =";

// Echoes one US layer and returns the report. Strain is stored per point, with layer n owning
// points 2n - 1 (top) and 2n (bottom), so layer 1 uses points 1 and 2; the subgrade values are
// stored per layer.
std::string echo_one_layer(SoilType type, double e50_top, double e50_bottom, double k_top, double k_bottom) {
    testing::fresh_echo_model(1);
    testing::set_layer(1, type, 0.0, 30.0, 110.0);
    auto& m = model();
    m.profile.Epsilon50(1) = e50_top;
    m.profile.Epsilon50(2) = e50_bottom;
    m.layers.kpyTop(1) = k_top;
    m.layers.kpyBottom(1) = k_bottom;
    // The pile ends at 20 ft inside a layer that reaches 30 ft, so the report closes with the line
    // on the depth of the lowest layer, which block_tail needs as its end mark.
    m.pile.PileLength = 20.0;
    m.options.b_PrintNarrowReport = true;
    Echo_Soil_Layering();
    return testing::report_text();
}

// What follows the last property line of the block, up to the lowest-layer line.
std::string block_tail(const std::string& report) {
    // Searches backwards from the lowest-layer line for the last equals sign followed by two
    // blanks, which marks the last property line. The tail begins after that line's end, so it
    // holds just the notes and the empty lines.
    const std::size_t last = report.rfind(" =  ", report.find(" (Depth of the lowest"));
    const std::size_t start = report.find('\n', last) + 1;
    return report.substr(start, report.find(" (Depth of the lowest") - start);
}

TEST(SoilBlocks, StrainAndSubgradeNotesWithTheirEmptyLines) {
    struct Row {
        const char* name;
        SoilType type;
        double e50_top, e50_bottom, k_top, k_bottom;
        std::string tail;
    };
    // Soft clay adds an empty line after its own note and another at the end of the block, while
    // the stiff clays have only the closing one. A k given at the bottom alone, 100 or 60 here, is
    // enough to suppress the subgrade note, although for soft clay a zero strain at the bottom
    // alone does not bring up the strain note.
    const Row rows[] = {
        {"soft clay: top strain 0 gives the note and its own empty line", SoftClay, 0.0, 0.01, 0, 0, "\n" + kStrainNote + "\n\n"},
        {"soft clay: only the top strain is looked at", SoftClay, 0.01, 0.0, 0, 0, "\n\n"},
        {"a strain of -1e-11 counts as zero", SoftClay, -1e-11, 0.01, 0, 0, "\n" + kStrainNote + "\n\n"},
        {"stiff clay without free water: no empty line of its own", StiffClayNoFreeWater, 0.0, 0.0, 0, 0, "\n" + kStrainNote + "\n"},
        {"stiff clay with free water: both notes", StiffClayFreeWater, 0.0, 0.0, 0, 0, "\n" + kStrainNote + "\n" + kKNote + "\n"},
        {"user k given at the bottom only: no subgrade note", StiffClayNoFreeWaterK, 0.01, 0.01, 0, 100, "\n\n"},
        {"cemented silt: both notes, no empty line between", CementedSilt, 0.0, 0.0, 0, 0, "\n" + kStrainNote + kKNote + "\n"},
        {"sand with k at the bottom only: no note", ReeseSand, 0, 0, 0, 60, "\n\n"},
        {"API sand without k: subgrade note", ApiSand, 0, 0, 0, 0, "\n" + kKNote + "\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string rep = echo_one_layer(r.type, r.e50_top, r.e50_bottom, r.k_top, r.k_bottom);
        // The tail is compared whole, not searched, because the rows differ mainly in their number
        // of empty lines.
        EXPECT_EQ(block_tail(rep), r.tail);
        // The narrow layout has no summary table; the chapter ends with one empty line.
        EXPECT_EQ(rep.find("Summary of Input Soil Properties"), std::string::npos);
        EXPECT_EQ(rep.substr(rep.size() - 4), ")\n\n\n");
    }
}

TEST(SoilBlocks, CodesWithoutABlockLeaveNoTraceButTheirTopsAreSet) {
    testing::fresh_echo_model(1);
    testing::set_layer(1, SoftClay, 0.0, 10.0, 110.0);
    // The layers are entered with gaps on purpose: layer 1 ends at 10 but layer 2 starts at 12,
    // and layer 2 ends at 20 but layer 3 starts at 25. The echo closes them by giving each layer
    // the bottom of the one above as its top.
    testing::set_layer(2, FrozenSoil, 12.0, 20.0, 110.0);
    testing::set_layer(3, SoftClay, 25.0, 40.0, 110.0);
    model().layers.i_SoilLayer_py_Type(2) = 25;  // outside the code table: "Undefined"
    model().pile.PileLength = 30.0;
    Echo_Soil_Layering();
    const std::string r = testing::report_text();
    // The detailed blocks skip the undefined layer altogether, heading included. It still has its
    // two rows in the summary table, checked at the end of this test.
    EXPECT_EQ(r.find("Layer 2"), std::string::npos);
    // Layer 3 follows layer 1's empty lines directly and shows the bottom of layer 2 as its top.
    EXPECT_TRUE(has_lines(r, "   Epsilon-50 at bottom of layer                       =       0.0000\n\n" + kStrainNote +
                                 "\n\nLayer 3 is soft clay, p-y criteria by Matlock, 1970\n\n"
                                 "   Distance from top of pile to top of layer           =    20.000000 ft\n"))
        << r;
    // The entered 12 and 25 are overwritten in the model by 10 and 20. The step runs for the layer
    // without a block too; otherwise layer 3 would keep its entered 25.
    EXPECT_EQ(model().layers.XLayerTop(2), 10.0);
    EXPECT_EQ(model().layers.XLayerTop(3), 20.0);
    // Each layer's bottom is written to the next slot, also after the last layer, so the array of
    // tops needs room for one entry more than the number of layers.
    EXPECT_EQ(model().layers.XLayerTop(4), 40.0);  // the slot after the last layer
    // The last layer ends at 40 ft and the pile at 30 ft, which leaves 10 ft below the tip.
    EXPECT_TRUE(has_lines(r, " (Depth of the lowest soil layer extends 10.000 ft below the pile tip)\n"));
    // The summary table gives the undefined type blank captions and dashes.
    EXPECT_TRUE(has_lines(r, "  2                              10.0000     110.0000       --           --       \n"
                             "                                 20.0000     110.0000       --           --       \n"))
        << r;
}

TEST(SoilBlocks, LiquefiedSandDepthWarningAndWarning354) {
    struct Row {
        const char* name;
        int units;
        SoilType type;
        double ground, bottom;
        bool warned;
    };
    const Row rows[] = {
        {"US: 19.5 ft below the ground", 1, LiquefiedSand, 2.0, 21.5, false},
        {"US: 19.7 ft below the ground", 1, LiquefiedSand, 2.0, 21.7, true},
        {"SI: exactly 6 m below the ground", 2, HybridLiquefiedSand, 1.0, 7.0, false},
        {"SI: 6.01 m below the ground", 2, HybridLiquefiedSand, 1.0, 7.01, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        testing::fresh_echo_model(r.units);
        // The weight follows the unit system, 60 pcf or 10 kN/m3, and both lie inside the limits
        // that the unit-weight check applies to soil.
        testing::set_layer(1, r.type, r.ground, r.bottom, r.units == 1 ? 60.0 : 10.0);
        Echo_Soil_Layering();
        const std::string rep = testing::report_text();
        // This phrase, with its full stop, ends the first sentence of both warning texts, so a
        // single search serves the plain and the hybrid model.
        EXPECT_EQ(rep.find("p-y criteria for liquefied sand.") != std::string::npos, r.warned) << rep;
        EXPECT_EQ(model().warnings.i_Warning_Count(354), r.warned ? 1 : 0);
    }
    // The texts of the US liquefied sand and of the hybrid model.
    testing::fresh_echo_model(1);
    // All three layers end below the limit, at 25, 30 and 35 ft, so each one is warned. Mixing the
    // two models brings both texts into one report.
    testing::set_layer(1, LiquefiedSand, 0.0, 25.0, 60.0);
    testing::set_layer(2, HybridLiquefiedSand, 25.0, 30.0, 60.0);
    testing::set_layer(3, LiquefiedSand, 30.0, 35.0, 60.0);
    Echo_Soil_Layering();
    const std::string rep = testing::report_text();
    EXPECT_TRUE(has_lines(rep, "\n   Warning : The depth of this layer is deeper than the recommended depth limit \n"
                               "             for using the p-y criteria for liquefied sand.\n\n"
                               "   Please consult the Qorel Technical Manual for additional background \n"
                               "   information regarding limitations on the use of the liquefied sand criteria.\n\n\n"));
    EXPECT_TRUE(has_lines(rep, "   Warning: The depth of this layer is deeper than the recommended depth \n"
                               "             limit for using the p-y criteria for liquefied sand.\n\n"
                               "   Please consult the Qorel Technical Manual for additional background \n"
                               "   information regarding limitations on the use of the hybrid liquefied \n"
                               "   sand model.\n\n"));
    EXPECT_EQ(model().warnings.i_Warning_Count(354), 3);  // once per deep layer
}

TEST(SoilBlocks, HybridSandStrengthLinesAndNotes) {
    testing::fresh_echo_model(1);
    testing::set_layer(1, HybridLiquefiedSand, 0.0, 10.0, 60.0);
    testing::set_layer(2, HybridLiquefiedSand, 10.0, 15.0, 60.0);
    auto& s = model().profile;
    // Layer 1 owns points 1 and 2. Giving it blow counts and residual strengths together calls up
    // the note about both being entered, and its strain above zero calls up the epsilon-50 note.
    s.SPT_N(1) = 12, s.SPT_N(2) = 15, s.ResidualStrength(1) = 200, s.ResidualStrength(2) = 250, s.Epsilon50(1) = 0.01;
    s.ResidualStrength(3) = 0.0, s.ResidualStrength(4) = 0.0;  // layer 2: zero strengths and blow counts
    Echo_Soil_Layering();
    const std::string rep = testing::report_text();
    EXPECT_TRUE(has_lines(rep, "   Residual Strength at top of layer                   =   200.000000 psf\n"));
    // This line can only come from layer 2, since layer 1 has a blow count of 12 at its top.
    EXPECT_TRUE(has_lines(rep, "   SPT (N1)60-cs at top of layer                       =       0.0000 blows/ft\n"));
    EXPECT_TRUE(has_lines(rep, "   Note:  Non-zero values were input for both SPT blowcount and residual \n"));
    EXPECT_TRUE(has_lines(rep, "   Note:  Non-zero values were input for epsilon-50. In this case, the input \n"));
    EXPECT_TRUE(has_lines(rep, "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.\n"));
    // First and last occurrence coincide only when the text appears once. The check above has
    // already shown that it is present, so two failed searches cannot pass for a match.
    EXPECT_EQ(rep.find("Values of zero were input"), rep.rfind("Values of zero were input"));  // layer 2 only
}

TEST(SoilBlocks, RockBlocksAndTheHoekBrownConstant) {
    testing::fresh_echo_model(1);
    testing::set_layer(1, WeakRock, 0.0, 10.0, 140.0);
    testing::set_layer(2, MassiveRock, 10.0, 20.0, 140.0);
    testing::set_layer(3, MassiveRock, 20.0, 30.0, 140.0);
    testing::set_layer(4, VuggyLimestone, 30.0, 40.0, 140.0);
    auto& s = model().profile;
    // Weak rock takes its compressive strength from the cohesion field, and the 2000 is printed in
    // psi as it stands, without conversion.
    s.Cohesion(1) = 2000.0;
    s.i_RockTypeCode(3) = 17;  // gneiss
    s.RockMassModulus(3) = 0.0, s.RockMassModulus(4) = 500000.0;  // the top point decides: option 1
    // Code 43 is the user-defined entry, which has no rock name and a constant of 4. The modulus
    // set for the same point selects option 2.
    s.i_RockTypeCode(5) = 43;
    s.RockMassModulus(5) = 300000.0;
    Echo_Soil_Layering();
    const std::string rep = testing::report_text();
    EXPECT_TRUE(has_lines(rep, value_line("   Uniaxial compressive strength at top of layer", "       2000.", "psi")));
    EXPECT_TRUE(has_lines(rep, "   Option 1 will be used to compute values of rock mass modulus for the p-y curve \n"
                               "            in massive rock.\n"
                               "   The rock type is (metamorphic) gneiss, Hoek-Brown Material Constant mi = 28\n\n\n"));
    EXPECT_TRUE(has_lines(rep, "   Option 2 will use the input value of rock mass modulus to compute the p-y curve \n"
                               "            in massive rock.\n"
                               "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4\n"));
    EXPECT_TRUE(has_lines(rep, value_line("             Intact rock modulus at bottom of layer", "      0.0000", "psi")));
    // The echo stores the constant in the model as well as printing it. The rock code was given
    // only at the top points, 3 and 5, yet points 4 and 6 receive the value too. The summary table
    // has a column for this constant, so the blocks have to be echoed before the table is written.
    EXPECT_EQ(s.HoekBrown_mi(3), 28.0);
    EXPECT_EQ(s.HoekBrown_mi(4), 28.0);
    EXPECT_EQ(s.HoekBrown_mi(5), 4.0);
    EXPECT_EQ(s.HoekBrown_mi(6), 4.0);
    EXPECT_EQ(s.HoekBrown_mi(1), 0.0);  // other layers untouched
    // Vuggy limestone: the four standard lines and its two strengths, then the empty lines.
    const std::size_t vuggy = rep.find("Layer 4 is strong rock (vuggy limestone)\n\n");
    // The offsets below are counted from this position, so the test stops here if the heading is
    // not found.
    ASSERT_NE(vuggy, std::string::npos);
    const std::size_t end = rep.find("\n\n", vuggy + 43);
    // The heading and its two line ends take 42 characters, so offset 43 starts one character into
    // the first property line. The length end - vuggy - 42 takes in the newline that closes the
    // last line, which makes the newline count equal the line count: four standard lines plus two
    // strengths.
    const std::string lines = rep.substr(vuggy + 43, end - vuggy - 42);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 6) << lines;
}

TEST(HoekBrown, TableRows) {
    struct Row {
        int code;
        const char* name;
        double mi;
    };
    // The rows include the first and last codes, 1 and 71. Codes 43 and 71 have an empty name but
    // still carry a constant, so an empty name does not mean a missing entry.
    const Row rows[] = {{1, "anhydrite", 12}, {9, "marls", 7}, {35, "granite", 32}, {39, "perioditite", 25},
                        {42, "tuff", 13},     {43, "", 4},        {71, "", 32}};
    for (const Row& r : rows) {
        const HoekBrownRockType* t = HoekBrownRockTypeTable(r.code);
        // A missing entry ends the test here, because the next lines dereference the pointer.
        ASSERT_NE(t, nullptr) << r.code;
        EXPECT_STREQ(t->name, r.name);
        EXPECT_EQ(t->mi, r.mi);
    }
    // Codes just outside 1 to 71 give a null pointer, so callers have to test the result before
    // using it.
    EXPECT_EQ(HoekBrownRockTypeTable(0), nullptr);
    EXPECT_EQ(HoekBrownRockTypeTable(72), nullptr);
}

TEST(SoilBlocks, PiedmontUserCurvesAndSubgrade) {
    testing::fresh_echo_model(1);
    testing::set_layer(1, Piedmont, 0.0, 10.0, 110.0);
    testing::set_layer(2, UserPy, 10.0, 20.0, 110.0);
    auto& s = model().profile;
    s.i_FieldTestType(1) = 4, s.i_FieldTestType(2) = 4, s.PMT_Modulus(1) = 900.0;
    auto& c = model().user_py;
    // Index 0 of a curve's p values holds its depth, not a load; the points proper start at index
    // 1. Curves 3 and 4 are the top and bottom of layer 2. The heading prints this stored depth,
    // 12.5, although the layer itself starts at 10.
    c.UserPY_p(3, 0) = 12.5, c.UserPY_p(4, 0) = 20.0;
    c.i_Num_UserPY_Points(3) = 2, c.i_Num_UserPY_Points(4) = 1;
    c.UserPY_y(3, 1) = 0.0, c.UserPY_p(3, 1) = 0.0, c.UserPY_y(3, 2) = 0.5, c.UserPY_p(3, 2) = 150.0;
    Echo_Soil_Layering();
    const std::string rep = testing::report_text();
    EXPECT_TRUE(has_lines(rep, "   The type of field test is the Pressuremeter Test (DMT)\n"
                               "   Pressuremeter modulus at top of layer               =   900.000000 psi\n"));
    // The depth kept at index 0 shows up in the heading only. The first table row is point 1, and
    // the number of rows comes from the curve's own point count, here two.
    EXPECT_TRUE(has_lines(rep, "\n\n\nUser-specified p-y curve at top of layer 2 at depth = 12.5000 ft\n\n"
                               "Point                y                     p     \n"
                               " No.              inches                lb/inch  \n"
                               "-----          ------------          ------------\n"
                               "  1                  0.0000                0.0000\n"
                               "  2                0.500000            150.000000\n\n"
                               "User-specified p-y curve at bottom of layer 2 at depth = 20.0000 ft\n\n"))
        << rep;
    EXPECT_EQ(model().status.i_Run_Status, 0);
}

// A weight on a limit already counts as outside, and soil and rock are judged against separate
// limits: 20 and 140 pcf for soil, 50 and 150 pcf for rock. Only an extreme that breaks its limit
// gets a line with layer and value.
TEST(UnitWeightCheck, ExtremesOutsideTheLimits) {
    struct Row {
        const char* name;
        int units;
        std::optional<SoilType> types[3];  // none: no layer
        double weights[3];
        // The report and the message file are worded differently, for example "to" against "or"
        // between the US limits, so each has its own expected text. The lines with the extreme
        // values are expected in the report only.
        std::string report;  // expected lines, "" for no warning
        std::string messages;
    };
    const std::string head = "\n**** Warning - Possible Input Data Error ****\n\n";
    // The tolerance rows follow from one part in a million. For 22 kN/m3 that is 0.000022:
    // 21.99999 is 0.00001 away and counts as on the limit, while 21.9999 is 0.0001 away and
    // passes. For 20 pcf it is 0.00002, so 20.00001 is on the limit too. In the rock row the soil
    // extremes are 110 and 15; the 160 of the rock layer is left to the rock limits.
    const Row rows[] = {
        {"plausible soil and rock", 1, {SoftClay, ReeseSand, MassiveRock}, {110, 125, 140}, "", ""},
        {"140 pcf of soil is at the limit: maximum line only", 1, {SoftClay, ReeseSand, std::nullopt}, {110, 140, 0},
         head + "Values entered for effective unit weights of soil were outside the limits of \n20 pcf to 140 pcf.\n\n"
                "The maximum input value, in layer   2, for effective unit weight = 140.00 pcf\n\n"
                "This data may be erroneous. Please check your data.\n\n",
         head + "Values entered for effective unit weights of soil were outside the limits of \n20 pcf or 140 pcf.\n\n"
                "This data may be erroneous. Please check your data.\n\n"},
        {"rock between soils stays out of the soil extremes", 1, {SoftClay, MassiveRock, ReeseSand}, {110, 160, 15},
         "The minimum input value, in layer   3, for effective unit weight = 15.00 pcf\n\n",
         "50 pcf or 150 pcf.\n"},
        {"SI soil: min and max after the closing sentence", 2, {SoftClay, ReeseSand, std::nullopt}, {3.0, 23.0, 0},
         "3.15 kN/m3 to 22 kN/m3.\nThe input data may be erroneous. Please check your data.\n\n"
         "The minimum input value, in layer   1, for effective unit weight = 3.00 kN/m3\n\n"
         "The maximum input value, in layer   2, for effective unit weight = 23.00 kN/m3\n\n",
         "Values entered for effective unit weight of soil were outside the limits of \n3.15 kN/m3 to 22 kN/m3.\n"
         "The input data may be erroneous. Please check your data.\n\n"},
        {"SI soil inside the limits", 2, {SoftClay, ReeseSand, std::nullopt}, {3.16, 21.9, 0}, "", ""},
        // within one part in a million of a limit a value lies on it, and so outside the limits
        {"SI soil within the tolerance of 22 kN/m3 is on it", 2, {SoftClay, ReeseSand, std::nullopt}, {3.16, 21.99999, 0},
         "The maximum input value, in layer   2, for effective unit weight = 22.00 kN/m3\n\n", "3.15 kN/m3 to 22 kN/m3.\n"},
        {"soil within the tolerance of 20 pcf is on it", 1, {SoftClay, ReeseSand, std::nullopt}, {20.00001, 110, 0},
         "The minimum input value, in layer   1, for effective unit weight = 20.00 pcf\n\n", "20 pcf or 140 pcf.\n"},
        {"SI soil clear of the tolerance of 22 kN/m3", 2, {SoftClay, ReeseSand, std::nullopt}, {3.16, 21.9999, 0}, "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        testing::fresh_echo_model(r.units);
        // A slot without a type adds no layer, and its weight of 0 is never used; otherwise that
        // zero would become the minimum.
        for (int i = 0; i < 3; ++i)
            if (r.types[i]) testing::set_layer(i + 1, *r.types[i], 10.0 * i, 10.0 * (i + 1), r.weights[i]);
        Check_Unit_Weights();
        const std::string rep = testing::report_text();
        const std::string msgs = testing::message_text();
        // Rows without a warning compare both outputs with an empty text, since searching for an
        // empty string would succeed in any output.
        if (r.report.empty()) {
            EXPECT_EQ(rep, "");
            EXPECT_EQ(msgs, "");
        } else {
            EXPECT_TRUE(has_lines(rep, r.report)) << rep;
            EXPECT_TRUE(has_lines(msgs, r.messages)) << msgs;
        }
        // This warning exists only as text, unlike the liquefied-sand depth warning, which raises
        // the counter of code 354.
        EXPECT_EQ(model().warnings.i_Num_Warnings, 0);  // no warning code recorded
    }
}

// Clay needs cohesion and strain, sand needs friction angle and k, so the table has just these
// four property columns besides depth and weight. Comparing the whole text also proves that no
// further column appears. Each layer takes two rows, top over bottom, and its caption is split
// across them.
TEST(SoilSummary, OnlyTheColumnsTheProfileNeeds) {
    testing::fresh_echo_model(1);
    testing::set_layer(1, SoftClay, 0.0, 10.0, 110.0);
    testing::set_layer(2, ReeseSand, 10.0, 20.0, 120.0);
    auto& s = model().profile;
    // A strain of 0 prints as default, while 0.005 prints as 0.00500. The sand's k is left unset
    // and therefore shows default in both rows.
    s.Cohesion(1) = 500, s.Cohesion(2) = 600, s.Epsilon50(1) = 0.0, s.Epsilon50(2) = 0.005;
    s.FrictionAngle(3) = 32, s.FrictionAngle(4) = 34;
    Write_Soil_Summary_Table();
    EXPECT_EQ(testing::report_text(),
              "\n\n--------------------------------------------------------------------------------\n"
              "                        Summary of Input Soil Properties\n"
              "--------------------------------------------------------------------------------\n\n"
              "Layer         Soil Type          Layer      Effective    Undrained    Angle of        E50                   \n"
              "Layer           Name             Depth       Unit Wt.    Cohesion     Friction        or           kpy      \n"
              " Num.     (p-y Curve Type)        ft           pcf          psf          deg.         krm          pci      \n"
              "-----   -------------------   ----------   ----------   ----------   ----------   ----------   ----------   \n"
              "  1            Soft                 0.00     110.0000     500.0000       --         default        --       \n"
              "               Clay              10.0000     110.0000     600.0000       --          0.00500       --       \n"
              "  2            Sand              10.0000     120.0000       --          32.0000       --         default    \n"
              "          (Reese, et al.)        20.0000     120.0000       --          34.0000       --         default    \n");
}

TEST(SoilSummary, MassiveRockAndFieldTestColumns) {
    testing::fresh_echo_model(1);
    testing::set_layer(1, MassiveRock, 0.0, 10.0, 140.0);
    testing::set_layer(2, Loess, 10.0, 20.0, 100.0);
    testing::set_layer(3, FrozenSoil, 20.0, 30.0, 100.0);
    auto& s = model().profile;
    // The constant is set by hand because this test calls the table writer directly, without the
    // echo that normally fills it in. Point 3 is the top of layer 2, the loess. Its CPT label
    // appears although no field test type is set.
    s.HoekBrown_mi(1) = 28, s.HoekBrown_mi(2) = 28, s.ConeTip_qc(3) = 300;
    Write_Soil_Summary_Table();
    const std::string rep = testing::report_text();
    // Rock mass modulus computed by the model, loess cone test, frozen soil dashes.
    EXPECT_TRUE(has_lines(rep, "Internally   ")) << rep;
    EXPECT_TRUE(has_lines(rep, " Computed    "));
    EXPECT_TRUE(has_lines(rep, "    CPT        300.0000   ")) << rep;
    // Frozen soil has no property of its own to show, so its cells hold dashes. The last three
    // columns have no dash form and print 0.00 instead.
    EXPECT_TRUE(has_lines(rep, "  3                              20.0000     100.0000       --           --           --           --           --"
                               "             0.00         0.00         0.00   \n"))
        << rep;
}

// Every soil type in one profile, with a value of its own in every property at
// every point, so that a cell that reads another property, another point or
// another type's value shows: each column prints its value for the types it
// lists and "    --    " for the others; in-situ test type and value go
// together, rock mass modulus and kpy show "default" or "Internally"/"Computed"
// where their rules say so, and the last three columns print for every layer.
TEST(SoilSummary, EveryTypeFillsTheCellsOfItsColumnsInBothUnitSystems) {
    // the first spare code of the soil-type table, which no model reads yet
    constexpr SoilType kFirstSpareSoilType = static_cast<SoilType>(kNumInputSoilTypes + 1);
    // Stops the build once this code is given to a real soil type, so the test cannot go on
    // treating it as spare.
    static_assert(is_spare_soil_type(kFirstSpareSoilType));
    // A layer's number is its position in this list, and the special cases below address layers 6,
    // 12 and 20 to 23 by fixed indices. New types belong at the end; inserted higher up, they
    // would shift those cases onto other layers.
    const SoilType layers[] = {
        SoftClay, SoftClayJ, StiffClayFreeWater, StiffClayNoFreeWater, StiffClayNoFreeWaterK, ReeseSand, ApiSand,
        LiquefiedSand, HybridLiquefiedSand, WeakRock, VuggyLimestone,
        Piedmont,  // SPT at the top, CPT at the bottom
        MassiveRock, Loess, CementedSilt, ElasticSubgrade, UserPy, FrozenSoil,
        kFirstSpareSoilType,
        Piedmont,     // DMT, PMT
        Piedmont,     // no test type at the top, an unknown one at the bottom: neither cell
        MassiveRock,  // rock mass modulus computed by the model
        WeakRock,     // initial modulus 0: default
    };
    struct Row {
        int units;
        const char* golden;
    };
    for (const Row& r : {Row{1, "soil_summary_every_type_us.txt"}, Row{2, "soil_summary_every_type_si.txt"}}) {
        testing::fresh_echo_model(r.units);
        int n = 0;
        for (const SoilType type : layers) {
            ++n;
            testing::set_layer(n, type, 10.0 * (n - 1), 10.0 * n, 100.0 + n);
            // Each layer gets its own pair of k values, such as 60 and 65 for layer 6, so a cell
            // read from a neighbour or from the wrong end of the layer shows up.
            model().layers.kpyTop(n) = 10.0 * n;
            model().layers.kpyBottom(n) = 10.0 * n + 5.0;
        }
        auto& s = model().profile;
        // Fills two points per layer, 46 for the 23 layers. Each property has its own base or
        // factor, so a value tells where it came from: point 23, the top of layer 12, has cohesion
        // 123 and friction angle 43.
        for (int p = 1; p <= 2 * n; ++p) {
            s.Cohesion(p) = 100.0 + p, s.FrictionAngle(p) = 20.0 + p, s.qu_MassiveRock(p) = 1000.0 + p;
            s.RQD(p) = 50.0 + p, s.Epsilon50(p) = 0.001 * p, s.krm(p) = 1e-4 * p, s.JFactor(p) = 0.1 * p;
            s.RockMassModulus(p) = 5e5 + p, s.GSI(p) = 40.0 + p, s.SPT_N(p) = p, s.ConeTip_qc(p) = 200.0 + p;
            s.DMT_Modulus(p) = 300.0 + p, s.PMT_Modulus(p) = 400.0 + p, s.SubgradeModulus(p) = 500.0 + p;
            s.IntactRockModulus(p) = 1e6 + p, s.HoekBrown_mi(p) = 5.0 + p, s.PoissonRatio(p) = 0.01 * p;
        }
        // The exceptions have to come after the loop, which would otherwise overwrite them. A
        // layer's points follow from 2n - 1 and 2n: layer 12 has 23 and 24, layer 20 has 39 and
        // 40, layer 22 has 43 and 44.
        s.Epsilon50(1) = 0.0;               // soft clay top: default
        model().layers.kpyBottom(6) = 0.0;  // Reese sand bottom: default
        model().layers.kpyTop(23) = 0.0;    // weak rock top: default
        // Only the top point is cleared, yet both rows of layer 22 show the computed caption,
        // since its two words are spread over the top and bottom rows.
        s.RockMassModulus(43) = 0.0;        // layer 22: computed by the model, both rows
        s.i_FieldTestType(23) = 1, s.i_FieldTestType(24) = 2;  // layer 12: SPT over CPT
        s.i_FieldTestType(39) = 3, s.i_FieldTestType(40) = 4;  // layer 20: DMT over PMT
        s.i_FieldTestType(41) = 0, s.i_FieldTestType(42) = 5;  // layer 21: none, then an unknown type
        Write_Soil_Summary_Table();
        // The whole table is compared with a stored file for each unit system, so a change in any
        // column, caption or width shows as a difference.
        EXPECT_TRUE(testing::MatchesGolden(testing::report_text(), r.golden));
    }
}

TEST(SoilLayering, LoopsStayInsideTheTables) {
    testing::fresh_echo_model(1);
    testing::set_layer(1, SoftClay, 0.0, 10.0, 110.0);
    // Only layer 1 holds data, and the count is far larger than the profile. The loops therefore
    // have to stop at the capacity of the tables, not at the stored count, including the step that
    // writes each bottom into the following slot.
    model().layers.i_Number_of_Layers = 1000;  // never produced by the reader
    model().pile.PileLength = 5.0;
    EXPECT_NO_THROW(Echo_Soil_Layering());
    EXPECT_EQ(model().status.i_Run_Status, 0);
}

}  // namespace
}  // namespace qorel
