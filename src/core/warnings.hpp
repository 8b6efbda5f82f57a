// Warning log: non-fatal findings counted by code and summarised at the end of
// the run.
#pragma once

namespace qorel {

// Records one occurrence of a warning; code is the negated warning number.
void Record_Warning(int code);

// Writes the chapter "Summary of Warning Messages" (or the no-warning line) and
// leaves i_Num_Warnings as the number of codes with a non-zero count.
void Write_Warning_Summary();

// Clears the flags that say a warning text was already printed in a summary.
void Clear_Warning_Text_Flags();

}  // namespace qorel
