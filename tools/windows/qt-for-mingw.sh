#!/bin/sh
# Builds Qt's base modules for 64-bit Windows with MinGW-w64, from Debian's
# own source of the same Qt version the host tools (moc, rcc, uic) have, into
# a cache outside the clone that every later run on this machine reuses.
# Prints the Qt prefix. Usage: qt-for-mingw.sh
#
# The cache is keyed by the Qt version, the configure line, the toolchain file
# and the compiler, so that a change to any of them builds a new one. It is
# built into a temporary folder and renamed into place when complete, under a
# lock, so that runs at the same time build it once and never see half of it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/mingw-w64-x86_64.cmake
compiler=x86_64-w64-mingw32-g++-posix
multiarch=$(gcc -print-multiarch)

qt_package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${qt_package_version%%+*}

# Only what the game and its tests use: Core, Gui, Widgets, Test and the
# windows platform plugin. Debian's source lacks the wintab headers, hence no
# tablet events; direct2d stays on because qwindows.dll does not link
# without it in this version.
configure_options="-release -shared -nomake examples -nomake tests
    -xplatform win32-g++ -qt-host-path /usr
    -no-opengl -no-dbus -no-icu -no-feature-tabletevent
    -no-feature-network -no-feature-sql -no-feature-xml
    -no-feature-concurrent -no-feature-printsupport
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre"

key=$( { echo "$qt_package_version"; echo "$configure_options";
         cat "$toolchain"; "$compiler" --version | head -n 1; } \
       | sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/velmora
prefix=$cache_root/qt-$qt_version-mingw-$key
mkdir -p "$cache_root"

exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "$prefix"
    exit 0
fi

# A run that was stopped half-way leaves its temporary folder: we hold the
# lock, so nobody else is using it.
rm -rf "$prefix".tmp.*
work=$(mktemp -d "$prefix.tmp.XXXXXX")
log=$work/build.log
echo "Building Qt $qt_version for Windows into $prefix (log: $log)" >&2

add_source_archive() {
    apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:' && return 0
    # The same archive and suites as the binary packages come from, as
    # sources too.
    if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] || continue
        grep -q '^Types:.*\bdeb\b' "$list" || continue
        sed 's/^Types:.*/Types: deb-src/' "$list" |
            $as_root tee "/etc/apt/sources.list.d/source-$(basename "$list")" >/dev/null
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list |
            $as_root tee /etc/apt/sources.list.d/source-packages.list >/dev/null
    fi
    $as_root apt-get update -o DPkg::Lock::Timeout=600 >&2
}
add_source_archive

# Each step only after the one before it has worked: set -e does not hold
# in a function whose status is tested.
# shellcheck disable=SC2086  # the configure options are words
build_qt() {
    cd "$work" &&
    apt-get source --only-source "qt6-base=$qt_package_version" &&
    source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1) &&
    mkdir build && cd build &&
    "$source_dir/configure" -prefix "$prefix" $configure_options -- \
        -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" &&
    cmake --build . --parallel "$(nproc)" &&
    DESTDIR="$work/stage" cmake --install .
}
if ! (build_qt) >"$log" 2>&1; then
    echo "Building Qt for Windows failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
fi

mv "$work/stage$prefix" "$prefix"
mv "$log" "$prefix/build.log"
rm -rf "$work"
echo "$prefix"
