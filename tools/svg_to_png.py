#!/usr/bin/env python3
"""Rasterizes SVG files to PNG with SDL_image, the rasterizer the game itself uses, so a
picture looks here as it does in play. Needs libsdl2-image (installed by tools/setup.sh).

    python3 tools/svg_to_png.py SIDE OUT_DIR FILE.svg...
"""
import ctypes
import ctypes.util
import os
import sys


def load(name, fallback):
    path = ctypes.util.find_library(name) or fallback
    return ctypes.CDLL(path)


def main():
    side, out_dir, files = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    sdl = load("SDL2-2.0", "libSDL2-2.0.so.0")
    image = load("SDL2_image-2.0", "libSDL2_image-2.0.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    image.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    image.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    image.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    sdl.SDL_RWclose.argtypes = [ctypes.c_void_p]
    os.makedirs(out_dir, exist_ok=True)
    failed = 0
    for path in files:
        rw = sdl.SDL_RWFromFile(path.encode(), b"rb")
        surface = image.IMG_LoadSizedSVG_RW(rw, side, side) if rw else None
        if rw:
            sdl.SDL_RWclose(rw)
        out = os.path.join(out_dir, os.path.splitext(os.path.basename(path))[0] + ".png")
        if not surface or image.IMG_SavePNG(surface, out.encode()) != 0:
            print(f"svg_to_png: {path}: {sdl.SDL_GetError().decode()}", file=sys.stderr)
            failed = 1
        if surface:
            sdl.SDL_FreeSurface(surface)
    return failed


if __name__ == "__main__":
    sys.exit(main())
