// LRFD performance tables: developed moment and shear of every combination and
// section against the factored capacities, with Pass / FAIL verdicts.
#pragma once

namespace qorel {

// One performance table with the column kinds of i_LRFD_Column (places 1..15),
// i_LRFD_Repeat blanks between columns and i_LRFD_Repeat_2-wide cells; records
// warning 400 for every FAIL written and ends with the verdict line.
void Write_LRFD_Performance();

// The combination and section with the greatest moment fraction and, when
// section 1 has a shear capacity, the greatest shear fraction.
void Write_Max_Capacity_Fractions();

// The chapter "LRFD Performance by Load Case Combination" of the summary: the
// column lists of the wide or narrow layout, the tables and the greatest fractions.
void Write_LRFD_Performance_Chapter();

}  // namespace qorel
