// Sections described by their own bending curves (type 13): the input curves
// become the section's bending-stiffness tables. Called by the section
// analysis driver.
#pragma once

namespace qorel {

// Stores the input curves of section i_Section in the moment-curvature tables
// (table units, short curves refined), replaces the axial thrust list by the
// section's thrusts and writes the report note and plot records Line 3b to 5b.
// Raises Input Data Error No. 36 for curves that cannot give finite, ordered tables.
void Store_Input_Bending_Curves();

}  // namespace qorel
