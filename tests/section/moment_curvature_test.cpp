// Moment-curvature analysis against closed-form values: the plastic moment of
// a steel pipe and of an H section (Zp Fy), the cracking moment of a plain
// concrete rectangle, and the balanced point of a doubly reinforced rectangle
// worked by hand with the same concrete and steel curves.
#include <gtest/gtest.h>

#include <cmath>

#include "bending_fixture.hpp"
#include "core/codes.hpp"
#include "section/bending_setup.hpp"
#include "section/moment_curvature.hpp"
#include "section/neutral_axis.hpp"
#include "section/section_forces.hpp"
#include "support/allocation_counter.hpp"

namespace qorel {
namespace {

using namespace testing;

// One point of level 1 at curvature phi: neutral axis and moment.
double moment_at(double phi, double P) {
    auto& m = model();
    auto& cv = m.bending.curves;
    m.section_control.AxialThrustSaved(1) = P;
    cv.i_MPhi_Thrust = 1;
    cv.i_MPhi_Point = 1;
    cv.MPhi_Curvature(1, 1) = phi;
    m.bending.state.rd_NA_Depth = m.bending.slices.rd_Depth / 2;
    int t = 1;
    Find_Neutral_Axis(t);
    Sum_Section_Moments(t);
    return cv.MPhi_Moment(1, 1);
}

void run_curves() {
    int mode = 1;
    Compute_Moment_Curvature(mode);
}

#if defined(QOREL_COUNTS_ALLOCATIONS)
// The neutral-axis search and the slice sums are the inner loop of the section
// analysis: once set up, a point allocates nothing.
TEST(NeutralAxisSearch, AllocatesNothing) {
    fresh_bending_model();
    drilled_shaft(36.0, 4.0, 12, 1.0, 1.128, 14.436);
    set_up_section();
    moment_at(1e-5, 0.0);  // first use of any working storage
    const long before = allocations();
    for (int k = 1; k <= 20; ++k) moment_at(1e-5 * k, 100.0 * k);
    EXPECT_EQ(allocations() - before, 0);
    EXPECT_EQ(model().status.i_Run_Status, 0);
}
#endif

TEST(PlasticMoment, SteelPipeApproachesZpFy) {
    fresh_bending_model();
    const double D = 24.0, t = 0.5, Fy = 36.0, E = 29000.0;
    steel_section(SectionKind::i_Steel_Pipe_Pile, Fy, E);
    auto& w = model().work;
    w.rd_Sect_Depth = D;
    w.rd_Wall_Thickness = t;
    const double A = Pi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
    w.rd_Steel_Pile_Area = A;
    w.rd_Steel_Pile_Half_Size = D / 2;
    w.rd_Nominal_Comp_Capacity = Fy * A;
    w.rd_Nominal_Tens_Capacity = -Fy * A;
    model().sections(1).SectionDiameter = D;
    run_curves();
    ASSERT_EQ(model().status.i_Run_Status, 0);
    // Zp = (D^3 - (D - 2t)^3) / 6 = 276.1667 in3, Mp = Zp Fy = 9942 in-kip
    const double Mp = (D * D * D - std::pow(D - 2 * t, 3)) / 6 * Fy;
    const auto& cv = model().bending.curves;
    const int n = cv.i_MPhi_Num_Points(1);
    const double Mn = cv.MPhi_Nominal_Moment(1);
    EXPECT_GT(Mn, 0.98 * Mp);
    EXPECT_LT(Mn, 1.0005 * Mp);
    // The curve stops at 5 eps_y at the extreme fibre.
    EXPECT_GE(std::fabs(cv.MPhi_Strain_Top(n, 1)), 5 * Fy / E);
    EXPECT_LT(std::fabs(cv.MPhi_Strain_Top(n - 1, 1)), 5 * Fy / E);
    // Elastic start: EI = E I of the pipe
    const double I = Pi / 64 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
    EXPECT_NEAR(cv.MPhi_EI(1, 1), E * I, 2e-3 * E * I);
    // Stored for the solver: kip-in, capacity in in-lb.
    EXPECT_EQ(model().mei.i_Num_MEI_Curve_Points(1, 1), n);
    EXPECT_DOUBLE_EQ(model().mei.NomMomentCapacity(1, 1), 1000 * Mn);
}

TEST(PlasticMoment, HSectionStrongAndWeakAxisApproachZpFy) {
    const double d = 14.0, bf = 14.5, tf = 0.9, tw = 0.6, Fy = 50.0, E = 29000.0;
    const double h = d - 2 * tf;
    struct Case { const char* axis; SectionKind kind; double Zp; };
    const Case cases[] = {
        // strong: Zp = bf tf (d - tf) + tw h^2 / 4
        {"strong", SectionKind::i_Steel_H_Strong_Pile, bf * tf * (d - tf) + tw * h * h / 4},
        // weak: Zp = bf^2 tf / 2 + tw^2 h / 4
        {"weak", SectionKind::i_Steel_H_Weak_Pile, bf * bf * tf / 2 + tw * tw * h / 4},
    };
    for (const auto& c : cases) {
        fresh_bending_model();
        steel_section(c.kind, Fy, E);
        auto& w = model().work;
        w.rd_Sect_Depth = d;
        w.rd_Sect_Width = bf;
        w.rd_Flange_Thickness = tf;
        w.rd_Web_Thickness = tw;
        const double A = 2 * bf * tf + tw * h;
        w.rd_Steel_Pile_Area = A;
        w.rd_Steel_Pile_Half_Size = c.kind == SectionKind::i_Steel_H_Strong_Pile ? d / 2 : bf / 2;
        w.rd_Nominal_Comp_Capacity = Fy * A;
        w.rd_Nominal_Tens_Capacity = -Fy * A;
        run_curves();
        ASSERT_EQ(model().status.i_Run_Status, 0);
        const double Mn = model().bending.curves.MPhi_Nominal_Moment(1);
        // the weak axis carries a larger elastic share at 5 eps_y (rectangular flanges)
        EXPECT_GT(Mn, 0.96 * c.Zp * Fy) << c.axis;
        EXPECT_LT(Mn, 1.001 * c.Zp * Fy) << c.axis;
    }
}

TEST(CrackingMoment, PlainConcreteRectangle) {
    fresh_bending_model();
    const double b = 12.0, h = 24.0, fc = 4.0;
    rectangle_section(b, h, fc);
    set_up_section();
    const auto& st = model().bending.state;
    // fr = -7.5 sqrt(4000) psi, eps_cr where the mirrored parabola reaches fr
    EXPECT_NEAR(st.rd_fr, -0.474342, 1e-6);
    const double eps0 = st.rd_Eps0, eps_cr = st.rd_Eps_Crack;
    // Just before cracking the stress block is symmetric about mid-depth:
    // M = 2 b (h/2)^2 f'c (2 x/3 - x^2/4) with x = |eps_edge| / eps0
    const double e_edge = 0.999 * std::fabs(eps_cr);
    const double phi = e_edge / (h / 2);
    const double M = moment_at(phi, 0.0);
    const double x = e_edge / eps0;
    const double M_hand = 2 * b * (h / 2) * (h / 2) * fc * (2 * x / 3 - x * x / 4);
    EXPECT_NEAR(model().bending.curves.MPhi_NA_Depth(1, 1), h / 2, 1e-6);
    EXPECT_NEAR(M, M_hand, 2e-4 * M_hand);
    EXPECT_FALSE(st.b_Concrete_Cracked);
    // The same to within the curvature of the parabola: fr b h^2 / 6
    EXPECT_NEAR(M, -st.rd_fr * b * h * h / 6, 0.01 * M);
    // Past the cracking strain the section cracks and carries less.
    fresh_bending_model();
    rectangle_section(b, h, fc);
    set_up_section();
    const double M_cracked = moment_at(1.05 * std::fabs(eps_cr) / (h / 2), 0.0);
    EXPECT_TRUE(model().bending.state.b_Concrete_Cracked);
    EXPECT_LT(M_cracked, M_hand);
}

// Balanced point: compression edge at 0.003 while the tension bars reach eps_y.
TEST(BalancedPoint, DoublyReinforcedRectangleByHand) {
    fresh_bending_model();
    const double b = 12.0, h = 24.0, fc = 4.0, fy = 60.0, Es = 29000.0;
    const double As = 3 * 0.79, dp = 2.5, d = 21.5;
    rectangle_section(b, h, fc, fy, Es);
    for (double x : {-4.0, 0.0, 4.0}) add_bar(x, h / 2 - dp, 1.0, 0.79);
    for (double x : {-4.0, 0.0, 4.0}) add_bar(x, h / 2 - d, 1.0, 0.79);
    set_up_section();
    const auto& st = model().bending.state;
    const double eps0 = st.rd_Eps0, ecu = 0.003, ey = fy / Es;
    const double c = ecu / (ecu + ey) * d;  // 12.7245 in
    const double phi = ecu / c;

    // Concrete above the neutral axis, by the model's curve: parabola to eps0,
    // straight line beyond (slope k); F1 = int f de, F2 = int f e de.
    const double k = 0.15 * fc / (0.0038 - eps0);
    const double F1 = fc * eps0 * 2.0 / 3.0 + fc * (ecu - eps0) - k * (ecu - eps0) * (ecu - eps0) / 2;
    const double F2 = fc * eps0 * eps0 * 5.0 / 12.0 + fc * (ecu * ecu - eps0 * eps0) / 2 -
                      k * ((ecu * ecu * ecu - eps0 * eps0 * eps0) / 3 - eps0 * (ecu * ecu - eps0 * eps0) / 2);
    const double Cc = b / phi * F1;
    // moment about mid-depth, arm h/2 - c + eps/phi
    const double Mc = b / phi * ((h / 2 - c) * F1 + F2 / phi);
    // Compression bars yielded, less the concrete they displace; tension bars at fy.
    const double e_top = phi * (c - dp);
    const double fc_top = fc - k * (e_top - eps0);
    const double Cs = (std::fmin(Es * e_top, fy) - fc_top) * As;
    const double T = fy * As;
    const double P_hand = Cc + Cs - T;
    const double M_hand = Mc + Cs * (h / 2 - dp) + T * (d - h / 2);

    auto& cv = model().bending.curves;
    cv.i_MPhi_Thrust = 1;
    cv.i_MPhi_Point = 1;
    cv.MPhi_Curvature(1, 1) = phi;
    model().bending.state.rd_NA_Trial = c;
    double cc = c;
    Compute_Axial_Thrust_Force(cc);
    EXPECT_NEAR(st.rd_Axial_Force_Computed, P_hand, 0.005 * P_hand);

    // The search at the hand thrust finds the balanced depth and moment.
    const double M = moment_at(phi, P_hand);
    EXPECT_NEAR(cv.MPhi_NA_Depth(1, 1), c, 0.005 * c);
    EXPECT_NEAR(M, M_hand, 0.005 * M_hand);
    EXPECT_NEAR(cv.MPhi_Strain_Top(1, 1), ecu, 0.005 * ecu);
}

TEST(Curves, DrilledShaftCapacityAtStrain0003) {
    fresh_bending_model();
    drilled_shaft(36.0, 4.0, 12, 1.0, 1.128, 18 - 3 - 1.128 / 2);
    auto& m = model();
    m.work.rd_Nominal_Comp_Capacity = 4139.978;
    m.work.rd_Nominal_Tens_Capacity = -720.0;
    m.section_control.i_Num_Thrusts_Saved = 3;
    m.section_control.AxialThrustSaved(1) = -200.0;
    m.section_control.AxialThrustSaved(2) = 0.0;
    m.section_control.AxialThrustSaved(3) = 1000.0;
    m.bending.state.rd_Cracking_Load = -458.502;
    run_curves();
    ASSERT_EQ(m.status.i_Run_Status, 0);
    const auto& cv = m.bending.curves;
    for (int t = 1; t <= 3; ++t) {
        const int n = cv.i_MPhi_Num_Points(t);
        ASSERT_GT(n, 10) << t;
        EXPECT_DOUBLE_EQ(cv.MPhi_Strain_At_Capacity(t), 0.003) << t;
        for (int p = 2; p <= n; ++p) EXPECT_GE(cv.MPhi_Moment(p, t), cv.MPhi_Moment(p - 1, t));  // plateau kept
        EXPECT_GE(cv.MPhi_Strain_Top(n, t), 0.0038);
        EXPECT_EQ(cv.c_MPhi_Msg_C(n, t), 'C');
    }
    // More thrust, more capacity below the balanced point.
    EXPECT_LT(cv.MPhi_Nominal_Moment(1), cv.MPhi_Nominal_Moment(2));
    EXPECT_LT(cv.MPhi_Nominal_Moment(2), cv.MPhi_Nominal_Moment(3));
}

}  // namespace
}  // namespace qorel

namespace qorel {
namespace {

// The same prestressed square pile in US customary and SI units: the
// prestress strains agree and the capacities convert (1 in-kip = 0.1129848 kN-m).
TEST(Curves, PrestressedPileInBothUnitSystems) {
    const double in = 0.0254, ksi = 6894.757291, kip = 4.4482216152605;
    double Mn[2] = {0, 0}, eps_c[2] = {0, 0}, eps_s[2] = {0, 0};
    for (int u = 0; u < 2; ++u) {
        const bool si = u == 1;
        const double L = si ? in : 1.0, S = si ? ksi : 1.0;
        fresh_bending_model();
        auto& m = model();
        if (si) {
            m.units.IUNITS = static_cast<int>(UnitCode::SI);
            m.section_control.i_Units_Section = static_cast<int>(UnitCode::SI);
            m.work.c_Sect_Unit_Force = "kN      ";
        }
        rectangle_section(14.0 * L, 14.0 * L, 6.0 * S, 270.0 * S, 28000.0 * S);
        m.section_control.i_Section_Class = static_cast<int>(SectionClass::Pci270Strand);
        m.section_control.i_Section_Shape = 8;
        m.sections(1).i_Section_Type = i_Type_Square_Prestressed;
        m.sections(1).SectionDiameter = 14.0 * L;
        m.bending.state.rd_Prestress_Force = si ? 120.0 * kip : 120000.0;
        m.bending.state.rd_Prestress_Loss = 0.2;
        for (double x : {-4.5, 0.0, 4.5})
            for (double y : {-4.5, 4.5}) add_bar(x * L, y * L, 0.5 * L, 0.153 * L * L);
        run_curves();
        ASSERT_EQ(m.status.i_Run_Status, 0) << report().contents();
        Mn[u] = m.bending.curves.MPhi_Nominal_Moment(1);
        eps_c[u] = m.bending.state.rd_Eps_Prestress;
        eps_s[u] = m.bending.state.rd_Eps_Strand_Prestress;
    }
    EXPECT_NEAR(eps_c[1], eps_c[0], 1e-9 * eps_c[0]);
    EXPECT_NEAR(eps_s[1], eps_s[0], 1e-9 * std::fabs(eps_s[0]));
    EXPECT_NEAR(Mn[1], Mn[0] * 0.112984829, 1e-4 * Mn[1]) << Mn[0] << " " << Mn[1];
}

}  // namespace
}  // namespace qorel

namespace qorel {
namespace {

// Thrust levels of a lateral run beyond the axial capacities end the run
// (Runtime Errors 24 and 25; 26 and 27 in LRFD runs), every saved level checked.
TEST(Curves, ThrustsBeyondTheCapacitiesEndTheRun) {
    struct Case { bool lrfd; double P; int status; const char* line; };
    const Case cases[] = {
        {false, 5000.0, 224, "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in compression."},
        {false, -800.0, 225, "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in tension."},
        {true, 5000.0, 226, "Problem:  The axial thrust loading for LRFD load case no. 2 exceeds the nominal axial compression capacity."},
        {true, -800.0, 227, "Problem:  The axial thrust load for LRFD load case no. 2 exceeds the nominal axial tension capacity."},
    };
    for (const auto& c : cases) {
        fresh_bending_model();
        drilled_shaft(36.0, 4.0, 12, 1.0, 1.128, 14.0);
        auto& m = model();
        m.options.b_UseLRFD = c.lrfd;
        m.work.rd_Nominal_Comp_Capacity = 4139.978;
        m.work.rd_Nominal_Tens_Capacity = -720.0;
        m.thrusts.i_Number_of_Thrusts = 1;  // shorter than the saved list
        m.section_control.i_Num_Thrusts_Saved = 2;
        m.section_control.AxialThrustSaved(2) = c.P;
        run_curves();
        EXPECT_EQ(m.status.i_Run_Status, c.status) << c.P;
        EXPECT_NE(report().contents().find(c.line), std::string::npos) << report().contents();
        EXPECT_NE(report().contents().find("Solution: Change the properties of the section to increase the axial structural capacity."),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace qorel

namespace qorel {
namespace {

TEST(Curves, CurvatureScheduleAndInitialStep) {
    fresh_bending_model();
    drilled_shaft(60.0, 4.0, 16, 1.0, 1.128, 26.0);  // D/24 = 2.5 rounds to 3
    auto& m = model();
    m.work.rd_Nominal_Comp_Capacity = 1e5;
    m.work.rd_Nominal_Tens_Capacity = -1e5;
    run_curves();
    ASSERT_EQ(m.status.i_Run_Status, 0);
    const auto& cv = m.bending.curves;
    ASSERT_GT(cv.i_MPhi_Num_Points(1), 121);
    const double s = 1.25e-6 / 3;
    auto step = [&](int p) { return cv.MPhi_Curvature(p, 1) - cv.MPhi_Curvature(p - 1, 1); };
    EXPECT_DOUBLE_EQ(cv.MPhi_Curvature(1, 1), s);
    EXPECT_NEAR(step(39), s, 1e-15);
    EXPECT_NEAR(step(40), 2 * s, 1e-15);
    EXPECT_NEAR(step(80), 8 * s, 1e-15);
    EXPECT_NEAR(step(120), 48 * s, 1e-14);
}

TEST(Curves, InterpolationEndRules) {
    fresh_bending_model();
    auto& cv = model().bending.curves;
    const double X[4] = {1, 2, 3, 4}, Y[4] = {10, 20, 40, 80};
    for (int p = 1; p <= 4; ++p) {
        cv.MPhi_Moment(p, 7) = X[p - 1];
        cv.MPhi_EI(p, 7) = Y[p - 1];
    }
    struct Case { double x; int n; double y; };
    const Case cases[] = {
        {1.5, 4, 15.0}, {2.5, 4, 30.0},
        {3.5, 4, 80.0},   // last pair: the last value, no interpolation
        {9.0, 4, 80.0},   // beyond the curve
        {0.0, 4, 0.0},    // below the first point: extrapolated along the first pair
        {1.5, 2, 20.0},   // two points: always the second value
        {0.65, 1, 10.0},  // one point (the curve stopped at once): its own value, not 0/0
        {-1.0, 1, 10.0},
    };
    for (const auto& c : cases) {
        int t = 7, n = c.n;
        double x = c.x, y = -1;
        fn_Interpolate_Curve(t, x, y, cv.MPhi_Moment, cv.MPhi_EI, n);
        EXPECT_DOUBLE_EQ(y, c.y) << c.x << " n " << c.n;
    }
}

}  // namespace
}  // namespace qorel

namespace qorel {
namespace {

// "PrintSummaryOnly YES" keeps the concrete block and the thrust table but
// drops the definitions, headings and rows; "PrintNarrowReport YES" prints
// curvature, moment, stiffness, neutral axis and messages in 16 columns.
TEST(Curves, SummaryOnlyAndNarrowTables) {
    for (int mode = 0; mode < 2; ++mode) {
        fresh_bending_model();
        drilled_shaft(36.0, 4.0, 12, 1.0, 1.128, 14.0);
        auto& m = model();
        m.options.b_PrintSummaryOnly = mode == 0;
        m.options.b_PrintNarrowReport = mode == 1;
        m.work.rd_Nominal_Comp_Capacity = 4139.978;
        m.work.rd_Nominal_Tens_Capacity = -720.0;
        m.units.c_Unit_Stress = "psi ";
        run_curves();
        ASSERT_EQ(m.status.i_Run_Status, 0);
        const std::string rep = report().contents();
        EXPECT_NE(rep.find("Concrete Properties:\n"), std::string::npos);
        EXPECT_NE(rep.find("   Number     Axial Thrust Force\n                   kips\n"), std::string::npos) << rep;
        const bool tables = mode == 1;
        EXPECT_EQ(rep.find("Definitions of Run Messages and Notes:") != std::string::npos, tables);
        EXPECT_EQ(rep.find("Axial Thrust Force =      0.000 kips    \n") != std::string::npos, tables);
        if (tables) {
            // 3 + 10 + 3 columns and 3 blanks per real column, then "Run"
            EXPECT_NE(rep.find("\n     Bending            Bending            Bending           Depth to       Run\n"),
                      std::string::npos) << rep;
            EXPECT_NE(rep.find("\n----------------   ----------------   ----------------   ----------------   ---\n"),
                      std::string::npos);
        }
    }
}

}  // namespace
}  // namespace qorel
