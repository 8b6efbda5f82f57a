// The error catalogue: every numbered block of the engine with its exact lines,
// and the one routine that writes a block and applies its stop.
#include "core/error_catalogue.hpp"

#include <array>
#include <cstddef>

#include "core/format.hpp"
#include "core/internal_error.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

using Lines = std::string_view;

// ---------------------------------------------------------------------------
// Template slots
// ---------------------------------------------------------------------------

struct Slot {
    bool ok = false;
    int arg = 0;
    char format = 0;      // 0 by the argument's kind; i, f, e, r, t, s
    int width = -1;       // -1: none given
    int decimals = -1;    // -1: none given
    std::size_t end = 0;  // index just past '}'
};

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a number at t[i..]; -1 when there is none.
constexpr int read_number(std::string_view t, std::size_t& i) {
    if (i >= t.size() || !is_digit(t[i])) return -1;
    int v = 0;
    while (i < t.size() && is_digit(t[i])) v = v * 10 + (t[i++] - '0');
    return v;
}

// The slot opened by t[open] == '{'.
constexpr Slot parse_slot(std::string_view t, std::size_t open) {
    Slot s;
    std::size_t i = open + 1;
    s.arg = read_number(t, i);
    if (s.arg < 0 || i >= t.size()) return s;
    if (t[i] == ':') {
        ++i;
        if (i >= t.size()) return s;
        s.format = t[i++];
        s.width = read_number(t, i);
        if (i < t.size() && t[i] == '.') {
            ++i;
            s.decimals = read_number(t, i);
            if (s.decimals < 0) return s;
        }
        switch (s.format) {
            case 'i': if (s.decimals >= 0) return s; break;
            case 'f': if (s.decimals < 0) return s; break;
            case 'e': if (s.width < 0 || s.decimals < 0) return s; break;
            case 'r': case 't': if (s.width < 0 || s.decimals >= 0) return s; break;
            case 's': if (s.width >= 0 || s.decimals >= 0) return s; break;
            default: return s;
        }
    }
    if (i >= t.size() || t[i] != '}') return s;
    s.end = i + 1;
    s.ok = true;
    return s;
}

constexpr bool is_tail_line(std::string_view t) { return t == "{tail}"; }

constexpr bool line_valid(std::string_view t) {
    if (is_tail_line(t)) return true;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '}') return false;
        if (t[i] != '{') continue;
        const Slot s = parse_slot(t, i);
        if (!s.ok) return false;
        i = s.end - 1;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The blocks. Each array is one text of a block, line by line, exactly as
// printed: "" is an empty line; trailing blanks are part of the text.
// ---------------------------------------------------------------------------

// --- input data errors of the reader's helpers ---------------------------------

constexpr Lines kInpProblemSolution[] = {"", "", "**** Input Data Error No. {0} ****", "", "Problem:  {1}", "Solution: {2}", ""};
constexpr Lines kInpCountOverLimit[] = {"", "", "**** Input Data Error No. 32 ****", "",
                                        "Problem:  Number of {0} is {1}, more than the limit of {2}.",
                                        "Solution: Reduce the number of {0} in the input data.", ""};
constexpr Lines kInpCodeOutOfRange[] = {"", "", "**** Input Data Error No. 33 ****", "", "Problem:  Invalid {0} code {1}.",
                                        "Solution: Correct the {0} code in the input data.", ""};
constexpr Lines kInpUnreadableRecord[] = {"", "", "**** Input Data Error No. 34 ****", "",
                                          "Problem:  Unable to read {0} from input line: ", "{1}",
                                          "Solution: Correct the input data file.", ""};
constexpr Lines kInpUnreadableEmptyRecord[] = {"", "", "**** Input Data Error No. 34 ****", "",
                                               "Problem:  Unable to read {0} from input line: ",
                                               "Solution: Correct the input data file.", ""};
constexpr Lines kInpNotInputFile[] = {"", "", "**** Input Data Error No. 35 ****", "",
                                      "Problem:  The first line of the input data file is not QORELP10.",
                                      "Solution: Check that the input data file is a Qorel input file.", ""};
constexpr Lines kInpEmptyFileMessage[] = {"", "", "**** Input Data Error No. 25 ****", "",
                                          "Size of the input data file is 0 bytes. No analysis could be performed.", ""};
constexpr Lines kInpEmptyFileReport[] = {"", "**** Input Data Error No. 25 ****", "",
                                         "Length of input file is 0 bytes. No analysis can be performed."};
constexpr Lines kInpEndedPrematurely[] = {"", "", "Qorel ended prematurely due to input error number {0}"};

// --- input data errors of the soil models ---------------------------------------

constexpr Lines kInpApiSandZeroFriction[] = {"**** Input Data Error No. 1 ****", "",
                                             "An error was detected in the input data when computing a p-y.",
                                             "curve using the API sand criteria for layer {0}.", "",
                                             "Problem:  A zero was input for the friction angle for sand.", "",
                                             "Solution:  Check the friction angle values and revise the ",
                                             "data to correct this problem.", ""};
constexpr Lines kInpApiSandSlopeAboveFriction[] = {
    "**** Input Data Error No. 2 ****", "",
    "An error was detected in the input data when computing a p-y curve using the ",
    "API criteria for sand for layer {0}.", "",
    "Problem:  The combined angles of pile batter and ground slope can not be ",
    "          greater than the internal friction angle of the sand.", "",
    "Solution: Set the combined values for pile batter and ground slope angle to ",
    "          be less than the angle of friction.", ""};
constexpr Lines kInpSlopeAboveFrictionNote[] = {
    "In this case, for layer {0} the ground slope angle is {1:f.2} degrees ",
    "and is greater than the friction angle of {2:f.2} degrees. ", "",
    "The friction angle of this soil must be higher than the ground slope angle in order to run."};
constexpr Lines kInpLayeringZeroFrictionApi[] = {
    "**** Input Data Error No. 1 ****", "",
    "Problem:  A negative or zero value was input for the friction angle for API Sand criteria.",
    "          Layer = {0:i10}", "", "Solution:  Please revise and correct the input data. "};
constexpr Lines kInpLayeringZeroFrictionReese[] = {
    "**** Input Data Error No. 8 ****", "",
    "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria.",
    "          Layer = {0:i10}", "", "Solution:  Please revise and correct the input data. "};
constexpr Lines kInpLayeringZeroFrictionSilt[] = {
    "**** Input Data Error No. 10 ****", "",
    "Problem:  A negative or zero value was input for the friction angle for a silt.",
    "          Layer = {0:i10}", "", "Solution:  Please revise and correct the input data. ",
    "Both cohesion and friction angle must be non-zero for the cemented silt soil."};
constexpr Lines kInpSoftClayZeroCohesionMsg[] = {
    "**** Input Data Error No. 12 ****", "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the Matlock soft clay criteria.", "",
    "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
    "Solution:  Please check the depth values for soil layering and soil shear ",
    "strength values and revise the input data.", ""};
constexpr Lines kInpSoftClayZeroCohesionReport[] = {
    "**** Input Data Error No. 12 ****", "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the soft clay criteria.", "",
    "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
    "Solution:  Please check the depth values for soil layering and soil shear ",
    "strength values and revise the input data.", ""};
constexpr Lines kInpMassRockPoissonMsg[] = {
    "**** Input Data Error No. 82 ****", "",
    "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ",
    "          for massive rock properties are both equal to zero.", "",
    "Solution: Correct the input data so that the input data for either Option ", "          1 or 2 input is valid."};
constexpr Lines kInpMassRockPoissonReport[] = {
    "**** Input Data Error No. 82 ****", "",
    "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus ",
    "          for massive rock properties are both equal to zero.", "",
    "Solution: Correct the input data so that the input data for either Option ", "          1 or 2 input is valid."};
// {0} number, {1} what is wrong "for layer ", {2} layer
constexpr Lines kInpMassRockNodeOutOfRange[] = {"", "", "***** Input Error No. {0} *****", "", "{1}{2}.", "",
                                                "Top depth of layer         = ,{3:f.3}",
                                                "Bottom depth of layer      = ,{4:f.3}",
                                                "Nodal point depth of layer = ,{5:f.3}",
                                                "Please revise the input data for this layer.", ""};
constexpr Lines kInpMassRockThickness[] = {"", "", "***** Input Error No. {0} *****", "", "{1}{2}.", "",
                                           "Top depth of layer         = ,{3:f.3}",
                                           "Bottom depth of layer      = ,{4:f.3}", "",
                                           "Please revise the input data for this layer.", ""};
constexpr Lines kInpMassRockNegative[] = {"", "", "***** Input Error No. {0} *****", "", "{1}{2}.", "", "{3}{4:e10.3}",
                                          "Please revise the input data for this layer.", ""};

// --- input data errors of the reader ----------------------------------------------

constexpr Lines kInpLrfdFactorsZero[] = {"", "", "***** Input Data Error No. 72 *****", "",
                                         "All input load factors for LRFD analysis are zero.", "",
                                         "The number of the LRFD load combination in error is {0}", "", ""};

// --- runtime errors of the control files --------------------------------------------

constexpr Lines kRunNamesFileUnreadable[] = {"", "", "**** Runtime Error No. 2 ****", "", "Contents of file NAMES.DAT is corrupted."};
constexpr Lines kRunInputNameCorrupted[] = {"", "", "**** Runtime Error No. 3 ****", "", "The name of the input data file is corrupted."};
constexpr Lines kRunOutputNameCorrupted[] = {"", "", "**** Runtime Error No. 4 ****", "", "The name of the output report file is corrupted."};
constexpr Lines kRunPlotNameCorrupted[] = {"", "", "**** Runtime Error No. 5 ****", "", "The name of the plot output file is corrupted."};
constexpr Lines kRunMessageNameCorrupted[] = {"", "", "**** Runtime Error No. 6 ****", "", "Name of runtime message file is corrupted"};
constexpr Lines kRunCannotOpen[] = {"", "", "**** Runtime Error No. 7 ****", "",
                                    "Problem:  The {0} cannot be opened or created:", "          {1}",
                                    "Solution: Check the file name and the access rights of its folder.", ""};
constexpr Lines kRunMEIReportNames[] = {"", "", "**** Runtime Error No. 8 ****", "",
                                       "Problem:  The file M_vs_EI_report_names.txt cannot be read.",
                                       "Solution: Place the list of moment-curvature file names (it may be empty)",
                                       "          in the working directory.", ""};
// {0} and {1} the two roles, {2} and {3} their file names
constexpr Lines kRunOutputNameClash[] = {"", "", "**** Runtime Error No. 49 ****", "",
                                         "Problem:  The {0} and the {1} are the same file:", "          {2}", "          {3}",
                                         "Solution: Give every run file a name of its own in NAMES.DAT.", ""};
constexpr Lines kRunInputNameBlank[] = {"**** Runtime Error No. 17 ****", "",
                                        "Input data filename information corrupted. No analysis was performed."};
constexpr Lines kRunOutputNameBlank[] = {"**** Runtime Error No. 17 ****", "",
                                         "Output filename information is corrupted. No analysis was performed."};
constexpr Lines kRunPlotNameBlank[] = {"**** Runtime Error No. 17 ****", "",
                                       "Plot output filename information is corrupted. No analysis was performed."};
constexpr Lines kRunMessageNameBlank[] = {"**** Runtime Error No. 17 ****", "",
                                          "Run message filename information is corrupted. No analysis performed."};

// --- runtime errors of the soil models ----------------------------------------------

constexpr Lines kRunWeakRockLayerEqual[] = {"**** Runtime Error No. 20 ****", "",
                                            "Problem:  The top and bottom elevations for weak rock layer are equal.",
                                            "Solution: Correct the input data for elevations defining weak rock layer.", ""};
constexpr Lines kRunCementedSiltCurveReport[] = {
    "", "", "**** Runtime Error No. 46 ****", "",
    "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
    "Solution: Check the input data for the cemented c-phi soil layers.", "", "{tail}"};
constexpr Lines kRunCementedSiltCurveMsg[] = {
    "", "", "**** Runtime Error No. 46 ****", "",
    "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
    "Solution: Check the input data for the cemented c-phi soil layers.", ""};
// {0} number 33 or 34, {1} "default" or "computed", {2} node
constexpr Lines kRunSoftClayNotANumber[] = {
    "**** Runtime Error No. {0} ****", "",
    "The {1} value of soil modulus computed in soft clay is not-a-number for node number {2}", "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
constexpr Lines kRunSoftClayJDefaultNotANumber[] = {
    "**** Runtime Error No. 35 ****", "",
    "The default value of soil modulus computed in API soft clay is not-a-number for node number {0}", "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
constexpr Lines kRunSoftClayJComputedNotANumber[] = {
    "**** Runtime Error No 36. ****", "",
    "The computed value of soil modulus computed in API soft clay is not-a-number for node number {0}", "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
constexpr Lines kRunInterfaceNotFoundHeader[] = {"", "", " ***** Runtime Error No. 30 *****", "", "{tail}"};

// --- runtime errors of the section analysis -------------------------------------------

// {0} number 39 to 43, {1} problem line, {2} solution line
constexpr Lines kRunRebarLayout[] = {"**** Runtime Error No. {0} ****", "", "{1}", "{2}", ""};
constexpr Lines kRunRebarLayoutUpper[] = {"**** RUNTIME ERROR NO. 44 ****", "", "{0}", "{1}", ""};

// --- the run driver ---------------------------------------------------------------------

constexpr Lines kRunInternalFailure[] = {"", "", "**** Internal Error (RUN00999) ****", "", "Problem:  {0}.",
                                         "Solution: Please report this failure together with the input data file.", ""};
constexpr Lines kRunEndedDueToInputError[] = {"", "The analysis ended due to input error No. {0}.", ""};
constexpr Lines kRunEndedDueToRuntimeError[] = {"", "The analysis ended due to runtime error No. {0}.", ""};

// --- soil profiles and soil models (continued) ---------------------------------

constexpr Lines kInpProfileShearStrengthDepth[] = {
    "**** Input Data Error No. 3 ****", "",
"An error was detected that is related to an incompatibility",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is {0:e12.4}",
"          This depth is {1:e12.4} below the deepest extent of the ",
"          input data for soil shear strength versus depth.", "",
"Solution: Please revise the input data by either extending the maximum",
"          depth for soil shear strength or shorten the pile to correct",
"          this problem.", ""};
constexpr Lines kInpProfileFrictionDepthUSMsg[] = {
    "", "**** Input Data Error No. 4 ****", "",
"An error was detected that is related to an incompatibility",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is {0:f.3} feet",
"This depth is below the deepest extent of the input data for",
"soil friction angle versus depth.", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for soil friction angle or shorten the ",
"pile to correct this problem.", ""};
constexpr Lines kInpProfileFrictionDepthUSReport[] = {
    "", "**** Input Data Error No. 4 ****", "",
"An error was detected that is related to an incompatibility                 ",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is {0:f.3} feet.",
"This depth is below the deepest extent of the input data for",
"soil friction angle versus depth.", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for soil friction angle or shorten the ",
"pile to correct this problem.", ""};
constexpr Lines kInpProfileFrictionDepthSIMsg[] = {
    "", "**** Input Data Error No. 4 ****", "",
"An error was detected that is related to an incompatibility",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is {0:f.3} meters",
"This depth is below the deepest extent of the input data for",
"soil friction angle versus depth.", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for soil friction angle or shorten the ",
"pile to correct this problem.", ""};
constexpr Lines kInpProfileFrictionDepthSIReport[] = {
    "", "**** Input Data Error No. 4 ****", "",
"An error was detected that is related to an incompatibility                 ",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is {0:f.3} meters.",
"This depth is below the deepest extent of the input data for",
"soil friction angle versus depth.", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for soil friction angle or shorten the ",
"pile to correct this problem.", ""};
constexpr Lines kInpProfileFrictionDepthGenericMsg[] = {
    "", "**** Input Data Error No. 4 ****", "",
"An error was detected that is related to an incompatibility",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is ",
"This depth is below the deepest extent of the input data for",
"soil friction angle versus depth.", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for soil friction angle or shorten the ",
"pile to correct this problem.", ""};
constexpr Lines kInpProfileFrictionDepthGenericReport[] = {
    "", "**** Input Data Error No. 4 ****", "",
"An error was detected that is related to an incompatibility                 ",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is ",
"This depth is below the deepest extent of the input data for",
"soil friction angle versus depth.", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for soil friction angle or shorten the ",
"pile to correct this problem.", ""};
constexpr Lines kInpProfileStrengthDepth[] = {
    "**** Input Data Error No. 5 ****", "",
"An error was detected that is related to an incompatibility between ",
"the input data defining pile embedment depth and values of shear ",
"strength of soil versus depth.", "",
"Problem:  The value for a pile station depth is {0:f.4} {2}",
"          This depth is below the deepest extent of the input curve for ",
"          shear strength of soil versus depth at {1:f.4} {2}", "",
"Solution: Please revise the input data by either extending the ",
"          maximum depth for shear strength of soil or shorten the ",
"          pile to be entirely within the defined soil layers.", ""};
constexpr Lines kInpMassRockStrengthDepthMsg[] = {
    "**** Input Data Error No. 5 ****", "",
"An error was detected that is related to an incompatibility ",
"between the input data defining pile embedment depth and rock ",
"uniaxial compressive strength values versus depth.", "",
"Problem:  The value for a pile station depth is {0:f.4} {2}",
"This depth is below the deepest extent of the input curve for ",
"uniaxial compressive strength versus depth at {1:f.4} {2}", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for uniaxial compressive strength or shorten the ",
"pile to be entirely within the defined soil layers.", ""};
constexpr Lines kInpMassRockStrengthDepthReport[] = {
    "**** Input Data Error No. 5 ****", "",
"An error was detected that is related to an incompatibility between ",
"the input data defining pile embedment depth and values of uniaxial ",
"compressive strength of rock versus depth.", "",
"Problem:  The value for a pile station depth is {0:f.4} {2}",
"This depth is below the deepest extent of the input curve for ",
"uniaxial compressive strength versus depth at {1:f.4} {2}", "",
"Solution:  Please revise the input data by either extending the ",
"maximum depth for uniaxial compressive strength or shorten the ",
"pile to be entirely within the defined soil layers.", ""};
constexpr Lines kInpProfileLayerThickness[] = {
    "**** Input Data Error No. 60 ****", "",
"An error was found in the strength of soil input data when interpolating ",
"to obtain values of cohesion or uniaxial compressive strength.", "",
"Problem:  The depth increment between the upper and lower soil depths in a ",
"          layer is zero. The depth of computation is {0:f.3} {1}", "",
"Solution: Examine the program output file to find the depth in question",
"          and correct the soil layer depth values. ", ""};
constexpr Lines kInpMassRockLayerThickness[] = {
    "**** Input Data Error No. 60 ****", "",
"An error was found in the strength of soil input data when interpolating ",
"to obtain values of cohesion or uniaxial compressive strength.", "",
"Problem:  The depth increment between the upper and lower soil depths in a ",
"layer is zero. The depth of computation is {0:f.3}", "",
"Solution:  Examine the program output file to find the depth in question",
"and correct the soil layer depth values. ", ""};
constexpr Lines kInpReeseSandZeroFriction[] = {
    "**** Input Data Error No. 8 ****", "",
"An error was detected in the input data for friction angle.",
"Problem:  Zero was input for the friction angle for a sand when computing ",
"          a p-y curve using the Reese et al. criteria.", "",
"Solution: Check values of soil strength values and revise the input data.", ""};
constexpr Lines kWarnReeseSandFriction[] = {
    "", "**** Warning ****", "",
"An unreasonable value for friction angle was input for a Reese sand layer. ",
"The input value is either smaller than 20 degrees or higher than 48 degrees.",
"The input data should be checked for correctness.", "",
"The input value for friction angle was used in computations.", ""};
constexpr Lines kInpReeseSandSlopeAboveFriction[] = {
    "**** Input Data Error No. 9 ****", "",
"An error was found in the input data when computing a p-y curve using the ",
"Reese sand criteria for layer {0}.", "",
"Problem:  The angle of the ground slope can not be greater than the ",
"          friction angle of the sand because the slope would be unstable.", "",
"Solution: Set the value for slope angle to be less than the angle of friction.", ""};
constexpr Lines kInpReeseSandSlopeNote[] = {
    "In this case, the ground slope angle for layer {0} is {1:f.2} degrees ",
"and is greater than the sand's friction angle of {2:f.2} degrees. ", "",
"The friction angle of this sand must be higher than the ground slope angle."};
constexpr Lines kInpUnitWeightDepthUSMsg[] = {
    "", "**** Input Data Error No. 15 ****", "",
"An error was encountered due to an incompatibility between the data ",
"defining pile penetration depth and effective unit weights versus depth. ", "",
"Problem:  The value for a pile nodal depth is {0:f.4} feet.",
"          This depth is below the deepest extent of the input data for",
"          effective unit weight versus depth.", "",
"Solution: Please revise the input data by either extending the maximum",
"          depth for effective unit weight or shorten the length of pile",
"          to be within the range of defined soil layers.", ""};
constexpr Lines kInpUnitWeightDepthUSReport[] = {
    "", "**** Input Data Error No. 15 ****", "",
"An error was encountered due to an incompatibility between the data ",
"defining pile penetration depth and effective unit weights versus depth. ", "",
"Problem:  The value for a pile nodal depth is {0:f.4} ft",
"          The pile penetration depth is below the deepest extent of the input ",
"          data for effective unit weight versus depth.", "",
"Solution: Please revise the input data by either extending the maximum",
"          depth for effective unit weight or shorten the length of pile",
"          to be within the range of defined soil layers.", ""};
constexpr Lines kInpUnitWeightDepthSIMsg[] = {
    "", "**** Input Data Error No. 15 ****", "",
"An error was encountered due to an incompatibility between the data ",
"defining pile penetration depth and effective unit weights versus depth. ", "",
"Problem:  The value for a pile nodal depth is {0:f.4} meters. ",
"          This depth is below the deepest extent of the input data for",
"          effective unit weight versus depth.", "",
"Solution: Please revise the input data by either extending the maximum",
"          depth for effective unit weight or shorten the length of pile",
"          to be within the range of defined soil layers.", ""};
constexpr Lines kInpUnitWeightDepthSIReport[] = {
    "", "**** Input Data Error No. 15 ****", "",
"An error was encountered due to an incompatibility between the data ",
"defining pile penetration depth and effective unit weights versus depth. ", "",
"Problem:  The value for a pile nodal depth is {0:f.4} m ",
"          The pile penetration depth is below the deepest extent of the input ",
"          data for effective unit weight versus depth.", "",
"Solution: Please revise the input data by either extending the maximum",
"          depth for effective unit weight or shorten the length of pile",
"          to be within the range of defined soil layers.", ""};

constexpr Lines kInpCementedSiltZeroCohesion[] = {
    "**** Input Data Error No. 48 ****", "",
"Problem:  A negative or zero value of cohesion was input for Layer {0},",
"          a soil defined as cemented silt.", "",
"          Layer = {0}, Depth = {1:f.3} {2}, c = {3:f.4} {4}", "",
"Solution: Please revise and correct the input data. ",
"          Both cohesion and friction angle should be non-zero for cemented silt."};
constexpr Lines kInpCementedSiltZeroFriction[] = {
    "**** Input Data Error No. 10 ****", "",
"Problem:  A negative or zero value was input for the friction angle for a silt.", "",
"Solution:  Please revise and correct the input data. ",
"Both cohesion and friction angle must be non-zero for the cemented silt soil."};
constexpr Lines kRunCementedSiltSlope[] = {
    "**** Runtime Error No. 23 ****", "",
"A runtime error occurred due to the input ground slope angle being greater ",
"than the angle of friction for cemented silt for layer {0}.", "",
"Problem:  The angle of the ground slope can not be greater than the angle of ",
"          friction for cemented silt.", "",
"Solution: Set the value for slope angle to be less than the angle of friction ",
"          or convert the layer into an equivalent strength clay layer.", ""};
constexpr Lines kInpSiltSlopeAboveFriction[] = {
    "**** Input Data Error No. 11 ****", "",
"An error was detected in the input data when computing a p-y.",
"curve using the criteria for silt for layer {0}.", "",
"Problem:  The angle of the ground slope can not be greater ",
"than the internal friction angle of cohesionless silt.", "",
"Solution:  Set the value for slope angle to be less than ",
"the angle of friction.", ""};
constexpr Lines kInpStiffClayZeroCohesion[] = {
    "**** Input Data Error No. 13 ****", "",
"An error was detected in the input data.",
"Problem:  Zero was input for cohesion of stiff clay without free water.", "",
"Solution: Please check the values of soil shear strength and revise the input data.", ""};
constexpr Lines kInpStiffClayZeroCohesionWithK[] = {
    "**** Input Data Error No. 13 ****", "",
"An error was detected in the input data.",
"Problem:  Zero was input for cohesion of stiff clay without free water.", "",
"Solution:  Please check the values of soil shear strength and revise ",
"the input data.", ""};
constexpr Lines kInpStiffClayWaterZeroCohesion[] = {
    "**** Input Data Error No. 14 ****", "",
"An error was detected in the input data used to compute p-y curves in ",
"stiff clay with free water.", "",
"Problem:  A zero was input for the cohesion of a stiff clay. ", "",
"Solution:  Check and compare the values of shear strength and revise the ",
"input so that the strength values are correct for the soil type specified.", ""};
constexpr Lines kInpWeakRockRqdDepth[] = {
    "**** Input Data Error No. 31 ****", "",
"An error was detected that is related to an incompatibility",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is {0:e12.4}",
"This depth is below the deepest extent of the input data for",
"RQD versus depth.", "",
"Solution:  Revise the input data by either extending the ",
"maximum depth for RQD or shorten the pile to correct this ",
"problem.", ""};
constexpr Lines kInpWeakRockRqdRange[] = {
    "**** Input Data Error No. 49 ****", "",
"Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
"was found to be invalid because it was either less than zero or more than ",
"100 percent.", "",
"Solution:  Check your input data and revise in the data for RQD.", "",
"The interpolated value of RQD = {0:e12.4} %", ""};
constexpr Lines kInpWeakRockKrmMsg[] = {
    "**** Input Data Error No. 63 ****", "",
"Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
"          or greater than 0.01 at depth = {1:f.3} {2}"};
constexpr Lines kInpWeakRockKrmReport[] = {
    "**** Input Data Error No. 63 ****", "",
"Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
"          or greater than 0.01 at depth = {1:f.3} {2}",
"Solution: Check the input values for layer {0}", "",
"The input data are:", "",
"   Depth        k_rm   ",
"   {2}",
"----------   ----------",
"{tail}",
""};
constexpr Lines kInpWeakRockZeroStrength[] = {
    "**** Input Data Error No. 62 ****", "",
"Problem:   The input value for compressive strength is less than or equal to zero.", "",
"Solution:  Check the input values for layer {0}"};
constexpr Lines kInpWeakRockStrengthBelowTop[] = {
    "**** Input Data Error No. 16 ****", "",
"An error was detected when computing the p-y curve for weak rock.",
"Problem:   The input value for the compressive strength of a weak rock was ",
"           input as negative or zero (0).", "",
"Solution:  Check the depth values for soil layering and soil shear strength ",
"           values and correct the input data.", ""};
constexpr Lines kRunWeakRockKrm[] = {
    "**** Runtime Error No. 22 ****", "",
"An error was detected when computing the p-y curve for weak rock. ",
"Problem:  The input value for k_rm is less than or equal to zero. ",
"Solution: Check the input values for weak rock properties in soil layer {0}", ""};
constexpr Lines kInpSoftClayJZeroCohesion[] = {
    "**** Input Data Error No. 71 ****", "",
"An error was detected that is related to an incompatibility between the input ",
"data defining soil layering and soil shear strength values when computing a ",
"p-y curve using the API soft clay criteria.",
"Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
"Solution: Please compare the depth values for soil layering and soil shear ",
"          strength values and revise the input data.", ""};
constexpr Lines kInpLoessCycles[] = {
    "", "", "**** Input Data Error No. 70 ****", "",
"Problem: Soil layer {0} is a loess and the input value for the number of cycles of loading = {1:f12.1}",
"This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ",
"Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.", ""};
constexpr Lines kInpUserPyTooFewPoints[] = {
    "**** Input Data Error No. 36 ****", "",
"Problem:  The input p-y curve at the {0} of soil layer {1} has {2} points; at least two are needed.",
"Solution: Give each user p-y curve two or more points with increasing deflections from zero.", ""};
constexpr Lines kInpUserPyNotIncreasing[] = {
    "**** Input Data Error No. 36 ****", "",
"Problem:  The deflections of the input p-y curve at the {0} of soil layer {1} do not increase from zero.",
"Solution: Give each user p-y curve two or more points with increasing deflections from zero.", ""};
constexpr Lines kInpEffectiveSlopeTooSteep[] = {
    "**** Input Data Error No. 37 ****", "",
"Problem:  The effective slope angle (ground slope minus pile batter) is {0:f.3} degrees; p-y curves on sloping ground need less than 45 degrees.",
"Solution: Correct the ground slope angle or the pile batter angle in the input data.", ""};
constexpr Lines kRunLayerWithoutNodeMsg[] = {
    "", "", "**** Runtime Error No. 29 ****", "",
"Problem:  The thickness of layer {0} was too thin to contain a nodal point.",
"          This layer lacks a nodal point and this prevents the correct computation of the layer's p-y curves. ",
"          The thickness of layer {0} is {1:f.3} {2} and the pile increment length is {3:f.3} {2}",
"          The current number of pile increments is {4}.",
"          The estimated minimum number of increments needed to get at least one nodal point in the layer is {5}.", "",
"Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in Qorel.",
"          If this error occurs with the maximum number of pile increments, you will need to combine the thinnest",
"          soil layer with an adjacent layer.", "", ""};
constexpr Lines kRunLayerWithoutNodeReport[] = {
    "", "", "**** Runtime Error No. 29 ****", "",
"Problem:  The thickness of layer {0} was too thin to contain a nodal point.",
"          This layer lacks a nodal point and this prevents the correct computation of p-y curves for the layer . ",
"          The thickness of layer {0} is {1:f.3} {2} and the pile increment length is {3:f.3} {2}",
"          The current number of pile increments is {4}.",
"          The estimated minimum number of increments needed to get at least one nodal point in the layer is {5}.", "",
"Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in Qorel.",
"          If this error occurs with the maximum number of pile increments, you will need to combine the thinnest",
"          soil layer with an adjacent layer.", "", ""};
constexpr Lines kRunReeseSandNotANumber[] = {
    "**** Runtime Error No. 31 ****", "",
"The computed value of soil modulus computed in Reese Sand is not-a-number for ",
"node number {0}. Depth of node below pile head = {1:f.3} {2}", "",
"This problem is usually due to a required soil property being left equal to zero ",
"or the combined effect of pile batter and ground slope exceeding the friction ",
"angle of one of the sand layers.", "",
"{tail}"};
constexpr Lines kRunReeseSandNotANumber32[] = {
    "**** Runtime Error No. 32 ****", "",
"The computed value of soil modulus computed in Reese Sand is not-a-number for ",
"node number {0}. Nodal depth below pile head = {1:f.3} {2}", "",
"This problem is usually due to a required soil property being left equal to zero ",
"or the combined effect of pile batter and ground slope exceeding the friction ",
"angle of one of the sand layers.", "",
"{tail}"};

// --- input reader, input echo and section input ---------------------------------

constexpr Lines kInpSectionPointCount[] = {
    "", "", "**** Input Data Error No. 17 ****", "",
"The number of points to define the pile properties is 2 to 40, not the input value of {0}", ""};
constexpr Lines kInpSoilProfileAbovePileTip[] = {
    "**** Input Data Error No. 18 ****", "",
"Problem: The depth at the bottom of the lowermost soil layer is {0:e12.4}",
"         This depth is higher than the tip of the pile at {1:e12.4}.",
"Solution: Increase the depth of the soil profile or shorten the pile length.", ""};
constexpr Lines kInpUnitWeightBelowGround[] = {
    "**** Input Data Error No. 19 ****", "",
"The depth of the first point of the data for effective unit",
"is located at {0:f12.4} below the top of the pile.",
"The ground surface is located at {1:f12.4}.",
"The first point for the effective unit weight should be located",
"at the same elevation as the ground surface.", ""};
constexpr Lines kInpUnitWeightNotAtGround[] = {
    "**** Input Data Error No. 20 ****", "",
"Problem:  The first depth of the soil profile is located at {0:f.4}",
"          below the top of the pile.",
"          The ground surface is elevation is located at {1:f.4}.",
"Solution: Correct the input data so that the first depth of the soil profile ",
"          data is be located at the same elevation as the ground surface.", ""};
constexpr Lines kInpMultiplierBelowGround[] = {
    "**** Input Data Error No. 21 ****", "",
"Problem:  The depth for the first data for p-multipliers is ",
"          located at {0:e12.4} below the top of the pile.",
"          The ground surface is located at {1:e12.4}.",
"Solution: Correct the input data so that the first depth for ",
"          the p-multiplier data is the same as the elevation as the ",
"          ground surface.", ""};
constexpr Lines kInpCyclesOutOfRangeEcho[] = {
    "**** Input Data Error No. 22 ****", "",
"Loading was specified as cyclic, but the number of cycles of ",
"loading was specified as {0:i12} (must range from 2 to 5000).", ""};
constexpr Lines kInpPileDiameterZero[] = {
    "", "**** Input Data Error No. 27 ****", "",
"Problem:  Zero values for one of the following values were entered for ",
"          one or more values of pile diameter.", "",
"Solution: NONE of these values may be zero. Correct the pile property ",
"          data in your input data.", ""};
constexpr Lines kInpTipShearFirstPoint[] = {
    "**** Input Data Error No. 50 ****", "",
"Problem:   The input data for shear resistance at the pile tip appears to be in ",
"           error at point 1.", "",
"Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
"           increase in deflection and magnitude."};
constexpr Lines kInpTipShearPoint[] = {
    "**** Input Data Error No. 50 ****", "",
"Problem:   The input data for shear resistance at the pile tip appears to be in ",
"           error at point {0}.", "",
"Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
"           increase in deflection and magnitude."};
constexpr Lines kInpPyOutputBelowTip[] = {
    "**** Input Data Error No. 30 ****", "",
"Problem:  Printing of a p-y curve was specified below the pile tip.", "",
"Solution:  Specify printing depths only for depths above the pile tip.", "",
"Input Point {0} at {1:f.2} {2} was not printed because it is below the pile tip, at {3:f.2} {2}"};
constexpr Lines kInpPyOutputAboveGroundMsg[] = {
    "**** Input Data Error No. 29 ****", "",
"Problem:  A depth above the ground surface was specified for the printing",
"of a p-y curve.", "",
"Solution:  Specify a depth between the ground surface and pile tip.", ""};
constexpr Lines kInpPyOutputAboveGroundReport[] = {
    "**** Input Data Error No. 29 ****", "",
"Problem:  A depth above the ground surface was specified for the printing ",
"          of a p-y curve.", "",
"Solution: Specify a depth between the ground surface and pile tip.", ""};
constexpr Lines kInpCyclesOutOfRange[] = {
    "", "", "**** Input Data Error No. 28 ****", "",
"Problem:  Cyclic loading type was specified and the number of cycles of loading",
"are outside the valid range of 2 to 5,000.", "",
"Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
"or specify static loading.",
"Number of cycles of loading = {0}", "", ""};
constexpr Lines kInpTooFewIncrements[] = {
    "**** Input Data Error No. 55 ****", "",
"Problem:  The number of pile increments is less than 40.", "",
"Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."};
constexpr Lines kInpTooManyIncrements[] = {
    "**** Input Data Error No. 56 ****", "",
"Problem:  The number of pile increments is more than 500.", "",
"Solution: Limit the number of pile increments to 500 or less."};
constexpr Lines kInpIterationsLimitLow[] = {
    "***** Input Data Error No. 81 *****", "",
"Problem: Input value for iterations limit = {0} and is less than 30 iteractions",
"Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""};
constexpr Lines kInpIterationsLimitHigh[] = {
    "***** Input Data Error No. 81 *****", "",
"Problem: Input value for iterations limit = {0} and is more than 1,000 iteractions",
"Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""};
constexpr Lines kInpDeflectionLimit[] = {
    "", "**** Input Data Error No. 75 ****", "",
"Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
"Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""};
constexpr Lines kInpToleranceSmallUS[] = {
    "", "**** Input Data Error No. 65 ****", "",
"Input value for convergence tolerance is too small (less than 1E-10 inches).",
"The recommended value for convergence tolerance is 0.00001 inches.", ""};
constexpr Lines kInpToleranceLargeUS[] = {
    "", "**** Input Data Error No. 66 ****", "",
"Input value for convergence tolerance is too large (more than 0.1 inches). ",
"The recommended value for convergence tolerance is 0.00001 inches.", ""};
constexpr Lines kInpToleranceSmallSI[] = {
    "", "**** Input Data Error No. 67 ****", "",
"Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
"The recommended value for convergence tolerance is 2.54E-7 meters.", ""};
constexpr Lines kInpToleranceLargeSI[] = {
    "", "**** Input Data Error No. 68 ****", "",
"Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
"The recommended value for convergence tolerance is 2.54E-7 meters.", ""};
constexpr Lines kInpLrfdCombinationCount[] = {
    "", "", "***** Input Data Error No. 94 *****", "",
"Number of LRFD load combinations outside of the valid range of 1 to 100.",
"Number of LRFD load combinations input is {0}", "", ""};
constexpr Lines kInpLrfdLoadCount[] = {
    "", "", "***** Input Data Error No. 98 *****", "",
"Number of LRFD loads specified is {0}",
"This is outside of the valid range to 1 to 100", "", ""};
constexpr Lines kInpLrfdLoadOrder[] = {
    "", "", "***** Input Data Error No. 97 *****", "",
"Input appears to be out-of-order for LRFD loading", "",
"Input load number is {0} and the expected load number is {1}", "", ""};
constexpr Lines kInpLrfdDistributedOrder[] = {
    "", "", "***** Input Data Error No. 96 *****", "",
"Input appears to be out-of-order for LRFD distributed load {0}", "",
"Input distributed load point is {1}",
" and the expected point number is {2}", "", ""};
constexpr Lines kInpLrfdDistributedCount[] = {
    "", "", "***** Input Data Error No. 95 *****", "",
"Number of distributed load points for LRFD load number {0} is outside of the valid range of 0 or 2 to 50.", "",
"The input number of distributed load points is {1}", "", ""};
constexpr Lines kInpUnrecognizedLine[] = {
    "", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{0:t256}", "", ""};
constexpr Lines kInpSectionOutOfOrderMsg[] = {
    "", "", "***** Input Error No. 99 *****", "",
"The input line was unrecognized or is out-of-order", "", ""};
constexpr Lines kInpSectionOutOfOrderReport[] = {
    "SECTION DATA OUT-OF-ORDER", "",
"Expecting section number {0}, but section number {1} was found",
"", "", "***** Input Error No. 99 *****", "",
"The input line was unrecognized or is out-of-order", "", ""};
constexpr Lines kInpRebarOptionUnrecognized[] = {
    "", "{0}"};
constexpr Lines kInpStrandOutOfOrder[] = {
    "INPUT ERROR - Input lines out-of-order for strand no. {0}"};
constexpr Lines kInpStrandInputUnrecognized[] = {
    "INPUT ERROR - Unrecognized input for strand no. {0}", ""};
constexpr Lines kInpSpecialCountOverLimitMsg[] = {
    "", "", "**** Input Data Error No. 32 ****", "",
"Problem:  Number of {3} is {1}, more than the limit of {2}.",
"Solution: Reduce the number of {3} in the input data.", ""};
constexpr Lines kInpSpecialCountOverLimitReport[] = {
    "**** INPUT ERROR ****", "",
"{0}{1} and exceeds the maximum of {2}",
"", "", "**** Input Data Error No. 32 ****", "",
"Problem:  Number of {3} is {1}, more than the limit of {2}.",
"Solution: Reduce the number of {3} in the input data.", ""};
constexpr Lines kInpSoilMovementPoints[] = {
    "**** Input Data Error No. 53 ****", "",
"Number of lines specified for soil movement data = {0}",
"The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""};
constexpr Lines kInpBendingCurves[] = {
    "", "", "**** Input Data Error No. 38 ****", "",
"Problem:  {0}",
"Solution: Correct the input bending stiffness curves in the input data.", ""};
constexpr Lines kInpElasticPlasticSection[] = {
    "", "", "**** Input Data Error No. 39 ****", "",
"Problem:  {0}",
"Solution: Correct the elastic-plastic section properties in the input data.", ""};
constexpr Lines kInpBendingCurveZeroEI[] = {
    "", "", "**** Input Data Error No. 40 ****", "",
"Problem:  Bending stiffness of zero at point {0} of curve {1} of pile section {2}.",
"Solution: Enter a bending stiffness above zero for every point of the curve.", ""};
constexpr Lines kInpTipAboveGround[] = {
    "", "", "**** Input Data Error No. 41 ****", "",
"Problem:  The ground surface is below the pile tip.",
"Solution: Correct the pile length or the depth of the ground surface in the input data.", ""};

// --- solver, section analysis and special analyses -------------------------------

constexpr Lines kRunNotANumberHeadDeflection[] = {
    "**** Runtime Error No. 28 ****", "",
"An error has occured when computing pile-top deflection.",
"Top deflection is Not-A-Number after iteration {0}"};
constexpr Lines kRunNotANumberDeflectionChange[] = {
    "**** Runtime Error No. 28 ****", "",
"An error has occured when computing maximum change in deflections.",
"Maximum change in deflection is Not-A-Number after iteration {0}"};
constexpr Lines kRunExcessDeflectionMsg[] = {
    "", "", "**** Runtime Error No. 9 ****", "",
"An error in the analysis was detected by the program. ", "",
"Problem:  The computed deflection is larger than the specified excess deflection limit.",
"          The computed deflection of the pile head is {0:e12.4} {2}",
"          The specified excess deflection limit is    {1:e12.4} {2}", "",
"          This error may be due to overloading the pile or bad input data.", "",
"Solution: Please check input values for pile loading and soil properties for accuracy ", "",
"          and/or increase the diameter and/or length of the pile if necessary.", ""};
constexpr Lines kRunExcessDeflectionReport[] = {
    "", "", "**** Runtime Error No. 9 ****", "",
"An error in the analysis was detected by the program. ", "",
"Problem:  The computed deflection is larger than the specified excess deflection limit.", "",
"          The computed deflection of the pile head is {0:e12.4} {2}",
"          The specified excess deflection limit is    {1:e12.4} {2}",
"          This error may be due to overloading the pile or bad input data.", "",
"Solution: Please check input values for pile loading and soil properties for accuracy ",
"          and/or increase the diameter and/or length of the pile if necessary.", ""};
constexpr Lines kRunZeroPivotMsg[] = {
    "", "", "**** Runtime Error No. 11 ****", "",
"Problem:  Solution failed due to small pivot value.",
"          Node number = {0}",
"          Pivot value = {1:e12.5}", "",
"Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
"          Reduce the load on the pile and repeat the analysis.",
"          You may also consider increasing pile diameter or pile length.", "", "",
"{tail}"};
constexpr Lines kRunZeroPivotReport[] = {
    "", "", "**** Runtime Error No. 11 ****", "",
"Problem:  Solution failed due to small pivot value in Gauss solver.",
"          Node number = {0}",
"          Pivot value = {1:e12.5}", "",
"Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
"          Reduce the load on the pile and repeat the analysis.",
"          You may also consider increasing pile diameter or pile length.", "", "",
"{tail}"};
constexpr Lines kRunNoConvergenceHeader[] = {
    "", "",
"------------------------------------",
"  ****  Runtime Error No. 10  ****  ",
"------------------------------------", "",
"The analysis failed to converge within the limit of {0} iterations.",
"{tail}"};
constexpr Lines kRunGenericUnitsDefaultK[] = {
    "", "", "**** Runtime Error No. 13 ****", "",
"Problem:  Generic units have been selected for use in computations in      ",
"combination with default values of k for a layer classified as API sand    ",
"criteria. This combination of data cannot be used because Qorel cannot     ",
"compute default values of subgrade modulus in generic units.               ", "",
"Solution:  You must select either US customary for SI units for the        ",
"units of computation to use a default value for subgrade subgrade modulus  ",
"for the API sand criteria or enter an appropriate proper value by entering ",
"a non-zero for k."};
constexpr Lines kRunPrestressConcreteArea[] = {
    "**** Runtime Error No. 14 ****", "",
"An error occurred in the computation of stresses due to prestressing.",
"The computed area of concrete in the section is less than 0.0.",
"The computed value is {0:f.5}"};
constexpr Lines kRunPrestressSteelArea[] = {
    "**** Runtime Error No. 15 ****", "",
"An error occurred in the computation of stresses due to prestressing.",
"The computed area of steel in the section is less than 0.0.",
"The computed value is {0:f.5}"};
constexpr Lines kRunNeutralAxis[] = {
    "**** Runtime Error No. 16 ****", "",
"Location of neutral axis was not found within 1,000 iterations.",
"Convergence for location of neutral axis is not possible."};
constexpr Lines kRunThrustAboveCompression[] = {
    "", "", "**** Runtime Error No. 24 ****", "",
"Problem:  The axial thrust load for load case no. {0} exceeds the axial structural capacity in compression.",
"          Axial thrust load                  = {1:f15.3} {3}",
"          Nominal axial compressive capacity = {2:f15.3} {3}", "",
"Solution: Change the properties of the section to increase the axial structural capacity.", ""};
constexpr Lines kRunThrustAboveTension[] = {
    "", "", "**** Runtime Error No. 25 ****", "",
"Problem:  The axial thrust load for load case no. {0} exceeds the axial structural capacity in tension.",
"          Axial thrust load              = {1:f15.3} {3}",
"          Nominal axial tensile capacity = {2:f15.3} {3}", "",
"Solution: Change the properties of the section to increase the axial structural capacity.", ""};
constexpr Lines kRunLrfdThrustAboveCompression[] = {
    "", "", "**** Runtime Error No. 26 ****", "",
"Problem:  The axial thrust loading for LRFD load case no. {0} exceeds the nominal axial compression capacity.",
"          Factored axial thrust loading      = {1:f15.3} {3}",
"          Nominal axial compression capacity = {2:f15.3} {3}", "",
"Solution: Change the properties of the section to increase the axial structural capacity.", ""};
constexpr Lines kRunLrfdThrustAboveTension[] = {
    "", "", "**** Runtime Error No. 27 ****", "",
"Problem:  The axial thrust load for LRFD load case no. {0} exceeds the nominal axial tension capacity.",
"          Factored axial thrust load     = {1:f15.3} {3}",
"          Nominal axial tensile capacity = {2:f15.3} {3}", "",
"Solution: Change the properties of the section to increase the axial structural capacity.", ""};
constexpr Lines kRunNotANumberStiffness[] = {
    "**** Runtime Error No. 28 ****",
"An error has occured in computing pile-head stiffness matrix.",
"Either top deflection or the maximum change in deflection is not-a-number ",
"after iteration {0} in the pile-head stiffness computations."};
constexpr Lines kRunNotANumberPushover[] = {
    "", "", "**** Runtime Error No. 28 ****", "",
"An error has occured during pushover analysis.",
"Either top deflection or maximum change in deflection is not-a-number ",
"after iteration {0} for pushover analysis.", "",
"The pushover analysis step is {1}"};
constexpr Lines kRunPushoverIterationLimit[] = {
    "", "", "", "**** Runtime Error No. 248 ****", "",
"The limit on iterations has been reached in computing pile pushover analysis. ",
"Please increase the maximum number of iterations to 1000 in the Program Options ",
"and Settings and repeat the analysis.", ""};
constexpr Lines kRunPushoverIterationLimit1000[] = {
    "", "", "", "**** Runtime Error No. 248 ****", "",
"The limit of 1000 iterations has been reached. Please increase the convergence",
"tolerance in the Program Options and Settings and repeat the analysis.", ""};
constexpr Lines kRunConfinement[] = {
    "**** Runtime Error No. 50 ****", "",
"Problem:  The confinement of section {0} cannot be computed: {1}.",
"Solution: Correct the transverse reinforcement data of the confined section.", ""};
constexpr Lines kRunBucklingNoPoint[] = {
    "", "", "**** Runtime Error No. 47 ****", "",
"Problem: No computations for pile buckling were successful.",
"         This may be due to either no pile-head loading being specified or ",
"         by specification of pile-head loading that is too high to obtain ",
"         a solution.",
"Solution: Please revise the input data for control of pile buckling analyses.", ""};
constexpr Lines kWarnBucklingLoadReduced[] = {
    "", "", "",
"WARNING:  The maximum compression loading specified for the pile buckling ",
"          analysis exceeds the structural capacity of the pile. The maximum ",
"          compression loading has been reduced to the axial compression ",
"          capacity of the pile.", ""};
constexpr Lines kRunStiffnessIterationLimit[] = {
    "", "", "",
"A computational error occurred when computing the pile-head stiffness matrix", "",
"Loading step = {0}",
"Iteration Count = {1}", "",
"The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat the analysis."};
constexpr Lines kRunStiffnessComputation[] = {
    "", "", "",
"A computational error occurred when computing the pile-head stiffness matrix", "",
"Loading step = {0}",
"Iteration Count = {1}", "",
"Shear Force = {2:f15.2}",
"Moment      = {3:f15.2}", ""};

// The balance warnings: 550 in the message file, 5501 in the report.
#define QOREL_BALANCE_CAUSE(where)                                              \
    "The cause of the imbalance may be due to extreme changes in magnitude",    \
        "of nonlinear bending stiffness within " where " of the pile",          \
        "which may affect the finite difference computation of shear force."
#define QOREL_BALANCE_EXAMINE                                                            \
    "Please examine curves and printed output for deflection, moment, shear force,",    \
        "and number of iterations to determine if computed values are reasonable.",     \
        "If the shear force shows large changes, increase the number of nodal points",  \
        "(pile increments) and repeat the analysis."
#define QOREL_BALANCE_MESSAGE(header)                                                        \
    "", "", header, "", "Force and moment imbalances may be too large for a good solution.", "", \
        QOREL_BALANCE_CAUSE("three nodal points of the top"), "", QOREL_BALANCE_EXAMINE, "",  \
        "Maximum internal moment imbalance for pile solution         = {0:e12.5} {1} at node {2}", \
        "Maximum internal lateral force imbalance for pile  solution = {3:e12.5} {4} at node {5}"
#define QOREL_BALANCE_REPORT_VALUES                                  \
    "", "Maximum internal moment imbalance for pile        = {0:r12} {1}", \
        "Maximum internal lateral force imbalance for pile = {3:r12} {4}"
constexpr Lines kWarnBalanceMessageUS[] = {QOREL_BALANCE_MESSAGE("**** Warning - POSSIBLE Solution ERROR 550 ****")};
constexpr Lines kWarnBalanceMessageSI[] = {QOREL_BALANCE_MESSAGE("**** Warning - Possible Solution Error 550 ****")};
constexpr Lines kWarnBalanceReportUS[] = {
    "", "", "**** Warning - POSSIBLE Solution ERROR 5501 ****", "",
"Problem: The force and moment imbalances may be too large for a good solution.", "",
QOREL_BALANCE_CAUSE("three nodal points of the top"), "",
"Solution: Please examine curves and printed output for deflection, moment, ",
"shear force, and number of iterations to determine if computed values are ",
"reasonable. If the shear force shows large changes, increase the number of ",
"pile increments and repeat the analysis.",
QOREL_BALANCE_REPORT_VALUES};
constexpr Lines kWarnBalanceReportSI[] = {
    "", "", "**** Warning - Possible Solution Error 5501 ****", "",
"Force and moment imbalances may be too large for a good solution.", "",
QOREL_BALANCE_CAUSE("the top three nodal points"), "", QOREL_BALANCE_EXAMINE,
QOREL_BALANCE_REPORT_VALUES};
#undef QOREL_BALANCE_CAUSE
#undef QOREL_BALANCE_EXAMINE
#undef QOREL_BALANCE_MESSAGE
#undef QOREL_BALANCE_REPORT_VALUES

// --- further forms of No. 99, unnumbered blocks, warnings written where they arise --

constexpr Lines kInpConcreteOptionUnrecognizedMsg[] = {
    "", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{1:t256}", "", ""};
constexpr Lines kInpConcreteOptionUnrecognizedReport[] = {
    "", "{0}",
"", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{1:t256}", "", ""};
constexpr Lines kInpConcreteCurveUnrecognized[] = {
    "", "{0}",
"", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{1:t256}", "", ""};
constexpr Lines kInpConcreteCurveSequence[] = {
    "", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
"Expecting line no. {0} but line no. {1} was read", "", "",
"", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{2:t256}", "", ""};
constexpr Lines kInpInteractionCodeUnrecognizedMsg[] = {
    "", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{0:t256}", "", ""};
constexpr Lines kInpInteractionCodeUnrecognizedReport[] = {
    "INPUT ERROR - Unrecognized command for interaction code option",
"", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{0:t256}", "", ""};
constexpr Lines kRunMassRockStrengthSearch[] = {
    "", "", " ***** Runtime Error No. 30 *****", "",
" Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to support@qorel.example", "",
"{tail}"};
constexpr Lines kRunBottomNodeInLayer[] = {
    "ERROR 2 in computing i_BottomNodeInLayer in subroutine Assign_Nodes_To_Layers",
"Num_Nodes_To_Assign = {0}",
"i_layer             = {1}",
"k_layer             = {2}",
"JLastLayer          = {3}",
"i_Number_of_Layers  = {4}"};
constexpr Lines kWarnCurvePointLimit[] = {
    "", "Warning: {0} values were calculated for moment-curvature for axial thrust {1}.", "",
"This usually indicates that the pile is too weak or is under-reinforced,",
"where all reinforcing steel has yielded.",
"The input data should be examined and the amount of steel reinforcement ",
"should be increased if necessary.", ""};
constexpr Lines kWarnLiquefiedSandDepthUS[] = {
    "   Warning : The depth of this layer is deeper than the recommended depth limit ",
"             for using the p-y criteria for liquefied sand.", "",
"   Please consult the Qorel Technical Manual for additional background ",
"   information regarding limitations on the use of the liquefied sand criteria.", ""};
constexpr Lines kWarnLiquefiedSandDepthSI[] = {
    "   Warning : The depth of this layer is deeper than the recommended depth ",
"             limit for using the p-y criteria for liquefied sand.", "",
"   Please consult the Qorel Technical Manual for additional background ",
"   information regarding limitations on the use of the liquefied sand ", "   criteria.", ""};
constexpr Lines kWarnHybridSandDepth[] = {
    "   Warning: The depth of this layer is deeper than the recommended depth ",
"             limit for using the p-y criteria for liquefied sand.", "",
"   Please consult the Qorel Technical Manual for additional background ",
"   information regarding limitations on the use of the hybrid liquefied ", "   sand model.", ""};
constexpr Lines kWarnUnitWeightGenericUnits[] = {
    "", "**** Warning ****", "",
"Values of effective unit weight cannot be checked because ",
"generic units have been selected.", ""};
// The limits blocks of the unit-weight check: the message file names the limits
// only; the report also gives the extreme values ({tail}), after the limits in US
// customary units and after the closing sentence in SI units.
constexpr Lines kWarnUnitWeightSoilUSMsg[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weights of soil were outside the limits of ",
"20 pcf or 140 pcf.", "",
"This data may be erroneous. Please check your data.", ""};
constexpr Lines kWarnUnitWeightSoilUSReport[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weights of soil were outside the limits of ",
"20 pcf to 140 pcf.", "",
"{tail}",
"This data may be erroneous. Please check your data.", ""};
constexpr Lines kWarnUnitWeightRockUSMsg[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weight of rock were outside the limits of ",
"50 pcf or 150 pcf.", "",
"This data may be erroneous. Please check your data.", ""};
constexpr Lines kWarnUnitWeightRockUSReport[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weight of rock were outside the limits of ",
"50 pcf to 150 pcf.", "",
"{tail}",
"This data may be erroneous. Please check your data.", ""};
constexpr Lines kWarnUnitWeightSoilSIMsg[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weight of soil were outside the limits of ",
"3.15 kN/m3 to 22 kN/m3.",
"The input data may be erroneous. Please check your data.", ""};
constexpr Lines kWarnUnitWeightSoilSIReport[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weights of soil were outside the limits of ",
"3.15 kN/m3 to 22 kN/m3.",
"The input data may be erroneous. Please check your data.", "",
"{tail}"};
constexpr Lines kWarnUnitWeightRockSIMsg[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weight of rock were outside the limits of ",
"7.9 kN/m3 to 23.6 kN/m3.",
"The input data may be erroneous. Please check your data.", ""};
constexpr Lines kWarnUnitWeightRockSIReport[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weight of rock were outside the limits of ",
"7.9 kN/m3 to 23.6 kN/m3.",
"The input data may be erroneous. Please check your data.", "",
"{tail}"};
constexpr Lines kRunBottomNodePyOutput[] = {
    "ERROR 3 in computing i_BottomNodeInLayer in subroutine Assign_PY_Output_Depths_To_Layers",
"Num_Nodes_To_Assign = {0}",
"ILAYER              = {1}",
"KLAYER              = {2}",
"Jlayer              = {3}",
"i_Number_of_Layers  = {4}"};
constexpr Lines kRunInterfaceLost[] = {
    " Internal error in function C (undrained shear strength)",
" The layer interface cannot be located",
" Please contact Dovane for support", "",
" Elevation             = {0:f.6}",
" b_AtInterface         = F",
" b_InMiddle            = {1}",
" b_AtTip               = {2}",
" b_AtNode              = {3}",
" Layer index above     = {4}",
" Layer index below     = {5}",
" DABS(X-XLayerBottom(KTOP))    = {6:f.6}",
" DABS(X-XLayerTop(KBOT))    = {7:f.6}"};
constexpr Lines kRunMassRockInterfaceLost[] = {
    "", "",
"Internal error in function C (undrained shear strength)",
"The layer interface cannot be located",
"Please contact Dovane for support", "",
" Elevation             = {0:f.6}",
" b_XElevAtLayerInterface         = T",
" b_XElevInPileMiddle            = F",
" b_XElevAtPileTip               = {1}",
" b_AtNode              = {2}",
" Layer index above     = {3}",
" Layer index below     = {4}",
" DABS(X-XLayerBottom(KTOP))    = {5:f.6}",
" DABS(X-XLayerTop(KBOT))    = {6:f.6}"};

constexpr std::span<const Lines> kNone{};

using K = ErrorKind;
using S = ErrorStop;
using C = ErrorChannels;
using I = ErrorId;

constexpr std::array kEntries = {
    ErrorEntry{I::InpProblemSolution, K::Input, 0, "", 100, S::InputArg0, C::MsgReport, kInpProblemSolution, kInpProblemSolution},
    ErrorEntry{I::InpCountOverLimit, K::Input, 32, "INP00032", 132, S::Stop, C::MsgReport, kInpCountOverLimit, kInpCountOverLimit},
    ErrorEntry{I::InpCodeOutOfRange, K::Input, 33, "INP00033", 133, S::Stop, C::MsgReport, kInpCodeOutOfRange, kInpCodeOutOfRange},
    ErrorEntry{I::InpUnreadableRecord, K::Input, 34, "INP00034", 134, S::Stop, C::MsgReport, kInpUnreadableRecord, kInpUnreadableRecord},
    ErrorEntry{I::InpUnreadableEmptyRecord, K::Input, 34, "INP00034", 134, S::Stop, C::MsgReport, kInpUnreadableEmptyRecord,
               kInpUnreadableEmptyRecord},
    ErrorEntry{I::InpNotInputFile, K::Input, 35, "INP00035", 135, S::Stop, C::MsgReport, kInpNotInputFile, kInpNotInputFile},
    ErrorEntry{I::InpEmptyFileMessage, K::Input, 25, "INP00025", 125, S::Stop, C::Msg, kInpEmptyFileMessage, kNone},
    ErrorEntry{I::InpEmptyFileReport, K::Input, 25, "", 0, S::None, C::Report, kNone, kInpEmptyFileReport},
    ErrorEntry{I::InpEndedPrematurely, K::Input, 0, "", 0, S::None, C::Report, kNone, kInpEndedPrematurely},
    ErrorEntry{I::InpApiSandZeroFriction, K::Input, 1, "INP00001", 101, S::Stop, C::MsgReport, kInpApiSandZeroFriction,
               kInpApiSandZeroFriction},
    ErrorEntry{I::InpApiSandSlopeAboveFriction, K::Input, 2, "INP00002", 102, S::Stop, C::MsgReport,
               kInpApiSandSlopeAboveFriction, kInpApiSandSlopeAboveFriction},
    ErrorEntry{I::InpSlopeAboveFrictionNote, K::Input, 0, "", 0, S::None, C::ReportMsg, kInpSlopeAboveFrictionNote,
               kInpSlopeAboveFrictionNote},
    ErrorEntry{I::InpLayeringZeroFrictionApi, K::Input, 1, "INP00001", 101, S::Stop, C::MsgReport, kInpLayeringZeroFrictionApi,
               kInpLayeringZeroFrictionApi},
    ErrorEntry{I::InpLayeringZeroFrictionReese, K::Input, 8, "INP00008", 108, S::Stop, C::MsgReport,
               kInpLayeringZeroFrictionReese, kInpLayeringZeroFrictionReese},
    ErrorEntry{I::InpLayeringZeroFrictionSilt, K::Input, 10, "INP00010", 110, S::Stop, C::MsgReport,
               kInpLayeringZeroFrictionSilt, kInpLayeringZeroFrictionSilt},
    ErrorEntry{I::InpSoftClayZeroCohesion, K::Input, 12, "INP00012", 112, S::Stop, C::MsgReport, kInpSoftClayZeroCohesionMsg,
               kInpSoftClayZeroCohesionReport},
    ErrorEntry{I::InpMassRockBothModuliZero, K::Input, 82, "", 182, S::Status, C::ReportMsg, kInpMassRockPoissonMsg,
               kInpMassRockPoissonReport},
    ErrorEntry{I::InpMassRockNodeOutOfRange, K::Input, 0, "", 100, S::StatusArg0, C::ReportMsg, kInpMassRockNodeOutOfRange,
               kInpMassRockNodeOutOfRange},
    ErrorEntry{I::InpMassRockThickness, K::Input, 0, "", 100, S::StatusArg0, C::ReportMsg, kInpMassRockThickness,
               kInpMassRockThickness},
    ErrorEntry{I::InpMassRockNegative, K::Input, 0, "", 100, S::StatusArg0, C::ReportMsg, kInpMassRockNegative,
               kInpMassRockNegative},
    ErrorEntry{I::InpProfileShearStrengthDepth, K::Input, 3, "INP00003", 103, S::Stop, C::ReportMsg, kInpProfileShearStrengthDepth, kInpProfileShearStrengthDepth},
    ErrorEntry{I::InpProfileFrictionDepthUS, K::Input, 4, "INP00004", 104, S::Stop, C::ReportMsg, kInpProfileFrictionDepthUSMsg, kInpProfileFrictionDepthUSReport},
    ErrorEntry{I::InpProfileFrictionDepthSI, K::Input, 4, "INP00004", 104, S::Stop, C::ReportMsg, kInpProfileFrictionDepthSIMsg, kInpProfileFrictionDepthSIReport},
    ErrorEntry{I::InpProfileFrictionDepthGeneric, K::Input, 4, "INP00004", 104, S::Stop, C::ReportMsg, kInpProfileFrictionDepthGenericMsg, kInpProfileFrictionDepthGenericReport},
    ErrorEntry{I::InpProfileStrengthDepth, K::Input, 5, "INP00005", 105, S::Stop, C::ReportMsg, kInpProfileStrengthDepth, kInpProfileStrengthDepth},
    ErrorEntry{I::InpMassRockStrengthDepth, K::Input, 5, "INP00005", 105, S::Stop, C::ReportMsg, kInpMassRockStrengthDepthMsg, kInpMassRockStrengthDepthReport},
    ErrorEntry{I::InpProfileLayerThickness, K::Input, 60, "INP00060", 160, S::Stop, C::ReportMsg, kInpProfileLayerThickness, kInpProfileLayerThickness},
    ErrorEntry{I::InpMassRockLayerThickness, K::Input, 60, "INP00060", 160, S::Stop, C::ReportMsg, kInpMassRockLayerThickness, kInpMassRockLayerThickness},
    ErrorEntry{I::InpReeseSandZeroFriction, K::Input, 8, "INP00008", 108, S::Stop, C::Msg, kInpReeseSandZeroFriction, kNone},
    ErrorEntry{I::WarnReeseSandFriction, K::Warning, 302, "", 0, S::None, C::Msg, kWarnReeseSandFriction, kNone},
    ErrorEntry{I::InpReeseSandSlopeAboveFriction, K::Input, 9, "INP00009", 109, S::Stop, C::MsgReport, kInpReeseSandSlopeAboveFriction, kInpReeseSandSlopeAboveFriction},
    ErrorEntry{I::InpReeseSandSlopeNote, K::Input, 0, "", 0, S::None, C::ReportMsg, kInpReeseSandSlopeNote, kInpReeseSandSlopeNote},
    ErrorEntry{I::InpUnitWeightDepthUS, K::Input, 15, "INP00015", 115, S::Stop, C::MsgReport, kInpUnitWeightDepthUSMsg, kInpUnitWeightDepthUSReport},
    ErrorEntry{I::InpUnitWeightDepthSI, K::Input, 15, "INP00015", 115, S::Stop, C::MsgReport, kInpUnitWeightDepthSIMsg, kInpUnitWeightDepthSIReport},
    ErrorEntry{I::InpCementedSiltZeroCohesion, K::Input, 48, "INP00048", 148, S::Stop, C::MsgReport, kInpCementedSiltZeroCohesion, kInpCementedSiltZeroCohesion},
    ErrorEntry{I::InpCementedSiltZeroFriction, K::Input, 10, "INP00010", 110, S::Stop, C::MsgReport, kInpCementedSiltZeroFriction, kInpCementedSiltZeroFriction},
    ErrorEntry{I::RunCementedSiltSlope, K::Runtime, 23, "RUN00023", 223, S::Stop, C::MsgReport, kRunCementedSiltSlope, kRunCementedSiltSlope},
    ErrorEntry{I::InpSiltSlopeAboveFriction, K::Input, 11, "INP00011", 111, S::Stop, C::MsgReport, kInpSiltSlopeAboveFriction, kInpSiltSlopeAboveFriction},
    ErrorEntry{I::InpStiffClayZeroCohesion, K::Input, 13, "INP00013", 113, S::Stop, C::ReportMsg, kInpStiffClayZeroCohesion, kInpStiffClayZeroCohesion},
    ErrorEntry{I::InpStiffClayZeroCohesionWithK, K::Input, 13, "INP00013", 113, S::Stop, C::MsgReport, kInpStiffClayZeroCohesionWithK, kInpStiffClayZeroCohesionWithK},
    ErrorEntry{I::InpStiffClayWaterZeroCohesion, K::Input, 14, "INP00014", 114, S::Stop, C::ReportMsg, kInpStiffClayWaterZeroCohesion, kInpStiffClayWaterZeroCohesion},
    ErrorEntry{I::InpWeakRockRqdDepth, K::Input, 31, "INP00031", 131, S::Stop, C::ReportMsg, kInpWeakRockRqdDepth, kInpWeakRockRqdDepth},
    ErrorEntry{I::InpWeakRockRqdRange, K::Input, 49, "INP00049", 149, S::Stop, C::MsgReport, kInpWeakRockRqdRange, kInpWeakRockRqdRange},
    ErrorEntry{I::InpWeakRockKrm, K::Input, 63, "INP00163", 163, S::Stop, C::MsgReport, kInpWeakRockKrmMsg, kInpWeakRockKrmReport},
    ErrorEntry{I::InpWeakRockZeroStrength, K::Input, 62, "INP00062", 162, S::Stop, C::MsgReport, kInpWeakRockZeroStrength, kInpWeakRockZeroStrength},
    ErrorEntry{I::InpWeakRockStrengthBelowTop, K::Input, 16, "INP00016", 116, S::Stop, C::MsgReport, kInpWeakRockStrengthBelowTop, kInpWeakRockStrengthBelowTop},
    ErrorEntry{I::RunWeakRockKrm, K::Runtime, 22, "RUN00022", 222, S::Stop, C::ReportMsg, kRunWeakRockKrm, kRunWeakRockKrm},
    ErrorEntry{I::InpSoftClayJZeroCohesion, K::Input, 71, "INP00071", 171, S::Stop, C::MsgReport, kInpSoftClayJZeroCohesion, kInpSoftClayJZeroCohesion},
    ErrorEntry{I::InpLoessCycles, K::Input, 70, "INP00170", 170, S::Stop, C::Report, kNone, kInpLoessCycles},
    ErrorEntry{I::InpUserPyTooFewPoints, K::Input, 36, "INP00036", 136, S::Stop, C::MsgReport, kInpUserPyTooFewPoints, kInpUserPyTooFewPoints},
    ErrorEntry{I::InpUserPyNotIncreasing, K::Input, 36, "INP00036", 136, S::Stop, C::MsgReport, kInpUserPyNotIncreasing, kInpUserPyNotIncreasing},
    ErrorEntry{I::InpEffectiveSlopeTooSteep, K::Input, 37, "INP00037", 137, S::Stop, C::MsgReport, kInpEffectiveSlopeTooSteep, kInpEffectiveSlopeTooSteep},
    ErrorEntry{I::RunLayerWithoutNode, K::Runtime, 29, "", 229, S::Status, C::ReportMsg, kRunLayerWithoutNodeMsg, kRunLayerWithoutNodeReport},
    ErrorEntry{I::RunReeseSandNotANumber, K::Runtime, 31, "", 231, S::Status, C::Report, kNone, kRunReeseSandNotANumber},
    ErrorEntry{I::RunReeseSandNotANumber32, K::Runtime, 32, "", 232, S::Status, C::Report, kNone, kRunReeseSandNotANumber32},
    ErrorEntry{I::InpLrfdFactorsZero, K::Input, 72, "INP00072", 172, S::Stop, C::Report, kNone, kInpLrfdFactorsZero},
    ErrorEntry{I::InpSectionPointCount, K::Input, 17, "INP00017", 117, S::Stop, C::MsgReport, kInpSectionPointCount, kInpSectionPointCount},
    ErrorEntry{I::InpSoilProfileAbovePileTip, K::Input, 18, "INP00018", 118, S::Stop, C::MsgReport, kInpSoilProfileAbovePileTip, kInpSoilProfileAbovePileTip},
    ErrorEntry{I::InpUnitWeightBelowGround, K::Input, 19, "INP00019", 119, S::Stop, C::MsgReport, kInpUnitWeightBelowGround, kInpUnitWeightBelowGround},
    ErrorEntry{I::InpUnitWeightNotAtGround, K::Input, 20, "INP00020", 120, S::Stop, C::MsgReport, kInpUnitWeightNotAtGround, kInpUnitWeightNotAtGround},
    ErrorEntry{I::InpMultiplierBelowGround, K::Input, 21, "INP00021", 121, S::Stop, C::MsgReport, kInpMultiplierBelowGround, kInpMultiplierBelowGround},
    ErrorEntry{I::InpCyclesOutOfRangeEcho, K::Input, 22, "INP00022", 122, S::Stop, C::MsgReport, kInpCyclesOutOfRangeEcho, kInpCyclesOutOfRangeEcho},
    ErrorEntry{I::InpPileDiameterZero, K::Input, 27, "INP00027", 127, S::Stop, C::ReportMsg, kInpPileDiameterZero, kInpPileDiameterZero},
    ErrorEntry{I::InpTipShearFirstPoint, K::Input, 50, "INP00050", 150, S::Stop, C::MsgReport, kInpTipShearFirstPoint, kInpTipShearFirstPoint},
    ErrorEntry{I::InpTipShearPoint, K::Input, 50, "INP00050", 150, S::Stop, C::MsgReport, kInpTipShearPoint, kInpTipShearPoint},
    ErrorEntry{I::InpPyOutputBelowTip, K::Input, 30, "INP00030", 130, S::Stop, C::MsgReport, kInpPyOutputBelowTip, kInpPyOutputBelowTip},
    ErrorEntry{I::InpPyOutputAboveGround, K::Input, 29, "INP00029", 129, S::Stop, C::MsgReport, kInpPyOutputAboveGroundMsg, kInpPyOutputAboveGroundReport},
    ErrorEntry{I::InpCyclesOutOfRange, K::Input, 28, "INP00028", 128, S::Stop, C::MsgReport, kInpCyclesOutOfRange, kInpCyclesOutOfRange},
    ErrorEntry{I::InpTooFewIncrements, K::Input, 55, "INP00055", 155, S::Stop, C::MsgReport, kInpTooFewIncrements, kInpTooFewIncrements},
    ErrorEntry{I::InpTooManyIncrements, K::Input, 56, "INP00056", 156, S::Stop, C::MsgReport, kInpTooManyIncrements, kInpTooManyIncrements},
    ErrorEntry{I::InpIterationsLimitLow, K::Input, 81, "INP00081", 181, S::Stop, C::Report, kNone, kInpIterationsLimitLow},
    ErrorEntry{I::InpIterationsLimitHigh, K::Input, 81, "INP00081", 181, S::Stop, C::Report, kNone, kInpIterationsLimitHigh},
    ErrorEntry{I::InpDeflectionLimit, K::Input, 75, "INP00075", 175, S::Stop, C::ReportMsg, kInpDeflectionLimit, kInpDeflectionLimit},
    ErrorEntry{I::InpToleranceSmallUS, K::Input, 65, "INP00065", 165, S::Stop, C::MsgReport, kInpToleranceSmallUS, kInpToleranceSmallUS},
    ErrorEntry{I::InpToleranceLargeUS, K::Input, 66, "INP00066", 166, S::Stop, C::MsgReport, kInpToleranceLargeUS, kInpToleranceLargeUS},
    ErrorEntry{I::InpToleranceSmallSI, K::Input, 67, "INP00067", 167, S::Stop, C::MsgReport, kInpToleranceSmallSI, kInpToleranceSmallSI},
    ErrorEntry{I::InpToleranceLargeSI, K::Input, 68, "INP00068", 168, S::Stop, C::MsgReport, kInpToleranceLargeSI, kInpToleranceLargeSI},
    ErrorEntry{I::InpLrfdCombinationCount, K::Input, 94, "INP00094", 194, S::Stop, C::Report, kNone, kInpLrfdCombinationCount},
    ErrorEntry{I::InpLrfdLoadCount, K::Input, 98, "INP00098", 198, S::Stop, C::Report, kNone, kInpLrfdLoadCount},
    ErrorEntry{I::InpLrfdLoadOrder, K::Input, 97, "INP00097", 197, S::Stop, C::Report, kNone, kInpLrfdLoadOrder},
    ErrorEntry{I::InpLrfdDistributedOrder, K::Input, 96, "INP00096", 196, S::Stop, C::Report, kNone, kInpLrfdDistributedOrder},
    ErrorEntry{I::InpLrfdDistributedCount, K::Input, 95, "INP00095", 195, S::Stop, C::Report, kNone, kInpLrfdDistributedCount},
    ErrorEntry{I::InpUnrecognizedLine, K::Input, 99, "INP00099", 199, S::Stop, C::ReportMsg, kInpUnrecognizedLine, kInpUnrecognizedLine},
    ErrorEntry{I::InpSectionOutOfOrder, K::Input, 99, "INP00099", 199, S::Stop, C::ReportMsg, kInpSectionOutOfOrderMsg, kInpSectionOutOfOrderReport},
    ErrorEntry{I::InpConcreteOptionUnrecognized, K::Input, 99, "INP00099", 199, S::Stop, C::ReportMsg, kInpConcreteOptionUnrecognizedMsg, kInpConcreteOptionUnrecognizedReport},
    ErrorEntry{I::InpConcreteCurveUnrecognized, K::Input, 99, "INP00099", 199, S::Stop, C::ReportMsg, kInpConcreteCurveUnrecognized, kInpConcreteCurveUnrecognized},
    ErrorEntry{I::InpConcreteCurveSequence, K::Input, 99, "INP00099", 199, S::Stop, C::ReportMsg, kInpConcreteCurveSequence, kInpConcreteCurveSequence},
    ErrorEntry{I::InpInteractionCodeUnrecognized, K::Input, 99, "INP00099", 199, S::Stop, C::ReportMsg, kInpInteractionCodeUnrecognizedMsg, kInpInteractionCodeUnrecognizedReport},
    ErrorEntry{I::RunMassRockStrengthSearch, K::Runtime, 30, "RUN00024", 230, S::Stop, C::Report, kNone, kRunMassRockStrengthSearch},
    ErrorEntry{I::RunBottomNodeInLayer, K::Runtime, 0, "", 0, S::None, C::Report, kNone, kRunBottomNodeInLayer},
    ErrorEntry{I::WarnCurvePointLimit, K::Warning, 305, "", 0, S::None, C::Report, kNone, kWarnCurvePointLimit},
    ErrorEntry{I::WarnLiquefiedSandDepthUS, K::Warning, 354, "", 0, S::None, C::Report, kNone, kWarnLiquefiedSandDepthUS},
    ErrorEntry{I::WarnLiquefiedSandDepthSI, K::Warning, 354, "", 0, S::None, C::Report, kNone, kWarnLiquefiedSandDepthSI},
    ErrorEntry{I::WarnHybridSandDepth, K::Warning, 354, "", 0, S::None, C::Report, kNone, kWarnHybridSandDepth},
    ErrorEntry{I::WarnUnitWeightGenericUnits, K::Warning, 0, "", 0, S::None, C::MsgReport, kWarnUnitWeightGenericUnits, kWarnUnitWeightGenericUnits},
    ErrorEntry{I::WarnUnitWeightSoilUS, K::Warning, 0, "", 0, S::None, C::MsgReport, kWarnUnitWeightSoilUSMsg, kWarnUnitWeightSoilUSReport},
    ErrorEntry{I::WarnUnitWeightSoilSI, K::Warning, 0, "", 0, S::None, C::MsgReport, kWarnUnitWeightSoilSIMsg, kWarnUnitWeightSoilSIReport},
    ErrorEntry{I::WarnUnitWeightRockUS, K::Warning, 0, "", 0, S::None, C::MsgReport, kWarnUnitWeightRockUSMsg, kWarnUnitWeightRockUSReport},
    ErrorEntry{I::WarnUnitWeightRockSI, K::Warning, 0, "", 0, S::None, C::MsgReport, kWarnUnitWeightRockSIMsg, kWarnUnitWeightRockSIReport},
    ErrorEntry{I::RunBottomNodePyOutput, K::Runtime, 0, "", 0, S::None, C::Report, kNone, kRunBottomNodePyOutput},
    ErrorEntry{I::RunInterfaceLost, K::Internal, 999, "RUN00999", 999, S::Stop, C::Report, kNone, kRunInterfaceLost},
    ErrorEntry{I::RunMassRockInterfaceLost, K::Internal, 999, "RUN00999", 999, S::Stop, C::Report, kNone, kRunMassRockInterfaceLost},
    ErrorEntry{I::InpRebarOptionUnrecognized, K::Input, 95, "INP00095", 195, S::Stop, C::Report, kNone, kInpRebarOptionUnrecognized},
    ErrorEntry{I::InpStrandOutOfOrder, K::Input, 95, "INP00095", 195, S::Stop, C::Report, kNone, kInpStrandOutOfOrder},
    ErrorEntry{I::InpStrandInputUnrecognized, K::Input, 95, "INP00095", 195, S::Stop, C::Report, kNone, kInpStrandInputUnrecognized},
    ErrorEntry{I::InpSpecialCountOverLimit, K::Input, 32, "INP00032", 132, S::Stop, C::MsgReport, kInpSpecialCountOverLimitMsg, kInpSpecialCountOverLimitReport},
    ErrorEntry{I::InpSoilMovementPoints, K::Input, 53, "INP00053", 153, S::Stop, C::MsgReport, kInpSoilMovementPoints, kInpSoilMovementPoints},
    ErrorEntry{I::InpBendingCurves, K::Input, 38, "INP00038", 138, S::Stop, C::MsgReport, kInpBendingCurves, kInpBendingCurves},
    ErrorEntry{I::InpElasticPlasticSection, K::Input, 39, "INP00039", 139, S::Stop, C::MsgReport, kInpElasticPlasticSection, kInpElasticPlasticSection},
    ErrorEntry{I::InpBendingCurveZeroEI, K::Input, 40, "INP00040", 140, S::Stop, C::MsgReport, kInpBendingCurveZeroEI, kInpBendingCurveZeroEI},
    ErrorEntry{I::InpTipAboveGround, K::Input, 41, "INP00041", 141, S::Stop, C::MsgReport, kInpTipAboveGround, kInpTipAboveGround},
    ErrorEntry{I::RunNamesFileUnreadable, K::Runtime, 2, "RUN00002", 202, S::Stop, C::Msg, kRunNamesFileUnreadable, kNone},
    ErrorEntry{I::RunInputNameCorrupted, K::Runtime, 3, "RUN00003", 203, S::Stop, C::Msg, kRunInputNameCorrupted, kNone},
    ErrorEntry{I::RunOutputNameCorrupted, K::Runtime, 4, "RUN00004", 204, S::Stop, C::Msg, kRunOutputNameCorrupted, kNone},
    ErrorEntry{I::RunPlotNameCorrupted, K::Runtime, 5, "RUN00005", 205, S::Stop, C::Msg, kRunPlotNameCorrupted, kNone},
    ErrorEntry{I::RunMessageNameCorrupted, K::Runtime, 6, "RUN00006", 206, S::Stop, C::Msg, kRunMessageNameCorrupted, kNone},
    ErrorEntry{I::RunCannotOpen, K::Runtime, 7, "RUN00007", 207, S::Stop, C::MsgReport, kRunCannotOpen, kRunCannotOpen},
    ErrorEntry{I::RunMEIReportNames, K::Runtime, 8, "RUN00008", 208, S::Stop, C::MsgReport, kRunMEIReportNames, kRunMEIReportNames},
    ErrorEntry{I::RunOutputNameClash, K::Runtime, 49, "RUN00049", 249, S::Stop, C::MsgReport, kRunOutputNameClash,
               kRunOutputNameClash},
    ErrorEntry{I::RunInputNameBlank, K::Runtime, 17, "RUN00017", 217, S::Stop, C::Msg, kRunInputNameBlank, kNone},
    ErrorEntry{I::RunOutputNameBlank, K::Runtime, 17, "RUN00017", 217, S::Stop, C::Msg, kRunOutputNameBlank, kNone},
    ErrorEntry{I::RunPlotNameBlank, K::Runtime, 17, "RUN00017", 217, S::Stop, C::Msg, kRunPlotNameBlank, kNone},
    ErrorEntry{I::RunMessageNameBlank, K::Runtime, 17, "RUN00017", 217, S::Stop, C::Msg, kRunMessageNameBlank, kNone},
    ErrorEntry{I::RunWeakRockLayerEqual, K::Runtime, 20, "RUN00020", 220, S::StopFirst, C::ReportMsg, kRunWeakRockLayerEqual,
               kRunWeakRockLayerEqual},
    ErrorEntry{I::RunCementedSiltCurve, K::Runtime, 46, "RUN00046", 246, S::Stop, C::ReportMsg, kRunCementedSiltCurveMsg,
               kRunCementedSiltCurveReport},
    ErrorEntry{I::RunSoftClayNotANumber, K::Runtime, 0, "", 200, S::StatusArg0, C::Report, kNone, kRunSoftClayNotANumber},
    ErrorEntry{I::RunSoftClayJDefaultNotANumber, K::Runtime, 35, "", 235, S::Status, C::Report, kNone,
               kRunSoftClayJDefaultNotANumber},
    ErrorEntry{I::RunSoftClayJComputedNotANumber, K::Runtime, 36, "", 236, S::Status, C::Report, kNone,
               kRunSoftClayJComputedNotANumber},
    ErrorEntry{I::RunInterfaceNotFound, K::Runtime, 30, "RUN00024", 230, S::Stop, C::Report, kNone, kRunInterfaceNotFoundHeader},
    ErrorEntry{I::RunNotANumberHeadDeflection, K::Runtime, 28, "", 228, S::Status, C::Report, kNone, kRunNotANumberHeadDeflection},
    ErrorEntry{I::RunNotANumberDeflectionChange, K::Runtime, 28, "", 228, S::Status, C::Report, kNone, kRunNotANumberDeflectionChange},
    ErrorEntry{I::RunExcessDeflection, K::Runtime, 9, "RUN00009", 209, S::Stop, C::ReportMsg, kRunExcessDeflectionMsg, kRunExcessDeflectionReport},
    ErrorEntry{I::RunZeroPivot, K::Runtime, 11, "RUN00011", 211, S::Stop, C::ReportMsg, kRunZeroPivotMsg, kRunZeroPivotReport},
    ErrorEntry{I::RunNoConvergenceHeader, K::Runtime, 10, "RUN00010", 210, S::Stop, C::Report, kNone, kRunNoConvergenceHeader},
    ErrorEntry{I::RunGenericUnitsDefaultK, K::Runtime, 13, "RUN00013", 213, S::Stop, C::ReportMsg, kRunGenericUnitsDefaultK, kRunGenericUnitsDefaultK},
    ErrorEntry{I::RunPrestressConcreteArea, K::Runtime, 14, "RUN00014", 214, S::Stop, C::Report, kNone, kRunPrestressConcreteArea},
    ErrorEntry{I::RunPrestressSteelArea, K::Runtime, 15, "RUN00015", 215, S::Stop, C::Report, kNone, kRunPrestressSteelArea},
    ErrorEntry{I::RunNeutralAxis, K::Runtime, 16, "RUN00016", 216, S::Stop, C::Report, kNone, kRunNeutralAxis},
    ErrorEntry{I::RunThrustAboveCompression, K::Runtime, 24, "RUN00024", 224, S::Stop, C::Report, kNone, kRunThrustAboveCompression},
    ErrorEntry{I::RunThrustAboveTension, K::Runtime, 25, "RUN00025", 225, S::Stop, C::Report, kNone, kRunThrustAboveTension},
    ErrorEntry{I::RunLrfdThrustAboveCompression, K::Runtime, 26, "RUN00026", 226, S::Stop, C::Report, kNone, kRunLrfdThrustAboveCompression},
    ErrorEntry{I::RunLrfdThrustAboveTension, K::Runtime, 27, "RUN00027", 227, S::Stop, C::Report, kNone, kRunLrfdThrustAboveTension},
    ErrorEntry{I::RunNotANumberStiffness, K::Runtime, 28, "", 228, S::Status, C::Report, kNone, kRunNotANumberStiffness},
    ErrorEntry{I::RunNotANumberPushover, K::Runtime, 28, "", 228, S::Status, C::Report, kNone, kRunNotANumberPushover},
    ErrorEntry{I::RunPushoverIterationLimit, K::Runtime, 248, "", 248, S::Status, C::Report, kNone, kRunPushoverIterationLimit},
    ErrorEntry{I::RunPushoverIterationLimit1000, K::Runtime, 248, "", 248, S::Status, C::Report, kNone, kRunPushoverIterationLimit1000},
    ErrorEntry{I::RunConfinement, K::Runtime, 50, "RUN00050", 250, S::Stop, C::MsgReport, kRunConfinement, kRunConfinement},
    ErrorEntry{I::RunBucklingNoPoint, K::Runtime, 47, "", 247, S::Status, C::Report, kNone, kRunBucklingNoPoint},
    ErrorEntry{I::WarnBucklingLoadReduced, K::Warning, 356, "", 0, S::None, C::Report, kNone, kWarnBucklingLoadReduced},
    ErrorEntry{I::RunStiffnessIterationLimit, K::Runtime, 45, "RUN00045", 245, S::Stop, C::Report, kNone, kRunStiffnessIterationLimit},
    ErrorEntry{I::RunStiffnessComputation, K::Runtime, 0, "", 0, S::None, C::Report, kNone, kRunStiffnessComputation},
    ErrorEntry{I::WarnBalanceMessageUS, K::Warning, 550, "", 0, S::None, C::Msg, kWarnBalanceMessageUS, kNone},
    ErrorEntry{I::WarnBalanceMessageSI, K::Warning, 550, "", 0, S::None, C::Msg, kWarnBalanceMessageSI, kNone},
    ErrorEntry{I::WarnBalanceReportUS, K::Warning, 5501, "", 0, S::None, C::Report, kNone, kWarnBalanceReportUS},
    ErrorEntry{I::WarnBalanceReportSI, K::Warning, 5501, "", 0, S::None, C::Report, kNone, kWarnBalanceReportSI},
    ErrorEntry{I::RunRebarLayout, K::Runtime, 0, "", 200, S::StatusArg0, C::Report, kNone, kRunRebarLayout},
    ErrorEntry{I::RunRebarLayoutUpper, K::Runtime, 44, "", 244, S::Status, C::Report, kNone, kRunRebarLayoutUpper},
    ErrorEntry{I::RunInternalFailure, K::Internal, 999, "RUN00999", 999, S::Status, C::MsgReport, kRunInternalFailure,
               kRunInternalFailure},
    ErrorEntry{I::RunEndedDueToInputError, K::Input, 0, "", 0, S::None, C::MsgReport, kRunEndedDueToInputError,
               kRunEndedDueToInputError},
    ErrorEntry{I::RunEndedDueToRuntimeError, K::Runtime, 0, "", 0, S::None, C::MsgReport, kRunEndedDueToRuntimeError,
               kRunEndedDueToRuntimeError},
};

constexpr bool entries_in_id_order() {
    for (std::size_t k = 0; k < kEntries.size(); ++k)
        if (static_cast<std::size_t>(kEntries[k].id) != k) return false;
    return kEntries.size() == static_cast<std::size_t>(ErrorId::Count);
}
static_assert(entries_in_id_order(), "one catalogue entry per ErrorId, in the order of the enum");

// Entries [from, to) of the catalogue. The check is made in slices of entries,
// each its own constant evaluation, so that no compiler's limit on the steps of
// one evaluation is reached however long the catalogue grows.
constexpr bool templates_valid(std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < std::size(kEntries); ++k) {
        for (std::string_view l : kEntries[k].msg_lines)
            if (!line_valid(l)) return false;
        for (std::string_view l : kEntries[k].report_lines)
            if (!line_valid(l)) return false;
    }
    return true;
}
constexpr std::size_t kCheckSlice = 16;
template <std::size_t K>
inline constexpr bool kSliceValid = templates_valid(K * kCheckSlice, (K + 1) * kCheckSlice);
template <std::size_t... K>
constexpr bool all_slices_valid(std::index_sequence<K...>) {
    return (kSliceValid<K> && ...);
}
static_assert(all_slices_valid(std::make_index_sequence<(std::size(kEntries) + kCheckSlice - 1) / kCheckSlice>{}),
              "a catalogue line has a malformed argument slot");

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

const ErrorArg& arg_of(std::initializer_list<ErrorArg> args, int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= args.size()) internal_failure("error block argument " + fmt::int0(k) + " missing");
    return *(args.begin() + k);
}

[[noreturn]] void wrong_kind(const Slot& s) {
    internal_failure("error block argument " + fmt::int0(s.arg) + " does not fit its slot");
}

void write_slot(Channel& ch, const Slot& s, const ErrorArg& a) {
    using K = ErrorArg::Kind;
    switch (s.format) {
        case 0:
            if (a.kind() == K::Text) ch.text(a.text());
            else if (a.kind() == K::Integer) ch.int0(a.integer());
            else wrong_kind(s);
            return;
        case 's':
            if (a.kind() != K::Text) wrong_kind(s);
            ch.text(a.text());
            return;
        case 't':
            if (a.kind() != K::Text) wrong_kind(s);
            ch.text_w(a.text(), s.width);
            return;
        case 'i':
            if (a.kind() != K::Integer) wrong_kind(s);
            if (s.width < 0) ch.int0(a.integer());
            else ch.integer(a.integer(), s.width);
            return;
        default:
            break;
    }
    if (a.kind() != K::Real) wrong_kind(s);
    switch (s.format) {
        case 'f':
            if (s.width < 0) ch.fixed0(a.real(), s.decimals);
            else ch.fixed(a.real(), s.width, s.decimals);
            return;
        case 'e': ch.sci(a.real(), s.width, s.decimals); return;
        case 'r': ch.real_auto(a.real(), s.width); return;
        default: wrong_kind(s);
    }
}

void write_line(Channel& ch, std::string_view t, std::initializer_list<ErrorArg> args) {
    std::size_t from = 0;
    ch.text("");  // an empty line is a line too
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '{') continue;
        const Slot s = parse_slot(t, i);
        if (!s.ok) internal_failure("malformed error block line");
        if (i > from) ch.text(t.substr(from, i - from));
        write_slot(ch, s, arg_of(args, s.arg));
        from = s.end;
        i = s.end - 1;
    }
    if (from < t.size()) ch.text(t.substr(from));
    ch.end_line();
}

void write_block(const ErrorEntry& e, Channel& ch, std::initializer_list<ErrorArg> args, const ErrorTail& tail) {
    const bool to_report = &ch == &report();
    Write_Error_Lines(ch, to_report ? e.report_lines : e.msg_lines, args, tail, to_report);
}

}  // namespace

const ErrorEntry& error_entry(ErrorId id) {
    const auto k = static_cast<std::size_t>(id);
    if (k >= kEntries.size()) internal_failure("error id " + fmt::int0(static_cast<long long>(k)) + " has no entry");
    return kEntries[k];
}

std::span<const ErrorEntry> error_catalogue() { return kEntries; }

bool error_templates_valid() { return templates_valid(0, kEntries.size()); }

void Write_Error_Lines(Channel& ch, std::span<const std::string_view> lines, std::initializer_list<ErrorArg> args,
                       ErrorTail tail, bool to_report) {
    for (std::string_view l : lines) {
        if (is_tail_line(l)) {
            if (tail) tail(ch, to_report);
            continue;
        }
        write_line(ch, l, args);
    }
}

void Apply_Error_Stop(ErrorId id, std::initializer_list<ErrorArg> args) {
    const ErrorEntry& e = error_entry(id);
    switch (e.stop) {
        case ErrorStop::Stop:
        case ErrorStop::StopFirst:
            Stop_With_Error(e.run_code, e.status);
            break;
        case ErrorStop::InputArg0: {
            const ErrorArg& a = arg_of(args, 0);
            if (a.kind() != ErrorArg::Kind::Integer) internal_failure("input error number is not an integer");
            Stop_With_Input_Error(static_cast<int>(a.integer()));
            break;
        }
        case ErrorStop::Status:
            model().status.i_Run_Status = e.status;
            break;
        case ErrorStop::StatusArg0: {
            const ErrorArg& a = arg_of(args, 0);
            if (a.kind() != ErrorArg::Kind::Integer) internal_failure("error number is not an integer");
            model().status.i_Run_Status = static_cast<int>(e.status + a.integer());
            break;
        }
        case ErrorStop::None:
            break;
    }
}

bool Raise_Error_To(ErrorId id, std::initializer_list<Channel*> channels, std::initializer_list<ErrorArg> args, ErrorTail tail) {
    return Raise_Error_To(id, std::span<Channel* const>(channels.begin(), channels.size()), args, tail);
}

bool Raise_Error_To(ErrorId id, std::span<Channel* const> channels, std::initializer_list<ErrorArg> args, ErrorTail tail) {
    const ErrorEntry& e = error_entry(id);
    if (e.stop == ErrorStop::StopFirst) Apply_Error_Stop(id, args);
    for (Channel* ch : channels) write_block(e, *ch, args, tail);
    if (e.stop != ErrorStop::StopFirst) Apply_Error_Stop(id, args);
    return false;
}

void Write_Error_Block(ErrorId id, std::initializer_list<ErrorArg> args, ErrorTail tail) {
    const ErrorEntry& e = error_entry(id);
    switch (e.channels) {
        case ErrorChannels::MsgReport:
            write_block(e, msg(), args, tail);
            write_block(e, report(), args, tail);
            return;
        case ErrorChannels::ReportMsg:
            write_block(e, report(), args, tail);
            write_block(e, msg(), args, tail);
            return;
        case ErrorChannels::Report: write_block(e, report(), args, tail); return;
        case ErrorChannels::Msg: write_block(e, msg(), args, tail); return;
    }
}

bool Raise_Error(ErrorId id, std::initializer_list<ErrorArg> args, ErrorTail tail) {
    const ErrorEntry& e = error_entry(id);
    if (e.stop == ErrorStop::StopFirst) Apply_Error_Stop(id, args);
    Write_Error_Block(id, args, tail);
    if (e.stop != ErrorStop::StopFirst) Apply_Error_Stop(id, args);
    return false;
}

}  // namespace qorel
