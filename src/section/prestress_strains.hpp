// Initial strains of a prestressed pile section from its effective prestress,
// with the cracking load, the PCI-type axial capacities and moment estimate,
// and the report chapter "Computation of Loss of Prestress:".
#pragma once

namespace qorel {

// Concrete and strand strains after losses, cracking load and capacities;
// the chapter is written once per section. Runtime Errors 14 and 15 when the
// net concrete or strand area is not above zero.
void Calc_Bending_Strains_Due_To_Prestressing();

}  // namespace qorel
