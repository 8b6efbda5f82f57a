// Platform services of the input echo: local clock and path split.
#include "echo/platform.hpp"

#include <ctime>
#include <utility>

#include "core/format.hpp"

namespace qorel {

namespace {

// The static is created on first use, so a clock can be installed at any time, even during static
// initialization. It starts out empty, which selects the system clock.
std::function<LocalDateTime()>& installed_clock() {
    static std::function<LocalDateTime()> clock;
    return clock;
}

LocalDateTime system_clock() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    LocalDateTime t;
    if (localtime_r(&now, &parts) == nullptr) return t;  // month 0: no date line
    // The C library counts years from 1900 and months from 0: 125 and 0 become 2025 and 1.
    t.year = parts.tm_year + 1900;
    t.month = parts.tm_mon + 1;
    t.day = parts.tm_mday;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec;
    return t;
}

}  // namespace

LocalDateTime Local_Date_And_Time() {
    const auto& clock = installed_clock();
    return clock ? clock() : system_clock();
}

void Set_Local_Clock(std::function<LocalDateTime()> clock) { installed_clock() = std::move(clock); }

// For example, "C:\jobs\pile.dat" gives "C:", "\jobs\", "pile" and ".dat". Both slash kinds
// separate directories on every platform.
PathParts Split_Path(std::string_view path) {
    const std::string p = fmt::trim_right(path);
    PathParts parts;
    std::size_t rest = 0;
    // A drive letter ("C:") where the platform has one.
    if (p.size() >= 2 && p[1] == ':' && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'))) {
        parts.drive = p.substr(0, 2);
        rest = 2;
    }
    const std::size_t slash = p.find_last_of("/\\");
    std::size_t file_start = rest;
    if (slash != std::string::npos && slash >= rest) {
        parts.directory = p.substr(rest, slash + 1 - rest);
        file_start = slash + 1;
    }
    const std::string file = p.substr(file_start);
    const std::size_t dot = file.find_last_of('.');
    // A leading point belongs to the name, so ".dat" has no extension. Searching the file part
    // alone keeps points in directory names out of it.
    if (dot == std::string::npos || dot == 0) {
        parts.name = file;
    } else {
        parts.name = file.substr(0, dot);
        parts.extension = file.substr(dot);
    }
    return parts;
}

}  // namespace qorel
