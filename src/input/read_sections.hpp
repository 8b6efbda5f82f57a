// The SECTIONS section: pile sections from the head down.
#pragma once

#include <string_view>

namespace qorel {

void Read_Sections();

// Helpers shared by the section readers (concrete, bars, strands, elastic
// sections). Each reads one value on its own line; SI dimensions are given in
// millimetres and stored in metres. False when the record could not be read.
[[nodiscard]] bool read_length(std::string_view what, double& v);           // in | mm -> m
[[nodiscard]] bool read_area(std::string_view what, double& v);             // in2 | mm2 -> m2
[[nodiscard]] bool read_inertia(std::string_view what, double& v);          // in4 | mm4 -> m4
[[nodiscard]] bool read_plastic_modulus(std::string_view what, double& v);  // in3 | mm3 -> m3

// Units of a section value, for the value quoted in an error block: the value
// is printed as read (feet or metres, inches or millimetres, psi or kPa).
enum class SectionValueUnit { SectionLength, Dimension, Area, Inertia, Stress };

// A section value that the section analysis, the node grid or the p-y curves
// divide by (or take a root of) must be a positive number. Otherwise Input
// Data Error No. 43 names the section being read, the value and what it is,
// and the run stops before anything is computed. True when the value is usable.
[[nodiscard]] bool check_positive_section_value(std::string_view what, double value, SectionValueUnit unit);

// Progress line to the runtime message file: the text and the number of the
// section being read.
void section_progress_line(std::string_view text);

}  // namespace qorel
