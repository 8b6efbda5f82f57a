// Every soil code with a model prints its p-y curves through a whole run, with
// no value that is not a number; a two-layer profile shows the equivalent
// depth of its lower layer in the layering-correction chapter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "support/run_fixture.hpp"

namespace qorel::testing {
namespace {

// An elastic 24-in pile, 60 ft long, in one layer of soil type `type` with the
// given property lines, curves printed at 5 and 20 ft. With `crust` the layer
// lies below 10 ft of sand and the curves are printed at 15 and 20 ft.
std::string one_layer_input(SoilType type, const std::string& top, const std::string& bottom, const std::string& options = "",
                            bool crust = false) {
    const std::string layers = crust ? "SOIL LAYERS\n2\n6, 0.0, 10.0\n62.4, 35.0, 90.0\n62.4, 35.0, 90.0\n" +
                                           std::to_string(code_of(type)) + ", 10.0, 60.0\n"
                                     : "SOIL LAYERS\n1\n" + std::to_string(code_of(type)) + ", 0.0, 60.0\n";
    return "QORELP10\nTITLE\nOne soil layer\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n" + options +
           "UseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
           "MaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\nPrintPYCurves YES\n"
           "END OPTIONS\nSECTIONS\n1\n1\n11\n60.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n" +
           layers + top + "\n" + bottom + "\nLOADING\n1\n1, 1, 10000.0, 0.0, 0.0, 1\nDEPTHS OF PRINTED P-Y CURVES\n2\n" +
           (crust ? "1, 15.0\n2, 20.0\n" : "1, 5.0\n2, 20.0\n") + "END\n";
}

bool has_line(const std::string& text, const std::string& line) {
    return text.find("\n" + line + "\n") != std::string::npos;
}

struct ModelCase {
    SoilType type;
    const char* top;
    const char* bottom;
    const char* title;  // a line of the model's report block
    const char* line7;  // part of its plot record Line 7
    // below a sand crust: a layer below the first, whose depth the liquefied
    // sands normalize by the overburden
    bool crust = false;
};

const ModelCase kModels[] = {
    {SoilType::StiffClayNoFreeWater, "60.0, 1500.0, 0.0", "60.0, 2500.0, 0.0",
     "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water", "Stiff clay w/o free water p-y"},
    {SoilType::StiffClayNoFreeWaterK, "60.0, 1500.0, 0.0, 0.0", "60.0, 2500.0, 0.0, 0.0", "with Option of Defining Initial k",
     "Stiff clay w/o free water with k"},
    {SoilType::ReeseSand, "62.4, 35.0, 90.0", "62.4, 35.0, 90.0",
     "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria", "Reese sand p-y"},
    {SoilType::ApiSand, "62.4, 35.0, 0.0", "62.4, 35.0, 0.0", "p-y Curve Computed Using API Sand Criteria for Static Loading",
     "API sand p-y"},
    {SoilType::LiquefiedSand, "60.0", "60.0", "p-y Curve Computed Using Liquefied Sand Criteria", "p-y curve depth in liquefied sand", true},
    // N = 4 without a residual strength: Sr from the line below N = 5
    {SoilType::HybridLiquefiedSand, "60.0, 4.0, 0.0, 0.0", "60.0, 4.0, 0.0, 0.0", "p-y Curve Computed Using the Hybrid Model for Liquefied Sand",
     "hybrid model for liquefied sand", true},
    {SoilType::WeakRock, "120.0, 1000.0, 100000.0, 50.0, 0.0005", "120.0, 1000.0, 100000.0, 50.0, 0.0005",
     "p-y Curve Computed Using Weak Rock Criteria", "Weak rock p-y"},
    {SoilType::VuggyLimestone, "130.0, 2000.0", "130.0, 2000.0", "p-y Curve for Vuggy Limestone (Strong Rock) Criteria", "Vuggy limestone p-y"},
    {SoilType::Piedmont, "120.0, 1, 20.0, 0.0, 0.0, 0.0", "120.0, 1, 20.0, 0.0, 0.0, 0.0",
     "p-y Curve Computed Using the Piedmont Residual Soil Criteria", "Piedmont residual p-y"},
    // rock type 35 (granite); GSI 60; Ei 2e6 psi; Erm from Ei
    {SoilType::MassiveRock, "150.0, 5000.0, 35, 0.25, 60.0, 2000000.0, 0.0", "150.0, 5000.0, 35, 0.25, 60.0, 2000000.0, 0.0",
     "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009", "Massive rock p-y"},
    {SoilType::Loess, "100.0, 1000.0", "100.0, 1000.0", "p-y Curve for Loess", "Loess p-y"},
    {SoilType::CementedSilt, "62.4, 1000.0, 30.0, 0.0, 0.0", "62.4, 1000.0, 30.0, 0.0, 0.0",
     "p-y Curve Computed Using the Static Criteria for Cemented Silt", "Cemented silt p-y"},
};

TEST(SoilModelRuns, EveryCodePrintsItsCurves) {
    for (const ModelCase& k : kModels) {
        SCOPED_TRACE(k.title);
        const RunResult r = run_input(one_layer_input(k.type, k.top, k.bottom, "", k.crust));
        EXPECT_LT(r.value, 100) << r.messages;
        EXPECT_NE(r.report.find(k.title), std::string::npos);
        EXPECT_NE(r.plot.find(k.line7), std::string::npos);
        EXPECT_EQ(r.report.find("NaN"), std::string::npos);
        EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
        EXPECT_EQ(r.report.find("Infinity"), std::string::npos);
        EXPECT_EQ(r.plot.find("NaN"), std::string::npos);
    }
}

// Lines of the report blocks at 5 ft, worked by hand.
TEST(SoilModelRuns, ReportLinesAtFiveFeet) {
    // Stiff clay without free water: c = 1500 + 1000 (5/60) psf = 10.9954 psi,
    // g' = 60 pcf, b = 24 in, z = 60 in: Pct = 791.667 + 50.000 + 329.861,
    // Pcd = 9 c b = 2375; eps50 of the 1000-2000 psf band 0.007: y50 = 0.42 in.
    RunResult r = run_input(one_layer_input(SoilType::StiffClayNoFreeWater, kModels[0].top, kModels[0].bottom));
    EXPECT_TRUE(has_line(r.report, "Pct                                                    =     1171.528 lb/in"));
    EXPECT_TRUE(has_line(r.report, "Pcd                                                    =     2375.000 lb/in"));
    EXPECT_TRUE(has_line(r.report, "Epsilon-50                                             =      0.00700"));
    EXPECT_TRUE(has_line(r.report, "y50                                                    =      0.42000 in"));
    // Piedmont, SPT N60 = 20: Esi = 22 N60 = 440
    r = run_input(one_layer_input(SoilType::Piedmont, kModels[8].top, kModels[8].bottom));
    EXPECT_TRUE(has_line(r.report, "Type of Field Test                                     = Standard Penetration Test"));
    EXPECT_TRUE(has_line(r.report, "SPT  N60-value                                         =       20.000  blows/ft"));
    EXPECT_TRUE(has_line(r.report, "Initial p-y Modulus from Field Tests                   =      440.000 psi/in"));
    // Cemented silt, c = 1000 psf (class 2, static: 500 pci), phi = 30 and
    // g' = 62.4 pcf at or below 0.0451 pci (20 pci): default k = 520 pci
    r = run_input(one_layer_input(SoilType::CementedSilt, kModels[11].top, kModels[11].bottom));
    EXPECT_TRUE(has_line(r.report, "k (interp. from input)                                 =      520.000 pci"));
    EXPECT_TRUE(has_line(r.report, "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu."));
}

// Hybrid liquefied sand below a sand crust with N = 4 and no residual strength
// given: Sr = 87.928907 (4) / 5 = 70.343126 psf = 0.488494 psi, at 15 ft the
// cap 9 Sr b = 9 (0.488494) 24 = 105.515 lb/in governs the residual curve.
TEST(SoilModelRuns, HybridResidualStrengthFromFewBlows) {
    const ModelCase& k = kModels[5];
    ASSERT_EQ(k.type, SoilType::HybridLiquefiedSand);
    const RunResult r = run_input(one_layer_input(k.type, k.top, k.bottom, "", k.crust));
    EXPECT_LT(r.value, 100) << r.messages;
    EXPECT_TRUE(has_line(r.report, "Computed value for residual shear strength             =      70.3431 psf"));
    EXPECT_TRUE(has_line(r.report, "Pu on Residual Curve                                   =      105.515 lb/in"));
}

// On sloping ground the sand and clay models print a (+) and a (-) curve per
// depth; Line 6 counts both.
TEST(SoilModelRuns, SlopingGroundPrintsTwoDirections) {
    for (int k : {0, 1, 2, 3, 11}) {
        const ModelCase& c = kModels[k];
        SCOPED_TRACE(c.title);
        std::string input = one_layer_input(c.type, c.top, c.bottom);
        input.insert(input.find("DEPTHS OF PRINTED"), "PILE BATTER AND SLOPE\n10.0\n0.0\n");
        const RunResult r = run_input(input);
        EXPECT_LT(r.value, 100) << r.messages;
        EXPECT_NE(r.plot.find("    4"), std::string::npos);
        EXPECT_NE(r.plot.find("Line 6 : number of output p-y curves"), std::string::npos);
        EXPECT_NE(r.plot.find(std::string("Line 7:  (+) ") + c.line7), std::string::npos) << r.plot;
        EXPECT_NE(r.plot.find(std::string("Line 7:  (-) ") + c.line7), std::string::npos);
        EXPECT_NE(r.report.find("=     Negative"), std::string::npos);
        EXPECT_EQ(r.report.find("NaN"), std::string::npos);
        EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
    }
}

// Massive rock curves are printed before the first load case: the pile's
// bending stiffness comes from its section at the depth (E I = 29e6 x 2549.3),
// not from node stiffnesses that no load case has set yet.
TEST(SoilModelRuns, MassiveRockPrintedBeforeTheFirstLoadCase) {
    const RunResult r = run_input(one_layer_input(SoilType::MassiveRock, "150.0, 5000.0, 35, 0.25, 60.0, 2000000.0, 0.0",
                                                  "150.0, 5000.0, 35, 0.25, 60.0, 2000000.0, 0.0"));
    EXPECT_LT(r.value, 100) << r.messages;
    EXPECT_NE(r.report.find("Bending Stiffness of pile                              =   7.3930E+10 lb-in^2"),
              std::string::npos)
        << r.report;
    EXPECT_EQ(r.report.find("K_i                                                    =        0.000"), std::string::npos);
}

// Cemented silt with zero cohesion at its top on the ground surface and a
// curve printed there: every resistance is zero and the curve is printed as
// zeros, not as not-a-number.
TEST(SoilModelRuns, CementedSiltWithoutCohesionAtTheSurface) {
    std::string input = one_layer_input(SoilType::CementedSilt, "62.4, 0.0, 30.0, 0.0, 0.0", "62.4, 1000.0, 30.0, 0.0, 0.0");
    input.replace(input.find("1, 5.0"), 6, "1, 0.0");
    const RunResult r = run_input(input);
    EXPECT_LT(r.value, 100) << r.messages;
    EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
    EXPECT_EQ(r.report.find("NaN"), std::string::npos);
}

TEST(SoilModelRuns, LoessRejectsMoreThanTenCycles) {
    const RunResult r = run_input(one_layer_input(SoilType::Loess, "100.0, 1000.0", "100.0, 1000.0", "Loading CYCLIC\n11.0\n"));
    EXPECT_EQ(r.value, 170) << r.messages;
    EXPECT_NE(r.report.find("**** Input Data Error No. 70 ****"), std::string::npos);
    const RunResult ok = run_input(one_layer_input(SoilType::Loess, "100.0, 1000.0", "100.0, 1000.0", "Loading CYCLIC\n10.1\n"));
    EXPECT_LT(ok.value, 100) << ok.messages;
}

// Sand over stiff clay without free water, 10 ft of sand: the chapter gives the
// clay's equivalent top depth, 94.819 in = 7.9016 ft (hand-worked in the
// layering-correction test; 62.4 pcf there is 0.0361 pci, here 69.12 pcf = 0.04 pci).
TEST(SoilModelRuns, LayeringCorrectionChapterOfSandOverClay) {
    const std::string input =
        "QORELP10\nTITLE\nSand over clay\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
        "UseLayeringCorrection YES\nUseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n100\n"
        "IterationsLimit\n100\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\n"
        "END OPTIONS\nSECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n"
        "SOIL LAYERS\n2\n6, 0.0, 10.0\n69.12, 35.0, 90.0\n69.12, 35.0, 90.0\n4, 10.0, 50.0\n69.12, 1440.0, 0.0\n"
        "69.12, 1440.0, 0.0\nLOADING\n1\n1, 1, 10000.0, 0.0, 0.0, 1\nEND\n";
    const RunResult r = run_input(input);
    EXPECT_LT(r.value, 100) << r.messages;
    EXPECT_NE(r.report.find("Layering Correction Equivalent Depths of Soil & Rock Layers"), std::string::npos);
    // F1 of the sand = F0 of the clay = 95061.5 lb; the clay's equivalent top
    // 94.8188 in / 12 = 7.9016 ft
    EXPECT_TRUE(has_line(r.report, "  1          0.00        0.00      N.A.        No            0.00      95062."));
    EXPECT_TRUE(has_line(r.report, "  2       10.0000      7.9016      No          No          95062.      N.A.  "));
}

// A lower layer entered with a gap above it (10 to 12 ft) starts at the
// bottom of the layer above; its own top values hold from there. Printed at
// 10.5 ft, in the gap: the subgrade modulus is not extrapolated below zero
// (100 pci at the top, 4900 at 60 ft: 148 pci, not -50) and the user curve
// gives resistance (not zero); printed at the entered top of 12 ft, soft clay
// finds its strength (520 psf) instead of an interface it cannot place.
TEST(SoilModelRuns, LowerLayerEnteredBelowAGapStartsAtItsContiguousTop) {
    struct Case {
        const char* name;
        const char* layer2;  // type, entered top and bottom, then the two property lines
        const char* depth;   // printed depth (ft)
        const char* report_line;
        const char* plot_text;
    };
    const Case cases[] = {
        {"elastic subgrade", "16, 12.0, 60.0\n60.0, 100.0\n60.0, 4900.0\n", "10.5",
         "Elastic subgrade modulus                               =      148.000 pci", "Line 8(17): y(in), p(lb/in), for elastic subgrade"},
        {"user p-y", "17, 12.0, 60.0\n60.0, 3\n0.0, 0.0\n0.5, 500.0\n2.0, 1000.0\n60.0, 3\n0.0, 0.0\n0.5, 500.0\n2.0, 1000.0\n",
         "10.5", "Depth of p-y curve below pile head                     =       10.500 ft",
         "  2.4000000E+00  1.0000000E+03"},
        {"soft clay", "1, 12.0, 60.0\n55.0, 500.0, 0.01\n55.0, 1000.0, 0.01\n", "12.0",
         "Undrained cohesion                                     =      520.000 psf", "Line 8(17): y(in), p(lb/in), for soft clay"},
        // entered from 5 ft, above the bottom of layer 1: it starts at 10 ft, and
        // 5 ft lies in layer 1 (500 psf), not at an interface that cannot be placed
        {"soft clay entered above the bottom of the layer before", "1, 5.0, 60.0\n55.0, 700.0, 0.01\n55.0, 1000.0, 0.01\n", "5.0",
         "Undrained cohesion                                     =      500.000 psf", "Line 8(17): y(in), p(lb/in), for soft clay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input =
            "QORELP10\nTITLE\nLayers with a gap\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
            "UseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
            "MaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\nPrintPYCurves YES\n"
            "END OPTIONS\nSECTIONS\n1\n1\n11\n60.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n"
            "SOIL LAYERS\n2\n1, 0.0, 10.0\n55.0, 500.0, 0.01\n55.0, 500.0, 0.01\n" +
            std::string(c.layer2) + "LOADING\n1\n1, 1, 10000.0, 0.0, 0.0, 1\nDEPTHS OF PRINTED P-Y CURVES\n1\n1, " +
            c.depth + "\nEND\n";
        const RunResult r = run_input(input);
        EXPECT_LT(r.value, 100) << r.messages;
        EXPECT_TRUE(has_line(r.report, c.report_line)) << r.report;
        EXPECT_NE(r.plot.find(c.plot_text), std::string::npos) << r.plot;
        EXPECT_EQ(r.report.find("-"  "50.000 pci"), std::string::npos);
    }
}

// Cemented silt from the ground surface: at the surface node the initial line
// has no slope (kx = k z = 0) and no ultimate resistance (Pu = 0), while the
// cohesive resistance Pm = 3 c b is not zero. The curve there is the parabola
// to Pm (type 1) whatever tiny slope or batter the input gives; a level pile
// and the same pile with a batter or ground slope of 1e-6 degree have the
// same head deflection.
TEST(SoilModelRuns, CementedSiltAtTheSurfaceKeepsItsCurveUnderATinySlope) {
    const std::string elastic = "1\n1\n11\n60.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n";
    // 36-in shaft, f'c 4000 psi, 12 No. 9 bars with 3 in cover
    const std::string shaft =
        "1\n1\n1\n60.0\n0.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
        "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n"
        "60000.0\n29000000.0\n12\n1\n0\n1.128\n1.0\n3.0\n0.0\nUnconfined Section\n";
    auto input = [](const std::string& section, const char* slope, const char* batter) {
        std::string s = "QORELP10\nTITLE\nCemented silt at the surface\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
                        "UseLRFD NO\nUseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n100\n"
                        "IterationsLimit\n200\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.0000001\n"
                        "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n" +
                        section +
                        "SOIL LAYERS\n1\n15, 0.0, 60.0\n62.4, 1000.0, 30.0, 0.0, 0.0\n62.4, 1200.0, 32.0, 0.0, 0.0\n";
        if (slope) s += std::string("PILE BATTER AND SLOPE\n") + slope + "\n" + batter + "\n";
        return s + "LOADING\n1\n1, 1, 20000.0, 0.0, 0.0, 1\nEND\n";
    };
    struct Pair {
        const char* name;
        const std::string* section;
        const char* slope;   // degrees
        const char* batter;  // degrees
    };
    const Pair pairs[] = {
        {"elastic pile, batter", &elastic, "0.0", "0.000001"},
        {"elastic pile, ground slope", &elastic, "0.000001", "0.0"},
        {"elastic pile, batter the other way", &elastic, "0.0", "-0.000001"},
        {"drilled shaft, batter", &shaft, "0.0", "0.000001"},
        {"drilled shaft, ground slope", &shaft, "-0.000001", "0.0"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        const RunResult level = run_input(input(*p.section, nullptr, nullptr));
        ASSERT_EQ(level.value, 0) << level.messages;
        const double y_level = model().results.LoadCase_Ytop(1);
        const RunResult tilted = run_input(input(*p.section, p.slope, p.batter));
        ASSERT_EQ(tilted.value, 0) << tilted.messages;
        const double y_tilted = model().results.LoadCase_Ytop(1);
        EXPECT_NEAR(y_tilted, y_level, 1e-6 * std::fabs(y_level));
    }
}

// Cemented silt (c = 500 psf, phi = 60 deg) under an elastic pile on sloping
// ground, a curve printed at 5 ft (1.5 m). The cohesive part takes the clays'
// sloping-ground factor, infinite at an effective slope of 45 degrees and
// negative beyond: there the run stops with Input Data Error No. 37, as the
// clays do, in either direction; below 45 degrees it runs, and no printed Pu,c
// is negative.
TEST(SoilModelRuns, CementedSiltStopsOnSlopesOf45DegreesOrMore) {
    auto input = [](bool si, const char* slope, const char* batter) {
        const std::string units = si ? "Units SI\n" : "Units USCS\n";
        const std::string controls = si ? "MaxDeflectionLimit\n2.5\nConvergenceTolerance\n0.0000025\n"
                                        : "MaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\n";
        // 24-in (610-mm) elastic pile, 60 ft (18.3 m)
        const std::string section = si ? "1\n1\n11\n18.3\n2\n200000000.0\n610.0\n610.0\n23813.0\n23813.0\n"
                                         "1061100000.0\n1061100000.0\n"
                                       : "1\n1\n11\n60.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n";
        const std::string silt = si ? "15, 0.0, 18.3\n9.43, 23.94, 60.0, 0.0, 0.0\n9.43, 23.94, 60.0, 0.0, 0.0\n"
                                    : "15, 0.0, 60.0\n60.0, 500.0, 60.0, 0.0, 0.0\n60.0, 500.0, 60.0, 0.0, 0.0\n";
        return "QORELP10\nTITLE\nCemented silt on sloping ground\n\n\n\n\nOPTIONS\n" + units +
               "ComputeEIOnly NO\nUseLRFD NO\nUseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n100\n"
               "IterationsLimit\n100\n" +
               controls + "PrintSummaryOnly YES\nPrintPYCurves YES\nEND OPTIONS\nSECTIONS\n" + section +
               "SOIL LAYERS\n1\n" + silt + "PILE BATTER AND SLOPE\n" + slope + "\n" + batter + "\nLOADING\n1\n1, 1, " +
               (si ? "44.5" : "10000.0") + ", 0.0, 0.0, 1\nDEPTHS OF PRINTED P-Y CURVES\n1\n1, " + (si ? "1.5" : "5.0") +
               "\nEND\n";
    };
    struct Case {
        const char* name;
        bool si;
        const char* slope;   // ground slope (degrees)
        const char* batter;  // pile batter (degrees)
        int value;
        const char* text;  // a line the report holds
    };
    const Case cases[] = {
        // before: "Pu,c = -2107.740 lb/in" for the curve of positive deflection,
        // the pile pushed uphill (f = cos 50 / sqrt 2 / cos 95 = -5.215)
        {"uphill, -50 degrees", false, "-50.0", "0.0", 137,
         "Problem:  The effective slope angle (ground slope minus pile batter) is -50.000 degrees; p-y curves on "
         "sloping ground need less than 45 degrees."},
        {"downhill, 50 degrees", false, "50.0", "0.0", 137, "**** Input Data Error No. 37 ****"},
        {"at 45 degrees", false, "45.0", "0.0", 137, "**** Input Data Error No. 37 ****"},
        {"at -45 degrees", false, "-45.0", "0.0", 137, "**** Input Data Error No. 37 ****"},
        {"ground slope -20 and batter 30 degrees", false, "-20.0", "30.0", 137,
         "Problem:  The effective slope angle (ground slope minus pile batter) is -50.000 degrees; p-y curves on "
         "sloping ground need less than 45 degrees."},
        // f = cos 44.9 / sqrt 2 / cos 89.9 = 287: Pu,c = 9 c b = 9 (3.47222) 24
        {"just below 45 degrees uphill", false, "-44.9", "0.0", 0,
         "Pu,c                                                   =      750.000 lb/in"},
        {"just below 45 degrees downhill", false, "44.9", "0.0", 0,
         "Pu,c                                                   =      750.000 lb/in"},
        {"SI, uphill, -50 degrees", true, "-50.0", "0.0", 137, "**** Input Data Error No. 37 ****"},
        {"SI, downhill, 45 degrees", true, "45.0", "0.0", 137, "**** Input Data Error No. 37 ****"},
        // Pu,c = 9 c b = 9 (23.94) 0.61
        {"SI, just below 45 degrees", true, "-44.9", "0.0", 0,
         "Pu,c                                                   =      131.431 kN/m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r = run_input(input(c.si, c.slope, c.batter));
        EXPECT_EQ(r.value, c.value) << r.messages;
        EXPECT_TRUE(has_line(r.report, c.text)) << r.report;
        for (std::size_t at = r.report.find("\nPu,c "); at != std::string::npos; at = r.report.find("\nPu,c ", at + 1)) {
            const std::string line = r.report.substr(at + 1, r.report.find('\n', at + 1) - at - 1);
            EXPECT_GE(std::stod(line.substr(line.find('=') + 1)), 0.0) << line;
        }
    }
}

// The SI pile of examples/sand_over_stiff_clay_si.qin (a 610 x 12.7 mm steel
// pipe, 15 m) in one layer of soil type `type` to 21 m with the property line
// `line`, battered 10 degrees, under 89 kN of shear and 222.4 kN of axial load,
// in `increments` increments.
std::string battered_si_pile(SoilType type, const std::string& line, int increments) {
    return "QORELP10\nTITLE\nA battered pile in liquefied sand\n\n\n\n\nOPTIONS\nUnits SI\nComputeEIOnly NO\n"
           "UseLRFD NO\nUseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n" +
           std::to_string(increments) +
           "\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\nConvergenceTolerance\n0.0000025\n"
           "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n4\n15.0\n1500.0\n610.0\n12.7\n248000.0\n200000000.0\n"
           "SOIL LAYERS\n1\n" + std::to_string(code_of(type)) + ", 0.0, 21.0\n" + line + "\n" + line +
           "\nPILE BATTER AND SLOPE\n0.0\n10.0\nLOADING\n1\n1, 1, 89.0, 0.0, 222.4, 1\nEND\n";
}

// A liquefied layer gives its nodes no modulus at rest, so the first pass of a
// case keeps the starting modulus there and the curves take over from the
// second: the pile answers at every number of increments, alike within the
// discretisation (no longer a first pass without soil under the axial load,
// whose recovery before the deflection limit was tested turned on the count).
// Each run returns -354 alone: the layer reaches below 6 m.
TEST(SoilModelRuns, ABatteredPileInLiquefiedSandUnderAxialLoadAnswersAtEveryNodeCount) {
    struct Case {
        SoilType type;
        const char* line;
    };
    const Case cases[] = {{SoilType::LiquefiedSand, "9.0"}, {SoilType::HybridLiquefiedSand, "9.0, 10, 0, 0"}};
    for (const Case& c : cases) {
        const RunResult finest = run_input(battered_si_pile(c.type, c.line, 300));
        ASSERT_EQ(finest.value, -354) << finest.report;
        const double y300 = model().results.LoadCase_Ytop(1);
        for (int n : {40, 50, 57, 60, 64, 80, 100, 113, 200}) {
            SCOPED_TRACE(std::string(soil_type_code(c.type)) + ", " + std::to_string(n) + " increments");
            const RunResult r = run_input(battered_si_pile(c.type, c.line, n));
            EXPECT_EQ(r.value, -354) << r.report;
            EXPECT_NEAR(model().results.LoadCase_Ytop(1), y300, 1e-3 * y300);
        }
    }
}

// The 40-ft elastic pipe under 5 kips of shear in liquefied sand to 12 ft, a
// 0.5-ft weak rock layer and soft clay, in `increments` increments.
std::string thin_rock_input(int increments) {
    return "QORELP10\nTITLE\nA thin rock layer\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
           "UseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n" +
           std::to_string(increments) +
           "\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\n"
           "END OPTIONS\nSECTIONS\n1\n1\n11\n40.0\n2\n29000000.0\n24.0\n24.0\n36.91\n36.91\n2549.3\n2549.3\n"
           "SOIL LAYERS\n3\n8, 0.0, 12.0\n60.0\n60.0\n10, 12.0, 12.5\n120.0, 300.0, 100000.0, 50.0, 0.0005\n"
           "120.0, 300.0, 100000.0, 50.0, 0.0005\n1, 12.5, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"
           "LOADING\n1\n1, 1, 5000.0, 0.0, 0.0, 1\nEND\n";
}

// A layer the pile crosses that holds no node stops the run with Runtime Error
// No. 29 and the increments that give it one (0.5 ft on 40 ft: 80), where the
// solution would otherwise be that of a soil without the rock (0.39 in at the
// head against 0.12 to 0.13 in). At 48 increments a node lies on the rock's
// bottom only, where the clay begins.
TEST(SoilModelRuns, AThinLayerWithoutANodeStopsTheRunAtEveryCountThatMissesIt) {
    struct Case {
        int increments;
        bool node_in_the_rock;
    };
    const Case cases[] = {{40, true}, {48, false}, {57, false}, {60, true}, {64, false},
                          {80, true}, {100, true}, {113, true}, {200, true}, {300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.increments) + " increments");
        const RunResult r = run_input(thin_rock_input(c.increments));
        if (!c.node_in_the_rock) {
            EXPECT_EQ(r.value, 229);
            EXPECT_NE(r.report.find("Problem:  The thickness of layer 2 was too thin to contain a nodal point."),
                      std::string::npos);
            EXPECT_NE(r.report.find("The current number of pile increments is " + std::to_string(c.increments) + "."),
                      std::string::npos);
            EXPECT_NE(r.report.find("needed to get at least one nodal point in the layer is 80."), std::string::npos);
            EXPECT_NE(r.report.find("The analysis ended due to runtime error No. 29."), std::string::npos);
            continue;
        }
        EXPECT_EQ(r.value, 0) << r.report;
        EXPECT_GT(model().results.LoadCase_Ytop(1), 0.11);
        EXPECT_LT(model().results.LoadCase_Ytop(1), 0.14);
    }
}

}  // namespace
}  // namespace qorel::testing
