#!/bin/sh
# Installs what is missing, builds the game and runs the whole test suite:
# once as built, and once more under AddressSanitizer and
# UndefinedBehaviorSanitizer; then builds the Windows program and its
# installer, runs the offscreen tests built for Windows under Wine, and
# drives the Windows program and its installer under Wine on a test desktop.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/tools/install-dependencies.sh" test windows

"$root/tools/build.sh" "$root/build"
# The wine tests need the Windows build, which comes last.
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs" --label-exclude wine

"$root/tools/build.sh" "$root/build-sanitize" -DVELMORA_SANITIZE=ON
(
    . "$root/tools/sanitizer-options.sh"
    ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs" --label-exclude "package|wine"
)

"$root/tools/windows/build.sh" "$root/build-windows" -DBUILD_TESTING=ON
ctest --test-dir "$root/build-windows" --output-on-failure --parallel "$jobs"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs" --label-regex wine
