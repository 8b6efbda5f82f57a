// Line forms of the input echo: the label-and-value line (label from column 1,
// "= " at column 56, the value in 12 characters, the unit part) and its
// relatives, the unit texts of the echo, and the conversion of a real count to
// the integer that is printed.
#pragma once

#include <string>
#include <string_view>

namespace qorel {

constexpr int kEchoValueColumn = 56;  // where "= " stands on every echo line

// The label and the tab to column 56; the line stays open.
void Write_Echo_Label(std::string_view label);

// Label, "= ", the value by Write_Real_Auto_Format in 12 characters, then a
// blank and the unit text (nothing when the unit text is empty); ends the line.
void Write_Echo_Value_Line(std::string_view label, double value, std::string_view unit);

// Label and a fixed text that begins with "=" at column 56; ends the line.
void Write_Echo_Text_Line(std::string_view label, std::string_view text);

// Label, "= " and a stored 256-character text at its full width; ends the line.
void Write_Echo_Name_Line(std::string_view label, std::string_view name);

// Label, "= " and an integer right-aligned in `width` columns; ends the line.
void Write_Echo_Count_Line(std::string_view label, long long count, int width = 12);

// A unit label without its trailing blanks.
std::string trimmed(std::string_view unit);

// The echo's composite unit texts (trimmed labels, no blank inside).
std::string unit_area();               // sq. in | sq. m
std::string unit_inertia();            // in^4 | m^4
std::string unit_bending_stiffness();  // lbs-in^2 | kN-m^2

// A real count (the number of cycles) truncated towards zero for printing;
// not-a-number gives 0 and values beyond the integer range saturate.
long long truncated_count(double x);

// k limited to 0..hi: the bound of an echo loop over a table of hi slots.
int bounded(long long k, int hi);

}  // namespace qorel
