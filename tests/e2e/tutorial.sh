#!/usr/bin/env bash
# The tutorial walked from a fresh save to its end in a real window: at every step the finger
# points at the control the step asks for, and once the tutorial is over it is gone.
set -euo pipefail
barnstack=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v xvfb-run >/dev/null || fail "xvfb-run is not installed (tools/setup.sh installs it)"

main=UIRoot/NormalPanel/Win_MainWindow/Root
row=$main/Scroll/Viewport/Photo\(Clone\)/window
fusion=UIRoot/NormalPanel/Win_FusionWindow/Root
panels=$fusion/Image/Scroll/Viewport
cat >"$work/tutorial.txt" <<SCRIPT
wait-active $main 30
seconds 1
# Merge: the bottom bar's merge button.
expect-active $main/Bottom/BtnMerge/Guide true
click $main/Bottom/BtnMerge
seconds 0.6
# FusionClick: the first unlocked animal not picked yet, then the next one.
expect-key GuideState FusionClick
expect-active $panels/content(Clone)#1/Guide true
click $panels/content(Clone)#1/content
seconds 0.3
expect-active $panels/content(Clone)#2/Guide true
click $panels/content(Clone)#2/content
seconds 0.3
# MergeClick: every animal picked, so the merge button.
expect-key GuideState MergeClick
expect-active $fusion/btnMerge/Guide true
click $fusion/btnMerge
seconds 1
# ShowClick: the new floor's animal picture, once the reveal is confirmed.
expect-key GuideState ShowClick
click UIRoot/ModalPanel/Win_NewFloorWindow/Root/btnOK
seconds 1
expect-active $row/btnBG/Guide true
click $row/btnBG
seconds 1
# AnimalUpgrade: hidden until the upgrade button lights up with the cash earned.
expect-key GuideState AnimalUpgrade
expect-absent $row/btnBG/Guide
click UIRoot/ModalPanel/Win_ShowWindow/Root/btnClose
wait-active $row/btnUpgrade/Guide 60
click $row/btnUpgrade
frames 2
# SkinClick: hidden until the floor gains its skin (for an advert in the animal's window).
expect-key GuideState SkinClick
expect-absent $row/btnUpgrade/Guide
click $row/btnBG
seconds 0.6
click UIRoot/ModalPanel/Win_ShowWindow/Root/btnADOK
seconds 4
click UIRoot/ModalPanel/Win_NewFloorWindow/Root/btnOK
seconds 0.6
expect-active $row/btnSwitch/Guide true
click $row/btnSwitch
frames 2
# Finish: the tutorial is off and the finger is nowhere.
expect-key GuideState Finish
expect-key Guide 0
expect-absent $row/btnSwitch/Guide
seconds 1
dump $work/end.txt
SCRIPT

xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$barnstack" --memory-save --width 540 --height 960 --dt 0.05 --script "$work/tutorial.txt" \
    >"$work/run.txt" 2>&1 || { cat "$work/run.txt" >&2; fail "the tutorial walk exited $?"; }
if grep -E '/Guide(/|$)' "$work/end.txt" >&2; then fail "the finger still shows after the tutorial"; fi
echo "tutorial: ok"
