#!/usr/bin/env bash
# Every C++ file of the tree follows the committed .clang-format.
set -euo pipefail
cd "$2"
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find engine game tests bench -name '*.cpp' -o -name '*.h')
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
