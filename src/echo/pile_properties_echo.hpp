// Echo chapter "Pile Structural Properties and Geometry": pile summary, the
// table of p-y diameters against depth, one block per pile section, and the
// diameter check (Input Data Error No. 27).
#pragma once

namespace qorel {

void Echo_Pile_Structural_Properties();

// The block of the current section (i_Section) by its section type.
void Echo_Input_Bending_Section(int k);       // type 13
void Echo_Elastic_Section(int k);             // types 11 and 12
void Echo_Structural_Section(int k);          // types 0..10 and 14..18

// Shear capacity printed by the echo: the input value when above 0, else 0.
double echoed_shear_capacity(double top_capacity);

}  // namespace qorel
