// Pile state: geometry, section property table, section records, the axial
// thrust list and the moment-curvature tables.
#pragma once

#include <string>

#include "core/table.hpp"

namespace qorel {

struct PileGeometry {
    double PileLength = 0.0;         // pile length (ft|m as read, in|m converted)
    int i_Number_of_Increments = 0;  // pile increments, 40..500
    int i_Number_of_Sections = 0;    // pile sections, 1..20
};

struct SectionPropertyTable {
    int i_Number_of_Section_Points = 0;  // rows, two per section
};

struct PileSection {
};

struct AxialThrustList {
    int i_Number_of_Thrusts = 0;                      // thrust levels, 0..100
    Table<double, 1, 100> AxialThrust{"AxialThrust"};  // thrust levels (kips or kN)
    int i_Axial_Thrust_Input_Option = 0;              // how EI-only thrusts were given
};

struct MomentCurvatureTable {
};

}  // namespace qorel
