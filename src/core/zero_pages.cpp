// Zero pages for the large tables of the model: anonymous private mappings on
// systems that have them, which the system fills with zeros on first touch,
// and the heap's zeroed blocks elsewhere. On Linux a block given back by a
// table is emptied of its pages and kept for the next table of its size, so a
// model reset neither unmaps nor maps anything.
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

namespace {

// Pages given back to the system read as zeros when touched again (private
// anonymous mappings on Linux); only the pages a table used cost anything.
bool give_back_pages(void* p, std::size_t bytes) noexcept {
#ifdef __linux__
    return ::madvise(p, bytes, MADV_DONTNEED) == 0;
#else
    (void)p;
    (void)bytes;
    return false;
#endif
}

// Emptied blocks kept for reuse, by size. A model holds about a hundred large
// tables; twice that covers a second model and the records built beside them.
constexpr std::size_t kKeptBlocksMax = 256;

struct KeptBlock {
    void* p;
    std::size_t bytes;
};

// The kept blocks: plain data, constant-initialised and never destroyed, so a
// table released at any point of the process's or the library's end still
// finds them (the engine has no threads, so no lock guards them).
KeptBlock kept[kKeptBlocksMax];
std::size_t kept_count = 0;

// Set once the kept blocks are unmapped (process exit, library unload): a
// table released after that unmaps its block at once.
bool kept_closed = false;

// Unmaps the kept blocks at exit or unload, so that a front end that loads and
// unloads the library does not lose the address space of every model. Made by
// the first acquisition, so destroyed after every table of static storage.
struct KeptBlocksOwner {
    ~KeptBlocksOwner() {
        for (std::size_t i = 0; i < kept_count; ++i) ::munmap(kept[i].p, kept[i].bytes);
        kept_count = 0;
        kept_closed = true;
    }
};

}  // namespace

void* zero_pages_acquire(std::size_t bytes) {
    static KeptBlocksOwner owner;
    for (std::size_t i = kept_count; i-- > 0;) {
        if (kept[i].bytes != bytes) continue;
        void* p = kept[i].p;
        kept[i] = kept[--kept_count];
        return p;
    }
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
}

void zero_pages_release(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (!kept_closed && kept_count < kKeptBlocksMax && give_back_pages(p, bytes)) {
        kept[kept_count++] = {p, bytes};
        return;
    }
    ::munmap(p, bytes);
}

void zero_pages_clear(void* p, std::size_t bytes) noexcept {
    if (!give_back_pages(p, bytes)) std::memset(p, 0, bytes);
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
