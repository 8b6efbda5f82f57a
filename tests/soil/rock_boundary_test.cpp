// Strength at a boundary of massive rock with another rock, the ratio
// warnings of massive rock at its top node, and its socket depth under a
// battered pile. Massive rock keeps its strength in
// a column of its own, weak rock and vuggy limestone in the strength column:
// at their boundary the strength on both sides is the mean of the two rocks'
// own strengths. The other pairs with massive rock keep their rules. The
// warnings 330 and 331 judge the layer's own input, not the blended strength
// of the boundary node.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/golden.hpp"
#include "support/printed_values.hpp"
#include "support/run_fixture.hpp"

namespace qorel::testing {
namespace {

const std::string kExample = "rock_and_special_soils_us.qin";

// The layers of the example from 32 ft down: weak rock (400 to 450 psi) to
// 40 ft, vuggy limestone (2000 to 2200 psi) to 48 ft, massive rock (5000 psi,
// Ei 1.5E6 psi) to 60 ft.
const std::string kWeakRock = "10, 32.0, 40.0\n125.0, 400.0, 50000.0, 40.0, 0.0005\n125.0, 450.0, 60000.0, 50.0, 0.0005\n";
const std::string kVuggy = "11, 40.0, 48.0\n130.0, 2000.0\n130.0, 2200.0\n";
const std::string kMassRock = "13, 48.0, 60.0\n145.0, 5000.0, 35, 0.25, 60.0, 1500000.0, 0.0\n"
                              "145.0, 5000.0, 35, 0.25, 60.0, 1500000.0, 0.0\n";
const std::string kSoftClay500 = "1, 48.0, 60.0\n55.0, 500.0, 0.01\n55.0, 800.0, 0.01\n";

// The example with every `from` replaced by its `to`, its p-y curve printed at
// 44 ft moved to the 48-ft boundary.
std::string example(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::string text = read_file(std::string(QOREL_EXAMPLES_DIR) + "/" + kExample);
    for (const auto& [from, to] : changes) {
        EXPECT_NE(text.find(from), std::string::npos) << from;
        text = replace_all(text, from, to);
    }
    return replace_all(text, "\n7, 44.0\n", "\n7, 48.0\n");
}

struct Row {
    const char* name;
    std::string input;
    std::string printed;  // the strength line of the curve printed at 48 ft
};

TEST(RockBoundary, StrengthAtABoundaryOfMassiveRockIsTheMeanOfTheRocksOwnStrengths) {
    const std::vector<Row> rows = {
        // (2200 + 5000) / 2; the massive-rock column of vuggy limestone is 0
        {"vuggy limestone over massive rock", example({}),
         "Uniaxial compressive strength                          =     3600.000 psi"},
        // (450 + 5000) / 2
        {"weak rock over massive rock",
         example({{"SOIL LAYERS\n8\n", "SOIL LAYERS\n7\n"}, {"10, 32.0, 40.0\n", "10, 32.0, 48.0\n"}, {kVuggy, ""}}),
         "Uniaxial compressive strength                          =     2725.000 psi"},
        // (5000 + 400) / 2, in the weak rock's block; the strength column of massive rock is 0
        {"massive rock over weak rock",
         example({{"SOIL LAYERS\n8\n", "SOIL LAYERS\n7\n"},
                  {kWeakRock + kVuggy + kMassRock,
                   replace_all(kMassRock, "48.0, 60.0", "32.0, 48.0") + replace_all(kWeakRock, "32.0, 40.0", "48.0, 60.0")}}),
         "Unconfined compressive strength                        =     2700.000 psi"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const RunResult run = run_input(r.input);
        EXPECT_EQ(run.value, -354) << run.messages;
        EXPECT_NE(run.report.find(r.printed), std::string::npos);
    }
}

TEST(RockBoundary, OtherPairsWithRockKeepTheirRules) {
    const std::string clay_under_mass_rock = replace_all(kMassRock, "48.0, 60.0", "40.0, 48.0") + kSoftClay500;
    const std::vector<Row> rows = {
        // the clay under massive rock keeps its own 500 psf at the boundary
        {"soft clay under massive rock",
         example({{kVuggy + kMassRock, clay_under_mass_rock}}),
         "Undrained cohesion                                     =      500.000 psf"},
        // massive rock under a clay of 500 psf: (2c + qu) / 2 = (6.944 + 5000) / 2
        {"massive rock under soft clay",
         example({{kVuggy, "1, 40.0, 48.0\n55.0, 500.0, 0.01\n55.0, 500.0, 0.01\n"}}),
         "Uniaxial compressive strength                          =     2503.472 psi"},
        // the clay under vuggy limestone of 2200 psi: (2c + qu) / 2 as its c
        {"soft clay under vuggy limestone", example({{kMassRock, kSoftClay500}}),
         "Undrained cohesion                                     =   158900.000 psf"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const RunResult run = run_input(r.input);
        EXPECT_NE(run.report.find(r.printed), std::string::npos) << run.messages;
    }
}

// The pile's length (ft) and batter (degrees, the ground sloping as much), and
// the depths (ft) of its printed p-y curves.
struct Pile {
    std::string length = "40.0";
    std::string batter = "0.0";
    std::vector<std::string> printed;
};

// A 24-in elastic pipe, 40 ft, in `layers`, under 20 kips of head shear.
std::string pipe_in(const std::string& layers, int count, const Pile& pile = {}) {
    std::string depths;
    for (std::size_t k = 0; k < pile.printed.size(); ++k) depths += std::to_string(k + 1) + ", " + pile.printed[k] + "\n";
    return "QORELP10\nTITLE\nMassive rock ratio warnings\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
           "UseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
           "MaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\n" +
           std::string(depths.empty() ? "" : "PrintPYCurves YES\n") +
           "PrintSummaryOnly YES\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n" + pile.length + "\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n"
           "SOIL LAYERS\n" +
           std::to_string(count) + "\n" + layers + "PILE BATTER AND SLOPE\n" + pile.batter + "\n" + pile.batter +
           "\nLOADING\n1\n1, 1, 20000.0, 0.0, 0.0, 1\n" +
           (depths.empty() ? "" : "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(pile.printed.size()) + "\n" + depths) +
           "END\n";
}

// Massive rock of qu 5000 psi and Ei 1.5E6 psi (Ei / qu = 300, inside 75 to
// 350) from `top` to `bottom` ft.
std::string mass_rock(const std::string& top, const std::string& bottom) {
    return "13, " + top + ", " + bottom + "\n145.0, 5000.0, 35, 0.25, 60.0, 1500000.0, 0.0\n"
           "145.0, 5000.0, 35, 0.25, 60.0, 1500000.0, 0.0\n";
}

TEST(RockBoundary, RatioWarningsOfMassiveRockJudgeTheLayersOwnInput) {
    const std::string stiff_clay = "4, 0.0, 10.0\n60.0, 2000.0, 0.005\n60.0, 2000.0, 0.005\n";
    struct Case {
        const char* name;
        std::string input;
        int value;
    };
    const std::vector<Case> cases = {
        // at the 10-ft node the strength is (2c + qu) / 2, about 2507 psi: Ei / 2507 = 598
        {"under stiff clay", pipe_in(stiff_clay + mass_rock("10.0", "50.0"), 2), 0},
        {"alone", pipe_in(mass_rock("0.0", "50.0"), 1), 0},
        {"under another massive rock", pipe_in(mass_rock("0.0", "10.0") + mass_rock("10.0", "50.0"), 2), 0},
        // the example: vuggy limestone over its massive rock; 354 remains
        {"the example", read_file(std::string(QOREL_EXAMPLES_DIR) + "/" + kExample), -354},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = run_input(c.input);
        EXPECT_EQ(run.value, c.value) << run.messages;
        EXPECT_EQ(run.report.find("ratio of intact rock modulus to uniaxial compressive strength"), std::string::npos);
    }
}

TEST(RockBoundary, TheSocketDepthIsTheVerticalDepthBelowTheRocksSurface) {
    // Soft clay to 20 ft over massive rock under a 40-ft pile battered 30
    // degrees (the ground sloping as much: an effective slope of 0), curves
    // printed at the rock's surface and 5 ft below it. The socket depth H is
    // 0 at the surface and 5 ft = 60 in below (not the length along the
    // pile, 69.28 in, nor that less the vertical depth of the surface): the
    // curves are those of the vertical twin, 40 cos(30 deg) = 34.641 ft long,
    // with the same vertical node depths.
    const std::string layers = "1, 0.0, 20.0\n55.0, 500.0, 0.01\n55.0, 800.0, 0.01\n" + mass_rock("20.0", "50.0");
    const RunResult battered = run_input(pipe_in(layers, 2, {"40.0", "30.0", {"20.0", "25.0"}}));
    const RunResult twin = run_input(pipe_in(layers, 2, {"34.641016151377546", "0.0", {"20.0", "25.0"}}));
    for (const RunResult* r : {&battered, &twin}) {
        SCOPED_TRACE(r == &twin ? "vertical twin" : "battered");
        EXPECT_EQ(r->value, 0) << r->messages;
        const std::vector<double> H = printed_values(r->report, "H_socket");
        ASSERT_EQ(H.size(), 2u);
        EXPECT_EQ(H[0], 0.0);
        EXPECT_EQ(H[1], 60.0);
        // no socket yet at the surface: the wedge governs there
        EXPECT_NE(r->report.find("p_u (shallow conditions control)"), std::string::npos);
    }
    EXPECT_EQ(printed_values(battered.report, "Sigma at H_socket/3 for p_us"),
              printed_values(twin.report, "Sigma at H_socket/3 for p_us"));
    expect_same_plotted_curves(battered.plot, twin.plot);
}

}  // namespace
}  // namespace qorel::testing
