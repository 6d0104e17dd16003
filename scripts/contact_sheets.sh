#!/bin/sh
# Builds the pictures and lays them onto contact sheets in build/contact-sheets/ (rooms and views
# as the game shows them, items at bar and close-up size, the pictures lying in rooms, the story,
# everything else): a few sheets to look through in a minute.
set -e
cd "$(dirname "$0")/.."
build="${HALVARD_BUILD_DIR:-build}"
scripts/setup.sh >/dev/null
"$build/tools/halvard_contact_sheets" --manifest assets/manifest.txt --assets "$build/assets" \
    --places tools/scenes/places.txt --out "$build/contact-sheets"
