// The echo's error and warning blocks against their entries of the error
// catalogue: a run through ZUV (or the echo of a prepared model) ends in the
// block, and the block the catalogue raises for the same values stands byte for
// byte in its report and message file, with the decimal point and the decimal
// comma.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/state.hpp"
#include "echo/soil_layering_echo.hpp"
#include "support/echo_fixture.hpp"
#include "support/echo_state.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// A US customary run: one elastic pipe section 40 ft long, one soft clay layer
// to 60 ft, one load case; `options`, `sections`, `layers` and `extra` replace
// or add input sections.
struct Input {
    // Lines added at the end of the OPTIONS block, each with its own line end; empty leaves the
    // block at its defaults.
    std::string options;
    // An empty string removes the whole section from the input, heading included, which is how the
    // case without sections is made.
    std::string sections = "SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n";
    // The 60 ft at the bottom of the layer leaves 20 ft below the tip of the 40-ft pile; a case
    // that stops at 30 ft triggers No. 18.
    std::string layers = "SOIL LAYERS\n1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n";
    std::string extra;

    // Joins the parts in a fixed order: options inside their block, then sections, layers,
    // loading, and the extra sections just before END.
    std::string text() const {
        return "QORELP10\nTITLE\nEcho check\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
               "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\n" +
               options + "END OPTIONS\n" + sections + layers + "LOADING\n1\n1, 1, 20000.0, 0.0, 50000.0, 1\n" + extra + "END\n";
    }
};

// Many features need two pieces of input, a switch among the options and a data section of their
// own; `extra` carries the second, as with UseTipShear and TIP SHEAR.
Input with_options(const std::string& options, const std::string& extra = "") {
    Input in;
    in.options = options;
    in.extra = extra;
    return in;
}

Input with_layers(const std::string& layers) {
    Input in;
    in.layers = layers;
    return in;
}

Input with_sections(const std::string& sections) {
    Input in;
    in.sections = sections;
    return in;
}

struct CatalogueRun {
    const char* name;
    Input input;
    // Stored and not called when the table is built, because the raise has to wait until the run
    // it is compared with has finished.
    std::function<void()> raise;  // the catalogue's raise of the same block
};

// The raise of `raise` in a fresh model, to memory, in the decimal mode.
void raise_in_memory(const std::function<void()>& raise, int mode) {
    // Clears the status and the data of the preceding run, so that what is compared afterwards
    // comes from the raise.
    reset_model();
    report().to_memory();
    msg().to_memory();
    // Set before the raise, since the numbers are formatted as the block is written. Mode 2 is the
    // decimal comma, mode 1 the point.
    report().set_decimal_comma(mode == 2);
    msg().set_decimal_comma(mode == 2);
    raise();
}

TEST(EchoErrorCatalogue, EchoBlocksAreTheCatalogueBytes) {
    // Values in braces are the ones the block prints, in the order of its text: No. 18 takes the
    // bottom of the soil, 30.0, and then the pile tip, 40.0.
    const CatalogueRun runs[] = {
        {"no sections (17)", with_sections(""), [] { Raise_Error(ErrorId::InpSectionPointCount, {0}); }},
        {"pile below the soil profile (18)",
         with_layers("SOIL LAYERS\n1\n1, 0.0, 30.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"),
         [] { Raise_Error(ErrorId::InpSoilProfileAbovePileTip, {30.0, 40.0}); }},
        {"first multiplier above the ground (21)",
         with_options("UsePYModifiers YES\n", "GROUP EFFECT FACTORS\n1\n1, -1.0, 0.8, 1.0\n"),
         [] { Raise_Error(ErrorId::InpMultiplierBelowGround, {-1.0, 0.0}); }},
        {"one cycle: 28, the echo goes on", with_options("Loading CYCLIC\n1\n"),
         [] {
             // One cycle produces two blocks in the same run: No. 28, after which the echo
             // continues, and No. 22 from the final checks. The run therefore returns 122, and the
             // status is set by hand here so that the comparison of status below holds for the
             // first block too. The next row looks for the second block.
             Raise_Error(ErrorId::InpCyclesOutOfRange, {1});
             model().status.i_Run_Status = 122;
         }},
        {"one cycle: then 22", with_options("Loading CYCLIC\n1\n"),
         [] { Raise_Error(ErrorId::InpCyclesOutOfRangeEcho, {1}); }},
        {"p-y depth below the tip (30)",
         with_options("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n2\n1, 45.0\n2, 10.0\n"),
         [] { Raise_Error(ErrorId::InpPyOutputBelowTip, {2, 45.0, "ft", 40.0}); }},
        {"p-y depth above the ground (29, other texts per file)",
         with_options("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1, -2.0\n"),
         [] { Raise_Error(ErrorId::InpPyOutputAboveGround); }},
        {"tip shear not starting at zero (50)",
         with_options("UseTipShear YES\n", "TIP SHEAR\n2\n1, 0.01, 0.0\n2, 0.5, 100.0\n"),
         [] { Raise_Error(ErrorId::InpTipShearFirstPoint); }},
        {"tip shear repeating a displacement (50 at point 3)",
         with_options("UseTipShear YES\n", "TIP SHEAR\n3\n1, 0.0, 0.0\n2, 0.5, 100.0\n3, 0.5, 150.0\n"),
         [] { Raise_Error(ErrorId::InpTipShearPoint, {3}); }},
        {"zero EI in an input curve (40)",
         with_sections("SECTIONS\n1\n1\n13\n40.0\n0.0\n24.0\n1\n0.0\n3\n0\n5e9\n1e6\n0\n2e6\n0\n"),
         [] { Raise_Error(ErrorId::InpBendingCurveZeroEI, {2, 1, 1}); }},
    };
    for (const CatalogueRun& run : runs) {
        // Both decimal modes, because a number written as text keeps its point while a numeric
        // field changes to the comma.
        for (int mode : {1, 2}) {
            SCOPED_TRACE(std::string(run.name) + (mode == 2 ? ", decimal comma" : ", decimal point"));
            // The run comes before the raise and its texts are kept in r, since the raise reuses
            // the same channels.
            const auto r = testing::run_input(run.input.text(), mode);
            raise_in_memory(run.raise, mode);
            // An empty string is found in any text, so without this check a raise that wrote
            // nothing would pass both searches.
            ASSERT_FALSE(report().contents().empty() && msg().contents().empty());
            // A search and not an equality, as the block stands in the middle of a full report.
            EXPECT_NE(r.report.find(report().contents()), std::string::npos) << report().contents() << "\n---\n" << r.report;
            EXPECT_NE(r.messages.find(msg().contents()), std::string::npos) << msg().contents() << "\n---\n" << r.messages;
            // The value returned by the run must equal the status that the catalogue's raise has
            // just left in the model.
            EXPECT_EQ(r.value, model().status.i_Run_Status);
        }
    }
}

// The final check of the unit weights (19, 20) and of the pile diameters (27)
// need a model that the reader does not produce: the echo of a prepared model.
TEST(EchoErrorCatalogue, PreparedModelBlocksAreTheCatalogueBytes) {
    struct Prepared {
        const char* name;
        void (*prepare)();
        std::function<void()> raise;
    };
    // One valid input serves all the rows; the fault is put into the model afterwards by
    // `prepare`.
    const std::string input = Input{}.text();
    // The unit-weight blocks take the depth of the first point and then that of the ground
    // surface. The sign of the first decides the block: 2.5 lies below the ground (19), -2.5 above
    // it (20).
    const Prepared runs[] = {
        {"first unit weight below the ground (19)", [] { model().profile.XUnitWeightProfile(1) = 2.5; },
         [] { Raise_Error(ErrorId::InpUnitWeightBelowGround, {2.5, 0.0}); }},
        {"first unit weight above the ground (20)", [] { model().profile.XUnitWeightProfile(1) = -2.5; },
         [] { Raise_Error(ErrorId::InpUnitWeightNotAtGround, {-2.5, 0.0}); }},
        {"zero pile diameter (27, report first)", [] { model().section_table.SectionWidth(1) = 0.0; },
         [] { Raise_Error(ErrorId::InpPileDiameterZero); }},
    };
    for (const Prepared& run : runs) {
        SCOPED_TRACE(run.name);
        // Must precede the raise below, which resets the model that this echo works on.
        const testing::EchoResult r = testing::echo_input(input, run.prepare);
        raise_in_memory(run.raise, 1);
        ASSERT_FALSE(report().contents().empty() && msg().contents().empty());
        EXPECT_NE(r.report.find(report().contents()), std::string::npos) << report().contents() << "\n---\n" << r.report;
        EXPECT_NE(r.messages.find(msg().contents()), std::string::npos) << msg().contents() << "\n---\n" << r.messages;
        EXPECT_EQ(r.status, model().status.i_Run_Status);
    }
}

// The warning blocks of the soil echo: the unit-weight limits (by class and
// unit system, the extremes as the report's tail) and the depth of liquefied
// sand.
TEST(EchoErrorCatalogue, SoilWarningBlocksAreTheCatalogueBytes) {
    enum { SoftClay = 1, Sand = 6, LiqSand = 8, HyLiqSnd = 9, MassRock = 13 };
    struct Layer {
        int type;
        double weight;
    };
    struct Row {
        const char* name;
        int units;
        Layer layers[3];
        // The function that writes the warning: the unit-weight check alone, or the whole soil
        // echo for the liquefied sand depths.
        void (*site)();
        std::function<void()> raise;
    };
    // Builds the writer of the block's last line, which names the offending layer and its weight.
    // The weight comes as finished text, with its decimals and unit, so it is not formatted a
    // second time.
    auto extremes = [](const char* which, int layer, const char* value) {
        // Captures by copy, because the writer is called after extremes() has returned and its
        // parameters are gone.
        return [=](Channel& ch, bool) {
            ch.text(which).integer(layer, 3).text(", for effective unit weight = ").text(value).end_line();
            ch.empty();
        };
    };
    // A type of 0 marks an unused place. In the first row 110 pcf in layer 1 is accepted and 140
    // pcf in layer 2 is over the limit, so the tail must name layer 2 as the maximum.
    const Row rows[] = {
        {"US soil: the maximum", 1, {{SoftClay, 110}, {Sand, 140}, {0, 0}}, Check_Unit_Weights,
         [&] { Raise_Error(ErrorId::WarnUnitWeightSoilUS, {}, extremes("The maximum input value, in layer ", 2, "140.00 pcf")); }},
        {"US rock: the minimum", 1, {{MassRock, 40}, {0, 0}, {0, 0}}, Check_Unit_Weights,
         [&] { Raise_Error(ErrorId::WarnUnitWeightRockUS, {}, extremes("The minimum input value, in layer ", 1, "40.00 pcf")); }},
        {"SI soil: the minimum", 2, {{SoftClay, 3.0}, {Sand, 20.0}, {0, 0}}, Check_Unit_Weights,
         [&] { Raise_Error(ErrorId::WarnUnitWeightSoilSI, {}, extremes("The minimum input value, in layer ", 1, "3.00 kN/m3")); }},
        {"SI rock: the maximum", 2, {{MassRock, 24.0}, {0, 0}, {0, 0}}, Check_Unit_Weights,
         [&] { Raise_Error(ErrorId::WarnUnitWeightRockSI, {}, extremes("The maximum input value, in layer ", 1, "24.00 kN/m3")); }},
        {"US liquefied sand deeper than 6 m", 1, {{LiqSand, 60.0}, {0, 0}, {0, 0}}, Echo_Soil_Layering,
         [] { Raise_Error(ErrorId::WarnLiquefiedSandDepthUS); }},
        {"SI liquefied sand deeper than 6 m", 2, {{LiqSand, 10.0}, {0, 0}, {0, 0}}, Echo_Soil_Layering,
         [] { Raise_Error(ErrorId::WarnLiquefiedSandDepthSI); }},
        {"hybrid liquefied sand deeper than 6 m", 2, {{HyLiqSnd, 10.0}, {0, 0}, {0, 0}}, Echo_Soil_Layering,
         [] { Raise_Error(ErrorId::WarnHybridSandDepth); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        testing::fresh_echo_model(r.units);
        // Layers are numbered from 1 and stacked 30 length units thick: 0 to 30, then 30 to 60. A
        // single layer of liquefied sand thus reaches 30 ft (9.14 m) or 30 m, past the 6 m limit
        // in both unit systems.
        for (int i = 0; i < 3; ++i)
            if (r.layers[i].type) testing::set_layer(i + 1, r.layers[i].type, 30.0 * i, 30.0 * (i + 1), r.layers[i].weight);
        r.site();
        // Copies of both texts, taken before the raise replaces the contents of the channels.
        const std::string rep = testing::report_text();
        const std::string mes = testing::message_text();
        raise_in_memory(r.raise, 1);
        ASSERT_FALSE(report().contents().empty());
        // The warning is compared as a block within the output, since the soil echo writes its
        // other lines around it.
        EXPECT_NE(rep.find(report().contents()), std::string::npos) << report().contents() << "\n---\n" << rep;
        EXPECT_NE(mes.find(msg().contents()), std::string::npos) << msg().contents() << "\n---\n" << mes;
    }
}

}  // namespace
}  // namespace qorel
