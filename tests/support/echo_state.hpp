// Test support for echo routines driven from the model state: a fresh model
// with code tables and unit labels, report and message file in memory.
#pragma once

#include <string>

#include "core/codes.hpp"

namespace qorel::testing {

// Fresh model, code tables, unit labels of `units` (1 US customary, 2 SI).
void fresh_echo_model(int units);

// Layer i of soil type `type` from `top` to `bottom`, effective unit weight w
// at both points; the ground surface is the top of layer 1.
void set_layer(int i, SoilType type, double top, double bottom, double w);

// The report written so far (the open line closed).
std::string report_text();
std::string message_text();

// True when `text` holds `lines` (each followed by a newline) one after the other.
bool has_lines(const std::string& text, const std::string& lines);

}  // namespace qorel::testing
