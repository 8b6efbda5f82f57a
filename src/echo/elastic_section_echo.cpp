// Echo of elastic sections (type 11) and elastic sections with a specified
// moment capacity (type 12): one family of lines per cross-sectional shape, the
// elastic bending stiffness E I computed for the report only.
#include <string>

#include "core/codes.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "echo/echo_lines.hpp"
#include "echo/pile_properties_echo.hpp"

namespace qorel {

namespace {

// Prints an elastic section from constant tables: each row pairs a label with a quantity, a unit
// and a condition, and one template walks the rows, fetching the number and its unit text as it
// goes. The entry point picks the tables by shape code, so the order of its calls and of the rows
// is the order of the printed lines. Nothing is written back to the section. A shape code outside
// 1..8 leaves out all geometry, while the shear capacities of a type 12 section are still printed.
enum class Quantity {
    WidthTop, WidthBottom, DepthTop, DepthBottom, Diameter, FlangeThickness, WebThickness,
    AreaTop, AreaBottom, InertiaTop, InertiaBottom, Modulus, PlasticTop, PlasticBottom, EITop, EIBottom,
};
// Names the kind of unit rather than its text, so the tables stay constant while the text follows
// the labels held in the model at print time. PoleModulus is apart from Stress because its text
// depends on the section type.
enum class Unit { Length, Area, Inertia, Stress, Moment, BendingStiffness, PoleModulus };
// A Type12 row is dropped for a plain elastic section, which has no moment capacity to report.
enum class Only { Always, Type12 };

// One printed line. The label holds its own leading blanks because it is written exactly as it
// stands.
struct ShapeLine {
    const char* label;
    Quantity value;
    Unit unit;
    Only only;
};

// The texts carry their own "=" and padding, since the text form of an echo line adds neither. The
// padding differs between the two section types, so the columns cannot be merged.
struct ShapeText {
    const char* type11_label;
    const char* type11_text;
    const char* type12_text;  // the type-12 label is "   Cross-sectional Shape"
};

// Shapes 1..8: rectangular, circular, circular pipe, strong H, weak H,
// embedded pole, strong AISC, weak AISC.
const ShapeText kShapeTexts[8] = {
    {"   Cross-sectional shape", "=     rectangular", "=     rectangular"},
    {"   Cross-sectional Shape", "=   Circular Pile", "=        Circular"},
    {"   Cross-sectional Shape", "=   Circular Pipe", "=   Circular Pipe"},
    {"   Cross-sectional Shape", "= Strong H-Pile", "=   Strong H-Pile"},
    {"   Cross-sectional Shape", "=   Weak H-Pile", "=     Weak H-Pile"},
    {"   Cross-sectional Shape", "= Embedded Pole", "=   Embedded Pole"},
    {"   Cross-sectional Shape", "= Strong AISC Section Pile", "= Strong AISC Section Pile"},
    {"   Cross-sectional Shape", "=   Weak AISC Section Pile", "=   Weak AISC Section Pile"},
};

// Gives the dimensions only; the caller must follow it with kTaperedTail for areas, inertias and
// modulus.
const ShapeLine kRectangular[] = {
    {"   Width of top of section", Quantity::WidthTop, Unit::Length, Only::Always},
    {"   Width of bottom of section", Quantity::WidthBottom, Unit::Length, Only::Always},
    {"   Top Section Depth", Quantity::DepthTop, Unit::Length, Only::Always},
    {"   Bottom Section Depth", Quantity::DepthBottom, Unit::Length, Only::Always},
};
// A solid round section has no depth rows: its widths at top and bottom are the only dimensions
// printed.
const ShapeLine kRound[] = {
    {"   Width of top of section", Quantity::WidthTop, Unit::Length, Only::Always},
    {"   Width of bottom of section", Quantity::WidthBottom, Unit::Length, Only::Always},
};
// For a pipe the section's depth fields are read as wall thickness, so DepthTop and DepthBottom
// appear here under wall labels.
const ShapeLine kPipe[] = {
    {"   Width of top of section", Quantity::WidthTop, Unit::Length, Only::Always},
    {"   Width of bottom of section", Quantity::WidthBottom, Unit::Length, Only::Always},
    {"   Wall Thickness at Top", Quantity::DepthTop, Unit::Length, Only::Always},
    {"   Wall Thickness at Bottom", Quantity::DepthBottom, Unit::Length, Only::Always},
};
// Common tail of shapes 1, 2 and 3.
const ShapeLine kTaperedTail[] = {
    {"   Top Area", Quantity::AreaTop, Unit::Area, Only::Always},
    {"   Bottom Area", Quantity::AreaBottom, Unit::Area, Only::Always},
    {"   Moment of Inertia at Top", Quantity::InertiaTop, Unit::Inertia, Only::Always},
    {"   Moment of Inertia at Bottom", Quantity::InertiaBottom, Unit::Inertia, Only::Always},
    {"   Elastic Modulus", Quantity::Modulus, Unit::Stress, Only::Always},
    {"   Plastic Moment Capacity at Top", Quantity::PlasticTop, Unit::Moment, Only::Type12},
    {"   Plastic Moment Capacity at Bottom", Quantity::PlasticBottom, Unit::Moment, Only::Type12},
    {"   Top Elastic Bending Stiffness", Quantity::EITop, Unit::BendingStiffness, Only::Type12},
    {"   Bot Elastic Bending Stiffness", Quantity::EIBottom, Unit::BendingStiffness, Only::Type12},
};
// Shared by the H-piles and the AISC sections that are not pipes. Only top values are read, as one
// set of dimensions stands for the whole section.
const ShapeLine kFlanges[] = {
    {"   Flange Width", Quantity::WidthTop, Unit::Length, Only::Always},
    {"   Section Depth", Quantity::DepthTop, Unit::Length, Only::Always},
    {"   Flange Thickness", Quantity::FlangeThickness, Unit::Length, Only::Always},
    {"   Web Thickness", Quantity::WebThickness, Unit::Length, Only::Always},
};
// As in kPipe, the depth field is read as the wall thickness, here with a single value for the
// whole length.
const ShapeLine kAISCPipe[] = {
    {"   Width of section", Quantity::WidthTop, Unit::Length, Only::Always},
    {"   Wall Thickness", Quantity::DepthTop, Unit::Length, Only::Always},
};
// Takes area, inertia and plastic moment from the top fields alone; the stiffness rows are kept
// apart because H-piles and AISC sections print different ones.
const ShapeLine kSteelProperties[] = {
    {"   Section Area", Quantity::AreaTop, Unit::Area, Only::Always},
    {"   Moment of Inertia", Quantity::InertiaTop, Unit::Inertia, Only::Always},
    {"   Elastic Modulus", Quantity::Modulus, Unit::Stress, Only::Always},
    {"   Plastic Moment Capacity", Quantity::PlasticTop, Unit::Moment, Only::Type12},
};
// H-piles report stiffness at both ends, so InertiaBottom is read here although the property rows
// show only the top inertia.
const ShapeLine kHPileStiffness[] = {
    {"   Top Elastic Bending Stiffness", Quantity::EITop, Unit::BendingStiffness, Only::Type12},
    {"   Bot Elastic Bending Stiffness", Quantity::EIBottom, Unit::BendingStiffness, Only::Type12},
};
const ShapeLine kAISCStiffness[] = {
    {"   Elastic Bending Stiffness", Quantity::EITop, Unit::BendingStiffness, Only::Type12},
};
// Complete in itself, with no tail table to follow. Its EI rows print for both section types,
// whereas the other shapes show stiffness for type 12 only.
const ShapeLine kEmbeddedPole[] = {
    {"   Diameter of drilled hole", Quantity::Diameter, Unit::Length, Only::Always},
    {"   Diameter of pole at top of section", Quantity::WidthTop, Unit::Length, Only::Always},
    {"   Diameter of pole at bottom of section", Quantity::WidthBottom, Unit::Length, Only::Always},
    {"   Area of pole at top of section", Quantity::AreaTop, Unit::Area, Only::Always},
    {"   Area of pole area at bottom of section", Quantity::AreaBottom, Unit::Area, Only::Always},
    {"   Moment of inertia of pole at top of section", Quantity::InertiaTop, Unit::Inertia, Only::Always},
    {"   Moment of inertia of pole at bottom of section", Quantity::InertiaBottom, Unit::Inertia, Only::Always},
    {"   Elastic modulus of pole", Quantity::Modulus, Unit::PoleModulus, Only::Always},
    {"   Computed EI at top of section", Quantity::EITop, Unit::BendingStiffness, Only::Always},
    {"   Computed EI at bottom of section", Quantity::EIBottom, Unit::BendingStiffness, Only::Always},
    {"   Plastic moment capacity at top of section", Quantity::PlasticTop, Unit::Moment, Only::Type12},
    {"   Plastic moment capacity at bottom of section", Quantity::PlasticBottom, Unit::Moment, Only::Type12},
};

// The switch has no default, so a compiler that checks enum switches can point out a new quantity
// left without a case.
double quantity_of(const PileSection& s, Quantity q) {
    switch (q) {
        case Quantity::WidthTop: return s.WidthTop;
        case Quantity::WidthBottom: return s.WidthBottom;
        case Quantity::DepthTop: return s.SectionDepthTop;
        case Quantity::DepthBottom: return s.SectionDepthBottom;
        case Quantity::Diameter: return s.SectionDiameter;
        case Quantity::FlangeThickness: return s.FlangeThickness;
        case Quantity::WebThickness: return s.WebThickness;
        case Quantity::AreaTop: return s.AreaTop;
        case Quantity::AreaBottom: return s.AreaBottom;
        case Quantity::InertiaTop: return s.InertiaTop;
        case Quantity::InertiaBottom: return s.InertiaBottom;
        case Quantity::Modulus: return s.ElasticModulus;
        case Quantity::PlasticTop: return s.PlasticMomentTop;
        case Quantity::PlasticBottom: return s.PlasticMomentBottom;
        // Inertia in length^4 times a modulus in force per length^2 leaves force times length^2:
        // 1000 in^4 with 29,000,000 lbs per sq. in gives 2.9e10 lbs-in^2.
        case Quantity::EITop: return s.InertiaTop * s.ElasticModulus;        // EI = I E, report only
        case Quantity::EIBottom: return s.InertiaBottom * s.ElasticModulus;
    }
    // Reached only by a value that is not one of the enumerators.
    return 0.0;
}

// The type flag matters for the pole modulus alone; the other units give the same text for types
// 11 and 12.
std::string unit_text(Unit u, bool type12) {
    const auto& units = model().units;
    switch (u) {
        case Unit::Length: return trimmed(units.c_Unit_Length);
        case Unit::Area: return unit_area();
        case Unit::Inertia: return unit_inertia();
        case Unit::Stress: return trimmed(units.c_Unit_Stress);
        case Unit::Moment: return trimmed(units.c_Unit_Moment);
        case Unit::BendingStiffness: return unit_bending_stiffness();
        case Unit::PoleModulus:
            if (type12) return trimmed(units.c_Unit_Stress);
            // Type 11 spells the stress out from the force and length labels instead of using the
            // stress label.
            return trimmed(units.c_Unit_Force) + units.c_Slash + trimmed(units.c_Unit_Length) + "^2";
    }
    return {};
}

// N is deduced from the array, so a row added to a table is printed without any count to keep in
// step.
template <std::size_t N>
void shape_lines(const PileSection& s, const ShapeLine (&lines)[N], bool type12) {
    for (const ShapeLine& line : lines) {
        if (line.only == Only::Type12 && !type12) continue;
        Write_Echo_Value_Line(line.label, quantity_of(s, line.value), unit_text(line.unit, type12));
    }
}

}  // namespace

// Section type 12 is the only one tested for; a section of any other type passed in is printed as
// a plain elastic pile.
void Echo_Elastic_Section(int k) {
    auto& m = model();
    const PileSection& s = m.sections(k);
    const bool type12 = s.i_Section_Type == i_Type_Elastic_Plastic;
    const int shape = s.i_Elastic_Shape;

    report().text("   Section ").int0(k)
        .text(type12 ? " is an elastic pile with a specified moment capacity" : " is an elastic pile")
        .end_line();
    // The guard protects the lookup below, where shape - 1 must fall in 0..7.
    if (shape >= 1 && shape <= 8) {
        const ShapeText& t = kShapeTexts[shape - 1];
        if (type12)
            Write_Echo_Text_Line("   Cross-sectional Shape", t.type12_text);
        else
            Write_Echo_Text_Line(t.type11_label, t.type11_text);
        // The section length has its own input unit, separate from the length unit of the
        // cross-section dimensions.
        Write_Echo_Value_Line("   Length of section", s.SectionLength, trimmed(m.units.c_Unit_Length_Input));
        switch (shape) {
            case i_Shape_Rectangular: shape_lines(s, kRectangular, type12); shape_lines(s, kTaperedTail, type12); break;
            case i_Shape_Circular: shape_lines(s, kRound, type12); shape_lines(s, kTaperedTail, type12); break;
            case i_Shape_Pipe: shape_lines(s, kPipe, type12); shape_lines(s, kTaperedTail, type12); break;
            case i_Shape_Strong_H:
            case i_Shape_Weak_H:
                shape_lines(s, kFlanges, type12);
                shape_lines(s, kSteelProperties, type12);
                shape_lines(s, kHPileStiffness, type12);
                break;
            case i_Shape_Embedded_Pole: shape_lines(s, kEmbeddedPole, type12); break;
            // With the guard above and the cases before it, only the strong and weak AISC codes, 7
            // and 8, arrive here.
            default:  // AISC sections
                Write_Echo_Name_Line("   AISC Section Type", s.AISC_Section_Type);
                Write_Echo_Name_Line("   AISC Section Name", s.AISC_Section_Name);
                // A pipe has a width and a wall but no flanges or web, so the family decides which
                // dimension table fits.
                if (s.i_AISC_Subtype == code_of(AiscFamily::Pipe))
                    shape_lines(s, kAISCPipe, type12);
                else
                    shape_lines(s, kFlanges, type12);
                shape_lines(s, kSteelProperties, type12);
                shape_lines(s, kAISCStiffness, type12);
                break;
        }
    }
    if (type12) {
        // Both capacities print 0 unless the top capacity is above 0.
        const bool given = s.ShearCapacityTop > 0.0;
        const std::string force = trimmed(m.units.c_Unit_Force);
        // A top capacity of 0 with 50 at the bottom therefore prints 0 on both lines.
        Write_Echo_Value_Line("   Shear Capacity at top of section", given ? s.ShearCapacityTop : 0.0, force);
        Write_Echo_Value_Line("   Shear Capacity at bottom of section", given ? s.ShearCapacityBottom : 0.0, force);
    }
}

}  // namespace qorel
