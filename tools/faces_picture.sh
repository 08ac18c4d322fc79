#!/usr/bin/env bash
# The README's before/after picture of fitting to faces: two of the sample
# faces as a small group photo, through one distortion at its fixed
# positions (left) and with `apply --faces` (right), side by side.
#   tools/faces_picture.sh [BUILD] [OUTPUT] [EFFECT]
# Needs the built `gurnbox`, ImageMagick and the landmark model (libdlib-data).
set -euo pipefail
build="${1:-build}"
output="${2:-docs/pictures/faces-before-after.png}"
effect="${3:-Big Nose}"
gurnbox="$build/bin/gurnbox"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/gurnbox-runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Neither face where a distortion assumes one: off the middle, at two heights.
convert -size 800x600 xc:'#5d6d7e' \
  \( resources/faces/Face1.jpg -resize 270x360 \) -geometry +70+40 -composite \
  \( resources/faces/Face4.jpg -resize 270x360 \) -geometry +450+200 -composite \
  "$work/group.png"
"$gurnbox" --data "$work/data" apply --effect "$effect" "$work/group.png" -o "$work/fixed.png"
"$gurnbox" --data "$work/data" apply --effect "$effect" --faces "$work/group.png" -o "$work/fitted.png"

# Small enough for the front page: two 360-pixel halves, a thin gap, few colours.
mkdir -p "$(dirname "$output")"
convert \( "$work/fixed.png" -resize 360x \) \( -size 8x270 xc:white \) \( "$work/fitted.png" -resize 360x \) \
  +append -strip -depth 8 -colors 128 -define png:compression-level=9 "$output"
echo "$output"
