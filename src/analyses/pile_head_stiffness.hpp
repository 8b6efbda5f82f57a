// Pile-head stiffness matrix: the translational and rotational head cases, their
// nonlinear solutions and the stiffness report.
#pragma once

namespace qorel {

// Step k of a sequence of n steps up to X: equal steps k X / n (distribution 1)
// or logarithmic steps X/n + (X - X/n) ln k / ln n (distribution 0); n = 1 gives X.
double fn_Kmatrix_Step(double X, int n, int distribution, int k);

// Builds 2n head cases from load case 1 or the input maxima and solves each;
// stores the head deflection, rotation, shear and moment of every case.
void Compute_Pile_Head_Stiffness();

// K22, K32 of cases 1..n and K23, K33 of cases n+1..2n: report chapter and the
// plot records "Line 14" and "Line 15".
void Write_Pile_Head_Stiffness();

}  // namespace qorel
