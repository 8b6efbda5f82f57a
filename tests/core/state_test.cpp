// The model reset: every table, large or small, holds its value at library
// load again, and the fields that start from a non-zero value have it.
#include <gtest/gtest.h>

#include "core/state.hpp"

namespace qorel {
namespace {

// Leaves values in tables of every storage kind and in fields with non-zero
// starting values, as a run would.
void dirty_the_model() {
    auto& m = model();
    m.results.YAtNodeByCase(501, 4) = 1.25;
    m.results.EIAtNodeByCase(1, 1) = 7.4e10;
    m.mei.MEI_EI(1, 1, 150) = 7.4e7;
    m.sections(20).InputMoment(150, 100) = 3.0;
    m.sections(1).i_Section_Type = 11;
    m.bending.curves.MPhi_Moment(1, 1) = 2.0;
    m.bending.curves.c_MPhi_Msg_C(150, 100) = 'C';
    m.warnings.i_Warning_Count(302) = 3;
    m.soil_movement.SoilMovement(100, 100) = 0.5;
    m.nodes.YAtNode(1) = 0.3;
    m.py_cache.kept(7).pm = 0.5;
    m.section_control.i_Number_of_Slices = 40;
    m.options.J_Default = 0.25;
    m.settings.c_Decimal_Mode = "COMMA";
    m.files.c_MEI_Report_Name(2000) = "x-mphi-2000.txt";
}

TEST(ModelReset, EveryTableAndFieldHoldsItsValueAtLibraryLoad) {
    dirty_the_model();
    reset_model();
    const auto& m = model();
    EXPECT_EQ(m.results.YAtNodeByCase(501, 4), 0.0);
    EXPECT_EQ(m.results.EIAtNodeByCase(1, 1), 0.0);
    EXPECT_EQ(m.mei.MEI_EI(1, 1, 150), 0.0);
    EXPECT_EQ(m.sections(20).InputMoment(150, 100), 0.0);
    EXPECT_EQ(m.sections(1).i_Section_Type, 0);
    EXPECT_EQ(m.bending.curves.MPhi_Moment(1, 1), 0.0);
    EXPECT_EQ(m.bending.curves.c_MPhi_Msg_C(150, 100), '\0');
    EXPECT_EQ(m.warnings.i_Warning_Count(302), 0);
    EXPECT_EQ(m.soil_movement.SoilMovement(100, 100), 0.0);
    EXPECT_EQ(m.nodes.YAtNode(1), 0.0);
    EXPECT_EQ(m.py_cache.kept(7).pm, 1.0);
    EXPECT_EQ(m.section_control.i_Number_of_Slices, 100);
    EXPECT_EQ(m.options.J_Default, 0.5);
    EXPECT_EQ(m.settings.c_Decimal_Mode, "POINT");
    EXPECT_EQ(m.files.c_MEI_Report_Name(2000), "");
    // Twice in a row, and written again after it.
    reset_model();
    model().results.YAtNodeByCase(501, 4) = 2.0;
    EXPECT_EQ(model().results.YAtNodeByCase(501, 4), 2.0);
    reset_model();
}

// A section read starts from a fresh record: its curve tables come back empty
// and the record it replaced leaves nothing behind.
TEST(ModelReset, AFreshSectionRecordReplacesTheCurvesOfTheOldOne) {
    reset_model();
    auto& s = model().sections(3);
    s.InputEI(10, 2) = 5.0e9;
    s.InputCurvature(150, 100) = 1.0e-3;
    s.i_Num_MEI_Thrusts = 2;
    s = PileSection{};
    EXPECT_EQ(s.InputEI(10, 2), 0.0);
    EXPECT_EQ(s.InputCurvature(150, 100), 0.0);
    EXPECT_EQ(s.i_Num_MEI_Thrusts, 0);
    s.InputEI(10, 2) = 1.0;
    EXPECT_EQ(s.InputEI(10, 2), 1.0);
    reset_model();
}

}  // namespace
}  // namespace qorel
