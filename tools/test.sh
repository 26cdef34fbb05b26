#!/usr/bin/env bash
# Builds Barnstack and runs every test: once in a normal build, once under AddressSanitizer
# and UndefinedBehaviorSanitizer; the fuzz targets for a few seconds each; then the browser
# build in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

jobs=$(nproc)
run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -DBARNSTACK_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    # Tests that open a real window share one virtual display.
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== tests =="
# Optimised as a player's build, without debug information: -g costs a third of the build's time.
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer =="
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DBARNSTACK_SANITIZE=ON -DBARNSTACK_BENCH=OFF
echo "== fuzzing: each libFuzzer target for 10 s =="
bash tools/fuzz.sh 10
echo "== the browser build in headless Chromium =="
BARNSTACK_WERROR=ON bash tests/e2e/web.sh
