// What a call keeps of the sections the call before read, and what it does not.
#pragma once

namespace qorel {

// Empties the soil layers and the pile sections, as a fresh library holds them:
// a call does not keep them, so an input without them is refused as in a fresh
// library instead of running on the data of an earlier call. The number of pile
// increments, an option, is kept.
void Clear_Unkept_Sections();

// Records the sections a later call may keep as this input gave them, right
// after the input is read.
void Keep_Sections_As_Read();

// Puts the recorded sections back at the end of the call (or at the start of the
// next, when the end was not reached): a later call that leaves them out uses
// the values as read, which it converts again, not the values this run
// converted, compacted or lowered. The printing switch of the p-y curves stays
// off after a run that reached them.
void Restore_Kept_Sections();

}  // namespace qorel
