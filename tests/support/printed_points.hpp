// The 17 points of a printed p-y curve read in tests by their position 0..16
// (as they stand in the printed table, first row 0), each read still checked
// against the bounds of the table.
#pragma once

#include "soil/py_curve_points.hpp"

namespace qorel::testing {

struct PrintedPoints : PyCurvePoints {
    double operator[](int k) const { return (*this)(k + 1); }
    // the values in order, for a loop over the whole curve
    auto begin() const { return Iterator{this, 0}; }
    auto end() const { return Iterator{this, 17}; }

    struct Iterator {
        const PrintedPoints* points;
        int k;
        double operator*() const { return (*points)[k]; }
        Iterator& operator++() {
            ++k;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return k != o.k; }
    };
};

}  // namespace qorel::testing
