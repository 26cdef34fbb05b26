#!/usr/bin/env bash
# One picture of every animal and merge with its names, to look at them side by side: a 9 x 9
# grid whose row gives the head and colours and whose column gives the body (the diagonal is
# the animals themselves), each drawn by SDL_image as the game draws it.
#   bash tools/animal_sheet.sh [-o OUT.png] [-s SIDE]
# Defaults: build/animal_sheet.png, pictures 100 pixels a side (a floor row's animal in a
# 540-pixel-wide window). Needs imagemagick, libsdl2-image and fonts-noto-cjk (installed
# through apt-get when missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/animal_sheet.png side=100
while [ $# -gt 0 ]; do
    case $1 in
        -o) out=$2; shift 2 ;;
        -s) side=$2; shift 2 ;;
        *) echo "usage: $0 [-o OUT.png] [-s SIDE]" >&2; exit 2 ;;
    esac
done
out=$(realpath -m "$out")
font=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
if ! command -v montage >/dev/null || [ ! -e "$font" ]; then
    as_root=(); [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends imagemagick libsdl2-image-2.0-0 fonts-noto-cjk
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
art=$root/assets/Atlas/UI
python3 "$root/tools/svg_to_png.py" "$((side * 2))" "$work" "$art"/animal/animal*.svg "$art"/Fusion/animal*.svg

# key -> "Chinese English" from the name table.
declare -A names
while IFS=$'\t' read -r key chinese english; do
    names[$key]="$chinese $english"
done < <(tail -n +3 "$root/assets/lang/animals.txt")

ids=($(tail -n +3 "$root/assets/refdata/animal.txt" | cut -f2))
tiles=()
for a in "${ids[@]}"; do
    for b in "${ids[@]}"; do
        if [ "$a" = "$b" ]; then key=$a file=$work/animal$a.png; else key=${a}_$b file=$work/animal${a}_$b.png; fi
        name=${names[$key]:-(no name) ?}
        tiles+=(-label "$key ${name% *}\n${name##* }" "$file")
    done
done
mkdir -p "$(dirname "$out")"
montage "${tiles[@]}" -tile "${#ids[@]}x" -geometry "${side}x${side}+12+8" -font "$font" \
    -pointsize 13 -background '#F2D5A0' "$out"
echo "animal sheet: $out ($((${#ids[@]} * ${#ids[@]})) pictures)"
