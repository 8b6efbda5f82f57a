// A front end may load the library, run an analysis and unload it again to start
// the next run from a fresh model. The model's large tables live in pages mapped
// for them; unloading must give those pages back, or a long series of runs
// exhausts the address space of the front end. The first call after a load
// meets the model as the load itself builds it.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/golden.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// Virtual memory size of this process (kB), from /proc/self/status; -1 when unknown.
long virtual_size_kb() {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == "VmSize:") {
            long kb = -1;
            in >> kb;
            return kb;
        }
        std::getline(in, key);
    }
    return -1;
}

TEST(LibraryReload, UnloadingGivesTheModelsPagesBack) {
    const std::string dir = testing::temp_dir();
    testing::write_file(dir + "/input.qin",
                        testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/elastic_pipe_soft_clay_us.qin"));
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
    testing::collect_run_input(dir);
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir);

    // One load, run and unload first, so that what the loader itself keeps is counted in the baseline.
    long baseline = -1;
    for (int cycle = 0; cycle <= 30; ++cycle) {
        void* lib = dlopen(QOREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib, nullptr) << dlerror();
        auto zuv = reinterpret_cast<int (*)(int, int)>(dlsym(lib, "ZUV"));
        ASSERT_NE(zuv, nullptr);
        EXPECT_EQ(zuv(10002, 1), 0) << "cycle " << cycle;
        ASSERT_EQ(dlclose(lib), 0);
        if (cycle == 0) baseline = virtual_size_kb();
    }
    const long after = virtual_size_kb();
    std::filesystem::current_path(before);
    ASSERT_GT(baseline, 0);
    // The model's tables take about 18 MB of address space a load: 30 loads
    // that kept them would add over 500 MB. The limit, 6 MB a load, leaves room
    // for what a sanitizer runtime keeps of an unloaded library.
    EXPECT_LT(after - baseline, 30 * 6 * 1024) << "virtual size grew from " << baseline << " kB to " << after << " kB";
}

// The model the library builds as it is loaded has no unit system: the first
// call after the load, on an input without a `Units` line, stops with Input
// Data Error No. 33 (133) as every unset control does, and writes its block.
// A reset of the model in this process would not show it: only a fresh load
// runs the library's own load-time build.
TEST(LibraryLoad, TheFirstCallWithoutAUnitsLineHasNoUnitSystem) {
    const std::string dir = testing::temp_dir();
    const std::string example = testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/elastic_pipe_soft_clay_us.qin");
    const std::string without_units = testing::replace_all(example, "Units USCS\n", "");
    ASSERT_NE(without_units, example);
    testing::write_file(dir + "/input.qin", without_units);
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
    testing::collect_run_input(dir);
    // not loaded yet in this process: the call below meets the load-time model
    ASSERT_EQ(dlopen(QOREL_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library is loaded already";
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    void* lib = dlopen(QOREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto zuv = reinterpret_cast<int (*)(int, int)>(dlsym(lib, "ZUV"));
    ASSERT_NE(zuv, nullptr);
    const int value = zuv(10002, 1);
    ASSERT_EQ(dlclose(lib), 0);
    std::filesystem::current_path(before);

    EXPECT_EQ(value, 133);
    EXPECT_NE(testing::read_file(dir + "/out-report.txt").find("**** Input Data Error No. 33 ****"), std::string::npos);
}

}  // namespace
}  // namespace qorel
