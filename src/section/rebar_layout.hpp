// Bar layouts given by counts turned into bar coordinates: bundles on a circle
// inside a round section, or bundles on the perimeter of a rectangle inside a
// rectangular section. Called by the rebar and strand readers and again by the
// section analysis for drilled shafts.
#pragma once

#include "core/table.hpp"

namespace qorel {

constexpr int kMaxBars = 300;  // bars (or strands) of one section
using BarTable = Table<double, 1, kMaxBars>;

// Checks a circular layout and places n bundles of m bars on the circle of
// radius (D - db)/2 - c about the section centre. Runtime errors 39 and 40
// return with placed false and X, Y untouched; 41 to 44 store their status and
// the bars are still placed. A bar diameter above 100 in magnitude becomes 0
// in the caller's variable.
void Check_Rebar_Circle(BarTable& X, BarTable& Y, double& D, double& c, double& db, int& n, int& m, bool& placed);

// Checks a rectangular layout and places bundles of m bars on the perimeter of
// the nx-by-ny grid of bundle positions inside the b (along x) by d (along y)
// section. The bundle count nb must equal the number of perimeter positions.
void Check_Rebar_Rectangle(BarTable& X, BarTable& Y, double& b, double& d, double& c, double& db, int& nb, int& nx,
                           int& ny, int& m, bool& placed);

}  // namespace qorel
