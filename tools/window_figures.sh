#!/usr/bin/env bash
# Figures of the real game in a 540 x 960 window on a virtual display: the time from start to
# the first presented frame (the process runs one frame and exits), the resident memory once
# the main state is shown, and the CPU it uses over 30 s while nothing on screen changes.
#   bash tools/window_figures.sh [build/barnstack]
set -euo pipefail
barnstack=$(realpath "${1:-build/barnstack}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$barnstack" "$work" <<'MEASURE'
set -euo pipefail
barnstack=$1 work=$2
ticks=$(getconf CLK_TCK)
best=""
for run in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$barnstack" --memory-save --frames 1 2>/dev/null
    took=$(( ($(date +%s%N) - start) / 1000000 ))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
done
echo "start to first presented frame (and exit): ${best} ms (best of 5)"

"$barnstack" --memory-save 2>"$work/log.txt" &
pid=$!
sleep 5
grep -q "SwitchState Loading -> Main" "$work/log.txt" || echo "warning: the main state was not reached in 5 s"
echo "resident memory after start-up: $(awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' /proc/$pid/status)"
cpu() { awk '{print $14 + $15}' /proc/$pid/stat; }
before=$(cpu)
sleep 30
after=$(cpu)
echo "CPU over 30 s on the idle main screen: $(awk -v d=$((after - before)) -v t="$ticks" 'BEGIN {printf "%.2f %% of a core", 100 * d / t / 30}')"
kill "$pid"
wait "$pid" 2>/dev/null || true
MEASURE
