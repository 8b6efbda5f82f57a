// The error stop: what it writes to the report for each kind of code, and the
// status it leaves.
#include <gtest/gtest.h>

#include <string>

#include "core/run_status.hpp"
#include "core/state.hpp"

namespace qorel {
namespace {

TEST(ErrorStop, WritesByKindOfCodeAndStoresTheCode) {
    struct Case {
        const char* name;
        int code;
        std::string report;
    };
    const Case cases[] = {
        {"INP00025", 125,
         "\n\nQorel ended prematurely due to input error number INP00025\n"
         "\n**** Input Data Error No. 25 ****\n"
         "\nLength of input file is 0 bytes. No analysis can be performed.\n"},
        {"INP00055", 155, "\n\nQorel ended prematurely due to input error number INP00055\n"},
        {"INP00099", 199, "\n\nQorel ended prematurely due to input error number INP00099\n"},
        // runtime errors and internal failures: the raiser's block and the end lines report them
        {"RUN00011", 211, ""},
        {"RUN00999", 999, ""},
    };
    for (const Case& c : cases) {
        reset_model();
        report().to_memory();
        msg().to_memory();
        Stop_With_Error(c.name, c.code);
        EXPECT_EQ(report().contents(), c.report) << c.name;
        EXPECT_EQ(msg().contents(), "") << c.name;
        EXPECT_EQ(model().status.i_Run_Status, c.code) << c.name;
        EXPECT_TRUE(run_failed()) << c.name;
    }
}

}  // namespace
}  // namespace qorel
