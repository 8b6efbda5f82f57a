// The reader's error blocks against their entries of the error catalogue: a run
// through ZUV ends in the error, and the block the catalogue raises for the same
// values stands byte for byte in its report and message file, with the decimal
// point and with the decimal comma.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/error_catalogue.hpp"
#include "core/state.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

std::string options(const std::string& units, const std::string& extra) {
    return "OPTIONS\nUnits " + units + "\nComputeEIOnly NO\n" + extra +
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\nEND OPTIONS\n";
}

struct CatalogueRun {
    const char* name;
    std::string input;            // the whole input data file
    std::function<void()> raise;  // the catalogue's raise of the same block
};

TEST(InputErrorCatalogue, ReaderBlocksAreTheCatalogueBytes) {
    const std::string tag = "QORELP10\n";
    const std::string us = options("USCS", "");
    const CatalogueRun runs[] = {
        {"increments below 40 (55)", tag + options("USCS", "NumberPileIncrements\n39\n") + "END\n",
         [] { Raise_Error(ErrorId::InpTooFewIncrements); }},
        {"increments above 500 (56)", tag + options("USCS", "NumberPileIncrements\n501\n") + "END\n",
         [] { Raise_Error(ErrorId::InpTooManyIncrements); }},
        {"iteration limit below 30 (81, five stars, report only)",
         tag + "OPTIONS\nUnits USCS\nIterationsLimit\n29\nEND OPTIONS\nEND\n",
         [] { Raise_Error(ErrorId::InpIterationsLimitLow, {29}); }},
        {"iteration limit above 1000 (81)", tag + "OPTIONS\nUnits USCS\nIterationsLimit\n1001\nEND OPTIONS\nEND\n",
         [] { Raise_Error(ErrorId::InpIterationsLimitHigh, {1001}); }},
        {"deflection limit of zero (75, report first)", tag + "OPTIONS\nUnits USCS\nMaxDeflectionLimit\n0.0\nEND OPTIONS\nEND\n",
         [] { Raise_Error(ErrorId::InpDeflectionLimit); }},
        {"US tolerance too small (65)", tag + "OPTIONS\nUnits USCS\nConvergenceTolerance\n1.0E-21\nEND OPTIONS\nEND\n",
         [] { Raise_Error(ErrorId::InpToleranceSmallUS); }},
        {"US tolerance too large (66)", tag + "OPTIONS\nUnits USCS\nConvergenceTolerance\n0.2\nEND OPTIONS\nEND\n",
         [] { Raise_Error(ErrorId::InpToleranceLargeUS); }},
        {"SI tolerance too small (67)", tag + "OPTIONS\nUnits SI\nConvergenceTolerance\n1.0E-22\nEND OPTIONS\nEND\n",
         [] { Raise_Error(ErrorId::InpToleranceSmallSI); }},
        {"SI tolerance too large (68)", tag + "OPTIONS\nUnits SI\nConvergenceTolerance\n0.003\nEND OPTIONS\nEND\n",
         [] { Raise_Error(ErrorId::InpToleranceLargeSI); }},
        {"unrecognised keyword line (99, the line padded to 256)", tag + us + "SOIL LAYER\nEND\n",
         [] { Raise_Error(ErrorId::InpUnrecognizedLine, {"SOIL LAYER"}); }},
        {"no LRFD combination (94)", tag + us + "LRFD FACTORS AND CASES\n0\nEND\n",
         [] { Raise_Error(ErrorId::InpLrfdCombinationCount, {0}); }},
        {"LRFD combination without load factors (72)",
         tag + us + "LRFD FACTORS AND CASES\n1\n1, 0,0,0,0,0,0,0,0,0,0,0,0,0, 0.9, 0.9\nStrength I\nEND\n",
         [] { Raise_Error(ErrorId::InpLrfdFactorsZero, {1}); }},
        {"no LRFD load group (98)", tag + us + "LRFD LOADS\n0\nEND\n", [] { Raise_Error(ErrorId::InpLrfdLoadCount, {0}); }},
    };
    for (const CatalogueRun& run : runs) {
        for (int mode : {1, 2}) {
            SCOPED_TRACE(std::string(run.name) + (mode == 2 ? ", decimal comma" : ", decimal point"));
            const auto r = testing::run_input(run.input, mode);
            reset_model();
            report().to_memory();
            msg().to_memory();
            report().set_decimal_comma(mode == 2);
            msg().set_decimal_comma(mode == 2);
            run.raise();
            ASSERT_FALSE(report().contents().empty() && msg().contents().empty());
            EXPECT_NE(r.report.find(report().contents()), std::string::npos) << report().contents();
            EXPECT_NE(r.messages.find(msg().contents()), std::string::npos) << msg().contents();
            EXPECT_EQ(r.value, model().status.i_Run_Status);
        }
    }
}

}  // namespace
}  // namespace qorel
