#!/usr/bin/env python3
"""Draws pacing.png from the simulator's pacing.csv files: income per second (log scale),
floors open and prestige ranks over time (log scale, so that the first hours show), one line
per strategy.

Usage: python3 tools/plot_pacing.py [--out PNG] RUN_DIR_OR_CSV [...]
The picture goes to the first run's folder unless --out names another file. Needs
python3-matplotlib (Debian).
"""
import argparse
import csv
import os
import sys

sys.dont_write_bytecode = True  # keep tools/ free of a cache folder


def read_run(path):
    """(strategy, hours, income, floors, prestige) of the sample rows of one pacing.csv."""
    if os.path.isdir(path):
        path = os.path.join(path, "pacing.csv")
    hours, income, floors, prestige, strategy = [], [], [], [], None
    with open(path, newline="", encoding="utf-8") as handle:
        for row in csv.DictReader(handle):
            if row["purchase"]:
                continue
            strategy = row["strategy"]
            # the first sample is at the start, which a log axis cannot show
            hours.append(max(float(row["time_s"]), 30.0) / 3600.0)
            income.append(max(float(row["income_per_s"]), 1e-3))
            floors.append(int(row["floors_open"]))
            prestige.append(int(row["prestige"]))
    if strategy is None:
        raise SystemExit(f"plot_pacing: no samples in {path}")
    return strategy, hours, income, floors, prestige


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("runs", nargs="+", help="a simulator --out folder or its pacing.csv")
    parser.add_argument("--out", help="the PNG to write")
    args = parser.parse_args()

    import matplotlib

    matplotlib.use("Agg")  # no display needed
    import matplotlib.pyplot as plt

    runs = [read_run(path) for path in args.runs]
    figure, (top, middle, bottom) = plt.subplots(3, 1, sharex=True, figsize=(9, 9))
    for strategy, hours, income, floors, prestige in runs:
        top.plot(hours, income, label=strategy)
        middle.step(hours, floors, where="post", label=strategy)
        bottom.step(hours, prestige, where="post", label=strategy)
    top.set_xscale("log")
    top.set_yscale("log")
    top.set_ylabel("income per second")
    top.grid(True, which="major", alpha=0.4)
    top.legend()
    middle.set_ylabel("floors open")
    middle.set_yticks(range(0, 11))
    middle.grid(True, alpha=0.4)
    bottom.set_ylabel("prestige ranks")
    bottom.set_xlabel("hours since the first start (log scale)")
    bottom.grid(True, alpha=0.4)
    figure.suptitle("Barnstack pacing, simulated on the game")
    figure.tight_layout()

    first = args.runs[0]
    out = args.out or os.path.join(first if os.path.isdir(first) else os.path.dirname(first),
                                   "pacing.png")
    figure.savefig(out, dpi=100)
    print(out)


if __name__ == "__main__":
    main()
