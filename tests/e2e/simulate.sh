#!/usr/bin/env bash
# The simulator from the command line: a short idle run with one absence writes both files,
# collects the offline earnings and notes the achievements' times; the same seed writes the same
# rows; bad options are refused.
set -euo pipefail
barnstack=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

for run in a b; do
    "$barnstack" --simulate 8.1 --strategy idle --seed 3 --out "$work/$run" >"$work/$run.txt" 2>&1 ||
        { cat "$work/$run.txt" >&2; fail "the idle run exited $?"; }
done
head -1 "$work/a/pacing.csv" | grep -qF "time_s,strategy,cash,income_per_s,floors_open" ||
    fail "pacing.csv lacks its header"
grep -qF "floor  2 opened after 3 min" "$work/a/summary.txt" || fail "summary: $(cat "$work/a/summary.txt")"
grep -qF "returns after an absence: 1" "$work/a/summary.txt" || fail "no return in the summary"
grep -qF "achievement  1 (Floors 1) earned after 0 min" "$work/a/summary.txt" ||
    fail "no achievement times in the summary"
cmp -s "$work/a/pacing.csv" "$work/b/pacing.csv" || fail "the same seed wrote other rows"

expect_refused() {
    local status=0
    "$barnstack" "$@" >"$work/bad.txt" 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "'$*' exited $status, not 2"
    grep -q "barnstack: " "$work/bad.txt" || fail "'$*' said nothing"
}
expect_refused --simulate 0 --out "$work/c"
expect_refused --simulate 1 --strategy lazy --out "$work/c"
expect_refused --simulate 1
expect_refused --simulate 1 --out "$work/c" --seed -4
expect_refused --simulate 1 --out "$work/c" --frames 3
echo "simulate: ok"
