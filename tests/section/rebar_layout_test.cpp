// Bar layouts: hand-worked coordinates of circles and rectangles, the runtime
// errors 39 to 44 in their order with their return or go-on behaviour, and the
// 300 entries of the bar tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "section/rebar_layout.hpp"

namespace qorel {
namespace {

constexpr double kMarker = -99.0;  // a coordinate the routine must not touch

class RebarLayout : public ::testing::Test {
protected:
    // Runs before the test body and is called again for each error case, because a status, report
    // text or cleared table left by one case would spoil the checks on the next.
    void SetUp() override {
        reset_model();
        report().to_memory();
        X.fill(kMarker);
        Y.fill(kMarker);
    }
    // A layout error leaves 200 plus its number here, so error 39 reads as 239; 0 means no error.
    int status() const { return model().status.i_Run_Status; }

    BarTable X{"BarX"};
    BarTable Y{"BarY"};
};

// The tests fill this by position: {36, 3, 1, 4, 2} is a diameter of 36, cover 3, bar diameter 1
// and 4 bundles of 2 bars. Reordering the fields would change the cases without a compile error.
struct Circle {
    double D, c, db;
    int n, m;
};

// nb counts bundles, nx and ny the positions along width and depth, m the bars per bundle. nb has
// to match the perimeter of the grid: 4 x 3 positions have 2 inside, which leaves 10.
struct Rect {
    double b, d, c, db;
    int nb, nx, ny, m;
};

// The case comes in by value, so whatever the routine writes to its arguments stays in this copy.
// A test of such a write has to pass variables of its own.
bool circle(BarTable& X, BarTable& Y, Circle a) {
    bool placed = false;
    Check_Rebar_Circle(X, Y, a.D, a.c, a.db, a.n, a.m, placed);
    return placed;
}

bool rectangle(BarTable& X, BarTable& Y, Rect a) {
    bool placed = false;
    Check_Rebar_Rectangle(X, Y, a.b, a.d, a.c, a.db, a.nb, a.nx, a.ny, a.m, placed);
    return placed;
}

TEST_F(RebarLayout, CircleOfSingleBars) {
    // D = 36, c = 3, db = 1: R = (36 - 1)/2 - 3 = 14.5; 8 bars every 45 degrees from the x axis
    ASSERT_TRUE(circle(X, Y, {36, 3, 1, 8, 1}));
    EXPECT_EQ(status(), 0);
    EXPECT_DOUBLE_EQ(X(1), 14.5);
    EXPECT_DOUBLE_EQ(Y(1), 0.0);
    // cos(Pi / 2) is about 6e-17 in floating point rather than zero, so this check needs an
    // absolute tolerance.
    EXPECT_NEAR(X(3), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(Y(3), 14.5);
    EXPECT_DOUBLE_EQ(X(2), 14.5 * std::cos(Pi / 4));
    EXPECT_DOUBLE_EQ(Y(8), 14.5 * std::sin(7 * Pi / 4));
    EXPECT_EQ(X(9), 0.0);  // the rest of the table is cleared
    EXPECT_EQ(Y(300), 0.0);
    EXPECT_EQ(report().contents(), "");
}

TEST_F(RebarLayout, CircleBundlesOfTwoAndThree) {
    // R = 14.5, alpha = db / R = 1/14.5; R3 = R - db sqrt(3)/2
    const double R = 14.5, half = 0.5 / 14.5, R3 = 14.5 - std::sqrt(3.0) / 2;
    // Bundle k holds bars 2k - 1 and 2k, turned 0.5 / 14.5 = 0.0345 rad to either side of its
    // angle, so bars 3 and 4 lie around 90 degrees. Entry 9 is the first past the 8 bars.
    ASSERT_TRUE(circle(X, Y, {36, 3, 1, 4, 2}));
    EXPECT_DOUBLE_EQ(X(1), R * std::cos(-half));
    EXPECT_DOUBLE_EQ(Y(1), R * std::sin(-half));
    EXPECT_DOUBLE_EQ(Y(2), R * std::sin(half));
    EXPECT_DOUBLE_EQ(X(3), R * std::cos(Pi / 2 - half));
    EXPECT_DOUBLE_EQ(Y(4), R * std::sin(Pi / 2 + half));
    EXPECT_EQ(X(9), 0.0);

    // The tables are reused without a reset, now for 4 x 3 = 12 bars. Every third bar is an inner
    // one, at a radius of 14.5 - 0.866 = 13.634.
    ASSERT_TRUE(circle(X, Y, {36, 3, 1, 4, 3}));
    EXPECT_DOUBLE_EQ(Y(1), R * std::sin(-half));
    EXPECT_DOUBLE_EQ(Y(2), R * std::sin(half));
    EXPECT_NEAR(X(3), R3, 1e-12);  // inner bar of bundle 1 on the x axis
    EXPECT_DOUBLE_EQ(Y(3), 0.0);
    EXPECT_NEAR(Y(6), R3, 1e-12);  // inner bar of bundle 2 at 90 degrees
    EXPECT_EQ(X(13), 0.0);
}

TEST_F(RebarLayout, SingleBundleSitsAtTheCentre) {
    ASSERT_TRUE(circle(X, Y, {36, 3, 1, 1, 1}));
    EXPECT_EQ(X(1), 0.0);
    EXPECT_EQ(Y(1), 0.0);
    ASSERT_TRUE(circle(X, Y, {36, 3, 1, 1, 2}));
    EXPECT_DOUBLE_EQ(X(1), -0.5);
    EXPECT_DOUBLE_EQ(X(2), 0.5);
    EXPECT_EQ(Y(2), 0.0);
    ASSERT_TRUE(circle(X, Y, {36, 3, 1, 1, 3}));  // same rule as the other bundles, at angle 0
    EXPECT_DOUBLE_EQ(X(3), 14.5 - std::sqrt(3.0) / 2);
}

TEST_F(RebarLayout, BarDiameterAbove100BecomesZeroInTheCallersVariable) {
    double D = 400, c = 3, db = 150;
    int n = 4, m = 1;
    bool placed = false;
    // Called directly to see the change made to db. The pile is wider than 150, so error 39 does
    // not step in; a radius worked out with 150 would be 122 instead of 197.
    Check_Rebar_Circle(X, Y, D, c, db, n, m, placed);
    EXPECT_TRUE(placed);
    EXPECT_EQ(db, 0.0);
    EXPECT_DOUBLE_EQ(X(1), 197.0);  // R = (400 - 0)/2 - 3
}

// rect picks which of c and r is used, and the other stays empty.
struct ErrorCase {
    const char* name;
    bool rect;
    Circle c;
    Rect r;
    int status;
    bool placed;
    std::string report;  // the whole report
};

// Builds one error block as the report should hold it. The flag chooses between two wordings of
// the solution line that differ by one word. The blank line at the end lets blocks be joined when
// one call reports several errors.
std::string block(int n, const std::string& problem, bool the) {
    const std::string heading =
        n == 44 ? "**** RUNTIME ERROR NO. 44 ****" : "**** Runtime Error No. " + std::to_string(n) + " ****";
    return heading + "\n\nProblem:  " + problem + "\n" +
           (the ? "Solution: Correct the pile geometry data." : "Solution: Correct pile geometry data.") + "\n\n";
}

const std::string k39 = "Input value for rebar diameter is greater than pile diameter.";
const std::string k41 = "Clear cover over rebar is less than zero.";
const std::string k42 = "Number of bar bundles is less than zero or greater than 300.";
const std::string k42_grid = "Number of bar bundles differs from the number of bar positions on the perimeter.";
const std::string k43 = "Number of bars per bundle is less than zero or greater than 3.";

// Some rows hold several bad values to pin the order of the checks: {10, 3, 11, 0, 5} also has bad
// counts, yet reports 39 alone. Zero counts as out of range for cover, bundles and bars per
// bundle. The circle without room has a radius of (8 - 1) / 2 - 4 = -0.5.
std::vector<ErrorCase> error_cases() {
    return {
        {"circle: bar wider than the pile returns first", false, {10, 3, 11, 0, 5}, {}, 239, false, block(39, k39, true)},
        {"circle: a negative diameter is error 39 when the bar is wider", false, {-1, 3, 0.5, 8, 1}, {}, 239, false,
         block(39, k39, true)},
        {"circle: zero diameter", false, {0, 3, 0, 8, 1}, {}, 240, false,
         block(40, "Input pile diameter is less than zero.", true)},
        {"circle: zero cover goes on", false, {36, 0, 1, 8, 1}, {}, 241, true, block(41, k41, false)},
        {"circle: 301 bundles", false, {36, 3, 1, 301, 1}, {}, 242, true, block(42, k42, false)},
        {"circle: zero bundles", false, {36, 3, 1, 0, 1}, {}, 242, true, block(42, k42, false)},
        {"circle: four bars per bundle", false, {36, 3, 1, 8, 4}, {}, 243, true, block(43, k43, false)},
        {"circle: no room for the circle", false, {8, 4, 1, 8, 1}, {}, 244, true,
         block(44, "Computed diameter of rebar circle is less than or equal to zero.", false)},
        {"circle: the last error found holds the status", false, {36, 0, 1, 0, 0}, {}, 243, true,
         block(41, k41, false) + block(42, k42, false) + block(43, k43, false)},
        {"rectangle: bar wider than the pile", true, {}, {4, 24, 1, 5, 4, 2, 2, 1}, 239, false,
         block(39, "Input value for rebar diameter is greater than pile width.", true)},
        {"rectangle: bar deeper than the pile", true, {}, {24, 4, 1, 5, 4, 2, 2, 1}, 239, false,
         block(39, "Input value for rebar diameter is greater than pile depth.", true)},
        {"rectangle: zero width", true, {}, {0, 24, 1, 0, 4, 2, 2, 1}, 240, false,
         block(40, "Input pile width is less than zero.", true)},
        {"rectangle: negative depth", true, {}, {24, -2, 1, -3, 4, 2, 2, 1}, 240, false,
         block(40, "Input pile depth is less than zero.", true)},
        {"rectangle: bundles not matching the perimeter positions", true, {}, {18, 24, 2, 1, 12, 4, 3, 1}, 242, true,
         block(42, k42_grid, false)},
        {"rectangle: width and depth too small, both reported", true, {}, {4, 4, 2, 1, 4, 2, 2, 1}, 244, true,
         block(44, "Computed width of rebar layout is less than or equal to zero.", false) +
             block(44, "Computed depth of rebar layout is less than or equal to zero.", false)},
    };
}

TEST_F(RebarLayout, ErrorsInOrderReturnAt39And40AndGoOnAfter) {
    for (const ErrorCase& e : error_cases()) {
        SCOPED_TRACE(e.name);
        SetUp();
        const bool placed = e.rect ? rectangle(X, Y, e.r) : circle(X, Y, e.c);
        EXPECT_EQ(status(), e.status);
        EXPECT_EQ(placed, e.placed);
        EXPECT_EQ(report().contents(), e.report);
        // errors 39 and 40 leave the tables untouched; after the others they are cleared and filled
        if (e.placed)
            EXPECT_NE(X(300), kMarker);
        else
            EXPECT_EQ(X(300), kMarker);
    }
}

TEST_F(RebarLayout, RectangleCornersAndPerimeter) {
    // b = 18, d = 24, c = 2, db = 1: w = 6.5, h = 9.5
    ASSERT_TRUE(rectangle(X, Y, {18, 24, 2, 1, 4, 2, 2, 1}));
    EXPECT_EQ(status(), 0);
    // Bars are numbered from left to right within a row, and from the bottom row up.
    const double corners[4][2] = {{-6.5, -9.5}, {6.5, -9.5}, {-6.5, 9.5}, {6.5, 9.5}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(X(i), corners[i - 1][0]) << i;
        EXPECT_DOUBLE_EQ(Y(i), corners[i - 1][1]) << i;
    }
    EXPECT_EQ(X(5), 0.0);

    // 4 x 3 grid: a row of four, the two ends of the middle row, a row of four
    ASSERT_TRUE(rectangle(X, Y, {18, 24, 2, 1, 10, 4, 3, 1}));
    const double xs[10] = {-6.5, -6.5 + 13.0 / 3, -6.5 + 26.0 / 3, 6.5, -6.5, 6.5, -6.5, -6.5 + 13.0 / 3, -6.5 + 26.0 / 3, 6.5};
    const double ys[10] = {-9.5, -9.5, -9.5, -9.5, 0, 0, 9.5, 9.5, 9.5, 9.5};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_DOUBLE_EQ(X(i), xs[i - 1]) << i;
        EXPECT_DOUBLE_EQ(Y(i), ys[i - 1]) << i;
    }
    EXPECT_EQ(X(11), 0.0);

    // a single column of positions is all perimeter
    ASSERT_TRUE(rectangle(X, Y, {18, 24, 2, 1, 3, 1, 3, 1}));
    // For this 1 x 3 grid 2 (nx + ny) - 4 would give 4 positions; status 0 with 3 bundles shows
    // that a single column is counted as its 3 positions.
    EXPECT_EQ(X(2), 0.0);
    EXPECT_DOUBLE_EQ(Y(3), 9.5);
    EXPECT_EQ(status(), 0);
}

TEST_F(RebarLayout, RectangleBundlesOfTwoAndThreeAreInset) {
    // m = 2: w' = w - db = 5.5; bars at x -+ db/2
    ASSERT_TRUE(rectangle(X, Y, {18, 24, 2, 1, 4, 2, 2, 2}));
    EXPECT_DOUBLE_EQ(X(1), -6.0);
    EXPECT_DOUBLE_EQ(X(2), -5.0);
    EXPECT_DOUBLE_EQ(Y(2), -9.5);
    EXPECT_DOUBLE_EQ(X(4), 6.0);
    // m = 3: h' = h - 2 db/sqrt(3); the two lower bars db sqrt(3)/6 below the position, the third db/sqrt(3) above
    ASSERT_TRUE(rectangle(X, Y, {18, 24, 2, 1, 4, 2, 2, 3}));
    // The offsets keep the centroid of the three bars on the position, since twice -0.289 plus
    // 0.577 is zero. With h1 = 8.345, bar 1 lies at -8.634 and bar 3 at -7.768.
    const double s3 = std::sqrt(3.0), h1 = 9.5 - 2.0 / s3;
    EXPECT_DOUBLE_EQ(X(1), -6.0);
    EXPECT_DOUBLE_EQ(Y(1), -h1 - s3 / 6);
    EXPECT_DOUBLE_EQ(Y(2), -h1 - s3 / 6);
    EXPECT_DOUBLE_EQ(X(3), -5.5);
    EXPECT_DOUBLE_EQ(Y(3), -h1 + 1 / s3);
    // The triangle is not mirrored in the upper row: the third bar is again above its position, at
    // 8.345 + 0.577 = 8.923.
    EXPECT_DOUBLE_EQ(Y(12), h1 + 1 / s3);
}

TEST_F(RebarLayout, NeverWritesBeyondTheThreeHundredthBar) {
    // 150 bundles of three (450 bars) and 1000 bundles (error 42): placement stops at bar 300
    ASSERT_TRUE(circle(X, Y, {100, 3, 1, 150, 3}));
    // Having 450 bars is no error in itself, because the check is on the 150 bundles; the surplus
    // bars are left out.
    EXPECT_EQ(status(), 0);
    EXPECT_NE(X(300), 0.0);
    ASSERT_TRUE(circle(X, Y, {100, 3, 1, 1000, 1}));
    EXPECT_EQ(status(), 242);
    EXPECT_NE(Y(300), 0.0);
    // 200 bundles match the perimeter of a 100 x 2 grid but make 600 bars. Entry 300 is the third
    // bar of bundle 100, at the right end of the bottom row.
    ASSERT_TRUE(rectangle(X, Y, {100, 100, 2, 1, 200, 100, 2, 3}));
    EXPECT_NE(X(300), 0.0);
}

}  // namespace
}  // namespace qorel
