#!/usr/bin/env bash
# The command-line runner and the shared library as a user meets them.
# Usage: runner_test.sh RUNNER LIBRARY EXAMPLES_DIR
# Exits non-zero when any check fails, after printing every failed check.

set -u

if [ $# -ne 3 ]; then
    echo "usage: runner_test.sh RUNNER LIBRARY EXAMPLES_DIR" >&2
    exit 2
fi
# shellcheck source=../support/collect_inputs.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/collect_inputs.sh"
runner=$(realpath "$1")
library=$(realpath "$2")
examples=$(realpath "$3")

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# Runs the runner; sets out (stdout), err (stderr), status and returned (the R of
# the last line "ZUV returned R", empty when there is no such line).
run() {
    out=$("$runner" "$@" 2>"$work/stderr")
    status=$?
    err=$(cat "$work/stderr")
    returned=$(printf '%s\n' "$out" | tail -n 1 | sed -n 's/^ZUV returned \(-\{0,1\}[0-9]\{1,\}\)$/\1/p')
    [ -z "$returned" ] || collect_runner_input "$@"
}

# The exit status follows the value ZUV returned: 1 for an error (R > 0), 3 for
# load cases without solution (R = -500), 4 for a call refused because another
# was running (R = 1000), 0 for a normal end or warnings only.
check_exit_rule() {
    local what=$1
    if [ -z "$returned" ]; then
        fail "$what: last line is not 'ZUV returned R': $(printf '%s\n' "$out" | tail -n 1)"
        return
    fi
    local want=0
    [ "$returned" -gt 0 ] && want=1
    [ "$returned" -eq -500 ] && want=3
    [ "$returned" -eq 1000 ] && want=4
    [ "$status" -eq "$want" ] || fail "$what: exit status $status for ZUV returned $returned (expected $want)"
}

# --- usage errors of the runner itself: exit 2 and a usage line ---
for args in "" "--out" "--bogus in.qin" "a.qin b.qin" "--interface-version x in.qin"; do
    # shellcheck disable=SC2086
    run $args
    [ "$status" -eq 2 ] || fail "usage error '$args': exit status $status, expected 2"
    printf '%s\n' "$err" | grep -q '^usage: qorel INPUT \[--out DIR\] \[--decimal-comma\] \[--interface-version N\]$' ||
        fail "usage error '$args': no usage line on standard error"
done

# --- empty input: input error 25 ---
mkdir -p in
: >in/empty.qin
run in/empty.qin --out o/empty
[ "$returned" = "125" ] || fail "empty input: last line '$(printf '%s\n' "$out" | tail -n 1)', expected 'ZUV returned 125'"
[ "$status" -eq 1 ] || fail "empty input: exit status $status, expected 1"
grep -qx 'The analysis ended due to input error No. 25.' o/empty/empty-messages.txt 2>/dev/null ||
    fail "empty input: message file lacks 'The analysis ended due to input error No. 25.'"
printf '%s\n' "$out" | grep -qx "messages: $work/o/empty/empty-messages.txt" ||
    fail "empty input: the message file path is not printed"

# --- control files written by --out into a new folder ---
names=o/empty/NAMES.DAT
if [ -f "$names" ]; then
    expected_names=$(printf '%s\n' "$work/in/empty.qin" empty-report.txt empty-plot.txt empty-messages.txt)
    [ "$(cat "$names")" = "$expected_names" ] || fail "NAMES.DAT holds: $(cat "$names")"
else
    fail "--out did not create the folder with NAMES.DAT"
fi
list=o/empty/M_vs_EI_report_names.txt
if [ -f "$list" ]; then
    [ "$(wc -l <"$list")" -eq 2000 ] || fail "M_vs_EI_report_names.txt has $(wc -l <"$list") lines, expected 2000"
    [ "$(sed -n 1p "$list")" = "empty-mphi-0001.txt" ] || fail "first moment-curvature name: $(sed -n 1p "$list")"
    [ "$(sed -n 2p "$list")" = "empty-mphi-0002.txt" ] || fail "second moment-curvature name: $(sed -n 2p "$list")"
    [ "$(sed -n 2000p "$list")" = "empty-mphi-2000.txt" ] || fail "last moment-curvature name: $(sed -n 2000p "$list")"
else
    fail "--out did not write M_vs_EI_report_names.txt"
fi

# --- a long input name: every moment-curvature name keeps its stem and number ---
stem=$(printf 'pile%.0s' $(seq 1 20))  # 80 characters
: >"in/$stem.qin"
run "in/$stem.qin" --out o/long
list=o/long/M_vs_EI_report_names.txt
[ "$(sed -n 1p "$list" 2>/dev/null)" = "$stem-mphi-0001.txt" ] || fail "long stem: first moment-curvature name is '$(sed -n 1p "$list" 2>/dev/null)'"
[ "$(sed -n 2000p "$list" 2>/dev/null)" = "$stem-mphi-2000.txt" ] || fail "long stem: last moment-curvature name is '$(sed -n 2000p "$list" 2>/dev/null)'"

# --- a folder several levels deep, and the decimal comma ---
run in/empty.qin --out o/a/b/c --decimal-comma
[ -f o/a/b/c/NAMES.DAT ] || fail "--out o/a/b/c did not create the nested folder"
[ "$returned" = "125" ] || fail "decimal comma run: ZUV returned '$returned', expected 125"

# --- wrong interface version: 99, and no run file is created ---
printf 'QORELP10\nEND\n' >in/tagged.qin
run in/tagged.qin --out o/version --interface-version 10001
[ "$returned" = "99" ] || fail "interface version 10001: ZUV returned '$returned', expected 99"
check_exit_rule "interface version 10001"
for f in tagged-report.txt tagged-plot.txt tagged-messages.txt; do
    [ ! -e "o/version/$f" ] || fail "interface version 10001 created $f"
done

# --- default output folder: the current directory ---
mkdir -p here
(cd here && "$runner" ../in/empty.qin >/dev/null 2>&1)
[ -f here/NAMES.DAT ] && [ -f here/empty-messages.txt ] || fail "without --out the files are not written to the current directory"

# --- an input path longer than the 256 characters of NAMES.DAT is given relative to the output folder ---
deep="$work/$(printf 'd%.0s' $(seq 1 90))/$(printf 'e%.0s' $(seq 1 90))/$(printf 'f%.0s' $(seq 1 90))"
mkdir -p "$deep"
: > "$deep/empty.qin"
run "$deep/empty.qin" --out "$deep/out"
[ "$returned" = "125" ] || fail "input path over 256 characters: ZUV returned '$returned', expected 125"

# --- the examples run to a clean end of the run (no internal failure) ---
ran=0
for example in "$examples"/*.qin; do
    [ -e "$example" ] || continue
    ran=$((ran + 1))
    name=$(basename "$example" .qin)
    run "$example" --out "o/examples/$name"
    check_exit_rule "example $name"
    [ "$returned" != "999" ] || fail "example $name ended with an internal failure"
done
[ "$ran" -gt 0 ] || fail "no example input (*.qin) in $examples"

# --- inputs the runner refuses before it writes anything: exit 2, one line saying why ---
mkdir -p refuse/keep
printf 'precious\n' >refuse/keep/precious.qin
printf 'QORELP10\nEND\n' >"refuse/blank.qin"
printf 'QORELP10\nEND\n' >"refuse/blank.qin "
long_stem=$(printf 'x%.0s' $(seq 1 250))
: >"refuse/$long_stem.qin"
printf 'control\n' >refuse/NAMES.DAT
printf 'list\n' >refuse/M_vs_EI_report_names.txt
printf 'QORELP10\nEND\n' >refuse/linked.qin
ln -f refuse/linked.qin refuse/linked-messages.txt
# Inputs linked to the first and the last moment-curvature file of their run.
for k in 0001 2000; do
    printf 'QORELP10\nEND\n' >"refuse/curve$k.qin"
    ln -f "refuse/curve$k.qin" "refuse/curve$k-mphi-$k.txt"
done
# check_refusal WHAT REASON INPUT OUTDIR
check_refusal() {
    local what=$1 reason=$2 arg=$3 outdir=$4
    local before
    before=$(cd refuse && ls -la --time-style=+%s%N . keep | sha1sum)
    run "$arg" --out "$outdir"
    [ "$status" -eq 2 ] || fail "$what: exit status $status, expected 2"
    [ "$(printf '%s\n' "$err" | grep -c .)" -eq 1 ] || fail "$what: standard error is not one line: $err"
    printf '%s\n' "$err" | grep -q "$reason" || fail "$what: standard error does not say '$reason': $err"
    [ -z "$out" ] || fail "$what: printed on standard output: $out"
    [ "$(cd refuse && ls -la --time-style=+%s%N . keep | sha1sum)" = "$before" ] || fail "$what: a file was written or changed"
    [ "$outdir" = refuse ] || [ ! -e "$outdir" ] || fail "$what: the output folder was created"
}
check_refusal "line break in the name" "control character" "$(printf 'refuse/x\n%s' "$work/refuse/keep/precious.qin")" refuse/out-lf
check_refusal "carriage return in the name" "control character" "$(printf 'refuse/blank.qin\r')" refuse/out-cr
check_refusal "trailing blank" "ends in a blank" "refuse/blank.qin " refuse/out-blank
check_refusal "a folder" "is a folder" refuse/keep refuse/out-dir
check_refusal "the current folder" "is a folder" . refuse/out-dot
check_refusal "output names over the limit" "too long" "refuse/$long_stem.qin" refuse/out-long
check_refusal "the input is NAMES.DAT of the run" "that this run would write" refuse/NAMES.DAT refuse
check_refusal "the input is the name list of the run" "that this run would write" refuse/M_vs_EI_report_names.txt refuse
check_refusal "the input is its own message file" "that this run would write" refuse/linked.qin refuse
check_refusal "the input is its own first moment-curvature file" "that this run would write" refuse/curve0001.qin refuse
check_refusal "the input is its own last moment-curvature file" "that this run would write" refuse/curve2000.qin refuse
[ "$(cat refuse/keep/precious.qin)" = precious ] || fail "line break in the name: precious.qin was changed"
[ "$(cat refuse/NAMES.DAT)" = control ] || fail "an input called NAMES.DAT was overwritten"
[ "$(cat refuse/M_vs_EI_report_names.txt)" = list ] || fail "an input called M_vs_EI_report_names.txt was overwritten"
[ "$(cat refuse/linked.qin)" = "$(printf 'QORELP10\nEND')" ] || fail "an input linked to its message file was emptied"

# --- a wrong interface version: said on standard error, no output paths ---
run in/tagged.qin --out o/version2 --interface-version 7
printf '%s\n' "$err" | grep -q 'ZUV refused interface version 7 and wrote nothing' ||
    fail "wrong version: standard error says: $err"
printf '%s\n' "$out" | grep -q '^report:' && fail "wrong version: output paths printed: $out"
[ "$returned" = "99" ] || fail "wrong version: ZUV returned '$returned', expected 99"

# --- an error: the console says why (the block's header and Problem line) ---
printf 'NOT A TAG\nEND\n' >in/untagged.qin
run in/untagged.qin --out o/untagged
[ "$returned" = "135" ] || fail "untagged input: ZUV returned '$returned', expected 135"
printf '%s\n' "$err" | grep -qx '\*\*\*\* Input Data Error No. 35 \*\*\*\*' || fail "untagged input: no error header on standard error: $err"
printf '%s\n' "$err" | grep -qx 'Problem:  The first line of the input data file is not QORELP10.' ||
    fail "untagged input: no Problem line on standard error: $err"
run in/empty.qin --out o/empty
printf '%s\n' "$err" | grep -qx 'Size of the input data file is 0 bytes. No analysis could be performed.' ||
    fail "empty input: the reason is not on standard error: $err"
# a report of an earlier run is not quoted as the reason of this one: here the
# message file cannot be created (a folder has its name), so this run's block
# went to standard error and the stale report was not touched
printf 'QORELP10\nEND\n' >in/stale.qin
mkdir -p o/stale/stale-messages.txt
printf '**** Runtime Error No. 7 ****\n\nProblem:  stale text of an earlier run\n' >o/stale/stale-report.txt
run in/stale.qin --out o/stale
[ "$returned" = "207" ] || fail "message file not creatable: ZUV returned '$returned', expected 207"
printf '%s\n' "$err" | grep -q 'stale text' && fail "a stale report was quoted: $err"
printf '%s\n' "$err" | grep -q 'runtime message file cannot be opened' || fail "message file not creatable: no reason on standard error: $err"

# --- an error: the whole block as the engine wrote it reaches standard error ---
# (header in any letter case, Problem and Solution lines, the quoted input line)
# the clear cover, the line after the bar area, beyond the shaft radius
sed '/^1\.0$/{n;s/^3\.0$/20.0/}' "$examples/drilled_shaft_ei_only.qin" >in/cover.qin
printf 'QORELP10\nNOT A KEYWORD LINE\nEND\n' >in/unknown.qin
printf 'QORELP10\nOPTIONS\nNumberPileIncrements\nabc\nEND OPTIONS\nEND\n' >in/unreadable.qin
# check_error_block WHAT INPUT RETURNED LINE...: each LINE, in order, is a whole line of standard error
check_error_block() {
    local what=$1 input=$2 want=$3
    shift 3
    run "$input" --out "o/blocks"
    [ "$returned" = "$want" ] || fail "$what: ZUV returned '$returned', expected $want"
    [ "$status" -eq 1 ] || fail "$what: exit status $status, expected 1"
    local rest=$err line at
    for line in "$@"; do
        at=$(printf '%s\n' "$rest" | grep -nxF -- "$line" | head -n 1 | cut -d: -f1)
        if [ -z "$at" ]; then
            fail "$what: standard error lacks, in order, the line '$line': $err"
            return
        fi
        rest=$(printf '%s\n' "$rest" | tail -n +"$((at + 1))")
    done
    printf '%s\n' "$err" | grep -q 'ended with error code' && fail "$what: only the error code was said: $err"
}
check_error_block "runtime error with a capital header" in/cover.qin 244 \
    '**** RUNTIME ERROR NO. 44 ****' \
    'Problem:  Computed diameter of rebar circle is less than or equal to zero.' \
    'Solution: Correct pile geometry data.'
check_error_block "unrecognized line" in/unknown.qin 199 \
    '***** Input Error No. 99 *****' \
    'The following line is unrecognized or is out-of-order' \
    'NOT A KEYWORD LINE'
check_error_block "unreadable value" in/unreadable.qin 134 \
    '**** Input Data Error No. 34 ****' \
    'Problem:  Unable to read number of pile increments from input line:' \
    'abc' \
    'Solution: Correct the input data file.'
printf '%s\n' "$err" | grep -q 'The analysis ended' && fail "unreadable value: the end lines were printed as part of the block: $err"

# --- exit status: 3 when a load case has no solution, 0 for warnings only ---
sed 's/^1, 1, 20000.0, 0.0, 50000.0, 1$/1, 1, 2000000.0, 0.0, 50000.0, 1/' "$examples/elastic_pipe_soft_clay_us.qin" >in/overload.qin
run in/overload.qin --out o/exit
[ "$returned" = "-500" ] || fail "overloaded pile: ZUV returned '$returned', expected -500"
[ "$status" -eq 3 ] || fail "overloaded pile: exit status $status, expected 3"
sed 's/^Loading STATIC$/Loading Static/' "$examples/elastic_pipe_soft_clay_us.qin" >in/warned.qin
run in/warned.qin --out o/exit
[ "$returned" = "-301" ] || fail "ignored option line: ZUV returned '$returned', expected -301"
[ "$status" -eq 0 ] || fail "ignored option line: exit status $status, expected 0"

# --- moment-curvature files of an earlier run of the same input are removed before the run ---
mkdir -p o/curves/kept
cp "$examples/drilled_shaft_ei_only.qin" in/shaft.qin
run in/shaft.qin --out o/curves
[ -f o/curves/shaft-mphi-0001.txt ] || fail "bending-stiffness run: no curve file shaft-mphi-0001.txt"
printf 'stale\n' >o/curves/shaft-mphi-0150.txt
printf 'stale\n' >o/curves/shaft-mphi-2000.txt
ln -sf shaft-mphi-0001.txt o/curves/shaft-mphi-0151.txt
keep="shaft-mphi-2001.txt shaft-mphi-0000.txt shaft-mphi-01.txt shaft-mphi-00001.txt shaft-mphi-0001.txt.bak Shaft-mphi-0001.txt other-mphi-0001.txt shaft-mphi-0001.dat kept/shaft-mphi-0001.txt"
for f in $keep; do printf 'keep\n' >"o/curves/$f"; done
mkdir -p o/curves/shaft-mphi-0152.txt
printf 'QORELP10\nNOT A KEYWORD LINE\nEND\n' >in/shaft.qin   # the same input, now ending in an error
run in/shaft.qin --out o/curves
[ "$returned" = "199" ] || fail "failed rerun: ZUV returned '$returned', expected 199"
for f in shaft-mphi-0001.txt shaft-mphi-0002.txt shaft-mphi-0003.txt shaft-mphi-0150.txt shaft-mphi-2000.txt shaft-mphi-0151.txt; do
    [ ! -e "o/curves/$f" ] && [ ! -L "o/curves/$f" ] || fail "failed rerun: the earlier run's $f is still there"
done
for f in $keep; do
    [ "$(cat "o/curves/$f" 2>/dev/null)" = keep ] || fail "failed rerun: $f, not a curve file of this run, was touched"
done
[ -d o/curves/shaft-mphi-0152.txt ] || fail "failed rerun: a folder with a curve file name was removed"

# --- two runs in one output folder: the second waits for the first ---
mkdir -p o/shared o/other
cp "$examples/elastic_pipe_soft_clay_us.qin" in/first.qin
cp "$examples/drilled_shaft_ei_only.qin" in/second.qin
exec 9<o/shared
flock -x 9
"$runner" in/second.qin --out o/shared >"$work/second.out" 2>"$work/second.err" &
waiter=$!
# a run in another folder does not wait
run in/first.qin --out o/other
[ -n "$returned" ] || fail "a run in another folder did not finish while the first folder was locked"
printf '%s\n' "$err" | grep -q 'waiting' && fail "a run in another folder waited: $err"
for _ in $(seq 1 50); do grep -q waiting "$work/second.err" && break; sleep 0.1; done
grep -q "another run is using $work/o/shared; waiting for it to finish" "$work/second.err" ||
    fail "the second run does not say that it waits: $(cat "$work/second.err")"
[ ! -e o/shared/NAMES.DAT ] || fail "the waiting run wrote NAMES.DAT before it had the folder"
flock -u 9
exec 9<&-
wait "$waiter"
grep -q '^ZUV returned ' "$work/second.out" || fail "the waiting run did not finish: $(cat "$work/second.out")"
[ "$(grep -c waiting "$work/second.err")" -eq 1 ] || fail "the waiting run said more than once that it waits"
# and two real runs at once each analyse their own input
"$runner" in/first.qin --out o/both >"$work/both1.out" 2>/dev/null &
p1=$!
"$runner" in/second.qin --out o/both >"$work/both2.out" 2>/dev/null &
p2=$!
wait "$p1" "$p2"
grep -q 'Elastic steel pipe pile in soft clay' o/both/first-report.txt 2>/dev/null ||
    fail "concurrent runs: the first run's report does not hold its title"
grep -q 'Drilled shaft, 36 in diameter' o/both/second-report.txt 2>/dev/null ||
    fail "concurrent runs: the second run's report does not hold its title"
for f in first second; do
    grep -q '^The analysis ended normally' "o/both/$f-messages.txt" 2>/dev/null ||
        fail "concurrent runs: the $f run's message file does not end normally"
done
[ "$(sed -n 1p o/both/NAMES.DAT)" = "$work/in/first.qin" ] || [ "$(sed -n 1p o/both/NAMES.DAT)" = "$work/in/second.qin" ] ||
    fail "concurrent runs: NAMES.DAT holds $(sed -n 1p o/both/NAMES.DAT)"

# --- the library exports ZUV and nothing else ---
if command -v nm >/dev/null 2>&1; then
    symbols=$(nm -D --defined-only "$library")
    functions=$(printf '%s\n' "$symbols" | awk '$2 ~ /^[TtWwi]$/ { print $3 }')
    [ "$functions" = "ZUV" ] || fail "defined functions of the library: $(printf '%s' "$functions" | tr '\n' ' ')"
    printf '%s\n' "$symbols" | grep -Eq '^[0-9a-f]+ T ZUV$' || fail "ZUV is not a defined text symbol of the library"
    others=$(printf '%s\n' "$symbols" | awk '$2 !~ /^[TtWwi]$/ && $2 != "A" { print $3 }')
    [ -z "$others" ] || fail "the library exports data symbols: $(printf '%s' "$others" | tr '\n' ' ')"
else
    fail "nm is not available"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all runner checks passed"
