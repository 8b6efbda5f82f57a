// Where a depth meets a boundary of the soil profile or of the pile sections,
// or the pile tip: one rule, one comparison and one tolerance for every stage
// that asks whether a node lies on a layer boundary (its layer, its strength,
// the checks skipped there), on a section boundary (its section, its
// properties) or at the tip (the tip rule of the strength). A depth
// within the tolerance of a boundary lies on it, so the answer does not turn
// on which way the conversion of an input depth to inches or metres rounded.
// The comparisons are asked for every node in every pass of the solution, so
// they are defined here, where the compiler puts them in line.
#pragma once

#include <cmath>

#include "core/codes.hpp"
#include "core/node_depths.hpp"
#include "core/unit_factors.hpp"

namespace qorel {

namespace boundary_detail {
inline constexpr double kToleranceInches = 1e-6;
inline constexpr double kToleranceMetres = us_to_si(kToleranceInches, kMetresPerInch);  // 2.54e-8 m
inline constexpr double kToleranceFeet = kToleranceInches / 12.0;                         // the same in ft
}  // namespace boundary_detail

// The tolerance in the length unit of the run: 1e-6 in in US customary runs
// and its exact conversion, 2.54e-8 m, in SI runs (1e-6 in runs of generic
// units). The same length in both systems, so a pile given in either gives
// the same answer.
inline double boundary_tolerance() {
    return si_units() ? boundary_detail::kToleranceMetres : boundary_detail::kToleranceInches;
}

// |x - boundary| <= tolerance: the depth lies on the boundary.
inline bool at_boundary(double x, double boundary) { return std::fabs(x - boundary) <= boundary_tolerance(); }

// x < boundary - tolerance: the depth lies above the boundary, clear of it.
inline bool above_boundary(double x, double boundary) { return x < boundary - boundary_tolerance(); }

// x > boundary + tolerance: the depth lies below the boundary, clear of it.
inline bool below_boundary(double x, double boundary) { return x > boundary + boundary_tolerance(); }

// top < x <= bottom with both ends under the rule above: a depth in the
// interval that ends at `bottom`, a depth on `top` belonging to the interval
// above. A node on the boundary of two pile sections goes with the upper one.
inline bool in_interval_below_top(double x, double top, double bottom) {
    return below_boundary(x, top) && !below_boundary(x, bottom);
}

// The pile tip is a boundary like the others, at its vertical depth L cos(batter)
// below the pile head: every depth compared with the tip is a vertical depth,
// whatever the batter.
inline bool at_pile_tip(double X) { return at_boundary(X, pile_tip_vertical_depth()); }
inline bool above_pile_tip(double X) { return above_boundary(X, pile_tip_vertical_depth()); }

// The depths as read, before the conversion of US customary input from feet
// to inches (the input echo and its checks): the same tolerance, 1e-6 in, in
// the unit of the input, so a check of the echo and the stage after it agree.
inline double boundary_tolerance_as_read() {
    return us_customary_units() ? boundary_detail::kToleranceFeet : boundary_tolerance();
}

// x > boundary + tolerance, both as read: the depth lies below the boundary.
inline bool below_boundary_as_read(double x, double boundary) { return x > boundary + boundary_tolerance_as_read(); }

}  // namespace qorel
