// Counts calls of the global operator new, for the loops that must not allocate
// (the solver pass, the neutral-axis search, the p-y pass) and for the heap
// figures of the benchmarks: a caller reads the count before and after. One
// copy for the test program and the benchmark program, each of which links it.
// Not under the address sanitizer, which owns operator new itself.
#pragma once

#if !defined(__SANITIZE_ADDRESS__)
#define QOREL_COUNTS_ALLOCATIONS 1
namespace qorel::testing {
long long allocations();  // calls of operator new so far
}
#endif
