#!/usr/bin/env bash
# Builds the app and the reference service, starts the service and then the app; stops the service on exit.
# Options are the service's:   scripts/run.sh --centre-size 40   (see solvanta-service --help)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccache.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja $LAUNCHER -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLVANTA_BUILD_TESTS=OFF -DSOLVANTA_BUILD_BENCH=OFF > /dev/null
cmake --build "$BUILD" -j "$(nproc)"
SERVICE="$BUILD/service/solvanta-service"
if [ -x "$SERVICE" ]; then
    "$SERVICE" --port 8787 "$@" &
    SERVICE_PID=$!
    trap 'kill "$SERVICE_PID" 2>/dev/null || true' EXIT
    sleep 1
fi
"$BUILD/app/solvanta"
