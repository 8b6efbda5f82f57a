// The example inputs and the worked example of the input reference stand alone:
// each writes every option line and every section it relies on, so that a front
// end that runs it in one process after any other input gets, to the byte, the
// report, plot file and runtime message file it gets in a fresh process (the
// clock fixed, the run-time lines left out). The input run before them changes
// every item a later call could take over from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/echo_fixture.hpp"
#include "support/golden.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

namespace fs = std::filesystem;

// An elastic pipe in sand over soft clay that sets every option to a value
// other than its value in a fresh process and gives every section a later
// input may leave out: the title, a ground slope of 10 degrees and a batter of
// 5, tip shear, p- and y-multipliers, LRFD loads and combinations, distributed
// loads, printed p-y depths, the control data of the three special analyses and
// thrusts given as forces, and a soil movement profile for all load cases.
const char kEarlier[] = R"(QORELP10
TITLE
An earlier analysis in the same process
that sets every option and section away from its value in a fresh process



OPTIONS
Units USCS
ComputeEIOnly NO
UseLRFD YES
Loading CYCLIC
100
UseLayeringCorrection YES
UseinSoilsofSameType YES
UseOpppositeDirectionLoadforBatterandSoilMovement NO
UsePYModifiers YES
UseTipShear YES
UseDistributedLoading ALL
UseSoilMovement ONE
ComputeKmatrix YES
ComputePushover YES
ComputePileBuckling YES
NumberPileIncrements
60
IterationsLimit
200
MaxDeflectionLimit
50.0
ConvergenceTolerance
0.0001
PrintPYCurves YES
PrintSummaryOnly NO
3
PrintNarrowReport YES
ComputeShearCapacity YES
ComputeInteraction YES
AASHTO
END OPTIONS
SECTIONS
1
1
11
40.0
3
29000000.0
24.0
24.0
0.5
0.5
36.91
36.91
2549.3
2549.3
SOIL LAYERS
2
6, 0.0, 10.0
62.4, 35.0, 90.0
62.4, 35.0, 90.0
1, 10.0, 60.0
50.0, 600.0, 0.01
50.0, 1200.0, 0.01
LOADING
2
1, 1, 15000.0, 100000.0, 30000.0, 0
2, 2, 10000.0, 0.0, 30000.0, 1
2
1, 0.0, 3.0
2, 10.0, 0.0
2
1, 0.0, 2.0
2, 5.0, 0.0
SOIL MOVEMENTS
2
1, 0.0, 1.0
2, 20.0, 0.0
PILE BATTER AND SLOPE
10.0
5.0
TIP SHEAR
3
1, 0.0, 0.0
2, 0.5, 2000.0
3, 2.0, 3000.0
GROUPEFF
2
1, 0.0, 0.8, 1.2
2, 20.0, 0.9, 1.1
LRFD LOADS
1
1, 1, 12000.0, 0.0, 40000.0, 0
LRFD FACTORS AND CASES
1
1, 1.4, 0,0,0, 0,0,0,0,0,0,0,0,0, 0.85, 0.8
Strength X
DEPTHS OF PRINTED P-Y CURVES
2
1, 4.0
2, 12.0
FOUNDATION STIFFNESS
2
4
1
0.8
0.008
PILE PUSHOVER ANALYSIS DATA
2
1
4
3.0
0.2
20000.0
PILE BUCKLING ANALYSIS DATA
1
5
5000.0
0.0
0.001
0.0
2000000.0
AXIAL THRUST LOADING
2
2
0.0
0.0
0.0
1, 0.0
2, 100000.0
END
)";

// The same input stopped by a line the reader does not know, after every
// section is read and before anything is computed: what a run resets once it
// reaches its computations (the printed p-y curves, say) stays as read.
std::string earlier_stopped_after_reading() {
    return testing::replace_all(kEarlier, "\nEND\n", "\nNot a keyword\nEND\n");
}

struct StandAloneInput {
    std::string name;
    std::string text;
};

// Every example file, and the worked example as the input reference prints it.
std::vector<StandAloneInput> stand_alone_inputs() {
    std::vector<StandAloneInput> inputs;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(QOREL_EXAMPLES_DIR))
        if (e.path().extension() == ".qin") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) inputs.push_back({f.filename().string(), testing::read_file(f.string())});

    const std::string reference =
        testing::read_file((fs::path(QOREL_EXAMPLES_DIR).parent_path() / "docs" / "input-reference.md").string());
    const std::size_t chapter = reference.find("\n## 13. Worked example");
    const std::size_t open = reference.find("\n```\n", chapter);
    const std::size_t close = reference.find("\n```\n", open + 1);
    if (chapter != std::string::npos && open != std::string::npos && close != std::string::npos)
        inputs.push_back({"the worked example of the input reference", reference.substr(open + 5, close - open - 4)});
    return inputs;
}

TEST(ExamplesStandAlone, EachWritesAfterAnyEarlierRunWhatItWritesAlone) {
    testing::FixedClock clock;
    const auto inputs = stand_alone_inputs();
    ASSERT_GT(inputs.size(), 10u);
    ASSERT_EQ(inputs.back().name, "the worked example of the input reference");

    // The earlier input itself must be read to its END and computed, or it
    // would leave some of its items unset.
    const auto earlier_alone = testing::run_input(kEarlier);
    ASSERT_LE(earlier_alone.value, 0) << earlier_alone.messages;
    const auto stopped = testing::run_input(earlier_stopped_after_reading());
    ASSERT_EQ(stopped.value, 199) << stopped.messages;
    ASSERT_NE(stopped.report.find("Not a keyword"), std::string::npos);

    const struct {
        const char* name;
        std::string text;
    } earlier_runs[] = {{"after the earlier run", kEarlier},
                        {"after the earlier run stopped after reading", earlier_stopped_after_reading()}};
    for (const StandAloneInput& input : inputs) {
        for (const auto& earlier : earlier_runs) {
            SCOPED_TRACE(input.name + ", " + earlier.name);
            const auto r = testing::run_alone_and_after(earlier.text, input.text);
            ASSERT_LE(r.alone.value, 0) << r.alone.messages;
            EXPECT_EQ(r.after.value, r.alone.value);
            EXPECT_TRUE(testing::MatchesText(r.after.report, r.alone.report, "report"));
            EXPECT_TRUE(testing::MatchesText(r.after.plot, r.alone.plot, "plot file"));
            EXPECT_TRUE(testing::MatchesText(testing::without_run_time_lines(r.after.messages),
                                             testing::without_run_time_lines(r.alone.messages), "runtime message file"));
        }
    }
}

}  // namespace
}  // namespace qorel
