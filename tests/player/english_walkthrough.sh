#!/bin/sh
# The walkthrough played in English (walkthrough_en.script: the title held for
# 30 seconds instead of tapped): it still holds, and every line its transcript
# shows is free of kana, kanji and full-width forms.
#
#   english_walkthrough.sh PLAYER ASSETS WORKDIR
set -u
player=$1 assets=$2 work=$3
walkthrough="$(cd "$(dirname "$0")/../scripts" && pwd)/walkthrough_en.script"
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

"$player" --headless --script "$walkthrough" --data "$work/data" --assets "$assets" \
    --transcript "$work/english.transcript" || exit 1
python3 - english.transcript <<'PY' || exit 1
import re, sys
japanese = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
bad = [line for line in lines if japanese.search(line)]
for line in bad[:20]:
    print("Japanese in the English game:", line)
if not lines:
    print("the transcript is empty")
sys.exit(1 if bad or not lines else 0)
PY
echo "english walkthrough: $(wc -l < english.transcript) lines, none Japanese"
