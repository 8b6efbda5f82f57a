// p-y curves printed at the depths the input asks for.
#pragma once

namespace qorel {

// Runs the p-y model of every layer that holds a requested depth in PRINT
// mode (report blocks, plot records Line 6, 7 and 8), then rebuilds the node
// grid the depths borrowed. False when an error has ended the run.
[[nodiscard]] bool Compute_py_Curves_At_Depths();

}  // namespace qorel
