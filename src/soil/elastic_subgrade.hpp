// Linear p-y curves of an elastic subgrade.
#pragma once

namespace qorel {

void Compute_py_Elastic_Subgrade(int& layer);

}  // namespace qorel
