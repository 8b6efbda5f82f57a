// Where a soil value meets a limit: one rule, one comparison and one relative
// tolerance for every limit at which a p-y model picks a branch (the strength
// bands of the clays' default eps50 and k, the classes of cemented silt's
// default k, the water table of the sands' default k) and for every bound of a
// range outside which a warning is recorded (strengths, modulus ratios, unit
// weights, friction angles, depths, k_rm). A value within one part in a
// million of a limit lies on it and takes the side the limit itself belongs
// to, so that the branch does not turn on how the value was rounded: a value
// converted from the other unit system, the mean of two converted strengths,
// the ratio of two converted moduli, or an SI input written to seven
// significant digits from the US value of the limit (a rounding of at most
// 5e-7 of the value) all read as the limit.
//
// The comparisons are called at every node in every pass: they are constexpr
// and defined here, so each compiles to two or three instructions in place.
#pragma once

namespace qorel {

// The relative tolerance of every limit: one part in a million.
inline constexpr double kLimitTolerance = 1e-6;

// The band about a limit within which a value lies on it: 1e-6 |limit|.
constexpr double limit_margin(double limit) { return kLimitTolerance * (limit < 0.0 ? -limit : limit); }

// |v - limit| <= 1e-6 |limit|: the value lies on the limit.
constexpr bool on_limit(double v, double limit) {
    const double d = v - limit;
    return (d < 0.0 ? -d : d) <= limit_margin(limit);
}

// The value lies below the limit, clear of it ("c < 1000 psf" with the limit
// in the band above).
constexpr bool below_limit(double v, double limit) { return v < limit - limit_margin(limit); }

// The value lies above the limit, clear of it ("Ei / qu > 350" with 350 itself
// inside the range).
constexpr bool above_limit(double v, double limit) { return v > limit + limit_margin(limit); }

// The value lies on the limit or below it ("at most 77.76 pcf").
constexpr bool at_or_below_limit(double v, double limit) { return v <= limit + limit_margin(limit); }

// The value lies on the limit or above it ("from 1000 psf up").
constexpr bool at_or_above_limit(double v, double limit) { return v >= limit - limit_margin(limit); }

// The value lies outside the range low to high, clear of both bounds (a value
// on a bound lies inside the range).
constexpr bool outside_range(double v, double low, double high) { return below_limit(v, low) || above_limit(v, high); }

}  // namespace qorel
