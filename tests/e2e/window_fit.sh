#!/usr/bin/env bash
# Under a real window manager (openbox) on a virtual display of a laptop's and of a desktop's
# size, the first window and a stored one too big for the screen end up wholly on screen, title
# bar and bottom edge included: the frame's size counts against the usable area.
set -euo pipefail
barnstack=$1
work=$(mktemp -d)
xvfb="" wm="" game="" runs=0
cleanup() {
    for pid in $game $wm $xvfb; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb openbox xwininfo xprop; do
    command -v $tool >/dev/null || fail "$tool is not installed (tools/setup.sh installs it)"
done

# The frame as "left top width height" (the window manager's frame around the window's inside),
# once the window is shown and framed; nothing before that.
frame_of() {
    local info extents
    info=$(xwininfo -name Barnstack 2>/dev/null) || return 0
    extents=$(xprop -name Barnstack _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    [ -n "$extents" ] || return 0
    awk -v e="$extents" '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF }
        END { split(e, b, " "); print x - b[1], y - b[3], w + b[1] + b[2], h + b[3] + b[4], x }' \
        <<<"$info"
}

# Starts the game on SCREEN (WxH) on a save seeded with the script lines given, and waits until
# its frame lies wholly on the screen; says where it was after 30 seconds (a window's start on
# a loaded 2-core machine took more than 8) and returns 1. Writes the inside's left edge to
# $work/inside.
try_fits_on() {
    local screen=$1 seed=$2 width=${1%x*} height=${1#*x} frame=""
    # The server picks a free display itself and writes its number, so that two tests starting
    # at once never share one.
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$work/display")"
    for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    # A window shown before openbox manages the display never gets a frame.
    local managed=""
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && managed=yes && break
        sleep 0.1
    done
    [ -n "$managed" ] || { echo "openbox did not start on $DISPLAY" >&2; stop_servers; return 1; }
    runs=$((runs + 1))
    local save=$work/save-$runs.db
    # Headless, the game keeps no window place of its own when it quits.
    printf '%s\nframes 1\n' "$seed" >"$work/seed.txt"
    "$barnstack" --headless --save "$save" --script "$work/seed.txt" >"$work/run.txt" 2>&1 ||
        { cat "$work/run.txt" >&2; fail "the save could not be seeded"; }
    XDG_DATA_HOME="$work/data" "$barnstack" --save "$save" --seconds 60 >"$work/run.txt" 2>&1 &
    game=$!
    local left top w h inside
    for _ in $(seq 300); do
        sleep 0.1
        frame=$(frame_of)
        [ -n "$frame" ] || continue
        read -r left top w h inside <<<"$frame"
        if [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + w)) -le "$width" ] &&
            [ $((top + h)) -le "$height" ]; then
            echo "$inside" >"$work/inside"
            stop_servers
            return 0
        fi
    done
    grep -v '^ALSA' "$work/run.txt" >&2
    xwininfo -root -tree >&2 || true
    for pid in $game $wm; do kill -0 "$pid" 2>/dev/null || echo "(process $pid had ended)" >&2; done
    echo "on a $screen screen the window's frame (left top width height) is at ${frame:-nowhere}" >&2
    [ -n "$frame" ] && frame_seen=yes
    stop_servers
    return 1
}

stop_servers() {
    for pid in $game $wm $xvfb; do kill "$pid" 2>/dev/null || true; done
    wait $game $wm $xvfb 2>/dev/null || true
    game="" wm="" xvfb=""
}

# A frame in the wrong place fails at once. A window never framed at all is tried once more on
# fresh servers: on a shared, loaded machine the game and openbox were twice seen gone from
# their display with nothing in their logs, which no placement of ours explains.
fits_on() {
    frame_seen=""
    try_fits_on "$@" && return 0
    [ -z "$frame_seen" ] || fail "the window does not fit"
    echo "window_fit: no frame came; trying once more on fresh servers" >&2
    try_fits_on "$@" || fail "the window was never framed"
}

fits_on 1366x768 ""
fits_on 1920x1080 ""
# Stored on a 1920 x 1080 desktop, opened on the laptop: shrunk where it was, not dropped for the
# centred first window.
stored="set-key WindowX 0 int
set-key WindowY 0 int
set-key WindowW 607 int
set-key WindowH 1080 int"
fits_on 1366x768 "$stored"
left=$(cat "$work/inside")
[ "$left" -lt 300 ] || fail "the stored place was dropped: the window's inside starts at x $left"
echo "OK: the window fits under a window manager"
