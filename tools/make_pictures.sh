#!/bin/sh
# Redraws the marble and hole pictures and the icons, the scalable one
# among them, into resources/.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$here/make_pictures" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
"$build/make_pictures" "$here/../resources"
