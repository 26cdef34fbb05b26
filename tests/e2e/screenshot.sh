#!/usr/bin/env bash
# In a real window on a virtual display, a script screenshots the loading window and, once
# the main state is shown, the main screen. Both pictures must have the window's size, hold
# more than one colour and differ from each other.
set -euo pipefail
barnstack=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v xvfb-run >/dev/null || fail "xvfb-run is not installed (tools/setup.sh installs it)"

cat >"$work/shots.txt" <<SCRIPT
# The first frame still shows the loading window.
screenshot $work/loading.png
wait-active UIRoot/NormalPanel/Win_MainWindow 30
expect-active UIRoot/SystemPanel/Win_LoadingWindow false
frames 10
screenshot $work/main.png
SCRIPT

xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$barnstack" --memory-save --width 540 --height 960 --script "$work/shots.txt" \
    >"$work/run.txt" 2>&1 || { cat "$work/run.txt" >&2; fail "the scripted run exited $?"; }
grep -qF "SwitchState Loading -> Main" "$work/run.txt" || fail "the main state was not entered"

python3 - "$work/loading.png" "$work/main.png" <<'CHECK' || fail "the screenshots are not right"
import struct, sys, zlib

def pixels(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    pos, chunks = 8, {}
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunks.setdefault(kind, []).append(data[pos + 8:pos + 8 + length])
        pos += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][0][:10])
    assert depth == 8 and colour in (2, 6), f"{path}: unexpected pixel format {depth}/{colour}"
    size = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride, rows, prev = width * size, [], bytearray(width * size)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = row[x - size] if x >= size else 0
            b = prev[x]
            c = prev[x - size] if x >= size else 0
            if kind == 1: row[x] = (row[x] + a) & 255
            elif kind == 2: row[x] = (row[x] + b) & 255
            elif kind == 3: row[x] = (row[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(row))
        prev = row
    return width, height, size, rows

shots = [pixels(path) for path in sys.argv[1:]]
for path, (width, height, size, rows) in zip(sys.argv[1:], shots):
    assert (width, height) == (540, 960), f"{path} is {width}x{height}, not the window's 540x960"
    colours = {row[x:x + 3] for row in rows for x in range(0, len(row), size)}
    assert len(colours) > 1, f"{path} is a single colour"
assert shots[0][3] != shots[1][3], "the loading window and the main screen look the same"
CHECK
echo "screenshot: ok"
