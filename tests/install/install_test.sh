#!/usr/bin/env bash
# The installed library as a front end meets it: `cmake --install` into a
# folder of its own, a C program built with the system C compiler against the
# installed header and library alone, an example run through ZUV, and the
# installed runner finding the installed library. The C program is the sample
# front end of the front-end guide, taken from the guide itself, so that the
# guide's program and its compile line stay true.
# Usage: install_test.sh CMAKE BUILD_DIR FRONT_END_GUIDE EXAMPLES_DIR

set -u

if [ $# -ne 4 ]; then
    echo "usage: install_test.sh CMAKE BUILD_DIR FRONT_END_GUIDE EXAMPLES_DIR" >&2
    exit 2
fi
# shellcheck source=../support/collect_inputs.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/collect_inputs.sh"
cmake=$1
build=$(realpath "$2")
guide=$(realpath "$3")
examples=$(realpath "$4")

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAILED: cmake --install"
    exit 1
fi
for f in include/qorel/qorel.h lib/libqorel.so bin/qorel; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ "$failures" -eq 0 ] || exit 1

# A library built with the sanitizers needs them in the program that loads it.
flags=()
if readelf -d "$prefix/lib/libqorel.so" | grep -q 'libasan'; then
    flags+=(-fsanitize=address,undefined)
fi

# --- the guide's C program against the installed header and library alone ---
mkdir -p "$work/c"
# the first C block after the heading "## A complete front end in C"
awk '/^## A complete front end in C$/ { in_section = 1; next }
     in_section && /^```c$/ { in_code = 1; next }
     in_code && /^```$/ { exit }
     in_code { print }' "$guide" >"$work/c/front_end.c"
grep -q 'ZUV(' "$work/c/front_end.c" || fail "no sample front end in $guide"
if ! cc "${flags[@]}" -std=c99 -Wall -Wextra -Werror -pedantic -I"$prefix/include" "$work/c/front_end.c" \
    -L"$prefix/lib" -lqorel -Wl,-rpath,"$prefix/lib" -o "$work/c/front_end" 2>"$work/cc.log"; then
    fail "the C front end does not build against the installed header and library: $(cat "$work/cc.log")"
else
    ldd "$work/c/front_end" | grep -q "=> $prefix/lib/libqorel.so" ||
        fail "the C front end does not load the installed library: $(ldd "$work/c/front_end" | grep qorel)"
    mkdir -p "$work/run"
    cp "$examples/elastic_pipe_soft_clay_us.qin" "$work/run/pile.qin"
    collect_input "$work/run/pile.qin"
    (cd "$work/run" && "$work/c/front_end" pile.qin >"$work/run.out" 2>"$work/run.err")
    status=$?
    [ "$status" -eq 0 ] || fail "the C front end exited $status: $(cat "$work/run.out" "$work/run.err")"
    grep -qx 'ZUV returned 0' "$work/run.out" || fail "ZUV through the C front end: $(cat "$work/run.out")"
    grep -qx 'The analysis ended normally. ' "$work/run/run-report.txt" 2>/dev/null ||
        fail "the C front end's run wrote no report that ended normally"
    [ -s "$work/run/run-plot.txt" ] || fail "the C front end's run wrote no plot file"
    grep -qx 'normal end: every load case solved, no warning' "$work/run.out" ||
        fail "the C front end does not say the run ended normally: $(cat "$work/run.out")"

    # an input error: exit 1, the error named and its block printed from the report
    printf 'QORELP10\nTITLE\n' >"$work/run/broken.qin"
    collect_input "$work/run/broken.qin"
    (cd "$work/run" && "$work/c/front_end" broken.qin >"$work/broken.out" 2>&1)
    status=$?
    [ "$status" -eq 1 ] || fail "the C front end exited $status on an input error, not 1: $(cat "$work/broken.out")"
    grep -qx 'ZUV returned 134' "$work/broken.out" && grep -qx 'input data error No. 34' "$work/broken.out" &&
        grep -q 'Input Data Error No. 34' "$work/broken.out" &&
        grep -q '^The analysis ended due to input error No. 34\.' "$work/broken.out" ||
        fail "the C front end does not report input error 34 with its block: $(cat "$work/broken.out")"

    # a usage error: exit 2, nothing written
    (cd "$work/run" && "$work/c/front_end" >/dev/null 2>&1)
    status=$?
    [ "$status" -eq 2 ] || fail "the C front end exited $status without an input, not 2"
fi

# --- the installed runner finds the installed library, wherever the prefix is ---
runpath=$(readelf -d "$prefix/bin/qorel" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
[ "$runpath" = '$ORIGIN/../lib' ] || fail "the installed runner searches '$runpath' for the library, not \$ORIGIN/../lib"
mv "$prefix" "$work/moved"
loaded=$(ldd "$work/moved/bin/qorel" | sed -n 's/^[[:space:]]*libqorel\.so => \(.*\) (0x[0-9a-f]*)$/\1/p')
[ -n "$loaded" ] && [ "$(realpath "$loaded")" = "$work/moved/lib/libqorel.so" ] ||
    fail "the installed runner, moved, does not load the library installed beside it: $(ldd "$work/moved/bin/qorel" | grep qorel)"
collect_input "$examples/drilled_shaft_ei_only.qin"
"$work/moved/bin/qorel" "$examples/drilled_shaft_ei_only.qin" --out "$work/runner" >"$work/runner.out" 2>&1 ||
    fail "the installed runner failed: $(cat "$work/runner.out")"
[ -f "$work/runner/drilled_shaft_ei_only-mphi-0001.txt" ] || fail "the installed runner wrote no moment-curvature file"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all installed-interface checks passed"
