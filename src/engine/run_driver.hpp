// The run driver: the library's one exported entry point.
#pragma once

#define QOREL_EXPORT __attribute__((visibility("default")))

extern "C" {
// Runs one complete analysis as named by NAMES.DAT in the working directory.
// version must be 10002; decimal_mode 2 selects a decimal comma in the report
// and the runtime message file. Returns the run status (see the README).
QOREL_EXPORT int ZUV(int version, int decimal_mode);
}

namespace qorel {

void Assign_Code_Tables();

}  // namespace qorel
