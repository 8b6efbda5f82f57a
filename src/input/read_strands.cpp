// Prestressed sections: the strands, either placed by rule (on a circle, or on
// one of two square layouts) with one size for all, or given one by one with
// their size and position. Diameter, area, fpu and modulus come from the table
// of six strand and bar types; strands share the bar tables of the section.
#include "input/read_strands.hpp"

#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/input_errors.hpp"
#include "core/state.hpp"
#include "input/input_records.hpp"
#include "input/read_sections.hpp"
#include "section/rebar_layout.hpp"
#include "section/strand_autoposition.hpp"

namespace qorel {

namespace {

// One row of a size table; its position in the table is the 0-based size index given in the input.
// Rows stay in inches in SI runs too, and Set_Strand_Type_Properties converts diameter and area
// after copying them into the bar tables.
struct StrandSize {
    double diameter;  // in
    double area;      // in2
    double fpu;       // psi
};

// PCI 250 ksi seven-wire strand
const StrandSize kType0[] = {{0.34, 0.058, 250000.0},  {0.25, 0.036, 250000.0},  {0.3125, 0.058, 250000.0},
                             {0.375, 0.08, 250000.0},  {0.4375, 0.108, 250000.0}, {0.5, 0.144, 250000.0},
                             {0.6, 0.216, 250000.0}};
// PCI 270 ksi seven-wire strand
const StrandSize kType1[] = {{0.34, 0.058, 270000.0},  {0.375, 0.085, 270000.0}, {0.4375, 0.115, 270000.0},
                             {0.5, 0.153, 270000.0},   {0.5, 0.167, 270000.0},   {0.5625, 0.192, 270000.0},
                             {0.6, 0.217, 270000.0},   {0.7, 0.294, 270000.0}};
// Grade 300 strand
const StrandSize kType2[] = {{0.375, 0.085, 300000.0}, {0.438, 0.115, 300000.0}, {0.5, 0.153, 300000.0},
                             {0.5, 0.167, 300000.0},   {0.6, 0.217, 300000.0}};
// Smooth 145 ksi bars
const StrandSize kType3[] = {{0.75, 0.442, 145000.0}, {0.875, 0.601, 145000.0}, {1.0, 0.785, 145000.0},
                             {1.125, 0.994, 145000.0}, {1.25, 1.227, 145000.0}, {1.375, 1.485, 145000.0}};
// Smooth 160 ksi bars
const StrandSize kType4[] = {{0.75, 0.442, 160000.0}, {0.875, 0.601, 160000.0}, {1.0, 0.785, 160000.0},
                             {1.125, 0.994, 160000.0}, {1.25, 1.227, 160000.0}, {1.375, 1.485, 160000.0}};
// Deformed bars, 150-160 ksi, fpu by size
const StrandSize kType5[] = {{0.625, 0.28, 157000.0}, {1.0, 0.85, 150000.0},  {1.0, 0.85, 160000.0},
                             {1.25, 1.25, 150000.0},  {1.25, 1.25, 160000.0}, {1.375, 1.58, 150000.0}};

// Ties a strand type to its size table. `count` must equal the length of the array `sizes` points
// to, because both the input check and the lookup are bounded by it alone.
struct StrandType {
    const StrandSize* sizes;
    int count;
    double modulus_ksi;  // US customary runs
    double modulus_kpa;  // SI runs
    // For example, sizes 1 and 2 of type 5 share 1.0 in and 0.85 in2 but have fpu 150000 and
    // 160000, so no single row can stand for that type.
    bool fpu_by_size;    // each size its own fpu (no fpu of the type as a whole)
};

// Indexed directly by the strand type of the input, so the order of the rows is part of the input
// format.
const StrandType kStrandTypes[] = {
    {kType0, 7, 28000.0, 193053204.0, false}, {kType1, 8, 28000.0, 193053204.0, false},
    {kType2, 5, 28000.0, 193053204.0, false}, {kType3, 6, 29000.0, 199947761.3, false},
    {kType4, 6, 29000.0, 199947761.3, false}, {kType5, 6, 29000.0, 199947761.3, true},
};
// Must follow the number of rows above: it bounds the accepted types, 0 to 5, and guards each
// lookup.
constexpr int kNumStrandTypes = 6;

// Set_Strand_Type_Properties writes to this section rather than to one passed in, so the section
// counter must not change while strands are being read.
PileSection& current_section() { return model().sections(model().counters.i_Section); }

bool check_strand_type(int type) { return check_code("strand type", type, 0, kNumStrandTypes - 1); }

// The type must have passed check_strand_type first: an unknown type has 0 sizes, which would make
// the allowed range 0 to -1. For type 1, with 8 sizes, the range is 0 to 7.
bool check_strand_size(int type, int size) { return check_code("strand size", size, 0, strand_sizes_of_type(type) - 1); }

// Strands occupy the bar tables, hence the limit of kMaxBars. The count is stored after the check,
// so the loops that run up to it stay within that limit.
bool read_strand_count(PileSection& s) {
    int n = 0;
    if (!read_values("number of strands", n)) return false;
    if (!check_count("strands", n, kMaxBars)) return false;
    s.i_Number_of_Strands = n;
    return true;
}

// The && stops at the first failed read, so the second record is not consumed after a failure.
// Both values are stored as read.
bool read_prestress(PileSection& s) {
    return read_values("initial prestressing force", s.InitialPrestressForce) &&
           read_values("fraction of loss of prestress", s.PrestressLossFraction);
}

// Follows the record order of the input: type, size, count, force, loss, cover, layout. A failed
// read or check returns at once and leaves the values stored so far. Placement comes last because
// it needs the count, the cover and the diameter taken from the table.
void read_autoposition_strands(PileSection& s) {
    s.b_Autoposition_Strands = true;
    int type = 0, size = 0, layout = 0;
    if (!read_values("strand type", type) || !check_strand_type(type)) return;
    s.i_Strand_Type = type;
    if (!read_values("strand size", size) || !check_strand_size(type, size)) return;
    if (!read_strand_count(s) || !read_prestress(s) || !read_length("strand cover", s.StrandCover)) return;
    if (!read_values("strand layout", layout) || !check_code("strand layout", layout, 0, 2)) return;
    s.i_Strand_Layout = layout;

    // The shared size is still written strand by strand, so that the bar tables have the same form
    // as for strands given one by one.
    for (int i = 1; i <= s.i_Number_of_Strands; ++i) {
        s.i_Strand_Size(i) = size;
        Set_Strand_Type_Properties(i, type, size);
    }
    // With one size for all, strand 1 supplies the section's diameter and area. This must follow
    // the loop, which fills the tables; in SI runs the diameter is then in metres, like the cover
    // from read_length.
    s.StrandDiameter = s.BarDiameters(1);
    s.StrandArea = s.BarAreas(1);

    bool placed = false;
    switch (static_cast<StrandLayout>(layout)) {
        case StrandLayout::Circle: {
            // Strands are placed singly, so the circle routine for bars is given a bundle size of
            // one.
            int one_per_bundle = 1;
            Check_Rebar_Circle(s.BarX, s.BarY, s.SectionDiameter, s.StrandCover, s.StrandDiameter,
                               s.i_Number_of_Strands, one_per_bundle, placed);
            break;
        }
        case StrandLayout::Square1:
            Autoposition_Strands_Square_1(s.BarX, s.BarY, s.SectionDiameter, s.StrandCover, s.StrandDiameter,
                                          s.i_Number_of_Strands, placed);
            break;
        // The layout was limited to 0..2 above, so an unknown value cannot arrive here.
        default:  // StrandLayout::Square2
            Autoposition_Strands_Square_2(s.BarX, s.BarY, s.SectionDiameter, s.StrandCover, s.StrandDiameter,
                                          s.i_Number_of_Strands, placed);
            break;
    }
}

// Strands one by one: each its number, size, x and y. Their areas differ, so
// the section is not one of uniform strands.
void read_manual_strands(PileSection& s) {
    // The type is common to all strands and is read once, ahead of the count; the size comes with
    // each record and is checked against that type.
    s.b_Autoposition_Strands = false;
    int type = 0;
    if (!read_values("strand type", type) || !check_strand_type(type)) return;
    s.i_Strand_Type = type;
    if (!read_strand_count(s) || !read_prestress(s)) return;
    for (int i = 1; i <= s.i_Number_of_Strands; ++i) {
        int number = 0, size = 0;
        double x = 0.0, y = 0.0;
        if (!read_values("strand record", number, size, x, y)) return;
        if (!check_strand_size(type, size)) return;
        s.i_Strand_Size(i) = size;
        // Positions share a record with the number and size, so read_length, which takes one value
        // per line, cannot convert them. In SI runs 150 mm becomes 0.15 m here.
        s.BarX(i) = si_units() ? x / 1000.0 : x;
        s.BarY(i) = si_units() ? y / 1000.0 : y;
        Set_Strand_Type_Properties(i, type, size);
        // Records must be numbered 1, 2, 3 and so on. The tables are filled by the loop index, so
        // a wrong number cannot pick another slot; a third record numbered 4 stops the reading
        // with an error that names strand 3.
        if (number != i) {
            Raise_Error(ErrorId::InpStrandOutOfOrder, {i});
            return;
        }
    }
}

}  // namespace

int strand_sizes_of_type(int type) {
    if (type < 0 || type >= kNumStrandTypes) return 0;
    return kStrandTypes[type].count;
}

// Copies the table row into strand i of the current section, then converts it in place for SI
// runs. Both readers call it once per strand, after checking type and size. The modulus belongs to
// the section as a whole, so repeated calls with one type store the same value again.
void Set_Strand_Type_Properties(int& i, int& type, int& size) {
    if (type < 0 || type >= kNumStrandTypes) return;
    auto& s = current_section();
    const StrandType& t = kStrandTypes[type];
    const bool si = si_units();
    s.RebarModulus = si ? t.modulus_kpa : t.modulus_ksi;
    const bool size_known = size >= 0 && size < t.count;
    if (size_known) {
        const StrandSize& z = t.sizes[size];
        s.StrandUltimateStrength = z.fpu;
        s.BarDiameters(i) = z.diameter;
        s.BarAreas(i) = z.area;
    } else if (!t.fpu_by_size) {
        // Any row would do, since the sizes of such a type share one fpu; type 0 has 250000
        // throughout.
        s.StrandUltimateStrength = t.sizes[0].fpu;  // one fpu for the whole type
    }
    // The table values are in inches: 0.5 in becomes 0.0127 m, and 0.153 in2 becomes about
    // 0.0000987 m2.
    if (si) {
        s.BarDiameters(i) = s.BarDiameters(i) * 0.0254;
        s.BarAreas(i) = s.BarAreas(i) * 0.0254 * 0.0254;
    }
}

// The keyword line decides which record layout follows, so it must be read before any strand data.
// The text has to match exactly, capitals included; anything else raises an error with the section
// number.
void Read_Strand_Properties() {
    auto& s = current_section();
    section_progress_line("Reading prestressing strand data for Section ");
    std::string line;
    if (!Read_Keyword_Line(line, "strand option")) return;
    if (line == "Autoposition strands") {
        read_autoposition_strands(s);
    } else if (line == "Manually-positioned strands") {
        read_manual_strands(s);
    } else {
        Raise_Error(ErrorId::InpStrandInputUnrecognized, {model().counters.i_Section});
    }
}

}  // namespace qorel
