// The error catalogue: each kind of block written byte for byte as its site
// writes it (header forms, channel order, texts that differ per file, stops,
// data-dependent tails), with the decimal point and the decimal comma; and the
// consistency of the entries' numbers, run codes and statuses, and the warning
// codes a raise records.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/input_errors.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"

namespace qorel {
namespace {

// One expected outcome of a raise. The test compares the whole content of each file, so an extra
// or lost newline fails the row, and an empty msg or report means that this file must receive
// nothing.
struct BlockCase {
    const char* name;
    // Held as a callable because the rows raise in different ways (Raise_Error, Input_Error_Count,
    // Input_Error_Unreadable). Building the table raises nothing; the test calls it once for each
    // decimal setting, after it has reset the model and put both files in memory.
    std::function<void()> raise;
    std::string msg;             // message file, decimal point
    std::string report;          // report, decimal point
    // The two comma texts fall back separately. The row of No. 46 gives only report_comma, because
    // its one real number goes to the report alone and its message-file text is the same in both
    // settings.
    std::string msg_comma;       // with the decimal comma ("" when as msg)
    std::string report_comma;    // with the decimal comma ("" when as report)
    // The run status after the raise, the same in both decimal settings: 100 + n for an input
    // error (No. 42 gives 142), 200 + n for a runtime error (No. 20 gives 220), 999 for the
    // internal failure, and 0 for the slope note, which leaves the run status alone.
    int status;
};

// The line of the stop, up to the run code that each row appends. It brings two newlines of its
// own, so after a block that ends in an empty line the report holds four newlines in a row. This
// text and the ones below must stay above kCases: objects of one source file are initialized in
// the order of their definitions, and the rows copy these strings.
const std::string kEnded = "\n\nQorel ended prematurely due to input error number ";

// An input data error of one Problem and one Solution line (No. 42 to 45): the
// block to the message file, then to the report with the line of the stop.
BlockCase problem_solution_case(const char* name, std::function<void()> raise, int n, const std::string& problem,
                                const std::string& solution) {
    // The expected text is put together here independently of the catalogue, so a change of
    // wording or spacing in an entry shows up as a difference. A value such as "-12.7 mm" reaches
    // the raise as finished text, not as a number, and so keeps its period with the decimal comma
    // too.
    const std::string block = "\n\n**** Input Data Error No. " + std::to_string(n) + " ****\n\nProblem:  " + problem +
                              "\nSolution: " + solution + "\n\n";
    // The three zeros fill the run code to five digits for a number of two digits only: 42 gives
    // INP00042 and status 142. A number of one or three digits would need another fill. The empty
    // comma texts make the test expect the same block in both decimal settings.
    return {name, std::move(raise), block, block + kEnded + "INP000" + std::to_string(n) + "\n", "", "", 100 + n};
}

// Shared by both rows of No. 42: the two entries differ in their problem line and give the same
// solution.
const std::string kLayerDepths = "Correct the depths of the soil layers in the input data.";
// Shared by the rows of No. 44. The solution names deflection and rotation together, so it is the
// same whichever of the two was zero, and whichever length unit the problem line shows.
const std::string kStiffnessDisplacements = "Give a maximum pile-head deflection and rotation other than zero in FOUNDATION STIFFNESS.";
// Shared by the rows of No. 45, where it is the problem line and the solution is what differs. The
// section number in it comes from the argument 2 of each raise, so these two must be changed
// together.
const std::string kNoThrustLevel = "There is no axial thrust level for the bending stiffness of section 2.";

// Each row stands for a form of block: its header, the files it goes to, its number fields, its
// stop or its tail. The order of the rows has no effect on the result, since the model is reset
// before each raise. An entry with a form not yet listed needs a row here, because the other tests
// do not compare whole texts.
const BlockCase kCases[] = {
    problem_solution_case(
        "No. 42, the first layer without thickness",
        [] { Raise_Error(ErrorId::InpSoilLayerWithoutThickness); }, 42,
        "Soil layer 1 has its bottom at or above its top.", kLayerDepths),
    problem_solution_case(
        "No. 42, a layer ending above the bottom of the layer above",
        [] { Raise_Error(ErrorId::InpSoilLayerAboveLayerBottom, {3, 2}); }, 42,
        "Soil layer 3 ends at or above the bottom of soil layer 2.", kLayerDepths),
    problem_solution_case(
        "No. 43, a section value not above zero",
        [] { Raise_Error(ErrorId::InpSectionValueNotPositive, {2, "wall thickness", "-12.7 mm"}); },
        43, "Section 2 has a wall thickness of -12.7 mm, which must be greater than zero.",
        "Correct the properties of section 2 in the input data."),
    problem_solution_case(
        "No. 44, zero stiffness-matrix deflection, US customary",
        [] { Raise_Error(ErrorId::InpStiffnessZeroDeflection, {"in"}); },
        44, "The pile-head stiffness matrix is to be computed from a maximum pile-head deflection (in) of zero.",
        kStiffnessDisplacements),
    problem_solution_case(
        "No. 44, zero stiffness-matrix deflection, SI",
        [] { Raise_Error(ErrorId::InpStiffnessZeroDeflection, {"m"}); },
        44, "The pile-head stiffness matrix is to be computed from a maximum pile-head deflection (m) of zero.",
        kStiffnessDisplacements),
    problem_solution_case(
        "No. 44, zero stiffness-matrix rotation",
        [] { Raise_Error(ErrorId::InpStiffnessZeroRotation); },
        44, "The pile-head stiffness matrix is to be computed from a maximum pile-head rotation (radians) of zero.",
        kStiffnessDisplacements),
    problem_solution_case(
        "No. 45, kept levels of a lateral run",
        [] { Raise_Error(ErrorId::InpThrustLevelsKeptLateral, {2}); },
        45, kNoThrustLevel, "Use ComputeInteraction NO, so that the thrust levels are taken from the axial loads of the load cases."),
    problem_solution_case(
        "No. 45, kept levels of a bending-stiffness-only run",
        [] { Raise_Error(ErrorId::InpThrustLevelsKeptStiffnessOnly, {2}); },
        45, kNoThrustLevel, "Use ComputeInteraction NO, so that the thrust levels are taken from AXIAL THRUST LOADING."),
    problem_solution_case(
        "No. 45, a lateral run without load case",
        [] { Raise_Error(ErrorId::InpThrustLevelsNoLoadCase, {2}); },
        45, kNoThrustLevel, "Give at least one pile-head load case, whose axial load sets the thrust level."),
    problem_solution_case(
        "No. 45, a bending-stiffness-only run without thrust",
        [] { Raise_Error(ErrorId::InpThrustLevelsNoThrust, {2}); }, 45,
        kNoThrustLevel, "Give at least one axial thrust in AXIAL THRUST LOADING."),
    {"count over its limit: one argument in two lines",
     [] { Input_Error_Count("soil layers", 41, 40); },
     "\n\n**** Input Data Error No. 32 ****\n\nProblem:  Number of soil layers is 41, more than the limit of 40.\n"
     "Solution: Reduce the number of soil layers in the input data.\n\n",
     "\n\n**** Input Data Error No. 32 ****\n\nProblem:  Number of soil layers is 41, more than the limit of 40.\n"
     "Solution: Reduce the number of soil layers in the input data.\n\n" +
         kEnded + "INP00032\n",
     "", "", 132},
    {"unreadable empty record: no quoted line",
     [] { Input_Error_Unreadable("the pile length", "", false); },
     "\n\n**** Input Data Error No. 34 ****\n\nProblem:  Unable to read the pile length from input line: \n"
     "Solution: Correct the input data file.\n\n",
     "\n\n**** Input Data Error No. 34 ****\n\nProblem:  Unable to read the pile length from input line: \n"
     "Solution: Correct the input data file.\n\n" +
         kEnded + "INP00034\n",
     "", "", 134},
    {"unreadable at the end of the file",
     [] { Input_Error_Unreadable("the pile length", "", true); },
     "\n\n**** Input Data Error No. 34 ****\n\nProblem:  Unable to read the pile length from input line: \n"
     "end of file reached before END\nSolution: Correct the input data file.\n\n",
     "\n\n**** Input Data Error No. 34 ****\n\nProblem:  Unable to read the pile length from input line: \n"
     "end of file reached before END\nSolution: Correct the input data file.\n\n" +
         kEnded + "INP00034\n",
     "", "", 134},
    {"empty input file: message-file text, then the report's own text after the stop line",
     [] { Raise_Error(ErrorId::InpEmptyFileMessage); },
     "\n\n**** Input Data Error No. 25 ****\n\nSize of the input data file is 0 bytes. No analysis could be performed.\n\n",
     kEnded + "INP00025\n\n**** Input Data Error No. 25 ****\n\nLength of input file is 0 bytes. No analysis can be performed.\n",
     "", "", 125},
    {"header without empty lines before it, report after the message file",
     [] { Raise_Error(ErrorId::InpApiSandZeroFriction, {3}); },
     "**** Input Data Error No. 1 ****\n\nAn error was detected in the input data when computing a p-y.\n"
     "curve using the API sand criteria for layer 3.\n\nProblem:  A zero was input for the friction angle for sand.\n\n"
     "Solution:  Check the friction angle values and revise the \ndata to correct this problem.\n\n",
     "**** Input Data Error No. 1 ****\n\nAn error was detected in the input data when computing a p-y.\n"
     "curve using the API sand criteria for layer 3.\n\nProblem:  A zero was input for the friction angle for sand.\n\n"
     "Solution:  Check the friction angle values and revise the \ndata to correct this problem.\n\n" +
         kEnded + "INP00001\n",
     "", "", 101},
    {"integer field of ten, no trailing empty line",
     [] { Raise_Error(ErrorId::InpLayeringZeroFrictionSilt, {4}); },
     "**** Input Data Error No. 10 ****\n\nProblem:  A negative or zero value was input for the friction angle for a silt.\n"
     "          Layer =          4\n\nSolution:  Please revise and correct the input data. \n"
     "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n",
     "**** Input Data Error No. 10 ****\n\nProblem:  A negative or zero value was input for the friction angle for a silt.\n"
     "          Layer =          4\n\nSolution:  Please revise and correct the input data. \n"
     "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n" +
         kEnded + "INP00010\n",
     "", "", 110},
    {"reals in fixed 0.2 in a note of its own, report first",
     [] { Raise_Error(ErrorId::InpSlopeAboveFrictionNote, {2, 31.0, 30.5}); },
     "In this case, for layer 2 the ground slope angle is 31.00 degrees \nand is greater than the friction angle of 30.50 degrees. \n\n"
     "The friction angle of this soil must be higher than the ground slope angle in order to run.\n",
     "In this case, for layer 2 the ground slope angle is 31.00 degrees \nand is greater than the friction angle of 30.50 degrees. \n\n"
     "The friction angle of this soil must be higher than the ground slope angle in order to run.\n",
     "In this case, for layer 2 the ground slope angle is 31,00 degrees \nand is greater than the friction angle of 30,50 degrees. \n\n"
     "The friction angle of this soil must be higher than the ground slope angle in order to run.\n",
     "In this case, for layer 2 the ground slope angle is 31,00 degrees \nand is greater than the friction angle of 30,50 degrees. \n\n"
     "The friction angle of this soil must be higher than the ground slope angle in order to run.\n",
     0},
    {"one line that differs between the files",
     [] { Raise_Error(ErrorId::InpSoftClayZeroCohesion); },
     "**** Input Data Error No. 12 ****\n\nAn error was detected that is related to an incompatibility between the input \n"
     "data defining soil layering and soil shear strength values when computing a \n"
     "p-y curve using the Matlock soft clay criteria.\n\n"
     "Problem:  A negative or zero value of cohesion was input for a soft clay soil.\n\n"
     "Solution:  Please check the depth values for soil layering and soil shear \nstrength values and revise the input data.\n\n",
     "**** Input Data Error No. 12 ****\n\nAn error was detected that is related to an incompatibility between the input \n"
     "data defining soil layering and soil shear strength values when computing a \n"
     "p-y curve using the soft clay criteria.\n\n"
     "Problem:  A negative or zero value of cohesion was input for a soft clay soil.\n\n"
     "Solution:  Please check the depth values for soil layering and soil shear \nstrength values and revise the input data.\n\n" +
         kEnded + "INP00012\n",
     "", "", 112},
    {"five-star input error header, reals in fixed 0.3, status only, report first",
     [] {
         // The arguments fill the text in order: layer, top, bottom, node depth. Reals get three
         // decimals, so 250.5 is written 250.500 or 250,500. The comma in front of each value is
         // fixed text and stays in both settings, which is why 120.0 reads ",120.000" and then
         // ",120,000". The status becomes 183, but no line of the stop follows the block.
         Raise_Error(ErrorId::InpMassRockPoissonOutOfRange, {2, 120.0, 240.0, 250.5});
     },
     "\n\n***** Input Error No. 83 *****\n\nThe nodal point depth is out-of-range for Poisson's ratio for layer 2.\n\n"
     "Top depth of layer         = ,120.000\nBottom depth of layer      = ,240.000\nNodal point depth of layer = ,250.500\n"
     "Please revise the input data for this layer.\n\n",
     "\n\n***** Input Error No. 83 *****\n\nThe nodal point depth is out-of-range for Poisson's ratio for layer 2.\n\n"
     "Top depth of layer         = ,120.000\nBottom depth of layer      = ,240.000\nNodal point depth of layer = ,250.500\n"
     "Please revise the input data for this layer.\n\n",
     "\n\n***** Input Error No. 83 *****\n\nThe nodal point depth is out-of-range for Poisson's ratio for layer 2.\n\n"
     "Top depth of layer         = ,120,000\nBottom depth of layer      = ,240,000\nNodal point depth of layer = ,250,500\n"
     "Please revise the input data for this layer.\n\n",
     "\n\n***** Input Error No. 83 *****\n\nThe nodal point depth is out-of-range for Poisson's ratio for layer 2.\n\n"
     "Top depth of layer         = ,120,000\nBottom depth of layer      = ,240,000\nNodal point depth of layer = ,250,500\n"
     "Please revise the input data for this layer.\n\n",
     183},
    // massive rock, the depth range of Poisson's ratio without thickness
    {"No. 84, five-star header, status only, report first",
     [] {
         // Equal depths are the edge of "less than or equal to zero": the range has a thickness of
         // exactly 0. The block has no node depth, and unlike No. 83 it has an empty line between
         // the last depth and the closing sentence.
         Raise_Error(ErrorId::InpMassRockPoissonThickness, {2, 120.0, 120.0});
     },
     "\n\n***** Input Error No. 84 *****\n\nThe depth range for Poisson's ratio is less than or equal to zero for layer 2.\n\n"
     "Top depth of layer         = ,120.000\nBottom depth of layer      = ,120.000\n\n"
     "Please revise the input data for this layer.\n\n",
     "\n\n***** Input Error No. 84 *****\n\nThe depth range for Poisson's ratio is less than or equal to zero for layer 2.\n\n"
     "Top depth of layer         = ,120.000\nBottom depth of layer      = ,120.000\n\n"
     "Please revise the input data for this layer.\n\n",
     "\n\n***** Input Error No. 84 *****\n\nThe depth range for Poisson's ratio is less than or equal to zero for layer 2.\n\n"
     "Top depth of layer         = ,120,000\nBottom depth of layer      = ,120,000\n\n"
     "Please revise the input data for this layer.\n\n",
     "\n\n***** Input Error No. 84 *****\n\nThe depth range for Poisson's ratio is less than or equal to zero for layer 2.\n\n"
     "Top depth of layer         = ,120,000\nBottom depth of layer      = ,120,000\n\n"
     "Please revise the input data for this layer.\n\n",
     184},
    // massive rock, the node outside the depth range of the rock mass modulus
    {"No. 87, five-star header, status only, report first",
     [] {
         // The same arguments as for No. 83, on purpose comparable: the two blocks differ only in
         // the number and in the name of the quantity, so a mix-up of the two entries shows in the
         // text and in the status, 187 against 183.
         Raise_Error(ErrorId::InpMassRockModulusOutOfRange, {2, 120.0, 240.0, 250.5});
     },
     "\n\n***** Input Error No. 87 *****\n\nThe nodal point depth is out-of-range for rock mass modulus for layer 2.\n\n"
     "Top depth of layer         = ,120.000\nBottom depth of layer      = ,240.000\nNodal point depth of layer = ,250.500\n"
     "Please revise the input data for this layer.\n\n",
     "\n\n***** Input Error No. 87 *****\n\nThe nodal point depth is out-of-range for rock mass modulus for layer 2.\n\n"
     "Top depth of layer         = ,120.000\nBottom depth of layer      = ,240.000\nNodal point depth of layer = ,250.500\n"
     "Please revise the input data for this layer.\n\n",
     "\n\n***** Input Error No. 87 *****\n\nThe nodal point depth is out-of-range for rock mass modulus for layer 2.\n\n"
     "Top depth of layer         = ,120,000\nBottom depth of layer      = ,240,000\nNodal point depth of layer = ,250,500\n"
     "Please revise the input data for this layer.\n\n",
     "\n\n***** Input Error No. 87 *****\n\nThe nodal point depth is out-of-range for rock mass modulus for layer 2.\n\n"
     "Top depth of layer         = ,120,000\nBottom depth of layer      = ,240,000\nNodal point depth of layer = ,250,500\n"
     "Please revise the input data for this layer.\n\n",
     187},
    // massive rock, the depth range of the rock mass modulus without thickness
    {"No. 88, five-star header, status only, report first",
     [] {
         // Another layer and a depth with a fraction than in No. 84, so that text fixed in the
         // entry could not pass for the arguments. 240.5 is written 240.500, or 240,500 with the
         // decimal comma.
         Raise_Error(ErrorId::InpMassRockModulusThickness, {3, 240.5, 240.5});
     },
     "\n\n***** Input Error No. 88 *****\n\nThe depth range for rock mass modulus is less than or equal to zero for layer 3.\n\n"
     "Top depth of layer         = ,240.500\nBottom depth of layer      = ,240.500\n\n"
     "Please revise the input data for this layer.\n\n",
     "\n\n***** Input Error No. 88 *****\n\nThe depth range for rock mass modulus is less than or equal to zero for layer 3.\n\n"
     "Top depth of layer         = ,240.500\nBottom depth of layer      = ,240.500\n\n"
     "Please revise the input data for this layer.\n\n",
     "\n\n***** Input Error No. 88 *****\n\nThe depth range for rock mass modulus is less than or equal to zero for layer 3.\n\n"
     "Top depth of layer         = ,240,500\nBottom depth of layer      = ,240,500\n\n"
     "Please revise the input data for this layer.\n\n",
     "\n\n***** Input Error No. 88 *****\n\nThe depth range for rock mass modulus is less than or equal to zero for layer 3.\n\n"
     "Top depth of layer         = ,240,500\nBottom depth of layer      = ,240,500\n\n"
     "Please revise the input data for this layer.\n\n",
     188},
    {"five-star input data error header, report only",
     [] { Raise_Error(ErrorId::InpLrfdFactorsZero, {7}); }, "",
     "\n\n***** Input Data Error No. 72 *****\n\nAll input load factors for LRFD analysis are zero.\n\n"
     "The number of the LRFD load combination in error is 7\n\n\n" +
         kEnded + "INP00072\n",
     "", "", 172},
    {"runtime error to the message file only, text without its final period",
     [] { Raise_Error(ErrorId::RunMessageNameCorrupted); },
     "\n\n**** Runtime Error No. 6 ****\n\nName of runtime message file is corrupted\n", "", "", "", 206},
    {"stop before the block",
     [] { Raise_Error(ErrorId::RunWeakRockLayerEqual); },
     "**** Runtime Error No. 20 ****\n\nProblem:  The top and bottom elevations for weak rock layer are equal.\n"
     "Solution: Correct the input data for elevations defining weak rock layer.\n\n",
     "**** Runtime Error No. 20 ****\n\nProblem:  The top and bottom elevations for weak rock layer are equal.\n"
     "Solution: Correct the input data for elevations defining weak rock layer.\n\n",
     "", "", 220},
    {"data-dependent tail in the report only",
     [] {
         // The tail is written by the caller after the lines of the entry. The check inside fails
         // if it is called for the message file; that it is called at all is proved by the
         // expected report. The field of 8 with 2 decimals sets 1.5 as four blanks and "1.50",
         // which after the blank of "Pu = " makes five blanks. The decimal sign follows the
         // setting of the channel, so the tail reads 1,50 with the comma.
         Raise_Error(ErrorId::RunCementedSiltCurve, {}, [](Channel& ch, bool to_report) {
             EXPECT_TRUE(to_report);
             ch.text("Pu = ").fixed(1.5, 8, 2).end_line();
         });
     },
     "\n\n**** Runtime Error No. 46 ****\n\n"
     "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
     "Solution: Check the input data for the cemented c-phi soil layers.\n\n",
     "\n\n**** Runtime Error No. 46 ****\n\n"
     "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
     "Solution: Check the input data for the cemented c-phi soil layers.\n\nPu =     1.50\n",
     "",
     "\n\n**** Runtime Error No. 46 ****\n\n"
     "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
     "Solution: Check the input data for the cemented c-phi soil layers.\n\nPu =     1,50\n",
     246},
    {"header with a leading blank, run code of another number",
     [] { Raise_Error(ErrorId::RunInterfaceNotFound, {}, [](Channel& ch, bool) { ch.line("X = 12"); }); }, "",
     "\n\n ***** Runtime Error No. 30 *****\n\nX = 12\n", "", "", 230},
    // soft clay, the limiting modulus below 1e-5 y50 not a number
    {"No. 33, report only, status only",
     [] { Raise_Error(ErrorId::RunSoftClayDefaultNotANumber, {17}); }, "",
     "**** Runtime Error No. 33 ****\n\n"
     "The default value of soil modulus computed in soft clay is not-a-number for node number 17\n\n"
     "This problem is usually due to a required soil property or a y-multiplier equal to zero.\n",
     "", "", 233},
    {"header with the period after the number",
     [] { Raise_Error(ErrorId::RunSoftClayJComputedNotANumber, {17}); }, "",
     "**** Runtime Error No 36. ****\n\n"
     "The computed value of soil modulus computed in API soft clay is not-a-number for node number 17\n\n"
     "This problem is usually due to a required soil property or a y-multiplier equal to zero.\n",
     "", "", 236},
    {"upper-case header, status only",
     [] {
         // The capitals of this header are the reason why the header check in the next test also
         // looks for "NO. ". The block goes to the report alone and sets status 244 without a line
         // of the stop.
         Raise_Error(ErrorId::RunRebarLayoutWidthNotPositive);
     },
     "",
     "**** RUNTIME ERROR NO. 44 ****\n\nProblem:  Computed width of rebar layout is less than or equal to zero.\n"
     "Solution: Correct pile geometry data.\n\n",
     "", "", 244},
    {"internal failure",
     [] { Raise_Error(ErrorId::RunInternalFailure, {"table XNode index 0 outside 1..501"}); },
     "\n\n**** Internal Error (RUN00999) ****\n\nProblem:  table XNode index 0 outside 1..501.\n"
     "Solution: Please report this failure together with the input data file.\n\n",
     "\n\n**** Internal Error (RUN00999) ****\n\nProblem:  table XNode index 0 outside 1..501.\n"
     "Solution: Please report this failure together with the input data file.\n\n",
     "", "", 999},
};

// Raises every row twice, with the decimal point and then the comma, and compares both files and
// the status. The raise has to return to its caller for this to work: a stop is seen here as a run
// status, not as the end of the program.
TEST(ErrorCatalogue, BlocksAreWrittenByteForByte) {
    for (const BlockCase& c : kCases) {
        for (bool comma : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (comma ? ", decimal comma" : ", decimal point"));
            // Clears the status left by the row before. Without it the slope note, which expects
            // 0, would still see the 110 of the row above it.
            reset_model();
            // Both files must be in memory before the raise, since contents() is read afterwards
            // and compared as a whole. Text left from an earlier pass would fail the comparison.
            report().to_memory();
            msg().to_memory();
            // Each channel formats its own numbers, so both need the setting. It is given in each
            // pass, also when it is false, because the pass before may have switched the comma on.
            report().set_decimal_comma(comma);
            msg().set_decimal_comma(comma);
            c.raise();
            // An empty comma text stands for "same as with the point". A row therefore can't ask
            // for text with the point and an empty file with the comma.
            EXPECT_EQ(msg().contents(), comma && !c.msg_comma.empty() ? c.msg_comma : c.msg);
            EXPECT_EQ(report().contents(), comma && !c.report_comma.empty() ? c.report_comma : c.report);
            EXPECT_EQ(model().status.i_Run_Status, c.status);
        }
    }
}

// Checks every entry of the catalogue against the numbering rules, using only its fields and
// raising nothing. The entries that depart from a rule are named by id inside the check concerned,
// so a new entry with an unusual header, run code or status has to be added there.
TEST(ErrorCatalogue, EntriesAgreeWithTheirHeadersAndStops) {
    EXPECT_TRUE(error_templates_valid());
    for (const ErrorEntry& e : error_catalogue()) {
        SCOPED_TRACE(static_cast<int>(e.id));
        // Compares addresses, not values: the lookup has to return the element of the catalogue
        // itself. This also catches two rows with the same id, because the lookup can give only
        // one of them and the other fails.
        EXPECT_EQ(&error_entry(e.id), &e);
        // the channels of the entry have their text, the others none
        const bool to_msg = e.channels != ErrorChannels::Report;
        // Each flag excludes only the value that names the other file alone. A value for both
        // files, in whichever order they are written, sets both flags.
        const bool to_report = e.channels != ErrorChannels::Msg;
        // An equality works both ways: a file the entry writes to must have lines, and lines kept
        // for a file it does not write to fail as well.
        EXPECT_EQ(!e.msg_lines.empty(), to_msg);
        EXPECT_EQ(!e.report_lines.empty(), to_report);
        // a numbered header names the entry's number
        // (the one-line "INPUT ERROR - ..." blocks of No. 95 carry no header)
        const bool unheaded = e.id == ErrorId::InpRebarOptionUnrecognized || e.id == ErrorId::InpStrandOutOfOrder ||
                              e.id == ErrorId::InpStrandInputUnrecognized || e.id == ErrorId::RunStiffnessIterationLimit || e.id == ErrorId::RunInterfaceLost ||
                              e.id == ErrorId::RunMassRockInterfaceLost;
        // Left out are entries without a number, warnings, the blocks listed above, and the
        // internal failure, whose header shows its code in brackets instead of "No.".
        if (e.number > 0 && e.kind != ErrorKind::Internal && e.kind != ErrorKind::Warning && !unheaded) {
            // The searches below include the character after the number, so that 4 is not found in
            // "No. 42 ".
            const std::string n = std::to_string(e.number);
            // One hit in either file is enough, as an entry for a single file has no lines for the
            // other. Three spellings count: "No. 45 ", "No 36." with the period after the number,
            // and "NO. 44 " in capitals.
            bool named = false;
            for (auto lines : {e.msg_lines, e.report_lines})
                for (std::string_view l : lines)
                    if (l.find("No. " + n + " ") != std::string_view::npos || l.find("No " + n + ".") != std::string_view::npos ||
                        l.find("NO. " + n + " ") != std::string_view::npos)
                        named = true;
            EXPECT_TRUE(named) << e.number;
        }
        // an error stop carries its run code: INP or RUN and the number, status 100 + n or 200 + n,
        // save the rows that override them
        auto code_of = [](std::string prefix, int n) { return prefix + std::string(5 - std::to_string(n).size(), '0') + std::to_string(n); };
        // Every kind other than Input takes the runtime side in the checks below: prefix RUN and a
        // base of 200.
        const bool input = e.kind == ErrorKind::Input;
        // Both stop orders follow the same rule, since the order changes only where the stop
        // falls, not its code. The internal failure is excluded because its status is 999.
        if ((e.stop == ErrorStop::Stop || e.stop == ErrorStop::StopFirst) && e.kind != ErrorKind::Internal) {
            // The status follows the entry's number even where the run code below does not.
            // RunInterfaceNotFound is No. 30 and has status 230, yet its code is RUN00024.
            EXPECT_EQ(e.status, (input ? 100 : 200) + e.number);
            const char* code = e.id == ErrorId::InpWeakRockKrm                                          ? "INP00163"
                               : e.id == ErrorId::InpLoessCycles                                        ? "INP00170"
                               : e.id == ErrorId::RunInterfaceNotFound || e.id == ErrorId::RunMassRockStrengthSearch ? "RUN00024"
                                                                                                         : nullptr;
            // The number is filled with zeros to five digits: 45 becomes "INP" + "000" + "45". The
            // fill length is an unsigned difference, so a number may have five digits at most.
            EXPECT_EQ(e.run_code, code ? std::string(code) : code_of(input ? "INP" : "RUN", e.number));
        }
        // An entry that only sets the status has no run code, and a code given by mistake fails
        // here. Its status still follows the number, as No. 44 gives 244, except for the two
        // pushover limits, whose status is the bare number without the 200.
        if (e.stop == ErrorStop::Status && e.kind != ErrorKind::Internal) {
            EXPECT_TRUE(e.run_code.empty());
            const bool own_status = e.id == ErrorId::RunPushoverIterationLimit || e.id == ErrorId::RunPushoverIterationLimit1000;
            EXPECT_EQ(e.status, own_status ? e.number : (input ? 100 : 200) + e.number);
        }
        // a recorded warning is numbered by its code; nothing else records one
        if (e.recorded_warning) {
            // The rule goes one way: an entry that records a code must be a warning, but a warning
            // may record none, as the rows with nullopt in the next test do.
            EXPECT_EQ(e.kind, ErrorKind::Warning);
            // The code is also the index into i_Warning_Count, so this equality ties the number of
            // the entry to the counter that its raise increases.
            EXPECT_EQ(e.number, static_cast<int>(*e.recorded_warning));
        }
    }
}

// A warning row that names its code records it when raised, once per raise;
// a warning shown only where it arises records nothing.
TEST(ErrorCatalogue, RaisingAWarningRecordsTheCodeItsRowNames) {
    // A warning and the code it should record; nullopt means that the raise must leave all
    // counters at zero.
    struct Case {
        ErrorId id;
        std::optional<WarningCode> code;
    };
    // Several warnings share LiquefiedSandDepth, so each id needs a row of its own: a correct code
    // in one of them says nothing about the others.
    const Case cases[] = {
        {ErrorId::WarnReeseSandFriction, WarningCode::ReeseSandFriction},
        {ErrorId::WarnCurvePointLimit, WarningCode::MPhiPointLimit},
        {ErrorId::WarnLiquefiedSandDepthUS, WarningCode::LiquefiedSandDepth},
        {ErrorId::WarnLiquefiedSandDepthSI, WarningCode::LiquefiedSandDepth},
        {ErrorId::WarnHybridSandDepth, WarningCode::LiquefiedSandDepth},
        {ErrorId::WarnBucklingLoadReduced, WarningCode::BucklingLoadReduced},
        {ErrorId::WarnUnitWeightGenericUnits, std::nullopt},
        {ErrorId::WarnUnitWeightSoilUS, std::nullopt},
        {ErrorId::WarnBalanceReportSI, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        // Counters must start at zero for each case. Without the reset the three rows of
        // LiquefiedSandDepth would add up to 2, 4 and 6.
        reset_model();
        report().to_memory();
        msg().to_memory();
        // One mixed list of reals, texts and integers serves every warning but the curve point
        // limit, which gets its own two integers. Only the counters and the status are checked
        // here, so the wording that results does not matter. The named list keeps its elements
        // alive for both raises.
        const std::initializer_list<ErrorArg> args = {1.0, "in-lb", 2, 3.0, "lb", 4};
        // Two raises tell a count from a mere mark: a code noted only once would leave 1 instead
        // of 2.
        for (int raise = 0; raise < 2; ++raise)
            Raise_Error(c.id, c.id == ErrorId::WarnCurvePointLimit ? std::initializer_list<ErrorArg>{98, 3} : args);
        const auto& w = model().warnings;
        // The sum over all codes finds a warning recorded under a wrong or an additional code.
        // With a total of 2 and 2 under the expected code, nothing can have gone to another one.
        int total = 0;
        // The counters are numbered from 1, like the warning codes, up to and including
        // kMaxWarningCode.
        for (int k = 1; k <= kMaxWarningCode; ++k) total += w.i_Warning_Count(k);
        EXPECT_EQ(total, c.code ? 2 : 0);
        // The code may be read only when the row has one; for nullopt the total of 0 above is the
        // whole check.
        if (c.code) {
            EXPECT_EQ(w.i_Warning_Count(static_cast<int>(*c.code)), 2);
        }
        // A warning must not change the run status, whether it is recorded or not; any other value
        // would turn it into an error of the run.
        EXPECT_EQ(model().status.i_Run_Status, 0);
    }
}

}  // namespace
}  // namespace qorel
