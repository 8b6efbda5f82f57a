// A sand or cemented silt whose friction angle is zero or negative where the
// pile crosses it stops the run with its input error at every number of
// increments, whether or not a node lies on the layer's top; one without
// friction only below the pile tip runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codes.hpp"
#include "support/run_fixture.hpp"
#include "support/unit_input.hpp"

namespace qorel::testing {
namespace {

using U = InputUnit;

// The property line of a layer of type `type` with friction angle `phi` (deg).
std::vector<InputValue> friction_line(SoilType type, double phi) {
    if (type == SoilType::CementedSilt)
        return {{U::Pcf, 62.4}, {U::Psf, 1000.0}, {U::Plain, phi}, {U::Plain, 0.0}, {U::Pci, 0.0}};
    return {{U::Pcf, 60.0}, {U::Plain, phi}, {U::Pci, 0.0}};
}

// A 24-in elastic pipe 40 ft long, battered `batter_deg`, in `increments`
// increments under 20 kips of shear: soft clay from the ground to `top_ft`
// over a layer of `type` to 80 ft, its friction angle `phi_top` at its top
// and `phi_bottom` at 80 ft.
std::string pipe_input(bool si, int increments, SoilType type, double top_ft, double phi_top, double phi_bottom,
                       double batter_deg = 0.0) {
    std::string s = "QORELP10\nTITLE\nFriction along the layers\n\n\n\n\nOPTIONS\n";
    s += si ? "Units SI\n" : "Units USCS\n";
    s += "ComputeEIOnly NO\nUseLRFD NO\nUseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n" +
         std::to_string(increments) + "\nIterationsLimit\n100\n";
    s += "MaxDeflectionLimit\n" + input_text(U::In, 10.0, si) + "\n";
    s += "ConvergenceTolerance\n" + input_text(U::In, 1e-5, si) + "\n";
    s += "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" + input_text(U::Ft, 40.0, si) + "\n2\n";
    s += input_line({{U::Psi, 29.0e6}}, si);
    for (const InputValue& v : std::vector<InputValue>{{U::Dim, 24.0}, {U::Dim, 24.0}, {U::Area, 36.91},
                                                       {U::Area, 36.91}, {U::Inertia, 2549.3}, {U::Inertia, 2549.3}})
        s += input_line({v}, si);
    const std::string top = input_text(U::Ft, top_ft, si);
    const std::string clay = input_line({{U::Pcf, 50.0}, {U::Psf, 600.0}, {U::Plain, 0.02}}, si);
    s += "SOIL LAYERS\n2\n1, 0.0, " + top + "\n" + clay + clay;
    s += std::to_string(code_of(type)) + ", " + top + ", " + input_text(U::Ft, 80.0, si) + "\n";
    s += input_line(friction_line(type, phi_top), si) + input_line(friction_line(type, phi_bottom), si);
    s += "PILE BATTER AND SLOPE\n0.0\n" + input_number(batter_deg) + "\n";
    return s + "LOADING\n1\n1, 1, " + input_text(U::Lb, 20000.0, si) + ", 0.0, 0.0, 1\nEND\n";
}

// 40 ft in 40, 64, 100, 128 or 200 increments puts a node on 10 ft, in 57 or
// 113 none; none lies on 10.01 ft.
const int kCounts[] = {40, 57, 64, 100, 113, 128, 200};

struct Case {
    const char* name;
    SoilType type;
    double phi_top, phi_bottom;  // deg, at 10 ft and at 80 ft
    int value;
    const char* block;  // the block's problem line
};

TEST(FrictionAlongLayers, ALayerWithoutFrictionWhereThePileCrossesItStopsAtEveryNodeCount) {
    const std::vector<Case> cases = {
        {"sand without friction at its top", SoilType::ReeseSand, 0.0, 35.0, 108,
         "Problem:  Zero was input for the friction angle for a sand when computing "},
        {"sand with a negative friction angle at its top", SoilType::ReeseSand, -1.0, 35.0, 108,
         "Problem:  Zero was input for the friction angle for a sand when computing "},
        {"cemented silt without friction at its top", SoilType::CementedSilt, 0.0, 35.0, 110,
         "Problem:  A negative or zero value was input for the friction angle for a silt."},
        // API sand lets a zero stand at its top, not a negative angle
        {"API sand with a negative friction angle at its top", SoilType::ApiSand, -0.01, 35.0, 101,
         "Problem:  A zero was input for the friction angle for sand."},
        {"API sand without friction", SoilType::ApiSand, 0.0, 0.0, 101,
         "Problem:  A zero was input for the friction angle for sand."},
    };
    for (const Case& c : cases) {
        for (bool si : {false, true}) {
            for (double top : {10.0, 10.01}) {
                for (int n : kCounts) {
                    SCOPED_TRACE(std::string(c.name) + (si ? ", SI" : ", US") + ", top " + std::to_string(top) +
                                 " ft, " + std::to_string(n) + " increments");
                    const RunResult r = run_input(pipe_input(si, n, c.type, top, c.phi_top, c.phi_bottom));
                    EXPECT_EQ(r.value, c.value);
                    EXPECT_NE(r.messages.find(c.block), std::string::npos) << r.messages;
                    // before any load case
                    EXPECT_EQ(r.messages.find("Computing lateral response"), std::string::npos);
                }
            }
        }
    }
}

TEST(FrictionAlongLayers, ABatteredPileStopsTheSameWay) {
    // Battered 10 degrees, the nodes lie every 40 cos(10 deg) / n ft in depth.
    for (bool si : {false, true}) {
        for (int n : kCounts) {
            SCOPED_TRACE(std::string(si ? "SI, " : "US, ") + std::to_string(n) + " increments");
            EXPECT_EQ(run_input(pipe_input(si, n, SoilType::ReeseSand, 10.0, 0.0, 35.0, 10.0)).value, 108);
            EXPECT_EQ(run_input(pipe_input(si, n, SoilType::CementedSilt, 10.01, 0.0, 35.0, 10.0)).value, 110);
        }
    }
}

TEST(FrictionAlongLayers, FrictionThatEndsBelowThePileTipOrAZeroAtAnApiSandTopRuns) {
    // 35 deg at 10 ft to 0 at 80 ft: 20 deg at the 40-ft tip. The API sand's
    // zero stands at its top only.
    const std::vector<Case> cases = {
        {"sand", SoilType::ReeseSand, 35.0, 0.0, 0, ""},
        {"cemented silt", SoilType::CementedSilt, 35.0, 0.0, 0, ""},
        {"API sand", SoilType::ApiSand, 35.0, 0.0, 0, ""},
        {"API sand without friction at its top", SoilType::ApiSand, 0.0, 35.0, 0, ""},
    };
    for (const Case& c : cases) {
        for (int n : {57, 100}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(n) + " increments");
            const RunResult r = run_input(pipe_input(false, n, c.type, 10.0, c.phi_top, c.phi_bottom));
            EXPECT_LE(r.value, 0) << r.messages;
            EXPECT_GE(r.value, -400) << r.messages;
            EXPECT_NE(r.report.find("The analysis ended normally."), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace qorel::testing
