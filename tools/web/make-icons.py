#!/usr/bin/env python3
"""Draws the installed app's icons from the game's icon (an SVG) with rsvg-convert.

usage: make-icons.py APP_ICON.svg OUT_DIR

Writes icon-192.png and icon-512.png (the icon as it is) and maskable-512.png: the icon shrunk
into the safe circle that a launcher's mask keeps, on its own sky and ground run out to the
edges, so any mask shape cuts only scenery.
"""
import pathlib
import re
import subprocess
import sys

# Sky, ground and the ground's darker band, as the icon draws them (its 64-unit square); the
# band is drawn again over the icon below the barn, to hide the icon's rounded corners.
SKY, GROUND, BAND = "#8FD0EE", "#7CC46A", "#5FA852"
GROUND_TOP, BAND_TOP, BARN_BOTTOM = 46, 50, 52
# Launchers keep at least the centred circle of 80% of the side: the icon's square fits in it.
MARGIN = 11


def maskable(icon_svg):
    inner = re.sub(r"^\s*<\?xml[^>]*>\s*", "", icon_svg)
    root = re.search(r"<svg\b[^>]*>", inner).group(0)
    placed = re.sub(r'\s(width|height|x|y)="[^"]*"', "", root)
    placed = placed.replace("<svg", '<svg x="0" y="0" width="64" height="64"', 1)
    inner = inner.replace(root, placed, 1)
    lo, side = -MARGIN, 64 + 2 * MARGIN
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="{lo} {lo} {side} {side}">
<rect x="{lo}" y="{lo}" width="{side}" height="{side}" fill="{SKY}"/>
<rect x="{lo}" y="{GROUND_TOP}" width="{side}" height="{side}" fill="{GROUND}"/>
<rect x="{lo}" y="{BAND_TOP}" width="{side}" height="{side}" fill="{BAND}"/>
{inner}
<rect x="{lo}" y="{BARN_BOTTOM}" width="{side}" height="{side}" fill="{BAND}"/>
</svg>
"""


def render(svg_text, size, out):
    subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size),
                    "--output", str(out)], input=svg_text.encode(), check=True)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make-icons.py APP_ICON.svg OUT_DIR")
    icon = pathlib.Path(sys.argv[1]).read_text()
    out = pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    render(icon, 192, out / "icon-192.png")
    render(icon, 512, out / "icon-512.png")
    render(maskable(icon), 512, out / "maskable-512.png")


if __name__ == "__main__":
    main()
