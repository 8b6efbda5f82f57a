// One tolerance for a depth meeting a layer or section boundary, the same
// length in either unit system.
#include "core/depth_boundaries.hpp"

#include <cmath>

#include "core/codes.hpp"
#include "core/unit_factors.hpp"

namespace qorel {

namespace {
constexpr double kToleranceInches = 1e-6;
constexpr double kToleranceMetres = us_to_si(kToleranceInches, kMetresPerInch);  // 2.54e-8 m
}  // namespace

double boundary_tolerance() { return si_units() ? kToleranceMetres : kToleranceInches; }

bool at_boundary(double x, double boundary) { return std::fabs(x - boundary) <= boundary_tolerance(); }

bool above_boundary(double x, double boundary) { return x < boundary - boundary_tolerance(); }

bool below_boundary(double x, double boundary) { return x > boundary + boundary_tolerance(); }

bool in_interval_below_top(double x, double top, double bottom) {
    return below_boundary(x, top) && !below_boundary(x, bottom);
}

}  // namespace qorel
