#!/usr/bin/env bash
# Each layer includes only what lies below it: engine/ nothing of the game; game/base (the
# layer every part of the game includes) nothing of the game above it; game/services (time,
# settings, sound) nothing above the ui; and game/app (start-up) is included only by what
# starts the game.
set -euo pipefail
cd "$2"
failed=0
refuse() {  # FOLDER INCLUDED-PATH-PATTERN WHAT
    local found
    if found=$(grep -rnP "^\\s*#\\s*include\\s*[\"<]$2" "$1"); then
        echo "$1/ includes $3:"
        echo "$found"
        failed=1
    fi
}
refuse engine 'game/' 'game/'
refuse game/base 'game/(?!base/)' 'the game above it'
refuse game/services 'game/(?!(base|art|refdata|ads|ui|services)/)' 'the game above the ui'
for layer in base art refdata ads ui services modifiers economy features shell screens; do
    refuse "game/$layer" 'game/app/' 'game/app/'
done
exit "$failed"
