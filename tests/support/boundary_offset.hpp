// Test support: a boundary depth moved off a node depth, either by a multiple
// of the boundary tolerance or by one ulp, for the tests of a node meeting a
// layer or section boundary a rounding error away.
#pragma once

#include <cmath>

#include "core/depth_boundaries.hpp"

namespace qorel::testing {

// x moved by `offset` boundary tolerances (downward when positive), or, where
// `ulp`, by one representable step in the direction of `offset`, towards the
// pile tip `L` or the head.
inline double boundary_off_node(double x, double offset, bool ulp, double L) {
    return ulp ? std::nextafter(x, offset > 0.0 ? L : 0.0) : x + offset * boundary_tolerance();
}

}  // namespace qorel::testing
