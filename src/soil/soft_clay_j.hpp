// Soft clay p-y curves after Matlock with the J factor of the soil profile
// ("API soft clay").
#pragma once

namespace qorel {

void Compute_py_Soft_Clay_J(int& layer);

}  // namespace qorel
