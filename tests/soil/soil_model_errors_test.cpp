// The input and runtime errors of the twelve models: each stops the pass with
// its status and writes its block.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/state.hpp"
#include "soil/soil_fixture.hpp"

namespace qorel::testing {
namespace {

struct ErrorCase {
    const char* name;
    int type;
    std::function<void(int)> setup;  // soil values of layer a
    int node;                        // node whose modulus is asked for
    // The expected run status is 100 plus the number of an input error or 200 plus that of a
    // runtime error: input error 13 gives 113 and runtime error 23 gives 223.
    int status;
    // Must match the written line character for character. The header of error 86 has five
    // asterisks and shorter wording, unlike the others.
    const char* header;              // first line of the block
};

// Each setup leaves one thing wrong and gives the other values the model needs to get that far. A
// value that a setup does not mention, such as the cohesion of the stiff clays, is the one left at
// zero.
const ErrorCase kCases[] = {
    {"stiff clay: zero cohesion below the top", 4,
     [](int a) { uniform(model().profile.EffUnitWeight, a, 0.04); }, 11, 113, "**** Input Data Error No. 13 ****"},
    {"stiff clay with k: zero cohesion below the top", 5,
     [](int a) { uniform(model().profile.EffUnitWeight, a, 0.04); }, 11, 113, "**** Input Data Error No. 13 ****"},
    {"Reese sand: zero friction angle", 6,
     [](int a) { uniform(model().profile.EffUnitWeight, a, 0.04); }, 11, 108, "**** Input Data Error No. 8 ****"},
    {"Reese sand: slope steeper than the friction angle", 6,
     [](int a) {
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.FrictionAngle, a, 30.0);
         // 31 degrees against a friction angle of 30, one degree too steep. Both angles are set
         // because the pile is vertical and has no batter to subtract.
         model().site.GroundSlope = model().site.SlopeMinusBatter = 31.0 * 3.141592653589793 / 180.0;
     },
     11, 109, "**** Input Data Error No. 9 ****"},
    {"API sand: zero friction angle below the top", 7,
     [](int a) { uniform(model().profile.EffUnitWeight, a, 0.04); }, 11, 101, "**** Input Data Error No. 1 ****"},
    {"API sand: slope steeper than the friction angle", 7,
     [](int a) {
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.FrictionAngle, a, 30.0);
         model().site.GroundSlope = model().site.SlopeMinusBatter = 31.0 * 3.141592653589793 / 180.0;
     },
     11, 102, "**** Input Data Error No. 2 ****"},
    {"cemented silt: zero friction angle", 15,
     [](int a) {
         uniform(model().profile.EffUnitWeight, a, 0.04);
         // With cohesion present, the missing friction angle is the fault.
         uniform(model().profile.Cohesion, a, 10.0);
     },
     11, 110, "**** Input Data Error No. 10 ****"},
    {"cemented silt: slope steeper than the friction angle", 15,
     [](int a) {
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.Cohesion, a, 10.0);
         uniform(model().profile.FrictionAngle, a, 30.0);
         model().site.GroundSlope = model().site.SlopeMinusBatter = 31.0 * 3.141592653589793 / 180.0;
     },
     11, 223, "**** Runtime Error No. 23 ****"},
    {"weak rock: zero strength", 10,
     [](int a) {
         uniform(model().profile.RQD, a, 50.0);
         uniform(model().profile.krm, a, 0.0005);
     },
     11, 162, "**** Input Data Error No. 62 ****"},
    {"weak rock: k_rm out of range", 10,
     [](int a) {
         uniform(model().profile.Cohesion, a, 1000.0);
         uniform(model().profile.RQD, a, 50.0);
         // Forty times the 0.0005 used in the other weak rock cases, while strength and RQD stay
         // acceptable, so that neither error 62 nor error 49 comes up instead.
         uniform(model().profile.krm, a, 0.02);
         model().layers.kpyTop(a) = model().layers.kpyBottom(a) = 1e5;
     },
     11, 163, "**** Input Data Error No. 63 ****"},
    {"weak rock: RQD above 100", 10,
     [](int a) {
         uniform(model().profile.Cohesion, a, 1000.0);
         uniform(model().profile.RQD, a, 120.0);
         uniform(model().profile.krm, a, 0.0005);
     },
     11, 149, "**** Input Data Error No. 49 ****"},
    {"massive rock: Poisson's ratio of one half", 13,
     [](int a) {
         uniform(model().profile.qu_MassiveRock, a, 5000.0);
         uniform(model().profile.PoissonRatio, a, 0.5);
         // Keeps the case apart from error 82, which needs both moduli to be missing.
         uniform(model().profile.IntactRockModulus, a, 2e6);
     },
     11, 186, "***** Input Error No. 86 *****"},
    {"massive rock: neither modulus", 13,
     [](int a) {
         uniform(model().profile.qu_MassiveRock, a, 5000.0);
         uniform(model().profile.PoissonRatio, a, 0.25);
     },
     11, 182, "**** Input Data Error No. 82 ****"},
};

// Every case runs even if an earlier one fails, because the checks are EXPECTs, and the trace
// names the case at fault.
TEST(SoilModelErrors, EachStopsWithItsStatusAndBlock) {
    for (const ErrorCase& k : kCases) {
        SCOPED_TRACE(k.name);
        // A fresh model for each case keeps the status and text of the previous error out of the
        // checks.
        soil_model(1, 24.0, 600.0, 100);
        const int a = add_layer(k.type, 0.0, 600.0);
        k.setup(a);
        // Only the side effects count here: the status and the block written during the pass.
        Es_at(k.node, 0.1);
        EXPECT_EQ(model().status.i_Run_Status, k.status);
        // Some blocks go to the message file only, such as the Reese sand's zero friction angle,
        // so the two texts are searched together. The check therefore does not tell which file
        // holds the header.
        const std::string all = model().io.report.contents() + model().io.msg.contents();
        EXPECT_NE(all.find(k.header), std::string::npos);
    }
}

}  // namespace
}  // namespace qorel::testing
