// Soil type captions and the rows and header of the p-y tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/py_table_writers.hpp"
#include "core/state.hpp"

namespace qorel {
namespace {

// Holds the p-y table writers to the exact text they leave in a report kept in memory. The helper
// resets the model before it switches the report to memory, and it runs before each comparison, so
// no case sees text from the one before it.
std::string fresh_report() {
    reset_model();
    report().to_memory();
    return {};
}

TEST(PyTableWriters, RowsAndHeader) {
    struct Case {
        std::string name;
        double y, p;
        std::string line;
    };
    // Each expected row is 32 characters: y ends at column 14 and p fills the next 18, whatever
    // number format the magnitude selects.
    const Case cases[] = {
        {"zeros", 0.0, 0.0, "       0.00000           0.00000"},
        {"eight decimals and sci", 0.0005, 0.000005, "    0.00050000       5.00000E-06"},
        {"fixed 11.0 with its point", 1.5, 150000.0, "       1.50000           150000."},
        {"not a number", 1.0, std::numeric_limits<double>::quiet_NaN(), "       1.00000      Not-a-Number"},
    };
    for (const Case& c : cases) {
        fresh_report();
        Write_PY_Table_Row(c.y, c.p);
        EXPECT_EQ(report().contents(), c.line + "\n") << c.name;
    }
    fresh_report();
    Write_PY_Table_Header(1);
    Write_PY_Table_Header(2);
    // Unit code 3 has no column titles, so the rule follows the blank line directly.
    Write_PY_Table_Header(3);
    EXPECT_EQ(report().contents(),
              "\n   y, inches         p, lbs/in   \n---------------   ---------------\n"
              "\n   y, meters          p, kN/m    \n---------------   ---------------\n"
              "\n---------------   ---------------\n");
}

TEST(PyTableWriters, SoilTypeCaptions) {
    fresh_report();
    Write_Soil_Type_Short_Name_1(9);
    Write_Soil_Type_Short_Name_1(14);
    report().end_line();
    Write_Soil_Type_Short_Name_2(9);
    Write_Soil_Type_Short_Name_2(14);
    Write_Soil_Type_Short_Name_2(18);
    report().text("|").end_line();
    // Captions fill 19 characters each. Codes 14 and 18 have no second line but still take their
    // blanks, 2 x 19 = 38, and the bar shows where they end.
    EXPECT_EQ(report().contents(), "     Liq. Sand            Loess       \n    Hybrid Model   " + std::string(38, ' ') + "|\n");
}

}  // namespace
}  // namespace qorel
