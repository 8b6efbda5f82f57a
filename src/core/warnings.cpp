// Warning log and warning summary. Each code is counted (at most 10,000 times)
// and its explanatory text is printed once in the summary chapter.
#include "core/warnings.hpp"

#include <span>
#include <string>
#include <string_view>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/internal_error.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

// Counts warnings by code while the model is running and turns the counts into a summary chapter.
// Record_Warning accepts a code only if text_of finds its row in kWarningTexts, then raises the
// count kept in model().warnings. Record_Ignored_Option_Line stores the offending line first and
// then goes through the same counter. Write_Warning_Summary later reads the counts in code order,
// prints each text and sets a flag so that a further summary leaves the text out. The two Clear
// functions reset the stored lines and those flags, and neither touches the counts.
struct WarningText {
    // Key of the row: text_of compares its integer value, so each code needs one row of its own.
    WarningCode code;
    // A view that owns nothing: it points at one of the constexpr arrays below, whose static
    // storage outlives every reader. A row built from a local array would dangle.
    std::span<const std::string_view> lines;  // "" is an empty line
};

// The summary text of each warning code, line by line, trailing blanks kept.
constexpr std::string_view kIgnoredOptionLineText[] = {"", "**** Warning - Option Line Ignored ****", "", "The following lines of the OPTIONS section are not option lines of this",
               "program and were ignored: the options they may have been meant to set keep",
               "their previous values. Option lines must be written exactly as listed, in", "the same letter case and with one blank between words.", ""};
// One code serves both ends of the range here, so the text names 20 and 48 degrees together and
// the report does not tell which was crossed. The leading empty string adds a second blank line,
// since the summary already writes one after the count line.
constexpr std::string_view kReeseSandFrictionText[] = {"", "**** Warning ****", "", "An unreasonable value was input for friction angle has been specified", "for a soil layer defined uisng the sand criteria. The input value is", "either smaller than 20 degrees or higher than 48 degrees. The input", "data should be checked for correctness.", ""};
constexpr std::string_view kApiSandFrictionText[] = {"**** Warning ****", "", "An unreasonable value was input for friction angle has been specified for a", "soil layer defined uisng the API sand criteria. The input value is either", "smaller than 20 degrees or higher than 48 degrees. The input data should", "be checked for correctness.", ""};
// No empty string closes this text, so whatever the report writes next follows its last line
// directly.
constexpr std::string_view kMPhiPointLimitText[] = {"***** Warning *****", "", "Too many values were calculated for moment-curvature.", "This may indicate that the pile is too weak or is under-reinforced, ", "where all reinforcing steel has yielded. Please examine your input ", "data and increase the amount of steel reinforcement if necessary."};
// Both unit systems share this text, so a change of the range has to be made in psi and in kPa:
// 1,000 psi is 6,895 kPa and 2,500 psi is 17,237 kPa.
constexpr std::string_view kVuggyStrengthText[] = {"", "**** Warning ****", "", "This warning is for an input value for uniaxial compressive strength that ", "has been specified for a soil defined using the vuggy limestone criteria.", "The input value is outside of the range of 1,000 to 2,500 psi ", "(6,895 to 17,237 kPa) which were used in actual field tests", "on which this theory is based. Higher or lower values may be applicable", "but the user is warned about the theoretical and testing limitations.", ""};
// Low and high k_rm have separate codes, and so separate counts, although both texts quote the
// same range of 0.00005 to 0.0005.
constexpr std::string_view kWeakRockKrmLowText[] = {"***** Warning *****", "", "The input value for k_rm used by the weak rock criteria is smaller than ", "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.", "Please check your input data for accuracy.", ""};
constexpr std::string_view kWeakRockKrmHighText[] = {"**** Warning - Possible Input Data Error ****", "", "The input value for k_rm used by the weak rock criteria is greater than ", "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.", "Please check your input data for accuracy.", ""};
// The ten leading blanks of the second line align it under the words after "WARNING:". They are
// part of the literal and go to the report as written.
constexpr std::string_view kMassRockMassModulusRatioText[] = {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ", "          for massive rock appears to be outside the usual range of values. ", ""};
constexpr std::string_view kMassRockIntactModulusRatioText[] = {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ", "          for massive rock appears to be outside the usual range of values. ", ""};
constexpr std::string_view kLiquefiedSandDepthText[] = {"**** Warning - Possible Modelling Error ****", "", "The depth of this liquefied sand layer is deeper than the recommended depth ", "limit of 6 meters for using the p-y criteria for liquefied sand.", "Please consult the Qorel Technical Manual for additional background ", "information regarding limitations on the use of the liquefied sand criteria.", ""};
constexpr std::string_view kUnderReinforcedText[] = {"", "**** Warning - Possible Design Error ****", "", "Maximum moment capacity was reached at maximum compressive strains that are", "smaller than 0.003. This usually indicates that the pile section is under-", "reinforced. The user should carefully examine the moment-curve results to", "determine if additional reinforcement or higher prestressing force is needed", "to achieve the necessary moment capacity.", ""};
constexpr std::string_view kBucklingLoadReducedText[] = {"WARNING:  The maximum compression loading specified for the pile buckling ", "          analysis exceeds the structural capacity of the pile. The maximum ", "          compression loading has been reduced to the axial compression ", "          capacity of the pile.", ""};
constexpr std::string_view kLrfdCaseFailureText[] = {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "", "This warning message is provided to alert the user that one or more of ", "LRFD load cases has overloaded the moment capacity of the pile."};
// From here on the strength limits come as one text per unit system, each with its own code. The
// numbers are plain literals, not linked to the limits tested elsewhere, so a changed limit must
// be edited here too.
constexpr std::string_view kSoftClayStrengthUSText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil", "defined using the soft clay criteria. The input value is greater than 1250 psf. ", "Please check your input data for correctness.", ""};
// The SI twin of the limit above: 1250 psf x 0.04788 kPa/psf = 59.85 kPa.
constexpr std::string_view kSoftClayStrengthSIText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil", "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ", "Please check your input data for correctness.", ""};
// Four texts cover this clay, low and high in each unit system. The bounds correspond: 500 psf x
// 0.04788 = 23.94 kPa and 8000 psf x 0.04788 = 383.04 kPa.
constexpr std::string_view kStiffClayFreeWaterLowUSText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "less than 500 psf. Please check your input data for correctness.", ""};
constexpr std::string_view kStiffClayFreeWaterHighUSText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "greater than 8000 psf. Please check your input data for", "correctness.", ""};
constexpr std::string_view kStiffClayFreeWaterLowSIText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "less than 23.94kPa. Please check your input data for correctness.", ""};
constexpr std::string_view kStiffClayFreeWaterHighSIText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ", "defined using the stiff clay with free water criteria. The input value is ", "greater than 383.04 kPa. Please check your input data for correctness.", ""};
constexpr std::string_view kStiffClayNoWaterLowUSText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ", "defined using the stiff clay without free water criteria. The input value is ", "less than 500 psf. Please check your input data for correctness.", ""};
constexpr std::string_view kStiffClayNoWaterHighUSText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "greater than 8000 psf. Please check your input data for correctness.", ""};
constexpr std::string_view kStiffClayNoWaterLowSIText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "less than 23.94 kPa. Please check your input data for correctness.", ""};
constexpr std::string_view kStiffClayNoWaterHighSIText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "greater than 383.04 kPa. Please check your input data for correctness.", ""};
// Weak rock limits are in psi, not psf as for the clays. With 6.895 kPa per psi, 100 psi gives the
// 689.5 kPa and 500 psi the 3447.5 kPa of the SI texts.
constexpr std::string_view kWeakRockQuLowUSText[] = {"", "**** Warning ****", "", "An unreasonable input value for compressive strength has been specified", "for a soil defined using the weak rock criteria. The input value is less ", "than 100 psi. Please check your input data for correctness.", ""};
constexpr std::string_view kWeakRockQuHighUSText[] = {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ", "specified for a soil defined using the weak rock criteria. The input value", "is greater than 500 psi. Please check your input data for correctness.", ""};
constexpr std::string_view kWeakRockQuLowSIText[] = {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ", "specified for a soil defined using the weak rock criteria. The input value", "is less than 689.5 kPa. Please check your input data for correctness.", ""};
constexpr std::string_view kWeakRockQuHighSIText[] = {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been", "specified for a soil defined using the weak rock criteria. The input value", "is greater than 3447.5 kPa. Please check your input data for correctness.", ""};
// The variant using k has the same bounds as the stiff clay without free water above, but its own
// codes, so the two are counted and explained separately in the summary.
constexpr std::string_view kStiffClayNoWaterKLowUSText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is less than 500 psf.", "Please check your input data for correctness.", ""};
constexpr std::string_view kStiffClayNoWaterKHighUSText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is greater than 8,000 psf.", "Please check your input data for correctness.", ""};
constexpr std::string_view kStiffClayNoWaterKLowSIText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is less than 23.94 kPa.", "Please check your input data for correctness.", ""};
constexpr std::string_view kStiffClayNoWaterKHighSIText[] = {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is greater than 383.04 kPa.", "Please check your input data for correctness.", ""};

// The list of valid warning codes as well as their texts: Record_Warning rejects a code that has
// no row here, so a new code needs its row before it is first recorded. The order of the rows does
// not affect the report, which follows the numeric order of the codes.
constexpr WarningText kWarningTexts[] = {
    {WarningCode::IgnoredOptionLine, kIgnoredOptionLineText},
    {WarningCode::ReeseSandFriction, kReeseSandFrictionText},
    {WarningCode::ApiSandFriction, kApiSandFrictionText},
    {WarningCode::MPhiPointLimit, kMPhiPointLimitText},
    {WarningCode::VuggyStrength, kVuggyStrengthText},
    {WarningCode::WeakRockKrmLow, kWeakRockKrmLowText},
    {WarningCode::WeakRockKrmHigh, kWeakRockKrmHighText},
    {WarningCode::MassRockMassModulusRatio, kMassRockMassModulusRatioText},
    {WarningCode::MassRockIntactModulusRatio, kMassRockIntactModulusRatioText},
    {WarningCode::LiquefiedSandDepth, kLiquefiedSandDepthText},
    {WarningCode::UnderReinforced, kUnderReinforcedText},
    {WarningCode::BucklingLoadReduced, kBucklingLoadReducedText},
    {WarningCode::LrfdCaseFailure, kLrfdCaseFailureText},
    {WarningCode::SoftClayStrengthUS, kSoftClayStrengthUSText},
    {WarningCode::SoftClayStrengthSI, kSoftClayStrengthSIText},
    {WarningCode::StiffClayFreeWaterLowUS, kStiffClayFreeWaterLowUSText},
    {WarningCode::StiffClayFreeWaterHighUS, kStiffClayFreeWaterHighUSText},
    {WarningCode::StiffClayFreeWaterLowSI, kStiffClayFreeWaterLowSIText},
    {WarningCode::StiffClayFreeWaterHighSI, kStiffClayFreeWaterHighSIText},
    {WarningCode::StiffClayNoWaterLowUS, kStiffClayNoWaterLowUSText},
    {WarningCode::StiffClayNoWaterHighUS, kStiffClayNoWaterHighUSText},
    {WarningCode::StiffClayNoWaterLowSI, kStiffClayNoWaterLowSIText},
    {WarningCode::StiffClayNoWaterHighSI, kStiffClayNoWaterHighSIText},
    {WarningCode::WeakRockQuLowUS, kWeakRockQuLowUSText},
    {WarningCode::WeakRockQuHighUS, kWeakRockQuHighUSText},
    {WarningCode::WeakRockQuLowSI, kWeakRockQuLowSIText},
    {WarningCode::WeakRockQuHighSI, kWeakRockQuHighSIText},
    {WarningCode::StiffClayNoWaterKLowUS, kStiffClayNoWaterKLowUSText},
    {WarningCode::StiffClayNoWaterKHighUS, kStiffClayNoWaterKHighUSText},
    {WarningCode::StiffClayNoWaterKLowSI, kStiffClayNoWaterKLowSIText},
    {WarningCode::StiffClayNoWaterKHighSI, kStiffClayNoWaterKHighSIText},
};

// Finds the row of a code by a linear scan, short enough to run on every recorded warning. The
// pointer refers to the static table, so callers may keep it and must not free it.
const WarningText* text_of(int code) {
    // Iterates by reference: the address returned must be that of the table row, not of a loop
    // copy that ends with the iteration.
    for (const auto& t : kWarningTexts)
        if (static_cast<int>(t.code) == code) return &t;
    // Null means that the code has no text. Record_Warning treats that as an internal failure,
    // while the summary just leaves the text out.
    return nullptr;
}

// The ignored option lines, each as read between double quotes, so that
// leading blanks and tabs show.
void write_ignored_option_lines() {
    // Reads the state only, so printing the lines neither uses them up nor alters the count.
    const auto& w = model().warnings;
    auto& rep = report();
    // The stored lines occupy slots 1 to i_Num_Ignored_Option_Lines in the order they were
    // recorded. With none stored the loop writes nothing.
    for (int k = 1; k <= w.i_Num_Ignored_Option_Lines; ++k) rep.text("     \"").text(w.c_Ignored_Option_Line(k)).text("\"").end_line();
    // The count covers every ignored line up to its own cap, the store only the first ones. With 3
    // stored and a count of 3 nothing is added; a count above the number stored means that some
    // lines were not kept, and the reader is told so.
    if (w.i_Warning_Count(static_cast<int>(WarningCode::IgnoredOptionLine)) > w.i_Num_Ignored_Option_Lines)
        rep.text("     (only the first ").int0(kMaxIgnoredOptionLines).text(" ignored lines are quoted)").end_line();
    // Separates the quoted lines from the next warning, and is written even when no line was
    // quoted.
    rep.empty();
}

}  // namespace

// Keeps the line for quotation while there is room, and counts the warning in either case. Callers
// should not also record IgnoredOptionLine themselves, or the line would be counted twice.
void Record_Ignored_Option_Line(const std::string& line) {
    auto& w = model().warnings;
    // A full store drops the text of further lines rather than overwriting earlier ones, so the
    // summary quotes the first lines met.
    if (w.i_Num_Ignored_Option_Lines < kMaxIgnoredOptionLines) {
        // Raised before the store because slots are numbered from 1: the first line takes the
        // number from 0 to 1 and goes to slot 1.
        ++w.i_Num_Ignored_Option_Lines;
        w.c_Ignored_Option_Line(w.i_Num_Ignored_Option_Lines) = line;
    }
    // Outside the condition on purpose: the excess of this count over the stored lines is what
    // triggers the "only the first" note.
    Record_Warning(WarningCode::IgnoredOptionLine);
}

// Empties the store so that the next line recorded goes to slot 1 again. The count of the
// IgnoredOptionLine warning stays as it is.
void Clear_Ignored_Option_Lines() {
    auto& w = model().warnings;
    // Must run before the number is set to zero, since that number bounds the loop. Slots above it
    // were not filled since the last clear.
    for (int k = 1; k <= w.i_Num_Ignored_Option_Lines; ++k) w.c_Ignored_Option_Line(k).clear();
    w.i_Num_Ignored_Option_Lines = 0;
}

// Adds one to the count of the code, up to a cap. The explanatory text is not written here but
// left to the summary.
void Record_Warning(WarningCode code) {
    auto& w = model().warnings;
    const int c = static_cast<int>(code);
    // Checked before the code is used as a table index, so an unknown code is reported by its
    // number and not as a bad index.
    if (!text_of(c)) internal_failure("warning code " + fmt::int0(c) + " is not a warning of the summary");
    // The constant serves both as the highest code number and as the cap of each count. At the cap
    // the count and the log stay unchanged: with 10,000 counted, the next call leaves 10,000.
    if (w.i_Warning_Count(c) >= kMaxWarningCode) {
        w.i_Num_Warnings = kMaxWarningCode;
        return;
    }
    // The cap test above keeps n between 1 and kMaxWarningCode, which is what allows it to index
    // the log below.
    const int n = ++w.i_Warning_Count(c);
    w.i_Num_Warnings = n;
    w.i_Warning_Log(n) = -c;
}

// Writes the chapter from the counts in two passes: the first finds whether there is anything to
// report, the second prints it. The counts are not reset, so a second call lists them again, but
// without the texts already printed.
void Write_Warning_Summary() {
    auto& w = model().warnings;
    auto& rep = report();
    int codes = 0;
    // Counts distinct codes, not occurrences: three warnings of one code and two of another give
    // 2.
    for (int c = 1; c <= kMaxWarningCode; ++c)
        if (w.i_Warning_Count(c) > 0) ++codes;
    // From here i_Num_Warnings holds the number of distinct codes, replacing the value left by
    // Record_Warning.
    w.i_Num_Warnings = codes;
    // A run without warnings gets this statement in place of the chapter, so the heading is not
    // written over an empty list.
    if (codes == 0) {
        rep.empty(2);
        rep.line("No error or warning messages were generated by this analysis.");
        rep.empty();
        return;
    }
    Write_Centered_Heading("Summary of Warning Messages");
    // Goes by code number, so the order in the report is not the order in which the warnings
    // arose.
    for (int c = 1; c <= kMaxWarningCode; ++c) {
        if (w.i_Warning_Count(c) <= 0) continue;
        // Written for every counted code, even when its text was printed by an earlier summary.
        rep.text("The following warning was reported ").int0(w.i_Warning_Count(c)).text(" times").end_line();
        rep.empty();
        const WarningText* t = text_of(c);
        // The null test covers a count whose code has no row; such a code gets its count line
        // alone.
        if (t && !w.b_Warning_Text_Printed(c)) {
            for (std::string_view l : t->lines) rep.line(l);
            // Follows the fixed text, which announces these lines. Being inside the same
            // condition, the quoted lines too are printed once until the flags are cleared.
            if (t->code == WarningCode::IgnoredOptionLine) write_ignored_option_lines();
            // Set after printing and kept in the model state, so it holds across calls and not
            // just within this loop.
            w.b_Warning_Text_Printed(c) = true;
        }
    }
}

// Makes the next summary print the full texts again. Without this call a later summary on the same
// model state would give only count lines for the codes already explained.
void Clear_Warning_Text_Flags() { model().warnings.b_Warning_Text_Printed.fill(false); }

}  // namespace qorel
