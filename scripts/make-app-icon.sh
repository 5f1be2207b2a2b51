#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Draws Daybrook's program icon with ImageMagick: a calendar page with a blue header, a rising
# sun and a brook. Writes data/icons/hicolor/<n>x<n>/apps/daybrook.png; the results are
# committed, so only run this after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
out=data/icons/hicolor
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# wave X0 X1 Y AMPLITUDE PERIOD: appends to the array draws the -draw options of a sine line
# made of short lines.
draws=()
wave() {
    local x0=$1 x1=$2 y=$3 a=$4 p=$5 segment
    while read -r segment; do
        draws+=(-draw "line $segment")
    done < <(awk -v x0="$x0" -v x1="$x1" -v y="$y" -v a="$a" -v p="$p" 'BEGIN {
        px = x0; py = y
        for (x = x0 + 4; x <= x1; x += 4) {
            ny = y + a * sin((x - x0) / p * 6.2832)
            printf "%d,%d %d,%d\n", px, py, x, ny
            px = x; py = ny
        }
    }')
}
draws+=(-stroke '#2f9fd8' -strokewidth 12)
wave 48 208 200 8 80
draws+=(-stroke '#66c2ee' -strokewidth 8)
wave 66 190 222 6 62

convert -size 256x256 xc:none \
    -fill '#00000030' -stroke none -draw 'roundrectangle 30,44 238,244 26,26' \
    -fill white -stroke '#24467a' -strokewidth 6 -draw 'roundrectangle 22,34 232,236 24,24' \
    -fill '#2f6fb5' -stroke none -draw 'roundrectangle 25,37 229,104 21,21' \
    -draw 'rectangle 25,80 229,104' \
    -fill '#ffffff' -font DejaVu-Sans-Bold -pointsize 34 -gravity north -annotate +0+50 'DAY' \
    -gravity northwest \
    -fill '#1d3f6e' -draw 'roundrectangle 70,14 90,58 8,8' -draw 'roundrectangle 166,14 186,58 8,8' \
    -fill '#ffb300' -draw 'circle 128,182 128,142' \
    -stroke '#ffb300' -strokewidth 8 \
    -draw 'line 128,118 128,132' -draw 'line 80,140 90,150' -draw 'line 176,140 166,150' \
    -draw 'line 64,182 76,182' -draw 'line 192,182 180,182' \
    -stroke none -fill white -draw 'rectangle 40,190 216,232' \
    "${draws[@]}" \
    "$tmp/daybrook-256.png"

for size in 22 24 32 48 64 128 256; do
    mkdir -p "$out/${size}x${size}/apps"
    convert "$tmp/daybrook-256.png" -filter Lanczos -resize "${size}x${size}" \
        "$out/${size}x${size}/apps/daybrook.png"
done

# The tray picture is drawn pixel for pixel: a scaled-down page would be a blur at 16 x 16.
mkdir -p "$out/16x16/apps"
convert -size 16x16 xc:none \
    -fill white -stroke '#24467a' -strokewidth 1 -draw 'roundrectangle 1,2 14,14 2,2' \
    -stroke none -fill '#2f6fb5' -draw 'rectangle 2,3 13,5' \
    -fill '#1d3f6e' -draw 'rectangle 4,1 5,3' -draw 'rectangle 10,1 11,3' \
    -fill '#ffb300' -draw 'circle 7.5,9.5 7.5,7' \
    -stroke '#2f9fd8' -strokewidth 1 -draw 'line 3,12 12,12' \
    "$out/16x16/apps/daybrook.png"
