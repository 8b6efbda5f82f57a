// Frozen soil at a layer boundary the pile crosses: the stop is decided from
// the layering, so the same pile stops for the same reason at every number of
// increments, whether or not a node or a printed depth lies on the boundary;
// a boundary at the pile tip lets the run go on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codes.hpp"
#include "support/run_fixture.hpp"
#include "support/unit_input.hpp"

namespace qorel::testing {
namespace {

using U = InputUnit;

// A soil layer: its code and the property line at its top and bottom ("Frz
// Soil" has none).
struct Layer {
    SoilType type;
    std::vector<InputValue> line;
};

const Layer kFrozen{SoilType::FrozenSoil, {}};
const Layer kSoftClay{SoilType::SoftClay, {{U::Pcf, 50.0}, {U::Psf, 600.0}, {U::Plain, 0.02}}};
const Layer kStiffClayK{SoilType::StiffClayNoFreeWaterK, {{U::Pcf, 60.0}, {U::Psf, 1500.0}, {U::Plain, 0.0}, {U::Pci, 0.0}}};
const Layer kWeakRock{SoilType::WeakRock,
                      {{U::Pcf, 125.0}, {U::Psi, 400.0}, {U::Psi, 50000.0}, {U::Plain, 40.0}, {U::Plain, 0.0005}}};
const Layer kVuggy{SoilType::VuggyLimestone, {{U::Pcf, 130.0}, {U::Psi, 2000.0}}};
const Layer kMassRock{SoilType::MassiveRock,
                      {{U::Pcf, 145.0}, {U::Psi, 5000.0}, {U::Plain, 35}, {U::Plain, 0.25}, {U::Plain, 60.0},
                       {U::Psi, 1.5e6}, {U::Psi, 0.0}}};
const Layer kSilt{SoilType::CementedSilt,
                  {{U::Pcf, 62.4}, {U::Psf, 1000.0}, {U::Plain, 30.0}, {U::Plain, 0.0}, {U::Pci, 0.0}}};
const Layer kSand{SoilType::ReeseSand, {{U::Pcf, 60.0}, {U::Plain, 34.0}, {U::Pci, 0.0}}};

// A 24-in elastic pipe `length_ft` long in `increments` increments under 20
// kips of shear, the upper layer from the ground to `boundary_ft`, the lower
// one to 80 ft; p-y curves printed at `printed_ft`, if any, the `options`
// lines and the sections `extra` added.
std::string pipe_input(bool si, int increments, double length_ft, const Layer& upper, const Layer& lower,
                       double boundary_ft, const std::vector<double>& printed_ft = {},
                       const std::string& options = "", const std::string& extra = "") {
    std::string s = "QORELP10\nTITLE\nFrozen soil at a boundary\n\n\n\n\nOPTIONS\n";
    s += si ? "Units SI\n" : "Units USCS\n";
    if (!printed_ft.empty()) s += "PrintPYCurves YES\n";
    s += options;
    s += "ComputeEIOnly NO\nUseLRFD NO\nUseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n" +
         std::to_string(increments) + "\nIterationsLimit\n100\n";
    s += "MaxDeflectionLimit\n" + input_text(U::In, 10.0, si) + "\n";
    s += "ConvergenceTolerance\n" + input_text(U::In, 1e-5, si) + "\n";
    s += "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" + input_text(U::Ft, length_ft, si) + "\n2\n";
    s += input_line({{U::Psi, 29.0e6}}, si);
    for (const InputValue& v : std::vector<InputValue>{{U::Dim, 24.0}, {U::Dim, 24.0}, {U::Area, 36.91}, {U::Area, 36.91},
                               {U::Inertia, 2549.3}, {U::Inertia, 2549.3}})
        s += input_line({v}, si);
    const std::string b = input_text(U::Ft, boundary_ft, si);
    s += "SOIL LAYERS\n2\n" + std::to_string(code_of(upper.type)) + ", 0.0, " + b + "\n";
    if (!upper.line.empty()) s += input_line(upper.line, si) + input_line(upper.line, si);
    s += std::to_string(code_of(lower.type)) + ", " + b + ", " + input_text(U::Ft, 80.0, si) + "\n";
    if (!lower.line.empty()) s += input_line(lower.line, si) + input_line(lower.line, si);
    s += "LOADING\n1\n1, 1, " + input_text(U::Lb, 20000.0, si) + ", 0.0, 0.0, 1\n";
    return s + printed_depths_section(printed_ft, si) + extra + "END\n";
}

// 40 ft in 100 increments puts a node every 0.4 ft, on 10 ft but not on
// 10.01 ft; 57 increments put none on either.
const int kCounts[] = {40, 57, 64, 100, 113, 128, 300};

TEST(FrozenSoilBoundaries, FrozenSoilOverALayerThatNeedsAStrengthStopsAtEveryNodeCount) {
    struct Case {
        const char* name;
        Layer lower;
        const char* below;  // the block's line naming the layer below
    };
    const std::vector<Case> cases = {
        {"soft clay", kSoftClay, " Soil type below        = 1 = SoftClay  "},
        {"stiff clay with k", kStiffClayK, " Soil type below        = 1 = StfClyAK  "},
        {"cemented silt", kSilt, " Soil type below        = 1 = Cem Silt  "},
        {"weak rock", kWeakRock, " Soil type below        = 3 = WeakRock  "},
        {"vuggy limestone", kVuggy, " Soil type below        = 3 = Vuggy LS  "},
        // massive rock's own strength search names the groups
        {"massive rock", kMassRock, " Soil type below        = 3"},
    };
    for (const Case& c : cases) {
        for (double boundary : {10.0, 10.01}) {
            for (int n : kCounts) {
                SCOPED_TRACE(std::string(c.name) + ", boundary " + std::to_string(boundary) + " ft, " +
                             std::to_string(n) + " increments");
                const RunResult r = run_input(pipe_input(false, n, 40.0, kFrozen, c.lower, boundary));
                EXPECT_EQ(r.value, 230);
                EXPECT_NE(r.report.find(" ***** Runtime Error No. 30 *****"), std::string::npos);
                EXPECT_NE(r.report.find("\n" + std::string(c.below) + "\n"), std::string::npos) << r.report;
                EXPECT_NE(r.report.find(boundary == 10.0 ? "= 120.00" : "= 120.12"), std::string::npos);
                EXPECT_NE(r.report.find("The analysis ended due to runtime error No. 30."), std::string::npos);
                // before any load case
                EXPECT_EQ(r.messages.find("Computing lateral response"), std::string::npos);
            }
        }
    }
}

TEST(FrozenSoilBoundaries, FrozenSoilFromTheSurfaceOverSandStopsAtEveryNodeCount) {
    // Frz Soil 0 to 12 ft over Sand, a 60-ft pile: a node lies on 12 ft at 40,
    // 100 and 300 increments, none at 57, 64, 113 and 128.
    for (bool si : {false, true}) {
        for (int n : kCounts) {
            SCOPED_TRACE(std::string(si ? "SI, " : "US, ") + std::to_string(n) + " increments");
            const RunResult r = run_input(pipe_input(si, n, 60.0, kFrozen, kSand, 12.0));
            EXPECT_EQ(r.value, 231);
            const std::string depth = si ? "Depth of layer top below pile head = 3.658 m\n"
                                         : "Depth of layer top below pile head = 12.000 ft\n";
            EXPECT_NE(r.report.find("**** Runtime Error No. 31 ****\n\n"
                                    "The computed value of soil modulus computed in Reese Sand is not-a-number at \n"
                                    "the top of soil layer 2. " + depth +
                                    "Soil layer above       = 1 = Frz Soil\n"
                                    "Soil layer below       = 2 = Sand\n"),
                      std::string::npos)
                << r.report;
            EXPECT_NE(r.report.find("The analysis ended due to runtime error No. 31."), std::string::npos);
        }
    }
}

TEST(FrozenSoilBoundaries, APrintedDepthOrASpecialAnalysisStopsTheSameWay) {
    const std::string stiffness = "FOUNDATION STIFFNESS\n0\n5\n1\n";
    for (int n : {57, 100}) {
        SCOPED_TRACE(std::to_string(n) + " increments");
        const RunResult plain = run_input(pipe_input(false, n, 40.0, kFrozen, kSoftClay, 10.01));
        const RunResult printed = run_input(pipe_input(false, n, 40.0, kFrozen, kSoftClay, 10.01, {10.01, 20.0}));
        const RunResult special = run_input(pipe_input(false, n, 40.0, kFrozen, kSoftClay, 10.01, {}, "ComputeKmatrix YES\n", stiffness));
        EXPECT_EQ(plain.value, 230);
        EXPECT_EQ(printed.value, 230);
        EXPECT_EQ(special.value, 230);
        // no curve is printed before the stop
        EXPECT_EQ(printed.report.find("p-y Curves Reported for Specified Depths"), std::string::npos);
    }
}

TEST(FrozenSoilBoundaries, ABoundaryAtThePileTipLetsTheRunGoOnInEitherOrder) {
    // The pile ends on the boundary: it crosses no boundary with frozen soil.
    struct Case {
        const char* name;
        Layer upper, lower;
    };
    const std::vector<Case> cases = {
        {"frozen soil over soft clay", kFrozen, kSoftClay}, {"soft clay over frozen soil", kSoftClay, kFrozen},
        {"frozen soil over weak rock", kFrozen, kWeakRock}, {"massive rock over frozen soil", kMassRock, kFrozen},
        {"frozen soil over massive rock", kFrozen, kMassRock}, {"frozen soil over sand", kFrozen, kSand},
    };
    for (const Case& c : cases) {
        for (int n : {57, 100}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(n) + " increments");
            const RunResult r = run_input(pipe_input(false, n, 40.0, c.upper, c.lower, 40.0));
            EXPECT_GE(r.value, -400) << r.report;
            EXPECT_LE(r.value, 0) << r.report;
            EXPECT_NE(r.report.find("The analysis ended normally."), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace qorel::testing
