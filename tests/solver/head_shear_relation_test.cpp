// A pile-head deflection and slope taken from a solved shear-and-moment case
// and prescribed again as a deflection-and-slope case must give back the whole
// solution, head shear included: every load type takes the head shear from the
// same central difference of the finite-difference system. One row per soil
// code, each a 30-ft elastic pipe pile under 20 kips and 50 kips of thrust,
// iterated to 1e-10 in so that both cases reach the same soil moduli.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "core/state.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

std::string exact(double v) {
    std::ostringstream s;
    s << std::setprecision(17) << v;
    return s.str();
}

// The 24-in steel pipe (0.5-in wall, EI = 29e6 x 2549.3 lb-in2), 30 ft long,
// head at the ground surface, in the soil layers `layers` (from their count on).
std::string pile_input(const std::string& layers, const std::string& load_case) {
    return "QORELP10\nTITLE\nHead shear relation\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
           "Loading STATIC\nUseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n100\n"
           "IterationsLimit\n500\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n1e-10\nPrintSummaryOnly YES\n"
           "END OPTIONS\nSECTIONS\n1\n1\n11\n30.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n"
           "SOIL LAYERS\n" +
           layers + "LOADING\n1\n" + load_case + "\nEND\n";
}

struct HeadResponse {
    int completion;
    double y, slope, shear, moment, max_moment;
};

HeadResponse solve(const std::string& input) {
    const auto r = testing::run_input(input);
    const auto& res = model().results;
    EXPECT_EQ(model().status.i_Run_Status, 0) << r.messages;
    return {res.i_LoadCase_Completion(1), res.LoadCase_Ytop(1), res.LoadCase_Rotation(1),
            res.LoadCase_Vtop(1),         res.Kmatrix_Mtop(1),  res.LoadCase_Max_Moment(1)};
}

struct SoilRow {
    const char* soil;
    const char* layers;  // SOIL LAYERS data: count, then each layer's lines
};

// Each row one soil code over the whole pile; the two liquefied sands have no
// resistance at small deflection and lie over 15 ft of stiff clay.
const SoilRow kSoils[] = {
    {"soft clay", "1\n1, 0, 30\n55, 500, 0.01\n55, 1000, 0.01\n"},
    {"soft clay with J", "1\n2, 0, 30\n55, 500, 0.01, 0.25\n55, 1000, 0.01, 0.5\n"},
    {"stiff clay with free water", "1\n3, 0, 30\n62.4, 2000, 0.005, 1000\n62.4, 3000, 0.005, 1000\n"},
    {"stiff clay without free water", "1\n4, 0, 30\n62.4, 2000, 0.005\n62.4, 3000, 0.005\n"},
    {"stiff clay without free water, initial k", "1\n5, 0, 30\n62.4, 2000, 0.005, 1000\n62.4, 3000, 0.005, 1000\n"},
    {"sand (Reese)", "1\n6, 0, 30\n60, 32, 90\n60, 34, 90\n"},
    {"API sand", "1\n7, 0, 30\n60, 32, 90\n60, 34, 90\n"},
    {"liquefied sand over stiff clay", "2\n8, 0, 15\n60\n60\n4, 15, 30\n62.4, 2000, 0.005\n62.4, 3000, 0.005\n"},
    {"hybrid liquefied sand over stiff clay",
     "2\n9, 0, 15\n60, 12, 0, 0\n60, 14, 0, 0\n4, 15, 30\n62.4, 2000, 0.005\n62.4, 3000, 0.005\n"},
    {"weak rock", "1\n10, 0, 30\n125, 400, 50000, 40, 0.0005\n125, 450, 60000, 50, 0.0005\n"},
    {"vuggy limestone", "1\n11, 0, 30\n130, 2000\n130, 2200\n"},
    {"Piedmont residual soil", "1\n12, 0, 30\n115, 1, 20, 0, 0, 0\n115, 1, 25, 0, 0, 0\n"},
    {"massive rock", "1\n13, 0, 30\n145, 5000, 35, 0.25, 60, 1500000, 0\n145, 5000, 35, 0.25, 60, 1500000, 0\n"},
    {"loess", "1\n14, 0, 30\n100, 800\n100, 900\n"},
    {"cemented silt", "1\n15, 0, 30\n62.4, 1000, 30, 0, 0\n62.4, 1200, 32, 0, 0\n"},
    {"elastic subgrade", "1\n16, 0, 30\n60, 200\n60, 200\n"},
    {"user p-y curves", "1\n17, 0, 30\n60, 3\n0, 0\n0.5, 800\n2, 1200\n60, 3\n0, 0\n0.5, 1000\n2, 1500\n"},
    {"frozen soil (no p-y model: the starting moduli stay)", "1\n18, 0, 30\n"},
};

TEST(HeadShearRelation, DeflectionAndSlopeOfAShearCaseGiveBackItsShearInEverySoil) {
    const double V = 20000.0, P = 50000.0;  // lb
    for (const SoilRow& row : kSoils) {
        SCOPED_TRACE(row.soil);
        const HeadResponse free = solve(pile_input(row.layers, "1, 1, 20000.0, 0.0, 50000.0, 1"));
        ASSERT_EQ(free.completion, 1);
        EXPECT_NEAR(free.shear, V, 1e-9 * V);

        const HeadResponse held =
            solve(pile_input(row.layers, "1, 5, " + exact(free.y) + ", " + exact(free.slope) + ", " + exact(P) + ", 1"));
        ASSERT_EQ(held.completion, 1);
        EXPECT_EQ(held.y, free.y);
        EXPECT_EQ(held.slope, free.slope);
        EXPECT_NEAR(held.max_moment, free.max_moment, 1e-7 * std::fabs(free.max_moment));
        // the head moment of the free head is zero: the held head needs none either
        EXPECT_NEAR(held.moment, 0.0, 1e-7 * std::fabs(free.max_moment));
        EXPECT_NEAR(held.shear, V, 1e-6 * V);
    }
}

}  // namespace
}  // namespace qorel
