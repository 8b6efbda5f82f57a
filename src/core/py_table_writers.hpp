// Report writers shared by the soil models and the soil layering chapter: the
// two caption pieces of a soil type name and the two-column p-y table.
#pragma once

namespace qorel {

// Caption line 1 or 2 (19 characters) of soil type k, a type with a p-y model;
// the line stays open. Any other type number writes 19 blanks.
void Write_Soil_Type_Short_Name_1(int k);
void Write_Soil_Type_Short_Name_2(int k);

// A blank line, the column heads of the unit system (none for other codes) and
// the rule under them.
void Write_PY_Table_Header(int units);

// One complete table row: 2 blanks, y in 12 characters, 6 blanks, p in 12.
void Write_PY_Table_Row(double y, double p);

}  // namespace qorel
