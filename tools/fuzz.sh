#!/bin/sh
# Drives the main window with a long stream of random player actions, checking
# the game after every one. Usage: fuzz.sh [SEED] [STEPS]
# SEED defaults to one drawn now and printed, STEPS to 1,000,000. A failure
# prints the seed and the shortest sequence of actions that still fails.
# Builds the fuzzer in build-fuzz beside the sources if needed; BUILD_DIR
# names another build directory, one made with -DVELMORA_SANITIZE=ON say.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-fuzz}
seed=${1:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
steps=${2:-1000000}

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target tst_event_fuzz --parallel "$(nproc)"

echo "fuzzing with seed $seed for $steps steps"
QT_QPA_PLATFORM=offscreen VELMORA_FUZZ_SEED=$seed VELMORA_FUZZ_STEPS=$steps \
    exec "$build/tests/tst_event_fuzz"
