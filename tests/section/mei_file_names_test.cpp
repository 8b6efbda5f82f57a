// Names of the moment-curvature files: entry (s - 1) N + t where it does not
// collide, never an entry an earlier section already used, and no name at all
// when the list lacks it.
#include "section/mei_file_names.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/format.hpp"
#include "core/state.hpp"
#include "section/section_fixture.hpp"

namespace qorel {
namespace {

// A name list of `count` entries "c-NNN.txt", blank-padded as read.
void name_list(int count) {
    auto& f = model().files;
    f.i_Num_MEI_Report_Names = count;
    for (int e = 1; e <= count; ++e) f.c_MEI_Report_Name(e) = fmt::text("c-" + fmt::integer(e, 3) + ".txt", kMaxNameLength);
}

// The entries used by sections with the given numbers of thrust levels.
std::vector<std::string> names_for(const std::vector<int>& levels) {
    std::vector<std::string> names;
    Reset_MEI_Report_Entries();
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const int s = static_cast<int>(k) + 1;
        const int base = MEI_Report_Entry_Base(s, levels[k]);
        for (int t = 1; t <= levels[k]; ++t) names.push_back(MEI_Report_File_Name(s, base, t));
    }
    return names;
}

TEST(MEIFileNames, EntriesBySectionAndThrustWithoutOverwriting) {
    struct Case {
        const char* name;
        std::vector<int> levels;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        // four levels: section 2 writes entries 5 to 8
        {"same number of levels", {4, 4}, {"c-  1.txt", "c-  2.txt", "c-  3.txt", "c-  4.txt", "c-  5.txt", "c-  6.txt", "c-  7.txt", "c-  8.txt"}},
        // (s - 1) N = 2 would reuse entry 3 of section 1: section 2 starts after it
        {"fewer levels in section 2", {3, 2}, {"c-  1.txt", "c-  2.txt", "c-  3.txt", "c-  4.txt", "c-  5.txt"}},
        // (s - 1) N = 3 lies beyond the highest entry used (2): the formula holds
        {"more levels in section 2", {2, 3}, {"c-  1.txt", "c-  2.txt", "c-  4.txt", "c-  5.txt", "c-  6.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::fresh_section_model(1);
        name_list(20);
        EXPECT_EQ(names_for(c.levels), c.names);
        EXPECT_EQ(msg().contents(), "");
    }
}

TEST(MEIFileNames, MissingOrBlankNameWritesNoFileAndOneMessageLine) {
    testing::fresh_section_model(1);
    name_list(3);
    model().files.c_MEI_Report_Name(2) = std::string(kMaxNameLength, ' ');
    const auto names = names_for({4});
    EXPECT_EQ(names, (std::vector<std::string>{"c-  1.txt", "", "c-  3.txt", ""}));
    EXPECT_EQ(msg().contents(),
              "No moment-curvature file name in entry 2 of M_vs_EI_report_names.txt for section 1, thrust level 2: the curve file is not written.\n"
              "No moment-curvature file name in entry 4 of M_vs_EI_report_names.txt for section 1, thrust level 4: the curve file is not written.\n");
    // a new run starts from the formula again
    Reset_MEI_Report_Entries();
    EXPECT_EQ(MEI_Report_Entry_Base(1, 4), 0);
}

}  // namespace
}  // namespace qorel
