// The catalogue of every numbered error block, runtime error block and warning
// block the engine writes: for each, its number, run code, status word, the
// channels it goes to and in which order, and its lines exactly as printed
// (headers with their own stars and blanks, empty lines, texts that differ
// between the message file and the report). A block is raised by one call with
// the values it prints; each value goes through the channel's own number
// pieces, so the decimal comma of each file still applies.
//
// A line of an entry is literal text with argument slots:
//   {n}        argument n: a text as it is, an integer as int0
//   {n:i}      int0            {n:iW}     int W
//   {n:f.D}    fixed 0.D       {n:fW.D}   fixed W.D
//   {n:eW.D}   sci W.D         {n:rW}     the report's real field of W
//   {n:tW}     text W (cut or blank-padded)
// A line that is exactly "{tail}" hands the channel to the caller's tail, which
// writes the data-dependent lines (matrix dumps, value tables) at that place.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/channel.hpp"

namespace qorel {

// Named ids of the blocks. Numbers collide (input and runtime 39-44, and several
// numbers have more than one text), so a block is named, not numbered.
enum class ErrorId : std::uint16_t {
    // grouped by the stage that raises them; each comment gives the number and the
    // values of the call ({n} in the lines of the entry)
    InpProblemSolution,             // any number given by the call: one Problem and one Solution line
    InpCountOverLimit,              // 32
    InpCodeOutOfRange,              // 33
    InpUnreadableRecord,            // 34, the line (or end of file) quoted
    InpUnreadableEmptyRecord,       // 34, an empty line: nothing quoted
    InpNotInputFile,                // 35
    InpEmptyFileMessage,            // 25, message file
    InpEmptyFileReport,             // 25, report, after the "ended prematurely" line
    InpEndedPrematurely,            // the report line of every input error stop
    InpApiSandZeroFriction,         // 1
    InpApiSandSlopeAboveFriction,   // 2
    InpSlopeAboveFrictionNote,      // 2, the slope and friction angle, when the slope alone is too steep
    InpLayeringZeroFrictionApi,     // 1, layering correction
    InpLayeringZeroFrictionReese,   // 8, layering correction
    InpLayeringZeroFrictionSilt,    // 10, layering correction
    InpSoftClayZeroCohesion,        // 12
    InpMassRockBothModuliZero,      // 82
    InpMassRockNodeOutOfRange,      // 83, 85, 87
    InpMassRockThickness,           // 84, 86, 88
    InpMassRockNegative,            // 89 and the other negative interpolated values
    InpProfileShearStrengthDepth,  // 3
    InpProfileFrictionDepthUS,  // 4, US customary units: {0} the depth in feet
    InpProfileFrictionDepthSI,  // 4, SI units: {0} the depth in metres
    InpProfileFrictionDepthGeneric,  // 4, generic units: no depth printed
    InpProfileStrengthDepth,  // 5: {0} depth, {1} deepest point, {2} length unit
    InpMassRockStrengthDepth,  // 5, massive rock: {0} depth, {1} deepest point, {2} length unit
    InpProfileLayerThickness,  // 60: {0} depth, {1} length unit
    InpMassRockLayerThickness,  // 60, massive rock: {0} depth
    InpReeseSandZeroFriction,  // 8
    WarnReeseSandFriction,  // 302, the message file's note where it arises
    InpReeseSandSlopeAboveFriction,  // 9: {0} layer
    InpReeseSandSlopeNote,  // 9, the slope and friction angle when the slope alone is too steep: {0} layer, {1} slope, {2} friction angle (degrees)
    InpUnitWeightDepthUS,  // 15, US customary units: {0} depth in feet
    InpUnitWeightDepthSI,  // 15, SI (and generic) units: {0} depth in metres
    InpCementedSiltZeroCohesion,  // 48: {0} layer, {1} depth, {2} length unit, {3} cohesion, {4} stress unit
    InpCementedSiltZeroFriction,  // 10
    RunCementedSiltSlope,  // 23: {0} layer
    InpSiltSlopeAboveFriction,  // 11: {0} layer
    InpStiffClayZeroCohesion,  // 13, without k: the report first
    InpStiffClayZeroCohesionWithK,  // 13, with k: the message file first
    InpStiffClayWaterZeroCohesion,  // 14
    InpWeakRockRqdDepth,  // 31: {0} depth
    InpWeakRockRqdRange,  // 49: {0} the interpolated RQD
    InpWeakRockKrm,  // 63: {0} layer, {1} depth, {2} length unit; the report also gets the k_rm input table (tail)
    InpWeakRockZeroStrength,  // 62: {0} layer
    InpWeakRockStrengthBelowTop,  // 16
    RunWeakRockKrm,  // 22: {0} layer
    InpSoftClayJZeroCohesion,  // 71
    InpLoessCycles,  // 70: {0} layer, {1} number of cycles
    InpUserPyTooFewPoints,  // 36 (through message_and_report()): {0} "top" or "bottom", {1} layer, {2} points
    InpUserPyNotIncreasing,  // 36 (through message_and_report()): {0} "top" or "bottom", {1} layer
    InpEffectiveSlopeTooSteep,  // 37 (through message_and_report()): {0} effective slope in degrees
    RunLayerWithoutNode,  // 29: {0} layer, {1} thickness, {2} length unit, {3} increment length, {4} increments, {5} increments needed
    RunReeseSandNotANumber,  // 31: {0} node, {1} depth, {2} unit ("ft" or "m"); the slope note follows as a tail
    RunReeseSandNotANumber32,  // 32: {0} node, {1} depth, {2} unit ("ft" or "m"); the slope note follows as a tail
    InpLrfdFactorsZero,             // 72
    InpSectionPointCount,  // 17 (read_sections and the echo): {0} the number of points given
    InpSoilProfileAbovePileTip,  // 18: {0} profile bottom, {1} pile length
    InpUnitWeightBelowGround,  // 19: {0} first unit-weight depth, {1} ground surface
    InpUnitWeightNotAtGround,  // 20: {0} first unit-weight depth, {1} ground surface
    InpMultiplierBelowGround,  // 21: {0} first multiplier depth, {1} ground surface
    InpCyclesOutOfRangeEcho,  // 22: {0} number of cycles (truncated)
    InpPileDiameterZero,  // 27
    InpTipShearFirstPoint,  // 50, at point 1
    InpTipShearPoint,  // 50, at a later point: {0} point
    InpPyOutputBelowTip,  // 30: {0} point, {1} depth, {2} length unit as stored (untrimmed), {3} tip depth
    InpPyOutputAboveGround,  // 29
    InpCyclesOutOfRange,  // 28: {0} number of cycles; the echo goes on after the stop
    InpTooFewIncrements,  // 55
    InpTooManyIncrements,  // 56
    InpIterationsLimitLow,  // 81, below 30: {0} the limit
    InpIterationsLimitHigh,  // 81, above 1000: {0} the limit
    InpDeflectionLimit,  // 75
    InpToleranceSmallUS,  // 65
    InpToleranceLargeUS,  // 66
    InpToleranceSmallSI,  // 67
    InpToleranceLargeSI,  // 68
    InpLrfdCombinationCount,  // 94: {0} the count
    InpLrfdLoadCount,  // 98: {0} the count
    InpLrfdLoadOrder,  // 97: {0} load number read, {1} expected
    InpLrfdDistributedOrder,  // 96: {0} load, {1} point read, {2} expected
    InpLrfdDistributedCount,  // 95, LRFD loads: {0} load, {1} points
    InpUnrecognizedLine,  // 99: {0} the line as read (written blank-padded to 256)
    InpSectionOutOfOrder,  // 99, sections: {0} expected section, {1} section found; the report first says which
    InpConcreteOptionUnrecognized,  // 99, a concrete option: {0} the message, {1} the line read; the message line in the report only
    InpConcreteCurveUnrecognized,  // 99, the concrete curve option: {0} the message, {1} the line read; the message line in both files
    InpConcreteCurveSequence,  // 99, concrete curve lines out of order: {0} line expected, {1} line read, {2} the keyword line
    InpInteractionCodeUnrecognized,  // 99, the interaction code option: {0} the line quoted ("ComputeInteraction YES")
    RunMassRockStrengthSearch,  // 30, massive rock: header, then the search dump
    RunBottomNodeInLayer,  // unnumbered ERROR 2 of the node assignment: {0} nodes, {1} layer, {2} next layer, {3} last layer, {4} layers (no status)
    WarnCurvePointLimit,  // 305, where it arises: {0} points, {1} thrust (the caller records it)
    WarnLiquefiedSandDepthUS,  // 354, liquefied sand, US customary units (the caller records it)
    WarnLiquefiedSandDepthSI,  // 354, liquefied sand, other units (the caller records it)
    WarnHybridSandDepth,  // 354, hybrid liquefied sand (the caller records it)
    WarnUnitWeightGenericUnits,  // unit weights not checked in generic units (no code)
    WarnUnitWeightSoilUS,  // soil unit weights at or outside 20..140 pcf (no code); the report's extremes as the tail
    WarnUnitWeightSoilSI,  // soil unit weights at or outside 3.15..22 kN/m3 (no code); the report's extremes as the tail
    WarnUnitWeightRockUS,  // rock unit weights at or outside 50..150 pcf (no code); the report's extremes as the tail
    WarnUnitWeightRockSI,  // rock unit weights at or outside 7.9..23.6 kN/m3 (no code); the report's extremes as the tail
    RunBottomNodePyOutput,  // unnumbered ERROR 3 of the p-y output depths: {0} nodes, {1} layer, {2} next layer, {3} last layer, {4} layers (no status)
    RunInterfaceLost,  // 999, soil profile, the interface search: {0} depth, {1} in the middle, {2} at the tip, {3} at a node ("T"/"F"), {4} layer above, {5} layer below, {6} and {7} the distances
    RunMassRockInterfaceLost,  // 999, massive rock, the interface search: {0} depth, {1} at the tip, {2} at a node ("T"/"F"), {3} layer above, {4} layer below, {5} and {6} the distances
    InpRebarOptionUnrecognized,  // 95, one line: {0} the message
    InpStrandOutOfOrder,  // 95: {0} strand
    InpStrandInputUnrecognized,  // 95: {0} section
    InpSpecialCountOverLimit,  // 32, special analyses: {0} the problem text, {1} count, {2} limit, {3} what is counted; the report first gets the count line
    InpSoilMovementPoints,  // 53: {0} the number of lines
    InpBendingCurves,  // 38: {0} the problem
    InpElasticPlasticSection,  // 39: {0} the problem
    InpBendingCurveZeroEI,  // 40: {0} point, {1} curve, {2} section
    InpTipAboveGround,  // 41
    RunNamesFileUnreadable,         // 2
    RunInputNameCorrupted,          // 3
    RunOutputNameCorrupted,         // 4
    RunPlotNameCorrupted,           // 5
    RunMessageNameCorrupted,        // 6
    RunCannotOpen,                  // 7
    RunMEIReportNames,              // 8
    RunOutputNameClash,             // 49, to the files that are not part of the clash
    RunInputNameBlank,              // 17
    RunOutputNameBlank,             // 17
    RunPlotNameBlank,               // 17
    RunMessageNameBlank,            // 17
    RunWeakRockLayerEqual,          // 20, the stop comes before the block
    RunCementedSiltCurve,           // 46, the report also gets the curve values
    RunSoftClayNotANumber,          // 33, 34
    RunSoftClayJDefaultNotANumber,  // 35
    RunSoftClayJComputedNotANumber, // 36
    RunInterfaceNotFound,           // 30, soil profile: header, then the search dump
    RunNotANumberHeadDeflection,  // 28, load case, the head deflection: {0} iteration; the message file gets the node lines (tail, from the caller)
    RunNotANumberDeflectionChange,  // 28, load case, the change of deflection: {0} iteration
    RunExcessDeflection,  // 9: {0} head deflection, {1} limit, {2} length unit in 3 characters
    RunZeroPivot,  // 11: {0} node, {1} pivot; the matrix and vectors follow as the tail
    RunNoConvergenceHeader,  // 10, the heading between its rules: {0} iteration limit; the recommendations stay with the load-case loop
    RunGenericUnitsDefaultK,  // 13
    RunPrestressConcreteArea,  // 14: {0} the area
    RunPrestressSteelArea,  // 15: {0} the area
    RunNeutralAxis,  // 16
    RunThrustAboveCompression,  // 24: {0} load case, {1} thrust, {2} capacity, {3} force unit
    RunThrustAboveTension,  // 25: {0} load case, {1} thrust, {2} capacity, {3} force unit
    RunLrfdThrustAboveCompression,  // 26: {0} LRFD case, {1} thrust, {2} capacity, {3} force unit
    RunLrfdThrustAboveTension,  // 27: {0} LRFD case, {1} thrust, {2} capacity, {3} force unit
    RunNotANumberStiffness,  // 28, pile-head stiffness: {0} passes
    RunNotANumberPushover,  // 28, pushover: {0} passes, {1} step
    RunPushoverIterationLimit,  // 248, below 1000 passes
    RunPushoverIterationLimit1000,  // 248, at 1000 passes
    RunConfinement,  // 50 (through message_and_report()): {0} section, {1} what is wrong
    RunBucklingNoPoint,  // 47; the plot line follows at the site
    WarnBucklingLoadReduced,  // 356, where it arises (the caller records it)
    RunStiffnessIterationLimit,  // 45, the iteration limit: {0} loading step, {1} passes (no numbered header)
    RunStiffnessComputation,  // the same note without the limit (no stop): {0} loading step, {1} passes, {2} shear, {3} moment
    // the balance of a solved case, the values of each: {0} largest moment imbalance, {1} moment unit, {2} its
    // node, {3} largest force imbalance, {4} force unit, {5} its node (the report prints no nodes)
    WarnBalanceMessageUS,  // 550, the message file, US customary units
    WarnBalanceMessageSI,  // 550, the message file, other units
    WarnBalanceReportUS,   // 5501, the report, US customary units
    WarnBalanceReportSI,   // 5501, the report, other units: the message file's text, its second cause line for the top nodes
    RunRebarLayout,                 // 39 to 43
    RunRebarLayoutUpper,            // 44
    RunInternalFailure,             // 999
    RunEndedDueToInputError,        // end line of a run stopped by an input error
    RunEndedDueToRuntimeError,      // end line of a run stopped by a runtime error
    Count
};

enum class ErrorKind : std::uint8_t { Input, Runtime, Internal, Warning };

// Where the block goes, in this order. MsgReport and ReportMsg write the block
// to both files even when both are still standard error.
enum class ErrorChannels : std::uint8_t { MsgReport, ReportMsg, Report, Msg };

// What follows the block.
enum class ErrorStop : std::uint8_t {
    Stop,        // Stop_With_Error(run code, status): the report's "ended prematurely" line for 1..199
    StopFirst,   // Stop_With_Error before the block is written
    InputArg0,   // Stop_With_Input_Error(argument 0): the number is a value of the call
    Status,      // the status word is set, nothing more; a later error may overwrite it
    StatusArg0,  // the status word is set to status + argument 0 (the number is a value of the call)
    None         // nothing: a warning, or a block whose caller decides
};

struct ErrorEntry {
    ErrorId id;
    ErrorKind kind;
    int number;                 // the number of the header (0: none or given by the call)
    std::string_view run_code;  // "INP00001", "RUN00024", ... ("" when the stop needs none)
    int status;                 // status word of the stop
    ErrorStop stop;
    ErrorChannels channels;
    std::span<const std::string_view> msg_lines;     // the block as the message file gets it
    std::span<const std::string_view> report_lines;  // the block as the report gets it
};

// One value of a raise: an integer, a real or a text. Texts are kept by view:
// they must outlive the call (temporaries of the call's expression do).
class ErrorArg {
public:
    enum class Kind : std::uint8_t { Integer, Real, Text };
    ErrorArg(int i) : kind_(Kind::Integer), i_(i) {}
    ErrorArg(long i) : kind_(Kind::Integer), i_(i) {}
    ErrorArg(long long i) : kind_(Kind::Integer), i_(i) {}
    ErrorArg(double x) : kind_(Kind::Real), x_(x) {}
    ErrorArg(std::string_view s) : kind_(Kind::Text), s_(s) {}
    ErrorArg(const std::string& s) : kind_(Kind::Text), s_(s) {}
    ErrorArg(const char* s) : kind_(Kind::Text), s_(s) {}
    Kind kind() const { return kind_; }
    long long integer() const { return i_; }
    double real() const { return x_; }
    std::string_view text() const { return s_; }

private:
    Kind kind_;
    long long i_ = 0;
    double x_ = 0.0;
    std::string_view s_;
};

// The data-dependent part of a block, written at its "{tail}" line; to_report
// tells which text of the block is being written.
class ErrorTail {
public:
    ErrorTail() = default;
    template <class F>
    ErrorTail(const F& f) : obj_(&f), call_([](const void* o, Channel& ch, bool to_report) { (*static_cast<const F*>(o))(ch, to_report); }) {}
    explicit operator bool() const { return call_ != nullptr; }
    void operator()(Channel& ch, bool to_report) const { call_(obj_, ch, to_report); }

private:
    const void* obj_ = nullptr;
    void (*call_)(const void*, Channel&, bool) = nullptr;
};

// The entry of an id.
const ErrorEntry& error_entry(ErrorId id);

// Every entry, in id order.
std::span<const ErrorEntry> error_catalogue();

// Writes the block of id to its channels in its order, the tail at its place,
// then its stop. Returns false, so that a check can `return Raise_Error(...)`.
bool Raise_Error(ErrorId id, std::initializer_list<ErrorArg> args = {}, ErrorTail tail = {});

// The same block to channels the caller chooses (standard error before the run
// files open, the files that do not clash): the report gets the report text,
// every other channel the message-file text.
bool Raise_Error_To(ErrorId id, std::span<Channel* const> channels, std::initializer_list<ErrorArg> args = {},
                    ErrorTail tail = {});
bool Raise_Error_To(ErrorId id, std::initializer_list<Channel*> channels, std::initializer_list<ErrorArg> args = {},
                    ErrorTail tail = {});

// Writes the lines of one text of a block to ch (no stop): for tests and for
// sites that write one channel apart from the other.
void Write_Error_Lines(Channel& ch, std::span<const std::string_view> lines, std::initializer_list<ErrorArg> args = {},
                       ErrorTail tail = {}, bool to_report = false);

// Writes the block of id to its channels in its order, without its stop: for a
// block that a note follows before the stop.
void Write_Error_Block(ErrorId id, std::initializer_list<ErrorArg> args = {}, ErrorTail tail = {});

// Applies the stop of id (as Raise_Error does after the block).
void Apply_Error_Stop(ErrorId id, std::initializer_list<ErrorArg> args = {});

// True when every line of every entry is a valid template (checked at compile
// time by the catalogue itself).
bool error_templates_valid();

}  // namespace qorel
