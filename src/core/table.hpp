// Checked fixed-size tables of the model state. Every table of the engine has
// fixed bounds (1-based unless stated, some from 0 or below); an index outside
// the bounds is an internal failure that ends the run with status 999, never a
// write past the end of the storage.
//
// A fresh table holds the value-initialised element everywhere. Large numeric
// tables (the per-case results, the bending-stiffness curves, the curves of the
// input sections, ...) keep their elements in zero pages obtained from the
// system rather than inside the model: a page that a run never touches is never
// written or even mapped in, and clearing such a table to zero gives its pages
// back instead of writing them. The cost of a fresh model or of a clear thus
// follows what the run used, not the declared size of the tables.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "core/internal_error.hpp"

namespace qorel {

[[noreturn]] void table_index_failure(const char* name, long long index, long long lo, long long hi);

// Zero-filled storage of a large table, whole pages from the system.
void* zero_pages_acquire(std::size_t bytes);             // all bytes zero; std::bad_alloc when refused
void zero_pages_release(void* p, std::size_t bytes) noexcept;
void zero_pages_clear(void* p, std::size_t bytes) noexcept;  // all bytes zero again, pages given back

// Numeric tables of this size or more live in zero pages; a value-initialised
// number is all zero bytes, so zero pages hold a fresh table as they are.
constexpr std::size_t kZeroPageTableBytes = 16 * 1024;

template <typename T, std::size_t N>
inline constexpr bool kInZeroPages = std::is_arithmetic_v<T> && N * sizeof(T) >= kZeroPageTableBytes;

// Element storage of a table of N elements: inline and value-initialised, or
// in zero pages of its own.
template <typename T, std::size_t N, bool ZeroPages = kInZeroPages<T, N>>
class TableStorage {
public:
    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }
    void fill(const T& v) { data_.fill(v); }

private:
    std::array<T, N> data_{};
};

template <typename T, std::size_t N>
class TableStorage<T, N, true> {
    static constexpr std::size_t bytes = N * sizeof(T);

public:
    TableStorage() : data_(static_cast<T*>(zero_pages_acquire(bytes))) {}
    TableStorage(const TableStorage& o) : TableStorage() { std::memcpy(data_, o.data_, bytes); }
    // The source keeps a fresh table of its own.
    TableStorage(TableStorage&& o) : TableStorage() { std::swap(data_, o.data_); }
    TableStorage& operator=(const TableStorage& o) {
        if (this != &o) std::memcpy(data_, o.data_, bytes);
        return *this;
    }
    TableStorage& operator=(TableStorage&& o) noexcept {
        std::swap(data_, o.data_);
        return *this;
    }
    ~TableStorage() { zero_pages_release(data_, bytes); }

    T* data() { return data_; }
    const T* data() const { return data_; }
    void fill(const T& v) {
        if (is_zero(v))
            zero_pages_clear(data_, bytes);
        else
            std::fill(data_, data_ + N, v);
    }

private:
    static bool is_zero(const T& v) {
        const T zero{};
        return std::memcmp(&v, &zero, sizeof(T)) == 0;
    }
    T* data_;
};

// One-dimensional table with index range Lo..Hi.
template <typename T, int Lo, int Hi>
class Table {
    static_assert(Hi >= Lo, "empty table");

public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;
    static constexpr int size = Hi - Lo + 1;

    // Elements are value-initialised in place (no temporary: some records are large).
    Table() = default;
    explicit Table(const char* name) : name_(name) {}

    T& operator()(long long i) { return data_.data()[offset(i)]; }
    const T& operator()(long long i) const { return data_.data()[offset(i)]; }

    void fill(const T& v) { data_.fill(v); }
    const char* name() const { return name_; }
    static bool in_bounds(long long i) { return i >= Lo && i <= Hi; }

private:
    std::size_t offset(long long i) const {
        if (i < Lo || i > Hi) table_index_failure(name_, i, Lo, Hi);
        return static_cast<std::size_t>(i - Lo);
    }
    const char* name_ = "unnamed table";
    TableStorage<T, static_cast<std::size_t>(size)> data_;
};

// Two-dimensional table, (Lo1..Hi1) x (Lo2..Hi2); the first index varies fastest
// in storage (column-major), so a column of one second index is contiguous.
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
class Table2 {
public:
    static constexpr int size1 = Hi1 - Lo1 + 1;
    static constexpr int size2 = Hi2 - Lo2 + 1;

    Table2() = default;
    explicit Table2(const char* name) : name_(name) {}

    T& operator()(long long i, long long j) { return data_.data()[offset(i, j)]; }
    const T& operator()(long long i, long long j) const { return data_.data()[offset(i, j)]; }

    void fill(const T& v) { data_.fill(v); }
    const char* name() const { return name_; }

private:
    std::size_t offset(long long i, long long j) const {
        if (i < Lo1 || i > Hi1) table_index_failure(name_, i, Lo1, Hi1);
        if (j < Lo2 || j > Hi2) table_index_failure(name_, j, Lo2, Hi2);
        return static_cast<std::size_t>((i - Lo1) + size1 * (j - Lo2));
    }
    const char* name_ = "unnamed table";
    TableStorage<T, static_cast<std::size_t>(size1) * size2> data_;
};

// Three-dimensional table, (Lo1..Hi1) x (Lo2..Hi2) x (Lo3..Hi3); the last
// index varies fastest in storage, so the points of one curve (s, t, 1..n) of
// the bending-stiffness tables lie side by side: a run touches one page for a
// few curves, not one page per point.
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
class Table3 {
public:
    static constexpr int size1 = Hi1 - Lo1 + 1;
    static constexpr int size2 = Hi2 - Lo2 + 1;
    static constexpr int size3 = Hi3 - Lo3 + 1;

    Table3() = default;
    explicit Table3(const char* name) : name_(name) {}

    T& operator()(long long i, long long j, long long k) { return data_.data()[offset(i, j, k)]; }
    const T& operator()(long long i, long long j, long long k) const { return data_.data()[offset(i, j, k)]; }

    void fill(const T& v) { data_.fill(v); }
    const char* name() const { return name_; }

private:
    std::size_t offset(long long i, long long j, long long k) const {
        if (i < Lo1 || i > Hi1) table_index_failure(name_, i, Lo1, Hi1);
        if (j < Lo2 || j > Hi2) table_index_failure(name_, j, Lo2, Hi2);
        if (k < Lo3 || k > Hi3) table_index_failure(name_, k, Lo3, Hi3);
        return static_cast<std::size_t>(((i - Lo1) * static_cast<long long>(size2) + (j - Lo2)) * size3 + (k - Lo3));
    }
    const char* name_ = "unnamed table";
    TableStorage<T, static_cast<std::size_t>(size1) * size2 * size3> data_;
};

}  // namespace qorel
