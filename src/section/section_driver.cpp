// Section analysis driver. Every pile section is mapped from its input type to
// the section kind that selects the stress-strain models and moment sums, its
// geometry and materials are copied into the working record in the section
// units (kips, ksi and inches in US customary runs), its chapter and axial
// capacities are written, the thrust list is taken, and the bending-stiffness
// path of its type fills the moment-curvature tables that the solver reads:
// moment-curvature analysis, elastic or elastic-plastic curves, or the input
// curves of the section.
#include "section/section_driver.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/input_errors.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "section/axial_capacities.hpp"
#include "section/concrete_constants.hpp"
#include "section/elastic_section_stiffness.hpp"
#include "section/input_bending_curves.hpp"
#include "section/mei_file_names.hpp"
#include "section/moment_curvature.hpp"
#include "section/rebar_layout.hpp"
#include "section/section_chapters.hpp"
#include "section/strand_details.hpp"

namespace qorel {

namespace {

bool is_aisc_pipe(const PileSection& sec) { return sec.i_AISC_Subtype == code_of(AiscFamily::Pipe); }

// A = pi/4 (D^2 - (D - 2t)^2): steel of a pipe of outside diameter D and wall t.
double pipe_area(double D, double t) { return Pi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t)); }

// A = 2 bf tf + (d - 2 tf) tw: steel of an H section.
double h_area(const PileSection& sec) {
    const double bf = sec.SectionWidth_b, d = sec.SectionDepth_d, tf = sec.FlangeThickness, tw = sec.WebThickness;
    return 2.0 * bf * tf + (d - 2.0 * tf) * tw;
}

// Depth, width, flange and web of an H section into the working record.
void set_h_dimensions(const PileSection& sec) {
    auto& w = model().work;
    w.rd_Sect_Depth = sec.SectionDepth_d;
    w.rd_Sect_Width = sec.SectionWidth_b;
    w.rd_Flange_Thickness = sec.FlangeThickness;
    w.rd_Web_Thickness = sec.WebThickness;
}

// The controls of one section, reset before each section: slice count, curve
// points, one loading station, the concrete model.
void reset_controls() {
    auto& m = model();
    auto& c = m.section_control;
    c.i_Number_of_Slices = 100;
    c.rd_Number_of_Slices = 100.0;
    c.i_Max_Curve_Points = 150;
    c.b_Prestress_Reported = false;
    c.i_Num_Section_Stations = 1;
    c.LoadingAngle(1) = 0.0;
    c.rd_Station_Position = 0.0;
    c.i_Concrete_Model = static_cast<int>(ConcreteModel::Concrete);
    if (m.pile.i_Number_of_Sections < 1) m.pile.i_Number_of_Sections = 1;
}

// Codes of the stress-strain models of a section family; prestressed piles
// keep the class of their strands (the overload without a steel class).
void set_models(ConcreteModel concrete, ConcreteModel core, SectionMaterial material) {
    auto& c = model().section_control;
    c.i_Concrete_Model = static_cast<int>(concrete);
    c.i_Core_Concrete_Model = static_cast<int>(core);
    c.i_Section_Material = static_cast<int>(material);
}

void set_models(ConcreteModel concrete, ConcreteModel core, SectionMaterial material, SectionClass steel_class) {
    set_models(concrete, core, material);
    model().section_control.i_Section_Class = static_cast<int>(steel_class);
}

// Shape, kind and stress-strain model codes of the section type, which choose
// the slicing and material laws; the steel properties of pipe, H and AISC piles.
void map_section_type(const PileSection& sec) {
    using enum SectionKind;
    auto& c = model().section_control;
    auto& w = model().work;
    const int type = sec.i_Section_Type;
    auto shape_kind = [&](int shape, SectionKind kind) {
        c.i_Section_Shape = shape;
        c.i_Section_Kind = static_cast<int>(kind);
    };
    switch (type) {
        case i_Type_Rectangular_Concrete:
            shape_kind(1, sec.b_Confined ? i_Rectangular_Pile_Confined : i_Square_Pile);
            set_models(ConcreteModel::Concrete, ConcreteModel::SteelSection, SectionMaterial::Concrete, SectionClass::ReinforcingBars);
            break;
        case i_Type_Drilled_Shaft:
            shape_kind(2, sec.b_Confined ? i_Drilled_Shaft_Confined : i_Drilled_Shaft);
            set_models(ConcreteModel::Concrete, ConcreteModel::SteelSection, SectionMaterial::Concrete, SectionClass::ReinforcingBars);
            break;
        case i_Type_Drilled_Shaft_Casing:
            shape_kind(3, i_Drilled_Shaft_with_Casing);
            set_models(ConcreteModel::Concrete, ConcreteModel::SteelSection, SectionMaterial::Concrete, SectionClass::ReinforcingBars);
            break;
        case i_Type_Drilled_Shaft_Casing_Core:
            shape_kind(4, i_Drilled_Shaft_with_Casing_and_Core);
            set_models(ConcreteModel::Concrete, ConcreteModel::Concrete, SectionMaterial::Concrete, SectionClass::ReinforcingBars);
            break;
        case i_Type_Steel_Pipe:
            shape_kind(5, i_Steel_Pipe_Pile);
            set_models(ConcreteModel::SteelSection, ConcreteModel::SteelSection, SectionMaterial::Steel, SectionClass::StructuralSteel);
            break;
        case i_Type_Round_Prestressed:
            shape_kind(6, i_Drilled_Shaft);
            set_models(ConcreteModel::Concrete, ConcreteModel::SteelSection, SectionMaterial::Concrete);
            break;
        case i_Type_Round_Prestressed_Void:
            shape_kind(7, i_Drilled_Shaft_with_Pipe);
            set_models(ConcreteModel::Concrete, ConcreteModel::SteelSection, SectionMaterial::Concrete);
            break;
        case i_Type_Square_Prestressed:
            shape_kind(8, sec.CornerChamfer != 0.0 ? i_Noncircular_Pile : i_Square_Pile);
            set_models(ConcreteModel::Concrete, ConcreteModel::SteelSection, SectionMaterial::Concrete);
            break;
        case i_Type_Square_Prestressed_Void:
            shape_kind(9, sec.CornerChamfer != 0.0 ? i_Composite_Pile : i_Square_Pile_with_Core);
            set_models(ConcreteModel::Concrete, ConcreteModel::SteelSection, SectionMaterial::Concrete);
            break;
        case i_Type_Octagonal_Prestressed:
            shape_kind(8, i_Noncircular_Pile);
            set_models(ConcreteModel::Concrete, ConcreteModel::SteelSection, SectionMaterial::Concrete);
            break;
        case i_Type_Octagonal_Prestressed_Void:
            shape_kind(9, i_Composite_Pile);
            set_models(ConcreteModel::Concrete, ConcreteModel::SteelSection, SectionMaterial::Concrete);
            break;
        case i_Type_Elastic:
        case i_Type_Elastic_Plastic:
        case i_Type_Input_MEI:
        case i_Type_Micropile:
            c.i_Section_Shape = type;  // no kind: no moment-curvature analysis
            break;
        case i_Type_Steel_H_Strong:
            shape_kind(15, i_Steel_H_Strong_Pile);
            set_models(ConcreteModel::SteelSection, ConcreteModel::SteelSection, SectionMaterial::Steel, SectionClass::StructuralSteel);
            break;
        case i_Type_Steel_H_Weak:
            shape_kind(16, i_Steel_H_Weak_Pile);
            set_models(ConcreteModel::SteelSection, ConcreteModel::SteelSection, SectionMaterial::Steel, SectionClass::StructuralSteel);
            break;
        case i_Type_AISC_Strong:
        case i_Type_AISC_Weak:
            if (is_aisc_pipe(sec))
                shape_kind(5, i_Steel_Pipe_Pile);
            else if (type == i_Type_AISC_Strong)
                shape_kind(15, i_Steel_H_Strong_Pile);
            else
                shape_kind(16, i_Steel_H_Weak_Pile);
            set_models(ConcreteModel::SteelSection, ConcreteModel::SteelSection, SectionMaterial::Steel, SectionClass::StructuralSteel);
            break;
        default:
            return;  // a type outside 0..18 gets no mapping
    }

    const bool pipe = type == i_Type_Steel_Pipe || ((type == i_Type_AISC_Strong || type == i_Type_AISC_Weak) && is_aisc_pipe(sec));
    const bool h_or_aisc = type >= i_Type_Steel_H_Strong && type <= i_Type_AISC_Weak;
    if (!pipe && !h_or_aisc) return;
    if (pipe) {
        w.rd_Steel_Pile_Area = pipe_area(sec.SectionDiameter, sec.WallThickness);
        w.rd_Steel_Pile_Half_Size = sec.SectionDiameter / 2.0;
    } else {
        // half size bf/2 (strong axis) or d/2 (weak axis)
        w.rd_Steel_Pile_Area = h_area(sec);
        const bool strong = type == i_Type_Steel_H_Strong || type == i_Type_AISC_Strong;
        w.rd_Steel_Pile_Half_Size = strong ? sec.SectionWidth_b / 2.0 : sec.SectionDepth_d / 2.0;
    }
    w.rd_Steel_Pile_E = sec.SteelModulus;
    w.rd_Steel_Pile_Fy = sec.SteelYieldStress;
}

// Section units (kips and inches, or kN and metres, whatever the run's input units)
// and the unit labels of the section chapters.
void set_section_units() {
    auto& m = model();
    auto& c = m.section_control;
    auto& w = m.work;
    auto& u = m.units;
    if (known_units()) c.i_Units_Section = u.IUNITS;
    if (!section_us_customary_units() && !section_si_units()) return;
    const bool us = section_us_customary_units();
    w.c_Sect_Unit_Length = fmt::text(us ? "in" : "m", 8);
    w.c_Sect_Unit_Stress = fmt::text(us ? "ksi" : "kPa", 8);
    w.c_Sect_Unit_Force = fmt::text(us ? "kips" : "kN", 8);
    w.c_Sect_Unit_Curvature = fmt::text(us ? "rad/in" : "rad/m", 8);
    w.c_Sect_Unit_Area = fmt::text(us ? "sq. in." : "sq. m", 8);
    w.c_Sect_Unit_Inertia = fmt::text(fmt::trim_right(w.c_Sect_Unit_Length) + "^4", 8);
    u.c_Unit_Force = fmt::text(us ? "lbs" : "kN", 3);
    u.c_Unit_Stress = fmt::text(us ? "psi" : "kPa", 4);
    u.c_Unit_Moment_8 = fmt::text(us ? "in-kip" : "kN-m", 8);
    u.c_Unit_Bending_Stiffness = fmt::text(us ? "kip-in^2" : "kN-m^2", 8);
}

// More bars than the working tables hold are refused before any is copied.
bool bar_count_fits(int n) { return check_count("bars", n, kMaxBars); }

// Bars of a rectangular pile: uniform bars for a circle or rectangle layout,
// bar by bar for a manual one; positions as stored.
bool fill_bars_rule_a(const PileSection& sec) {
    auto& w = model().work;
    const int n = w.NumBars;
    w.rd_Bar_Total_Area = 0.0;
    if (n < 1) return true;
    if (!bar_count_fits(n)) return false;
    const bool manual = !w.b_Bars_In_Circle && !w.b_Bars_In_Rectangle;
    for (int i = 1; i <= n; ++i) {
        w.rd_Bar_Diameter(i) = manual ? sec.BarDiameters(i) : sec.BarDiameter;
        w.rd_Bar_Area(i) = manual ? sec.BarAreas(i) : sec.BarArea;
        w.rd_Bar_Total_Area += w.rd_Bar_Area(i);
    }
    if (!manual) w.rd_Bar_Total_Area = n * sec.BarArea;
    for (int i = 1; i <= n; ++i) {
        w.rd_Bar_X(i) = sec.BarX(i);
        w.rd_Bar_Y(i) = sec.BarY(i);
        if (!w.b_Bars_In_Circle) w.rd_Bar_Diameter(i) = sec.BarDiameters(i);
    }
    return true;
}

// Bars of a drilled shaft: a circle layout is placed again on the circle of
// the given diameter and shifted by the cage offset. False when the placement
// failed and the section must end here.
bool fill_bars_rule_b(PileSection& sec, double circle_diameter) {
    auto& w = model().work;
    const int n = w.NumBars;
    w.rd_Bar_Total_Area = 0.0;
    if (n < 1) return true;
    if (!bar_count_fits(n)) return false;
    if (!w.b_Bars_In_Circle) {
        for (int i = 1; i <= n; ++i) {
            w.rd_Bar_Diameter(i) = sec.BarDiameters(i);
            w.rd_Bar_Area(i) = sec.BarAreas(i);
            w.rd_Bar_Total_Area += w.rd_Bar_Area(i);
            w.rd_Bar_X(i) = sec.BarX(i);
            w.rd_Bar_Y(i) = sec.BarY(i);
        }
        return true;
    }
    for (int i = 1; i <= n; ++i) {
        w.rd_Bar_Diameter(i) = sec.BarDiameter;
        w.rd_Bar_Area(i) = sec.BarArea;
    }
    w.rd_Bar_Total_Area = n * sec.BarArea;
    double D = circle_diameter;
    int per_bundle = sec.i_Bars_Per_Bundle;
    int bundles = per_bundle > 0 ? n / per_bundle : 0;  // no bundle without a bundle size
    bool placed = false;
    Check_Rebar_Circle(sec.BarX, sec.BarY, D, sec.CoverThickness, sec.BarDiameter, bundles, per_bundle, placed);
    if (!placed) return false;
    // Edge-to-edge spacing: centre distance of two neighbouring bars less a bar diameter.
    int a = 1, b = 2;
    if (per_bundle == 2) a = 2, b = 3;
    if (per_bundle == 3) a = 2, b = 4;
    if (b <= n) w.rd_Bar_Spacing = std::hypot(sec.BarX(b) - sec.BarX(a), sec.BarY(b) - sec.BarY(a)) - sec.BarDiameter;
    for (int i = 1; i <= n; ++i) {
        w.rd_Bar_X(i) = sec.BarX(i);
        w.rd_Bar_Y(i) = sec.BarY(i) + sec.RebarCageOffset;
    }
    return true;
}

// Fields common to the concrete types 0 to 3.
void fill_concrete_common(const PileSection& sec) {
    auto& w = model().work;
    w.rd_fy_Bar = sec.RebarYieldStress;
    w.rd_Es_Bar = sec.RebarModulus;
    w.rd_Single_Bar_Area = sec.BarArea;
    w.NumBars = sec.i_Number_of_Bars;
    w.rd_Aggregate_Size = sec.MaxAggregateSize;
    w.rd_Cover = sec.CoverThickness;
}

// Core of a drilled shaft with casing and core: a pipe, or an H or AISC section.
void fill_core(const PileSection& sec) {
    auto& w = model().work;
    const auto core = static_cast<CoreType>(sec.i_Core_Type);
    double area = 0.0, inertia = 0.0;
    if (sec.b_Steel_Pipe) {
        // I = pi/64 (Dc^4 - (Dc - 2tc)^4); table values for AISC pipes
        const double Dc = sec.CoreDiameter, tc = sec.CoreWallThickness, Di = Dc - 2.0 * tc;
        w.rd_Inner_Diameter = Dc;
        w.rd_Core_Wall_Thickness = tc;
        area = pipe_area(Dc, tc);
        inertia = Pi / 64.0 * (Dc * Dc * Dc * Dc - Di * Di * Di * Di);
        if (core == CoreType::HWeak || core == CoreType::AiscWeak) {
            inertia = sec.CoreInertia;
            area = sec.CoreArea;
        }
    } else {
        if (core == CoreType::Pipe) return;  // no core named: nothing set
        const double bf = sec.SectionWidth_b, d = sec.SectionDepth_d, tf = sec.FlangeThickness, tw = sec.WebThickness;
        const double h = d - 2.0 * tf;
        w.rd_Core_Depth = d;
        w.rd_Core_Flange_Width = bf;
        w.rd_Web_Thickness = tw;
        w.rd_Flange_Thickness = tf;
        area = h_area(sec);
        if (core == CoreType::HStrong) {
            inertia = bf * d * d * d / 12.0 - (bf - tw) * h * h * h / 12.0;  // strong axis
        } else if (core == CoreType::AiscStrong) {
            area = sec.CoreArea;
            inertia = sec.CoreInertia;
        } else {
            inertia = bf * bf * bf * (2.0 * tf) / 12.0 + tw * tw * tw * h / 12.0;  // weak axis
        }
    }
    w.rd_Steel_Area = area;
    w.rd_Core_Area = area;
    w.rd_Core_Inertia = inertia;
}

void clear_void(int voids, double inner_diameter) {
    auto& w = model().work;
    w.i_Num_Voids = voids;
    w.rd_Inner_Diameter = inner_diameter;
    w.rd_Core_Wall_Thickness = 0.0;
    w.rd_Void_Center(1, 1) = 0.0;
    w.rd_Void_Center(1, 2) = 0.0;
}

void set_outline(const double (&xy)[8][2]) {
    auto& w = model().work;
    w.i_Num_Outline_Points = 8;
    for (int i = 1; i <= 8; ++i) {
        w.rd_Outline(i, 1) = xy[i - 1][0];
        w.rd_Outline(i, 2) = xy[i - 1][1];
    }
}

// Square with chamfered corners, h = D/2, counter-clockwise from the bottom right.
void chamfered_outline(double D, double c) {
    const double h = D / 2.0;
    const double xy[8][2] = {{h - c, -h}, {h, c - h}, {h, h - c}, {h - c, h}, {c - h, h}, {-h, h - c}, {-h, c - h}, {c - h, -h}};
    set_outline(xy);
}

// Octagon of width D across flats, a = 0.2071 D.
void octagonal_outline(double D) {
    const double h = D / 2.0, a = 0.2071 * D;
    const double xy[8][2] = {{a, -h}, {h, -a}, {h, a}, {a, h}, {-a, h}, {-h, a}, {-h, -a}, {-a, -h}};
    set_outline(xy);
}

// The chapters and capacities of the section families.
void write_concrete_chapter(const PileSection& sec) {
    auto& m = model();
    const int type = sec.i_Section_Type;
    Write_Concrete_Section_Chapter(sec);
    if ((type == i_Type_Rectangular_Concrete || type == i_Type_Drilled_Shaft) && sec.b_Confined) {
        report().line("Confined Section");
        Compute_Confined_Concrete_Properties();
        if (run_failed()) return;
    }
    Write_Axial_Structural_Capacities();
    if (type == i_Type_Drilled_Shaft) m.sections(m.counters.i_Section).NomAxialCompCapacity = m.work.rd_Nominal_Comp_Capacity;
    Compute_Tensile_Capacity();
}

void write_steel_chapter() {
    auto& m = model();
    Write_Steel_Section_Chapter(m.sections(m.counters.i_Section));
    Write_Axial_Structural_Capacities();
    Compute_Tensile_Capacity();
}

void write_prestressed_chapter() {
    auto& m = model();
    Write_Prestressed_Section_Chapter(m.sections(m.counters.i_Section));
    Write_Prestressing_Strand_Details();
}

void write_rebar_positions() { Write_Rebar_Positions(); }

// Capacities in kips or kN from the working section, stored in lbs or kN.
void store_axial_capacities() {
    auto& m = model();
    auto& sec = m.sections(m.counters.i_Section);
    const double f = us_customary_units() ? 1000.0 : 1.0;
    sec.NomAxialCompCapacity = f * m.work.rd_Nominal_Comp_Capacity;
    sec.NomAxialTensCapacity = f * m.work.rd_Nominal_Tens_Capacity;
}

// The working record of the section, its chapter and its axial capacities.
// False when the section ends here.
bool fill_work_data(PileSection& sec) {
    auto& m = model();
    auto& w = m.work;
    auto& c = m.section_control;
    const int type = sec.i_Section_Type;
    const bool us = section_us_customary_units();
    const double D = sec.SectionDiameter, t = sec.WallThickness;

    if (type >= i_Type_Rectangular_Concrete && type <= i_Type_Drilled_Shaft_Casing_Core) {
        fill_concrete_common(sec);
        switch (type) {
            case i_Type_Rectangular_Concrete:
                w.rd_Sect_Depth = sec.SectionDepth_d;
                w.rd_Sect_Width = sec.SectionWidth_b;
                w.rd_Steel_E = w.rd_Steel_Fy = w.rd_Wall_Thickness = 0.0;
                if (!fill_bars_rule_a(sec)) return false;
                break;
            case i_Type_Drilled_Shaft:
                w.rd_Sect_Depth = D;
                w.rd_Steel_E = w.rd_Steel_Fy = w.rd_Wall_Thickness = 0.0;
                if (!fill_bars_rule_b(sec, D)) return false;
                break;
            default:  // casing, and casing with core
                w.rd_Sect_Depth = D;
                w.rd_Wall_Thickness = t;
                w.rd_Steel_E = sec.SteelModulus;
                w.rd_Steel_Fy = sec.SteelYieldStress;
                if (!fill_bars_rule_b(sec, D - 2.0 * t)) return false;
                if (type == i_Type_Drilled_Shaft_Casing_Core) {
                    w.b_Core_Filled = sec.b_FillCoreWithConcrete;
                    w.rd_fc_Inner = sec.b_FillCoreWithConcrete ? sec.ConcreteStrength : 0.0;
                    w.rd_Casing_Area = pipe_area(D, t);
                    w.rd_Core_E = sec.CoreModulus;
                    w.rd_Core_Fy = sec.CoreYieldStress;
                    w.b_Is_Pipe = sec.b_Steel_Pipe;
                    w.i_Num_Voids = 1;
                    w.rd_Void_Center(1, 1) = 0.0;
                    w.rd_Void_Center(1, 2) = 0.0;
                    fill_core(sec);
                    // The kind of a shaft with an H or AISC core follows the axis of the core.
                    const auto core = static_cast<CoreType>(sec.i_Core_Type);
                    if (!sec.b_Steel_Pipe && (core == CoreType::HStrong || core == CoreType::AiscStrong))
                        c.i_Section_Kind = static_cast<int>(SectionKind::i_Drilled_Shaft_with_Casing_and_H_Strong_Core);
                    if (!sec.b_Steel_Pipe && (core == CoreType::HWeak || core == CoreType::AiscWeak))
                        c.i_Section_Kind = static_cast<int>(SectionKind::i_Drilled_Shaft_with_Casing_and_H_Weak_Core);
                }
                break;
        }
        if (us) {
            w.rd_fy_Bar /= 1000.0;
            w.rd_Es_Bar /= 1000.0;
            w.rd_fc /= 1000.0;
            if (type >= i_Type_Drilled_Shaft_Casing) {
                w.rd_Steel_E /= 1000.0;
                w.rd_Steel_Fy /= 1000.0;
            }
            if (type == i_Type_Drilled_Shaft_Casing_Core) {
                w.rd_Core_E /= 1000.0;
                w.rd_Core_Fy /= 1000.0;
            }
        }
        write_concrete_chapter(sec);
        if (run_failed()) return false;
        store_axial_capacities();
        write_rebar_positions();
        return true;
    }

    if (type >= i_Type_Round_Prestressed && type <= i_Type_Octagonal_Prestressed_Void) {
        const double chamfer = sec.CornerChamfer;
        w.rd_Aggregate_Size = sec.MaxAggregateSize;
        switch (type) {
            case i_Type_Round_Prestressed:
                w.rd_Sect_Depth = D;
                clear_void(0, 0.0);
                break;
            case i_Type_Round_Prestressed_Void:
                w.rd_Sect_Depth = D;
                clear_void(1, sec.VoidDiameter);
                break;
            case i_Type_Square_Prestressed:
                w.rd_Sect_Depth = w.rd_Sect_Width = D;
                clear_void(0, 0.0);
                if (chamfer != 0.0) chamfered_outline(D, chamfer);
                break;
            case i_Type_Square_Prestressed_Void:
                if (chamfer == 0.0)
                    w.rd_Sect_Depth = w.rd_Sect_Width = D;
                else
                    chamfered_outline(D, chamfer);
                clear_void(1, sec.VoidDiameter);
                break;
            case i_Type_Octagonal_Prestressed:
                w.rd_Sect_Depth = w.rd_Sect_Width = D;
                octagonal_outline(D);
                clear_void(0, 0.0);
                break;
            default:  // octagonal with void
                octagonal_outline(D);
                clear_void(1, sec.VoidDiameter);
                break;
        }
        if (us) w.rd_fc /= 1000.0;
        write_prestressed_chapter();
        return true;  // the capacities of prestressed piles stay 0 here
    }

    if (type == i_Type_Steel_Pipe || (type >= i_Type_Steel_H_Strong && type <= i_Type_AISC_Weak)) {
        w.rd_Steel_E = sec.SteelModulus;
        w.rd_Steel_Fy = sec.SteelYieldStress;
        if (us) {
            w.rd_Steel_E /= 1000.0;
            w.rd_Steel_Fy /= 1000.0;
        }
        if (type == i_Type_Steel_Pipe) {
            w.rd_Sect_Depth = D;
            w.rd_Wall_Thickness = t;
            w.rd_Steel_Area = pipe_area(D, t);
        } else if (type <= i_Type_Steel_H_Weak) {
            set_h_dimensions(sec);
            w.rd_Steel_Area = h_area(sec);
        } else {
            w.b_Is_Pipe = sec.b_Steel_Pipe;
            if (w.b_Is_Pipe) {
                w.rd_Sect_Depth = D;
                w.rd_Wall_Thickness = t;
            } else {
                set_h_dimensions(sec);
            }
            w.rd_Steel_Area = sec.AreaTop;  // the section-table area
        }
        if (type != i_Type_Steel_Pipe) {
            w.rd_Core_E = w.rd_Steel_E;
            w.rd_Core_Fy = w.rd_Steel_Fy;
        }
        write_steel_chapter();
        store_axial_capacities();
    }
    return true;  // types 11 to 14 and unknown types set nothing here
}

// The thrust levels at which the section's moment-curvature curves are computed,
// kept for the section (later sections may replace the run's list).
void snapshot_thrusts() {
    auto& m = model();
    auto& c = m.section_control;
    if (lrfd_combinations_analysed()) {
        c.i_Num_Thrusts_Saved = m.lrfd_factored.i_Number_of_Unique_Thrusts;
        for (int t = 1; t <= 100; ++t) c.AxialThrustSaved(t) = m.lrfd_factored.LrfdSortedThrust(t);
    } else {
        c.i_Num_Thrusts_Saved = m.thrusts.i_Number_of_Thrusts;
        for (int t = 1; t <= 100; ++t) c.AxialThrustSaved(t) = m.thrusts.AxialThrust(t);
    }
    c.i_MPhi_Mode = 1;
}

bool computed_by_moment_curvature(int type) {
    return (type >= i_Type_Rectangular_Concrete && type <= i_Type_Octagonal_Prestressed_Void) ||
           (type >= i_Type_Steel_H_Strong && type <= i_Type_AISC_Weak);
}

using ThrustList = std::vector<double>;

// The thrust levels of a section given by its own curves, in table units.
ThrustList input_curve_thrusts(const PileSection& sec) {
    const double f = us_customary_units() ? 1000.0 : 1.0;
    ThrustList list;
    for (int t = 1; t <= sec.i_Num_MEI_Thrusts; ++t) list.push_back(sec.InputThrust(t) / f);
    return list;
}

}  // namespace

void Compute_Section_Properties_And_Stiffness() {
    auto& m = model();
    int s = m.counters.i_Section;
    auto& sec = m.sections(s);

    reset_controls();
    map_section_type(sec);
    m.work.b_Bars_In_Circle = sec.b_Rebar_Circle;
    m.work.b_Bars_In_Rectangle = sec.b_Rebar_Rectangular;
    set_section_units();
    m.work.rd_fc = sec.ConcreteStrength;
    sec.NomAxialCompCapacity = 0.0;
    sec.NomAxialTensCapacity = 0.0;
    if (!fill_work_data(sec)) return;
    snapshot_thrusts();

    const int type = sec.i_Section_Type;
    if (type == i_Type_Micropile) {
        // A micropile has no kind and no working record of its own: its curves
        // would be another section's. Refused, as by the reader.
        Input_Error_Code("section type", type);
    } else if (computed_by_moment_curvature(type)) {
        Compute_Moment_Curvature(m.section_control.i_MPhi_Mode);
    } else if (type == i_Type_Elastic) {
        Write_Elastic_Section_MEI(s);
    } else if (type == i_Type_Elastic_Plastic) {
        Compute_Elastic_Plastic_EI(s);
    } else if (type == i_Type_Input_MEI) {
        Store_Input_Bending_Curves();
    }
}

bool Start_Section_Stage() {
    Reset_MEI_Report_Entries();
    auto& m = model();
    const bool ei_only = m.options.i_Analysis_Type == m.codes.i_Analysis_EI_Only;
    if (!ei_only && m.options.i_Analysis_Type != m.codes.i_Analysis_With_EI) return true;

    // The solver brackets every node's thrust in one global list, which each
    // section given by its own curves replaces. A section whose curves are
    // computed at another list would be read at levels it was never computed
    // for, so such a pile is refused before any section is computed.
    ThrustList initial;
    if (lrfd_combinations_analysed()) {
        for (int t = 1; t <= m.lrfd_factored.i_Number_of_Unique_Thrusts; ++t) initial.push_back(m.lrfd_factored.LrfdSortedThrust(t));
    } else {
        for (int t = 1; t <= m.thrusts.i_Number_of_Thrusts; ++t) initial.push_back(m.thrusts.AxialThrust(t));
    }
    // A bending-stiffness-only run gives every section the list of the input
    // again (the run driver restores it before each section).
    const bool list_restored = ei_only;
    ThrustList current = initial;
    std::vector<ThrustList> computed;  // the list each computed section takes
    bool has_input_curves = false;
    for (int k = 1; k <= m.pile.i_Number_of_Sections && k <= 20; ++k) {
        const PileSection& sec = m.sections(k);
        if (sec.i_Section_Type == i_Type_Input_MEI) {
            if (sec.i_Num_MEI_Thrusts < 1) continue;  // refused by the section itself
            has_input_curves = true;
            current = input_curve_thrusts(sec);
            continue;
        }
        // An elastic section has the one stiffness E I at every thrust: the
        // solver keeps it without reading a curve, so it needs no level.
        if (sec.i_Section_Type == i_Type_Elastic) continue;
        // Every other section gets one stiffness curve per thrust level of the
        // list it takes: with no level it has no curve, and every node in it
        // would have a bending stiffness of no value (or, in a run that
        // computes bending stiffness only, nothing would be computed at all).
        const ThrustList& taken = lrfd_combinations_analysed() || list_restored ? initial : current;
        if (taken.empty()) {
            // The levels are kept from an earlier run ("ComputeInteraction YES")
            // or taken from the load cases (the thrust sections of a
            // bending-stiffness-only run), of which there are none.
            const ErrorId no_level =
                m.options.b_ComputeInteraction
                    ? (ei_only ? ErrorId::InpThrustLevelsKeptStiffnessOnly : ErrorId::InpThrustLevelsKeptLateral)
                    : (ei_only ? ErrorId::InpThrustLevelsNoThrust : ErrorId::InpThrustLevelsNoLoadCase);
            return Raise_Error(no_level, {k});
        }
        if (computed_by_moment_curvature(sec.i_Section_Type)) computed.push_back(taken);
    }
    // Only the lateral solver reads the curves of one section at the levels of another.
    if (ei_only) return true;
    if (!has_input_curves) return true;
    for (const ThrustList& list : computed) {
        if (list != current) {
            Input_Error_Code("section type combination", i_Type_Input_MEI);
            return false;
        }
    }
    return true;
}

}  // namespace qorel
