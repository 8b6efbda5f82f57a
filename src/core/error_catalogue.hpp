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
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/channel.hpp"

namespace qorel {

enum class WarningCode : int;  // core/codes.hpp

// Named ids of the blocks. Numbers collide (input and runtime 39-44, and several
// numbers have more than one text), so a block is named, not numbered.
enum class ErrorId : std::uint16_t {
    // grouped by the stage that raises them; the number, the values of a raise
    // ({n} in the lines) and the stop of each stand beside its lines, in its row of
    // error_catalogue.cpp
    InpCountOverLimit,
    InpCodeOutOfRange,
    InpUnreadableRecord,
    InpUnreadableEmptyRecord,
    InpNotInputFile,
    InpEmptyFileMessage,
    InpEmptyFileReport,
    InpEndedPrematurely,
    InpApiSandZeroFriction,
    InpApiSandSlopeAboveFriction,
    InpSlopeAboveFrictionNote,
    InpLayeringZeroFrictionApi,
    InpLayeringZeroFrictionReese,
    InpLayeringZeroFrictionSilt,
    InpSoftClayZeroCohesion,
    InpMassRockBothModuliZero,
    InpMassRockPoissonOutOfRange,
    InpMassRockPoissonThickness,
    InpMassRockPoissonNotPositive,
    InpMassRockPoissonAboveHalf,
    InpMassRockModulusOutOfRange,
    InpMassRockModulusThickness,
    InpMassRockModulusNegative,
    InpProfileShearStrengthDepth,
    InpProfileFrictionDepthUS,
    InpProfileFrictionDepthSI,
    InpProfileFrictionDepthGeneric,
    InpProfileStrengthDepth,
    InpMassRockStrengthDepth,
    InpProfileLayerThickness,
    InpMassRockLayerThickness,
    InpReeseSandZeroFriction,
    WarnReeseSandFriction,
    InpReeseSandSlopeAboveFriction,
    InpReeseSandSlopeNote,
    InpUnitWeightDepthUS,
    InpUnitWeightDepthSI,
    InpCementedSiltZeroCohesion,
    InpCementedSiltZeroFriction,
    RunCementedSiltSlope,
    InpSiltSlopeAboveFriction,
    InpStiffClayZeroCohesion,
    InpStiffClayZeroCohesionWithK,
    InpStiffClayWaterZeroCohesion,
    InpWeakRockRqdDepth,
    InpWeakRockRqdRange,
    InpWeakRockKrm,
    InpWeakRockZeroStrength,
    InpWeakRockStrengthBelowTop,
    RunWeakRockKrm,
    InpSoftClayJZeroCohesion,
    InpLoessCycles,
    InpUserPyTooFewPoints,
    InpUserPyNotIncreasing,
    InpEffectiveSlopeTooSteep,
    RunLayerWithoutNode,
    RunReeseSandNotANumber,
    RunReeseSandNotANumber32,
    RunFrozenSoilOverSand,
    InpLrfdFactorsZero,
    InpSoilLayerWithoutThickness,
    InpSoilLayerAboveLayerBottom,
    InpSectionValueNotPositive,
    InpStiffnessZeroDeflection,
    InpStiffnessZeroRotation,
    InpThrustLevelsKeptLateral,
    InpThrustLevelsKeptStiffnessOnly,
    InpThrustLevelsNoLoadCase,
    InpThrustLevelsNoThrust,
    InpSectionPointCount,
    InpSoilProfileAbovePileTip,
    InpUnitWeightBelowGround,
    InpUnitWeightNotAtGround,
    InpMultiplierBelowGround,
    InpCyclesOutOfRangeEcho,
    InpPileDiameterZero,
    InpTipShearFirstPoint,
    InpTipShearPoint,
    InpPyOutputBelowTip,
    InpPyOutputAboveGround,
    InpCyclesOutOfRange,
    InpTooFewIncrements,
    InpTooManyIncrements,
    InpIterationsLimitLow,
    InpIterationsLimitHigh,
    InpDeflectionLimit,
    InpToleranceSmallUS,
    InpToleranceLargeUS,
    InpToleranceSmallSI,
    InpToleranceLargeSI,
    InpLrfdCombinationCount,
    InpLrfdLoadCount,
    InpLrfdLoadOrder,
    InpLrfdDistributedOrder,
    InpLrfdDistributedCount,
    InpUnrecognizedLine,
    InpSectionOutOfOrder,
    InpConcreteOptionUnrecognized,
    InpConcreteCurveUnrecognized,
    InpConcreteCurveSequence,
    InpInteractionCodeUnrecognized,
    RunMassRockStrengthSearch,
    RunBottomNodeInLayer,
    WarnCurvePointLimit,
    WarnLiquefiedSandDepthUS,
    WarnLiquefiedSandDepthSI,
    WarnHybridSandDepth,
    WarnUnitWeightGenericUnits,
    WarnUnitWeightSoilUS,
    WarnUnitWeightSoilSI,
    WarnUnitWeightRockUS,
    WarnUnitWeightRockSI,
    RunBottomNodePyOutput,
    RunInterfaceLost,
    RunMassRockInterfaceLost,
    InpRebarOptionUnrecognized,
    InpStrandOutOfOrder,
    InpStrandInputUnrecognized,
    InpSpecialCountOverLimit,
    InpSoilMovementPoints,
    InpBendingCurves,
    InpElasticPlasticSection,
    InpBendingCurveZeroEI,
    InpTipAboveGround,
    RunNamesFileUnreadable,
    RunInputNameCorrupted,
    RunOutputNameCorrupted,
    RunPlotNameCorrupted,
    RunMessageNameCorrupted,
    RunCannotOpen,
    RunMEIReportNames,
    RunOutputNameClash,
    RunInputNameBlank,
    RunOutputNameBlank,
    RunPlotNameBlank,
    RunMessageNameBlank,
    RunWeakRockLayerEqual,
    RunCementedSiltCurve,
    RunSoftClayDefaultNotANumber,
    RunSoftClayComputedNotANumber,
    RunSoftClayJDefaultNotANumber,
    RunSoftClayJComputedNotANumber,
    RunInterfaceNotFound,
    RunNotANumberHeadDeflection,
    RunNotANumberDeflectionChange,
    RunExcessDeflection,
    RunZeroPivot,
    RunNoConvergenceHeader,
    RunGenericUnitsDefaultK,
    RunPrestressConcreteArea,
    RunPrestressSteelArea,
    RunNeutralAxis,
    RunThrustAboveCompression,
    RunThrustAboveTension,
    RunLrfdThrustAboveCompression,
    RunLrfdThrustAboveTension,
    RunNotANumberStiffness,
    RunNotANumberPushover,
    RunPushoverIterationLimit,
    RunPushoverIterationLimit1000,
    RunConfinement,
    RunBucklingNoPoint,
    WarnBucklingLoadReduced,
    RunStiffnessIterationLimit,
    RunStiffnessComputation,
    WarnBalanceMessageUS,
    WarnBalanceMessageSI,
    WarnBalanceReportUS,
    WarnBalanceReportSI,
    RunRebarAbovePileDiameter,
    RunRebarAbovePileWidth,
    RunRebarAbovePileDepth,
    RunPileDiameterNotPositive,
    RunPileWidthNotPositive,
    RunPileDepthNotPositive,
    RunRebarCoverNotPositive,
    RunBundleCountOutOfRange,
    RunBundleCountOffPerimeter,
    RunBarsPerBundleOutOfRange,
    RunRebarCircleNotPositive,
    RunRebarLayoutWidthNotPositive,
    RunRebarLayoutDepthNotPositive,
    RunInternalFailure,
    RunEndedDueToInputError,
    RunEndedDueToRuntimeError,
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
    Status,      // the status word is set, nothing more; a later error may overwrite it
    None         // nothing: a warning, or a block whose caller decides
};

struct ErrorEntry {
    ErrorId id;
    ErrorKind kind;
    int number;                 // the number of the header (0: none)
    std::string_view run_code;  // "INP00001", "RUN00024", ... ("" when the stop needs none)
    int status;                 // status word of the stop
    ErrorStop stop;
    ErrorChannels channels;
    std::span<const std::string_view> msg_lines;     // the block as the message file gets it
    std::span<const std::string_view> report_lines;  // the block as the report gets it
    std::optional<WarningCode> recorded_warning;     // the code a raise records for the warning summary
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
// then its stop (and records its warning code). Returns false, so that a check
// can `return Raise_Error(...)`.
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

// Applies the stop of id and records its warning code, if its row names one (as
// Raise_Error does after the block).
void Apply_Error_Stop(ErrorId id);

// True when every line of every entry is a valid template (checked at compile
// time by the catalogue itself).
bool error_templates_valid();

}  // namespace qorel
