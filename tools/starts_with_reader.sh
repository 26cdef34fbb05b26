#!/usr/bin/env bash
# Starts the game on one save again and again while another process reads the save back to
# back, as a backup tool or a file manager would. Each run is killed soon after it starts, so
# the next start finds a log beside the save and races the reader for it. Fails when a start
# sets the save's own log aside, refuses the save, or the cash ever goes back; prints the
# counts. Too slow for the suite (about 0.3 s a start): run it by hand.
#   tools/starts_with_reader.sh build/barnstack [STARTS]
set -euo pipefail
barnstack=$1
starts=${2:-2000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$barnstack" --headless --seconds 2 --save "$work/save.db" 2>"$work/first.txt"
python3 - "$barnstack" "$work" "$starts" <<'PY'
import os, random, signal, sqlite3, subprocess, sys, time

barnstack, work, starts = sys.argv[1], sys.argv[2], int(sys.argv[3])
save = os.path.join(work, "save.db")
db = sqlite3.connect(save)
# A first floor at level 10 earns at once, so every run has cash to write.
db.executemany("INSERT OR REPLACE INTO keyvalues(key, kind, value) VALUES(?, ?, ?)",
               [("FLOOR_LEVEL_1_1", 0, 10), ("Gold", 2, "1000")])
db.commit()
db.close()

reader = subprocess.Popen([sys.executable, "-c", """
import sqlite3, sys
while True:
    try:
        db = sqlite3.connect("file:%s?mode=ro" % sys.argv[1], uri=True, timeout=5)
        db.execute("SELECT value FROM keyvalues WHERE key = 'Gold'").fetchall()
        db.close()
    except sqlite3.Error:
        pass
""", save])

def gold():
    db = sqlite3.connect("file:%s?mode=ro" % save, uri=True, timeout=10)
    try:
        return float(db.execute("SELECT value FROM keyvalues WHERE key = 'Gold'").fetchone()[0])
    finally:
        db.close()

random.seed(20)
failures = []
last = gold()
begun = time.monotonic()
try:
    for start in range(1, starts + 1):
        log_path = os.path.join(work, "run.txt")
        with open(log_path, "w") as log:
            game = subprocess.Popen([barnstack, "--headless", "--save", save], stderr=log)
            time.sleep(random.uniform(0.1, 0.4))
            ended_by_itself = game.poll() is not None
            game.send_signal(signal.SIGKILL)
            game.wait()
        text = open(log_path, errors="replace").read()
        if ended_by_itself:
            failures.append("start %d ended by itself: %s" % (start, text[-900:]))
        for name in os.listdir(work):
            if ".foreign." in name:
                reasons = [l.strip() for l in text.splitlines() if "write-ahead log" in l]
                failures.append("start %d set the log aside: %s" % (start, " / ".join(reasons)))
                os.remove(os.path.join(work, name))
        now = gold()
        if now < last:
            failures.append("start %d: cash went back from %s to %s" % (start, last, now))
        last = now
finally:
    reader.kill()
def count(what):
    return sum(what in failure for failure in failures)
print("%d starts with a reader back to back in %.0f s: %d set the save's log aside, %d were "
      "refused, %d lost cash (cash %.0f)"
      % (starts, time.monotonic() - begun, count("set the log aside"),
         count("ended by itself"), count("cash went back"), last))
for failure in failures[:20]:
    print("FAIL: " + failure)
sys.exit(1 if failures else 0)
PY
