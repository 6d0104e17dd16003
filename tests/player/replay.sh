#!/bin/sh
# The moves a monkey run prints replay it exactly: the run and its replay
# (launch plus the printed lines) end in the same state dump.
#
#   replay.sh PLAYER ASSETS WORKDIR
set -u
player=$1 assets=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

printf 'launch\nmonkey 11 45\ndump\n' > run.script
"$player" --headless --script run.script --data "$work/run-data" --assets "$assets" > run.out || exit 1
{ echo launch; grep -v '^{' run.out; echo dump; } > replay.script
"$player" --headless --script replay.script --data "$work/replay-data" --assets "$assets" > replay.out || exit 1
grep '^{' run.out > run.dump
grep '^{' replay.out > replay.dump
[ -s run.dump ] || { echo "the run printed no dump"; exit 1; }
if ! cmp -s run.dump replay.dump; then
    echo "the replay ended in another state than the run:"
    diff run.dump replay.dump | cut -c1-400
    exit 1
fi
echo "replay of $(grep -c . replay.script) lines ends in the run's state"
