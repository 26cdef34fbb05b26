#!/usr/bin/env python3
"""Round by round figures of tools/idle_cpu.sh, their medians, and ratios taken within each
round (the machine is shared, so only programs measured side by side compare).
   idle_summary.py TABLE.tsv"""
import csv
import statistics
import sys
from collections import defaultdict

MEASURES = (("total", "CPU of the program and its X server, % of a core"),
            ("cpu", "CPU of the program alone, % of a core"),
            ("wakeups", "wakeups a second"),
            ("rss", "resident memory at the end, MB"))


def main(path):
    with open(path) as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    by_round = defaultdict(dict)
    for r in rows:
        by_round[r["round"]][r["program"]] = r
    rounds = sorted(by_round, key=int)
    programs = list(dict.fromkeys(r["program"] for r in rows))
    for key, title in MEASURES:
        print(f"\n{title}: rounds {' '.join(rounds)}, then the median")
        for p in programs:
            values = [float(by_round[k][p][key]) for k in rounds if p in by_round[k]]
            cells = "".join(f"{v:9.3f}" for v in values)
            print(f"  {p:16}{cells}   | {statistics.median(values):9.3f}")
    games = [p for p in programs if not p.startswith(("godot.", "love.", "floor."))]
    first = games[0].rsplit(".", 1)[0] if games else ""
    print("\nratios per round (then the median), CPU with X server and wakeups: each game build")
    print(f"to the peers on the same save, and each later build to the first ({first})")
    for g in games:
        build, save = g.rsplit(".", 1)
        others = [p for p in programs if p != g and p.endswith("." + save) and
                  (p.startswith(("godot.", "love.", "floor.")) or
                   (build != first and p == f"{first}.{save}"))]
        for o in others:
            for key in ("total", "wakeups"):
                ratios = []
                for k in rounds:
                    if g in by_round[k] and o in by_round[k] and float(by_round[k][o][key]) > 0:
                        ratios.append(float(by_round[k][g][key]) / float(by_round[k][o][key]))
                if ratios:
                    cells = "".join(f"{v:9.3f}" for v in ratios)
                    print(f"  {g:14} / {o:14} {key:8}{cells}   | {statistics.median(ratios):9.3f}")


main(sys.argv[1])
