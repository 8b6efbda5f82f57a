// Test support: values read back from a report and a plot file, a line at a
// time: the values of the report lines of one label, and the points of the
// printed p-y curves from their plot records, compared between two runs.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "support/near.hpp"

namespace qorel::testing {

// Calls line(text) for every line of `text`, without its line end.
template <class Line>
void for_each_line(const std::string& text, Line line) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        line(text.substr(start, end - start));
        start = end + 1;
    }
}

// The values of the report lines whose label (the text before "=", blanks
// trimmed) is `label`, in report order.
inline std::vector<double> printed_values(const std::string& report, const std::string& label) {
    std::vector<double> out;
    for_each_line(report, [&](const std::string& line) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) return;
        std::string head = line.substr(0, eq);
        head.erase(head.find_last_not_of(' ') + 1);
        if (head == label) out.push_back(std::stod(line.substr(eq + 1)));
    });
    return out;
}

// The points (y, p) of the printed p-y curves, in plot order, from their plot
// records Line 8.
inline std::vector<std::pair<double, double>> plotted_points(const std::string& plot) {
    std::vector<std::pair<double, double>> out;
    for_each_line(plot, [&](const std::string& line) {
        if (line.find("Line 8(") == std::string::npos) return;
        std::size_t used = 0;
        const double y = std::stod(line, &used);
        out.emplace_back(y, std::stod(line.substr(used)));
    });
    return out;
}

// The printed curves of two plot files are the same curves, point for point,
// to the 8 digits the plot records print.
inline void expect_same_plotted_curves(const std::string& plot, const std::string& expected) {
    const auto a = plotted_points(plot), b = plotted_points(expected);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(b.empty());
    for (std::size_t k = 0; k < b.size(); ++k) {
        SCOPED_TRACE("point " + std::to_string(k + 1));
        EXPECT_REL(a[k].first, b[k].first, 2e-7);
        EXPECT_REL(a[k].second, b[k].second, 2e-7);
    }
}

}  // namespace qorel::testing
