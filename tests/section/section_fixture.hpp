// Test support for the section analysis: a fresh model with its code tables,
// the report, message and plot channels in memory, and the unit system set.
#pragma once

#include <string>
#include <vector>

namespace qorel {
struct PileSection;
}

namespace qorel::testing {

// Fresh model in `units` (1 US customary, 2 SI) for a run of `analysis_type`.
void fresh_section_model(int units, int analysis_type = 2);

// The lines of a channel's text (without their line ends).
std::vector<std::string> text_lines(const std::string& text);

// A plot record: the values, blanks up to column 105, the label.
std::string plot_line(const std::string& values, const std::string& label);

// A square prestressed pile of width D (in) with a void of diameter void_d: f'c
// 6000 psi, 8 strands of 0.5-in, 270-ksi grade placed on the square 3 in inside
// the faces (corners and mid-sides), 70 % initial prestress, 20 % loss.
void square_strands(PileSection& s, double D, double void_d);

}  // namespace qorel::testing
