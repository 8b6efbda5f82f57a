// Two-line captions of the soil types with a p-y model, written side by side
// in report tables.
#pragma once

namespace qorel {

// Caption line 1 or 2 (19 characters) of soil type k; 19 blanks for a type
// outside 1..17. The report line stays open.
void Write_Soil_Type_Short_Name_1(int k);
void Write_Soil_Type_Short_Name_2(int k);

}  // namespace qorel
