// Cross-section properties of the pile at a depth.
#pragma once

namespace qorel {

// Width, moment of inertia, area, bending stiffness and second dimension at the
// depth x along the pile, into SectionPropertiesAtDepth.
void Interpolate_Section_Properties(double x);

}  // namespace qorel
