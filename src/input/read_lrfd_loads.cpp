// The LRFD LOADS section: unfactored LRFD load groups.
#include "input/read_lrfd_loads.hpp"

#include "core/state.hpp"
#include "input/input_errors.hpp"
#include "input/input_records.hpp"
#include "engine/run_status.hpp"

namespace qorel {

void Read_LRFD_Loads() {}

}  // namespace qorel
