#!/bin/sh
# Sets up, builds and runs every test; prints CTest's summary.
set -e
cd "$(dirname "$0")/.."
scripts/setup.sh
cd "${HALVARD_BUILD_DIR:-build}"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$(nproc)"
