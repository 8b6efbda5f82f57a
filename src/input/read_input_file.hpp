// The input data file: keyword sections up to END, each handed to its reader.
#pragma once

#include <string>
#include <vector>

namespace qorel {

class Channel;

void Read_Input_File();

// The keyword lines that open a section, as the dispatch compares them, and END.
std::vector<std::string> Input_Section_Keywords();

// The Input Error No. 99 block quoting `line` blank-padded to 256 characters;
// written by the dispatch for an unrecognised line and by the options reader
// for an unknown interaction design code.
void Write_Unrecognized_Line_Block(Channel& ch, const std::string& line);

}  // namespace qorel
