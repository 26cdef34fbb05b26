#!/usr/bin/env bash
# A fresh save: start-up reaches the main state headless and exits 0; a second run opens the
# same save without error, and in English no text lacks its English. Then a damaged save is refused and left byte for byte as it was.
set -euo pipefail
barnstack=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$barnstack" --headless --frames 600 --save "$work/save.db" 2>"$work/run1.txt" || fail "first run exited $?"
for line in " Factory Version:1.2.2" "RefDataMgr Init Start!!!" "RefDataMgr Init End!!!" \
            "SwitchState None -> Loading" "SwitchState Loading -> Main"; do
    grep -qF -- "$line" "$work/run1.txt" || fail "log lacks '$line'"
done
grep -qF -- " Factory Version:1.2.2" "$work/barnstack.log" || fail "no log file beside the save"
if grep -q '^\[error\]' "$work/run1.txt"; then fail "first run logged errors"; fi

# In English every text the screens are made with has its English.
env -u LC_ALL LANG=en_US.UTF-8 "$barnstack" --headless --frames 120 --memory-save 2>"$work/english.txt" ||
    fail "the English run exited $?"
if grep -F "no English for" "$work/english.txt"; then fail "texts without English"; fi

"$barnstack" --headless --frames 60 --save "$work/save.db" 2>"$work/run2.txt" || fail "second run exited $?"
if grep -q '^\[error\]' "$work/run2.txt"; then fail "second run logged errors"; fi

head -c 4096 /dev/urandom >"$work/damaged.db"
cp "$work/damaged.db" "$work/damaged.copy"
if "$barnstack" --headless --frames 10 --save "$work/damaged.db" 2>"$work/run3.txt"; then
    fail "a damaged save was accepted"
fi
grep -qF "$work/damaged.db" "$work/run3.txt" || fail "the refusal does not name the file"
cmp -s "$work/damaged.db" "$work/damaged.copy" || fail "the damaged save was changed"
[ ! -e "$work/damaged.db-wal" ] || fail "a write-ahead log appeared beside the damaged save"
echo "headless start: ok"
