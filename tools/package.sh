#!/usr/bin/env bash
# Builds the Debian package of the game: OUT/barnstack_<version>_<arch>.deb.
#   bash tools/package.sh [--build-dir DIR] [--out OUT]
# Without --build-dir it configures build-package/ as a Release build with Debian's hardening
# flags (dpkg-buildflags) and builds the executable there; with one it packages what that build
# holds. OUT defaults to the build folder. The tree is staged by `cmake --install` and packed by
# dpkg-deb, which needs no packaging folder of its own in the source tree; dpkg-shlibdeps
# computes the library dependencies from the executable.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="" out=""
while [ $# -gt 0 ]; do
    case $1 in
        --build-dir) build=$(realpath "$2"); shift 2 ;;
        --out) out=$(realpath -m "$2"); shift 2 ;;
        *) echo "usage: tools/package.sh [--build-dir DIR] [--out OUT]" >&2; exit 2 ;;
    esac
done
# On its own it first installs what it needs, as tools/play.sh does.
[ -n "$build" ] || bash "$root/tools/setup.sh" >&2
for tool in dpkg-deb dpkg-shlibdeps help2man rsvg-convert; do
    command -v "$tool" >/dev/null ||
        { echo "package: $tool is missing (tools/setup.sh installs it)" >&2; exit 1; }
done

if [ -z "$build" ]; then
    build=$root/build-package
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBARNSTACK_BENCH=OFF \
        -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
    cmake --build "$build" -j "$(nproc)" --target barnstack
fi
out=${out:-$build}
mkdir -p "$out"

version=$("$build/barnstack" --version | sed -n 's/^barnstack //p')
arch=$(dpkg --print-architecture)
work=$out/package
stage=$work/root
rm -rf "$work" && mkdir -p "$stage/DEBIAN"
umask 022

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
strip --remove-section=.comment --remove-section=.note --strip-unneeded "$stage/usr/games/barnstack"
bash "$root/tools/app_icons.sh" "$stage/usr/share/icons/hicolor"

# The man page and the changelog carry the release's date, as the metainfo gives it.
date=$(sed -n 's/.*<release version="[^"]*" date="\([0-9-]*\)".*/\1/p' \
    "$stage/usr/share/metainfo/"*.metainfo.xml | head -1)
mkdir -p "$stage/usr/share/man/man6" "$stage/usr/share/doc/barnstack"
SOURCE_DATE_EPOCH=$(date -u -d "$date 12:00" +%s) help2man --no-info --section=6 \
    --include="$root/desktop/barnstack.h2m" --version-string="$version" "$build/barnstack" \
    >"$work/barnstack.6"
gzip -9n <"$work/barnstack.6" >"$stage/usr/share/man/man6/barnstack.6.gz"
install -m 644 "$root/desktop/copyright" "$stage/usr/share/doc/barnstack/copyright"
maintainer=$(sed -n 's/^Maintainer: //p' "$root/desktop/control.in")
{
    echo "barnstack ($version) unstable; urgency=medium"
    echo
    echo "  * Release $version."
    echo
    echo " -- $maintainer  $(date -u -d "$date 12:00" -R)"
} | gzip -9n >"$stage/usr/share/doc/barnstack/changelog.gz"

# dpkg-shlibdeps reads the package list of a debian/control; a two-line one is enough.
mkdir -p "$work/shlibs/debian"
printf 'Source: barnstack\n\nPackage: barnstack\nArchitecture: any\n' >"$work/shlibs/debian/control"
depends=$(cd "$work/shlibs" && dpkg-shlibdeps -O "$stage/usr/games/barnstack" 2>/dev/null |
    sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "package: dpkg-shlibdeps found no dependencies" >&2; exit 1; }

(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@DEPENDS@/$depends/" \
    -e "s/@INSTALLED_SIZE@/$(du -sk --exclude=DEBIAN "$stage" | cut -f1)/" \
    "$root/desktop/control.in" >"$stage/DEBIAN/control"

deb=$out/barnstack_${version}_$arch.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
