# Test support for the shell tests: collection of the input data files they
# run, as tests/support/collect_inputs.hpp does for the C++ tests. Sourced.
#
#   collect_input FILE [comma]
#
# With QOREL_COLLECT_INPUTS set to a folder, copies FILE there as HASH.qin
# (HASH.comma.qin for a run with a decimal comma), HASH the SHA-256 of its
# bytes; the same text is kept once. Unset or empty: does nothing.
collect_input() {
    [ -n "${QOREL_COLLECT_INPUTS:-}" ] || return 0
    local file=$1 suffix=.qin hash part
    [ "${2:-}" = comma ] && suffix=.comma.qin
    [ -f "$file" ] || return 0
    hash=$(sha256sum <"$file" | cut -c1-64) || return 1
    [ -e "$QOREL_COLLECT_INPUTS/$hash$suffix" ] && return 0
    mkdir -p "$QOREL_COLLECT_INPUTS" || return 1
    part="$QOREL_COLLECT_INPUTS/.part-$$-$RANDOM"
    cp "$file" "$part" && mv -f "$part" "$QOREL_COLLECT_INPUTS/$hash$suffix"
}

# The input file and the decimal mode of a runner command line
# (qorel INPUT [--out DIR] [--decimal-comma] [--interface-version N]), collected.
collect_runner_input() {
    local input="" mode=""
    while [ $# -gt 0 ]; do
        case $1 in
            --out | --interface-version) shift ;;
            --decimal-comma) mode=comma ;;
            -*) ;;
            *) [ -z "$input" ] && input=$1 ;;
        esac
        [ $# -gt 0 ] && shift
    done
    [ -n "$input" ] && collect_input "$input" "$mode"
    return 0
}
