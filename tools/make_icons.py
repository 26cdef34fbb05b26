#!/usr/bin/env python3
"""Draws the mission, boost and time-warp icons as SVG into assets/Atlas/UI/.

A developer tool: the SVG files are committed, so builds never run it. Standard library only.
Every icon follows the art direction in assets/ui/README.md: a 96-unit square, a round badge
with a 4-unit darker base, at most three flat colours on it and a 30 % white highlight.

    python3 tools/make_icons.py
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Atlas", "UI")
HIGHLIGHT = '<ellipse cx="30" cy="22" rx="14" ry="7" fill="#FFFFFF" fill-opacity="0.3" ' \
            'transform="rotate(-30 30 22)"/>'


def icon(face, base, shapes):
    body = [f'<circle cx="48" cy="50" r="44" fill="{base}"/>',
            f'<circle cx="48" cy="46" r="44" fill="{face}"/>'] + shapes + [HIGHLIGHT]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n'
            + "\n".join("  " + line for line in body) + "\n</svg>\n")


# Mission types: what each counts.
def unlock_animal():  # a new animal: a paw
    ink = "#6B3F1D"
    return icon("#FFD27A", "#C98A2E", [
        f'<ellipse cx="48" cy="60" rx="18" ry="15" fill="{ink}"/>',
        f'<ellipse cx="27" cy="42" rx="7" ry="9" fill="{ink}"/>',
        f'<ellipse cx="40" cy="30" rx="7" ry="9" fill="{ink}"/>',
        f'<ellipse cx="56" cy="30" rx="7" ry="9" fill="{ink}"/>',
        f'<ellipse cx="69" cy="42" rx="7" ry="9" fill="{ink}"/>',
    ])


def reach_floor():  # a floor of one farm: a barn
    return icon("#A8D58C", "#5E9A45", [
        '<path d="M22 44 L48 22 L74 44 V72 H22 Z" fill="#C0392B"/>',
        '<path d="M18 46 L48 20 L78 46" fill="none" stroke="#FFF4DC" stroke-width="6" '
        'stroke-linejoin="round" stroke-linecap="round"/>',
        '<rect x="38" y="50" width="20" height="22" fill="#FFF4DC"/>',
        '<path d="M38 50 L58 72 M58 50 L38 72" stroke="#C0392B" stroke-width="4"/>',
    ])


def reach_floor_any():  # a floor of any farm: stairs going up
    return icon("#8FCBEF", "#3F86B8", [
        '<path d="M20 74 V62 H36 V50 H52 V38 H68 V74 Z" fill="#FFFFFF"/>',
        '<path d="M26 44 L50 20 M50 20 H38 M50 20 V32" fill="none" stroke="#1F5F8B" '
        'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>',
    ])


def play_time():  # time played: a clock
    return icon("#C9B6F2", "#7E62C4", [
        '<circle cx="48" cy="46" r="28" fill="#FFFFFF"/>',
        '<path d="M48 28 V46 L60 54" fill="none" stroke="#4B3386" stroke-width="6" '
        'stroke-linecap="round" stroke-linejoin="round"/>',
    ])


def earn():  # cash earned: a stack of coins
    coin = "#F6B60F"
    edge = "#C07A00"
    shapes = []
    for y in (64, 52, 40):
        shapes += [f'<ellipse cx="48" cy="{y + 4}" rx="24" ry="9" fill="{edge}"/>',
                   f'<ellipse cx="48" cy="{y}" rx="24" ry="9" fill="{coin}"/>']
    return icon("#A8E6B4", "#4E9E62", shapes + [
        '<ellipse cx="48" cy="40" rx="14" ry="4.5" fill="#FFE07A"/>'])


def spend():  # cash spent: a shopping bag
    return icon("#FFC29E", "#D0703A", [
        '<path d="M36 36 V30 A12 12 0 0 1 60 30 V36" fill="none" stroke="#8A3A14" '
        'stroke-width="5" stroke-linecap="round"/>',
        '<path d="M24 36 H72 L68 74 H28 Z" fill="#8A3A14"/>',
        '<circle cx="48" cy="55" r="9" fill="#F6B60F"/>',
    ])


def boost(face, base):  # an income boost: a lightning bolt, its tier told by colour
    return icon(face, base, [
        '<path d="M54 14 L26 52 H46 L40 80 L70 38 H50 Z" fill="#FFF3B0" stroke="#FFFFFF" '
        'stroke-width="4" stroke-linejoin="round"/>',
    ])


def time_warp():  # cash of hours at once: an hourglass with a forward arrow
    return icon("#6FB6E8", "#2E6F9E", [
        '<path d="M30 18 H66 V24 L52 46 L66 68 V74 H30 V68 L44 46 L30 24 Z" fill="#FFFFFF"/>',
        '<path d="M38 26 H58 L48 42 Z" fill="#F6B60F"/>',
        '<path d="M36 68 L48 56 L60 68 Z" fill="#F6B60F"/>',
        '<path d="M66 50 L82 60 L66 70 Z" fill="#1F4F73"/>',
    ])


# Tiers from the gentlest to the strongest boost of the boost table.
BOOST_TIERS = [("x2", "#7ED68F", "#3E9150"), ("x4", "#5CCFC0", "#2A8C80"),
               ("x5", "#62B0F0", "#2C6FB0"), ("x10", "#8C8CF0", "#4D4DB8"),
               ("x20", "#C07BEF", "#7E3DB3"), ("x50", "#F07BB8", "#B33D7C"),
               ("x100", "#F58A5C", "#B84E22"), ("x500", "#EF5B5B", "#A82A2A"),
               ("x1000", "#F2C230", "#A87C00")]


def main():
    pictures = {
        "mission_unlock": unlock_animal(), "mission_floor": reach_floor(),
        "mission_floorany": reach_floor_any(), "mission_time": play_time(),
        "mission_earn": earn(), "mission_spend": spend(), "timewarp": time_warp(),
    }
    for tier, face, base in BOOST_TIERS:
        pictures["boost_" + tier] = boost(face, base)
    for name, text in pictures.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
