// Timing of the lateral solver: one finite-difference pass at 500 increments,
// and one load case of 500 increments iterated to convergence on nonlinear
// soil moduli updated after every pass. The moduli follow a soft-clay-like
// law of this benchmark's own: p = 0.5 pu (y / y50)^(1/3) up to 8 y50, then pu,
// with pu from the wedge and flow-around mechanisms, Es = p / y.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "core/state.hpp"
#include "engine/solver_pass.hpp"

namespace {

using namespace qorel;

constexpr int kIncrements = 500;
constexpr double kLength = 1200.0;     // 100 ft pile (in)
constexpr double kWidth = 24.0;        // pipe diameter (in)
constexpr double kEI = 7.39297e10;     // 24-in pipe, 0.5-in wall (lb-in2)
constexpr double kCohesion = 2.78;     // 400 psf (psi)
constexpr double kUnitWeight = 0.0289; // 50 pcf effective (pci)
constexpr double kEpsilon50 = 0.02;
constexpr double kTolerance = 1e-5;    // in

void set_up_pile(double shear) {
    auto& m = model();
    m.io.report.to_memory();
    m.io.msg.to_memory();
    m.pile.PileLength = kLength;
    m.pile.i_Number_of_Increments = kIncrements;
    m.grid.i_Number_of_Nodes = kIncrements + 1;
    m.grid.rd_Increment_Length = kLength / kIncrements;
    for (int i = 1; i <= kIncrements + 1; ++i) {
        m.grid.XNode(i) = (i - 1) * m.grid.rd_Increment_Length;
        m.nodes.EIAtNode(i) = kEI;
        m.nodes.EsAtNode(i) = 50000.0;
        m.nodes.QAtNode(i) = 0.0;
        m.nodes.YAtNode(i) = 0.0;
    }
    m.head.i_Type_BC = 1;
    m.head.rd_Head_V = shear;
    m.head.rd_Head_M = 0.0;
    m.head.rd_Axial_Load = 0.0;
    m.head.rd_Tip_Shear = 0.0;
}

// Secant moduli of every node from its deflection.
void update_moduli() {
    auto& m = model();
    const double y50 = 2.5 * kEpsilon50 * kWidth;
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) {
        const double x = m.grid.XNode(i);
        // pu = min((3 + gamma' x / c + J x / b) c b, 9 c b), J = 0.5
        const double pu = std::min((3.0 + kUnitWeight * x / kCohesion + 0.5 * x / kWidth) * kCohesion * kWidth,
                                   9.0 * kCohesion * kWidth);
        const double y = std::max(std::fabs(m.nodes.YAtNode(i)), 1e-4 * y50);
        const double p = y >= 8.0 * y50 ? pu : 0.5 * pu * std::cbrt(y / y50);
        m.nodes.EsAtNode(i) = p / y;
    }
}

void BM_SolverPass(benchmark::State& state) {
    reset_model();
    set_up_pile(20000.0);
    int iteration = 1;
    for (auto _ : state) {
        Solve_Pile_Deflections(iteration);
        iteration = 2;
        benchmark::DoNotOptimize(model().solver.dYmax);
    }
    if (model().status.i_Run_Status != 0) state.SkipWithError("solver pass failed");
}
BENCHMARK(BM_SolverPass)->Unit(benchmark::kMicrosecond);

void BM_ConvergedCase(benchmark::State& state) {
    reset_model();
    int passes = 0;
    for (auto _ : state) {
        set_up_pile(20000.0);
        auto& s = model().solver;
        int it = 1;
        for (; it <= 500; ++it) {
            Solve_Pile_Deflections(it);
            if (std::fabs(s.dYmax) <= kTolerance && it > 5) break;
            update_moduli();
        }
        passes = it;
        benchmark::DoNotOptimize(model().nodes.YAtNode(1));
    }
    state.counters["passes"] = passes;
    state.counters["y_top_in"] = model().nodes.YAtNode(1);
    if (passes > 500 || model().status.i_Run_Status != 0) state.SkipWithError("case did not converge");
}
BENCHMARK(BM_ConvergedCase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
