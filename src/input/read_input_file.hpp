// The input data file: keyword sections up to END, each handed to its reader.
#pragma once

#include <string>
#include <vector>

namespace qorel {

// Every section up to END. False when an error has ended the run.
[[nodiscard]] bool Read_Input_File();

// The keyword lines that open a section, as the dispatch compares them, and END.
std::vector<std::string> Input_Section_Keywords();

}  // namespace qorel
