#!/usr/bin/env bash
# One picture of every screen: the game is started under Xvfb once per screen, on a save the
# script seeds, a script of the game's own script commands opens the screen and takes a
# screenshot, and ImageMagick's montage sets the shots side by side with their names. A
# screen whose window did not open is named so on its tile, and the script then exits 1.
#   bash tools/contact_sheet.sh [-o OUT.png] [-j JOBS] [-k DIR] [-w SECONDS] [-t PERCENT] [BARNSTACK]
# Defaults: build/contact_sheet.png, 3 games at a time, build/barnstack. -k keeps every screen's
# full-size shot in DIR as <screen>.png ("main, late game" as main-late-game.png); -w waits that
# much longer before each shot (the start's toasts pass in 4 s); -t sets that text size (115,
# 130) in the settings once the main screen is up. The seeded saves are past the
# tutorial; the fresh one is not. The texts follow
# LANG as in the game (zh* Chinese, else English). Needs xvfb and imagemagick (installed
# through apt-get when missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/contact_sheet.png jobs=3 barnstack=$root/build/barnstack keep="" extra=0 textSize=100
while [ $# -gt 0 ]; do
    case $1 in
        -o) out=$2; shift 2 ;;
        -j) jobs=$2; shift 2 ;;
        -k) keep=$(realpath -m "$2"); shift 2 ;;
        -w) extra=$2; shift 2 ;;
        -t) textSize=$2; shift 2 ;;
        *) barnstack=$1; shift ;;
    esac
done
barnstack=$(realpath "$barnstack")
out=$(realpath -m "$out")
if ! command -v montage >/dev/null || ! command -v Xvfb >/dev/null; then
    as_root=(); [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends imagemagick xvfb xauth
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
display=110
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1

# Saved states, as script lines played before the first frame.
main=UIRoot/NormalPanel/Win_MainWindow/Root
floor1="$main/Scroll/Viewport/Photo(Clone)#1/window"
wait_main="wait-active UIRoot/NormalPanel/Win_MainWindow 30
seconds 1"
seed_rich="set-key Gold 1000000000 string
set-key Diamond 500 string
set-key Guide 0 int
set-key GuideState Finish string"
# Two floors, one at level 12: the common state for the windows.
seed_mid="$seed_rich
set-key FLOOR_LEVEL_1_1 12 int
set-key AnimalKey_1_1 1_2 string
set-key FLOOR_LEVEL_2_1 3 int
set-key AnimalKey_2_1 1_3 string"
# One floor at level LEVEL.
seed_one() { printf '%s\nset-key FLOOR_LEVEL_1_1 %s int\nset-key AnimalKey_1_1 1_2 string\n' "$seed_rich" "$1"; }
# Every floor of every factory at level 25, the first factory's floors housing their animals.
seed_late() {
    local pairs=(1_2 1_3 2_3 1_4 2_4 3_4 1_5 2_5 3_5 4_5)
    echo "$seed_rich"
    tail -n +3 "$root/assets/refdata/floor.txt" | while IFS=$'\t' read -r floor factory _; do
        [ -n "$floor" ] || continue
        echo "set-key FLOOR_LEVEL_${floor}_${factory} 25 int"
        [ "$factory" != 1 ] || echo "set-key AnimalKey_${floor}_${factory} ${pairs[floor - 1]} string"
    done
}
fusion=UIRoot/NormalPanel/Win_FusionWindow/Root
animals=$fusion/Image/Scroll/Viewport
away="focus-lost
clock-advance 7200
focus-gained
seconds 1"

# Each screen: its name, the windows that show it (the first found names the tile), the
# game's options and the script.
names=() windows=() options=() scripts=()
add() { names+=("$1"); windows+=("$2"); options+=("$3"); scripts+=("$4"); }
add loading LoadingWindow "" ""
add "main, fresh save" MainWindow "" "$wait_main"
add "main, two floors" MainWindow "" "$seed_mid
$wait_main"
add "main, late game" MainWindow "" "$(seed_late)
$wait_main"
add merge FusionWindow "" "$seed_mid
$wait_main
click $main/Bottom/BtnMerge"
add "new floor" NewFloorWindow "" "$(seed_one 25)
$wait_main
click $main/Bottom/BtnMerge
wait-active \"$animals/content(Clone)#2/content\" 5
seconds 1
click \"$animals/content(Clone)#2/content\"
click \"$animals/content(Clone)#1/content\"
click $fusion/btnMerge"
add animal ShowWindow "" "$(seed_one 25)
$wait_main
click \"$main/Scroll/Viewport/Photo(Clone)/window/btnBG\""
add "rank up" ResetFloorWindow "" "$(seed_one 25)
$wait_main
click \"$main/Scroll/Viewport/Photo(Clone)/window/btnReset\""
add rate RateWindow "" "$(seed_one 14)
$wait_main
click \"$floor1/btnUpgrade\""
add shop ShopWindow "" "$seed_mid
$wait_main
click $main/Bottom/BtnShop"
add "shop, bought" MsgTipWindow "" "$seed_mid
$wait_main
# the start's achievement toast goes first: a toast asked for while one shows only takes its text
seconds 2
click $main/Bottom/BtnShop
seconds 1
click \"UIRoot/NormalPanel/Win_ShopWindow/Root/Scroll/groups/TimeWarp/plane/item(Clone)#1/BG/btnBuy\"
frames 10"
add wheel SpinWindow "" "$seed_mid
$wait_main
click $main/Bottom/BtnSpin"
add missions MissionWindow "" "$seed_mid
$wait_main
click $main/Bottom/btnMisson"
add CEOs CEOWindow "" "$seed_mid
$wait_main
click $main/Bottom/BtnCEO"
add "CEO upgrade" CEOUpgradeWindow "" "set-key CEOLv_1 1 int
$seed_mid
$wait_main
click \"$main/LeftPanel/CEO/Ceo00 (1)(Clone)/BtnCeo\""
add settings SettingsWindow "" "$seed_mid
$wait_main
click $main/btnSettings"
add achievements AchievementWindow "" "$seed_mid
$wait_main
click $main/btnRecords"
add statistics StatsWindow "" "$seed_mid
$wait_main
click $main/btnSettings
seconds 1
click UIRoot/ModalPanel/Win_SettingsWindow/Root/BG/Rows/Reset/btnRecords"
add "welcome back" OfflineWindow "" "$seed_mid
$wait_main
$away"
add advert AdCardWindow "" "$seed_mid
$wait_main
$away
click UIRoot/ModalPanel/Win_OfflineWindow/Root/BG/btnAD
frames 10"
add "flying bonus" FlyRewardWindow "--speed 20" "$seed_mid
$wait_main
seconds 65
wait-active $main/FlyReward 60
click $main/FlyReward/Button
frames 60"
for i in 1 2 3; do
    add "tip $i" "TipGuideWindow TipGiftWindow GoldItemWindow" "--speed 40" "$seed_mid
$wait_main
seconds 185
click \"$main/LeftPanel/Tip/tip(Clone)#$i/BtnInformation\"
frames 60"
done

# The text size, chosen as a player would: the settings' button steps 100, 115, 130.
settings=UIRoot/ModalPanel/Win_SettingsWindow/Root/BG
text_size="click $main/btnSettings
seconds 1"
for _ in $(seq $(((textSize - 100) / 15))); do
    text_size="$text_size
click $settings/Rows/TextSize/btnToggle"
done
text_size="$text_size
click $settings/btnClose
seconds 1"

# Plays screen K: writes K.png, K.dump, K.log, K.label.
shoot() {
    local k=$1 script=${scripts[$k]}
    [ "$textSize" = 100 ] || script=${script/"$wait_main"/"$wait_main"$'\n'"$text_size"}
    {
        printf '%s\n' "$script"
        if [ "${windows[$k]}" != LoadingWindow ]; then echo "seconds $((1 + extra))"; fi
        echo "dump $work/$k.dump"
        echo "screenshot $work/$k.png"
    } >"$work/$k.txt"
    # shellcheck disable=SC2086  # the options are words
    DISPLAY=":$display" "$barnstack" --memory-save --width 540 --height 960 ${options[$k]} \
        --script "$work/$k.txt" >"$work/$k.log" 2>&1 || true
    local label="${names[$k]}: not opened" window
    for window in ${windows[$k]}; do
        if grep -qE "^UIRoot/[A-Za-z]+Panel/Win_$window\$" "$work/$k.dump" 2>/dev/null; then
            label="${names[$k]} ($window)"
            break
        fi
    done
    echo "$label" >"$work/$k.label"
}

for k in "${!names[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.2; done
    shoot "$k" &
done
while [ "$(jobs -rp | wc -l)" -gt 1 ]; do sleep 0.2; done  # the Xvfb stays

tiles=() failed=0
for k in "${!names[@]}"; do
    label=$(cat "$work/$k.label")
    if [[ $label == *": not opened" ]] || [ ! -s "$work/$k.png" ]; then
        failed=1
        echo "contact sheet: $label; the run said:" >&2
        grep -E "SCRIPT|\[error\]" "$work/$k.log" | tail -3 >&2 || true
        [ -s "$work/$k.png" ] || montage -size 540x960 xc:'#808080' "$work/$k.png"
    fi
    tiles+=(-label "$label" "$work/$k.png")
    if [ -n "$keep" ]; then
        mkdir -p "$keep"
        cp "$work/$k.png" "$keep/$(echo "${names[$k]}" | tr -d ',' | tr ' ' '-').png"
    fi
done
mkdir -p "$(dirname "$out")"
montage "${tiles[@]}" -tile 8x -geometry 270x480+8+8 -font DejaVu-Sans -pointsize 16 -background '#F4F0E8' "$out"
echo "contact sheet: $out (${#names[@]} screens)"
exit "$failed"
