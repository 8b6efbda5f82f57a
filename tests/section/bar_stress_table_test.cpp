// The steel columns of the moment-curvature tables of sections with bars: the
// largest steel stress is the stress at the bars, and the yield flag Y comes
// on when a bar has yielded, not when a fibre of concrete cover would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "section/bending_fixture.hpp"
#include "section/bending_setup.hpp"
#include "section/moment_curvature.hpp"
#include "section/section_driver.hpp"
#include "section/section_fixture.hpp"
#include "section/stress_strain_models.hpp"

namespace qorel {
namespace {

using namespace qorel::testing;

struct BarCase {
    const char* name;
    void (*build)();
    // centres of the outermost slices that hold bar area, on the compression
    // and on the tension side (depth from the compression edge, in)
    double d_top, d_bottom;
};

// 36-in shaft, 12 bars of 1 in2 (No. 9, 1.128 in) with 3 in clear cover: bar
// centres 18 - 3 - 0.564 = 14.436 in from the axis, so the extreme bars reach
// from 3.0 to 4.128 in and from 31.872 to 33.0 in. 100 slices of 0.36 in: the
// slices holding their outer edges are 9 (2.88-3.24, centre 3.06) and 92
// (32.76-33.12, centre 32.94).
void shaft() { drilled_shaft(36.0, 4.0, 12, 1.0, 1.128, 14.436); }

// 12 x 24 in pile, three 1-in bars 2.5 in and three 21.5 in from the top edge:
// bars from 2.0 to 3.0 and 21.0 to 22.0 in; 100 slices of 0.24 in: slices 9
// (1.92-2.16, centre 2.04) and 92 (21.84-22.08, centre 21.96).
void rectangle() {
    rectangle_section(12.0, 24.0, 4.0);
    for (double x : {-4.0, 0.0, 4.0}) add_bar(x, 12.0 - 2.5, 1.0, 0.79);
    for (double x : {-4.0, 0.0, 4.0}) add_bar(x, 12.0 - 21.5, 1.0, 0.79);
}

const BarCase kBarCases[] = {
    {"drilled shaft", shaft, 3.06, 32.94},
    {"rectangular pile", rectangle, 2.04, 21.96},
};

TEST(BarStressColumns, LargestSteelStressAndYieldFlagComeFromTheBars) {
    for (const BarCase& k : kBarCases) {
        SCOPED_TRACE(k.name);
        fresh_bending_model();
        k.build();
        auto& m = model();
        m.work.rd_Nominal_Comp_Capacity = 4000.0;
        m.work.rd_Nominal_Tens_Capacity = -700.0;
        m.bending.state.rd_Cracking_Load = -400.0;
        int mode = 1;
        Compute_Moment_Curvature(mode);
        ASSERT_EQ(m.status.i_Run_Status, 0);
        const auto& cv = m.bending.curves;
        const double Es = 29000.0, fy = 60.0;
        bool yielded = false;
        int first_y = 0;
        for (int p = 1; p <= cv.i_MPhi_Num_Points(1); ++p) {
            SCOPED_TRACE(p);
            const double phi = cv.MPhi_Curvature(p, 1), c = cv.MPhi_NA_Depth(p, 1);
            // stress at the extreme bar fibres, elastic-perfectly plastic
            const double top = std::clamp(Es * phi * (c - k.d_top), -fy, fy);
            const double bottom = std::clamp(Es * phi * (c - k.d_bottom), -fy, fy);
            const double got = cv.MPhi_Max_Steel_Stress(p, 1);
            EXPECT_NEAR(std::fabs(got), std::fmax(std::fabs(top), std::fabs(bottom)), 1e-7 * fy);
            // with the neutral axis at mid-depth the two extreme bars are
            // equally stressed and either sign may stand for them
            if (std::fabs(std::fabs(top) - std::fabs(bottom)) > 1e-6 * fy) {
                EXPECT_NEAR(got, std::fabs(bottom) > std::fabs(top) ? bottom : top, 1e-7 * fy);
            }
            yielded = yielded || std::fabs(Es * phi * (c - k.d_top)) > fy || std::fabs(Es * phi * (c - k.d_bottom)) > fy;
            if (yielded && !first_y) first_y = p;
            EXPECT_EQ(cv.c_MPhi_Msg_YZ(p, 1), yielded ? 'Y' : ' ');
        }
        EXPECT_GT(first_y, 1);  // the bars do yield, within the curve
    }
}

// One strain state of the 36-in shaft, neutral axis at mid-depth: the strain
// at depth d is phi (18 - d). Beyond the outermost tension bar (slice 92,
// centre 32.94 in) lies only cover, down to slice 100 (centre 35.82 in). With
// eps_y = 60 / 29000 = 0.0020690:
//   phi = 1.3e-4: bar -0.0019422 (elastic), cover fibre -0.0023166 (beyond eps_y);
//   phi = 1.5e-4: bar -0.0022410 (yielded).
// The flag follows the bar, for elastic-perfectly-plastic bars and for bars
// with strain hardening alike; the stresses of the slices are unchanged.
TEST(BarStressColumns, YieldFlagOfOneStrainStateFollowsTheOutermostBar) {
    struct Case {
        const char* name;
        bool hardening;
        double phi;
        bool yielded;
    };
    const Case cases[] = {
        {"elastic-plastic bars, cover beyond yield strain", false, 1.3e-4, false},
        {"elastic-plastic bars, outermost bar yielded", false, 1.5e-4, true},
        {"strain-hardening bars, cover beyond yield strain", true, 1.3e-4, false},
        {"strain-hardening bars, outermost bar yielded", true, 1.5e-4, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        fresh_bending_model();
        shaft();
        set_up_section();
        auto& m = model();
        auto& st = m.bending.state;
        auto& sl = m.bending.slices;
        ASSERT_EQ(m.section_control.i_Number_of_Slices, 100);
        ASSERT_GT(sl.RebarSliceArea(92), 0.0);
        ASSERT_EQ(sl.RebarSliceArea(93), 0.0);
        st.b_Use_Strain_Hardening = k.hardening;
        st.rd_Eps_sh = 0.008;
        st.rd_Eps_su = 0.09;
        st.rd_fsu_to_fy = 1.5;
        st.b_Steel_Yielded = false;
        double phi = k.phi, c = 18.0;
        Compute_Slice_Strains(phi, c);
        Compute_Rebar_Slice_Stresses();
        EXPECT_EQ(st.b_Steel_Yielded, k.yielded);
        // the stress at the bar: Es eps, or fy once yielded
        const double eps_bar = k.phi * (18.0 - 32.94);
        EXPECT_NEAR(sl.RebarSliceStress(92), k.yielded ? -60.0 : 29000.0 * eps_bar, 1e-9);
        // slices of cover keep the stress of the curve at their strain
        EXPECT_NEAR(sl.RebarSliceStress(100), -60.0, 1e-9);
    }
}

// A square prestressed pile of 18 in with eight 0.5-in strands of PCI 270
// steel 3 in from the faces: strand centres 5.75 in from the axis, so the
// outer strands reach from 3.0 to 3.5 in and from 14.5 to 15.0 in below the
// compression edge. 100 slices of 0.18 in: the outermost slices holding strand
// area are 17 (2.88-3.06, centre 2.97) and 84 (14.94-15.12, centre 15.03). In
// the elastic range of the strand (|eps| <= 0.0086) the stress is 28500 x (the
// section strain + the strand's own prestrain), in ksi.
TEST(BarStressColumns, LargestSteelStressOfAPrestressedPileIsAStrandStress) {
    testing::fresh_section_model(1, 2);
    auto& m = model();
    m.options.b_PrintSummaryOnly = true;
    auto& s = m.sections(1);
    s.i_Section_Type = i_Type_Square_Prestressed;
    s.SectionLength = 600.0;
    square_strands(s, 18.0, 0.0);
    m.thrusts.i_Number_of_Thrusts = 1;
    m.thrusts.AxialThrust(1) = 0.0;
    m.counters.i_Section = 1;
    m.pile.i_Number_of_Sections = 1;
    Compute_Section_Properties_And_Stiffness();
    ASSERT_EQ(m.status.i_Run_Status, 0) << report().contents();
    ASSERT_EQ(m.section_control.i_Section_Class, static_cast<int>(SectionClass::Pci270Strand));
    const auto& cv = m.bending.curves;
    const double eps_pre = m.bending.state.rd_Eps_Strand_Prestress;
    int checked = 0;
    for (int p = 1; p <= cv.i_MPhi_Num_Points(1); ++p) {
        SCOPED_TRACE(p);
        const double phi = cv.MPhi_Curvature(p, 1), c = cv.MPhi_NA_Depth(p, 1);
        const double e_top = phi * (c - 2.97) + eps_pre, e_bottom = phi * (c - 15.03) + eps_pre;
        if (std::fmax(std::fabs(e_top), std::fabs(e_bottom)) > 0.0086) break;
        const double top = 28500.0 * e_top, bottom = 28500.0 * e_bottom;
        const double expected = std::fabs(bottom) > std::fabs(top) ? bottom : top;
        // the table keeps the neutral axis of the point to the search's closure
        EXPECT_NEAR(cv.MPhi_Max_Steel_Stress(p, 1), expected, 1e-7 * std::fabs(expected));
        ++checked;
    }
    EXPECT_GT(checked, 3);
}

}  // namespace
}  // namespace qorel
