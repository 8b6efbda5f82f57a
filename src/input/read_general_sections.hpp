// The small sections of the input data file that the dispatch reads inline:
// title, axial thrusts for bending-stiffness runs, pile-tip shear curve, ground
// slope and pile batter, group-action p-y multipliers, LRFD load and resistance
// factors, and the depths of the printed p-y curves.
#pragma once

namespace qorel {

void Read_Title();
// with_option: "AXIAL THRUST LOADING" (an input option line first).
void Read_Axial_Thrusts(bool with_option);
void Read_Tip_Shear();
void Read_Pile_Batter_And_Slope();
void Read_Group_Effect_Factors();
void Read_Lrfd_Factors_And_Cases();
void Read_PY_Output_Depths();

}  // namespace qorel
