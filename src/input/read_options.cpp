// The OPTIONS section: analysis options up to END OPTIONS.
#include "input/read_options.hpp"

#include "core/state.hpp"
#include "input/input_errors.hpp"
#include "input/input_records.hpp"
#include "engine/run_status.hpp"

namespace qorel {

void Read_Options() {}

}  // namespace qorel
