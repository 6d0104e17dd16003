#!/bin/sh
# Sets up, builds and runs the game: a window where a display is available,
# otherwise the bundled headless demo (shots and transcript in a temp dir).
set -e
cd "$(dirname "$0")/.."
scripts/setup.sh
BIN="${HALVARD_BUILD_DIR:-build}/halvard"
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
    exec "$BIN" "$@"
fi
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec "$BIN" --headless --demo "$@"
