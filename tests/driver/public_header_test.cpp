// The public C header declares ZUV exactly as the library defines it (a
// different declaration does not compile beside the engine's own), and its
// constants are the values the run driver acts on.
#include <gtest/gtest.h>

#include <type_traits>

#include "driver/run_driver.hpp"
#include "qorel/qorel.h"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

static_assert(std::is_same_v<decltype(::ZUV), int(int, int)>);
// The refusal of a call that overlaps a running call.
static_assert(QOREL_OVERLAPPING_CALL == kOverlappingCall);

TEST(PublicHeader, ConstantsAreTheValuesZuvActsOn) {
    // Overloaded pipe pile: the head deflects past the limit, the case has no solution.
    const std::string pile =
        "QORELP10\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
        "MaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n"
        "SOIL LAYERS\n1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\nLOADING\n1\n";
    EXPECT_EQ(testing::run_input(pile + "1, 1, 20000.0, 0.0, 50000.0, 1\nEND\n", QOREL_DECIMAL_POINT, QOREL_INTERFACE_VERSION).value,
              QOREL_NORMAL_END);
    EXPECT_EQ(testing::run_input(pile + "1, 1, 2000000.0, 0.0, 50000.0, 1\nEND\n", QOREL_DECIMAL_POINT, QOREL_INTERFACE_VERSION).value,
              QOREL_NO_SOLUTION);
    EXPECT_EQ(testing::run_input("QORELP10\nEND\n", QOREL_DECIMAL_POINT, QOREL_INTERFACE_VERSION + 1).value, QOREL_WRONG_VERSION);
    const auto comma = testing::run_input(pile + "1, 1, 20000.0, 0.0, 50000.0, 1\nEND\n", QOREL_DECIMAL_COMMA);
    EXPECT_NE(comma.report.find("0,"), std::string::npos);
}

}  // namespace
}  // namespace qorel
