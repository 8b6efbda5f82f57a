// Strands on a square: the two layouts, counts that divide by four or not, odd
// counts with a centre strand, and fewer than four strands.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "section/strand_autoposition.hpp"

namespace qorel {
namespace {

using Points = std::vector<std::pair<double, double>>;

// Returns the coordinates in strand order, so a caller can check the numbering as well as the
// positions. A layout other than Square1 is placed by the Square_2 routine.
Points place(StrandLayout layout, double D, double cover, double ds, int n) {
    BarTable X{"BarX"}, Y{"BarY"};
    // Starts false so that the check after the call passes only if the routine itself sets it.
    bool done = false;
    if (layout == StrandLayout::Square1)
        Autoposition_Strands_Square_1(X, Y, D, cover, ds, n, done);
    else
        Autoposition_Strands_Square_2(X, Y, D, cover, ds, n, done);
    EXPECT_TRUE(done);
    Points p;
    // The tables are read from index 1, while the returned vector counts from 0: strand i is p[i -
    // 1]. The smaller of n and kMaxBars stops the loop at the last table entry when more strands
    // are asked for.
    for (int i = 1; i <= std::min(n, kMaxBars); ++i) p.emplace_back(X(i), Y(i));
    return p;
}

void expect_points(const Points& got, const Points& want) {
    // A wrong count leaves this helper before the loop can index past the shorter list; the caller
    // goes on to its next case.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 1e-12) << "strand " << i + 1;
        EXPECT_NEAR(got[i].second, want[i].second, 1e-12) << "strand " << i + 1;
    }
}

// The points in want are compared by position: counter-clockwise from the lower left corner, with
// a centre strand last.
struct Case {
    const char* name;
    StrandLayout layout;
    int n;
    Points want;
};

// Width 14, cover 2, strand diameter 1: a = (14 - 1)/2 - 2 = 4.5
const double a = 4.5;

std::vector<Case> cases() {
    const Points corners = {{-a, -a}, {a, -a}, {a, a}, {-a, a}};
    // Four strands on each side leave three gaps of 2a/3 = 3, hence -4.5, -1.5, 1.5 and 4.5.
    const Points twelve = {{-a, -a}, {-1.5, -a}, {1.5, -a}, {a, -a}, {a, -1.5}, {a, 1.5},
                           {a, a},   {1.5, a},   {-1.5, a}, {-a, a}, {-a, 1.5}, {-a, -1.5}};
    // n = 8: rows of three, columns of one; strand 9 at the centre
    const Points nine = {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}, {0, 0}};
    return {
        {"4 strands, layout 1: the corners", StrandLayout::Square1, 4, corners},
        {"4 strands, layout 2: the corners", StrandLayout::Square2, 4, corners},
        {"6 strands, layout 1: the extra two in the rows", StrandLayout::Square1, 6, {{-a, -a}, {0, -a}, {a, -a}, {a, a}, {0, a}, {-a, a}}},
        {"6 strands, layout 2: the extra two in the columns", StrandLayout::Square2, 6, {{-a, -a}, {a, -a}, {a, 0}, {a, a}, {-a, a}, {-a, 0}}},
        {"12 strands, layout 1", StrandLayout::Square1, 12, twelve},
        {"12 strands, layout 2", StrandLayout::Square2, 12, twelve},
        {"9 strands: the layout of 8 and one at the centre", StrandLayout::Square1, 9, nine},
        {"1 strand at the centre", StrandLayout::Square2, 1, {{0, 0}}},
        {"2 strands, layout 1: opposite corners", StrandLayout::Square1, 2, {{-a, -a}, {a, a}}},
        {"2 strands, layout 2: opposite corners", StrandLayout::Square2, 2, {{-a, -a}, {a, a}}},
        {"3 strands: opposite corners and the centre", StrandLayout::Square2, 3, {{-a, -a}, {a, a}, {0, 0}}},
    };
}

TEST(StrandAutoposition, SquareLayouts) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        expect_points(place(c.layout, 14, 2, 1, c.n), c.want);
    }
}

// The perimeter order splits the indices into bottom row 0 to 6, right column 7 to 11, top row 12
// to 18 and left column 19 to 23.
TEST(StrandAutoposition, TwentyFourStrandsInRowsOfSevenAndColumnsOfFive) {
    // a = (16.4 - 1)/2 - 1 = 6.7; every spacing 2a/6
    for (StrandLayout layout : {StrandLayout::Square1, StrandLayout::Square2}) {
        const Points p = place(layout, 16.4, 1, 1, 24);
        const double s = 2 * 6.7 / 6;
        for (int k = 0; k < 7; ++k) {
            EXPECT_NEAR(p[k].first, -6.7 + k * s, 1e-12);
            EXPECT_NEAR(p[k].second, -6.7, 1e-12);
            // The top row is numbered from right to left, so x falls as k grows.
            EXPECT_NEAR(p[12 + k].first, 6.7 - k * s, 1e-12);
        }
        // The rows already hold the corners, so the columns start one spacing in, hence k + 1.
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(p[7 + k].second, -6.7 + (k + 1) * s, 1e-12);
            EXPECT_NEAR(p[19 + k].second, 6.7 - (k + 1) * s, 1e-12);
            EXPECT_NEAR(p[19 + k].first, -6.7, 1e-12);
        }
    }
}

// The routine must still report done for 400 strands; the size of 300 comes from the cap in place
// and so pins kMaxBars.
TEST(StrandAutoposition, NoStrandBeyondTheTables) {
    const Points p = place(StrandLayout::Square1, 100, 2, 1, 400);
    EXPECT_EQ(p.size(), 300u);
}

}  // namespace
}  // namespace qorel
