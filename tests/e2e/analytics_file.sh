#!/usr/bin/env bash
# Two short headless runs on one save: the analytics events land as JSON lines in a file beside
# the save (appended, not replaced), and each start measures the time away.
# Usage: analytics_file.sh <barnstack executable> <source dir>
set -euo pipefail
barnstack="$1"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

"$barnstack" --headless --frames 30 --save "$folder/save.db"
lines_after_first=$(wc -l < "$folder/analytics.jsonl")
[ "$lines_after_first" -ge 1 ] || { echo "no analytics lines after the first run"; exit 1; }
"$barnstack" --headless --frames 30 --save "$folder/save.db"
lines_after_second=$(wc -l < "$folder/analytics.jsonl")
[ "$lines_after_second" -ge "$lines_after_first" ] || { echo "the analytics file was replaced"; exit 1; }

python3 - "$folder/analytics.jsonl" <<'PY'
import json, re, sys
for number, line in enumerate(open(sys.argv[1], encoding="utf-8"), 1):
    event = json.loads(line)
    assert set(event) >= {"time", "kind", "event"}, (number, line)
    assert re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z", event["time"]), (number, line)
    assert event["kind"] in ("design", "app"), (number, line)
PY
[ "$(grep -c 'OffTime :' "$folder/barnstack.log")" -eq 2 ] || { echo "expected one OffTime line per run"; exit 1; }
grep -q 'AnimalUnlock:1' "$folder/analytics.jsonl"
