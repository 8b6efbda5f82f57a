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

// The value ZUV returns at the end of a run: the status when an error was
// stored, -500 when a case had no solution, else from this run's warnings.
int Run_Return_Value(int converged_cases, bool warnings_present);

}  // namespace qorel
