// What a call keeps of the sections the call before read, and what it does not.
#pragma once

namespace qorel {

// The unit system a reader records for the values it stores: that of this
// input, known once the whole file has been read (its Units line may come
// after the section).
inline constexpr int kUnitsOfThisInput = -1;

// Empties the soil layers and the pile sections, as a fresh library holds them:
// a call does not keep them, so an input without them is refused as in a fresh
// library instead of running on the data of an earlier call. The number of pile
// increments, an option, is kept.
void Clear_Unkept_Sections();

// Records the sections a later call may keep as this input gave them, with
// the unit system each was given in: at the END of the input, before the run
// converts or clears any of them, or where the reading stopped at an input
// error (what was read before it). Once per call: a second call records nothing.
void Keep_Sections_As_Read();

// Converts the kept sections that this input left out and an input in the
// other unit system gave (US customary or SI) into the unit system of this
// input, value by value as this input would read them; the record as read
// keeps the values as given. The deflection limit and the convergence
// tolerance that this input left out, and thrust levels of force kept from an
// earlier call, are converted in place. Nothing is converted in a run of
// neither system.
void convert_inherited_sections();

// The same for the pile-head load cases and distributed loads that this input
// left out (the run's copy; the record as read keeps them as given). Called
// when the whole input has been read, before the thrust levels are taken from
// the load cases.
void convert_inherited_load_cases();

// Puts the recorded sections back at the end of the call (or at the start of the
// next, when the end was not reached): a later call that leaves them out uses
// the values as read, which it converts again, not the values this run
// converted, compacted or lowered. The printing switch of the p-y curves stays
// off after a run that reached them.
void Restore_Kept_Sections();

}  // namespace qorel
