#!/usr/bin/env bash
# The Debian package of this build: Debian's own checkers pass it (lintian, appstreamcli,
# desktop-file-validate), and the game unpacked from it into a throwaway root plays through
# the first merge headless, reading its assets from the package's share folder and keeping
# its save in a fresh XDG data folder.
set -euo pipefail
barnstack=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if ldd "$barnstack" | grep -q libasan; then
    echo "package: a sanitizer build is not packaged (skipped)"
    exit 77
fi
for tool in lintian appstreamcli desktop-file-validate dpkg-deb help2man rsvg-convert; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (tools/setup.sh installs it)"
done

deb=$(bash "$source/tools/package.sh" --build-dir "$(dirname "$barnstack")" --out "$work") ||
    fail "tools/package.sh failed"
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KB"

# Lintian's own verdict: no error and no warning (informational tags are printed, not failed).
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 ||
    { cat "$work/lintian.txt" >&2; fail "lintian found errors or warnings"; }
grep -v '^running with root privileges' "$work/lintian.txt" || true

root=$work/root
dpkg-deb -x "$deb" "$root"
entry=$(ls "$root"/usr/share/applications/*.desktop)
said=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $said"
[ -z "$said" ] || fail "desktop-file-validate had something to say: $said"
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1 ||
    { cat "$work/appstream.txt" >&2; fail "appstreamcli refused the metainfo"; }
if grep -E '^(E|W):' "$work/appstream.txt" >&2; then fail "appstreamcli warned"; fi
# Every screenshot the metainfo names is one of ours, ready to publish at its address.
for shot in $(sed -n 's|.*<image[^>]*>.*/screenshots/\([^<]*\)</image>.*|\1|p' "$metainfo"); do
    [ -f "$source/desktop/screenshots/$shot" ] || fail "the metainfo shows $shot, which desktop/screenshots lacks"
done
grep -qF "<release version=\"$("$barnstack" --version | sed 's/^barnstack //')\"" "$metainfo" ||
    fail "the metainfo's release is not the game's version"

installed=$root/usr/games/barnstack
[ -x "$installed" ] || fail "no executable in /usr/games"
[ "$("$installed" --version)" = "$("$barnstack" --version)" ] || fail "--version differs from the build's"
"$installed" --help | grep -q '^Usage: barnstack' || fail "--help does not say how to use it"
zcat "$root/usr/share/man/man6/barnstack.6.gz" | grep -qF 'restore\-backup' ||
    fail "the man page lacks the options of --help"

main=UIRoot/NormalPanel/Win_MainWindow/Root
fusion=UIRoot/NormalPanel/Win_FusionWindow/Root
panels=$fusion/Image/Scroll/Viewport
cat >"$work/merge.txt" <<SCRIPT
wait-active $main 30
seconds 1
click $main/Bottom/BtnMerge
seconds 0.6
click $panels/content(Clone)#1/content
seconds 0.3
click $panels/content(Clone)#2/content
seconds 0.3
click $fusion/btnMerge
seconds 1
wait-active UIRoot/ModalPanel/Win_NewFloorWindow/Root/btnOK
click UIRoot/ModalPanel/Win_NewFloorWindow/Root/btnOK
seconds 1
# The first merge opened the first floor.
expect-key FLOOR_LEVEL_1_1 1
SCRIPT
# Away from the source tree, so only the package's own assets can be found.
(cd "$work" && env -u XDG_DATA_HOME XDG_DATA_HOME="$work/data" HOME="$work/home" \
    "$installed" --headless --script "$work/merge.txt" >"$work/run.txt" 2>&1) ||
    { cat "$work/run.txt" >&2; fail "the installed game did not play through the first merge"; }
grep -qF "ASSETS: root $root/usr/share/games/barnstack" "$work/run.txt" ||
    { grep ASSETS "$work/run.txt" >&2; fail "the installed game did not read the package's assets"; }
[ -f "$work/data/barnstack/save.db" ] || fail "no save in the fresh XDG data folder"
echo "package: ok"
