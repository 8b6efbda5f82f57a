// Input data errors found by the section analysis in section data that the
// reader accepts but the bending-stiffness computation cannot use.
#pragma once

#include <string>

namespace qorel {

// Input Data Error No. 36: input bending-stiffness curves (type 13) that would
// put non-finite or unordered values into the stiffness tables.
void Input_Error_Bending_Curves(const std::string& problem);

// Input Data Error No. 37: an elastic-plastic section (type 12) property that
// the stiffness computation divides by.
void Input_Error_Elastic_Plastic_Section(const std::string& problem);

}  // namespace qorel
