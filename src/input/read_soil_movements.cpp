// The SOIL MOVEMENTS section: lateral soil movement profiles.
#include "input/read_soil_movements.hpp"

#include "core/state.hpp"
#include "input/input_errors.hpp"
#include "input/input_records.hpp"
#include "engine/run_status.hpp"

namespace qorel {

void Read_Soil_Movements() {}

}  // namespace qorel
