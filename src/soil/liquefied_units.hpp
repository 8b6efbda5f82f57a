// The units of the liquefied-sand curves. Both liquefied sands (and their
// resistance in the layering correction) are worked in metres, kN/m and kN/m3,
// as their empirical fits are given: a US customary run converts its values
// exactly into these units and its results back, so the same pile gives the
// same curve in either unit system.
#pragma once

#include "core/unit_factors.hpp"

namespace qorel {

// A length of the run (in | m) in metres.
inline double liquefied_metres(double v, bool us) { return us ? us_to_si(v, kMetresPerInch) : v; }

// An effective unit weight of the run (pci | kN/m3) in kN/m3.
inline double liquefied_unit_weight(double g, bool us) { return us ? us_to_si(g, kKilonewtonsPerCubicMetrePerPci) : g; }

// A resistance of the run (lb/in | kN/m) in kN/m.
inline double liquefied_si_resistance(double p, bool us) {
    return us ? us_to_si(p, kKilonewtonsPerMetrePerPoundPerInch) : p;
}

// A resistance in kN/m in the units of the run (lb/in | kN/m).
inline double liquefied_run_resistance(double kn_per_m, bool us) {
    return us ? si_to_us(kn_per_m, kKilonewtonsPerMetrePerPoundPerInch) : kn_per_m;
}

}  // namespace qorel
