#!/bin/sh
# Configures and builds the game. Usage: build.sh BUILD_DIR [CMAKE_ARGS...]
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
shift
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
