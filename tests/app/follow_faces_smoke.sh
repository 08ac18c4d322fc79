#!/usr/bin/env bash
# "Follow faces" on a real X display: the booth's switch is on at first,
# a click turns it off, and the app started again shows it off; a second
# click turns it on again. The switch is found on the screen by the green
# of its indicator in the top bar, as a user sees it.
#
# Usage: follow_faces_smoke.sh GURNBOX_APP RESOURCES
# Needs Xvfb, xdotool, import (imagemagick), python3.
set -u

app=$1
resources=$2

work=$(mktemp -d)
started=()
xvfb=""

finish() {
    for pid in "${started[@]}"; do
        kill -KILL "$pid" 2>/dev/null
    done
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        [[ -f "$log" ]] || continue
        echo "--- last lines of $(basename "$log")" >&2
        tail -n 25 "$log" >&2
    done
    exit 1
}

wait_until() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS >= end)) && return 1
        sleep 0.3
    done
}

for tool in Xvfb xdotool import python3; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup.sh installs it)"
done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
xvfb=$!
wait_until 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

mkdir -p "$work/runtime" "$work/home" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
export XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share"
export QT_QPA_PLATFORM=xcb GURNBOX_RESOURCES="$resources" QT_LOGGING_RULES="gurnbox.*=true"
export GURNBOX_CAMERA="$resources/faces/Face1.jpg"
unset QT_QUICK_BACKEND DBUS_SESSION_BUS_ADDRESS

data="$work/data"
mkdir -p "$data"
echo '{"isOnBoardingScreenAppeared": true, "ratingAlertShowCount": 20}' >"$data/preferences.json"

start() {
    "$app" --data "$data" --booth >"$work/$1.log" 2>&1 &
    pid=$!
    started+=("$pid")
}

find_window() {
    window=$(xdotool search --onlyvisible --pid "$1" --name '^Gurnbox$' 2>/dev/null | head -n 1)
    [[ -n "$window" ]] || return 1
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    left=$X top=$Y width=$WIDTH
}

# The first pixel of colour $1 (RRGGBB) in the window's top 140 rows, as
# "x y" in window coordinates.
find_colour() {
    import -window root -crop "${width}x140+${left}+${top}" -depth 8 txt:- 2>/dev/null |
        python3 -c '
import re, sys
want = sys.argv[1].upper()
for line in sys.stdin:
    m = re.match(r"(\d+),(\d+):.*#([0-9A-Fa-f]{6})", line)
    if m and m.group(3).upper() == want:
        print(m.group(1), m.group(2))
        break
' "$1"
}
switch_on() { at=$(find_colour 90F655) && [[ -n "$at" ]]; }
switch_off() { at=$(find_colour 39393D) && [[ -n "$at" ]] && ! switch_on; }

follow_faces_kept() {
    python3 - "$data/preferences.json" "$1" <<'PY'
import json, sys
with open(sys.argv[1]) as f:
    value = json.load(f).get("followFaces")
sys.exit(0 if value is (sys.argv[2] == "true") else 1)
PY
}

click_switch() {
    read -r x y <<<"$at"
    xdotool mousemove --window "$window" $((x + 3)) $((y + 3)) click 1
}

alive() { kill -0 "$1" 2>/dev/null; }
ended() { ! alive "$1"; }
stop() {
    local pid=$1 name=$2 status
    alive "$pid" || { wait "$pid"; fail "$name died (exit status $?)"; }
    kill -TERM "$pid"
    wait_until 30 ended "$pid" || fail "$name did not end on SIGTERM"
    wait "$pid"
    status=$?
    ((status == 0)) || fail "$name ended with exit status $status"
}

start first
wait_until 90 find_window "$pid" || fail "the booth shows no window"
wait_until 60 switch_on || fail "the booth's top bar shows no \"Follow faces\" switch that is on"
click_switch
wait_until 15 follow_faces_kept false || fail "a click on the switch did not turn \"Follow faces\" off"
wait_until 15 switch_off || fail "the switch still shows on"
stop "$pid" "the first app"

start second
wait_until 90 find_window "$pid" || fail "the booth shows no window after a restart"
wait_until 60 switch_off || fail "after a restart the switch does not show off"
click_switch
wait_until 15 follow_faces_kept true || fail "a second click did not turn \"Follow faces\" on again"
wait_until 15 switch_on || fail "the switch does not show on again"
grep -q "Face model" "$work/first.log" "$work/second.log" || fail "the face model was not read"
stop "$pid" "the second app"
echo "follow faces smoke test passed"
