#!/usr/bin/env bash
# A script seeds a saved state before the game's first frame: the start-up reads the seeded
# balances and the top bar shows them.
set -euo pipefail
barnstack=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

top=UIRoot/TipsPanel/Win_TopDataWindow/Root
cat >"$work/seed.txt" <<SCRIPT
set-key Gold 1234567 string
set-key Diamond 42 string
wait-active UIRoot/NormalPanel/Win_MainWindow 30
frames 2
expect-text $top/imgCoin/txtCoin 1.23M
expect-text $top/imgDiamond/txtDiamond 42
dump $work/shown.txt
SCRIPT
"$barnstack" --headless --memory-save --script "$work/seed.txt" >"$work/run.txt" 2>&1 ||
    { cat "$work/run.txt" >&2; fail "the seeded run exited $?"; }
grep -qF "$top/imgDiamond/txtDiamond	text \"42\"" "$work/shown.txt" ||
    fail "the dump lacks the diamond balance"
echo "script seed: ok"
