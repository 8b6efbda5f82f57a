// Nonlinear bending stiffness of the nodes: after each solver pass the
// stiffness of every node follows the bending-stiffness curve of its section at
// the node's curvature, interpolated between the two thrust levels that
// bracket the axial load.
#pragma once

namespace qorel {

// The nodal response of the lateral solver at node i: stores the node's
// bending moment in MAtNode(i) (in-lb or kN-m) and returns the elastic bending
// stiffness of the pile at the node's depth (lb-in^2 or kN-m^2).
using NodalResponseRoutine = double (*)(int& i);

// The nodal response the update calls: the solver's own by default and after
// a null routine; tests give one of their own to set moments directly.
void Set_Nodal_Response_Routine(NodalResponseRoutine routine);

// New EIAtNode of every node that is not of an elastic section, at thrust
// level t (the level at or below P) and thrust P (kips or kN).
void Update_Nonlinear_EI(int& t, double& P);

// Secant bending stiffness of node i from the curve of section s at thrust
// level t (lb-in^2 or kN-m^2); sets EIInitialAtNode(i).
double fn_EI_From_Moment_Curvature(int& i, int& s, int& t);

}  // namespace qorel
