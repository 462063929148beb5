#!/bin/sh
# Runs the Linux test suite again and again on two cores that a load keeps
# busy, as on a small machine doing something else as well: a test that
# reads the screen or the sound before what it checks has come to pass fails
# here long before it fails anywhere else.
# Usage: stress.sh [-r RUNS] [-c CORES] BUILD_DIR [CTEST_ARGS...]
# RUNS (5) runs in a row, each of the Linux suite as tools/check.sh runs it
# (as built in BUILD_DIR, then under the sanitizers in BUILD_DIR-sanitize,
# but for the Wine tests), held with the load to CORES (0,1), a list for
# taskset; CTEST_ARGS go to every ctest run, -E 'package_(install|autopkgtest)'
# say, for a second stress run beside this one (both would install the
# package). Builds both first. Exits non-zero if any run failed, after all
# of them, with the failed tests of each run listed.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
runs=5
cores=0,1
while getopts r:c: option; do
    case $option in
        r) runs=$OPTARG ;;
        c) cores=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [ $# -eq 0 ]; then
    echo "usage: $0 [-r RUNS] [-c CORES] BUILD_DIR [CTEST_ARGS...]" >&2
    exit 2
fi
build=$(realpath -m "$1")
sanitized=$build-sanitize
shift

"$root/tools/install-dependencies.sh" test
"$root/tools/build.sh" "$build"
"$root/tools/build.sh" "$sanitized" -DVELMORA_SANITIZE=ON

# As many tests at once as there are cores, as tools/check.sh runs them on a
# machine of that size; and a load of as many workers again, each busy most
# of the time, with some memory churned. The load ends with this script, and
# by itself after a day should the script be killed outright.
count=$(taskset -c "$cores" nproc)
taskset -c "$cores" stress-ng --cpu "$count" --cpu-load 60 --vm 1 --vm-bytes 256M --timeout 1d --quiet &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# Read only by the sanitizer build's programs.
. "$root/tools/sanitizer-options.sh"

# suite DIR LABELS CTEST_ARGS...: the suite of one build but for LABELS;
# the names of the failed tests, if any, in failed.
suite() {
    dir=$1 labels=$2
    shift 2
    taskset -c "$cores" ctest --test-dir "$dir" --output-on-failure --parallel "$count" \
        --label-exclude "$labels" "$@" && return 0
    failed="$failed $(cut -d: -f2 "$dir/Testing/Temporary/LastTestsFailed.log" | sed "s|\$| ($(basename "$dir"))|" | tr '\n' ' ')"
    return 1
}

failed_runs=0
summary=""
run=1
while [ "$run" -le "$runs" ]; do
    started=$(date +%s)
    failed=""
    suite "$build" wine "$@" || true
    suite "$sanitized" "package|wine" "$@" || true
    if [ -z "$failed" ]; then
        outcome="passed"
    else
        failed_runs=$((failed_runs + 1))
        outcome="failed:$failed"
    fi
    summary="$summary
run $run of $runs on cores $cores, $(($(date +%s) - started)) s: $outcome"
    run=$((run + 1))
done
echo "$summary"
[ "$failed_runs" -eq 0 ]
