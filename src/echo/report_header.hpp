// The opening chapters of the report: banner, files used, date and time of the
// analysis and the program options (which settle a convergence tolerance of 0
// or below).
#pragma once

#include <string_view>

namespace qorel {

void Write_Report_Header();
void Write_Long_Name(std::string_view text, int length);
void Write_Date_And_Time();
void Write_Program_Options();

}  // namespace qorel
