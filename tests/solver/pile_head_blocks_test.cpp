// The pile-head block that opens the results of every load case, byte for
// byte: each of the five load types (type 2 with a fixed and a rotated head) in
// both unit systems, with the decimal point and the decimal comma. The block's
// titles, labels and unit texts are fixed, down to "lb" after the shear of type
// 3 and "does indicates" of type 2: stored reports and other programs compare
// them, so they are held here exactly as written.
#include <gtest/gtest.h>

#include <string>

#include "core/state.hpp"
#include "driver/run_driver.hpp"
#include "support/elastic_pipe_model.hpp"
#include "support/golden.hpp"

namespace qorel {
namespace {

// The report from the block title up to the heading of the nodal table.
std::string head_block(const std::string& report) {
    const std::size_t from = report.find("Pile-head conditions are");
    const std::size_t to = report.find("\n   Depth ", from);
    if (from == std::string::npos || to == std::string::npos) return "<no block>\n" + report;
    return report.substr(from, to + 1 - from);
}

struct Row {
    const char* what;
    int units;  // 1 US customary, 2 SI
    int type;   // pile-head load type
    double load1, load2, axial;
    const char* block;  // '#': the decimal separator
};

// Values with more places than the block prints, so that every field shows its
// own width and places: 12345.67 lbs in fixed 12.1 reads 12345.7, 90.123456 kN
// in fixed 12.3 reads 90.123 (and 90.1 where type 2 keeps one place in SI).
const Row kRows[] = {
        {"US customary, type 1, shear and moment", 1, 1, 12345.67, 1234567.8, 50000.0,
         R"~(Pile-head conditions are Shear and Moment (Loading Type 1)

Shear force at pile head                               =      12345#7 lbs
Applied moment at pile head                            =    1234567#8 in-lbs
Axial thrust load on pile head                         =      50000#0 lbs

)~"},
        {"US customary, type 2, fixed head", 1, 2, 12345.67, 0.0, 50000.0,
         R"~(Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)

Shear force at pile head                               =      12345#7 lbs
Rotation of pile head                                  =    0#000E+00 radians
Axial load at pile head                                =      50000#0 lbs

(Zero slope for this load indicates fixed-head conditions)

)~"},
        {"US customary, type 2, rotated head", 1, 2, 12345.67, 0.001, 0.0,
         R"~(Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)

Shear force at pile head                               =      12345#7 lbs
Rotation of pile head                                  =    1#000E-03 radians
Axial load at pile head                                =          0#0 lbs

(Non-zero slope for this load does indicates rotated pile-head condition)

)~"},
        {"US customary, type 3, shear and rotational stiffness", 1, 3, 12345.67, 250000000.0, 50000.0,
         R"~(Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)
Shear force at pile head                               =      12345#7 lb
Rotational stiffness                                   =  250000000#0 in-lb/rad
Axial load at pile head                                =      50000#0 lbs

)~"},
        {"US customary, type 4, deflection and moment", 1, 4, 0.05, 100000.0, 0.0,
         R"~(Pile-head conditions are Displacement and Moment (Loading Type 4)
Displacement of pile head                              =     0#050000 inches
Moment at pile head                                    =     100000#0 in-lbs
Axial load at pile head                                =          0#0 lbs

)~"},
        {"US customary, type 5, deflection and slope", 1, 5, 0.05, -0.002, 50000.0,
         R"~(Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)
Displacement of pile head                              =     0#050000 inches
Rotation of pile head                                  =   -2#000E-03 radians
Axial load on pile head                                =      50000#0 lbs

)~"},
        {"SI, type 1, shear and moment", 2, 1, 90.123456, 100.5, 200.0,
         R"~(Pile-head conditions are Shear and Moment (Loading Type 1)

Shear force at pile head                               =       90#123 kN
Applied moment at pile head                            =      100#500 kN-m
Axial thrust load on pile head                         =      200#000 kN

)~"},
        {"SI, type 2, fixed head", 2, 2, 90.123456, 0.0, 200.0,
         R"~(Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)

Shear force at pile head                               =         90#1 kN
Rotation of pile head                                  =    0#000E+00 radians
Axial load at pile head                                =        200#0 kN

(Zero slope for this load indicates fixed-head conditions)

)~"},
        {"SI, type 3, shear and rotational stiffness", 2, 3, 90.123456, 25000.0, 200.0,
         R"~(Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)
Shear force at pile head                               =       90#123 kN
Rotational stiffness                                   =    25000#000 kN-m/rad
Axial load at pile head                                =      200#000 kN

)~"},
        {"SI, type 4, deflection and moment", 2, 4, 0.001, 10.0, 0.0,
         R"~(Pile-head conditions are Displacement and Moment (Loading Type 4)
Displacement of pile head                              =     0#001000 meters
Moment at pile head                                    =       10#000 kN-m
Axial load at pile head                                =        0#000 kN

)~"},
        {"SI, type 5, deflection and slope", 2, 5, 0.001, -0.002, 200.0,
         R"~(Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)
Displacement of pile head                              =     0#001000 meters
Rotation of pile head                                  =   -2#000E-03 radians
Axial load on pile head                                =      200#000 kN

)~"},
};

TEST(PileHeadBlocks, EveryLoadTypeInBothUnitSystemsAndDecimalModes) {
    for (const Row& row : kRows) {
        for (bool comma : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (comma ? ", decimal comma" : ", decimal point"));
            testing::elastic_pipe_model(row.units);
            auto& m = model();
            m.io.report.set_decimal_comma(comma);
            m.load_cases.i_LoadCase_Type_BC(1) = row.type;
            m.load_cases.LoadCase_Load1(1) = row.load1;
            m.load_cases.LoadCase_Load2(1) = row.load2;
            m.load_cases.LoadCase_AxialLoad(1) = row.axial;
            m.load_cases.b_LoadCase_Ytop_vs_Length(1) = false;
            m.load_cases.i_Number_of_Load_Cases = 1;
            m.counters.i_Number_of_Analysis_Cases = 1;
            int converged = 0;
            ASSERT_TRUE(Run_Load_Case_Loop(m.pile.PileLength, converged));
            ASSERT_EQ(converged, 1);
            EXPECT_TRUE(testing::MatchesText(head_block(m.io.report.contents()),
                                             testing::with_separator(row.block, comma), "pile-head block"));
        }
    }
}

}  // namespace
}  // namespace qorel
