#!/bin/sh
# What the walkthrough puts on screen in each language, from the player's draw
# log (--draw-log): played on an English device (--language en: the title
# and the game in English) no text drawn holds kana, kanji or full-width forms
# and no picture is opened in place of its English twin (the same name with
# "_en" before the extension); on a Japanese device no English twin is opened.
#
#   draw_log.sh PLAYER ASSETS WORKDIR
set -u
player=$1 assets=$2 work=$3
scripts="$(cd "$(dirname "$0")/../scripts" && pwd)"
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

for language in en ja; do
    "$player" --headless --language "$language" --script "$scripts/walkthrough_ja.script" \
        --data "$work/data-$language" --assets "$assets" --draw-log "$work/$language.draw" > /dev/null || exit 1
done
python3 - "$assets" en.draw ja.draw <<'PY' || exit 1
import os, re, sys
assets, english, japanese = sys.argv[1:]
kana_kanji = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
twin = re.compile(r"_en(\.[^./]+)?$")

def entries(path):
    for line in open(path, encoding="utf-8").read().splitlines():
        kind, _, what = line.partition(" ")
        yield kind, what

def english_twin(picture):
    stem, ext = os.path.splitext(picture)
    return stem + "_en" + ext

faults = []
texts = 0
for kind, what in entries(english):
    if kind == "text":
        texts += 1
        if kana_kanji.search(what):
            faults.append("English game draws Japanese: " + what)
    elif kind == "picture" and not twin.search(what) and os.path.exists(os.path.join(assets, english_twin(what))):
        faults.append("English game opens " + what + " instead of its English twin")
for kind, what in entries(japanese):
    if kind == "picture" and twin.search(what):
        faults.append("Japanese game opens the English twin " + what)
if texts == 0:
    faults.append("the English draw log holds no text")
for fault in faults[:20]:
    print(fault)
sys.exit(1 if faults else 0)
PY
echo "draw log: $(grep -c '^text' en.draw) English texts, $(grep -c '^picture' en.draw) pictures, none Japanese"
