// Control files, run files and the unit labels of the run.
#pragma once

namespace qorel {

// Reads NAMES.DAT from the working directory and checks the four names.
// False when the run must end (the status is set).
[[nodiscard]] bool Read_Names_File();

// Opens the report, plot and message files and the input data file; reads
// M_vs_EI_report_names.txt. False when the run must end (the status is set).
[[nodiscard]] bool Open_Run_Files();

// Input Data Error No. 25 for an input data file of 0 bytes. False when raised.
[[nodiscard]] bool Check_Input_Not_Empty();

// Reads the tag line; true when it is "QORELP10". Raises Input Data Error
// No. 35 and returns false otherwise.
[[nodiscard]] bool Check_Input_Tag();

void Close_Run_Files();

void Set_Unit_Labels(int units);

}  // namespace qorel
