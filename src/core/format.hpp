// Fixed-column number formatting for the report, the runtime message file and
// the plot file. Every number that reaches an output line is formatted here.
// The functions return text with a decimal point; the output channels swap it
// for a comma in decimal-comma mode (report and message file only).
//
// Rounding is the correctly rounded decimal of the binary value (round half to
// even on exact binary ties, as the C library does). A value that rounds to zero
// prints without a minus sign. A field too narrow for its value is filled with
// asterisks. NaN prints "NaN" right-aligned, an infinity "Infinity"/"-Infinity"
// or, where that does not fit, "Inf"/"-Inf"; asterisks where nothing fits.
#pragma once

#include <string>
#include <string_view>

namespace qorel::fmt {

// fixed w.d: fixed point, right-aligned in w characters, d decimals; d = 0 keeps
// the trailing point ("1235."); the 0 before the point is dropped when only that
// makes the number fit.
std::string fixed(double x, int w, int d);

// fixed 0.d: fixed point with d decimals in as many characters as it needs.
std::string fixed0(double x, int d);

// sci w.d: one non-zero digit before the point, d decimals, "E", sign and two
// exponent digits, right-aligned in w. Zero prints as 0.000...E+00. A three-digit
// exponent fills the field with asterisks.
std::string sci(double x, int w, int d);

// The same field appended to `out` (the output channels build their lines so).
void append_sci(std::string& out, double x, int w, int d);

// int w: integer right-aligned in w characters.
std::string integer(long long i, int w);

// int0: integer in as many characters as it needs.
std::string int0(long long i);

// text w: the text in exactly w characters, cut or padded with blanks on the right.
std::string text(std::string_view s, int w);

// The report's magnitude-dependent real field: exactly w characters, a blank
// then a (w-1)-character fixed or exponent form chosen by |x|.
std::string real_auto(double x, int w);

// The 12-character number field of a p-y table row (fixed bounds of its own).
std::string py_field(double v);

// Trailing blanks removed.
std::string trim_right(std::string_view s);

// Leading and trailing blanks removed (a field written as left-justified text).
std::string trim(std::string_view s);

}  // namespace qorel::fmt
