# shellcheck shell=bash
# Sourced by the package tests: check WHAT COMMAND [ARGS...] runs COMMAND and
# prints "ok: WHAT" or "FAILED: WHAT", counting the failures in failures.
failures=0

check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}
