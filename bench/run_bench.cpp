// Timing of whole runs through ZUV, the way a front end or a parametric study
// makes them: the model reset to its state at library load, then one call that
// reads the control files, reads and echoes the input, solves and writes the
// report, the plot file and the runtime message file into a scratch folder.
// The soft clay pile is the parametric-study case: 100 ft pipe pile, 500
// increments, four load cases, full report with every tenth node. The empty
// input file is the fixed cost of a run: it stops at once with an input error.
// The same two inputs also go through the command-line runner, one process per
// run, as a parametric study runs them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/allocation_counter.hpp"
#include "core/state.hpp"
#include "driver/run_driver.hpp"

namespace {

using namespace qorel;
namespace fs = std::filesystem;

const char kFourCaseSoftClayInput[] =
    "QORELP10\nTITLE\nBenchmark pile in soft clay, four load cases\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUseDistributedLoading NO\n"
    "UseSoilMovement NO\nNumberPileIncrements\n500\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\n"
    "ConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n10\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n100.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n"
    "SOIL LAYERS\n1\n1, 0.0, 100.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\n"
    "LOADING\n4\n1, 1, 10000.0, 0.0, 50000.0, 1\n2, 1, 20000.0, 0.0, 50000.0, 1\n"
    "3, 1, 30000.0, 0.0, 50000.0, 1\n4, 1, 40000.0, 0.0, 50000.0, 1\nEND\n";

constexpr int kCurveFileNames = 2000;  // as many as the command-line runner lists

// A scratch folder holding the input and the control files, as the runner
// writes them, and the current folder while it lives; removed at the end of
// the benchmark. It is in memory where the machine has a memory file system:
// rewriting the files of the run before the disk has taken the previous ones
// would time the disk, not the run.
fs::path scratch_base() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

class RunFolder {
public:
    explicit RunFolder(const std::string& input) {
        dir_ = scratch_base() / ("qorel-run-bench-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "input.qin") << input;
        std::ofstream(dir_ / "NAMES.DAT") << (dir_ / "input.qin").string()
                                          << "\ninput-report.txt\ninput-plot.txt\ninput-messages.txt\n";
        std::ofstream names(dir_ / "M_vs_EI_report_names.txt");
        for (int k = 1; k <= kCurveFileNames; ++k) {
            std::string number = std::to_string(k);
            names << "input-mphi-" << std::string(4 - number.size(), '0') << number << ".txt\n";
        }
        home_ = fs::current_path();
        fs::current_path(dir_);
    }
    ~RunFolder() {
        report().to_memory();
        msg().to_memory();
        plot().to_memory();
        fs::current_path(home_);
        fs::remove_all(dir_);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

private:
    fs::path dir_, home_;
};

// One run per iteration from a fresh model, with its heap allocations counted;
// `expected` is what ZUV must return.
void time_whole_run(benchmark::State& state, const std::string& input, int expected) {
    RunFolder folder(input);
    int value = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = testing::allocations();
        reset_model();
        value = ZUV(10002, 1);
        allocations += testing::allocations() - before;
    }
    state.counters["allocations_per_run"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (value != expected) state.SkipWithError(("ZUV returned " + std::to_string(value)).c_str());
}

void BM_WholeRunSoftClayFourCases(benchmark::State& state) { time_whole_run(state, kFourCaseSoftClayInput, 0); }
BENCHMARK(BM_WholeRunSoftClayFourCases)->Unit(benchmark::kMillisecond);

// An input data file of 0 bytes: Input Data Error No. 25.
void BM_WholeRunEmptyInput(benchmark::State& state) { time_whole_run(state, "", 125); }
BENCHMARK(BM_WholeRunEmptyInput)->Unit(benchmark::kMillisecond);

// One runner process per iteration, from start to exit: loading the library,
// writing the control files, the run and the console lines. `expected` is the
// exit status of the runner.
void time_runner_process(benchmark::State& state, const std::string& input, int expected) {
    RunFolder folder(input);
    const std::string runner = QOREL_RUNNER_PATH;
    std::vector<std::string> args = {runner, "input.qin", "--out", "runner-out"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    int exit_status = -1;
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, runner.c_str(), &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the runner");
            break;
        }
        int wstatus = 0;
        ::waitpid(pid, &wstatus, 0);
        exit_status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    }
    posix_spawn_file_actions_destroy(&quiet);
    if (exit_status != expected) state.SkipWithError(("runner exit status " + std::to_string(exit_status)).c_str());
}

void BM_RunnerProcessSoftClayFourCases(benchmark::State& state) {
    time_runner_process(state, kFourCaseSoftClayInput, 0);
}
BENCHMARK(BM_RunnerProcessSoftClayFourCases)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RunnerProcessEmptyInput(benchmark::State& state) { time_runner_process(state, "", 1); }
BENCHMARK(BM_RunnerProcessEmptyInput)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
