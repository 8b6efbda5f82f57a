// The opening lines shared by the report blocks of the one-direction p-y
// models (liquefied sand, rocks, loess, Piedmont soil): layer number, depths
// and pile diameter.
#pragma once

#include "soil/py_frame.hpp"

namespace qorel {

// "Soil Layer Number" in int `layer_width` (none when 0), the three depth
// lines in ft or m, and the pile diameter in in or mm.
void py_one_direction_lines(const PyPoint& pt, int layer_width);

// The printed table of a one-direction curve (one form of Line 7).
template <class Curve>
void py_one_direction_rows(const PyPoint& pt, const PyCurvePoints& yk, const Curve& p, std::string_view line7,
                           std::string_view tail) {
    py_curve_table(pt, line7, {}, yk, p, tail);
}

}  // namespace qorel
