#!/usr/bin/env bash
# Every random draw of the game comes from engine::Random, the one seeded generator a
# recording replays. Left out: the save's temporary file names, and the particles' own
# generators, which are seeded in a fixed order and never touch what is saved.
set -euo pipefail
cd "$2"
pattern='random_device|mt19937|minstd_rand|ranlux|knuth_b|default_random_engine|(^|[^_[:alnum:]])s?rand[[:space:]]*\(|random_shuffle|arc4random|getrandom|/dev/u?random'
if found=$(grep -rnE "$pattern" engine game |
    grep -vE '^engine/core/Random\.cpp:|^engine/platform/KeyValueStoreFile\.cpp:|^engine/anim/ParticleBurst\.(h|cpp):'); then
    echo "random numbers that do not come from engine::Random:"
    echo "$found"
    exit 1
fi
