#!/usr/bin/env bash
# --export-save writes the save as text; --import-save refuses a damaged text with exit 1 and
# the save untouched, and takes a good one, keeping the replaced save beside it.
set -euo pipefail
barnstack=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8  # any locale but zh* speaks English

fail() { echo "FAIL: $*" >&2; exit 1; }

"$barnstack" --headless --frames 300 --save "$work/save.db" 2>/dev/null || fail "first run exited $?"
"$barnstack" --headless --save "$work/save.db" --export-save "$work/out.txt" >"$work/export.txt" 2>/dev/null ||
    fail "export exited $?"
grep -qF "Save exported." "$work/export.txt" || fail "export said: $(cat "$work/export.txt")"
head -1 "$work/out.txt" | grep -qx "BARNSTACK SAVE 1" || fail "no save header"

sed '2s/./x/3' "$work/out.txt" >"$work/damaged.txt"
"$barnstack" --headless --save "$work/save.db" --export-save "$work/before.txt" >/dev/null 2>&1
if "$barnstack" --headless --save "$work/save.db" --import-save "$work/damaged.txt" 2>"$work/refused.txt" >/dev/null; then
    fail "a damaged save text was imported"
fi
grep -qF "The save is damaged" "$work/refused.txt" || fail "refusal said: $(cat "$work/refused.txt")"
"$barnstack" --headless --save "$work/save.db" --export-save "$work/after.txt" >/dev/null 2>&1
cmp -s "$work/before.txt" "$work/after.txt" || fail "a refused import changed the save"
! ls "$work"/save-before-import-* >/dev/null 2>&1 || fail "a refused import left a copy"

"$barnstack" --headless --save "$work/save.db" --import-save "$work/out.txt" >/dev/null 2>&1 ||
    fail "import exited $?"
ls "$work"/save-before-import-*.txt >/dev/null 2>&1 || fail "no copy of the replaced save"
"$barnstack" --headless --save "$work/save.db" --export-save "$work/again.txt" >/dev/null 2>&1
cmp -s "$work/out.txt" "$work/again.txt" || fail "the import did not bring the exported save back"
echo "save transfer: ok"
