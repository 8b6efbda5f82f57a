// The input echo: restates the whole input in the report before any
// computation and makes the input checks that need the whole input.
#pragma once

namespace qorel {

// The input chapters of the report and the checks that need the whole input.
// False when an input error has ended the run.
[[nodiscard]] bool Echo_Input_Data();

}  // namespace qorel
