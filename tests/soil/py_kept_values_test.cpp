// The soil values and curves every p-y model keeps at a node between the
// passes of a case: for each soil code, a later pass gives exactly what a
// computation from scratch gives (moduli, soil-movement loads, the shared node
// record, the interface flag and the warnings), on flat and on sloping ground;
// and a rebuilt node grid, or a new case on a changed profile, is never served
// values kept for the old depths or the old soil.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "soil/py_dispatch.hpp"
#include "soil/soil_fixture.hpp"
#include "soil/solver_links.hpp"

namespace qorel::testing {
namespace {

// Profile values of layer a (US customary, as converted: psi, pci, in); f
// scales the property that sets the layer's resistance, so that f = 1.3 is a
// changed profile. Layer 1 lies above the usual range of its soil wherever
// the model warns of it, so every node of it records a warning per pass.
using SoilValues = void (*)(int a, double f);

void clay(int a, double f) {
    auto& s = model().profile;
    if (a == 1)
        set_profile(s.Cohesion, a, 60.0 * f, 62.0 * f);
    else
        set_profile(s.Cohesion, a, 10.0 * f, 20.0 * f);
    set_profile(s.EffUnitWeight, a, 0.035, 0.036);
}

void soft_clay(int a, double f) {
    auto& s = model().profile;
    if (a == 1)
        set_profile(s.Cohesion, a, 9.0 * f, 9.7 * f);
    else
        set_profile(s.Cohesion, a, 2.0 * f, 6.0 * f);
    set_profile(s.EffUnitWeight, a, 0.032, 0.035);
    set_profile(s.Epsilon50, a, 0.01, 0.02);
    set_profile(s.JFactor, a, 0.25, 0.5);
}

void stiff_clay_free_water(int a, double f) {
    clay(a, f);
    set_profile(model().profile.Epsilon50, a, 0.005, 0.005);
    model().layers.kpyTop(a) = 500.0;
    model().layers.kpyBottom(a) = 1000.0;
}

// eps50 from the strength; k by default in layer 1, from the input below
void stiff_clay_no_free_water(int a, double f) {
    clay(a, f);
    model().layers.kpyTop(a) = a == 1 ? 0.0 : 300.0;
    model().layers.kpyBottom(a) = a == 1 ? 0.0 : 600.0;
}

void sand(int a, double f) {
    auto& s = model().profile;
    if (a == 1)
        set_profile(s.FrictionAngle, a, 50.0, 50.0);
    else
        set_profile(s.FrictionAngle, a, 30.0 * f, 33.0 * f);
    set_profile(s.EffUnitWeight, a, 0.036, 0.037);
    model().layers.kpyTop(a) = a == 1 ? 90.0 : 0.0;
    model().layers.kpyBottom(a) = a == 1 ? 90.0 : 0.0;
}

void liquefied_sand(int a, double f) { set_profile(model().profile.EffUnitWeight, a, 0.035 * f, 0.036 * f); }

void hybrid_liquefied_sand(int a, double f) {
    auto& s = model().profile;
    set_profile(s.EffUnitWeight, a, 0.035, 0.036);
    set_profile(s.SPT_N, a, 8.0 * f, 12.0 * f);
}

void weak_rock(int a, double f) {
    auto& s = model().profile;
    if (a == 1)
        set_profile(s.Cohesion, a, 1000.0 * f, 1000.0 * f);
    else
        set_profile(s.Cohesion, a, 300.0 * f, 400.0 * f);
    set_profile(s.EffUnitWeight, a, 0.07, 0.07);
    set_profile(s.RQD, a, 50.0, 60.0);
    set_profile(s.krm, a, a == 1 ? 0.001 : 0.0005, a == 1 ? 0.001 : 0.0005);
    model().layers.kpyTop(a) = 100000.0;
    model().layers.kpyBottom(a) = 100000.0;
}

void vuggy_limestone(int a, double f) {
    auto& s = model().profile;
    set_profile(s.Cohesion, a, (a == 1 ? 6000.0 : 2000.0) * f, (a == 1 ? 6000.0 : 2200.0) * f);
    set_profile(s.EffUnitWeight, a, 0.075, 0.075);
}

void piedmont(int a, double f) {
    auto& s = model().profile;
    s.i_FieldTestType(2 * a - 1) = s.i_FieldTestType(2 * a) = 1;
    set_profile(s.SPT_N, a, 20.0 * f, 30.0 * f);
    set_profile(s.EffUnitWeight, a, 0.07, 0.07);
}

// granite-like rock; Ei / qu = 400 is outside the usual range (a warning)
void massive_rock(int a, double f) {
    auto& s = model().profile;
    set_profile(s.qu_MassiveRock, a, 5000.0 * f, 6000.0 * f);
    s.i_RockTypeCode(2 * a - 1) = s.i_RockTypeCode(2 * a) = 35;
    set_profile(s.HoekBrown_mi, a, 32.0, 32.0);
    set_profile(s.PoissonRatio, a, 0.25, 0.25);
    set_profile(s.GSI, a, 60.0, 60.0);
    set_profile(s.IntactRockModulus, a, 2.0e6, 2.4e6);
    set_profile(s.EffUnitWeight, a, 0.087, 0.087);
}

void loess(int a, double f) {
    auto& s = model().profile;
    set_profile(s.ConeTip_qc, a, 1000.0 * f, 1500.0 * f);
    set_profile(s.EffUnitWeight, a, 0.058, 0.058);
}

void cemented_silt(int a, double f) {
    auto& s = model().profile;
    set_profile(s.Cohesion, a, 7.0 * f, 10.0 * f);
    set_profile(s.FrictionAngle, a, 30.0, 32.0);
    set_profile(s.EffUnitWeight, a, 0.036, 0.036);
}

void elastic_subgrade(int a, double f) {
    auto& s = model().profile;
    set_profile(s.SubgradeModulus, a, 100.0 * f, 500.0 * f);
    set_profile(s.EffUnitWeight, a, 0.035, 0.035);
}

// three points at both profile points of the layer: (0, 0), (0.5, 500 f), (2, 1000 f)
void user_curves(int a, double f) {
    auto& m = model();
    auto& c = m.user_py;
    for (int p : {2 * a - 1, 2 * a}) {
        c.UserPY_p(p, 0) = p == 2 * a - 1 ? m.layers.XLayerTop(a) : m.layers.XLayerBottom(a);
        c.i_Num_UserPY_Points(p) = 3;
        c.UserPY_y(p, 1) = 0.0;
        c.UserPY_p(p, 1) = 0.0;
        c.UserPY_y(p, 2) = 0.5;
        c.UserPY_p(p, 2) = 500.0 * f;
        c.UserPY_y(p, 3) = 2.0;
        c.UserPY_p(p, 3) = 1000.0 * f;
    }
    set_profile(m.profile.EffUnitWeight, a, 0.035, 0.035);
}

struct SoilCase {
    const char* code;
    int type;
    SoilValues values;
};

const SoilCase kSoils[] = {
    {"SoftClay", 1, soft_clay},          {"SoftClyJ", 2, soft_clay},
    {"StfClyBW", 3, stiff_clay_free_water}, {"StfClyAW", 4, stiff_clay_no_free_water},
    {"StfClyAK", 5, stiff_clay_no_free_water}, {"Sand", 6, sand},
    {"API Sand", 7, sand},               {"Liq Sand", 8, liquefied_sand},
    {"HyLiqSnd", 9, hybrid_liquefied_sand}, {"WeakRock", 10, weak_rock},
    {"Vuggy LS", 11, vuggy_limestone},   {"Piedmont", 12, piedmont},
    {"MassRock", 13, massive_rock},      {"KS Loess", 14, loess},
    {"Cem Silt", 15, cemented_silt},     {"Elast SG", 16, elastic_subgrade},
    {"User p-y", 17, user_curves},
};

// Two layers of the soil on a pile 24 in wide at the head and 18 in at the
// tip, 600 in long in 100 increments; the lower layer has an equivalent top
// depth, and the soil moves past the pile.
void two_layers(const SoilCase& k, double slope) {
    soil_model(UnitCode::USCustomary, 24.0, 600.0, 100);
    auto& m = model();
    m.section_table.SectionWidth(2) = 18.0;
    m.site.GroundSlope = slope;
    m.site.SlopeMinusBatter = slope;
    m.options.b_UseSoilMovement_ONE = true;
    const int upper = add_layer(k.type, 0.0, 123.0);
    const int lower = add_layer(k.type, 123.0, 600.0);
    m.layering.XLayerTop_Eq_bgs(lower) = 100.0;
    k.values(upper, 1.0);
    k.values(lower, 1.0);
}

// Deflections of both signs, some below the small-deflection thresholds,
// differing by pass; the soil moves at every fifth node.
void set_deflections(int pass) {
    auto& m = model();
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) {
        m.nodes.YAtNode(i) = (i % 7 == 0 ? 1e-9 : 0.8 * std::cos(0.05 * i + pass)) / (1.0 + 0.01 * i);
        m.nodes.SoilMovementAtNode(i) = i % 5 == 0 ? 0.05 * pass : 0.0;
        m.nodes.Q2AtNode(i) = 0.0;
    }
}

int warnings_recorded() {
    const auto& w = model().warnings;
    int n = 0;
    for (int c = 1; c <= kMaxWarningCode; ++c) n += w.i_Warning_Count(c);
    return n;
}

struct PassResult {
    std::vector<double> Es, Q;
    PyNodeValues node;
    bool at_node = false;
    int warnings = 0;
};

// One SOLVE pass over all layers: `iteration` 1 starts a case, every node at
// the starting modulus and its own distributed load (which the liquefied
// sands keep in that pass). The
// shared node record and the interface flag start from values no model leaves,
// as after other work between the passes.
PassResult pass(int iteration) {
    auto& m = model();
    if (iteration == 1) {
        m.nodes.EsAtNode.fill(50000.0);
        for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) m.nodes.QAtNode(i) = m.nodes.Q2AtNode(i);
    }
    m.py_node = PyNodeValues{-1.0, -1.0, -1.0, -1.0, -1.0};
    m.profile.b_AtNode = true;
    const int before = warnings_recorded();
    Compute_py_All_Layers(iteration);
    PassResult r;
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) {
        r.Es.push_back(m.nodes.EsAtNode(i));
        r.Q.push_back(m.nodes.QAtNode(i));
    }
    r.node = m.py_node;
    r.at_node = m.profile.b_AtNode;
    r.warnings = warnings_recorded() - before;
    return r;
}

// The changes a test makes to the model after setting it up.
using Changes = void (*)(const SoilCase& k);
void no_change(const SoilCase&) {}
void finer_grid(const SoilCase&) {
    model().pile.i_Number_of_Increments = 80;
    py_rebuild_node_grid();
}
void stronger_soil(const SoilCase& k) {
    k.values(1, 1.3);
    k.values(2, 1.3);
}

// Pass `iteration` at the deflections of pass `p`, computed from scratch in a
// model set up anew with the same changes: nothing kept from an earlier pass.
PassResult fresh_pass(const SoilCase& k, double slope, Changes changes, int iteration, int p) {
    two_layers(k, slope);
    changes(k);
    set_deflections(p);
    return pass(iteration);
}

void expect_same(const PassResult& kept, const PassResult& fresh) {
    ASSERT_EQ(model().status.i_Run_Status, 0);
    ASSERT_EQ(kept.Es.size(), fresh.Es.size());
    for (std::size_t i = 0; i < fresh.Es.size(); ++i) {
        EXPECT_EQ(kept.Es[i], fresh.Es[i]) << "node " << i + 1;
        EXPECT_EQ(kept.Q[i], fresh.Q[i]) << "node " << i + 1;
    }
    EXPECT_EQ(kept.node.rd_py_Width, fresh.node.rd_py_Width);
    EXPECT_EQ(kept.node.rd_py_Cohesion, fresh.node.rd_py_Cohesion);
    EXPECT_EQ(kept.node.rd_py_Avg_Cohesion, fresh.node.rd_py_Avg_Cohesion);
    EXPECT_EQ(kept.node.rd_py_Avg_Unit_Weight, fresh.node.rd_py_Avg_Unit_Weight);
    EXPECT_EQ(kept.node.rd_py_J, fresh.node.rd_py_J);
    EXPECT_EQ(kept.at_node, fresh.at_node);
    EXPECT_EQ(kept.warnings, fresh.warnings);
}

TEST(PyKeptValues, LaterPassesGiveTheResultsOfAFreshComputation) {
    for (const SoilCase& k : kSoils) {
        for (double slope : {0.0, 0.2}) {
            SCOPED_TRACE(std::string(k.code) + (slope == 0.0 ? ", flat" : ", sloping"));
            std::vector<PassResult> later;
            two_layers(k, slope);
            set_deflections(1);
            pass(1);
            ASSERT_EQ(model().status.i_Run_Status, 0);
            for (int p = 2; p <= 3; ++p) {
                set_deflections(p);
                later.push_back(pass(p));
            }
            for (int p = 2; p <= 3; ++p) expect_same(later[p - 2], fresh_pass(k, slope, no_change, p, p));
        }
    }
}

TEST(PyKeptValues, ARebuiltGridOrANewCaseOnAChangedProfileIsNotServedOldValues) {
    for (const SoilCase& k : kSoils) {
        SCOPED_TRACE(k.code);
        two_layers(k, 0.0);
        set_deflections(1);
        pass(1);
        pass(2);
        ASSERT_EQ(model().status.i_Run_Status, 0);

        // 80 increments: other depths, other widths, other layer boundaries.
        finer_grid(k);
        set_deflections(3);
        const PassResult after_grid = pass(2);
        // Stronger soil at the same nodes: the next case starts afresh.
        pass(2);
        stronger_soil(k);
        const PassResult next_case = pass(1);

        expect_same(after_grid, fresh_pass(k, 0.0, finer_grid, 2, 3));
        const auto both = [](const SoilCase& c) {
            finer_grid(c);
            stronger_soil(c);
        };
        expect_same(next_case, fresh_pass(k, 0.0, both, 1, 3));
    }
}

// Massive rock takes its initial modulus from the pile's bending stiffness,
// which a pile of nonlinear sections changes after the first pass of a case.
TEST(PyKeptValues, MassiveRockFollowsTheBendingStiffnessOfThePass) {
    const SoilCase& rock = kSoils[12];
    const auto stiffness = [](double EI) {
        auto& m = model();
        for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) m.nodes.EIInitialAtNode(i) = EI;
    };
    two_layers(rock, 0.0);
    stiffness(7.4e10);
    set_deflections(1);
    pass(1);
    stiffness(5.0e10);
    set_deflections(2);
    const PassResult later = pass(2);
    two_layers(rock, 0.0);
    stiffness(5.0e10);
    set_deflections(2);
    expect_same(later, pass(2));
}

}  // namespace
}  // namespace qorel::testing
