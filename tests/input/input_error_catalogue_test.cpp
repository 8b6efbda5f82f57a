// The reader's error blocks against their entries of the error catalogue: a run
// through ZUV ends in the error, and the block the catalogue raises for the same
// values stands byte for byte in its report and message file, with the decimal
// point and with the decimal comma.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/error_catalogue.hpp"
#include "core/state.hpp"
#include "input/read_sections.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// Feeds faulty input to the reader, then raises the same error directly, and requires that the
// text the reader wrote contains the text of the raise. The first test builds whole input files,
// partly with options(), and sends them through testing::run_input; the second hands section
// fragments to Read_Sections through testing::read_fragment. Both then reset the model, point the
// report and message writers at memory and call the case's raise function. The reader and the
// raise share report(), msg() and model(), so the reader's output has to be taken before the
// raise.
std::string options(const std::string& units, const std::string& extra) {
    // The extra lines stand ahead of the valid settings, so a case that passes
    // NumberPileIncrements 39 puts its bad value before the good 100 and the reader meets it
    // first.
    return "OPTIONS\nUnits " + units + "\nComputeEIOnly NO\n" + extra +
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\nEND OPTIONS\n";
}

// Pairs an input with the raise that should reproduce its error block. The raise is stored as a
// function because it writes to the shared report and message writers: it may run only after the
// input has been read and the writers have been redirected.
struct CatalogueRun {
    const char* name;
    std::string input;            // the whole input data file
    std::function<void()> raise;  // the catalogue's raise of the same block
};

TEST(InputErrorCatalogue, ReaderBlocksAreTheCatalogueBytes) {
    // Every input starts with this line. A file that starts with QORELP11 instead is refused with
    // error 35 in the ZUV test, before a case could reach its own error.
    const std::string tag = "QORELP10\n";
    // A complete OPTIONS block without a fault, for the cases whose error lies in a later section.
    const std::string us = options("USCS", "");
    // The numeric cases sit just outside their limits, such as 39 for a minimum of 40 and 1001 for
    // a maximum of 1000. The Units line comes before ConvergenceTolerance because it decides
    // between the US and SI blocks. The values given to a raise must follow the order its block
    // prints them: a group numbered 2 in first place is {2, 1}, the number read and then the
    // number due, and a third point in second place of group 1 is {1, 3, 2}. The interaction case
    // quotes the option line, not the Eurocode3 line below it.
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
        {"LRFD group out of order (97)", tag + us + "LRFD LOADS\n1\n2, 1, 1000.0, 0.0, 0.0, 0\nEND\n",
         [] { Raise_Error(ErrorId::InpLrfdLoadOrder, {2, 1}); }},
        {"LRFD distributed points out of order (96)",
         tag + us + "LRFD LOADS\n1\n1, 1, 1000.0, 0.0, 0.0, 2\n1, 0.0, 1.0\n3, 10.0, 1.0\nEND\n",
         [] { Raise_Error(ErrorId::InpLrfdDistributedOrder, {1, 3, 2}); }},
        {"LRFD group with one distributed point (95)", tag + us + "LRFD LOADS\n1\n1, 1, 1000.0, 0.0, 0.0, 1\nEND\n",
         [] { Raise_Error(ErrorId::InpLrfdDistributedCount, {1, 1}); }},
        {"soil movement profile of one point (53)",
         tag + options("USCS", "UseSoilMovement ONE\n") + "SOIL MOVEMENTS\n1\n1, 0.0, 1.0\nEND\n",
         [] { Raise_Error(ErrorId::InpSoilMovementPoints, {1}); }},
        {"interaction code outside the three (99, the option line quoted)",
         tag + "OPTIONS\nUnits USCS\nComputeInteraction YES\nEurocode3\nEND OPTIONS\nEND\n",
         [] { Raise_Error(ErrorId::InpInteractionCodeUnrecognized, {"ComputeInteraction YES"}); }},
    };
    for (const CatalogueRun& run : runs) {
        // Mode 2 repeats the case with the decimal comma, so blocks that print numbers are
        // compared in both notations.
        for (int mode : {1, 2}) {
            SCOPED_TRACE(std::string(run.name) + (mode == 2 ? ", decimal comma" : ", decimal point"));
            const auto r = testing::run_input(run.input, mode);
            // Starts the raise from a fresh model, so that the status compared at the end is the
            // one set by the raise and not one left by the run.
            reset_model();
            report().to_memory();
            msg().to_memory();
            // Both writers need the notation of the run before the raise writes to them; otherwise
            // a number in the block could differ by its decimal sign alone.
            report().set_decimal_comma(mode == 2);
            msg().set_decimal_comma(mode == 2);
            run.raise();
            // Searching for an empty string succeeds at position 0, so a raise that wrote nothing
            // at all would pass both searches below. One empty text is allowed, because some
            // blocks go to the report only. A failed ASSERT leaves the whole test, so later cases
            // are then not run.
            ASSERT_FALSE(report().contents().empty() && msg().contents().empty());
            // A search and not an equality, because the report of a whole run holds more than the
            // block, such as the line that names the error at the end.
            EXPECT_NE(r.report.find(report().contents()), std::string::npos) << report().contents();
            EXPECT_NE(r.messages.find(msg().contents()), std::string::npos) << msg().contents();
            // The return value of the run must equal the status the raise leaves behind, for
            // example 155 for block 55.
            EXPECT_EQ(r.value, model().status.i_Run_Status);
        }
    }
}

// The section reader's blocks, read as a fragment of SECTIONS: the block the
// catalogue raises for the same values stands in the report and message file.
struct FragmentRun {
    // Shown by SCOPED_TRACE when a check fails; the number in brackets is that of the error block.
    const char* name;
    std::string fragment;         // the lines after SECTIONS
    // Called after the fragment has been read and its output copied, since it writes to the same
    // report and message file.
    std::function<void()> raise;  // the catalogue's raise of the same block
};

// Wraps a body as a list of one section with number 1 and the given type. The NEXT line keeps the
// fragment from ending together with the body.
std::string one_section(const std::string& type, const std::string& body) {
    return "1\n1\n" + type + "\n" + body + "NEXT\n";
}

TEST(InputErrorCatalogue, SectionReaderBlocksAreTheCatalogueBytes) {
    // Concrete lines without a fault, for cases that fail further on. The cases about the tensile
    // strength or the stress-strain curve write these lines out themselves, with the line under
    // test replaced or the curve lines added.
    const std::string concrete =
        "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
    // A 36-inch shaft with a circle of n bundles of m bars of diameter db under the cover.
    auto circle = [&](const char* n, const char* m, const char* db, const char* cover) {
        // The arguments are texts placed where the reader expects the numbers. With the diameter
        // fixed at 36, a bar of 40 is wider than the shaft and a cover of 20 exceeds the radius of
        // 18.
        return one_section("1", "50\n0\n36\n" + concrete + "Rebar Arrangement Not Same As Section Above\nRebar in circle\n" +
                                    "60000\n29000000\n" + n + "\n" + m + "\n0\n" + db + "\n0.79\n" + cover + "\n0\n");
    };
    // In the rectangle cases 4 by 3 bundles give 2 * (4 + 3) - 4 = 10 places on the perimeter, so
    // a count of 8 raises error 42. The case with the bar of 30 has the same mismatch but expects
    // error 39, which holds only while the bar size is checked first. The cover case uses 2 by 2
    // with 4 bundles, which agree, so that the cover of 10 is reached and fails against half of
    // 18. Twenty-one sections are reported as 42, twice their number.
    const FragmentRun runs[] = {
        {"more than twenty sections (17)", "21\n1\n4\n", [] { Raise_Error(ErrorId::InpSectionPointCount, {42}); }},
        {"section numbered 3 in second place (99)",
         "2\n1\n4\n10\n0\n12\n0.5\n36000\n29000000\n3\n4\n10\n0\n12\n0.5\n36000\n29000000\n",
         [] { Raise_Error(ErrorId::InpSectionOutOfOrder, {2, 3}); }},
        {"strands out of order (95)",
         one_section("5", "40\n0\n24\n" + concrete + "Manually-positioned strands\n1\n3\n1\n0.2\n1 3 3 0\n2 3 -3 0\n4 3 0 3\n"),
         [] { Raise_Error(ErrorId::InpStrandOutOfOrder, {3}); }},
        {"unrecognised strand option (95)", one_section("5", "40\n0\n24\n" + concrete + "Autoposition strand\n"),
         [] { Raise_Error(ErrorId::InpStrandInputUnrecognized, {1}); }},
        {"unrecognised tensile strength option (99, message line in the report only)",
         one_section("1", "50\n0\n36\n4000\n0.75\nUse default tensile strength\n"),
         [] {
             // This block takes two texts, the problem sentence and the line as it was read, and
             // both must match the reader's to the letter.
             Raise_Error(ErrorId::InpConcreteOptionUnrecognized,
                         {"INPUT ERROR - Unrecognized command for concrete tensile strength option", "Use default tensile strength"});
         }},
        {"unrecognised stress-strain option (99, message line in both files)",
         one_section("1", "50\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nUse my curve\n"),
         [] {
             // Takes the same pair of texts as the tensile strength case but has its own id,
             // because here the sentence also goes to the message file.
             Raise_Error(ErrorId::InpConcreteCurveUnrecognized,
                         {"INPUT ERROR - Unrecognized input for concrete stress-strain option", "Use my curve"});
         }},
        {"concrete curve lines out of sequence (99)",
         one_section("1", "50\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
                          "Input stress-strain curve for concrete\n3\n1 0.001 2000\n2 0.002 3000\n4 0.003 4000\n"),
         [] { Raise_Error(ErrorId::InpConcreteCurveSequence, {3, 4, "Input stress-strain curve for concrete"}); }},
        {"unrecognised rebar continuation (95)", one_section("1", "50\n0\n36\n" + concrete + "Rebar as above\n"),
         [] {
             // Only the problem sentence is passed; the line that was read, Rebar as above, is not
             // among the values of this block.
             Raise_Error(ErrorId::InpRebarOptionUnrecognized,
                         {"INPUT ERROR - Unrecognized command for rebar continuation from section above option"});
         }},
        {"unrecognised rebar layout (99)",
         one_section("1", "50\n0\n36\n" + concrete + "Rebar Arrangement Not Same As Section Above\nRebar in spiral\n"),
         [] { Raise_Error(ErrorId::InpUnrecognizedLine, {"Rebar in spiral"}); }},
        {"unrecognised confinement option (95)",
         one_section("1", "50\n0\n36\n" + concrete + "No rebar\nPartly confined\n"),
         [] { Raise_Error(ErrorId::InpRebarOptionUnrecognized, {"INPUT ERROR - Unrecognized command for confined option"}); }},
        {"bar wider than the shaft (39)", circle("8", "1", "40", "3"),
         [] { Raise_Error(ErrorId::RunRebarAbovePileDiameter); }},
        {"bars without cover (41)", circle("8", "1", "1", "0"),
         [] { Raise_Error(ErrorId::RunRebarCoverNotPositive); }},
        {"no bar bundle (42)", circle("0", "1", "1", "3"),
         [] { Raise_Error(ErrorId::RunBundleCountOutOfRange); }},
        {"four bars in a bundle (43)", circle("8", "4", "1", "3"),
         [] { Raise_Error(ErrorId::RunBarsPerBundleOutOfRange); }},
        {"cover larger than the radius (44, upper-case header)", circle("8", "1", "1", "20"),
         [] { Raise_Error(ErrorId::RunRebarCircleNotPositive); }},
        {"rectangle larger bar than its width (39)",
         one_section("0", "30\n0\n24\n18\n" + concrete +
                              "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n"
                              "60000\n29000000\n8\n1\n4\n3\n0\n30\n0.79\n2\n0\nUnconfined Section\n"),
         [] { Raise_Error(ErrorId::RunRebarAbovePileWidth); }},
        {"rectangle bundle count differing from the perimeter positions (42)",
         one_section("0", "30\n0\n24\n18\n" + concrete +
                              "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n"
                              "60000\n29000000\n8\n1\n4\n3\n0\n1\n0.79\n2\n0\nUnconfined Section\n"),
         [] { Raise_Error(ErrorId::RunBundleCountOffPerimeter); }},
        {"rectangle cover larger than half the width (44, the width)",
         one_section("0", "30\n0\n24\n18\n" + concrete +
                              "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n"
                              "60000\n29000000\n4\n1\n2\n2\n0\n1\n0.79\n10\n0\nUnconfined Section\n"),
         [] { Raise_Error(ErrorId::RunRebarLayoutWidthNotPositive); }},
    };
    for (const FragmentRun& run : runs) {
        SCOPED_TRACE(run.name);
        // Runs the section reader alone on the fragment and returns the run status it ended with.
        const int status = testing::read_fragment(Read_Sections, run.fragment, 1);
        // Both texts are copied here because the writers are redirected and written to again
        // below; reading them after the raise would compare the catalogue with itself.
        const std::string rep = report().contents();
        const std::string mes = msg().contents();
        reset_model();
        report().to_memory();
        msg().to_memory();
        run.raise();
        // Guards the searches below, which an empty text would pass.
        ASSERT_FALSE(report().contents().empty() && msg().contents().empty());
        EXPECT_NE(rep.find(report().contents()), std::string::npos) << report().contents() << "\n---\n" << rep;
        EXPECT_NE(mes.find(msg().contents()), std::string::npos) << msg().contents() << "\n---\n" << mes;
        // The text alone does not prove the right error was raised, so the status of the reader
        // must agree with that of the catalogue too.
        EXPECT_EQ(status, model().status.i_Run_Status);
    }
}

}  // namespace
}  // namespace qorel
