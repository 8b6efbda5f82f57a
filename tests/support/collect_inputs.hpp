// Test support: collection of the input data files the suite runs, for a byte
// comparison of the outputs of two builds over them (scripts/compare_outputs).
//
// With the environment variable QOREL_COLLECT_INPUTS set to a folder, every
// input text a test runs through ZUV or reads whole through the input reader
// is also copied into that folder under the SHA-256 of its bytes:
// HASH.qin for a run with a decimal point, HASH.comma.qin for one with a
// decimal comma. The same text run twice is kept once. Unset or empty, the
// functions return at once and touch nothing.
#pragma once

#include <string>

namespace qorel::testing {

// The collection folder, empty when collection is off. Read once.
const std::string& collect_inputs_dir();

// Copies `text` into the collection folder (see above); `decimal_mode` is the
// mode of the run (1 point, 2 comma).
void collect_input_text(const std::string& text, int decimal_mode = 1);

// The same into the folder `dir`, whatever the environment says.
void collect_input_text_into(const std::string& dir, const std::string& text, int decimal_mode);

// Copies the input data file of the run that ZUV is about to start in `dir`:
// the file named on the first line of dir/NAMES.DAT, relative to `dir` when
// not absolute. Nothing is read unless NAMES.DAT is a regular file (a pipe
// would wait for its writer) and the input it names exists.
void collect_run_input(const std::string& dir, int decimal_mode = 1);

// The SHA-256 of `bytes` in lower-case hexadecimal.
std::string sha256_hex(const std::string& bytes);

}  // namespace qorel::testing
