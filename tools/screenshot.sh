#!/bin/sh
# Takes the README's screenshot: starts the built program on a private X
# server and saves its window as it first shows. Builds nothing.
# Usage: screenshot.sh OUTPUT.png [PROGRAM]   (PROGRAM defaults to build/velmora)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
    echo "usage: $0 OUTPUT.png [PROGRAM]" >&2
    exit 2
fi
output=$(realpath -m "$1")
program=$(realpath -m "${2:-$root/build/velmora}")
[ -x "$program" ] || { echo "screenshot.sh: no program at $program; build it first" >&2; exit 1; }

# shellcheck disable=SC2016  # the script run inside the session expands its own
exec "$root/tests/realdisplay/session.sh" sh -c '
    set -eu
    program=$1 output=$2
    "$program" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    [ -n "$window" ] || { echo "screenshot.sh: the window did not appear" >&2; exit 1; }
    # Let the first paint finish.
    sleep 1
    geometry=$(xwininfo -id "$window" | awk "
        /Absolute upper-left X/ { x = \$NF } /Absolute upper-left Y/ { y = \$NF }
        /Width:/ { w = \$NF } /Height:/ { h = \$NF }
        END { print w \"x\" h \"+\" x \"+\" y }")
    import -window root png:- | convert png:- -crop "$geometry" +repage "$output"
    kill "$pid"
    echo "$output"
' screenshot "$program" "$output"
