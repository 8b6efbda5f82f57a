// Checked tables: bounds as declared, every access checked.
#include <gtest/gtest.h>

#include "core/internal_error.hpp"
#include "core/table.hpp"

namespace qorel {
namespace {

TEST(Table, IndexesFromItsLowerBound) {
    Table<int, 0, 100> t{"profile"};
    t(0) = 7;
    t(100) = 9;
    EXPECT_EQ(t(0), 7);
    EXPECT_EQ(t(100), 9);
    Table2<double, 1, 5, 1, 5> a{"head system"};
    a(5, 1) = 2.5;
    EXPECT_EQ(a(5, 1), 2.5);
    EXPECT_EQ(a(1, 5), 0.0);
}

TEST(Table, IndexOutsideBoundsIsAnInternalErrorNamingTheTable) {
    struct Case {
        long long index;
    };
    Table<double, 1, 80> t{"XLayerTop"};
    for (long long i : {0LL, 81LL, -1LL}) {
        try {
            t(i) = 1.0;
            FAIL() << "index " << i << " accepted";
        } catch (const InternalError& e) {
            EXPECT_NE(std::string(e.what()).find("XLayerTop"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(std::to_string(i)), std::string::npos);
        }
    }
    Table2<int, 0, 100, 1, 50> p{"XDistLoad"};
    EXPECT_THROW(p(101, 1), InternalError);
    EXPECT_THROW(p(0, 0), InternalError);
}

}  // namespace
}  // namespace qorel
