// Force and moment balance of a solved load case, segment by segment.
#pragma once

namespace qorel {

// Imbalances of the segment ending at position i (a node, or n + 1 past the
// tip); keeps the largest in EquilibriumCheck.
void Verify_Force_Moment_Balance(int i, int mode);

}  // namespace qorel
