#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Draws the background pictures of the shipped themes into data/Themes/<Theme>/ with
# ImageMagick 6 (Debian package "imagemagick"). The output is deterministic: random stars and
# snow use fixed seeds, and metadata is stripped, so re-running changes no committed file.
#
#   scripts/make-theme-images.sh            # all themes
#   scripts/make-theme-images.sh Midnight   # one theme
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
THEMES="$ROOT/data/Themes"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Calendar pictures are stretched over the month view; the top HEADER_H rows are the band
# the theme files blend behind the month title (BmpStartY 0, BmpHeight 120).
CAL_W=960
CAL_H=720
HEADER_H=120
NAV_W=130
NAV_H=600

command -v convert >/dev/null || { echo "ImageMagick's convert is needed" >&2; exit 1; }

# ramp OUT C1 C2 H [C3 C4 H ...]: a 1-pixel-wide colour ramp made of vertical segments.
ramp() {
    local out=$1; shift
    local args=()
    while [ $# -ge 3 ]; do
        args+=(-size "1x$3" "gradient:$1-$2")
        shift 3
    done
    convert "${args[@]}" -append "$out"
}

# vertical OUT W H RAMP: a picture whose rows follow the ramp from top to bottom.
vertical() {
    convert -size "$2x$3" gradient:black-white "$4" -clut "$1"
}

# soft OUT W H BLUR COLOUR OPACITY DRAW...: shapes in one colour on a transparent layer, their
# edges blurred. The shapes are drawn white on a black mask ("-fill black" cuts them), so the
# blur softens only the coverage and never greys the colour.
soft() {
    local out=$1 w=$2 h=$3 blur=$4 colour=$5 opacity=$6; shift 6
    convert -size "${w}x${h}" xc:black -fill white "$@" -blur "0x$blur" \
        -evaluate multiply "$opacity" -background "$colour" -alpha shape "$out"
}

# glow OUT SIZE COLOUR OPACITY: a round light fading to nothing at its edge.
glow() {
    convert -size "$2x$2" radial-gradient:white-black -evaluate multiply "$4" \
        -background "$3" -alpha shape "$1"
}

# sparkle OUT W H SEED DENSITY BLUR LEVEL: scattered points of light (stars, snow) on black.
sparkle() {
    convert -size "$2x$3" xc:gray50 -seed "$4" +noise Random -channel G -separate +channel \
        -threshold "$5%" -blur "0x$6" -level "0,$7%" "$1"
}

# over BASE LAYER GEOMETRY: composites LAYER onto BASE in place.
over() {
    convert "$1" "$2" -geometry "$3" -compose over -composite "$1"
}

# layer BASE BLUR COLOUR OPACITY DRAW...: soft shapes drawn straight onto BASE.
layer() {
    local base=$1 blur=$2 colour=$3 opacity=$4; shift 4
    local size
    size=$(identify -format '%w %h' "$base")
    soft "$base.layer.png" ${size% *} ${size#* } "$blur" "$colour" "$opacity" "$@"
    over "$base" "$base.layer.png" +0+0
}

# screen BASE LAYER: lightens BASE with LAYER (white points on black).
screen() {
    convert "$1" "$2" -compose screen -composite "$1"
}

save() {
    mkdir -p "$(dirname "$2")"
    convert "$1" -strip -interlace none -sampling-factor 2x2 -quality 90 "$2"
}

blue_sky() {
    local d="$THEMES/BlueSky" w="$WORK/bluesky"
    mkdir -p "$w"
    ramp "$w/ramp.png" '#2f7cc8' '#8cc2ee' $HEADER_H '#c4e0f6' '#e3f0fb' 300 '#e3f0fb' '#f7fbfe' 300
    vertical "$w/cal.png" $CAL_W $CAL_H "$w/ramp.png"
    glow "$w/sun.png" 360 '#fff8dc' 0.55
    over "$w/cal.png" "$w/sun.png" +640-180
    layer "$w/cal.png" 9 white 0.9 \
        -draw 'ellipse 120,72 90,24 0,360' -draw 'ellipse 175,56 52,28 0,360' \
        -draw 'ellipse 95,60 38,22 0,360' -draw 'ellipse 470,42 70,16 0,360' \
        -draw 'ellipse 515,32 40,18 0,360' -draw 'ellipse 800,88 100,22 0,360' \
        -draw 'ellipse 855,70 56,26 0,360' -draw 'ellipse 770,74 40,20 0,360'
    layer "$w/cal.png" 16 white 0.55 \
        -draw 'ellipse 300,330 160,24 0,360' -draw 'ellipse 370,312 80,30 0,360' \
        -draw 'ellipse 760,560 180,26 0,360' -draw 'ellipse 700,542 76,30 0,360' \
        -draw 'ellipse 130,640 150,22 0,360' -draw 'ellipse 170,626 60,22 0,360'
    save "$w/cal.png" "$d/calendar.jpg"

    ramp "$w/nramp.png" '#164f8c' '#2f74bd' 300 '#2f74bd' '#6aaee6' 300
    vertical "$w/nav.png" $NAV_W $NAV_H "$w/nramp.png"
    layer "$w/nav.png" 8 white 0.35 \
        -draw 'ellipse 40,470 70,14 0,360' -draw 'ellipse 80,456 34,16 0,360' \
        -draw 'ellipse 100,560 60,12 0,360' -draw 'ellipse 20,250 50,10 0,360'
    save "$w/nav.png" "$d/navigation.jpg"
}

midnight() {
    local d="$THEMES/Midnight" w="$WORK/midnight"
    mkdir -p "$w"
    ramp "$w/ramp.png" '#070b22' '#19235a' $HEADER_H '#161e4a' '#0f1535' 300 '#0f1535' '#080b1e' 300
    vertical "$w/cal.png" $CAL_W $CAL_H "$w/ramp.png"
    sparkle "$w/stars.png" $CAL_W $CAL_H 11 99.75 0.6 55
    screen "$w/cal.png" "$w/stars.png"
    glow "$w/halo.png" 280 '#f3e7bf' 0.4
    over "$w/cal.png" "$w/halo.png" +700-80
    # A crescent: the moon's disk with a second, offset disk cut out of it.
    layer "$w/cal.png" 1.2 '#f6eccb' 1.0 -draw 'circle 840,60 840,84' \
        -fill black -draw 'circle 852,52 852,78'
    layer "$w/cal.png" 30 '#5a6ebe' 0.2 \
        -draw 'ellipse 200,650 320,60 0,360' -draw 'ellipse 760,690 300,50 0,360'
    save "$w/cal.png" "$d/calendar.jpg"

    ramp "$w/nramp.png" '#05081a' '#121a42' 300 '#121a42' '#1d2a60' 300
    vertical "$w/nav.png" $NAV_W $NAV_H "$w/nramp.png"
    sparkle "$w/nstars.png" $NAV_W $NAV_H 23 99.6 0.5 60
    screen "$w/nav.png" "$w/nstars.png"
    save "$w/nav.png" "$d/navigation.jpg"
}

meadow() {
    local d="$THEMES/Meadow" w="$WORK/meadow"
    mkdir -p "$w"
    ramp "$w/ramp.png" '#7fc4e4' '#cdebd9' $HEADER_H '#eef8e6' '#e6f4d8' 300 '#e6f4d8' '#d6edc2' 300
    vertical "$w/cal.png" $CAL_W $CAL_H "$w/ramp.png"
    glow "$w/sun.png" 300 '#fff3b0' 0.6
    over "$w/cal.png" "$w/sun.png" -60-150
    # Rolling hills along the bottom of the header band, a horizon behind the month title.
    layer "$w/cal.png" 5 '#8fc77a' 0.85 \
        -draw 'ellipse 230,122 300,34 0,360' -draw 'ellipse 640,120 260,40 0,360' \
        -draw 'ellipse 930,122 170,32 0,360'
    layer "$w/cal.png" 5 '#6fae5e' 0.75 \
        -draw 'ellipse 440,130 240,28 0,360' -draw 'ellipse 60,132 150,26 0,360'
    layer "$w/cal.png" 12 '#bfe0a4' 0.75 \
        -draw 'ellipse 180,790 420,150 0,360' -draw 'ellipse 760,810 460,160 0,360'
    layer "$w/cal.png" 10 '#a3d089' 0.5 -draw 'ellipse 470,840 380,120 0,360'
    layer "$w/cal.png" 1.2 white 0.8 \
        -draw 'circle 120,690 120,694' -draw 'circle 300,676 300,680' \
        -draw 'circle 520,700 520,703' -draw 'circle 700,684 700,688' -draw 'circle 860,700 860,704'
    layer "$w/cal.png" 1.2 '#f5c842' 0.85 \
        -draw 'circle 210,702 210,705' -draw 'circle 610,690 610,694' -draw 'circle 790,706 790,709'
    save "$w/cal.png" "$d/calendar.jpg"

    ramp "$w/nramp.png" '#1f5a30' '#35773f' 300 '#35773f' '#6aa85a' 300
    vertical "$w/nav.png" $NAV_W $NAV_H "$w/nramp.png"
    layer "$w/nav.png" 8 '#96cd78' 0.35 \
        -draw 'ellipse 30,620 120,60 0,360' -draw 'ellipse 120,640 90,70 0,360'
    save "$w/nav.png" "$d/navigation.jpg"
}

autumn() {
    local d="$THEMES/Autumn" w="$WORK/autumn"
    mkdir -p "$w"
    ramp "$w/ramp.png" '#9c3b16' '#e08a3c' $HEADER_H '#fdf1df' '#fbe8cc' 300 '#fbe8cc' '#f6d9b2' 300
    vertical "$w/cal.png" $CAL_W $CAL_H "$w/ramp.png"
    layer "$w/cal.png" 4 '#ffc45a' 0.35 \
        -draw 'circle 90,40 90,75' -draw 'circle 420,90 420,110' -draw 'circle 780,30 780,70'
    layer "$w/cal.png" 4 '#ffe6aa' 0.3 \
        -draw 'circle 620,70 620,92' -draw 'circle 250,20 250,48' -draw 'circle 900,96 900,116'
    layer "$w/cal.png" 5 '#e0662a' 0.14 -draw 'circle 60,300 60,370' -draw 'circle 880,420 880,500'
    layer "$w/cal.png" 5 '#c8432b' 0.1 -draw 'circle 520,640 520,720' -draw 'circle 150,560 150,600'
    layer "$w/cal.png" 5 '#f0a531' 0.16 -draw 'circle 760,250 760,300' -draw 'circle 330,470 330,500'
    layer "$w/cal.png" 5 '#9c5a2b' 0.09 -draw 'circle 930,650 930,720' -draw 'circle 40,700 40,760'
    save "$w/cal.png" "$d/calendar.jpg"

    ramp "$w/nramp.png" '#4e1c0c' '#7f3415' 300 '#7f3415' '#c0652a' 300
    vertical "$w/nav.png" $NAV_W $NAV_H "$w/nramp.png"
    layer "$w/nav.png" 4 '#ffbe5a' 0.22 \
        -draw 'circle 30,420 30,450' -draw 'circle 100,510 100,550' -draw 'circle 60,300 60,318'
    layer "$w/nav.png" 4 '#ff783c' 0.2 -draw 'circle 110,200 110,230' -draw 'circle 20,560 20,590'
    save "$w/nav.png" "$d/navigation.jpg"
}

frost() {
    local d="$THEMES/Frost" w="$WORK/frost"
    mkdir -p "$w"
    ramp "$w/ramp.png" '#4f6797' '#a6bbdc' $HEADER_H '#f8fafd' '#eef2fa' 300 '#eef2fa' '#e0e7f4' 300
    vertical "$w/cal.png" $CAL_W $CAL_H "$w/ramp.png"
    sparkle "$w/snow.png" $CAL_W $HEADER_H 5 99.2 1.3 35
    screen "$w/cal.png" "$w/snow.png"
    layer "$w/cal.png" 14 white 0.5 -draw 'ellipse 200,124 300,14 0,360' \
        -draw 'ellipse 780,122 260,12 0,360'
    layer "$w/cal.png" 24 '#aabee6' 0.3 \
        -draw 'ellipse 160,730 360,70 0,360' -draw 'ellipse 800,740 330,80 0,360'
    layer "$w/cal.png" 12 '#bdaee6' 0.14 -draw 'circle 880,300 880,380' -draw 'circle 90,420 90,470'
    save "$w/cal.png" "$d/calendar.jpg"

    ramp "$w/nramp.png" '#2c3b62' '#465b8c' 300 '#465b8c' '#8397c4' 300
    vertical "$w/nav.png" $NAV_W $NAV_H "$w/nramp.png"
    sparkle "$w/nsnow.png" $NAV_W $NAV_H 9 99.0 1.0 45
    screen "$w/nav.png" "$w/nsnow.png"
    save "$w/nav.png" "$d/navigation.jpg"
}

themes=("${@:-BlueSky Midnight Meadow Autumn Frost}")
for theme in ${themes[*]}; do
    case $theme in
    BlueSky) blue_sky ;;
    Midnight) midnight ;;
    Meadow) meadow ;;
    Autumn) autumn ;;
    Frost) frost ;;
    *) echo "unknown theme: $theme" >&2; exit 1 ;;
    esac
    echo "drew $theme"
done
