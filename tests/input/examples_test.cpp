// The example input files shipped with the engine read without error, load the
// model they describe, and run through ZUV to a normal end of the reading, some
// with lines of their report held exactly, one with the decimal comma.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

struct Example {
    const char* file;
    int units;          // 1 US customary, 2 SI
    int analysis_type;  // 2 bending stiffness only, 3 lateral analysis
    int section_type;   // type of section 1
    double width;       // p-y width of section 1 (in or m)
    double length;      // pile length as read (ft or m)
    int layers;
    int load_cases;
    int thrusts;        // axial thrust levels after END
    int sections = 1;   // pile sections
    const char* report_lines = nullptr;  // lines the report holds exactly, blank lines around them included
    bool decimal_comma = false;          // run with the decimal comma, as the runner's --decimal-comma asks
};

// The note under the nodal results table (wide layout) of a pile with a
// section other than an elastic one: its total stress is not the stress in
// concrete or steel.
const char kNonlinearStressNote[] =
    "\n\n"
    "* This analysis computed pile response using nonlinear moment-curvature rela-  \n"
    "  tionships. Values of total stress due to combined axial and bending stresses \n"
    "  are computed only for elastic sections only and do not equal the actual      \n"
    "  stresses in concrete and steel. Stresses in concrete and steel may be inter- \n"
    "  polated from the output for nonlinear bending properties relative to the     \n"
    "  magnitude of bending moment developed in the pile.\n"
    "\n";

const Example kExamples[] = {
    // 20 kips of shear, 50 kips axial: one thrust level of 50 kips
    {"elastic_pipe_soft_clay_us.qin", 1, 3, 11, 24.0, 40.0, 1, 1, 1},
    // three cases all at 500 kN axial: one level (kN, not divided in SI runs);
    // a steel pipe section, so each case's table ends with the nonlinear note
    {"sand_over_stiff_clay_si.qin", 2, 3, 4, 0.61, 15.0, 2, 3, 1, 1, kNonlinearStressNote},
    {"drilled_shaft_ei_only.qin", 1, 2, 1, 36.0, 50.0, 0, 3, 3},
    // five cases without axial load: one thrust level of 0
    {"elastic_pile_five_load_types_us.qin", 1, 3, 11, 24.0, 40.0, 1, 5, 1},
    {"prestressed_square_pile.qin", 1, 2, 7, 18.0, 60.0, 0, 2, 2},
    // every special analysis writes its plot records, which keep the decimal point
    {"elastic_pipe_special_analyses_us.qin", 1, 3, 11, 24.0, 40.0, 1, 1, 1, 1, nullptr, true},
    // LRFD: no pile-head load cases; the thrust levels come from the combinations later
    {"elastic_pipe_lrfd_us.qin", 1, 3, 11, 24.0, 40.0, 1, 0, 0},
    {"py_curves_five_soils_us.qin", 1, 3, 11, 24.0, 60.0, 5, 1, 1},
    {"user_curves_and_elastic_plastic_ei_only.qin", 1, 2, 13, 30.0, 50.0, 0, 2, 2, 2},
    {"layered_sand_clay_us.qin", 1, 3, 11, 24.0, 60.0, 4, 1, 1},
    {"rock_and_special_soils_us.qin", 1, 3, 11, 24.0, 60.0, 8, 1, 1},
    // three cases all at 150 kips axial: one thrust level
    {"drilled_shaft_two_layers_us.qin", 1, 3, 1, 36.0, 60.0, 2, 3, 1},
};

std::string example_text(const char* file) { return testing::read_file(std::string(QOREL_EXAMPLES_DIR) + "/" + file); }

TEST(Examples, ReadIntoTheModelTheyDescribe) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.file);
        ASSERT_EQ(testing::read_input_only(example_text(e.file)), 0) << report().contents();
        const auto& m = model();
        EXPECT_EQ(m.units.IUNITS, e.units);
        EXPECT_EQ(m.options.i_Analysis_Type, e.analysis_type);
        EXPECT_EQ(m.pile.i_Number_of_Sections, e.sections);
        EXPECT_EQ(m.sections(1).i_Section_Type, e.section_type);
        EXPECT_DOUBLE_EQ(m.section_table.SectionWidth(1), e.width);
        EXPECT_DOUBLE_EQ(m.pile.PileLength, e.length);
        EXPECT_EQ(m.layers.i_Number_of_Layers, e.layers);
        EXPECT_EQ(m.load_cases.i_Number_of_Load_Cases, e.load_cases);
        EXPECT_EQ(m.thrusts.i_Number_of_Thrusts, e.thrusts);
    }
}

TEST(Examples, RunThroughTheEngineWithoutAnError) {
    const std::regex digit_comma_digit("[0-9],[0-9]");
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.file);
        const auto r = testing::run_input(example_text(e.file), e.decimal_comma ? 2 : 1);
        EXPECT_LE(r.value, 0) << r.messages;
        EXPECT_NE(r.messages.find("Reading of input data completed\n"), std::string::npos) << r.messages;
        EXPECT_EQ(r.messages.find("Error"), std::string::npos) << r.messages;
        if (e.report_lines) {
            EXPECT_NE(r.report.find(e.report_lines), std::string::npos) << r.report;
        }
        // The report takes the decimal comma, the plot file always keeps the point.
        EXPECT_FALSE(std::regex_search(r.plot, digit_comma_digit));
        if (e.decimal_comma) {
            EXPECT_TRUE(std::regex_search(r.report, digit_comma_digit));
            EXPECT_TRUE(std::regex_search(r.plot, std::regex("[0-9]\\.[0-9]")));
        }
    }
}

// The seed inputs of the fuzz targets: each was written to reach some part of
// the engine that the examples leave out, and a seed that stops at an input
// error or leaves a case without solution never fuzzes that part. Each runs
// to its end with every case solved and shows the chapters it was written for.
struct Seed {
    const char* file;
    std::vector<const char*> reaches;  // texts of the report that show the parts reached
};

const Seed kSeeds[] = {
    {"concrete_sections_soil_movement_si.qin",
     {"Confined Section", "Lateral Soil Movements Applied to Individual Load Cases",
      "Profile of soil movement with depth for load case 2 defined using 2 points",
      "Axial thrust force values were determined from pile-head loading conditions"}},
    {"ei_only_mixed_sections_us.qin", {"Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness"}},
    {"lrfd_elastic_plastic_and_input_curves_us.qin",
     {"LRFD Performance by Load Case Combination", "Distributed Lateral Loads for LRFD:",
      "Layering Correction Equivalent Depths of Soil & Rock Layers", "Computed Pile-head Stiffness Matrix Values",
      "Results of Push-over Analysis", "    5    Fixed-head ", "Results of Pile Buckling Analysis",
      "Axial thrust force values were determined from LRFD load combinations"}},
    {"lrfd_every_soil_type_us.qin",
     {"LRFD Performance by Load Case Combination", "Distributed Lateral Loads for LRFD:",
      "Layering Correction Equivalent Depths of Soil & Rock Layers", "Computed Pile-head Stiffness Matrix Values",
      "Results of Push-over Analysis", "Results of Pile Buckling Analysis",
      "Analysis includes tip shear resistance for short pile or shaft"}},
};

const std::string kSeedDir = std::string(QOREL_TEST_DATA_DIR) + "/../fuzz/seeds";

TEST(FuzzSeeds, EverySeedIsListedHere) {
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(kSeedDir))
        if (f.path().extension() == ".qin") files.push_back(f.path().filename().string());
    ASSERT_FALSE(files.empty()) << kSeedDir;
    for (const std::string& f : files) {
        const bool listed = std::any_of(std::begin(kSeeds), std::end(kSeeds), [&](const Seed& s) { return f == s.file; });
        EXPECT_TRUE(listed) << f;
    }
}

TEST(FuzzSeeds, RunToTheirEndWithEveryCaseSolved) {
    for (const Seed& seed : kSeeds) {
        SCOPED_TRACE(seed.file);
        const auto r = testing::run_input(testing::read_file(kSeedDir + "/" + seed.file));
        EXPECT_LE(r.value, 0) << r.messages;
        EXPECT_NE(r.value, -500) << r.messages;
        // warnings of possible input errors are allowed, error blocks are not
        EXPECT_EQ(r.messages.find("Error No."), std::string::npos) << r.messages;
        EXPECT_EQ(r.messages.find("ERROR"), std::string::npos) << r.messages;
        EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
        EXPECT_EQ(r.plot.find("NaN"), std::string::npos);
        EXPECT_EQ(r.report.find("computational error"), std::string::npos);
        for (const char* text : seed.reaches) EXPECT_NE(r.report.find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace qorel
