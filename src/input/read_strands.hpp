// Prestressing strands of the section being read and the built-in table of
// strand and bar types.
#pragma once

namespace qorel {

// Strands placed automatically (circle or square) or given one by one.
void Read_Strand_Properties();

// Modulus and fpu of the section from the strand type, and the diameter and
// area of strand i from the type and its 0-based size index (metres and square
// metres in SI runs). A type outside 0..5 sets nothing; a size outside the
// type's table sets only the modulus and fpu.
void Set_Strand_Type_Properties(int& i, int& type, int& size);

// Number of sizes in the table of a strand type (0 for an unknown type).
int strand_sizes_of_type(int type);

}  // namespace qorel
