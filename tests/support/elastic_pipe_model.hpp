// Test support: a fresh model holding the 24-in steel pipe pile (0.5-in wall,
// EI = 29e6 x 2549.3 lb-in2), 40 ft long in 40 increments, or its SI
// counterpart (610 mm, 12.5 mm wall, 12 m), head at the ground, no soil layers
// (the starting modulus of 50000 below the ground), channels in memory. The
// caller gives the load cases.
#pragma once

namespace qorel::testing {

void elastic_pipe_model(int units, bool narrow = false);

}  // namespace qorel::testing
