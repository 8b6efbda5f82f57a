// The limits at which the soil models choose a default value hold alike in both
// unit systems. A soil given in US customary units and the same soil given in SI
// units, converted exactly, take the same strength band of the clays' default
// eps50 and k and of cemented silt's default k, and the same side of the unit
// weight that puts a sand below the water table or gives cemented silt its
// higher frictional k. Each limit is probed at the limit, within the tolerance
// of a limit either side (where a value reads as the limit), clear of it either
// side, and in SI written to seven significant digits: one layer read from its
// SOIL LAYERS lines, converted as a run converts its input, its p-y curve
// printed, the default read from the printed block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/unit_factors.hpp"
#include "core/codes.hpp"
#include "core/state.hpp"
#include "driver/control_files.hpp"
#include "input/read_soil_layers.hpp"
#include "input/unit_conversion.hpp"
#include "soil/cemented_silt.hpp"
#include "soil/soil_fixture.hpp"
#include "soil/soil_profiles.hpp"
#include "soil/solver_links.hpp"
#include "support/run_fixture.hpp"
#include "support/unit_input.hpp"

namespace qorel {
namespace {

// kN/m3 per pci, for the default k printed in SI (the models' own factor, to
// the places the comparison needs).
constexpr double kKPerPci = 271.4471;

// The limit written in the input unit of each system, the SI one as the exact
// decimal of the US one converted (1 lbf = 4.4482216152605 N, 1 ft = 0.3048 m),
// and a probe at the limit times (1 + d): the limit itself when d = 0.
struct Limit {
    double us;       // psf or pcf
    const char* si;  // kPa or kN/m3, exact to the digits written
};
std::string us_probe(const Limit& l, double d) { return testing::input_number(l.us * (1.0 + d)); }
std::string si_probe(const Limit& l, double d) { return d == 0.0 ? l.si : testing::input_number(std::strtod(l.si, nullptr) * (1.0 + d)); }
// The SI limit as a hand or a front end writes it: rounded to seven
// significant digits, at most 5e-7 of the value off the limit.
std::string si_seven_digits(const Limit& l) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", std::strtod(l.si, nullptr));
    return text;
}

// 500, 1000, 2000 and 4000 psf; 1 psf = 0.0478802589803358426 kPa.
constexpr Limit k500psf{500.0, "23.9401294901679213080648383519"};
constexpr Limit k1000psf{1000.0, "47.8802589803358426161296767038"};
constexpr Limit k2000psf{2000.0, "95.7605179606716852322593534076"};
constexpr Limit k4000psf{4000.0, "191.521035921343370464518706815"};
// The sands' water table, 0.045 pci = 77.76 pcf; 1 pcf = 0.157087463846... kN/m3.
constexpr Limit kSandWater{77.76, "12.2151211886841047304141852378"};
// Cemented silt's frictional limit, 0.04507112268518519 pci = 77.8829 pcf.
constexpr Limit kSiltFrictional{77.8829, "12.2344272379908083887393897564"};

// The SOIL LAYERS lines `soil` (without the keyword) under a 24-in (0.6096-m)
// pile of length `length` (ft | m) in `increments` increments: the report of
// the p-y curve printed at the depth `depth` (in | m, as the run holds it).
std::string printed_block_of_layers(bool us, const std::string& soil, double length, int increments, double depth,
                                    bool cyclic = false) {
    const int units = code_of(us ? UnitCode::USCustomary : UnitCode::SI);
    EXPECT_EQ(testing::read_fragment(Read_Soil_Layers, soil, units), 0) << soil;
    auto& m = model();
    Set_Unit_Labels(units);
    m.options.b_CyclicLoading = cyclic;
    m.options.rd_Number_of_Cycles = cyclic ? 100.0 : 1.0;
    testing::one_section_pile(length, us ? 24.0 : 0.6096, increments);
    if (us) Convert_USCS_Input_Units();
    py_layer_tops_without_correction();
    py_rebuild_node_grid();
    const std::string report = testing::printed_curves_at(depth);
    EXPECT_EQ(m.status.i_Run_Status, 0) << m.io.msg.contents();
    return report;
}

// One layer of soil code `code` from the ground surface at the pile head down to
// 50 ft (15.24 m), both its lines `props`, under the pile above in 100
// increments: the report of its p-y curve printed at 10 ft (3.048 m).
std::string printed_block(bool us, int code, const std::string& props, bool cyclic = false) {
    const std::string soil =
        "1\n" + std::to_string(code) + (us ? ", 0, 50\n" : ", 0, 15.24\n") + props + "\n" + props + "\n";
    return printed_block_of_layers(us, soil, us ? 50.0 : 15.24, 100, us ? 120.0 : 3.048, cyclic);
}

// The value printed after "= " on the block's line that begins with `label`.
double printed_value(const std::string& report, const std::string& label) {
    const auto at = report.find("\n" + label);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no line " << label << " in\n" << report;
        return std::nan("");
    }
    const auto eq = report.find("= ", at);
    return std::strtod(report.c_str() + eq + 2, nullptr);
}

// `props` with its placeholder "X" replaced by the probed value.
std::string with_value(std::string props, const std::string& value) { return props.replace(props.find('X'), 1, value); }

// One default of one model at one limit: the value below the limit and the
// value from the limit up, in US customary units; SI prints eps50 as it is and
// k in kN/m3.
struct BandRow {
    const char* what;
    int code;
    const char* us_props;  // the layer line, X for the strength
    const char* si_props;
    const char* label;     // the printed line of the default
    bool k;                // a subgrade modulus (pci | kN/m3), else eps50
    Limit limit;
    double below, from;
};

// Relative offsets of the probes from a limit: within the tolerance of one
// part in a million (the value lies on the limit) and clear of it.
constexpr double kWithin = 5e-7;
constexpr double kClear = 2e-6;

void expect_same_band(const BandRow& r, bool cyclic = false) {
    struct Probe {
        std::string us, si;
        bool below;
    };
    std::vector<Probe> probes;
    for (double d : {-kClear, -kWithin, 0.0, kWithin, kClear})
        probes.push_back({us_probe(r.limit, d), si_probe(r.limit, d), d == -kClear});
    probes.push_back({us_probe(r.limit, 0.0), si_seven_digits(r.limit), false});
    for (const Probe& p : probes) {
        const std::string &us_c = p.us, &si_c = p.si;
        SCOPED_TRACE(std::string(r.what) + ": " + us_c + " psf | " + si_c + " kPa");
        const double expected = p.below ? r.below : r.from;
        const double us = printed_value(printed_block(true, r.code, with_value(r.us_props, us_c), cyclic), r.label);
        const double si = printed_value(printed_block(false, r.code, with_value(r.si_props, si_c), cyclic), r.label);
        EXPECT_NEAR(us, expected, 1e-9) << "US customary";
        EXPECT_NEAR(r.k ? si / kKPerPci : si, expected, 1e-5 * expected) << "SI: " << si;
    }
}

TEST(DefaultLimitsInBothUnitSystems, ClaysTakeTheSameStrengthBandOfEps50AndK) {
    const char* soft_us = "55, X, 0";
    const char* soft_si = "8.6, X, 0";
    const char* softj_us = "55, X, 0, 0.5";
    const char* softj_si = "8.6, X, 0, 0.5";
    const char* stiff_us = "60, X, 0, 0";  // StfClyBW and StfClyAK: e50 and k both 0
    const char* stiff_si = "9.4, X, 0, 0";
    const char* aw_us = "60, X, 0";
    const char* aw_si = "9.4, X, 0";
    const BandRow rows[] = {
        {"SoftClay e50 at 500 psf", 1, soft_us, soft_si, "Epsilon_50", false, k500psf, 0.02, 0.01},
        {"SoftClay e50 at 1000 psf", 1, soft_us, soft_si, "Epsilon_50", false, k1000psf, 0.01, 0.005},
        {"SoftClay e50 at 4000 psf", 1, soft_us, soft_si, "Epsilon_50", false, k4000psf, 0.005, 0.004},
        {"SoftClyJ e50 at 500 psf", 2, softj_us, softj_si, "Epsilon_50", false, k500psf, 0.02, 0.01},
        {"SoftClyJ e50 at 1000 psf", 2, softj_us, softj_si, "Epsilon_50", false, k1000psf, 0.01, 0.005},
        {"SoftClyJ e50 at 4000 psf", 2, softj_us, softj_si, "Epsilon_50", false, k4000psf, 0.005, 0.004},
        {"StfClyBW e50 at 1000 psf", 3, stiff_us, stiff_si, "Epsilon50", false, k1000psf, 0.011, 0.007},
        {"StfClyBW e50 at 2000 psf", 3, stiff_us, stiff_si, "Epsilon50", false, k2000psf, 0.007, 0.005},
        {"StfClyBW e50 at 4000 psf", 3, stiff_us, stiff_si, "Epsilon50", false, k4000psf, 0.005, 0.004},
        {"StfClyBW k at 1000 psf", 3, stiff_us, stiff_si, "k  ", true, k1000psf, 250.0, 500.0},
        {"StfClyBW k at 2000 psf", 3, stiff_us, stiff_si, "k  ", true, k2000psf, 500.0, 1000.0},
        {"StfClyBW k at 4000 psf", 3, stiff_us, stiff_si, "k  ", true, k4000psf, 1000.0, 2000.0},
        {"StfClyAW e50 at 1000 psf", 4, aw_us, aw_si, "Epsilon-50", false, k1000psf, 0.011, 0.007},
        {"StfClyAW e50 at 2000 psf", 4, aw_us, aw_si, "Epsilon-50", false, k2000psf, 0.007, 0.005},
        {"StfClyAW e50 at 4000 psf", 4, aw_us, aw_si, "Epsilon-50", false, k4000psf, 0.005, 0.004},
        {"StfClyAK e50 at 1000 psf", 5, stiff_us, stiff_si, "Epsilon_50", false, k1000psf, 0.011, 0.007},
        {"StfClyAK e50 at 2000 psf", 5, stiff_us, stiff_si, "Epsilon_50", false, k2000psf, 0.007, 0.005},
        {"StfClyAK e50 at 4000 psf", 5, stiff_us, stiff_si, "Epsilon_50", false, k4000psf, 0.005, 0.004},
        {"StfClyAK k at 1000 psf", 5, stiff_us, stiff_si, "k_py", true, k1000psf, 250.0, 500.0},
        {"StfClyAK k at 2000 psf", 5, stiff_us, stiff_si, "k_py", true, k2000psf, 500.0, 1000.0},
        {"StfClyAK k at 4000 psf", 5, stiff_us, stiff_si, "k_py", true, k4000psf, 1000.0, 2000.0},
    };
    for (const BandRow& r : rows) expect_same_band(r);
    // cyclic loading: the cyclic k of the same bands
    expect_same_band({"StfClyBW cyclic k at 1000 psf", 3, stiff_us, stiff_si, "k  ", true, k1000psf, 100.0, 200.0}, true);
}

TEST(DefaultLimitsInBothUnitSystems, CementedSiltTakesTheSameClassesOfItsDefaultK) {
    // k = cohesive part by the class of c + frictional part by phi and g':
    // phi = 30 deg and g' = 60 pcf (9.4 kN/m3, light) add 20 pci
    const char* us = "60, X, 30, 0, 0";
    const char* si = "9.4, X, 30, 0, 0";
    const char* label = "k (interp. from input)";
    const BandRow rows[] = {
        {"Cem Silt k at 1000 psf", 15, us, si, label, true, k1000psf, 250.0 + 20.0, 500.0 + 20.0},
        {"Cem Silt k at 2000 psf", 15, us, si, label, true, k2000psf, 500.0 + 20.0, 1000.0 + 20.0},
        {"Cem Silt k at 4000 psf", 15, us, si, label, true, k4000psf, 1000.0 + 20.0, 2000.0 + 20.0},
    };
    for (const BandRow& r : rows) expect_same_band(r);

    // The frictional part: 25 pci above 77.8829 pcf, 20 up to it (c = 1500 psf,
    // class 2: 500 pci), probed at the limit, within the tolerance of it and
    // clear of it either side, in SI to seven digits, and at 77.85 pcf, between
    // the limit and 12.225 kN/m3 (77.8229 pcf).
    struct GProbe {
        std::string us, si;
        double k;
    };
    const std::vector<GProbe> probes = {
        {us_probe(kSiltFrictional, -kClear), si_probe(kSiltFrictional, -kClear), 520.0},
        {"77.85", "12.2292590604302668886669794337", 520.0},
        {us_probe(kSiltFrictional, 0.0), si_probe(kSiltFrictional, 0.0), 520.0},
        {us_probe(kSiltFrictional, kWithin), si_probe(kSiltFrictional, kWithin), 520.0},
        {us_probe(kSiltFrictional, 0.0), si_seven_digits(kSiltFrictional), 520.0},
        {us_probe(kSiltFrictional, kClear), si_probe(kSiltFrictional, kClear), 525.0},
    };
    for (const GProbe& p : probes) {
        const std::string &g_us = p.us, &g_si = p.si;
        SCOPED_TRACE("g' = " + g_us + " pcf | " + g_si + " kN/m3");
        const double expected = p.k;
        const double k_us = printed_value(printed_block(true, 15, g_us + ", 1500, 30, 0, 0"), label);
        const double k_si = printed_value(printed_block(false, 15, g_si + ", 71.82038847050376, 30, 0, 0"), label);
        EXPECT_NEAR(k_us, expected, 1e-9);
        EXPECT_NEAR(k_si / kKPerPci, expected, 1e-5 * expected) << k_si;
    }

    // The friction classes, 30 and 36 deg (c = 1500 psf, class 2: 500 pci; g'
    // = 60 pcf, light: 20, 60 or 125 pci): phi on the limit, one and four
    // rounding steps above it (as a friction angle interpolated or converted
    // lands), within the tolerance of it, and clear of it either side.
    // k up to each limit and above it
    struct PhiLimit {
        double limit, up_to, above;
    };
    for (const PhiLimit& l : {PhiLimit{30.0, 520.0, 560.0}, PhiLimit{36.0, 560.0, 625.0}}) {
        // n rounding steps above the limit (30.000000000000004 for 30 deg and one step)
        const auto steps_above = [&l](int n) {
            double v = l.limit;
            for (int i = 0; i < n; ++i) v = std::nextafter(v, 2.0 * l.limit);
            return v;
        };
        const std::pair<double, double> probes[] = {
            {l.limit * (1.0 - kClear), l.up_to}, {l.limit, l.up_to},
            {steps_above(1), l.up_to},           {steps_above(4), l.up_to},
            {l.limit * (1.0 + kWithin), l.up_to}, {l.limit * (1.0 + kClear), l.above},
        };
        for (const auto& [value, expected] : probes) {
            const std::string phi = testing::input_number(value);
            SCOPED_TRACE("phi = " + phi + " deg");
            const double k_us = printed_value(printed_block(true, 15, "60, 1500, " + phi + ", 0, 0"), label);
            const double k_si = printed_value(printed_block(false, 15, "9.4, 71.82038847050376, " + phi + ", 0, 0"), label);
            EXPECT_NEAR(k_us, expected, 1e-9);
            EXPECT_NEAR(k_si / kKPerPci, expected, 1e-5 * expected) << k_si;
        }
    }

    // A friction angle interpolated to 30.000000000000004 deg: a silt from 1.1
    // to 4.1 m, phi 22.5 to 35 deg, at 2.9000000000000004 m (node 59 of a 4-m
    // pile in 80 increments) takes the class up to 30 deg: 500 + 20 pci.
    {
        const double X = 2.9000000000000004;
        const std::string report = printed_block_of_layers(
            false, "1\n15, 1.1, 4.1\n9.4, 71.82038847050376, 22.5, 0, 0\n9.4, 71.82038847050376, 35, 0, 0\n", 4.0, 80, X);
        EXPECT_NEAR(printed_value(report, "Angle of friction, phi"), 30.0, 1e-9);
        EXPECT_NEAR(printed_value(report, label) / kKPerPci, 520.0, 1e-5 * 520.0);
    }

    // the routine at the limit itself: not above it in either system
    double k = 0.0;
    ASSERT_TRUE(cemented_silt_default_k(1500.0 / 144.0, 30.0, 0.04507112268518519, 1, false, k));
    EXPECT_EQ(k, 520.0);
    ASSERT_TRUE(cemented_silt_default_k(71.82038847050376, 30.0, std::strtod(kSiltFrictional.si, nullptr), 2, false, k));
    // 500 + 20 pci, converted
    EXPECT_DOUBLE_EQ(k, us_to_si(500.0, kKilonewtonsPerCubicMetrePerPci) + us_to_si(20.0, kKilonewtonsPerCubicMetrePerPci));
}

TEST(DefaultLimitsInBothUnitSystems, SandsTakeTheSameSideOfTheWaterTableOfTheirDefaultK) {
    // phi = 35 deg: below the water table (g' at most 77.76 pcf)
    // k = ((0.0166 (35) - 1.55262) 35 + 58.42955) 35 - 769.18353 = 85.616 pci,
    // above it k = (0.4168 (35) - 8.1254) 35 - 83.664 = 142.527 pci
    const double below = 85.61622, above = 142.527;
    struct Probe {
        std::string us, si;  // g' in pcf | kN/m3
        double k;
    };
    const std::vector<Probe> probes = {
        {us_probe(kSandWater, -kClear), si_probe(kSandWater, -kClear), below},
        // 77.76 pcf as written, and within the tolerance above it: on the limit
        {us_probe(kSandWater, 0.0), si_probe(kSandWater, 0.0), below},
        {us_probe(kSandWater, kWithin), si_probe(kSandWater, kWithin), below},
        {us_probe(kSandWater, 0.0), si_seven_digits(kSandWater), below},
        {us_probe(kSandWater, kClear), si_probe(kSandWater, kClear), above},
        // 77.8 pcf: between the limit and 12.225 kN/m3 (77.8229 pcf)
        {"77.8", "12.2214046872379545785265382138", above},
    };
    for (int code : {6, 7}) {
        for (const Probe& p : probes) {
            SCOPED_TRACE("soil code " + std::to_string(code) + ", g' = " + p.us + " pcf | " + p.si + " kN/m3");
            const double k_us = printed_value(printed_block(true, code, p.us + ", 35, 0"), "k_py");
            const double k_si = printed_value(printed_block(false, code, p.si + ", 35, 0"), "k_py");
            EXPECT_NEAR(k_us, p.k, 1e-3);
            EXPECT_NEAR(k_si / kKPerPci, p.k, 1e-5 * p.k) << k_si;
        }
    }

    // the routine at the limit itself: below the water table in either system
    double phi = 35.0 * 3.141592653589793 / 180.0;
    double g = 77.76 / 1728.0;  // 0.045000000000000005 pci, as the input converts 77.76 pcf
    int units = 1;
    EXPECT_NEAR(fn_k_API_Sand_Default(phi, g, units), below, 1e-9);
    g = std::strtod(kSandWater.si, nullptr);
    units = 2;
    EXPECT_NEAR(fn_k_API_Sand_Default(phi, g, units) / kKPerPci, below, 1e-5 * below);
}

}  // namespace
}  // namespace qorel
