#!/usr/bin/env python3
"""Draws the prize wheel's pictures as SVG into assets/Atlas/UI/.

A developer tool: the SVG files are committed, so builds never run it. Standard library only.

    python3 tools/make_wheel_art.py

wheel_face    the turning disc: eight slices with light borders, slice i centred on i * 45
              degrees clockwise from the top (the order the spin table lays its rows out)
wheel_rim     the standing ring around it, with its lights; wheel_rim_alt lights the others
              (the two take turns while the wheel turns)
wheel_hub     the cap over the centre
wheel_pointer the arrow at the top that reads the result
rays          the light rays behind a revealed animal
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Atlas", "UI")

# Light slice colours, so that the dark amounts on them read at 4.5:1 and more.
SLICE_COLOURS = ["#FFE07A", "#A8DCF5", "#FFC29E", "#BDE89A",
                 "#FFE07A", "#D9C4F5", "#FFC29E", "#A8E8D8"]
BORDER = "#FFF8E6"
SIZE = 512
CENTRE = SIZE / 2


def point(radius, degrees_clockwise_from_top):
    a = math.radians(degrees_clockwise_from_top)
    return CENTRE + radius * math.sin(a), CENTRE - radius * math.cos(a)


def wedge(radius, start, end):
    x0, y0 = point(radius, start)
    x1, y1 = point(radius, end)
    return (f"M{CENTRE:.1f} {CENTRE:.1f} L{x0:.2f} {y0:.2f} "
            f"A{radius} {radius} 0 0 1 {x1:.2f} {y1:.2f} Z")


def svg(size, body, extra=""):
    return (f'<svg{extra} xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n' + "\n".join("  " + line for line in body) +
            "\n</svg>\n")


def face():
    radius = CENTRE - 2
    count = len(SLICE_COLOURS)
    step = 360 / count
    body = [f'<circle cx="{CENTRE}" cy="{CENTRE}" r="{radius}" fill="{BORDER}"/>']
    for i, colour in enumerate(SLICE_COLOURS):
        body.append(f'<path d="{wedge(radius, i * step - step / 2, i * step + step / 2)}" '
                    f'fill="{colour}"/>')
    # A darker band inside the rim and a lighter one nearer the centre give the disc depth.
    body.append(ring(CENTRE, CENTRE, radius, radius - 18, "#000000").replace(
        "/>", ' fill-opacity="0.08"/>'))
    body.append(ring(CENTRE, CENTRE, 96, 60, "#FFFFFF").replace("/>", ' fill-opacity="0.3"/>'))
    for i in range(count):
        x, y = point(radius, i * step - step / 2)
        body.append(f'<line x1="{CENTRE}" y1="{CENTRE}" x2="{x:.2f}" y2="{y:.2f}" '
                    f'stroke="{BORDER}" stroke-width="6" stroke-linecap="round"/>')
    return svg(SIZE, body)


def ring(cx, cy, outer, inner, fill):
    """A filled annulus (the middle left open, so the face shows through)."""
    def circle(r):
        return f"M{cx - r} {cy} a{r} {r} 0 1 0 {2 * r} 0 a{r} {r} 0 1 0 {-2 * r} 0 Z"
    return f'<path fill-rule="evenodd" fill="{fill}" d="{circle(outer)} {circle(inner)}"/>'


def rim(lit_parity=0):
    # Drawn at 820 units around the 720-unit face: the ring covers the face's outer edge.
    size = 820
    c = size / 2
    body = [
        ring(c, c + 8, c - 4, c - 56, "#7A2E1F"),
        ring(c, c, c - 4, c - 56, "#C0392B"),
        ring(c, c, c - 4, c - 10, "#E35A46"),
        ring(c, c, c - 50, c - 56, "#8E2A1E"),
    ]
    lights = 16
    for i in range(lights):
        x, y = c + (c - 30) * math.sin(math.radians(i * 360 / lights + 360 / lights / 2)), \
            c - (c - 30) * math.cos(math.radians(i * 360 / lights + 360 / lights / 2))
        lit = i % 2 == lit_parity
        if lit:
            body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="20" fill="#FFE066" '
                        f'fill-opacity="0.45"/>')
        body.append(f'<circle cx="{x:.1f}" cy="{y + 3:.1f}" r="14" fill="#7A2E1F"/>')
        body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="14" '
                    f'fill="{"#FFF7C2" if lit else "#D9822B"}"/>')
        if lit:
            body.append(f'<circle cx="{x - 4:.1f}" cy="{y - 4:.1f}" r="5" fill="#FFFFFF"/>')
    return svg(size, body)


def hub():
    size = 160
    c = size / 2
    body = [
        f'<circle cx="{c}" cy="{c + 6}" r="{c - 8}" fill="#8E2A1E"/>',
        f'<circle cx="{c}" cy="{c}" r="{c - 8}" fill="#C0392B"/>',
        f'<circle cx="{c}" cy="{c}" r="{c - 26}" fill="#F6B60F"/>',
        f'<path d="M{c} {c - 34} L{c + 10} {c - 10} L{c + 34} {c} L{c + 10} {c + 10} '
        f'L{c} {c + 34} L{c - 10} {c + 10} L{c - 34} {c} L{c - 10} {c - 10} Z" fill="#FFF3B0"/>',
        f'<ellipse cx="{c - 22}" cy="{c - 36}" rx="18" ry="8" fill="#FFFFFF" fill-opacity="0.3" '
        f'transform="rotate(-30 {c - 22} {c - 36})"/>',
    ]
    return svg(size, body)


def pointer():
    w, h = 96, 128
    body = [
        f'<path d="M14 40 A34 34 0 0 1 82 40 L48 124 Z" fill="#8E2A1E" transform="translate(0 4)"/>',
        f'<path d="M14 40 A34 34 0 0 1 82 40 L48 124 Z" fill="#E74C3C"/>',
        f'<path d="M48 124 L82 40 A34 34 0 0 0 62 10 Z" fill="#C0392B"/>',
        f'<circle cx="48" cy="38" r="14" fill="#FFF3B0"/>',
        f'<ellipse cx="32" cy="22" rx="10" ry="5" fill="#FFFFFF" fill-opacity="0.3" '
        f'transform="rotate(-35 32 22)"/>',
    ]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n' + "\n".join("  " + line for line in body) + "\n</svg>\n")


def rays():
    count = 12
    step = 360 / count
    radius = CENTRE
    body = [f'<defs><radialGradient id="fade"><stop offset="0.25" stop-color="#FFFFFF" '
            f'stop-opacity="1"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>'
            f'</radialGradient></defs>']
    for i in range(count):
        body.append(f'<path d="{wedge(radius, i * step - step / 4, i * step + step / 4)}" '
                    f'fill="url(#fade)"/>')
    body.append(f'<circle cx="{CENTRE}" cy="{CENTRE}" r="{radius * 0.45}" fill="url(#fade)"/>')
    return svg(SIZE, body)


def main():
    for name, text in [("wheel_face", face()), ("wheel_rim", rim()), ("wheel_rim_alt", rim(1)),
                       ("wheel_hub", hub()),
                       ("wheel_pointer", pointer()), ("rays", rays())]:
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
