// Summary of the pile-head responses of all load cases.
#pragma once

namespace qorel {

void Write_Pile_Head_Summary();

}  // namespace qorel
