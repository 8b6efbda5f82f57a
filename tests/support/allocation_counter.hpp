// Counts calls of the global operator new in the test program, for the inner
// loops that must not allocate (the solver pass, the neutral-axis search).
// Not under the address sanitizer, which owns operator new itself.
#pragma once

#if !defined(__SANITIZE_ADDRESS__)
#define QOREL_COUNTS_ALLOCATIONS 1
namespace qorel::testing {
long allocations();  // calls of operator new so far
}
#endif
