// The run driver: the library's one exported entry point.
#pragma once

#define QOREL_EXPORT __attribute__((visibility("default")))

extern "C" {
// Runs one complete analysis as named by NAMES.DAT in the working directory.
// version must be 10002; decimal_mode 2 selects a decimal comma in the report
// and the runtime message file. Returns the run status (see the README), or
// kOverlappingCall, having done nothing, when another call is running.
QOREL_EXPORT int ZUV(int version, int decimal_mode);
}

namespace qorel {

// What ZUV returns when it is called while another call runs in the process:
// the call is refused and touches neither the model nor any file. No other
// outcome returns it (the others are 0, -1 .. -10000, 99, 101 .. 299, 999).
constexpr int kOverlappingCall = 1000;

void Assign_Code_Tables();

// The set-up of every call: the code tables, the warning counts and the values
// a call must not inherit from the one before (the soil layers and pile
// sections among them) are reset; the kept sections are as read.
void Set_Up_Run();

// The load-case loop: cases 1 .. i_Number_of_Analysis_Cases on the pile of
// length run_pile_length, each followed, when converged, by its pile-length
// study (or the zero form of its record); adds 1 to converged_cases for every
// converged case. Returns false when an error ends the run; true when every
// case has run (the status may then hold the 210 of a last load-type-4 case
// that did not converge).
[[nodiscard]] bool Run_Load_Case_Loop(double run_pile_length, int& converged_cases);

// The value ZUV returns at the end of a run: the status when an error was
// stored, -500 when a case had no solution, else from this run's warnings.
int Run_Return_Value(int converged_cases, bool warnings_present);

}  // namespace qorel
