// The exact relations between the US customary units of the input and the SI
// units: 1 ft = 0.3048 m, 1 in = 25.4 mm and 1 lbf = 4.4482216152605 N (the
// international pound of 0.45359237 kg under standard gravity 9.80665 m/s2).
// Each factor is held as a ratio of two integers that doubles represent
// exactly, so a conversion multiplies by the numerator and divides by the
// denominator: where that product is exact (a value of few significant
// digits), the result is the double nearest the exact converted value, the
// number an input written in the other system reads.
#pragma once

namespace qorel {

// SI value = US value x numerator / denominator.
struct UnitRatio {
    double numerator;
    double denominator;
};

inline constexpr UnitRatio kMetresPerFoot{3048.0, 10000.0};
inline constexpr UnitRatio kMetresPerInch{254.0, 10000.0};
inline constexpr UnitRatio kMillimetresPerInch{254.0, 10.0};
inline constexpr UnitRatio kKilonewtonsPerPound{44482216152605.0, 1e16};
inline constexpr UnitRatio kKilonewtonsPerKip{44482216152605.0, 1e13};
// kN-m per in-lb: 0.0044482216152605 x 0.0254 = 1.129848290276167e-4 exactly.
inline constexpr UnitRatio kKilonewtonMetresPerInchPound{1129848290276167.0, 1e19};
// kN/m per lb/in: 0.0044482216152605 / 0.0254.
inline constexpr UnitRatio kKilonewtonsPerMetrePerPoundPerInch{44482216152605.0, 254e12};
// kPa per psf: 0.0044482216152605 / 0.3048^2 (0.09290304 m2).
inline constexpr UnitRatio kKilopascalsPerPsf{44482216152605.0, 929030400000000.0};
// kPa per psi: 0.0044482216152605 / 0.0254^2 (0.00064516 m2).
inline constexpr UnitRatio kKilopascalsPerPsi{44482216152605.0, 6451600000000.0};
// kN/m3 per pcf: 0.0044482216152605 / 0.3048^3 (0.028316846592 m3).
inline constexpr UnitRatio kKilonewtonsPerCubicMetrePerPcf{44482216152605.0, 283168465920000.0};
// kN/m3 per pci (lb/in3): 0.0044482216152605 / 0.0254^3 (0.000016387064 m3).
inline constexpr UnitRatio kKilonewtonsPerCubicMetrePerPci{44482216152605.0, 163870640000.0};

inline constexpr double us_to_si(double v, UnitRatio r) { return v * r.numerator / r.denominator; }
inline constexpr double si_to_us(double v, UnitRatio r) { return v * r.denominator / r.numerator; }

}  // namespace qorel
