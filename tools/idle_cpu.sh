#!/usr/bin/env bash
# Idle CPU of the game in a 540 x 960 window with no input: a fresh save (nothing on screen
# changes) and a late-game save (every floor at level 25, earn numbers rising), over a window
# of S seconds, in % of one core (utime + stime of every thread, from /proc/PID/stat).
# Every program of a round runs at the same time, each on its own Xvfb, so a busy shared
# machine slows them alike; compare figures round by round. Several builds may be given (a
# before and an after), and --peer DIR adds the peer scene of DIR/godot (Godot 3, low-processor
# mode, ten numbers changing each second) to every round.
#   bash tools/idle_cpu.sh [-r ROUNDS] [-s SECONDS] [--peer DIR] [BARNSTACK...]
# Needs xvfb and sqlite3 (and godot3 for --peer).
set -euo pipefail
rounds=3 window=30 peer="" binaries=()
while [ $# -gt 0 ]; do
    case $1 in
        -r) rounds=$2; shift 2 ;;
        -s) window=$2; shift 2 ;;
        --peer) peer=$(realpath "$2"); shift 2 ;;
        *) binaries+=("$(realpath "$1")"); shift ;;
    esac
done
[ ${#binaries[@]} -gt 0 ] || binaries=("$(realpath build/barnstack)")
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The late-game save, from the keys the game itself reads: every floor at level 25 and the
# floors of the first factory each housing the animal its merge made.
late_save() {
    local out=$1 pairs=(1_2 1_3 2_3 1_4 2_4 3_4 1_5 2_5 3_5 4_5)
    {
        echo "PRAGMA user_version = 1;"
        echo "CREATE TABLE keyvalues(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
        echo "BEGIN;"
        tail -n +3 "$root/assets/refdata/floor.txt" | while IFS=$'\t' read -r floor factory _; do
            [ -n "$floor" ] || continue
            echo "INSERT INTO keyvalues VALUES('FLOOR_LEVEL_${floor}_${factory}', 0, 25);"
            if [ "$factory" = 1 ]; then
                echo "INSERT INTO keyvalues VALUES('AnimalKey_${floor}_${factory}', 2, '${pairs[floor - 1]}');"
            fi
        done
        echo "INSERT INTO keyvalues VALUES('Gold', 2, '1000000000000000000000000000000');"
        echo "COMMIT;"
    } | sqlite3 "$out"
}
late_save "$work/late.db"

names=() commands=()
for i in "${!binaries[@]}"; do
    tag="build$((i + 1))"
    names+=("$tag.fresh" "$tag.late")
    commands+=("${binaries[$i]} --memory-save" "${binaries[$i]} --save $work/$tag-late.db")
done
if [ -n "$peer" ]; then
    names+=("peer.godot_lowproc")
    commands+=("env PEER_MODE=main PEER_LOWPROC=1 godot3 --path $peer/godot")
fi

free_display() {
    local n=$1
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
ticks=$(getconf CLK_TCK)
table="$work/idle.tsv"
: >"$table"
for round in $(seq "$rounds"); do
    for i in "${!binaries[@]}"; do cp "$work/late.db" "$work/build$((i + 1))-late.db"; done
    xpids=() ppids=() display=120
    for n in "${names[@]}"; do
        display=$(free_display "$display")
        Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xpids+=($!)
        pids+=($!)
        displays+=(":$display")
        display=$((display + 1))
    done
    sleep 1
    for k in "${!names[@]}"; do
        DISPLAY=${displays[$k]} ${commands[$k]} >"$work/${names[$k]}.log" 2>&1 &
        ppids+=($!)
        pids+=($!)
    done
    sleep 5  # past the start-up and the opening animations
    declare -A before=()
    for k in "${!names[@]}"; do before[$k]=$(cpu "${ppids[$k]}"); done
    sleep "$window"
    for k in "${!names[@]}"; do
        used=$(($(cpu "${ppids[$k]}") - before[$k]))
        rss=$(awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/${ppids[$k]}/status")
        awk -v r="$round" -v n="${names[$k]}" -v d="$used" -v t="$ticks" -v w="$window" \
            -v rss="$rss" 'BEGIN {printf "%s\t%s\t%.2f\t%s\n", r, n, 100 * d / t / w, rss}' >>"$table"
    done
    for p in "${ppids[@]}" "${xpids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    pids=() displays=()
done

echo "builds:"
for i in "${!binaries[@]}"; do echo "  build$((i + 1)) = ${binaries[$i]}"; done
echo "CPU in % of one core over ${window} s, no input, one column per round (RSS in MB):"
awk -F'\t' '{cpu[$2] = cpu[$2] sprintf("%8.2f", $3); rss[$2] = $4; if (!($2 in seen)) {seen[$2] = 1; order[++n] = $2}}
    END {for (i = 1; i <= n; ++i) printf "  %-20s%s   rss %s\n", order[i], cpu[order[i]], rss[order[i]]}' "$table"
