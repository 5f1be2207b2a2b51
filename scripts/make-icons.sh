#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
# Draws the weather icons data/Images/Icons32/<n>.gif and data/Images/Icons64/<n>.gif for every
# condition number daybrook-weatherd sends (1-20 by day, 21-40 by night), and the service logo
# data/Images/Icons32/ZOZovor_32px.gif. Each picture is drawn once on a 128-pixel canvas with
# ImageMagick and scaled down; shapes are thick enough to stay clear at 32 pixels.
# Usage: bash scripts/make-icons.sh   (needs ImageMagick's convert)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v convert >/dev/null || { echo "make-icons.sh needs ImageMagick (convert)" >&2; exit 1; }

out32=data/Images/Icons32
out64=data/Images/Icons64
mkdir -p "$out32" "$out64"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- drawing pieces: each prints ImageMagick draw primitives for a 128x128 canvas -------------

sun() { # cx cy r
    local cx=$1 cy=$2 r=$3 a x1 y1 x2 y2
    echo "stroke #F29D12 stroke-width 8 stroke-linecap round fill none"
    for a in 0 45 90 135 180 225 270 315; do
        read -r x1 y1 x2 y2 < <(awk -v a="$a" -v cx="$cx" -v cy="$cy" -v r="$r" 'BEGIN {
            t = a * 3.14159265 / 180
            printf "%.1f %.1f %.1f %.1f\n", cx + (r + 8) * cos(t), cy + (r + 8) * sin(t),
                                          cx + (r + 20) * cos(t), cy + (r + 20) * sin(t) }')
        echo "line $x1,$y1 $x2,$y2"
    done
    echo "stroke #E08A00 stroke-width 5 fill #FFCC22 circle $cx,$cy $((cx + r)),$cy"
}

moon() { # cx cy r: a crescent lit on the left
    local cx=$1 cy=$2 r=$3
    awk -v cx="$cx" -v cy="$cy" -v r="$r" 'BEGIN {
        tx = cx + 0.45 * r; ty = cy - 0.89 * r; bx = tx; by = cy + 0.89 * r
        printf "stroke #B8A24A stroke-width 5 fill #F6E7A0 path \"M %.1f,%.1f A %.1f,%.1f 0 1,0 %.1f,%.1f A %.1f,%.1f 0 0,1 %.1f,%.1f Z\"\n",
               tx, ty, r, r, bx, by, r * 0.95, r * 0.95, tx, ty }'
}

cloud() { # cx cy scale(percent) fill outline
    local cx=$1 cy=$2 s=$3 fill=$4 line=$5
    awk -v cx="$cx" -v cy="$cy" -v s="$s" -v fill="$fill" -v line="$line" 'BEGIN {
        k = s / 100
        # outline pass (wider shapes in the outline colour), then the body on top
        for (pass = 0; pass < 2; pass++) {
            g = pass == 0 ? 4 : 0
            printf "stroke none fill %s\n", pass == 0 ? line : fill
            printf "roundrectangle %.1f,%.1f %.1f,%.1f %.1f,%.1f\n", cx - 44*k - g, cy - g, cx + 44*k + g, cy + 26*k + g, 13*k, 13*k
            printf "circle %.1f,%.1f %.1f,%.1f\n", cx - 20*k, cy + 2*k, cx - 20*k + 21*k + g, cy + 2*k
            printf "circle %.1f,%.1f %.1f,%.1f\n", cx + 6*k, cy - 8*k, cx + 6*k + 28*k + g, cy - 8*k
            printf "circle %.1f,%.1f %.1f,%.1f\n", cx + 29*k, cy + 7*k, cx + 29*k + 17*k + g, cy + 7*k
        }
    }'
}

drops() { # count heavy(0/1)
    local n=$1 w=8
    [ "$2" = 1 ] && w=10
    echo "stroke #1F6FD6 stroke-width $w stroke-linecap round fill none"
    case $n in
        2) echo "line 50,92 42,112"; echo "line 78,92 70,112" ;;
        3) echo "line 38,92 30,112"; echo "line 64,92 56,112"; echo "line 90,92 82,112" ;;
        4) echo "line 32,90 24,114"; echo "line 54,90 46,114"; echo "line 76,90 68,114"; echo "line 98,90 90,114" ;;
    esac
}

dots() { # drizzle: short drops
    echo "stroke #1F6FD6 stroke-width 8 stroke-linecap round fill none"
    echo "line 40,96 38,102"; echo "line 64,100 62,106"; echo "line 88,96 86,102"
    echo "line 52,112 50,118"; echo "line 76,112 74,118"
}

flakes() { # positions "x,y x,y ..."
    local p x y
    for p in $1; do
        x=${p%,*}; y=${p#*,}
        echo "stroke #5A7FA8 stroke-width 3 stroke-linecap round fill none"
        echo "line $((x - 9)),$y $((x + 9)),$y"
        echo "line $((x - 5)),$((y - 8)) $((x + 5)),$((y + 8))"
        echo "line $((x - 5)),$((y + 8)) $((x + 5)),$((y - 8))"
        echo "stroke #5A7FA8 stroke-width 2 fill #FFFFFF circle $x,$y $((x + 6)),$y"
    done
}

bolt() { # x offset
    local o=$1
    echo "stroke #B07000 stroke-width 4 stroke-linejoin round fill #FFD60A"
    echo "polygon $((62 + o)),84 $((46 + o)),108 $((60 + o)),108 $((52 + o)),126 $((78 + o)),98 $((64 + o)),98 $((72 + o)),84"
}

ice() { # small ice pellets beside rain
    echo "stroke #5A7FA8 stroke-width 3 fill #DDF1FF"
    echo "polygon 100,100 108,110 100,120 92,110"
    echo "polygon 26,100 34,110 26,120 18,110"
}

fog() { # y0 lines
    local y=$1 i
    echo "stroke #8C96A1 stroke-width 9 stroke-linecap round fill none"
    for i in 0 1 2; do
        echo "line $((18 + i * 6)),$((y + i * 17)) $((110 - i * 6)),$((y + i * 17))"
    done
}

wind() {
    echo "stroke #3E7CB1 stroke-width 9 stroke-linecap round fill none"
    echo "path 'M 14,58 L 84,58 C 104,58 104,30 86,32'"
    echo "path 'M 14,80 L 98,80 C 120,80 118,108 98,106'"
    echo "path 'M 24,100 L 60,100'"
}

# Light clouds by day, slate clouds by night.
dayCloud="#E4E9EF"; dayLine="#7F8C99"; darkCloud="#A7B1BE"; darkLine="#5B6673"
nightCloud="#9AA6BB"; nightLine="#4E5A70"; nightDark="#7D879A"

# The picture of one icon number as draw primitives.
icon() {
    local n=$1 night=0 k body line dark
    if [ "$n" -gt 20 ]; then night=1; k=$((n - 20)); else k=$n; fi
    if [ $night = 1 ]; then body=$nightCloud; line=$nightLine; dark=$nightDark
    else body=$dayCloud; line=$dayLine; dark=$darkCloud; fi
    local sky
    if [ $night = 1 ]; then sky() { moon "$@"; }; else sky() { sun "$@"; }; fi
    case $k in
        1) if [ $night = 1 ]; then moon 64 64 40; else sun 64 64 28; fi ;;
        2) if [ $night = 1 ]; then moon 56 54 36; else sun 56 52 26; fi
           cloud 84 94 45 "$body" "$line" ;;
        3) if [ $night = 1 ]; then moon 46 42 30; else sun 46 42 22; fi
           cloud 70 80 80 "$body" "$line" ;;
        4) if [ $night = 1 ]; then moon 34 34 24; else sun 34 34 17; fi
           cloud 66 76 100 "$body" "$line" ;;
        5) cloud 48 54 70 "$dark" "$line"; cloud 68 78 100 "$body" "$line"
           [ $night = 1 ] && moon 24 28 14 ;;
        6) if [ $night = 1 ]; then moon 64 38 26; else sun 64 36 18; fi; fog 70 ;;
        7) if [ $night = 1 ]; then moon 64 46 30; else sun 64 46 24; fi
           echo "stroke #C9A66B stroke-width 8 stroke-linecap round fill none"
           echo "line 14,88 114,88"; echo "line 26,104 102,104"; echo "line 40,120 88,120" ;;
        8) wind; [ $night = 1 ] && moon 108 22 14 ;;
        9) [ $night = 1 ] && moon 30 30 20; cloud 66 58 100 "$body" "$line"; dots ;;
        10) sky 40 36 20; cloud 70 58 90 "$body" "$line"; drops 2 0 ;;
        11) [ $night = 1 ] && moon 30 30 20; cloud 66 58 100 "$body" "$line"; drops 2 0 ;;
        12) [ $night = 1 ] && moon 30 30 20; cloud 66 58 100 "$body" "$line"; drops 3 0 ;;
        13) [ $night = 1 ] && moon 30 30 20; cloud 66 58 100 "$dark" "$line"; drops 4 1 ;;
        14) [ $night = 1 ] && moon 30 30 20; cloud 66 54 100 "$dark" "$line"
            echo "stroke #1F6FD6 stroke-width 8 stroke-linecap round fill none"
            echo "line 30,92 22,112"; echo "line 104,92 96,112"; bolt 0 ;;
        15) sky 40 36 20; cloud 70 58 90 "$body" "$line"; bolt 2 ;;
        16) [ $night = 1 ] && moon 30 30 20; cloud 66 58 100 "$body" "$line"; flakes "44,104 84,104" ;;
        17) [ $night = 1 ] && moon 30 30 20; cloud 66 58 100 "$body" "$line"; flakes "32,100 64,112 96,100" ;;
        18) [ $night = 1 ] && moon 30 30 20; cloud 66 54 100 "$dark" "$line"
            flakes "26,96 54,112 82,96 108,112" ;;
        19) [ $night = 1 ] && moon 30 30 20; cloud 66 58 100 "$body" "$line"
            drops 2 0; flakes "100,104 26,106" ;;
        20) [ $night = 1 ] && moon 30 30 20; cloud 66 58 100 "$body" "$line"
            echo "stroke #1F6FD6 stroke-width 8 stroke-linecap round fill none"
            echo "line 52,92 44,112"; echo "line 78,92 70,112"; ice ;;
    esac
    return 0
}

# Scales a 128-pixel drawing to a GIF; GIF transparency is all or nothing, so alpha is cut at half.
write_gif() { # source size target
    convert "$1" -resize "$2x$2" -channel A -threshold 50% +channel "$3"
}

for n in $(seq 1 40); do
    icon "$n" > "$work/$n.mvg"
    convert -size 128x128 xc:none -draw "$(cat "$work/$n.mvg")" "$work/$n.png"
    write_gif "$work/$n.png" 64 "$out64/$n.gif"
    write_gif "$work/$n.png" 32 "$out32/$n.gif"
done

# The service logo: a sun rising over a brook on a blue badge.
cat > "$work/logo.mvg" <<'MVG'
stroke none fill #2A6FB8 roundrectangle 2,2 125,125 26,26
stroke none fill #FFCC22 circle 64,78 64,40
stroke #FFCC22 stroke-width 9 stroke-linecap round fill none
line 64,26 64,14
line 30,44 21,35
line 98,44 107,35
stroke none fill #2A6FB8 rectangle 2,78 125,125
stroke #FFFFFF stroke-width 9 stroke-linecap round fill none
path 'M 16,92 C 30,82 42,102 56,92 C 70,82 82,102 96,92 C 104,87 108,88 112,92'
path 'M 28,112 C 40,104 50,120 62,112 C 74,104 84,120 98,112'
MVG
convert -size 128x128 xc:none -draw "$(cat "$work/logo.mvg")" "$work/logo.png"
write_gif "$work/logo.png" 32 "$out32/ZOZovor_32px.gif"
echo "Wrote 40 icons at 32 and 64 pixels and the logo."
