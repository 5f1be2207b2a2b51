#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Makes the two sounds shipped in data/Sounds: chimes.wav (the default reminder sound) and
# siren.wav (the severe-weather sound). Both are synthesised, 16-bit PCM mono at 22050 Hz, the
# format QSoundEffect plays everywhere. Needs sox (Debian package "sox").
# Run from anywhere: scripts/make-sounds.sh
set -eu

out="$(cd "$(dirname "$0")/.." && pwd)/data/Sounds"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM

# -D: no dither, so the files come out the same on every run.
fmt="-D -r 22050 -b 16 -c 1 -e signed-integer"

# One bell stroke: a tone with a quieter octave above it, struck softly and left to ring out.
bell() { # name frequency seconds
    sox -n $fmt "$work/$1.wav" synth "$3" sine "$2" sine "$(($2 * 2))" \
        remix 1v0.75,2v0.25 fade q 0.005 "$3" "$(awk "BEGIN { print $3 - 0.01 }")" gain -n -6
}

# Chimes: four descending and rising strokes over a soft ring.
bell c1 1319 0.45
bell c2 1047 0.45
bell c3 1175 0.45
bell c4 784 1.10
sox $fmt "$work/c1.wav" "$work/c2.wav" "$work/c3.wav" "$work/c4.wav" "$work/chimes-dry.wav"
sox $fmt "$work/chimes-dry.wav" "$out/chimes.wav" reverb 30 50 60 gain -n -3

# Siren: two gentle up-and-down sweeps, clear enough to notice without being shrill.
sox -n $fmt "$work/up.wav" synth 0.55 sine 600:950 fade q 0.02 0.55 0.02
sox -n $fmt "$work/down.wav" synth 0.55 sine 950:600 fade q 0.02 0.55 0.02
sox $fmt "$work/up.wav" "$work/down.wav" "$work/up.wav" "$work/down.wav" "$work/siren-dry.wav"
sox $fmt "$work/siren-dry.wav" "$out/siren.wav" fade q 0.05 -0 0.15 gain -n -4

echo "wrote $out/chimes.wav and $out/siren.wav"
