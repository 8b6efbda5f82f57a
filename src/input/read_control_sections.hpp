// The control data of the special analyses as the input data file gives them:
// pile-head stiffness matrix, pushover and buckling.
#pragma once

namespace qorel {

void Read_Foundation_Stiffness();
void Read_Pushover_Control();
void Read_Buckling_Control();

}  // namespace qorel
