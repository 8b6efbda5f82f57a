// The special analyses after the load cases: pile-head stiffness matrix,
// pushover and buckling, in the order of the run.
#pragma once

namespace qorel {

// Stiffness stage (load case 1 saved and restored around it), pushover and
// buckling when their options are set, else the zero plot records "Line 16" and
// "Line 18". No status test between them: a stage after an error returns at its
// first status test.
void Run_Special_Analyses();

}  // namespace qorel
