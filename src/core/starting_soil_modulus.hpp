// The soil modulus every nonlinear solution starts from at the nodes below the
// ground surface (the load cases and the special analyses alike), and that the
// nodes of a layer without a p-y model keep: 50000 lb/in per in (lb/in2) in US
// customary runs and its exact conversion, 344,737.86 kN/m per m (kN/m2), in
// SI runs, so that the same pile starts from the same springs, takes the same
// iterations and stops at the same point in either unit system (50000 in runs
// of generic units).
#pragma once

#include "core/codes.hpp"
#include "core/unit_factors.hpp"

namespace qorel {

namespace starting_modulus_detail {
inline constexpr double kStartingModulusUS = 50000.0;  // lb/in2
// kN/m2 per lb/in2 is kPa per psi
inline constexpr double kStartingModulusSI = us_to_si(kStartingModulusUS, kKilopascalsPerPsi);
}  // namespace starting_modulus_detail

// The starting soil modulus in the force per length per length of the run.
inline double starting_soil_modulus() {
    return si_units() ? starting_modulus_detail::kStartingModulusSI : starting_modulus_detail::kStartingModulusUS;
}

}  // namespace qorel
