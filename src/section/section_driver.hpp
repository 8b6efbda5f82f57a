// The section analysis driver: prepares one pile section for its bending
// analysis and runs the bending-stiffness path of its type. Called by the run
// driver once per section, in runs that compute bending stiffness only and in
// the section stage of lateral runs.
#pragma once

namespace qorel {

// Section i_Section: controls, section kind, unit labels, working record,
// chapter and capacities, thrust snapshot, bending-stiffness path. Failures
// travel through the status word.
void Compute_Section_Properties_And_Stiffness();

// Before the first section of a run: forgets the curve-file entries of an
// earlier run and, in lateral runs, refuses a pile whose sections given by
// their own bending curves would replace the thrust list under sections whose
// curves are computed at another list (Input Data Error No. 33). False when
// the run must end.
[[nodiscard]] bool Start_Section_Stage();

}  // namespace qorel
