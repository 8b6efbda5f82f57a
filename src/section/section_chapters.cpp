// Report chapters that state each pile section's dimensions, materials and
// derived areas, inertias and plastic moduli before its capacities, and the
// table of bar positions of reinforced sections.
#include "section/section_chapters.hpp"

#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

// Leaves the report line open after the equals sign in column 56, so the caller must write the
// value and close the line.
void label(const char* text) { report().text(text).col(56).text("= "); }

// label = value (auto 12) unit
void value_line(const char* text, double v, const std::string& unit) {
    label(text);
    Write_Real_Auto_Format(v, 12);
    Write_Unit_Label(unit);
}

// The length comes from the model's current section, not from a section handed in, so i_Section
// must already point to the section being reported. In a US run the stored inches are divided by
// 12: 480 in prints as 40 ft.
void length_line(int width) {
    const auto& sec = model().sections(model().counters.i_Section);
    label("Length of Section");
    Write_Real_Auto_Format(us_customary_units() ? sec.SectionLength / 12.0 : sec.SectionLength, width);
    report().text(us_customary_units() ? " ft" : " m");
    End_Report_Line();
}

// The working stresses are in ksi in a US run, so they are multiplied by 1000 to match the psi
// label: 60 ksi prints as 60000 psi. Passing a value already in psi would print it 1000 times too
// large. In SI the kPa value goes out unchanged.
void stress_line(const char* text, double working) {
    const auto& m = model();
    if (us_customary_units()) value_line(text, working * 1000.0, m.units.c_Unit_Stress);
    else value_line(text, working, m.work.c_Sect_Unit_Stress);
}

// Both unit texts are padded to eight characters, so the line has the same length for one bar and
// for several. A count of zero takes the plural.
void count_line(const char* text, int n) {
    label(text);
    Write_Integer(n, 12);
    Write_Text_End_Line(n == 1 ? " bar    " : " bars   ");
}

// The value must already be in percent; the callers multiply the area ratio by 100 themselves.
void percent_line(const char* text, double v) {
    label(text);
    report().fixed(v, 12, 2).text(" percent");
    End_Report_Line();
}

// The underline length is given by the caller and not measured from the title, so a changed title
// needs its count changed too. The count must not be negative, because the cast to size_t would
// turn it into a huge length.
void heading(const char* title, int dashes) {
    auto& rep = report();
    rep.empty();
    rep.line(title);
    rep.line(std::string(static_cast<std::size_t>(dashes), '-'));
    rep.empty();
}

// Spacing, aggregate and ratio lines of a circle layout.
void circle_spacing_lines(const PileSection& sec) {
    // The bar spacing is worked out only when a circle layout is placed, so bars entered one by
    // one get none of these lines.
    const auto& w = model().work;
    if (!w.b_Bars_In_Circle) return;
    value_line("Edge-to-Edge Bar Spacing", w.rd_Bar_Spacing, w.c_Sect_Unit_Length);
    value_line("Maximum Concrete Aggregate Size", sec.MaxAggregateSize, w.c_Sect_Unit_Length);
    // An aggregate size of zero skips the ratio and so avoids a division by zero.
    if (sec.MaxAggregateSize > 0.0) {
        label("Ratio of Bar Spacing to Aggregate Size");
        report().fixed(w.rd_Bar_Spacing / sec.MaxAggregateSize, 12, 2);
        End_Report_Line();
    }
}

}  // namespace

// Shape dimensions are read from the section, but material strengths, bar count, bar areas and
// unit labels come from the working record. The driver must therefore fill that record and convert
// its stresses to ksi in a US run before this call. A section type without a case here writes
// nothing.
void Write_Concrete_Section_Chapter(const PileSection& sec) {
    const auto& m = model();
    const auto& w = m.work;
    const std::string& L = w.c_Sect_Unit_Length;
    const std::string& A = w.c_Sect_Unit_Area;
    const int n = w.NumBars;
    // Without bars the steel area is forced to zero, so the totals and ratios below don't depend
    // on what the working record holds.
    const double As = n < 1 ? 0.0 : w.rd_Bar_Total_Area;
    const double D = sec.SectionDiameter, t = sec.WallThickness;
    // These round-section values are computed for every type, but only the shaft cases use them.
    // With D = 36 in and t = 0.5 in the gross area is 1017.88, the casing area Pi/4 (1296 - 1225)
    // = 55.76 sq. in. and the casing inertia about 8786 in^4.
    const double Ag_circle = Pi / 4 * D * D;
    const double Acs = Pi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
    const double Ics = Pi / 64 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
    switch (sec.i_Section_Type) {
        case i_Type_Rectangular_Concrete: {
            heading("Dimensions and Properties of Rectangular Concrete Pile:", 55);
            length_line(12);
            value_line("Depth of Section", sec.SectionDepth_d, L);
            value_line("Width of Section", sec.SectionWidth_b, L);
            count_line("Number of Reinforcing Bars", n);
            stress_line("Yield Stress of Reinforcing Bars", w.rd_fy_Bar);
            stress_line("Modulus of Elasticity of Reinforcing Bars", w.rd_Es_Bar);
            // The strength is held in ksi or kPa, and the rupture lines that follow depend on
            // this: 4 ksi becomes 4000 psi and gives -474.3 psi. In SI, kPa times 1000 is Pa,
            // which is divided down to psi, and the factor 51.71 is 7.5 times 6.894757, which
            // returns the result in kPa. So 27579 kPa gives about -3270 kPa.
            stress_line("Compressive Strength of Concrete", w.rd_fc);
            // fr = -7.5 sqrt(f'c psi), in SI evaluated in psi and converted
            if (us_customary_units()) value_line("Modulus of Rupture of Concrete", -(7.5 * std::sqrt(1000.0 * w.rd_fc)), m.units.c_Unit_Stress);
            else value_line("Modulus of Rupture of Concrete", -(51.7106796825 * std::sqrt(1000.0 * w.rd_fc / 6894.757291)),
                            w.c_Sect_Unit_Stress);
            const double Ag = sec.SectionWidth_b * sec.SectionDepth_d;
            value_line("Gross Area of Pile", Ag, A);
            value_line("Total Area of Reinforcing Steel", As, A);
            // Dividing by one hundredth of the gross area gives percent directly: 8 sq. in. of
            // steel in 400 sq. in. is 8 / 4 = 2 percent.
            value_line("Area Ratio of Steel Reinforcement", As / (0.01 * Ag), "percent");
            break;
        }
        case i_Type_Drilled_Shaft: {
            heading("Dimensions and Properties of Drilled Shaft (Bored Pile):", 56);
            length_line(12);
            value_line("Shaft Diameter ", D, L);
            // The cover is stated only for a circle layout, since bars entered one by one keep
            // their own coordinates and the cover plays no part in placing them.
            if (w.b_Bars_In_Circle) value_line("Concrete Cover Thickness", sec.CoverThickness, L);
            count_line("Number of Reinforcing Bars", n);
            stress_line("Yield Stress of Reinforcing Bars", w.rd_fy_Bar);
            stress_line("Modulus of Elasticity of Reinforcing Bars", w.rd_Es_Bar);
            value_line("Gross Area of Shaft", Ag_circle, A);
            value_line("Total Area of Reinforcing Steel", As, A);
            percent_line("Area Ratio of Steel Reinforcement ", 100.0 * As / Ag_circle);
            circle_spacing_lines(sec);
            value_line("Offset of Center of Rebar Cage from Center of Pile", sec.RebarCageOffset, L);
            break;
        }
        case i_Type_Drilled_Shaft_Casing: {
            heading("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:", 78);
            length_line(12);
            value_line("Outer Diameter of Casing", D, L);
            if (w.b_Bars_In_Circle) value_line("Concrete Cover Thickness Inside Casing", sec.CoverThickness, L);
            value_line("Casing Wall Thickness", t, L);
            value_line("Moment of Inertia of Steel Casing", Ics, w.c_Sect_Unit_Inertia);
            stress_line("Yield Stress of Casing", w.rd_Steel_Fy);
            stress_line("Elastic Modulus of Casing", w.rd_Steel_E);
            count_line("Number of Reinforcing Bars", n);
            value_line("Area of Single Reinforcing Bar", w.rd_Single_Bar_Area, A);
            circle_spacing_lines(sec);
            value_line("Offset of Center of Rebar Cage from Center of Pile", sec.RebarCageOffset, L);
            stress_line("Yield Stress of Reinforcing Bars", w.rd_fy_Bar);
            stress_line("Modulus of Elasticity of Reinforcing Bars", w.rd_Es_Bar);
            value_line("Gross Area of Pile", Ag_circle, A);
            // Concrete is what remains of the gross circle after casing and bars are taken out.
            // For the 36 in shaft with 0.5 in wall and 10 sq. in. of bars this is 1017.88 - 55.76
            // - 10 = 952.12 sq. in.
            value_line("Area of Concrete", Ag_circle - Acs - As, A);
            value_line("Cross-sectional Area of Steel Casing", Acs, A);
            value_line("Area of All Steel (Casing and Bars)", Acs + As, A);
            percent_line("Area Ratio of All Steel to Gross Area of Pile", 100.0 * (Acs + As) / Ag_circle);
            break;
        }
        case i_Type_Drilled_Shaft_Casing_Core: {
            // The core type code is used directly as the index, so the order of these titles must
            // follow the numbering of CoreType.
            static const char* const titles[5] = {
                "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:",
                "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong Axis Core/Insert:",
                "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Weak Axis Core/Insert:",
                "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Strong Axis Core/Insert:",
                "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Weak Axis Core/Insert:"};
            auto& rep = report();
            rep.empty();
            // A core code outside the range from Pipe to AiscWeak would index past the titles, so
            // the title line is dropped while the underline is still written.
            if (code_between(sec.i_Core_Type, CoreType::Pipe, CoreType::AiscWeak)) rep.line(titles[sec.i_Core_Type]);
            rep.line(std::string(84, '-'));
            rep.empty();
            const bool pipe = sec.b_Steel_Pipe;
            const double Dc = sec.CoreDiameter, tc = sec.CoreWallThickness;
            const double bf = sec.SectionWidth_b, df = sec.SectionDepth_d, tf = sec.FlangeThickness, tw = sec.WebThickness;
            // Ak is the steel area of the core and Aks the area it encloses. Both stay zero when
            // the section is not flagged as a pipe and its core code is still Pipe, the case in
            // which the driver sets no core either.
            double Ak = 0.0, Aks = 0.0;
            if (pipe) {
                Ak = Pi / 4 * (Dc * Dc - (Dc - 2 * tc) * (Dc - 2 * tc));
                Aks = Pi / 4 * Dc * Dc;
            } else if (sec.i_Core_Type != code_of(CoreType::Pipe)) {
                // An H shape encloses no space, so both areas equal its steel and the filled flag
                // makes no difference to the concrete area.
                Ak = Aks = 2 * bf * tf + tw * (df - 2 * tf);
            }
            // A filled core displaces concrete only with its steel, an empty one with its whole
            // outer circle. For a pipe core of 12 in with 0.5 in wall that is 18.06 against 113.10
            // sq. in.
            const double displaced = w.b_Core_Filled ? Ak : Aks;
            length_line(12);
            value_line("Outside Diameter of Casing", D, L);
            if (w.b_Bars_In_Circle) value_line("Concrete Cover Thickness Inside Casing", sec.CoverThickness, L);
            value_line("Casing Wall Thickness", t, L);
            value_line("Moment of Inertia of Steel Casing", Ics, w.c_Sect_Unit_Inertia);
            if (pipe) {
                value_line("Outside Diameter of Core", Dc, L);
                value_line("Core Wall Thickness", tc, L);
            } else {
                value_line("Width Flange of Core/Insert", bf, L);
                value_line("Depth of Core/Insert       ", df, L);
                value_line("Flange Thickness of Core/Insert", tf, L);
                value_line("Web Thickness of Core/Insert", tw, L);
            }
            value_line("Moment of Inertia of Steel Core/Insert", w.rd_Core_Inertia, w.c_Sect_Unit_Inertia);
            stress_line("Yield Stress of Casing", w.rd_Steel_Fy);
            stress_line("Elastic Modulus of Casing", w.rd_Steel_E);
            stress_line("Yield Stress of Core/Insert", w.rd_Core_Fy);
            stress_line("Elastic Modulus of Core/Insert", w.rd_Core_E);
            count_line("Number of Reinforcing Bars", n);
            // With no bars the area, spacing, offset and bar material lines are all left out,
            // unlike the casing chapter without a core, which prints them regardless.
            if (n > 0) {
                value_line("Area of Single Reinforcing Bar", w.rd_Single_Bar_Area, A);
                value_line("Area of All Reinforcing Bars", As, A);
                circle_spacing_lines(sec);
                value_line("Offset of Center of Rebar Cage from Center of Pile", sec.RebarCageOffset, L);
                stress_line("Yield Stress of Reinforcing Bars", w.rd_fy_Bar);
                stress_line("Modulus of Elasticity of Reinforcing Bars", w.rd_Es_Bar);
            }
            value_line("Gross Area of Pile", Ag_circle, A);
            value_line("Area of Concrete", Ag_circle - As - Acs - displaced, A);
            value_line("Cross-sectional Area of Steel Casing", Acs, A);
            value_line("Cross-sectional Area of Steel Core/Insert", w.rd_Core_Area, A);
            value_line("Area of All Steel (Casing, Core/Insert, and Bars)", As + Acs + Ak, A);
            percent_line("Area Ratio of All Steel to Gross Area", 100.0 * (As + Acs + Ak) / Ag_circle);
            rep.empty();
            rep.line(w.b_Core_Filled ? "Note that the core is assumed to be filled with concrete."
                                     : "Note that the core is assumed to be void of concrete.");
            break;
        }
        default:
            break;
    }
}

// Pipe dimensions are read from the section and H dimensions from the working record, so the
// driver has to fill that record first. The pipe flag of an AISC section also comes from there.
void Write_Steel_Section_Chapter(const PileSection& sec) {
    const auto& m = model();
    const auto& w = m.work;
    const std::string& L = w.c_Sect_Unit_Length;
    const int type = sec.i_Section_Type;
    const bool aisc = type == i_Type_AISC_Strong || type == i_Type_AISC_Weak;
    const bool pipe = type == i_Type_Steel_Pipe || (aisc && w.b_Is_Pipe);
    double A = 0.0, I = 0.0, Z = 0.0;
    const char* title = nullptr;
    const double D = sec.SectionDiameter, t = sec.WallThickness;
    const double bf = w.rd_Sect_Width, d = w.rd_Sect_Depth, tf = w.rd_Flange_Thickness, tw = w.rd_Web_Thickness;
    // Clear web height between the flanges; it has a meaning only in the H branches, as pipes do
    // not use the flange and web dimensions.
    const double h = d - 2 * tf;
    if (type == i_Type_Steel_Pipe) {
        title = "Dimensions and Properties of Steel Pipe Pile:";
        A = Pi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
        I = Pi / 64 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
        // The plastic modulus of a solid circle is D^3/6, and the pipe is the outer circle less
        // the inner one: D = 12 and t = 0.5 give 288 - 221.83 = 66.17 in^3.
        Z = D * D * D / 6 - std::pow(D - 2 * t, 3) / 6;
    } else if (type == i_Type_Steel_H_Strong) {
        title = "Dimensions and Properties of Steel H Strong Axis:";
        A = 2 * bf * tf + tw * h;
        // The inertia is the full bf by d rectangle less the open parts beside the web. With bf =
        // d = 12 and tf = tw = 0.5 the height h is 11, so I = 1728 - 1275.54 = 452.46 in^4 and Z =
        // 69 + 15.125 = 84.125 in^3.
        I = bf * d * d * d / 12 - (bf - tw) * h * h * h / 12;
        Z = bf * tf * (d - tf) + tw * h * h / 4;
    } else if (type == i_Type_Steel_H_Weak) {
        title = "Dimensions and Properties of Steel H Weak Axis:";
        A = 2 * bf * tf + tw * h;
        // About the weak axis the two flanges carry nearly everything: the same 12 in shape gives
        // 144 + 0.11 = 144.11 in^4, and Z = 36 + 0.69 = 36.69 in^3.
        I = 2 * tf * bf * bf * bf / 12 + h * tw * tw * tw / 12;
        Z = bf * bf * tf / 2 + tw * tw * h / 4;
    } else if (aisc) {
        title = pipe ? "Dimensions and Properties of Steel AISC Pipe:"
                     : type == i_Type_AISC_Strong ? "Dimensions and Properties of Steel AISC Strong Axis:"
                                  : "Dimensions and Properties of Steel AISC Weak Axis:";
        // AISC shapes use the properties stored with the section instead of computing them from
        // plate dimensions.
        A = sec.AreaTop;
        I = sec.InertiaTop;
        Z = sec.PlasticModulusZ;
    } else {
        // Any other type leaves before the heading, so no empty chapter appears in the report.
        return;
    }
    heading(title, 45);
    length_line(12);
    if (pipe) {
        value_line("Outer Diameter of Pipe", D, L);
        value_line("Pipe Wall Thickness", t, L);
    } else {
        value_line("Flange Width       ", bf, L);
        value_line("Section Depth      ", d, L);
        value_line("Flange Thickness   ", tf, L);
        value_line("Web Thickness      ", tw, L);
    }
    // These stresses stay in the section unit and are not turned into psi, because the products
    // below rely on it: ksi times in^4 gives kip-in^2, and 50 ksi times 84.125 in^3 gives a
    // plastic moment of 4206.25 in-kip.
    value_line("Yield Stress of Pipe", w.rd_Steel_Fy, w.c_Sect_Unit_Stress);
    value_line("Elastic Modulus", w.rd_Steel_E, w.c_Sect_Unit_Stress);
    value_line("Cross-sectional Area", A, w.c_Sect_Unit_Area);
    value_line("Moment of Inertia", I, w.c_Sect_Unit_Inertia);
    value_line("Elastic Bending Stiffness", w.rd_Steel_E * I, m.units.c_Unit_Bending_Stiffness);
    label("Plastic Modulus, Z");
    Write_Real_Auto_Format(Z, 12);
    report().text(fmt::trim_right(L) + "^3");
    End_Report_Line();
    label("Plastic Moment Capacity = Fy Z");
    Write_Real_Auto_Format(w.rd_Steel_Fy * Z, 12);
    report().text(fmt::trim_right(m.units.c_Unit_Moment_8));
    End_Report_Line();
}

void Write_Prestressed_Section_Chapter(const PileSection& sec) {
    const std::string unit = fmt::trim_right(model().units.c_Unit_Length);
    // Writes one dimension with three fixed decimals and the trimmed length unit; values are taken
    // from the section itself, not from the working record.
    auto formF = [&](const char* text, double v) {
        label(text);
        report().fixed(v, 10, 3).text(" ").text(unit);
        End_Report_Line();
    };
    auto& rep = report();
    switch (sec.i_Section_Type) {
        case i_Type_Round_Prestressed:
            heading("Dimensions and Properties of Circular Prestressed Pile:", 55);
            length_line(12);
            label("Diameter");
            Write_Real_Auto_Format(sec.SectionDiameter, 12);
            rep.text(" ").text(unit);
            End_Report_Line();
            break;
        case i_Type_Round_Prestressed_Void:
            heading("Dimensions and Properties of Hollow Core Circular Prestressed Pile:", 67);
            length_line(12);
            formF("Outside Diameter", sec.SectionDiameter);
            formF("Inside Diameter ", sec.VoidDiameter);
            rep.empty();
            break;
        case i_Type_Square_Prestressed:
            heading("Dimensions of Square Prestressed Pile Section:", 46);
            length_line(10);
            // SectionDiameter holds the side of a square pile, and the width across flats of an
            // octagonal one in the cases further down.
            formF("Pile Width    ", sec.SectionDiameter);
            formF("Corner Chamfer", sec.CornerChamfer);
            rep.empty();
            break;
        case i_Type_Square_Prestressed_Void:
            heading("Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:", 78);
            length_line(10);
            formF("Pile Width", sec.SectionDiameter);
            formF("Corner Chamfer", sec.CornerChamfer);
            rep.empty();
            formF("Inside Void Diameter", sec.VoidDiameter);
            break;
        case i_Type_Octagonal_Prestressed:
            heading("Dimensions and Properties of Octagonal Prestressed Pile:", 56);
            length_line(10);
            formF("Pile Width", sec.SectionDiameter);
            break;
        case i_Type_Octagonal_Prestressed_Void:
            heading("Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:", 81);
            length_line(10);
            formF("Pile Width", sec.SectionDiameter);
            formF("Inside Void Diameter", sec.VoidDiameter);
            break;
        default:
            break;
    }
}

// Compares every pair of bars once and returns the smallest clear distance with its bar numbers,
// which start at 1. The results are written to the arguments in all cases, so the caller need not
// preset them.
void fn_Min_Bar_Spacing(double& spacing, int& bar_a, int& bar_b) {
    const auto& w = model().work;
    // The cap keeps the indices inside the bar tables, which hold 300 bars.
    const int n = std::min(w.NumBars, 300);
    // Fewer than two bars form no pair: the spacing is zero and both numbers equal the count, 0 or
    // 1.
    if (n < 2) {
        spacing = 0.0;
        bar_a = bar_b = n;
        return;
    }
    // Centre distance less both radii: bars of 1 in diameter at (0, 0) and (3, 4) are 5 - 1 = 4 in
    // apart. Touching bars give zero and overlapping bars a negative value.
    auto clear = [&](int i, int j) {
        const double dx = w.rd_Bar_X(i) - w.rd_Bar_X(j), dy = w.rd_Bar_Y(i) - w.rd_Bar_Y(j);
        return std::sqrt(dx * dx + dy * dy) - (w.rd_Bar_Diameter(i) + w.rd_Bar_Diameter(j)) / 2.0;
    };
    bool found = false;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const double s = clear(i, j);
            // Touching bars of a bundle are passed over, so the result is the gap between bundles.
            // Bars of 1 in at x = 0, 1, 10 and 11 give 8 in between bars 2 and 3. The found flag
            // lets the first valid pair in whatever spacing held on entry, and the strict
            // comparison keeps the earlier pair on a tie.
            if (s > 0.0001 && (!found || s < spacing)) {
                spacing = s;
                bar_a = i;
                bar_b = j;
                found = true;
            }
        }
    // When no pair has a gap above the limit, bars 1 and 2 are reported as they stand, and their
    // spacing may then be zero or negative.
    if (!found) {
        spacing = clear(1, 2);
        bar_a = 1;
        bar_b = 2;
    }
}

void Write_Rebar_Positions() {
    const auto& m = model();
    const auto& w = m.work;
    const int n = std::min(w.NumBars, 300);
    if (n < 1) return;
    auto& rep = report();
    // The table follows the units of the section analysis, since the working record is held in
    // them, and not those of the run's input.
    const bool us = section_us_customary_units();
    if (us || section_si_units()) {
        rep.line("Reinforcing Bar Dimensions and Positions Used in Computations:");
        rep.empty();
        rep.line("     Bar          Bar Diam.      Bar Area          X              Y     ");
        rep.line(us ? "    Number         inches         sq. in.        inches         inches  "
                    : "    Number         meters         sq. m.         meters         meters  ");
        rep.line("  ----------     ----------     ----------     ----------     ----------");
    }
    auto coordinate = [&](double v) {
        // Coordinates computed from sines and cosines can miss zero by rounding; printing such
        // remainders as 0.00000 keeps them out of the table.
        if (std::fabs(v) <= 9.9999e-6) rep.fixed(0.0, 12, 5);
        else Write_Real_Auto_Format(v, 12);
    };
    for (int i = 1; i <= n; ++i) {
        Write_Integer(i, 7);
        Write_Blanks(8);
        Write_Real_Auto_Format(w.rd_Bar_Diameter(i), 12);
        Write_Blanks(3);
        // In a circle layout all bars share one area; otherwise each bar has its own.
        Write_Real_Auto_Format(w.b_Bars_In_Circle ? w.rd_Single_Bar_Area : w.rd_Bar_Area(i), 12);
        Write_Blanks(3);
        coordinate(w.rd_Bar_X(i));
        Write_Blanks(3);
        coordinate(w.rd_Bar_Y(i));
        End_Report_Line();
    }
    rep.empty(2);
    rep.line(w.b_Bars_In_Circle || w.b_Bars_In_Rectangle ? "NOTE: The positions of the above rebars were computed by Qorel"
                                                          : "NOTE: The positions of the above rebars were input by the user");
    rep.empty();
    // A single bar has no neighbour, so the spacing search below always runs with at least two
    // bars.
    if (n == 1) return;
    double s = 0.0;
    int a = 0, b = 0;
    fn_Min_Bar_Spacing(s, a, b);
    // The spacing itself stays in section units; only the SI printout is multiplied by 1000, so
    // 0.05 m shows as 50.00 millimeters.
    if (us) rep.text("Minimum spacing between any two bars not equal to zero = ").fixed(s, 6, 3).text(" inches");
    else rep.text("Minimum spacing between any two bars not equal to zero = ").fixed(1000.0 * s, 6, 2).text(" millimeters");
    rep.end_line();
    rep.text("between bars ").int0(a).text(" and ").int0(b).text(".");
    rep.end_line();
    rep.empty();
    // Spacing and aggregate size are in the same unit, so their quotient needs no conversion: 3 in
    // over 0.75 in gives 4.00. A size of zero means no ratio is written.
    if (w.rd_Aggregate_Size != 0.0) {
        rep.text("Ratio of bar spacing to maximum aggregate size = ").fixed0(s / w.rd_Aggregate_Size, 2);
        rep.end_line();
        rep.empty();
    }
}

}  // namespace qorel
