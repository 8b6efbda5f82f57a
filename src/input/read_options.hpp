// The OPTIONS section: analysis options up to END OPTIONS.
#pragma once

namespace qorel {

void Read_Options();

}  // namespace qorel
