// The LRFD LOADS section: unfactored LRFD load groups.
#pragma once

namespace qorel {

void Read_LRFD_Loads();

}  // namespace qorel
