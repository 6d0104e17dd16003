#!/bin/sh
# --frames appends the frames each process played: a second of waiting is 60
# frames after the launch's one, and a restart's new process adds its own line.
#
#   frames.sh PLAYER ASSETS WORKDIR
set -u
player=$1 assets=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

printf '%s\n' launch "wait 1" restart "wait 0.5" > frames.script
"$player" --headless --script frames.script --data "$work/data" --assets "$assets" \
    --frames "$work/frames.txt" || exit 1
printf '61\n31\n' > want.txt
if ! cmp -s want.txt frames.txt; then
    echo "frame counts differ:"
    diff want.txt frames.txt
    exit 1
fi
echo "frames: one line per process"
