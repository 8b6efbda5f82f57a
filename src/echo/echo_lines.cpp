// Line forms of the input echo, shared by every echo chapter.
#include "echo/echo_lines.hpp"

#include <cmath>
#include <limits>

#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"

namespace qorel {

// Builds each report line in two stages: the label and its tab leave the line open, and the
// calling form appends the value and ends it, so nothing else may write to the report in between.
// The unit texts are put together from the model's current unit labels on every call, and the two
// integer helpers clamp out-of-range numbers before they convert them.
void Write_Echo_Label(std::string_view label) { report().text(label).col(kEchoValueColumn); }

void Write_Echo_Value_Line(std::string_view label, double value, std::string_view unit) {
    Write_Echo_Label(label);
    report().text("= ");
    Write_Real_Auto_Format(value, 12);
    if (!unit.empty()) report().text(" ").text(unit);
    End_Report_Line();
}

void Write_Echo_Text_Line(std::string_view label, std::string_view text) {
    Write_Echo_Label(label);
    report().text(text).end_line();
}

void Write_Echo_Name_Line(std::string_view label, std::string_view name) {
    Write_Echo_Label(label);
    report().text("= ").text_w(name, kMaxNameLength).end_line();
}

void Write_Echo_Count_Line(std::string_view label, long long count, int width) {
    Write_Echo_Label(label);
    report().text("= ").integer(count, width).end_line();
}

std::string trimmed(std::string_view unit) { return fmt::trim_right(unit); }

std::string unit_area() { return "sq. " + trimmed(model().units.c_Unit_Length); }

std::string unit_inertia() { return trimmed(model().units.c_Unit_Length) + "^4"; }

std::string unit_bending_stiffness() {
    const auto& u = model().units;
    return trimmed(u.c_Unit_Force) + "-" + trimmed(u.c_Unit_Length) + "^2";
}

long long truncated_count(double x) {
    if (std::isnan(x)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<long long>::min());
    constexpr double hi = 9.2e18;  // below the largest long long, exactly representable
    // The range tests must come before the cast, since converting a double that long long cannot
    // hold is undefined; 2.9 gives 2 and -2.9 gives -2.
    if (x <= lo) return std::numeric_limits<long long>::min();
    if (x >= hi) return static_cast<long long>(hi);
    return static_cast<long long>(std::trunc(x));
}

int bounded(long long k, int hi) {
    // With hi = 40, k = -3 gives 0, so a loop from 1 does not run, and k = 55 gives 40.
    if (k < 0) return 0;
    return k > hi ? hi : static_cast<int>(k);
}

}  // namespace qorel
