#!/usr/bin/env bash
# What the game costs while nobody plays, beside programs that do the same job: CPU of the
# program and of its own X server, wakeups a second and resident memory, in a 540 x 960 window
# with no input, on a fresh save (nothing on screen changes) and on a late-game save (every
# floor at level 25, numbers rising), over a window of S seconds.
#
# Every program of a round runs at the same time, each on its own Xvfb, the pair pinned to a
# core of its own, so a busy shared machine slows them alike; ratios are taken round by round.
# Several builds may be given (NAME=PATH, say before=... after=...). --peers DIR adds the
# peers of DIR: the same screen in Godot 3 (low-processor mode) and LOVE 11 (60 Hz), and
# DIR/floor/limit.c, the floor of "ten numbers change once a second". --startup adds the time
# from start to the first presented frame and to the main screen (below); -r 0 measures only
# that. --playing nudges the pointer (resting over the window) a pixel and back every second,
# as a hand on the mouse does, so the screen never rests: the figures of a screen being played
# at 60 Hz. --maps adds what each program keeps resident at the end of the last round, by kind
# of mapping (tools/memory_maps.py).
#   bash tools/idle_cpu.sh [-r ROUNDS] [-s SECONDS] [-c CORES] [--peers DIR] [--startup]
#                          [--starts N] [--playing] [--maps] [[NAME=]BARNSTACK...]
# CPU is the time on a CPU of every thread (/proc/PID/task/*/schedstat), in % of one core;
# wakeups are the voluntary context switches of all the program's threads
# (/proc/PID/task/*/status).
# Needs xvfb and sqlite3, and xdotool for --playing; the peers need godot3, love,
# libsdl2-ttf-dev and fonts-noto-cjk.
set -euo pipefail
rounds=3 window=30 peers="" startup=0 starts=5 playing=0 maps=0 cores=2-14 names_given=() binaries=()
while [ $# -gt 0 ]; do
    case $1 in
        -r) rounds=$2; shift 2 ;;
        -s) window=$2; shift 2 ;;
        -c) cores=$2; shift 2 ;;
        --peers) peers=$(realpath "$2"); shift 2 ;;
        --startup) startup=1; shift ;;
        --playing) playing=1; shift ;;
        --maps) maps=1; shift ;;
        --starts) starts=$2; shift 2 ;;
        *=*) names_given+=("${1%%=*}"); binaries+=("$(realpath "${1#*=}")"); shift ;;
        *) names_given+=("build$((${#binaries[@]} + 1))"); binaries+=("$(realpath "$1")"); shift ;;
    esac
done
if [ ${#binaries[@]} -eq 0 ]; then names_given=(build); binaries=("$(realpath build/barnstack)"); fi
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The cores, one per program and its X server.
core_list=()
IFS=, read -ra parts <<<"$cores"
for part in "${parts[@]}"; do
    if [[ $part == *-* ]]; then
        for c in $(seq "${part%-*}" "${part#*-}"); do core_list+=("$c"); done
    else
        core_list+=("$part")
    fi
done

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

size="--width 540 --height 960"
names=() commands=()
for i in "${!binaries[@]}"; do
    tag=${names_given[$i]}
    names+=("$tag.fresh" "$tag.late")
    commands+=("${binaries[$i]} $size --memory-save" "${binaries[$i]} $size --save $work/$tag-late.db")
done
if [ -n "$peers" ]; then
    cc -O2 "$peers/floor/limit.c" -o "$work/limit" $(pkg-config --cflags --libs sdl2 SDL2_ttf)
    godot="godot3 --path $peers/godot" love="love $peers/love"
    names+=(godot.fresh godot.late love.fresh love.late floor.late)
    commands+=("env PEER_MODE=idle PEER_LOWPROC=1 $godot" "env PEER_MODE=main PEER_LOWPROC=1 $godot"
        "env PEER_MODE=idle PEER_FPS=60 $love" "env PEER_MODE=main PEER_FPS=60 $love"
        "$work/limit 1 10 $((window + 30))")
fi
[ "$rounds" -eq 0 ] || [ ${#names[@]} -le ${#core_list[@]} ] ||
    { echo "idle_cpu: ${#names[@]} programs need as many cores; -c $cores has ${#core_list[@]}" >&2; exit 1; }

free_display() {
    local n=$1
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}
# Nanoseconds on a CPU of every thread alive (/proc/PID/task/*/schedstat): a clock tick of
# /proc/PID/stat is a third of the floor program's whole use over 30 s.
cpu() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s + 0}'; }
table="$work/idle.tsv"
echo -e "round\tprogram\tcpu\txcpu\ttotal\twakeups\trss" >"$table"
for round in $(seq "$rounds"); do
    for tag in "${names_given[@]}"; do cp "$work/late.db" "$work/$tag-late.db"; done
    xpids=() ppids=() displays=() display=120
    for k in "${!names[@]}"; do
        display=$(free_display "$display")
        taskset -c "${core_list[$k]}" Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xpids+=($!)
        pids+=($!)
        displays+=(":$display")
        display=$((display + 1))
    done
    sleep 1
    for k in "${!names[@]}"; do
        DISPLAY=${displays[$k]} taskset -c "${core_list[$k]}" ${commands[$k]} >"$work/${names[$k]}.log" 2>&1 &
        ppids+=($!)
        pids+=($!)
    done
    if [ "$playing" = 1 ]; then
        for k in "${!names[@]}"; do
            (export DISPLAY=${displays[$k]}
             while sleep 1; do xdotool mousemove_relative -- 1 0; sleep 1; xdotool mousemove_relative -- -1 0; done) &
            pids+=($!)
        done
    fi
    sleep 8  # past the start-up, the opening animations and the first seconds without input
    declare -A before=() xbefore=() wbefore=()
    for k in "${!names[@]}"; do
        before[$k]=$(cpu "${ppids[$k]}") xbefore[$k]=$(cpu "${xpids[$k]}") wbefore[$k]=$(wakeups "${ppids[$k]}")
    done
    sleep "$window"
    for k in "${!names[@]}"; do
        used=$(($(cpu "${ppids[$k]}") - before[$k])) xused=$(($(cpu "${xpids[$k]}") - xbefore[$k]))
        woke=$(($(wakeups "${ppids[$k]}") - wbefore[$k]))
        rss=$(awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/${ppids[$k]}/status")
        [ "$maps" = 0 ] || cp "/proc/${ppids[$k]}/smaps" "$work/${names[$k]}.smaps" 2>/dev/null || true
        awk -v r="$round" -v n="${names[$k]}" -v d="$used" -v xd="$xused" -v wk="$woke" \
            -v w="$window" -v rss="$rss" 'BEGIN {c = 100 * d / 1e9 / w; x = 100 * xd / 1e9 / w
                printf "%s\t%s\t%.3f\t%.3f\t%.3f\t%.2f\t%s\n", r, n, c, x, c + x, wk / w, rss}' >>"$table"
    done
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    pids=()
    for k in "${!names[@]}"; do
        case ${names[$k]} in
            *.fresh | *.late) [[ ${commands[$k]} != *barnstack* ]] ||
                grep -q "SwitchState Loading -> Main" "$work/${names[$k]}.log" ||
                echo "warning: round $round: ${names[$k]} did not reach its main state" >&2 ;;
        esac
    done
done

echo "builds:"
for i in "${!binaries[@]}"; do echo "  ${names_given[$i]} = ${binaries[$i]}"; done
if [ "$rounds" -gt 0 ]; then
    if [ "$playing" = 1 ]; then
        echo "the pointer nudged every second for ${window} s (the screen never rests), ${rounds} rounds, each program and its Xvfb on a core of its own"
    else
        echo "no input for ${window} s, ${rounds} rounds, each program and its Xvfb on a core of its own"
    fi
    python3 "$root/tools/idle_summary.py" "$table"
fi
if [ "$maps" = 1 ] && [ "$rounds" -gt 0 ]; then
    echo "resident at the end of round $rounds, by kind of mapping:"
    args=()
    for name in "${names[@]}"; do
        if [ -s "$work/$name.smaps" ]; then args+=("$name=$work/$name.smaps"); fi
    done
    python3 "$root/tools/memory_maps.py" "${args[@]}"
fi

# Start-up: to the first presented frame (a one-frame run, exit included) and, for the game,
# to the log line of the main state; each build in turn, start by start, so that a busy
# machine slows them alike. Medians and bests of --starts N (5) starts, with the pictures'
# cache warm (filled by a start before) and cold (empty), on a fresh and on the late save.
if [ "$startup" = 1 ]; then
    ms_now() { echo $(($(date +%s%N) / 1000000)); }
    # The program's options for a save: a fresh copy of the late save for every start.
    save_options() {
        if [ "$1" = fresh ]; then echo "--memory-save"; return; fi
        cp "$work/late.db" "$work/startup-late.db"
        rm -f "$work/startup-late.db-wal" "$work/startup-late.db-shm"
        echo "--save $work/startup-late.db"
    }
    cache_home() {
        if [ "$1" = cold ]; then rm -rf "$work/cache-cold"; echo "$work/cache-cold"; else echo "$work/cache-$2"; fi
    }
    first_present() { # CACHE SAVE BINARY
        local home options start
        home=$(cache_home "$1" "$4") options=$(save_options "$2")
        start=$(ms_now)
        XDG_CACHE_HOME=$home $pin "$3" $size $options --frames 1 >/dev/null 2>&1 || true
        echo $(($(ms_now) - start))
    }
    main_shown() { # CACHE SAVE BINARY
        local home options start took
        home=$(cache_home "$1" "$4") options=$(save_options "$2")
        start=$(ms_now)
        took=$(XDG_CACHE_HOME=$home $pin "$3" $size $options --frames 40 2>&1 | while IFS= read -r line; do
            if [[ $line == *"SwitchState Loading -> Main"* ]]; then echo $(($(ms_now) - start)); break; fi
        done)
        echo "${took:-?}"
    }
    stats() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '$1 != "?" {v[++n] = $1}
        END {if (!n) {print "?"; exit} m = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
             printf "%g (best %g)", m, v[1]}'; }
    display=$(free_display 120)
    taskset -c "${core_list[0]}" Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
    export DISPLAY=:$display
    pin="taskset -c ${core_list[1]}"
    for i in "${!binaries[@]}"; do  # the warm caches, one for each build
        XDG_CACHE_HOME=$work/cache-$i $pin "${binaries[$i]}" $size --memory-save --frames 40 >/dev/null 2>&1 || true
        XDG_CACHE_HOME=$work/cache-$i $pin "${binaries[$i]}" $size $(save_options late) --frames 40 >/dev/null 2>&1 || true
    done
    declare -A firsts=() shown=()
    for _ in $(seq "$starts"); do
        for i in "${!binaries[@]}"; do
            for cache in warm cold; do
                for save in fresh late; do
                    firsts[$i.$cache.$save]+=" $(first_present $cache $save "${binaries[$i]}" "$i")"
                    shown[$i.$cache.$save]+=" $(main_shown $cache $save "${binaries[$i]}" "$i")"
                done
            done
        done
    done
    echo "start-up, median of $starts starts (ms): first present / main screen shown"
    for i in "${!binaries[@]}"; do
        for cache in warm cold; do
            for save in fresh late; do
                printf "  %-16s %-5s %-6s %18s / %s\n" "${names_given[$i]}" "$cache" "$save" \
                    "$(echo "${firsts[$i.$cache.$save]}" | stats)" "$(echo "${shown[$i.$cache.$save]}" | stats)"
            done
        done
    done
    if [ -n "$peers" ]; then
        best_of() {
            local best="" took start
            for _ in $(seq "$starts"); do
                start=$(ms_now)
                "$@" >/dev/null 2>&1 || true
                took=$(($(ms_now) - start))
                if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
            done
            echo "$best"
        }
        printf "  %-24s %6s (best)\n" godot "$(best_of env PEER_MODE=idle PEER_FRAMES=1 $pin godot3 --path "$peers/godot")"
        printf "  %-24s %6s (best)\n" love "$(best_of env PEER_MODE=idle PEER_FRAMES=1 $pin love "$peers/love")"
    fi
fi
