// Timing of the lateral solver: one finite-difference pass at 500 increments;
// one load case of 500 increments iterated to convergence as the load-case
// loop iterates it, the real solver pass alternating with the real p-y pass of
// the soft clay model over the layers (no heap allocation is allowed in it);
// and the whole load-case loop for that case, set-up, message lines, results
// chapter and plot records included.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/allocation_counter.hpp"
#include "support/pile_model.hpp"
#include "py_pass_timing.hpp"
#include "core/state.hpp"
#include "driver/run_driver.hpp"
#include "soil/py_dispatch.hpp"
#include "solver/load_case_loop.hpp"
#include "solver/solver_pass.hpp"

namespace {

using namespace qorel;

constexpr int kIncrements = 500;
constexpr double kLength = 1200.0;     // 100 ft pile (in)
constexpr double kEI = 7.39297e10;     // 24-in pipe, 0.5-in wall (lb-in2)
constexpr double kTolerance = 1e-5;    // in

void set_up_pile(double shear) {
    testing::uniform_pile_model(kLength, kIncrements, kEI, 50000.0);
    auto& m = model();
    m.head.i_Type_BC = 1;
    m.head.rd_Head_V = shear;
    m.head.rd_Head_M = 0.0;
    m.head.rd_Axial_Load = 0.0;
    m.head.rd_Tip_Shear = 0.0;
}

void BM_SolverPass(benchmark::State& state) {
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

// The pile of the solver pass in soft clay, 400 psf and 50 pcf effective
// throughout, eps50 0.02, under 20 kips at a free head: the input is run once
// through ZUV, which leaves the model with the pile, its soil and its node
// grid set up by the run.
const char kSoftClayInput[] =
    "QORELP10\nTITLE\nBenchmark pile in soft clay\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUseDistributedLoading NO\n"
    "UseSoilMovement NO\nNumberPileIncrements\n500\nIterationsLimit\n500\nMaxDeflectionLimit\n10.0\n"
    "ConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n100.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n"
    "SOIL LAYERS\n1\n1, 0.0, 100.0\n50.0, 400.0, 0.02\n50.0, 400.0, 0.02\n"
    "LOADING\n1\n1, 1, 20000.0, 0.0, 0.0, 1\nEND\n";

// False when the run did not end normally.
bool run_soft_clay_pile() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("qorel-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "input.qin") << kSoftClayInput;
    std::ofstream(dir / "NAMES.DAT") << (dir / "input.qin").string()
                                     << "\nout-report.txt\nout-plot.txt\nout-messages.txt\n";
    std::ofstream(dir / "M_vs_EI_report_names.txt");
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    reset_model();
    const int value = ZUV(10002, 1);
    fs::current_path(before);
    fs::remove_all(dir);
    report().to_memory();
    msg().to_memory();
    plot().to_memory();
    return value == 0;
}

// One case as the load-case loop iterates it, from the state its set-up
// leaves: deflections at rest, starting moduli, the first p-y pass; then
// solver pass and p-y pass until the change of deflection is within the
// tolerance.
void BM_ConvergedCase(benchmark::State& state) {
    if (!run_soft_clay_pile()) {
        state.SkipWithError("the soft clay run did not end normally");
        return;
    }
    auto& m = model();
    const int n = m.grid.i_Number_of_Nodes;
    const int layers = m.layers.i_Number_of_Layers;
    int passes = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = testing::allocations();
        m.nodes.YAtNode.fill(0.0);
        m.solver.rd_Y_Above_Head_1 = m.solver.rd_Y_Above_Head_2 = 0.0;
        for (int i = 1; i <= n; ++i) m.nodes.EsAtNode(i) = 50000.0;
        int first = 1;
        Compute_py_All_Layers(first);
        int it = 1;
        for (; it <= 500; ++it) {
            Solve_Pile_Deflections(it);
            if (std::fabs(m.solver.dYmax) <= kTolerance && it > 5) break;
            m.layering.i_NumRockLayersAbove = 0;
            for (int k = 1; k <= layers; ++k)
                if (m.layers.i_TopNodeInLayer(k) != 0) Dispatch_py_Model(k, true);
        }
        passes = it;
        allocations += testing::allocations() - before;
        benchmark::DoNotOptimize(m.nodes.YAtNode(1));
    }
    state.counters["passes"] = passes;
    state.counters["y_top_in"] = m.nodes.YAtNode(1);
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations));
    if (passes > 500 || m.status.i_Run_Status != 0) state.SkipWithError("case did not converge");
}
BENCHMARK(BM_ConvergedCase)->Unit(benchmark::kMicrosecond);

// One p-y pass of the soft clay model over the layers, at the deflections of
// the converged case: the first pass of a case computes the soil values at
// every node, the later ones reuse them.
void BM_SoftClayPass(benchmark::State& state) {
    if (!run_soft_clay_pile()) {
        state.SkipWithError("the soft clay run did not end normally");
        return;
    }
    bench::time_py_passes(state, state.range(0) == 1);
}
BENCHMARK(BM_SoftClayPass)->ArgName("first")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The whole load-case loop for the same case: set-up, iterations with their
// message lines, results chapter and plot records (written to memory).
void BM_LoadCaseLoop(benchmark::State& state) {
    if (!run_soft_clay_pile()) {
        state.SkipWithError("the soft clay run did not end normally");
        return;
    }
    auto& m = model();
    const double length = m.pile.PileLength;
    int converged = 0;
    bool ended = false;
    for (auto _ : state) {
        state.PauseTiming();
        report().rewind();
        msg().rewind();
        plot().rewind();
        state.ResumeTiming();
        converged = 0;
        if (!Run_Load_Case_Loop(length, converged)) ended = true;
    }
    state.counters["y_top_in"] = m.nodes.YAtNode(1);
    if (ended) state.SkipWithError("an error ended the run");
    if (converged != 1) state.SkipWithError("case did not converge");
}
BENCHMARK(BM_LoadCaseLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
