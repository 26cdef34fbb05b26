#!/usr/bin/env bash
# The browser build end to end: builds it (tools/web.sh), serves it on 127.0.0.1 and plays it
# in headless Chromium with a phone's viewport and touch (tests/e2e/web/page.mjs). Writes the
# screenshot and the figures to build-web/e2e/. Run by tools/test.sh, not by ctest.
set -euo pipefail
cd "$(dirname "$0")/../.."
BARNSTACK_WEB_DRIVER=ON bash tools/web.sh --build-only

out=build-web
npm_dir=$out/npm
if [ ! -d "$npm_dir/node_modules/puppeteer-core" ]; then
    mkdir -p "$npm_dir"
    (cd "$npm_dir" && npm install --no-audit --no-fund --loglevel=error puppeteer-core@22)
fi

mkdir -p "$out/e2e"
log=$out/e2e/http.log
# Both pages: the player's (page/) and the one that plays ?script= (driver/).
python3 -m http.server 0 --bind 127.0.0.1 --directory "$out" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
port=
for _ in $(seq 50); do
    port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$log" | head -1)
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "web: the HTTP server did not start" >&2; cat "$log" >&2; exit 1; }

NODE_PATH="$PWD/$npm_dir/node_modules" timeout 600 \
    node tests/e2e/web/page.mjs "http://127.0.0.1:$port/page/" "http://127.0.0.1:$port/driver/" \
    "$out/e2e/phone.png"
echo "web: screenshot $out/e2e/phone.png"
# What a player downloads, by file: bytes as served and gzip-compressed.
total_raw=0 total_gzip=0
for file in "$out"/page/*; do
    raw=$(stat -c %s "$file")
    gz=$(gzip -9 -c "$file" | wc -c)
    total_raw=$((total_raw + raw)) total_gzip=$((total_gzip + gz))
    echo "web: $(basename "$file") $raw bytes, $gz gzip"
done
echo "web: the page $total_raw bytes, $total_gzip gzip"
