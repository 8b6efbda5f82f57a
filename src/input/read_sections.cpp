// The SECTIONS section: pile sections from the head down.
#include "input/read_sections.hpp"

#include "core/state.hpp"
#include "input/input_errors.hpp"
#include "input/input_records.hpp"
#include "engine/run_status.hpp"

namespace qorel {

void Read_Sections() {}

}  // namespace qorel
