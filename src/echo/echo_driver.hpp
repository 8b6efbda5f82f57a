// The input echo: restates the whole input in the report before any
// computation and makes the input checks that need the whole input.
#pragma once

namespace qorel {

void Echo_Input_Data();

}  // namespace qorel
