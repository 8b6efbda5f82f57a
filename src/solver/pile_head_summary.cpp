// Summary of pile-head responses: one table row per solved load case with the
// pile-head loading, head deflection and rotation and the maxima along the
// pile, plot record Line 13 per solved case, and the largest head deflection
// and rotation of the run. Written once after the load-case loop.
#include "solver/pile_head_summary.hpp"

#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

// Column headings by SummaryColumn kind.
constexpr ColumnHeading kKinds[11] = {
    {"Load", "Case", " No.", " No."},
    {"Load ", "Type ", " 1   ", " 1   "},
    {"          ", " Pile-head", "  Load 1  ", "  Load 1  "},
    {"   Load   ", "   Type   ", "    2     ", "    2     "},
    {"          ", " Pile-head", "  Load 2  ", "  Load 2  "},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    "},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   "},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    "},
    {" Pile-head", " Rotation ", "  radians ", "  radians "},
    {"    ", "Load", "Type", "Type"},
};

// Unit cells of the two loads by pile-head load type 1..5.
constexpr const char* kLoad1Us[5] = {"V, lb", "V, lb", "V, lb", "y, in", "y, in"};
// Each cell is padded to ten characters, the width write_row gives the Load2Type column, while the
// Load 1 cells hold five. The arrays are indexed by type - 1, so type 3 reads element 2, the
// rotational stiffness unit.
constexpr const char* kLoad2Us[5] = {" M, in-lb ", "  S, rad  ", "R, in-lb/r", " M, in-lb ", "  S, rad  "};
constexpr const char* kLoad1Si[5] = {"V, kN", "V, kN", "V, kN", "y, m ", "y, m "};
constexpr const char* kLoad2Si[5] = {"  M, kN-m ", "  S, rad  ", " R, kN-m/r", "  M, kN-m ", "  S, rad  "};

// True for a kind that names a column.
bool is_column(int kind) { return code_between(kind, SummaryColumn::CaseNumber, SummaryColumn::LoadType); }

// Stores the column order, field width and gap in the shared settings, which write_header and
// write_row then read. Both walk the same slots, so headings and values stay in step. It must run
// before either of them.
void set_layout() {
    auto& s = model().settings;
    // Zero is not a column code, and both writers skip such slots. The narrow layout fills six of
    // the ten slots, so without this clearing, slots 7 to 10 could keep codes left by an earlier
    // wide layout.
    s.i_Summary_Column.fill(0);
    if (model().options.b_PrintNarrowReport) {
        using enum SummaryColumn;
        // The order here alone decides the printed order, since headings and values are both
        // looked up by code. Shear can therefore stand before moment although kKinds lists moment
        // first.
        const SummaryColumn kinds[6] = {CaseNumber, LoadType, HeadDeflection, HeadRotation, MaxShear, MaxMoment};
        for (int k = 1; k <= 6; ++k) s.i_Summary_Column(k) = code_of(kinds[k - 1]);
        // Narrow row: 4 for the case, 3 + 4 for the load type and four times 3 + 12 for the
        // quantities, 71 characters in all.
        s.i_Summary_Field_Width = 12;
        s.i_Summary_Repeat = 3;
    } else {
        using enum SummaryColumn;
        const SummaryColumn kinds[10] = {CaseNumber, Load1Type,      Load1,        Load2Type, Load2,
                                         AxialLoad,  HeadDeflection, HeadRotation, MaxShear,  MaxMoment};
        for (int k = 1; k <= 10; ++k) s.i_Summary_Column(k) = code_of(kinds[k - 1]);
        // Wide row: fields of 4 and 5 characters, eight of 10, and nine single-blank gaps, 98
        // characters in all.
        s.i_Summary_Field_Width = 10;
        s.i_Summary_Repeat = 1;
    }
}

void write_header() {
    auto& m = model();
    const auto& s = m.settings;
    const bool us = us_customary_units();
    auto& rep = report();
    // The heading is printed across the page, so each pass writes one text line over all columns:
    // two title lines, the unit line, then the dashes.
    for (int line = 1; line <= 4; ++line) {
        for (int slot = 1; slot <= 10; ++slot) {
            const int kind = s.i_Summary_Column(slot);
            if (!is_column(kind)) continue;
            // The gap goes before a column rather than after it, so slot 1 starts at the margin
            // and no gap trails the last column. write_row does the same, and changing one without
            // the other shifts the values away from their headings.
            if (slot > 1) Write_Blanks(s.i_Summary_Repeat);
            // Codes start at 1 and the table at 0. The rows of kKinds must therefore stay in the
            // order of the SummaryColumn codes, or a column gets another column's heading.
            const ColumnHeading& col = kKinds[kind - 1];
            const auto column = static_cast<SummaryColumn>(kind);
            if (column == SummaryColumn::CaseNumber || column == SummaryColumn::Load1Type || column == SummaryColumn::LoadType) {
                // plain text of 4, 5 and 4 characters
                if (line == 4)
                    rep.text(column == SummaryColumn::Load1Type ? "-----" : "----");
                else
                    rep.text(line == 1 ? col.line1 : line == 2 ? col.line2 : us ? col.us : col.si);
            } else {
                Write_Column_Heading(col, line, us, column == SummaryColumn::Load2Type ? 10 : s.i_Summary_Field_Width);
            }
        }
        End_Report_Line();
    }
}

// Prints one case through the slot layout of set_layout. Loads come from the load-case input and
// responses from the stored results, so the caller passes completed cases only.
void write_row(int c) {
    auto& m = model();
    const auto& s = m.settings;
    const auto& lc = m.load_cases;
    const auto& res = m.results;
    const bool us = us_customary_units();
    const int type = lc.i_LoadCase_Type_BC(c);
    // The type indexes five-element unit tables, so a code outside 1 to 5 must not reach them.
    // Such a case prints blank unit cells of the usual width, and the later columns stay aligned.
    const bool known = code_between(type, HeadCondition::ShearMoment, HeadCondition::DeflectionSlope);
    auto& rep = report();
    const int w = s.i_Summary_Field_Width;
    for (int slot = 1; slot <= 10; ++slot) {
        const int kind = s.i_Summary_Column(slot);
        if (!is_column(kind)) continue;
        if (slot > 1) Write_Blanks(s.i_Summary_Repeat);
        switch (static_cast<SummaryColumn>(kind)) {
            // Three digits and a blank fill the four characters of the "Case" heading; the load
            // type column below is built the same way.
            case SummaryColumn::CaseNumber: rep.integer(c, 3).blank(1); break;
            case SummaryColumn::Load1Type:
                rep.text_w(known ? std::string_view(us ? kLoad1Us[type - 1] : kLoad1Si[type - 1]).substr(0, 5) : "", 5);
                break;
            case SummaryColumn::Load1: Write_Real_Auto_Format(lc.LoadCase_Load1(c), w); break;
            case SummaryColumn::Load2Type: rep.text_w(known ? (us ? kLoad2Us[type - 1] : kLoad2Si[type - 1]) : "", 10); break;
            case SummaryColumn::Load2: Write_Real_Auto_Format(lc.LoadCase_Load2(c), w); break;
            case SummaryColumn::AxialLoad: Write_Real_Auto_Format(lc.LoadCase_AxialLoad(c), w); break;
            case SummaryColumn::HeadDeflection: Write_Real_Auto_Format(res.LoadCase_Ytop(c), w); break;
            case SummaryColumn::MaxMoment: Write_Real_Auto_Format(res.LoadCase_Max_Moment(c), w); break;
            case SummaryColumn::MaxShear: Write_Real_Auto_Format(res.LoadCase_Max_Shear(c), w); break;
            case SummaryColumn::HeadRotation: Write_Real_Auto_Format(res.LoadCase_Rotation(c), w); break;
            case SummaryColumn::LoadType: rep.integer(type, 3).blank(1); break;
            default: break;
        }
    }
    End_Report_Line();
}

// The LRFD table has fixed heading text instead of the slot layout, so its spacing has to agree by
// hand with the widths set in write_lrfd_row.
void write_lrfd_header() {
    auto& rep = report();
    const bool us = us_customary_units();
    if (!model().options.b_PrintNarrowReport) {
        rep.line("                                                                          Maximum        Maximum                    ");
        if (us) {
            rep.line("Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ");
            rep.line("Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ");
            rep.line(" No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ");
        } else {
            rep.line("Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ");
            rep.line("Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ");
            rep.line(" No.        kN              kN-m           kN             meters           kN-m            kN             radians   ");
        }
        rep.line("----  --------------  --------------  --------------  --------------  --------------  --------------  --------------");
    } else {
        rep.line("                         Maximum        Maximum                 ");
        rep.line("Load     Pile-head       Moment          Shear        Pile-Head ");
        rep.line("Case    Deflection       in Pile        in Pile       Rotation  ");
        rep.line(us ? " No.      inches         in-lbs           lbs          radians  "
                    : " No.      meters          kN-m            kN           radians  ");
        rep.line("----   ------------   ------------   ------------   ------------");
    }
}

// Sets the field width and gap itself, because set_layout is not called for an LRFD summary. The
// values are written in the fixed order of write_lrfd_header, with moment before shear, unlike the
// conventional table.
void write_lrfd_row(int c) {
    auto& m = model();
    auto& s = m.settings;
    const auto& res = m.results;
    const auto& f = m.lrfd_factored;
    auto& rep = report();
    rep.integer(c, 3).blank(1);
    // The settings are read at each call, through a reference, so width and gap must be assigned
    // before the first field is written.
    auto field = [&](double v) {
        Write_Blanks(s.i_Summary_Repeat);
        Write_Real_Auto_Format(v, s.i_Summary_Field_Width);
    };
    if (!m.options.b_PrintNarrowReport) {
        // A gap of 2 and a field of 14 match the two blanks and 14 dashes of the wide heading: 4 +
        // 7 x 16 = 116 characters.
        s.i_Summary_Field_Width = 14;
        s.i_Summary_Repeat = 2;
        field(f.LrfdFactoredShear(c));
        field(f.LrfdFactoredMoment(c));
        field(f.LrfdFactoredAxial(c));
    } else {
        // The narrow heading has 3 blanks and 12 dashes per column. A gap of 2 and a field of 13
        // also take 15 characters, so the right edges coincide: 4 + 4 x 15 = 64.
        s.i_Summary_Field_Width = 13;
        s.i_Summary_Repeat = 2;
    }
    field(res.LoadCase_Ytop(c));
    field(res.LoadCase_Max_Moment(c));
    field(res.LoadCase_Max_Shear(c));
    field(res.LoadCase_Rotation(c));
    End_Report_Line();
}

// fixed 15.d formatted to text, blanks removed, always with a point.
std::string trimmed_fixed(double v, int d) { return fmt::trim(fmt::fixed(v, 15, d)); }

}  // namespace

void Write_Pile_Head_Summary() {
    auto& m = model();
    auto& res = m.results;
    const bool lrfd = m.options.b_UseLRFD;
    const bool us = us_customary_units();
    auto& rep = report();

    // Both maxima are rebuilt on each call. If no case completed they stay zero, and the closing
    // lines print zero.
    res.rd_Summary_Max_Ytop = 0.0;
    res.rd_Summary_Max_Rotation = 0.0;
    Write_Centered_Heading(lrfd ? "Summary of Pile Responses for LRFD Analyses"
                                : "Summary of Pile-head Responses for Conventional Analyses");
    if (!lrfd) {
        rep.line("Definitions of Pile-head Loading Conditions:");
        rep.empty();
        if (us) {
            rep.line("Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
            rep.line("Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
            rep.line("Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
            rep.line("Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
            rep.line("Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
        } else {
            rep.line("Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
            rep.line("Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
            rep.line("Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
            rep.line("Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
            rep.line("Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
        }
        rep.empty(2);
        // The layout has to be stored before the header and the rows read it.
        set_layout();
        write_header();
    } else {
        write_lrfd_header();
    }

    const int cases = m.load_cases.i_Number_of_Load_Cases;
    // The case count is also capped at kCaseSlots, the limit used for the per-case arrays.
    for (int c = 1; c <= cases && c <= kCaseSlots; ++c) {
        // Unfinished cases leave a gap in the numbering: with case 2 unfinished, the rows are
        // numbered 1 and 3. They do not enter the maxima either.
        if (res.i_LoadCase_Completion(c) == 0) continue;
        if (lrfd)
            write_lrfd_row(c);
        else
            write_row(c);
        // Magnitudes are compared but the signed value is kept: after 0.5, a deflection of -0.8 is
        // stored as -0.8. The comparison is strict, so of two equal magnitudes the earlier case
        // stays.
        if (std::fabs(res.LoadCase_Ytop(c)) > std::fabs(res.rd_Summary_Max_Ytop)) res.rd_Summary_Max_Ytop = res.LoadCase_Ytop(c);
        if (std::fabs(res.LoadCase_Rotation(c)) > std::fabs(res.rd_Summary_Max_Rotation))
            res.rd_Summary_Max_Rotation = res.LoadCase_Rotation(c);
    }
    // The plot records use the same completion test as the table, so they match its rows one for
    // one and in order. A record carries no case number, so its position is what ties it to a
    // case.
    for (int c = 1; c <= cases && c <= kCaseSlots; ++c) {
        if (res.i_LoadCase_Completion(c) == 0) continue;
        auto& out = plot();
        out.sci(res.LoadCase_Vtop(c), 15, 7)
            .sci(res.LoadCase_Ytop(c), 15, 7)
            .sci(res.LoadCase_Max_Moment(c), 15, 7)
            .sci(res.LoadCase_Max_Shear(c), 15, 7)
            .sci(res.LoadCase_Rotation(c), 15, 7)
            .col(105);
        out.text(us ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                    : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
        out.end_line();
    }

    rep.empty(2);
    // Without a recognised unit system the deflection line is left out, since the choice below
    // would label it meters. The rotation is in radians either way and is always printed.
    if (known_units()) {
        rep.text("Maximum pile-head deflection = ").text(trimmed_fixed(res.rd_Summary_Max_Ytop, 10));
        rep.text(us ? " inches" : " meters").end_line();
    }
    rep.text("Maximum pile-head rotation   = ").text(trimmed_fixed(res.rd_Summary_Max_Rotation, 10));
    // Degrees are derived from the signed maximum: 0.01 radians gives 180 x 0.01 / 3.141592654 =
    // 0.572958.
    rep.text(" radians = ").text(trimmed_fixed(180.0 * res.rd_Summary_Max_Rotation / 3.141592654, 6)).text(" deg. ").end_line();
}

}  // namespace qorel
