// Checked fixed-size tables of the model state. Every table of the engine has
// fixed bounds (1-based unless stated, some from 0 or below); an index outside
// the bounds is an internal failure that ends the run with status 999, never a
// write past the end of the storage.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/internal_error.hpp"

namespace qorel {

[[noreturn]] void table_index_failure(const char* name, long long index, long long lo, long long hi);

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

    T& operator()(long long i) { return data_[offset(i)]; }
    const T& operator()(long long i) const { return data_[offset(i)]; }

    void fill(const T& v) { data_.fill(v); }
    const char* name() const { return name_; }
    static bool in_bounds(long long i) { return i >= Lo && i <= Hi; }

private:
    std::size_t offset(long long i) const {
        if (i < Lo || i > Hi) table_index_failure(name_, i, Lo, Hi);
        return static_cast<std::size_t>(i - Lo);
    }
    const char* name_ = "unnamed table";
    std::array<T, static_cast<std::size_t>(size)> data_{};
};

// Two-dimensional table, (Lo1..Hi1) x (Lo2..Hi2); the first index varies fastest
// in storage, as in the column-major tables of the original design.
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
class Table2 {
public:
    static constexpr int size1 = Hi1 - Lo1 + 1;
    static constexpr int size2 = Hi2 - Lo2 + 1;

    Table2() = default;
    explicit Table2(const char* name) : name_(name) {}

    T& operator()(long long i, long long j) { return data_[offset(i, j)]; }
    const T& operator()(long long i, long long j) const { return data_[offset(i, j)]; }

    void fill(const T& v) { data_.fill(v); }
    const char* name() const { return name_; }

private:
    std::size_t offset(long long i, long long j) const {
        if (i < Lo1 || i > Hi1) table_index_failure(name_, i, Lo1, Hi1);
        if (j < Lo2 || j > Hi2) table_index_failure(name_, j, Lo2, Hi2);
        return static_cast<std::size_t>((i - Lo1) + size1 * (j - Lo2));
    }
    const char* name_ = "unnamed table";
    std::array<T, static_cast<std::size_t>(size1) * size2> data_{};
};

// Three-dimensional table, (Lo1..Hi1) x (Lo2..Hi2) x (Lo3..Hi3); the first
// index varies fastest in storage. Kept on the heap: some are large.
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
class Table3 {
public:
    static constexpr int size1 = Hi1 - Lo1 + 1;
    static constexpr int size2 = Hi2 - Lo2 + 1;
    static constexpr int size3 = Hi3 - Lo3 + 1;

    Table3() : data_(new T[static_cast<std::size_t>(size1) * size2 * size3]()) {}
    explicit Table3(const char* name) : Table3() { name_ = name; }
    Table3(const Table3& o) : Table3() { *this = o; }
    Table3& operator=(const Table3& o) {
        if (this != &o) {
            for (std::size_t k = 0; k < count(); ++k) data_[k] = o.data_[k];
            name_ = o.name_;
        }
        return *this;
    }
    ~Table3() { delete[] data_; }

    T& operator()(long long i, long long j, long long k) { return data_[offset(i, j, k)]; }
    const T& operator()(long long i, long long j, long long k) const { return data_[offset(i, j, k)]; }

    void fill(const T& v) {
        for (std::size_t k = 0; k < count(); ++k) data_[k] = v;
    }
    const char* name() const { return name_; }

private:
    static constexpr std::size_t count() { return static_cast<std::size_t>(size1) * size2 * size3; }
    std::size_t offset(long long i, long long j, long long k) const {
        if (i < Lo1 || i > Hi1) table_index_failure(name_, i, Lo1, Hi1);
        if (j < Lo2 || j > Hi2) table_index_failure(name_, j, Lo2, Hi2);
        if (k < Lo3 || k > Hi3) table_index_failure(name_, k, Lo3, Hi3);
        return static_cast<std::size_t>((i - Lo1) + size1 * ((j - Lo2) + static_cast<long long>(size2) * (k - Lo3)));
    }
    const char* name_ = "unnamed table";
    T* data_;
};

}  // namespace qorel
