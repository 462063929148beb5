#!/bin/sh
# Installs what is missing, builds the game and starts it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-dependencies.sh" play
"$root/tools/build.sh" "$root/build"
exec "$root/build/velmora"
