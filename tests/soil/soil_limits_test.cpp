// A soil value that lies on a limit reads as on it, however it was rounded: a
// whole pile given in US customary units and the same pile given in SI units
// (each value converted exactly) take the same default and record the same
// warnings where a value lands on a limit through the conversion of a unit
// weight, the mean strength of a layer boundary, or the ratio of two converted
// moduli; and a depth written to seven significant digits from the value of a
// limit reads as the limit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "core/unit_factors.hpp"
#include "support/run_fixture.hpp"
#include "support/unit_input.hpp"

namespace qorel::testing {
namespace {

using U = InputUnit;
using Line = std::vector<InputValue>;

struct Layer {
    SoilType type;
    double top_ft, bottom_ft;
    Line line;  // the same property line at the top and the bottom
};

// A 24-in elastic pipe of 40 ft in 100 increments (nodes every 0.4 ft) under
// 20 kips of head shear and 50 kips of axial load, in the layers given, with
// p-y curves printed at the depths given (ft); `width` (in | mm, as written)
// in place of the 24 in, when given.
std::string pipe_input(bool si, const std::vector<Layer>& layers, const std::vector<double>& printed_ft = {},
                       const std::string& width = {}) {
    std::string s = "QORELP10\nTITLE\nA soil value on a limit\n\n\n\n\nOPTIONS\n";
    s += si ? "Units SI\n" : "Units USCS\n";
    s += "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUseDistributedLoading NO\nUseSoilMovement NO\n"
         "NumberPileIncrements\n100\nIterationsLimit\n500\n";
    s += "MaxDeflectionLimit\n" + input_text(U::In, 10.0, si) + "\n";
    s += "ConvergenceTolerance\n" + input_text(U::In, 1e-8, si) + "\n";
    s += printed_ft.empty() ? "PrintPYCurves NO\n" : "PrintPYCurves YES\n";
    s += "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" + input_text(U::Ft, 40.0, si) + "\n2\n";
    s += input_line({{U::Psi, 29.0e6}}, si);
    s += width.empty() ? input_line({{U::Dim, 24.0}}, si) + input_line({{U::Dim, 24.0}}, si) : width + "\n" + width + "\n";
    for (const InputValue& v : Line{{U::Area, 36.91}, {U::Area, 36.91}, {U::Inertia, 2549.3}, {U::Inertia, 2549.3}})
        s += input_line({v}, si);
    s += "SOIL LAYERS\n" + std::to_string(layers.size()) + "\n";
    for (const Layer& l : layers) {
        s += std::to_string(code_of(l.type)) + ", " + input_text(U::Ft, l.top_ft, si) + ", " +
             input_text(U::Ft, l.bottom_ft, si) + "\n";
        s += input_line(l.line, si) + input_line(l.line, si);
    }
    s += "LOADING\n1\n1, 1, " + input_text(U::Lb, 20000.0, si) + ", 0.0, " + input_text(U::Lb, 50000.0, si) + ", 1\n";
    return s + printed_depths_section(printed_ft, si) + "END\n";
}

struct PipeRun {
    int value = 0;
    double y = 0.0;  // head deflection, in, of a run that ended normally
    std::string report;
};
PipeRun run_pipe(bool si, const std::vector<Layer>& layers, const std::vector<double>& printed_ft = {},
                 const std::string& width = {}) {
    const RunResult r = run_input(pipe_input(si, layers, printed_ft, width));
    PipeRun o;
    o.value = r.value;
    o.report = r.report;
    if (r.value <= 0 && r.value != -500) o.y = si ? si_to_us(model().results.LoadCase_Ytop(1), kMetresPerInch) : model().results.LoadCase_Ytop(1);
    return o;
}

double rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

// The value after "= " on the first line that begins with `label` in the
// printed p-y curves of the report (the block of the shallowest depth first).
double printed_value(const std::string& report, const std::string& label) {
    const auto block = report.find("p-y Curves Reported for Specified Depths");
    const auto at = report.find("\n" + label, block == std::string::npos ? 0 : block);
    if (block == std::string::npos || at == std::string::npos) {
        ADD_FAILURE() << "no printed line " << label;
        return std::nan("");
    }
    return std::strtod(report.c_str() + report.find("= ", at) + 2, nullptr);
}

// kN/m3 per pci, the factor of the SI defaults of k, to the places compared.
constexpr double kKPerPci = 271.4471;

TEST(SoilLimits, ASandAtTheWaterTableLimitIsBelowItInEitherUnitSystem) {
    // g' = 77.76 pcf exactly, the limit "at most 77.76 pcf"; phi 35 deg, k 0:
    // k = ((0.0166 (35) - 1.55262) 35 + 58.42955) 35 - 769.18353 = 85.616 pci
    // below the water table (142.527 pci above it).
    for (SoilType type : {SoilType::ReeseSand, SoilType::ApiSand}) {
        SCOPED_TRACE(code_of(type));
        const std::vector<Layer> sand = {{type, 0.0, 50.0, {{U::Pcf, 77.76}, {U::Plain, 35.0}, {U::Pci, 0.0}}}};
        const PipeRun us = run_pipe(false, sand, {10.0});
        const PipeRun si = run_pipe(true, sand, {10.0});
        ASSERT_EQ(us.value, 0);
        ASSERT_EQ(si.value, 0);
        EXPECT_NEAR(printed_value(us.report, "k_py"), 85.616, 1e-3);
        EXPECT_NEAR(printed_value(si.report, "k_py") / kKPerPci, 85.616, 1e-3);
        EXPECT_LE(rel(si.y, us.y), 1e-6) << "US " << us.y << " in, SI " << si.y << " in";
    }
}

TEST(SoilLimits, AMeanStrengthOnALimitAtALayerBoundaryTakesTheBandAboveInEitherUnitSystem) {
    // The node at 3.2 ft lies on the boundary: its strength is the mean of the
    // two clays, a limit of the default bands exactly, and it takes the band
    // from that limit up. The mean of the two strengths converted to psi or kPa
    // may land a rounding step below the limit: in SI for 450 over 1550 psf, in
    // US customary units for 150 over 1850 psf, in both for 750 over 3250 psf.
    // A deeper printed depth keeps the block at 3.2 ft the lower layer's.
    auto clay = [](SoilType t, double top, double bottom, double c_psf, bool k_column) {
        Line l = {{U::Pcf, 60.0}, {U::Psf, c_psf}, {U::Plain, 0.0}};
        if (k_column) l.push_back({U::Pci, 0.0});
        return Layer{t, top, bottom, l};
    };
    struct Case {
        const char* name;
        Layer upper, lower;
        const char* label;  // the printed default at the boundary
        bool k;             // a subgrade modulus (pci | kN/m3), else eps50
        double expected;    // from the limit up
    };
    auto silt = [](double c_psf) {
        return Layer{SoilType::CementedSilt, 3.2, 50.0,
                     {{U::Pcf, 60.0}, {U::Psf, c_psf}, {U::Plain, 30.0}, {U::Pci, 0.0}, {U::Plain, 0.0}}};
    };
    const std::vector<Case> cases = {
        // cohesive class 2 from 1000 psf up, 500 pci static, and 20 pci for phi 30 and g' 60 pcf
        {"SoftClay 500 over Cem Silt 1500 psf, k of 1000 psf", clay(SoilType::SoftClay, 0.0, 3.2, 500.0, false),
         silt(1500.0), "k (interp. from input)", true, 520.0},
        {"SoftClay 450 over Cem Silt 1550 psf, k of 1000 psf", clay(SoilType::SoftClay, 0.0, 3.2, 450.0, false),
         silt(1550.0), "k (interp. from input)", true, 520.0},
        {"SoftClay 150 over Cem Silt 1850 psf, k of 1000 psf", clay(SoilType::SoftClay, 0.0, 3.2, 150.0, false),
         silt(1850.0), "k (interp. from input)", true, 520.0},
        {"SoftClay 500 over 1500 psf, e50 of 1000 psf", clay(SoilType::SoftClay, 0.0, 3.2, 500.0, false),
         clay(SoilType::SoftClay, 3.2, 50.0, 1500.0, false), "Epsilon_50", false, 0.005},
        {"StfClyBW 750 over 3250 psf, k of 2000 psf", clay(SoilType::StiffClayFreeWater, 0.0, 3.2, 750.0, true),
         clay(SoilType::StiffClayFreeWater, 3.2, 50.0, 3250.0, true), "k  ", true, 1000.0},
        {"StfClyAK 3000 over 5000 psf, e50 of 4000 psf", clay(SoilType::StiffClayNoFreeWaterK, 0.0, 3.2, 3000.0, true),
         clay(SoilType::StiffClayNoFreeWaterK, 3.2, 50.0, 5000.0, true), "Epsilon_50", false, 0.004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PipeRun us = run_pipe(false, {c.upper, c.lower}, {3.2, 20.0});
        const PipeRun si = run_pipe(true, {c.upper, c.lower}, {3.2, 20.0});
        // a soft clay of 1500 psf records its strength warning, in both systems
        ASSERT_TRUE(us.value == 0 || us.value == -3041) << us.report;
        ASSERT_EQ(si.value, us.value == 0 ? 0 : -3042) << si.report;
        const double v_us = printed_value(us.report, c.label), v_si = printed_value(si.report, c.label);
        EXPECT_NEAR(v_us, c.expected, 1e-9 * c.expected) << "US customary";
        EXPECT_NEAR(c.k ? v_si / kKPerPci : v_si, c.expected, 1e-5 * c.expected) << "SI: " << v_si;
        EXPECT_LE(rel(si.y, us.y), 1e-6) << "US " << us.y << " in, SI " << si.y << " in";
    }
}

TEST(SoilLimits, MassiveRockModuliOnTheBoundsOfTheirRatiosRecordNothingInEitherUnitSystem) {
    // Massive rock alone, qu = 5000 psi: a modulus of exactly 350, 75 or 10
    // times qu lies on a bound of its usual range; converted to kPa, the ratio
    // of the two converted values lands a rounding error beyond it. Just beyond
    // the tolerance the warning is recorded in both systems.
    struct Case {
        const char* name;
        double Ei, Erm;  // psi
        int value;       // what ZUV returns
    };
    const Case cases[] = {
        {"Ei / qu = 350", 350.0 * 5000.0, 0.0, 0},
        {"Ei / qu = 75", 75.0 * 5000.0, 0.0, 0},
        {"Erm / qu = 350", 1500000.0, 350.0 * 5000.0, 0},
        {"Erm / qu = 10", 1500000.0, 10.0 * 5000.0, 0},
        {"Ei / qu = 350.001", 350.001 * 5000.0, 0.0, -331},
        {"Erm / qu = 9.9999", 1500000.0, 9.9999 * 5000.0, -330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Layer> rock = {{SoilType::MassiveRock, 0.0, 50.0,
                                          {{U::Pcf, 145.0}, {U::Psi, 5000.0}, {U::Plain, 35.0}, {U::Plain, 0.25},
                                           {U::Plain, 60.0}, {U::Psi, c.Ei}, {U::Psi, c.Erm}}}};
        EXPECT_EQ(run_pipe(false, rock).value, c.value) << "US customary";
        EXPECT_EQ(run_pipe(true, rock).value, c.value) << "SI";
    }
}

TEST(SoilLimits, ALiquefiedSandToSixMetresWrittenToSevenDigitsInFeetRecordsNothing) {
    // Warning 354 is recorded for a layer deeper than 6 m (19.68503937007874
    // ft). 19.68504 ft, 6 m to seven digits, lies on the limit as 6 m does;
    // 19.6851 ft lies beyond it.
    struct Case {
        bool si;
        double depth;  // ft | m as written
        int value;
    };
    const Case cases[] = {{false, 19.68504, 0}, {true, 6.0, 0}, {false, 19.6851, -354}, {true, 6.00001, -354}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.depth) + (c.si ? " m" : " ft"));
        // an SI depth passes through feet and back, within a rounding error
        const double d_ft = c.si ? si_to_us(c.depth, kMetresPerFoot) : c.depth;
        const std::string input = pipe_input(c.si, {{SoilType::LiquefiedSand, 0.0, d_ft, {{U::Pcf, 60.0}}},
                                                    {SoilType::ElasticSubgrade, d_ft, 50.0, {{U::Pcf, 120.0}, {U::Pci, 500.0}}}});
        EXPECT_EQ(run_input(input).value, c.value);
    }
}

TEST(SoilLimits, ALiquefiedSandPileWidthOnTheLimitOfItsDiameterFactorTakesTheLowerBranchInEitherUnitSystem) {
    // Pd = D / 0.3 up to D = 0.3 m and 3.81 ln D + 5.6 above, 1.01287 at the
    // limit: a width a rounding step above 0.3 m takes Pd = D / 0.3, printed
    // 1.00000, however it was written; a width clear above takes the other.
    struct Case {
        bool si;
        const char* width;  // in | mm
        double Pd;
    };
    const Case cases[] = {
        {false, "11.81103", 1.00000},   // 0.300000162 m, 5.4e-7 above
        {true, "300.00027", 1.00000},   // 9e-7 above
        {true, "300", 1.00000},
        {false, "11.8", 0.99907},       // 0.29972 m: D / 0.3
        {true, "300.003", 1.01290},     // 1e-5 above: 3.81 ln D + 5.6
        {false, "12", 1.07334},         // 0.3048 m
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + (c.si ? " mm" : " in"));
        // a sand crust above the liquefied sand, which gives no resistance at rest
        const PipeRun r = run_pipe(c.si,
                                   {{SoilType::ReeseSand, 0.0, 4.0, {{U::Pcf, 62.4}, {U::Plain, 35.0}, {U::Pci, 90.0}}},
                                    {SoilType::LiquefiedSand, 4.0, 50.0, {{U::Pcf, 60.0}}}},
                                   {10.0}, c.width);
        EXPECT_NEAR(printed_value(r.report, "Pd"), c.Pd, 1e-9);
    }
}

}  // namespace
}  // namespace qorel::testing
