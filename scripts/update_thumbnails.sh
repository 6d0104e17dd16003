#!/bin/sh
# Writes tests/pictures/thumbnails/ again from the built pictures: a small thumbnail of every room
# and view as the game shows it, which the test pictures.thumbnails compares with what the build
# makes (within 3 % per channel). Run it after changing the pictures on purpose, look at what
# changed (git diff --stat, the contact sheets) and commit the thumbnails with the change.
set -e
cd "$(dirname "$0")/.."
build="${HALVARD_BUILD_DIR:-build}"
scripts/setup.sh >/dev/null
"$build/tools/halvard_contact_sheets" --manifest assets/manifest.txt --assets "$build/assets" \
    --places tools/scenes/places.txt --update-thumbnails tests/pictures/thumbnails
