// Publication of the moment-curvature curves of a section: plot records
// Line 4acd and Line 5acd, one curve file per thrust level (moment in in-lb
// or kN-m against curvature), and the capacity summary of the report with
// the factored capacities of concrete sections.
#include <cmath>
#include <fstream>
#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "section/mei_file_names.hpp"
#include "section/mphi_output.hpp"
#include "section/neutral_axis.hpp"

namespace qorel {

// Publishes level t of the current section from the mei tables, so the caller must have copied
// that level's points, thrust and capacity there first. Levels have to come in ascending order
// starting at 1, because level 1 sets the file-name base that the later calls reuse.
void Write_MPhi_Curve_Output(int t) {
    auto& m = model();
    const int s = m.counters.i_Section;
    const int N = m.section_control.i_Num_Thrusts_Saved;
    const bool us = section_us_customary_units();
    const int n = m.mei.i_Num_MEI_Curve_Points(s, t);

    // The base entry of the section is fixed at its first level.
    int& base = m.bending.curves.i_MEI_Entry_Base;
    // The base lives in the shared curve state and is not recomputed for later levels, since each
    // name lookup raises the highest entry used. Example: section 2 with N = 3 after a section
    // that used 5 entries gets max(3, 5) = 5, hence entries 6, 7 and 8. Recomputing at t = 2 would
    // give base 6 and entry 8, skipping entry 7.
    if (t == 1) base = MEI_Report_Entry_Base(s, N);
    const std::string name = MEI_Report_File_Name(s, base, t);
    std::ofstream file;
    // An empty name leaves the stream closed, and the is_open test in the loop then skips the
    // curve file while the plot records are still written. Truncation replaces the contents left
    // by an earlier run.
    if (!name.empty()) file.open(name, std::ios::out | std::ios::trunc);

    // The capacity table holds in-lb in US customary runs, 1000 times the curve moments, so it is
    // scaled back to stand in the same in-kips as the records that follow.
    const double cap = us ? m.mei.NomMomentCapacity(s, t) / 1000.0 : m.mei.NomMomentCapacity(s, t);
    plot().integer(n, 5).blank(10).sci(m.thrusts.AxialThrust(t), 15, 7).sci(cap, 15, 7).col(105)
        .text(us ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                 : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ")
        .int0(s).text(", Thrust ").int0(t).end_line();
    for (int p = 1; p <= n; ++p) {
        const double M = m.mei.MEI_Moment(s, t, p), EI = m.mei.MEI_EI(s, t, p), phi = m.mei.MEI_Curvature(s, t, p);
        plot().sci(M, 15, 7).sci(EI, 15, 7).sci(phi, 15, 7).col(105)
            .text(us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                     : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=")
            .int0(s).text(", AxLd#=").int0(t).text(", CurvPnt#=").int0(p).end_line();
        if (file.is_open()) {
            // The curve file takes in-lb where the tables hold in-kips: a moment of 2500 in-kips
            // is written as 2500000. Metric moments pass unchanged.
            const double Mfile = us ? M * 1000.0 : M;
            // If either value is not a number the whole pair becomes zero, so the file keeps one
            // readable row per curve point. The plot record above still receives the values as
            // stored.
            if (std::isnan(Mfile) || std::isnan(phi)) file << fmt::sci(0.0, 15, 8) << fmt::sci(0.0, 15, 8) << '\n';
            else file << fmt::sci(Mfile, 15, 8) << fmt::sci(phi, 15, 8) << '\n';
        }
    }
}

// Run once per section, after its levels are computed. Capacities come from the working curves,
// which are already in table units, so unlike the capacity in the mei tables they need no division
// by 1000.
void Write_MPhi_Capacity_Summary() {
    auto& m = model();
    auto& cv = m.bending.curves;
    auto& rep = report();
    const int s = m.counters.i_Section;
    const int N = m.section_control.i_Num_Thrusts_Saved;
    const bool us = us_customary_units();
    const std::string dashes(80, '-');
    rep.empty(2);
    rep.line(dashes);
    rep.blank(3).text("Summary of Results for Nominal (Unfactored) Moment Capacity for Section ").int0(s);
    rep.end_line();
    rep.line(dashes);
    rep.empty();
    // Steel sections get thrust and capacity only: their capacity is the last moment of the curve,
    // not a value at a fixed concrete strain, and no factored table follows.
    if (m.section_control.i_Section_Material == static_cast<int>(SectionMaterial::Steel)) {
        rep.line("                                            Nominal    ");
        rep.line("Load               Axial                    Moment     ");
        rep.line(" No.              Thrust                   Capacity    ");
        rep.line(us ? "                   kips                     in-kips    "
                        : "                    kN                       kN-m      ");
        rep.line("----         ----------------          ----------------");
        for (int t = 1; t <= N; ++t) {
            // The widths 3 + 10 + 16 + 10 + 16 place the two values under the dashes starting in
            // columns 14 and 40; change them together with the heading.
            rep.integer(t, 3).blank(10);
            Write_Real_Auto_Format(m.section_control.AxialThrustSaved(t), 16);
            Write_Blanks(10);
            Write_Real_Auto_Format(cv.MPhi_Nominal_Moment(t), 16);
            End_Report_Line();
        }
        rep.empty();
        rep.line("Note that the values in the above table are not factored by a strength");
        rep.line("reduction factor for LRFD.");
        rep.empty();
        rep.line("The value of the strength reduction factor depends on the provisions of the ");
        rep.line("LRFD code being followed.");
        rep.empty();
        rep.line("The above values should be multiplied by the appropriate strength reduction ");
        rep.line("factor to compute ultimate moment capacity according to the LRFD structural ");
        rep.line("design standard being followed.");
        rep.empty(2);
    } else {
        rep.line("Moment values interpolated at maximum compressive strain = 0.003");
        rep.line("or maximum developed moment if pile fails at smaller strains.");
        rep.empty();
        rep.line(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
        rep.text("  No.").col(20).text(fmt::trim_right(m.work.c_Sect_Unit_Force)).col(41)
            .text(fmt::trim_right(m.units.c_Unit_Moment_8)).col(62).text("Strain");
        rep.end_line();
        rep.line(" ----         ----------------     ------------------     ------------");
        for (int t = 1; t <= N; ++t) {
            // A strain of 0.00300000 marks a capacity interpolated between two curve points.
            // Another value is the edge strain of the single curve point whose moment was taken as
            // the capacity.
            rep.integer(t, 4).fixed(m.section_control.AxialThrustSaved(t), 22, 3).fixed(cv.MPhi_Nominal_Moment(t), 22, 3)
                .fixed(cv.MPhi_Strain_At_Capacity(t), 21, 8);
            rep.end_line();
        }
        rep.empty();
        rep.line("Note that the values of moment capacity in the table above are not ");
        rep.line("factored by a strength reduction factor (phi-factor).");
        rep.empty();
        rep.line("In ACI 318, the value of the strength reduction factor depends on whether ");
        rep.line("the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).");
        rep.empty();
        rep.line("The above values should be multiplied by the appropriate strength reduction ");
        rep.line("factor to compute ultimate moment capacity according to ACI 318, Section ");
        rep.line("9.3.2.2 or the value required by the design standard being followed.");
        rep.empty();
        rep.line("The following table presents factored moment capacities and corresponding ");
        rep.line("bending stiffnesses computed for common resistance factor values used for ");
        rep.line("reinforced concrete sections.");
        rep.empty();
        rep.line("Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.");
        rep.line("Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ");
        rep.line(us ? " No.    for Moment      in-kips        kips         in-kips      kip-in^2  "
                        : " No.    for Moment       kN-m           kN            kN-m        kN-m^2   ");
        rep.line("-----  ------------  ------------  ------------  ------------  ------------");
        const double phis[3] = {0.65, 0.70, 0.75};
        // The factor is the outer loop, so the rows form three blocks, each running through all N
        // levels.
        for (int k = 0; k < 3; ++k) {
            for (int t = 1; t <= N; ++t) {
                const double Mn = cv.MPhi_Nominal_Moment(t);
                // The stiffness is looked up at the factored moment, not at the nominal one: Mn =
                // 2000 with factor 0.65 gives x = 1300, and EI is read off the level's moment-EI
                // curve there.
                double x = phis[k] * Mn, EI = 0.0;
                // The count comes from the mei tables but applies to the working curves too,
                // because Compute_Moment_Curvature copied it from them for this section.
                int tt = t, n = m.mei.i_Num_MEI_Curve_Points(s, t);
                fn_Interpolate_Curve(tt, x, EI, cv.MPhi_Moment, cv.MPhi_EI, n);
                rep.integer(t, 4).col(11).fixed(phis[k], 5, 2).blank(6);
                Write_Real_Auto_Format(Mn, 12);
                Write_Blanks(2);
                // The factor also scales the printed thrust, 500 becoming 325 at 0.65, but this
                // product does not enter the lookup: EI belongs to the curve computed at the
                // unfactored thrust of level t.
                Write_Real_Auto_Format(phis[k] * m.section_control.AxialThrustSaved(t), 12);
                Write_Blanks(2);
                Write_Real_Auto_Format(x, 12);
                Write_Blanks(2);
                Write_Real_Auto_Format(EI, 12);
                End_Report_Line();
            }
            // Separates the factor blocks; the last one needs no separator, as the closing blank
            // lines follow it.
            if (k < 2) rep.line(" ");
        }
    }
    rep.empty(2);
}

}  // namespace qorel
