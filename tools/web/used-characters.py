#!/usr/bin/env python3
"""Prints every character the game can show: printable ASCII and whatever else appears in the
assets and the game's sources (texts, tables, templates). The page's font keeps only these."""
import pathlib
import sys

chars = {chr(c) for c in range(0x20, 0x7F)}
for root in sys.argv[1:]:
    for path in pathlib.Path(root).rglob("*"):
        if path.suffix not in {".txt", ".json", ".cpp", ".h", ".md"} or not path.is_file():
            continue
        chars.update(c for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) >= 0x80)
print("".join(sorted(c for c in chars if c.isprintable() or c == " ")))
