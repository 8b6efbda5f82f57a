// Warning log: non-fatal findings counted by code and summarised at the end of
// the run.
#pragma once

#include <string>

namespace qorel {

enum class WarningCode : int;  // core/codes.hpp

// Records one occurrence of a warning. Only a named code is taken: a raw
// number does not convert, so a code outside the summary's table cannot be
// recorded (a number cast to WarningCode that is not one of its values is an
// internal failure). The log keeps the code negated.
void Record_Warning(WarningCode code);

// WarningCode::IgnoredOptionLine: an OPTIONS line that is not in the vocabulary
// is ignored, as stored input files may rely on, but recorded with the line as
// read so that the warning summary quotes it.
void Record_Ignored_Option_Line(const std::string& line);

// Clears the ignored option lines quoted by the summary (set-up of every run).
void Clear_Ignored_Option_Lines();

// Writes the chapter "Summary of Warning Messages" (or the no-warning line) and
// leaves i_Num_Warnings as the number of codes with a non-zero count.
void Write_Warning_Summary();

// Clears the flags that say a warning text was already printed in a summary.
void Clear_Warning_Text_Flags();

}  // namespace qorel
