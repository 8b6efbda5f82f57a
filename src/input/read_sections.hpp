// The SECTIONS section: pile sections from the head down.
#pragma once

namespace qorel {

void Read_Sections();

}  // namespace qorel
