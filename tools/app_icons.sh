#!/usr/bin/env bash
# The game's icon as PNGs for the desktop's icon theme, rasterised from its SVG by librsvg:
#   bash tools/app_icons.sh OUT_DIR   writes OUT_DIR/<N>x<N>/apps/barnstack.png, N = 16 … 512
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: tools/app_icons.sh OUT_DIR}
command -v rsvg-convert >/dev/null || { echo "app_icons: rsvg-convert is missing (tools/setup.sh installs librsvg2-bin)" >&2; exit 1; }
for size in 16 22 24 32 48 64 128 256 512; do
    mkdir -p "$out/${size}x$size/apps"
    rsvg-convert -w "$size" -h "$size" "$root/assets/Atlas/UI/app_icon.svg" \
        -o "$out/${size}x$size/apps/barnstack.png"
done
