// p-y curves printed at the depths the input asks for.
#pragma once

namespace qorel {

// Accepts the requested depths (as read, before the unit conversion) that lie
// between the ground surface and the pile tip; the first one outside ends the
// run with Input Data Error No. 29 (above the ground) or No. 30 (below the
// tip). Printing stays on only when a depth was accepted.
void Check_py_Output_Depths();

// Runs the p-y model of every layer that holds a requested depth in PRINT
// mode (report blocks, plot records Line 6, 7 and 8), then rebuilds the node
// grid the depths borrowed.
void Compute_py_Curves_At_Depths();

}  // namespace qorel
