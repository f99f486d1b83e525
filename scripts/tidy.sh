#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy over every C++ file of ours that is compiled: the app,
# the service, the tests and the benchmarks. Prints what it finds; exits non-zero when it finds
# anything. Needs clang-tidy (installed here when missing and run as root).
#   scripts/tidy.sh [FILE-REGEX]     e.g. scripts/tidy.sh 'src/global/' (relative to the root)
# TIDY_BUILD_DIR (default build-tidy) and TIDY_JOBS (default: the cores) may be set; TIDY_FIX=1
# applies the fixes clang-tidy offers (then read the diff, build and test).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${TIDY_BUILD_DIR:-build-tidy}
jobs=${TIDY_JOBS:-$(nproc)}
filter=${1:-'(app|src|service|tests|bench|tools)/'}

if ! command -v run-clang-tidy > /dev/null; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "clang-tidy is missing: apt-get install clang-tidy" >&2
        exit 2
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang-tidy > /dev/null
fi

# File by file (no batches), with every generated header the sources include.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSOLVANTA_UNITY_BUILD=OFF \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > /dev/null
ninja -C "$build" -t targets all | sed -n 's/^\([^:]*_autogen\): .*/\1/p' | grep -v '/' |
    xargs ninja -C "$build" > /dev/null
# Kept in the build folder: a long run's findings outlive the terminal.
report=$build/tidy-report.txt
# Anchored at the tree's root: the build folder's generated sources (moc, QML cache) are not ours.
fix=()
if [ "${TIDY_FIX:-0}" = 1 ]; then fix=(-fix); fi
run-clang-tidy -quiet "${fix[@]}" -p "$build" -j "$jobs" "^$root/$filter" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' > "$report" || true
# Only findings in our own files count; the header filter in .clang-tidy keeps Qt's out.
if grep -E '^/.*: (warning|error): ' "$report" | grep -v "^$root/$build/" | sort -u | tee /dev/stderr | grep -q .; then
    exit 1
fi
echo "clang-tidy: nothing to report"
