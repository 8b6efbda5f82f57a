// The soil-layering chapter of the input echo: one block of input properties
// per layer chosen by its soil code, the depth by which the profile extends
// below the pile tip, the unit-weight plausibility check and the summary table.
// While echoing it makes the layer tops contiguous and assigns the Hoek-Brown
// constant of massive-rock layers. Values are in the units of the input file.
#include "echo/soil_layering_echo.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/input_errors.hpp"
#include "core/node_depths.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "core/unit_factors.hpp"
#include "core/value_limits.hpp"
#include "echo/echo_lines.hpp"
#include "echo/echoed_layers.hpp"
#include "echo/hoek_brown.hpp"
#include "echo/soil_summary_table.hpp"
#include "echo/unit_weight_check.hpp"

namespace qorel {

namespace {

// Each layer owns two consecutive profile points: layer 1 has points 1 and 2, layer 3 has 5 and 6.
// Properties held per point are read through this index and bottom(), while depths and k values
// are held per layer and take i itself. Layers count from 1; i = 0 would give point -1.
int top(int i) { return 2 * i - 1; }
int bottom(int i) { return 2 * i; }

// ---- property lines ----------------------------------------------------------

enum class UnitPart { LengthInput, WeightInput, StressSoil, Stress, Weight, Degrees, Percent, Blows, None };

// Describes one echo line without holding its number: the value is fetched from the model through
// the function pointer when the line is printed. A line therefore shows the model as it stands at
// that moment, including changes made earlier in the same chapter.
struct PropertyLine {
    const char* label;
    // A plain function pointer, so the lambdas below must not capture anything; they take the
    // layer number, not a point number, and choose the point themselves.
    double (*value)(int i);
    UnitPart unit;
};

// Looks the unit up at print time, because the unit names belong to the model and differ from run
// to run. The constants below can thus be built before any input has been read.
std::string unit_part(UnitPart u) {
    const auto& units = model().units;
    switch (u) {
        case UnitPart::LengthInput: return trimmed(units.c_Unit_Length_Input);
        case UnitPart::WeightInput: return trimmed(units.c_Unit_Weight_Input);
        // Soil strengths and rock strengths have separate stress units. Cohesion and residual
        // strength lines use this one, while rock strengths, moduli and cone resistance use the
        // Stress case below.
        case UnitPart::StressSoil: return trimmed(units.c_Unit_Stress_Soil);
        case UnitPart::Stress: return trimmed(units.c_Unit_Stress);
        case UnitPart::Weight: return trimmed(units.c_Unit_Weight);
        case UnitPart::Degrees: return "deg.";
        case UnitPart::Percent: return "%";
        // The counted penetration depends on the unit system alone: US customary units give
        // blows/ft, and any other system gives blows/0.3 m.
        case UnitPart::Blows: return us_customary_units() ? "blows/ft" : "blows/0.3 m";
        case UnitPart::None: return "";
    }
    // Reached only by a value outside the enumerators; all of them return inside the switch. It
    // keeps the function returning a valid string in that case.
    return "";
}

// Returns a reference into the shared model, so anything written through it is seen by the later
// steps of the report.
SoilProfile& soil() { return model().profile; }
SoilLayerTable& layers() { return model().layers; }

// Standard lines of every block.
const PropertyLine kTopDepth{"   Distance from top of pile to top of layer", [](int i) { return layers().XLayerTop(i); },
                             UnitPart::LengthInput};
// Layer depths come from the layer table by layer number. The top line is printed after
// Echo_Soil_Layering has replaced the top of layers 2 and up by the bottom of the layer above.
const PropertyLine kBottomDepth{"   Distance from top of pile to bottom of layer",
                                [](int i) { return layers().XLayerBottom(i); }, UnitPart::LengthInput};
const PropertyLine kWeight1{"   Effective unit weight at top of layer", [](int i) { return soil().EffUnitWeight(top(i)); },
                            UnitPart::WeightInput};
const PropertyLine kWeight2{"   Effective unit weight at bottom of layer",
                            [](int i) { return soil().EffUnitWeight(bottom(i)); }, UnitPart::WeightInput};

// Property lines of the layer blocks, by key.
const PropertyLine kCohesion1{"   Undrained cohesion at top of layer", [](int i) { return soil().Cohesion(top(i)); }, UnitPart::StressSoil};
const PropertyLine kCohesion2{"   Undrained cohesion at bottom of layer", [](int i) { return soil().Cohesion(bottom(i)); }, UnitPart::StressSoil};
const PropertyLine kFriction1{"   Friction angle at top of layer", [](int i) { return soil().FrictionAngle(top(i)); }, UnitPart::Degrees};
const PropertyLine kFriction2{"   Friction angle at bottom of layer", [](int i) { return soil().FrictionAngle(bottom(i)); }, UnitPart::Degrees};
const PropertyLine kEpsilon1{"   Epsilon-50 at top of layer", [](int i) { return soil().Epsilon50(top(i)); }, UnitPart::None};
const PropertyLine kEpsilon2{"   Epsilon-50 at bottom of layer", [](int i) { return soil().Epsilon50(bottom(i)); }, UnitPart::None};
const PropertyLine kJFactor1{"   p-y J factor at top of layer", [](int i) { return soil().JFactor(top(i)); }, UnitPart::None};
const PropertyLine kJFactor2{"   p-y J factor at bottom of layer", [](int i) { return soil().JFactor(bottom(i)); }, UnitPart::None};
// k is held per layer, not per profile point, hence i without top() or bottom(). The same two
// fields hold the initial modulus of weak rock, which kRockModulus1 and kRockModulus2 print in a
// stress unit.
const PropertyLine kSubgradeK1{"   Subgrade k at top of layer", [](int i) { return layers().kpyTop(i); }, UnitPart::Weight};
const PropertyLine kSubgradeK2{"   Subgrade k at bottom of layer", [](int i) { return layers().kpyBottom(i); }, UnitPart::Weight};
const PropertyLine kResidual1{"   Residual Strength at top of layer", [](int i) { return soil().ResidualStrength(top(i)); }, UnitPart::StressSoil};
const PropertyLine kResidual2{"   Residual Strength at bottom of layer", [](int i) { return soil().ResidualStrength(bottom(i)); }, UnitPart::StressSoil};
// Reads the same SPT_N field as kSpt1; only the label differs, since hybrid liquefied sand takes
// the entry as a corrected clean-sand count and Piedmont soil as N60.
const PropertyLine kSptCs1{"   SPT (N1)60-cs at top of layer", [](int i) { return soil().SPT_N(top(i)); }, UnitPart::Blows};
const PropertyLine kSptCs2{"   SPT (N1)60-cs at bottom of layer", [](int i) { return soil().SPT_N(bottom(i)); }, UnitPart::Blows};
// Rocks.
const PropertyLine kRockQu1{"   Uniaxial compressive strength at top of layer", [](int i) { return soil().Cohesion(top(i)); }, UnitPart::Stress};
// Weak rock and vuggy limestone keep their compressive strength in the cohesion field, printed
// here in the rock stress unit. Massive rock has a field of its own, read by kMassQu1 and
// kMassQu2, so the two pairs are not interchangeable.
const PropertyLine kRockQu2{"   Uniaxial compressive strength at bottom of layer", [](int i) { return soil().Cohesion(bottom(i)); }, UnitPart::Stress};
const PropertyLine kMassQu1{"   Uniaxial compressive strength at top of layer", [](int i) { return soil().qu_MassiveRock(top(i)); }, UnitPart::Stress};
const PropertyLine kMassQu2{"   Uniaxial compressive strength at bottom of layer", [](int i) { return soil().qu_MassiveRock(bottom(i)); }, UnitPart::Stress};
const PropertyLine kRockModulus1{"   Initial modulus of rock at top of layer", [](int i) { return layers().kpyTop(i); }, UnitPart::Stress};
const PropertyLine kRockModulus2{"   Initial modulus of rock at bottom of layer", [](int i) { return layers().kpyBottom(i); }, UnitPart::Stress};
const PropertyLine kRqd1{"   RQD of rock at top of layer", [](int i) { return soil().RQD(top(i)); }, UnitPart::Percent};
const PropertyLine kRqd2{"   RQD of rock at bottom of layer", [](int i) { return soil().RQD(bottom(i)); }, UnitPart::Percent};
const PropertyLine kKrm1{"   k rm of rock at top of layer", [](int i) { return soil().krm(top(i)); }, UnitPart::None};
const PropertyLine kKrm2{"   k rm of rock at bottom of layer", [](int i) { return soil().krm(bottom(i)); }, UnitPart::None};
const PropertyLine kPoisson1{"   Poisson's ratio at top of layer", [](int i) { return soil().PoissonRatio(top(i)); }, UnitPart::None};
const PropertyLine kPoisson2{"   Poisson's ratio at bottom of layer", [](int i) { return soil().PoissonRatio(bottom(i)); }, UnitPart::None};
const PropertyLine kIntactModulus1{"   Option 1: Intact rock modulus at top of layer", [](int i) { return soil().IntactRockModulus(top(i)); }, UnitPart::Stress};
// The label starts with blanks in place of "Option 1:" so that this line reads as a continuation
// of the one above it. The two must stay adjacent and in this order in the block's list.
const PropertyLine kIntactModulus2{"             Intact rock modulus at bottom of layer", [](int i) { return soil().IntactRockModulus(bottom(i)); }, UnitPart::Stress};
// One index stands for the whole layer, and the top point supplies it; the bottom point's value is
// not echoed.
const PropertyLine kGsi1{"   Option 1: Geologic Strength Index for layer", [](int i) { return soil().GSI(top(i)); }, UnitPart::None};
const PropertyLine kMassModulus1{"   Option 2: Rock mass modulus at top of layer", [](int i) { return soil().RockMassModulus(top(i)); }, UnitPart::Stress};
const PropertyLine kMassModulus2{"             Rock mass modulus at bottom of layer", [](int i) { return soil().RockMassModulus(bottom(i)); }, UnitPart::Stress};
// Loess, Piedmont, elastic subgrade.
const PropertyLine kConeTip1{"   Cone tip resistance at top of layer", [](int i) { return soil().ConeTip_qc(top(i)); }, UnitPart::Stress};
const PropertyLine kConeTip2{"   Cone tip resistance at bottom of layer", [](int i) { return soil().ConeTip_qc(bottom(i)); }, UnitPart::Stress};
const PropertyLine kSpt1{"   SPT N60 at top of layer", [](int i) { return soil().SPT_N(top(i)); }, UnitPart::Blows};
const PropertyLine kSpt2{"   SPT N60 at bottom of layer", [](int i) { return soil().SPT_N(bottom(i)); }, UnitPart::Blows};
const PropertyLine kDilatometer1{"   Dilatometer modulus at top of layer", [](int i) { return soil().DMT_Modulus(top(i)); }, UnitPart::Stress};
const PropertyLine kDilatometer2{"   Dilatometer modulus at bottom of layer", [](int i) { return soil().DMT_Modulus(bottom(i)); }, UnitPart::Stress};
const PropertyLine kPressuremeter1{"   Pressuremeter modulus at top of layer", [](int i) { return soil().PMT_Modulus(top(i)); }, UnitPart::Stress};
const PropertyLine kPressuremeter2{"   Pressuremeter modulus at bottom of layer", [](int i) { return soil().PMT_Modulus(bottom(i)); }, UnitPart::Stress};
const PropertyLine kElasticSubgrade1{"   Elastic subgrade at top of layer", [](int i) { return soil().SubgradeModulus(top(i)); }, UnitPart::Weight};
const PropertyLine kElasticSubgrade2{"   Elastic subgrade at bottom of layer", [](int i) { return soil().SubgradeModulus(bottom(i)); }, UnitPart::Weight};

// Common path of all property lines: fetch the value for layer i, resolve its unit, and hand both
// to the echo writer. The value is printed as stored, with no conversion here, so the unit chosen
// in the table must match the stored value.
void property_line(const PropertyLine& p, int i) { Write_Echo_Value_Line(p.label, p.value(i), unit_part(p.unit)); }

// ---- notes and warnings ----------------------------------------------------------

// NE: default strain, decided by the top value alone.
bool default_strain(int i) { return std::fabs(soil().Epsilon50(top(i))) <= 1e-10; }
// NK: default subgrade modulus when both k values are zero.
bool default_k(int i) { return std::fabs(layers().kpyTop(i)) <= 1e-10 && std::fabs(layers().kpyBottom(i)) <= 1e-10; }

// Prints nothing when a strain was given. The decision rests on the top value: 0 at the top and
// 0.02 at the bottom still gives the note, while 0.02 at the top and 0 at the bottom does not.
// own_empty_line adds a blank line after the note, and only if the note was printed.
void note_strain(int i, bool own_empty_line) {
    if (!default_strain(i)) return;
    report().line("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
    if (own_empty_line) report().empty();
}
void note_k(int i) {
    // Both k values must be zero within 1e-10: a top of 0 with a bottom of 500 counts as given
    // input and prints no note.
    if (default_k(i)) report().line("   NOTE: Default values for subgrade k will be computed for this layer.");
}

// Depth of the layer bottom below the ground beyond the 6 m limit of the
// liquefied-sand criteria; records warning 354 when it is.
bool below_liquefaction_limit(int i) {
    // This only tests the depth; the callers raise the warning themselves, because liquefied sand
    // and hybrid sand use different messages.
    const auto& m = model();
    // Layer depths count from the pile top, so the ground surface depth is taken off first. With
    // the ground at 2 m and the layer bottom at 9 m the depth is 7 m, beyond the limit; the raw 9
    // m would overstate it.
    const double d = layers().XLayerBottom(i) - m.site.XGroundSurface;
    if (us_customary_units()) return above_limit(d, si_to_us(6.0, kMetresPerFoot));  // 6 m in ft, 19.68503937007874
    if (si_units()) return above_limit(d, 6.0);
    // With neither unit system set there is no limit to compare with, so no depth warning follows.
    return false;
}

// A null entry stands for an empty line, which lets a note carry its closing blank line in the
// same list as its text.
void lines(std::initializer_list<const char*> texts) {
    for (const char* t : texts) {
        if (t)
            report().line(t);
        else
            report().empty();
    }
}

void after_clay_empty_note(int i) { note_strain(i, true); }
// The strain note closes with its own empty line, so the k note, if it follows, is set apart from
// it. after_clay_with_k prints the same two notes without that gap.
void after_stiff_clay_free_water(int i) { note_strain(i, true); note_k(i); }
void after_stiff_clay_no_water(int i) { note_strain(i, false); }
void after_clay_with_k(int i) { note_strain(i, false); note_k(i); }

void after_liquefied_sand(int i) {
    if (!below_liquefaction_limit(i)) return;
    // Once the depth test has passed, the unit system is either US customary or SI, so the second
    // choice is reached only in SI units.
    Raise_Error(us_customary_units() ? ErrorId::WarnLiquefiedSandDepthUS : ErrorId::WarnLiquefiedSandDepthSI);
}

// The depth warning and the three notes are tested independently, so several may appear for one
// layer. Blow counts of 0 and 0 with a top strain of 0.01, for example, print the first note and
// the third.
void after_hybrid_sand(int i) {
    auto& s = soil();
    if (below_liquefaction_limit(i)) Raise_Error(ErrorId::WarnHybridSandDepth);
    // Both counts must be zero or less. Counts of 0 at the top and 5 at the bottom print neither
    // this note nor the next one.
    if (s.SPT_N(top(i)) <= 0.0 && s.SPT_N(bottom(i)) <= 0.0)
        lines({"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
               "          so values of residual strength and epsilon-50 will be computed ",
               "          from the correlations documented in the Qorel Technical Manual. ", nullptr});
    // All four values must be positive here, which is stricter than the choice in
    // hybrid_sand_lines: a residual strength of 0 at the top and 200 at the bottom is echoed there
    // but gives no note here.
    if (s.SPT_N(top(i)) > 0.0 && s.SPT_N(bottom(i)) > 0.0 && s.ResidualStrength(top(i)) > 0.0 &&
        s.ResidualStrength(bottom(i)) > 0.0)
        lines({"   Note:  Non-zero values were input for both SPT blowcount and residual ",
               "          shear strength. In this case, the input values for residual shear ",
               "          will be used in lieu of the values of SPT blowcount in computation ",
               "          of the hybrid p-y curves for the liquefied sand. ", nullptr});
    // The top point alone decides this note, as it does for the default strain note of the clays.
    if (s.Epsilon50(top(i)) > 0.0)
        lines({"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
               "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
               "          computing the hybrid p-y curves for liquefied sand. ", nullptr});
}

// ---- blocks with lines of their own ------------------------------------------------

// Hybrid liquefied sand: residual strengths when either differs from 0 (a
// value that is not a number differs), else the blow counts; then the strains.
void hybrid_sand_lines(int i) {
    auto& s = soil();
    const bool residual = s.ResidualStrength(top(i)) != 0.0 || s.ResidualStrength(bottom(i)) != 0.0;
    // One choice serves both points, so a pair never mixes a strength with a blow count. Residual
    // strengths of 0 and 200 print as two strength lines, and the blow counts are then left out.
    property_line(residual ? kResidual1 : kSptCs1, i);
    property_line(residual ? kResidual2 : kSptCs2, i);
    property_line(kEpsilon1, i);
    property_line(kEpsilon2, i);
}

void massive_rock_lines(int i) {
    // Written as "not greater than 0" so that zero, a negative value and a value that is not a
    // number all select option 1. The top point decides for the whole layer.
    if (!(soil().RockMassModulus(top(i)) > 0.0))
        lines({"   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
               "            in massive rock."});
    else
        lines({"   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
               "            in massive rock."});
    // Changes the model rather than the report text. It must run before the summary table, which
    // prints the Hoek-Brown constant, and it runs in the narrow report too, where that table is
    // left out.
    Assign_HoekBrown_mi(i);
}

// Piedmont residual soil: the field test at the top point decides the lines.
void piedmont_lines(int i) {
    struct FieldTest {
        const char* text;
        const PropertyLine* top;
        const PropertyLine* bottom;
    };
    // Ordered by test code, 1 to 4, because the code less one is the index. The entries point to
    // the property lines defined above, so moving a row changes which measurements are printed for
    // a code.
    static const FieldTest tests[4] = {
        {"   The type of field test is the Standard Penetration Test (SPT)", &kSpt1, &kSpt2},
        {"   The type of field test is the Cone Penetration Test (CPT)", &kConeTip1, &kConeTip2},
        {"   The type of field test is the Dilatometer Test (DMT)", &kDilatometer1, &kDilatometer2},
        {"   The type of field test is the Pressuremeter Test (DMT)", &kPressuremeter1, &kPressuremeter2},
    };
    auto& s = soil();
    const int test = s.i_FieldTestType(top(i));
    // The range check protects the table index. A top code outside 1 to 4 prints no test lines and
    // goes straight to the check of both points.
    if (test >= 1 && test <= 4) {
        const FieldTest& t = tests[test - 1];
        report().line(t.text);
        property_line(*t.top, i);
        property_line(*t.bottom, i);
    }
    // Only tests 1..4 have a p-y model: another code is an input error.
    for (int p : {top(i), bottom(i)}) {
        const int code = s.i_FieldTestType(p);
        // The loop stops at the first bad code, so a layer gives at most one error. Codes 2 at the
        // top and 7 at the bottom print the cone test lines for both points and then report 7;
        // codes 0 and 0 report 0 once.
        if (code < 1 || code > 4) {
            Input_Error_Code("field test type", code);
            return;
        }
    }
}

// Prints one curve as a heading with its depth, a unit row and numbered y and p pairs. i is used
// for the heading only; p is the profile point that selects the curve.
void user_curve(int i, int p, const char* where, int empty_lines_before) {
    auto& m = model();
    auto& curve = m.user_py;
    auto& rep = report();
    rep.empty(empty_lines_before);
    rep.text("User-specified p-y curve at ").text(where).text(" of layer ").int0(i).text(" at depth = ");
    // Element 0 of the curve's p values holds the depth of the curve, not a load. The plotted
    // points start at index 1, as the loop below does.
    rep.text(fmt::trim(fmt::fixed(curve.UserPY_p(p, 0), 15, 4))).text(" ").text(trimmed(m.units.c_Unit_Length_Input)).end_line();
    rep.empty();
    rep.line("Point                y                     p     ");
    // The unit row depends on the unit system; with neither system set the table goes out without
    // one.
    if (us_customary_units()) rep.line(" No.              inches                lb/inch  ");
    if (si_units()) rep.line(" No.              meters                  kN/m   ");
    rep.line("-----          ------------          ------------");
    // The count from the input passes through a bound of 50 before it drives the loop that indexes
    // the curve arrays.
    const int n = bounded(curve.i_Num_UserPY_Points(p), 50);
    for (int j = 1; j <= n; ++j) {
        Write_Integer(j, 3);
        // The widths follow the ruled heading: 3 for the number and 12 blanks make 15, the start
        // of the y column; 12 for y and 10 blanks make 37, the start of the p column. Change the
        // heading and these widths together.
        rep.blank(12);
        Write_Real_Auto_Format(curve.UserPY_y(p, j), 12);
        rep.blank(10);
        Write_Real_Auto_Format(curve.UserPY_p(p, j), 12);
        End_Report_Line();
    }
}

// Each layer carries two curves, one at each of its points. The larger gap before the top curve
// separates it from the standard property lines.
void user_py_lines(int i) {
    report().empty();
    user_curve(i, top(i), "top", 2);
    user_curve(i, bottom(i), "bottom", 1);
}

// ---- the dispatch table -------------------------------------------------------------

struct SoilBlock {
    // The key of the block. The table is searched from the front and the first match is used, so a
    // second entry for the same type would never be printed.
    SoilType type;
    const char* heading;                        // after "Layer " n
    std::vector<const PropertyLine*> lines;     // after the four standard lines
    void (*own_lines)(int i);                   // further lines before the block's empty line
    void (*notes)(int i);                       // after the block's empty line
};

// The table is built on the first call and shared by later calls. An empty list means that only
// the four standard lines are common to the block, with the rest, if there is any, coming from
// own_lines or notes; a null function means that step is skipped.
const std::vector<SoilBlock>& soil_blocks() {
    static const std::vector<SoilBlock> blocks = {
        {SoilType::SoftClay, " is soft clay, p-y criteria by Matlock, 1970",
         {&kCohesion1, &kCohesion2, &kEpsilon1, &kEpsilon2}, nullptr, after_clay_empty_note},
        {SoilType::SoftClayJ, " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
         {&kCohesion1, &kCohesion2, &kEpsilon1, &kEpsilon2, &kJFactor1, &kJFactor2},
         nullptr, after_clay_empty_note},
        {SoilType::StiffClayFreeWater, " is stiff clay with water-induced erosion",
         {&kCohesion1, &kCohesion2, &kEpsilon1, &kEpsilon2, &kSubgradeK1, &kSubgradeK2}, nullptr,
         after_stiff_clay_free_water},
        {SoilType::StiffClayNoFreeWater, " is stiff clay without free water",
         {&kCohesion1, &kCohesion2, &kEpsilon1, &kEpsilon2}, nullptr, after_stiff_clay_no_water},
        {SoilType::StiffClayNoFreeWaterK, " is stiff clay with user-defined k-value",
         {&kCohesion1, &kCohesion2, &kEpsilon1, &kEpsilon2, &kSubgradeK1, &kSubgradeK2}, nullptr, after_clay_with_k},
        {SoilType::ReeseSand, " is sand, p-y criteria by Reese et al., 1974",
         {&kFriction1, &kFriction2, &kSubgradeK1, &kSubgradeK2}, nullptr, note_k},
        {SoilType::ApiSand, " is sand, p-y criteria by API RP-2A, 1987",
         {&kFriction1, &kFriction2, &kSubgradeK1, &kSubgradeK2}, nullptr, note_k},
        {SoilType::LiquefiedSand, " is liquefiable sand, by Rollins et al., 2004", {}, nullptr, after_liquefied_sand},
        {SoilType::HybridLiquefiedSand, " is hybrid liquefied sand, by Franke & Rollins, 2013", {}, hybrid_sand_lines, after_hybrid_sand},
        {SoilType::WeakRock, " is weak rock, p-y criteria by Reese, 1997",
         {&kRockQu1, &kRockQu2, &kRockModulus1, &kRockModulus2, &kRqd1, &kRqd2, &kKrm1, &kKrm2},
         nullptr, nullptr},
        {SoilType::VuggyLimestone, " is strong rock (vuggy limestone)", {&kRockQu1, &kRockQu2}, nullptr, nullptr},
        {SoilType::CementedSilt, " is cemented silt with cohesion and friction",
         {&kCohesion1, &kCohesion2, &kFriction1, &kFriction2, &kEpsilon1, &kEpsilon2, &kSubgradeK1, &kSubgradeK2}, nullptr,
         after_clay_with_k},
        {SoilType::Loess, " is loess silt", {&kConeTip1, &kConeTip2}, nullptr, nullptr},
        {SoilType::Piedmont, " is Piedmont residual soil", {}, piedmont_lines, nullptr},
        {SoilType::ElasticSubgrade, " is modelled using an elastic subgrade modulus",
         {&kElasticSubgrade1, &kElasticSubgrade2}, nullptr, nullptr},
        {SoilType::UserPy, " is modelled using user-specified p-y curves", {}, user_py_lines, nullptr},
        {SoilType::MassiveRock, " is massive rock, p-y criteria by Liang et al., 2009",
         {&kMassQu1, &kMassQu2, &kPoisson1, &kPoisson2, &kIntactModulus1, &kIntactModulus2, &kGsi1, &kMassModulus1,
          &kMassModulus2},
         massive_rock_lines, nullptr},
    };
    return blocks;
}

// Fixed order for every soil type: heading, four standard lines, listed lines, own lines, one
// empty line, notes. Own lines can therefore refer to values already printed, while notes stand
// below the block. The caller adds a further empty line.
void write_block(const SoilBlock& b, int i) {
    auto& rep = report();
    rep.text("Layer ").int0(i).text(b.heading).end_line();
    rep.empty();
    for (const PropertyLine* p : {&kTopDepth, &kBottomDepth, &kWeight1, &kWeight2}) property_line(*p, i);
    for (const PropertyLine* p : b.lines) property_line(*p, i);
    if (b.own_lines) b.own_lines(i);
    rep.empty();
    if (b.notes) b.notes(i);
}

}  // namespace

// Runs the chapter in one pass from the top layer down. Besides writing the report it changes the
// model: layer tops are overwritten in the loop and the block of massive rock assigns its
// constant. The steps after the loop work on the changed model.
void Echo_Soil_Layering() {
    auto& m = model();
    auto& rep = report();
    const int n = echoed_layer_count();

    rep.line(std::string(80, '-'));
    // 23 blanks centre the 34-character title in the 80-character rule.
    rep.blank(23).text("Soil and Rock Layering Information").end_line();
    rep.line(std::string(80, '-'));
    rep.empty();
    // The sentence gives the layer number as input, whereas the loop runs to echoed_layer_count().
    rep.text("The soil profile is modelled using ").int0(m.layers.i_Number_of_Layers).text(" layers").end_line();
    rep.empty();

    for (int i = 1; i <= n; ++i) {
        // Set while layer i is handled, so that the block of layer i + 1 already prints the
        // adjusted top. If layer 1 ends at 5 and layer 2 was entered as starting at 5.2, layer 2
        // is echoed from 5. The top of layer 1 stays as entered.
        m.layers.XLayerTop(i + 1) = m.layers.XLayerBottom(i);
        const SoilType type = echoed_soil_type(i);
        for (const SoilBlock& b : soil_blocks()) {
            // A type without an entry in the table prints no block and no message, but the top of
            // the next layer has been set by then.
            if (type != b.type) continue;
            write_block(b, i);
            rep.empty();
            break;
        }
    }

    // How far the profile reaches below the pile tip, at its vertical depth
    // L cos(batter). With no layer the profile ends at the pile head.
    const double lowest = n >= 1 ? m.layers.XLayerBottom(n) : 0.0;
    // Positive when the profile reaches deeper than the tip: 20 less a tip depth of 15 prints
    // 5.000. A profile ending at 12 prints -3.000 in the same sentence, and an empty profile gives
    // the tip depth with a minus sign.
    const double below_tip = lowest - pile_tip_vertical_depth();
    rep.text(" (Depth of the lowest soil layer extends ").text(fmt::trim(fmt::fixed(below_tip, 15, 3)));
    rep.text(" ").text(trimmed(m.units.c_Unit_Length_Input)).text(" below the pile tip)").end_line();
    rep.empty();

    Check_Unit_Weights();
    // Has to follow the loop, because the table prints the contiguous layer tops and the
    // Hoek-Brown constants set there. The narrow report skips the table only; the unit weight
    // check above runs in both layouts.
    if (!m.options.b_PrintNarrowReport) Write_Soil_Summary_Table();
    rep.empty();
}

}  // namespace qorel
