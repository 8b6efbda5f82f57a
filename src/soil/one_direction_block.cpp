// Opening lines of the report blocks of the one-direction p-y models.
#include "soil/one_direction_block.hpp"

#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"

namespace qorel {

// Loess and massive rock call this right after py_title, before their own value lines; the point
// is only read, so pt.b keeps the run's unit.
void py_one_direction_lines(const PyPoint& pt, int layer_width) {
    const auto& u = model().units;
    if (layer_width > 0) py_int_line("Soil Layer Number", pt.layer, layer_width);
    py_depth_lines(pt, " below pile head", "Depth of p-y curve below pile head", "Depth of p-y curve below ground surface",
                   {});
    // An SI width is in metres and is scaled for the small length unit: 0.6 prints as 600.000.
    if (us_customary_units())
        py_value_line("Pile diameter", pt.b, 12, 3, fmt::trim_right(u.c_Unit_Length));
    else
        py_value_line("Pile diameter", pt.b * 1000.0, 12, 3, fmt::trim_right(u.c_Unit_Length_Small));
}

}  // namespace qorel
