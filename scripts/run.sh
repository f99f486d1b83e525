#!/usr/bin/env bash
# Builds the app and the reference service, starts the service and then the app; stops the service on exit.
set -euo pipefail
cd "$(dirname "$0")/.."
LAUNCHER=""
# Rebuilds are much faster through ccache when it is installed.
# Paths below the checkout are hashed relative to it, so another clone reuses the cache.
if command -v ccache >/dev/null; then
    LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
fi
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja $LAUNCHER -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLVANTA_BUILD_TESTS=OFF -DSOLVANTA_BUILD_BENCH=OFF > /dev/null
cmake --build "$BUILD" -j "$(nproc)"
SERVICE="$BUILD/service/solvanta-service"
if [ -x "$SERVICE" ]; then
    "$SERVICE" --port 8787 &
    SERVICE_PID=$!
    trap 'kill "$SERVICE_PID" 2>/dev/null || true' EXIT
    sleep 1
fi
"$BUILD/app/solvanta"
