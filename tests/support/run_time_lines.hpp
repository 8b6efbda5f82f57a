// Test and fuzz support: the runtime message file without its two run-time
// lines, which hold wall-clock seconds and so tell two runs of the same input
// apart. Header only and free of the test framework, so that the fuzz targets,
// built on their own, use the same function.
#pragma once

#include <sstream>
#include <string>

namespace qorel::testing {

inline std::string without_run_time_lines(const std::string& messages) {
    std::string out;
    std::istringstream in(messages);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Runtime in moment-curvature computations", 0) == 0) continue;
        if (line.rfind("Total runtime for analysis", 0) == 0) continue;
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace qorel::testing
