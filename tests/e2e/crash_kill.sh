#!/usr/bin/env bash
# Kills the running game with SIGKILL at random moments while its cash grows, round after
# round on one save. After each kill the save must pass SQLite's checks, hold every key it
# held before, keep every cash value that was committed, and be at most about one flush
# interval (1 s) of income behind the cash the game had in memory. Prints the rounds and the
# worst loss in seconds of income.
set -euo pipefail
barnstack=$1
rounds=${CRASH_ROUNDS:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v python3 >/dev/null || fail "python3 is not installed (tools/setup.sh installs it)"

"$barnstack" --headless --seconds 5 --save "$work/save.db" 2>"$work/first.txt" ||
    fail "the first run exited $?"
# A fresh game earns nothing before the first merge: a first floor at level 10 earns at once.
python3 - "$work/save.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executemany("INSERT OR REPLACE INTO keyvalues(key, kind, value) VALUES(?, ?, ?)",
               [("FLOOR_LEVEL_1_1", 0, 10), ("Gold", 2, "1000")])
db.commit()
db.close()
PY

python3 - "$barnstack" "$work" "$rounds" <<'PY'
import os, random, signal, sqlite3, subprocess, sys, time

barnstack, work, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
save = os.path.join(work, "save.db")
FLUSH_INTERVAL = 1.0
# Cash comes in payments and the poll sees commits late by up to one poll: a margin.
SLACK = 0.75
# A run whose cash has not grown by then is killed anyway and counts as unmeasured.
START_LIMIT = 20.0
random.seed(int(os.environ.get("CRASH_SEED", "12")))

def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)

def read_save():
    """Every key and the committed cash, through a read-only connection of our own."""
    db = sqlite3.connect("file:%s?mode=ro" % save, uri=True, timeout=5)
    try:
        check = db.execute("PRAGMA quick_check").fetchone()[0]
        rows = dict(db.execute("SELECT key, value FROM keyvalues").fetchall())
    finally:
        db.close()
    return check, rows

def cash(rows):
    return float(rows.get("Gold", "0"))

keys_before = set(read_save()[1])
worst_loss = 0.0
measured = 0
for round_number in range(1, rounds + 1):
    log = open(os.path.join(work, "round.txt"), "w")
    game = subprocess.Popen([barnstack, "--headless", "--save", save], stderr=log)
    seen = []  # (time, cash) of each new committed cash value
    started = time.monotonic()
    # Most kills fall while cash grows, counted from the first commit of this run, so a slow
    # start (a sanitizer build on a busy machine) still leaves rounds to measure; some fall
    # during the start itself.
    early = random.random() < 0.2
    kill_at = started + (random.uniform(0.05, 1.0) if early else START_LIMIT)
    growing_since = None
    while time.monotonic() < kill_at:
        if game.poll() is not None:
            fail("round %d: the game ended by itself (exit %d); see its log:\n%s"
                 % (round_number, game.returncode, open(log.name).read()[-2000:]))
        try:
            value = cash(read_save()[1])
        except sqlite3.Error:
            value = None  # the game holds the file for a moment
        now = time.monotonic()
        if value is not None and (not seen or value != seen[-1][1]):
            seen.append((now, value))
            if not early and growing_since is None and len(seen) >= 2:
                growing_since = now
                kill_at = now + random.uniform(0.8, 1.6)
        time.sleep(0.02)
    killed = time.monotonic()
    game.send_signal(signal.SIGKILL)
    game.wait()
    log.close()

    check, rows = read_save()
    if check != "ok":
        fail("round %d: the save is damaged after the kill: %s" % (round_number, check))
    lost_keys = keys_before - set(rows)
    if lost_keys:
        fail("round %d: keys vanished: %s" % (round_number, sorted(lost_keys)[:10]))
    keys_before = set(rows)
    saved = cash(rows)
    if seen and saved < seen[-1][1]:
        fail("round %d: cash went back from the committed %s to %s"
             % (round_number, seen[-1][1], saved))
    # The cash in memory at the kill, from the rate the commits showed this round.
    if len(seen) >= 2 and seen[-1][1] > seen[0][1]:
        rate = (seen[-1][1] - seen[0][1]) / (seen[-1][0] - seen[0][0])
        in_memory = seen[-1][1] + rate * (killed - seen[-1][0])
        loss = max(0.0, (in_memory - saved) / rate)
        worst_loss = max(worst_loss, loss)
        measured += 1
        if loss > FLUSH_INTERVAL + SLACK:
            fail("round %d: %.2f s of income lost (more than one flush interval)"
                 % (round_number, loss))
    for name in os.listdir(work):
        if ".foreign." in name:
            reasons = [line.strip() for line in open(log.name, errors="replace")
                       if "write-ahead log" in line]
            fail("round %d: the save's own log was set aside as %s: %s"
                 % (round_number, name, " / ".join(reasons) or "no reason in the game's log"))

if measured < rounds // 4:
    fail("cash was seen to grow in only %d of %d rounds" % (measured, rounds))
print("crash kill: %d rounds, loss measured in %d, worst loss %.2f s of income "
      "(flush interval %.0f s)" % (rounds, measured, worst_loss, FLUSH_INTERVAL))
PY
