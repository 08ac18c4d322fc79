#!/usr/bin/env bash
# The app on a real X display, as a user meets it: a data folder that has
# been used for a while (saved pictures, cached launch previews, onboarding
# done), a video as the camera. Starts the booth and the main window again
# and again and fails on any crash; starts a second app on the same folder
# and checks that it hands its wish to the first; drives the booth with real
# key presses and clicks through save, the saved alert and back to the
# camera.
#
# Usage: desktop_smoke.sh GURNBOX_APP GURNBOX_CLI RESOURCES [STARTS]
# Needs Xvfb, xdotool, xwininfo (x11-utils), import (imagemagick), ffmpeg.
set -u

app=$1
cli=$2
resources=$3
starts=${4:-10}

source "$(dirname "$0")/x_session.sh"
require_tools Xvfb xdotool xwininfo import ffmpeg python3
start_x_session

# The camera: a short video of one colour, easy to recognise on the screen.
ffmpeg -loglevel error -f lavfi -i "color=c=0x3060C0:size=640x480:rate=30" -t 3 -pix_fmt yuv420p \
    "$work/camera.mp4" || fail "ffmpeg could not make the camera video"
export GURNBOX_CAMERA="$work/camera.mp4"

# A lived-in data folder: saved pictures, onboarding done, past the rating
# prompts, and (below) launch previews cached by an earlier run.
data="$work/data"
for effect in Rose Storm Negative; do
    "$cli" --data "$data" apply --effect "$effect" --save "$resources/faces/Face1.jpg" -o "$work/$effect.jpg" \
        >"$work/cli.log" 2>&1 || fail "gurnbox apply --save $effect"
done
python3 - "$data/preferences.json" <<'EOF' || fail "could not write the preferences"
import json, sys
path = sys.argv[1]
with open(path) as f:
    preferences = json.load(f)
preferences["isOnBoardingScreenAppeared"] = True
preferences["ratingAlertShowCount"] = 20
with open(path, "w") as f:
    json.dump(preferences, f)
EOF

# The colour at a point of the window, as RRGGBB.
pixel() {
    import -window root -crop "1x1+$((left + $1))+$((top + $2))" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1 | tr -d '#'
}
channel() { echo $((16#${1:$2:2})); }
# The camera's colour fills the middle of the screen.
camera_shown() {
    local c
    c=$(pixel $((width / 2)) $((height / 2)))
    [[ -n "$c" ]] && (($(channel "$c" 4) > 150 && $(channel "$c" 0) < 110))
}
# The shutter (a white disc at the bottom) shows only in camera mode.
shutter_shown() {
    local c
    c=$(pixel $((width / 2)) $((height - 70)))
    [[ "$c" == "FFFFFF" ]]
}

shutter_gone() { ! shutter_shown; }

# The first run renders every launch preview and caches it.
start previews
wait_until 300 grep -q "Launch previews ready" "$work/previews.log" || fail "the launch previews were not made"
stop "$pid" "the first run"
ls "$data"/previews/*/*.png >/dev/null 2>&1 || fail "no launch previews were cached"

# Starts in a row: the window and, in the booth, the camera must come up,
# and the app must end cleanly.
for ((i = 1; i <= starts; ++i)); do
    start "booth-$i" --booth
    wait_until 90 find_window "$pid" || { alive "$pid" || fail "booth start $i crashed"; fail "booth start $i: no window"; }
    wait_until 30 camera_shown || { alive "$pid" || fail "booth start $i crashed"; fail "booth start $i: no camera"; }
    sleep 1
    stop "$pid" "booth start $i"

    start "main-$i"
    wait_until 90 find_window "$pid" || { alive "$pid" || fail "main start $i crashed"; fail "main start $i: no window"; }
    sleep 2
    stop "$pid" "main start $i"
done
echo "started the booth and the main window $starts times each"

# One app per data folder: a second start hands its wish to the first.
start first
first=$pid
wait_until 90 find_window "$first" || fail "the first app shows no window"
start second --booth
second=$pid
wait_until 60 ended "$second" || fail "the second start did not end"
wait "$second" || fail "the second start ended with exit status $?"
alive "$first" || fail "the first app died"
wait_until 30 grep -q "Notification user info" "$work/first.log" || fail "the first app did not open the booth"
windows=$(xdotool search --onlyvisible --name '^Gurnbox$' 2>/dev/null | wc -l)
((windows == 1)) || fail "$windows windows are open, not one"
start third
wait_until 60 ended "$pid" || fail "a third start did not reach the first app"
wait "$pid" || fail "a third start ended with exit status $?"
echo "a second and a third start handed over to the running app"

# The first app now shows the booth: drive it by keys and clicks.
find_window "$first" || fail "the booth's window is gone"
wait_until 30 camera_shown || fail "the booth shows no camera"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 0.5
xdotool key space
wait_until 15 shutter_gone || fail "Space took no still"
# Save: the right one of the two buttons under the still.
xdotool mousemove --window "$window" $((width / 2 + 83)) $((height - 68)) click 1
wait_until 15 grep -q "file saved" "$work/first.log" || fail "Save saved nothing"
sleep 1
# Escape answers the saved alert, then leaves the still for the camera.
xdotool key Escape
sleep 1
xdotool key Escape
wait_until 15 shutter_shown || fail "after the saved alert, Escape did not go back to the camera"
xdotool key space
wait_until 15 shutter_gone || fail "after the saved alert, Space took no still"
echo "the booth took keys before and after the saved alert"

# Clip mode: Space starts a recording and Space ends it; the clip is kept
# in the library's "Booth" group, as the command line lists it.
xdotool key Escape
wait_until 15 shutter_shown || fail "Escape did not go back to the camera"
xdotool mousemove --window "$window" $((width / 2 + 52)) $((height - 15)) click 1
sleep 1
xdotool key space
sleep 2
xdotool key space
clip_kept() { "$cli" --data "$data" library 2>/dev/null | grep -q " video "; }
wait_until 30 clip_kept || fail "Clip mode kept no clip in the library"
alive "$first" || fail "the app died while recording"
echo "the booth recorded a clip and kept it"
stop "$first" "the first app"
echo "desktop smoke test passed"
