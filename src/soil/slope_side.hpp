// Which way a pile moves on sloping ground, for every p-y model that corrects
// its resistance for the effective slope (ground slope minus batter): downhill
// when the deflection has the sign of the effective slope, uphill when it has
// the other sign. A deflection or an effective slope within a small band about
// zero is on neither side, and the curve takes its level-ground value there: a
// node at rest (as every node stands when a case starts) is not pushed either
// way. The rule treats the two signs alike, so a pile pushed the other way on
// the mirrored slope takes the mirrored side at every node and in every pass,
// and the mirrored problem gives the mirrored answer.
#pragma once

namespace qorel {

// The band about zero within which a deflection (in | m) or an effective slope
// (radians) lies on neither side.
inline constexpr double kSlopeSideBand = 1e-20;

// The side of a value: +1 above the band, -1 below it, 0 within it.
constexpr int slope_sign(double v) { return v > kSlopeSideBand ? 1 : v < -kSlopeSideBand ? -1 : 0; }

// The effective slope t lies outside the band: the ground slopes.
constexpr bool on_sloping_ground(double t) { return slope_sign(t) != 0; }

enum class SlopeSide {
    Level,     // at rest, or on level effective slope: the level-ground value
    Downhill,  // deflection with the effective slope: the soil in front falls away
    Uphill,    // deflection against it: the soil in front rises
};

// The side of a point with the direction value s (its deflection, or its
// deflection relative to the soil movement) on the effective slope t.
constexpr SlopeSide slope_side(double s, double t) {
    const int d = slope_sign(s) * slope_sign(t);
    return d > 0 ? SlopeSide::Downhill : d < 0 ? SlopeSide::Uphill : SlopeSide::Level;
}

}  // namespace qorel
