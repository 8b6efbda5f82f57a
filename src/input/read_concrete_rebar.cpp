// Concrete sections: the concrete (f'c, aggregate size, tensile strength, an
// optional input stress-strain curve), the longitudinal bars (a circle or a
// rectangle of bundles placed by rule, or bars one by one) and the transverse
// reinforcement with the strain hardening of the bars. Keyword lines choose the
// options; the data go to the record of the section being read.
#include "input/read_concrete_rebar.hpp"

#include <string>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/input_errors.hpp"
#include "core/state.hpp"
#include "input/input_records.hpp"
#include "input/read_sections.hpp"
#include "section/rebar_layout.hpp"

namespace qorel {

namespace {

constexpr int kMaxConcreteCurvePoints = 100;

PileSection& current_section() { return model().sections(model().counters.i_Section); }

// The concrete option errors: the report gets its message line first (the
// stress-strain option's the message file too), then both files the block
// quoting the last keyword line read.
void concrete_option_error(const char* message, const std::string& line, bool message_to_both) {
    Raise_Error(message_to_both ? ErrorId::InpConcreteCurveUnrecognized : ErrorId::InpConcreteOptionUnrecognized,
                {message, line});
}

void concrete_sequence_error(int expected, int found, const std::string& line) {
    Raise_Error(ErrorId::InpConcreteCurveSequence, {expected, found, line});
}

// A one-line message to the report and the stop with INP00095.
void option_error_95(const char* message) { Raise_Error(ErrorId::InpRebarOptionUnrecognized, {message}); }

// Bars of a circle or rectangle layout: bundles x bars per bundle, all of one
// diameter and area; checked against the bar tables before they are filled.
bool set_layout_bars(PileSection& s) {
    const long long count = static_cast<long long>(s.i_Num_Bundles) * s.i_Bars_Per_Bundle;
    if (!check_count("bars", count, kMaxBars)) return false;
    s.i_Number_of_Bars = static_cast<int>(count);
    for (int i = 1; i <= s.i_Number_of_Bars; ++i) {
        s.BarDiameters(i) = s.BarDiameter;
        s.BarAreas(i) = s.BarArea;
    }
    return true;
}

// Yield stress and modulus of the bars: the yield strain is their quotient.
bool read_bar_steel(PileSection& s) {
    return read_values("rebar yield stress", s.RebarYieldStress) &&
           check_positive_section_value("rebar yield stress", s.RebarYieldStress, SectionValueUnit::Stress) &&
           read_values("rebar modulus", s.RebarModulus) &&
           check_positive_section_value("rebar modulus", s.RebarModulus, SectionValueUnit::Stress);
}

bool check_bar_size(double diameter, double area) {
    return check_positive_section_value("bar diameter", diameter, SectionValueUnit::Dimension) &&
           check_positive_section_value("bar area", area, SectionValueUnit::Area);
}

bool read_bar_size_cover_offset(PileSection& s) {
    return read_length("bar diameter", s.BarDiameter) && read_area("bar area", s.BarArea) &&
           check_bar_size(s.BarDiameter, s.BarArea) && read_length("cover thickness", s.CoverThickness) &&
           read_length("rebar cage offset", s.RebarCageOffset);
}

// The cage offset moves the placed bars along y.
void apply_cage_offset(PileSection& s) {
    if (s.RebarCageOffset == 0.0) return;
    for (int i = 1; i <= s.i_Number_of_Bars; ++i) s.BarY(i) = s.BarY(i) + s.RebarCageOffset;
}

void read_rebar_circle(PileSection& s) {
    s.b_Rebar_Circle = true;
    s.b_Rebar_Rectangular = false;
    int unused = 0;
    if (!read_bar_steel(s) || !read_values("number of bar bundles", s.i_Num_Bundles) ||
        !read_values("bars per bundle", s.i_Bars_Per_Bundle) || !read_values("rebar layout code", unused) ||
        !read_bar_size_cover_offset(s) || !set_layout_bars(s))
        return;
    // The bundle count goes to the check as read; it raises its own error for
    // a bars-per-bundle count outside 1..3.
    bool ok = false;
    Check_Rebar_Circle(s.BarX, s.BarY, s.SectionDiameter, s.CoverThickness, s.BarDiameter, s.i_Num_Bundles,
                       s.i_Bars_Per_Bundle, ok);
    if (!ok) return;
    apply_cage_offset(s);
}

void read_rebar_rectangle(PileSection& s) {
    s.b_Rebar_Circle = false;
    s.b_Rebar_Rectangular = true;
    int unused = 0;
    if (!read_bar_steel(s) || !read_values("number of bar bundles", s.i_Num_Bundles) ||
        !read_values("bars per bundle", s.i_Bars_Per_Bundle) ||
        !read_values("bars along width", s.i_Bars_Along_Width) ||
        !read_values("bars along depth", s.i_Bars_Along_Depth) || !read_values("rebar layout code", unused) ||
        !read_bar_size_cover_offset(s) || !set_layout_bars(s))
        return;
    bool ok = false;
    Check_Rebar_Rectangle(s.BarX, s.BarY, s.SectionWidth_b, s.SectionDepth_d, s.CoverThickness, s.BarDiameter,
                          s.i_Num_Bundles, s.i_Bars_Along_Width, s.i_Bars_Along_Depth, s.i_Bars_Per_Bundle, ok);
    if (!ok) return;
    apply_cage_offset(s);
}

void read_rebar_manual(PileSection& s) {
    s.b_Rebar_Circle = false;
    s.b_Rebar_Rectangular = false;
    int n = 0;
    if (!read_bar_steel(s) || !read_values("number of bars", n)) return;
    if (!check_count("bars", n, kMaxBars)) return;
    s.i_Number_of_Bars = n;
    for (int i = 1; i <= n; ++i) {
        int number = 0, unused = 0;
        if (!read_values("bar record", number, unused, s.BarDiameters(i), s.BarAreas(i), s.BarX(i), s.BarY(i))) return;
        if (si_units()) {
            s.BarDiameters(i) /= 1000.0;
            s.BarAreas(i) /= 1.0e6;
            s.BarX(i) /= 1000.0;
            s.BarY(i) /= 1000.0;
        }
        if (!check_bar_size(s.BarDiameters(i), s.BarAreas(i))) return;
    }
}

}  // namespace

void Read_Concrete_Properties() {
    auto& s = current_section();
    section_progress_line("Reading concrete property data for Section ");
    // The concrete modulus is taken from the square root of f'c and the strain
    // at the peak stress divides by it.
    if (!read_values("concrete strength", s.ConcreteStrength) ||
        !check_positive_section_value("concrete strength f'c", s.ConcreteStrength, SectionValueUnit::Stress))
        return;
    if (!read_length("maximum aggregate size", s.MaxAggregateSize)) return;

    std::string line;
    if (!Read_Keyword_Line(line, "concrete tensile strength option")) return;
    if (line == "Override concrete tensile strength") {
        if (!read_values("modulus of rupture", s.ModulusOfRupture)) return;
    } else if (line != "Use default concrete tensile strength") {
        concrete_option_error("INPUT ERROR - Unrecognized command for concrete tensile strength option", line, false);
        return;
    }

    if (!Read_Keyword_Line(line, "concrete stress-strain option")) return;
    if (line == "Use internal stress-strain curve for concrete") return;
    if (line != "Input stress-strain curve for concrete") {
        concrete_option_error("INPUT ERROR - Unrecognized input for concrete stress-strain option", line, true);
        return;
    }
    int n = 0;
    if (!read_values("number of points in concrete stress-strain curve", n)) return;
    if (!check_count("points in concrete stress-strain curve", n, kMaxConcreteCurvePoints)) return;
    s.i_Num_Concrete_Curve_Points = n;
    for (int i = 1; i <= n; ++i) {
        int number = 0;
        double strain = 0.0, stress = 0.0;
        if (!read_values("concrete stress-strain point", number, strain, stress)) return;
        if (number != i) {
            concrete_sequence_error(i, number, line);
            return;
        }
        s.ConcreteCurveStrain(i) = strain;
        s.ConcreteCurveStress(i) = stress;
    }
}

void Read_Rebar_Properties() {
    auto& s = current_section();
    section_progress_line("Reading rebar property data for Section ");
    std::string line;
    if (!Read_Keyword_Line(line, "rebar option")) return;
    if (line == "No rebar") {
        s.i_Number_of_Bars = 0;
        return;
    }
    if (line != "Rebar Arrangement Same As Section Above" && line != "Rebar Arrangement Not Same As Section Above") {
        option_error_95("INPUT ERROR - Unrecognized command for rebar continuation from section above option");
        return;
    }
    if (!Read_Keyword_Line(line, "rebar layout")) return;
    if (line == "Rebar in circle") {
        read_rebar_circle(s);
    } else if (line == "Rebar in Rectangular Layout") {
        read_rebar_rectangle(s);
    } else if (line == "Rebar in manual layout") {
        read_rebar_manual(s);
    } else {
        // A layout that names none of the three would leave the bars of an
        // earlier section in place and read the bar data as what follows.
        Raise_Error(ErrorId::InpUnrecognizedLine, {line});
    }
}

void Read_Confinement_Properties() {
    auto& s = current_section();
    section_progress_line("Reading confined property data for Section ");
    std::string line;
    if (!Read_Keyword_Line(line, "confinement option")) return;
    if (line == "Unconfined Section") {
        s.b_Confined = false;
        return;
    }
    if (line != "Confined Section") {
        option_error_95("INPUT ERROR - Unrecognized command for confined option");
        return;
    }
    s.b_Confined = true;
    int unused = 0;
    if (!read_values("transverse reinforcement type", s.i_Transverse_Type) ||
        !read_values("transverse reinforcement code", unused) ||
        !read_values("transverse bars per set", s.i_Transverse_Bars_Per_Set))
        return;
    if (s.i_Transverse_Type == code_of(TransverseType::HoopsOrTies)) {
        if (!read_values("tie legs along x", s.i_Tie_Legs_X) || !read_values("tie legs along y", s.i_Tie_Legs_Y)) return;
    }
    // The confining pressure comes from the volumetric ratio of the transverse
    // steel, which divides by the bar spacing and the core size.
    if (!read_values("transverse yield stress", s.TransverseYieldStress) ||
        !check_positive_section_value("transverse yield stress", s.TransverseYieldStress, SectionValueUnit::Stress) ||
        !read_length("transverse bar diameter", s.TransverseBarDiameter) ||
        !check_positive_section_value("transverse bar diameter", s.TransverseBarDiameter, SectionValueUnit::Dimension) ||
        !read_area("transverse bar area", s.TransverseBarArea) ||
        !check_positive_section_value("transverse bar area", s.TransverseBarArea, SectionValueUnit::Area) ||
        !read_length("transverse bar spacing", s.TransverseSpacing) ||
        !check_positive_section_value("transverse bar spacing", s.TransverseSpacing, SectionValueUnit::Dimension))
        return;
    if (!Read_Keyword_Line(line, "strain hardening option")) return;
    s.b_Strain_Hardening = line == "Strain Hardening for Longitudinal Reinforcement";
    if (s.b_Strain_Hardening) {
        if (!read_values("ratio of ultimate to yield stress", s.UltimateToYieldRatio) ||
            !read_values("strain at onset of hardening", s.StrainAtHardeningOnset) ||
            !read_values("strain at ultimate stress", s.StrainAtUltimate))
            return;
    }
}

}  // namespace qorel
