// The one rule by which a soil value meets a limit: within one part in a
// million of the limit the value lies on it and takes the side of the limit
// itself. The tolerance is wide enough that the SI value of every limit that
// is a conversion of a US customary one, written to seven significant digits,
// reads as the limit, and narrow enough that a value 2e-6 off does not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/unit_factors.hpp"
#include "core/value_limits.hpp"
#include "soil/soil_limits.hpp"

namespace qorel {
namespace {

// `v` rounded correctly to seven significant digits, as a decimal input.
double seven_digits(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", v);
    return std::strtod(text, nullptr);
}

TEST(ValueLimits, AnSILimitWrittenToSevenDigitsReadsAsTheLimit) {
    struct Case {
        const char* name;
        double us;     // the limit in the US customary unit of the input
        UnitRatio to_si;
        double si;     // the SI limit the engine holds
    };
    const Case cases[] = {
        // the limits of the defaults, exact conversions
        {"500 psf", 500.0, kKilopascalsPerPsf, kSoftClay500psf.si},
        {"1000 psf", 1000.0, kKilopascalsPerPsf, kClay1000psf.si},
        {"2000 psf", 2000.0, kKilopascalsPerPsf, kClay2000psf.si},
        {"4000 psf", 4000.0, kKilopascalsPerPsf, kClay4000psf.si},
        {"77.76 pcf", 77.76, kKilonewtonsPerCubicMetrePerPcf, kSandSubmergedUnitWeight.si},
        {"77.8829 pcf", 77.8829, kKilonewtonsPerCubicMetrePerPcf, kSiltFrictionalUnitWeight.si},
        // warning bounds whose SI value is the conversion to eight digits or more
        {"1250 psf, soft clay", 1250.0, kKilopascalsPerPsf, 59.850323725416665},
        {"500 psf, StfClyBW", 500.0, kKilopascalsPerPsf, 23.940129},
        {"8000 psf, StfClyBW", 8000.0, kKilopascalsPerPsf, 383.04206667},
        {"6 m in ft, liquefied sand", 6.0, {kMetresPerFoot.denominator, kMetresPerFoot.numerator}, 6.0 / 0.3048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double exact = us_to_si(c.us, c.to_si);
        const double written = seven_digits(exact);
        // a correctly rounded seven-digit value is at most 5e-7 of itself off
        EXPECT_LE(std::fabs(written - exact), 5e-7 * std::fabs(written));
        EXPECT_TRUE(on_limit(written, c.si)) << written << " against " << c.si;
        EXPECT_FALSE(below_limit(written, c.si));
        EXPECT_FALSE(above_limit(written, c.si));
        EXPECT_FALSE(on_limit(c.si * (1.0 + 2e-6), c.si));
        EXPECT_FALSE(on_limit(c.si * (1.0 - 2e-6), c.si));
    }
}

TEST(ValueLimits, AValueOnALimitTakesTheSideOfTheLimit) {
    // 0.045 pci against 77.76 pcf / 1728 = 0.045000000000000005 pci: on it
    const double L = 77.76 / 1728.0;
    struct Case {
        double v;
        bool below, on, above;
    };
    const Case cases[] = {
        {L * (1.0 - 2e-6), true, false, false}, {0.045, false, true, false},       {L, false, true, false},
        {L * (1.0 + 9e-7), false, true, false}, {L * (1.0 + 2e-6), false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(below_limit(c.v, L), c.below);
        EXPECT_EQ(on_limit(c.v, L), c.on);
        EXPECT_EQ(above_limit(c.v, L), c.above);
        EXPECT_EQ(at_or_below_limit(c.v, L), !c.above);
        EXPECT_EQ(at_or_above_limit(c.v, L), !c.below);
    }
    // a value that is not a number lies on no side
    EXPECT_FALSE(at_or_below_limit(std::nan(""), L));
    EXPECT_FALSE(at_or_above_limit(std::nan(""), L));
    // a strength on a band limit takes the band above it in both systems
    EXPECT_EQ(clay_strength_band(1000.0 / 144.0 * (1.0 - 9e-7), true), 1);
    EXPECT_EQ(clay_strength_band(kClay1000psf.si * (1.0 - 9e-7), false), 1);
    EXPECT_EQ(clay_strength_band(kClay1000psf.si * (1.0 - 2e-6), false), 0);
}

}  // namespace
}  // namespace qorel
