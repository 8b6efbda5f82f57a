// Results chapter and plot records of one load case.
#pragma once

namespace qorel {

// Finishes load case c: completion flag, plot records and, for a completed
// case, the nodal results, the report chapter and the stored case results.
void Write_Load_Case_Results(int c, int iterations, bool completed);

}  // namespace qorel
