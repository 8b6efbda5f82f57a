// Timing of one p-y pass of every soil model over a 100-ft pile at 500
// increments: the pile stands in one layer of the model's soil, and the pass
// runs at a fixed deflected shape, so that every model is timed on the same
// nodes and deflections. The first pass of a case computes the soil values at
// every node; the later passes of the case may reuse them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/allocation_counter.hpp"
#include "py_pass_timing.hpp"
#include "core/state.hpp"
#include "driver/run_driver.hpp"
#include "soil/py_dispatch.hpp"

namespace {

using namespace qorel;

struct SoilCase {
    const char* code;
    int type;             // soil type number
    const char* top;      // property line at the layer top (input units)
    const char* bottom;   // property line at the layer bottom
};

// A 100-ft layer of each soil, US customary input: unit weight (pcf) first.
const SoilCase kSoils[] = {
    {"SoftClay", 1, "50.0, 400.0, 0.02", "50.0, 1000.0, 0.02"},
    {"SoftClyJ", 2, "50.0, 400.0, 0.02, 0.5", "50.0, 1000.0, 0.02, 0.5"},
    {"StfClyBW", 3, "62.4, 2000.0, 0.005, 500.0", "62.4, 3000.0, 0.005, 1000.0"},
    {"StfClyAW", 4, "60.0, 1500.0, 0.0", "60.0, 2500.0, 0.0"},
    {"StfClyAK", 5, "60.0, 1500.0, 0.0, 0.0", "60.0, 2500.0, 0.0, 0.0"},
    {"Sand", 6, "62.4, 35.0, 90.0", "62.4, 38.0, 90.0"},
    {"API Sand", 7, "62.4, 35.0, 0.0", "62.4, 38.0, 0.0"},
    {"Liq Sand", 8, "60.0", "60.0"},
    {"HyLiqSnd", 9, "60.0, 8.0, 0.0, 0.0", "60.0, 12.0, 0.0, 0.0"},
    {"WeakRock", 10, "120.0, 1000.0, 100000.0, 50.0, 0.0005", "120.0, 1000.0, 100000.0, 50.0, 0.0005"},
    {"Vuggy LS", 11, "130.0, 2000.0", "130.0, 2000.0"},
    {"Piedmont", 12, "120.0, 1, 20.0, 0.0, 0.0, 0.0", "120.0, 1, 30.0, 0.0, 0.0, 0.0"},
    {"MassRock", 13, "150.0, 5000.0, 35, 0.25, 60.0, 2000000.0, 0.0", "150.0, 5000.0, 35, 0.25, 60.0, 2000000.0, 0.0"},
    {"KS Loess", 14, "100.0, 1000.0", "100.0, 1500.0"},
    {"Cem Silt", 15, "62.4, 1000.0, 30.0, 0.0, 0.0", "62.4, 1500.0, 30.0, 0.0, 0.0"},
    {"Elast SG", 16, "60.0, 100.0", "60.0, 500.0"},
    {"User p-y", 17, "60.0, 3\n0.0, 0.0\n0.5, 500.0\n2.0, 1000.0", "60.0, 3\n0.0, 0.0\n0.5, 2000.0\n2.0, 4000.0"},
};
constexpr int kSoilCount = static_cast<int>(sizeof(kSoils) / sizeof(kSoils[0]));

std::string input_of(const SoilCase& s) {
    return std::string("QORELP10\nTITLE\nBenchmark pile in one soil layer\n\n\n\n\n"
                       "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUseDistributedLoading NO\n"
                       "UseSoilMovement NO\nNumberPileIncrements\n500\nIterationsLimit\n500\nMaxDeflectionLimit\n10.0\n"
                       "ConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\nEND OPTIONS\n"
                       "SECTIONS\n1\n1\n11\n100.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n"
                       "SOIL LAYERS\n1\n") +
           std::to_string(s.type) + ", 0.0, 100.0\n" + s.top + "\n" + s.bottom + "\n" +
           "LOADING\n1\n1, 1, 20000.0, 0.0, 0.0, 1\nEND\n";
}

// Runs the input through ZUV, which leaves the model with the pile, its soil
// and its node grid; then clears the status (a pile alone in liquefied sand
// has no solution) and sets the deflected shape of a laterally loaded pile,
// 0.5 in at the head, decaying with depth. False without the node grid.
bool set_up_pile_in(const SoilCase& s) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("qorel-bench-soil-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "input.qin") << input_of(s);
    std::ofstream(dir / "NAMES.DAT") << (dir / "input.qin").string()
                                     << "\nout-report.txt\nout-plot.txt\nout-messages.txt\n";
    std::ofstream(dir / "M_vs_EI_report_names.txt");
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    reset_model();
    ZUV(10002, 1);
    fs::current_path(before);
    fs::remove_all(dir);
    report().to_memory();
    msg().to_memory();
    plot().to_memory();
    auto& m = model();
    if (m.grid.i_Number_of_Nodes != 501 || m.layers.i_TopNodeInLayer(1) == 0) return false;
    m.status.i_Run_Status = 0;
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) {
        const double x = m.grid.XNode(i) / 120.0;
        m.nodes.YAtNode(i) = 0.5 * std::exp(-x) * std::cos(x);
        m.nodes.SoilMovementAtNode(i) = 0.0;
    }
    return true;
}

// One p-y pass over the layers; first = 1: the pass that starts a case.
void BM_SoilModelPass(benchmark::State& state) {
    const SoilCase& s = kSoils[state.range(0)];
    state.SetLabel(s.code);
    if (!set_up_pile_in(s)) {
        state.SkipWithError("the run left no node grid");
        return;
    }
    bench::time_py_passes(state, state.range(1) == 1);
}
BENCHMARK(BM_SoilModelPass)
    ->ArgNames({"soil", "first"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, kSoilCount - 1, 1), {1, 0}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
