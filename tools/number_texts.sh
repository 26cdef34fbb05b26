#!/usr/bin/env bash
# Regenerates tests/data/number_texts.tsv, the number texts our formatting is compared with
# (tests/engine/core/NumberTextsCorpusTest.cpp), from the reference runtime (Mono).
#   bash tools/number_texts.sh      (installs mono-mcs and mono-runtime when missing)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v mcs >/dev/null || ! command -v mono >/dev/null; then
  as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get install -y -q mono-mcs mono-runtime
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mcs -nologo -optimize -out:"$work/NumberTexts.exe" "$root/tools/number_texts/NumberTexts.cs"
mono "$work/NumberTexts.exe" "$root/tests/data/number_texts.tsv"
echo "number_texts: $(wc -l < "$root/tests/data/number_texts.tsv") cases in tests/data/number_texts.tsv"
