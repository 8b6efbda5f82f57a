// The LOADING section: pile-head load cases and distributed loads.
#pragma once

namespace qorel {

void Read_Pile_Head_Loading();

}  // namespace qorel
