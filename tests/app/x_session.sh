# Sourced by the tests that run the app in a real X window (desktop_smoke.sh,
# desktop_window.sh, follow_faces_smoke.sh): a work folder removed at the end
# with every app started, failing with the apps' last log lines, an X server
# and desktop session of their own, and starting, finding and ending the app.
# The sourcing script sets `app`, `resources` and `data`.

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
    if [[ -n "$xvfb" ]] && ! kill -0 "$xvfb" 2>/dev/null; then
        echo "(the test's X server on ${DISPLAY:-its display} had ended: something outside the app stopped it)" >&2
    fi
    for log in "$work"/*.log; do
        [[ -f "$log" ]] || continue
        echo "--- last lines of $(basename "$log")" >&2
        tail -n 25 "$log" >&2
    done
    exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_until() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS >= end)) && return 1
        sleep 0.2
    done
}

# Fails unless every tool named is installed.
require_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup.sh installs it)"
    done
}

# Our own X server on the first free display, its screen WIDTHxHEIGHT.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
    xvfb=$!
    wait_until 20 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$work/display")"
}

# A desktop session of its own on that server: real OpenGL windows, no
# session bus, the app's resources from the tree.
use_private_session() {
    mkdir -p "$work/runtime" "$work/home" && chmod 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
    export XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
    export XDG_DATA_HOME="$work/home/.local/share"
    export QT_QPA_PLATFORM=xcb GURNBOX_RESOURCES="$resources" QT_LOGGING_RULES="gurnbox.*=true"
    unset QT_QUICK_BACKEND DBUS_SESSION_BUS_ADDRESS
}

start_x_session() {
    start_x_server 1280x1024
    use_private_session
}

# start NAME ARGS...: starts the app on the data folder, its pid in $pid.
start() {
    local name=$1
    shift
    "$app" --data "$data" "$@" >"$work/$name.log" 2>&1 &
    pid=$!
    started+=("$pid")
}

# The app's visible window of process $1, in $window, and its geometry
# (the window's own area, without a window manager's frame) in $left, $top,
# $width, $height.
find_window() {
    window=$(xdotool search --onlyvisible --pid "$1" --name '^Gurnbox$' 2>/dev/null | head -n 1)
    [[ -n "$window" ]] || return 1
    read_geometry
}
read_geometry() {
    local info
    info=$(xwininfo -id "$window" 2>/dev/null) || return 1
    left=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    top=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    width=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    height=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
}

alive() { kill -0 "$1" 2>/dev/null; }
ended() { ! alive "$1"; }

# Ends an app as the session would and checks that it exits cleanly.
stop() {
    local pid=$1 name=$2 status
    alive "$pid" || { wait "$pid"; fail "$name died (exit status $?)"; }
    kill -TERM "$pid"
    wait_until 30 ended "$pid" || fail "$name did not end on SIGTERM"
    wait "$pid"
    status=$?
    ((status == 0)) || fail "$name ended with exit status $status"
}

