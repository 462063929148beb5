#!/bin/bash
# Inside tests/realdisplay/session.sh: starts the installed game with
# LAUNCHER, which is the game's command itself or what starts it (a shell, a
# desktop's launcher), makes the first move as a player does, by dragging the
# marble at point 10 over point 17 into the empty centre 24, and expects the
# drop cue on the sound server's monitor, then closes the window with Alt+F4
# and expects the game to end and the launcher to have ended cleanly.
# Usage: play_installed.sh LAUNCHER [ARGS...]
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-play.XXXXXX") || exit 1
recording=$work/monitor.raw
launcher=""
program=""
recorder=""

fail() {
    echo "play_installed.sh: $*" >&2
    exit 1
}
cleanup() {
    [ -n "$recorder" ] && kill "$recorder" 2>/dev/null
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$launcher" ] && kill "$launcher" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Peak amplitude, 0 to 1, of the first BYTES bytes of the recording (all of
# it without BYTES).
peak() {
    head -c "${1:--0}" "$recording" \
        | sox -t raw -r 44100 -e signed -b 16 -c 1 - -n stat 2>&1 \
        | awk '/^Maximum amplitude/ { peak = $3 } END { print peak + 0 }'
}
louder_than() {
    awk -v level="$1" -v limit="$2" 'BEGIN { exit !(level > limit) }'
}

parec --device="$VELMORA_PULSE_MONITOR" --raw --format=s16le --rate=44100 --channels=1 \
    >"$recording" &
recorder=$!
# The monitor delivers silence all the time: its first bytes show that the
# recording runs, so that no cue is missed.
for _ in $(seq 200); do
    [ -s "$recording" ] && break
    sleep 0.1
done
[ -s "$recording" ] || fail "the sound server's monitor was not recorded"

export QT_QPA_PLATFORM=xcb
"$@" &
launcher=$!
# The session has no other program of that name, and a launcher may start
# the game in a process of its own.
window=$(timeout 20 xdotool search --sync --onlyvisible --classname velmora | head -n 1)
[ -n "$window" ] || fail "no window of the game appeared after $*"
program=$(xdotool getwindowpid "$window") || fail "window $window names no process"

# A game that a launcher started is not this script's child: once ended it
# may wait as a zombie for a parent that never reaps it.
game_runs() {
    local state
    state=$(ps -o stat= -p "$program") && [ "${state#Z}" = "$state" ]
}

# Centres of the marble images, in window coordinates: the client area
# starts at (4, 38), point (r, c) has its 32-pixel image at client
# (74 + 50c, 44 + 50r).
centre_x() { echo $((4 + 74 + 50 * $1 + 16)); }
centre_y() { echo $((38 + 44 + 50 * $1 + 16)); }
x=$(centre_x 3)
from_y=$(centre_y 1)
to_y=$(centre_y 3)

# Input once the window is painted: the pale yellow background shows between
# the corner blocks' places.
shown_at_120() {
    import -window "$window" -crop 1x1+120+120 -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}'
}
shown=""
for _ in $(seq 200); do
    shown=$(shown_at_120)
    [ "$shown" = "#FFFFC0" ] && break
    sleep 0.1
done
[ "$shown" = "#FFFFC0" ] || fail "the window was not painted (it shows $shown at 120,120)"
heard_before=$(peak "$(stat -c %s "$recording")")
xdotool mousemove --window "$window" "$x" "$from_y" mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
    sleep 0.05
    xdotool mousemove --window "$window" "$x" $((from_y + (to_y - from_y) * step / 10))
done
sleep 0.1
xdotool mouseup 1

heard=0
for _ in $(seq 200); do
    sleep 0.1
    heard=$(peak)
    louder_than "$heard" 0.1 && break
done
louder_than "$heard_before" 0.01 && fail "sound before the move (peak $heard_before)"
louder_than "$heard" 0.1 || fail "no drop cue after the move (peak $heard)"

xdotool key alt+F4
for _ in $(seq 200); do
    game_runs || break
    sleep 0.1
done
game_runs && fail "the game did not end on Alt+F4"
program=""
wait "$launcher"
status=$?
launcher=""
[ "$status" -eq 0 ] || fail "$1 ended with status $status"
echo "window $window seen, drop cue heard (peak $heard), $1 ended with status 0"
