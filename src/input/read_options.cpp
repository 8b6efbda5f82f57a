// The OPTIONS section of the input data file: unit system, analysis type, LRFD
// mode, soil and loading options, the special analyses, the numeric controls of
// the solution and the print options, read line by line up to END OPTIONS. The
// numeric controls are range-checked as they are read; at END OPTIONS the
// controls the file left out are checked too, so that no run starts with an
// increment count, iteration limit, deflection limit, unit system or analysis
// type of zero. A line outside the vocabulary is ignored, as stored files rely
// on, and recorded as warning 301 with the line quoted in the warning summary.
#include "input/read_options.hpp"

#include <string>
#include <string_view>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/input_errors.hpp"
#include "core/state.hpp"
#include "core/warnings.hpp"
#include "input/input_records.hpp"
#include "input/kept_sections.hpp"

namespace qorel {

namespace {

// ---------------------------------------------------------------------------
// Range checks of the numeric controls. Each writes its block to its own
// destinations, stops the run and returns false.

bool check_increments(int n) {
    if (n >= 40 && n <= 500) return true;
    return Raise_Error(n < 40 ? ErrorId::InpTooFewIncrements : ErrorId::InpTooManyIncrements);
}

bool check_iterations_limit(int n) {
    if (n >= 30 && n <= 1000) return true;
    return Raise_Error(n < 30 ? ErrorId::InpIterationsLimitLow : ErrorId::InpIterationsLimitHigh, {n});
}

bool check_deflection_limit(double limit) {
    if (limit > 0.0) return true;
    return Raise_Error(ErrorId::InpDeflectionLimit);
}

// The tolerance limits of the unit system in force when the line is read; with
// no unit system known yet nothing is checked. The limits are strict.
bool check_convergence_tolerance(double tol) {
    if (us_customary_units()) {
        if (tol < 1e-20) return Raise_Error(ErrorId::InpToleranceSmallUS);
        if (tol > 0.1) return Raise_Error(ErrorId::InpToleranceLargeUS);
    } else if (si_units()) {
        if (tol < 2.54e-22) return Raise_Error(ErrorId::InpToleranceSmallSI);
        if (tol > 0.00254) return Raise_Error(ErrorId::InpToleranceLargeSI);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Value lines: the value stands on the line after its option line.

bool read_increments() {
    int& n = model().pile.i_Number_of_Increments;
    if (!read_values("number of pile increments", n)) return false;
    return check_increments(n);
}

bool read_iterations_limit() {
    int& n = model().options.i_Iterations_Limit;
    if (!read_values("iterations limit", n)) return false;
    return check_iterations_limit(n);
}

// The two lengths are in the unit system of this input, known at its end.
bool read_deflection_limit() {
    auto& o = model().options;
    if (!read_values("maximum deflection limit", o.rd_Max_Deflection_Limit)) return false;
    o.i_Deflection_Limit_Units = kUnitsOfThisInput;
    return check_deflection_limit(o.rd_Max_Deflection_Limit);
}

bool read_convergence_tolerance() {
    auto& o = model().options;
    if (!read_values("convergence tolerance", o.rd_Convergence_Tolerance)) return false;
    o.i_Tolerance_Units = kUnitsOfThisInput;
    return check_convergence_tolerance(o.rd_Convergence_Tolerance);
}

bool read_number_of_cycles() { return read_values("number of cycles", model().options.rd_Number_of_Cycles); }

bool read_printing_increment() { return read_values("printing increment", model().options.i_Printing_Increment); }

// The design code after "ComputeInteraction YES": one word of at most 11
// characters, read free-format (blank lines before it are passed over).
bool read_interaction_code() {
    std::string line;
    std::string word;
    while (word.empty()) {
        if (!Read_Text_Line(line, "interaction design code")) return false;
        std::size_t i = line.find_first_not_of(" ,\t");
        if (i == std::string::npos) continue;
        const std::size_t end = line.find_first_of(" ,\t", i);
        word = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
    }
    word = word.substr(0, 11);
    auto& opt = model().options;
    if (word == "AASHTO") {
        opt.i_Interaction_Code = static_cast<int>(InteractionCode::Aashto);
    } else if (word == "ACI318") {
        opt.i_Interaction_Code = static_cast<int>(InteractionCode::Aci318);
    } else if (word == "Eurocode2") {
        opt.i_Interaction_Code = static_cast<int>(InteractionCode::Eurocode2);
    } else {
        return Raise_Error(ErrorId::InpInteractionCodeUnrecognized, {"ComputeInteraction YES"});
    }
    return true;
}

// ---------------------------------------------------------------------------
// The vocabulary: each line exactly as it must appear, its effect, and the
// reader of the value that follows it on the next line (if any).

struct OptionLine {
    const char* text;
    void (*effect)(Model&);
    bool (*value)();
};

const OptionLine kVocabulary[] = {
    {"Units USCS", [](Model& m) { m.units.IUNITS = static_cast<int>(UnitCode::USCustomary); }, nullptr},
    {"Units SI", [](Model& m) { m.units.IUNITS = static_cast<int>(UnitCode::SI); }, nullptr},
    {"UseLRFD YES", [](Model& m) { m.options.b_UseLRFD = true; }, nullptr},
    {"UseLRFD NO", [](Model& m) { m.options.b_UseLRFD = false; }, nullptr},
    {"UseLayeringCorrection YES", [](Model& m) { m.options.b_UseLayeringCorrection = true; }, nullptr},
    {"UseLayeringCorrection NO", [](Model& m) { m.options.b_UseLayeringCorrection = false; }, nullptr},
    {"UseinSoilsofSameType YES", [](Model& m) { m.options.b_UseinSoilsofSameType = true; }, nullptr},
    {"UseinSoilsofSameType NO", [](Model& m) { m.options.b_UseinSoilsofSameType = false; }, nullptr},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement YES", [](Model& m) { m.options.b_UseOppositeDirectionLoad = true; }, nullptr},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement NO", [](Model& m) { m.options.b_UseOppositeDirectionLoad = false; }, nullptr},
    {"ComputeEIOnly YES", [](Model& m) { m.options.i_Analysis_Type = m.codes.i_Analysis_EI_Only; }, nullptr},
    {"ComputeEIOnly NO", [](Model& m) { m.options.i_Analysis_Type = m.codes.i_Analysis_With_EI; }, nullptr},
    {"Loading STATIC", [](Model& m) { m.options.b_CyclicLoading = false; }, nullptr},
    {"Loading CYCLIC", [](Model& m) { m.options.b_CyclicLoading = true; }, read_number_of_cycles},
    {"UsePYModifiers YES",
     [](Model& m) {
         m.options.b_UsePYModifiers = true;
         m.modifiers.i_Number_of_PY_Multipliers = 1;
     },
     nullptr},
    {"UsePYModifiers NO",
     [](Model& m) {
         m.options.b_UsePYModifiers = false;
         m.modifiers.i_Number_of_PY_Multipliers = 0;
     },
     nullptr},
    {"UseTipShear YES", [](Model& m) { m.options.b_UseTipShear = true; }, nullptr},
    {"UseTipShear NO", [](Model& m) { m.options.b_UseTipShear = false; }, nullptr},
    {"UseDistributedLoading ONE",
     [](Model& m) {
         m.options.b_UseDistributedLoading_ONE = true;
         m.options.b_UseDistributedLoading_ALL = false;
     },
     nullptr},
    {"UseDistributedLoading ALL",
     [](Model& m) {
         m.options.b_UseDistributedLoading_ONE = false;
         m.options.b_UseDistributedLoading_ALL = true;
     },
     nullptr},
    {"UseDistributedLoading NO",
     [](Model& m) {
         m.options.b_UseDistributedLoading_ONE = false;
         m.options.b_UseDistributedLoading_ALL = false;
     },
     nullptr},
    {"UseSoilMovement ONE",
     [](Model& m) {
         m.options.b_UseSoilMovement_ONE = true;
         m.options.b_UseSoilMovement_ALL = false;
     },
     nullptr},
    {"UseSoilMovement ALL",
     [](Model& m) {
         m.options.b_UseSoilMovement_ONE = false;
         m.options.b_UseSoilMovement_ALL = true;
     },
     nullptr},
    {"UseSoilMovement NO",
     [](Model& m) {
         m.options.b_UseSoilMovement_ONE = false;
         m.options.b_UseSoilMovement_ALL = false;
     },
     nullptr},
    {"ComputeKmatrix YES", [](Model& m) { m.options.b_ComputeKmatrix = true; }, nullptr},
    {"ComputeKmatrix NO", [](Model& m) { m.options.b_ComputeKmatrix = false; }, nullptr},
    {"ComputePushover YES", [](Model& m) { m.options.b_ComputePushover = true; }, nullptr},
    {"ComputePushover NO", [](Model& m) { m.options.b_ComputePushover = false; }, nullptr},
    {"ComputePileBuckling YES", [](Model& m) { m.options.b_ComputePileBuckling = true; }, nullptr},
    {"ComputePileBuckling NO", [](Model& m) { m.options.b_ComputePileBuckling = false; }, nullptr},
    {"NumberPileIncrements", [](Model&) {}, read_increments},
    {"IterationsLimit", [](Model&) {}, read_iterations_limit},
    {"MaxDeflectionLimit", [](Model&) {}, read_deflection_limit},
    {"ConvergenceTolerance", [](Model&) {}, read_convergence_tolerance},
    {"PrintPYCurves YES",
     [](Model& m) {
         m.py_output.i_PrintPYCurves = 1;
         m.options.b_PrintPYCurves = true;
     },
     nullptr},
    {"PrintPYCurves NO",
     [](Model& m) {
         m.py_output.i_PrintPYCurves = 0;
         m.options.b_PrintPYCurves = false;
     },
     nullptr},
    {"PrintSummaryOnly YES",
     [](Model& m) {
         m.options.b_PrintSummaryOnly = true;
         m.options.b_PrintMPhiTables = false;
     },
     nullptr},
    {"PrintSummaryOnly NO",
     [](Model& m) {
         m.options.b_PrintSummaryOnly = false;
         m.options.b_PrintMPhiTables = true;
     },
     read_printing_increment},
    {"PrintNarrowReport YES", [](Model& m) { m.options.b_PrintNarrowReport = true; }, nullptr},
    {"PrintNarrowReport NO", [](Model& m) { m.options.b_PrintNarrowReport = false; }, nullptr},
    {"ComputeShearCapacity YES", [](Model& m) { m.options.b_ComputeShearCapacity = true; }, nullptr},
    {"ComputeShearCapacity NO", [](Model& m) { m.options.b_ComputeShearCapacity = false; }, nullptr},
    {"ComputeInteraction YES", [](Model& m) { m.options.b_ComputeInteraction = true; }, read_interaction_code},
    {"ComputeInteraction NO", [](Model& m) { m.options.b_ComputeInteraction = false; }, nullptr},
};

}  // namespace

std::vector<std::string> Option_Lines() {
    std::vector<std::string> out;
    for (const OptionLine& option : kVocabulary) out.emplace_back(option.text);
    return out;
}

// At END OPTIONS (and at END of a file without an OPTIONS section): the controls
// that neither this file nor an earlier call set are still 0; stop with the
// error of the control instead of running with it.
bool Check_Required_Options() {
    const auto& m = model();
    return check_increments(m.pile.i_Number_of_Increments) && check_iterations_limit(m.options.i_Iterations_Limit) &&
           check_deflection_limit(m.options.rd_Max_Deflection_Limit) &&
           check_code("units", m.units.IUNITS, static_cast<int>(UnitCode::USCustomary), static_cast<int>(UnitCode::SI)) &&
           check_code("analysis type", m.options.i_Analysis_Type, m.codes.i_Analysis_EI_Only, m.codes.i_Analysis_With_EI);
}

void Read_Options() {
    msg().line("Reading analysis options");
    auto& m = model();
    for (;;) {
        std::string line;
        if (!Read_Keyword_Line(line, "option line")) return;
        if (line == "END OPTIONS") {
            // A missing control has ended the run through the status word,
            // which the input reader tests after every section.
            [[maybe_unused]] const bool complete = Check_Required_Options();
            return;
        }
        const OptionLine* known = nullptr;
        for (const OptionLine& option : kVocabulary)
            if (line == option.text) {
                known = &option;
                break;
            }
        if (!known) {
            // Not an option line: ignored, as stored files rely on, but quoted in
            // the warning summary. An empty line is only spacing.
            if (!line.empty()) Record_Ignored_Option_Line(line);
            continue;
        }
        known->effect(m);
        if (known->value && !known->value()) return;
    }
}

}  // namespace qorel
