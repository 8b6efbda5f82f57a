// The 17 deflections (or resistances) of a printed p-y curve, points 1..17.
#pragma once

#include "core/table.hpp"

namespace qorel {

using PyCurvePoints = Table<double, 1, 17>;

}  // namespace qorel
