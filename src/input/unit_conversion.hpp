// One-time conversion of US customary input (feet, psf, pcf) to inch-based units.
#pragma once

namespace qorel {

void Convert_USCS_Input_Units();
void Convert_SI_Input_Units();

}  // namespace qorel
