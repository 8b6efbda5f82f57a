// Bending-stiffness tables of sections given by their elastic properties: the
// elastic pile (constant EI) and the elastic pile with a specified plastic
// moment (elastic, then perfectly plastic), with the node capacities of the
// latter. Called by the section analysis driver.
#pragma once

namespace qorel {

// Elastic section (type 11): straight curves of constant EI, plot records and report line.
void Write_Elastic_Section_MEI(int& s);

// Elastic-plastic section (type 12): bilinear curves, node moment and shear
// capacities, plot records, report line and progress lines. Raises Input Data
// Error No. 37 for a section property that would divide by zero.
void Compute_Elastic_Plastic_EI(int& s);

// The number of curves written for a section: one per unique factored thrust
// in LRFD runs, else one per thrust level.
int Number_of_Section_Curves();

}  // namespace qorel
