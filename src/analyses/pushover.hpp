// Pushover analysis: the pile head driven to a series of lateral deflections.
#pragma once

namespace qorel {

// Pile-head deflection of step k of n: logarithmic (distribution 0),
// arithmetic (1) or the user's list (2); a single step is the minimum.
double fn_Pushover_Deflection(int k, int n);

// Solves every pushover step with a pinned head, a fixed head or both, keeps
// the head response and the largest moment and shear, and writes the results.
void Pushover_Analysis();

// Chapter "Results of Push-over Analysis" and plot records "Line 16" and "Line 17".
void Write_Pushover_Results();

}  // namespace qorel
