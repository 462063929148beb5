# Sourced, with root naming the sources, before a test run of a build made
# with -DVELMORA_SANITIZE=ON: leaks reported but for those that
# tests/lsan.supp puts down to the libraries, and the first undefined
# behaviour ends the program with its stack.
# shellcheck shell=sh
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=${root:?}/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
