// Every section type with curves by moment-curvature, through the section
// driver with realistic data (US customary input: in, psi, lb): the curve of
// each thrust level has points, a finite positive capacity, and more
// compression gives more capacity below the balanced point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "section/section_driver.hpp"
#include "section/section_fixture.hpp"

namespace qorel {
namespace {

// Fills the concrete and bar data of a round shaft of diameter D. Bar coordinates are not set
// here: the circle flag is on, and a case that places its own bars must turn it off after this
// call and fill BarX and BarY itself.
void shaft_bars(PileSection& s, double D, int n) {
    s.SectionDiameter = D;
    s.ConcreteStrength = 4000.0;
    s.MaxAggregateSize = 0.75;
    s.RebarYieldStress = 60000.0;
    s.RebarModulus = 29e6;
    s.i_Number_of_Bars = n;
    s.b_Rebar_Circle = true;
    s.i_Bars_Per_Bundle = 1;
    s.BarDiameter = 1.0;
    s.BarArea = 0.79;
    s.CoverThickness = 3.0;
    // The bar arrays start at 1 and repeat the single diameter and area given above, so a change
    // of bar size has to be made in both places.
    for (int i = 1; i <= n; ++i) {
        s.BarDiameters(i) = 1.0;
        s.BarAreas(i) = 0.79;
    }
}

// Adds the steel wall only. The outside diameter must come from the caller: shaft_bars gives it
// for the cased shafts, and the steel pipe case sets its 24 in directly.
void casing(PileSection& s) {
    s.WallThickness = 0.5;
    s.SteelYieldStress = 36000.0;
    s.SteelModulus = 29e6;
}

// Sets transverse type 1, so a case that wants another type must assign it after this call, as the
// confined drilled shaft does with type 2.
void confinement(PileSection& s) {
    s.b_Confined = true;
    s.i_Transverse_Type = 1;
    s.i_Transverse_Bars_Per_Set = 1;
    s.TransverseBarArea = 0.2;
    s.TransverseBarDiameter = 0.5;
    s.TransverseSpacing = 4.0;
    s.TransverseYieldStress = 60000.0;
    s.i_Tie_Legs_X = 3;
    s.i_Tie_Legs_Y = 3;
}

// One section type and the function that fills its data; the name labels the failure messages of
// that case.
struct Case {
    const char* name;
    int type;
    std::function<void(PileSection&)> set;
};

TEST(SectionKindsCurves, EveryComputedTypeGivesCurvesAtEveryLevel) {
    const Case cases[] = {
        {"rectangular", 0, [](PileSection& s) {
             shaft_bars(s, 24, 8);
             s.SectionWidth_b = 18.0;
             s.SectionDepth_d = 24.0;
             s.b_Rebar_Circle = false;
             // Bar centres lie 3 in inside each face: 18 / 2 - 6 = 3 across the width and 24 / 2 -
             // 9 = 3 over the depth.
             const double xy[8][2] = {{-6, -9}, {0, -9}, {6, -9}, {6, 0}, {6, 9}, {0, 9}, {-6, 9}, {-6, 0}};
             for (int i = 1; i <= 8; ++i) { s.BarX(i) = xy[i - 1][0]; s.BarY(i) = xy[i - 1][1]; }
         }},
        {"rectangular confined", 0, [](PileSection& s) {
             shaft_bars(s, 24, 8);
             s.SectionWidth_b = 18.0;
             s.SectionDepth_d = 24.0;
             s.b_Rebar_Circle = false;
             const double xy[8][2] = {{-6, -9}, {0, -9}, {6, -9}, {6, 0}, {6, 9}, {0, 9}, {-6, 9}, {-6, 0}};
             for (int i = 1; i <= 8; ++i) { s.BarX(i) = xy[i - 1][0]; s.BarY(i) = xy[i - 1][1]; }
             confinement(s);
         }},
        {"drilled shaft", 1, [](PileSection& s) { shaft_bars(s, 36, 12); }},
        {"drilled shaft confined", 1, [](PileSection& s) { shaft_bars(s, 36, 12); confinement(s); s.i_Transverse_Type = 2; }},
        {"shaft with casing", 2, [](PileSection& s) { shaft_bars(s, 36, 12); casing(s); }},
        {"casing and filled pipe core", 3, [](PileSection& s) {
             shaft_bars(s, 36, 12); casing(s);
             s.b_Steel_Pipe = true;
             s.CoreDiameter = 12.75;
             s.CoreWallThickness = 0.375;
             s.CoreYieldStress = 36000.0;
             s.CoreModulus = 29e6;
             s.b_FillCoreWithConcrete = true;
         }},
        {"casing and H core", 3, [](PileSection& s) {
             shaft_bars(s, 36, 12); casing(s);
             s.i_Core_Type = static_cast<int>(CoreType::HStrong);
             // Width and depth describe the H core here; the shaft around it keeps the 36 in
             // diameter set by shaft_bars.
             s.SectionWidth_b = 14.7;
             s.SectionDepth_d = 13.8;
             s.FlangeThickness = 0.615;
             s.WebThickness = 0.615;
             s.CoreYieldStress = 50000.0;
             s.CoreModulus = 29e6;
         }},
        {"steel pipe", 4, [](PileSection& s) { s.SectionDiameter = 24.0; casing(s); }},
        {"square prestressed", 7, [](PileSection& s) { testing::square_strands(s, 18.0, 0.0); }},
        {"square prestressed with void", 8, [](PileSection& s) { testing::square_strands(s, 18.0, 8.0); }},
        {"octagonal prestressed", 9, [](PileSection& s) { testing::square_strands(s, 18.0, 0.0); }},
        {"H weak axis", 16, [](PileSection& s) {
             s.SectionWidth_b = 14.7; s.SectionDepth_d = 13.8; s.FlangeThickness = 0.615; s.WebThickness = 0.615;
             s.SteelYieldStress = 50000.0; s.SteelModulus = 29e6;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh model, since the setters fill only the fields their type
        // needs and values of the case before would otherwise remain.
        testing::fresh_section_model(1, 2);
        auto& m = model();
        m.options.b_PrintSummaryOnly = true;
        auto& sec = m.sections(1);
        sec.i_Section_Type = c.type;
        sec.SectionLength = 600.0;
        c.set(sec);
        // Fractions of the axial capacities (EI-only input option 0).
        m.thrusts.i_Number_of_Thrusts = 3;
        // The levels must run from tension to compression, because the closing checks pick them by
        // position: concrete compares level 1 (-0.1) with level 3 (0.2), other materials level 2
        // (zero) with level 3, where axial load uses up part of the steel's strength and lowers
        // the moment.
        m.thrusts.AxialThrust(1) = -0.1;
        m.thrusts.AxialThrust(2) = 0.0;
        m.thrusts.AxialThrust(3) = 0.2;
        m.counters.i_Section = 1;
        m.pile.i_Number_of_Sections = 1;
        Compute_Section_Properties_And_Stiffness();
        // A failed ASSERT leaves the whole test, so the cases after it are not run; the report
        // text is printed to show why the section was refused.
        ASSERT_EQ(m.status.i_Run_Status, 0) << report().contents();
        const auto& cc = m.section_control;
        // All three levels must be saved before the loop below reads their curves.
        ASSERT_EQ(cc.i_Num_Thrusts_Saved, 3) << report().contents();
        const auto& cv = m.bending.curves;
        for (int t = 1; t <= 3; ++t) {
            const int n = cv.i_MPhi_Num_Points(t);
            EXPECT_GE(n, 5) << "level " << t;
            EXPECT_TRUE(std::isfinite(cv.MPhi_Nominal_Moment(t))) << "level " << t;
            EXPECT_GT(cv.MPhi_Nominal_Moment(t), 0.0) << "level " << t;
            // Stops at the first value that is not finite instead of printing a failure for every
            // later point of the curve.
            for (int p = 1; p <= n; ++p) ASSERT_TRUE(std::isfinite(cv.MPhi_EI(p, t))) << "level " << t << " point " << p;
            // The stiffness table, indexed by section and then thrust level, must hold as many
            // points as the curve it was filled from.
            EXPECT_EQ(m.mei.i_Num_MEI_Curve_Points(1, t), n);
        }
        // Below the balanced point compression raises the capacity.
        if (cc.i_Section_Material == static_cast<int>(SectionMaterial::Concrete)) EXPECT_LT(cv.MPhi_Nominal_Moment(1), cv.MPhi_Nominal_Moment(3));
        else EXPECT_GT(cv.MPhi_Nominal_Moment(2), cv.MPhi_Nominal_Moment(3));
    }
}

}  // namespace
}  // namespace qorel
