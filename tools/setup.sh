#!/usr/bin/env bash
# Installs the Debian packages Barnstack needs to build, test and play, when they are missing.
# `setup.sh web` adds what the browser build and its test need, `setup.sh peers` the runtimes
# tools/idle_cpu.sh --peers measures beside the game. Non-interactive; works as root or through
# sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsqlite3-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libtsl-ordered-map-dev libfast-float-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  fonts-noto-cjk fonts-dejavu-core
  xvfb xauth openbox x11-utils
  python3 clang-format ccache
  # The fuzz targets (tools/fuzz.sh): clang with libFuzzer.
  clang libclang-rt-dev
  # The Debian package and the checkers its test runs.
  dpkg-dev help2man librsvg2-bin lintian appstream desktop-file-utils
)
if [ "${1:-}" = web ]; then
  # The compiler, Debian's python3 with fontTools and brotli for the page's font and its
  # precompressed files, rsvg-convert for the app's icons, a browser for the test.
  packages+=(emscripten python3-fonttools python3-brotli librsvg2-bin tcl chromium nodejs fonts-dejavu-core)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi
if [ "${1:-}" = peers ]; then
  # Godot 3 and LOVE 11 run the peer scenes; sqlite3 writes the late-game save; xdotool moves
  # the pointer for --playing.
  packages+=(godot3 love sqlite3 xdotool)
fi

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages already installed"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: these packages are missing and there is no sudo to install them: ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "setup: done"
