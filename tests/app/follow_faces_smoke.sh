#!/usr/bin/env bash
# "Follow faces" on a real X display: the booth's switch is on at first,
# a click turns it off, and the app started again shows it off; a second
# click turns it on again. With two faces before the camera in a wide window,
# a distortion lands on each: both outer thirds of the picture change when it
# is chosen. Without the landmark model the booth still runs and one line
# says why faces are not followed. The switch is found on the screen by the colour
# of its indicator in the top bar, as a user sees it.
#
# Usage: follow_faces_smoke.sh GURNBOX_APP RESOURCES
# Needs Xvfb, xdotool, xwininfo (x11-utils), import (imagemagick), python3.
set -u

app=$1
resources=$2

source "$(dirname "$0")/x_session.sh"
require_tools Xvfb xdotool xwininfo import convert compare python3
start_x_session
# A face as the camera; onboarding done, past the rating prompts.
export GURNBOX_CAMERA="$resources/faces/Face1.jpg"
data="$work/data"
mkdir -p "$data"
echo '{"isOnBoardingScreenAppeared": true, "ratingAlertShowCount": 20}' >"$data/preferences.json"

# The first pixel of colour $1 (RRGGBB) in the window's top 200 rows (the
# switch sits in the booth's top bar, or just under it in a narrow window), as
# "x y" in the window, in $at.
find_colour() {
    at=$(import -window root -crop "${width}x200+${left}+${top}" -depth 8 txt:- 2>/dev/null |
        python3 -c '
import re, sys
want = sys.argv[1].upper()
for line in sys.stdin:
    m = re.match(r"(\d+),(\d+):.*#([0-9A-Fa-f]{6})", line)
    if m and m.group(3).upper() == want:
        print(m.group(1), m.group(2))
        break
' "$1")
    [[ -n "$at" ]]
}
switch_on() { find_colour 90F655; }
switch_off() { ! find_colour 90F655 && find_colour 39393D; }

# Whether the preferences file keeps "Follow faces" as $1 (true or false).
kept_as() {
    python3 - "$data/preferences.json" "$1" <<'PY'
import json, sys
with open(sys.argv[1]) as f:
    value = json.load(f).get("followFaces")
sys.exit(0 if value is (sys.argv[2] == "true") else 1)
PY
}

click_switch() {
    local x y
    read -r x y <<<"$at"
    xdotool mousemove --window "$window" $((x + 3)) $((y + 3)) click 1
}

start first --booth
wait_until 90 find_window "$pid" || fail "the booth shows no window"
wait_until 60 switch_on || fail "the booth's top bar shows no \"Follow faces\" switch that is on"
click_switch
wait_until 15 kept_as false || fail "a click on the switch did not turn \"Follow faces\" off"
wait_until 15 switch_off || fail "the switch still shows on"
stop "$pid" "the first app"

start second --booth
wait_until 90 find_window "$pid" || fail "the booth shows no window after a restart"
wait_until 60 switch_off || fail "after a restart the switch does not show off"
click_switch
wait_until 15 kept_as true || fail "a second click did not turn \"Follow faces\" on again"
wait_until 15 switch_on || fail "the switch does not show on again"
grep -q "Face model" "$work/first.log" "$work/second.log" || fail "the face model was not read"
stop "$pid" "the second app"

# Without the landmark model: one line says so, and the booth runs on with
# its effects at their fixed positions.
export GURNBOX_FACE_MODEL="$work/missing.dat"
start third --booth
unset GURNBOX_FACE_MODEL
wait_until 90 find_window "$pid" || fail "without the face model the booth shows no window"
wait_until 30 grep -q "face model missing" "$work/third.log" || fail "no line says the face model is missing"
wait_until 30 switch_on || fail "without the face model the booth shows no switch"
sleep 2
lines=$(grep -c "face model missing" "$work/third.log")
((lines == 1)) || fail "the missing face model was reported $lines times, not once"
stop "$pid" "the app without the face model"

# Two faces before the camera, the window wide enough to show both: the
# lens chosen after "Normal" swells each face, so the outer third of the
# picture on either side changes (one face followed would leave one alone).
convert -size 1280x720 xc:'rgb(90,100,110)' \
    \( "$resources/faces/Face1.jpg" -resize '360x480!' \) -geometry +120+120 -composite \
    \( "$resources/faces/Face3.jpg" -resize '300x400!' \) -geometry +800+200 -composite "$work/two-faces.jpg" ||
    fail "the two faces' picture was not made"
export GURNBOX_CAMERA="$work/two-faces.jpg"
start fourth --booth
wait_until 90 find_window "$pid" || fail "the booth shows no window with two faces"
xdotool windowsize "$window" 1200 700
wait_until 15 eval 'read_geometry && ((width == 1200 && height == 700))' || fail "the window is ${width}x${height}, not 1200x700"
# The picture between the top bar and the strip, in thirds.
thirds() {
    import -window root -crop "1200x300+${left}+$((top + 130))" +repage "$work/$1.png" 2>/dev/null &&
        convert "$work/$1.png" -crop 400x300+0+0 +repage "$work/$1-left.png" &&
        convert "$work/$1.png" -crop 400x300+800+0 +repage "$work/$1-right.png"
}
# The mean difference of two pictures, from 0 to 1.
difference() { compare -metric MAE "$1" "$2" null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/'; }
sleep 2
thirds normal || fail "no screenshot of the booth"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key Right
wait_until 60 grep -q "Faces followed: 2" "$work/fourth.log" || fail "the booth does not follow both faces"
sleep 2
thirds lens || fail "no screenshot of the booth"
for side in left right; do
    changed=$(difference "$work/normal-$side.png" "$work/lens-$side.png")
    python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) > 0.02 else 1)" "$changed" ||
        fail "the $side face is not distorted (mean difference $changed)"
    echo "the $side face is distorted (mean difference $changed)"
done
stop "$pid" "the app with two faces"
unset GURNBOX_CAMERA

echo "follow faces smoke test passed"
