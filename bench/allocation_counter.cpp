// The replacement of the global allocation functions for the whole benchmark
// program. Kept in a translation unit of its own: where the compiler can
// inline the free() of operator delete next to a new-expression it takes the
// pair for a mismatch.
#include "allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace qorel::bench {

long long allocations() { return g_allocations.load(); }

}  // namespace qorel::bench
