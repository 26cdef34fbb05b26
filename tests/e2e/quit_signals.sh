#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP end the game as a quit does: exit 0, with the final save made
# (the leaving time is written at the quit). Headless, and in a window when the suite has a
# display; the three signals go to three games at once.
set -euo pipefail
barnstack=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v python3 >/dev/null || fail "python3 is not installed (tools/setup.sh installs it)"

leaving_time() {
    python3 - "$1" <<'PY'
import sqlite3, sys
try:
    db = sqlite3.connect("file:%s?mode=ro" % sys.argv[1], uri=True, timeout=5)
    row = db.execute("SELECT value FROM keyvalues WHERE key = 'OfflineDate'").fetchone()
    print(row[0] if row else 0)
except sqlite3.Error:
    print(0)  # not made yet
PY
}

signals=(INT TERM HUP)
modes=(headless)
[ -n "${DISPLAY:-}" ] && modes+=(window)
for mode in "${modes[@]}"; do
    games=()
    for signal in "${signals[@]}"; do
        args=(--save "$work/$mode-$signal.db")
        [ "$mode" = headless ] && args+=(--headless)
        "$barnstack" "${args[@]}" 2>"$work/$mode-$signal.txt" &
        games+=($!)
    done
    # Each game has started (it wrote a leaving time), then the clock passes that second.
    for i in "${!signals[@]}"; do
        for _ in $(seq 300); do
            [ "$(leaving_time "$work/$mode-${signals[$i]}.db")" -gt 0 ] && break
            sleep 0.1
        done
    done
    sleep 1.1
    sent=$(date +%s)
    for i in "${!signals[@]}"; do kill -s "${signals[$i]}" "${games[$i]}"; done
    for i in "${!signals[@]}"; do
        game=${games[$i]}
        what="$mode SIG${signals[$i]}"
        for _ in $(seq 100); do kill -0 "$game" 2>/dev/null && sleep 0.1; done
        if kill -0 "$game" 2>/dev/null; then
            kill -9 "$game"
            fail "$what: the game was still running 10 s after the signal"
        fi
        status=0
        wait "$game" || status=$?
        [ "$status" -eq 0 ] || fail "$what: exit $status; $(tail -3 "$work/$mode-${signals[$i]}.txt")"
        left=$(leaving_time "$work/$mode-${signals[$i]}.db")
        [ "$left" -ge "$sent" ] || fail "$what: no final save (leaving time $left, signal at $sent)"
    done
done
echo "quit signals: ${modes[*]} end with the final save on SIGINT, SIGTERM and SIGHUP"
