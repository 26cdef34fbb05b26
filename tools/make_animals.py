#!/usr/bin/env python3
"""Draws the nine animals and every ordered hybrid as SVG into assets/Atlas/UI/.

A developer tool: the SVG files are committed, so builds never run it. Standard library only.
An animal is a body (its pose, legs, tail and the parts that belong to them) and a head (face,
ears, markings and colours). animal/animal<N>.svg is animal N whole; Fusion/animal<A>_<B>.svg
puts the head, markings and colours of A on the body of B, so a pair and its reverse differ.
Every picture follows the art direction in assets/ui/README.md: flat warm fills, one dark
outline, a darker shade under each body and a 30 % white highlight. The pictures are drawn at
half size (128 units); the sprite store rasterizes them at twice that.

    python3 tools/make_animals.py
"""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Atlas", "UI")
SIZE = 128
INK = "#4A2E14"
LINE = 3.5
EYE = "#2B1A0E"
BLUSH = "#FF8F8F"
GROUND = 120  # where the feet stand


class Palette:
    """The colours a head gives its creature."""

    def __init__(self, main, shade, light, limb=None, mark=None):
        self.main, self.shade, self.light = main, shade, light
        self.limb = limb or main
        self.mark = mark


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def outlined(tag, fill, **attrs):
    text = " ".join(f'{k.replace("_", "-")}="{f(v) if isinstance(v, float) else v}"'
                    for k, v in attrs.items())
    return (f'<{tag} {text} fill="{fill}" stroke="{INK}" stroke-width="{LINE}" '
            f'stroke-linejoin="round"/>')


def flat(tag, fill, **attrs):
    text = " ".join(f'{k.replace("_", "-")}="{f(v) if isinstance(v, float) else v}"'
                    for k, v in attrs.items())
    return f'<{tag} {text} fill="{fill}"/>'


def shaded_ellipse(cx, cy, rx, ry, pal, light_belly=True):
    """A body part: outlined in the shade colour, the main colour lifted off its bottom."""
    parts = [outlined("ellipse", pal.shade, cx=cx, cy=cy, rx=rx, ry=ry),
             flat("ellipse", pal.main, cx=cx, cy=cy - ry * 0.12, rx=rx - LINE / 2,
                  ry=ry * 0.86)]
    if light_belly:
        parts.append(flat("ellipse", pal.light, cx=cx - rx * 0.12, cy=cy + ry * 0.3,
                          rx=rx * 0.55, ry=ry * 0.42))
    parts.append(highlight(cx - rx * 0.35, cy - ry * 0.5, rx * 0.32, ry * 0.16))
    return parts


def highlight(cx, cy, rx, ry):
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#FFFFFF" '
            f'fill-opacity="0.3" transform="rotate(-25 {f(cx)} {f(cy)})"/>')


def leg(x, top, width, pal, foot=None, bottom=GROUND):
    """A straight leg from `top` to the ground, with a hoof or paw of `foot` colour."""
    parts = [outlined("rect", pal.limb, x=x - width / 2, y=top, width=width, height=bottom - top,
                      rx=width / 2)]
    if foot:
        parts.append(outlined("rect", foot, x=x - width / 2, y=bottom - 7, width=width,
                              height=7, rx=3))
    return parts


def bird_foot(x, colour):
    return [f'<path d="M{x} {GROUND - 14} V{GROUND - 2} M{x} {GROUND - 2} L{x - 7} {GROUND} '
            f'M{x} {GROUND - 2} L{x + 1} {GROUND + 1} M{x} {GROUND - 2} L{x + 7} {GROUND}" '
            f'fill="none" stroke="{colour}" stroke-width="4" stroke-linecap="round"/>']


def ellipse_top(cx, cy, rx, ry, x):
    """The y of the ellipse's upper edge above x."""
    t = max(0.0, 1 - ((x - cx) / rx) ** 2)
    return cy - ry * math.sqrt(t)


def markings(kind, torso, pal):
    """The head's pattern laid on the body's torso ellipse (cx, cy, rx, ry)."""
    cx, cy, rx, ry = torso
    if kind == "stripes":
        out = []
        for i in range(-2, 3):
            x = cx + i * rx * 0.32
            top = ellipse_top(cx, cy, rx, ry, x) + 1.5
            out.append(f'<path d="M{f(x - 3)} {f(top)} Q{f(x + 3)} {f(top + ry * 0.35)} '
                       f'{f(x - 1)} {f(top + ry * 0.7)}" fill="none" stroke="{pal.mark}" '
                       f'stroke-width="4.5" stroke-linecap="round"/>')
        return out
    if kind == "saddle":  # a dark band over the shoulders
        x = cx - rx * 0.15
        top = ellipse_top(cx, cy, rx, ry, x)
        return [f'<path d="M{f(x - rx * 0.35)} {f(top + 4)} Q{f(x)} {f(top - 2)} '
                f'{f(x + rx * 0.35)} {f(top + 4)} L{f(x + rx * 0.25)} {f(cy + ry * 0.15)} '
                f'Q{f(x)} {f(cy + ry * 0.3)} {f(x - rx * 0.25)} {f(cy + ry * 0.15)} Z" '
                f'fill="{pal.mark}"/>']
    if kind == "eyespots":
        out = []
        for dx, dy in ((-0.35, -0.1), (0.1, -0.35), (0.4, 0.05)):
            x, y = cx + dx * rx, cy + dy * ry
            out += [flat("ellipse", "#F2C94C", cx=x, cy=y, rx=5.5, ry=6.5),
                    flat("ellipse", "#1F4F9E", cx=x, cy=y + 0.5, rx=3, ry=3.8)]
        return out
    if kind == "curls":
        out = []
        for dx, dy in ((-0.45, -0.2), (-0.05, -0.45), (0.35, -0.25), (0.1, 0.1), (-0.3, 0.25)):
            out.append(f'<circle cx="{f(cx + dx * rx)}" cy="{f(cy + dy * ry)}" r="5" '
                       f'fill="none" stroke="{pal.light}" stroke-width="2.5"/>')
        return out
    if kind == "spots":
        return [flat("ellipse", pal.mark, cx=cx + dx * rx, cy=cy + dy * ry, rx=6, ry=4.5)
                for dx, dy in ((-0.3, -0.35), (0.35, -0.2), (0.05, 0.05))]
    if kind == "wingbar":
        return [f'<path d="M{f(cx - rx * 0.1)} {f(cy - ry * 0.1)} Q{f(cx + rx * 0.35)} '
                f'{f(cy - ry * 0.2)} {f(cx + rx * 0.55)} {f(cy + ry * 0.05)}" fill="none" '
                f'stroke="{pal.mark}" stroke-width="5" stroke-linecap="round"/>']
    return []


# Bodies: each returns (parts behind the head, neck anchor (x, y), head scale). The head is
# drawn last so it sits on the body. Parts named for the body parent keep its own colours.

def body_chick(pal, mark):
    torso = (70, 88, 34, 30)
    parts = bird_foot(60, "#F28A1A") + bird_foot(80, "#F28A1A")
    parts.append(outlined("path", pal.shade, d="M100 80 L114 70 L110 84 L118 86 L102 96 Z"))
    parts += shaded_ellipse(*torso, pal)
    parts += markings(mark, torso, pal)
    parts.append(outlined("path", pal.shade, d="M72 86 Q90 78 96 92 Q86 104 72 96 Z"))
    return parts, (56, 52), 1.0


def body_duck(pal, mark):
    torso = (70, 90, 40, 23)
    parts = [outlined("path", "#F28A1A", d=f"M50 108 L44 {GROUND} L62 {GROUND} L58 106 Z"),
             outlined("path", "#F28A1A", d=f"M80 108 L74 {GROUND} L92 {GROUND} L88 106 Z")]
    parts.append(outlined("path", pal.shade, d="M98 80 Q114 66 120 70 Q116 88 104 96 Z"))
    parts.append(outlined("rect", pal.main, x=36, y=56, width=18, height=34, rx=9))
    parts += shaded_ellipse(*torso, pal)
    parts += markings(mark, torso, pal)
    parts.append(outlined("path", pal.shade, d="M66 86 Q92 74 106 90 Q90 102 68 96 Z"))
    return parts, (44, 48), 0.92


def body_rabbit(pal, mark):
    torso = (72, 90, 30, 28)
    parts = [outlined("circle", "#FFFFFF", cx=102, cy=98, r=9)]
    parts += shaded_ellipse(*torso, pal)
    parts += markings(mark, torso, pal)
    parts += [outlined("ellipse", pal.limb, cx=84, cy=GROUND - 6, rx=20, ry=8),
              flat("ellipse", pal.light, cx=80, cy=GROUND - 6, rx=8, ry=4),
              outlined("ellipse", pal.limb, cx=52, cy=GROUND - 6, rx=9, ry=7)]
    return parts, (56, 54), 0.98


def body_pig(pal, mark):
    torso = (72, 84, 40, 26)
    parts = [f'<path d="M110 78 q10 -6 8 -14 q-2 -6 -7 -2 q-4 5 3 8" fill="none" '
             f'stroke="{INK}" stroke-width="7" stroke-linecap="round"/>',
             f'<path d="M110 78 q10 -6 8 -14 q-2 -6 -7 -2 q-4 5 3 8" fill="none" '
             f'stroke="{pal.main}" stroke-width="3.5" stroke-linecap="round"/>']
    for x in (56, 96):
        parts += leg(x + 6, 94, 13, Palette(pal.shade, pal.shade, pal.shade,
                                            limb=_darker(pal.limb)), "#B5677A")
    parts += shaded_ellipse(*torso, pal)
    parts += markings(mark, torso, pal)
    for x in (50, 90):
        parts += leg(x, 96, 14, pal, "#B5677A")
    return parts, (40, 72), 1.0


def body_goat(pal, mark):
    torso = (76, 80, 34, 20)
    parts = [outlined("path", pal.main, d="M104 72 L114 60 L112 76 Z")]
    for x in (64, 102):
        parts += leg(x, 86, 9, Palette(pal.shade, pal.shade, pal.shade,
                                       limb=_darker(pal.limb)), "#5A3A22")
    parts.append(outlined("path", pal.main, d="M38 46 L58 68 L50 82 L30 58 Z"))
    parts += shaded_ellipse(*torso, pal)
    parts += markings(mark, torso, pal)
    for x in (56, 94):
        parts += leg(x, 88, 10, pal, "#5A3A22")
    return parts, (36, 44), 0.9


def body_peacock(pal, mark):
    # The fan is this body's own: green feathers with gold and blue eyes.
    fan = []
    for i in range(9):
        a = math.radians(-170 + i * 20)
        x, y = 66 + 40 * math.cos(a), 84 + 40 * math.sin(a)
        fan.append(outlined("ellipse", "#2EA36B", cx=x, cy=y, rx=11, ry=15,
                            transform=f"rotate({f(math.degrees(a) + 90)} {f(x)} {f(y)})"))
    for i in range(9):
        a = math.radians(-170 + i * 20)
        x, y = 66 + 40 * math.cos(a), 84 + 40 * math.sin(a)
        fan += [flat("circle", "#F2C94C", cx=x, cy=y, r=6), flat("circle", "#1F4F9E", cx=x,
                                                                 cy=y, r=3.4)]
    torso = (70, 92, 22, 20)
    parts = fan + bird_foot(64, "#8C8C8C") + bird_foot(78, "#8C8C8C")
    parts.append(outlined("rect", pal.main, x=58, y=54, width=14, height=34, rx=7))
    parts += shaded_ellipse(*torso, pal)
    parts += markings(mark, torso, pal)
    return parts, (64, 50), 0.82


def body_alpaca(pal, mark):
    torso = (78, 84, 30, 22)
    parts = []
    for x in (68, 100):
        parts += leg(x, 90, 9, Palette(pal.shade, pal.shade, pal.shade,
                                       limb=_darker(pal.limb)), "#6E4A2E")
    parts.append(outlined("rect", pal.main, x=44, y=30, width=20, height=62, rx=10))
    # Fluff: a ring of puffs round the torso.
    for i in range(10):
        a = math.radians(i * 36)
        parts.append(outlined("circle", pal.shade, cx=78 + 28 * math.cos(a),
                              cy=84 + 20 * math.sin(a), r=9))
    parts += shaded_ellipse(*torso, pal, light_belly=False)
    parts += markings(mark, torso, pal)
    for x in (60, 92):
        parts += leg(x, 92, 9, pal, "#6E4A2E")
    return parts, (52, 36), 0.74


def body_panda(pal, mark):
    torso = (66, 88, 34, 30)
    parts = [outlined("ellipse", pal.limb, cx=42, cy=GROUND - 8, rx=14, ry=10),
             outlined("ellipse", pal.limb, cx=90, cy=GROUND - 8, rx=14, ry=10)]
    parts += shaded_ellipse(*torso, pal)
    parts += markings(mark, torso, pal)
    parts += [flat("ellipse", pal.light, cx=42, cy=GROUND - 8, rx=6, ry=5),
              flat("ellipse", pal.light, cx=90, cy=GROUND - 8, rx=6, ry=5),
              outlined("ellipse", pal.limb, cx=40, cy=84, rx=10, ry=16,
                       transform="rotate(25 40 84)"),
              outlined("ellipse", pal.limb, cx=92, cy=84, rx=10, ry=16,
                       transform="rotate(-25 92 84)")]
    return parts, (66, 46), 1.0


def body_tiger(pal, mark):
    torso = (74, 80, 38, 21)
    tail = "M108 80 Q126 76 120 54 Q118 46 112 50"
    parts = [f'<path d="{tail}" fill="none" stroke="{INK}" stroke-width="11" '
             f'stroke-linecap="round"/>',
             f'<path d="{tail}" fill="none" stroke="{pal.main}" stroke-width="5" '
             f'stroke-linecap="round"/>',
             f'<path d="M118 66 h6 M121 58 h6" stroke="#2B2B2B" stroke-width="3"/>']
    for x in (62, 104):
        parts += leg(x, 86, 12, Palette(pal.shade, pal.shade, pal.shade,
                                        limb=_darker(pal.limb)), "#FFF4E6")
    parts += shaded_ellipse(*torso, pal)
    parts += markings(mark, torso, pal)
    for x in (52, 94):
        parts += leg(x, 88, 13, pal, "#FFF4E6")
    return parts, (40, 60), 0.98


def _darker(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * 0.8), int(g * 0.8), int(b * 0.8))


# Heads: drawn round (0, 0), about 26 units in radius, looking out of the picture.

def eyes(dx, y, size=4.2):
    out = []
    for x in (-dx, dx):
        out += [flat("ellipse", EYE, cx=x, cy=y, rx=size * 0.8, ry=size),
                flat("circle", "#FFFFFF", cx=x + 1.2, cy=y - 1.5, r=size * 0.35)]
    return out


def cheeks(dx, y):
    return [flat("ellipse", BLUSH, cx=x, cy=y, rx=4.5, ry=2.8, fill_opacity="0.6")
            for x in (-dx, dx)]


def round_head(pal, r=24, ry=None):
    ry = ry or r
    return [outlined("ellipse", pal.shade, cx=0, cy=0, rx=r, ry=ry),
            flat("ellipse", pal.main, cx=0, cy=-ry * 0.08, rx=r - LINE / 2, ry=ry * 0.9),
            highlight(-r * 0.4, -ry * 0.5, r * 0.3, ry * 0.15)]


def head_chick(pal):
    tuft = outlined("path", pal.main, d="M-4 -22 Q-8 -34 -2 -34 Q0 -28 2 -36 Q8 -34 4 -22 Z")
    return [tuft] + round_head(pal, 24) + eyes(9, -3) + cheeks(15, 7) + [
        outlined("path", "#FF8A1F", d="M-6 4 L0 -1 L6 4 L0 11 Z")]


def head_duck(pal):
    return [outlined("path", pal.main, d="M-3 -21 Q-4 -32 4 -30 Q2 -26 3 -21 Z")] + \
        round_head(pal, 23) + eyes(9, -6) + cheeks(16, 4) + [
        outlined("path", "#FF9A1F", d="M-13 4 Q-14 -2 0 -1 Q14 -2 13 4 Q12 12 0 11 Q-12 12 -13 4 Z"),
        f'<path d="M-7 5 H7" stroke="#D06A00" stroke-width="2" stroke-linecap="round"/>']


def head_rabbit(pal):
    ears = []
    for side in (-1, 1):
        x = side * 10
        ears += [outlined("ellipse", pal.main, cx=x, cy=-29, rx=7.5, ry=17,
                          transform=f"rotate({side * 10} {x} -29)"),
                 flat("ellipse", "#F4A0B0", cx=x, cy=-29, rx=3.5, ry=12.5,
                      transform=f"rotate({side * 10} {x} -29)")]
    return ears + round_head(pal, 23, 21) + eyes(9, -3) + cheeks(15, 7) + [
        flat("ellipse", pal.light, cx=0, cy=9, rx=10, ry=7),
        flat("ellipse", "#E8708A", cx=0, cy=5, rx=3.5, ry=2.5),
        f'<path d="M0 7 V11 M0 11 Q-3 14 -5 12 M0 11 Q3 14 5 12" fill="none" stroke="{INK}" '
        f'stroke-width="1.8" stroke-linecap="round"/>']


def head_pig(pal):
    ears = [outlined("path", pal.shade, d="M-22 -10 L-20 -30 L-6 -20 Z"),
            outlined("path", pal.shade, d="M22 -10 L20 -30 L6 -20 Z")]
    return ears + round_head(pal, 25, 22) + eyes(10, -6) + cheeks(18, 6) + [
        outlined("ellipse", "#F48CA4", cx=0, cy=7, rx=10, ry=7.5),
        flat("ellipse", "#B5566E", cx=-3.5, cy=7, rx=2, ry=3),
        flat("ellipse", "#B5566E", cx=3.5, cy=7, rx=2, ry=3)]


def head_goat(pal):
    horns = [f'<path d="M-8 -16 Q-14 -34 -26 -30" fill="none" stroke="{INK}" stroke-width="9" '
             f'stroke-linecap="round"/>',
             f'<path d="M-8 -16 Q-14 -34 -26 -30" fill="none" stroke="#D8C7A6" stroke-width="4.5" '
             f'stroke-linecap="round"/>',
             f'<path d="M8 -16 Q14 -34 26 -30" fill="none" stroke="{INK}" stroke-width="9" '
             f'stroke-linecap="round"/>',
             f'<path d="M8 -16 Q14 -34 26 -30" fill="none" stroke="#D8C7A6" stroke-width="4.5" '
             f'stroke-linecap="round"/>']
    ears = [outlined("ellipse", pal.shade, cx=-24, cy=-6, rx=11, ry=5,
                     transform="rotate(20 -24 -6)"),
            outlined("ellipse", pal.shade, cx=24, cy=-6, rx=11, ry=5,
                     transform="rotate(-20 24 -6)")]
    beard = outlined("path", pal.light, d="M-5 18 L0 32 L5 18 Z")
    return horns + ears + [beard] + round_head(pal, 20, 24) + eyes(8, -6) + [
        flat("ellipse", pal.light, cx=0, cy=10, rx=11, ry=9),
        flat("ellipse", EYE, cx=-3.5, cy=9, rx=1.8, ry=1.3),
        flat("ellipse", EYE, cx=3.5, cy=9, rx=1.8, ry=1.3)]


def head_peacock(pal):
    crest = []
    for x, top in ((-8, -40), (0, -44), (8, -40)):
        crest += [f'<path d="M0 -20 L{x} {top + 4}" stroke="{INK}" stroke-width="2.5"/>',
                  outlined("circle", "#2EA36B", cx=x, cy=top, r=4.5)]
    return crest + round_head(pal, 22) + eyes(8, -4) + [
        flat("ellipse", "#FFFFFF", cx=-10, cy=-6, rx=5, ry=3, fill_opacity="0.7"),
        flat("ellipse", "#FFFFFF", cx=10, cy=-6, rx=5, ry=3, fill_opacity="0.7")] + \
        eyes(8, -4, 3.6) + [outlined("path", "#E0B040", d="M-5 5 L0 0 L5 5 L0 13 Z")]


def head_alpaca(pal):
    ears = [outlined("ellipse", pal.main, cx=-13, cy=-26, rx=5, ry=11,
                     transform="rotate(-15 -13 -26)"),
            outlined("ellipse", pal.main, cx=13, cy=-26, rx=5, ry=11,
                     transform="rotate(15 13 -26)")]
    fluff = [outlined("circle", pal.light, cx=x, cy=y, r=8)
             for x, y in ((-10, -20), (0, -24), (10, -20))]
    return ears + round_head(pal, 19, 25) + fluff + eyes(8, -4) + cheeks(13, 6) + [
        flat("ellipse", pal.light, cx=0, cy=12, rx=10, ry=9),
        f'<path d="M-3 10 Q0 13 3 10 M0 12 V15" fill="none" stroke="{INK}" stroke-width="2" '
        f'stroke-linecap="round"/>']


def head_panda(pal):
    ears = [outlined("circle", pal.mark, cx=-18, cy=-18, r=9),
            outlined("circle", pal.mark, cx=18, cy=-18, r=9)]
    patches = [flat("ellipse", pal.mark, cx=-9, cy=-2, rx=7, ry=9, transform="rotate(30 -9 -2)"),
               flat("ellipse", pal.mark, cx=9, cy=-2, rx=7, ry=9, transform="rotate(-30 9 -2)")]
    eyes_white = []
    for x in (-8, 8):
        eyes_white += [flat("circle", "#FFFFFF", cx=x, cy=-3, r=3.2),
                       flat("circle", EYE, cx=x, cy=-2.6, r=2)]
    return ears + round_head(pal, 25, 23) + patches + eyes_white + cheeks(17, 9) + [
        flat("ellipse", pal.mark, cx=0, cy=8, rx=4, ry=3),
        f'<path d="M0 10 Q-3 14 -6 12 M0 10 Q3 14 6 12" fill="none" stroke="{INK}" '
        f'stroke-width="1.8" stroke-linecap="round"/>']


def head_tiger(pal):
    ears = [outlined("circle", pal.main, cx=-18, cy=-18, r=8),
            flat("circle", pal.light, cx=-18, cy=-18, r=3.5),
            outlined("circle", pal.main, cx=18, cy=-18, r=8),
            flat("circle", pal.light, cx=18, cy=-18, r=3.5)]
    stripes = f'<path d="M0 -22 V-14 M-7 -21 L-5 -14 M7 -21 L5 -14 M-24 -2 H-16 M-24 5 H-17 ' \
              f'M24 -2 H16 M24 5 H17" stroke="{pal.mark}" stroke-width="3" ' \
              f'stroke-linecap="round"/>'
    return ears + round_head(pal, 25, 22) + [stripes] + [
        flat("ellipse", pal.light, cx=-6, cy=9, rx=8, ry=7),
        flat("ellipse", pal.light, cx=6, cy=9, rx=8, ry=7)] + eyes(10, -5) + [
        outlined("path", "#E8708A", d="M-4 3 H4 L0 7 Z"),
        f'<path d="M0 7 V10" stroke="{INK}" stroke-width="1.8"/>']


ANIMALS = {
    1: (body_chick, head_chick, Palette("#FFD23F", "#E8A317", "#FFF1A8"), ""),
    2: (body_duck, head_duck, Palette("#FAF7F0", "#D9D0BE", "#FFFFFF", mark="#5FA8D8"),
        "wingbar"),
    3: (body_rabbit, head_rabbit, Palette("#C2C5D0", "#9599A8", "#F4F4F8"), ""),
    4: (body_pig, head_pig, Palette("#F9B3C2", "#E0849A", "#FDD5DD", mark="#E0849A"), "spots"),
    5: (body_goat, head_goat, Palette("#B98455", "#8C5E37", "#EEDCBF", mark="#6E4A2E"), ""),
    6: (body_peacock, head_peacock, Palette("#2F76C9", "#1F4F9E", "#7FC2F0"), ""),
    7: (body_alpaca, head_alpaca, Palette("#F1DDB8", "#D2B58A", "#FFF6E6"), "curls"),
    8: (body_panda, head_panda, Palette("#FFFFFF", "#D8D8DE", "#FFFFFF", limb="#2B2B2B",
                                        mark="#2B2B2B"), ""),
    9: (body_tiger, head_tiger, Palette("#F28C28", "#C96512", "#FFF4E6", mark="#2B2B2B"),
        "stripes"),
}


def creature(head_id, body_id):
    _, head, pal, mark = ANIMALS[head_id]
    body = ANIMALS[body_id][0]
    parts, (hx, hy), scale = body(pal, mark)
    parts.append(f'<g transform="translate({hx} {hy}) scale({scale})">')
    parts += ["  " + p for p in head(pal)]
    parts.append("</g>")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n' + "\n".join("  " + p for p in parts) + "\n</svg>\n")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    for a in ANIMALS:
        write(os.path.join(ROOT, "animal", f"animal{a}.svg"), creature(a, a))
        for b in ANIMALS:
            if a != b:
                write(os.path.join(ROOT, "Fusion", f"animal{a}_{b}.svg"), creature(a, b))


if __name__ == "__main__":
    main()
