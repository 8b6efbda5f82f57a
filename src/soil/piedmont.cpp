// Piedmont residual soil p-y curves: straight to 0.001 b with the slope Esi b,
// logarithmic to 0.0375 b, then constant.
#include "soil/piedmont.hpp"

#include <cmath>

#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/py_table_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "core/unit_factors.hpp"
#include "core/warnings.hpp"
#include "soil/one_direction_block.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

double piedmont_Esi(int type, double v, bool us) {
    // Esi (pci) from the test value in US customary units: N (blows/ft, the
    // same count per 0.3 m), qc and the moduli in psi; in SI runs the test
    // value is taken in psi and Esi given in its exact conversion to kN/m3
    const auto in_psi = [us](double stress) { return us ? stress : si_to_us(stress, kKilopascalsPerPsi); };
    double Esi_pci = 0.0;
    switch (static_cast<FieldTestType>(type)) {
        case FieldTestType::SptN: Esi_pci = 22.0 * v; break;
        case FieldTestType::ConeTip: Esi_pci = 0.813581360593824 * in_psi(v); break;
        case FieldTestType::Dilatometer: Esi_pci = 0.076 * in_psi(v); break;
        case FieldTestType::Pressuremeter: Esi_pci = 0.235 * in_psi(v); break;
        default: return 0.0;  // any other number of the input: no modulus
    }
    return us ? Esi_pci : us_to_si(Esi_pci, kKilonewtonsPerCubicMetrePerPci);
}

PiedmontCurve piedmont_curve(double Esi, double b) {
    PiedmontCurve c;
    c.Esi = Esi;
    c.b = b;
    c.y1 = 0.001 * b;
    c.yu = 0.0375 * b;
    c.pu = 0.00811202840151955 * b * b * Esi;
    return c;
}

double PiedmontCurve::operator()(double y) const {
    if (y < y1) return Esi * b * y;
    // p = Esi b y (1 - 0.21624703162973105 ln(1000 y / b))
    if (y < yu) return Esi * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b));
    return pu;
}

void PiedmontCurve::points(PyCurvePoints& y) const {
    const double dy = (yu - y1) / 14.0;
    y(1) = 0.0;
    y(2) = y1;
    for (int k = 3; k <= 15; ++k) y(k) = y1 + (k - 2) * dy;
    y(16) = yu;
    y(17) = 1.05 * yu;
}


namespace {

// SOLVE mode: the secant modulus of the curve at the point's deflection; the
// initial modulus at rest. The curve is kept at the node between the passes
// of a case.
void store_modulus(const PyPoint& pt, const PiedmontCurve& c) {
    const double y = std::fabs(pt.yr) / pt.ym;
    model().nodes.EsAtNode(pt.node) = y >= 1e-14 ? pt.pm / pt.ym * c(y) / y : c.Esi * pt.b / pt.ym;
}

}  // namespace

void Compute_py_Piedmont(int& layer) {
    auto& m = model();
    const auto& s = m.profile;
    const bool us = us_customary_units();
    const int type = s.i_FieldTestType(2 * layer - 1);
    const Table<double, 1, 80>* column = type == code_of(FieldTestType::SptN)          ? &s.SPT_N
                                         : type == code_of(FieldTestType::ConeTip)       ? &s.ConeTip_qc
                                         : type == code_of(FieldTestType::Dilatometer)   ? &s.DMT_Modulus
                                         : type == code_of(FieldTestType::Pressuremeter) ? &s.PMT_Modulus
                                                                                          : nullptr;
    py_for_each_point(layer, true, [&](PyPoint& pt) {
        PiedmontCurve kept;
        if (py_find_kept(pt, kept)) {
            store_modulus(pt, kept);
            return true;
        }
        if (!py_width(pt)) return false;
        if (!py_multipliers(pt)) return false;
        double v = 0.0;
        if (column) {
            const double zt = s.XSoilProfile(2 * layer - 1), zb = s.XSoilProfile(2 * layer);
            const double vt = (*column)(2 * layer - 1), vb = (*column)(2 * layer);
            v = vt + (pt.X - zt) * (vb - vt) / (zb - zt);
        }
        const PiedmontCurve c = piedmont_curve(piedmont_Esi(type, v, us), pt.b);
        if (pt.print) {
            static const char* const names[4] = {"Standard Penetration Test", "Cone Penetration Test", "Dilatometer Test",
                                                 "Pressuremeter Test"};
            static const char* const labels[4] = {"SPT  N60-value", "CPT qc", "DMT Edmt", "DMT Epmt"};
            py_title("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
            py_one_direction_lines(pt, 10);
            if (column) {
                report().text("Type of Field Test").col(56).text("= ").text(names[type - 1]).end_line();
                const char* unit = type == code_of(FieldTestType::SptN) ? (us ? " blows/ft" : " blows/0.3 m") : (us ? " psi" : " kPa");
                report().text(labels[type - 1]).col(56).text("= ").fixed(v, 12, 3).blank(1).text(unit).end_line();
            }
            const auto& u = m.units;
            py_value_line("Initial p-y Modulus from Field Tests", c.Esi, 12, 3,
                          fmt::trim_right(u.c_Unit_Stress) + "/" + fmt::trim_right(u.c_Unit_Length));
            py_value_line("p-multiplier", pt.pm, 12, 5);
            py_value_line("y-multiplier", pt.ym, 12, 5);
            PyCurvePoints yk;
            c.points(yk);
            py_one_direction_rows(pt, yk, c,
                                  us ? "Piedmont residual p-y curve depth (in), no. p-y points on curve no. "
                                     : "Piedmont residual p-y curve depth (m), no. p-y points on curve no. ",
                                  us ? "): y(in), p(lb/in), for Piedmont residual soil"
                                     : "): y(m),  p(kN/m),  for Piedmont residual soil");
            return true;
        }
        py_keep(pt, c);
        store_modulus(pt, c);
        return true;
    });
}

}  // namespace qorel
