#!/usr/bin/env python3
"""Puts the browser build's page together, as a static host serves it.

usage: assemble-page.py --version V --linked DIR --web DIR --icons DIR --favicon FILE
                        [--extra FILE]... --page DIR --driver DIR [--with-driver]

The page folder gets index.html, sw.js, the manifests, the icons and, under v/BUILD/, the
linked game (barnstack.js, .wasm, .data). BUILD is the game's version and a hash of every file
of the page, so a changed file makes a new build that the service worker caches whole. Every
file that compresses gets .gz and .br neighbours. Whatever else the folder held (an older
build) is removed. --with-driver also writes the test's page that plays ?script= into the
--driver folder, beside the player's files; without it that folder is removed.
"""
import argparse
import gzip
import hashlib
import json
import os
import pathlib
import re
import shutil

import brotli

GAME_FILES = ("barnstack.js", "barnstack.wasm", "barnstack.data")
COMPRESSED = (".png",)  # already compressed: no neighbours
MANIFESTS = ("manifest.en.webmanifest", "manifest.zh.webmanifest")


def build_id(version, sources):
    digest = hashlib.sha256()
    for source in sources:
        digest.update(source.name.encode() + b"\0" + source.read_bytes() + b"\0")
    return f"{version}-{digest.hexdigest()[:10]}"


def precompress(path):
    data = path.read_bytes()
    with open(f"{path}.gz", "wb") as out, gzip.GzipFile(fileobj=out, mode="wb", compresslevel=9, mtime=0) as gz:
        gz.write(data)
    pathlib.Path(f"{path}.br").write_bytes(brotli.compress(data, quality=11))


def page_text(template, build, splash, driver):
    # The loading screen's picture is drawn by the page itself: it shows with the first paint,
    # with no image to fetch or decode first.
    markup = re.sub(r"^<\?xml[^>]*>\s*", "", splash.read_text().strip())
    picture = markup.replace("<svg ", '<svg aria-hidden="true" focusable="false" ', 1)
    return (template.replace("@BUILD@", build).replace("@SPLASH@", picture)
            .replace("@SCRIPT_DRIVER@", "true" if driver else "false"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", required=True)
    parser.add_argument("--linked", type=pathlib.Path, required=True)
    parser.add_argument("--web", type=pathlib.Path, required=True)
    parser.add_argument("--icons", type=pathlib.Path, required=True)
    parser.add_argument("--favicon", type=pathlib.Path, required=True)
    parser.add_argument("--extra", type=pathlib.Path, action="append", default=[])
    parser.add_argument("--page", type=pathlib.Path, required=True)
    parser.add_argument("--driver", type=pathlib.Path, required=True)
    parser.add_argument("--with-driver", action="store_true")
    args = parser.parse_args()

    index = (args.web / "index.html").read_text()
    worker = (args.web / "sw.js").read_text()
    icons = sorted(args.icons.glob("*.png"))
    game = [args.linked / name for name in GAME_FILES]
    sources = [*game, args.web / "index.html", args.web / "sw.js", *(args.web / m for m in MANIFESTS),
               *icons, args.favicon, *args.extra]
    build = build_id(args.version, sources)

    page = args.page
    page.mkdir(parents=True, exist_ok=True)
    versioned = page / "v" / build
    done = versioned / ".complete"
    for entry in page.iterdir():
        if entry.name != "v":
            shutil.rmtree(entry) if entry.is_dir() and not entry.is_symlink() else entry.unlink()
    for entry in (page / "v").iterdir() if (page / "v").is_dir() else []:
        if entry != versioned:
            shutil.rmtree(entry)

    # The game's files change only with the build's name: compressed once.
    if not done.exists():
        versioned.mkdir(parents=True, exist_ok=True)
        for source in game:
            shutil.copyfile(source, versioned / source.name)
            precompress(versioned / source.name)
        done.touch()

    (page / "icons").mkdir()
    for icon in icons:
        shutil.copyfile(icon, page / "icons" / icon.name)
    shutil.copyfile(args.favicon, page / "favicon.svg")
    for manifest in MANIFESTS:
        shutil.copyfile(args.web / manifest, page / manifest)
    for extra in args.extra:
        shutil.copyfile(extra, page / extra.name)
    (page / "index.html").write_text(page_text(index, build, args.favicon, driver=False))

    # What the service worker keeps: every file of the page, the page under its folder's
    # address too.
    files = ["./"] + sorted(
        str(path.relative_to(page)) for path in page.rglob("*")
        if path.is_file() and path.name != ".complete" and path.suffix not in (".gz", ".br"))
    (page / "sw.js").write_text(worker.replace("@BUILD@", build).replace("@FILES@", json.dumps(files)))

    for path in page.iterdir():
        if path.is_file() and path.suffix not in COMPRESSED + (".gz", ".br"):
            precompress(path)

    shutil.rmtree(args.driver, ignore_errors=True)
    if args.with_driver:
        args.driver.mkdir(parents=True)
        for entry in page.iterdir():
            if entry.name != "index.html" and not entry.name.startswith("index.html."):
                os.symlink(os.path.relpath(entry, args.driver), args.driver / entry.name)
        (args.driver / "index.html").write_text(page_text(index, build, args.favicon, driver=True))
    print(f"page: build {build}")


if __name__ == "__main__":
    main()
