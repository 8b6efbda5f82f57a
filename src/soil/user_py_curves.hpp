// p-y curves given in the input at the top and bottom of a layer.
#pragma once

namespace qorel {

void Compute_py_User_Input(int& layer);

// p on input curve j at deflection y: linear between the points, from the
// origin to the first point, flat beyond the last.
double user_py_lookup(int j, double y);

}  // namespace qorel
