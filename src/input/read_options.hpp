// The OPTIONS section: analysis options up to END OPTIONS.
#pragma once

#include <string>
#include <vector>

namespace qorel {

void Read_Options();

// Every option line of the vocabulary, as the reader compares it.
std::vector<std::string> Option_Lines();

// The numeric controls, units and analysis type must all hold valid values.
// False when one does not (its input error has ended the run).
[[nodiscard]] bool Check_Required_Options();

}  // namespace qorel
