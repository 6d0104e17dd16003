#!/bin/sh
# Installs what is missing (Debian 12), configures and builds into build/.
# Usage: scripts/setup.sh  (idempotent; a second run only rebuilds what changed)
set -e
cd "$(dirname "$0")/.."

PACKAGES="build-essential cmake ninja-build pkg-config fontconfig python3 \
libsdl2-dev libsdl2-image-dev libpng-dev libjpeg-dev libfreetype-dev libsdl2-ttf-dev libsdl2-mixer-dev libplist-dev libsqlite3-dev libzip-dev \
fonts-ipafont-gothic libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless \
ffmpeg sox libavformat-dev libavcodec-dev libswscale-dev clang-14 libclang-rt-14-dev \
libcairo2-dev librsvg2-dev libpango1.0-dev nlohmann-json3-dev xvfb xauth \
libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri"
# The icon set comes from the npm registry; any npm will do (Debian's, or one that came with nodejs).
command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"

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

# The icon set pinned by tools/package-lock.json, installed again only when the lockfile changed.
lock_sum="$(sha256sum tools/package-lock.json | cut -d' ' -f1)"
if [ "$(cat tools/node_modules/.lock-sum 2>/dev/null)" != "$lock_sum" ]; then
    (cd tools && npm ci --no-audit --no-fund --loglevel=error)
    echo "$lock_sum" > tools/node_modules/.lock-sum
fi

BUILD_DIR="${HALVARD_BUILD_DIR:-build}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD_DIR" -j "$(nproc)"
