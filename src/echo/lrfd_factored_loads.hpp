// LRFD factored pile-head loads and the axial thrust levels of the combinations,
// with the LRFD chapters of the input echo.
#pragma once

namespace qorel {

// Totals the load groups by load type, factors them per combination, rotates
// shear and axial force for pile batter, builds the sorted distinct P/phi levels
// that replace the axial thrust list, and writes the LRFD input chapters.
// Called once by the input echo of an LRFD run, before the unit conversion.
void Echo_LRFD_Loads();

}  // namespace qorel
