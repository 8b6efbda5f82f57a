// Zero pages for the large tables of the model: anonymous private mappings on
// systems that have them, which the system fills with zeros on first touch,
// and the heap's zeroed blocks elsewhere.
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/table.hpp"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define QOREL_ZERO_PAGES_MAPPED 1
#endif

namespace qorel {

#ifdef QOREL_ZERO_PAGES_MAPPED

void* zero_pages_acquire(std::size_t bytes) {
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
}

void zero_pages_release(void* p, std::size_t bytes) noexcept {
    if (p) ::munmap(p, bytes);
}

// On Linux a private anonymous page given back reads as zeros when touched
// again, so only the pages the table used cost anything; elsewhere the pages
// are written.
void zero_pages_clear(void* p, std::size_t bytes) noexcept {
#ifdef __linux__
    if (::madvise(p, bytes, MADV_DONTNEED) == 0) return;
#endif
    std::memset(p, 0, bytes);
}

#else

void* zero_pages_acquire(std::size_t bytes) {
    void* p = std::calloc(1, bytes);
    if (!p) throw std::bad_alloc();
    return p;
}

void zero_pages_release(void* p, std::size_t) noexcept { std::free(p); }

void zero_pages_clear(void* p, std::size_t bytes) noexcept { std::memset(p, 0, bytes); }

#endif

}  // namespace qorel
