// Moment-curvature analysis of concrete and steel pile sections. Per thrust
// level the curvature is raised on a fixed schedule (the step doubles at point
// 40, then x4 at 80 and x6 at 120), the neutral axis balancing the thrust is
// found, the part moments are summed, and the curve ends when the compression
// edge strain reaches the crushing strain (0.0038, or eps_cu of confined
// concrete), the steel strain 5 eps_y, or the moment falls to zero. The
// nominal moment capacity of concrete sections is the moment at an edge
// strain of 0.003; that of steel sections the last moment of the curve.
#include "section/moment_curvature.hpp"

#include <algorithm>
#include <cmath>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/run_status.hpp"
#include "core/format.hpp"
#include "core/state.hpp"
#include "core/warnings.hpp"
#include "section/bending_setup.hpp"
#include "section/mphi_output.hpp"
#include "section/neutral_axis.hpp"

namespace qorel {

namespace {

bool steel_section() { return model().section_control.i_Section_Material == static_cast<int>(SectionMaterial::Steel); }

// Sections of confined concrete: a confined core and cover, which crush at
// their own ultimate strain.
bool confined_section() {
    return working_section_is({SectionKind::i_Rectangular_Pile_Confined, SectionKind::i_Drilled_Shaft_Confined});
}

// Runtime Errors 24 to 27: a thrust outside the axial capacities (compression or
// tension, of a load case or of an LRFD case).
void thrust_error(ErrorId id, int t, double P, double cap) {
    Raise_Error(id, {t, P, cap, model().work.c_Sect_Unit_Force});
}

// The thrust levels of the section, by analysis type; false when the run ends.
bool settle_thrust_list() {
    auto& m = model();
    auto& cc = m.section_control;
    const double Pn = m.work.rd_Nominal_Comp_Capacity, Tn = m.work.rd_Nominal_Tens_Capacity;
    auto& rep = report();
    if (m.options.i_Analysis_Type == m.codes.i_Analysis_EI_Only) {
        const int n_in = m.thrusts.i_Number_of_Thrusts;
        if (m.thrusts.i_Axial_Thrust_Input_Option < code_of(ThrustInputOption::Forces)) {
            for (int t = 1; t <= n_in && t <= kThrustLevels; ++t) {
                const double v = cc.AxialThrustSaved(t);
                cc.AxialThrustSaved(t) = v >= 0.0 ? v * Pn : std::fabs(v) * Tn;
            }
        }
        Table<double, 1, kThrustLevels> kept;
        int mkept = 0;
        for (int t = 1; t <= cc.i_Num_Thrusts_Saved && t <= kThrustLevels; ++t) {
            const double v = cc.AxialThrustSaved(t);
            if (Tn < v && v < Pn) kept(++mkept) = v;
        }
        if (mkept != cc.i_Num_Thrusts_Saved) {
            rep.empty();
            rep.line("The following computations were performed only for the axial thrust values in the valid range.");
        }
        cc.i_Num_Thrusts_Saved = mkept;
        m.thrusts.i_Number_of_Thrusts = mkept;
        for (int t = 1; t <= kThrustLevels; ++t) cc.AxialThrustSaved(t) = t <= mkept ? kept(t) : 0.0;
        rep.empty(2);
        rep.line("Input Axial Thrust Forces:");
        rep.line("--------------------------");
        rep.empty();
        rep.text("Number of Axial Thrust Force Values Determined from Input Data = ").int0(mkept);
        rep.end_line();
        rep.empty();
        plot().integer(mkept, 5).col(105).text("Line 3d : Number of axial thrusts for EI-only computations").end_line();
        return true;
    }
    const bool lrfd = m.options.b_UseLRFD;
    // Every level that is computed is checked (the saved count, not the
    // count of the input list, which a section with its own curves may have
    // replaced by a shorter one).
    for (int t = 1; t <= cc.i_Num_Thrusts_Saved; ++t) {
        const double P = cc.AxialThrustSaved(t);
        if (P > Pn) {
            thrust_error(lrfd ? ErrorId::RunLrfdThrustAboveCompression : ErrorId::RunThrustAboveCompression, t, P, Pn);
            return false;
        }
        if (P < Tn) {
            thrust_error(lrfd ? ErrorId::RunLrfdThrustAboveTension : ErrorId::RunThrustAboveTension, t, P, Tn);
            return false;
        }
    }
    rep.empty(2);
    rep.text(lrfd ? "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = "
                  : "Number of Axial Thrust Force Values Determined from Pile-head Loadings = ")
        .int0(cc.i_Num_Thrusts_Saved);
    rep.end_line();
    rep.empty();
    if (lrfd)
        plot().integer(m.lrfd_factored.i_Number_of_Unique_Thrusts, 5).col(105).text("Line 3c : Number of axial thrusts for LRFD analyses").end_line();
    else
        plot().integer(m.thrusts.i_Number_of_Thrusts, 5).col(105).text("Line 3a : Number of axial thrusts for conventional analysis").end_line();
    return true;
}

// Nominal moment capacity of level t with n points.
void nominal_capacity(int t, int n, double P) {
    auto& cv = model().bending.curves;
    auto e = [&](int i) { return cv.MPhi_Strain_Top(i, t); };
    auto M = [&](int i) { return cv.MPhi_Moment(i, t); };
    if (steel_section()) {
        cv.MPhi_Nominal_Moment(t) = M(n);
        cv.MPhi_Strain_At_Capacity(t) = e(n);
        return;
    }
    if (n < 2) {
        // A curve of one point has no second point to read: its only point is the capacity.
        cv.MPhi_Nominal_Moment(t) = M(1);
        cv.MPhi_Strain_At_Capacity(t) = e(1);
        if (P > 0.0) Record_Warning(WarningCode::UnderReinforced);
        return;
    }
    int i = 1;
    while (e(i + 1) < 0.003 && i + 1 < n) ++i;
    i = std::min(i, kCurvePoints - 1);
    if (e(i + 1) > 0.003 && M(i + 1) > 0.0) {
        // M = M_i + (M_i+1 - M_i) (0.003 - e_i) / (e_i+1 - e_i)
        cv.MPhi_Nominal_Moment(t) = M(i) + (M(i + 1) - M(i)) * (0.003 - e(i)) / (e(i + 1) - e(i));
        cv.MPhi_Strain_At_Capacity(t) = 0.003;
    } else {
        cv.MPhi_Nominal_Moment(t) = M(i);
        cv.MPhi_Strain_At_Capacity(t) = e(i);
        if (P > 0.0) Record_Warning(WarningCode::UnderReinforced);
    }
}

// "T": tension-controlled point, strain of the outermost tension bar beyond
// -0.005 while the compression edge is at 0.003 or more (reinforced sections).
char tension_controlled(int p, int t) {
    auto& m = model();
    const auto& cv = m.bending.curves;
    const auto& g = m.bending.geometry;
    // the kinds numbered below the steel pipe, with bars: concrete reinforced by bars alone
    const bool bars = m.section_control.i_Section_Class == static_cast<int>(SectionClass::ReinforcingBars) &&
                      m.section_control.i_Section_Kind < static_cast<int>(SectionKind::i_Steel_Pipe_Pile);
    if (!bars || m.work.NumBars < 1) return ' ';
    const double phi = cv.MPhi_Curvature(p, t), c = cv.MPhi_NA_Depth(p, t), top = m.bending.slices.SliceY(1);
    double eps_min = 0.0;
    for (int j = 1; j <= std::min(m.work.NumBars, kOutlinePoints); ++j)
        eps_min = std::fmin(eps_min, phi * (c - (top - g.TransformedBarCoords(j, 2))));
    return (eps_min < -0.005 && cv.MPhi_Strain_Top(p, t) >= 0.003) ? 'T' : ' ';
}

// Steps and stop rules of one thrust level; false when the run ends.
bool compute_level(int t, double s0, double theta) {
    auto& m = model();
    auto& cc = m.section_control;
    auto& st = m.bending.state;
    auto& cv = m.bending.curves;
    const double P = cc.AxialThrustSaved(t);
    const bool us = section_us_customary_units();
    const bool confined = confined_section();
    cv.i_MPhi_Thrust = t;

    // step and stop strain
    double s = s0, eps_stop = 0.0;
    if (steel_section()) {
        const double A = m.work.rd_Steel_Pile_Area, a = m.work.rd_Steel_Pile_Half_Size;
        const double E = us ? m.work.rd_Steel_Pile_E / 1000.0 : m.work.rd_Steel_Pile_E;
        const double Fy = us ? m.work.rd_Steel_Pile_Fy / 1000.0 : m.work.rd_Steel_Pile_Fy;
        // s = (1.7 Fy/E - P/(E A)) / a / 80, eps_stop = 5 Fy/E - P/(E A)
        s = ((1.7 * Fy / E) - P / (E * A)) / a / 80.0;
        eps_stop = 5.0 * Fy / E - P / (E * A);
    }
    // a new thrust re-runs the set-up
    if (t >= 2 && cc.AxialThrustSaved(t) != cc.AxialThrustSaved(t - 1)) {
        Initialize_EI_Vars(theta, cc.i_Concrete_Model, cc.i_Core_Concrete_Model);
        if (run_failed()) return false;
    }
    // flags of the level
    st.b_MPhi_Stop = false;
    st.b_Steel_Yielded = false;
    if (!steel_section() && P < 0.0 && P < st.rd_Cracking_Load) {
        st.b_Concrete_Cracked = true;
        st.b_Cracked_By_Axial_Tension = true;
        if (st.rd_As_Total > 0.0) st.rd_Eps_Strand_Prestress = P / st.rd_As_Total / m.work.rd_Es_Bar;
        if (st.rd_Strand_Area > 0.0) st.rd_Eps_Strand_Prestress = P / st.rd_Strand_Area / m.work.rd_Es_Bar;
    } else {
        st.b_Concrete_Cracked = false;
        st.b_Cracked_By_Axial_Tension = false;
    }
    // start at mid-depth
    st.rd_NA_Depth = m.bending.slices.rd_Depth / 2.0;
    Write_MPhi_Table_Heading(cc.i_MPhi_Mode);

    int p = 0;
    double step = s;
    for (;;) {
        ++p;
        cv.i_MPhi_Point = p;
        if (p == 40) step *= 2.0;
        if (p == 80) step *= 4.0;
        if (p == 120) step *= 6.0;
        cv.MPhi_Curvature(p, t) = p == 1 ? s : cv.MPhi_Curvature(p - 1, t) + step;
        Find_Neutral_Axis(t);
        if (run_failed()) {
            cv.i_MPhi_Num_Points(t) = p - 1;
            return false;
        }
        Record_Slice_Maxima();
        Sum_Section_Moments(t);
        cv.c_MPhi_Msg_C(p, t) = st.b_Concrete_Cracked ? 'C' : ' ';
        cv.c_MPhi_Msg_YZ(p, t) = st.b_Steel_Yielded ? 'Y' : ' ';
        cv.c_MPhi_Msg_T(p, t) = tension_controlled(p, t);

        const double top = cv.MPhi_Strain_Top(p, t);
        bool stop = false;
        if (steel_section()) {
            stop = std::fmax(std::fabs(top), std::fabs(cv.MPhi_Strain_Bottom(p, t))) >= eps_stop;
        } else if (confined) {
            stop = top >= st.rd_Eps_cu || top >= 0.0076;
        } else {
            stop = top >= 0.0038;
        }
        if (cc.i_Section_Class > static_cast<int>(SectionClass::ReinforcingBars) && cv.MPhi_NA_Depth(p, t) < 0.1 * m.bending.slices.rd_Depth) {
            stop = true;
            cv.c_MPhi_Msg_YZ(p, t) = 'Z';
        }
        if (cv.MPhi_Moment(p, t) <= 0.0) stop = true;
        if (stop || p >= std::min(cc.i_Max_Curve_Points, kCurvePoints)) break;
    }
    cv.i_MPhi_Num_Points(t) = p;
    nominal_capacity(t, p, P);

    if (!m.options.b_PrintSummaryOnly) {
        Write_MPhi_Table_Rows(t);
        if (!steel_section() && !confined && p >= cc.i_Max_Curve_Points && P >= 0.0) {
            Write_Curve_Point_Warning(t);
        }
    }
    return true;
}

}  // namespace

void Compute_Moment_Curvature(int& mode) {
    auto& m = model();
    auto& cc = m.section_control;
    auto& cv = m.bending.curves;
    const auto& sec = m.sections(m.counters.i_Section);
    const bool us = section_us_customary_units();
    (void)mode;

    // initial curvature step, finer for large sections
    const double D = sec.SectionDiameter;
    double s0 = us ? 1.25e-6 / std::max(1L, std::lround(D / 24.0))
                   : 4.9212598425196856e-5 / std::max(1L, std::lround(D / 0.0254 / 24.0));
    if (confined_section()) s0 *= 1.6;

    // set-up
    double theta = cc.LoadingAngle(1) * Pi / 180.0;
    cv.i_MPhi_Thrust = 1;
    Initialize_EI_Vars(theta, cc.i_Concrete_Model, cc.i_Core_Concrete_Model);
    if (run_failed()) return;
    // axial capacities of prestressed sections
    if (cc.i_Section_Class > static_cast<int>(SectionClass::ReinforcingBars)) {
        auto& s = m.sections(m.counters.i_Section);
        s.NomAxialCompCapacity = m.work.rd_Nominal_Comp_Capacity * (us ? 1000.0 : 1.0);
        s.NomAxialTensCapacity = m.work.rd_Nominal_Tens_Capacity * (us ? 1000.0 : 1.0);
    }
    // the concrete block and the thrust list
    if (!steel_section()) Write_Concrete_Properties();
    if (!settle_thrust_list()) return;
    Write_Thrust_Table();
    Write_Run_Message_Definitions(cc.i_MPhi_Mode);
    cv.MPhi_Max_Steel_Stress.fill(0.0);

    // the levels
    const int N = std::min(cc.i_Num_Thrusts_Saved, kThrustLevels);
    for (int t = 1; t <= N; ++t)
        if (!compute_level(t, s0, theta)) return;

    // Results for the solver and the LRFD checks; the levels are forces now,
    // also where the input gave them as fractions of the axial capacity.
    const int s = m.counters.i_Section;
    mark_thrust_levels_as_forces();
    for (int t = 1; t <= N; ++t) {
        const int n = cv.i_MPhi_Num_Points(t);
        m.mei.i_Num_MEI_Curve_Points(s, t) = n;
        m.thrusts.AxialThrust(t) = cc.AxialThrustSaved(t);
        m.mei.NomMomentCapacity(s, t) = cv.MPhi_Nominal_Moment(t) * (us ? 1000.0 : 1.0);
        for (int p = 1; p <= n; ++p) {
            m.mei.MEI_Moment(s, t, p) = cv.MPhi_Moment(p, t);
            m.mei.MEI_EI(s, t, p) = cv.MPhi_EI(p, t);
            m.mei.MEI_Curvature(s, t, p) = cv.MPhi_Curvature(p, t);
        }
        Write_MPhi_Curve_Output(t);
        if (run_failed()) return;
    }
    Write_MPhi_Capacity_Summary();
}

}  // namespace qorel
