#!/usr/bin/env bash
# The browser build end to end: builds it (tools/web.sh), serves it on 127.0.0.1 as a host
# should (tools/web/serve.py) and plays it in headless Chromium with a phone's viewport and
# touch (tests/e2e/web/page.mjs), then has Lighthouse audit the page in its mobile mode. Writes
# the screenshots, the figures and the audit to build-web/e2e/. Run by tools/test.sh, not by
# ctest. LIGHTHOUSE_RUNS=3 audits three times and prints the median performance.
set -euo pipefail
cd "$(dirname "$0")/../.."
BARNSTACK_WEB_DRIVER=ON bash tools/web.sh --build-only

out=build-web
# The test's npm packages, pinned, installed once into the build folder.
npm_dir=$out/npm
packages=(puppeteer-core@22.15.0 lighthouse@12.2.3)
if [ "$(cat "$npm_dir/.installed" 2>/dev/null)" != "${packages[*]}" ]; then
    mkdir -p "$npm_dir"
    (cd "$npm_dir" && npm install --no-audit --no-fund --loglevel=error "${packages[@]}")
    echo "${packages[*]}" >"$npm_dir/.installed"
fi

mkdir -p "$out/e2e"
log=$out/e2e/http.log
# Both pages: the player's (page/) and the one that plays ?script= (driver/).
python3 tools/web/serve.py "$out" 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
port=
for _ in $(seq 50); do
    port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$log" | head -1)
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "web: the HTTP server did not start" >&2; cat "$log" >&2; exit 1; }
page_url=http://127.0.0.1:$port/page/

NODE_PATH="$PWD/$npm_dir/node_modules" timeout 600 \
    node tests/e2e/web/page.mjs "$page_url" "http://127.0.0.1:$port/driver/" "$out/e2e"
echo "web: screenshots $out/e2e/phone.png, $out/e2e/installed.png"

# The licences travel with the page.
for notice in LICENSE desktop/copyright; do
    cmp -s "$out/page/$(basename "$notice")" "$notice" ||
        { echo "web: FAILED: the page does not carry $notice" >&2; exit 1; }
done

# What a player downloads: the files as the server sends them to a browser that takes gzip.
total_raw=0 total_gzip=0
while read -r file; do
    raw=$(stat -c %s "$file")
    gz=$raw
    [ -f "$file.gz" ] && gz=$(stat -c %s "$file.gz")
    total_raw=$((total_raw + raw)) total_gzip=$((total_gzip + gz))
    echo "web: ${file#"$out"/page/} $raw bytes, $gz gzip"
done < <(find "$out/page" -type f ! -name '*.gz' ! -name '*.br' ! -name .complete | sort)
echo "web: the page $total_raw bytes, $total_gzip gzip"
limit=$((2500 * 1000))
if [ "$total_gzip" -gt "$limit" ]; then
    echo "web: FAILED: the page is $total_gzip bytes gzip, over $limit" >&2
    exit 1
fi

# Lighthouse's mobile audit of a first visit. Accessibility, best practices and SEO do not
# depend on the machine's load and must hold; performance does, and is printed.
chrome_flags="--headless=new --use-gl=swiftshader --enable-unsafe-swiftshader"
[ "$(id -u)" -eq 0 ] && chrome_flags+=" --no-sandbox"  # root has no sandbox
runs=${LIGHTHOUSE_RUNS:-1}
reports=()
for run in $(seq "$runs"); do
    report=$out/e2e/lighthouse-$run.json
    CHROME_PATH=${CHROMIUM:-/usr/bin/chromium} timeout 300 node "$npm_dir/node_modules/lighthouse/cli/index.js" \
        "$page_url" --quiet --form-factor=mobile --output=json --output-path="$report" \
        --only-categories=performance,accessibility,best-practices,seo --chrome-flags="$chrome_flags"
    reports+=("$report")
done
node tests/e2e/web/lighthouse-summary.mjs "${reports[@]}"
