// The LOADING section: pile-head load cases and distributed loads.
#include "input/read_pile_head_loading.hpp"

#include "core/state.hpp"
#include "input/input_errors.hpp"
#include "input/input_records.hpp"
#include "engine/run_status.hpp"

namespace qorel {

void Read_Pile_Head_Loading() {}

}  // namespace qorel
