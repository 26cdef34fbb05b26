#!/usr/bin/env bash
# On a bare X server (no window manager, so nothing answers a full-screen request) F11 and F11
# again give the window back its own size, and the game draws for that size again.
set -euo pipefail
barnstack=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v xvfb-run >/dev/null || fail "xvfb-run is not installed (tools/setup.sh installs it)"

cat >"$work/script.txt" <<SCRIPT
wait-active UIRoot/NormalPanel/Win_MainWindow 30
frames 2
screenshot $work/before.png
key f11
seconds 0.5
key f11
seconds 0.5
screenshot $work/after.png
SCRIPT

xvfb-run -a -s "-screen 0 1366x768x24" "$barnstack" --memory-save --script "$work/script.txt" \
    >"$work/run.txt" 2>&1 || { cat "$work/run.txt" >&2; fail "the scripted run exited $?"; }

# A PNG's size from its header.
size() { python3 -c 'import struct,sys; print("%dx%d" % struct.unpack(">II", open(sys.argv[1],"rb").read()[16:24]))' "$1"; }
before=$(size "$work/before.png") after=$(size "$work/after.png")
[ "$before" = "$after" ] || fail "the window was $before before full screen and drew $after after it"
echo "OK: back from full screen at $after"
