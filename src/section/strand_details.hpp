// Strands of a prestressed pile section loaded into the working section, and
// the report chapters "Prestressing Strand Details:" and "Prestressing Strand
// Geometry:".
#pragma once

namespace qorel {

// Prestressing force and loss, cover, strand modulus and fpu, steel class by
// strand type, and the strand table of section i_Section.
void Write_Prestressing_Strand_Details();

}  // namespace qorel
