// Neutral-axis search of the sliced section at one curvature, the moment sum
// of the section parts, and the look-up in a curve table.
#pragma once

#include "core/state_bending.hpp"

namespace qorel {

// Newton iteration on the neutral-axis depth c until the section force equals
// AxialThrustSaved(t) at curvature MPhi_Curvature(p, t). RUN00016 after 1000
// iterations.
void Find_Neutral_Axis(int& t);

// Moment, stiffness and edge strains of point p of level t.
void Sum_Section_Moments(int& t);

// y at x by linear interpolation in column t of two curve tables of n points.
void fn_Interpolate_Curve(int& t, double& x, double& y, const MomentCurvatureWork::PointTable& XTable,
                          const MomentCurvatureWork::PointTable& YTable, int& n);

}  // namespace qorel
