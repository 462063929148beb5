#!/bin/bash
# Runs the package's own tests, debian/tests, as Debian's CI runs them:
# autopkgtest installs the package built and what the tests depend on, and
# runs them against the installed game; here on this system itself (the
# null runner), so the package is removed again afterwards.
# Needs root, or sudo without a password (installing.sh).
# Usage: test_autopkgtest.sh PACKAGE_DIR, where build_package.sh left the
# packages and the sources they were built from.
set -u
package_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=check.sh
source "$here/check.sh"

deb=$(ls "$package_dir"/velmora_*.deb 2>/dev/null)
[ -f "$deb" ] || { echo "FAILED: no package in $package_dir"; exit 1; }
# shellcheck source-path=SCRIPTDIR source=installing.sh
source "$here/installing.sh"

installed_here=yes
log=$(mktemp "${TMPDIR:-/tmp}/velmora-autopkgtest.XXXXXX") || exit 1
trap 'rm -f "$log"; remove_what_was_installed_here' EXIT
passes() {
    "${as_root[@]}" autopkgtest "$deb" "$package_dir/velmora" -- null >"$log" 2>&1
    local status=$?
    sed -n '/@@@@ summary/,$p' "$log" | grep -v '^Get:\|^Fetched\|^Reading'
    [ "$status" -eq 0 ] || tail -n 40 "$log"
    return "$status"
}
check "autopkgtest passes on this system" passes
check "its test play passed" grep -qx 'play  *PASS' "$log"

echo "$failures failed"
[ "$failures" -eq 0 ]
