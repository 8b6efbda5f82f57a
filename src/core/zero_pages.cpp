// Zero pages for the large tables of the model: anonymous private mappings on
// systems that have them, which the system fills with zeros on first touch,
// and the heap's zeroed blocks elsewhere. On Linux a block given back by a
// table is emptied of its pages and kept for the next table of its size, so a
// model reset neither unmaps nor maps anything.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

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

// Both outlive every table, even one of static storage destroyed at exit.
std::mutex& kept_mutex() {
    static auto* m = new std::mutex();
    return *m;
}

std::vector<KeptBlock>& kept_blocks() {
    static auto* blocks = new std::vector<KeptBlock>();
    return *blocks;
}

// Set once the kept blocks are unmapped (process exit, library unload): a
// table released after that unmaps its block at once.
bool kept_closed = false;

// Unmaps the kept blocks at exit or unload. Made by the first acquisition, so
// destroyed after every table of static storage.
struct KeptBlocksOwner {
    ~KeptBlocksOwner() {
        std::lock_guard<std::mutex> lock(kept_mutex());
        for (const KeptBlock& b : kept_blocks()) ::munmap(b.p, b.bytes);
        kept_blocks().clear();
        kept_closed = true;
    }
};

}  // namespace

void* zero_pages_acquire(std::size_t bytes) {
    static KeptBlocksOwner owner;
    {
        std::lock_guard<std::mutex> lock(kept_mutex());
        auto& kept = kept_blocks();
        for (std::size_t i = kept.size(); i-- > 0;) {
            if (kept[i].bytes != bytes) continue;
            void* p = kept[i].p;
            kept[i] = kept.back();
            kept.pop_back();
            return p;
        }
    }
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
}

void zero_pages_release(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    {
        std::lock_guard<std::mutex> lock(kept_mutex());
        auto& kept = kept_blocks();
        if (!kept_closed && kept.size() < kKeptBlocksMax && give_back_pages(p, bytes)) {
            try {
                kept.push_back({p, bytes});
                return;
            } catch (...) {
            }
        }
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
