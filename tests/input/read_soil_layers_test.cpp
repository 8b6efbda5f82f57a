// SOIL LAYERS: the record layout of every soil code, the nested user p-y
// curves, the massive-rock bottom values, the profile bookkeeping and the
// input errors for counts and codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "driver/run_driver.hpp"
#include "input/read_soil_layers.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// Reads `fragment` with the soil layer reader (see testing::read_fragment).
int read_soil(const std::string& fragment, std::string* next = nullptr, void (*prepare)() = nullptr, int units = 1) {
    // The helper takes its arguments in another order than this wrapper: units and prepare come
    // before next. Its return value is the reader's status, which the tests compare with 0 for
    // success or an error number such as 133.
    return testing::read_fragment(Read_Soil_Layers, fragment, units, prepare, next);
}

using Column = Table<double, 1, 80> SoilProfile::*;

// Pairs a pointer to a profile table with its name, so that a loop can reach every column through
// one expression and a failed comparison can still say which column was wrong.
struct ColumnName {
    Column column;
    const char* name;
};

// Drives both the marking before a read and the comparison after it. A property column left out
// here is neither marked nor checked, so a new column of the profile needs a row in this table.
const ColumnName kColumns[] = {
    {&SoilProfile::EffUnitWeight, "EffUnitWeight"},
    {&SoilProfile::Cohesion, "Cohesion"},
    {&SoilProfile::FrictionAngle, "FrictionAngle"},
    {&SoilProfile::Epsilon50, "Epsilon50"},
    {&SoilProfile::JFactor, "JFactor"},
    {&SoilProfile::RQD, "RQD"},
    {&SoilProfile::krm, "krm"},
    {&SoilProfile::SPT_N, "SPT_N"},
    {&SoilProfile::ResidualStrength, "ResidualStrength"},
    {&SoilProfile::ConeTip_qc, "ConeTip_qc"},
    {&SoilProfile::DMT_Modulus, "DMT_Modulus"},
    {&SoilProfile::PMT_Modulus, "PMT_Modulus"},
    {&SoilProfile::SubgradeModulus, "SubgradeModulus"},
    {&SoilProfile::qu_MassiveRock, "qu_MassiveRock"},
    {&SoilProfile::PoissonRatio, "PoissonRatio"},
    {&SoilProfile::GSI, "GSI"},
    {&SoilProfile::IntactRockModulus, "IntactRockModulus"},
    {&SoilProfile::RockMassModulus, "RockMassModulus"},
};

constexpr double kUntouched = -777.0;  // marks a value the reader must not write
// Integer counterpart of the marker, for the codes and the point counts. It is negative, so it
// cannot be mistaken for a cleared 0 or for a code or count in the cases.
constexpr int kUntouchedCode = -77;
// Profile columns of another soil type: every reading of "SOIL LAYERS" starts
// from a fresh profile, so the marker of an earlier run is cleared.
constexpr double kCleared = 0.0;
// Expected rock code and field test type for soil types whose lines carry none. The marker set
// before the read must have turned into this 0.
constexpr int kClearedCode = 0;

// Every column, the k pair and the integer codes of layer 1 hold the marker.
void mark_layer_1() {
    // Passed as the prepare callback, so it has to leave its marks before the reader starts.
    // Afterwards a value that is still the marker was neither read nor cleared, while a 0 shows
    // that it was cleared.
    auto& s = model().profile;
    // Profile tables are indexed by point, not by layer: points 1 and 2 are the top and the bottom
    // of layer 1.
    for (const ColumnName& c : kColumns) {
        (s.*c.column)(1) = kUntouched;
        (s.*c.column)(2) = kUntouched;
    }
    // The k pair is stored by layer in two separate tables, so index 1 serves both ends here,
    // unlike the profile columns with their points 1 and 2.
    model().layers.kpyTop(1) = kUntouched;
    model().layers.kpyBottom(1) = kUntouched;
    for (int p : {1, 2}) {
        s.i_RockTypeCode(p) = kUntouchedCode;
        s.i_FieldTestType(p) = kUntouchedCode;
    }
    // The curve point counts are indexed by profile point too, one curve for the top of the layer
    // and one for its bottom.
    model().user_py.i_Num_UserPY_Points(1) = kUntouchedCode;
    model().user_py.i_Num_UserPY_Points(2) = kUntouchedCode;
}

// One expected pair of numbers for a layer. The null column stands for the k pair because that
// pair lives in the layer table and no pointer to a SoilProfile member can name it.
struct Value {
    Column column;  // nullptr: the k pair of the layer table
    double top;
    double bottom;
};

// One soil type with its input lines and the state expected after reading them. The rows are
// filled by position, so a field inserted in the middle shifts the meaning of every later
// initializer.
struct SoilCodeCase {
    int type;
    const char* code;
    const char* top;     // property line at the top ("" for none)
    const char* bottom;  // property line at the bottom
    std::vector<Value> values;  // every other profile column is cleared; the layer's k pair keeps the marker
    // The defaults let most rows end after their values. A row that sets rock codes must also
    // spell out the two field test types before them, as the MassRock row does.
    int test_type_top = kClearedCode, test_type_bottom = kClearedCode;
    int rock_code_top = kClearedCode, rock_code_bottom = kClearedCode;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid for the loops that use it.
const std::vector<SoilCodeCase>& soil_code_cases() {
    static const std::vector<SoilCodeCase> cases = {
        {1, "SoftClay", "110, 500, 0.02", "120, 700, 0.01",
         {{&SoilProfile::EffUnitWeight, 110, 120}, {&SoilProfile::Cohesion, 500, 700}, {&SoilProfile::Epsilon50, 0.02, 0.01}}},
        {2, "SoftClyJ", "110, 500, 0.02, 0.25", "120, 700, 0.01, 0.5",
         {{&SoilProfile::EffUnitWeight, 110, 120},
          {&SoilProfile::Cohesion, 500, 700},
          {&SoilProfile::Epsilon50, 0.02, 0.01},
          {&SoilProfile::JFactor, 0.25, 0.5}}},
        {3, "StfClyBW", "62.6, 2000, 0.005, 500", "72.6, 3000, 0.004, 1000",
         {{&SoilProfile::EffUnitWeight, 62.6, 72.6},
          {&SoilProfile::Cohesion, 2000, 3000},
          {&SoilProfile::Epsilon50, 0.005, 0.004},
          {nullptr, 500, 1000}}},
        {4, "StfClyAW", "125, 2000, 0.005", "130, 3000, 0.004",
         {{&SoilProfile::EffUnitWeight, 125, 130}, {&SoilProfile::Cohesion, 2000, 3000}, {&SoilProfile::Epsilon50, 0.005, 0.004}}},
        {5, "StfClyAK", "125, 2000, 0.005, 600", "130, 3000, 0.004, 900",
         {{&SoilProfile::EffUnitWeight, 125, 130},
          {&SoilProfile::Cohesion, 2000, 3000},
          {&SoilProfile::Epsilon50, 0.005, 0.004},
          {nullptr, 600, 900}}},
        {6, "Sand", "115, 32, 90", "117, 34, 125",
         {{&SoilProfile::EffUnitWeight, 115, 117}, {&SoilProfile::FrictionAngle, 32, 34}, {nullptr, 90, 125}}},
        {7, "API Sand", "9.0, 34.0, 16300.0", "9.5, 36.0, 24400.0",
         {{&SoilProfile::EffUnitWeight, 9.0, 9.5}, {&SoilProfile::FrictionAngle, 34, 36}, {nullptr, 16300, 24400}}},
        {8, "Liq Sand", "55", "57", {{&SoilProfile::EffUnitWeight, 55, 57}}},
        {9, "HyLiqSnd", "55, 8, 150, 0.01", "57, 9, 180, 0.02",
         {{&SoilProfile::EffUnitWeight, 55, 57},
          {&SoilProfile::SPT_N, 8, 9},
          {&SoilProfile::ResidualStrength, 150, 180},
          {&SoilProfile::Epsilon50, 0.01, 0.02}}},
        {10, "WeakRock", "140, 1000, 50000, 60, 0.0005", "145, 1200, 60000, 70, 0.0001",
         {{&SoilProfile::EffUnitWeight, 140, 145},
          {&SoilProfile::Cohesion, 1000, 1200},
          {nullptr, 50000, 60000},
          {&SoilProfile::RQD, 60, 70},
          {&SoilProfile::krm, 0.0005, 0.0001}}},
        {11, "Vuggy LS", "150, 2500", "155, 3500", {{&SoilProfile::EffUnitWeight, 150, 155}, {&SoilProfile::Cohesion, 2500, 3500}}},
        {12, "Piedmont", "120, 2, 15, 800, 3000, 2500", "125, 3, 20, 900, 3500, 2700",
         {{&SoilProfile::EffUnitWeight, 120, 125},
          {&SoilProfile::SPT_N, 15, 20},
          {&SoilProfile::ConeTip_qc, 800, 900},
          {&SoilProfile::DMT_Modulus, 3000, 3500},
          {&SoilProfile::PMT_Modulus, 2500, 2700}},
         2, 3},
        // The bottom line's rock code (9) and GSI (40) are replaced by the top's.
        {13, "MassRock", "160, 5000, 12, 0.25, 55, 2.0e6, 0", "162, 6000, 9, 0.3, 40, 2.5e6, 1.5e6",
         {{&SoilProfile::EffUnitWeight, 160, 162},
          {&SoilProfile::qu_MassiveRock, 5000, 6000},
          {&SoilProfile::PoissonRatio, 0.25, 0.3},
          {&SoilProfile::GSI, 55, 55},
          {&SoilProfile::IntactRockModulus, 2.0e6, 2.5e6},
          {&SoilProfile::RockMassModulus, 0, 1.5e6}},
         kClearedCode, kClearedCode, 12, 12},
        {14, "KS Loess", "100, 300", "105, 400", {{&SoilProfile::EffUnitWeight, 100, 105}, {&SoilProfile::ConeTip_qc, 300, 400}}},
        {15, "Cem Silt", "110, 400, 30, 0.005, 200", "112, 500, 32, 0.004, 300",
         {{&SoilProfile::EffUnitWeight, 110, 112},
          {&SoilProfile::Cohesion, 400, 500},
          {&SoilProfile::FrictionAngle, 30, 32},
          {&SoilProfile::Epsilon50, 0.005, 0.004},
          {nullptr, 200, 300}}},
        {16, "Elast SG", "110, 250", "112, 350", {{&SoilProfile::EffUnitWeight, 110, 112}, {&SoilProfile::SubgradeModulus, 250, 350}}},
        // Curves without points: g' and the point counts only (nesting: own test).
        {17, "User p-y", "110, 0", "112, 0", {{&SoilProfile::EffUnitWeight, 110, 112}}},
        {18, "Frz Soil", "", "", {}},
    };
    return cases;
}

// Builds a complete section with one layer from 2.0 to 7.5. For type 8 the text is "1", "8, 2.0,
// 7.5", "55", "57" and "END", each on its own line; the END line shows afterwards where reading
// stopped.
std::string one_layer_fragment(const SoilCodeCase& c) {
    std::string f = "1\n" + std::to_string(c.type) + ", 2.0, 7.5\n";
    // An empty top text drops both property lines, as for type 18, which goes straight from its
    // depth line to END. A case with only a bottom line would therefore lose it.
    if (*c.top) f += std::string(c.top) + "\n" + c.bottom + "\n";
    return f + "END\n";
}

TEST(ReadSoilLayers, EachSoilCodeReadsItsOwnTopAndBottomLinesInBothUnitSystems) {
    for (const SoilCodeCase& c : soil_code_cases()) {
        // The expected numbers are the same for both unit settings, so the reader must store the
        // values as written, without converting them.
        for (int units : {1, 2}) {
            SCOPED_TRACE(std::string(c.code) + (units == 1 ? " US customary" : " SI"));
            std::string next;
            // ASSERT leaves the whole test function, so a failed read also skips the remaining
            // soil codes. The checks below would mean little after a read that stopped halfway.
            ASSERT_EQ(read_soil(one_layer_fragment(c), &next, mark_layer_1, units), 0) << msg().contents();
            EXPECT_EQ(next, "END");  // exactly the lines of its layout were read

            const auto& layers = model().layers;
            const auto& s = model().profile;
            EXPECT_EQ(layers.i_Number_of_Layers, 1);
            EXPECT_EQ(layers.i_SoilLayer_py_Type(1), c.type);
            EXPECT_EQ(layers.XLayerTop(1), 2.0);
            EXPECT_EQ(layers.XLayerBottom(1), 7.5);
            // Each layer adds two profile points, one at its top and one at its bottom, and the
            // unit weight profile gets the same two depths.
            EXPECT_EQ(s.i_Number_of_Profile_Points, 2);
            EXPECT_EQ(s.i_Number_of_UnitWeight_Points, 2);
            EXPECT_EQ(s.XSoilProfile(1), 2.0);
            EXPECT_EQ(s.XSoilProfile(2), 7.5);
            EXPECT_EQ(s.XUnitWeightProfile(1), 2.0);
            EXPECT_EQ(s.XUnitWeightProfile(2), 7.5);
            // The ground surface is taken from the top of the first layer, here 2.0.
            EXPECT_EQ(model().site.XGroundSurface, 2.0);

            for (const ColumnName& col : kColumns) {
                // Zero is expected unless the case lists the column. For SoftClay, FrictionAngle
                // was marked with -777 and must read 0 afterwards, while Cohesion must read 500
                // and 700.
                double top = kCleared;
                double bottom = kCleared;
                for (const Value& v : c.values)
                    if (v.column == col.column) top = v.top, bottom = v.bottom;
                // The comparison is exact, with no tolerance. It holds because the number in the
                // input line and the literal in the case give the same double, so any scaling or
                // rounding in the reader would show up here.
                EXPECT_EQ((s.*col.column)(1), top) << col.name << " at the top";
                EXPECT_EQ((s.*col.column)(2), bottom) << col.name << " at the bottom";
            }
            // Here the default is the marker, not zero: the reader leaves the k pair alone for
            // soil types without a k value. For Sand the pair becomes 90 and 125, for SoftClay it
            // stays at -777.
            double k_top = kUntouched;
            double k_bottom = kUntouched;
            for (const Value& v : c.values)
                if (!v.column) k_top = v.top, k_bottom = v.bottom;
            EXPECT_EQ(layers.kpyTop(1), k_top);
            EXPECT_EQ(layers.kpyBottom(1), k_bottom);
            EXPECT_EQ(s.i_FieldTestType(1), c.test_type_top);
            EXPECT_EQ(s.i_FieldTestType(2), c.test_type_bottom);
            EXPECT_EQ(s.i_RockTypeCode(1), c.rock_code_top);
            EXPECT_EQ(s.i_RockTypeCode(2), c.rock_code_bottom);
            // Only type 17 writes the curve point counts, and its case gives 0 points at both
            // ends. For every other type the marker must survive.
            const int user_points = c.type == 17 ? 0 : kUntouchedCode;
            EXPECT_EQ(model().user_py.i_Num_UserPY_Points(1), user_points);
            EXPECT_EQ(model().user_py.i_Num_UserPY_Points(2), user_points);
        }
    }
}

// Point numbers follow from the layer: the top of layer n is point 2n - 1 and its bottom is point
// 2n, so the curves of layer 2 sit at points 3 and 4. Each curve's points follow directly after
// the line with its unit weight and point count, before the bottom line is read.
TEST(ReadSoilLayers, UserPyCurvesNestTheirPointLinesAndCarryTheirDepthInRowZero) {
    // Layer 2 is "User p-y" with 3 points at the top and 2 at the bottom: 1 + 3 + 1 + 2 lines.
    const std::string fragment =
        "2\n"
        "1, 0.0, 5.0\n"
        "110, 500, 0.02\n"
        "110, 600, 0.02\n"
        "17, 5.0, 12.0\n"
        "115, 3\n"
        "0.0, 0.0\n"
        "0.5, 800.0\n"
        "2.0, 1200.0\n"
        "118, 2\n"
        "0.0, 0.0\n"
        "1.0, 1500.0\n"
        "END\n";
    std::string next;
    ASSERT_EQ(read_soil(fragment, &next), 0) << msg().contents();
    EXPECT_EQ(next, "END");
    const auto& u = model().user_py;
    EXPECT_EQ(u.i_Num_UserPY_Points(3), 3);
    EXPECT_EQ(u.i_Num_UserPY_Points(4), 2);
    EXPECT_EQ(u.UserPY_p(3, 0), 5.0);   // layer top
    EXPECT_EQ(u.UserPY_p(4, 0), 12.0);  // layer bottom
    // A curve line gives y first and then p, so "0.5, 800.0" becomes y = 0.5 and p = 800. Curve
    // points count from 1, since index 0 of the p table holds the depth.
    const double top_y[] = {0.0, 0.5, 2.0};
    const double top_p[] = {0.0, 800.0, 1200.0};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(u.UserPY_y(3, i), top_y[i - 1]);
        EXPECT_EQ(u.UserPY_p(3, i), top_p[i - 1]);
    }
    EXPECT_EQ(u.UserPY_y(4, 2), 1.0);
    EXPECT_EQ(u.UserPY_p(4, 2), 1500.0);
    // The number before the point count is the unit weight, stored for a user curve in the same
    // column as for the other soil types.
    EXPECT_EQ(model().profile.EffUnitWeight(3), 115.0);
    EXPECT_EQ(model().profile.EffUnitWeight(4), 118.0);
    EXPECT_EQ(model().profile.i_Number_of_Profile_Points, 4);
}

// The frozen layer has no property lines, yet it must still take up points 3 and 4. If it were
// skipped, the clay below would land on the wrong points.
TEST(ReadSoilLayers, FrozenSoilBetweenClaysCountsTwoPointsAndGapsStayInTheProfile) {
    // Read through the keyword dispatch: the next keyword must follow the last layer.
    const std::string input =
        "QORELP10\n"
        "SOIL LAYERS\n"
        "3\n"
        "1, 1.0, 5.0\n"
        "110, 500, 0.02\n"
        "112, 600, 0.02\n"
        "18, 5.0, 8.0\n"
        "4, 9.0, 20.0\n"  // its top lies below the frozen layer's bottom
        "125, 2000, 0.005\n"
        "130, 3000, 0.004\n"
        "END\n";
    ASSERT_EQ(testing::read_input_only(input), 0) << report().contents();
    const auto& layers = model().layers;
    const auto& s = model().profile;
    EXPECT_EQ(layers.i_Number_of_Layers, 3);
    EXPECT_EQ(s.i_Number_of_Profile_Points, 6);
    // Depth 5.0 appears twice, as the bottom of layer 1 and the top of layer 2. Between points 4
    // and 5 the depth jumps from 8.0 to 9.0, and the reader must keep that gap instead of closing
    // it.
    const double depths[] = {1.0, 5.0, 5.0, 8.0, 9.0, 20.0};
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(s.XSoilProfile(p), depths[p - 1]) << "point " << p;
        EXPECT_EQ(s.XUnitWeightProfile(p), depths[p - 1]) << "point " << p;
    }
    EXPECT_EQ(layers.XLayerTop(3), 9.0);
    EXPECT_EQ(layers.i_SoilLayer_py_Type(2), 18);
    // Points 5 and 6 belong to layer 3, so these two values show that the properties stayed in
    // step with the depths after the frozen layer.
    EXPECT_EQ(s.EffUnitWeight(5), 125.0);
    EXPECT_EQ(s.Cohesion(6), 3000.0);
    EXPECT_EQ(model().site.XGroundSurface, 1.0);
    EXPECT_EQ(msg().contents().find("Reading soil layering data\n") != std::string::npos, true);
}

// A negative count is treated like zero: it is stored as 0 and is not an error.
TEST(ReadSoilLayers, NoLayersReadsNothingMoreAndTakesTheGroundFromTheFirstTop) {
    for (const char* count : {"0", "-2"}) {
        SCOPED_TRACE(count);
        std::string next;
        // The lambda captures nothing, which is what lets it convert to the plain function pointer
        // that prepare expects. It leaves counts and a first layer top as an earlier section would
        // have.
        const int status = read_soil(std::string(count) + "\nEND\n", &next, [] {
            model().layers.XLayerTop(1) = 3.5;
            model().layers.i_Number_of_Layers = 4;
            model().profile.i_Number_of_Profile_Points = 8;
        });
        ASSERT_EQ(status, 0);
        EXPECT_EQ(next, "END");
        EXPECT_EQ(model().layers.i_Number_of_Layers, 0);
        EXPECT_EQ(model().profile.i_Number_of_Profile_Points, 0);
        EXPECT_EQ(model().profile.i_Number_of_UnitWeight_Points, 0);
        // The ground surface is set even without layers, from whatever the first layer top already
        // holds. The 3.5 stored before the read must therefore come through.
        EXPECT_EQ(model().site.XGroundSurface, 3.5);
    }
}

// Both sections go through the keyword dispatch in a single run, so the second one starts from
// tables that the first has already filled.
TEST(ReadSoilLayers, ASecondSectionReadsOverTheFirst) {
    const std::string input =
        "QORELP10\n"
        "SOIL LAYERS\n"
        "2\n"
        "8, 0.0, 5.0\n55\n57\n"
        "8, 5.0, 9.0\n58\n59\n"
        "SOIL LAYERS\n"
        "1\n"
        "8, 1.0, 6.0\n60\n61\n"
        "END\n";
    ASSERT_EQ(testing::read_input_only(input), 0) << report().contents();
    EXPECT_EQ(model().layers.i_Number_of_Layers, 1);
    EXPECT_EQ(model().profile.i_Number_of_Profile_Points, 2);
    EXPECT_EQ(model().profile.EffUnitWeight(1), 60.0);
    // The first section put 58 at point 3, the top of its second layer. The new section has points
    // 1 and 2 only, so without clearing the old 58 would remain.
    EXPECT_EQ(model().profile.EffUnitWeight(3), 0.0);  // cleared: beyond the new layer count
    EXPECT_EQ(model().site.XGroundSurface, 1.0);
}

// The first soil type number past those the input reads: the first spare code.
const std::string kUnknownType = std::to_string(kNumInputSoilTypes + 1);

// One faulty section with the status it must return and the message line it must print. A fragment
// that holds a MARK line also has the stopping place checked.
struct SoilErrorCase {
    const char* name;
    std::string fragment;
    int status;
    std::string problem;  // the Problem line of the block
};

// Each fragment puts MARK right behind the faulty line, so the test sees both the error and that
// reading stopped there. In the case with two layers and a bad type, for instance, the second
// layer is never reached.
TEST(ReadSoilLayers, BadCountsCodesAndRecordsStopWithAnInputErrorAtOnce) {
    const std::vector<SoilErrorCase> cases = {
        {"soil type above the table", "2\n" + kUnknownType + ", 0.0, 5.0\nMARK\n", 133,
         "Problem:  Invalid soil type code " + kUnknownType + "."},
        {"soil type 0", "1\n0, 0.0, 5.0\nMARK\n", 133, "Problem:  Invalid soil type code 0."},
        {"negative soil type", "1\n-1, 0.0, 5.0\nMARK\n", 133, "Problem:  Invalid soil type code -1."},
        {"41 layers", "41\nMARK\n", 132, "Problem:  Number of soil layers is 41, more than the limit of 40."},
        {"51 user p-y points", "1\n17, 0.0, 5.0\n110, 51\nMARK\n", 132,
         "Problem:  Number of points in p-y curve is 51, more than the limit of 50."},
        {"51 user p-y points at the bottom", "1\n17, 0.0, 5.0\n110, 1\n0, 0\n112, 51\nMARK\n", 132,
         "Problem:  Number of points in p-y curve is 51, more than the limit of 50."},
        {"soil type as a real", "1\n1.0, 0.0, 5.0\nMARK\n", 134, "Problem:  Unable to read soil type and layer depths from input line: "},
        {"unreadable property", "1\n1, 0.0, 5.0\n110, soft, 0.02\nMARK\n", 134,
         "Problem:  Unable to read soil properties from input line: "},
        {"file ends inside a layer", "1\n1, 0.0, 5.0\n110, 500, 0.02\n", 134,
         "Problem:  Unable to read soil properties from input line: "},
        // layers without thickness once every layer starts at the bottom of the one above
        {"layer without thickness", "1\n1, 5.0, 5.0\nMARK\n", 142, "Problem:  Soil layer 1 has its bottom at or above its top."},
        {"layer upside down", "1\n1, 5.0, 2.0\nMARK\n", 142, "Problem:  Soil layer 1 has its bottom at or above its top."},
        {"layer ending above the bottom of the layer before", "2\n1, 0.0, 10.0\n110, 500, 0.02\n110, 700, 0.01\n1, 5.0, 8.0\nMARK\n",
         142, "Problem:  Soil layer 2 ends at or above the bottom of soil layer 1."},
        {"not-a-number depth", "1\n1, 0.0, nan\nMARK\n", 134, "Problem:  Unable to read soil type and layer depths from input line: "},
    };
    for (const SoilErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string next;
        EXPECT_EQ(read_soil(c.fragment, &next), c.status);
        // The appended line break pins the end of the message. It rules out extra text behind the
        // expected problem, and for the "from input line: " cases it means that nothing follows on
        // the same line.
        EXPECT_NE(msg().contents().find(c.problem + "\n"), std::string::npos) << msg().contents();
        EXPECT_NE(report().contents().find(c.problem + "\n"), std::string::npos) << report().contents();
        // The case where the input ends inside a layer has no MARK, because there the missing line
        // itself is the fault.
        if (c.fragment.find("MARK") != std::string::npos) {
            EXPECT_EQ(next, "MARK");  // nothing read after the fault
        }
        // The counts of a half-read section are never stored.
        EXPECT_EQ(model().layers.i_Number_of_Layers, 0);
        // This also covers faults in a later layer: with the second layer ending at 8.0 above the
        // first one's bottom at 10.0, layer 1 was read in full and the counts still stay 0.
        EXPECT_EQ(model().profile.i_Number_of_Profile_Points, 0);
    }
}

// The type is checked before it is stored, so the layer table still holds 0 for layer 1. The whole
// message text is compared here, so a change in wording or blank lines fails this test.
TEST(ReadSoilLayers, AnUnknownSoilTypeIsNotStoredAndItsBlockIsExact) {
    // The status 133 appears as number 33 in the message block and as INP00033 in the report.
    EXPECT_EQ(read_soil("1\n" + kUnknownType + ", 0.0, 5.0\n"), 133);
    EXPECT_EQ(model().layers.i_SoilLayer_py_Type(1), 0);
    EXPECT_EQ(msg().contents(),
              "Reading soil layering data\n"
              "\n\n"
              "**** Input Data Error No. 33 ****\n"
              "\n"
              "Problem:  Invalid soil type code " + kUnknownType + ".\n"
              "Solution: Correct the soil type code in the input data.\n"
              "\n");
    EXPECT_NE(report().contents().find("Qorel ended prematurely due to input error number INP00033"), std::string::npos);
}

// Accepts exactly the largest counts; the error cases above reject 41 layers and 51 curve points.
// Together they fix both limits from either side.
TEST(ReadSoilLayers, FortyLayersAndFiftyCurvePointsAreAccepted) {
    std::string f = "40\n";
    // Layer a runs from depth a - 1 to a, so every top meets the bottom above it. Layer 39, for
    // example, is "39" less one to 39, with 60 as unit weight at both ends.
    for (int a = 1; a <= 39; ++a) f += "8, " + std::to_string(a - 1) + ", " + std::to_string(a) + "\n60\n60\n";
    // Layer 40 is the user curve, which puts the longest curve at the last layer, where an index
    // past the end of a table would be most likely to show.
    f += "17, 39, 40\n110, 50\n";
    for (int i = 1; i <= 50; ++i) f += std::to_string(0.1 * i) + ", " + std::to_string(100 * i) + "\n";
    // The bottom curve has no points, so END must follow its count line directly.
    f += "112, 0\nEND\n";
    std::string next;
    ASSERT_EQ(read_soil(f, &next), 0) << msg().contents();
    EXPECT_EQ(next, "END");
    EXPECT_EQ(model().layers.i_Number_of_Layers, 40);
    // The bottom of layer 40 is point 2 x 40 = 80, the last index of the profile tables. The top
    // curve is at point 79, and its 50th p value is 100 x 50 = 5000.
    EXPECT_EQ(model().profile.XSoilProfile(80), 40.0);
    EXPECT_EQ(model().user_py.i_Num_UserPY_Points(79), 50);
    EXPECT_EQ(model().user_py.UserPY_p(79, 50), 5000.0);
}

}  // namespace
}  // namespace qorel
