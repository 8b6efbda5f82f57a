// Checked tables: bounds as declared, every access checked.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/internal_error.hpp"
#include "core/table.hpp"

namespace qorel {
namespace {

// Pins down the contract of the checked tables: indexes run between the declared bounds, fresh
// elements are zero, and an index outside the bounds throws InternalError. The large numeric
// tables are also filled, cleared, copied and moved, with elements read back to show that no
// earlier value survives and that no two tables share storage.
TEST(Table, IndexesFromItsLowerBound) {
    Table<int, 0, 100> t{"profile"};
    t(0) = 7;
    t(100) = 9;
    EXPECT_EQ(t(0), 7);
    EXPECT_EQ(t(100), 9);
    Table2<double, 1, 5, 1, 5> a{"head system"};
    a(5, 1) = 2.5;
    EXPECT_EQ(a(5, 1), 2.5);
    // Only (5, 1) was written, so a zero here shows that the two indexes are not interchanged.
    EXPECT_EQ(a(1, 5), 0.0);
}

TEST(Table, IndexOutsideBoundsIsAnInternalErrorNamingTheTable) {
    struct Case {
        long long index;
    };
    Table<double, 1, 80> t{"XLayerTop"};
    // 0 and 81 lie one step outside 1 to 80, and -1 covers a negative index.
    for (long long i : {0LL, 81LL, -1LL}) {
        try {
            t(i) = 1.0;
            // Reached only when the access did not throw.
            FAIL() << "index " << i << " accepted";
        } catch (const InternalError& e) {
            EXPECT_NE(std::string(e.what()).find("XLayerTop"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(std::to_string(i)), std::string::npos);
        }
    }
    // The bounds differ by dimension: 0 is valid as the first index but not as the second, so p(0,
    // 0) must throw for the second alone.
    Table2<int, 0, 100, 1, 50> p{"XDistLoad"};
    EXPECT_THROW(p(101, 1), InternalError);
    EXPECT_THROW(p(0, 0), InternalError);
}

// The large numeric tables of the model: per-case results, bending-stiffness
// curves, the curves of input sections, the warning counts.
using ResultTable = Table2<double, 1, 505, 1, 100>;
using CurveTable = Table3<double, 1, 20, 1, 100, 1, 150>;
using CountTable = Table<int, 1, 10000>;

TEST(LargeTable, FreshIsZeroAndAClearToZeroLeavesNothingOfEarlierValues) {
    ResultTable r{"YAtNodeByCase"};
    CurveTable c{"MEI_EI"};
    CountTable n{"i_Warning_Count"};
    EXPECT_EQ(r(1, 1), 0.0);
    EXPECT_EQ(r(505, 100), 0.0);
    EXPECT_EQ(c(20, 100, 150), 0.0);
    EXPECT_EQ(n(10000), 0);
    // Scattered writes over several pages, then the clear of a new run.
    for (int j = 1; j <= 100; j += 7) r(1 + 5 * (j % 100), j) = j + 0.5;
    c(1, 1, 1) = 3.0;
    c(20, 100, 150) = 4.0;
    n(302) = 2;
    r.fill(0.0);
    c.fill(0.0);
    n.fill(0);
    // Samples every fourth row of every column, including the last element, since 505 = 1 + 4 x
    // 126.
    for (int j = 1; j <= 100; ++j)
        for (int i = 1; i <= 505; i += 4) ASSERT_EQ(r(i, j), 0.0) << i << ", " << j;
    EXPECT_EQ(c(1, 1, 1), 0.0);
    EXPECT_EQ(c(20, 100, 150), 0.0);
    EXPECT_EQ(n(302), 0);
    // The cleared storage takes new values.
    r(505, 100) = -1.5;
    EXPECT_EQ(r(505, 100), -1.5);
}

TEST(LargeTable, FillWithOtherValuesWritesEveryElement) {
    struct Case {
        const char* name;
        double value;
    };
    const Case cases[] = {
        {"a plain value", 2.5},
        {"negative zero keeps its sign", -0.0},  // not all zero bytes: no clear
        {"a marker value", -10000.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ResultTable r{"PAtNodeByCase"};
        r.fill(k.value);
        for (int j : {1, 50, 100})
            for (int i : {1, 253, 505}) {
                EXPECT_EQ(r(i, j), k.value);
                // -0.0 == 0.0 holds, so the comparison above would pass even if the fill lost the
                // sign; the sign bit tells them apart.
                EXPECT_EQ(std::signbit(r(i, j)), std::signbit(k.value));
            }
    }
}

TEST(LargeTable, CopiesAreIndependentAndAMovedFromTableIsFresh) {
    ResultTable a{"MAtNodeByCase"};
    a(3, 4) = 7.0;
    ResultTable copy(a);
    copy(3, 4) = 8.0;
    EXPECT_EQ(a(3, 4), 7.0);
    ResultTable assigned{"assigned"};
    assigned(1, 1) = 9.0;
    assigned = a;
    EXPECT_EQ(assigned(3, 4), 7.0);
    // Assignment replaces the whole table: the 9.0 written before it gives way to the zero that
    // the source holds there.
    EXPECT_EQ(assigned(1, 1), 0.0);
    assigned(3, 4) = 1.0;
    EXPECT_EQ(a(3, 4), 7.0);

    ResultTable moved(std::move(a));
    EXPECT_EQ(moved(3, 4), 7.0);
    EXPECT_EQ(a(3, 4), 0.0);  // a moved-from table is a fresh one
    // The moved-from table can be written again, and its new value must not reach the table that
    // took over the old contents.
    a(3, 4) = 2.0;
    EXPECT_EQ(moved(3, 4), 7.0);
    ResultTable target{"target"};
    target(5, 5) = 5.0;
    target = std::move(moved);
    EXPECT_EQ(target(3, 4), 7.0);
    // Move assignment also discards what the target held, here the 5.0.
    EXPECT_EQ(target(5, 5), 0.0);
}

TEST(LargeTable, IndexOutsideBoundsIsAnInternalError) {
    ResultTable r{"VAtNodeByCase"};
    CurveTable c{"MEI_Moment"};
    // One step past a single dimension can still fall inside the storage as a whole, so each index
    // has to be checked against its own bounds.
    EXPECT_THROW(r(506, 1), InternalError);
    EXPECT_THROW(r(1, 101), InternalError);
    EXPECT_THROW(r(0, 1), InternalError);
    EXPECT_THROW(c(1, 1, 151), InternalError);
    EXPECT_THROW(c(21, 1, 1), InternalError);
}

}  // namespace
}  // namespace qorel
