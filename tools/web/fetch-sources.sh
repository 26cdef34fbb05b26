#!/usr/bin/env bash
# Unpacks the Debian source packages of the browser build's C libraries into DEST (once):
# SDL2, FreeType, SDL2_ttf, SDL2_image, SDL2_mixer, zlib, libpng, and SQLite's amalgamation.
set -euo pipefail
dest=$1
stamp=$dest/.complete-2  # a new stamp when the list of packages changes
[ -f "$stamp" ] && exit 0

# apt-get source needs a deb-src entry beside the normal one.
if ! grep -rqsE "^(deb-src|Types:.*deb-src)" /etc/apt/sources.list /etc/apt/sources.list.d/; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm" \
        "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
        "${as_root[@]}" tee /etc/apt/sources.list.d/barnstack-web-src.sources >/dev/null
    "${as_root[@]}" apt-get update -q
fi

rm -rf "$dest" && mkdir -p "$dest/download"
cd "$dest/download"
apt-get source --download-only -q libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer \
    zlib libpng1.6 sqlite3 >/dev/null

unpack() {  # PACKAGE-PREFIX FOLDER
    local archive
    archive=$(ls "$1"_*.orig.tar.* | grep -v -- '-ft2\|-www\|\.asc$' | head -1)
    mkdir -p "../$2"
    tar xf "$archive" -C "../$2" --strip-components=1
}
unpack libsdl2 SDL2
unpack freetype freetype
unpack libsdl2-ttf SDL2_ttf
unpack libsdl2-image SDL2_image
unpack libsdl2-mixer SDL2_mixer
unpack zlib zlib
unpack libpng1.6 libpng
unpack sqlite3 sqlite-tree

# The amalgamation is generated on the host (it needs tclsh) and compiled for the browser.
mkdir -p ../sqlite-tree/bld ../sqlite
(cd ../sqlite-tree/bld && ../configure --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
cp ../sqlite-tree/bld/sqlite3.c ../sqlite-tree/bld/sqlite3.h ../sqlite/
rm -rf ../sqlite-tree "$dest/download"
touch "$stamp"
