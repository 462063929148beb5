#!/bin/sh
# Makes resources/Drop.wav, the cue of every move: a marble knocking on a
# wooden board, with a short glassy ring. Needs sox; the output is committed.
set -eu
out="$(cd "$(dirname "$0")/.." && pwd)/resources/Drop.wav"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A sine dying away exponentially: name, frequency in Hz, length in seconds.
tone() {
    sox -n -r 44100 -c 1 "$work/$1.wav" synth "$3" sine "$2" fade l 0 "$3" "$3"
}
tone body 740 0.22      # the board's hollow knock
tone overtone 2030 0.12 # the wood's inharmonic second mode
tone ring 4410 0.09     # the glass marble itself
# The hit: a few milliseconds of bright noise, the same at every run.
sox -R -n -r 44100 -c 1 "$work/hit.wav" synth 0.004 whitenoise highpass 2500 fade t 0 0.004 0.004

sox -D -m -v 0.4 "$work/body.wav" -v 0.18 "$work/overtone.wav" -v 0.08 "$work/ring.wav" -v 0.15 "$work/hit.wav" \
    -r 44100 -c 1 -b 16 -e signed-integer "$out" highpass 80 fade t 0 0.22 0.03 norm -3
