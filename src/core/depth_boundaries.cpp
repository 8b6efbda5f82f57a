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

double Boundary_Tolerance() { return si_units() ? kToleranceMetres : kToleranceInches; }

bool fn_At_Boundary(double x, double boundary) { return std::fabs(x - boundary) <= Boundary_Tolerance(); }

bool fn_Above_Boundary(double x, double boundary) { return x < boundary - Boundary_Tolerance(); }

bool fn_Below_Boundary(double x, double boundary) { return x > boundary + Boundary_Tolerance(); }

bool fn_In_Interval_Below_Top(double x, double top, double bottom) {
    return fn_Below_Boundary(x, top) && !fn_Below_Boundary(x, bottom);
}

}  // namespace qorel
