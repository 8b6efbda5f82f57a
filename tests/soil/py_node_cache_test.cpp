// The values a p-y model keeps per node between the passes of a case: a later
// pass gives exactly the moduli, node values and warnings of a computation
// from scratch, and a rebuilt node grid or a new case is never served values
// kept for the old depths or the old soil.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "soil/py_dispatch.hpp"
#include "soil/soil_fixture.hpp"
#include "soil/solver_links.hpp"

namespace qorel::testing {
namespace {

// Two soft clay layers of different strength, the upper one above the
// strength warning (so every node of it records one per pass), on a pile
// whose width tapers from 24 in at the head to 18 in at the tip.
void two_clay_layers(double slope) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    auto& m = model();
    m.section_table.SectionWidth(2) = 18.0;
    m.site.GroundSlope = slope;
    m.site.SlopeMinusBatter = slope;
    const int upper = add_layer(SoilType::SoftClay, 0.0, 123.0);
    const int lower = add_layer(SoilType::SoftClay, 123.0, 600.0);
    auto& s = m.profile;
    set_profile(s.Cohesion, upper, 1300.0 / 144.0, 1400.0 / 144.0);
    set_profile(s.Cohesion, lower, 300.0 / 144.0, 900.0 / 144.0);
    for (int a : {upper, lower}) {
        set_profile(s.EffUnitWeight, a, 55.0 / 1728.0, 60.0 / 1728.0);
        set_profile(s.Epsilon50, a, 0.01, 0.02);
    }
}

// Deflections of both signs, some below 1e-5 y50, differing by pass.
void set_deflections(int pass) {
    auto& m = model();
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i)
        m.nodes.YAtNode(i) = (i % 7 == 0 ? 1e-9 : 0.8 * std::cos(0.05 * i + pass)) / (1.0 + 0.01 * i);
}

struct PassResult {
    std::vector<double> Es;
    double width = 0.0, cohesion = 0.0, unit_weight = 0.0;
    int warnings = 0;
};

// One SOLVE pass over all layers: `iteration` 1 starts a case.
PassResult pass(int iteration) {
    auto& m = model();
    const int before = m.warnings.i_Num_Warnings;
    Compute_py_All_Layers(iteration);
    PassResult r;
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) r.Es.push_back(m.nodes.EsAtNode(i));
    r.width = m.py_node.rd_py_Width;
    r.cohesion = m.py_node.rd_py_Cohesion;
    r.unit_weight = m.py_node.rd_py_Avg_Unit_Weight;
    r.warnings = m.warnings.i_Num_Warnings - before;
    return r;
}

void expect_same(const PassResult& later, const PassResult& fresh) {
    ASSERT_EQ(later.Es.size(), fresh.Es.size());
    for (std::size_t i = 0; i < fresh.Es.size(); ++i) EXPECT_EQ(later.Es[i], fresh.Es[i]) << "node " << i + 1;
    EXPECT_EQ(later.width, fresh.width);
    EXPECT_EQ(later.cohesion, fresh.cohesion);
    EXPECT_EQ(later.unit_weight, fresh.unit_weight);
    EXPECT_EQ(later.warnings, fresh.warnings);
    EXPECT_GT(fresh.warnings, 0);
}

TEST(PyNodeCache, LaterPassesGiveTheModuliOfAFreshComputation) {
    // Flat ground keeps whole curves; sloping ground only the soil values.
    for (double slope : {0.0, 0.2}) {
        SCOPED_TRACE(slope);
        two_clay_layers(slope);
        set_deflections(1);
        pass(1);
        set_deflections(2);
        const PassResult later = pass(2);
        model().py_cache.clear();
        const PassResult fresh = pass(2);
        expect_same(later, fresh);
    }
}

TEST(PyNodeCache, ARebuiltGridOrANewCaseIsNotServedOldValues) {
    two_clay_layers(0.0);
    set_deflections(1);
    pass(1);
    pass(2);

    // 80 increments: other depths, other widths, other layer boundaries.
    model().pile.i_Number_of_Increments = 80;
    py_rebuild_node_grid();
    set_deflections(3);
    const PassResult after_grid = pass(2);
    model().py_cache.clear();
    expect_same(after_grid, pass(2));

    // New soil at the same nodes: the next case starts afresh.
    pass(2);
    auto& s = model().profile;
    set_profile(s.Cohesion, 2, 400.0 / 144.0, 1000.0 / 144.0);
    set_profile(s.Epsilon50, 2, 0.005, 0.005);
    const PassResult next_case = pass(1);
    model().py_cache.clear();
    expect_same(next_case, pass(1));
}

// Loess (0 to 10 ft, qc 800 to 900 psi) over stiff clay without free water
// (10 to 60 ft) on a 24-in pile 60 ft long, with 0.5 cycles of loading in the
// options. The stiff clay raises the count to 1 when it is called, after the
// loess above it has read the count of that pass.
void loess_over_stiff_clay(bool cyclic) {
    soil_model(UnitCode::USCustomary, 24.0, 720.0, 100);
    auto& m = model();
    m.options.b_CyclicLoading = cyclic;
    m.options.rd_Number_of_Cycles = 0.5;
    const int loess = add_layer(SoilType::Loess, 0.0, 120.0);
    const int clay = add_layer(SoilType::StiffClayNoFreeWater, 120.0, 720.0);
    auto& s = m.profile;
    set_profile(s.EffUnitWeight, loess, 100.0 / 1728.0, 100.0 / 1728.0);
    set_profile(s.ConeTip_qc, loess, 800.0, 900.0);
    set_profile(s.EffUnitWeight, clay, 110.0 / 1728.0, 110.0 / 1728.0);
    set_profile(s.Cohesion, clay, 2000.0 / 144.0, 2500.0 / 144.0);
    set_profile(s.Epsilon50, clay, 0.005, 0.005);
}

// Each case: a first pass, then a second one at other deflections.
PassResult second_pass_of_a_case() {
    set_deflections(1);
    pass(1);
    set_deflections(2);
    return pass(2);
}

TEST(PyNodeCache, AValueKeptUnderAnotherNumberOfCyclesIsNotServed) {
    for (bool cyclic : {false, true}) {
        SCOPED_TRACE(cyclic ? "cyclic loading" : "static loading");
        loess_over_stiff_clay(cyclic);
        // Two identical cases give the same moduli from their second pass on.
        const PassResult first_case = second_pass_of_a_case();
        const PassResult second_case = second_pass_of_a_case();
        model().py_cache.clear();
        const PassResult fresh = pass(2);
        ASSERT_EQ(first_case.Es.size(), fresh.Es.size());
        for (std::size_t i = 0; i < fresh.Es.size(); ++i) {
            EXPECT_EQ(first_case.Es[i], fresh.Es[i]) << "first case, node " << i + 1;
            EXPECT_EQ(second_case.Es[i], fresh.Es[i]) << "second case, node " << i + 1;
        }
    }
}

}  // namespace
}  // namespace qorel::testing
