// The OPTIONS section: the vocabulary and its side effects, value lines, the
// range checks with their exact blocks and destinations, the controls a file
// leaves out, and the options kept from an earlier call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "input/read_input_file.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// Every control a run needs, valid.
const std::string kRequired =
    "Units USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0e-5\n";

// Puts the body between the header line and END. END is appended directly, so a non-empty body
// must finish with its own newline or its last line would run into END.
std::string file(const std::string& body) { return "QORELP10\n" + body + "END\n"; }
// Option lines after the required ones.
std::string options_after(const std::string& lines) { return file("OPTIONS\n" + kRequired + lines + "END OPTIONS\n"); }

// Progress text expected in the message file by the time the options are being read. The error
// tests compare the whole message file with this text plus a block, so one more or one fewer
// progress line makes them fail.
const std::string kMsgHead = "Input of data begun\n\nReading analysis options\n";

// Closing lines of a report after an input error. The code is passed complete, for example
// "INP00055", and the blank lines in front count because callers compare the report exactly.
std::string ended(const std::string& code) { return "\n\nQorel ended prematurely due to input error number " + code + "\n"; }

// The lines of a case come after the required controls, so a case can replace a required value by
// giving the option a second time. "Units SI" in a case therefore turns the unit code from 1 to 2.
TEST(ReadOptions, VocabularyLinesSetTheirOptions) {
    struct Case {
        const char* name;
        std::string lines;  // after the required controls
        // Runs on the global model after the read and sees only what that read left there.
        std::function<void(const Model&)> check;
    };
    const Case cases[] = {
        {"required controls as read", "",
         [](const Model& m) {
             EXPECT_EQ(m.units.IUNITS, 1);
             // ComputeEIOnly NO gives analysis type 3, and YES gives 2, as the next case shows.
             EXPECT_EQ(m.options.i_Analysis_Type, 3);
             EXPECT_EQ(m.pile.i_Number_of_Increments, 100);
             EXPECT_EQ(m.options.i_Iterations_Limit, 100);
             EXPECT_EQ(m.options.rd_Max_Deflection_Limit, 100.0);
             EXPECT_EQ(m.options.rd_Convergence_Tolerance, 1.0e-5);
             EXPECT_TRUE(m.options.b_UseOppositeDirectionLoad);  // the reader's default
         }},
        {"SI and bending stiffness only", "Units SI\nComputeEIOnly YES\n",
         [](const Model& m) {
             // The required lines have already set unit code 1 and analysis type 3, so both values
             // here come from the second occurrence. The tolerance of 1.0e-5 was read under USCS
             // and also lies inside the SI limits.
             EXPECT_EQ(m.units.IUNITS, 2);
             EXPECT_EQ(m.options.i_Analysis_Type, 2);
         }},
        {"three p's in the opposite-direction keyword", "UseOpppositeDirectionLoadforBatterandSoilMovement NO\n",
         [](const Model& m) { EXPECT_FALSE(m.options.b_UseOppositeDirectionLoad); }},
        {"two p's is not the keyword", "UseOppositeDirectionLoadforBatterandSoilMovement NO\n",
         [](const Model& m) { EXPECT_TRUE(m.options.b_UseOppositeDirectionLoad); }},
        {"cyclic loading reads its cycles", "Loading CYCLIC\n100\n",
         [](const Model& m) {
             EXPECT_TRUE(m.options.b_CyclicLoading);
             // The cycle count comes from the line after "Loading CYCLIC" and is compared as a
             // real number.
             EXPECT_EQ(m.options.rd_Number_of_Cycles, 100.0);
         }},
        {"static loading keeps the cycles", "Loading CYCLIC\n25\nLoading STATIC\n",
         [](const Model& m) {
             EXPECT_FALSE(m.options.b_CyclicLoading);
             // STATIC clears only the flag and leaves the 25 in place. It takes no value line
             // either: the next line is END OPTIONS, which must still be recognised for the read
             // to return 0.
             EXPECT_EQ(m.options.rd_Number_of_Cycles, 25.0);
         }},
        {"p-y modifiers on sets one row", "UsePYModifiers YES\n",
         [](const Model& m) {
             EXPECT_TRUE(m.options.b_UsePYModifiers);
             // YES alone sets the row count to 1, with no value line. The next case needs NO to
             // bring the count back to 0, so flag and count have to change together.
             EXPECT_EQ(m.modifiers.i_Number_of_PY_Multipliers, 1);
         }},
        {"p-y modifiers off sets no row", "UsePYModifiers YES\nUsePYModifiers NO\n",
         [](const Model& m) {
             EXPECT_FALSE(m.options.b_UsePYModifiers);
             EXPECT_EQ(m.modifiers.i_Number_of_PY_Multipliers, 0);
         }},
        {"distributed loading ALL then soil movement ONE", "UseDistributedLoading ALL\nUseSoilMovement ONE\n",
         [](const Model& m) {
             // ONE and ALL are separate flags for each profile. Loads take ALL and soil movement
             // takes ONE here, so mixing up the two options or the two words shows in at least one
             // of the four checks.
             EXPECT_FALSE(m.options.b_UseDistributedLoading_ONE);
             EXPECT_TRUE(m.options.b_UseDistributedLoading_ALL);
             EXPECT_TRUE(m.options.b_UseSoilMovement_ONE);
             EXPECT_FALSE(m.options.b_UseSoilMovement_ALL);
         }},
        {"NO clears both profile options", "UseDistributedLoading ONE\nUseDistributedLoading NO\nUseSoilMovement ALL\nUseSoilMovement NO\n",
         [](const Model& m) {
             // NO follows ONE for the loads and ALL for the soil movement, so it has to clear
             // whichever flag was set before it.
             EXPECT_FALSE(m.options.b_UseDistributedLoading_ONE);
             EXPECT_FALSE(m.options.b_UseDistributedLoading_ALL);
             EXPECT_FALSE(m.options.b_UseSoilMovement_ONE);
             EXPECT_FALSE(m.options.b_UseSoilMovement_ALL);
         }},
        {"special analyses and flags",
         "UseLRFD YES\nUseLayeringCorrection YES\nUseinSoilsofSameType YES\nUseTipShear YES\nComputeKmatrix YES\n"
         "ComputePushover YES\nComputePileBuckling YES\nPrintNarrowReport YES\nComputeShearCapacity YES\n",
         [](const Model& m) {
             // None of the nine lines has a value line. If one of them read a value, it would take
             // the following keyword with it and that keyword's flag would stay false.
             EXPECT_TRUE(m.options.b_UseLRFD);
             EXPECT_TRUE(m.options.b_UseLayeringCorrection);
             EXPECT_TRUE(m.options.b_UseinSoilsofSameType);
             EXPECT_TRUE(m.options.b_UseTipShear);
             EXPECT_TRUE(m.options.b_ComputeKmatrix);
             EXPECT_TRUE(m.options.b_ComputePushover);
             EXPECT_TRUE(m.options.b_ComputePileBuckling);
             EXPECT_TRUE(m.options.b_PrintNarrowReport);
             EXPECT_TRUE(m.options.b_ComputeShearCapacity);
         }},
        {"p-y curve printing as number and flag", "PrintPYCurves YES\n",
         [](const Model& m) {
             // One option line fills two places, a number in the p-y output data and a flag in the
             // options, and they must agree.
             EXPECT_EQ(m.py_output.i_PrintPYCurves, 1);
             EXPECT_TRUE(m.options.b_PrintPYCurves);
         }},
        {"summary only drops the moment-curvature tables", "PrintSummaryOnly YES\n",
         [](const Model& m) {
             EXPECT_TRUE(m.options.b_PrintSummaryOnly);
             EXPECT_FALSE(m.options.b_PrintMPhiTables);
         }},
        {"full report reads its printing increment", "PrintSummaryOnly YES\nPrintSummaryOnly NO\n5\n",
         [](const Model& m) {
             // Only NO is followed by a value. If YES read one too, it would meet
             // "PrintSummaryOnly NO" where a number is expected. NO also turns the
             // moment-curvature tables back on.
             EXPECT_FALSE(m.options.b_PrintSummaryOnly);
             EXPECT_TRUE(m.options.b_PrintMPhiTables);
             EXPECT_EQ(m.options.i_Printing_Increment, 5);
         }},
        {"interaction code AASHTO", "ComputeInteraction YES\nAASHTO\n",
         [](const Model& m) {
             // The code name stands on the line after YES and is stored as a number: AASHTO 1,
             // ACI318 2, Eurocode2 3. The next two cases show that text after a blank, leading
             // blanks and an empty line before the name are accepted.
             EXPECT_TRUE(m.options.b_ComputeInteraction);
             EXPECT_EQ(m.options.i_Interaction_Code, 1);
         }},
        {"interaction code ACI318 with text after it", "ComputeInteraction YES\nACI318 design code\n",
         [](const Model& m) { EXPECT_EQ(m.options.i_Interaction_Code, 2); }},
        {"interaction code Eurocode2 after a blank line", "ComputeInteraction YES\n\n  Eurocode2\n",
         [](const Model& m) { EXPECT_EQ(m.options.i_Interaction_Code, 3); }},
        {"interaction off", "ComputeInteraction YES\nAASHTO\nComputeInteraction NO\n",
         [](const Model& m) { EXPECT_FALSE(m.options.b_ComputeInteraction); }},
        {"the last occurrence wins", "NumberPileIncrements\n200\nUnits SI\nUnits USCS\n",
         [](const Model& m) {
             // The increments go from 100 to 200 and the unit code from 1 to 2 and back to 1. The
             // first value is neither kept nor is a repeat refused.
             EXPECT_EQ(m.pile.i_Number_of_Increments, 200);
             EXPECT_EQ(m.units.IUNITS, 1);
         }},
        {"misspelt, doubled blank and other case are ignored", "Units  SI\nunits SI\nUNITS SI\nUnits SI \tx\nfoo bar\n",
         [](const Model& m) { EXPECT_EQ(m.units.IUNITS, 1); }},
        {"trailing blanks of an option line do not count", "Units SI   \n",
         [](const Model& m) { EXPECT_EQ(m.units.IUNITS, 2); }},
        {"accepted limits of the numeric controls",
         "NumberPileIncrements\n40\nIterationsLimit\n30\nMaxDeflectionLimit\n1e-30\nConvergenceTolerance\n0.1\n",
         [](const Model& m) {
             // The limits belong to the accepted range: 40 increments, 30 iterations and a USCS
             // tolerance of 0.1 pass, while 39 and 29 are refused in the range test below. A
             // deflection limit of 1e-30 passes because only zero and negative values are refused.
             EXPECT_EQ(m.pile.i_Number_of_Increments, 40);
             EXPECT_EQ(m.options.i_Iterations_Limit, 30);
             EXPECT_EQ(m.options.rd_Convergence_Tolerance, 0.1);
         }},
        {"upper limits accepted", "NumberPileIncrements\n500\nIterationsLimit\n1000\nConvergenceTolerance\n1e-20\n",
         [](const Model& m) {
             // The upper ends are accepted as well: 500 and 1000 pass, 501 and 1001 do not. The
             // tolerance 1e-20 is the smallest one accepted under USCS, and 1e-21 is refused.
             EXPECT_EQ(m.pile.i_Number_of_Increments, 500);
             EXPECT_EQ(m.options.i_Iterations_Limit, 1000);
         }},
        {"tolerance below the message's 1E-10 but above the check", "ConvergenceTolerance\n1e-15\n",
         [](const Model& m) { EXPECT_EQ(m.options.rd_Convergence_Tolerance, 1e-15); }},
        {"SI tolerance limits accepted", "Units SI\nConvergenceTolerance\n0.00254\nConvergenceTolerance\n2.54e-22\n",
         [](const Model& m) { EXPECT_EQ(m.options.rd_Convergence_Tolerance, 2.54e-22); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT lets the later cases run after a failure, and the report is printed because it
        // holds the error block that explains a status other than 0.
        EXPECT_EQ(testing::read_input_only(options_after(c.lines)), 0) << report().contents();
        c.check(model());
    }
}

// The value 0.5 is above the USCS limit of 0.1 and passes only because its line stands before the
// Units line. The status 0 also shows that END OPTIONS does not check the tolerance again.
TEST(ReadOptions, ToleranceBeforeAnyUnitsLineIsNotChecked) {
    // First call of the process: no unit system is known when the line is read.
    const std::string text =
        file("OPTIONS\nConvergenceTolerance\n0.5\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\n"
             "IterationsLimit\n100\nMaxDeflectionLimit\n100\nEND OPTIONS\n");
    EXPECT_EQ(testing::read_input_only(text), 0);
    EXPECT_EQ(model().options.rd_Convergence_Tolerance, 0.5);
    // A later call in the same process checks it with the unit system left in force.
    EXPECT_EQ(testing::read_into_current_model(text), 166);
}

// Message file and report are compared in full, so blank lines, trailing blanks and the number of
// asterisks in the expected blocks all matter. An input error returns 100 plus its number.
TEST(ReadOptions, RangeErrorsWriteTheirBlocksToTheirDestinations) {
    const std::string b55 =
        "**** Input Data Error No. 55 ****\n\nProblem:  The number of pile increments is less than 40.\n\n"
        "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments.\n";
    const std::string b56 =
        "**** Input Data Error No. 56 ****\n\nProblem:  The number of pile increments is more than 500.\n\n"
        "Solution: Limit the number of pile increments to 500 or less.\n";
    const std::string b75 =
        "\n**** Input Data Error No. 75 ****\n\n"
        "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.\n"
        "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.\n\n";
    // Common shape of the four tolerance blocks: a leading newline, the heading, two lines of text
    // and an empty line. Some first lines end in a blank that belongs to the expected text.
    auto block_a = [](int n, const std::string& l1, const std::string& l2) {
        return "\n**** Input Data Error No. " + std::to_string(n) + " ****\n\n" + l1 + "\n" + l2 + "\n\n";
    };
    const std::string us = "The recommended value for convergence tolerance is 0.00001 inches.";
    const std::string si = "The recommended value for convergence tolerance is 2.54E-7 meters.";
    const std::string b65 = block_a(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).", us);
    const std::string b66 = block_a(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ", us);
    const std::string b67 = block_a(67, "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ", si);
    const std::string b68 = block_a(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ", si);
    // The problem line is a parameter because it quotes the value that was read, 29 or 1001. This
    // block has five asterisks in its heading and its own spacing, so block_a cannot build it.
    auto b81 = [](const std::string& problem) {
        return "***** Input Data Error No. 81 *****\n\n" + problem +
               "\nSolution:  Correct input value to be between 30 and 1000 iterations.\n\n\n";
    };

    struct Case {
        const char* name;
        std::string lines;  // after the required controls
        int status;
        // Kept apart from the report text because the iteration limit error writes its block to
        // the report only, which leaves this field empty in those two cases.
        std::string msg;     // after the progress lines
        std::string report;  // before the "ended prematurely" lines
    };
    // Each failing value is a second occurrence, after a valid one in the required lines, so the
    // check happens when the value is read. The SI values lie just outside their limits: 2.5e-22
    // is below 2.54e-22 and 0.0026 is above 0.00254. A tolerance of 0 has no message of its own
    // and falls under the lower limit.
    const Case cases[] = {
        {"39 increments", "NumberPileIncrements\n39\n", 155, b55, b55},
        {"501 increments", "NumberPileIncrements\n501\n", 156, b56, b56},
        {"iteration limit 29 (report only)", "IterationsLimit\n29\n", 181, "",
         b81("Problem: Input value for iterations limit = 29 and is less than 30 iteractions")},
        {"iteration limit 1001", "IterationsLimit\n1001\n", 181, "",
         b81("Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions")},
        {"deflection limit 0", "MaxDeflectionLimit\n0\n", 175, b75, b75},
        {"negative deflection limit", "MaxDeflectionLimit\n-5.0\n", 175, b75, b75},
        {"US tolerance too small", "ConvergenceTolerance\n1e-21\n", 165, b65, b65},
        {"US tolerance too large", "ConvergenceTolerance\n0.5\n", 166, b66, b66},
        {"SI tolerance too small", "Units SI\nConvergenceTolerance\n2.5e-22\n", 167, b67, b67},
        {"SI tolerance too large", "Units SI\nConvergenceTolerance\n0.0026\n", 168, b68, b68},
        {"US tolerance 0 is below the US limit", "ConvergenceTolerance\n0\n", 165, b65, b65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Status 165 gives 65 and so "INP00065". The fixed three zeros fit because the error
        // numbers used here all have two digits.
        const std::string code = "INP000" + std::to_string(c.status - 100);
        // The option line after the failing one stays unread.
        EXPECT_EQ(testing::read_input_only(options_after(c.lines + "UseLRFD YES\n")), c.status);
        EXPECT_EQ(msg().contents(), kMsgHead + c.msg);
        // The report holds nothing but the block and the closing lines, in that order.
        EXPECT_EQ(report().contents(), c.report + ended(code));
        // The option line after the bad value would have set this flag, so false shows that
        // reading stopped at the error.
        EXPECT_FALSE(model().options.b_UseLRFD);
    }
}

// The word that fails is on the line after the option, yet the block quotes the option line. The
// four words therefore produce the same text.
TEST(ReadOptions, UnknownInteractionCodeIsInputError99QuotingTheOptionLine) {
    std::string quoted = "ComputeInteraction YES";
    // The quoted line is filled with blanks to 256 characters: 22 characters of text and 234
    // blanks.
    quoted.resize(256, ' ');
    const std::string block = "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n" +
                              quoted + "\n\n\n";
    // The words cover a blank inside the name, another letter case, a letter attached to a valid
    // name, and the number in place of the name. "ACI318 design code" is accepted above, so it is
    // the first word that has to match completely.
    for (const char* word : {"ACI 318", "aashto", "Eurocode2X", "1"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(testing::read_input_only(options_after("ComputeInteraction YES\n" + std::string(word) + "\n")), 199);
        // Only the report has the line naming the interaction code option and the closing lines.
        // The message file gets the progress lines and the block.
        EXPECT_EQ(report().contents(),
                  "INPUT ERROR - Unrecognized command for interaction code option\n" + block + ended("INP00099"));
        EXPECT_EQ(msg().contents(), kMsgHead + block);
    }
}

// Each value left out is caught by the same range check that a bad input value would meet, since 0
// is outside every range tested here.
TEST(ReadOptions, ControlsLeftOutAreCheckedAtEndOptions) {
    // First call of the process: what the file leaves out is still 0.
    struct Case {
        const char* name;
        std::string options;
        int status;
        std::string problem;  // a line the report must hold
    };
    // The pieces allow each case to drop exactly one control. The convergence tolerance is in none
    // of them, and the last read of the test passes without it, so it is not among the controls
    // checked at END OPTIONS.
    const std::string incr = "NumberPileIncrements\n100\n";
    const std::string iter = "IterationsLimit\n100\n";
    const std::string defl = "MaxDeflectionLimit\n100\n";
    const std::string units = "Units SI\n";
    const std::string type = "ComputeEIOnly YES\n";
    // With no controls at all the error is the one for the increments, so that check comes before
    // the others. "NumberPileIncrements 100" on one line does not match the keyword; its 100 is
    // not used and the count stays 0. Missing units and missing analysis type both return 133 and
    // differ only in the problem line.
    const Case cases[] = {
        {"no increments", iter + defl + units + type, 155, "Problem:  The number of pile increments is less than 40.\n"},
        {"no iteration limit", incr + defl + units + type, 181,
         "Problem: Input value for iterations limit = 0 and is less than 30 iteractions\n"},
        {"no deflection limit", incr + iter + units + type, 175,
         "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.\n"},
        {"no units", incr + iter + defl + type, 133, "Problem:  Invalid units code 0.\n"},
        {"no analysis type", incr + iter + defl + units, 133, "Problem:  Invalid analysis type code 0.\n"},
        {"value on its option line is not a value", "NumberPileIncrements 100\n" + iter + defl + units + type, 155,
         "Problem:  The number of pile increments is less than 40.\n"},
        {"nothing at all", "", 155, "Problem:  The number of pile increments is less than 40.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases depend on every read starting from zeros: the first case reads an iteration
        // limit of 100, and the second still expects the report to say 0.
        EXPECT_EQ(testing::read_input_only(file("OPTIONS\n" + c.options + "END OPTIONS\nTIP SHEAR\n0\n")), c.status);
        EXPECT_NE(report().contents().find(c.problem), std::string::npos) << report().contents();
        EXPECT_EQ(model().tip_shear.i_Number_of_TipShear_Points, 0);
    }
    // All five pieces together pass, which shows that the failures above come from the missing
    // piece and not from the text they share.
    EXPECT_EQ(testing::read_input_only(file("OPTIONS\n" + incr + iter + defl + units + type + "END OPTIONS\n")), 0);
}

TEST(ReadOptions, ValuesOfAnEarlierCallStillPass) {
    // The second read builds on what this one leaves in the model, so a failure here ends the
    // test.
    ASSERT_EQ(testing::read_input_only(options_after("")), 0);
    // A second call whose options give only the unit system.
    EXPECT_EQ(testing::read_into_current_model(file("OPTIONS\nUnits SI\nEND OPTIONS\n")), 0) << report().contents();
    const Model& m = model();
    EXPECT_EQ(m.units.IUNITS, 2);
    // The second read has no ComputeEIOnly line. The 3 comes from the first read, and so do the
    // increments and both limits below, which satisfy the checks at END OPTIONS.
    EXPECT_EQ(m.options.i_Analysis_Type, 3);
    EXPECT_EQ(m.pile.i_Number_of_Increments, 100);
    EXPECT_EQ(m.options.i_Iterations_Limit, 100);
    EXPECT_EQ(m.options.rd_Max_Deflection_Limit, 100.0);
}

TEST(ReadOptions, UnreadableValueOrEndOfFileIsInputError34) {
    struct Case {
        const char* name;
        // Full text instead of a body for file(), because two of the cases must end without END.
        std::string text;
        std::string problem;
    };
    // "100.0" is refused for an integer value and not cut to 100. An input that ends where an
    // option line is due and one that ends where a value is due give the same message.
    const Case cases[] = {
        {"word for a number", "QORELP10\nOPTIONS\nNumberPileIncrements\nabc\nEND OPTIONS\nEND\n", "abc"},
        {"real in an integer field", "QORELP10\nOPTIONS\nIterationsLimit\n100.0\nEND OPTIONS\nEND\n", "100.0"},
        {"file ends inside the section", "QORELP10\nOPTIONS\nUnits SI\n", "end of file reached before END"},
        {"file ends before the value", "QORELP10\nOPTIONS\nMaxDeflectionLimit\n", "end of file reached before END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing::read_input_only(c.text), 134);
        // The four cases share status 134, so only this text tells an unreadable value from an
        // early end of the file.
        EXPECT_NE(report().contents().find(c.problem), std::string::npos) << report().contents();
    }
}


// A complete pile run (elastic pipe in soft clay, one load case) whose OPTIONS
// section holds `options`: what the run reports about option lines it ignored.
std::string pipe_run(const std::string& options) {
    // The caller's lines come first in the section and have to bring the Units line, which the
    // fixed lines lack. Without a valid one the run stops with status 133.
    return "QORELP10\nTITLE\nIgnored option lines\n\n\n\n\nOPTIONS\n" + options +
           "ComputeEIOnly NO\nUseLRFD NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\n"
           "ConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n"
           "SOIL LAYERS\n1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"
           "LOADING\n1\n1, 1, 20000.0, 0.0, 50000.0, 1\nEND\n";
}

std::string many_unknown_lines(int n) {
    std::string lines;
    // Numbering starts at 1 so that the report shows which lines were kept. With n = 101 there is
    // one line more than the 100 that are quoted.
    for (int k = 1; k <= n; ++k) lines += "unknown " + std::to_string(k) + "\n";
    return lines;
}

const std::string kIgnoredHeading = "**** Warning - Option Line Ignored ****";

TEST(ReadOptions, IgnoredOptionLinesAreQuotedInTheWarningSummary) {
    struct Case {
        const char* name;
        std::string options;
        // The cases expect 0 for a run without ignored lines, -301 for a run that ended normally
        // with some, and 133 when the misspelt units line leaves no unit system. The warning is
        // printed in that last case too.
        int value;                          // what ZUV returns
        std::vector<std::string> report;    // lines, in this order, of the report
    };
    // "Loading Cyclic" does not match, so the reader does not expect a value and takes the 100
    // below it as another option line. That is why the first case counts 2 warnings.
    const Case cases[] = {
        {"cyclic loading in other case: static curves, the line and its value quoted",
         "Units USCS\nLoading Cyclic\n100\n", -301,
         {" - Static loading specified", "The following warning was reported 2 times", kIgnoredHeading,
          "     \"Loading Cyclic\"", "     \"100\"", "The analysis ended normally. "}},
        {"units line misspelt: no unit system, and the line is quoted", "Unit USCS\n", 133,
         {"Problem:  Invalid units code 0.", "The following warning was reported 1 times", kIgnoredHeading,
          "     \"Unit USCS\""}},
        {"a misspelt line beside the right one", "Unit USCS\nUnits USCS\n", -301,
         {"The following warning was reported 1 times", kIgnoredHeading, "     \"Unit USCS\"",
          "The analysis ended normally. "}},
        {"a leading blank and a tab are part of the quoted line", " Units USCS\nUnits USCS\nLoading\tSTATIC\n", -301,
         {"The following warning was reported 2 times", "     \" Units USCS\"", "     \"Loading\tSTATIC\""}},
        {"more ignored lines than are kept: all counted, the first ones quoted", "Units USCS\n" + many_unknown_lines(101),
         -301,
         {"The following warning was reported 101 times", "     \"unknown 1\"", "     \"unknown 100\"",
          "     (only the first 100 ignored lines are quoted)", "The analysis ended normally. "}},
        {"empty lines and trailing blanks are not ignored option lines", "\nUnits USCS   \n\nLoading STATIC\n", 0,
         {" - Static loading specified", "The analysis ended normally. "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::RunResult r = testing::run_input(pipe_run(c.options));
        EXPECT_EQ(r.value, c.value) << r.report;
        std::size_t at = 0;
        for (const std::string& line : c.report) {
            // The newlines on both sides force a match of a whole line. The position found is that
            // of the leading newline, so the next search can use the trailing newline as its own
            // start and find a line directly below. ASSERT stops here because a failed search
            // leaves no position to go on from.
            at = r.report.find("\n" + line + "\n", at);
            ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << r.report;
        }
        // Ties the heading to the return value: it must be absent when the run returns 0 and
        // present for -301 and for 133.
        EXPECT_EQ(r.report.find(kIgnoredHeading) != std::string::npos, c.value != 0);
    }
}

TEST(ReadOptions, IgnoredLinesOfAnEarlierCallAreNotQuotedAgain) {
    // The second input is run on its own and again after the first one. Both inputs have one
    // ignored line, so lines left over from the first would change the count and the quotes.
    const auto r = testing::run_alone_and_after(pipe_run("Units USCS\nLoading Cyclic\n"), pipe_run("Unit USCS\nUnits USCS\n"));
    EXPECT_EQ(r.after.value, -301);
    // The date line is removed because it may differ between two otherwise equal runs.
    EXPECT_EQ(testing::without_date_line(r.after.report), testing::without_date_line(r.alone.report));
    EXPECT_EQ(r.after.report.find("Loading Cyclic"), std::string::npos);
}

}  // namespace
}  // namespace qorel
