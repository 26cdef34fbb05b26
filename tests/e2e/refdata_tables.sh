#!/usr/bin/env bash
# The shipped design tables must pass the strict table check, and the first factory they
# describe must be playable to the top floor (the pacing model stops with an error if the
# economy stalls or the animals cannot pair up for every floor).
# Usage: refdata_tables.sh <barnstack executable (unused)> <source dir>
set -euo pipefail
source_dir="$2"
python3 "$source_dir/tools/check_tables.py" "$source_dir/assets/refdata"
python3 "$source_dir/tools/pacing.py" --refdata "$source_dir/assets/refdata" >/dev/null
