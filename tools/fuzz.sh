#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz, with clang, into build/fuzz) and runs each for
# SECONDS (default 10), seeded with the shipped tables, window templates and the e2e tests'
# scripts, plus tests/fuzz/seeds. What they find is kept in build/fuzz/corpus for the next
# run; a crash stops the run and leaves its input in build/fuzz/findings.
#   tools/fuzz.sh [SECONDS] [TARGET...]      e.g. tools/fuzz.sh 600 FuzzSaveTexts
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(FuzzTables FuzzTemplates FuzzScripts FuzzSaveTexts FuzzStoredValues)

out=build/fuzz
cmake -S tests/fuzz -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out" -j "${FUZZ_JOBS:-$(nproc)}" >/dev/null

# The scripts the e2e tests write out, one seed each.
scripts=$out/seeds/scripts
rm -rf "$scripts" && mkdir -p "$scripts"
for test in tests/e2e/*.sh; do
    awk -v out="$scripts/$(basename "$test" .sh)" '
        /<<SCRIPT/ { inside = 1; n++; next }
        /^SCRIPT$/ { inside = 0; next }
        inside { print > (out "-" n ".txt") }' "$test"
done

# Each shipped table after its name, as FuzzTables reads it.
tables=$out/seeds/tables
rm -rf "$tables" && mkdir -p "$tables"
for table in assets/refdata/*.txt; do
    name=$(basename "$table" .txt)
    { echo "$name"; cat "$table"; } >"$tables/$name"
done

seeds() {
    case $1 in
        FuzzTables) echo "$tables" ;;
        FuzzTemplates) echo assets/ui assets/ui/Prefab ;;
        FuzzScripts) echo "$scripts" ;;
        FuzzSaveTexts) echo tests/fuzz/seeds/savetexts ;;
        FuzzStoredValues) echo tests/fuzz/seeds/storedvalues ;;
    esac
}

mkdir -p "$out/findings"
for target in "${targets[@]}"; do
    corpus=$out/corpus/$target
    mkdir -p "$corpus"
    # shellcheck disable=SC2046
    if ! "$out/$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 \
        -artifact_prefix="$out/findings/$target-" "$corpus" $(seeds "$target") \
        >"$out/$target.log" 2>&1; then
        tail -40 "$out/$target.log" >&2
        echo "fuzz: $target found a fault; its input is in $out/findings/" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/$target.log")
    echo "fuzz: $target: $runs runs in $seconds s ($rate a second), corpus $(ls "$corpus" | wc -l)"
done
