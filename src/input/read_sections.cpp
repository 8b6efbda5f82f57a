// The SECTIONS section: the pile as a stack of sections from the head down.
// Each section gives its length, its type code and the data of that type; the
// reader fills one section record per section and, at the top and bottom of
// each, the rows of the section property table (depth below the pile head, p-y
// width, and I, E and A where the stiffness is known from the input). The
// materials, bars, strands and elastic data are read by the sub-readers.
#include "input/read_sections.hpp"

#include <climits>
#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/run_status.hpp"
#include "core/format.hpp"
#include "core/input_errors.hpp"
#include "core/state.hpp"
#include "input/input_records.hpp"
#include "input/read_concrete_rebar.hpp"
#include "input/read_elastic_sections.hpp"
#include "input/read_strands.hpp"

namespace qorel {

namespace {

constexpr int kMaxSections = 20;     // section records, two table rows each
constexpr int kMaxMEICurves = 100;   // input bending curves of a type-13 section
constexpr int kMaxMEIPoints = 150;   // points of one input bending curve

bool read_scaled(std::string_view what, double& v, double si_divisor) {
    if (!read_values(what, v)) return false;
    if (si_units()) v /= si_divisor;
    return true;
}

// What the closing of a section writes besides the depths.
struct SectionRows {
    double width = 0.0;       // p-y width of both rows
    bool elastic = false;     // rows written by the elastic reader, widths by shape
    bool stiffness = false;   // steel sections: I, A and E in both rows
    double inertia = 0.0;
    double area = 0.0;
    double modulus = 0.0;
};

// More sections than the table holds: the block of the pile-property check of
// the echo, raised before any section is read.
void too_many_sections(long long n) { Raise_Error(ErrorId::InpSectionPointCount, {2 * n}); }

void section_out_of_order(int expected, int found) { Raise_Error(ErrorId::InpSectionOutOfOrder, {expected, found}); }

// Rows 2k-1 and 2k of section k start empty. Concrete, prestressed and
// curve-given sections write no stiffness there (their EI comes from the
// moment-curvature tables), so a row of an earlier call's steel or elastic
// section would otherwise give the nodes of this section its E I, its area for
// the combined stress and its second dimension.
void start_section_rows(int k) {
    auto& t = model().section_table;
    for (int r : {2 * k - 1, 2 * k}) {
        t.SectionWidth(r) = 0.0;
        t.SectionDim2(r) = 0.0;
        t.SectionInertia(r) = 0.0;
        t.SectionModulus(r) = 0.0;
        t.SectionArea(r) = 0.0;
    }
}

// Type codes read: 0..18 and -13 (type 13 given as moment against curvature);
// the micropile (14) has no section analysis and is refused with the others.
bool section_type_known(int code) { return code == -13 || (code >= 0 && code <= 18 && code != i_Type_Micropile); }

// Every shear capacity read decides whether a capacity was given.
bool read_shear(PileSection& s, double& v) {
    if (!read_values("shear capacity", v)) return false;
    s.b_Shear_Capacity_Given = v > 0.0;
    return true;
}

// The section length sets the depths of the section's rows, between which the
// stiffness and the width are interpolated: a section without length divides
// by zero there.
bool read_section_length(PileSection& s) {
    return read_values("section length", s.SectionLength) &&
           check_positive_section_value("section length", s.SectionLength, SectionValueUnit::SectionLength);
}

bool read_length_and_shear(PileSection& s) { return read_section_length(s) && read_shear(s, s.ShearCapacityTop); }

// An outside dimension: the p-y width, the slice height of the section and
// the room of the bar layout all follow from it.
bool read_outer_dimension(std::string_view what, double& v) {
    return read_length(what, v) && check_positive_section_value(what, v, SectionValueUnit::Dimension);
}

// Yield stress and modulus of steel: the yield strain is their quotient, and
// a steel without strength would give a pile without bending stiffness.
bool read_steel(std::string_view what_fy, double& fy, std::string_view what_e, double& e) {
    return read_values(what_fy, fy) && check_positive_section_value(what_fy, fy, SectionValueUnit::Stress) &&
           read_values(what_e, e) && check_positive_section_value(what_e, e, SectionValueUnit::Stress);
}

// Concrete, then bars, then (types 0 and 1) confinement; false as soon as a
// sub-reader or a layout check has set the status.
bool read_reinforced_concrete(bool confinement) {
    Read_Concrete_Properties();
    if (run_failed()) return false;
    Read_Rebar_Properties();
    if (run_failed()) return false;
    if (confinement) {
        Read_Confinement_Properties();
        if (run_failed()) return false;
    }
    return true;
}

bool read_prestressed_concrete() {
    Read_Concrete_Properties();
    if (run_failed()) return false;
    Read_Strand_Properties();
    return !run_failed();
}

// The AISC family code, an integer nothing uses, the family and the name.
bool read_aisc_names(PileSection& s) {
    int unused = 0;
    return read_values("AISC section family code", s.i_AISC_Subtype) && read_values("AISC section code", unused) &&
           Read_Keyword_Line(s.AISC_Section_Type, "AISC section family") &&
           Read_Keyword_Line(s.AISC_Section_Name, "AISC section name");
}

// The core of a drilled shaft with casing and core (type 3).
bool read_core(PileSection& s) {
    section_progress_line("Reading core property data for Section ");
    std::string line;
    if (!Read_Keyword_Line(line, "core type")) return false;
    const bool pipe_keyword = line == "Steel Pipe Section Core";
    CoreType core = CoreType::Pipe;
    if (line == "Steel H Strong Axis Section Core") core = CoreType::HStrong;
    if (line == "Steel H Weak Axis Section Core") core = CoreType::HWeak;
    if (line == "Steel AISC Strong Axis Section Core") core = CoreType::AiscStrong;
    if (line == "Steel AISC Weak Axis Section Core") core = CoreType::AiscWeak;
    s.i_Core_Type = static_cast<int>(core);

    bool pipe = pipe_keyword;
    switch (core) {
        case CoreType::Pipe:  // pipe, or a core text that names no core
            if (!read_length("core diameter", s.CoreDiameter) ||
                !read_length("core wall thickness", s.CoreWallThickness))
                return false;
            break;
        case CoreType::HStrong:
        case CoreType::HWeak:
            if (!read_length("core flange width", s.SectionWidth_b) ||
                !read_length("core section depth", s.SectionDepth_d) ||
                !read_length("core flange thickness", s.FlangeThickness) ||
                !read_length("core web thickness", s.WebThickness))
                return false;
            break;
        case CoreType::AiscStrong:
        case CoreType::AiscWeak: {
            if (!read_aisc_names(s)) return false;
            if (s.i_AISC_Subtype == code_of(AiscFamily::Pipe)) {
                pipe = true;
                if (!read_length("core diameter", s.CoreDiameter) ||
                    !read_length("core wall thickness", s.CoreWallThickness))
                    return false;
            } else if (!read_length("core flange width", s.SectionWidth_b) ||
                       !read_length("core section depth", s.SectionDepth_d) ||
                       !read_length("core flange thickness", s.FlangeThickness) ||
                       !read_length("core web thickness", s.WebThickness)) {
                return false;
            }
            double z_unused = 0.0;
            if (!read_area("core area", s.CoreArea) || !read_inertia("core moment of inertia", s.CoreInertia) ||
                !read_plastic_modulus("core plastic section modulus", z_unused))
                return false;
            break;
        }
    }
    if (!read_steel("core yield stress", s.CoreYieldStress, "core modulus", s.CoreModulus)) return false;
    s.b_FillCoreWithConcrete = false;
    if (pipe_keyword) {
        std::string fill;
        if (!Read_Keyword_Line(fill, "core fill")) return false;
        s.b_FillCoreWithConcrete = fill == "Core filled with concrete";
    }
    s.b_Steel_Pipe = pipe;
    return true;
}

// Steel pipe: I = (pi/64)(D^4 - Di^4), A = (pi/4)(D^2 - Di^2), Di = D - 2t.
void pipe_rows(const PileSection& s, SectionRows& rows) {
    const double D = s.SectionDiameter;
    const double Di = D - 2.0 * s.WallThickness;
    rows.stiffness = true;
    rows.inertia = 0.04908738521234052 * (D * D * D * D - Di * Di * Di * Di);
    rows.area = 0.7853981633974483 * (D * D - Di * Di);
    rows.modulus = s.SteelModulus;
    rows.width = D;
}

// H-pile, hw = d - 2 tf: A = 2 bf tf + tw hw; strong axis I = bf d^3/12 - (bf - tw) hw^3/12,
// weak axis I = 2 tf bf^3/12 + hw tw^3/12.
void h_pile_rows(const PileSection& s, bool strong, SectionRows& rows) {
    const double bf = s.SectionWidth_b, d = s.SectionDepth_d, tf = s.FlangeThickness, tw = s.WebThickness;
    const double hw = d - 2.0 * tf;
    rows.stiffness = true;
    rows.inertia = strong ? bf * d * d * d / 12.0 - (bf - tw) * hw * hw * hw / 12.0
                          : 2.0 * tf * bf * bf * bf / 12.0 + hw * tw * tw * tw / 12.0;
    rows.area = 2.0 * bf * tf + tw * hw;
    rows.modulus = s.SteelModulus;
    rows.width = bf;
}

bool read_h_pile(PileSection& s) {
    return read_length_and_shear(s) && read_outer_dimension("flange width", s.SectionWidth_b) &&
           read_outer_dimension("section depth", s.SectionDepth_d) &&
           read_length("flange thickness", s.FlangeThickness) &&
           read_length("web thickness", s.WebThickness) &&
           read_steel("steel yield stress", s.SteelYieldStress, "steel modulus", s.SteelModulus);
}

bool read_aisc_section(PileSection& s, SectionRows& rows) {
    s.b_Steel_Pipe = false;
    if (!read_length_and_shear(s) || !read_aisc_names(s)) return false;
    if (s.i_AISC_Subtype == code_of(AiscFamily::Pipe)) {
        s.b_Steel_Pipe = true;
        if (!read_outer_dimension("pipe diameter", s.SectionDiameter) || !read_length("wall thickness", s.WallThickness))
            return false;
        rows.width = s.SectionDiameter;
    } else {
        if (!read_outer_dimension("flange width", s.SectionWidth_b) ||
            !read_outer_dimension("section depth", s.SectionDepth_d) ||
            !read_length("flange thickness", s.FlangeThickness) || !read_length("web thickness", s.WebThickness))
            return false;
        rows.width = s.SectionWidth_b;
    }
    if (!read_area("section area", s.AreaTop) || !read_inertia("moment of inertia", s.InertiaTop) ||
        !check_positive_section_value("moment of inertia", s.InertiaTop, SectionValueUnit::Inertia) ||
        !read_plastic_modulus("plastic section modulus", s.PlasticModulusZ) ||
        !read_steel("steel yield stress", s.SteelYieldStress, "steel modulus", s.SteelModulus))
        return false;
    rows.stiffness = true;
    rows.inertia = s.InertiaTop;
    rows.area = s.AreaTop;
    rows.modulus = s.SteelModulus;
    return true;
}

bool read_casing(PileSection& s) {
    return read_length_and_shear(s) && read_outer_dimension("casing diameter", s.SectionDiameter) &&
           read_length("casing wall thickness", s.WallThickness) &&
           read_steel("casing yield stress", s.SteelYieldStress, "casing modulus", s.SteelModulus);
}

// A steel pipe pile reads the lines of a casing. The wall is the whole pipe:
// without it the pile has no stiffness.
bool read_steel_pipe(PileSection& s) {
    return read_length_and_shear(s) && read_outer_dimension("pipe diameter", s.SectionDiameter) &&
           read_length("wall thickness", s.WallThickness) &&
           check_positive_section_value("wall thickness", s.WallThickness, SectionValueUnit::Dimension) &&
           read_steel("steel yield stress", s.SteelYieldStress, "steel modulus", s.SteelModulus);
}

// The lines of one section type after its type code; false when a read failed
// or a sub-reader set the status.
bool read_type_body(PileSection& s, int type, SectionRows& rows) {
    switch (type) {
        case i_Type_Rectangular_Concrete:
            if (!read_length_and_shear(s) || !read_outer_dimension("section depth", s.SectionDepth_d) ||
                !read_outer_dimension("section width", s.SectionWidth_b))
                return false;
            s.SectionDiameter = s.SectionDepth_d;
            rows.width = s.SectionWidth_b;
            return read_reinforced_concrete(true);
        case i_Type_Drilled_Shaft:
            if (!read_length_and_shear(s) || !read_outer_dimension("section diameter", s.SectionDiameter)) return false;
            rows.width = s.SectionDiameter;
            return read_reinforced_concrete(true);
        case i_Type_Drilled_Shaft_Casing:
            if (!read_casing(s)) return false;
            rows.width = s.SectionDiameter;
            return read_reinforced_concrete(false);
        case i_Type_Drilled_Shaft_Casing_Core:
            if (!read_casing(s) || !read_core(s)) return false;
            rows.width = s.SectionDiameter;
            return read_reinforced_concrete(false);
        case i_Type_Steel_Pipe:
            if (!read_steel_pipe(s)) return false;
            pipe_rows(s, rows);
            return true;
        case i_Type_Round_Prestressed:
            if (!read_length_and_shear(s) || !read_outer_dimension("section diameter", s.SectionDiameter)) return false;
            rows.width = s.SectionDiameter;
            return read_prestressed_concrete();
        case i_Type_Round_Prestressed_Void:
            if (!read_length_and_shear(s) || !read_outer_dimension("section diameter", s.SectionDiameter) ||
                !read_length("void diameter", s.VoidDiameter))
                return false;
            rows.width = s.SectionDiameter;
            return read_prestressed_concrete();
        case i_Type_Square_Prestressed:
            if (!read_length_and_shear(s) || !read_outer_dimension("section width", s.SectionDiameter) ||
                !read_length("corner chamfer", s.CornerChamfer))
                return false;
            rows.width = s.SectionDiameter;
            return read_prestressed_concrete();
        case i_Type_Square_Prestressed_Void:
            if (!read_length_and_shear(s) || !read_outer_dimension("section width", s.SectionDiameter) ||
                !read_length("void diameter", s.VoidDiameter) || !read_length("corner chamfer", s.CornerChamfer))
                return false;
            rows.width = s.SectionDiameter;
            return read_prestressed_concrete();
        case i_Type_Octagonal_Prestressed:
            if (!read_length_and_shear(s) || !read_outer_dimension("section width", s.SectionDiameter)) return false;
            rows.width = s.SectionDiameter;
            return read_prestressed_concrete();
        case i_Type_Octagonal_Prestressed_Void:
            if (!read_length_and_shear(s) || !read_outer_dimension("section width", s.SectionDiameter) ||
                !read_length("void diameter", s.VoidDiameter))
                return false;
            rows.width = s.SectionDiameter;
            return read_prestressed_concrete();
        case i_Type_Elastic:
            if (!read_section_length(s)) return false;
            rows.elastic = true;
            Read_Elastic_Section();
            return !run_failed();
        case i_Type_Elastic_Plastic:
            if (!read_section_length(s) || !read_shear(s, s.ShearCapacityTop) ||
                !read_shear(s, s.ShearCapacityBottom))
                return false;
            rows.elastic = true;
            Read_Elastic_Plastic_Section();
            return !run_failed();
        case i_Type_Input_MEI:
            if (!read_length_and_shear(s) || !read_outer_dimension("section diameter", s.SectionDiameter)) return false;
            rows.width = s.SectionDiameter;
            return true;
        case i_Type_Steel_H_Strong:
        case i_Type_Steel_H_Weak:
            if (!read_h_pile(s)) return false;
            h_pile_rows(s, type == i_Type_Steel_H_Strong, rows);
            // Flanges and web of no thickness leave a section without inertia.
            return check_positive_section_value("moment of inertia (from the flanges and the web)", rows.inertia,
                                                SectionValueUnit::Inertia);
        case i_Type_AISC_Strong:
        case i_Type_AISC_Weak:
            return read_aisc_section(s, rows);
        default:
            return false;  // refused before the body is read
    }
}

// p-y width rows of an elastic section by shape: H and AISC sections take one
// width (strong axis the flange width, weak axis the depth, a pipe its
// diameter) and one area; the embedded pole keeps the drilled-hole diameter.
void elastic_width_rows(int k, const PileSection& s) {
    auto& t = model().section_table;
    double width = 0.0;
    switch (s.i_Elastic_Shape) {
        case i_Shape_Strong_H:
        case i_Shape_AISC_Strong:
            width = s.WidthTop;
            break;
        case i_Shape_Weak_H:
            width = s.SectionDepthTop;
            break;
        case i_Shape_AISC_Weak:
            width = s.i_AISC_Subtype == code_of(AiscFamily::Pipe) ? s.WidthTop : s.SectionDepthTop;
            break;
        default:
            return;  // rectangular, circular, pipe and embedded pole keep the rows of the elastic reader
    }
    t.SectionWidth(2 * k - 1) = width;
    t.SectionWidth(2 * k) = width;
    t.SectionArea(2 * k - 1) = s.AreaTop;
    t.SectionArea(2 * k) = s.AreaTop;
}

// Adds the section to the pile: depths of its top and bottom rows and the
// columns its type gives. The top is the running length less the section
// length, as the rows of the stiffness interpolation expect.
void close_section(int k, PileSection& s, const SectionRows& rows) {
    auto& pile = model().pile;
    auto& t = model().section_table;
    pile.PileLength = pile.PileLength + s.SectionLength;
    t.XSectionDepth(2 * k) = pile.PileLength;
    t.XSectionDepth(2 * k - 1) = pile.PileLength - s.SectionLength;
    if (rows.elastic) {
        elastic_width_rows(k, s);
    } else {
        t.SectionWidth(2 * k - 1) = rows.width;
        t.SectionWidth(2 * k) = rows.width;
    }
    if (rows.stiffness) {
        for (int r : {2 * k - 1, 2 * k}) {
            t.SectionInertia(r) = rows.inertia;
            t.SectionArea(r) = rows.area;
            t.SectionModulus(r) = rows.modulus;
        }
    }
    if (s.i_Section_Type == i_Type_Rectangular_Concrete || s.i_Section_Type == i_Type_Elastic_Plastic) {
        s.XSectionTop = t.XSectionDepth(2 * k - 1);
        s.XSectionBottom = t.XSectionDepth(2 * k);
    }
}

// Input bending curves of a type-13 section: per curve its axial thrust and
// points of moment with EI or curvature; the other column is derived point by
// point (curvature = M / EI, or EI = M / curvature).
bool read_input_curves(PileSection& s) {
    int nt = 0;
    if (!read_values("number of bending stiffness curves", nt)) return false;
    if (!check_count("bending stiffness curves", nt, kMaxMEICurves)) return false;
    s.i_Num_MEI_Thrusts = nt;
    for (int j = 1; j <= nt; ++j) {
        if (!read_values("axial thrust of bending stiffness curve", s.InputThrust(j))) return false;
        int np = 0;
        if (!read_values("number of points in bending stiffness curve", np)) return false;
        if (!check_count("points in bending stiffness curve", np, kMaxMEIPoints)) return false;
        s.i_Num_MEI_Points(j) = np;
        for (int i = 1; i <= np; ++i) {
            if (!read_values("bending moment", s.InputMoment(i, j))) return false;
            if (s.b_MEI_vs_EI) {
                if (!read_values("bending stiffness", s.InputEI(i, j))) return false;
                s.InputCurvature(i, j) = s.InputMoment(i, j) / s.InputEI(i, j);
            } else {
                if (!read_values("curvature", s.InputCurvature(i, j))) return false;
                s.InputEI(i, j) = s.InputMoment(i, j) / s.InputCurvature(i, j);
            }
        }
    }
    return true;
}

// The value as read: SI dimensions were given in millimetres (areas in mm2,
// moments of inertia in mm4), section lengths in feet or metres.
std::string value_as_read(double v, SectionValueUnit unit) {
    const bool si = si_units();
    double scale = 1.0;
    const char* label = "";
    switch (unit) {
        case SectionValueUnit::SectionLength:
            label = si ? "m" : "ft";
            break;
        case SectionValueUnit::Dimension:
            scale = 1000.0;
            label = si ? "mm" : "in";
            break;
        case SectionValueUnit::Area:
            scale = 1.0e6;
            label = si ? "mm2" : "in2";
            break;
        case SectionValueUnit::Inertia:
            scale = 1.0e12;
            label = si ? "mm4" : "in4";
            break;
        case SectionValueUnit::Stress:
            label = si ? "kPa" : "psi";
            break;
    }
    // Six decimals, then the trailing zeros dropped down to one decimal.
    std::string shown = fmt::fixed0(si ? v * scale : v, 6);
    while (shown.size() > 2 && shown.back() == '0' && shown[shown.size() - 2] != '.') shown.pop_back();
    return shown + " " + label;
}

}  // namespace

bool check_positive_section_value(std::string_view what, double value, SectionValueUnit unit) {
    if (value > 0.0) return true;  // false for zero, negatives and not-a-number
    return Raise_Error(ErrorId::InpSectionValueNotPositive, {model().counters.i_Section, what, value_as_read(value, unit)});
}

bool read_length(std::string_view what, double& v) { return read_scaled(what, v, 1000.0); }
bool read_area(std::string_view what, double& v) { return read_scaled(what, v, 1.0e6); }
bool read_inertia(std::string_view what, double& v) { return read_scaled(what, v, 1.0e12); }
bool read_plastic_modulus(std::string_view what, double& v) { return read_scaled(what, v, 1.0e9); }

void section_progress_line(std::string_view text) { msg().text(text).int0(model().counters.i_Section).end_line(); }

void Read_Sections() {
    auto& m = model();
    int n = 0;
    if (!read_values("number of pile sections", n)) return;
    // The row count 2N must itself be a number: a count so negative that 2N
    // leaves the integer range is refused like one above the table.
    if (n > kMaxSections || n < INT_MIN / 2) {
        too_many_sections(n);
        return;
    }
    m.pile.i_Number_of_Sections = n;
    m.pile.PileLength = 0.0;
    m.section_table.XSectionDepth(1) = 0.0;
    m.section_table.i_Number_of_Section_Points = 2 * n;
    m.counters.i_Section = 1;
    if (n <= 0) return;

    for (int k = 1; k <= n; ++k) {
        m.counters.i_Section = k;
        section_progress_line("Reading section properties for Section ");
        int number = 0;
        if (!read_values("section number", number)) return;
        if (number != k) {
            section_out_of_order(k, number);
            return;
        }
        int type = 0;
        if (!read_values("section type", type)) return;
        if (!section_type_known(type)) {
            Input_Error_Code("section type", type);
            return;
        }
        // A fresh record: a field the section's type does not read (a shear
        // capacity, a core, strands) must not keep a value of an earlier run,
        // where the LRFD checks and the section chapters would still find it.
        auto& s = m.sections(k);
        s = PileSection{};
        start_section_rows(k);
        if (type == i_Type_Input_MEI || type == -i_Type_Input_MEI) {
            s.b_MEI_vs_EI = type > 0;
            s.b_MEI_vs_Curvature = type < 0;
            type = i_Type_Input_MEI;
        }
        s.i_Section_Type = type;
        SectionRows rows;
        if (!read_type_body(s, type, rows)) return;
        close_section(k, s, rows);
        if (type == i_Type_Input_MEI && !read_input_curves(s)) return;
    }
    m.counters.i_Section = n + 1;
}

}  // namespace qorel
