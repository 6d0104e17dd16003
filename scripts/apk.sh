#!/bin/sh
# Builds the Android package in one command: build-arm64/halvard.apk, with
# the host activity, the asset tree and the arm64 library, aligned, signed
# with a throwaway key made at build time and verified (apksigner verify).
# Installs what it needs first (scripts/arm64.sh, scripts/android-sdk.sh).
set -e
cd "$(dirname "$0")/.."
scripts/arm64.sh --build halvard_apk
echo "halvard.apk: ${HALVARD_ARM64_BUILD_DIR:-build-arm64}/halvard.apk"
