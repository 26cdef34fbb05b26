#!/usr/bin/env bash
# Builds Barnstack for the browser into build-web/ and serves it on http://127.0.0.1:PORT/
# (8000 unless PORT is set; JOBS sets the build's parallel jobs, BARNSTACK_WERROR=ON makes
# warnings errors, BARNSTACK_WEB_DRIVER=ON also writes build-web/driver/, the browser test's page
# that plays ?script=). `--build-only` stops after the build. The page is the folder
# build-web/page/: copy it to any static web host (README: which headers it should send).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh web

out=build-web
bash tools/web/fetch-sources.sh "$PWD/$out/deps/src"
# Emscripten's JavaScript optimizer runs on node and needs Debian's acorn.
export NODE_PATH=/usr/share/nodejs
# BARNSTACK_WERROR=ON (as CI sets it) makes warnings errors, as in the desktop builds.
emcmake cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release \
    -DBARNSTACK_WERROR="${BARNSTACK_WERROR:-OFF}" -DWEB_DEPS_SOURCES="$PWD/$out/deps/src" \
    -DBARNSTACK_WEB_DRIVER="${BARNSTACK_WEB_DRIVER:-OFF}" >/dev/null
cmake --build "$out" -j "${JOBS:-$(nproc)}"

[ "${1:-}" = --build-only ] && exit 0
port=${PORT:-8000}
echo "web: open http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 tools/web/serve.py "$out/page" "$port"
