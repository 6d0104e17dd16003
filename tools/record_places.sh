#!/bin/sh
# Writes tools/scenes/places.txt: every tappable place of every photograph the game shows while
# the scripts of tests/scripts/ play, as the built game reports it (halvard --places). The asset
# generator stands the scenes' objects on these rectangles, so run this after moving a hotspot,
# a tap area or an object of a room or view, and commit the table with the change.
#   tools/record_places.sh [BUILD_DIR]          write the table
#   tools/record_places.sh --check [BUILD_DIR]  fail when the table is not what the game reports
set -e
cd "$(dirname "$0")/.."
check=""
if [ "$1" = "--check" ]; then check=1; shift; fi
build="${1:-${HALVARD_BUILD_DIR:-build}}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for script in tests/scripts/*.script; do
    name="$(basename "$script" .script)"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/halvard" --headless --script "$script" \
        --data "$work/data-$name" --shots "$work/shots-$name" --assets "$build/assets" \
        --places "$work/places.txt" >/dev/null 2>&1 || {
        echo "record_places: $script did not play through" >&2
        exit 1
    }
done
if [ -n "$check" ]; then
    if ! diff -u tools/scenes/places.txt "$work/places.txt"; then
        echo "tools/scenes/places.txt is not what the game reports: run tools/record_places.sh" >&2
        exit 1
    fi
else
    cp "$work/places.txt" tools/scenes/places.txt
fi
