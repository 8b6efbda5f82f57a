// What the two soft clay models (Matlock's criteria with the default J and with
// J from the profile) read at a node, in both unit systems: the strength at a
// node on a layer boundary is the mean of the two layers and is not judged
// against the usual range of soft clay, and the average effective unit weight
// is taken down to the vertical depth of the node on a battered pile, not to
// its depth along the pile axis.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "soil/soil_fixture.hpp"
#include "support/run_fixture.hpp"
#include "support/unit_input.hpp"

namespace qorel::testing {
namespace {

constexpr double kPi = 3.141592653589793;

// The property line of a soft clay layer of either model: g' (pcf), c (psf),
// e50 and, for the model with J, J.
std::string soft_clay_line(SoilType type, double g, double c, bool si) {
    std::vector<InputValue> v = {{InputUnit::Pcf, g}, {InputUnit::Psf, c}, {InputUnit::Plain, 0.01}};
    if (type == SoilType::SoftClayJ) v.push_back({InputUnit::Plain, 0.5});
    return input_line(v, si);
}

// A free-head elastic pipe (24 in, 2549.3 in^4) 40 ft long in 100 increments
// of 0.4 ft under 10 kips of shear, with the given layers, site section and
// depths of printed curves; the values are given in US customary units and
// written exactly converted in an SI run.
std::string pipe_run(bool si, const std::string& layers, const std::string& site, const std::string& depths) {
    auto v = [si](InputUnit u, double x) { return input_text(u, x, si); };
    return std::string("QORELP10\nTITLE\nSoft clay at a node\n\n\n\n\nOPTIONS\n") + (si ? "Units SI\n" : "Units USCS\n") +
           "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUseDistributedLoading NO\nUseSoilMovement NO\n"
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
           v(InputUnit::In, 10.0) + "\nConvergenceTolerance\n" + v(InputUnit::In, 0.00001) +
           "\nPrintSummaryOnly YES\nPrintPYCurves YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" + v(InputUnit::Ft, 40.0) + "\n2\n" +
           v(InputUnit::Psi, 29000000.0) + "\n" + v(InputUnit::Dim, 24.0) + "\n" + v(InputUnit::Dim, 24.0) + "\n" +
           v(InputUnit::Area, 36.91) + "\n" + v(InputUnit::Area, 36.91) + "\n" + v(InputUnit::Inertia, 2549.3) + "\n" +
           v(InputUnit::Inertia, 2549.3) + "\nSOIL LAYERS\n" + layers + site + "LOADING\n1\n1, 1, " + v(InputUnit::Lb, 10000.0) +
           ", 0.0, 0.0, 1\nDEPTHS OF PRINTED P-Y CURVES\n" + depths + "END\n";
}

// A layer line: code, top and bottom depth (ft).
std::string layer_line(SoilType type, double top, double bottom, bool si) {
    return std::to_string(code_of(type)) + ", " + input_text(InputUnit::Ft, top, si) + ", " +
           input_text(InputUnit::Ft, bottom, si) + "\n";
}

// The number printed on the first report line that starts with `label` and
// ends with the unit `unit`; NaN when there is none.
double printed_value(const std::string& report, const std::string& label, const std::string& unit) {
    std::size_t at = 0;
    while ((at = report.find("\n" + label, at)) != std::string::npos) {
        const std::size_t end = report.find('\n', at + 1);
        const std::string line = report.substr(at + 1, end - at - 1);
        at = end;
        if (line.size() < unit.size() || line.compare(line.size() - unit.size(), unit.size(), unit) != 0) continue;
        const std::size_t eq = line.find("= ");
        if (eq == std::string::npos) continue;
        return std::strtod(line.c_str() + eq + 2, nullptr);
    }
    return std::nan("");
}

// Stiff clay without free water (2000 psf, inside its usual range) over soft
// clay from 10 ft, a boundary on node 26. The node on the boundary belongs to
// the soft clay and takes the mean strength (2000 + c) / 2, above the 1250 psf
// (59.85 kPa) of soft clay's usual range when c is 1200 psf: the soft clay
// records no strength warning there, and a soft clay whose own strength is
// below the range records none at all. A soft clay of 1300 psf records the
// warning at its own nodes.
TEST(SoftClayNodeValues, StrengthAtALayerBoundaryIsNotJudgedAgainstTheUsualRange) {
    struct Row {
        SoilType type;
        bool si;
        double c;   // strength of the soft clay (psf)
        int value;  // what ZUV returns
    };
    const Row rows[] = {
        {SoilType::SoftClay, false, 1200.0, 0},   {SoilType::SoftClayJ, false, 1200.0, 0},
        {SoilType::SoftClay, true, 1200.0, 0},    {SoilType::SoftClayJ, true, 1200.0, 0},
        {SoilType::SoftClay, false, 1300.0, -3041}, {SoilType::SoftClayJ, false, 1300.0, -3041},
        {SoilType::SoftClay, true, 1300.0, -3042},  {SoilType::SoftClayJ, true, 1300.0, -3042},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.type == SoilType::SoftClay ? "SoftClay" : "SoftClyJ") + (r.si ? ", SI" : ", US") + ", c " +
                     std::to_string(static_cast<int>(r.c)) + " psf");
        const std::string stiff = input_line({{InputUnit::Pcf, 60.0}, {InputUnit::Psf, 2000.0}, {InputUnit::Plain, 0.0}}, r.si);
        const std::string soft = soft_clay_line(r.type, 50.0, r.c, r.si);
        const std::string layers = "2\n" + layer_line(SoilType::StiffClayNoFreeWater, 0.0, 10.0, r.si) + stiff + stiff +
                                   layer_line(r.type, 10.0, 60.0, r.si) + soft + soft;
        // the curve at the boundary (with one deeper) is the soft clay's at the node
        const std::string depths = "2\n1, " + input_text(InputUnit::Ft, 10.0, r.si) + "\n2, " + input_text(InputUnit::Ft, 20.0, r.si) + "\n";
        const RunResult run = run_input(pipe_run(r.si, layers, "", depths));
        EXPECT_EQ(run.value, r.value) << run.messages;
        const int code = static_cast<int>(r.si ? WarningCode::SoftClayStrengthSI : WarningCode::SoftClayStrengthUS);
        EXPECT_EQ(model().warnings.i_Warning_Count(code) > 0, r.value != 0);
        // the printed strength at the boundary: the mean of the two layers
        const double mean = input_value(InputUnit::Psf, (2000.0 + r.c) / 2.0, r.si);
        EXPECT_NEAR(printed_value(run.report, "Undrained cohesion", r.si ? "kPa" : "psf"), mean, 0.0005);
    }
}

// A pile battered 30 degrees in level ground, in one soft clay layer whose g'
// runs from 40 pcf at the ground surface to 100 pcf at 60 ft. The curve
// printed 20 ft below the pile head (vertically; 23.09 ft along the axis)
// averages g' from the surface down to 20 ft, where it is 60 pcf:
// (40 + 60) / 2 = 50 pcf. Down to 23.09 ft along the axis it would be 51.55 pcf.
TEST(SoftClayNodeValues, UnitWeightIsAveragedToTheVerticalDepthOfABatteredPile) {
    for (const SoilType type : {SoilType::SoftClay, SoilType::SoftClayJ})
        for (const bool si : {false, true}) {
            SCOPED_TRACE(std::string(type == SoilType::SoftClay ? "SoftClay" : "SoftClyJ") + (si ? ", SI" : ", US"));
            const std::string layers = "1\n" + layer_line(type, 0.0, 60.0, si) + soft_clay_line(type, 40.0, 500.0, si) +
                                       soft_clay_line(type, 100.0, 500.0, si);
            const std::string depths = "1\n1, " + input_text(InputUnit::Ft, 20.0, si) + "\n";
            const RunResult run = run_input(pipe_run(si, layers, "PILE BATTER AND SLOPE\n0.0\n30.0\n", depths));
            EXPECT_LT(run.value, 100) << run.messages;
            EXPECT_NE(run.report.find("Pile batter angle"), std::string::npos);
            const double g = printed_value(run.report, "Average effective unit weight", si ? "kN/m3" : "pcf");
            EXPECT_NEAR(g, input_value(InputUnit::Pcf, 50.0, si), 0.0005);
        }
}

// The same rule in the p-y pass, at a node of a battered pile: the ultimate
// resistance pu = c b (3 + g' X / c + J X / b) at the node's vertical depth X,
// with g' averaged down to X. US pile 24 in wide, 600 in along its axis in 100
// increments, battered 30 degrees (the ground sloping with it, so that no
// sloping-ground factor applies); c = 500 psf, g' from 0.02 pci at the surface
// to 0.05 pci at 600 in, J = 0.5. Node 21 lies 120 in along the axis, at
// X = 103.923 in: g' = 0.02 + 0.03 X / 1200 = 0.0225981 pci, Np = 3 + 0.67636
// + 2.16506 = 5.84143, pu = 486.786 lb/in, reached at 10 y50 = 6 in (with g'
// averaged along the axis instead, 0.023 pci and pu = 487.787 lb/in).
TEST(SoftClayNodeValues, UltimateResistanceOfABatteredPileTakesTheVerticalDepth) {
    for (const SoilType type : {SoilType::SoftClay, SoilType::SoftClayJ}) {
        SCOPED_TRACE(type == SoilType::SoftClay ? "SoftClay" : "SoftClyJ");
        soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
        auto& m = model();
        m.site.PileBatter = m.site.GroundSlope = 30.0 * kPi / 180.0;
        const int a = add_layer(type, 0.0, 600.0);
        set_profile(m.profile.Cohesion, a, 500.0 / 144.0, 500.0 / 144.0);
        set_profile(m.profile.EffUnitWeight, a, 0.02, 0.05);
        set_profile(m.profile.Epsilon50, a, 0.01, 0.01);
        set_profile(m.profile.JFactor, a, 0.5, 0.5);
        const double X = 120.0 * std::cos(30.0 * kPi / 180.0);
        ASSERT_NEAR(m.grid.XNodeVertical(21), X, 1e-9);
        const double c = 500.0 / 144.0;
        const double g = 0.02 + 0.03 * X / 1200.0;
        const double pu = c * 24.0 * (3.0 + g * X / c + 0.5 * X / 24.0);
        EXPECT_NEAR(p_at(21, 6.0), pu, pu * 1e-12);
        EXPECT_EQ(m.status.i_Run_Status, 0);
    }
}

}  // namespace
}  // namespace qorel::testing
