// The one-time unit conversion: feet to inches over whole tables, psf to psi,
// pcf to pounds per cubic inch, the rock strengths kept in psi, the guard, and
// the SI counterpart.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "driver/run_driver.hpp"
#include "input/unit_conversion.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// A fresh model with the given unit code and the guard as a run leaves it
// before the conversion (false for US customary, true for SI).
void fresh_model(int units, bool converted) {
    reset_model();
    Assign_Code_Tables();
    model().units.IUNITS = units;
    model().units.b_Input_Units_Converted = converted;
}

struct Field {
    const char* name;
    std::function<double&()> value;
    double as_read;
    double converted;  // after Convert_USCS_Input_Units
};

// Every converted field at an edge of its table, and fields that stay as read.
std::vector<Field> us_fields() {
    Model& m = model();
    return {
        {"PileLength", [&]() -> double& { return m.pile.PileLength; }, 65.5, 786.0},
        {"XGroundSurface", [&]() -> double& { return m.site.XGroundSurface; }, 2.5, 30.0},
        {"XLayerTop(80)", [&]() -> double& { return m.layers.XLayerTop(80); }, 1.0, 12.0},
        {"XLayerBottom(80)", [&]() -> double& { return m.layers.XLayerBottom(80); }, 2.0, 24.0},
        {"XSoilProfile(80)", [&]() -> double& { return m.profile.XSoilProfile(80); }, 3.0, 36.0},
        {"XUnitWeightProfile(1)", [&]() -> double& { return m.profile.XUnitWeightProfile(1); }, 4.0, 48.0},
        {"XSoilMovement(1, 0)", [&]() -> double& { return m.soil_movement.XSoilMovement(1, 0); }, 5.0, 60.0},
        {"XSoilMovement(100, 100)", [&]() -> double& { return m.soil_movement.XSoilMovement(100, 100); }, 6.0, 72.0},
        {"XSectionDepth(40)", [&]() -> double& { return m.section_table.XSectionDepth(40); }, 7.0, 84.0},
        {"XMultiplier(80)", [&]() -> double& { return m.modifiers.XMultiplier(80); }, 8.0, 96.0},
        {"UserPY_p(80, 0)", [&]() -> double& { return m.user_py.UserPY_p(80, 0); }, 9.0, 108.0},
        {"SectionLength of section 20", [&]() -> double& { return m.sections(20).SectionLength; }, 10.0, 120.0},
        {"XSectionTop of section 1", [&]() -> double& { return m.sections(1).XSectionTop; }, 11.0, 132.0},
        {"XSectionBottom of section 20", [&]() -> double& { return m.sections(20).XSectionBottom; }, 12.0, 144.0},
        // Two of three requested p-y depths are in use: only those are converted.
        {"XPYOutput(2)", [&]() -> double& { return m.py_output.XPYOutput(2); }, 13.0, 156.0},
        {"XPYOutput(3)", [&]() -> double& { return m.py_output.XPYOutput(3); }, 13.0, 13.0},
        {"Cohesion(80)", [&]() -> double& { return m.profile.Cohesion(80); }, 288.0, 2.0},  // 288 psf = 2 psi
        {"ResidualStrength(1)", [&]() -> double& { return m.profile.ResidualStrength(1); }, 72.0, 0.5},
        // 115.2 pcf / 1728 = 0.0666... lb/in3
        {"EffUnitWeight(80)", [&]() -> double& { return m.profile.EffUnitWeight(80); }, 115.2, 115.2 / 1728.0},
        // Not converted: already in the computation units.
        {"UserPY_p(1, 1)", [&]() -> double& { return m.user_py.UserPY_p(1, 1); }, 500.0, 500.0},
        {"UserPY_y(1, 1)", [&]() -> double& { return m.user_py.UserPY_y(1, 1); }, 0.5, 0.5},
        {"kpyTop(1)", [&]() -> double& { return m.layers.kpyTop(1); }, 90.0, 90.0},
        {"FrictionAngle(1)", [&]() -> double& { return m.profile.FrictionAngle(1); }, 32.0, 32.0},
        {"qu_MassiveRock(1)", [&]() -> double& { return m.profile.qu_MassiveRock(1); }, 5000.0, 5000.0},
        {"ConeTip_qc(1)", [&]() -> double& { return m.profile.ConeTip_qc(1); }, 300.0, 300.0},
        {"SoilMovement(1, 0)", [&]() -> double& { return m.soil_movement.SoilMovement(1, 0); }, 1.5, 1.5},
        {"XDistLoad(1, 0)", [&]() -> double& { return m.dist_loads.XDistLoad(1, 0); }, 120.0, 120.0},
        {"XLrfdDistLoad(1, 1)", [&]() -> double& { return m.lrfd_groups.XLrfdDistLoad(1, 1); }, 240.0, 240.0},
    };
}

void load_fields(const std::vector<Field>& fields) {
    model().py_output.i_Number_of_PY_Output_Depths = 2;
    model().pile.i_Number_of_Sections = 3;
    for (const Field& f : fields) f.value() = f.as_read;
}

TEST(UnitConversion, UsCustomaryInputIsConvertedOnceOverWholeTables) {
    fresh_model(1, false);
    const std::vector<Field> fields = us_fields();
    load_fields(fields);
    Convert_USCS_Input_Units();
    for (const Field& f : fields) EXPECT_DOUBLE_EQ(f.value(), f.converted) << f.name;
    EXPECT_EQ(model().section_table.i_Number_of_Section_Points, 6);
    EXPECT_TRUE(model().units.b_Input_Units_Converted);

    // A second call in the same run changes nothing.
    Convert_USCS_Input_Units();
    Convert_SI_Input_Units();
    for (const Field& f : fields) EXPECT_DOUBLE_EQ(f.value(), f.converted) << f.name << " after a second call";
}

TEST(UnitConversion, ALayerFromZeroToTenFeetInInches) {
    fresh_model(1, false);
    auto& layers = model().layers;
    auto& s = model().profile;
    layers.i_Number_of_Layers = 1;
    layers.i_SoilLayer_py_Type(1) = 1;
    layers.XLayerBottom(1) = 10.0;
    s.XSoilProfile(2) = 10.0;
    s.Cohesion(1) = 288.0;
    s.EffUnitWeight(1) = 115.2;
    Convert_USCS_Input_Units();
    EXPECT_EQ(layers.XLayerTop(1), 0.0);
    EXPECT_EQ(layers.XLayerBottom(1), 120.0);
    EXPECT_EQ(s.XSoilProfile(2), 120.0);
    EXPECT_EQ(s.Cohesion(1), 2.0);
    EXPECT_DOUBLE_EQ(s.EffUnitWeight(1), 0.066666666666666666);
}

TEST(UnitConversion, RockStrengthsOfWeakRockAndVuggyLimestoneStayInPsi) {
    struct Case {
        int type;
        double cohesion;   // as read: psf for soils, psi for the two rocks
        double expected;   // psi
    };
    const Case cases[] = {
        {10, 1000.0, 1000.0},        // WeakRock qu: psi already
        {11, 2500.0, 2500.0},        // Vuggy LS qu: psi already
        {1, 1000.0, 1000.0 / 144.0},  // SoftClay c: 1000 psf = 6.944 psi
        {15, 288.0, 2.0},            // Cem Silt c
    };
    fresh_model(1, false);
    auto& layers = model().layers;
    auto& s = model().profile;
    layers.i_Number_of_Layers = 4;
    for (int a = 1; a <= 4; ++a) {
        layers.i_SoilLayer_py_Type(a) = cases[a - 1].type;
        s.Cohesion(2 * a - 1) = cases[a - 1].cohesion;
        s.Cohesion(2 * a) = 2.0 * cases[a - 1].cohesion;
    }
    // A rock type beyond the layer count is not a layer: its column is divided.
    layers.i_SoilLayer_py_Type(5) = 10;
    s.Cohesion(9) = 1440.0;
    Convert_USCS_Input_Units();
    for (int a = 1; a <= 4; ++a) {
        SCOPED_TRACE(cases[a - 1].type);
        // Divided by 144 and multiplied back: equal up to the last bits.
        EXPECT_NEAR(s.Cohesion(2 * a - 1), cases[a - 1].expected, 1e-12 * cases[a - 1].expected);
        EXPECT_NEAR(s.Cohesion(2 * a), 2.0 * cases[a - 1].expected, 2e-12 * cases[a - 1].expected);
    }
    EXPECT_EQ(s.Cohesion(9), 10.0);
}

TEST(UnitConversion, TheGuardAndTheUnitCodeDecideWhetherAnythingChanges) {
    struct Case {
        const char* name;
        int units;
        bool guard;
        void (*convert)();
        bool converts;
    };
    const Case cases[] = {
        {"US customary, guard set", 1, true, Convert_USCS_Input_Units, false},
        {"SI input through the US routine", 2, false, Convert_USCS_Input_Units, false},
        {"unit code neither", 0, false, Convert_USCS_Input_Units, false},
        {"unit code neither, SI routine", 3, false, Convert_SI_Input_Units, false},
        {"US customary through the SI routine", 1, false, Convert_SI_Input_Units, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_model(c.units, c.guard);
        const std::vector<Field> fields = us_fields();
        load_fields(fields);
        model().section_table.i_Number_of_Section_Points = 99;
        c.convert();
        for (const Field& f : fields) EXPECT_EQ(f.value(), f.as_read) << f.name;
        EXPECT_EQ(model().section_table.i_Number_of_Section_Points, 99);
        EXPECT_TRUE(model().units.b_Input_Units_Converted);
    }
}

TEST(UnitConversion, TheSiRoutineTurnsMillimetresOfMovementIntoMetresOnlyWithoutTheGuard) {
    for (bool guard : {false, true}) {
        SCOPED_TRACE(guard ? "guard set, as in a run" : "guard clear");
        fresh_model(2, guard);
        auto& mv = model().soil_movement;
        mv.SoilMovement(1, 0) = 25.0;
        mv.SoilMovement(100, 100) = 50.0;
        mv.XSoilMovement(1, 0) = 3.0;
        model().pile.i_Number_of_Sections = 2;
        model().pile.PileLength = 15.0;
        Convert_SI_Input_Units();
        Convert_SI_Input_Units();  // the second call never divides again
        EXPECT_EQ(mv.SoilMovement(1, 0), guard ? 25.0 : 0.025);
        EXPECT_EQ(mv.SoilMovement(100, 100), guard ? 50.0 : 0.05);
        EXPECT_EQ(mv.XSoilMovement(1, 0), 3.0);
        EXPECT_EQ(model().pile.PileLength, 15.0);
        EXPECT_EQ(model().section_table.i_Number_of_Section_Points, guard ? 0 : 4);
        EXPECT_TRUE(model().units.b_Input_Units_Converted);
    }
}

TEST(UnitConversion, SoilLayersReadInFeetEndInInches) {
    // The reader stores the values as read; the conversion makes them inches.
    const std::string input =
        "QORELP10\n"
        "SOIL LAYERS\n"
        "2\n"
        "1, 0.0, 10.0\n"
        "115.2, 288, 0.02\n"
        "115.2, 432, 0.02\n"
        "10, 10.0, 30.0\n"
        "140, 1000, 50000, 60, 0.0005\n"
        "140, 1000, 50000, 60, 0.0005\n"
        "END\n";
    ASSERT_EQ(testing::read_input_only(input), 0) << report().contents();
    model().units.IUNITS = static_cast<int>(UnitCode::USCustomary);
    model().units.b_Input_Units_Converted = false;
    Convert_USCS_Input_Units();
    const auto& s = model().profile;
    EXPECT_EQ(model().layers.XLayerBottom(2), 360.0);
    EXPECT_EQ(s.XSoilProfile(3), 120.0);
    EXPECT_EQ(s.Cohesion(2), 3.0);                // 432 psf
    EXPECT_NEAR(s.Cohesion(3), 1000.0, 1e-9);     // WeakRock qu in psi
    EXPECT_EQ(model().layers.kpyTop(2), 50000.0);  // Eir in psi, not converted
    EXPECT_EQ(model().site.XGroundSurface, 0.0);
}

}  // namespace
}  // namespace qorel
