# Sourced by the build scripts: LAUNCHER holds the CMake option that builds through ccache when it
# is installed, which makes rebuilds much faster. Paths below the checkout are hashed relative to
# it and the build folder is left out of the hash (it only names the debug information's working
# folder), so another clone of the project reuses the cache.
LAUNCHER=""
if command -v ccache >/dev/null; then
    LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
    export CCACHE_NOHASHDIR=1
fi
