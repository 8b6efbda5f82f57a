// The limits of soil strength and effective unit weight at which the p-y models
// choose a default value: the strength bands of the clays' default eps50 and k,
// the classes of cemented silt's default k, and the unit weight that puts a
// sand below or above the water table. Each limit is set once, in the US
// customary unit in which the input gives the value (psf, pcf), converted as
// the input is converted; the SI limit is its exact conversion (through the
// factors of core/unit_factors.hpp). A value meets a limit through the one
// comparison of core/value_limits.hpp, so that the same soil given in either
// unit system, however its values were rounded, falls on the same side.
#pragma once

#include "core/unit_factors.hpp"
#include "core/value_limits.hpp"

namespace qorel {

// A limit in the computation units of each unit system: psi | kPa for
// strengths, pci | kN/m3 for unit weights.
struct SoilLimit {
    double us;
    double si;
    constexpr double in(bool us_units) const { return us_units ? us : si; }
};

// A strength limit given in psf: psf / 144 in psi, the exact conversion in kPa.
constexpr SoilLimit strength_limit_psf(double psf) { return {psf / 144.0, us_to_si(psf, kKilopascalsPerPsf)}; }

// A unit-weight limit given in pcf: pcf / 1728 in pci, the exact conversion in
// kN/m3.
constexpr SoilLimit unit_weight_limit_pcf(double pcf) { return {pcf / 1728.0, us_to_si(pcf, kKilonewtonsPerCubicMetrePerPcf)}; }

// Soft clay's default eps50: 0.02 below 500 psf, 0.01 below 1000 psf, 0.005
// below 4000 psf, 0.004 from 4000 psf up.
inline constexpr SoilLimit kSoftClay500psf = strength_limit_psf(500.0);

// The strength bands of the stiff clays' default eps50 and k and of cemented
// silt's default k: below 1000 psf, 1000 to 2000, 2000 to 4000, 4000 psf and up.
inline constexpr SoilLimit kClay1000psf = strength_limit_psf(1000.0);
inline constexpr SoilLimit kClay2000psf = strength_limit_psf(2000.0);
inline constexpr SoilLimit kClay4000psf = strength_limit_psf(4000.0);

// The sands' default k (Sand, API Sand): the sand is below the water table
// when its average effective unit weight is at most 77.76 pcf (0.045 pci).
inline constexpr SoilLimit kSandSubmergedUnitWeight = unit_weight_limit_pcf(77.76);

// The frictional part of cemented silt's default k takes its higher values
// above 77.8829 pcf (0.04507112268518519 pci), a limit of its own, not the
// sands' one.
inline constexpr SoilLimit kSiltFrictionalUnitWeight = unit_weight_limit_pcf(77.8829);

// A subgrade modulus k given in pci: in pci, or its exact conversion in kN/m3.
constexpr double subgrade_modulus_pci(double pci, bool us_units) {
    return us_units ? pci : us_to_si(pci, kKilonewtonsPerCubicMetrePerPci);
}

// The default k (pci) of the stiff clays by strength band (below 1000 psf,
// 1000 to 2000, 2000 to 4000, 4000 psf and up), static and cyclic, for the
// stiff clay with free water, the stiff clay without free water with initial k
// and the cohesive part of cemented silt's default; in SI runs their exact
// conversions.
constexpr double clay_default_k(int band, bool cyclic, bool us_units) {
    constexpr double kStatic[4] = {250.0, 500.0, 1000.0, 2000.0};
    constexpr double kCyclic[4] = {100.0, 200.0, 400.0, 800.0};
    return subgrade_modulus_pci(cyclic ? kCyclic[band] : kStatic[band], us_units);
}

// Band 0..3 of a strength c (psi | kPa) against 1000, 2000 and 4000 psf; a
// strength on a limit belongs to the higher band.
constexpr int clay_strength_band(double c, bool us_units) {
    return below_limit(c, kClay1000psf.in(us_units))   ? 0
           : below_limit(c, kClay2000psf.in(us_units)) ? 1
           : below_limit(c, kClay4000psf.in(us_units)) ? 2
                                                        : 3;
}

// A friction angle (radians) that the sand models and cemented silt take as
// none: zero or negative, below 1e-10.
constexpr bool no_friction(double phi_radians) { return phi_radians < 1e-10; }

}  // namespace qorel
