// The input data file: keyword sections up to END, each handed to its reader.
#pragma once

namespace qorel {

void Read_Input_File();

}  // namespace qorel
