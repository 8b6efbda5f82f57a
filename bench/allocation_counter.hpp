// Heap allocations of the benchmark program, counted by its replacement of the
// global operator new: a timed loop that must not allocate reads the count
// before and after.
#pragma once

namespace qorel::bench {

long long allocations();

}  // namespace qorel::bench
