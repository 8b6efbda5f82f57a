// The error catalogue: every numbered block of the engine with its exact lines,
// and the one routine that writes a block and applies its stop.
#include "core/error_catalogue.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/internal_error.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "core/warnings.hpp"

namespace qorel {

namespace {

using Lines = std::string_view;

// ---------------------------------------------------------------------------
// Template slots
// ---------------------------------------------------------------------------

struct Slot {
    // Set to true only as the last act of parse_slot, so every early return hands back a slot that
    // reads as malformed. Callers must test it before they use the other fields: line_valid turns
    // a false into a failed build, write_line into an internal failure.
    bool ok = false;
    // Position in the caller's argument list, counted from 0. It becomes -1 when no digit follows
    // the opening brace. The same index may appear in several slots, since arguments are looked up
    // and not consumed.
    int arg = 0;
    // The zero stands for "no colon was written": {0} leaves it at 0, while {1:f.3} sets it to
    // 'f'. write_slot then lets the kind of the argument decide between text and integer.
    char format = 0;      // 0 by the argument's kind; i, f, e, r, t, s
    // In {0:f.4} this stays -1 and write_slot calls fixed0; in {0:f12.4} it is 12 and the value
    // goes to fixed with that width. For e, r and t parse_slot refuses a slot without a width, so
    // write_slot passes it on untested.
    int width = -1;       // -1: none given
    // In {0:e12.4} this is 4. After a successful parse, -1 means that no '.' was written, because
    // a '.' with no digits behind it is refused.
    int decimals = -1;    // -1: none given
    // Counted from the start of the line, not of the slot. Both scanners resume from it by setting
    // their index to end - 1, which the loop's own increment then moves to end.
    std::size_t end = 0;  // index just past '}'
};

// Compares characters directly because std::isdigit is not constexpr, and this test is reached
// from the check of the catalogue lines made during the build.
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a number at t[i..]; -1 when there is none.
constexpr int read_number(std::string_view t, std::size_t& i) {
    // With no digit at i the index stays where it was, so the caller sees the same character next.
    // That is how f.3 yields a width of -1 and still finds its '.'. The length is tested first
    // because reading a string_view past its end is undefined.
    if (i >= t.size() || !is_digit(t[i])) return -1;
    // Digits accumulate from the left: 256 passes through 2 and 25. A number too large for int
    // would overflow, which a constant evaluation rejects, so no line of the catalogue can hold
    // one.
    int v = 0;
    while (i < t.size() && is_digit(t[i])) v = v * 10 + (t[i++] - '0');
    return v;
}

// The slot opened by t[open] == '{'.
constexpr Slot parse_slot(std::string_view t, std::size_t open) {
    // Starts out malformed. The returns below hand it back with whatever had been filled in so
    // far, so a slot whose ok is false may still carry a plausible argument number or width.
    Slot s;
    std::size_t i = open + 1;
    // The argument number is required. Both {} and {tail} give -1 here and stay malformed, which
    // is why {tail} is accepted only as a whole line, recognised by is_tail_line before any slot
    // is parsed.
    s.arg = read_number(t, i);
    // The second test covers a line that ends right after the number, such as {0 with no closing
    // brace; the next test would otherwise read past the end of the line.
    if (s.arg < 0 || i >= t.size()) return s;
    // A plain slot such as {2} skips this branch, keeps format 0 with width and decimals at -1,
    // and goes straight to the test for the closing brace.
    if (t[i] == ':') {
        ++i;
        if (i >= t.size()) return s;
        // Takes whatever character follows the colon, even a closing brace. The switch below is
        // what refuses a letter that write_slot cannot handle.
        s.format = t[i++];
        s.width = read_number(t, i);
        // Decimals exist only behind a '.', and the '.' must be followed by digits: {0:f12.}
        // returns here as malformed. The switch can therefore read decimals below 0 as "none
        // written".
        if (i < t.size() && t[i] == '.') {
            ++i;
            s.decimals = read_number(t, i);
            if (s.decimals < 0) return s;
        }
        // Fixes which numbers each letter needs, so that write_slot can hand them to the channel
        // without a check of its own. {1:e10.3} passes and {1:e.3} fails for want of a width;
        // {0:r12} passes and {0:r12.3} fails because r takes no decimals. A new letter needs a
        // case here and one in write_slot.
        switch (s.format) {
            // The width is optional for an integer: {0:i} is as valid as {0:i10}, and write_slot
            // picks int0 or integer by it. Decimals make no sense for it and are refused.
            case 'i': if (s.decimals >= 0) return s; break;
            // Decimals are required and the width is optional, so {0:f.2} and {0:f15.3} are valid
            // while {0:f} and {0:f12} are not.
            case 'f': if (s.decimals < 0) return s; break;
            case 'e': if (s.width < 0 || s.decimals < 0) return s; break;
            case 'r': case 't': if (s.width < 0 || s.decimals >= 0) return s; break;
            case 's': if (s.width >= 0 || s.decimals >= 0) return s; break;
            default: return s;
        }
    }
    // Nothing but the closing brace may follow the format, so {0:i10x} is refused. The length test
    // catches a line that stops before the brace.
    if (i >= t.size() || t[i] != '}') return s;
    // i stands on the closing brace here. For {0:i10} opened at index 0 the brace is at 6 and end
    // becomes 7.
    s.end = i + 1;
    s.ok = true;
    return s;
}

// Matches the whole line only. A {tail} inside a longer line goes on to parse_slot, fails there
// for want of a digit and stops the build. The caller's extra output therefore starts after the
// line before it has been ended, never in the middle of one.
constexpr bool is_tail_line(std::string_view t) { return t == "{tail}"; }

// Walks a line as write_line does, with the same search for an opening brace, the same parse_slot
// and the same jump, so a line accepted here cannot fail as malformed when it is written. There is
// no escape for braces: a text of the catalogue cannot print one of its own.
constexpr bool line_valid(std::string_view t) {
    if (is_tail_line(t)) return true;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // The brace that closes a slot is never seen by this test, because the jump at the end of
        // the loop passes over it. A closing brace met here has no opening one.
        if (t[i] == '}') return false;
        if (t[i] != '{') continue;
        const Slot s = parse_slot(t, i);
        if (!s.ok) return false;
        // Moves to the slot's closing brace; the loop's increment then goes to the character after
        // it. Adjacent slots are both found: in {0}{1} the first has end 3, i becomes 2 and then
        // 3, where the second one opens.
        i = s.end - 1;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The rows. Each block is one row, written beside its lines by the maker of its
// form; the maker derives what follows from the kind and the number:
//   input_error(n, ...)     Input Data Error No. n: run code INP000nn, status
//                           100 + n; the run stops after the block
//   runtime_error(n, ...)   Runtime Error No. n: run code RUN000nn, status 200 + n
// A row that departs from its form says so with_run_code or with_status, and why.
// ---------------------------------------------------------------------------

using K = ErrorKind;
using S = ErrorStop;
using C = ErrorChannels;
using I = ErrorId;
using Text = std::span<const Lines>;

// Put by row() in place of the text for a channel that the row does not use. Write_Error_Lines
// then has no lines to loop over, so sending such a block to that channel writes nothing at all.
constexpr Text kNone{};

// The texts of a block: one text for every channel of the row, or the message
// file's text and the report's text.
struct Texts {
    // The two spans own nothing and only point to the arrays of lines. Those arrays must live as
    // long as the catalogue, which the namespace-scope constexpr arrays below do; a local array
    // would leave the row pointing to dead storage.
    Text msg;
    Text report;
    // Takes the array by reference so that its length is deduced, and lets one array serve both
    // channels. It is not explicit, so a row can pass the bare array name where Texts is expected.
    template <std::size_t N>
    constexpr Texts(const Lines (&both)[N]) : msg(both), report(both) {}
    // Used by rows that write two texts in braces. The order is the message file's text, then the
    // report's, even in rows whose channels are ReportMsg; that value sets only the order of
    // writing. Both parameters have the same type, so a swapped pair would compile.
    constexpr Texts(Text msg_text, Text report_text) : msg(msg_text), report(report_text) {}
};

// The run codes "INP00000" to "INP00099" (or "RUN..."), one after the other, so
// that a row can view its own.
constexpr int kDerivedCodes = 100;
// Three letters and five digits. The codes lie side by side with no terminating zero, so each must
// be read as a view of exactly this length and not as a C string.
constexpr std::size_t kRunCodeLength = 8;
using RunCodes = std::array<char, kDerivedCodes * kRunCodeLength>;
// Lays out 100 codes as 800 consecutive characters while the program is being compiled. A row
// stores only a string_view of its run code, so the characters need a place that outlasts the
// row's maker; a code put together inside that function would vanish when it returned.
constexpr RunCodes run_codes(std::string_view prefix) {
    RunCodes codes{};
    for (int n = 0; n < kDerivedCodes; ++n) {
        // Start of the code of number n. That of number 32 begins at character 256 and ends at
        // 263; run_code_of computes the same offset.
        char* c = codes.data() + static_cast<std::size_t>(n) * kRunCodeLength;
        for (std::size_t k = 0; k < prefix.size(); ++k) c[k] = prefix[k];
        int v = n;
        // Fills the digits from the right. The condition compares before it decrements, so the
        // body sees k = 7, 6, 5, 4, 3. For n = 32 it writes 2, then 3, then three zeros because v
        // has reached 0, which gives INP00032 with the prefix INP.
        for (std::size_t k = kRunCodeLength; k-- > prefix.size(); v /= 10) c[k] = static_cast<char>('0' + v % 10);
    }
    return codes;
}
// The run codes of the input rows are views into this table, so it must stay an object of static
// storage and must not be turned into a temporary.
constexpr RunCodes kInputRunCodes = run_codes("INP");
constexpr RunCodes kRuntimeRunCodes = run_codes("RUN");
// With numbers limited to two digits, input errors cover status words 100 to 199 and runtime
// errors 200 to 299, so the two kinds cannot share a status word. The printed number alone does
// not identify an error: input No. 49 gives 149 and runtime No. 49 gives 249.
constexpr int kInputStatusBase = 100;    // status word of input error n: 100 + n
constexpr int kRuntimeStatusBase = 200;  // status word of runtime error n: 200 + n
// Lies outside both derived ranges and beyond the two digits that run_code_of accepts, which is
// why the run code of the internal error is spelled out beside it.
constexpr int kInternalNumber = 999;     // the internal error: number and status word
constexpr std::string_view kInternalRunCode = "RUN00999";

// Evaluated only while the catalogue is built: a number beyond two digits stops
// the build (such a row overrides its run code).
constexpr std::string_view run_code_of(const RunCodes& codes, int n) {
    // A throw that is reached during constant evaluation makes the expression non-constant, and
    // since the rows are constexpr variables, the row then does not compile. The range starts at
    // 0, so the codes ending in 00 can be derived too.
    if (n < 0 || n >= kDerivedCodes) throw "a run code is derived from numbers 0 to 99 only";
    return std::string_view(codes.data() + static_cast<std::size_t>(n) * kRunCodeLength, kRunCodeLength);
}

// A row of every field; the id is set by the catalogue from the row's key.
constexpr ErrorEntry row(K kind, int number, std::string_view run_code, int status, S stop, C channels, Texts t,
                         std::optional<WarningCode> warning = std::nullopt) {
    // Fills the entry by position, so the order here must follow the order of the fields of
    // ErrorEntry. ErrorId::Count is a placeholder that keyed() replaces later. A Report row drops
    // its message text and a Msg row its report text, even though both were passed in.
    return ErrorEntry{ErrorId::Count, kind, number, run_code, status, stop, channels,
                      channels == C::Report ? kNone : t.msg, channels == C::Msg ? kNone : t.report, warning};
}

// Input Data Error No. n: the run stops with run code INP000nn, status 100 + n.
constexpr ErrorEntry input_error(int n, C channels, Texts t) {
    // For n = 32 this gives run code INP00032 and status word 132. The number printed in the
    // header is part of the text array and is not derived from n, so the two must be kept equal by
    // hand.
    return row(K::Input, n, run_code_of(kInputRunCodes, n), kInputStatusBase + n, S::Stop, channels, t);
}
// Runtime Error No. n: the run stops with run code RUN000nn, status 200 + n.
constexpr ErrorEntry runtime_error(int n, C channels, Texts t) {
    // For n = 7 this gives run code RUN00007 and status word 207. As with input errors, the header
    // line in the text carries its own copy of the number.
    return row(K::Runtime, n, run_code_of(kRuntimeRunCodes, n), kRuntimeStatusBase + n, S::Stop, channels, t);
}
// Runtime Error No. n whose stop (and its report line) comes before the block.
constexpr ErrorEntry runtime_error_stopped_before_block(int n, C channels, Texts t) {
    // Differs from runtime_error in the stop value alone. Raise_Error and Raise_Error_To test for
    // it and call Apply_Error_Stop before they write the block instead of after it.
    return row(K::Runtime, n, run_code_of(kRuntimeRunCodes, n), kRuntimeStatusBase + n, S::StopFirst, channels, t);
}
// Input or runtime error No. n that only sets the status word (100 + n or
// 200 + n): no run code, no stop line; the caller returns.
constexpr ErrorEntry input_error_status_only(int n, C channels, Texts t) {
    // The empty run code does no harm, because Apply_Error_Stop never passes it on for a Status
    // row; it only assigns the status word, 183 for n = 83. Stopping the work is left to the code
    // that raised the error.
    return row(K::Input, n, "", kInputStatusBase + n, S::Status, channels, t);
}
// No run code is derived, so n is not held to two digits here: 248 is accepted, where
// runtime_error would stop the build. Its derived status word would be 448, which with_status then
// replaces.
constexpr ErrorEntry runtime_error_status_only(int n, C channels, Texts t) {
    return row(K::Runtime, n, "", kRuntimeStatusBase + n, S::Status, channels, t);
}
// A part of an error's output with no stop of its own (a note, a line, the end
// line): the error it belongs to decides. n is the number it shows, or 0.
constexpr ErrorEntry input_note(int n, C channels, Texts t) { return row(K::Input, n, "", 0, S::None, channels, t); }
// The status 0 of a note is never applied. With ErrorStop::None the status word is left alone, so
// a note printed after its error does not wipe out the status which that error has set.
constexpr ErrorEntry runtime_note(int n, C channels, Texts t) { return row(K::Runtime, n, "", 0, S::None, channels, t); }
// The internal error: run code RUN00999, status 999; the run stops.
constexpr ErrorEntry internal_error(C channels, Texts t) {
    // Number, run code and status word are the same for every block made here, so only the printed
    // text tells one internal error from another.
    return row(K::Internal, kInternalNumber, kInternalRunCode, kInternalNumber, S::Stop, channels, t);
}
// The internal error of the failure handler: the status word 999 only, since the
// handler ends the run itself.
constexpr ErrorEntry internal_error_status_only(C channels, Texts t) {
    // Keeps the run code in the entry, where error_entry() makes it readable, although raising the
    // row sets only the status word and does not call Stop_With_Error.
    return row(K::Internal, kInternalNumber, kInternalRunCode, kInternalNumber, S::Status, channels, t);
}
// A warning shown where it arises and counted under its code for the summary:
// raising it records the code.
constexpr ErrorEntry recorded_warning(WarningCode code, C channels, Texts t) {
    // The code goes in twice. As a number it is only information in the entry; as the last
    // argument it fills recorded_warning, and that is what makes Apply_Error_Stop call
    // Record_Warning. The site that raises the row must not record the code itself, or it is
    // recorded twice.
    return row(K::Warning, static_cast<int>(code), "", 0, S::None, channels, t, code);
}
// A warning shown where it arises and not counted in the summary; n is the
// number its header shows, or 0.
constexpr ErrorEntry shown_warning(int n, C channels, Texts t) { return row(K::Warning, n, "", 0, S::None, channels, t); }

// Overrides of a row's derived run code or status word, each written with why.
constexpr ErrorEntry with_run_code(ErrorEntry e, std::string_view run_code) {
    // e is a copy, so only the row being built changes. The new code is stored as a view and must
    // be a literal or other static text. The status word stays as derived: No. 30 with its run
    // code set to RUN00024 still gives 230.
    e.run_code = run_code;
    return e;
}
// Changes the status word and leaves the run code alone. For the pushover's No. 248 the maker
// derives 448 and this puts 248 in its place. That is also what a runtime error No. 48 would
// derive, so a new row with that number would share the status word.
constexpr ErrorEntry with_status(ErrorEntry e, int status) {
    e.status = status;
    return e;
}

// The row of each id, written beside the block's lines. An id without its row
// stops the build here.
template <ErrorId id>
constexpr ErrorEntry missing_row() {
    // The condition depends on the template parameter, so it is tested only when a row is asked
    // for an id that has no specialization. It fails for every id but Count, which catalogue()
    // never asks for.
    static_assert(id == ErrorId::Count, "every ErrorId needs its row in the catalogue");
    return {};
}
// The primary template, used only for an id without a row of its own. Each specialization must
// appear before something instantiates the template for that id, so new rows belong above
// catalogue(). Their order among themselves is free, and a second row for the same id does not
// compile.
template <ErrorId id>
constexpr ErrorEntry kRow = missing_row<id>();

// ---------------------------------------------------------------------------
// The blocks. Each array is one text of a block, line by line, exactly as
// printed: "" is an empty line; trailing blanks are part of the text.
// ---------------------------------------------------------------------------

// --- input data errors of the reader's helpers ---------------------------------

// {0} what is counted, {1} the count, {2} the limit
constexpr Lines kInpCountOverLimit[] = {"", "", "**** Input Data Error No. 32 ****", "",
                                        "Problem:  Number of {0} is {1}, more than the limit of {2}.",
                                        "Solution: Reduce the number of {0} in the input data.", ""};
// {0} is used in two lines, so the wording passed in must fit both, for example "load cases".
// Status word 132 and run code INP00032 are shared with InpSpecialCountOverLimit; the status alone
// does not tell which of the two was raised.
template <> constexpr ErrorEntry kRow<I::InpCountOverLimit> = input_error(32, C::MsgReport, kInpCountOverLimit);

// {0} what the code is of, {1} the code
constexpr Lines kInpCodeOutOfRange[] = {"", "", "**** Input Data Error No. 33 ****", "", "Problem:  Invalid {0} code {1}.",
                                        "Solution: Correct the {0} code in the input data.", ""};
// Both slots are plain, so the code may be passed as an integer or as text. A real number would be
// refused by write_slot and end in an internal failure.
template <> constexpr ErrorEntry kRow<I::InpCodeOutOfRange> = input_error(33, C::MsgReport, kInpCodeOutOfRange);

// {0} what was to be read, {1} the line (or end of file) quoted
constexpr Lines kInpUnreadableRecord[] = {"", "", "**** Input Data Error No. 34 ****", "",
                                          "Problem:  Unable to read {0} from input line: ", "{1}",
                                          "Solution: Correct the input data file.", ""};
// The quoted record has a line to itself. Only the template is searched for slots and the text of
// an argument is written as it comes, so a record that contains braces cannot disturb the block.
template <> constexpr ErrorEntry kRow<I::InpUnreadableRecord> = input_error(34, C::MsgReport, kInpUnreadableRecord);

// {0} what was to be read; an empty line: nothing quoted
constexpr Lines kInpUnreadableEmptyRecord[] = {"", "", "**** Input Data Error No. 34 ****", "",
                                               "Problem:  Unable to read {0} from input line: ",
                                               "Solution: Correct the input data file.", ""};
// A row of its own because an empty {1} would still print its line: write_line ends a line even
// when nothing was written on it. Number, run code and status word are those of
// InpUnreadableRecord.
template <> constexpr ErrorEntry kRow<I::InpUnreadableEmptyRecord> = input_error(34, C::MsgReport, kInpUnreadableEmptyRecord);

constexpr Lines kInpNotInputFile[] = {"", "", "**** Input Data Error No. 35 ****", "",
                                      "Problem:  The first line of the input data file is not QORELP10.",
                                      "Solution: Check that the input data file is a Qorel input file.", ""};
template <> constexpr ErrorEntry kRow<I::InpNotInputFile> = input_error(35, C::MsgReport, kInpNotInputFile);

// message file
constexpr Lines kInpEmptyFileMessage[] = {"", "", "**** Input Data Error No. 25 ****", "",
                                          "Size of the input data file is 0 bytes. No analysis could be performed.", ""};
// Of the two rows of No. 25 this is the one that stops the run, with INP00025 and status word 125.
// Raising only the report's row would leave the status word untouched.
template <> constexpr ErrorEntry kRow<I::InpEmptyFileMessage> = input_error(25, C::Msg, kInpEmptyFileMessage);

// report, after the "ended prematurely" line
constexpr Lines kInpEmptyFileReport[] = {"", "**** Input Data Error No. 25 ****", "",
                                         "Length of input file is 0 bytes. No analysis can be performed."};
// Carries the number 25 for information only. As a note it has status 0 and no stop, so it can
// follow the message file's block without applying the stop a second time.
template <> constexpr ErrorEntry kRow<I::InpEmptyFileReport> = input_note(25, C::Report, kInpEmptyFileReport);

// the report line of every input error stop: {0} the run code
constexpr Lines kInpEndedPrematurely[] = {"", "", "Qorel ended prematurely due to input error number {0}"};
// The printed value is a whole run code such as INP00032, passed as text. The entry's own number
// is 0 because the line belongs to no single error.
template <> constexpr ErrorEntry kRow<I::InpEndedPrematurely> = input_note(0, C::Report, kInpEndedPrematurely);

// --- input data errors of the soil models ---------------------------------------

// {0} layer
constexpr Lines kInpApiSandZeroFriction[] = {"**** Input Data Error No. 1 ****", "",
                                             "An error was detected in the input data when computing a p-y.",
                                             "curve using the API sand criteria for layer {0}.", "",
                                             "Problem:  A zero was input for the friction angle for sand.", "",
                                             "Solution:  Check the friction angle values and revise the ",
                                             "data to correct this problem.", ""};
// Shares No. 1, run code INP00001 and status word 101 with the row of the layering correction
// further down. The texts differ, and so does the way the layer is printed.
template <> constexpr ErrorEntry kRow<I::InpApiSandZeroFriction> = input_error(1, C::MsgReport, kInpApiSandZeroFriction);

// {0} layer
constexpr Lines kInpApiSandSlopeAboveFriction[] = {
    "**** Input Data Error No. 2 ****", "",
    "An error was detected in the input data when computing a p-y curve using the ",
    "API criteria for sand for layer {0}.", "",
    "Problem:  The combined angles of pile batter and ground slope can not be ",
    "          greater than the internal friction angle of the sand.", "",
    "Solution: Set the combined values for pile batter and ground slope angle to ",
    "          be less than the angle of friction.", ""};
// Names the layer but not the angles. When the slope alone is too steep, the figures come from
// InpSlopeAboveFrictionNote, which is raised as a separate row.
template <> constexpr ErrorEntry kRow<I::InpApiSandSlopeAboveFriction> = input_error(2, C::MsgReport, kInpApiSandSlopeAboveFriction);

// No. 2, when the slope alone is too steep: {0} layer, {1} slope, {2} friction angle (degrees)
constexpr Lines kInpSlopeAboveFrictionNote[] = {
    "In this case, for layer {0} the ground slope angle is {1:f.2} degrees ",
    "and is greater than the friction angle of {2:f.2} degrees. ", "",
    "The friction angle of this soil must be higher than the ground slope angle in order to run."};
// The two angles must be real arguments; one held as an integer is refused by the f format. For
// layer 3 with a slope of 32.5 and a friction angle of 30.0 the note gives both angles with two
// decimals. It adds no stop of its own.
template <> constexpr ErrorEntry kRow<I::InpSlopeAboveFrictionNote> = input_note(0, C::ReportMsg, kInpSlopeAboveFrictionNote);

// layering correction: {0} layer
constexpr Lines kInpLayeringZeroFrictionApi[] = {
    "**** Input Data Error No. 1 ****", "",
    "Problem:  A negative or zero value was input for the friction angle for API Sand criteria.",
    "          Layer = {0:i10}", "", "Solution:  Please revise and correct the input data. "};
// The layer goes into a field of 10 columns through {0:i10}, which accepts an integer only, while
// the p-y form of No. 1 uses a plain {0} that would also take text.
template <> constexpr ErrorEntry kRow<I::InpLayeringZeroFrictionApi> = input_error(1, C::MsgReport, kInpLayeringZeroFrictionApi);

// layering correction: {0} layer
constexpr Lines kInpLayeringZeroFrictionReese[] = {
    "**** Input Data Error No. 8 ****", "",
    "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria.",
    "          Layer = {0:i10}", "", "Solution:  Please revise and correct the input data. "};
// No. 8 has a second row, InpReeseSandZeroFriction, which names no layer and writes to the message
// file only. Both stop with INP00008 and status word 108.
template <> constexpr ErrorEntry kRow<I::InpLayeringZeroFrictionReese> = input_error(8, C::MsgReport, kInpLayeringZeroFrictionReese);

// layering correction: {0} layer
constexpr Lines kInpLayeringZeroFrictionSilt[] = {
    "**** Input Data Error No. 10 ****", "",
    "Problem:  A negative or zero value was input for the friction angle for a silt.",
    "          Layer = {0:i10}", "", "Solution:  Please revise and correct the input data. ",
    "Both cohesion and friction angle must be non-zero for the cemented silt soil."};
// Shares No. 10 with InpCementedSiltZeroFriction. This form prints the layer and needs one
// argument; the other has no slot.
template <> constexpr ErrorEntry kRow<I::InpLayeringZeroFrictionSilt> = input_error(10, C::MsgReport, kInpLayeringZeroFrictionSilt);

// Differs from the report's text in one line: the message file names the Matlock soft clay
// criteria, the report only the soft clay criteria. Any other change of wording has to be made in
// both arrays.
constexpr Lines kInpSoftClayZeroCohesionMsg[] = {
    "**** Input Data Error No. 12 ****", "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the Matlock soft clay criteria.", "",
    "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
    "Solution:  Please check the depth values for soil layering and soil shear ",
    "strength values and revise the input data.", ""};
constexpr Lines kInpSoftClayZeroCohesionReport[] = {
    "**** Input Data Error No. 12 ****", "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the soft clay criteria.", "",
    "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
    "Solution:  Please check the depth values for soil layering and soil shear ",
    "strength values and revise the input data.", ""};
// The inner braces build a Texts from two arrays of lines, message file first. A single array name
// would send the same text to both files.
template <> constexpr ErrorEntry kRow<I::InpSoftClayZeroCohesion> = input_error(12, C::MsgReport, {kInpSoftClayZeroCohesionMsg, kInpSoftClayZeroCohesionReport});

// Despite the array's name the text is about the intact rock modulus and the rock mass modulus
// both being zero, as the id of its row says. The report's text differs by one comma.
constexpr Lines kInpMassRockPoissonMsg[] = {
    "**** Input Data Error No. 82 ****", "",
    "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ",
    "          for massive rock properties are both equal to zero.", "",
    "Solution: Correct the input data so that the input data for either Option ", "          1 or 2 input is valid."};
constexpr Lines kInpMassRockPoissonReport[] = {
    "**** Input Data Error No. 82 ****", "",
    "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus ",
    "          for massive rock properties are both equal to zero.", "",
    "Solution: Correct the input data so that the input data for either Option ", "          1 or 2 input is valid."};
// The channels say report first, yet the pair in braces is still message text, then report text.
// Raising the row sets status word 182 and returns; nothing here ends the run.
template <> constexpr ErrorEntry kRow<I::InpMassRockBothModuliZero> = input_error_status_only(82, C::ReportMsg, {kInpMassRockPoissonMsg, kInpMassRockPoissonReport});

// The massive-rock checks of Poisson's ratio and the rock mass modulus at a
// node: the report first, the status word only.

// {0} layer, {1} top depth, {2} bottom depth, {3} node depth
constexpr Lines kInpMassRockPoissonOutOfRange[] = {"", "", "***** Input Error No. 83 *****", "",
                                                   "The nodal point depth is out-of-range for Poisson's ratio for layer {0}.", "",
                                                   "Top depth of layer         = ,{1:f.3}",
                                                   "Bottom depth of layer      = ,{2:f.3}",
                                                   "Nodal point depth of layer = ,{3:f.3}",
                                                   "Please revise the input data for this layer.", ""};
// Takes four arguments, and the three depths must be real numbers. The comma in front of each
// value belongs to the printed text. The status word becomes 183.
template <> constexpr ErrorEntry kRow<I::InpMassRockPoissonOutOfRange> = input_error_status_only(83, C::ReportMsg, kInpMassRockPoissonOutOfRange);

// {0} layer, {1} top depth, {2} bottom depth
constexpr Lines kInpMassRockPoissonThickness[] = {"", "", "***** Input Error No. 84 *****", "",
                                                  "The depth range for Poisson's ratio is less than or equal to zero for layer {0}.", "",
                                                  "Top depth of layer         = ,{1:f.3}",
                                                  "Bottom depth of layer      = ,{2:f.3}", "",
                                                  "Please revise the input data for this layer.", ""};
// Refers to arguments 0 to 2 only. An extra argument would be ignored, because arg_of is asked
// just for the indexes that a slot names, whereas one too few ends in an internal failure.
template <> constexpr ErrorEntry kRow<I::InpMassRockPoissonThickness> = input_error_status_only(84, C::ReportMsg, kInpMassRockPoissonThickness);

// {0} layer, {1} Poisson's ratio
constexpr Lines kInpMassRockPoissonNotPositive[] = {
    "", "", "***** Input Error No. 85 *****", "",
    "The interpolated value for Poisson's ratio is less than or equal to zero for layer {0}.", "",
    "Interpolated value of Poisson's ratio = {1:e10.3}", "Please revise the input data for this layer.", ""};
// The e format needs both numbers, here 10 columns and 3 decimals. By the wording of this block
// and the next, a ratio must lie strictly between the limits: 0 is an error here, 0.5 is one
// there, and 0.3 is neither.
template <> constexpr ErrorEntry kRow<I::InpMassRockPoissonNotPositive> = input_error_status_only(85, C::ReportMsg, kInpMassRockPoissonNotPositive);

// {0} layer, {1} Poisson's ratio
constexpr Lines kInpMassRockPoissonAboveHalf[] = {
    "", "", "***** Input Error No. 86 *****", "",
    "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer {0}.", "",
    "Interpolated value of Poisson's ratio = {1:e10.3}", "Please revise the input data for this layer.", ""};
// The upper counterpart of No. 85, with status word 186 against 185, so the status tells on which
// side the ratio left its range.
template <> constexpr ErrorEntry kRow<I::InpMassRockPoissonAboveHalf> = input_error_status_only(86, C::ReportMsg, kInpMassRockPoissonAboveHalf);

// {0} layer, {1} top depth, {2} bottom depth, {3} node depth
constexpr Lines kInpMassRockModulusOutOfRange[] = {"", "", "***** Input Error No. 87 *****", "",
                                                   "The nodal point depth is out-of-range for rock mass modulus for layer {0}.", "",
                                                   "Top depth of layer         = ,{1:f.3}",
                                                   "Bottom depth of layer      = ,{2:f.3}",
                                                   "Nodal point depth of layer = ,{3:f.3}",
                                                   "Please revise the input data for this layer.", ""};
// Laid out as No. 83 with the same four arguments, for the rock mass modulus in place of Poisson's
// ratio. Status word 187 keeps the two apart.
template <> constexpr ErrorEntry kRow<I::InpMassRockModulusOutOfRange> = input_error_status_only(87, C::ReportMsg, kInpMassRockModulusOutOfRange);

// {0} layer, {1} top depth, {2} bottom depth
constexpr Lines kInpMassRockModulusThickness[] = {"", "", "***** Input Error No. 88 *****", "",
                                                  "The depth range for rock mass modulus is less than or equal to zero for layer {0}.", "",
                                                  "Top depth of layer         = ,{1:f.3}",
                                                  "Bottom depth of layer      = ,{2:f.3}", "",
                                                  "Please revise the input data for this layer.", ""};
// The modulus counterpart of No. 84: the layer's depth range itself is empty or reversed, so no
// node depth is printed. It sets status word 188.
template <> constexpr ErrorEntry kRow<I::InpMassRockModulusThickness> = input_error_status_only(88, C::ReportMsg, kInpMassRockModulusThickness);

// {0} layer, {1} rock mass modulus
constexpr Lines kInpMassRockModulusNegative[] = {
    "", "", "***** Input Error No. 89 *****", "",
    "The interpolated value for rock mass modulus is less than zero for layer {0}.", "",
    "Interpolated value of rock mass modulus = {1:e10.3}", "Please revise the input data for this layer.", ""};
// The text speaks of a modulus less than zero, where No. 85 says less than or equal to zero for
// Poisson's ratio. By its wording a modulus of exactly 0 does not belong here.
template <> constexpr ErrorEntry kRow<I::InpMassRockModulusNegative> = input_error_status_only(89, C::ReportMsg, kInpMassRockModulusNegative);

// --- input data errors of the reader ----------------------------------------------

// {0} the LRFD load combination
constexpr Lines kInpLrfdFactorsZero[] = {"", "", "***** Input Data Error No. 72 *****", "",
                                         "All input load factors for LRFD analysis are zero.", "",
                                         "The number of the LRFD load combination in error is {0}", "", ""};
// Written to the report only, so row() leaves the message file's text empty. The run still stops
// in full, with INP00072 and status word 172.
template <> constexpr ErrorEntry kRow<I::InpLrfdFactorsZero> = input_error(72, C::Report, kInpLrfdFactorsZero);

// Blocks of one Problem and one Solution line, to the message file, then to the
// report.

// A first layer without thickness.
constexpr Lines kInpSoilLayerWithoutThickness[] = {"", "", "**** Input Data Error No. 42 ****", "",
                                                   "Problem:  Soil layer 1 has its bottom at or above its top.",
                                                   "Solution: Correct the depths of the soil layers in the input data.", ""};
// The first layer has no layer above it to be compared with, so this form of No. 42 needs no
// arguments. The form for later layers names both layers; the two share INP00042 and status word
// 142.
template <> constexpr ErrorEntry kRow<I::InpSoilLayerWithoutThickness> = input_error(42, C::MsgReport, kInpSoilLayerWithoutThickness);

// {0} layer, {1} the layer above
constexpr Lines kInpSoilLayerAboveLayerBottom[] = {"", "", "**** Input Data Error No. 42 ****", "",
                                                   "Problem:  Soil layer {0} ends at or above the bottom of soil layer {1}.",
                                                   "Solution: Correct the depths of the soil layers in the input data.", ""};
template <> constexpr ErrorEntry kRow<I::InpSoilLayerAboveLayerBottom> = input_error(42, C::MsgReport, kInpSoilLayerAboveLayerBottom);

// {0} section, {1} what the value is, {2} the value as read with its unit
constexpr Lines kInpSectionValueNotPositive[] = {"", "", "**** Input Data Error No. 43 ****", "",
                                                 "Problem:  Section {0} has a {1} of {2}, which must be greater than zero.",
                                                 "Solution: Correct the properties of section {0} in the input data.", ""};
// {2} is a plain slot, so the value and its unit must arrive together as text. A bare real number
// would not fit the slot. {0} is used twice, in the problem and in the solution.
template <> constexpr ErrorEntry kRow<I::InpSectionValueNotPositive> = input_error(43, C::MsgReport, kInpSectionValueNotPositive);

// {0} the length unit of the deflection
constexpr Lines kInpStiffnessZeroDeflection[] = {
    "", "", "**** Input Data Error No. 44 ****", "",
    "Problem:  The pile-head stiffness matrix is to be computed from a maximum pile-head deflection ({0}) of zero.",
    "Solution: Give a maximum pile-head deflection and rotation other than zero in FOUNDATION STIFFNESS.", ""};
// Names the unit of the deflection through {0}, since that changes with the unit system. The
// rotation has a row without arguments because its unit is written into the text as radians.
template <> constexpr ErrorEntry kRow<I::InpStiffnessZeroDeflection> = input_error(44, C::MsgReport, kInpStiffnessZeroDeflection);

constexpr Lines kInpStiffnessZeroRotation[] = {
    "", "", "**** Input Data Error No. 44 ****", "",
    "Problem:  The pile-head stiffness matrix is to be computed from a maximum pile-head rotation (radians) of zero.",
    "Solution: Give a maximum pile-head deflection and rotation other than zero in FOUNDATION STIFFNESS.", ""};
template <> constexpr ErrorEntry kRow<I::InpStiffnessZeroRotation> = input_error(44, C::MsgReport, kInpStiffnessZeroRotation);

// No axial thrust level for a section's bending stiffness; one Solution per
// source of the levels. {0} section

// the levels kept from an earlier run, a lateral run
constexpr Lines kInpThrustLevelsKeptLateral[] = {
    "", "", "**** Input Data Error No. 45 ****", "",
    "Problem:  There is no axial thrust level for the bending stiffness of section {0}.",
    "Solution: Use ComputeInteraction NO, so that the thrust levels are taken from the axial loads of the load cases.", ""};
// The first of four rows of No. 45 with the same problem line. They differ in the solution, which
// depends on where the thrust levels should have come from. Picking the wrong id would still give
// INP00045 and status word 145, but with advice that does not fit the run.
template <> constexpr ErrorEntry kRow<I::InpThrustLevelsKeptLateral> = input_error(45, C::MsgReport, kInpThrustLevelsKeptLateral);

// the levels kept from an earlier run, a bending-stiffness-only run
constexpr Lines kInpThrustLevelsKeptStiffnessOnly[] = {
    "", "", "**** Input Data Error No. 45 ****", "",
    "Problem:  There is no axial thrust level for the bending stiffness of section {0}.",
    "Solution: Use ComputeInteraction NO, so that the thrust levels are taken from AXIAL THRUST LOADING.", ""};
template <> constexpr ErrorEntry kRow<I::InpThrustLevelsKeptStiffnessOnly> = input_error(45, C::MsgReport, kInpThrustLevelsKeptStiffnessOnly);

// the levels of the load cases, of which there are none
constexpr Lines kInpThrustLevelsNoLoadCase[] = {
    "", "", "**** Input Data Error No. 45 ****", "",
    "Problem:  There is no axial thrust level for the bending stiffness of section {0}.",
    "Solution: Give at least one pile-head load case, whose axial load sets the thrust level.", ""};
template <> constexpr ErrorEntry kRow<I::InpThrustLevelsNoLoadCase> = input_error(45, C::MsgReport, kInpThrustLevelsNoLoadCase);

// the levels of AXIAL THRUST LOADING, of which there are none
constexpr Lines kInpThrustLevelsNoThrust[] = {
    "", "", "**** Input Data Error No. 45 ****", "",
    "Problem:  There is no axial thrust level for the bending stiffness of section {0}.",
    "Solution: Give at least one axial thrust in AXIAL THRUST LOADING.", ""};
// The form for a run that takes its levels from AXIAL THRUST LOADING. All four forms of No. 45
// take the section as their only argument, so they can be exchanged at a call without touching the
// arguments.
template <> constexpr ErrorEntry kRow<I::InpThrustLevelsNoThrust> = input_error(45, C::MsgReport, kInpThrustLevelsNoThrust);

// --- runtime errors of the control files --------------------------------------------

constexpr Lines kRunNamesFileUnreadable[] = {"", "", "**** Runtime Error No. 2 ****", "", "Contents of file NAMES.DAT is corrupted."};
// The rows of No. 2 to 6 write to the message file only. They deal with the names of the run
// files, the report's own name among them, and row() leaves their report text empty. This one
// gives status word 202.
template <> constexpr ErrorEntry kRow<I::RunNamesFileUnreadable> = runtime_error(2, C::Msg, kRunNamesFileUnreadable);

constexpr Lines kRunInputNameCorrupted[] = {"", "", "**** Runtime Error No. 3 ****", "", "The name of the input data file is corrupted."};
template <> constexpr ErrorEntry kRow<I::RunInputNameCorrupted> = runtime_error(3, C::Msg, kRunInputNameCorrupted);

constexpr Lines kRunOutputNameCorrupted[] = {"", "", "**** Runtime Error No. 4 ****", "", "The name of the output report file is corrupted."};
template <> constexpr ErrorEntry kRow<I::RunOutputNameCorrupted> = runtime_error(4, C::Msg, kRunOutputNameCorrupted);

constexpr Lines kRunPlotNameCorrupted[] = {"", "", "**** Runtime Error No. 5 ****", "", "The name of the plot output file is corrupted."};
template <> constexpr ErrorEntry kRow<I::RunPlotNameCorrupted> = runtime_error(5, C::Msg, kRunPlotNameCorrupted);

constexpr Lines kRunMessageNameCorrupted[] = {"", "", "**** Runtime Error No. 6 ****", "", "Name of runtime message file is corrupted"};
template <> constexpr ErrorEntry kRow<I::RunMessageNameCorrupted> = runtime_error(6, C::Msg, kRunMessageNameCorrupted);

// {0} which file, {1} its name
constexpr Lines kRunCannotOpen[] = {"", "", "**** Runtime Error No. 7 ****", "",
                                    "Problem:  The {0} cannot be opened or created:", "          {1}",
                                    "Solution: Check the file name and the access rights of its folder.", ""};
// Goes to both files by default. A caller that could not open one of them can use Raise_Error_To
// and name just the channels that can be written.
template <> constexpr ErrorEntry kRow<I::RunCannotOpen> = runtime_error(7, C::MsgReport, kRunCannotOpen);

constexpr Lines kRunMEIReportNames[] = {"", "", "**** Runtime Error No. 8 ****", "",
                                       "Problem:  The file M_vs_EI_report_names.txt cannot be read.",
                                       "Solution: Place the list of moment-curvature file names (it may be empty)",
                                       "          in the working directory.", ""};
// By its text the list of names may be empty: a file that cannot be read is the error, not one
// without entries. It stops with RUN00008 and status word 208.
template <> constexpr ErrorEntry kRow<I::RunMEIReportNames> = runtime_error(8, C::MsgReport, kRunMEIReportNames);

// {0} and {1} the two roles, {2} and {3} their file names
// to the files that are not part of the clash
constexpr Lines kRunOutputNameClash[] = {"", "", "**** Runtime Error No. 49 ****", "",
                                         "Problem:  The {0} and the {1} are the same file:", "          {2}", "          {3}",
                                         "Solution: Give every run file a name of its own in NAMES.DAT.", ""};
// Prints both names although they lead to the same file, since two different spellings can do so.
// No. 49 is also an input error, about RQD; the status words 249 and 149 keep them apart.
template <> constexpr ErrorEntry kRow<I::RunOutputNameClash> = runtime_error(49, C::MsgReport, kRunOutputNameClash);

constexpr Lines kRunInputNameBlank[] = {"**** Runtime Error No. 17 ****", "",
                                        "Input data filename information corrupted. No analysis was performed."};
// The first of four rows of runtime error No. 17, one for each blank file name, all with RUN00017
// and status word 217. Input error No. 17 is another matter and gives 117.
template <> constexpr ErrorEntry kRow<I::RunInputNameBlank> = runtime_error(17, C::Msg, kRunInputNameBlank);

constexpr Lines kRunOutputNameBlank[] = {"**** Runtime Error No. 17 ****", "",
                                         "Output filename information is corrupted. No analysis was performed."};
template <> constexpr ErrorEntry kRow<I::RunOutputNameBlank> = runtime_error(17, C::Msg, kRunOutputNameBlank);

constexpr Lines kRunPlotNameBlank[] = {"**** Runtime Error No. 17 ****", "",
                                       "Plot output filename information is corrupted. No analysis was performed."};
template <> constexpr ErrorEntry kRow<I::RunPlotNameBlank> = runtime_error(17, C::Msg, kRunPlotNameBlank);

constexpr Lines kRunMessageNameBlank[] = {"**** Runtime Error No. 17 ****", "",
                                          "Run message filename information is corrupted. No analysis performed."};
template <> constexpr ErrorEntry kRow<I::RunMessageNameBlank> = runtime_error(17, C::Msg, kRunMessageNameBlank);

// --- runtime errors of the soil models ----------------------------------------------

// the stop comes before the block
constexpr Lines kRunWeakRockLayerEqual[] = {"**** Runtime Error No. 20 ****", "",
                                            "Problem:  The top and bottom elevations for weak rock layer are equal.",
                                            "Solution: Correct the input data for elevations defining weak rock layer.", ""};
// The only row built with StopFirst. Raising it calls Stop_With_Error with RUN00020 and status
// word 220 first, then writes the block to the report and after that to the message file.
template <> constexpr ErrorEntry kRow<I::RunWeakRockLayerEqual> = runtime_error_stopped_before_block(20, C::ReportMsg, kRunWeakRockLayerEqual);

// the report also gets the curve values
constexpr Lines kRunCementedSiltCurveReport[] = {
    "", "", "**** Runtime Error No. 46 ****", "",
    "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
    "Solution: Check the input data for the cemented c-phi soil layers.", "", "{tail}"};
// Has no {tail} line, unlike the report's text. The callback is therefore called once for a raise
// of this row, with to_report true, and the curve values do not reach the message file.
constexpr Lines kRunCementedSiltCurveMsg[] = {
    "", "", "**** Runtime Error No. 46 ****", "",
    "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
    "Solution: Check the input data for the cemented c-phi soil layers.", ""};
template <> constexpr ErrorEntry kRow<I::RunCementedSiltCurve> = runtime_error(46, C::ReportMsg, {kRunCementedSiltCurveMsg, kRunCementedSiltCurveReport});

// the limiting modulus below 1e-5 y50: {0} node
constexpr Lines kRunSoftClayDefaultNotANumber[] = {
    "**** Runtime Error No. 33 ****", "",
    "The default value of soil modulus computed in soft clay is not-a-number for node number {0}", "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
// Sets status word 233 and leaves the stop to the caller. The default and the computed modulus
// have separate numbers, so the status word shows at which of the two steps the value went wrong.
template <> constexpr ErrorEntry kRow<I::RunSoftClayDefaultNotANumber> = runtime_error_status_only(33, C::Report, kRunSoftClayDefaultNotANumber);

// the secant modulus of the curve: {0} node
constexpr Lines kRunSoftClayComputedNotANumber[] = {
    "**** Runtime Error No. 34 ****", "",
    "The computed value of soil modulus computed in soft clay is not-a-number for node number {0}", "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
template <> constexpr ErrorEntry kRow<I::RunSoftClayComputedNotANumber> = runtime_error_status_only(34, C::Report, kRunSoftClayComputedNotANumber);

// {0} node
constexpr Lines kRunSoftClayJDefaultNotANumber[] = {
    "**** Runtime Error No. 35 ****", "",
    "The default value of soil modulus computed in API soft clay is not-a-number for node number {0}", "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
// The counterpart of No. 33 for the clay model with J: the same two steps, default and computed,
// are numbered 35 and 36 here and give status words 235 and 236.
template <> constexpr ErrorEntry kRow<I::RunSoftClayJDefaultNotANumber> = runtime_error_status_only(35, C::Report, kRunSoftClayJDefaultNotANumber);

// {0} node
constexpr Lines kRunSoftClayJComputedNotANumber[] = {
    "**** Runtime Error No 36. ****", "",
    "The computed value of soil modulus computed in API soft clay is not-a-number for node number {0}", "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
template <> constexpr ErrorEntry kRow<I::RunSoftClayJComputedNotANumber> = runtime_error_status_only(36, C::Report, kRunSoftClayJComputedNotANumber);

// soil profile: header, then the search dump
constexpr Lines kRunInterfaceNotFoundHeader[] = {"", "", " ***** Runtime Error No. 30 *****", "", "{tail}"};
// The interface-search failure stops with the run code of the compression
// thrust check, RUN00024, not RUN00030: callers that read the run code know it so.
template <> constexpr ErrorEntry kRow<I::RunInterfaceNotFound> = with_run_code(runtime_error(30, C::Report, kRunInterfaceNotFoundHeader), "RUN00024");

// --- runtime errors of the section analysis -------------------------------------------

// The checks of a bar layout against its section, to the report, the status
// word only: after No. 39 and 40 nothing is placed, after the others the bars
// are still placed. No. 44 writes its header in capitals.

constexpr Lines kRunRebarAbovePileDiameter[] = {"**** Runtime Error No. 39 ****", "",
                                                "Problem:  Input value for rebar diameter is greater than pile diameter.",
                                                "Solution: Correct the pile geometry data.", ""};
// No. 39 has a row each for the diameter, width and depth of a pile. All three set status word
// 239, so only the report shows which dimension the bar exceeded.
template <> constexpr ErrorEntry kRow<I::RunRebarAbovePileDiameter> = runtime_error_status_only(39, C::Report, kRunRebarAbovePileDiameter);

constexpr Lines kRunRebarAbovePileWidth[] = {"**** Runtime Error No. 39 ****", "",
                                             "Problem:  Input value for rebar diameter is greater than pile width.",
                                             "Solution: Correct the pile geometry data.", ""};
template <> constexpr ErrorEntry kRow<I::RunRebarAbovePileWidth> = runtime_error_status_only(39, C::Report, kRunRebarAbovePileWidth);

constexpr Lines kRunRebarAbovePileDepth[] = {"**** Runtime Error No. 39 ****", "",
                                             "Problem:  Input value for rebar diameter is greater than pile depth.",
                                             "Solution: Correct the pile geometry data.", ""};
template <> constexpr ErrorEntry kRow<I::RunRebarAbovePileDepth> = runtime_error_status_only(39, C::Report, kRunRebarAbovePileDepth);

constexpr Lines kRunPileDiameterNotPositive[] = {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile diameter is less than zero.",
                                                 "Solution: Correct the pile geometry data.", ""};
// As with No. 39, three rows share one number, here status word 240, for the diameter, width and
// depth of the pile.
template <> constexpr ErrorEntry kRow<I::RunPileDiameterNotPositive> = runtime_error_status_only(40, C::Report, kRunPileDiameterNotPositive);

constexpr Lines kRunPileWidthNotPositive[] = {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile width is less than zero.",
                                              "Solution: Correct the pile geometry data.", ""};
template <> constexpr ErrorEntry kRow<I::RunPileWidthNotPositive> = runtime_error_status_only(40, C::Report, kRunPileWidthNotPositive);

constexpr Lines kRunPileDepthNotPositive[] = {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile depth is less than zero.",
                                              "Solution: Correct the pile geometry data.", ""};
template <> constexpr ErrorEntry kRow<I::RunPileDepthNotPositive> = runtime_error_status_only(40, C::Report, kRunPileDepthNotPositive);

constexpr Lines kRunRebarCoverNotPositive[] = {"**** Runtime Error No. 41 ****", "", "Problem:  Clear cover over rebar is less than zero.",
                                               "Solution: Correct pile geometry data.", ""};
template <> constexpr ErrorEntry kRow<I::RunRebarCoverNotPositive> = runtime_error_status_only(41, C::Report, kRunRebarCoverNotPositive);

constexpr Lines kRunBundleCountOutOfRange[] = {"**** Runtime Error No. 42 ****", "",
                                               "Problem:  Number of bar bundles is less than zero or greater than 300.",
                                               "Solution: Correct pile geometry data.", ""};
// The limit of 300 bundles is part of the text and not an argument. If the limit of the check
// changes, this line has to change with it. Status word 242 is shared with the perimeter check
// below.
template <> constexpr ErrorEntry kRow<I::RunBundleCountOutOfRange> = runtime_error_status_only(42, C::Report, kRunBundleCountOutOfRange);

// a rectangular layout whose bundles do not fill the perimeter of its grid
constexpr Lines kRunBundleCountOffPerimeter[] = {
    "**** Runtime Error No. 42 ****", "",
    "Problem:  Number of bar bundles differs from the number of bar positions on the perimeter.",
    "Solution: Correct pile geometry data.", ""};
// Example: a grid of 4 by 3 bar positions has 2 x 4 + 2 x 3 - 4 = 10 positions on its perimeter,
// the corners being counted once. Twelve bundles, or nine, would not fit it.
template <> constexpr ErrorEntry kRow<I::RunBundleCountOffPerimeter> = runtime_error_status_only(42, C::Report, kRunBundleCountOffPerimeter);

constexpr Lines kRunBarsPerBundleOutOfRange[] = {"**** Runtime Error No. 43 ****", "",
                                                 "Problem:  Number of bars per bundle is less than zero or greater than 3.",
                                                 "Solution: Correct pile geometry data.", ""};
// The limit of 3 bars in a bundle is written into the text, like the 300 bundles of No. 42. The
// status word is 243.
template <> constexpr ErrorEntry kRow<I::RunBarsPerBundleOutOfRange> = runtime_error_status_only(43, C::Report, kRunBarsPerBundleOutOfRange);

constexpr Lines kRunRebarCircleNotPositive[] = {"**** RUNTIME ERROR NO. 44 ****", "",
                                                "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
                                                "Solution: Correct pile geometry data.", ""};
// The circle is the form for round layouts; the two rows after it cover the width and the depth of
// other layouts. The three share status word 244.
template <> constexpr ErrorEntry kRow<I::RunRebarCircleNotPositive> = runtime_error_status_only(44, C::Report, kRunRebarCircleNotPositive);

constexpr Lines kRunRebarLayoutWidthNotPositive[] = {"**** RUNTIME ERROR NO. 44 ****", "",
                                                     "Problem:  Computed width of rebar layout is less than or equal to zero.",
                                                     "Solution: Correct pile geometry data.", ""};
template <> constexpr ErrorEntry kRow<I::RunRebarLayoutWidthNotPositive> = runtime_error_status_only(44, C::Report, kRunRebarLayoutWidthNotPositive);

constexpr Lines kRunRebarLayoutDepthNotPositive[] = {"**** RUNTIME ERROR NO. 44 ****", "",
                                                     "Problem:  Computed depth of rebar layout is less than or equal to zero.",
                                                     "Solution: Correct pile geometry data.", ""};
template <> constexpr ErrorEntry kRow<I::RunRebarLayoutDepthNotPositive> = runtime_error_status_only(44, C::Report, kRunRebarLayoutDepthNotPositive);

// --- the run driver ---------------------------------------------------------------------

// {0} what failed
constexpr Lines kRunInternalFailure[] = {"", "", "**** Internal Error (RUN00999) ****", "", "Problem:  {0}.",
                                         "Solution: Please report this failure together with the input data file.", ""};
// The template puts a full stop after {0}, so the text passed in should not end with one. Raising
// the row sets status word 999 and returns to the handler.
template <> constexpr ErrorEntry kRow<I::RunInternalFailure> = internal_error_status_only(C::MsgReport, kRunInternalFailure);

// end line of a run stopped by an input error: {0} its number
constexpr Lines kRunEndedDueToInputError[] = {"", "The analysis ended due to input error No. {0}.", ""};
// The number comes in as an argument and the entry's own number is 0, because this one line closes
// runs stopped by different errors. It is written to both files and does not touch the status
// word.
template <> constexpr ErrorEntry kRow<I::RunEndedDueToInputError> = input_note(0, C::MsgReport, kRunEndedDueToInputError);

// end line of a run stopped by a runtime error: {0} its number
constexpr Lines kRunEndedDueToRuntimeError[] = {"", "The analysis ended due to runtime error No. {0}.", ""};
// Works as the end line for input errors does. The kind in the entry and the word "runtime" in the
// text are what differ, so the caller must choose by the kind of the error that ended the run.
template <> constexpr ErrorEntry kRow<I::RunEndedDueToRuntimeError> = runtime_note(0, C::MsgReport, kRunEndedDueToRuntimeError);

// --- soil profiles and soil models (continued) ---------------------------------

// {0} the pile station depth, {1} how far below the strength data
constexpr Lines kInpProfileShearStrengthDepth[] = {
    "**** Input Data Error No. 3 ****", "",
"An error was detected that is related to an incompatibility",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is {0:e12.4}",
"          This depth is {1:e12.4} below the deepest extent of the ",
"          input data for soil shear strength versus depth.", "",
"Solution: Please revise the input data by either extending the maximum",
"          depth for soil shear strength or shorten the pile to correct",
"          this problem.", ""};
// {1} is a distance and not a depth: a station at 25.0 with strength data down to 24.0 is reported
// with 25.0 and 1.0. No unit is printed for either value.
template <> constexpr ErrorEntry kRow<I::InpProfileShearStrengthDepth> = input_error(3, C::ReportMsg, kInpProfileShearStrengthDepth);

// US customary units: {0} the depth in feet
constexpr Lines kInpProfileFrictionDepthUSMsg[] = {
    "", "**** Input Data Error No. 4 ****", "",
"An error was detected that is related to an incompatibility",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is {0:f.3} feet",
"This depth is below the deepest extent of the input data for",
"soil friction angle versus depth.", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for soil friction angle or shorten the ",
"pile to correct this problem.", ""};
// Besides the full stop after the unit, this text differs from the message file's by the blanks at
// the end of its first sentence. They are inside the quotes and are printed.
constexpr Lines kInpProfileFrictionDepthUSReport[] = {
    "", "**** Input Data Error No. 4 ****", "",
"An error was detected that is related to an incompatibility                 ",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is {0:f.3} feet.",
"This depth is below the deepest extent of the input data for",
"soil friction angle versus depth.", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for soil friction angle or shorten the ",
"pile to correct this problem.", ""};
// No. 4 has a row for each unit system, all with INP00004 and status word 104. The text adds the
// word feet but nothing here converts, so the caller must pass a depth already in feet.
template <> constexpr ErrorEntry kRow<I::InpProfileFrictionDepthUS> = input_error(4, C::ReportMsg, {kInpProfileFrictionDepthUSMsg, kInpProfileFrictionDepthUSReport});

// SI units: {0} the depth in metres
constexpr Lines kInpProfileFrictionDepthSIMsg[] = {
    "", "**** Input Data Error No. 4 ****", "",
"An error was detected that is related to an incompatibility",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is {0:f.3} meters",
"This depth is below the deepest extent of the input data for",
"soil friction angle versus depth.", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for soil friction angle or shorten the ",
"pile to correct this problem.", ""};
constexpr Lines kInpProfileFrictionDepthSIReport[] = {
    "", "**** Input Data Error No. 4 ****", "",
"An error was detected that is related to an incompatibility                 ",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is {0:f.3} meters.",
"This depth is below the deepest extent of the input data for",
"soil friction angle versus depth.", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for soil friction angle or shorten the ",
"pile to correct this problem.", ""};
// Takes the depth in metres. Raising this row in a run with US customary units would print a wrong
// unit without any complaint, since the choice of the id is the only link to the unit system.
template <> constexpr ErrorEntry kRow<I::InpProfileFrictionDepthSI> = input_error(4, C::ReportMsg, {kInpProfileFrictionDepthSIMsg, kInpProfileFrictionDepthSIReport});

// generic units: no depth printed
constexpr Lines kInpProfileFrictionDepthGenericMsg[] = {
    "", "**** Input Data Error No. 4 ****", "",
"An error was detected that is related to an incompatibility",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is ",
"This depth is below the deepest extent of the input data for",
"soil friction angle versus depth.", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for soil friction angle or shorten the ",
"pile to correct this problem.", ""};
// The line about the station depth ends after a blank with no slot behind it, in keeping with a
// row that prints no depth. It is raised without arguments.
constexpr Lines kInpProfileFrictionDepthGenericReport[] = {
    "", "**** Input Data Error No. 4 ****", "",
"An error was detected that is related to an incompatibility                 ",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is ",
"This depth is below the deepest extent of the input data for",
"soil friction angle versus depth.", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for soil friction angle or shorten the ",
"pile to correct this problem.", ""};
template <> constexpr ErrorEntry kRow<I::InpProfileFrictionDepthGeneric> = input_error(4, C::ReportMsg, {kInpProfileFrictionDepthGenericMsg, kInpProfileFrictionDepthGenericReport});

// {0} depth, {1} deepest point, {2} length unit
constexpr Lines kInpProfileStrengthDepth[] = {
    "**** Input Data Error No. 5 ****", "",
"An error was detected that is related to an incompatibility between ",
"the input data defining pile embedment depth and values of shear ",
"strength of soil versus depth.", "",
"Problem:  The value for a pile station depth is {0:f.4} {2}",
"          This depth is below the deepest extent of the input curve for ",
"          shear strength of soil versus depth at {1:f.4} {2}", "",
"Solution: Please revise the input data by either extending the ",
"          maximum depth for shear strength of soil or shorten the ",
"          pile to be entirely within the defined soil layers.", ""};
// The unit {2} follows both depths, so the two must be given in the same unit. Text and row know
// nothing of the unit system; the caller supplies values and unit together.
template <> constexpr ErrorEntry kRow<I::InpProfileStrengthDepth> = input_error(5, C::ReportMsg, kInpProfileStrengthDepth);

// massive rock: {0} depth, {1} deepest point, {2} length unit
constexpr Lines kInpMassRockStrengthDepthMsg[] = {
    "**** Input Data Error No. 5 ****", "",
"An error was detected that is related to an incompatibility ",
"between the input data defining pile embedment depth and rock ",
"uniaxial compressive strength values versus depth.", "",
"Problem:  The value for a pile station depth is {0:f.4} {2}",
"This depth is below the deepest extent of the input curve for ",
"uniaxial compressive strength versus depth at {1:f.4} {2}", "",
"Solution:  Please revise the input data by either extending ",
"the maximum depth for uniaxial compressive strength or shorten the ",
"pile to be entirely within the defined soil layers.", ""};
// Worded and broken into lines differently from the message file's text, but with the same three
// slots. Both texts are filled from one argument list, so an argument's meaning and kind must
// agree between them.
constexpr Lines kInpMassRockStrengthDepthReport[] = {
    "**** Input Data Error No. 5 ****", "",
"An error was detected that is related to an incompatibility between ",
"the input data defining pile embedment depth and values of uniaxial ",
"compressive strength of rock versus depth.", "",
"Problem:  The value for a pile station depth is {0:f.4} {2}",
"This depth is below the deepest extent of the input curve for ",
"uniaxial compressive strength versus depth at {1:f.4} {2}", "",
"Solution:  Please revise the input data by either extending the ",
"maximum depth for uniaxial compressive strength or shorten the ",
"pile to be entirely within the defined soil layers.", ""};
// Massive rock shares No. 5, INP00005 and status word 105 with the soil strength profile. It takes
// the same three arguments in the same order: depth, deepest point, unit.
template <> constexpr ErrorEntry kRow<I::InpMassRockStrengthDepth> = input_error(5, C::ReportMsg, {kInpMassRockStrengthDepthMsg, kInpMassRockStrengthDepthReport});

// {0} depth, {1} length unit
constexpr Lines kInpProfileLayerThickness[] = {
    "**** Input Data Error No. 60 ****", "",
"An error was found in the strength of soil input data when interpolating ",
"to obtain values of cohesion or uniaxial compressive strength.", "",
"Problem:  The depth increment between the upper and lower soil depths in a ",
"          layer is zero. The depth of computation is {0:f.3} {1}", "",
"Solution: Examine the program output file to find the depth in question",
"          and correct the soil layer depth values. ", ""};
// The case is a layer whose upper and lower depths coincide: interpolating across it would divide
// by an increment of zero. The block gives the depth of the computation and its unit.
template <> constexpr ErrorEntry kRow<I::InpProfileLayerThickness> = input_error(60, C::ReportMsg, kInpProfileLayerThickness);

// massive rock: {0} depth
constexpr Lines kInpMassRockLayerThickness[] = {
    "**** Input Data Error No. 60 ****", "",
"An error was found in the strength of soil input data when interpolating ",
"to obtain values of cohesion or uniaxial compressive strength.", "",
"Problem:  The depth increment between the upper and lower soil depths in a ",
"layer is zero. The depth of computation is {0:f.3}", "",
"Solution:  Examine the program output file to find the depth in question",
"and correct the soil layer depth values. ", ""};
// The massive-rock form of No. 60 prints the depth without a unit and needs one argument. Status
// word 160 and run code INP00060 are the same as for soil.
template <> constexpr ErrorEntry kRow<I::InpMassRockLayerThickness> = input_error(60, C::ReportMsg, kInpMassRockLayerThickness);

constexpr Lines kInpReeseSandZeroFriction[] = {
    "**** Input Data Error No. 8 ****", "",
"An error was detected in the input data for friction angle.",
"Problem:  Zero was input for the friction angle for a sand when computing ",
"          a p-y curve using the Reese et al. criteria.", "",
"Solution: Check values of soil strength values and revise the input data.", ""};
// Goes to the message file only, whereas the layering correction's form of No. 8 goes to both
// files. The stop is the same.
template <> constexpr ErrorEntry kRow<I::InpReeseSandZeroFriction> = input_error(8, C::Msg, kInpReeseSandZeroFriction);

// 302, the message file's note where it arises
constexpr Lines kWarnReeseSandFriction[] = {
    "", "**** Warning ****", "",
"An unreasonable value for friction angle was input for a Reese sand layer. ",
"The input value is either smaller than 20 degrees or higher than 48 degrees.",
"The input data should be checked for correctness.", "",
"The input value for friction angle was used in computations.", ""};
// Raising this row writes the note to the message file and then records the code for the summary.
// The status word is not touched, so the run goes on with the angle as it was given.
template <> constexpr ErrorEntry kRow<I::WarnReeseSandFriction> = recorded_warning(WarningCode::ReeseSandFriction, C::Msg, kWarnReeseSandFriction);

// {0} layer
constexpr Lines kInpReeseSandSlopeAboveFriction[] = {
    "**** Input Data Error No. 9 ****", "",
"An error was found in the input data when computing a p-y curve using the ",
"Reese sand criteria for layer {0}.", "",
"Problem:  The angle of the ground slope can not be greater than the ",
"          friction angle of the sand because the slope would be unstable.", "",
"Solution: Set the value for slope angle to be less than the angle of friction.", ""};
// Status word 109. Like No. 2 for API sand it names the layer only; the angles come from a
// separate note when the slope alone is too steep.
template <> constexpr ErrorEntry kRow<I::InpReeseSandSlopeAboveFriction> = input_error(9, C::MsgReport, kInpReeseSandSlopeAboveFriction);

// 9, the slope and friction angle when the slope alone is too steep: {0} layer, {1} slope, {2} friction angle (degrees)
constexpr Lines kInpReeseSandSlopeNote[] = {
    "In this case, the ground slope angle for layer {0} is {1:f.2} degrees ",
"and is greater than the sand's friction angle of {2:f.2} degrees. ", "",
"The friction angle of this sand must be higher than the ground slope angle."};
// Uses the same arguments as the note for API sand, namely layer, slope and friction angle, but in
// other wording. It has no number and no stop, so the error it explains must be raised as well.
template <> constexpr ErrorEntry kRow<I::InpReeseSandSlopeNote> = input_note(0, C::ReportMsg, kInpReeseSandSlopeNote);

// US customary units: {0} depth in feet
constexpr Lines kInpUnitWeightDepthUSMsg[] = {
    "", "**** Input Data Error No. 15 ****", "",
"An error was encountered due to an incompatibility between the data ",
"defining pile penetration depth and effective unit weights versus depth. ", "",
"Problem:  The value for a pile nodal depth is {0:f.4} feet.",
"          This depth is below the deepest extent of the input data for",
"          effective unit weight versus depth.", "",
"Solution: Please revise the input data by either extending the maximum",
"          depth for effective unit weight or shorten the length of pile",
"          to be within the range of defined soil layers.", ""};
// Writes ft where the message file has feet, and speaks of the pile penetration depth. {0} stands
// in both texts, so one depth in feet serves both.
constexpr Lines kInpUnitWeightDepthUSReport[] = {
    "", "**** Input Data Error No. 15 ****", "",
"An error was encountered due to an incompatibility between the data ",
"defining pile penetration depth and effective unit weights versus depth. ", "",
"Problem:  The value for a pile nodal depth is {0:f.4} ft",
"          The pile penetration depth is below the deepest extent of the input ",
"          data for effective unit weight versus depth.", "",
"Solution: Please revise the input data by either extending the maximum",
"          depth for effective unit weight or shorten the length of pile",
"          to be within the range of defined soil layers.", ""};
template <> constexpr ErrorEntry kRow<I::InpUnitWeightDepthUS> = input_error(15, C::MsgReport, {kInpUnitWeightDepthUSMsg, kInpUnitWeightDepthUSReport});

// SI (and generic) units: {0} depth in metres
constexpr Lines kInpUnitWeightDepthSIMsg[] = {
    "", "**** Input Data Error No. 15 ****", "",
"An error was encountered due to an incompatibility between the data ",
"defining pile penetration depth and effective unit weights versus depth. ", "",
"Problem:  The value for a pile nodal depth is {0:f.4} meters. ",
"          This depth is below the deepest extent of the input data for",
"          effective unit weight versus depth.", "",
"Solution: Please revise the input data by either extending the maximum",
"          depth for effective unit weight or shorten the length of pile",
"          to be within the range of defined soil layers.", ""};
constexpr Lines kInpUnitWeightDepthSIReport[] = {
    "", "**** Input Data Error No. 15 ****", "",
"An error was encountered due to an incompatibility between the data ",
"defining pile penetration depth and effective unit weights versus depth. ", "",
"Problem:  The value for a pile nodal depth is {0:f.4} m ",
"          The pile penetration depth is below the deepest extent of the input ",
"          data for effective unit weight versus depth.", "",
"Solution: Please revise the input data by either extending the maximum",
"          depth for effective unit weight or shorten the length of pile",
"          to be within the range of defined soil layers.", ""};
// Used for SI and for generic units, so two rows cover all unit systems here, where No. 4 has
// three. Both rows of No. 15 give INP00015 and status word 115.
template <> constexpr ErrorEntry kRow<I::InpUnitWeightDepthSI> = input_error(15, C::MsgReport, {kInpUnitWeightDepthSIMsg, kInpUnitWeightDepthSIReport});

// {0} layer, {1} depth, {2} length unit, {3} cohesion, {4} stress unit
constexpr Lines kInpCementedSiltZeroCohesion[] = {
    "**** Input Data Error No. 48 ****", "",
"Problem:  A negative or zero value of cohesion was input for Layer {0},",
"          a soil defined as cemented silt.", "",
"          Layer = {0}, Depth = {1:f.3} {2}, c = {3:f.4} {4}", "",
"Solution: Please revise and correct the input data. ",
"          Both cohesion and friction angle should be non-zero for cemented silt."};
// Takes five arguments, two of them units: {2} belongs to the depth and {4} to the cohesion. The
// layer {0} is printed twice. Depth and cohesion must be real numbers.
template <> constexpr ErrorEntry kRow<I::InpCementedSiltZeroCohesion> = input_error(48, C::MsgReport, kInpCementedSiltZeroCohesion);

constexpr Lines kInpCementedSiltZeroFriction[] = {
    "**** Input Data Error No. 10 ****", "",
"Problem:  A negative or zero value was input for the friction angle for a silt.", "",
"Solution:  Please revise and correct the input data. ",
"Both cohesion and friction angle must be non-zero for the cemented silt soil."};
// Names no layer, unlike the layering correction's form of No. 10. An argument passed to it would
// go unused.
template <> constexpr ErrorEntry kRow<I::InpCementedSiltZeroFriction> = input_error(10, C::MsgReport, kInpCementedSiltZeroFriction);

// {0} layer
constexpr Lines kRunCementedSiltSlope[] = {
    "**** Runtime Error No. 23 ****", "",
"A runtime error occurred due to the input ground slope angle being greater ",
"than the angle of friction for cemented silt for layer {0}.", "",
"Problem:  The angle of the ground slope can not be greater than the angle of ",
"          friction for cemented silt.", "",
"Solution: Set the value for slope angle to be less than the angle of friction ",
"          or convert the layer into an equivalent strength clay layer.", ""};
// A runtime error, status word 223, although the slope checks of the sands and of cohesionless
// silt are input errors No. 2, 9 and 11. Code that takes 100 to 199 for bad input will not count
// this one.
template <> constexpr ErrorEntry kRow<I::RunCementedSiltSlope> = runtime_error(23, C::MsgReport, kRunCementedSiltSlope);

// {0} layer
constexpr Lines kInpSiltSlopeAboveFriction[] = {
    "**** Input Data Error No. 11 ****", "",
"An error was detected in the input data when computing a p-y.",
"curve using the criteria for silt for layer {0}.", "",
"Problem:  The angle of the ground slope can not be greater ",
"than the internal friction angle of cohesionless silt.", "",
"Solution:  Set the value for slope angle to be less than ",
"the angle of friction.", ""};
// The slope check for cohesionless silt, with status word 111. The cemented silt has its own row
// under runtime error No. 23.
template <> constexpr ErrorEntry kRow<I::InpSiltSlopeAboveFriction> = input_error(11, C::MsgReport, kInpSiltSlopeAboveFriction);

// without k: the report first
constexpr Lines kInpStiffClayZeroCohesion[] = {
    "**** Input Data Error No. 13 ****", "",
"An error was detected in the input data.",
"Problem:  Zero was input for cohesion of stiff clay without free water.", "",
"Solution: Please check the values of soil shear strength and revise the input data.", ""};
// No. 13 has two rows with the same stop. This one writes the report before the message file and
// the row for a given k does the reverse; the last sentence is also broken into lines differently.
template <> constexpr ErrorEntry kRow<I::InpStiffClayZeroCohesion> = input_error(13, C::ReportMsg, kInpStiffClayZeroCohesion);

// with k: the message file first
constexpr Lines kInpStiffClayZeroCohesionWithK[] = {
    "**** Input Data Error No. 13 ****", "",
"An error was detected in the input data.",
"Problem:  Zero was input for cohesion of stiff clay without free water.", "",
"Solution:  Please check the values of soil shear strength and revise ",
"the input data.", ""};
template <> constexpr ErrorEntry kRow<I::InpStiffClayZeroCohesionWithK> = input_error(13, C::MsgReport, kInpStiffClayZeroCohesionWithK);

constexpr Lines kInpStiffClayWaterZeroCohesion[] = {
    "**** Input Data Error No. 14 ****", "",
"An error was detected in the input data used to compute p-y curves in ",
"stiff clay with free water.", "",
"Problem:  A zero was input for the cohesion of a stiff clay. ", "",
"Solution:  Check and compare the values of shear strength and revise the ",
"input so that the strength values are correct for the soil type specified.", ""};
// A number of its own for stiff clay with free water: status word 114 here against 113 without
// free water, so the status shows which clay model found the zero cohesion.
template <> constexpr ErrorEntry kRow<I::InpStiffClayWaterZeroCohesion> = input_error(14, C::ReportMsg, kInpStiffClayWaterZeroCohesion);

// {0} depth
constexpr Lines kInpWeakRockRqdDepth[] = {
    "**** Input Data Error No. 31 ****", "",
"An error was detected that is related to an incompatibility",
"between the input data defining the embedment of the pile and",
"the maximum depth of the soil shear strength data.", "",
"Problem:  The value for a pile station depth is {0:e12.4}",
"This depth is below the deepest extent of the input data for",
"RQD versus depth.", "",
"Solution:  Revise the input data by either extending the ",
"maximum depth for RQD or shorten the pile to correct this ",
"problem.", ""};
// The depth is printed without a unit, in the e format of 12 columns and 4 decimals. The status
// word is 131.
template <> constexpr ErrorEntry kRow<I::InpWeakRockRqdDepth> = input_error(31, C::ReportMsg, kInpWeakRockRqdDepth);

// {0} the interpolated RQD
constexpr Lines kInpWeakRockRqdRange[] = {
    "**** Input Data Error No. 49 ****", "",
"Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
"was found to be invalid because it was either less than zero or more than ",
"100 percent.", "",
"Solution:  Check your input data and revise in the data for RQD.", "",
"The interpolated value of RQD = {0:e12.4} %", ""};
// The percent sign stands in the template, so the value must be passed as a percentage: 85.0 and
// not 0.85. By the text, values such as -0.5 or 100.2 are errors, while 0 and 100 are inside the
// range.
template <> constexpr ErrorEntry kRow<I::InpWeakRockRqdRange> = input_error(49, C::MsgReport, kInpWeakRockRqdRange);

// {0} layer, {1} depth, {2} length unit; the report also gets the k_rm input table (tail)
constexpr Lines kInpWeakRockKrmMsg[] = {
    "**** Input Data Error No. 63 ****", "",
"Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
"          or greater than 0.01 at depth = {1:f.3} {2}"};
// The unit {2} appears twice, behind the depth and as the second heading line of the table. The
// rows of the table come from the caller's tail and are followed by an empty line. The message
// file's text ignores {0}, yet the layer must still be passed as the first argument.
constexpr Lines kInpWeakRockKrmReport[] = {
    "**** Input Data Error No. 63 ****", "",
"Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
"          or greater than 0.01 at depth = {1:f.3} {2}",
"Solution: Check the input values for layer {0}", "",
"The input data are:", "",
"   Depth        k_rm   ",
"   {2}",
"----------   ----------",
"{tail}",
""};
// k_rm out of range stops with the run code of its status word, INP00163, not
// INP00063: callers that read the run code know it so.
template <> constexpr ErrorEntry kRow<I::InpWeakRockKrm> = with_run_code(input_error(63, C::MsgReport, {kInpWeakRockKrmMsg, kInpWeakRockKrmReport}), "INP00163");

// {0} layer
constexpr Lines kInpWeakRockZeroStrength[] = {
    "**** Input Data Error No. 62 ****", "",
"Problem:   The input value for compressive strength is less than or equal to zero.", "",
"Solution:  Check the input values for layer {0}"};
// Names the layer whose strength is zero or negative and gives status word 162. No. 16 below
// reports the same condition without a layer, under status word 116.
template <> constexpr ErrorEntry kRow<I::InpWeakRockZeroStrength> = input_error(62, C::MsgReport, kInpWeakRockZeroStrength);

constexpr Lines kInpWeakRockStrengthBelowTop[] = {
    "**** Input Data Error No. 16 ****", "",
"An error was detected when computing the p-y curve for weak rock.",
"Problem:   The input value for the compressive strength of a weak rock was ",
"           input as negative or zero (0).", "",
"Solution:  Check the depth values for soil layering and soil shear strength ",
"           values and correct the input data.", ""};
template <> constexpr ErrorEntry kRow<I::InpWeakRockStrengthBelowTop> = input_error(16, C::MsgReport, kInpWeakRockStrengthBelowTop);

// {0} layer
constexpr Lines kRunWeakRockKrm[] = {
    "**** Runtime Error No. 22 ****", "",
"An error was detected when computing the p-y curve for weak rock. ",
"Problem:  The input value for k_rm is less than or equal to zero. ",
"Solution: Check the input values for weak rock properties in soil layer {0}", ""};
// Names a k_rm of zero or less. The upper limit of 0.01 is mentioned only in input error No. 63.
// This one is a runtime error with RUN00022 and status word 222, and it writes the report first.
template <> constexpr ErrorEntry kRow<I::RunWeakRockKrm> = runtime_error(22, C::ReportMsg, kRunWeakRockKrm);

constexpr Lines kInpSoftClayJZeroCohesion[] = {
    "**** Input Data Error No. 71 ****", "",
"An error was detected that is related to an incompatibility between the input ",
"data defining soil layering and soil shear strength values when computing a ",
"p-y curve using the API soft clay criteria.",
"Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
"Solution: Please compare the depth values for soil layering and soil shear ",
"          strength values and revise the input data.", ""};
// The zero-cohesion check of the soft clay with J. Its status word 171 differs from the 112 of the
// soft clay without J, so the model can be told from the status.
template <> constexpr ErrorEntry kRow<I::InpSoftClayJZeroCohesion> = input_error(71, C::MsgReport, kInpSoftClayJZeroCohesion);

// {0} layer, {1} number of cycles
constexpr Lines kInpLoessCycles[] = {
    "", "", "**** Input Data Error No. 70 ****", "",
"Problem: Soil layer {0} is a loess and the input value for the number of cycles of loading = {1:f12.1}",
"This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ",
"Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.", ""};
// Too many loess cycles stops with the run code of its status word, INP00170,
// not INP00070, as the k_rm check does.
template <> constexpr ErrorEntry kRow<I::InpLoessCycles> = with_run_code(input_error(70, C::Report, kInpLoessCycles), "INP00170");

// (through message_and_report()): {0} "top" or "bottom", {1} layer, {2} points
constexpr Lines kInpUserPyTooFewPoints[] = {
    "**** Input Data Error No. 36 ****", "",
"Problem:  The input p-y curve at the {0} of soil layer {1} has {2} points; at least two are needed.",
"Solution: Give each user p-y curve two or more points with increasing deflections from zero.", ""};
// {0} is a word that completes the sentence, "top" or "bottom", and the number of points is {2}. A
// curve with one point is caught here, before the order of its deflections could mean anything.
template <> constexpr ErrorEntry kRow<I::InpUserPyTooFewPoints> = input_error(36, C::MsgReport, kInpUserPyTooFewPoints);

// (through message_and_report()): {0} "top" or "bottom", {1} layer
constexpr Lines kInpUserPyNotIncreasing[] = {
    "**** Input Data Error No. 36 ****", "",
"Problem:  The deflections of the input p-y curve at the {0} of soil layer {1} do not increase from zero.",
"Solution: Give each user p-y curve two or more points with increasing deflections from zero.", ""};
// Two kinds of curve fit this text: one that does not start at zero, such as 0.1, 0.2, 0.3, and
// one that fails to rise, such as 0, 0.1, 0.1. It shares INP00036 and status word 136 with the row
// for too few points.
template <> constexpr ErrorEntry kRow<I::InpUserPyNotIncreasing> = input_error(36, C::MsgReport, kInpUserPyNotIncreasing);

// (through message_and_report()): {0} effective slope in degrees
constexpr Lines kInpEffectiveSlopeTooSteep[] = {
    "**** Input Data Error No. 37 ****", "",
"Problem:  The effective slope angle (ground slope minus pile batter) is {0:f.3} degrees; p-y curves on sloping ground need less than 45 degrees.",
"Solution: Correct the ground slope angle or the pile batter angle in the input data.", ""};
// The angle is a difference with a sign: a ground slope of 40 degrees with a batter of -10 gives
// 50 and is too steep, while a slope of 50 with a batter of 10 gives 40 and is not.
template <> constexpr ErrorEntry kRow<I::InpEffectiveSlopeTooSteep> = input_error(37, C::MsgReport, kInpEffectiveSlopeTooSteep);

// {0} layer, {1} thickness, {2} length unit, {3} increment length, {4} increments, {5} increments needed
constexpr Lines kRunLayerWithoutNodeMsg[] = {
    "", "", "**** Runtime Error No. 29 ****", "",
"Problem:  The thickness of layer {0} was too thin to contain a nodal point.",
"          This layer lacks a nodal point and this prevents the correct computation of the layer's p-y curves. ",
"          The thickness of layer {0} is {1:f.3} {2} and the pile increment length is {3:f.3} {2}",
"          The current number of pile increments is {4}.",
"          The estimated minimum number of increments needed to get at least one nodal point in the layer is {5}.", "",
"Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in Qorel.",
"          If this error occurs with the maximum number of pile increments, you will need to combine the thinnest",
"          soil layer with an adjacent layer.", "", ""};
constexpr Lines kRunLayerWithoutNodeReport[] = {
    "", "", "**** Runtime Error No. 29 ****", "",
"Problem:  The thickness of layer {0} was too thin to contain a nodal point.",
"          This layer lacks a nodal point and this prevents the correct computation of p-y curves for the layer . ",
"          The thickness of layer {0} is {1:f.3} {2} and the pile increment length is {3:f.3} {2}",
"          The current number of pile increments is {4}.",
"          The estimated minimum number of increments needed to get at least one nodal point in the layer is {5}.", "",
"Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in Qorel.",
"          If this error occurs with the maximum number of pile increments, you will need to combine the thinnest",
"          soil layer with an adjacent layer.", "", ""};
// Example: with increments of 0.25 m a layer 0.1 m thick can lie between two nodes; nodes 0.1 m
// apart or closer always put one inside it. Thickness and increment share the unit {2}. The row
// sets status word 229 only, and the limit of 500 increments is fixed in the text.
template <> constexpr ErrorEntry kRow<I::RunLayerWithoutNode> = runtime_error_status_only(29, C::ReportMsg, {kRunLayerWithoutNodeMsg, kRunLayerWithoutNodeReport});

// {0} node, {1} depth, {2} unit ("ft" or "m"); the slope note follows as a tail
constexpr Lines kRunReeseSandNotANumber[] = {
    "**** Runtime Error No. 31 ****", "",
"The computed value of soil modulus computed in Reese Sand is not-a-number for ",
"node number {0}. Depth of node below pile head = {1:f.3} {2}", "",
"This problem is usually due to a required soil property being left equal to zero ",
"or the combined effect of pile batter and ground slope exceeding the friction ",
"angle of one of the sand layers.", "",
"{tail}"};
// The tail stands last, after an empty line, and is optional: with no callback the {tail} line is
// skipped and prints nothing. Only the report receives the block. The status word is 231.
template <> constexpr ErrorEntry kRow<I::RunReeseSandNotANumber> = runtime_error_status_only(31, C::Report, kRunReeseSandNotANumber);

// {0} node, {1} depth, {2} unit ("ft" or "m"); the slope note follows as a tail
constexpr Lines kRunReeseSandNotANumber32[] = {
    "**** Runtime Error No. 32 ****", "",
"The computed value of soil modulus computed in Reese Sand is not-a-number for ",
"node number {0}. Nodal depth below pile head = {1:f.3} {2}", "",
"This problem is usually due to a required soil property being left equal to zero ",
"or the combined effect of pile batter and ground slope exceeding the friction ",
"angle of one of the sand layers.", "",
"{tail}"};
// The same arguments and tail as No. 31, with its own number so that status word 232 tells the two
// places of the computation apart.
template <> constexpr ErrorEntry kRow<I::RunReeseSandNotANumber32> = runtime_error_status_only(32, C::Report, kRunReeseSandNotANumber32);

// Frozen soil from the ground surface directly over Reese sand, decided from the
// layering before the load cases: {0} the sand layer, {1} the depth of its top,
// {2} unit ("ft" or "m"), {3} the frozen layer above it
constexpr Lines kRunFrozenSoilOverSand[] = {
    "**** Runtime Error No. 31 ****", "",
"The computed value of soil modulus computed in Reese Sand is not-a-number at ",
"the top of soil layer {0}. Depth of layer top below pile head = {1:f.3} {2}",
"Soil layer above       = {3} = Frz Soil",
"Soil layer below       = {0} = Sand", "",
"Frozen soil has no unit weight, and the layers from the ground surface down to ",
"the top of the sand are all frozen soil: no weight lies on the sand there. ",
"Please revise the soil layering.", ""};
// Shares No. 31 and status word 231 with the modulus that turns out not to be a number, but the
// cause is found from the layering before any load case. It takes four arguments and has no tail;
// the upper layer {3} is printed before the lower layer {0}.
template <> constexpr ErrorEntry kRow<I::RunFrozenSoilOverSand> = runtime_error_status_only(31, C::Report, kRunFrozenSoilOverSand);

// --- input reader, input echo and section input ---------------------------------

// (read_sections and the echo): {0} the number of points given
constexpr Lines kInpSectionPointCount[] = {
    "", "", "**** Input Data Error No. 17 ****", "",
"The number of points to define the pile properties is 2 to 40, not the input value of {0}", ""};
// The range of 2 to 40 is written into the text. A count of 1 or 41 is what this row is for, and a
// change of the limit has to be repeated here.
template <> constexpr ErrorEntry kRow<I::InpSectionPointCount> = input_error(17, C::MsgReport, kInpSectionPointCount);

// {0} profile bottom, {1} pile length
constexpr Lines kInpSoilProfileAbovePileTip[] = {
    "**** Input Data Error No. 18 ****", "",
"Problem: The depth at the bottom of the lowermost soil layer is {0:e12.4}",
"         This depth is higher than the tip of the pile at {1:e12.4}.",
"Solution: Increase the depth of the soil profile or shorten the pile length.", ""};
// Depths grow downward, so "higher than the tip" means a smaller number: a profile that ends at
// 18.0 under a pile with its tip at 20.0 leaves the last 2.0 without soil.
template <> constexpr ErrorEntry kRow<I::InpSoilProfileAbovePileTip> = input_error(18, C::MsgReport, kInpSoilProfileAbovePileTip);

// {0} first unit-weight depth, {1} ground surface
constexpr Lines kInpUnitWeightBelowGround[] = {
    "**** Input Data Error No. 19 ****", "",
"The depth of the first point of the data for effective unit",
"is located at {0:f12.4} below the top of the pile.",
"The ground surface is located at {1:f12.4}.",
"The first point for the effective unit weight should be located",
"at the same elevation as the ground surface.", ""};
// The values go into fields of 12 columns with 4 decimals, where the next block prints the same
// pair without a width. Both are measured from the top of the pile, not from the ground surface.
template <> constexpr ErrorEntry kRow<I::InpUnitWeightBelowGround> = input_error(19, C::MsgReport, kInpUnitWeightBelowGround);

// {0} first unit-weight depth, {1} ground surface
constexpr Lines kInpUnitWeightNotAtGround[] = {
    "**** Input Data Error No. 20 ****", "",
"Problem:  The first depth of the soil profile is located at {0:f.4}",
"          below the top of the pile.",
"          The ground surface is elevation is located at {1:f.4}.",
"Solution: Correct the input data so that the first depth of the soil profile ",
"          data is be located at the same elevation as the ground surface.", ""};
template <> constexpr ErrorEntry kRow<I::InpUnitWeightNotAtGround> = input_error(20, C::MsgReport, kInpUnitWeightNotAtGround);

// {0} first multiplier depth, {1} ground surface
constexpr Lines kInpMultiplierBelowGround[] = {
    "**** Input Data Error No. 21 ****", "",
"Problem:  The depth for the first data for p-multipliers is ",
"          located at {0:e12.4} below the top of the pile.",
"          The ground surface is located at {1:e12.4}.",
"Solution: Correct the input data so that the first depth for ",
"          the p-multiplier data is the same as the elevation as the ",
"          ground surface.", ""};
// Does for the p-multipliers what No. 19 does for the unit weights: the data must begin at the
// ground surface. The status word is 121.
template <> constexpr ErrorEntry kRow<I::InpMultiplierBelowGround> = input_error(21, C::MsgReport, kInpMultiplierBelowGround);

// {0} number of cycles (truncated)
constexpr Lines kInpCyclesOutOfRangeEcho[] = {
    "**** Input Data Error No. 22 ****", "",
"Loading was specified as cyclic, but the number of cycles of ",
"loading was specified as {0:i12} (must range from 2 to 5000).", ""};
// The i format takes an integer only, so a count held as a real must be converted before the call,
// and 7.9 then shows as 7. No. 28 covers the same range of 2 to 5000 with a plain slot and status
// word 128.
template <> constexpr ErrorEntry kRow<I::InpCyclesOutOfRangeEcho> = input_error(22, C::MsgReport, kInpCyclesOutOfRangeEcho);

constexpr Lines kInpPileDiameterZero[] = {
    "", "**** Input Data Error No. 27 ****", "",
"Problem:  Zero values for one of the following values were entered for ",
"          one or more values of pile diameter.", "",
"Solution: NONE of these values may be zero. Correct the pile property ",
"          data in your input data.", ""};
// Tells the user that one of the diameters is zero but not which one, since the row has no slot.
// The report is written first; the status word is 127.
template <> constexpr ErrorEntry kRow<I::InpPileDiameterZero> = input_error(27, C::ReportMsg, kInpPileDiameterZero);

// at point 1
constexpr Lines kInpTipShearFirstPoint[] = {
    "**** Input Data Error No. 50 ****", "",
"Problem:   The input data for shear resistance at the pile tip appears to be in ",
"           error at point 1.", "",
"Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
"           increase in deflection and magnitude."};
// Point 1 has its own row with the number written into the text; later points use the row below
// and pass theirs. Both stop with INP00050 and status word 150.
template <> constexpr ErrorEntry kRow<I::InpTipShearFirstPoint> = input_error(50, C::MsgReport, kInpTipShearFirstPoint);

// at a later point: {0} point
constexpr Lines kInpTipShearPoint[] = {
    "**** Input Data Error No. 50 ****", "",
"Problem:   The input data for shear resistance at the pile tip appears to be in ",
"           error at point {0}.", "",
"Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
"           increase in deflection and magnitude."};
template <> constexpr ErrorEntry kRow<I::InpTipShearPoint> = input_error(50, C::MsgReport, kInpTipShearPoint);

// {0} point, {1} depth, {2} length unit as stored (untrimmed), {3} tip depth
constexpr Lines kInpPyOutputBelowTip[] = {
    "**** Input Data Error No. 30 ****", "",
"Problem:  Printing of a p-y curve was specified below the pile tip.", "",
"Solution:  Specify printing depths only for depths above the pile tip.", "",
"Input Point {0} at {1:f.2} {2} was not printed because it is below the pile tip, at {3:f.2} {2}"};
// The slots in the last line run 0, 1, 2, 3 and 2 again: the unit is printed behind the point's
// depth and behind the tip depth, so both must be in that unit.
template <> constexpr ErrorEntry kRow<I::InpPyOutputBelowTip> = input_error(30, C::MsgReport, kInpPyOutputBelowTip);

constexpr Lines kInpPyOutputAboveGroundMsg[] = {
    "**** Input Data Error No. 29 ****", "",
"Problem:  A depth above the ground surface was specified for the printing",
"of a p-y curve.", "",
"Solution:  Specify a depth between the ground surface and pile tip.", ""};
constexpr Lines kInpPyOutputAboveGroundReport[] = {
    "**** Input Data Error No. 29 ****", "",
"Problem:  A depth above the ground surface was specified for the printing ",
"          of a p-y curve.", "",
"Solution: Specify a depth between the ground surface and pile tip.", ""};
// Together with No. 30 this covers the two ends of the allowed range of output depths: above the
// ground surface here, below the pile tip there. The two texts differ only in blanks.
template <> constexpr ErrorEntry kRow<I::InpPyOutputAboveGround> = input_error(29, C::MsgReport, {kInpPyOutputAboveGroundMsg, kInpPyOutputAboveGroundReport});

// {0} number of cycles; the echo goes on after the stop
constexpr Lines kInpCyclesOutOfRange[] = {
    "", "", "**** Input Data Error No. 28 ****", "",
"Problem:  Cyclic loading type was specified and the number of cycles of loading",
"are outside the valid range of 2 to 5,000.", "",
"Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
"or specify static loading.",
"Number of cycles of loading = {0}", "", ""};
template <> constexpr ErrorEntry kRow<I::InpCyclesOutOfRange> = input_error(28, C::MsgReport, kInpCyclesOutOfRange);

constexpr Lines kInpTooFewIncrements[] = {
    "**** Input Data Error No. 55 ****", "",
"Problem:  The number of pile increments is less than 40.", "",
"Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."};
// With No. 56 this marks out 40 to 500 increments. By the wording of the two blocks, 39 belongs
// here and 501 there, while 40 and 500 are both accepted.
template <> constexpr ErrorEntry kRow<I::InpTooFewIncrements> = input_error(55, C::MsgReport, kInpTooFewIncrements);

constexpr Lines kInpTooManyIncrements[] = {
    "**** Input Data Error No. 56 ****", "",
"Problem:  The number of pile increments is more than 500.", "",
"Solution: Limit the number of pile increments to 500 or less."};
template <> constexpr ErrorEntry kRow<I::InpTooManyIncrements> = input_error(56, C::MsgReport, kInpTooManyIncrements);

// below 30: {0} the limit
constexpr Lines kInpIterationsLimitLow[] = {
    "***** Input Data Error No. 81 *****", "",
"Problem: Input value for iterations limit = {0} and is less than 30 iteractions",
"Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""};
// The two rows of No. 81 hold the two sides of the range: 29 iterations belong here and 1001 in
// the next row, with 30 and 1000 inside. Both give status word 181 and write to the report only.
template <> constexpr ErrorEntry kRow<I::InpIterationsLimitLow> = input_error(81, C::Report, kInpIterationsLimitLow);

// above 1000: {0} the limit
constexpr Lines kInpIterationsLimitHigh[] = {
    "***** Input Data Error No. 81 *****", "",
"Problem: Input value for iterations limit = {0} and is more than 1,000 iteractions",
"Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""};
template <> constexpr ErrorEntry kRow<I::InpIterationsLimitHigh> = input_error(81, C::Report, kInpIterationsLimitHigh);

constexpr Lines kInpDeflectionLimit[] = {
    "", "**** Input Data Error No. 75 ****", "",
"Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
"Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""};
// By the text a limit of exactly zero is refused as well as a negative one. The recommended 100
// inches and 2.54 meters are the same length, since an inch is 0.0254 m.
template <> constexpr ErrorEntry kRow<I::InpDeflectionLimit> = input_error(75, C::ReportMsg, kInpDeflectionLimit);

constexpr Lines kInpToleranceSmallUS[] = {
    "", "**** Input Data Error No. 65 ****", "",
"Input value for convergence tolerance is too small (less than 1E-10 inches).",
"The recommended value for convergence tolerance is 0.00001 inches.", ""};
// The tolerance limits are numbered by unit system and side: 65 and 66 for inches, 67 and 68 for
// metres. The bounds correspond: 0.1 in x 0.0254 = 2.54E-3 m, and 1E-10 in is 2.54E-12 m, printed
// as 2.5E-12. The recommended 0.00001 in is 2.54E-7 m.
template <> constexpr ErrorEntry kRow<I::InpToleranceSmallUS> = input_error(65, C::MsgReport, kInpToleranceSmallUS);

constexpr Lines kInpToleranceLargeUS[] = {
    "", "**** Input Data Error No. 66 ****", "",
"Input value for convergence tolerance is too large (more than 0.1 inches). ",
"The recommended value for convergence tolerance is 0.00001 inches.", ""};
template <> constexpr ErrorEntry kRow<I::InpToleranceLargeUS> = input_error(66, C::MsgReport, kInpToleranceLargeUS);

constexpr Lines kInpToleranceSmallSI[] = {
    "", "**** Input Data Error No. 67 ****", "",
"Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
"The recommended value for convergence tolerance is 2.54E-7 meters.", ""};
template <> constexpr ErrorEntry kRow<I::InpToleranceSmallSI> = input_error(67, C::MsgReport, kInpToleranceSmallSI);

constexpr Lines kInpToleranceLargeSI[] = {
    "", "**** Input Data Error No. 68 ****", "",
"Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
"The recommended value for convergence tolerance is 2.54E-7 meters.", ""};
template <> constexpr ErrorEntry kRow<I::InpToleranceLargeSI> = input_error(68, C::MsgReport, kInpToleranceLargeSI);

// {0} the count
constexpr Lines kInpLrfdCombinationCount[] = {
    "", "", "***** Input Data Error No. 94 *****", "",
"Number of LRFD load combinations outside of the valid range of 1 to 100.",
"Number of LRFD load combinations input is {0}", "", ""};
// The range of 1 to 100 is written into the text, so a count of 0 is an error as much as 101. The
// status word is 194.
template <> constexpr ErrorEntry kRow<I::InpLrfdCombinationCount> = input_error(94, C::Report, kInpLrfdCombinationCount);

// {0} the count
constexpr Lines kInpLrfdLoadCount[] = {
    "", "", "***** Input Data Error No. 98 *****", "",
"Number of LRFD loads specified is {0}",
"This is outside of the valid range to 1 to 100", "", ""};
template <> constexpr ErrorEntry kRow<I::InpLrfdLoadCount> = input_error(98, C::Report, kInpLrfdLoadCount);

// {0} load number read, {1} expected
constexpr Lines kInpLrfdLoadOrder[] = {
    "", "", "***** Input Data Error No. 97 *****", "",
"Input appears to be out-of-order for LRFD loading", "",
"Input load number is {0} and the expected load number is {1}", "", ""};
// The number read comes first and the expected one second: if load 3 follows load 1, the call
// passes 3 and 2. Swapping them would print a plausible but reversed message.
template <> constexpr ErrorEntry kRow<I::InpLrfdLoadOrder> = input_error(97, C::Report, kInpLrfdLoadOrder);

// {0} load, {1} point read, {2} expected
constexpr Lines kInpLrfdDistributedOrder[] = {
    "", "", "***** Input Data Error No. 96 *****", "",
"Input appears to be out-of-order for LRFD distributed load {0}", "",
"Input distributed load point is {1}",
" and the expected point number is {2}", "", ""};
// As No. 97, for the points within one load: {0} is the load, {1} the point read and {2} the point
// expected. The status word is 196.
template <> constexpr ErrorEntry kRow<I::InpLrfdDistributedOrder> = input_error(96, C::Report, kInpLrfdDistributedOrder);

// LRFD loads: {0} load, {1} points
constexpr Lines kInpLrfdDistributedCount[] = {
    "", "", "***** Input Data Error No. 95 *****", "",
"Number of distributed load points for LRFD load number {0} is outside of the valid range of 0 or 2 to 50.", "",
"The input number of distributed load points is {1}", "", ""};
// The allowed counts have a gap: 0 for no distributed load, or 2 to 50. A single point is refused,
// as it spans no length to spread a load over.
template <> constexpr ErrorEntry kRow<I::InpLrfdDistributedCount> = input_error(95, C::Report, kInpLrfdDistributedCount);

// {0} the line as read (written blank-padded to 256)
constexpr Lines kInpUnrecognizedLine[] = {
    "", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{0:t256}", "", ""};
// The t format takes text only and hands it to text_w with a width of 256. No. 99 is the largest
// number for which a run code can be derived; it is shared by several rows that all stop with
// INP00099 and status word 199.
template <> constexpr ErrorEntry kRow<I::InpUnrecognizedLine> = input_error(99, C::ReportMsg, kInpUnrecognizedLine);

// sections: {0} expected section, {1} section found; the report first says which
constexpr Lines kInpSectionOutOfOrderMsg[] = {
    "", "", "***** Input Error No. 99 *****", "",
"The input line was unrecognized or is out-of-order", "", ""};
// Opens with a line naming the section expected and the one found. The message file's text has no
// slots and ignores both arguments, so the section numbers can be read in the report only.
constexpr Lines kInpSectionOutOfOrderReport[] = {
    "SECTION DATA OUT-OF-ORDER", "",
"Expecting section number {0}, but section number {1} was found",
"", "", "***** Input Error No. 99 *****", "",
"The input line was unrecognized or is out-of-order", "", ""};
template <> constexpr ErrorEntry kRow<I::InpSectionOutOfOrder> = input_error(99, C::ReportMsg, {kInpSectionOutOfOrderMsg, kInpSectionOutOfOrderReport});

// one line: {0} the message
constexpr Lines kInpRebarOptionUnrecognized[] = {
    "", "{0}"};
// The whole visible text is the argument, so the report shows no number, although the run stops
// with INP00095 and status word 195. The strand rows and the count of LRFD distributed points use
// the same number.
template <> constexpr ErrorEntry kRow<I::InpRebarOptionUnrecognized> = input_error(95, C::Report, kInpRebarOptionUnrecognized);

// {0} strand
constexpr Lines kInpStrandOutOfOrder[] = {
    "INPUT ERROR - Input lines out-of-order for strand no. {0}"};
template <> constexpr ErrorEntry kRow<I::InpStrandOutOfOrder> = input_error(95, C::Report, kInpStrandOutOfOrder);

// {0} section
constexpr Lines kInpStrandInputUnrecognized[] = {
    "INPUT ERROR - Unrecognized input for strand no. {0}", ""};
template <> constexpr ErrorEntry kRow<I::InpStrandInputUnrecognized> = input_error(95, C::Report, kInpStrandInputUnrecognized);

// special analyses: {0} the problem text, {1} count, {2} limit, {3} what is counted; the report first gets the count line
constexpr Lines kInpSpecialCountOverLimitMsg[] = {
    "", "", "**** Input Data Error No. 32 ****", "",
"Problem:  Number of {3} is {1}, more than the limit of {2}.",
"Solution: Reduce the number of {3} in the input data.", ""};
// {0} and {1} stand side by side and write_line puts nothing between them, so the text passed as
// {0} has to end with its own blank or equals sign. The message file's text does not use {0}.
constexpr Lines kInpSpecialCountOverLimitReport[] = {
    "**** INPUT ERROR ****", "",
"{0}{1} and exceeds the maximum of {2}",
"", "", "**** Input Data Error No. 32 ****", "",
"Problem:  Number of {3} is {1}, more than the limit of {2}.",
"Solution: Reduce the number of {3} in the input data.", ""};
// Repeats the wording of InpCountOverLimit with its slots numbered differently: what is counted is
// {3} here and {0} there. Arguments cannot be carried over from one row to the other unchanged.
template <> constexpr ErrorEntry kRow<I::InpSpecialCountOverLimit> = input_error(32, C::MsgReport, {kInpSpecialCountOverLimitMsg, kInpSpecialCountOverLimitReport});

// {0} the number of lines
constexpr Lines kInpSoilMovementPoints[] = {
    "**** Input Data Error No. 53 ****", "",
"Number of lines specified for soil movement data = {0}",
"The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""};
// The count must lie from 2 to 100, a range that is fixed in the text. The status word is 153.
template <> constexpr ErrorEntry kRow<I::InpSoilMovementPoints> = input_error(53, C::MsgReport, kInpSoilMovementPoints);

// {0} the problem
constexpr Lines kInpBendingCurves[] = {
    "", "", "**** Input Data Error No. 38 ****", "",
"Problem:  {0}",
"Solution: Correct the input bending stiffness curves in the input data.", ""};
// The argument supplies the whole problem sentence and its punctuation, so one row serves
// whichever check of the curves fails. The solution line has to suit them all.
template <> constexpr ErrorEntry kRow<I::InpBendingCurves> = input_error(38, C::MsgReport, kInpBendingCurves);

// {0} the problem
constexpr Lines kInpElasticPlasticSection[] = {
    "", "", "**** Input Data Error No. 39 ****", "",
"Problem:  {0}",
"Solution: Correct the elastic-plastic section properties in the input data.", ""};
template <> constexpr ErrorEntry kRow<I::InpElasticPlasticSection> = input_error(39, C::MsgReport, kInpElasticPlasticSection);

// {0} point, {1} curve, {2} section
constexpr Lines kInpBendingCurveZeroEI[] = {
    "", "", "**** Input Data Error No. 40 ****", "",
"Problem:  Bending stiffness of zero at point {0} of curve {1} of pile section {2}.",
"Solution: Enter a bending stiffness above zero for every point of the curve.", ""};
// The arguments go from the inside out: point, curve, section. All three are plain slots, so an
// order mixed up at the call would go unnoticed.
template <> constexpr ErrorEntry kRow<I::InpBendingCurveZeroEI> = input_error(40, C::MsgReport, kInpBendingCurveZeroEI);

constexpr Lines kInpTipAboveGround[] = {
    "", "", "**** Input Data Error No. 41 ****", "",
"Problem:  The ground surface is below the pile tip.",
"Solution: Correct the pile length or the depth of the ground surface in the input data.", ""};
template <> constexpr ErrorEntry kRow<I::InpTipAboveGround> = input_error(41, C::MsgReport, kInpTipAboveGround);

// --- solver, section analysis and special analyses -------------------------------

// load case, the head deflection: {0} iteration; the message file gets the node lines (tail, from the caller)
constexpr Lines kRunNotANumberHeadDeflection[] = {
    "**** Runtime Error No. 28 ****", "",
"An error has occured when computing pile-top deflection.",
"Top deflection is Not-A-Number after iteration {0}"};
// One of four rows of No. 28, for the head deflection, the change of deflection, the stiffness
// matrix and the pushover. They all set status word 228, so only the text says which computation
// produced the value that is not a number.
template <> constexpr ErrorEntry kRow<I::RunNotANumberHeadDeflection> = runtime_error_status_only(28, C::Report, kRunNotANumberHeadDeflection);

// load case, the change of deflection: {0} iteration
constexpr Lines kRunNotANumberDeflectionChange[] = {
    "**** Runtime Error No. 28 ****", "",
"An error has occured when computing maximum change in deflections.",
"Maximum change in deflection is Not-A-Number after iteration {0}"};
template <> constexpr ErrorEntry kRow<I::RunNotANumberDeflectionChange> = runtime_error_status_only(28, C::Report, kRunNotANumberDeflectionChange);

// {0} head deflection, {1} limit, {2} length unit in 3 characters
constexpr Lines kRunExcessDeflectionMsg[] = {
    "", "", "**** Runtime Error No. 9 ****", "",
"An error in the analysis was detected by the program. ", "",
"Problem:  The computed deflection is larger than the specified excess deflection limit.",
"          The computed deflection of the pile head is {0:e12.4} {2}",
"          The specified excess deflection limit is    {1:e12.4} {2}", "",
"          This error may be due to overloading the pile or bad input data.", "",
"Solution: Please check input values for pile loading and soil properties for accuracy ", "",
"          and/or increase the diameter and/or length of the pile if necessary.", ""};
// Differs from the message file's text only in where its empty lines stand. The unit {2} is
// printed after the deflection and after the limit, so both must be in the same unit.
constexpr Lines kRunExcessDeflectionReport[] = {
    "", "", "**** Runtime Error No. 9 ****", "",
"An error in the analysis was detected by the program. ", "",
"Problem:  The computed deflection is larger than the specified excess deflection limit.", "",
"          The computed deflection of the pile head is {0:e12.4} {2}",
"          The specified excess deflection limit is    {1:e12.4} {2}",
"          This error may be due to overloading the pile or bad input data.", "",
"Solution: Please check input values for pile loading and soil properties for accuracy ",
"          and/or increase the diameter and/or length of the pile if necessary.", ""};
template <> constexpr ErrorEntry kRow<I::RunExcessDeflection> = runtime_error(9, C::ReportMsg, {kRunExcessDeflectionMsg, kRunExcessDeflectionReport});

// {0} node, {1} pivot; the matrix and vectors follow as the tail
constexpr Lines kRunZeroPivotMsg[] = {
    "", "", "**** Runtime Error No. 11 ****", "",
"Problem:  Solution failed due to small pivot value.",
"          Node number = {0}",
"          Pivot value = {1:e12.5}", "",
"Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
"          Reduce the load on the pile and repeat the analysis.",
"          You may also consider increasing pile diameter or pile length.", "", "",
"{tail}"};
// Says "in Gauss solver" where the message file does not. Both texts end with {tail}, so the
// callback is called twice for one raise, first for the report and then for the message file. It
// must not use up its data on the first call; its to_report argument tells it which file it is
// writing.
constexpr Lines kRunZeroPivotReport[] = {
    "", "", "**** Runtime Error No. 11 ****", "",
"Problem:  Solution failed due to small pivot value in Gauss solver.",
"          Node number = {0}",
"          Pivot value = {1:e12.5}", "",
"Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
"          Reduce the load on the pile and repeat the analysis.",
"          You may also consider increasing pile diameter or pile length.", "", "",
"{tail}"};
template <> constexpr ErrorEntry kRow<I::RunZeroPivot> = runtime_error(11, C::ReportMsg, {kRunZeroPivotMsg, kRunZeroPivotReport});

// the heading between its rules: {0} iteration limit; the recommendations stay with the load-case loop
constexpr Lines kRunNoConvergenceHeader[] = {
    "", "",
"------------------------------------",
"  ****  Runtime Error No. 10  ****  ",
"------------------------------------", "",
"The analysis failed to converge within the limit of {0} iterations.",
"{tail}"};
// The stop is applied after the tail, so whatever the caller adds there is still written ahead of
// the stop with RUN00010 and status word 210.
template <> constexpr ErrorEntry kRow<I::RunNoConvergenceHeader> = runtime_error(10, C::Report, kRunNoConvergenceHeader);

constexpr Lines kRunGenericUnitsDefaultK[] = {
    "", "", "**** Runtime Error No. 13 ****", "",
"Problem:  Generic units have been selected for use in computations in      ",
"combination with default values of k for a layer classified as API sand    ",
"criteria. This combination of data cannot be used because Qorel cannot     ",
"compute default values of subgrade modulus in generic units.               ", "",
"Solution:  You must select either US customary for SI units for the        ",
"units of computation to use a default value for subgrade subgrade modulus  ",
"for the API sand criteria or enter an appropriate proper value by entering ",
"a non-zero for k."};
// Needs no arguments. The blanks that end its lines are part of the text and are printed. It stops
// with RUN00013 and status word 213.
template <> constexpr ErrorEntry kRow<I::RunGenericUnitsDefaultK> = runtime_error(13, C::ReportMsg, kRunGenericUnitsDefaultK);

// {0} the area
constexpr Lines kRunPrestressConcreteArea[] = {
    "**** Runtime Error No. 14 ****", "",
"An error occurred in the computation of stresses due to prestressing.",
"The computed area of concrete in the section is less than 0.0.",
"The computed value is {0:f.5}"};
// Prints the computed area with 5 decimals and no unit. The steel area has the same layout under
// No. 15, with status words 214 and 215 to tell them apart.
template <> constexpr ErrorEntry kRow<I::RunPrestressConcreteArea> = runtime_error(14, C::Report, kRunPrestressConcreteArea);

// {0} the area
constexpr Lines kRunPrestressSteelArea[] = {
    "**** Runtime Error No. 15 ****", "",
"An error occurred in the computation of stresses due to prestressing.",
"The computed area of steel in the section is less than 0.0.",
"The computed value is {0:f.5}"};
template <> constexpr ErrorEntry kRow<I::RunPrestressSteelArea> = runtime_error(15, C::Report, kRunPrestressSteelArea);

constexpr Lines kRunNeutralAxis[] = {
    "**** Runtime Error No. 16 ****", "",
"Location of neutral axis was not found within 1,000 iterations.",
"Convergence for location of neutral axis is not possible."};
// The 1,000 iterations are plain text and not a slot, so a different limit in the search has to be
// repeated here by hand.
template <> constexpr ErrorEntry kRow<I::RunNeutralAxis> = runtime_error(16, C::Report, kRunNeutralAxis);

// {0} load case, {1} thrust, {2} capacity, {3} force unit
constexpr Lines kRunThrustAboveCompression[] = {
    "", "", "**** Runtime Error No. 24 ****", "",
"Problem:  The axial thrust load for load case no. {0} exceeds the axial structural capacity in compression.",
"          Axial thrust load                  = {1:f15.3} {3}",
"          Nominal axial compressive capacity = {2:f15.3} {3}", "",
"Solution: Change the properties of the section to increase the axial structural capacity.", ""};
// Run code RUN00024 is also given to RunInterfaceNotFound and RunMassRockStrengthSearch. The
// status word separates them: 224 here, 230 there. Thrust and capacity are printed in equal
// columns and with the same unit {3}, so both must be passed in it.
template <> constexpr ErrorEntry kRow<I::RunThrustAboveCompression> = runtime_error(24, C::Report, kRunThrustAboveCompression);

// {0} load case, {1} thrust, {2} capacity, {3} force unit
constexpr Lines kRunThrustAboveTension[] = {
    "", "", "**** Runtime Error No. 25 ****", "",
"Problem:  The axial thrust load for load case no. {0} exceeds the axial structural capacity in tension.",
"          Axial thrust load              = {1:f15.3} {3}",
"          Nominal axial tensile capacity = {2:f15.3} {3}", "",
"Solution: Change the properties of the section to increase the axial structural capacity.", ""};
template <> constexpr ErrorEntry kRow<I::RunThrustAboveTension> = runtime_error(25, C::Report, kRunThrustAboveTension);

// {0} LRFD case, {1} thrust, {2} capacity, {3} force unit
constexpr Lines kRunLrfdThrustAboveCompression[] = {
    "", "", "**** Runtime Error No. 26 ****", "",
"Problem:  The axial thrust loading for LRFD load case no. {0} exceeds the nominal axial compression capacity.",
"          Factored axial thrust loading      = {1:f15.3} {3}",
"          Nominal axial compression capacity = {2:f15.3} {3}", "",
"Solution: Change the properties of the section to increase the axial structural capacity.", ""};
// The LRFD pair, No. 26 and 27, repeats No. 24 and 25 with factored thrusts. All four take case,
// thrust, capacity and unit in that order, so a call can switch between them by the id alone.
template <> constexpr ErrorEntry kRow<I::RunLrfdThrustAboveCompression> = runtime_error(26, C::Report, kRunLrfdThrustAboveCompression);

// {0} LRFD case, {1} thrust, {2} capacity, {3} force unit
constexpr Lines kRunLrfdThrustAboveTension[] = {
    "", "", "**** Runtime Error No. 27 ****", "",
"Problem:  The axial thrust load for LRFD load case no. {0} exceeds the nominal axial tension capacity.",
"          Factored axial thrust load     = {1:f15.3} {3}",
"          Nominal axial tensile capacity = {2:f15.3} {3}", "",
"Solution: Change the properties of the section to increase the axial structural capacity.", ""};
template <> constexpr ErrorEntry kRow<I::RunLrfdThrustAboveTension> = runtime_error(27, C::Report, kRunLrfdThrustAboveTension);

// pile-head stiffness: {0} passes
constexpr Lines kRunNotANumberStiffness[] = {
    "**** Runtime Error No. 28 ****",
"An error has occured in computing pile-head stiffness matrix.",
"Either top deflection or the maximum change in deflection is not-a-number ",
"after iteration {0} in the pile-head stiffness computations."};
// The form for the stiffness computation has one argument, the number of passes, while the
// pushover's form also takes the step.
template <> constexpr ErrorEntry kRow<I::RunNotANumberStiffness> = runtime_error_status_only(28, C::Report, kRunNotANumberStiffness);

// pushover: {0} passes, {1} step
constexpr Lines kRunNotANumberPushover[] = {
    "", "", "**** Runtime Error No. 28 ****", "",
"An error has occured during pushover analysis.",
"Either top deflection or maximum change in deflection is not-a-number ",
"after iteration {0} for pushover analysis.", "",
"The pushover analysis step is {1}"};
template <> constexpr ErrorEntry kRow<I::RunNotANumberPushover> = runtime_error_status_only(28, C::Report, kRunNotANumberPushover);

// below 1000 passes
constexpr Lines kRunPushoverIterationLimit[] = {
    "", "", "", "**** Runtime Error No. 248 ****", "",
"The limit on iterations has been reached in computing pile pushover analysis. ",
"Please increase the maximum number of iterations to 1000 in the Program Options ",
"and Settings and repeat the analysis.", ""};
// No. 248 of the pushover: the number is the status word itself, not 200 + 248.
template <> constexpr ErrorEntry kRow<I::RunPushoverIterationLimit> = with_status(runtime_error_status_only(248, C::Report, kRunPushoverIterationLimit), 248);

// at 1000 passes
constexpr Lines kRunPushoverIterationLimit1000[] = {
    "", "", "", "**** Runtime Error No. 248 ****", "",
"The limit of 1000 iterations has been reached. Please increase the convergence",
"tolerance in the Program Options and Settings and repeat the analysis.", ""};
// No. 248 at 1000 passes: the status word 248, as below 1000 passes.
template <> constexpr ErrorEntry kRow<I::RunPushoverIterationLimit1000> = with_status(runtime_error_status_only(248, C::Report, kRunPushoverIterationLimit1000), 248);

// (through message_and_report()): {0} section, {1} what is wrong
constexpr Lines kRunConfinement[] = {
    "**** Runtime Error No. 50 ****", "",
"Problem:  The confinement of section {0} cannot be computed: {1}.",
"Solution: Correct the transverse reinforcement data of the confined section.", ""};
// The template ends the problem with a full stop behind {1}, so the phrase passed in should come
// without one. The status word is 250.
template <> constexpr ErrorEntry kRow<I::RunConfinement> = runtime_error(50, C::MsgReport, kRunConfinement);

// 47; the plot line follows at the site
constexpr Lines kRunBucklingNoPoint[] = {
    "", "", "**** Runtime Error No. 47 ****", "",
"Problem: No computations for pile buckling were successful.",
"         This may be due to either no pile-head loading being specified or ",
"         by specification of pile-head loading that is too high to obtain ",
"         a solution.",
"Solution: Please revise the input data for control of pile buckling analyses.", ""};
// A status-only row, 247: the caller goes on after the block, which lets it add the line for the
// plot at its own site.
template <> constexpr ErrorEntry kRow<I::RunBucklingNoPoint> = runtime_error_status_only(47, C::Report, kRunBucklingNoPoint);

// 356, where it arises (the raise records it)
constexpr Lines kWarnBucklingLoadReduced[] = {
    "", "", "",
"WARNING:  The maximum compression loading specified for the pile buckling ",
"          analysis exceeds the structural capacity of the pile. The maximum ",
"          compression loading has been reduced to the axial compression ",
"          capacity of the pile.", ""};
// Raising the row both writes the warning to the report and records BucklingLoadReduced. No status
// word is set and the analysis continues with the reduced load.
template <> constexpr ErrorEntry kRow<I::WarnBucklingLoadReduced> = recorded_warning(WarningCode::BucklingLoadReduced, C::Report, kWarnBucklingLoadReduced);

// the iteration limit: {0} loading step, {1} passes (no numbered header)
constexpr Lines kRunStiffnessIterationLimit[] = {
    "", "", "",
"A computational error occurred when computing the pile-head stiffness matrix", "",
"Loading step = {0}",
"Iteration Count = {1}", "",
"The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat the analysis."};
// The text prints no number, but the row is No. 45 and stops with RUN00045 and status word 245.
// The block for the same failure without the limit is only a note and stops nothing.
template <> constexpr ErrorEntry kRow<I::RunStiffnessIterationLimit> = runtime_error(45, C::Report, kRunStiffnessIterationLimit);

// the same note without the limit (no stop): {0} loading step, {1} passes, {2} shear, {3} moment
constexpr Lines kRunStiffnessComputation[] = {
    "", "", "",
"A computational error occurred when computing the pile-head stiffness matrix", "",
"Loading step = {0}",
"Iteration Count = {1}", "",
"Shear Force = {2:f15.2}",
"Moment      = {3:f15.2}", ""};
// Opens like the block of the iteration limit and adds the shear and the moment, which must be
// real numbers. Because it is a note, the caller has to decide how the computation goes on.
template <> constexpr ErrorEntry kRow<I::RunStiffnessComputation> = runtime_note(0, C::Report, kRunStiffnessComputation);

// The balance warnings: 550 in the message file, 5501 in the report.
#define QOREL_BALANCE_CAUSE(where)                                              \
    "The cause of the imbalance may be due to extreme changes in magnitude",    \
        "of nonlinear bending stiffness within " where " of the pile",          \
        "which may affect the finite difference computation of shear force."
// Expands to string literals separated by commas with none at the end, so the place that uses it
// supplies the comma before the next line, or leaves it out at the end of an array.
#define QOREL_BALANCE_EXAMINE                                                            \
    "Please examine curves and printed output for deflection, moment, shear force,",    \
        "and number of iterations to determine if computed values are reasonable.",     \
        "If the shear force shows large changes, increase the number of nodal points",  \
        "(pile increments) and repeat the analysis."
// Takes the header as a literal because the two message texts differ only there, in capitals. Its
// six slots {0} to {5} set the order of the arguments for all balance rows: moment imbalance,
// unit, node, then force imbalance, unit, node.
#define QOREL_BALANCE_MESSAGE(header)                                                        \
    "", "", header, "", "Force and moment imbalances may be too large for a good solution.", "", \
        QOREL_BALANCE_CAUSE("three nodal points of the top"), "", QOREL_BALANCE_EXAMINE, "",  \
        "Maximum internal moment imbalance for pile solution         = {0:e12.5} {1} at node {2}", \
        "Maximum internal lateral force imbalance for pile  solution = {3:e12.5} {4} at node {5}"
// Starts with an empty line and uses slots 0, 1, 3 and 4, skipping the nodes {2} and {5}. The gap
// lets the report's rows take the same six arguments as the message file's. The r format passes
// the value and a width of 12 to real_auto.
#define QOREL_BALANCE_REPORT_VALUES                                  \
    "", "Maximum internal moment imbalance for pile        = {0:r12} {1}", \
        "Maximum internal lateral force imbalance for pile = {3:r12} {4}"
// the balance of a solved case, the values of each: {0} largest moment imbalance, {1} moment unit, {2} its
// node, {3} largest force imbalance, {4} force unit, {5} its node (the report prints no nodes)
// 550, the message file, US customary units
constexpr Lines kWarnBalanceMessageUS[] = {QOREL_BALANCE_MESSAGE("**** Warning - POSSIBLE Solution ERROR 550 ****")};
// Message file and report have separate rows, 550 and 5501, so a warning meant for both takes two
// raises. Neither is counted for the summary and neither sets a status word.
template <> constexpr ErrorEntry kRow<I::WarnBalanceMessageUS> = shown_warning(550, C::Msg, kWarnBalanceMessageUS);

// the message file, other units
constexpr Lines kWarnBalanceMessageSI[] = {QOREL_BALANCE_MESSAGE("**** Warning - Possible Solution Error 550 ****")};
template <> constexpr ErrorEntry kRow<I::WarnBalanceMessageSI> = shown_warning(550, C::Msg, kWarnBalanceMessageSI);

// the report, US customary units
constexpr Lines kWarnBalanceReportUS[] = {
    "", "", "**** Warning - POSSIBLE Solution ERROR 5501 ****", "",
"Problem: The force and moment imbalances may be too large for a good solution.", "",
QOREL_BALANCE_CAUSE("three nodal points of the top"), "",
"Solution: Please examine curves and printed output for deflection, moment, ",
"shear force, and number of iterations to determine if computed values are ",
"reasonable. If the shear force shows large changes, increase the number of ",
"pile increments and repeat the analysis.",
QOREL_BALANCE_REPORT_VALUES};
template <> constexpr ErrorEntry kRow<I::WarnBalanceReportUS> = shown_warning(5501, C::Report, kWarnBalanceReportUS);

// the report, other units: the message file's text, its second cause line for the top nodes
constexpr Lines kWarnBalanceReportSI[] = {
    "", "", "**** Warning - Possible Solution Error 5501 ****", "",
"Force and moment imbalances may be too large for a good solution.", "",
QOREL_BALANCE_CAUSE("the top three nodal points"), "", QOREL_BALANCE_EXAMINE,
QOREL_BALANCE_REPORT_VALUES};
// Follows the message file's wording but keeps the report's number and its short form of the
// values. The literal passed to the macro is joined into the second cause line by the compiler's
// joining of adjacent strings.
template <> constexpr ErrorEntry kRow<I::WarnBalanceReportSI> = shown_warning(5501, C::Report, kWarnBalanceReportSI);

#undef QOREL_BALANCE_CAUSE
#undef QOREL_BALANCE_EXAMINE
#undef QOREL_BALANCE_MESSAGE
#undef QOREL_BALANCE_REPORT_VALUES

// --- further forms of No. 99, unnumbered blocks, warnings written where they arise --

// a concrete option: {0} the message, {1} the line read; the message line in the report only
constexpr Lines kInpConcreteOptionUnrecognizedMsg[] = {
    "", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{1:t256}", "", ""};
// Adds the caller's message {0} in front of the common block of No. 99. The message file's text
// uses {1} only, so its reader sees the line as read but not what was expected of it.
constexpr Lines kInpConcreteOptionUnrecognizedReport[] = {
    "", "{0}",
"", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{1:t256}", "", ""};
template <> constexpr ErrorEntry kRow<I::InpConcreteOptionUnrecognized> = input_error(99, C::ReportMsg, {kInpConcreteOptionUnrecognizedMsg, kInpConcreteOptionUnrecognizedReport});

// the concrete curve option: {0} the message, {1} the line read; the message line in both files
constexpr Lines kInpConcreteCurveUnrecognized[] = {
    "", "{0}",
"", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{1:t256}", "", ""};
// One array for both files, so the message {0} appears in each, unlike the row for the concrete
// option above. The arguments have the same order in both rows.
template <> constexpr ErrorEntry kRow<I::InpConcreteCurveUnrecognized> = input_error(99, C::ReportMsg, kInpConcreteCurveUnrecognized);

// concrete curve lines out of order: {0} line expected, {1} line read, {2} the keyword line
constexpr Lines kInpConcreteCurveSequence[] = {
    "", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
"Expecting line no. {0} but line no. {1} was read", "", "",
"", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{2:t256}", "", ""};
// The line numbers come first, expected before read, and the quoted keyword line is {2}. That one
// must be text because of the t format, while the numbers go into plain slots.
template <> constexpr ErrorEntry kRow<I::InpConcreteCurveSequence> = input_error(99, C::ReportMsg, kInpConcreteCurveSequence);

// the interaction code option: {0} the line quoted ("ComputeInteraction YES")
constexpr Lines kInpInteractionCodeUnrecognizedMsg[] = {
    "", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{0:t256}", "", ""};
constexpr Lines kInpInteractionCodeUnrecognizedReport[] = {
    "INPUT ERROR - Unrecognized command for interaction code option",
"", "", "***** Input Error No. 99 *****", "",
"The following line is unrecognized or is out-of-order", "",
"{0:t256}", "", ""};
// Both texts quote the line through the single argument {0}; only the report has the extra
// heading. It gives the common INP00099 and status word 199.
template <> constexpr ErrorEntry kRow<I::InpInteractionCodeUnrecognized> = input_error(99, C::ReportMsg, {kInpInteractionCodeUnrecognizedMsg, kInpInteractionCodeUnrecognizedReport});

// massive rock: header, then the search dump
constexpr Lines kRunMassRockStrengthSearch[] = {
    "", "", " ***** Runtime Error No. 30 *****", "",
" Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to support@qorel.example", "",
"{tail}"};
// As the soil profile's interface search: run code RUN00024 for No. 30.
template <> constexpr ErrorEntry kRow<I::RunMassRockStrengthSearch> = with_run_code(runtime_error(30, C::Report, kRunMassRockStrengthSearch), "RUN00024");

// unnumbered ERROR 2 of the node assignment: {0} nodes, {1} layer, {2} next layer, {3} last layer, {4} layers (no status)
constexpr Lines kRunBottomNodeInLayer[] = {
    "ERROR 2 in computing i_BottomNodeInLayer in subroutine Assign_Nodes_To_Layers",
"Num_Nodes_To_Assign = {0}",
"i_layer             = {1}",
"k_layer             = {2}",
"JLastLayer          = {3}",
"i_Number_of_Layers  = {4}"};
// A note for the report: neither status word nor run code is set, so raising it does not stop the
// node assignment. The five values are plain slots and must be integers or text.
template <> constexpr ErrorEntry kRow<I::RunBottomNodeInLayer> = runtime_note(0, C::Report, kRunBottomNodeInLayer);

// 305, where it arises: {0} points, {1} thrust (the raise records it)
constexpr Lines kWarnCurvePointLimit[] = {
    "", "Warning: {0} values were calculated for moment-curvature for axial thrust {1}.", "",
"This usually indicates that the pile is too weak or is under-reinforced,",
"where all reinforcing steel has yielded.",
"The input data should be examined and the amount of steel reinforcement ",
"should be increased if necessary.", ""};
// {1} is a plain slot, so the thrust has to be formatted to text by the caller; a real number
// would end in an internal failure. Raising the row records MPhiPointLimit for the summary.
template <> constexpr ErrorEntry kRow<I::WarnCurvePointLimit> = recorded_warning(WarningCode::MPhiPointLimit, C::Report, kWarnCurvePointLimit);

// 354, liquefied sand, US customary units (the raise records it)
constexpr Lines kWarnLiquefiedSandDepthUS[] = {
    "   Warning : The depth of this layer is deeper than the recommended depth limit ",
"             for using the p-y criteria for liquefied sand.", "",
"   Please consult the Qorel Technical Manual for additional background ",
"   information regarding limitations on the use of the liquefied sand criteria.", ""};
// The three warnings about the depth of liquefied sand, for two unit systems and for the hybrid
// model, record the same code. The summary therefore counts them together, and only the text in
// the report tells them apart.
template <> constexpr ErrorEntry kRow<I::WarnLiquefiedSandDepthUS> = recorded_warning(WarningCode::LiquefiedSandDepth, C::Report, kWarnLiquefiedSandDepthUS);

// 354, liquefied sand, other units (the raise records it)
constexpr Lines kWarnLiquefiedSandDepthSI[] = {
    "   Warning : The depth of this layer is deeper than the recommended depth ",
"             limit for using the p-y criteria for liquefied sand.", "",
"   Please consult the Qorel Technical Manual for additional background ",
"   information regarding limitations on the use of the liquefied sand ", "   criteria.", ""};
template <> constexpr ErrorEntry kRow<I::WarnLiquefiedSandDepthSI> = recorded_warning(WarningCode::LiquefiedSandDepth, C::Report, kWarnLiquefiedSandDepthSI);

// 354, hybrid liquefied sand (the raise records it)
constexpr Lines kWarnHybridSandDepth[] = {
    "   Warning: The depth of this layer is deeper than the recommended depth ",
"             limit for using the p-y criteria for liquefied sand.", "",
"   Please consult the Qorel Technical Manual for additional background ",
"   information regarding limitations on the use of the hybrid liquefied ", "   sand model.", ""};
template <> constexpr ErrorEntry kRow<I::WarnHybridSandDepth> = recorded_warning(WarningCode::LiquefiedSandDepth, C::Report, kWarnHybridSandDepth);

// unit weights not checked in generic units (no code)
constexpr Lines kWarnUnitWeightGenericUnits[] = {
    "", "**** Warning ****", "",
"Values of effective unit weight cannot be checked because ",
"generic units have been selected.", ""};
// Neither numbered nor recorded, so it appears where it arises and nowhere in the summary. Its 0
// is the number of a header that shows none.
template <> constexpr ErrorEntry kRow<I::WarnUnitWeightGenericUnits> = shown_warning(0, C::MsgReport, kWarnUnitWeightGenericUnits);

// The limits blocks of the unit-weight check: the message file names the limits
// only; the report also gives the extreme values ({tail}), after the limits in US
// customary units and after the closing sentence in SI units.
// soil unit weights at or outside 20..140 pcf (no code); the report's extremes as the tail
constexpr Lines kWarnUnitWeightSoilUSMsg[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weights of soil were outside the limits of ",
"20 pcf or 140 pcf.", "",
"This data may be erroneous. Please check your data.", ""};
constexpr Lines kWarnUnitWeightSoilUSReport[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weights of soil were outside the limits of ",
"20 pcf to 140 pcf.", "",
"{tail}",
"This data may be erroneous. Please check your data.", ""};
// The message file's text has no {tail}, so the callback runs only for the report. Here the
// extremes stand between the limits and the closing sentence; a callback that wants an empty line
// after them has to write it.
template <> constexpr ErrorEntry kRow<I::WarnUnitWeightSoilUS> = shown_warning(0, C::MsgReport, {kWarnUnitWeightSoilUSMsg, kWarnUnitWeightSoilUSReport});

// rock unit weights at or outside 50..150 pcf (no code); the report's extremes as the tail
constexpr Lines kWarnUnitWeightRockUSMsg[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weight of rock were outside the limits of ",
"50 pcf or 150 pcf.", "",
"This data may be erroneous. Please check your data.", ""};
constexpr Lines kWarnUnitWeightRockUSReport[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weight of rock were outside the limits of ",
"50 pcf to 150 pcf.", "",
"{tail}",
"This data may be erroneous. Please check your data.", ""};
// Has the same form as the soil row, with limits of 50 and 150 pcf. The limits are fixed text; the
// check that raises the row must use the same figures.
template <> constexpr ErrorEntry kRow<I::WarnUnitWeightRockUS> = shown_warning(0, C::MsgReport, {kWarnUnitWeightRockUSMsg, kWarnUnitWeightRockUSReport});

// soil unit weights at or outside 3.15..22 kN/m3 (no code); the report's extremes as the tail
constexpr Lines kWarnUnitWeightSoilSIMsg[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weight of soil were outside the limits of ",
"3.15 kN/m3 to 22 kN/m3.",
"The input data may be erroneous. Please check your data.", ""};
constexpr Lines kWarnUnitWeightSoilSIReport[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weights of soil were outside the limits of ",
"3.15 kN/m3 to 22 kN/m3.",
"The input data may be erroneous. Please check your data.", "",
"{tail}"};
// In SI units the tail is the last thing in the report's block, after the closing sentence and an
// empty line. A callback shared with the US customary rows ends up in a different place within the
// block.
template <> constexpr ErrorEntry kRow<I::WarnUnitWeightSoilSI> = shown_warning(0, C::MsgReport, {kWarnUnitWeightSoilSIMsg, kWarnUnitWeightSoilSIReport});

// rock unit weights at or outside 7.9..23.6 kN/m3 (no code); the report's extremes as the tail
constexpr Lines kWarnUnitWeightRockSIMsg[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weight of rock were outside the limits of ",
"7.9 kN/m3 to 23.6 kN/m3.",
"The input data may be erroneous. Please check your data.", ""};
constexpr Lines kWarnUnitWeightRockSIReport[] = {
    "", "**** Warning - Possible Input Data Error ****", "",
"Values entered for effective unit weight of rock were outside the limits of ",
"7.9 kN/m3 to 23.6 kN/m3.",
"The input data may be erroneous. Please check your data.", "",
"{tail}"};
template <> constexpr ErrorEntry kRow<I::WarnUnitWeightRockSI> = shown_warning(0, C::MsgReport, {kWarnUnitWeightRockSIMsg, kWarnUnitWeightRockSIReport});

// unnumbered ERROR 3 of the p-y output depths: {0} nodes, {1} layer, {2} next layer, {3} last layer, {4} layers (no status)
constexpr Lines kRunBottomNodePyOutput[] = {
    "ERROR 3 in computing i_BottomNodeInLayer in subroutine Assign_PY_Output_Depths_To_Layers",
"Num_Nodes_To_Assign = {0}",
"ILAYER              = {1}",
"KLAYER              = {2}",
"Jlayer              = {3}",
"i_Number_of_Layers  = {4}"};
// The same five values in the same order as the note of the node assignment, under other labels.
// It sets no status word either.
template <> constexpr ErrorEntry kRow<I::RunBottomNodePyOutput> = runtime_note(0, C::Report, kRunBottomNodePyOutput);

// 999, soil profile, the interface search: {0} depth, {1} in the middle, {2} at the tip, {3} at a node ("T"/"F"), {4} layer above, {5} layer below, {6} and {7} the distances
constexpr Lines kRunInterfaceLost[] = {
    " Internal error in function C (undrained shear strength)",
" The layer interface cannot be located",
" Please contact Dovane for support", "",
" Elevation             = {0:f.6}",
" b_AtInterface         = F",
" b_InMiddle            = {1}",
" b_AtTip               = {2}",
" b_AtNode              = {3}",
" Layer index above     = {4}",
" Layer index below     = {5}",
" DABS(X-XLayerBottom(KTOP))    = {6:f.6}",
" DABS(X-XLayerTop(KBOT))    = {7:f.6}"};
// Takes eight arguments, {0} to {7}. The first and the last two are real numbers; the flags arrive
// as the text T or F. The flag for the interface is fixed as F in the text, so the block suits
// only a search that found the depth not at an interface. It stops with RUN00999.
template <> constexpr ErrorEntry kRow<I::RunInterfaceLost> = internal_error(C::Report, kRunInterfaceLost);

// 999, massive rock, the interface search: {0} depth, {1} at the tip, {2} at a node ("T"/"F"), {3} layer above, {4} layer below, {5} and {6} the distances
constexpr Lines kRunMassRockInterfaceLost[] = {
    "", "",
"Internal error in function C (undrained shear strength)",
"The layer interface cannot be located",
"Please contact Dovane for support", "",
" Elevation             = {0:f.6}",
" b_XElevAtLayerInterface         = T",
" b_XElevInPileMiddle            = F",
" b_XElevAtPileTip               = {1}",
" b_AtNode              = {2}",
" Layer index above     = {3}",
" Layer index below     = {4}",
" DABS(X-XLayerBottom(KTOP))    = {5:f.6}",
" DABS(X-XLayerTop(KBOT))    = {6:f.6}"};
// Here the interface flag is fixed as T and the middle flag as F, so only the tip and node flags
// are passed. That makes seven arguments, and the positions after {0} differ from those of the
// soil profile's block.
template <> constexpr ErrorEntry kRow<I::RunMassRockInterfaceLost> = internal_error(C::Report, kRunMassRockInterfaceLost);

// Replaces the placeholder id that row() left in the entry. The id comes from the key of kRow and
// not from the maker, so a row cannot claim an id other than the one it was written for.
constexpr ErrorEntry keyed(ErrorEntry e, ErrorId id) {
    e.id = id;
    return e;
}
// Expands into one entry for each value from 0 to Count - 1, converting the index to an id. The
// enumerators must therefore run without gaps from 0 with Count last; a value that has no row hits
// the static_assert in missing_row.
template <std::size_t... N>
constexpr auto catalogue(std::index_sequence<N...>) {
    return std::array<ErrorEntry, sizeof...(N)>{keyed(kRow<static_cast<ErrorId>(N)>, static_cast<ErrorId>(N))...};
}

// Every row, in id order.
constexpr auto kEntries = catalogue(std::make_index_sequence<static_cast<std::size_t>(ErrorId::Count)>{});

// error_entry() uses an id directly as an index, so entry k must carry id k. Order and length are
// both checked here, which protects that lookup if the way the table is built ever changes.
constexpr bool entries_in_id_order() {
    for (std::size_t k = 0; k < kEntries.size(); ++k)
        if (static_cast<std::size_t>(kEntries[k].id) != k) return false;
    return kEntries.size() == static_cast<std::size_t>(ErrorId::Count);
}
static_assert(entries_in_id_order(), "one catalogue entry per ErrorId, in the order of the enum");

// Entries [from, to) of the catalogue. The check is made in slices of entries,
// each its own constant evaluation, so that no compiler's limit on the steps of
// one evaluation is reached however long the catalogue grows.
constexpr bool templates_valid(std::size_t from, std::size_t to) {
    // The second condition clips the last slice, whose end may lie beyond the table. With 130
    // entries and slices of 16, the ninth slice asks for 128 to 144 and stops at 130.
    for (std::size_t k = from; k < to && k < std::size(kEntries); ++k) {
        // A channel that a row does not use has an empty span and passes without a test. Lines
        // shared by both channels are tested twice, which costs time in the build only.
        for (std::string_view l : kEntries[k].msg_lines)
            if (!line_valid(l)) return false;
        for (std::string_view l : kEntries[k].report_lines)
            if (!line_valid(l)) return false;
    }
    return true;
}
constexpr std::size_t kCheckSlice = 16;
// A variable template, so each value of K has its own initializer and thereby its own constant
// evaluation. Putting all slices into one loop would join them into one evaluation again.
template <std::size_t K>
inline constexpr bool kSliceValid = templates_valid(K * kCheckSlice, (K + 1) * kCheckSlice);
template <std::size_t... K>
constexpr bool all_slices_valid(std::index_sequence<K...>) {
    // The fold over && is true only if every slice is valid. For an empty pack it yields true, so
    // a table without entries would pass.
    return (kSliceValid<K> && ...);
}
// Adding one less than the slice size rounds the division up, so a partly filled last slice is
// still checked: 130 entries give 145 / 16 = 9 slices, where 130 / 16 would give 8 and leave out
// the last two entries.
static_assert(all_slices_valid(std::make_index_sequence<(std::size(kEntries) + kCheckSlice - 1) / kCheckSlice>{}),
              "a catalogue line has a malformed argument slot");

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

const ErrorArg& arg_of(std::initializer_list<ErrorArg> args, int k) {
    // The build can check the form of a slot but not how many arguments a call passes, so that is
    // tested here at run time. Passing two arguments to a block that uses {2} ends in an internal
    // failure naming index 2. The negative test comes first, since a cast would turn -1 into a
    // huge index.
    if (k < 0 || static_cast<std::size_t>(k) >= args.size()) internal_failure("error block argument " + fmt::int0(k) + " missing");
    return *(args.begin() + k);
}

// Marked noreturn so that write_slot can call it and rely on not coming back; the accessors for
// the wrong kind are then never reached.
[[noreturn]] void wrong_kind(const Slot& s) {
    internal_failure("error block argument " + fmt::int0(s.arg) + " does not fit its slot");
}

// Writes one argument according to its slot. The kind must match the letter exactly: nothing is
// converted, so an integer passed to {0:f.3} fails as surely as a text does. Formats for text and
// integers return from the first switch, and the ones left over need a real number.
void write_slot(Channel& ch, const Slot& s, const ErrorArg& a) {
    using K = ErrorArg::Kind;
    switch (s.format) {
        case 0:
            // Without a letter the kind decides between text and integer. A real is refused
            // because a plain slot says nothing of its decimals; such a value needs f, e or r, or
            // has to be passed as finished text.
            if (a.kind() == K::Text) ch.text(a.text());
            else if (a.kind() == K::Integer) ch.int0(a.integer());
            else wrong_kind(s);
            return;
        case 's':
            if (a.kind() != K::Text) wrong_kind(s);
            ch.text(a.text());
            return;
        case 't':
            if (a.kind() != K::Text) wrong_kind(s);
            // The width is known to be present here, because parse_slot refuses a t slot without
            // one.
            ch.text_w(a.text(), s.width);
            return;
        case 'i':
            if (a.kind() != K::Integer) wrong_kind(s);
            // A negative width means that none was given, so the number is written without a
            // field, as for the plain slot.
            if (s.width < 0) ch.int0(a.integer());
            else ch.integer(a.integer(), s.width);
            return;
        // Leaves the switch for the formats f, e and r, which share the test for a real argument
        // below.
        default:
            break;
    }
    if (a.kind() != K::Real) wrong_kind(s);
    switch (s.format) {
        case 'f':
            // {0:f.2} takes the first branch, {1:f15.3} the second. Decimals are present in both
            // cases, as parse_slot requires them for f.
            if (s.width < 0) ch.fixed0(a.real(), s.decimals);
            else ch.fixed(a.real(), s.width, s.decimals);
            return;
        case 'e': ch.sci(a.real(), s.width, s.decimals); return;
        case 'r': ch.real_auto(a.real(), s.width); return;
        // parse_slot lets no other letter through, so this is reached only if a letter is added
        // there without a case here.
        default: wrong_kind(s);
    }
}

// Copies the text between the slots and fills each slot from the arguments, then ends the line.
// For "Layer {0}:" it writes "Layer ", the argument and ":", with from moving from 0 to 9. Braces
// inside an argument are not looked at.
void write_line(Channel& ch, std::string_view t, std::initializer_list<ErrorArg> args) {
    std::size_t from = 0;
    ch.text("");  // an empty line is a line too
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '{') continue;
        const Slot s = parse_slot(t, i);
        // The lines of the catalogue have been checked during the build, but Write_Error_Lines
        // also accepts lines from its callers, and those are first tested here.
        if (!s.ok) internal_failure("malformed error block line");
        // Skips the literal part when there is none, as for a slot at the start of the line or one
        // right behind another. Otherwise it writes just the characters from the end of the last
        // slot up to this brace.
        if (i > from) ch.text(t.substr(from, i - from));
        write_slot(ch, s, arg_of(args, s.arg));
        // from marks the next character not yet written, i the last one handled. Both must move
        // together: without the new from, the slot's own characters would be printed as text after
        // its value.
        from = s.end;
        i = s.end - 1;
    }
    // Writes what follows the last slot, or the whole line when it has none.
    if (from < t.size()) ch.text(t.substr(from));
    ch.end_line();
}

void write_block(const ErrorEntry& e, Channel& ch, std::initializer_list<ErrorArg> args, const ErrorTail& tail) {
    // Compares addresses, so only the report channel itself counts as the report. Any other
    // channel passed to Raise_Error_To receives the message file's text, and the tail is then
    // called with to_report false.
    const bool to_report = &ch == &report();
    Write_Error_Lines(ch, to_report ? e.report_lines : e.msg_lines, args, tail, to_report);
}

}  // namespace

// Looks up a row by using the id as its index, which the check of the id order makes valid. The
// reference points into the static table, so it stays good for the whole run.
const ErrorEntry& error_entry(ErrorId id) {
    const auto k = static_cast<std::size_t>(id);
    // Catches ErrorId::Count and any number cast to an id outside the enum. A negative value
    // becomes very large in the cast to size_t and is caught by the same test.
    if (k >= kEntries.size()) internal_failure("error id " + fmt::int0(static_cast<long long>(k)) + " has no entry");
    return kEntries[k];
}

// Returns a view of the static table and copies nothing. Entry k belongs to id k, so a caller may
// rely on the position as well as on the id field.
std::span<const ErrorEntry> error_catalogue() { return kEntries; }

// Runs over the whole table in one call at run time, where the limit on the steps of a constant
// evaluation does not apply. The rule is the one the build has already enforced slice by slice.
bool error_templates_valid() { return templates_valid(0, kEntries.size()); }

// Writes lines to one channel and applies no stop, so it can be used for text that is not a row of
// the catalogue. Lines without slots need no arguments. to_report is only passed on to the tail
// and does not choose the channel.
void Write_Error_Lines(Channel& ch, std::span<const std::string_view> lines, std::initializer_list<ErrorArg> args,
                       ErrorTail tail, bool to_report) {
    for (std::string_view l : lines) {
        if (is_tail_line(l)) {
            // Without a callback the placeholder vanishes entirely and leaves no empty line. The
            // callback writes straight to the channel and has to end its own lines, since nothing
            // ends them after it returns.
            if (tail) tail(ch, to_report);
            continue;
        }
        write_line(ch, l, args);
    }
}

// Carries out what a row demands apart from its text, so it can also be called alone when a block
// was written by other means. Calling it after Raise_Error would apply the stop twice.
void Apply_Error_Stop(ErrorId id) {
    const ErrorEntry& e = error_entry(id);
    switch (e.stop) {
        case ErrorStop::Stop:
        // Both values stop the run in the same way here. The difference, whether this happens
        // before or after the block, is settled by the functions that call this one.
        case ErrorStop::StopFirst:
            Stop_With_Error(e.run_code, e.status);
            break;
        case ErrorStop::Status:
            // Assigns the status word without looking at what it held, so of several status-only
            // errors in a row the last one remains.
            model().status.i_Run_Status = e.status;
            break;
        case ErrorStop::None:
            break;
    }
    // Stands behind the switch so that it applies whatever the stop is. Only rows made by
    // recorded_warning() hold a code, and these have ErrorStop::None, so no stop comes before it.
    if (e.recorded_warning) Record_Warning(*e.recorded_warning);
}

bool Raise_Error_To(ErrorId id, std::initializer_list<Channel*> channels, std::initializer_list<ErrorArg> args, ErrorTail tail) {
    // Turns the braced list into a span and passes it on. The list's storage lives until the call
    // returns, which is long enough because the channels are used only within it.
    return Raise_Error_To(id, std::span<Channel* const>(channels.begin(), channels.size()), args, tail);
}

// Writes the block to the channels given, in the order given, and ignores the channels of the row.
// If the row has no text for one of them, nothing is written there. The pointers are dereferenced
// without a test, so none may be null. An empty list writes nothing, but the stop is still
// applied.
bool Raise_Error_To(ErrorId id, std::span<Channel* const> channels, std::initializer_list<ErrorArg> args, ErrorTail tail) {
    const ErrorEntry& e = error_entry(id);
    // A StopFirst row has its stop here and all others have it after the block. The two tests
    // exclude each other, so the stop is applied exactly once for each raise.
    if (e.stop == ErrorStop::StopFirst) Apply_Error_Stop(id);
    for (Channel* ch : channels) write_block(e, *ch, args, tail);
    if (e.stop != ErrorStop::StopFirst) Apply_Error_Stop(id);
    // Always false, so a check that returns true for success can raise its error and leave in one
    // statement, as in return Raise_Error_To(...). The value does not say whether the writing
    // succeeded.
    return false;
}

// Writes the text of a row to the channels that the row names and applies neither stop nor warning
// record. It is for callers that take care of the stop themselves; Raise_Error adds the stop
// around it.
void Write_Error_Block(ErrorId id, std::initializer_list<ErrorArg> args, ErrorTail tail) {
    const ErrorEntry& e = error_entry(id);
    switch (e.channels) {
        // The two values for both files differ only in the order of writing. That matters when the
        // tail writes elsewhere or keeps state, since the callback runs in this order.
        case ErrorChannels::MsgReport:
            write_block(e, msg(), args, tail);
            write_block(e, report(), args, tail);
            return;
        case ErrorChannels::ReportMsg:
            write_block(e, report(), args, tail);
            write_block(e, msg(), args, tail);
            return;
        case ErrorChannels::Report: write_block(e, report(), args, tail); return;
        case ErrorChannels::Msg: write_block(e, msg(), args, tail); return;
    }
}

// The usual way to report an error: block to the row's own channels, then the stop. For
// InpCountOverLimit this writes the message file, then the report, and then calls Stop_With_Error
// with INP00032 and 132. Arguments are matched to slots only while writing, so a wrong count or
// kind shows up as an internal failure at this point.
bool Raise_Error(ErrorId id, std::initializer_list<ErrorArg> args, ErrorTail tail) {
    const ErrorEntry& e = error_entry(id);
    if (e.stop == ErrorStop::StopFirst) Apply_Error_Stop(id);
    Write_Error_Block(id, args, tail);
    // Comes last so that the block is already written when the run is stopped or the status word
    // changes. For notes and shown warnings the call changes nothing.
    if (e.stop != ErrorStop::StopFirst) Apply_Error_Stop(id);
    return false;
}

}  // namespace qorel
