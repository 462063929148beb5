#!/bin/bash
# Builds the Debian package as the README tells a packager to, with
# dpkg-buildpackage -us -uc -b, twice, in copies of the sources in two
# different folders: first with the offscreen tests the build runs, then
# without them (nocheck). Each package of the second build must have every
# byte of the first's, whatever folder and time it was built in. Leaves the
# first build's packages, and its copy of the sources, in OUT/first.
# Usage: build_package.sh SOURCE_DIR OUT
set -u
source_dir=$1
out=$2
jobs=$(nproc)

# The files of the checkout as they are now, without what was built in it.
copy_sources() {
    mkdir -p "$1"
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard \
        | tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$1"
}

build() {
    local sources=$1 options=$2 log=$3
    copy_sources "$sources" || return 1
    if ! (cd "$sources" && DEB_BUILD_OPTIONS="$options parallel=$jobs" dpkg-buildpackage -us -uc -b) >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "FAILED: dpkg-buildpackage in $sources, log in $log"
        return 1
    fi
    echo "ok: dpkg-buildpackage -us -uc -b in $sources ($options)"
    # The CMake build folder, 200 MB that nothing after needs.
    rm -rf "$sources"/obj-*
}

rm -rf "$out"
started=$SECONDS
build "$out/first/velmora" "" "$out/first.log" || exit 1
echo "first build, offscreen tests included: $((SECONDS - started)) s"
grep -E '^[0-9]+% tests passed' "$out/first.log"
started=$SECONDS
build "$out/second/elsewhere/velmora-source" nocheck "$out/second.log" || exit 1
echo "second build: $((SECONDS - started)) s"

failures=0
packages=$(cd "$out/first" && ls -- *.deb)
[ -n "$packages" ] || { echo "FAILED: the first build made no package"; exit 1; }
for package in $packages; do
    if cmp "$out/first/$package" "$out/second/elsewhere/$package"; then
        echo "ok: $package has the same bytes from both builds"
    else
        echo "FAILED: $package differs between the two builds"
        failures=$((failures + 1))
    fi
done
[ "$(cd "$out/second/elsewhere" && ls -- *.deb)" = "$packages" ] \
    || { echo "FAILED: the builds made different packages"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ]
