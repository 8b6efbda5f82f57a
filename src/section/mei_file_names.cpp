// Entries of the moment-curvature file-name list: entry (s - 1) N + t for level
// t of section s, the layout the front end expects. When the number of levels N
// differs between sections, (s - 1) N can fall on entries an earlier section
// already used; the base is then the highest entry used, so no file is lost.
#include "section/mei_file_names.hpp"

#include <algorithm>

#include "core/format.hpp"
#include "core/state.hpp"

namespace qorel {

void Reset_MEI_Report_Entries() { model().section_control.i_Last_MEI_Report_Entry = 0; }

int MEI_Report_Entry_Base(int s, int N) {
    return std::max((s - 1) * N, model().section_control.i_Last_MEI_Report_Entry);
}

std::string MEI_Report_File_Name(int s, int base, int t) {
    auto& m = model();
    const int entry = base + t;
    auto& last = m.section_control.i_Last_MEI_Report_Entry;
    last = std::max(last, entry);
    std::string name;
    if (entry >= 1 && entry <= m.files.i_Num_MEI_Report_Names) name = fmt::trim_right(m.files.c_MEI_Report_Name(entry));
    if (name.empty()) {
        msg().text("No moment-curvature file name in entry ").int0(entry).text(" of M_vs_EI_report_names.txt for section ")
            .int0(s).text(", thrust level ").int0(t).text(": the curve file is not written.").end_line();
    }
    return name;
}

}  // namespace qorel
