// A front end that calls ZUV from a second thread while a call runs gets the
// refusal and nothing else: the refused call returns at once and touches
// neither the model nor any file, the running call goes on and writes what it
// writes alone, and the process goes on. Both tests run in one working folder,
// as two threads of one front end would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <barrier>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "qorel/qorel.h"
#include "support/golden.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNames = "input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n";

// The examples the calls run: a single load case, and one that goes on to the
// pile-length study, the stiffness matrix, the pushover and the buckling analysis.
const char* const kExamples[] = {"elastic_pipe_soft_clay_us.qin", "elastic_pipe_special_analyses_us.qin"};

// A folder holding the example and its control files; the outputs of its run
// alone, in a fresh model, are the reference of every call made there.
struct RunFolder {
    std::string dir;
    testing::RunResult alone;

    explicit RunFolder(const std::string& example) : dir(testing::temp_dir()) {
        testing::write_file(dir + "/input.qin", testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/" + example));
        testing::write_file(dir + "/NAMES.DAT", kNames);
        testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
        alone = testing::run_in(dir);
    }

    // The outputs of the folder equal those of the run alone, but for the date
    // line of the report and the run-time lines of the message file.
    ::testing::AssertionResult outputs_as_alone() const {
        const testing::RunResult now{0, testing::read_file(dir + "/out-report.txt"),
                                     testing::read_file(dir + "/out-messages.txt"),
                                     testing::read_file(dir + "/out-plot.txt"), dir};
        if (auto r = testing::MatchesText(testing::without_date_line(now.report), testing::without_date_line(alone.report), "report"); !r)
            return r;
        if (auto r = testing::MatchesText(testing::without_run_time_lines(now.messages),
                                          testing::without_run_time_lines(alone.messages), "message file");
            !r)
            return r;
        return testing::MatchesText(now.plot, alone.plot, "plot file");
    }

    bool any_output() const {
        for (const char* f : {"/out-report.txt", "/out-messages.txt", "/out-plot.txt"})
            if (fs::exists(dir + f)) return true;
        return false;
    }
};

// The working folder of the process while the object lives.
struct InFolder {
    fs::path before = fs::current_path();
    explicit InFolder(const std::string& dir) { fs::current_path(dir); }
    ~InFolder() { fs::current_path(before); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
};

// Deterministic overlap: NAMES.DAT is a pipe, so the first call waits in it,
// inside ZUV, until the test writes the names. Once the test has opened the
// pipe for writing, the call is known to be running. A plain NAMES.DAT then
// takes the pipe's place in the folder, so that a call that were not refused
// would run to its end rather than wait. Overlapping calls of every kind (the
// run's own arguments, the decimal comma, a wrong interface version) come from
// several threads; each must be refused, and must not create the outputs the
// waiting call has not yet opened. The waiting call then runs as alone.
TEST(OverlappingCalls, ACallWhileOneRunsIsRefusedAndTheRunningCallGoesOn) {
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        const RunFolder folder(example);
        ASSERT_EQ(folder.alone.value, QOREL_NORMAL_END);
        for (const char* f : {"/out-report.txt", "/out-messages.txt", "/out-plot.txt", "/NAMES.DAT"}) fs::remove(folder.dir + f);
        ASSERT_EQ(::mkfifo((folder.dir + "/NAMES.DAT").c_str(), 0600), 0);
        const InFolder in(folder.dir);

        std::future<int> running = std::async(std::launch::async, [] { return ZUV(QOREL_INTERFACE_VERSION, QOREL_DECIMAL_POINT); });
        // A writer may open the pipe only once a reader has: the call is then
        // inside ZUV, waiting for the names.
        int names = -1;
        for (;;) {
            names = ::open("NAMES.DAT", O_WRONLY | O_NONBLOCK);
            if (names >= 0 || errno != ENXIO) break;
            if (running.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready) break;
        }
        ASSERT_GE(names, 0) << "the first call did not open NAMES.DAT (errno " << errno << ")";
        ASSERT_EQ(::rename("NAMES.DAT", "NAMES.pipe"), 0);
        testing::write_file("NAMES.DAT", kNames);

        struct Arguments {
            int version;
            int decimal_mode;
        };
        const Arguments kinds[] = {{QOREL_INTERFACE_VERSION, QOREL_DECIMAL_POINT},
                                   {QOREL_INTERFACE_VERSION, QOREL_DECIMAL_COMMA},
                                   {QOREL_INTERFACE_VERSION + 1, QOREL_DECIMAL_POINT}};
        std::vector<std::future<std::vector<int>>> overlapping;
        for (const Arguments& a : kinds)
            overlapping.push_back(std::async(std::launch::async, [a] {
                std::vector<int> values;
                for (int k = 0; k < 25; ++k) values.push_back(ZUV(a.version, a.decimal_mode));
                return values;
            }));
        for (std::size_t t = 0; t < overlapping.size(); ++t)
            for (const int value : overlapping[t].get())
                EXPECT_EQ(value, QOREL_OVERLAPPING_CALL) << "arguments " << kinds[t].version << ", " << kinds[t].decimal_mode;
        EXPECT_FALSE(folder.any_output()) << "a refused call wrote an output file";

        // The names, and the waiting call runs as alone.
        const std::string text = kNames;
        ASSERT_EQ(::fcntl(names, F_SETFL, 0), 0);
        EXPECT_EQ(::write(names, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(names);
        EXPECT_EQ(running.get(), folder.alone.value);
        EXPECT_TRUE(folder.outputs_as_alone());
        // The flag is given back: the next call runs.
        EXPECT_EQ(ZUV(QOREL_INTERFACE_VERSION, QOREL_DECIMAL_POINT), folder.alone.value);
        EXPECT_TRUE(folder.outputs_as_alone());
    }
}

// Threads calling ZUV in a loop, started together in rounds. Every call returns
// the input's own value or the refusal; at least one call of a round runs (the
// first to start finds no call running), and once every call of the round has
// returned the folder holds the outputs of the run alone.
TEST(OverlappingCalls, ThreadsCallingInALoopGetTheirValueOrTheRefusal) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 12;
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        const RunFolder folder(example);
        const InFolder in(folder.dir);

        std::vector<std::vector<int>> values(kThreads, std::vector<int>(kRounds, 0));
        std::vector<bool> outputs_as_alone(kRounds, false);
        int round = 0;
        // Runs when every thread has arrived: no call is running.
        auto round_ends = [&]() noexcept {
            outputs_as_alone[round] = static_cast<bool>(folder.outputs_as_alone());
            ++round;
        };
        std::barrier start(kThreads);
        std::barrier end(kThreads, round_ends);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int r = 0; r < kRounds; ++r) {
                    start.arrive_and_wait();
                    values[t][r] = ZUV(QOREL_INTERFACE_VERSION, QOREL_DECIMAL_POINT);
                    end.arrive_and_wait();
                }
            });
        for (std::thread& th : threads) th.join();

        int refused = 0;
        for (int r = 0; r < kRounds; ++r) {
            int ran = 0;
            for (int t = 0; t < kThreads; ++t) {
                const int v = values[t][r];
                if (v == QOREL_OVERLAPPING_CALL) ++refused;
                else if (v == folder.alone.value) ++ran;
                else ADD_FAILURE() << "round " << r << ", thread " << t << ": ZUV returned " << v;
            }
            EXPECT_GE(ran, 1) << "round " << r << ": every call was refused";
            EXPECT_TRUE(outputs_as_alone[r]) << "round " << r << ": the outputs differ from those of the run alone";
        }
        ::testing::Test::RecordProperty(std::string("refused_") + example, refused);
    }
}

}  // namespace
}  // namespace qorel
