#!/usr/bin/env bash
# The engine knows nothing of the game: no file under engine/ includes one under game/.
set -euo pipefail
cd "$2"
if found=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]game/' engine); then
    echo "engine/ includes game/:"
    echo "$found"
    exit 1
fi
