// The chapter "Pile Structural Properties and Geometry" of the input echo: pile
// summary, the pile diameters used for the p-y curves, one block per section
// (concrete, prestressed and steel sections here; elastic sections and input
// bending curves in their own files) and the check that every p-y diameter is
// above zero. Lengths along the pile are still in ft or m.
#include "echo/pile_properties_echo.hpp"

#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "echo/echo_lines.hpp"

namespace qorel {

namespace {

constexpr int kMaxSections = 20;
// Shared by diameter_table and diameters_positive, so the check covers the same rows that were
// printed. Keep the two on one limit.
constexpr int kMaxSectionPoints = 40;

// Says which member of a PileSection a table row prints. The table can then be constant data, and
// dimension_of fetches the number once a section is at hand.
enum class Dimension { None, Diameter, Width, Depth, Void, Chamfer };

// One "label = value" line of a section block. A null label marks an unused slot, which the
// printing loop skips.
struct OwnLine {
    const char* label;
    Dimension value;
};

// The identifying lines of the concrete, prestressed and steel section types.
struct StructuralBlock {
    int type;
    // Null for type 3 alone, whose wording depends on the core and comes from cased_shaft_phrase.
    const char* phrase;  // after "   Section " k
    // Three slots are enough for the longest block, type 8 (width, void, chamfer). Slots left out
    // of an initializer become a null label with Dimension::None. A type that needs a fourth line
    // needs a larger array.
    OwnLine lines[3];
};

// Looked up by the type member, not by position, so the gap between 10 and 15 does no harm. Each
// type may appear once. The "Pile Width" of the square and octagonal piles is read from
// SectionDiameter, while H and AISC shapes use SectionWidth_b for the strong axis and
// SectionDepth_d for the weak axis.
const StructuralBlock kStructuralBlocks[] = {
    {0, " is a rectangular concrete pile", {}},
    {1, " is a round drilled shaft, bored pile, or CIDH pile", {{"   Shaft Diameter", Dimension::Diameter}}},
    {2, " is a drilled shaft with permanent casing", {{"   Casing outside diameter", Dimension::Diameter}}},
    {3, nullptr, {{"   Section Diameter", Dimension::Diameter}}},
    {4, " is a steel pipe pile", {{"   Pile diameter", Dimension::Diameter}}},
    {5, " is a round prestressed concrete pile", {{"   Pile Diameter", Dimension::Diameter}}},
    {6, " is a circular prestressed concrete pile with void",
     {{"   Pile Diameter", Dimension::Diameter}, {"   Void Diameter", Dimension::Void}}},
    {7, " is a square prestressed concrete pile",
     {{"   Pile Width", Dimension::Diameter}, {"   Corner Chamfer", Dimension::Chamfer}}},
    {8, " is a square prestressed concrete pile with void",
     {{"   Pile Width", Dimension::Diameter}, {"   Void Diameter", Dimension::Void}, {"   Corner Chamfer", Dimension::Chamfer}}},
    {9, " is an octagonal prestressed concrete pile", {{"   Pile Width", Dimension::Diameter}}},
    {10, " is an octagonal prestressed concrete pile with void",
     {{"   Pile Width", Dimension::Diameter}, {"   Void Diameter", Dimension::Void}}},
    {15, " is a H strong axis steel pile", {{"   Pile width", Dimension::Width}}},
    {16, " is a H weak axis steel pile", {{"   Pile width", Dimension::Depth}}},
    {17, " is a AISC strong axis steel pile", {{"   Pile width", Dimension::Width}}},
    {18, " is a AISC weak axis steel pile", {{"   Pile width", Dimension::Depth}}},
};

double dimension_of(const PileSection& s, Dimension d) {
    switch (d) {
        case Dimension::Diameter: return s.SectionDiameter;
        case Dimension::Width: return s.SectionWidth_b;
        case Dimension::Depth: return s.SectionDepth_d;
        case Dimension::Void: return s.VoidDiameter;
        case Dimension::Chamfer: return s.CornerChamfer;
        case Dimension::None: break;
    }
    // Reached for None. The table pairs every label with a real dimension, so the section blocks
    // do not print this 0.
    return 0.0;
}

// Section line of a type-3 shaft by its core; nullptr for an unknown core.
const char* cased_shaft_phrase(int core) {
    switch (static_cast<CoreType>(core)) {
        case CoreType::Pipe: return " is a drilled shaft with casing and pipe core";
        case CoreType::HStrong:
        case CoreType::HWeak: return " is a drilled shaft with casing and H section core/insert";
        case CoreType::AiscStrong:
        case CoreType::AiscWeak: return " is a drilled shaft with casing and AISC section core/insert";
        default: return nullptr;
    }
}

void section_line(int k, const char* phrase) {
    // With a null phrase the line is left out altogether. A type-3 shaft with an unknown core
    // therefore starts its block with the section length.
    if (phrase) report().text("   Section ").int0(k).text(phrase).end_line();
}

// Prints one row per section point, numbered from 1. Depths go out as stored. Widths are stored in
// metres in an SI run and are scaled to the millimetres of the heading, so 0.6 prints as 600.00;
// otherwise they print unscaled under "inches" with four decimals.
void diameter_table() {
    auto& m = model();
    auto& t = m.section_table;
    auto& rep = report();
    const bool si = si_units();
    rep.line("            Depth Below           Pile    ");
    rep.line("Point        Pile Head          Diameter  ");
    rep.line(si ? "               meters         millimeters " : " No.            feet             inches   ");
    rep.line("-----      -------------     -------------");
    const int rows = bounded(t.i_Number_of_Section_Points, kMaxSectionPoints);
    for (int r = 1; r <= rows; ++r) {
        Write_Integer(r, 3);
        rep.blank(8).fixed(t.XSectionDepth(r), 10, 3).blank(5);
        if (si)
            rep.fixed(t.SectionWidth(r) * 1000.0, 13, 2);
        else
            rep.fixed(t.SectionWidth(r), 13, 4);
        End_Report_Line();
    }
}

// Input Data Error No. 27: a p-y diameter of 0 or below, or one that is not a
// number (no p-y curve can be computed for it).
bool diameters_positive() {
    auto& t = model().section_table;
    const int rows = bounded(t.i_Number_of_Section_Points, kMaxSectionPoints);
    // The comparison is negated on purpose: a comparison with NaN is false, so "width <= 0.0"
    // would let NaN pass as a valid diameter.
    for (int r = 1; r <= rows; ++r)
        if (!(t.SectionWidth(r) > 0.0)) return false;
    // Also the result for a table without rows, since there is then no diameter to reject.
    return true;
}

}  // namespace

double echoed_shear_capacity(double top_capacity) { return top_capacity > 0.0 ? top_capacity : 0.0; }

// Writes the block in a fixed order: section line, length, AISC names, dimensions, shear capacity,
// then the names of an AISC core. The caller has already written the "Pile Section No." heading.
void Echo_Structural_Section(int k) {
    auto& m = model();
    const PileSection& s = m.sections(k);
    // Two length units are in use: the section length is labelled with the input unit, the
    // cross-section dimensions with c_Unit_Length. Swapping them would mislabel the numbers, as
    // nothing is converted here.
    const std::string length_input = trimmed(m.units.c_Unit_Length_Input);
    const std::string length = trimmed(m.units.c_Unit_Length);
    const std::string force = trimmed(m.units.c_Unit_Force);
    const int type = s.i_Section_Type;

    // Must come before the table lookup: the micropile has no row there and would otherwise print
    // nothing. Its short block ends without a shear capacity line.
    if (type == i_Type_Micropile) {
        Write_Echo_Text_Line("   Section type", "= Micropile");
        Write_Echo_Value_Line("   Length of section", s.SectionLength, length_input);
        Write_Echo_Value_Line("   Section Width", s.SectionDiameter, length);
        return;
    }
    const StructuralBlock* block = nullptr;
    for (const StructuralBlock& b : kStructuralBlocks)
        if (b.type == type) block = &b;
    // A type without a row leaves just the heading written by the caller.
    if (!block) return;

    const bool aisc = type == i_Type_AISC_Strong || type == i_Type_AISC_Weak;
    // A pipe chosen from the AISC shapes carries the same type code as the wide shapes. Its
    // subtype replaces the table's phrase and, further down, the width or depth line by a
    // diameter.
    const bool aisc_pipe = aisc && s.i_AISC_Subtype == code_of(AiscFamily::Pipe);
    if (type == i_Type_Drilled_Shaft_Casing_Core)
        section_line(k, cased_shaft_phrase(s.i_Core_Type));
    else
        section_line(k, aisc_pipe ? " is a AISC pipe steel pile" : block->phrase);
    Write_Echo_Value_Line("   Length of section", s.SectionLength, length_input);
    if (aisc) {
        Write_Echo_Name_Line("   AISC Section Type", s.AISC_Section_Type);
        Write_Echo_Name_Line("   AISC Section Name", s.AISC_Section_Name);
    }
    if (aisc_pipe) {
        Write_Echo_Value_Line("   Pile diameter", s.SectionDiameter, length);
    } else {
        for (const OwnLine& line : block->lines)
            if (line.label) Write_Echo_Value_Line(line.label, dimension_of(s, line.value), length);
    }
    Write_Echo_Value_Line("   Shear capacity of section", echoed_shear_capacity(s.ShearCapacityTop), force);
    const auto core = static_cast<CoreType>(s.i_Core_Type);
    // The section type is tested together with the core, so a core code held by another section
    // type has no effect. The AISC name fields describe the core here, but the pile itself for the
    // two AISC types.
    if (type == i_Type_Drilled_Shaft_Casing_Core && (core == CoreType::AiscStrong || core == CoreType::AiscWeak)) {
        Write_Echo_Name_Line("   Core/Insert AISC Section Type", s.AISC_Section_Type);
        Write_Echo_Name_Line("   Core/Insert AISC Section Name", s.AISC_Section_Name);
    }
}

void Echo_Pile_Structural_Properties() {
    auto& m = model();
    auto& rep = report();
    const std::string length_input = trimmed(m.units.c_Unit_Length_Input);

    Write_Centered_Heading("Pile Structural Properties and Geometry", 39);
    Write_Echo_Count_Line("Number of pile sections defined", m.pile.i_Number_of_Sections);
    Write_Echo_Label("Total length of pile");
    rep.text("= ").fixed(m.pile.PileLength, 12, 3).text(" ").text(length_input).end_line();
    Write_Echo_Label("Depth of ground surface below top of pile");
    rep.text("= ").fixed(m.site.XGroundSurface, 12, 4).text(" ").text(length_input).end_line();
    rep.empty();
    rep.text("Pile diameters used for p-y curve computations are defined using ")
        .int0(m.section_table.i_Number_of_Section_Points)
        .text(" points.")
        .end_line();
    rep.empty();
    rep.line("p-y curves are computed using pile diameter values interpolated with depth over ");
    rep.line("the length of the pile. A summary of values of pile diameter vs. depth follows.");
    rep.empty();
    diameter_table();
    rep.empty(2);
    rep.line("Input Structural Properties for Pile Sections:");
    rep.line(std::string(46, '-'));

    // The count is taken once; more sections than the table holds are refused
    // by the reader, and the loop never leaves the table.
    const int n = bounded(m.pile.i_Number_of_Sections, kMaxSections);
    m.counters.i_Section = 1;
    for (int k = 1; k <= n; ++k) {
        // Set before the echo routines are called, so the shared counter and the argument k name
        // the same section.
        m.counters.i_Section = k;
        rep.empty();
        rep.text("Pile Section No. ").int0(k).text(":").end_line();
        rep.empty();
        const int type = m.sections(k).i_Section_Type;
        if (type == i_Type_Input_MEI)
            Echo_Input_Bending_Section(k);
        else if (type == i_Type_Elastic || type == i_Type_Elastic_Plastic)
            Echo_Elastic_Section(k);
        else
            Echo_Structural_Section(k);
    }
    m.counters.i_Section = n + 1;  // 1 when there is no section

    // Checked last, so the table and all section blocks are already written when the error is
    // raised and the reader can find the bad row.
    if (!diameters_positive()) {
        Raise_Error(ErrorId::InpPileDiameterZero);
        return;
    }
    rep.empty(3);
}

}  // namespace qorel
