// Names of the moment-curvature files: one file per section and thrust level,
// named by an entry of the list read from M_vs_EI_report_names.txt.
#pragma once

#include <string>

namespace qorel {

// Forgets the entries used by an earlier run; called before the first section.
void Reset_MEI_Report_Entries();

// First entry of section s with N thrust levels, less one: (s - 1) N, raised to
// the highest entry already used in this run when the number of levels differs
// between sections, so that no earlier section's file is overwritten.
int MEI_Report_Entry_Base(int s, int N);

// The file name of level t of section s (entry base + t, trailing blanks
// removed), marking the entry as used. A missing or blank entry gives "" and
// one line in the runtime message file: the curve file is not written.
std::string MEI_Report_File_Name(int s, int base, int t);

}  // namespace qorel
