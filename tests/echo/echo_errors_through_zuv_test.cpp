// Every input error of the echo ends the run through ZUV with its exact block
// and code: the final checks (No. 17 to 22), the errors of the chapters (27,
// 28, 29, 30, 50) and the errors of mended faults (33 for a rock type or a
// field test type outside its table, 40 for a zero EI in an input curve); each
// block, and the warning blocks of the soil echo, byte for byte as the error
// catalogue raises it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/state.hpp"
#include "echo/soil_layering_echo.hpp"
#include "echo/unit_weight_check.hpp"
#include "support/echo_fixture.hpp"
#include "support/echo_state.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// A US customary run: one elastic pipe section 40 ft long, one soft clay layer
// to `soil_bottom`, one load case; `options`, `sections`, `layers` and `extra`
// replace or add input sections.
struct Input {
    std::string options;
    std::string sections = "SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n";
    std::string layers = "SOIL LAYERS\n1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n";
    std::string extra;

    std::string text() const {
        return "QORELP10\nTITLE\nEcho check\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
               "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\n" +
               options + "END OPTIONS\n" + sections + layers + "LOADING\n1\n1, 1, 20000.0, 0.0, 50000.0, 1\n" + extra + "END\n";
    }
};

struct ErrorCase {
    const char* name;
    Input input;
    int value;                        // what ZUV returns
    std::vector<std::string> blocks;  // each found in the report and in the message file
    bool echo_completed;              // "Output of input data completed" written
};

std::string lines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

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

const std::string kCycles28 = lines({"", "", "**** Input Data Error No. 28 ****", "",
                                     "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                                     "are outside the valid range of 2 to 5,000.", "",
                                     "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                                     "or specify static loading."});

std::vector<ErrorCase> cases() {
    return {
        {"NoSectionsGiveError17WithPointCount0", with_sections(""), 117,
         {lines({"", "", "**** Input Data Error No. 17 ****", "",
                "The number of points to define the pile properties is 2 to 40, not the input value of 0", ""})},
         false},
        {"ZeroSectionsGiveError17", with_sections("SECTIONS\n0\n"), 117,
         {lines({"**** Input Data Error No. 17 ****", "",
                "The number of points to define the pile properties is 2 to 40, not the input value of 0"})},
         false},
        {"PileBelowTheSoilProfileIsError18",
         with_layers("SOIL LAYERS\n1\n1, 0.0, 30.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"), 118,
         {lines({"**** Input Data Error No. 18 ****", "",
                "Problem: The depth at the bottom of the lowermost soil layer is   3.0000E+01",
                "         This depth is higher than the tip of the pile at   4.0000E+01.",
                "Solution: Increase the depth of the soil profile or shorten the pile length.", ""})},
         false},
        {"NoSoilLayersIsError18AtDepthZero", with_layers(""), 118,
         {lines({"Problem: The depth at the bottom of the lowermost soil layer is   0.0000E+00"})}, false},
        {"FirstMultiplierAboveTheGroundIsError21",
         with_options("UsePYModifiers YES\n", "GROUP EFFECT FACTORS\n2\n1, -1.0, 0.8, 1.0\n2, 10.0, 0.8, 1.0\n"), 121,
         {lines({"**** Input Data Error No. 21 ****", "", "Problem:  The depth for the first data for p-multipliers is ",
                "          located at  -1.0000E+00 below the top of the pile.",
                "          The ground surface is located at   0.0000E+00.",
                "Solution: Correct the input data so that the first depth for ",
                "          the p-multiplier data is the same as the elevation as the ", "          ground surface.", ""})},
         false},
        {"OneCycleGivesError28ThenEnds22", with_options("Loading CYCLIC\n1\n"), 122,
         {kCycles28 + lines({"Number of cycles of loading = 1", "", ""}),
          lines({"**** Input Data Error No. 22 ****", "", "Loading was specified as cyclic, but the number of cycles of ",
                 "loading was specified as            1 (must range from 2 to 5000).", ""})},
         false},
        {"SixThousandCyclesGiveError28ThenEnd22", with_options("Loading CYCLIC\n6000\n"), 122,
         {kCycles28 + lines({"Number of cycles of loading = 6000"}), "**** Input Data Error No. 22 ****\n"}, false},
        // A zero diameter is refused while the section is read, with the
        // section and the value, before the echo's check of the width table.
        {"ZeroDiameterIsRefusedWhileReading",
         with_sections("SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n0.0\n0.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n"), 143,
         {lines({"", "", "**** Input Data Error No. 43 ****", "",
                "Problem:  Section 1 has a diameter at the top of 0.0 in, which must be greater than zero.",
                "Solution: Correct the properties of section 1 in the input data.", ""})},
         false},
        {"PyDepthBelowTheTipIsError30",
         with_options("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n2\n1, 45.0\n2, 10.0\n"), 130,
         {lines({"**** Input Data Error No. 30 ****", "",
                "Problem:  Printing of a p-y curve was specified below the pile tip.", "",
                "Solution:  Specify printing depths only for depths above the pile tip.", "",
                "Input Point 2 at 45.00 ft was not printed because it is below the pile tip, at 40.00 ft"})},
         true},
        {"PyDepthAboveTheGroundIsError29",
         with_options("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1, -2.0\n"), 129,
         {lines({"**** Input Data Error No. 29 ****", ""})}, true},
        {"TipShearNotStartingAtZeroIsError50",
         with_options("UseTipShear YES\n", "TIP SHEAR\n2\n1, 0.01, 0.0\n2, 0.5, 100.0\n"), 150,
         {lines({"**** Input Data Error No. 50 ****", "",
                "Problem:   The input data for shear resistance at the pile tip appears to be in ",
                "           error at point 1.", "",
                "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
                "           increase in deflection and magnitude."})},
         true},
        {"TipShearRepeatedDisplacementIsError50AtTheSecond",
         with_options("UseTipShear YES\n", "TIP SHEAR\n3\n1, 0.0, 0.0\n2, 0.5, 100.0\n3, 0.5, 150.0\n"), 150,
         {lines({"           error at point 3."})}, true},
        {"RockTypeOutsideTheTableIsError33",
         with_layers("SOIL LAYERS\n1\n13, 0.0, 60.0\n140.0, 5000.0, 72, 0.25, 50.0, 1000000.0, 0.0\n"
                     "140.0, 5000.0, 72, 0.25, 50.0, 1000000.0, 0.0\n"),
         133,
         {lines({"", "", "**** Input Data Error No. 33 ****", "", "Problem:  Invalid rock type code 72.",
                "Solution: Correct the rock type code in the input data.", ""})},
         true},
        {"PiedmontTestTypeOutsideTheTableIsError33",
         with_layers("SOIL LAYERS\n1\n12, 0.0, 60.0\n110.0, 5, 10.0, 0.0, 0.0, 0.0\n110.0, 5, 10.0, 0.0, 0.0, 0.0\n"), 133,
         {lines({"**** Input Data Error No. 33 ****", "", "Problem:  Invalid field test type code 5.",
                "Solution: Correct the field test type code in the input data."})},
         true},
        {"ZeroEIInAnInputCurveIsError40",
         with_sections("SECTIONS\n1\n1\n13\n40.0\n0.0\n24.0\n1\n0.0\n3\n0\n5e9\n1e6\n0\n2e6\n0\n"), 140,
         {lines({"", "", "**** Input Data Error No. 40 ****", "",
                "Problem:  Bending stiffness of zero at point 2 of curve 1 of pile section 1.",
                "Solution: Enter a bending stiffness above zero for every point of the curve.", ""})},
         true},
    };
}

TEST(EchoErrorsThroughZUV, EachErrorEndsTheRunWithItsBlockAndCode) {
    for (const ErrorCase& c : cases()) {
        SCOPED_TRACE(c.name);
        const auto r = testing::run_input(c.input.text());
        EXPECT_EQ(r.value, c.value) << r.messages;
        for (const std::string& block : c.blocks) {
            EXPECT_NE(r.report.find(block), std::string::npos) << block << "\n" << r.report;
            EXPECT_NE(r.messages.find(block), std::string::npos) << block << "\n" << r.messages;
        }
        const int n = c.value - 100;
        EXPECT_NE(r.messages.find("The analysis ended due to input error No. " + std::to_string(n) + ".\n"), std::string::npos);
        EXPECT_EQ(r.messages.find("Output of input data completed") != std::string::npos, c.echo_completed);
        // The run ends after the echo: no unit conversion, no analysis.
        EXPECT_EQ(r.messages.find("Completed Analysis of All Pile Loading Cases"), std::string::npos);
    }
}

TEST(EchoErrorsThroughZUV, BoundaryValuesPass) {
    const Input passing[] = {
        with_options("Loading CYCLIC\n2\n"),
        with_options("Loading CYCLIC\n5000\n"),
        // A pile exactly as long as the soil profile.
        with_layers("SOIL LAYERS\n1\n1, 0.0, 40.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"),
        // Depths exactly at the ground surface and at the tip.
        with_options("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n2\n1, 0.0\n2, 40.0\n"),
        with_options("UseTipShear YES\n", "TIP SHEAR\n2\n1, 0.0, 0.0\n2, 0.5, 100.0\n"),
    };
    for (const Input& in : passing) {
        const auto r = testing::run_input(in.text());
        EXPECT_FALSE(r.value >= 100 && r.value < 200) << r.messages;
        EXPECT_NE(r.messages.find("Output of input data completed\n"), std::string::npos) << r.messages;
    }
}

// A battered pile's tip lies at the vertical depth L cos(batter): the soil
// profile must reach it (No. 18, whose block and the echo's line measure from
// it), and a printed depth may lie on it, within the depth tolerance, but not
// below it (No. 30).
TEST(EchoErrorsThroughZUV, ABatteredPileIsCheckedAtTheVerticalDepthOfItsTip) {
    struct Row {
        const char* name;
        Input input;
        int value;  // 0: the run goes on to a solution
        std::vector<std::string> in_report;
    };
    auto battered = [](Input in, const std::string& degrees) {
        in.extra += "PILE BATTER AND SLOPE\n0.0\n" + degrees + "\n";
        return in;
    };
    auto profile_to = [](const std::string& bottom) {
        return with_layers("SOIL LAYERS\n1\n1, 0.0, " + bottom + "\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n");
    };
    auto printed_at = [](const std::string& depth) {
        return with_options("PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1, " + depth + "\n");
    };
    const std::vector<Row> rows = {
        // 40 cos(30 deg) = 34.64101615 ft
        {"a profile to 36 ft under a 40-ft pile battered 30 degrees", battered(profile_to("36.0"), "30.0"), 0,
         {" (Depth of the lowest soil layer extends 1.359 ft below the pile tip)"}},
        {"a profile to the tip of that pile", battered(profile_to("34.64101615"), "30.0"), 0, {}},
        {"a profile to 34 ft under that pile", battered(profile_to("34.0"), "30.0"), 118,
         {" (Depth of the lowest soil layer extends -0.641 ft below the pile tip)",
          lines({"Problem: The depth at the bottom of the lowermost soil layer is   3.4000E+01",
                 "         This depth is higher than the tip of the pile at   3.4641E+01."})}},
        // 40 cos(10 deg) = 39.392310120 ft; 39.39231013 ft lies 1.1E-07 in below it
        {"a curve printed at the tip of a 40-ft pile battered 10 degrees, to 10 digits",
         battered(printed_at("39.39231013"), "10.0"), 0, {"p-y Curves Reported for Specified Depths"}},
        {"a curve printed below the tip of that pile", battered(printed_at("39.3924"), "10.0"), 130,
         {"Input Point 1 at 39.39 ft was not printed because it is below the pile tip, at 39.39 ft"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto r = testing::run_input(row.input.text());
        if (row.value == 0)
            EXPECT_LE(r.value, 0) << r.messages;
        else
            EXPECT_EQ(r.value, row.value) << r.messages;
        for (const std::string& t : row.in_report) EXPECT_NE(r.report.find(t), std::string::npos) << t;
    }
}

// A load type outside 1..5 never reaches the echo (which would hide the case):
// the reader refuses it with Input Data Error No. 33.
TEST(EchoErrorsThroughZUV, LoadTypeOutsideOneToFiveIsRefusedWhenRead) {
    std::string text = Input{}.text();
    const std::string row = "1, 1, 20000.0";
    text.replace(text.find(row), row.size(), "1, 6, 20000.0");
    const auto r = testing::run_input(text);
    EXPECT_EQ(r.value, 133);
    EXPECT_NE(r.messages.find("Problem:  Invalid pile-head load type code 6."), std::string::npos) << r.messages;
}

// The blocks against their entries of the error catalogue: the block the
// catalogue raises for the same values stands byte for byte in the report and the
// message file of the run, with the decimal point and the decimal comma.
struct CatalogueRun {
    const char* name;
    Input input;
    std::function<void()> raise;  // the catalogue's raise of the same block
};

// The raise of `raise` in a fresh model, to memory, in the decimal mode.
void raise_in_memory(const std::function<void()>& raise, int mode) {
    reset_model();
    report().to_memory();
    msg().to_memory();
    report().set_decimal_comma(mode == 2);
    msg().set_decimal_comma(mode == 2);
    raise();
}

TEST(EchoErrorsThroughZUV, BlocksAreTheCatalogueBytes) {
    const CatalogueRun runs[] = {
        {"no sections (17)", with_sections(""), [] { Raise_Error(ErrorId::InpSectionPointCount, {0}); }},
        {"pile below the soil profile (18)",
         with_layers("SOIL LAYERS\n1\n1, 0.0, 30.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"),
         [] { Raise_Error(ErrorId::InpSoilProfileAbovePileTip, {30.0, 40.0}); }},
        {"first multiplier above the ground (21)",
         with_options("UsePYModifiers YES\n", "GROUP EFFECT FACTORS\n2\n1, -1.0, 0.8, 1.0\n2, 10.0, 0.8, 1.0\n"),
         [] { Raise_Error(ErrorId::InpMultiplierBelowGround, {-1.0, 0.0}); }},
        {"one cycle: 28, the echo goes on", with_options("Loading CYCLIC\n1\n"),
         [] {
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
        for (int mode : {1, 2}) {
            SCOPED_TRACE(std::string(run.name) + (mode == 2 ? ", decimal comma" : ", decimal point"));
            const auto r = testing::run_input(run.input.text(), mode);
            raise_in_memory(run.raise, mode);
            ASSERT_FALSE(report().contents().empty() && msg().contents().empty());
            EXPECT_NE(r.report.find(report().contents()), std::string::npos) << report().contents() << "\n---\n" << r.report;
            EXPECT_NE(r.messages.find(msg().contents()), std::string::npos) << msg().contents() << "\n---\n" << r.messages;
            EXPECT_EQ(r.value, model().status.i_Run_Status);
        }
    }
}

// The final check of the unit weights (19, 20) and of the pile diameters (27)
// need a model that the reader does not produce: the echo of a prepared model.
TEST(EchoErrorsThroughZUV, PreparedModelBlocksAreTheCatalogueBytes) {
    struct Prepared {
        const char* name;
        void (*prepare)();
        std::function<void()> raise;
    };
    const std::string input = Input{}.text();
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
TEST(EchoErrorsThroughZUV, SoilWarningBlocksAreTheCatalogueBytes) {
    using enum SoilType;
    struct Layer {
        std::optional<SoilType> type;  // none: no layer
        double weight = 0.0;
    };
    struct Row {
        const char* name;
        int units;
        Layer layers[3];
        void (*site)();
        std::function<void()> raise;
    };
    auto extremes = [](const char* which, int layer, const char* value) {
        return [=](Channel& ch, bool) {
            ch.text(which).integer(layer, 3).text(", for effective unit weight = ").text(value).end_line();
            ch.empty();
        };
    };
    const Row rows[] = {
        {"US soil: the maximum", 1, {{SoftClay, 110}, {ReeseSand, 140}, {}}, Check_Unit_Weights,
         [&] { Raise_Error(ErrorId::WarnUnitWeightSoilUS, {}, extremes("The maximum input value, in layer ", 2, "140.00 pcf")); }},
        {"US rock: the minimum", 1, {{MassiveRock, 40}, {}, {}}, Check_Unit_Weights,
         [&] { Raise_Error(ErrorId::WarnUnitWeightRockUS, {}, extremes("The minimum input value, in layer ", 1, "40.00 pcf")); }},
        {"SI soil: the minimum", 2, {{SoftClay, 3.0}, {ReeseSand, 20.0}, {}}, Check_Unit_Weights,
         [&] { Raise_Error(ErrorId::WarnUnitWeightSoilSI, {}, extremes("The minimum input value, in layer ", 1, "3.00 kN/m3")); }},
        {"SI rock: the maximum", 2, {{MassiveRock, 24.0}, {}, {}}, Check_Unit_Weights,
         [&] { Raise_Error(ErrorId::WarnUnitWeightRockSI, {}, extremes("The maximum input value, in layer ", 1, "24.00 kN/m3")); }},
        {"US liquefied sand deeper than 6 m", 1, {{LiquefiedSand, 60.0}, {}, {}}, Echo_Soil_Layering,
         [] { Raise_Error(ErrorId::WarnLiquefiedSandDepthUS); }},
        {"SI liquefied sand deeper than 6 m", 2, {{LiquefiedSand, 10.0}, {}, {}}, Echo_Soil_Layering,
         [] { Raise_Error(ErrorId::WarnLiquefiedSandDepthSI); }},
        {"hybrid liquefied sand deeper than 6 m", 2, {{HybridLiquefiedSand, 10.0}, {}, {}}, Echo_Soil_Layering,
         [] { Raise_Error(ErrorId::WarnHybridSandDepth); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        testing::fresh_echo_model(r.units);
        for (int i = 0; i < 3; ++i)
            if (r.layers[i].type) testing::set_layer(i + 1, *r.layers[i].type, 30.0 * i, 30.0 * (i + 1), r.layers[i].weight);
        r.site();
        const std::string rep = testing::report_text();
        const std::string mes = testing::message_text();
        raise_in_memory(r.raise, 1);
        ASSERT_FALSE(report().contents().empty());
        EXPECT_NE(rep.find(report().contents()), std::string::npos) << report().contents() << "\n---\n" << rep;
        EXPECT_NE(mes.find(msg().contents()), std::string::npos) << msg().contents() << "\n---\n" << mes;
    }
}

}  // namespace
}  // namespace qorel

namespace qorel {
namespace {

// With the decimal comma the numeric fields of the echo and of its error blocks
// show commas in both files; numbers written as text keep their points.
TEST(EchoErrorsThroughZUV, DecimalCommaInNumericFields) {
    const auto r = testing::run_input(with_layers("SOIL LAYERS\n1\n1, 0.0, 30.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n").text(), 2);
    EXPECT_EQ(r.value, 118);
    for (const std::string* file : {&r.report, &r.messages})
        EXPECT_NE(file->find("Problem: The depth at the bottom of the lowermost soil layer is   3,0000E+01\n"
                             "         This depth is higher than the tip of the pile at   4,0000E+01.\n"),
                  std::string::npos)
            << *file;
    EXPECT_NE(r.report.find(" - Output files use decimal commas to denote decimal symbols.\n"), std::string::npos);
    EXPECT_NE(r.report.find("Total length of pile                                   =       40,000 ft\n"), std::string::npos);
    EXPECT_NE(r.report.find(" (Depth of the lowest soil layer extends -10.000 ft below the pile tip)\n"), std::string::npos);
}

}  // namespace
}  // namespace qorel
