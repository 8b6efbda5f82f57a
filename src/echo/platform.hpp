// Platform services of the input echo: the local date and time of the clock and
// the split of a file name into drive, directory, name and extension. The clock
// can be replaced (tests fix the date line of the report).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qorel {

struct LocalDateTime {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The local date and time now (or what the installed clock gives).
LocalDateTime Local_Date_And_Time();

// Installs a clock in place of the system clock; an empty function restores it.
void Set_Local_Clock(std::function<LocalDateTime()> clock);

struct PathParts {
    std::string drive;      // empty on platforms without drive letters
    std::string directory;  // up to and including the last separator
    std::string name;       // file name without its extension
    std::string extension;  // from the last point of the file name, point included
};

// Splits a file name (trailing blanks ignored).
PathParts Split_Path(std::string_view path);

}  // namespace qorel
