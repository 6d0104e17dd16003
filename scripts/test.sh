#!/bin/sh
# Sets up, builds and runs every test; prints CTest's summary. Then the
# campaign build in build-sanitize/: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer (float-to-integer casts checked too) runs the
# whole suite again, each fuzz target of tests/fuzz for 30 s among it. Before
# it, the arm64 cross build in build-arm64/ runs its labelled subset under
# the emulator (scripts/arm64.sh; --all there runs everything).
# HALVARD_QUICK=1 skips both for a quick local run; CI runs them.
set -e
cd "$(dirname "$0")/.."
# The Android API the host activity compiles against (its test needs it).
scripts/android-sdk.sh
scripts/setup.sh
root="$(pwd)"
build_dir="${HALVARD_BUILD_DIR:-build}"
(cd "$build_dir" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$(nproc)")
[ -n "${HALVARD_QUICK:-}" ] && exit 0

scripts/arm64.sh

campaign_dir="${HALVARD_SANITIZE_BUILD_DIR:-build-sanitize}"
if [ ! -f "$campaign_dir/build.ninja" ]; then
    CC=clang-14 CXX=clang++-14 cmake -S . -B "$campaign_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DHALVARD_SANITIZE=ON -DHALVARD_FUZZ=ON
fi
cmake --build "$campaign_dir" -j "$(nproc)"
cd "$campaign_dir"
# With or without a display: the system's D-Bus leak is suppressed
# (tools/lsan.supp), ours are not.
sanitize_env="ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$root/tools/lsan.supp \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy"
env $sanitize_env ctest --output-on-failure -j "$(nproc)"
# CI: the window tests once more with a display, as on a desktop.
if [ -n "${CI:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" env $sanitize_env \
        ctest --output-on-failure -R "DesktopPlatform|PictureUploadTest|AudioTest"
fi
