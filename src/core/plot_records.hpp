// The fixed plot records that mark a stage of the run, or that a stage writes
// in its zero form when it does not run.
#pragma once

namespace qorel {

// "Line 1" (analysis type, unit system, stiffness-matrix flag) and "Line 2"
// (number of pile sections).
void Write_Plot_Line_1();
void Write_Plot_Line_2();

// Zero forms: no printed p-y curve (Line 6), no pile-length study for a load
// case (Line 11), no pushover (Line 16), no buckling analysis (Line 18).
void Write_Plot_Line_6_Zero();
void Write_Plot_Line_11_Zero(int load_case, bool lrfd);
void Write_Plot_Line_16_Zero();
void Write_Plot_Line_18_Zero();

}  // namespace qorel
