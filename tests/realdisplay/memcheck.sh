#!/bin/bash
# Plays a short game under valgrind's memcheck: starts the program
# (VELMORA_PROGRAM), makes three moves by dragging marbles, takes the last
# back with Ctrl+click and makes it again with Shift+click, each with its
# cue, and ends the program with Alt+F4. Fails if memcheck finds an error or
# a definite leak that memcheck.supp does not put down to the system's
# libraries. Runs inside session.sh.
set -u

here=$(cd "$(dirname "$0")" && pwd)
program=${VELMORA_PROGRAM:?VELMORA_PROGRAM names the program to check}
log=$(mktemp "${TMPDIR:-/tmp}/velmora-memcheck.XXXXXX")
trap 'rm -f "$log"' EXIT

fail() {
    echo "memcheck.sh: $*" >&2
    [ -s "$log" ] && cat "$log" >&2
    exit 1
}

command -v valgrind >/dev/null || fail "valgrind is not installed"

# Everything runs some twenty times slower under memcheck.
patience=120

# Without a session bus libdbus forks to start one, and the child it forks
# ends at once: only the program itself is checked.
valgrind --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=3 \
    --suppressions="$here/memcheck.supp" --child-silent-after-fork=yes --num-callers=40 --log-file="$log" \
    "$program" &
program_pid=$!

window=$(timeout "$patience" xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1)
[ -n "$window" ] || fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Window coordinates: the client area starts at (4, 38), and the images of
# point (row, column) at (column * 50 + 74, row * 50 + 44) in it, 32 pixels
# across.
centre_x() { echo $((X + 4 + $1 * 50 + 74 + 16)); }
centre_y() { echo $((Y + 38 + $1 * 50 + 44 + 16)); }

# The colour of point (row, column) as ImageMagick writes it, taken inside
# the hole's ring where the marble counter never stands.
colour_at() {
    import -window root -crop "1x1+$(($(centre_x "$2") - 1))+$(($(centre_y "$1") - 12))" -depth 8 txt:- \
        | grep -o '#[0-9A-F]\{6\}'
}

# wait_for_colour ROW COLUMN is|isnt COLOUR: waits for that point to show the
# colour or, with isnt, anything else.
wait_for_colour() {
    for _ in $(seq "$patience"); do
        local shown
        shown=$(colour_at "$1" "$2")
        if [ "$3" = is ] && [ "$shown" = "$4" ]; then return 0; fi
        if [ "$3" = isnt ] && [ -n "$shown" ] && [ "$shown" != "$4" ]; then return 0; fi
        sleep 1
    done
    return 1
}

background='#FFFFC0'
wait_for_colour 0 2 isnt "$background" || fail "the board was not painted"

# drag FROM_ROW FROM_COLUMN TO_ROW TO_COLUMN, in small steps as a hand moves.
drag() {
    local from_x from_y to_x to_y step
    from_x=$(centre_x "$2") from_y=$(centre_y "$1") to_x=$(centre_x "$4") to_y=$(centre_y "$3")
    xdotool mousemove "$from_x" "$from_y" sleep 0.3 mousedown 1 sleep 0.5
    for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
        xdotool mousemove $((from_x + (to_x - from_x) * step / 12)) $((from_y + (to_y - from_y) * step / 12)) sleep 0.2
    done
    xdotool sleep 0.5 mouseup 1
}

# move FROM_ROW FROM_COLUMN TO_ROW TO_COLUMN: a jump, and the check that the
# board shows it: the jumped marble gone, the marble in its new hole.
move() {
    drag "$@"
    local jumped_row=$((($1 + $3) / 2)) jumped_column=$((($2 + $4) / 2))
    if ! wait_for_colour "$jumped_row" "$jumped_column" is "$background" \
        || ! wait_for_colour "$3" "$4" isnt "$background"; then
        fail "the move from $1,$2 to $3,$4 did not show"
    fi
}

move 1 3 3 3
move 2 1 2 3
move 0 2 2 2

# A press with Ctrl on the background takes the move back, one with Shift
# makes it again.
xdotool mousemove "$(centre_x 0)" "$(centre_y 0)" sleep 0.3 keydown ctrl click 1 keyup ctrl
wait_for_colour 1 2 isnt "$background" || fail "undo did not show"
xdotool mousemove "$(centre_x 0)" "$(centre_y 0)" sleep 0.3 keydown shift click 1 keyup shift
wait_for_colour 1 2 is "$background" || fail "redo did not show"

# The cues went to the session's sound server.
pactl list clients | grep -q 'application.name = "Velmora"' || fail "the program never reached the sound server"

xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
timeout "$patience" tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
wait "$program_pid"
status=$?
case $status in
    0) grep -E 'ERROR SUMMARY|definitely lost' "$log" ;;
    3) fail "memcheck found errors" ;;
    *) fail "the program ended with status $status" ;;
esac
