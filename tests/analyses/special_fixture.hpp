// A long elastic pile in a constant subgrade for the special analyses: no soil
// layers, so every pass keeps the starting modulus Es = 50000 lb/in2 below the
// ground surface (the pile head). EI = 1e10 lb-in2, L = 1200 in, 500 increments:
// beta = (Es / 4EI)^(1/4) = 0.033437 /in, beta L = 40.
#pragma once

#include <cmath>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "support/pile_model.hpp"

namespace qorel::testing {

constexpr double kSpecialEI = 1.0e10;
constexpr double kSpecialEs = 50000.0;
constexpr double kSpecialLength = 1200.0;
constexpr int kSpecialIncrements = 500;
inline double special_beta() { return std::pow(kSpecialEs / (4.0 * kSpecialEI), 0.25); }

inline void set_up_special_pile(int increments = kSpecialIncrements) {
    fresh_pile_model(kSpecialLength, increments);
    auto& m = model();
    m.units.IUNITS = static_cast<int>(UnitCode::USCustomary);
    m.units.c_Unit_Length = "in ";
    m.units.c_Unit_Force = "lbs";
    m.units.c_Dash = "-";
    m.options.i_Iterations_Limit = 100;
    m.options.rd_Convergence_Tolerance = 1.0e-5;
    m.options.rd_Max_Deflection_Limit = 100.0;
    m.pile.i_Number_of_Sections = 1;
    auto& t = m.section_table;
    t.i_Number_of_Section_Points = 2;
    t.XSectionDepth(1) = 0.0;
    t.XSectionDepth(2) = kSpecialLength;
    for (int r = 1; r <= 2; ++r) {
        t.SectionWidth(r) = 24.0;
        t.SectionInertia(r) = 1.0e4;
        t.SectionModulus(r) = 1.0e6;
        t.SectionArea(r) = 400.0;
    }
    auto& s = m.sections(1);
    s.i_Section_Type = 11;
    s.i_Elastic_Shape = 1;
    s.ElasticModulus = 1.0e6;
    s.InertiaTop = s.InertiaBottom = 1.0e4;
    s.WidthTop = s.WidthBottom = 24.0;
    s.SectionDepthTop = s.SectionDepthBottom = 20.0;
    s.AreaTop = s.AreaBottom = 400.0;
}

// A pushover of two evenly spaced head deflections from 0.05 to 0.1 in, head code 0.
inline void set_up_pushover_steps() {
    auto& m = model();
    m.options.b_ComputePushover = true;
    auto& p = m.pushover;
    p.i_Pushover_BC = 0;
    p.i_Pushover_Distribution = 1;
    p.i_Num_Pushover_Steps = 2;
    p.rd_Pushover_Min_Deflection = 0.05;
    p.rd_Pushover_Max_Deflection = 0.1;
}

}  // namespace qorel::testing
