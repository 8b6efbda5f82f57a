// Report chapters of the pile sections: dimensions and properties of
// reinforced concrete, steel and prestressed sections, and the positions of
// the bars used in the bending analysis.
#pragma once

#include "core/state_pile.hpp"

namespace qorel {

// Types 0 to 3.
void Write_Concrete_Section_Chapter(const PileSection& sec);

// Types 4 and 15 to 18.
void Write_Steel_Section_Chapter(const PileSection& sec);

// Types 5 to 10 (dimensions only; the strand chapters follow).
void Write_Prestressed_Section_Chapter(const PileSection& sec);

// Bars of the working section with their diameters, areas and positions,
// and the smallest clear spacing between two bars.
void Write_Rebar_Positions();

// Smallest clear spacing above 0.0001 between two bars, with the pair.
void fn_Min_Bar_Spacing(double& spacing, int& bar_a, int& bar_b);

}  // namespace qorel
