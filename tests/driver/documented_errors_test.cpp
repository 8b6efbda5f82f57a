// What the documents say a run gives, held against runs. Each row of the first
// table quotes a statement of README.md or of docs/ that names an error number,
// a return value or a printed value, and runs an input that meets the condition
// (built here, or an example file changed as the statement says): the statement
// must stand in the document as quoted (line breaks aside), the run must return
// what it says, and its report must hold the block it names. The chapter titles
// that docs/output-reference.md quotes must be headings that reports print.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/codes.hpp"
#include "support/golden.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(QOREL_EXAMPLES_DIR).parent_path();

// A text with its line breaks and runs of blanks made single blanks, so that a
// quote may run over a line end, and for each of its characters the place in
// the text it comes from.
struct FlatText {
    std::string flat;
    std::vector<std::size_t> from;
};
FlatText flattened(const std::string& text) {
    FlatText f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char d = text[i] == '\n' ? ' ' : text[i];
        if (d == ' ' && !f.flat.empty() && f.flat.back() == ' ') continue;
        f.flat += d;
        f.from.push_back(i);
    }
    return f;
}

// A document made flat so.
std::string document(const std::string& name) { return flattened(testing::read_file((kRoot / name).string())).flat; }

// The lines of the first fenced block (```) of document `name` after the
// statement `intro`, as the document writes them; empty when there is none.
std::string fenced_block_after(const std::string& name, const std::string& intro) {
    const std::string text = testing::read_file((kRoot / name).string());
    const FlatText f = flattened(text);
    const std::size_t at = f.flat.find(intro);
    if (at == std::string::npos) return "";
    const std::size_t open = text.find("```\n", f.from[at + intro.size() - 1]);
    if (open == std::string::npos) return "";
    const std::size_t close = text.find("\n```", open + 3);
    return close == std::string::npos ? "" : text.substr(open + 4, close + 1 - (open + 4));
}

// A file's text with the blanks that end its lines taken off.
std::string without_line_end_blanks(const std::string& text) {
    std::string out;
    std::size_t line = 0;
    for (char c : text) {
        if (c == '\n') {
            while (out.size() > line && out.back() == ' ') out.pop_back();
            line = out.size() + 1;
        }
        out += c;
    }
    return out;
}

// A US customary lateral run: one 40-ft section, soft clay to 60 ft, one load
// case of 20 kips shear. Every option line is given, so that a row can take one
// out or change its value.
struct Input {
    std::string units = "Units USCS\n";
    std::string analysis = "ComputeEIOnly NO\n";
    std::string loading = "Loading STATIC\n";
    std::string layering = "UseLayeringCorrection NO\n";
    std::string kmatrix = "ComputeKmatrix NO\n";
    std::string movement = "UseSoilMovement NO\n";
    std::string lrfd = "UseLRFD NO\n";
    std::string print_curves = "PrintPYCurves NO\n";
    std::string modifiers = "UsePYModifiers NO\n";
    std::string tip_shear = "UseTipShear NO\n";
    std::string distributed = "UseDistributedLoading NO\n";
    std::string summary_only = "PrintSummaryOnly YES\n";
    std::string interaction = "ComputeInteraction NO\n";
    std::string increments = "NumberPileIncrements\n100\n";
    std::string iterations = "IterationsLimit\n100\n";
    std::string deflection_limit = "MaxDeflectionLimit\n10.0\n";
    std::string tolerance = "ConvergenceTolerance\n0.00001\n";
    // elastic 24-in pipe, 0.5-in wall
    std::string sections =
        "SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n";
    std::string layers = "SOIL LAYERS\n1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n";
    std::string slope = "PILE BATTER AND SLOPE\n0.0\n0.0\n";
    std::string cases = "LOADING\n1\n1, 1, 20000.0, 0.0, 0.0, 1\n";
    std::string extra;
    std::string head = "QORELP10\nTITLE\nDocumented errors\n\n\n\n\n";
    std::string whole;    // a whole input in place of the lines above: an example file, changed
    std::string fault;    // a change that the example file gave no place for
    std::string earlier;  // an input run before it in the same process, when not empty

    std::string text() const {
        if (!whole.empty()) return whole;
        return head + "OPTIONS\n" + units + analysis + lrfd + loading + layering +
               "UseinSoilsofSameType NO\nUseOpppositeDirectionLoadforBatterandSoilMovement YES\n" + modifiers +
               tip_shear + distributed + movement + kmatrix + "ComputePushover NO\nComputePileBuckling NO\n" +
               increments + iterations + deflection_limit + tolerance + print_curves + summary_only +
               "PrintNarrowReport NO\n" + "ComputeShearCapacity NO\n" + interaction + "END OPTIONS\n" + sections +
               layers + slope + cases + extra + "END\n";
    }
};

// A steel pipe pile (section type 4), 24 x 0.5 in, Fy 50 ksi: its sections run
// the moment-curvature analysis.
const std::string kSteelPipe = "SECTIONS\n1\n1\n4\n40.0\n0.0\n24.0\n0.5\n50000.0\n29000000.0\n";

Input with(void (*change)(Input&)) {
    Input in;
    change(in);
    return in;
}

// The example file `name` with every line `from` of `changes` replaced by its
// `to`, as the documents describe the change.
Input example(const std::string& name, const std::vector<std::pair<std::string, std::string>>& changes) {
    Input in;
    in.whole = testing::read_file((kRoot / "examples" / name).string());
    for (const auto& [from, to] : changes) {
        const std::string line = "\n" + from + "\n";
        std::size_t at = in.whole.find(line);
        if (at == std::string::npos) in.fault += name + " has no line " + from + "\n";
        for (; at != std::string::npos; at = in.whole.find(line, at + 1 + to.size()))
            in.whole.replace(at + 1, from.size(), to);
    }
    return in;
}

// The elastic pipe in soft clay of the examples, its one load case of 20 kips
// and 50 kips of axial load given the shear and the axial load of a row.
const char* const kPipeCase = "1, 1, 20000.0, 0.0, 50000.0, 1";
Input example_pipe(const std::string& shear, const std::string& axial) {
    return example("elastic_pipe_soft_clay_us.qin", {{kPipeCase, "1, 1, " + shear + ", 0.0, " + axial + ", 1"}});
}

// The pile of the rows above as an elastic section of shape `shape`, E = 4000
// ksi, tapering from 36 to 24 in, its areas and inertias those of the two
// diameters (the lines of the shape then `tail`), every node printed.
Input tapered_round_section(const std::string& shape, const std::string& tail) {
    Input in;
    in.sections = "SECTIONS\n1\n1\n11\n40.0\n" + shape +
                  "\n4000000.0\n36.0\n24.0\n1017.876020\n452.389342\n82447.957601\n16286.016316\n" + tail;
    in.summary_only = "PrintSummaryOnly NO\n1\n";
    return in;
}

// The same pipe in soft clay of 4000 psf with e50 0.004 at its top and bottom,
// under the convergence tolerance `tolerance` (in) and the iteration limit `limit`.
Input pipe_in_stiff_soft_clay(const std::string& tolerance, const std::string& limit) {
    return example("elastic_pipe_soft_clay_us.qin", {{"50.0, 400.0, 0.02", "50.0, 4000.0, 0.004"},
                                                     {"50.0, 1000.0, 0.01", "50.0, 4000.0, 0.004"},
                                                     {"0.00001", tolerance},
                                                     {"100\nMaxDeflectionLimit", limit + "\nMaxDeflectionLimit"}});
}

// The same pipe with its soft-clay strengths written in psi (2.78 and 6.94 for
// 400 and 1000 psf), its axial load given.
Input example_pipe_strengths_in_psi(const std::string& axial) {
    return example("elastic_pipe_soft_clay_us.qin", {{"50.0, 400.0, 0.02", "50.0, 2.78, 0.02"},
                                                     {"50.0, 1000.0, 0.01", "50.0, 6.94, 0.01"},
                                                     {kPipeCase, "1, 1, 20000.0, 0.0, " + axial + ", 1"}});
}

// The SI example with its pipe written in metres (0.61 and 0.0127 for 610 and
// 12.7 mm, so 0.61 mm), its three cases given the axial load `axial` (kN).
Input si_pipe_in_metres(const std::string& axial) {
    return example("sand_over_stiff_clay_si.qin",
                   {{"610.0", "0.61"},
                    {"12.7", "0.0127"},
                    {"1, 1, 100.0, 50.0, 500.0, 1", "1, 1, 100.0, 50.0, " + axial + ", 1"},
                    {"2, 2, 100.0, 0.0, 500.0, 1", "2, 2, 100.0, 0.0, " + axial + ", 1"},
                    {"3, 4, 0.01, 0.0, 500.0, 1", "3, 4, 0.01, 0.0, " + axial + ", 1"}});
}

// The pile of the rows above in the soil layers `layers` (wholly in liquefied
// sand, or in liquefied sand to 20 ft over soft clay) under the case `load`.
Input in_liquefied_sand(const std::string& layers, const std::string& load) {
    Input in;
    in.layers = layers;
    in.cases = "LOADING\n1\n" + load + "\n";
    return in;
}
const std::string kLiquefiedSand = "SOIL LAYERS\n1\n8, 0.0, 60.0\n60.0\n60.0\n";
const std::string kHybridLiquefiedSand = "SOIL LAYERS\n1\n9, 0.0, 60.0\n60.0, 10, 0, 0\n60.0, 10, 0, 0\n";
const std::string kLiquefiedSandOverClay =
    "SOIL LAYERS\n2\n8, 0.0, 20.0\n60.0\n60.0\n1, 20.0, 60.0\n50.0, 600.0, 0.02\n50.0, 1000.0, 0.01\n";

// The SI example's pile (a 610 x 12.7 mm steel pipe, 15 m) in liquefied sand
// from 0 to 21 m, battered 10 degrees, under 89 kN of shear and 222.4 kN of
// axial load, in `increments` increments.
Input battered_pile_in_liquefied_sand_si(const std::string& increments) {
    std::string text = testing::read_file((kRoot / "examples" / "sand_over_stiff_clay_si.qin").string());
    text = testing::replace_all(text,
                                "SOIL LAYERS\n2\n6, 0.0, 5.0\n9.0, 34.0, 16300.0\n9.0, 36.0, 16300.0\n3, 5.0, 20.0\n"
                                "9.5, 100.0, 0.005, 136000.0\n9.5, 150.0, 0.005, 136000.0\n",
                                "SOIL LAYERS\n1\n8, 0.0, 21.0\n9.0\n9.0\n");
    text = testing::replace_all(text, "PILE BATTER AND SLOPE\n0.0\n0.0\n", "PILE BATTER AND SLOPE\n0.0\n10.0\n");
    text = testing::replace_all(text,
                                "LOADING\n3\n1, 1, 100.0, 50.0, 500.0, 1\n2, 2, 100.0, 0.0, 500.0, 1\n"
                                "3, 4, 0.01, 0.0, 500.0, 1\n",
                                "LOADING\n1\n1, 1, 89.0, 0.0, 222.4, 1\n");
    text = testing::replace_all(text, "NumberPileIncrements\n100\n", "NumberPileIncrements\n" + increments + "\n");
    Input in;
    in.whole = text;
    return in;
}

// Soft clay, a 0.1-ft layer of sand from 10.1 to 10.2 ft and soft clay again,
// under nodes every 0.5 ft (80 increments on 40 ft): the sand holds no node.
Input thin_layer_between_nodes(bool corrected) {
    Input in;
    in.increments = "NumberPileIncrements\n80\n";
    in.layering = corrected ? "UseLayeringCorrection YES\n" : "UseLayeringCorrection NO\n";
    in.layers =
        "SOIL LAYERS\n3\n"
        "1, 0.0, 10.1\n50.0, 400.0, 0.02\n50.0, 500.0, 0.02\n"
        "6, 10.1, 10.2\n60.0, 34.0, 60.0\n60.0, 34.0, 60.0\n"
        "1, 10.2, 60.0\n50.0, 600.0, 0.02\n50.0, 1000.0, 0.01\n";
    return in;
}

// Liquefied sand to 12 ft, weak rock from 12 to 12.5 ft and soft clay, under 5
// kips of shear, in `increments` increments of the 40-ft pile.
Input half_foot_layer(const std::string& increments) {
    Input in;
    in.increments = "NumberPileIncrements\n" + increments + "\n";
    in.layers =
        "SOIL LAYERS\n3\n8, 0.0, 12.0\n60.0\n60.0\n10, 12.0, 12.5\n120.0, 300.0, 100000.0, 50.0, 0.0005\n"
        "120.0, 300.0, 100000.0, 50.0, 0.0005\n1, 12.5, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n";
    in.cases = "LOADING\n1\n1, 1, 5000.0, 0.0, 0.0, 1\n";
    return in;
}

// The steel pipe under a shear `shear` (lbs) in case 1, then 20 kips in case 2.
Input steel_pipe_shear(const std::string& shear) {
    Input in;
    in.sections = kSteelPipe;
    in.cases = "LOADING\n2\n1, 1, " + shear + ", 0.0, 0.0, 1\n2, 1, 20000.0, 0.0, 0.0, 1\n";
    return in;
}

// One sand layer of type `code` with phi = 34 deg under a ground slope of 40 deg.
Input sand_on_steep_slope(const std::string& code) {
    Input in;
    in.layers = "SOIL LAYERS\n1\n" + code + ", 0.0, 60.0\n60.0, 34.0, 60.0\n60.0, 34.0, 60.0\n";
    in.slope = "PILE BATTER AND SLOPE\n40.0\n0.0\n";
    return in;
}

// One cemented silt layer, c = 500 psf and the friction angle phi (degrees),
// under the ground slope `slope` (degrees).
Input silt_on_slope(const std::string& phi, const std::string& slope) {
    Input in;
    in.layers = "SOIL LAYERS\n1\n15, 0.0, 60.0\n60.0, 500.0, " + phi + ", 0.0, 0.0\n60.0, 500.0, " + phi + ", 0.0, 0.0\n";
    in.slope = "PILE BATTER AND SLOPE\n" + slope + "\n0.0\n";
    return in;
}

// The 36-in drilled shaft of the bending-stiffness example (12 No. 9 bars,
// thrusts of 0, 200 and 500 kips) with the lines of `changes` replaced.
Input shaft_ei_only(const std::vector<std::pair<std::string, std::string>>& changes) {
    return example("drilled_shaft_ei_only.qin", changes);
}

// The same shaft with the concrete curve `curve` (its count line and points)
// given in place of the internal one.
Input shaft_with_concrete_curve(const std::string& curve) {
    return shaft_ei_only(
        {{"Use internal stress-strain curve for concrete", "Input stress-strain curve for concrete\n" + curve}});
}
const char* const kCurvePeakingAt1000Psi = "3\n1, 0.0, 0.0\n2, 0.002, 1000.0\n3, 0.004, 800.0";

// The shaft with 4 No. 3 bars (0.375 in, 0.11 in^2) in place of its 12 No. 9
// bars, and the lines of `thrusts` replaced.
Input lightly_reinforced_shaft(std::vector<std::pair<std::string, std::string>> thrusts = {}) {
    thrusts.insert(thrusts.begin(), {{"12", "4"}, {"1.128", "0.375"}, {"1.0", "0.11"}});
    return shaft_ei_only(thrusts);
}

// The pile of the rows above with its p-y curves printed at the depths (ft) of
// `depths`, in the layers `layers`, under the ground slope `slope` (degrees)
// and the loading line `loading`.
Input printed_curves(const std::string& layers, const std::vector<std::string>& depths,
                     const std::string& slope = "0.0", const std::string& loading = "Loading STATIC\n") {
    Input in;
    in.print_curves = "PrintPYCurves YES\n";
    in.loading = loading;
    in.layers = "SOIL LAYERS\n" + layers;
    in.slope = "PILE BATTER AND SLOPE\n" + slope + "\n0.0\n";
    in.extra = "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(depths.size()) + "\n";
    for (std::size_t i = 0; i < depths.size(); ++i) in.extra += std::to_string(i + 1) + ", " + depths[i] + "\n";
    return in;
}

// Cemented silt to the pile tip at 40 ft, its c falling from 500 psf to 0 at
// its bottom, over sand.
const char* const kSiltLosingItsCohesionAtTheTip =
    "2\n15, 0.0, 40.0\n60.0, 500.0, 30.0, 0.0, 0.0\n60.0, 0.0, 30.0, 0.0, 0.0\n6, 40.0, 60.0\n60.0, 34.0, 0.0\n"
    "60.0, 34.0, 0.0\n";

// Two layers from the ground surface: soft clay of 30 pcf to 10 ft, the count
// line first; the layer below is the row's.
const char* const kLightClayTo10Ft = "2\n1, 0.0, 10.0\n30.0, 500.0, 0.02\n30.0, 500.0, 0.02\n";
// The lines an `API Sand` block on level ground prints between its unit weight
// and its k (phi 35 deg, static A), and those a `Cem Silt` block of c = 1500 psf
// and phi 30 deg prints there.
const std::string kApiSandLevelLines =
    "Ground slope angle                                     =        0.000 degrees\n"
    "Pile batter angle                                      =        0.000 degrees\n"
    "Effective slope angle                                  =        0.000 degrees\n"
    "Angle of friction                                      =       35.000 degrees\n"
    "A                                                      =      0.90000\n";
const std::string kSiltStrengthLines =
    "Undrained cohesion                                     =       10.417 psi\n"
    "Undrained cohesion                                     =     1500.000 psf\n"
    "Angle of friction, phi                                 =       30.000  deg.\n";

// One layer of soil code `code` over the whole pile, the same property line at
// its top and bottom, printed at the depth `depth` (ft).
Input one_layer_printed_at(const std::string& code, const std::string& line, const std::string& depth) {
    return printed_curves("1\n" + code + ", 0.0, 60.0\n" + line + "\n" + line + "\n", {depth});
}

// The steel pipe with a shear capacity of 5000 lbs under the two LRFD
// combinations of the LRFD example: its moments pass, its shears fail.
Input lrfd_shear_failure() {
    Input in;
    in.lrfd = "UseLRFD YES\n";
    in.sections = "SECTIONS\n1\n1\n4\n40.0\n5000.0\n24.0\n0.5\n50000.0\n29000000.0\n";
    in.extra =
        "LRFD LOADS\n2\n1, 1, 10000.0, 0.0, 50000.0, 0\n2, 5, 8000.0, 0.0, 0.0, 0\nLRFD FACTORS AND CASES\n2\n"
        "1, 1.25, 0,0,0, 0,0,0,0,0,0,0,0,0, 0.9, 0.9\nStrength I\n2, 0.9, 0,0,0, 1.0,0,0,0,0,0,0,0,0, 0.9, 0.9\n"
        "Strength III\n";
    return in;
}

// A frozen-soil layer (no property lines) from `top` to `bottom` (ft).
std::string frozen_layer(const std::string& top, const std::string& bottom) {
    return std::to_string(code_of(SoilType::FrozenSoil)) + ", " + top + ", " + bottom + "\n";
}

// The layers `layers` (the SOIL LAYERS section without its keyword) under the
// pile of the rows above.
Input in_layers(const std::string& layers) {
    Input in;
    in.layers = "SOIL LAYERS\n" + layers;
    return in;
}

// The SI example with a frozen-soil layer as its layer 2, in place of its stiff clay.
Input si_example_with_frozen_layer_2() {
    Input in;
    in.whole = testing::replace_all(testing::read_file((kRoot / "examples" / "sand_over_stiff_clay_si.qin").string()),
                                    "3, 5.0, 20.0\n9.5, 100.0, 0.005, 136000.0\n9.5, 150.0, 0.005, 136000.0\n",
                                    frozen_layer("5.0", "20.0"));
    return in;
}

// The same input with its pile battered `batter` degrees, its ground slope kept.
Input battered_pile(Input in, const std::string& batter) {
    const std::size_t slope_end = in.slope.find('\n', in.slope.find('\n') + 1);
    in.slope = in.slope.substr(0, slope_end + 1) + batter + "\n";
    return in;
}

// Stiff clay with free water (2000 psf, e50 and k taken by default) from the
// ground surface to `bottom` (ft) over hybrid liquefied sand, under a head shear
// `shear` (lbs) without axial load: the softening clay of two equilibria.
Input stiff_clay_over_liquefied_sand(const std::string& bottom, const std::string& shear) {
    Input in = in_layers("2\n3, 0.0, " + bottom + "\n50.0, 2000.0, 0.0, 0.0\n50.0, 2000.0, 0.0, 0.0\n9, " + bottom +
                         ", 60.0\n60.0, 10, 0, 0\n60.0, 10, 0, 0\n");
    in.cases = "LOADING\n1\n1, 1, " + shear + ", 0.0, 0.0, 1\n";
    return in;
}

// A cemented silt layer over the whole pile whose top and bottom lines are
// `top` and `bottom`, under the ground slope `slope` (degrees).
Input silt_lines_on_slope(const std::string& top, const std::string& bottom, const std::string& slope) {
    Input in = in_layers("1\n15, 0.0, 60.0\n" + top + "\n" + bottom + "\n");
    in.slope = "PILE BATTER AND SLOPE\n" + slope + "\n0.0\n";
    return in;
}

// The SI example under ComputeInteraction YES without a thrust list of its own,
// run after the LRFD example: it takes the LRFD run's thrust levels.
Input si_example_after_the_lrfd_example() {
    Input in = example("sand_over_stiff_clay_si.qin", {{"ComputeInteraction NO", "ComputeInteraction YES\nAASHTO"}});
    in.earlier = testing::read_file((kRoot / "examples" / "elastic_pipe_lrfd_us.qin").string());
    return in;
}

struct Statement {
    const char* name;
    const char* document;
    const char* quote;                           // the statement as the document writes it
    Input input;                                 // a run that meets its condition
    int value;                                   // what ZUV returns
    std::vector<std::string> in_report{};        // texts the report must hold
    std::vector<std::string> not_in_messages{};  // texts the runtime message file must not hold
    std::vector<std::string> in_messages{};      // texts the runtime message file must hold
};

const char* const kIn = "docs/input-reference.md";
const char* const kOut = "docs/output-reference.md";
const char* const kFront = "docs/front-end.md";
const char* const kReadme = "README.md";

std::vector<Statement> statements() {
    return {
        // The number of cycles: No. 28 in the echo's chapter, the run ended by No. 22.
        {"CycleCountOutsideTheRangeEndsWithError22",
         kIn,
         "which stop the run with Input Data Error No. 22 (\"Loading was specified as cyclic, but the number of cycles "
         "of loading was specified as ...\"): the end line names No. 22 and `ZUV` returns 122",
         with([](Input& in) { in.loading = "Loading CYCLIC\n6000\n"; }),
         122,
         {"**** Input Data Error No. 28 ****", "**** Input Data Error No. 22 ****",
          "The analysis ended due to input error No. 22."}},
        {"OneCycleEndsWithError22",
         kIn,
         "outside 2 to 5000 the chapter \"Cyclic Loading Type\" holds the block of Input Data Error No. 28",
         with([](Input& in) { in.loading = "Loading CYCLIC\n1\n"; }),
         122,
         {"Cyclic Loading Type", "**** Input Data Error No. 28 ****", "**** Input Data Error No. 22 ****"}},

        // A small pivot stops the whole run; a moderate overload leaves one case without solution.
        // Without axial load a pile that has lost its support gives No. 11; with one, No. 9.
        {"ShearFarBeyondTheCapacityWithoutAxialLoadIsError11",
         kOut,
         "a head shear of 3E7 lbs with the axial load of the case set to 0 gives No. 11 (211)",
         example_pipe("3.0E7", "0.0"),
         211,
         {"**** Runtime Error No. 11 ****", "The analysis ended due to runtime error No. 11."}},
        {"ShearFarBeyondTheCapacityWithAxialLoadIsError9",
         kOut,
         "with its 50 kips of axial load it gives Runtime Error No. 9 with the case and returns -500 (exit 3)",
         example_pipe("3.0E7", "50000.0"),
         -500,
         {"**** Runtime Error No. 9 ****", "The analysis ended with one or more load cases with no solution."},
         {"Runtime Error No. 11"}},
        {"ReturnAndExitOfError11",
         kOut,
         "`ZUV` returns 211 (the runner exits 1), and the load cases after it are never solved",
         steel_pipe_shear("2.0E7"),
         211,
         {"**** Runtime Error No. 11 ****"},
         {"Computing lateral response of pile for load number 2"}},
        {"SoftClayStrengthsInPsiWithoutAxialLoadAreError11",
         kOut,
         "(2.78 and 6.94 for 400 and 1000 psf) under the 20 kips of the file give No. 11 (211) with the axial load set "
         "to 0",
         example_pipe_strengths_in_psi("0.0"),
         211,
         {"**** Runtime Error No. 11 ****"}},
        {"SoftClayStrengthsInPsiWithAxialLoadAreError9",
         kOut,
         "and No. 9 (-500) with its 50 kips",
         example_pipe_strengths_in_psi("50000.0"),
         -500,
         {"**** Runtime Error No. 9 ****"},
         {"Runtime Error No. 11"}},
        {"ModerateOverloadAtTheLowerEndIsACaseWithoutSolution",
         kOut,
         "with the axial load set to 0, a shear of 1.2E5 to 2E6 lbs reaches `MaxDeflectionLimit` (Runtime Error No. 9 "
         "with the case), and the run goes on to the next case and returns -500 (exit 3)",
         example_pipe("1.2E5", "0.0"),
         -500,
         {"**** Runtime Error No. 9 ****", "The analysis ended with one or more load cases with no solution."}},
        {"ModerateOverloadAtTheUpperEndIsACaseWithoutSolution",
         kOut,
         "a shear of 1.2E5 to 2E6 lbs reaches `MaxDeflectionLimit`",
         example_pipe("2.0E6", "0.0"),
         -500,
         {"**** Runtime Error No. 9 ****"}},
        {"OverloadFrom5E6WithoutAxialLoadIsError11",
         kOut,
         "from 5E6 lbs it gives No. 11.",
         example_pipe("5.0E6", "0.0"),
         211,
         {"**** Runtime Error No. 11 ****"}},
        {"ModerateOverloadWithAxialLoadIsACaseWithoutSolution",
         kReadme,
         "and a moderate overload with or without one, only leaves its case without solution (Runtime Error No. 9 in "
         "the report, R = -500)",
         example_pipe("1.0E6", "50000.0"),
         -500,
         {"**** Runtime Error No. 9 ****", "Summary of Pile-head Responses for Conventional Analyses"}},
        {"Error11InTheReadme",
         kReadme,
         "(on `examples/elastic_pipe_soft_clay_us.qin` with its axial load set to 0, a head shear of 3E7 lbs); with an "
         "axial load the same case",
         example_pipe("3.0E7", "0.0"),
         211,
         {"**** Runtime Error No. 11 ****"}},
        {"Error11ForTheFrontEnd",
         kFront,
         "Runtime Error No. 11 (a small pivot, 211) comes of a load far beyond what the soil can carry, or of soil "
         "strengths in the wrong unit, in a case without axial load; it stops the whole run, so the load cases after "
         "it are never solved",
         steel_pipe_shear("3.0E7"),
         211,
         {"**** Runtime Error No. 11 ****"},
         {"Computing lateral response of pile for load number 2"}},
        {"Error11OfTheExampleForTheFrontEnd",
         kFront,
         "a head shear of 3E7 lbs gives 211 with the axial load of the case set to 0",
         example_pipe("3.0E7", "0.0"),
         211,
         {"**** Runtime Error No. 11 ****"}},
        {"Error9OfTheExampleForTheFrontEnd",
         kFront,
         "and -500 with its 50 kips",
         example_pipe("3.0E7", "50000.0"),
         -500,
         {"**** Runtime Error No. 9 ****"}},
        {"Error11OfTheExampleInTheInputReference",
         kIn,
         "On `examples/elastic_pipe_soft_clay_us.qin` a head shear of 3E7 lbs gives 211 with the axial load of its "
         "case set to 0, and -500 with its 50 kips.",
         example_pipe("3.0E7", "0.0"),
         211,
         {"**** Runtime Error No. 11 ****"}},
        {"Error9OfTheExampleInTheInputReference",
         kIn,
         "and -500 with its 50 kips.",
         example_pipe("3.0E7", "50000.0"),
         -500,
         {"**** Runtime Error No. 9 ****"}},

        // A pile wholly in liquefied sand: the starting modulus in the first pass.
        // Warning 354: the liquefied layer reaches below the 6 m of the tests behind its criteria.
        {"PileWhollyInLiquefiedSandIsSolvedUnderASmallShear",
         kIn,
         "The nodes of a `Liq Sand` or `HyLiqSnd` layer therefore keep in the first pass the soil modulus every node "
         "starts with (section 14.19), and the curve takes over from the second pass",
         in_liquefied_sand(kLiquefiedSand, "1, 1, 100.0, 0.0, 0.0, 1"),
         -354,
         {"Summary of Pile-head Responses for Conventional Analyses"},
         {"Runtime Error No. 11"}},
        {"PileWhollyInLiquefiedSandIsSolvedUnderALargeShear",
         kOut,
         "so a pile whose every node lies in liquefied layers has soil under it from the first pass and is solved "
         "under every load type, with or without axial load",
         in_liquefied_sand(kLiquefiedSand, "1, 1, 50000.0, 0.0, 0.0, 1"),
         -354,
         {"Summary of Pile-head Responses for Conventional Analyses"},
         {"Runtime Error No. 11"}},
        {"PileWhollyInLiquefiedSandIsSolvedUnderAShearAndAMoment",
         kOut,
         "is solved under every load type, with or without axial load",
         in_liquefied_sand(kLiquefiedSand, "1, 1, 5000.0, 1000000.0, 0.0, 1"),
         -354,
         {"Summary of Pile-head Responses for Conventional Analyses"},
         {"Runtime Error No. 11"}},
        {"PileWhollyInLiquefiedSandIsSolvedUnderAFixedHead",
         kOut,
         "is solved under every load type, with or without axial load",
         in_liquefied_sand(kLiquefiedSand, "1, 2, 5000.0, 0.0, 0.0, 1"),
         -354,
         {"Summary of Pile-head Responses for Conventional Analyses"},
         {"Runtime Error No. 11"}},
        {"PileWhollyInLiquefiedSandIsSolvedUnderAnImposedDeflectionAndSlope",
         kOut,
         "is solved under every load type, with or without axial load",
         in_liquefied_sand(kLiquefiedSand, "1, 5, 0.5, 0.0, 0.0, 1"),
         -354,
         {"Summary of Pile-head Responses for Conventional Analyses"},
         {"Runtime Error No. 11"}},
        {"PileWhollyInLiquefiedSandIsSolvedWithAxialLoad",
         kOut,
         "is solved under every load type, with or without axial load",
         in_liquefied_sand(kLiquefiedSand, "1, 1, 5000.0, 0.0, 50000.0, 1"),
         -354,
         {"Summary of Pile-head Responses for Conventional Analyses"},
         {"Runtime Error No. 11"}},
        {"PileWhollyInHybridLiquefiedSandIsSolved",
         kIn,
         "a pile wholly in `HyLiqSnd` layers is solved as any other.",
         in_liquefied_sand(kHybridLiquefiedSand, "1, 1, 5000.0, 0.0, 0.0, 1"),
         -354,
         {"Summary of Pile-head Responses for Conventional Analyses"},
         {"Runtime Error No. 11"}},
        // at 60 increments the first pass once left the pile without soil under its axial load
        {"BatteredPileInLiquefiedSandUnderAxialLoadAnswersAtEveryCount",
         kIn,
         "a pile battered 10 degrees in `Liq Sand` from 0 to 21 m under 89 kN of shear and 222.4 kN of axial load "
         "answers alike at 40 to 300 increments",
         battered_pile_in_liquefied_sand_si("60"),
         -354,
         {"Summary of Pile-head Responses for Conventional Analyses"},
         {"Runtime Error No. 9"}},
        {"LiquefiedSandOverAStifferLayerIsSolved",
         kIn,
         "The converged answer is the curves'; only the path to it starts there.",
         in_liquefied_sand(kLiquefiedSandOverClay, "1, 1, 5000.0, 0.0, 0.0, 1"),
         -354,
         {"Summary of Pile-head Responses for Conventional Analyses"},
         {"Runtime Error No. 11"}},

        // The sloping-ground factors of soft clay at an effective slope of 10 degrees.
        {"SlopingGroundFactorsOfAPositiveSlope",
         kIn,
         "(at theta = 10 deg: 0.850 and 1.214). The printed blocks of `SoftClay` and `SoftClyJ` give both factors: "
         "with a positive effective slope \"Positive-y Sloping Ground Factor\" is the downhill factor and \"Negative-y "
         "Sloping Ground Factor\" the uphill one",
         with([](Input& in) {
             in.print_curves = "PrintPYCurves YES\n";
             in.slope = "PILE BATTER AND SLOPE\n10.0\n0.0\n";
             in.extra = "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 5.0\n";
         }),
         0,
         {"Positive-y Sloping Ground Factor                       =        0.850",
          "Negative-y Sloping Ground Factor                       =        1.214"}},
        {"SlopingGroundFactorsOfANegativeSlope",
         kIn,
         "with a negative effective slope the other way round",
         with([](Input& in) {
             in.print_curves = "PrintPYCurves YES\n";
             in.slope = "PILE BATTER AND SLOPE\n-10.0\n0.0\n";
             in.extra = "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 5.0\n";
         }),
         0,
         {"Positive-y Sloping Ground Factor                       =        1.214",
          "Negative-y Sloping Ground Factor                       =        0.850"}},

        // Stiff clay with free water at y = 6 a: the printed point 13 of the curve.
        {"StiffClayWithFreeWaterAtSixATakesTheSecondFormula",
         kIn,
         "The printed point at 6 a takes the second formula (at 2 ft in the worked layer below: 492.047 lb/in, where "
         "the third formula gives 492.307).",
         with([](Input& in) {
             in.print_curves = "PrintPYCurves YES\n";
             in.layers = "SOIL LAYERS\n1\n3, 0, 50\n51.84, 1440, 0.005, 500\n51.84, 1440, 0.005, 500\n";
             in.extra = "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 2.0\n";
         }),
         0,
         {"       0.33024         492.04709"}},

        // The strength at a node on a layer boundary, and the massive-rock ratio warnings there.
        {"SoftClayUnderVuggyLimestoneTakesTheClayOverRockStrengthAtTheBoundary",
         kIn,
         "A soft clay (500 psf at its top) under vuggy limestone (2200 psi at its bottom) prints \"Undrained cohesion = "
         "158900.000 psf\" at the boundary",
         example("rock_and_special_soils_us.qin", {{"13, 48.0, 60.0", "1, 48.0, 60.0"},
                                                   {"145.0, 5000.0, 35, 0.25, 60.0, 1500000.0, 0.0", "55.0, 500.0, 0.01"},
                                                   {"7, 44.0", "7, 48.0"}}),
         -354,
         {"Undrained cohesion                                     =   158900.000 psf"}},
        {"VuggyLimestoneOverMassiveRockTakesTheMeanOfTheTwoRocks",
         kIn,
         "The same example with only the printed depth moved prints \"Uniaxial compressive strength = 3600.000 psi\" in "
         "its massive-rock block at 48 ft",
         example("rock_and_special_soils_us.qin", {{"7, 44.0", "7, 48.0"}}),
         -354,
         {"Uniaxial compressive strength                          =     3600.000 psi"}},
        {"MassiveRockUnderStiffClayRecordsNoRatioWarning",
         kOut,
         "a layer of Ei / qu = 300 under a stiff clay of 2000 psf records nothing",
         with([](Input& in) {
             in.layers = "SOIL LAYERS\n2\n4, 0.0, 10.0\n60.0, 2000.0, 0.005\n60.0, 2000.0, 0.005\n13, 10.0, 60.0\n"
                         "145.0, 5000.0, 35, 0.25, 60.0, 1500000.0, 0.0\n145.0, 5000.0, 35, 0.25, 60.0, 1500000.0, 0.0\n";
         }),
         0,
         {"The analysis ended normally."}},
        {"TheRockExampleRecordsNoRatioWarning",
         kOut,
         "`examples/rock_and_special_soils_us.qin`, Ei / qu = 300 under vuggy limestone, returns -354",
         example("rock_and_special_soils_us.qin", {}),
         -354,
         {"The analysis ended normally."}},

        // A deflection that is not a number.
        {"PipeDiameterInMetresIsError28",
         kOut,
         "`examples/sand_over_stiff_clay_si.qin` with its pipe written in metres (0.61 and 0.0127 for 610 and 12.7 mm, "
         "so a pipe of 0.61 mm) and the axial loads of its cases set to 0 gives No. 28 in load case 1 and No. 9 in "
         "load case 2, and returns -500",
         si_pipe_in_metres("0.0"),
         -500,
         {"**** Runtime Error No. 28 ****", "**** Runtime Error No. 9 ****"}},
        {"PipeDiameterInMetresUnderItsAxialLoadsIsError24",
         kOut,
         "(with its axial loads of 500 kN the run stops first with Runtime Error No. 24",
         si_pipe_in_metres("500.0"),
         224,
         {"**** Runtime Error No. 24 ****"}},
        {"HeadShearOf1E308IsError28",
         kOut,
         "Extreme input values do it (a head shear of 1E+308, say)",
         with([](Input& in) { in.cases = "LOADING\n1\n1, 1, 1.0E+308, 0.0, 0.0, 1\n"; }),
         -500,
         {"**** Runtime Error No. 28 ****"}},

        // A layer that holds no node.
        {"ThinLayerBetweenNodesIsError29",
         kIn,
         "A 0.1-ft layer from 10.1 to 10.2 ft under nodes every 0.5 ft thus stops the run with No. 29, with or "
         "without the layering correction, and asks for 400 increments.",
         thin_layer_between_nodes(false),
         229,
         {"**** Runtime Error No. 29 ****",
          "Problem:  The thickness of layer 2 was too thin to contain a nodal point.",
          "The estimated minimum number of increments needed to get at least one nodal point in the layer is 400."},
         {},
         {"**** Runtime Error No. 29 ****", "The analysis ended due to runtime error No. 29."}},
        {"ThinLayerBetweenNodesIsError29WithTheLayeringCorrection",
         kIn,
         "stops the run with No. 29, with or without the layering correction",
         thin_layer_between_nodes(true),
         229,
         {"Layering Correction Equivalent Depths of Soil & Rock Layers", "**** Runtime Error No. 29 ****"}},
        {"ThinLayerWithEnoughIncrementsHoldsANode",
         kIn,
         "the smallest N with L cos(batter) / N at most the thickness T, from which every count holds a node in it",
         [] {
             Input in = thin_layer_between_nodes(false);
             in.increments = "NumberPileIncrements\n400\n";
             return in;
         }(),
         0,
         {"The analysis ended normally."},
         {"Runtime Error No. 29"}},
        {"HalfFootLayerStopsAt57Increments",
         kIn,
         "a 0.5-ft layer from 12 to 12.5 ft on a 40-ft pile stops at 48, 57 and 64 increments, answers at 40 and 60, "
         "and asks for 80",
         half_foot_layer("57"),
         229,
         {"The current number of pile increments is 57.",
          "The estimated minimum number of increments needed to get at least one nodal point in the layer is 80."}},
        {"HalfFootLayerStopsAt48IncrementsWithANodeOnItsBottom",
         kIn,
         "a 0.5-ft layer from 12 to 12.5 ft on a 40-ft pile stops at 48, 57 and 64 increments",
         half_foot_layer("48"),
         229,
         {"The current number of pile increments is 48."}},
        {"HalfFootLayerAnswersAt60Increments",
         kIn,
         "answers at 40 and 60",
         half_foot_layer("60"),
         0,
         {"The analysis ended normally."},
         {"Runtime Error No. 29"}},

        // Required controls and their ranges.
        {"NoIncrementCountIsError55",
         kIn,
         "(Input Data Errors No. 55, 81, 75, and No. 33 for the unit system or the analysis type)",
         with([](Input& in) { in.increments.clear(); }),
         155,
         {"**** Input Data Error No. 55 ****"}},
        {"NoIterationLimitIsError81",
         kIn,
         "a control that no file has set stops the run (Input Data Errors No. 55, 81, 75,",
         with([](Input& in) { in.iterations.clear(); }),
         181,
         {"**** Input Data Error No. 81 ****"}},
        {"NoDeflectionLimitIsError75",
         kIn,
         "a control that no file has set stops the run (Input Data Errors No. 55, 81, 75,",
         with([](Input& in) { in.deflection_limit.clear(); }),
         175,
         {"**** Input Data Error No. 75 ****"}},
        {"NoUnitSystemIsError33",
         kIn,
         "and No. 33 for the unit system or the analysis type",
         with([](Input& in) { in.units.clear(); }),
         133,
         {"**** Input Data Error No. 33 ****"}},
        {"NoAnalysisTypeIsError33",
         kIn,
         "and No. 33 for the unit system or the analysis type",
         with([](Input& in) { in.analysis.clear(); }),
         133,
         {"**** Input Data Error No. 33 ****"}},
        {"TooFewIncrementsIsError55",
         kIn,
         "increments below 40 (Input Data Error No. 55) or above 500 (No. 56)",
         with([](Input& in) { in.increments = "NumberPileIncrements\n30\n"; }),
         155,
         {"**** Input Data Error No. 55 ****"}},
        {"TooManyIncrementsIsError56",
         kIn,
         "increments below 40 (Input Data Error No. 55) or above 500 (No. 56)",
         with([](Input& in) { in.increments = "NumberPileIncrements\n600\n"; }),
         156,
         {"**** Input Data Error No. 56 ****"}},
        {"IterationLimitBelow30IsError81",
         kIn,
         "iteration limit below 30 or above 1000 (No. 81)",
         with([](Input& in) { in.iterations = "IterationsLimit\n20\n"; }),
         181,
         {"**** Input Data Error No. 81 ****"}},
        {"IterationLimitAbove1000IsError81",
         kIn,
         "iteration limit below 30 or above 1000 (No. 81)",
         with([](Input& in) { in.iterations = "IterationsLimit\n1001\n"; }),
         181,
         {"**** Input Data Error No. 81 ****"}},
        {"ZeroDeflectionLimitIsError75",
         kIn,
         "deflection limit of 0 or less (No. 75)",
         with([](Input& in) { in.deflection_limit = "MaxDeflectionLimit\n0.0\n"; }),
         175,
         {"**** Input Data Error No. 75 ****"}},
        {"ToleranceBelowTheRangeInInchesIsError65",
         kIn,
         "a tolerance below 1E-20 in or above 0.1 in (No. 65, 66) or below 2.54E-22 m or above 0.00254 m (No. 67, 68)",
         with([](Input& in) { in.tolerance = "ConvergenceTolerance\n1.0E-30\n"; }),
         165,
         {"**** Input Data Error No. 65 ****"}},
        {"ToleranceAboveTheRangeInInchesIsError66",
         kIn,
         "a tolerance below 1E-20 in or above 0.1 in (No. 65, 66)",
         with([](Input& in) { in.tolerance = "ConvergenceTolerance\n0.5\n"; }),
         166,
         {"**** Input Data Error No. 66 ****"}},
        {"ToleranceBelowTheRangeInMetresIsError67",
         kIn,
         "or below 2.54E-22 m or above 0.00254 m (No. 67, 68)",
         with([](Input& in) {
             in.units = "Units SI\n";
             in.tolerance = "ConvergenceTolerance\n1.0E-30\n";
         }),
         167,
         {"**** Input Data Error No. 67 ****"}},
        {"ToleranceAboveTheRangeInMetresIsError68",
         kIn,
         "or below 2.54E-22 m or above 0.00254 m (No. 67, 68)",
         with([](Input& in) {
             in.units = "Units SI\n";
             in.tolerance = "ConvergenceTolerance\n0.1\n";
         }),
         168,
         {"**** Input Data Error No. 68 ****"}},
        {"UnknownDesignCodeIsError99",
         kIn,
         "(any other word is Input Error No. 99)",
         with([](Input& in) { in.interaction = "ComputeInteraction YES\nEN1992\n"; }),
         199,
         {"***** Input Error No. 99 *****"}},
        {"UnknownDesignCodeQuotesTheOptionLine",
         kIn,
         "For an unknown interaction design code it quotes `ComputeInteraction YES`, not the line of the code.",
         with([](Input& in) { in.interaction = "ComputeInteraction YES\nEN1992\n"; }),
         199,
         {testing::error99_block("ComputeInteraction YES")},
         {},
         {testing::error99_block("ComputeInteraction YES")}},
        {"InteractionInAFreshProcessIsError45",
         kIn,
         "empty in a fresh process, where a run with a section other than an elastic one (type 11) then stops with "
         "Input "
         "Data Error No. 45",
         with([](Input& in) {
             in.sections = kSteelPipe;
             in.interaction = "ComputeInteraction YES\nAASHTO\n";
         }),
         145,
         {"**** Input Data Error No. 45 ****"}},

        // The file and its sections.
        {"NoTagLineIsError35",
         kIn,
         "A file whose first line is anything else is not read (Input Data Error No. 35).",
         with([](Input& in) { in.head = "QORELP09\nTITLE\nDocumented errors\n\n\n\n\n"; }),
         135,
         {"**** Input Data Error No. 35 ****"}},
        {"EmptyLineBetweenSectionsIsError99",
         kIn,
         "the reader expects a keyword there and stops with Input Error No. 99",
         with([](Input& in) { in.slope = "\nPILE BATTER AND SLOPE\n0.0\n0.0\n"; }),
         199,
         {"***** Input Error No. 99 *****"}},
        {"MicropileIsError33",
         kIn,
         "refused: Input Data Error No. 33 (no section analysis exists for it)",
         with([](Input& in) { in.sections = "SECTIONS\n1\n1\n14\n40.0\n0.0\n24.0\n"; }),
         133,
         {"**** Input Data Error No. 33 ****"}},
        {"TwentyOneSectionsIsError17",
         kIn,
         "the exceptions are the pile sections (more than 20: Input Data Error No. 17)",
         with([](Input& in) { in.sections = "SECTIONS\n21\n"; }),
         117,
         {"**** Input Data Error No. 17 ****"}},
        {"CurvesOfType13OutOfOrderAreError38",
         kIn,
         "a curve that breaks one of these rules is Input Data Error No. 38",
         with([](Input& in) {
             in.sections =
                 "SECTIONS\n1\n1\n13\n40.0\n0.0\n24.0\n2\n100000.0\n1\n1000000.0\n7.0E10\n"
                 "50000.0\n1\n1000000.0\n7.0E10\n";
         }),
         138,
         {"**** Input Data Error No. 38 ****"}},
        // A 24-in square concrete pile whose 10 bundles do not fit a 3 x 3 grid of bar
        // positions, which takes 2 x 3 + 2 x 3 - 4 = 8.
        {"BundlesThatDoNotFitTheRectangularGridAreError42",
         kIn,
         "the number of bundles must be 2 nx + 2 ny - 4 (nx × ny when either is 1 or 2), or the run stops with Runtime "
         "Error No. 42.",
         with([](Input& in) {
             in.sections =
                 "SECTIONS\n1\n1\n0\n40.0\n0.0\n24.0\n24.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
                 "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
                 "Rebar in Rectangular Layout\n60000.0\n29000000.0\n10\n1\n3\n3\n0\n1.0\n0.79\n3.0\n0.0\n"
                 "Unconfined Section\n";
         }),
         242,
         {"**** Runtime Error No. 42 ****"}},
        // An 18-in square prestressed pile with strand type 9.
        {"StrandTypeOutsideTheTableIsError33",
         kIn,
         "A strand type or size index outside the table is Input Data Error No. 33.",
         with([](Input& in) {
             in.sections =
                 "SECTIONS\n1\n1\n7\n40.0\n0.0\n18.0\n0.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
                 "Use internal stress-strain curve for concrete\nAutoposition strands\n9\n3\n12\n300000.0\n0.2\n3.0\n0\n";
         }),
         133,
         {"**** Input Data Error No. 33 ****"}},
        // The codes the reader accepts end at the first spare row of the soil-type table:
        // a new model moves the bound the document must give and the first code refused.
        {"SoilCodeOutsideTheTableIsError33",
         kIn,
         [] {
             static const std::string quote =
                 "Codes outside 1 to " + std::to_string(kNumInputSoilTypes) + " are Input Data Error No. 33.";
             return quote.c_str();
         }(),
         with([](Input& in) {
             in.layers = "SOIL LAYERS\n1\n" + std::to_string(kNumInputSoilTypes + 1) + ", 0.0, 60.0\n50.0\n50.0\n";
         }),
         133,
         {"**** Input Data Error No. 33 ****"}},
        {"LayerWithoutThicknessIsError42",
         kIn,
         "its bottom must lie below that (Input Data Error No. 42)",
         with([](Input& in) {
             in.layers =
                 "SOIL LAYERS\n2\n1, 0.0, 20.0\n50.0, 400.0, 0.02\n50.0, 500.0, 0.02\n"
                 "1, 20.0, 20.0\n50.0, 500.0, 0.02\n50.0, 1000.0, 0.01\n";
         }),
         142,
         {"**** Input Data Error No. 42 ****"}},
        {"SlopeSteeperThanTheFrictionAngleInReeseSandIsError9",
         kIn,
         "The effective slope must be flatter than the friction angle (Input Data Error No. 9 for `Sand`, No. 2 for "
         "`API Sand`).",
         sand_on_steep_slope("6"),
         109,
         {"**** Input Data Error No. 9 ****"}},
        {"SlopeSteeperThanTheFrictionAngleInApiSandIsError2",
         kIn,
         "(Input Data Error No. 9 for `Sand`, No. 2 for `API Sand`)",
         sand_on_steep_slope("7"),
         102,
         {"**** Input Data Error No. 2 ****"}},
        {"CementedSiltOnA50DegreeSlopeIsError37",
         kIn,
         "An effective slope of 45 degrees or more stops the clay models and `Cem Silt` with Input Data Error No. "
         "37, whichever way the pile deflects",
         silt_on_slope("60.0", "-50.0"),
         137,
         {"**** Input Data Error No. 37 ****"}},
        {"CementedSiltSteeperThanItsFrictionAngleIsRuntimeError23",
         kIn,
         "(a slope steeper than phi stops it first, with Runtime Error No. 23)",
         silt_on_slope("40.0", "-50.0"),
         223,
         {"**** Runtime Error No. 23 ****"},
         {"Error No. 37"}},

        // The limits of the default values are the same soil in SI: the exact
        // conversions of the US ones. The SI example printed at a depth of one of
        // its two layers, the layer's lines changed.
        {"StiffClayAt2000PsfToSevenDigitsInSiTakesTheBandAbove",
         kIn,
         "with the stiff clay of `examples/sand_over_stiff_clay_si.qin` given c = 95.76052 kPa on both lines, 2000 psf "
         "to seven digits, and e50 and k 0, the curve printed at 10 m takes the band from 2000 psf up: \"Epsilon50 = "
         "0.00500\" and \"k = 271447.138 kN/m3\"",
         example("sand_over_stiff_clay_si.qin", {{"9.5, 100.0, 0.005, 136000.0", "9.5, 95.76052, 0, 0"},
                                                 {"9.5, 150.0, 0.005, 136000.0", "9.5, 95.76052, 0, 0"},
                                                 {"PrintPYCurves NO", "PrintPYCurves YES"},
                                                 {"PILE BATTER AND SLOPE",
                                                  "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 10.0\nPILE BATTER AND SLOPE"}}),
         0,
         {"Epsilon50                                              =      0.00500",
          "k                                                      =   271447.138 kN/m3"}},
        {"StiffClayClearBelow2000PsfInSiTakesTheBandBelow",
         kIn,
         "given c = 95.76 kPa, clear of the limit below it, the band below 2000 psf: \"Epsilon50 = 0.00700\" and \"k = "
         "135723.569 kN/m3\"",
         example("sand_over_stiff_clay_si.qin", {{"9.5, 100.0, 0.005, 136000.0", "9.5, 95.76, 0, 0"},
                                                 {"9.5, 150.0, 0.005, 136000.0", "9.5, 95.76, 0, 0"},
                                                 {"PrintPYCurves NO", "PrintPYCurves YES"},
                                                 {"PILE BATTER AND SLOPE",
                                                  "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 10.0\nPILE BATTER AND SLOPE"}}),
         0,
         {"Epsilon50                                              =      0.00700",
          "k                                                      =   135723.569 kN/m3"}},
        {"SandOf77Point8PcfInSiIsAboveTheWaterTable",
         kIn,
         "a g' between them (77.8 pcf, 12.2214 kN/m³) counts as above the water table for the sands",
         // phi = 34 deg above the water table: k = (0.4168 (34) - 8.1254) 34 - 83.664 = 121.893 pci
         example("sand_over_stiff_clay_si.qin", {{"9.0, 34.0, 16300.0", "12.2214, 34.0, 0"},
                                                 {"9.0, 36.0, 16300.0", "12.2214, 34.0, 0"},
                                                 {"PrintPYCurves NO", "PrintPYCurves YES"},
                                                 {"PILE BATTER AND SLOPE",
                                                  "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 2.0\nPILE BATTER AND SLOPE"}}),
         0,
         {"k_py                                                   =    33087.560 kN/m3"}},
        {"TooManyLoadCasesIsError32",
         kIn,
         "A count beyond its limit stops the run with Input Data Error No. 32",
         with([](Input& in) { in.cases = "LOADING\n101\n"; }),
         132,
         {"**** Input Data Error No. 32 ****"}},
        {"PyCurveDepthAboveTheGroundIsError29",
         kIn,
         "A depth above the ground surface (Input Data Error No. 29) or below the pile tip (No. 30) stops the run.",
         with([](Input& in) {
             in.print_curves = "PrintPYCurves YES\n";
             in.extra = "DEPTHS OF PRINTED P-Y CURVES\n1\n1, -2.0\n";
         }),
         129,
         {"**** Input Data Error No. 29 ****"}},
        {"PyCurveDepthBelowTheTipIsError30",
         kIn,
         "or below the pile tip (No. 30) stops the run.",
         with([](Input& in) {
             in.print_curves = "PrintPYCurves YES\n";
             in.extra = "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 45.0\n";
         }),
         130,
         {"**** Input Data Error No. 30 ****"}},
        {"PyCurveDepthAtTheVerticalTipOfABatteredPileIsAtTheTip",
         kIn,
         "39.39231013 ft on a 40-ft pile battered 10 degrees, whose tip lies at 39.392310120 ft, prints the curve at "
         "the tip.",
         battered_pile(printed_curves("1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n", {"39.39231013"}),
                       "10.0"),
         0,
         {"Depth of p-y curve below pile head                     =       39.392 ft"}},
        {"ProfileReachingTheVerticalTipOfABatteredPileRuns",
         kIn,
         "a 40-ft pile battered 30 degrees has its tip at 34.641 ft, which a profile to 36 ft reaches",
         battered_pile(in_layers("1\n1, 0.0, 36.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"), "30.0"),
         0,
         {" (Depth of the lowest soil layer extends 1.359 ft below the pile tip)"}},
        {"ProfileAboveTheVerticalTipOfABatteredPileIsError18",
         kIn,
         "while one to 34 ft stops the run with Input Data Error No. 18",
         battered_pile(in_layers("1\n1, 0.0, 34.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"), "30.0"),
         118,
         {"**** Input Data Error No. 18 ****", "         This depth is higher than the tip of the pile at   3.4641E+01."}},
        {"PileTipAtTheGroundSurfaceIsError41",
         kIn,
         "a tip above it or at it (within 1E-6 in), vertical or battered, stops the run with Input Data Error No. 41 "
         "(141)",
         in_layers("1\n1, 40.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"),
         141,
         {"**** Input Data Error No. 41 ****"}},
        {"BatteredPileTipAtTheGroundSurfaceIsError41",
         kIn,
         "vertical or battered, stops the run with Input Data Error No. 41 (141)",
         // the tip at 40 cos(10 deg) = 39.392310120 ft
         battered_pile(in_layers("1\n1, 39.39231012, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"), "10.0"),
         141,
         {"**** Input Data Error No. 41 ****"}},
        {"SocketDepthUnderABatteredPileIsTheVerticalDepthBelowTheRock",
         kIn,
         "curves printed at 20 and 25 ft under a pile battered 30 degrees, the rock from 20 ft, print H_socket = 0.000 "
         "and 60.000 in, as under a vertical pile",
         battered_pile(printed_curves("2\n1, 0.0, 20.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n13, 20.0, 60.0\n"
                                      "145.0, 5000.0, 35, 0.25, 60.0, 1500000.0, 0.0\n"
                                      "145.0, 5000.0, 35, 0.25, 60.0, 1500000.0, 0.0\n",
                                      {"20.0", "25.0"}),
                       "30.0"),
         0,
         {"H_socket                                               =        0.000 in",
          "H_socket                                               =       60.000 in"}},

        // An input concrete curve: read and checked, then not used.
        {"InputConcreteCurveOfMoreThan100PointsIsError32",
         kIn,
         "the reader checks their count (more than 100: Input Data Error No. 32)",
         shaft_with_concrete_curve("101"),
         132,
         {"**** Input Data Error No. 32 ****"}},
        {"InputConcreteCurvePointOutOfSequenceIsError99",
         kIn,
         "and their numbering (a point out of sequence: Input Error No. 99)",
         shaft_with_concrete_curve("3\n1, 0.0, 0.0\n2, 0.002, 1000.0\n4, 0.004, 800.0"),
         199,
         {"***** Input Error No. 99 *****"}},
        {"InputConcreteCurvePointOutOfSequenceQuotesTheCurveLine",
         kIn,
         "For a point of an input concrete curve out of sequence, Input Error No. 99 quotes the line `Input "
         "stress-strain curve for concrete` that begins the curve, not the point; the line above the block, "
         "\"Expecting line no. i but line no. j was read\", in the report and the runtime message file, gives the "
         "point's number.",
         shaft_with_concrete_curve("3\n1, 0.0, 0.0\n2, 0.002, 1000.0\n4, 0.004, 800.0"),
         199,
         {"Expecting line no. 3 but line no. 4 was read\n",
          testing::error99_block("Input stress-strain curve for concrete")},
         {},
         {"Expecting line no. 3 but line no. 4 was read\n",
          testing::error99_block("Input stress-strain curve for concrete")}},

        // Warning 305: the 150th curve point before the stop strain.
        {"LightlyReinforcedShaftReachesThe150thPoint",
         kIn,
         "the 36-in shaft of `examples/drilled_shaft_ei_only.qin` with 4 No. 3 bars (0.375 in, 0.11 in²) in place of "
         "its 12 No. 9 bars reaches point 150 at zero thrust with its neutral axis 1.35 in deep and a strain of "
         "0.0016, and returns -305",
         lightly_reinforced_shaft(),
         -305,
         // the 150th point: curvature 1927 s = 0.0012044 rad/in, neutral axis, strain at the edge
         {"    0.0012044         2149.      1784315.     1.3546974     0.0016316",
          "Warning: 150 values were calculated for moment-curvature for axial thrust 1."}},
        {"LightlyReinforced12InShaftReachesThe150thPointJustShortOfTheStopStrain",
         kIn,
         "At 12 in of diameter, with the same 4 bars, the curve reaches point 150 (curvature 0.0024088 rad/in) with "
         "its neutral axis 1.577 in deep and a strain of 0.0037989, just short of the stop strain",
         lightly_reinforced_shaft({{"36.0", "12.0"}}),
         -305,
         {"    0.0024088   136.8714325        56823.     1.5771048     0.0037989",
          "Warning: 150 values were calculated for moment-curvature for axial thrust 1."}},
        {"Warning305NamesTheThrustLevelByItsNumber",
         kIn,
         "with the thrusts -10, 0 and 500 kips the same shaft writes \"for axial thrust 2.\" under its level of 0 kips",
         lightly_reinforced_shaft({{"1, 0.0", "1, -10000.0"}, {"2, 200000.0", "2, 0.0"}}),
         -305,
         {"Warning: 150 values were calculated for moment-curvature for axial thrust 2."}},
        {"Warning305LineNamesTheLevelNotTheThrust",
         kOut,
         "where t is the number of the thrust level in the section's list (1 for the first), not the thrust",
         lightly_reinforced_shaft({{"1, 0.0", "1, -10000.0"}, {"2, 200000.0", "2, 0.0"}}),
         -305,
         {"Warning: 150 values were calculated for moment-curvature for axial thrust 2."},
         {},
         {}},
        {"ShaftWithItsOwnBarsStopsBeforeThe150thPoint",
         kIn,
         "with its own bars, and at its thrusts of 200 and 500 kips, its curves stop before point 150",
         shaft_ei_only({}),
         0,
         {"The analysis ended normally."}},

        // Warning 400 says "moment" when only the shear failed.
        {"Warning400SpeaksOfMomentWhenOnlyTheShearFailed",
         kOut,
         "which says that one or more LRFD load cases \"overloaded the moment capacity of the pile\" also when only a "
         "shear failed and every moment passed",
         lrfd_shear_failure(),
         -400,
         {"0.074224     Pass         0.90            4500.       12500.     2.777778     FAIL",
          "0.110058     Pass         0.90            4500.       17000.     3.777778     FAIL",
          "LRFD load cases has overloaded the moment capacity of the pile."}},

        // Frozen soil: no unit weight, and no strength rule beside some models.
        {"FrozenSoilWritesTheUnitWeightBlockAndReturns0",
         kIn,
         "in the report and in the runtime message file; the block records no warning code, and the run returns 0 when "
         "nothing else is recorded",
         in_layers("1\n" + frozen_layer("0.0", "60.0")),
         0,
         {"**** Warning - Possible Input Data Error ****",
          "Values entered for effective unit weights of soil were outside the limits of \n20 pcf to 140 pcf.",
          "The minimum input value, in layer   1, for effective unit weight = 0.00 pcf"},
         {},
         {"**** Warning - Possible Input Data Error ****"}},
        {"FrozenSoilWritesTheUnitWeightBlockInEachFile",
         kIn,
         "and in its runtime message file, without the minimum or maximum line:",
         in_layers("1\n" + frozen_layer("0.0", "60.0")),
         0,
         {"Values entered for effective unit weights of soil were outside the limits of \n20 pcf to 140 pcf.\n\n"
          "The minimum input value, in layer   1, for effective unit weight = 0.00 pcf\n"},
         {"The minimum input value", "The maximum input value", "20 pcf to 140 pcf."},
         {"Values entered for effective unit weights of soil were outside the limits of \n20 pcf or 140 pcf.\n\n"
          "This data may be erroneous. Please check your data.\n"}},
        {"FrozenSoilWritesTheUnitWeightBlockInSI",
         kIn,
         "An SI run with the frozen soil as layer 2 writes in its report, with the minimum line after the closing "
         "sentence:",
         si_example_with_frozen_layer_2(),
         0,
         {"Values entered for effective unit weights of soil were outside the limits of \n3.15 kN/m3 to 22 kN/m3.\n"
          "The input data may be erroneous. Please check your data.\n\n"
          "The minimum input value, in layer   2, for effective unit weight = 0.00 kN/m3\n"},
         {"The minimum input value", "The maximum input value"},
         {"Values entered for effective unit weight of soil were outside the limits of \n3.15 kN/m3 to 22 kN/m3.\n"
          "The input data may be erroneous. Please check your data.\n"}},
        {"FrozenSoilReturns0InItsSection",
         kIn,
         "which records no warning code, so the run still returns 0",
         in_layers("1\n" + frozen_layer("0.0", "60.0")),
         0,
         {"**** Warning - Possible Input Data Error ****"}},
        {"FrozenSoilUnderAClayIsRuntimeError30",
         kOut,
         "A `Frz Soil` layer directly under a clay (`SoftClay`, `SoftClyJ`, `StfClyBW`, `StfClyAW`, `StfClyAK`) or "
         "`Cem Silt` layer, or directly over a clay, `WeakRock`, `Vuggy LS`, `MassRock` or `Cem Silt` layer, stops the "
         "run so at the boundary (230)",
         in_layers("2\n1, 0.0, 20.0\n50.0, 600.0, 0.02\n50.0, 600.0, 0.02\n" + frozen_layer("20.0", "60.0")),
         230,
         {"***** Runtime Error No. 30 *****", "Error in fn_c, please report by email to",
          "X depth value for f(c) = 240.00 inches =  20.00 ft"},
         {"Error in fn_c"}},
        {"FrozenSoilOverWeakRockIsRuntimeError30",
         kIn,
         "or directly over a clay, `WeakRock`, `Vuggy LS`, `MassRock` or `Cem Silt` layer, it stops the run with "
         "Runtime Error No. 30 (230) at the boundary",
         in_layers("2\n" + frozen_layer("0.0", "20.0") +
                   "10, 20.0, 60.0\n120.0, 300.0, 100000.0, 50.0, 0.0005\n120.0, 300.0, 100000.0, 50.0, 0.0005\n"),
         230,
         {"***** Runtime Error No. 30 *****"}},
        {"FrozenSoilFromTheSurfaceOverSandIsRuntimeError31",
         kOut,
         "among other causes a `Sand` layer directly under a `Frz Soil` layer that begins at the ground surface (231)",
         in_layers("2\n" + frozen_layer("0.0", "20.0") + "6, 20.0, 60.0\n60.0, 34.0, 0.0\n60.0, 34.0, 0.0\n"),
         231,
         {"**** Runtime Error No. 31 ****", "Depth of layer top below pile head = 20.000 ft"},
         {"**** Runtime Error No. 31 ****"}},
        {"FrozenSoilOverSandBlockNamesTheSandTop",
         kOut,
         "\"The computed value of soil modulus computed in Reese Sand is not-a-number at the top of soil layer n. Depth "
         "of layer top below pile head = ...\", then \"Soil layer above = m = Frz Soil\" and \"Soil layer below = n = "
         "Sand\"",
         in_layers("2\n" + frozen_layer("0.0", "20.0") + "6, 20.0, 60.0\n60.0, 34.0, 0.0\n60.0, 34.0, 0.0\n"),
         231,
         {"The computed value of soil modulus computed in Reese Sand is not-a-number at \n"
          "the top of soil layer 2. Depth of layer top below pile head = 20.000 ft\n"
          "Soil layer above       = 1 = Frz Soil\nSoil layer below       = 2 = Sand\n"}},
        // Sands and cemented silt without friction where the pile crosses them:
        // 100 increments on 40 ft put a node on 10 ft, none on 10.01 ft; 57 none on either.
        {"SandWithoutFrictionAtItsTopBesideANodeIsInputError8",
         kOut,
         "soft clay from 0 to 10 ft over a `Sand` whose friction angle runs from 0 at its top to 35 deg stops with No. 8 "
         "(108) with its top on 10 ft or on 10.01 ft alike, at every number of increments",
         in_layers("2\n1, 0.0, 10.01\n50.0, 400.0, 0.02\n50.0, 400.0, 0.02\n6, 10.01, 80.0\n60.0, 0.0, 0.0\n60.0, 35.0, 0.0\n"),
         108,
         {"The analysis ended due to input error No. 8."},
         {"Computing lateral response"},
         {"**** Input Data Error No. 8 ****", "Problem:  Zero was input for the friction angle for a sand when computing "}},
        {"SandWithoutFrictionAtItsTopIsInputError8AtEveryCount",
         kIn,
         "soft clay from 0 to 10 ft over a `Sand` whose friction angle runs from 0 at 10 ft to 35 deg at 80 ft stops with "
         "No. 8 with its top on 10 ft or on 10.01 ft alike, at every number of increments",
         [] {
             Input in = in_layers("2\n1, 0.0, 10.0\n50.0, 400.0, 0.02\n50.0, 400.0, 0.02\n6, 10.0, 80.0\n60.0, 0.0, 0.0\n"
                                  "60.0, 35.0, 0.0\n");
             in.increments = "NumberPileIncrements\n57\n";
             return in;
         }(),
         108,
         {"The analysis ended due to input error No. 8."},
         {"Computing lateral response"},
         {"**** Input Data Error No. 8 ****"}},
        {"SandWhoseFrictionEndsBelowTheTipRuns",
         kIn,
         "A friction angle that falls to zero only below the pile tip stops nothing: 35 deg at 10 ft to 0 at 80 ft under "
         "a 40-ft pile (20 deg at the tip) runs.",
         in_layers("2\n1, 0.0, 10.0\n50.0, 400.0, 0.02\n50.0, 400.0, 0.02\n6, 10.0, 80.0\n60.0, 35.0, 0.0\n60.0, 0.0, 0.0\n"),
         0,
         {"The analysis ended normally."}},
        {"CementedSiltWithoutFrictionAtItsTopIsInputError10",
         kIn,
         "A phi of zero or less where the pile crosses the layer (at its top, or where the pile leaves it) stops the run "
         "with Input Data Error No. 10 before the first load case",
         in_layers("2\n1, 0.0, 10.01\n50.0, 400.0, 0.02\n50.0, 400.0, 0.02\n15, 10.01, 80.0\n62.4, 1000.0, 0.0, 0.0, 0.0\n"
                   "62.4, 1000.0, 35.0, 0.0, 0.0\n"),
         110,
         {"**** Input Data Error No. 10 ****"},
         {"Computing lateral response"}},
        {"ApiSandWithoutFrictionAtItsTopRuns",
         kIn,
         "an `API Sand` from 0 deg at its top to 35 deg runs, one of 0 deg at both ends stops",
         in_layers("2\n1, 0.0, 10.0\n50.0, 400.0, 0.02\n50.0, 400.0, 0.02\n7, 10.0, 80.0\n60.0, 0.0, 0.0\n60.0, 35.0, 0.0\n"),
         -303,
         {"The analysis ended normally."}},
        {"ApiSandWithoutFrictionIsInputError1",
         kIn,
         "an `API Sand` from 0 deg at its top to 35 deg runs, one of 0 deg at both ends stops",
         in_layers("2\n1, 0.0, 10.01\n50.0, 400.0, 0.02\n50.0, 400.0, 0.02\n7, 10.01, 80.0\n60.0, 0.0, 0.0\n60.0, 0.0, 0.0\n"),
         101,
         {"**** Input Data Error No. 1 ****", "curve using the API sand criteria for layer 2."},
         {"Computing lateral response"}},
        // 100 increments on 40 ft: a node every 0.4 ft, none on 10.01 ft
        {"FrozenSoilOverClayBesideANodeIsRuntimeError30",
         kIn,
         "`Frz Soil` from 0 to 10 ft over `SoftClay` stops with No. 30 at 100 increments (a node on 10 ft) and with the "
         "boundary at 10.01 ft alike",
         in_layers("2\n" + frozen_layer("0.0", "10.01") + "1, 10.01, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"),
         230,
         {"***** Runtime Error No. 30 *****", "X depth value for f(c) = 120.12 inches =  10.01 ft",
          "Soil type above        = 0 = Frz Soil", "Soil type below        = 1 = SoftClay"},
         {"Computing lateral response"}},
        {"FrozenSoilOverClayAtANodeIsRuntimeError30",
         kIn,
         "`Frz Soil` from 0 to 10 ft over `SoftClay` stops with No. 30 at 100 increments (a node on 10 ft)",
         in_layers("2\n" + frozen_layer("0.0", "10.0") + "1, 10.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"),
         230,
         {"***** Runtime Error No. 30 *****", "X depth value for f(c) = 120.00 inches =  10.00 ft"},
         {"Computing lateral response"}},
        {"FrozenSoilOverSandOfA60FtPileIsRuntimeError31At57Increments",
         kIn,
         "from 0 to 12 ft over `Sand` on a 60-ft pile with No. 31 at 40, 57, 64, 113 and 128 increments alike",
         [] {
             Input in = in_layers("2\n" + frozen_layer("0.0", "12.0") + "6, 12.0, 80.0\n60.0, 34.0, 0.0\n60.0, 34.0, 0.0\n");
             in.sections = testing::replace_all(in.sections, "\n40.0\n", "\n60.0\n");
             in.increments = "NumberPileIncrements\n57\n";
             return in;
         }(),
         231,
         {"**** Runtime Error No. 31 ****", "Depth of layer top below pile head = 12.000 ft"}},
        {"FrozenSoilOverClayAtThePileTipRuns",
         kIn,
         "With the boundary at the pile tip the pile crosses no boundary and the run goes on, with frozen soil above "
         "the tip or below it",
         in_layers("2\n" + frozen_layer("0.0", "40.0") + "1, 40.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"),
         0,
         {"The analysis ended normally."}},
        {"ClayOverFrozenSoilAtThePileTipRuns",
         kIn,
         "With the boundary at the pile tip the run goes on, the frozen layer above the tip or below it.",
         in_layers("2\n1, 0.0, 40.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n" + frozen_layer("40.0", "60.0")),
         0,
         {"The analysis ended normally."}},
        {"FrozenSoilOverSandInItsSection",
         kIn,
         "from the ground surface directly over a `Sand` layer, with Runtime Error No. 31 (231)",
         in_layers("2\n" + frozen_layer("0.0", "20.0") + "6, 20.0, 60.0\n60.0, 34.0, 0.0\n60.0, 34.0, 0.0\n"),
         231,
         {"**** Runtime Error No. 31 ****"}},
        {"SandOverFrozenSoilOverSandRuns",
         kIn,
         "beside the other codes (`API Sand`, `Liq Sand`, `HyLiqSnd`, `Piedmont`, `KS Loess`, `Elast SG`, `User p-y`, "
         "and `Sand` above it) the run goes on",
         in_layers("3\n6, 0.0, 10.0\n60.0, 34.0, 0.0\n60.0, 34.0, 0.0\n" + frozen_layer("10.0", "20.0") +
                   "6, 20.0, 60.0\n60.0, 34.0, 0.0\n60.0, 34.0, 0.0\n"),
         0,
         {"The analysis ended normally."}},

        // A later call takes the levels of an LRFD call, and calls them its own.
        {"LevelsOfAnEarlierLrfdCallAreReportedAsDeterminedFromInput",
         kFront,
         "Its report calls these levels its own: it says \"Axial thrust force values were determined from input "
         "values\" and \"Number of Axial Thrust Force Values Determined from Pile-head Loadings = 2\", and prints the "
         "levels under \"Axial Thrust Force =\" as 222.411 and 308.904 kN, although its own load cases (those of "
         "`examples/sand_over_stiff_clay_si.qin`) carry 500 kN each",
         si_example_after_the_lrfd_example(),
         0,
         {"Axial thrust force values were determined from input values",
          "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 2",
          "Axial Thrust Force =    222.411 kN", "Axial Thrust Force =    308.904 kN",
          "Axial thrust load on pile head                         =      500.000 kN"}},

        // The "Positive-y" pu of soft clay is the pu of the curve printed under it.
        {"PositiveYPuOfTheNegativeDirectionIsItsUphillPu",
         kIn,
         "gives \"Positive-y, static pu\" = 306.392 lb/in in the block of the positive direction (downhill) and "
         "437.573 lb/in in the block of the negative direction (uphill), each the last p of its curve",
         printed_curves("1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n", {"5.0"}, "10.0"),
         0,
         {"Static pu_s for flat ground                            =      360.417 lb/in",
          "Sloping Ground Factor                                  =        0.850\n"
          "Positive-y, static pu                                  =      306.392 lb/in",
          "Sloping Ground Factor                                  =        1.214\n"
          "Positive-y, static pu                                  =      437.573 lb/in",
          "       9.77500         306.39157", "       9.77500         437.57251"}},

        {"PositiveYCyclicPuOfTheNegativeDirectionIsItsUphillPc",
         kIn,
         "under `Loading CYCLIC` the line \"Positive-y, cyclic pu\" gives 220.947 and 315.544 lb/in, 0.72112 times "
         "each",
         printed_curves("1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n", {"5.0"}, "10.0",
                        "Loading CYCLIC\n100\n"),
         0,
         {"Sloping Ground Factor                                  =        0.850\n"
          "Positive-y, static pu                                  =      306.392 lb/in\n"
          "Positive-y, cyclic pu                                  =      220.947 lb/in",
          "Sloping Ground Factor                                  =        1.214\n"
          "Positive-y, static pu                                  =      437.573 lb/in\n"
          "Positive-y, cyclic pu                                  =      315.544 lb/in"}},

        // The buckling fit x / P = a x + b: a in 1/force, its reciprocal the fitted capacity.
        {"BucklingFitSlopeIsTheReciprocalOfTheCapacity",
         kOut,
         "(1 / a is the fitted capacity: 2.6071668E-07 and 3,835,581 lbs in "
         "`examples/elastic_pipe_special_analyses_us.qin`)",
         example("elastic_pipe_special_analyses_us.qin", {}),
         0,
         {"Pile buckling capacity estimated from hyperbolic curve =     3835581. lbs",
          "Fitting parameter a (slope)                            =   2.6072E-07 lbs",
          "Fitting parameter b (intercept)                        =   3.6530E-08 lbs"}},

        // A tapered section varies its dimensions linearly, and A and I follow from them.
        {"TaperedRoundSectionVariesItsDiameterLinearly",
         kIn,
         "A round section (shape 2) of E = 4,000,000 psi from 36 in at its top to 24 in at its bottom, its areas and "
         "inertias those of the two diameters, has at mid-length D = 30 in, I = 39,760.8 in⁴ and EI = 1.59E+11 lb-in² "
         "(the nodal table prints 1.59E+11)",
         tapered_round_section("2", ""),
         0,
         {"   20.0000    0.00935   1252705.    -10956.  -4.41E-04   472.5905   1.59E+11"}},
        {"TaperedPoleVariesItsInertiaLinearly",
         kIn,
         "Shape 6 varies the area and the inertia themselves linearly (the same values given as shape 6, with a hole "
         "of 40 in, print EI = 1.97E+11 lb-in² at mid-length)",
         tapered_round_section("6", "40.0\n"),
         0,
         {"   20.0000    0.00760   1250816.    -10912.  -3.42E-04   456.0675   1.97E+11"}},

        // A tolerance far below the default that the nodes near the zero of the
        // deflected shape cannot reach: the cube-root curve of a stiff soft clay.
        {"TinyToleranceInStiffSoftClayIsRuntimeError10",
         kIn,
         "A soft clay of 4000 psf with e50 0.004 (both lines) from the ground surface to 60 ft under the pile of "
         "`examples/elastic_pipe_soft_clay_us.qin` stops so at a tolerance of 1E-08 in: the block's maximum change in "
         "nodal deflections is 5.0556E-07 in after 100 iterations",
         pipe_in_stiff_soft_clay("1.0E-08", "100"),
         -500,
         {"****  Runtime Error No. 10  ****", "Maximum change in nodal deflections                      =   5.0556E-07 in"}},
        {"TinyToleranceInStiffSoftClayIsNotReachedIn1000Iterations",
         kIn,
         "nodal deflections is 5.0556E-07 in after 100 iterations and the same after 1000",
         pipe_in_stiff_soft_clay("1.0E-08", "1000"),
         -500,
         {"The analysis failed to converge within the limit of 1000 iterations.",
          "Maximum change in nodal deflections                      =   5.0556E-07 in"}},
        {"DefaultToleranceInStiffSoftClayConverges",
         kIn,
         "At 1E-05 in it converges.",
         pipe_in_stiff_soft_clay("0.00001", "100"),
         -3041,
         {"The analysis ended normally."},
         {"runtime error No. 10"}},

        // The pile tip on a layer's bottom takes its bottom values: a cemented silt
        // whose c falls to 0 there stops at the tip.
        {"CementedSiltWithoutCohesionAtTheTipIsError48",
         kIn,
         "a silt from the ground surface to 40 ft, c from 500 psf at its top to 0 at its bottom, over a sand, under a "
         "40-ft pile, returns 148 (\"Layer = 1, Depth = 480.000 in, c = 0.0000 psi\")",
         in_layers(kSiltLosingItsCohesionAtTheTip),
         148,
         {"**** Input Data Error No. 48 ****", "Layer = 1, Depth = 480.000 in, c = 0.0000 psi"}},
        {"TheTipTakesTheBottomValueOfTheLayerAbove",
         kIn,
         "a `Cem Silt` whose c falls to 0 at its bottom, with the pile tip on that boundary, stops the run with Input "
         "Data Error No. 48, as the tip takes the silt's bottom value, c = 0",
         in_layers(kSiltLosingItsCohesionAtTheTip),
         148,
         {"**** Input Data Error No. 48 ****"}},

        // The unit-weight limits of the default k compare the average effective unit
        // weight from the ground surface: a heavy layer under a light one takes one
        // side at 15 ft and the other at 25 ft.
        {"SandDefaultKByTheAverageUnitWeightToThePoint",
         kIn,
         "A sand of 130 pcf (phi 35 deg, k 0) from 10 to 60 ft under a soft clay of 30 pcf from the ground surface "
         "takes the submerged k, 85.616 pci, at 15 ft (average 63.333 pcf) and the other, 142.527 pci, at 25 ft "
         "(average 90.000 pcf).",
         printed_curves(std::string(kLightClayTo10Ft) + "6, 10.0, 60.0\n130.0, 35.0, 0.0\n130.0, 35.0, 0.0\n",
                        {"15.0", "25.0"}),
         0,
         {"Average Effective Unit Weight                          =       63.333 pcf\n"
          "k_py                                                   =       85.616 pci",
          "Average Effective Unit Weight                          =       90.000 pcf\n"
          "k_py                                                   =      142.527 pci"}},
        {"ApiSandDefaultKByTheAverageUnitWeightToThePoint",
         kIn,
         "the sand of 130 pcf under 30-pcf clay of section 14.7 takes 85.616 pci at 15 ft and 142.527 pci at 25 ft here "
         "too",
         printed_curves(std::string(kLightClayTo10Ft) + "7, 10.0, 60.0\n130.0, 35.0, 0.0\n130.0, 35.0, 0.0\n",
                        {"15.0", "25.0"}),
         0,
         {"Average effective unit weight                          =       63.333 pcf\n" + kApiSandLevelLines +
              "k_py                                                   =       85.616 pci",
          "Average effective unit weight                          =       90.000 pcf\n" + kApiSandLevelLines +
              "k_py                                                   =      142.527 pci"}},
        {"CementedSiltDefaultKByTheAverageUnitWeightToThePoint",
         kIn,
         "a silt of 130 pcf (c 1500 psf, phi 30 deg, k 0) from 10 to 60 ft under a soft clay of 30 pcf from the ground "
         "surface takes 500 + 20 = 520 pci at 15 ft (average 63.333 pcf) and 500 + 25 = 525 pci at 25 ft (average "
         "90.000 pcf)",
         printed_curves(std::string(kLightClayTo10Ft) +
                            "15, 10.0, 60.0\n130.0, 1500.0, 30.0, 0.0, 0.0\n130.0, 1500.0, 30.0, 0.0, 0.0\n",
                        {"15.0", "25.0"}),
         0,
         {"Average Effective Unit Weight                          =       63.333 pcf\n" + kSiltStrengthLines +
              "k (interp. from input)                                 =      520.000 pci",
          "Average Effective Unit Weight                          =       90.000 pcf\n" + kSiltStrengthLines +
              "k (interp. from input)                                 =      525.000 pci"}},

        // Departures from the published methods, as the printed curves show them.
        {"SandDefaultKBelowTheWaterTableAndLinearAB",
         kIn,
         "A medium sand of phi = 35 deg thus takes k = 85.616 pci at g' = 62.4 pcf (60 in the published table)",
         one_layer_printed_at("6", "62.4, 35.0, 0.0", "4.5"),
         0,
         {"k_py                                                   =       85.616 pci",
          "A (static)                                             =       1.3550",
          "B (static)                                             =       0.9550"}},
        {"SandDefaultKAboveTheWaterTable",
         kIn,
         "and 142.527 pci at 120 pcf (90)",
         one_layer_printed_at("6", "120.0, 35.0, 0.0", "4.5"),
         0,
         {"k_py                                                   =      142.527 pci"}},
        {"SandAAndBAreLinearBetweenTheTableColumns",
         kIn,
         "at z / b = 2.25 the block prints A = 1.3550 and B = 0.9550, halfway between the columns 2 and 2.5",
         one_layer_printed_at("6", "62.4, 35.0, 90.0", "4.5"),
         0,
         {"A (static)                                             =       1.3550",
          "B (static)                                             =       0.9550"}},
        {"ApiSandDefaultKBelowTheChart",
         kIn,
         "the default falls on a straight line to 0 below it (9.231 pci at 25 deg below the water table)",
         one_layer_printed_at("7", "62.4, 25.0, 0.0", "6.0"),
         0,
         {"k_py                                                   =        9.231 pci"}},
        {"ApiSandDefaultKAboveTheChart",
         kIn,
         "and keeps its 45-degree value above it (228.766 pci at 46 deg below the water table)",
         one_layer_printed_at("7", "62.4, 46.0, 0.0", "6.0"),
         0,
         {"k_py                                                   =      228.766 pci"}},
        {"WeakRockCountsTheRockAboveAsRock",
         kIn,
         "Under 10 ft of `Vuggy LS` a curve printed 3 ft into the weak rock shows \"Xr\" = 156.000 in",
         printed_curves("2\n11, 0.0, 10.0\n130.0, 2000.0\n130.0, 2000.0\n"
                        "10, 10.0, 60.0\n120.0, 300.0, 100000.0, 50.0, 0.0005\n120.0, 300.0, 100000.0, 50.0, 0.0005\n",
                        {"13.0"}),
         0,
         {"Xr                                                     =      156.000 in"}},
        {"WeakRockUnderSoilStartsItsDepthIntoRock",
         kIn,
         "under 10 ft of soft clay 36.000 in",
         printed_curves("2\n1, 0.0, 10.0\n50.0, 600.0, 0.01\n50.0, 600.0, 0.01\n"
                        "10, 10.0, 60.0\n120.0, 300.0, 100000.0, 50.0, 0.0005\n120.0, 300.0, 100000.0, 50.0, 0.0005\n",
                        {"13.0"}),
         0,
         {"Xr                                                     =       36.000 in"}},
        {"MassiveRockWithoutDisturbance",
         kIn,
         "and the block prints \"Blast damage factor\" = 0.000",
         one_layer_printed_at("13", "150.0, 5000.0, 10, 0.25, 60, 1500000, 0", "10.0"),
         0,
         {"Blast damage factor                                    =        0.000"}},
        {"MassiveRockInterfaceShear",
         kIn,
         "The block prints it as \"Maximum interface shear stress, Tau_max\" (383.209 psi at qu = 5000 psi)",
         one_layer_printed_at("13", "150.0, 5000.0, 10, 0.25, 60, 1500000, 0", "10.0"),
         0,
         {"Maximum interface shear stress, Tau_max                =      383.209 psi"}},
        {"SoftClayJCyclicCurveIsTheCubeRootBelow3Y50",
         kIn,
         "the cyclic block prints 158.740 lb/in at 0.3 in (0.5 y50, 0.397 pu; the API table 0.379 pu) and 251.984 "
         "lb/in at 1.2 in (2 y50)",
         printed_curves("1\n2, 0.0, 60.0\n55.0, 500.0, 0.01, 0.5\n55.0, 500.0, 0.01, 0.5\n", {"5.0"}, "0.0",
                        "Loading CYCLIC\n100\n"),
         0,
         {"pu_static                                              =      400.000 lb/in",
          "       0.30000         158.74011", "       1.20000         251.98421"}},
        {"StiffClayAverageStrengthIsTheMeanOfTwoPoints",
         kIn,
         "printed at 20 and 30 ft, prints \"Average cohesion between ground surface and depth\" = 2000 psf at 20 ft "
         "and 2500 psf at 30 ft, where the average from the ground surface to 30 ft is 1500 psf",
         printed_curves("2\n1, 0.0, 10.0\n50.0, 500.0, 0.01\n50.0, 500.0, 0.01\n"
                        "3, 10.0, 60.0\n60.0, 1000.0, 0.005, 0.0\n60.0, 6000.0, 0.005, 0.0\n",
                        {"20.0", "30.0"}),
         0,
         {"Average cohesion between ground surface and depth      =   2000.00000 psf",
          "Average cohesion between ground surface and depth      =   2500.00000 psf"}},

        // Softening curves: two equilibria. The boundaries lie clear of the nodes
        // (every 0.4 ft), on either side of the node at 3.2 ft.
        {"SofteningClayPastItsPeak",
         kIn,
         "deflects 3.655 in at the head with the clay to 3.19 ft",
         stiff_clay_over_liquefied_sand("3.19", "20000.0"),
         -354,
         {"Maximum pile-head deflection = 3.655"},
         {"Runtime Error"}},
        {"SofteningClayBeforeItsPeak",
         kIn,
         "and 0.0987 in with the clay to 3.21 ft",
         stiff_clay_over_liquefied_sand("3.21", "20000.0"),
         -354,
         {"Maximum pile-head deflection = 0.0987"},
         {"Runtime Error"}},
        {"SofteningClayUnderASmallerShear",
         kIn,
         "With the clay to 3.19 ft a head shear of 19 kips gives 0.152 in.",
         stiff_clay_over_liquefied_sand("3.19", "19000.0"),
         -354,
         {"Maximum pile-head deflection = 0.152"},
         {"Runtime Error"}},

        // Cemented silt: its checks at each point, in depth order.
        {"CementedSiltWithoutCohesionBelowItsMiddleIsError48",
         kIn,
         "So a layer whose c falls from 500 psf at its top to -500 psf at its bottom (0 at mid-depth) stops with "
         "No. 48 on level ground",
         silt_lines_on_slope("60.0, 500.0, 60.0, 0.0, 0.0", "60.0, -500.0, 60.0, 0.0, 0.0", "0.0"),
         148,
         {"**** Input Data Error No. 48 ****"}},
        {"CementedSiltOnA50DegreeSlopeStopsAtItsTopFirst",
         kIn,
         "but on an effective slope of 50 degrees (with phi = 60 deg) with No. 37 at its top, before the points of "
         "zero c are reached",
         silt_lines_on_slope("60.0, 500.0, 60.0, 0.0, 0.0", "60.0, -500.0, 60.0, 0.0, 0.0", "50.0"),
         137,
         {"**** Input Data Error No. 37 ****"},
         {"Error No. 48"}},
        {"CementedSiltWithoutFrictionIsError10",
         kIn,
         "stops the run with Input Data Error No. 10 before the first load case, as a friction angle of zero in `Sand` "
         "does",
         silt_lines_on_slope("60.0, 500.0, 0.0, 0.0, 0.0", "60.0, 500.0, 0.0, 0.0, 0.0", "0.0"),
         110,
         {"**** Input Data Error No. 10 ****"}},
        {"CementedSiltWithoutCohesionOnASlopeAtPhiIsError11",
         kIn,
         "an effective slope equal to phi where c is 0 (Input Data Error No. 11, at the layer top)",
         silt_lines_on_slope("60.0, 0.0, 40.0, 0.0, 0.0", "60.0, 500.0, 40.0, 0.0, 0.0", "40.0"),
         111,
         {"**** Input Data Error No. 11 ****"}},

        // Loads and the special analyses.
        {"AxialLoadAboveTheCompressionCapacityIsError24",
         kIn,
         "An axial load above the compression capacity or below the tension capacity of a section stops the run "
         "(Runtime Errors No. 24 and 25).",
         with([](Input& in) {
             in.sections = kSteelPipe;
             in.cases = "LOADING\n1\n1, 1, 20000.0, 0.0, 1.0E8, 1\n";
         }),
         224,
         {"**** Runtime Error No. 24 ****"}},
        {"AxialLoadBelowTheTensionCapacityIsError25",
         kIn,
         "(Runtime Errors No. 24 and 25)",
         with([](Input& in) {
             in.sections = kSteelPipe;
             in.cases = "LOADING\n1\n1, 1, 20000.0, 0.0, -1.0E8, 1\n";
         }),
         225,
         {"**** Runtime Error No. 25 ****"}},
        {"StiffnessMatrixFromAZeroDeflectionIsError44",
         kIn,
         "with method 2 neither value may be zero (Input Data Error No. 44, found at `END`)",
         with([](Input& in) {
             in.kmatrix = "ComputeKmatrix YES\n";
             in.extra = "FOUNDATION STIFFNESS\n2\n3\n1\n0.0\n0.005\n";
         }),
         144,
         {"**** Input Data Error No. 44 ****"}},
        {"StiffnessMatrixFromAZeroRotationIsError44",
         kIn,
         "a pile-head stiffness matrix from a maximum deflection or rotation of zero",
         with([](Input& in) {
             in.kmatrix = "ComputeKmatrix YES\n";
             in.extra = "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.0\n";
         }),
         144,
         {"**** Input Data Error No. 44 ****"}},
        {"OneSoilMovementPointIsError53",
         kIn,
         "soil movement points outside 2 to 100; LRFD load factors summing to 0",
         with([](Input& in) {
             in.movement = "UseSoilMovement ONE\n";
             in.extra = "SOIL MOVEMENTS\n1\n1, 0.0, 1.0\n";
         }),
         153,
         {"**** Input Data Error No. 53 ****"}},
        {"LrfdFactorsSummingToZeroAreError72",
         kIn,
         "A combination whose load factors sum to 0 or less is Input Data Error No. 72.",
         with([](Input& in) {
             in.lrfd = "UseLRFD YES\n";
             in.extra =
                 "LRFD LOADS\n1\n1, 1, 10000.0, 0.0, 50000.0, 0\nLRFD FACTORS AND CASES\n1\n"
                 "1, 0,0,0, 0,0,0,0,0,0,0,0,0,0, 0.9, 0.9\nNothing\n";
         }),
         172,
         {"**** Input Data Error No. 72 ****"}},
        {"NoLrfdCombinationIsError94",
         kIn,
         "the number of LRFD combinations or load groups outside 1 to 100",
         with([](Input& in) {
             in.lrfd = "UseLRFD YES\n";
             in.extra = "LRFD LOADS\n1\n1, 1, 10000.0, 0.0, 50000.0, 0\nLRFD FACTORS AND CASES\n0\n";
         }),
         194,
         {"**** Input Data Error No. 94 ****"}},
        {"NoLrfdLoadGroupIsError98",
         kIn,
         "the number of LRFD combinations or load groups outside 1 to 100",
         with([](Input& in) {
             in.lrfd = "UseLRFD YES\n";
             in.extra = "LRFD LOADS\n0\n";
         }),
         198,
         {"**** Input Data Error No. 98 ****"}},
        {"LrfdLoadGroupOutOfSequenceIsError97",
         kIn,
         "LRFD load groups or their points out of sequence",
         with([](Input& in) {
             in.lrfd = "UseLRFD YES\n";
             in.extra = "LRFD LOADS\n2\n1, 1, 10000.0, 0.0, 50000.0, 0\n3, 5, 8000.0, 0.0, 0.0, 0\n";
         }),
         197,
         {"**** Input Data Error No. 97 ****"}},
    };
}

// A row by its name in the messages of a failure.
void PrintTo(const Statement& s, std::ostream* os) { *os << s.name; }

class DocumentedErrors : public ::testing::TestWithParam<Statement> {};

TEST_P(DocumentedErrors, TheRunGivesWhatTheDocumentSays) {
    const Statement& s = GetParam();
    EXPECT_NE(document(s.document).find(s.quote), std::string::npos) << s.document << " no longer says: " << s.quote;
    EXPECT_EQ(s.input.fault, "");
    const auto r = s.input.earlier.empty() ? testing::run_input(s.input.text())
                                           : testing::run_alone_and_after(s.input.earlier, s.input.text()).after;
    EXPECT_EQ(r.value, s.value) << r.messages;
    for (const std::string& t : s.in_report)
        EXPECT_NE(r.report.find(t), std::string::npos) << "not in the report: " << t;
    for (const std::string& t : s.not_in_messages)
        EXPECT_EQ(r.messages.find(t), std::string::npos) << "in the runtime message file: " << t;
    for (const std::string& t : s.in_messages)
        EXPECT_NE(r.messages.find(t), std::string::npos) << "not in the runtime message file: " << t;
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentedErrors, ::testing::ValuesIn(statements()),
                         [](const ::testing::TestParamInfo<Statement>& info) { return std::string(info.param.name); });

// The points of an input concrete curve are read and checked, then not used:
// the shaft given a curve that peaks at 1000 psi writes what it writes with the
// internal curve (from its options on: the file names and the date aside), its
// concrete stresses reaching 4 ksi.
TEST(DocumentedConcreteCurve, ItsPointsAreReadButNotUsed) {
    const char* const quote =
        "given the curve `1, 0.0, 0.0`, `2, 0.002, 1000.0`, `3, 0.004, 800.0`, which peaks at 1000 psi, writes the "
        "same report as with the internal curve (file names and date aside): the same nominal moments at every "
        "thrust, and concrete stresses above 1000 psi in its moment-curvature tables";
    EXPECT_NE(document(kIn).find(quote), std::string::npos) << kIn << " no longer says: " << quote;
    const Input curve = shaft_with_concrete_curve(kCurvePeakingAt1000Psi);
    ASSERT_EQ(curve.fault, "");
    const auto given = testing::run_input(curve.text());
    const auto internal = testing::run_input(shaft_ei_only({}).text());
    ASSERT_EQ(given.value, 0) << given.messages;
    const auto from_options = [](const std::string& report) {
        const std::size_t at = report.find("Program Options and Settings");
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? report : report.substr(at);
    };
    EXPECT_TRUE(testing::MatchesText(from_options(given.report), from_options(internal.report), "report"));
    EXPECT_TRUE(testing::MatchesText(given.plot, internal.plot, "plot file"));
    // the largest concrete stress of the zero-thrust table, in ksi
    EXPECT_NE(given.report.find("     3.9999946   -60.0000000"), std::string::npos);
}

// The unit-weight block of a frozen-soil layer as the input reference quotes
// it for each file of a US customary and an SI run: each quoted block stands
// in its file line for line (the blank that ends a line aside), so a search of
// the file for a quoted line or sentence finds it.
TEST(DocumentedUnitWeightBlock, EachFileHoldsItLineForLine) {
    struct Quoted {
        const char* intro;  // the statement that introduces the block
        Input input;
        bool report;  // the block of the report, else of the runtime message file
    };
    const Quoted rows[] = {
        {"A US customary run with the frozen soil as layer 1 writes in its report:",
         in_layers("1\n" + frozen_layer("0.0", "60.0")), true},
        {"and in its runtime message file, without the minimum or maximum line:",
         in_layers("1\n" + frozen_layer("0.0", "60.0")), false},
        {"An SI run with the frozen soil as layer 2 writes in its report, with the minimum line after the closing "
         "sentence:",
         si_example_with_frozen_layer_2(), true},
        {"and in its runtime message file (\"unit weight\", not \"unit weights\"), without it:",
         si_example_with_frozen_layer_2(), false},
    };
    for (const Quoted& q : rows) {
        SCOPED_TRACE(q.intro);
        const std::string block = fenced_block_after(kIn, q.intro);
        ASSERT_NE(block, "") << kIn << " has no quoted block after: " << q.intro;
        const auto r = testing::run_input(q.input.text());
        EXPECT_EQ(r.value, 0) << r.messages;
        const std::string file = without_line_end_blanks(q.report ? r.report : r.messages);
        EXPECT_NE(file.find(block), std::string::npos) << "not in the file line for line:\n" << block;
    }
}

// A frozen-soil layer directly under and directly over a layer of every other
// code, in a two-layer pile: Runtime Error No. 30 at the boundary beside the
// models that need a strength there, No. 31 over sand, otherwise a run that
// goes on; the same with a p-y curve printed at the boundary, the curve of the
// lower layer's node.
TEST(DocumentedFrozenSoil, BesideEveryOtherCodeStopsOrRunsAsDocumented) {
    const char* const quotes[] = {
        "directly under a clay layer (codes 1 to 5) or a `Cem Silt` layer, or directly over a clay, `WeakRock`, "
        "`Vuggy LS`, `MassRock` or `Cem Silt` layer, it stops the run with Runtime Error No. 30 (230) at the boundary, "
        "when the pile reaches it",
        "directly over a `Sand` layer, when it begins at the ground surface (frozen soil alone above the sand), it "
        "stops the run with Runtime Error No. 31 (231)",
        "directly under a `WeakRock`, `Vuggy LS` or `MassRock` layer the run goes on: the node on the boundary is the "
        "frozen layer's first node, so no strength is asked for there, and a p-y curve printed at the boundary is the "
        "frozen layer's and prints no block",
        "beside the other codes (`API Sand`, `Liq Sand`, `HyLiqSnd`, `Piedmont`, `KS Loess`, `Elast SG`, `User p-y`, "
        "and `Sand` above it) the run goes on",
    };
    for (const char* quote : quotes)
        EXPECT_NE(document(kIn).find(quote), std::string::npos) << kIn << " no longer says: " << quote;
    constexpr int kGoesOn = 0;  // ends with every case solved, warnings allowed
    const struct {
        SoilType type;
        const char* lines;  // the property lines of the layer
        int under;          // the frozen soil under it
        int over;           // the frozen soil over it
    } codes[] = {
        {SoilType::SoftClay, "50.0, 600.0, 0.02", 230, 230},
        {SoilType::SoftClayJ, "50.0, 600.0, 0.02, 0.5", 230, 230},
        {SoilType::StiffClayFreeWater, "50.0, 2000.0, 0.005, 0.0", 230, 230},
        {SoilType::StiffClayNoFreeWater, "50.0, 2000.0, 0.005", 230, 230},
        {SoilType::StiffClayNoFreeWaterK, "50.0, 2000.0, 0.005, 0.0", 230, 230},
        {SoilType::ReeseSand, "60.0, 34.0, 0.0", kGoesOn, 231},
        {SoilType::ApiSand, "60.0, 34.0, 0.0", kGoesOn, kGoesOn},
        {SoilType::LiquefiedSand, "60.0", kGoesOn, kGoesOn},
        {SoilType::HybridLiquefiedSand, "60.0, 10, 0, 0", kGoesOn, kGoesOn},
        {SoilType::WeakRock, "120.0, 300.0, 100000.0, 50.0, 0.0005", kGoesOn, 230},
        {SoilType::VuggyLimestone, "130.0, 2000.0", kGoesOn, 230},
        {SoilType::Piedmont, "115, 1, 20, 0, 0, 0", kGoesOn, kGoesOn},
        {SoilType::MassiveRock, "150.0, 5000.0, 10, 0.25, 60, 1500000, 0", kGoesOn, 230},
        {SoilType::Loess, "100.0, 850.0", kGoesOn, kGoesOn},
        {SoilType::CementedSilt, "60.0, 500.0, 30.0, 0.0, 0.0", 230, 230},
        {SoilType::ElasticSubgrade, "60.0, 500.0", kGoesOn, kGoesOn},
        {SoilType::UserPy, "60.0, 3\n0, 0\n0.5, 100\n1, 150", kGoesOn, kGoesOn},
    };
    for (const auto& c : codes) {
        const std::string lines = std::string(c.lines) + "\n" + c.lines + "\n";
        const std::string code = std::to_string(code_of(c.type));
        const struct {
            const char* where;
            std::string layers;
            int value;
        } pairs[] = {
            {"frozen soil under it", "2\n" + code + ", 0.0, 20.0\n" + lines + frozen_layer("20.0", "60.0"), c.under},
            {"frozen soil over it", "2\n" + frozen_layer("0.0", "20.0") + code + ", 20.0, 60.0\n" + lines, c.over},
        };
        for (const auto& pair : pairs) {
            for (bool printed : {false, true}) {
                SCOPED_TRACE("soil code " + code + ", " + pair.where + (printed ? ", a curve printed at 20 ft" : ""));
                Input in = in_layers(pair.layers);
                if (printed) {
                    in.print_curves = "PrintPYCurves YES\n";
                    in.extra = "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 20.0\n";
                }
                const auto r = testing::run_input(in.text());
                if (pair.value == kGoesOn) {
                    EXPECT_LE(r.value, 0) << r.messages;
                    EXPECT_NE(r.value, -500) << r.messages;
                } else {
                    EXPECT_EQ(r.value, pair.value) << r.messages;
                }
                if (printed && pair.value == kGoesOn) {
                    EXPECT_NE(r.report.find("p-y Curves Reported for Specified Depths"), std::string::npos);
                }
            }
        }
    }
    // the table must name every code but frozen soil's own
    EXPECT_EQ(std::size(codes), static_cast<std::size_t>(code_of(SoilType::FrozenSoil) - 1));
}

// The heading lines of a report: the lines between two rules of dashes (80, or
// 78 for the factored loads of an LRFD run), trimmed.
std::set<std::string> heading_lines(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    const auto rule = [](const std::string& l) {
        return (l.size() == 80 || l.size() == 78) && l.find_first_not_of('-') == std::string::npos;
    };
    std::set<std::string> headings;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!rule(lines[i])) continue;
        std::size_t j = i + 1;
        while (j < lines.size() && j <= i + 3 && !rule(lines[j])) ++j;
        if (j >= lines.size() || !rule(lines[j]) || j == i + 1) continue;
        for (std::size_t k = i + 1; k < j; ++k) {
            const std::size_t a = lines[k].find_first_not_of(' ');
            if (a != std::string::npos) headings.insert(lines[k].substr(a, lines[k].find_last_not_of(' ') + 1 - a));
        }
        i = j;
    }
    return headings;
}

// A chapter title that the output reference's table of report chapters quotes
// in its first column: "... Section n" stands for a heading that ends in a
// number; "(or "... for Individual Load Cases")" for a heading that begins as
// the title quoted before it and ends so.
struct QuotedTitle {
    std::string text;
    bool numbered = false;  // the heading goes on with a number
    std::string before{};   // for a text after "... ": the title quoted before it
};

std::vector<QuotedTitle> quoted_chapter_titles() {
    const std::string doc = testing::read_file((kRoot / kOut).string());
    const std::size_t start = doc.find("\n| chapter | content |\n");
    EXPECT_NE(start, std::string::npos) << "the table of report chapters is missing";
    if (start == std::string::npos) return {};
    std::istringstream rows(doc.substr(start + 1));
    static const std::regex quoted("\"([^\"]+)\"");
    std::vector<QuotedTitle> titles;
    std::string row;
    std::getline(rows, row);  // the header
    std::getline(rows, row);  // the rule under it
    while (std::getline(rows, row) && row.rfind("| ", 0) == 0) {
        const std::string first = row.substr(2, row.find(" | ") - 2);
        for (std::sregex_iterator it(first.begin(), first.end(), quoted), end; it != end; ++it) {
            QuotedTitle t{(*it)[1]};
            if (t.text.rfind("... ", 0) == 0) t = {t.text.substr(4), false, titles.empty() ? "" : titles.back().text};
            if (t.text.size() > 2 && t.text.compare(t.text.size() - 2, 2, " n") == 0) {
                t.text.resize(t.text.size() - 2);
                t.numbered = true;
            }
            titles.push_back(t);
        }
    }
    return titles;
}

bool prints(const std::string& heading, const QuotedTitle& t) {
    if (!t.before.empty()) {
        // heading = a beginning of the title before, a blank, the text
        if (heading.size() < t.text.size() + 2) return false;
        const std::size_t cut = heading.size() - t.text.size();
        return heading.compare(cut, std::string::npos, t.text) == 0 && heading[cut - 1] == ' ' &&
               t.before.rfind(heading.substr(0, cut), 0) == 0;
    }
    if (!t.numbered) return heading == t.text;
    return heading.size() > t.text.size() + 1 && heading.rfind(t.text + " ", 0) == 0 &&
           heading.find_first_not_of("0123456789", t.text.size() + 1) == std::string::npos;
}

// Every chapter title the output reference quotes is a heading line of a report:
// of an example, or of one of the runs below that reach the chapters no example
// has.
TEST(DocumentedChapterTitles, AreTheHeadingsTheReportPrints) {
    std::vector<std::string> reports;
    for (const auto& e : fs::directory_iterator(QOREL_EXAMPLES_DIR))
        if (e.path().extension() == ".qin")
            reports.push_back(testing::run_input(testing::read_file(e.path().string())).report);
    const Input runs[] = {
        with([](Input& in) { in.loading = "Loading CYCLIC\n100\n"; }),
        // an option line ignored gives a warning
        with([](Input& in) { in.loading = "Loading STATIC\nLoading Cyclic\n"; }),
        with([](Input& in) {
            in.distributed = "UseDistributedLoading ALL\n";
            in.cases = "LOADING\n1\n1, 1, 20000.0, 0.0, 0.0, 1\n2\n1, 0.0, 10.0\n2, 10.0, 10.0\n";
        }),
        with([](Input& in) {
            in.movement = "UseSoilMovement ONE\n";
            in.extra = "SOIL MOVEMENTS\n2\n1, 0.0, 1.0\n2, 20.0, 0.0\n";
        }),
        with([](Input& in) {
            in.movement = "UseSoilMovement ALL\n";
            in.extra = "SOIL MOVEMENTS\n2\n1, 0.0, 1.0\n2, 20.0, 0.0\n";
        }),
        with([](Input& in) {
            in.modifiers = "UsePYModifiers YES\n";
            in.tip_shear = "UseTipShear YES\n";
            in.extra = "GROUPEFF\n2\n1, 0.0, 0.8, 1.0\n2, 40.0, 0.8, 1.0\nTIP SHEAR\n2\n1, 0.0, 0.0\n2, 1.0, 1000.0\n";
        }),
        // the results chapter of an LRFD combination
        with([](Input& in) {
            in.lrfd = "UseLRFD YES\n";
            in.summary_only = "PrintSummaryOnly NO\n10\n";
            in.extra =
                "LRFD LOADS\n1\n1, 1, 10000.0, 0.0, 50000.0, 0\nLRFD FACTORS AND CASES\n1\n"
                "1, 1.25, 0,0,0, 0,0,0,0,0,0,0,0,0, 0.9, 0.9\nStrength I\n";
        }),
    };
    for (const Input& in : runs) reports.push_back(testing::run_input(in.text()).report);

    std::set<std::string> headings;
    for (const std::string& r : reports) {
        const auto h = heading_lines(r);
        headings.insert(h.begin(), h.end());
    }
    const auto titles = quoted_chapter_titles();
    EXPECT_GT(titles.size(), 20u) << "the table of report chapters quotes too few titles to be read right";
    for (const QuotedTitle& t : titles) {
        const bool printed =
            std::any_of(headings.begin(), headings.end(), [&](const std::string& h) { return prints(h, t); });
        EXPECT_TRUE(printed) << "no report prints the heading \"" << t.text << "\"";
    }
}

}  // namespace
}  // namespace qorel
