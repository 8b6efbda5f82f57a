// The SOIL LAYERS section: soil layers, property profiles and user p-y curves.
#include "input/read_soil_layers.hpp"

#include "core/state.hpp"
#include "input/input_errors.hpp"
#include "input/input_records.hpp"
#include "engine/run_status.hpp"

namespace qorel {

void Read_Soil_Layers() {}

}  // namespace qorel
