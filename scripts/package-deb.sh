#!/usr/bin/env bash
# Builds the Debian packages solvanta and solvanta-service from a Release build and lints them.
# Build settings (for example -DSOLVANTA_BASE_URL=https://...) may be passed as arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccache.sh
BUILD=${BUILD_DIR:-build-package}
# Debian's hardening flags (stack protector, fortified calls, read-only relocations bound at
# start). Debug information is left out: the packages are stripped anyway.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cxxflags=${cxxflags//-g /}
cmake -S . -B "$BUILD" -G Ninja $LAUNCHER -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DSOLVANTA_BUILD_TESTS=OFF -DSOLVANTA_BUILD_BENCH=OFF -DSOLVANTA_SANITIZE=OFF "$@" > /dev/null
cmake --build "$BUILD" -j "$(nproc)"
rm -f "$BUILD"/*.deb
(cd "$BUILD" && cpack -G DEB)
debs=("$BUILD"/solvanta_*.deb "$BUILD"/solvanta-service_*.deb)
# Warnings are shown; only errors fail.
lintian --fail-on error "${debs[@]}"
echo "Packages:"
for deb in "${debs[@]}"; do echo "  $(realpath "$deb")"; done
