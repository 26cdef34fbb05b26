#!/usr/bin/env bash
# The build's desktop entry starts this very executable and shows the game's icon, and the
# entry to install names both as installed.
set -euo pipefail
barnstack=$1
build=$(dirname "$barnstack")
fail() { echo "FAIL: $*" >&2; exit 1; }

entry=$build/barnstack.desktop
[ -f "$entry" ] || fail "no $entry"
value() { sed -n "s/^$1=//p" "$2"; }
[ "$(value Type "$entry")" = Application ] || fail "$entry is not an application entry"
[ "$(value Exec "$entry")" -ef "$barnstack" ] || fail "$entry starts $(value Exec "$entry"), not $barnstack"
icon=$(value Icon "$entry")
[ -f "$icon" ] || fail "$entry shows the icon $icon, which does not exist"
head -c 200 "$icon" | grep -q "<svg" || fail "$icon is not an SVG"

installed=$(ls "$build"/desktop/*.Barnstack.desktop)
[ "$(value Exec "$installed")" = barnstack ] && [ "$(value Icon "$installed")" = barnstack ] ||
    fail "$installed does not name the installed executable and icon"
echo "desktop entry: ok"
