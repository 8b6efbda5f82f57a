// Concrete constants of the bending analysis: the Mander model of confined
// concrete for confined rectangular piles and drilled shafts, and the
// modulus, modulus of rupture, strain at f'c and cracking strain of the
// unconfined concrete.
#pragma once

namespace qorel {

// Confined strength, strain at that strength, curve exponent and ultimate
// strain of the confined core from the transverse steel of section i_Section;
// copies the strain-hardening data of the bars. Refuses transverse steel that
// gives no finite confined curve (Runtime Error No. 50).
void Compute_Confined_Concrete_Properties();

// Ec, fr, eps0 and eps_cr of the unconfined concrete (code 2); code 1 (steel
// sections) sets Ec = 0 only.
void Compute_Mander_Priestley_Park_Confinement(int& code);

}  // namespace qorel
