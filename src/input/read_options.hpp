// The OPTIONS section: analysis options up to END OPTIONS.
#pragma once

namespace qorel {

void Read_Options();

// The numeric controls, units and analysis type must all hold valid values.
void Check_Required_Options();

}  // namespace qorel
