// Test support: the values of an input file written in either unit system from
// one set of US customary values, each converted exactly (1 ft = 0.3048 m,
// 1 in = 25.4 mm, 1 lbf = 4.4482216152605 N), and written with every digit a
// double needs, so that an SI input reads the double nearest the converted
// value.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/unit_factors.hpp"

namespace qorel::testing {

// How a value given in US customary units is written in an SI input.
enum class InputUnit {
    Ft,     // length along the pile or depth: ft -> m
    In,     // deflection or tolerance: in -> m
    Dim,    // section dimension: in -> mm
    Area,   // in2 -> mm2
    Inertia,  // in4 -> mm4
    Pcf,    // unit weight: pcf -> kN/m3
    Psf,    // soil strength: psf -> kPa
    Psi,    // rock strength, modulus: psi -> kPa
    Pci,    // subgrade modulus: pci -> kN/m3
    Lb,     // force: lb -> kN
    InLb,   // moment, rotational stiffness: in-lb -> kN-m
    LbIn,   // resistance of a p-y curve: lb/in -> kN/m
    Plain,  // dimensionless, counts and codes
};

inline double input_value(InputUnit u, double v, bool si) {
    if (!si) return v;
    const double mm = us_to_si(1.0, kMillimetresPerInch);
    switch (u) {
        case InputUnit::Ft: return us_to_si(v, kMetresPerFoot);
        case InputUnit::In: return us_to_si(v, kMetresPerInch);
        case InputUnit::Dim: return us_to_si(v, kMillimetresPerInch);
        case InputUnit::Area: return v * mm * mm;
        case InputUnit::Inertia: return v * mm * mm * mm * mm;
        case InputUnit::Pcf: return us_to_si(v, kKilonewtonsPerCubicMetrePerPcf);
        case InputUnit::Psf: return us_to_si(v, kKilopascalsPerPsf);
        case InputUnit::Psi: return us_to_si(v, kKilopascalsPerPsi);
        case InputUnit::Pci: return us_to_si(v, kKilonewtonsPerCubicMetrePerPci);
        case InputUnit::Lb: return us_to_si(v, kKilonewtonsPerPound);
        case InputUnit::InLb: return us_to_si(v, kKilonewtonMetresPerInchPound);
        case InputUnit::LbIn: return us_to_si(v, kKilonewtonsPerMetrePerPoundPerInch);
        case InputUnit::Plain: return v;
    }
    return v;
}

// A number as the input file writes it: every digit the double needs.
inline std::string input_number(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// The value written for an input in US customary (si false) or SI units.
inline std::string input_text(InputUnit u, double v, bool si) { return input_number(input_value(u, v, si)); }

// One input line of values, separated by commas.
struct InputValue {
    InputUnit unit;
    double value;
};
inline std::string input_line(const std::vector<InputValue>& values, bool si) {
    std::string s;
    for (std::size_t i = 0; i < values.size(); ++i)
        s += (i ? ", " : "") + input_text(values[i].unit, values[i].value, si);
    return s + "\n";
}

// The section of the depths of printed p-y curves, numbered from 1, each depth
// given in ft; empty when there is none.
inline std::string printed_depths_section(const std::vector<double>& depths_ft, bool si) {
    if (depths_ft.empty()) return "";
    std::string s = "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(depths_ft.size()) + "\n";
    for (std::size_t i = 0; i < depths_ft.size(); ++i)
        s += std::to_string(i + 1) + ", " + input_text(InputUnit::Ft, depths_ft[i], si) + "\n";
    return s;
}

}  // namespace qorel::testing
