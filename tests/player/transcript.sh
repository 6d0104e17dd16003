#!/bin/sh
# The transcript lists every dialogue line shown, in order, with the game
# time; after the title's 30-second hold the lines are the English table's.
#
#   transcript.sh PLAYER ASSETS WORKDIR
set -u
player=$1 assets=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

printf '%s\n' launch "hold 320 700 31" "wait 2.5" "expect line begining01" "next" "wait 0.5" \
    "expect line begining02" > english.script
"$player" --headless --script english.script --data "$work/data" --assets "$assets" \
    --transcript "$work/english.transcript" || exit 1
cat > want.transcript <<'TEXT'
   32.02 Sunday evening. Mika has called Ryo out to the foot of Halvard Tower.
   33.55 Ryo: "She said she had something important to tell me... I wonder what."
TEXT
if ! cmp -s want.transcript english.transcript; then
    echo "transcript differs from the lines shown:"
    diff want.transcript english.transcript
    exit 1
fi
echo "transcript: two English lines with their times"
