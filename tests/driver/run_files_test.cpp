// The run files named in NAMES.DAT: an output file that is the input data file,
// a control file or another output file is refused before any file is opened
// for writing, so that nothing is emptied; the moment-curvature name list of an
// earlier call in the same process leaves nothing behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/state.hpp"
#include "driver/run_driver.hpp"
#include "support/run_fixture.hpp"

namespace fs = std::filesystem;

namespace qorel {
namespace {

const std::string kInput = "QORELP10\nEND\n";

struct SameFileCase {
    const char* name;
    std::string names;   // NAMES.DAT in the run folder; INPUT stands for the input's absolute path
    std::string first;   // the two files the block names
    std::string second;
    bool block_in_message_file;  // otherwise on standard error
};

std::string with_input(std::string names, const std::string& input) {
    for (std::size_t p; (p = names.find("INPUT")) != std::string::npos;) names.replace(p, 5, input);
    return names;
}

TEST(RunFiles, OutputFileThatIsAnotherRunFileIsRuntimeError49AndNothingIsEmptied) {
    const SameFileCase cases[] = {
        {"report names the input", "INPUT\nINPUT\np.txt\nm.txt\n", "input data file", "output report file", true},
        {"plot names the input in another spelling", "INPUT\nr.txt\n./sub/../input.qin\nm.txt\n", "input data file",
         "plot output file", true},
        {"message file names the input", "INPUT\nr.txt\np.txt\ninput.qin\n", "input data file", "runtime message file", false},
        {"plot is a hard link to the input", "INPUT\nr.txt\nlinked.qin\nm.txt\n", "input data file", "plot output file", true},
        {"all three outputs in one file", "INPUT\nout.txt\nout.txt\nout.txt\n", "output report file", "plot output file", false},
        {"report over the name list", "INPUT\nM_vs_EI_report_names.txt\np.txt\nm.txt\n", "output report file",
         "moment-curvature file-name list", true},
        {"message file over NAMES.DAT", "INPUT\nr.txt\np.txt\nNAMES.DAT\n", "runtime message file", "control file", false},
    };
    for (const SameFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = testing::temp_dir();
        fs::create_directories(dir + "/sub");
        const std::string input = dir + "/input.qin";
        testing::write_file(input, kInput);
        fs::create_hard_link(input, dir + "/linked.qin");
        const std::string names = with_input(c.names, input);
        const std::string list = "c-mphi-0001.txt\n";
        testing::write_file(dir + "/NAMES.DAT", names);
        testing::write_file(dir + "/M_vs_EI_report_names.txt", list);

        ::testing::internal::CaptureStderr();
        const fs::path before = fs::current_path();
        fs::current_path(dir);
        reset_model();
        testing::collect_run_input(dir);
        const int value = ZUV(10002, 1);
        fs::current_path(before);
        const std::string err = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(value, 249);
        // every file that was there is as it was
        EXPECT_EQ(testing::read_file(input), kInput);
        EXPECT_EQ(testing::read_file(dir + "/NAMES.DAT"), names);
        EXPECT_EQ(testing::read_file(dir + "/M_vs_EI_report_names.txt"), list);

        const std::string problem = "Problem:  The " + std::string(c.first) + " and the " + c.second + " are the same file:\n";
        const std::string where = c.block_in_message_file ? testing::read_file(dir + "/m.txt") : err;
        EXPECT_NE(where.find("**** Runtime Error No. 49 ****\n\n" + problem), std::string::npos) << where;
        EXPECT_NE(where.find("Solution: Give every run file a name of its own in NAMES.DAT.\n"), std::string::npos) << where;
        EXPECT_NE(where.find("The analysis ended due to runtime error No. 49."), std::string::npos) << where;
    }
}

TEST(RunFiles, DistinctNamesRunAsBefore) {
    // the same folder, names that only look alike
    const std::string dir = testing::temp_dir();
    testing::write_file(dir + "/input.qin", kInput);
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\ninput.qin.report\ninput.qin.plot\ninput.qin.msg\n");
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "");
    const auto r = testing::run_in(dir);
    EXPECT_NE(r.value, 249);
    EXPECT_NE(r.value, 999);
    EXPECT_EQ(testing::read_file(dir + "/input.qin"), kInput);
    EXPECT_TRUE(fs::exists(dir + "/input.qin.msg"));
}

TEST(RunFiles, NameListOfAnEarlierCallLeavesNoNamesBehind) {
    const std::string dir = testing::temp_dir();
    testing::write_file(dir + "/input.qin", kInput);
    testing::write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "a.txt\nb.txt\nc.txt\n");
    testing::run_in(dir);
    ASSERT_EQ(model().files.i_Num_MEI_Report_Names, 3);

    // a second call in the same process, without a fresh model, with a shorter list
    testing::write_file(dir + "/M_vs_EI_report_names.txt", "x.txt\n");
    testing::run_in_current_model(dir);
    const auto& f = model().files;
    EXPECT_EQ(f.i_Num_MEI_Report_Names, 1);
    EXPECT_EQ(f.c_MEI_Report_Name(1).substr(0, 6), "x.txt ");
    EXPECT_EQ(f.c_MEI_Report_Name(2), "");
    EXPECT_EQ(f.c_MEI_Report_Name(3), "");
}

}  // namespace
}  // namespace qorel
