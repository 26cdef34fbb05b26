#!/usr/bin/env bash
# The save on a small file system of its own that fills while the game plays: the game says
# in its log that the disk is full, retries, and at the end exits 1 naming the file instead
# of reporting success. Started again on the full disk it refuses with "the disk is full"
# and leaves no file behind; with room again it plays on. Needs root for the mount: skipped
# (exit 77) where the file system cannot be made. The same faults are covered without a
# mount by the store's tests through a pretend disk.
set -euo pipefail
barnstack=$1
work=$(mktemp -d)
disk="$work/disk"
mkdir "$disk"
cleanup() {
    mountpoint -q "$disk" && umount "$disk"
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ] || ! mount -t tmpfs -o size=2m tmpfs "$disk" 2>/dev/null; then
    echo "SKIP: a small file system cannot be mounted here (needs root and tmpfs)"
    exit 77
fi
command -v xvfb-run >/dev/null || fail "xvfb-run is not installed (tools/setup.sh installs it)"
save="$disk/save.db"

"$barnstack" --headless --seconds 5 --save "$save" --log "$work/first.log" 2>/dev/null ||
    fail "the first run exited $?"
# A first floor that earns at once, so the save changes every second.
python3 - "$save" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO keyvalues(key, kind, value) VALUES('FLOOR_LEVEL_1_1', 0, 10)")
db.commit()
db.close()
PY

# In a window the game runs at its real pace: 360 frames are about six seconds.
# The display the suite runs under when there is one: a second virtual display started per
# test races the others for its temporary files when many tests run at once.
window=()
[ -n "${DISPLAY:-}" ] || window=(xvfb-run -a -s "-screen 0 1280x1024x24")
status=0
"${window[@]}" "$barnstack" --frames 360 --save "$save" --log "$work/play.log" 2>"$work/play.txt" &
game=$!
sleep 2
dd if=/dev/zero of="$disk/filler" bs=64k 2>/dev/null || true
wait "$game" || status=$?
[ "$status" -eq 1 ] || fail "the game exited $status with its progress unsaved"
grep -qF "STORE: cannot write to save file $save (the disk is full)" "$work/play.log" ||
    fail "the log does not say the disk is full"
grep -qF "barnstack: STORE: cannot write to save file $save (the disk is full)" "$work/play.txt" ||
    fail "the exit does not say the progress was not saved: $(tail -3 "$work/play.txt")"

# Started on the full disk (what the game left free filled too, log folded in first so
# that its room cannot be taken back): refused by name, nothing new beside the save.
python3 - "$save" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
db.close()
PY
dd if=/dev/zero of="$disk/filler2" bs=4k 2>/dev/null || true
before=$(ls -A "$disk")
status=0
"$barnstack" --headless --frames 10 --save "$save" --log "$work/full.log" 2>"$work/full.txt" ||
    status=$?
[ "$status" -eq 1 ] || fail "a start on a full disk exited $status"
grep -qF "the disk is full" "$work/full.txt" || fail "the refusal does not say the disk is full: $(cat "$work/full.txt")"
if grep -qF "disk I/O error" "$work/full.txt"; then fail "the refusal says 'disk I/O error'"; fi
[ "$(ls -A "$disk")" = "$before" ] || fail "files were left behind: $(ls -A "$disk")"

rm "$disk/filler" "$disk/filler2"
"$barnstack" --headless --frames 10 --save "$save" --log "$work/again.log" 2>/dev/null ||
    fail "with room again the save did not open"
echo "disk full: ok"
