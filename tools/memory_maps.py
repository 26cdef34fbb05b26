#!/usr/bin/env python3
"""What a process keeps resident, by kind of mapping, from /proc/PID/smaps: the malloc heap,
other anonymous memory (large allocations are mappings of their own), shared memory (the X
window's image), the program, shared libraries (the largest named) and other files.
   memory_maps.py [-n LIBRARIES] NAME=SMAPS_FILE..."""
import re
import sys
from collections import Counter

HEADER = re.compile(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$")


def kind(name, program):
    if name == "[heap]":
        return "heap"
    if name == "" or name.startswith("[anon"):
        return "other anonymous"
    if name.startswith("[") or name.startswith("/memfd:"):
        return "other kernel or memfd"
    if name.startswith("/SYSV") or name.startswith("/dev/shm"):
        return "shared memory"
    if name == program:
        return "the program"
    if ".so" in name:
        return "libraries"
    return "other files"


def read(path):
    """Resident kB by kind, by library, and the program's path (the first file mapped)."""
    maps = []
    name = None
    for line in open(path):
        m = HEADER.match(line)
        if m:
            name = m.group(1)
        elif line.startswith("Rss:"):
            maps.append((name, int(line.split()[1])))
    program = next((n for n, _ in maps if n.startswith("/")), "")
    kinds, libraries = Counter(), Counter()
    for n, rss in maps:
        k = kind(n, program)
        kinds[k] += rss
        if k == "libraries":
            libraries[n.rsplit("/", 1)[-1]] += rss
    return kinds, libraries


def main(args):
    top = 5
    if args[:1] == ["-n"]:
        top, args = int(args[1]), args[2:]
    order = ["heap", "other anonymous", "shared memory", "the program", "libraries",
             "other files", "other kernel or memfd"]
    for arg in args:
        label, _, path = arg.rpartition("=")
        kinds, libraries = read(path)
        total = sum(kinds.values())
        print(f"{label or path}: {total / 1024:.1f} MB resident")
        for k in order:
            if kinds[k]:
                print(f"  {kinds[k] / 1024:7.1f} MB  {k}")
        count = len(libraries)
        for lib, rss in libraries.most_common(top):
            print(f"  {'':7}   {rss / 1024:7.1f} MB  {lib}")
        if count > top:
            rest = sum(r for _, r in libraries.most_common()[top:])
            print(f"  {'':7}   {rest / 1024:7.1f} MB  {count - top} other libraries")


if __name__ == "__main__":
    main(sys.argv[1:])
