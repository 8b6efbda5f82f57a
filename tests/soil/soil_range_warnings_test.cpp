// The soil models' warnings of values outside their usual range, through a
// whole run: each model records the code of its own criteria and of the run's
// unit system, and a run whose only warning is that code returns its negative.
#include <gtest/gtest.h>

#include <string>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "support/run_fixture.hpp"

namespace qorel::testing {
namespace {

enum class Units { US, SI };

// An elastic pipe (24 in, 2549.3 in^4; 610 mm, 1.061e9 mm^4) 60 ft (18.288 m)
// long in one layer of soil type `type` from the ground surface to below the
// tip, with the same property line at its top and bottom, one shear case
// (10 kips, 44.5 kN) and no printed curves.
std::string one_layer_run(Units units, SoilType type, const std::string& properties) {
    const bool us = units == Units::US;
    const std::string section = us ? "60.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n"
                                   : "18.288\n2\n200000000.0\n610.0\n610.0\n23800.0\n23800.0\n1061000000.0\n1061000000.0\n";
    return std::string("QORELP10\nTITLE\nA value outside the usual range\n\n\n\n\nOPTIONS\n") +
           (us ? "Units USCS\n" : "Units SI\n") +
           "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUseDistributedLoading NO\nUseSoilMovement NO\n"
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
           (us ? "10.0\nConvergenceTolerance\n0.00001\n" : "0.25\nConvergenceTolerance\n0.00000025\n") +
           "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" + section + "SOIL LAYERS\n1\n" +
           std::to_string(code_of(type)) + (us ? ", 0.0, 60.0\n" : ", 0.0, 18.288\n") + properties + "\n" + properties +
           "\nLOADING\n1\n" + (us ? "1, 1, 10000.0, 0.0, 0.0, 1\n" : "1, 1, 44.5, 0.0, 0.0, 1\n") + "END\n";
}

struct RangeWarning {
    const char* model;
    SoilType type;
    Units units;
    const char* properties;  // the layer's property line (table of the soil codes)
    WarningCode code;        // the code the model records
    int value;               // what ZUV returns
};

// One row per warning of a model's range checks, each with the offending value
// alone where the model allows it (other values inside their ranges).
const RangeWarning kRangeWarnings[] = {
    // soft clay: c above 1250 psf (59.85 kPa)
    {"soft clay, c = 1500 psf", SoilType::SoftClay, Units::US, "60.0, 1500.0, 0.01", WarningCode::SoftClayStrengthUS, -3041},
    {"soft clay, c = 70 kPa", SoilType::SoftClay, Units::SI, "9.5, 70.0, 0.01", WarningCode::SoftClayStrengthSI, -3042},
    // stiff clay with free water: c outside 500 to 8000 psf (23.94 to 383.04 kPa)
    {"stiff clay with free water, c = 400 psf", SoilType::StiffClayFreeWater, Units::US, "60.0, 400.0, 0.01, 100.0",
     WarningCode::StiffClayFreeWaterLowUS, -3051},
    {"stiff clay with free water, c = 9000 psf", SoilType::StiffClayFreeWater, Units::US, "60.0, 9000.0, 0.004, 2000.0",
     WarningCode::StiffClayFreeWaterHighUS, -3052},
    {"stiff clay with free water, c = 20 kPa", SoilType::StiffClayFreeWater, Units::SI, "9.5, 20.0, 0.01, 27000.0",
     WarningCode::StiffClayFreeWaterLowSI, -3053},
    {"stiff clay with free water, c = 400 kPa", SoilType::StiffClayFreeWater, Units::SI, "9.5, 400.0, 0.004, 540000.0",
     WarningCode::StiffClayFreeWaterHighSI, -3054},
    // stiff clay without free water: the same range, its own codes
    {"stiff clay without free water, c = 400 psf", SoilType::StiffClayNoFreeWater, Units::US, "60.0, 400.0, 0.0", WarningCode::StiffClayNoWaterLowUS,
     -3061},
    {"stiff clay without free water, c = 9000 psf", SoilType::StiffClayNoFreeWater, Units::US, "60.0, 9000.0, 0.0",
     WarningCode::StiffClayNoWaterHighUS, -3062},
    {"stiff clay without free water, c = 20 kPa", SoilType::StiffClayNoFreeWater, Units::SI, "9.5, 20.0, 0.0", WarningCode::StiffClayNoWaterLowSI,
     -3063},
    {"stiff clay without free water, c = 400 kPa", SoilType::StiffClayNoFreeWater, Units::SI, "9.5, 400.0, 0.0",
     WarningCode::StiffClayNoWaterHighSI, -3064},
    // stiff clay without free water with a given k: the same range, the codes of
    // the criteria using k, with k given and with k from the strength
    {"stiff clay with k, c = 400 psf", SoilType::StiffClayNoFreeWaterK, Units::US, "60.0, 400.0, 0.0, 300.0", WarningCode::StiffClayNoWaterKLowUS,
     -3261},
    {"stiff clay with k, c = 9000 psf", SoilType::StiffClayNoFreeWaterK, Units::US, "60.0, 9000.0, 0.0, 0.0", WarningCode::StiffClayNoWaterKHighUS,
     -3262},
    {"stiff clay with k, c = 20 kPa", SoilType::StiffClayNoFreeWaterK, Units::SI, "9.5, 20.0, 0.0, 0.0", WarningCode::StiffClayNoWaterKLowSI, -3263},
    {"stiff clay with k, c = 400 kPa", SoilType::StiffClayNoFreeWaterK, Units::SI, "9.5, 400.0, 0.0, 540000.0", WarningCode::StiffClayNoWaterKHighSI,
     -3264},
    // the sands: friction angle outside 20 to 48 degrees, one code for both unit systems
    {"Reese sand, phi = 50", SoilType::ReeseSand, Units::US, "62.4, 50.0, 90.0", WarningCode::ReeseSandFriction, -302},
    {"Reese sand, phi = 18", SoilType::ReeseSand, Units::SI, "9.8, 18.0, 24000.0", WarningCode::ReeseSandFriction, -302},
    {"API sand, phi = 50", SoilType::ApiSand, Units::US, "62.4, 50.0, 0.0", WarningCode::ApiSandFriction, -303},
    {"API sand, phi = 18", SoilType::ApiSand, Units::SI, "9.8, 18.0, 0.0", WarningCode::ApiSandFriction, -303},
    // weak rock: qu outside 100 to 500 psi (689.5 to 3447.5 kPa), k_rm outside
    // 0.00005 to 0.0005 in either unit system
    {"weak rock, qu = 50 psi", SoilType::WeakRock, Units::US, "120.0, 50.0, 100000.0, 50.0, 0.0005", WarningCode::WeakRockQuLowUS,
     -3071},
    {"weak rock, qu = 1000 psi", SoilType::WeakRock, Units::US, "120.0, 1000.0, 100000.0, 50.0, 0.0005",
     WarningCode::WeakRockQuHighUS, -3072},
    {"weak rock, qu = 500 kPa", SoilType::WeakRock, Units::SI, "18.85, 500.0, 690000.0, 50.0, 0.0005", WarningCode::WeakRockQuLowSI,
     -3073},
    {"weak rock, qu = 5000 kPa", SoilType::WeakRock, Units::SI, "18.85, 5000.0, 690000.0, 50.0, 0.0005",
     WarningCode::WeakRockQuHighSI, -3074},
    {"weak rock, k_rm = 0.00001", SoilType::WeakRock, Units::US, "120.0, 300.0, 100000.0, 50.0, 0.00001", WarningCode::WeakRockKrmLow,
     -316},
    {"weak rock, k_rm = 0.001", SoilType::WeakRock, Units::SI, "18.85, 2000.0, 690000.0, 50.0, 0.001", WarningCode::WeakRockKrmHigh,
     -317},
    // two codes at once: the run returns -300
    {"weak rock, qu = 500 kPa and k_rm = 0.001", SoilType::WeakRock, Units::SI, "18.85, 500.0, 690000.0, 50.0, 0.001",
     WarningCode::WeakRockQuLowSI, -300},
    // vuggy limestone: qu outside 1000 to 2500 psi (6,895 to 17,237 kPa)
    {"vuggy limestone, qu = 800 psi", SoilType::VuggyLimestone, Units::US, "130.0, 800.0", WarningCode::VuggyStrength, -308},
    {"vuggy limestone, qu = 40000 kPa", SoilType::VuggyLimestone, Units::SI, "20.4, 40000.0", WarningCode::VuggyStrength, -308},
    // massive rock: a modulus over qu outside its usual range
    {"massive rock, Ei / qu = 400", SoilType::MassiveRock, Units::US, "150.0, 5000.0, 35, 0.25, 60.0, 2000000.0, 0.0",
     WarningCode::MassRockIntactModulusRatio, -331},
    {"massive rock, Erm / qu = 4", SoilType::MassiveRock, Units::SI, "23.6, 34474.0, 35, 0.25, 60.0, 6895000.0, 137900.0",
     WarningCode::MassRockMassModulusRatio, -330},
    // and above it: the usual ranges are 75 to 350 for Ei / qu, 10 to 350 for Erm / qu
    {"massive rock, Ei / qu = 50", SoilType::MassiveRock, Units::SI, "23.6, 34474.0, 35, 0.25, 60.0, 1723700.0, 0.0",
     WarningCode::MassRockIntactModulusRatio, -331},
    {"massive rock, Erm / qu = 435", SoilType::MassiveRock, Units::US, "150.0, 5000.0, 35, 0.25, 60.0, 2000000.0, 2175000.0",
     WarningCode::MassRockMassModulusRatio, -330},
};

TEST(SoilRangeWarnings, EachModelRecordsTheCodeOfItsCriteriaAndUnits) {
    for (const RangeWarning& row : kRangeWarnings) {
        SCOPED_TRACE(std::string(row.model) + (row.units == Units::US ? " (US customary)" : " (SI)"));
        const RunResult r = run_input(one_layer_run(row.units, row.type, row.properties));
        EXPECT_EQ(r.value, row.value) << r.messages;
        EXPECT_GT(model().warnings.i_Warning_Count(static_cast<int>(row.code)), 0);
    }
}

// The same strengths inside the range record nothing: the run returns 0.
TEST(SoilRangeWarnings, ValuesInsideTheRangesRecordNothing) {
    const struct {
        SoilType type;
        Units units;
        const char* properties;
    } inside[] = {
        {SoilType::StiffClayNoFreeWaterK, Units::US, "60.0, 1500.0, 0.0, 0.0"},
        {SoilType::StiffClayNoFreeWaterK, Units::SI, "9.5, 100.0, 0.0, 0.0"},
        {SoilType::WeakRock, Units::US, "120.0, 300.0, 100000.0, 50.0, 0.0005"},
        {SoilType::WeakRock, Units::SI, "18.85, 2000.0, 690000.0, 50.0, 0.0005"},
    };
    for (const auto& row : inside) {
        SCOPED_TRACE(row.properties);
        EXPECT_EQ(run_input(one_layer_run(row.units, row.type, row.properties)).value, 0);
    }
}

}  // namespace
}  // namespace qorel::testing
