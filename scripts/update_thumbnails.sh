#!/bin/sh
# Writes tests/pictures/thumbnails/ again: a 64-pixel thumbnail of every room and view as the game
# shows it (the built pictures with what the game lays over them) and of every screen the
# walkthrough and the HUD script shoot (played here into a temporary folder). The test
# pictures.thumbnails runs this with --check and fails on a thumbnail missing, left over or
# differing by more than 3 % in a channel. After changing pictures or screens on purpose, run it,
# look at what changed (the contact sheets, the shots) and commit the thumbnails with the change.
#   scripts/update_thumbnails.sh [--check] [BUILD_DIR]
set -e
cd "$(dirname "$0")/.."
mode="--update-thumbnails"
if [ "$1" = "--check" ]; then mode="--check-thumbnails"; shift; fi
build="${1:-${HALVARD_BUILD_DIR:-build}}"
[ "$mode" = "--check-thumbnails" ] || scripts/setup.sh >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for name in walkthrough_ja hud_screens_english; do
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/halvard" --headless --script "tests/scripts/$name.script" \
        --data "$work/data-$name" --assets "$build/assets" --shots "$work/screens/$name" >/dev/null 2>&1 || {
        echo "update_thumbnails: tests/scripts/$name.script did not play through" >&2
        exit 1
    }
done
"$build/tools/halvard_contact_sheets" --manifest assets/manifest.txt --assets "$build/assets" \
    --places tools/scenes/places.txt --screens "$work/screens" $mode tests/pictures/thumbnails
