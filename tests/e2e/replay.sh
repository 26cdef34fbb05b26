#!/usr/bin/env bash
# --record writes a session, --replay plays it headless and ends with the save it recorded,
# without touching any file; a recording that cannot be read is refused with exit code 2, and
# a replay that ends elsewhere names the keys with exit code 1.
set -euo pipefail
barnstack=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"

# A save with some play in it, then a session on it, recorded.
"$barnstack" --headless --save save.db --frames 300 >run.txt 2>&1 ||
    { cat run.txt >&2; fail "the first session exited $?"; }
"$barnstack" --headless --save save.db --frames 900 --record session.txt >run.txt 2>&1 ||
    { cat run.txt >&2; fail "the recorded session exited $?"; }
head -1 session.txt | grep -qx "barnstack-recording 1" || fail "no recording header"
grep -q '^start-key "OfflineDate"' session.txt || fail "the recording lacks the save it started from"
grep -qx "end 900 stop" session.txt || fail "the recording lacks its end"

before=$(sha256sum save.db* barnstack.log)
"$barnstack" --replay session.txt >out.txt 2>err.txt ||
    { cat out.txt err.txt >&2; fail "the replay exited $?"; }
grep -qF "barnstack: replayed 900 frames of session.txt: the save ends as recorded" out.txt ||
    { cat out.txt >&2; fail "the replay did not say it matched"; }
[ "$(sha256sum save.db* barnstack.log)" = "$before" ] || fail "the replay touched the save or its log"

# A session in a real window replays headless too: the window's place is not stored.
if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$barnstack" --memory-save --seconds 3 \
        --record window.txt >run.txt 2>&1 || { cat run.txt >&2; fail "the windowed session exited $?"; }
    "$barnstack" --replay window.txt >out.txt 2>&1 ||
        { cat out.txt >&2; fail "the windowed session's replay exited $?"; }
fi

# A replay that ends elsewhere says where, with exit code 1.
sed 's/^end-key "OfflineDate" string ".*"$/end-key "OfflineDate" string "123456789"/' session.txt >changed.txt
set +e
"$barnstack" --replay changed.txt >out.txt 2>err.txt
code=$?
set -e
[ "$code" = 1 ] || fail "a replay that ends elsewhere exited $code"
grep -qF 'OfflineDate: recorded string "123456789", replayed string' err.txt ||
    { cat err.txt >&2; fail "the differing key is not named"; }

# A session cut short (a crash) has no end: it is played as far as it goes.
sed '/^end /,$d' session.txt >cut.txt
"$barnstack" --replay cut.txt >out.txt 2>&1 || { cat out.txt >&2; fail "the cut replay exited $?"; }
grep -qF "has no end" out.txt || fail "the cut recording is not said to have no end"

# Recordings that cannot be played.
printf 'barnstack-recording 2\n' >newer.txt
printf 'barnstack-recording 1\ngame 1\nseed x\n' >broken.txt
head -c 0 /dev/null >empty.txt
for bad in "missing.txt:cannot read missing.txt" "newer.txt:of format 2" \
    "broken.txt:broken.txt:3: the seed is not a number" "empty.txt:empty.txt is empty"; do
    file=${bad%%:*}
    says=${bad#*:}
    set +e
    "$barnstack" --replay "$file" >out.txt 2>err.txt
    code=$?
    set -e
    [ "$code" = 2 ] || fail "--replay $file exited $code"
    grep -qF "barnstack: RECORDING: " err.txt && grep -qF "$says" err.txt ||
        { cat err.txt >&2; fail "--replay $file does not say \"$says\""; }
done
echo "replay: ok"
