#!/usr/bin/env bash
# The app's window on a real X display with a window manager, as a desktop
# user meets it: resized, then killed and started again, it comes back with
# the same size and place; widened past a phone it takes the desktop's
# layout; F11 shows the booth full screen, Escape leaves it; the booth's
# full-screen button does the same.
#
# Usage: desktop_window.sh GURNBOX_APP RESOURCES
# Needs Xvfb, openbox, xdotool, xwininfo (x11-utils), import (imagemagick).
set -u

app=$1
resources=$2

source "$(dirname "$0")/x_session.sh"
require_tools Xvfb openbox xdotool xwininfo import

screen_width=1600
screen_height=1000
start_x_server "${screen_width}x${screen_height}"
use_private_session

# A window manager: full screen and the window's frame go through it.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
started+=($!)

# Onboarding done and past the rating prompts: the main screen opens.
data="$work/data"
mkdir -p "$data"
echo '{"isOnBoardingScreenAppeared": true, "ratingAlertShowCount": 20, "rateAppCount": 20}' >"$data/preferences.json"
# A still picture stands in for the camera.
export GURNBOX_CAMERA="$resources/faces/Face1.jpg"

has_size() { read_geometry && ((width == $1 && height == $2)); }
at_place() { read_geometry && ((left == $1 && top == $2)); }
saved() { grep -q "\"windowGeometry\": *\"$1\"" "$data/preferences.json"; }

# 1. A first start opens the phone-sized window.
start first
wait_until 90 find_window "$pid" || fail "the first start shows no window"
wait_until 10 has_size 390 844 || fail "the first window is ${width}x${height}, not 390x844"

# 2. Resized and moved, then killed: the place is already kept.
xdotool windowsize "$window" 900 640
xdotool windowmove "$window" 300 120
wait_until 10 has_size 900 640 || fail "the window did not take the size 900x640 (${width}x${height})"
sleep 1
read_geometry
kept_left=$left kept_top=$top
wait_until 10 saved "[0-9-]*,[0-9-]*,900,640" || fail "the new size was not written to the preferences"
grep -q "Window: the desktop layout" "$work/first.log" || fail "a landscape window past a phone's width kept the phone's layout"
kill -KILL "$pid"
wait "$pid" 2>/dev/null
echo "resized to 900x640 at $kept_left,$kept_top, then killed"

# 3. The next start comes back the same.
start second
wait_until 90 find_window "$pid" || fail "the second start shows no window"
wait_until 10 has_size 900 640 || fail "the window came back as ${width}x${height}, not 900x640"
wait_until 10 at_place "$kept_left" "$kept_top" || fail "the window came back at $left,$top, not $kept_left,$kept_top"
echo "the second start came back at 900x640, $left,$top"
kill -TERM "$pid"
wait_until 30 eval '! kill -0 '"$pid"' 2>/dev/null' || fail "the second start did not end on SIGTERM"

# 4. The booth: F11 fills the screen, Escape gives the window back.
start booth --booth
wait_until 90 find_window "$pid" || fail "the booth shows no window"
wait_until 10 has_size 900 640 || fail "the booth's window is ${width}x${height}, not 900x640"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null
sleep 1
xdotool key F11
wait_until 15 has_size "$screen_width" "$screen_height" || fail "F11 did not make the booth full screen (${width}x${height})"
grep -q "Window: full screen" "$work/booth.log" || fail "the app did not say it went full screen"
xdotool key Escape
wait_until 15 has_size 900 640 || fail "Escape did not leave full screen (${width}x${height})"
xdotool key F11
wait_until 15 has_size "$screen_width" "$screen_height" || fail "a second F11 did not make the booth full screen"
xdotool key F11
wait_until 15 has_size 900 640 || fail "F11 did not leave full screen (${width}x${height})"
echo "F11 and Escape switch the booth in and out of full screen"
# The button at the right end of the booth's top bar does the same. The bar
# is 64 points high in the desktop's layout (98 in the phone's, with its
# notch band), its buttons 10 above its foot.
click_full_screen_button() {
    xdotool mousemove --window "$window" $((width - 38)) 32 click 1
}
sleep 1
click_full_screen_button
wait_until 15 has_size "$screen_width" "$screen_height" || fail "the booth's button did not make it full screen (${width}x${height})"
sleep 1
click_full_screen_button
wait_until 15 has_size 900 640 || fail "the booth's button did not leave full screen (${width}x${height})"
echo "the booth's button switches full screen too"
# Full screen is not kept as the window's size.
saved "[0-9-]*,[0-9-]*,900,640" || fail "full screen was written as the window's size"
kill -TERM "$pid"
wait_until 30 eval '! kill -0 '"$pid"' 2>/dev/null' || fail "the booth did not end on SIGTERM"
wait "$pid"
status=$?
((status == 0)) || fail "the booth ended with exit status $status"
echo "desktop window test passed"
