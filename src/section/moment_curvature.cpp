// Moment-curvature analysis of concrete and steel pile sections.
//
// NOT YET BUILT: the section analysis driver maps concrete, prestressed and
// steel sections to their kind, fills the working record and calls this routine
// with the thrust list snapshot; the analysis itself (neutral-axis search over
// the slices, curves, capacities, plot records and curve files named through
// section/mei_file_names.hpp) plugs in here. Until then such a section gets no
// bending-stiffness table and the call returns without a status.
#include "section/moment_curvature.hpp"

namespace qorel {

void Compute_Moment_Curvature(int& /*mode*/) {}

}  // namespace qorel
