// Timing of the moment-curvature analysis: one drilled shaft (36 in, twelve
// 1-sq.-in. bars, f'c 4 ksi) at 100 thrust levels from tension to 80 percent
// of its compression capacity, and the neutral-axis search of one point
// alone, with the heap allocations inside the search counted: there must be none.
#include <benchmark/benchmark.h>

#include <cmath>

#include "support/allocation_counter.hpp"
#include "core/codes.hpp"
#include "core/state.hpp"
#include "section/axial_capacities.hpp"
#include "section/bending_setup.hpp"
#include "section/moment_curvature.hpp"
#include "section/neutral_axis.hpp"

namespace {

using namespace qorel;

// The dimensions are in inches and the stresses in ksi, so with areas in square inches the forces
// of the section come out in kips, the unit named in set_up_shaft.
constexpr double kD = 36.0, kFc = 4.0, kFy = 60.0, kEs = 29000.0;
constexpr int kBars = 12, kLevels = 100;

// Fills the section data directly in the model, with no input file. The reset comes first because
// it would wipe whatever was set before it, and the three writers then go to memory so that no
// disk output is timed.
void set_up_shaft() {
    reset_model();
    report().to_memory();
    msg().to_memory();
    plot().to_memory();
    auto& m = model();
    m.units.IUNITS = static_cast<int>(UnitCode::USCustomary);
    m.counters.i_Section = 1;
    m.options.i_Analysis_Type = 3;
    m.options.b_PrintSummaryOnly = true;
    auto& cc = m.section_control;
    cc.i_Units_Section = static_cast<int>(UnitCode::USCustomary);
    cc.i_Section_Kind = static_cast<int>(SectionKind::i_Drilled_Shaft);
    cc.i_Section_Shape = 2;
    cc.i_Section_Class = static_cast<int>(SectionClass::ReinforcingBars);
    cc.i_Section_Material = static_cast<int>(SectionMaterial::Concrete);
    cc.i_Concrete_Model = static_cast<int>(ConcreteModel::Concrete);
    cc.i_Core_Concrete_Model = static_cast<int>(ConcreteModel::SteelSection);
    m.sections(1).i_Section_Type = i_Type_Drilled_Shaft;
    m.sections(1).SectionDiameter = kD;
    auto& w = m.work;
    w.rd_Sect_Depth = kD;
    w.rd_fc = kFc;
    w.rd_fy_Bar = kFy;
    w.rd_Es_Bar = kEs;
    w.c_Sect_Unit_Force = "kips    ";
    // Radius of the circle through the bar centres: half the depth, less 3 in of cover, less half
    // the bar diameter of 1.128 in, thus 18 - 3 - 0.564 = 14.436 in.
    const double R = kD / 2 - 3.0 - 0.564;
    w.NumBars = kBars;
    for (int i = 1; i <= kBars; ++i) {
        // Twelve bars stand 30 degrees apart, the first on the X axis; bar 4 is at 90 degrees,
        // with X practically 0 and Y = 14.436.
        const double a = 2 * Pi * (i - 1) / kBars;
        w.rd_Bar_X(i) = R * std::cos(a);
        w.rd_Bar_Y(i) = R * std::sin(a);
        w.rd_Bar_Diameter(i) = 1.128;
        w.rd_Bar_Area(i) = 1.0;
    }
    // Both capacities depend on the materials and bars set above, and the thrust levels below are
    // built from them, so this order must stay.
    Write_Axial_Structural_Capacities();
    Compute_Tensile_Capacity();
    const double Pn = w.rd_Nominal_Comp_Capacity, Tn = w.rd_Nominal_Tens_Capacity;
    cc.i_Num_Thrusts_Saved = kLevels;
    m.thrusts.i_Number_of_Thrusts = kLevels;
    // Level 1 is 0.9 Tn and level 100 is 0.8 Pn; the 98 levels between are evenly spaced, as 100
    // points make 99 steps.
    for (int t = 1; t <= kLevels; ++t) cc.AxialThrustSaved(t) = 0.9 * Tn + (0.8 * Pn - 0.9 * Tn) * (t - 1) / (kLevels - 1);
}

void BM_DrilledShaft100Thrusts(benchmark::State& state) {
    long long points = 0;
    for (auto _ : state) {
        // The model is rebuilt outside the timing, so each iteration analyses a fresh section
        // instead of one holding the results of the previous iteration.
        state.PauseTiming();
        set_up_shaft();
        state.ResumeTiming();
        int mode = 1;
        Compute_Moment_Curvature(mode);
        if (model().status.i_Run_Status != 0) state.SkipWithError("run status set");
        for (int t = 1; t <= kLevels; ++t) points += model().bending.curves.i_MPhi_Num_Points(t);
    }
    state.counters["points_per_run"] = benchmark::Counter(static_cast<double>(points) / state.iterations());
}
BENCHMARK(BM_DrilledShaft100Thrusts)->Unit(benchmark::kMillisecond);

void BM_NeutralAxisSearch(benchmark::State& state) {
    set_up_shaft();
    auto& m = model();
    double theta = 0.0;
    Initialize_EI_Vars(theta, m.section_control.i_Concrete_Model, m.section_control.i_Core_Concrete_Model);
    auto& cv = m.bending.curves;
    // Level 50 lies 49/99 of the way from the first thrust to the last. The curvature of 1e-4 per
    // inch gives a strain difference of 0.0036 over the 36 in depth.
    cv.i_MPhi_Thrust = 50;
    cv.i_MPhi_Point = 1;
    cv.MPhi_Curvature(1, 50) = 1e-4;
    int t = 50;
    long long allocs = 0;
    for (auto _ : state) {
        // The depth goes back to 18 in before each search; starting from the previous answer would
        // time a search that has little left to do.
        m.bending.state.rd_NA_Depth = kD / 2;
        const long long before = qorel::testing::allocations();
        Find_Neutral_Axis(t);
        Sum_Section_Moments(t);
        allocs += qorel::testing::allocations() - before;
    }
    // This is the total over the iterations, not an average, so even a single allocation shows.
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocs));
}
BENCHMARK(BM_NeutralAxisSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
