#!/bin/sh
# Builds the Windows program with MinGW-w64 and Qt for Windows (built once,
# see qt-for-mingw.sh), and packs it. Leaves BUILD_DIR/deploy, the folder the
# program runs from, the installer BUILD_DIR/velmora-VERSION-win64.exe and a
# zip of the same folder. Usage: build.sh BUILD_DIR [CMAKE_ARGS...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
mkdir -p "$1"
build_dir=$(cd "$1" && pwd)
shift

"$source_dir/tools/install-dependencies.sh" windows
qt_prefix=$("$here/qt-for-mingw.sh")

cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DCMAKE_FIND_ROOT_PATH="$qt_prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
    -DBUILD_TESTING=OFF \
    "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
rm -rf "$build_dir/deploy"
cmake --install "$build_dir" --prefix "$build_dir/deploy" --strip
(cd "$build_dir" && cpack --config CPackConfig.cmake -B "$build_dir")
