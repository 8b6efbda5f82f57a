// The report's line writers: chapter headings, the magnitude-dependent real
// field, integers, unit labels and centred labels. All write to the report.
#pragma once

#include <string_view>

namespace qorel {

void Write_Centered_Heading(std::string_view title);              // the whole text, trailing blanks counted
void Write_Centered_Heading(std::string_view title, int length);  // title cut or blank-padded to length
void Write_Real_Auto_Format(double x, int w);
void Write_Integer(long long i, int w);
void End_Report_Line();
void Write_Text_End_Line(std::string_view text);
void Write_Text_End_Line(std::string_view text, int length);      // text cut or blank-padded to length
void Write_Unit_Label(std::string_view text);
void Write_Unit_Label(std::string_view text, int length);
void Write_Text_10(std::string_view text);
void Write_Centered_Label(std::string_view text10, int n);
void Write_Blanks(int n);

// Heading texts of one column of a report table: two heading rows, and the
// unit row by unit system.
struct ColumnHeading {
    const char* line1;
    const char* line2;
    const char* us;
    const char* si;
};

// Row `row` (1..4) of a column heading in `width` characters: the two heading
// rows and the unit row (US customary when `us`) centred, row 4 dashes.
void Write_Column_Heading(const ColumnHeading& c, int row, bool us, int width);

}  // namespace qorel
