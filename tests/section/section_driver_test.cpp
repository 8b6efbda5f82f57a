// Section analysis driver: type to kind mapping, working record in section
// units, bar placement of drilled shafts, thrust snapshot, the section types
// that are refused, and the check of thrust lists before the section stage.
#include "section/section_driver.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "section/section_fixture.hpp"

namespace qorel {
namespace {

// Runs the driver for section s of the current model without a reset, so a second call works on
// the record the first one left. The section count is raised to s where needed but not lowered.
void run_section(int s) {
    model().counters.i_Section = s;
    model().pile.i_Number_of_Sections = std::max(model().pile.i_Number_of_Sections, s);
    Compute_Section_Properties_And_Stiffness();
}

// Each case starts from a fresh model, takes the common inputs and then its own change, and goes
// through the whole driver. Shape and kind are separate codes: confinement changes the kind of a
// rectangular pile but leaves its shape at 1.
TEST(SectionDriver, SectionTypesMapToShapeKindAndMaterialModels) {
    // The stress-strain models and the material a section type takes.
    struct Models {
        ConcreteModel concrete, core;
        SectionMaterial material;
    };
    struct Case {
        const char* name;
        int type;
        // A plain function pointer, so the lambdas assigned to it below must not capture anything.
        void (*set)(PileSection&);
        int shape;
        SectionKind kind;
        Models models;
    };
    using enum SectionKind;
    // The core model is set even where a type has no core; in this table all but the cased shafts
    // with a core expect SteelSection there.
    const Models concrete{ConcreteModel::Concrete, ConcreteModel::SteelSection, SectionMaterial::Concrete};
    const Models cored{ConcreteModel::Concrete, ConcreteModel::Concrete, SectionMaterial::Concrete};
    const Models steel{ConcreteModel::SteelSection, ConcreteModel::SteelSection, SectionMaterial::Steel};
    auto none = [](PileSection&) {};
    // A confined section needs transverse steel that gives a confined curve.
    auto confined = [](PileSection& s) {
        s.b_Confined = true;
        s.ConcreteStrength = 4000.0;
        s.TransverseSpacing = 4.0;
        s.i_Transverse_Bars_Per_Set = 1;
        s.TransverseBarArea = 0.2;
        s.TransverseBarDiameter = 0.5;
        s.TransverseYieldStress = 60000.0;
        s.i_Tie_Legs_X = 2;
        s.i_Tie_Legs_Y = 2;
        s.SectionWidth_b = 24.0;
        s.SectionDepth_d = 24.0;
    };
    // Two different inputs name the core: the pipe flag, or a core type for H shapes. With neither
    // of them the expected kind is the same as for a pipe core.
    auto pipe_core = [](PileSection& s) { s.b_Steel_Pipe = true; };
    auto h_strong_core = [](PileSection& s) { s.i_Core_Type = static_cast<int>(CoreType::HStrong); };
    auto aisc_weak_core = [](PileSection& s) { s.i_Core_Type = static_cast<int>(CoreType::AiscWeak); };
    // A chamfer turns the square into a polygon, so its kind goes from square to noncircular, or
    // to composite where there is a void. The octagonal types have these kinds without a chamfer.
    auto chamfer = [](PileSection& s) { s.CornerChamfer = 1.0; };
    // With this subtype and the pipe flag, an AISC weak section is treated as a steel pipe of
    // shape 5 and not as the H of shape 16.
    auto aisc_pipe = [](PileSection& s) { s.i_AISC_Subtype = 12; s.b_Steel_Pipe = true; };
    const Case cases[] = {
        {"rectangular concrete", i_Type_Rectangular_Concrete, none, 1, i_Square_Pile, concrete},
        {"rectangular confined", i_Type_Rectangular_Concrete, confined, 1, i_Rectangular_Pile_Confined, concrete},
        {"drilled shaft", i_Type_Drilled_Shaft, none, 2, i_Drilled_Shaft, concrete},
        {"drilled shaft confined", i_Type_Drilled_Shaft, confined, 2, i_Drilled_Shaft_Confined, concrete},
        {"shaft with casing", i_Type_Drilled_Shaft_Casing, none, 3, i_Drilled_Shaft_with_Casing, concrete},
        {"casing and pipe core", i_Type_Drilled_Shaft_Casing_Core, pipe_core, 4, i_Drilled_Shaft_with_Casing_and_Core, cored},
        {"casing and H strong core", i_Type_Drilled_Shaft_Casing_Core, h_strong_core, 4, i_Drilled_Shaft_with_Casing_and_H_Strong_Core, cored},
        {"casing and AISC weak core", i_Type_Drilled_Shaft_Casing_Core, aisc_weak_core, 4, i_Drilled_Shaft_with_Casing_and_H_Weak_Core, cored},
        {"casing, no core named", i_Type_Drilled_Shaft_Casing_Core, none, 4, i_Drilled_Shaft_with_Casing_and_Core, cored},
        {"steel pipe", i_Type_Steel_Pipe, none, 5, i_Steel_Pipe_Pile, steel},
        {"round prestressed", i_Type_Round_Prestressed, none, 6, i_Drilled_Shaft, concrete},
        {"round prestressed with void", i_Type_Round_Prestressed_Void, none, 7, i_Drilled_Shaft_with_Pipe, concrete},
        {"square prestressed", i_Type_Square_Prestressed, none, 8, i_Square_Pile, concrete},
        {"square prestressed chamfered", i_Type_Square_Prestressed, chamfer, 8, i_Noncircular_Pile, concrete},
        {"square with void", i_Type_Square_Prestressed_Void, none, 9, i_Square_Pile_with_Core, concrete},
        {"square with void chamfered", i_Type_Square_Prestressed_Void, chamfer, 9, i_Composite_Pile, concrete},
        {"octagonal", i_Type_Octagonal_Prestressed, none, 8, i_Noncircular_Pile, concrete},
        {"octagonal with void", i_Type_Octagonal_Prestressed_Void, none, 9, i_Composite_Pile, concrete},
        {"H strong", i_Type_Steel_H_Strong, none, 15, i_Steel_H_Strong_Pile, steel},
        {"H weak", i_Type_Steel_H_Weak, none, 16, i_Steel_H_Weak_Pile, steel},
        {"AISC strong", i_Type_AISC_Strong, none, 15, i_Steel_H_Strong_Pile, steel},
        {"AISC weak pipe", i_Type_AISC_Weak, aisc_pipe, 5, i_Steel_Pipe_Pile, steel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The argument selects the unit system, 1 here and 2 in the SI test. The fresh start
        // matters because the working record keeps fields that a section does not set.
        testing::fresh_section_model(1);
        auto& sec = model().sections(1);
        sec.i_Section_Type = c.type;
        sec.SectionDiameter = 24.0;
        // The range test relies on the prestressed type codes lying next to each other, with no
        // other type of the table between them.
        if (c.type >= i_Type_Round_Prestressed && c.type <= i_Type_Octagonal_Prestressed_Void) {
            // Four strands at the corners: a prestressed section needs strands.
            sec.ConcreteStrength = 6000.0;
            sec.i_Number_of_Strands = 4;
            sec.i_Strand_Type = 1;
            sec.b_Autoposition_Strands = true;
            sec.StrandArea = 0.153;
            sec.StrandUltimateStrength = 270000.0;
            sec.RebarModulus = 28000.0;
            sec.InitialPrestressForce = 100000.0;
            // The strands lie 11.3 in from the centre, within the 12 in radius, so one pattern
            // fits the round, square and octagonal outlines.
            const double xy[4][2] = {{-8, -8}, {8, -8}, {8, 8}, {-8, 8}};
            for (int i = 1; i <= 4; ++i) {
                sec.BarX(i) = xy[i - 1][0];
                sec.BarY(i) = xy[i - 1][1];
                sec.BarDiameters(i) = 0.5;
            }
        }
        // Applied last, so that a case can override the common inputs.
        c.set(sec);
        run_section(1);
        // A failure here leaves the whole test, skipping the later cases, since the codes checked
        // below mean little after a run that ended in an error.
        ASSERT_EQ(model().status.i_Run_Status, 0) << msg().contents();
        const auto& k = model().section_control;
        EXPECT_EQ(k.i_Section_Shape, c.shape);
        EXPECT_EQ(working_section_kind(), c.kind);
        EXPECT_EQ(k.i_Concrete_Model, static_cast<int>(c.models.concrete));
        EXPECT_EQ(k.i_Core_Concrete_Model, static_cast<int>(c.models.core));
        EXPECT_EQ(k.i_Section_Material, static_cast<int>(c.models.material));
        // The slices, curve points and mode do not depend on the section type.
        EXPECT_EQ(k.i_Number_of_Slices, 100);
        EXPECT_EQ(k.i_Max_Curve_Points, 150);
        EXPECT_EQ(k.i_MPhi_Mode, 1);
    }
}

// Stresses given in psi are divided by 1000 on the way into the working record, so 4000 becomes
// 4.0. Two sections run on one model, the second to show which fields survive from the first.
TEST(SectionDriver, UsCustomaryWorkingRecordInKsiExceptTheInputSteelOfSteelPiles) {
    testing::fresh_section_model(1);
    auto& sec = model().sections(1);
    sec.i_Section_Type = i_Type_Drilled_Shaft_Casing_Core;
    sec.SectionDiameter = 48.0;
    sec.WallThickness = 0.5;
    sec.ConcreteStrength = 4000.0;
    sec.RebarYieldStress = 60000.0;
    sec.RebarModulus = 29.0e6;
    sec.SteelYieldStress = 36000.0;
    sec.SteelModulus = 29.0e6;
    sec.CoreYieldStress = 50000.0;
    sec.CoreModulus = 29.0e6;
    sec.b_Steel_Pipe = true;
    sec.b_FillCoreWithConcrete = true;
    sec.CoreDiameter = 12.0;
    sec.CoreWallThickness = 0.5;
    run_section(1);
    const auto& w = model().work;
    EXPECT_DOUBLE_EQ(w.rd_fc, 4.0);
    EXPECT_DOUBLE_EQ(w.rd_fy_Bar, 60.0);
    EXPECT_DOUBLE_EQ(w.rd_Es_Bar, 29000.0);
    EXPECT_DOUBLE_EQ(w.rd_Steel_Fy, 36.0);
    EXPECT_DOUBLE_EQ(w.rd_Core_Fy, 50.0);
    EXPECT_DOUBLE_EQ(w.rd_fc_Inner, 4000.0);  // the filling's f'c stays in psi
    // casing area pi/4 (48^2 - 47^2), pipe core area pi/4 (12^2 - 11^2)
    EXPECT_DOUBLE_EQ(w.rd_Casing_Area, Pi / 4.0 * (48.0 * 48.0 - 47.0 * 47.0));
    // The core area is the steel ring alone, pi/4 x 23 = 18.06 sq. in.; the concrete filling
    // switched on above is not counted in it.
    EXPECT_DOUBLE_EQ(w.rd_Core_Area, Pi / 4.0 * (144.0 - 121.0));
    // These labels are padded with blanks to eight characters, and the comparison includes the
    // blanks. The general force unit stays lbs although the section works in kips.
    EXPECT_EQ(w.c_Sect_Unit_Inertia, "in^4    ");
    EXPECT_EQ(w.c_Sect_Unit_Force, "kips    ");
    EXPECT_EQ(model().units.c_Unit_Moment_8, "in-kip  ");
    EXPECT_EQ(model().units.c_Unit_Bending_Stiffness, "kip-in^2");
    EXPECT_EQ(model().units.c_Unit_Force, "lbs");

    // A steel pipe pile next: its own steel for the moment-curvature analysis
    // stays in psi, the working record's steel in ksi; fields it does not set
    // keep the values of the section before.
    auto& pipe = model().sections(2);
    pipe.i_Section_Type = i_Type_Steel_Pipe;
    pipe.SectionDiameter = 24.0;
    pipe.WallThickness = 0.5;
    pipe.SteelYieldStress = 50000.0;
    pipe.SteelModulus = 29.0e6;
    // w is a reference to the one working record, so the checks below read what this run wrote on
    // top of what section 1 left.
    run_section(2);
    EXPECT_DOUBLE_EQ(w.rd_Steel_Pile_Fy, 50000.0);
    EXPECT_DOUBLE_EQ(w.rd_Steel_Fy, 50.0);
    EXPECT_DOUBLE_EQ(w.rd_Steel_Pile_Half_Size, 12.0);
    // The factor is pi / 4, so the area is that of a ring of 24 in outside and 23 in inside, 36.91
    // sq. in.
    EXPECT_DOUBLE_EQ(w.rd_Steel_Pile_Area, 0.7853981633974483 * (576.0 - 529.0));
    EXPECT_DOUBLE_EQ(w.rd_Core_Fy, 50.0);  // stale from section 1
    EXPECT_DOUBLE_EQ(w.rd_fc_Inner, 4000.0);
}

// With SI input the steel stress reaches the working record unscaled: 345000 stays 345000, where
// the US run divides by 1000.
TEST(SectionDriver, SiUnitLabelsAndValuesAsInput) {
    testing::fresh_section_model(2);
    auto& sec = model().sections(1);
    sec.i_Section_Type = i_Type_Steel_H_Strong;
    sec.SectionWidth_b = 0.3;
    sec.SectionDepth_d = 0.3;
    sec.FlangeThickness = 0.02;
    sec.WebThickness = 0.01;
    sec.SteelYieldStress = 345000.0;
    sec.SteelModulus = 2.0e8;
    run_section(1);
    const auto& w = model().work;
    EXPECT_DOUBLE_EQ(w.rd_Steel_Fy, 345000.0);
    // The test gives no core steel; for an H pile the core yield stress is expected to equal that
    // of the pile itself.
    EXPECT_DOUBLE_EQ(w.rd_Core_Fy, 345000.0);
    // A = 2 bf tf + tw (d - 2 tf)
    EXPECT_DOUBLE_EQ(w.rd_Steel_Area, 2 * 0.3 * 0.02 + 0.01 * (0.3 - 0.04));
    EXPECT_DOUBLE_EQ(w.rd_Steel_Pile_Half_Size, 0.15);
    EXPECT_EQ(w.c_Sect_Unit_Inertia, "m^4     ");
    EXPECT_EQ(w.c_Sect_Unit_Area, "sq. m   ");
    EXPECT_EQ(model().units.c_Unit_Bending_Stiffness, "kN-m^2  ");
}

// The section's own bar tables are filled by the circle layout and stay centred on the shaft. The
// cage offset enters only the working record, and only its y coordinates.
TEST(SectionDriver, DrilledShaftBarsPlacedOnTheCircleAndShiftedByTheCageOffset) {
    testing::fresh_section_model(1);
    auto& sec = model().sections(1);
    sec.i_Section_Type = i_Type_Drilled_Shaft;
    sec.SectionDiameter = 36.0;
    sec.b_Rebar_Circle = true;
    sec.i_Number_of_Bars = 12;
    sec.i_Bars_Per_Bundle = 1;
    sec.BarDiameter = 1.128;
    sec.BarArea = 1.0;
    sec.CoverThickness = 3.0;
    sec.RebarCageOffset = 0.5;
    run_section(1);
    ASSERT_EQ(model().status.i_Run_Status, 0) << report().contents();
    const auto& w = model().work;
    // circle radius (36 - 1.128)/2 - 3 = 14.436 in; 12 bars 30 degrees apart
    const double r = (36.0 - 1.128) / 2.0 - 3.0;
    for (int i = 1; i <= 12; ++i) {
        EXPECT_DOUBLE_EQ(w.rd_Bar_Y(i), sec.BarY(i) + 0.5);
        // The offset is taken off again before measuring, because the bars lie on a circle about
        // the cage centre and not about the shaft centre.
        EXPECT_NEAR(std::hypot(w.rd_Bar_X(i), w.rd_Bar_Y(i) - 0.5), r, 1e-9);
        EXPECT_DOUBLE_EQ(w.rd_Bar_Area(i), 1.0);
    }
    EXPECT_DOUBLE_EQ(w.rd_Bar_Total_Area, 12.0);
    // This is the clear distance and not the one between centres: neighbours 30 degrees apart have
    // a chord of 2 x 14.436 x sin(15 degrees) = 7.473 in, and less one bar diameter that leaves
    // 6.345 in.
    EXPECT_NEAR(w.rd_Bar_Spacing, 2.0 * r * std::sin(Pi / 12.0) - 1.128, 1e-9);
}

// The layout flags do not make the driver place bars here. They only decide whether diameters and
// areas come from the uniform values or from the tables of single bars.
TEST(SectionDriver, RectangularPileBarsTakenAsStored) {
    struct Case {
        const char* name;
        bool circle, rectangle;
        double diameter_2, area_2;  // bar 2 in the working record
    };
    // Bars of the layout tables: 1.0 in and 0.79 in2; of the manual tables: 1.27 in and 1.27 in2.
    const Case cases[] = {
        {"circle layout: uniform bars", true, false, 1.0, 0.79},
        {"rectangle layout: uniform areas, diameters from the bar table", false, true, 1.27, 0.79},
        {"manual layout: bar by bar", false, false, 1.27, 1.27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::fresh_section_model(1);
        auto& sec = model().sections(1);
        sec.i_Section_Type = i_Type_Rectangular_Concrete;
        sec.b_Rebar_Circle = c.circle;
        sec.b_Rebar_Rectangular = c.rectangle;
        sec.i_Number_of_Bars = 4;
        sec.BarDiameter = 1.0;
        sec.BarArea = 0.79;
        sec.RebarCageOffset = 2.0;  // not applied to rectangular piles
        for (int i = 1; i <= 4; ++i) {
            sec.BarDiameters(i) = 1.27;
            sec.BarAreas(i) = 1.27;
            // Positions on a diagonal, which neither layout would give, so a recomputed bar would
            // show. Bar 3 must arrive as (3, -3); with the cage offset applied its y would be -1.
            sec.BarX(i) = i;
            sec.BarY(i) = -i;
        }
        run_section(1);
        const auto& w = model().work;
        EXPECT_DOUBLE_EQ(w.rd_Bar_Diameter(2), c.diameter_2);
        EXPECT_DOUBLE_EQ(w.rd_Bar_Area(2), c.area_2);
        // The total follows the areas chosen for the case: 4 x 0.79 = 3.16 for the two layouts and
        // 4 x 1.27 = 5.08 for the manual one.
        EXPECT_DOUBLE_EQ(w.rd_Bar_Total_Area, 4.0 * c.area_2);
        EXPECT_DOUBLE_EQ(w.rd_Bar_X(3), 3.0);
        EXPECT_DOUBLE_EQ(w.rd_Bar_Y(3), -3.0);
    }
}

TEST(SectionDriver, FailedBarPlacementEndsTheSection) {
    testing::fresh_section_model(1);
    auto& m = model();
    auto& sec = m.sections(1);
    sec.i_Section_Type = i_Type_Drilled_Shaft;
    sec.SectionDiameter = 36.0;
    sec.b_Rebar_Circle = true;
    sec.i_Number_of_Bars = 8;
    sec.i_Bars_Per_Bundle = 1;
    sec.BarDiameter = 40.0;  // larger than the shaft: Runtime Error No. 39
    sec.CoverThickness = 3.0;
    // Four thrusts are on offer, so a snapshot taken in spite of the error would show as 4 instead
    // of 0.
    m.thrusts.i_Number_of_Thrusts = 4;
    run_section(1);
    EXPECT_EQ(m.status.i_Run_Status, 239);
    EXPECT_EQ(m.section_control.i_Num_Thrusts_Saved, 0);  // no snapshot, no bending path
}

TEST(SectionDriver, ChamferedSquareOutline) {
    testing::fresh_section_model(1);
    auto& sec = model().sections(1);
    sec.i_Section_Type = i_Type_Square_Prestressed;
    sec.SectionDiameter = 18.0;
    sec.CornerChamfer = 1.0;
    run_section(1);
    const auto& w = model().work;
    // Each of the four corners gives two points. The first point is not repeated at the end: point
    // 8 at (-8, -9) leads back to point 1 at (8, -9) along the bottom face.
    EXPECT_EQ(w.i_Num_Outline_Points, 8);
    // counter-clockwise from the bottom right: (h - c, -h), (h, c - h), ... with h = 9
    EXPECT_DOUBLE_EQ(w.rd_Outline(1, 1), 8.0);
    EXPECT_DOUBLE_EQ(w.rd_Outline(1, 2), -9.0);
    EXPECT_DOUBLE_EQ(w.rd_Outline(2, 1), 9.0);
    EXPECT_DOUBLE_EQ(w.rd_Outline(2, 2), -8.0);
    EXPECT_DOUBLE_EQ(w.rd_Outline(8, 1), -8.0);
    EXPECT_DOUBLE_EQ(w.rd_Outline(8, 2), -9.0);
    EXPECT_EQ(w.i_Num_Voids, 0);
}

TEST(SectionDriver, MoreBarsThanTheWorkingTablesAreRefusedBeforeAnyCopy) {
    testing::fresh_section_model(1);
    auto& sec = model().sections(1);
    sec.i_Section_Type = i_Type_Rectangular_Concrete;
    sec.i_Number_of_Bars = 301;
    // Marks the first entry of the working table; had a copy begun, the x of the section's bar 1
    // would have replaced the mark.
    model().work.rd_Bar_X(1) = -7.0;
    run_section(1);
    EXPECT_EQ(model().status.i_Run_Status, 132);
    EXPECT_EQ(model().work.rd_Bar_X(1), -7.0);
    EXPECT_NE(msg().contents().find("Problem:  Number of bars is 301, more than the limit of 300."), std::string::npos)
        << msg().contents();
}

// Both lists are filled with different counts and values, 2 thrusts with 20 as the second against
// 3 with 30, so the saved list tells which source the driver read.
TEST(SectionDriver, ThrustSnapshotFromTheLrfdLevelsOrTheThrustList) {
    for (bool lrfd : {false, true}) {
        SCOPED_TRACE(lrfd);
        testing::fresh_section_model(1, 3);  // lateral run: the levels are checked, not reduced
        auto& m = model();
        m.options.b_UseLRFD = lrfd;
        m.thrusts.i_Number_of_Thrusts = 2;
        m.thrusts.AxialThrust(2) = 20.0;
        m.lrfd_factored.i_Number_of_Unique_Thrusts = 3;
        m.lrfd_factored.LrfdSortedThrust(2) = 30.0;
        m.sections(1).i_Section_Type = i_Type_Steel_Pipe;
        m.sections(1).SectionDiameter = 24.0;
        m.sections(1).WallThickness = 0.5;
        m.sections(1).SteelYieldStress = 36000.0;
        m.sections(1).SteelModulus = 29e6;
        run_section(1);
        EXPECT_EQ(m.status.i_Run_Status, 0);
        EXPECT_EQ(m.section_control.i_Num_Thrusts_Saved, lrfd ? 3 : 2);
        EXPECT_EQ(m.section_control.AxialThrustSaved(2), lrfd ? 30.0 : 20.0);
    }
}

// Status 133 is also what a refused combination of sections gives, so the message text is needed
// to tell the two apart.
TEST(SectionDriver, MicropileIsRefused) {
    testing::fresh_section_model(1);
    model().sections(1).i_Section_Type = i_Type_Micropile;
    run_section(1);
    EXPECT_EQ(model().status.i_Run_Status, 133);
    EXPECT_NE(msg().contents().find("Problem:  Invalid section type code 14."), std::string::npos) << msg().contents();
}

// Calls the start of the section stage alone, without running a section, so types and thrusts are
// enough and no geometry is set.
TEST(SectionDriver, InputCurvesBesideComputedSectionsNeedTheSameThrustList) {
    struct Case {
        const char* name;
        int analysis_type;
        bool lrfd;
        // In these lists 4 is a computed section, 11 an elastic one and 13 one with input curves.
        int types[3];         // section types from the head down (0: no section)
        // The thrust lists of the run are in kips, so 50000 here equals the 50 there and differs
        // from the LRFD level of 60.
        double curve_thrust;  // thrust of the input curve of the first such section, lbs
        bool refused;
    };
    // The thrust list of the run holds 50 kips; LRFD runs have 60 kips.
    const Case cases[] = {
        {"computed section above input curves at another thrust", 3, false, {4, 13, 0}, 0.0, true},
        {"computed section below: it takes the curves' thrusts", 3, false, {13, 4, 0}, 0.0, false},
        {"equal thrust lists", 3, false, {4, 13, 0}, 50000.0, false},
        {"only input curves and elastic sections", 3, false, {11, 13, 13}, 0.0, false},
        {"two input-curve sections around a computed one", 3, false, {13, 4, 13}, 0.0, true},
        {"LRFD: computed sections keep the factored levels", 3, true, {13, 4, 0}, 50000.0, true},
        {"bending stiffness only: no solver reads the tables", 2, false, {4, 13, 0}, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::fresh_section_model(1, c.analysis_type);
        auto& m = model();
        // Both thrust lists are filled in each case, so this flag alone decides which level the
        // curves are compared with.
        m.options.b_UseLRFD = c.lrfd;
        m.thrusts.i_Number_of_Thrusts = 1;
        m.thrusts.AxialThrust(1) = 50.0;
        m.lrfd_factored.i_Number_of_Unique_Thrusts = 1;
        m.lrfd_factored.LrfdSortedThrust(1) = 60.0;
        // curves counts the input-curve sections met so far. With {13, 4, 13} the first curve is
        // at 0 and the second at 10 kips, so the computed section between them cannot match both.
        int n = 0, curves = 0;
        for (int type : c.types) {
            // A zero after the first section ends the list: {4, 13, 0} gives a pile of two
            // sections.
            if (type == 0 && n > 0) break;
            auto& sec = m.sections(++n);
            sec.i_Section_Type = type;
            if (type == 13) {
                sec.i_Num_MEI_Thrusts = 1;
                // a second input-curve section is 10 kips higher
                sec.InputThrust(1) = c.curve_thrust + 10000.0 * curves++;
            }
        }
        m.pile.i_Number_of_Sections = n;
        // Any value other than zero would do; it makes the reset to 0 visible, which is expected
        // for refused piles as well.
        m.section_control.i_Last_MEI_Report_Entry = 9;
        EXPECT_EQ(Start_Section_Stage(), !c.refused);
        EXPECT_EQ(m.status.i_Run_Status, c.refused ? 133 : 0);
        EXPECT_EQ(m.section_control.i_Last_MEI_Report_Entry, 0);
        if (c.refused) {
            EXPECT_NE(msg().contents().find("Problem:  Invalid section type combination code 13."), std::string::npos)
                << msg().contents();
        }
    }
}

}  // namespace
}  // namespace qorel
