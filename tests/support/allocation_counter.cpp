// The replacement of the global allocation functions of the program that links
// it. Kept in a translation unit of its own: where the compiler can inline the
// free() of operator delete next to a new-expression it takes the pair for a
// mismatch. The count is atomic: the benchmark library may time on threads.
#include "support/allocation_counter.hpp"

#if defined(QOREL_COUNTS_ALLOCATIONS)
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace qorel::testing {
long long allocations() { return g_allocations.load(); }
}  // namespace qorel::testing
#endif
