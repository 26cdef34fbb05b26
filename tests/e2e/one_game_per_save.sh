#!/usr/bin/env bash
# Two copies of the game on one save: the second, headless or in a window, says the save is
# in use and exits 1 without touching it; the first plays on. Once the first is gone, the
# save opens again.
set -euo pipefail
barnstack=$1
work=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$barnstack" --headless --save "$work/save.db" 2>"$work/first.txt" &
first=$!
for _ in $(seq 100); do
    grep -qF "SwitchState Loading -> Main" "$work/first.txt" && break
    sleep 0.1
done
grep -qF "SwitchState Loading -> Main" "$work/first.txt" || fail "the first copy did not start"

second() {
    local status=0
    timeout 60 "$@" 2>"$work/second.txt" || status=$?
    [ "$status" -eq 1 ] || fail "the second copy ($*) exited $status, not 1"
    grep -qF "save file $work/save.db is in use by another copy of the game" "$work/second.txt" ||
        fail "the second copy did not say the save is in use: $(cat "$work/second.txt")"
}
second "$barnstack" --headless --frames 10 --save "$work/save.db"
# In a window on the suite's display when there is one: a second virtual display started per
# test races the others for its temporary files when many tests run at once.
if [ -n "${DISPLAY:-}" ]; then
    second "$barnstack" --frames 10 --save "$work/save.db"
elif command -v xvfb-run >/dev/null; then
    second xvfb-run -a -s "-screen 0 1280x1024x24" "$barnstack" --frames 10 --save "$work/save.db"
fi
kill -0 "$first" 2>/dev/null || fail "the first copy stopped"

kill -9 "$first"
wait "$first" 2>/dev/null || true
first=
"$barnstack" --headless --frames 10 --save "$work/save.db" 2>"$work/third.txt" ||
    fail "the save did not open once the first copy was gone: $(tail -3 "$work/third.txt")"
echo "one game per save: ok"
