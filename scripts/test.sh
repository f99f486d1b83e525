#!/usr/bin/env bash
# Checks the formatting, builds everything (with AddressSanitizer and UBSan) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-format.sh
source scripts/ccache.sh
BUILD=${BUILD_DIR:-build-test}
if [ "${BUILD_TYPE:-Debug}" = Release ]; then
    # The optimised build the app ships as, without sanitizers: timing that only optimised code has.
    config=(-DCMAKE_BUILD_TYPE=Release -DSOLVANTA_SANITIZE=OFF)
else
    # Line tables only (-g1): sanitizer reports keep their files and lines, and objects and links
    # shrink to a fraction.
    config=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DSOLVANTA_SANITIZE=ON)
fi
cmake -S . -B "$BUILD" -G Ninja $LAUNCHER "${config[@]}" -DSOLVANTA_BUILD_BENCH=OFF > /dev/null
cmake --build "$BUILD" -j "$(nproc)"
# A renamed property or signal that QML still uses fails here, before any test runs.
cmake --build "$BUILD" --target solvanta_core_qmllint
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD" --output-on-failure -j 2 --timeout 300
