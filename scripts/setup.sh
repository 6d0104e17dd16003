#!/bin/sh
# Installs what is missing (Debian 12), configures and builds into build/.
# Usage: scripts/setup.sh  (idempotent; a second run only rebuilds what changed)
set -e
cd "$(dirname "$0")/.."

PACKAGES="build-essential cmake ninja-build pkg-config fontconfig python3 \
libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-ttf-dev libsdl2-mixer-dev libplist-dev libsqlite3-dev libzip-dev \
fonts-ipafont-gothic libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless \
ffmpeg sox libavformat-dev libavcodec-dev libswscale-dev clang-14 libclang-rt-14-dev"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" = "0" ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get install -y -q --no-install-recommends $missing || {
            apt-get update -q && apt-get install -y -q --no-install-recommends $missing
        }
    else
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get install -y$missing"
        exit 1
    fi
fi

BUILD_DIR="${HALVARD_BUILD_DIR:-build}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD_DIR" -j "$(nproc)"
