// The run status word and the error stop.
#pragma once

#include <string_view>

namespace qorel {

// Writes the report lines of an input error (and the extra block of input error
// 25), then stores the code in the status word. The caller returns at once.
void Stop_With_Error(std::string_view name, int code);

// True when an error has been stored and the caller must return.
[[nodiscard]] bool run_failed();

// Status words of the stops that write no block where they arise. The soft clay
// models stop as runtime errors 37 and 38 (the run's end line names them) when
// a layer without e50 leaves no default to take, as in generic units; the
// intact rock modulus stops with 99 at a depth outside its layer.
inline constexpr int kStatusSoftClayNoEpsilon50 = 237;
inline constexpr int kStatusSoftClayJNoEpsilon50 = 238;
inline constexpr int kStatusRockModulusOutsideLayer = 99;

}  // namespace qorel
