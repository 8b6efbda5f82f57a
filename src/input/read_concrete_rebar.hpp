// Concrete, reinforcing bar and confinement data of the section being read.
#pragma once

namespace qorel {

// f'c, aggregate size, tensile strength option and concrete stress-strain curve.
void Read_Concrete_Properties();

// Longitudinal bars: none, a circle, a rectangle or bars one by one.
void Read_Rebar_Properties();

// Transverse reinforcement and strain hardening of the longitudinal bars.
void Read_Confinement_Properties();

}  // namespace qorel
