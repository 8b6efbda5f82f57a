// Echo chapters of the pile-head loading, the tip shear curve, the depths of
// printed p-y curves and the buckling control data.
#pragma once

namespace qorel {

void Echo_Pile_Head_Loading();
void Echo_Tip_Shear_Curve();
void Echo_py_Output_Depths();
void Echo_Buckling_Control_Data();

}  // namespace qorel
