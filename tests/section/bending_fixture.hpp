// Working sections for the bending-analysis tests, set up directly in the
// model as the section driver leaves them (US customary: kips, ksi, inches).
#pragma once

#include <cmath>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "section/bending_setup.hpp"

namespace qorel::testing {

// Fresh model, output channels in memory, one section with one thrust level.
inline void fresh_bending_model() {
    reset_model();
    report().to_memory();
    msg().to_memory();
    plot().to_memory();
    auto& m = model();
    m.units.IUNITS = static_cast<int>(UnitCode::USCustomary);
    m.counters.i_Section = 1;
    m.pile.i_Number_of_Sections = 1;
    m.options.i_Analysis_Type = 3;
    m.options.b_PrintSummaryOnly = true;
    auto& cc = m.section_control;
    cc.i_Units_Section = static_cast<int>(UnitCode::USCustomary);
    cc.LoadingAngle(1) = 0.0;
    cc.i_Num_Thrusts_Saved = 1;
    cc.AxialThrustSaved(1) = 0.0;
    m.thrusts.i_Number_of_Thrusts = 1;
    m.work.c_Sect_Unit_Force = "kips    ";
    m.work.c_Sect_Unit_Length = "in      ";
    m.work.c_Sect_Unit_Stress = "ksi     ";
    m.units.c_Unit_Moment_8 = "in-kip  ";
}

// The working section sliced and its stress-strain models set, at loading angle 0.
inline void set_up_section() {
    auto& cc = model().section_control;
    double theta = 0.0;
    Initialize_EI_Vars(theta, cc.i_Concrete_Model, cc.i_Core_Concrete_Model);
}

// Reinforced rectangular pile b x h, f'c and bar steel in ksi.
inline void rectangle_section(double b, double h, double fc, double fy = 60.0, double Es = 29000.0) {
    auto& m = model();
    auto& cc = m.section_control;
    cc.i_Section_Kind = static_cast<int>(SectionKind::i_Square_Pile);
    cc.i_Section_Shape = 1;
    cc.i_Section_Class = static_cast<int>(SectionClass::ReinforcingBars);
    cc.i_Section_Material = static_cast<int>(SectionMaterial::Concrete);
    cc.i_Concrete_Model = static_cast<int>(ConcreteModel::Concrete);
    cc.i_Core_Concrete_Model = static_cast<int>(ConcreteModel::SteelSection);
    m.sections(1).i_Section_Type = i_Type_Rectangular_Concrete;
    m.sections(1).SectionDiameter = h;
    m.work.rd_Sect_Depth = h;
    m.work.rd_Sect_Width = b;
    m.work.rd_fc = fc;
    m.work.rd_fy_Bar = fy;
    m.work.rd_Es_Bar = Es;
    m.work.NumBars = 0;
}

inline void add_bar(double x, double y, double d, double A) {
    auto& w = model().work;
    ++w.NumBars;
    w.rd_Bar_X(w.NumBars) = x;
    w.rd_Bar_Y(w.NumBars) = y;
    w.rd_Bar_Diameter(w.NumBars) = d;
    w.rd_Bar_Area(w.NumBars) = A;
}

// Drilled shaft of diameter D with n bars of area A on a circle of radius R.
inline void drilled_shaft(double D, double fc, int n, double A, double db, double R) {
    auto& m = model();
    rectangle_section(D, D, fc);
    m.section_control.i_Section_Kind = static_cast<int>(SectionKind::i_Drilled_Shaft);
    m.section_control.i_Section_Shape = 2;
    m.sections(1).i_Section_Type = i_Type_Drilled_Shaft;
    m.work.rd_Sect_Width = 0.0;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * Pi * i / n;
        add_bar(R * std::cos(a), R * std::sin(a), db, A);
    }
}

// Steel section (a pipe or an H pile), moduli and yield in ksi.
inline void steel_section(SectionKind kind, double Fy, double E) {
    auto& m = model();
    auto& cc = m.section_control;
    cc.i_Section_Kind = static_cast<int>(kind);
    cc.i_Section_Class = static_cast<int>(SectionClass::StructuralSteel);
    cc.i_Section_Material = static_cast<int>(SectionMaterial::Steel);
    cc.i_Concrete_Model = static_cast<int>(ConcreteModel::SteelSection);
    cc.i_Core_Concrete_Model = static_cast<int>(ConcreteModel::SteelSection);
    m.work.rd_Steel_E = E;
    m.work.rd_Steel_Fy = Fy;
    m.work.rd_Core_E = E;
    m.work.rd_Core_Fy = Fy;
    m.work.rd_Steel_Pile_E = E * 1000.0;
    m.work.rd_Steel_Pile_Fy = Fy * 1000.0;
}

}  // namespace qorel::testing
