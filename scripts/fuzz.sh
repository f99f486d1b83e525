#!/usr/bin/env bash
# Builds every libFuzzer target with clang (AddressSanitizer + UndefinedBehaviorSanitizer) in a build
# directory of its own and runs each for a time budget, one after the other, from its seed corpus.
#
#   scripts/fuzz.sh SECONDS [TARGET...]      e.g. scripts/fuzz.sh 600
#
# Needs clang-14 and libclang-rt-14-dev (installed here when missing and run as root). FUZZ_BUILD_DIR
# (default build-fuzz) and FUZZ_JOBS (default 2) may be set. New corpus entries go to a scratch
# folder under the build directory, never into the seeds. Exits non-zero when a target finds a crash.
set -euo pipefail

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
    echo "usage: $0 SECONDS [TARGET...]" >&2
    exit 2
fi
budget=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${FUZZ_JOBS:-2}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(fuzz_response_handler fuzz_slot_list fuzz_service_requests)
fi

fuzzer_runtime() {
    ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a > /dev/null 2>&1
}
if ! command -v clang++-14 > /dev/null || ! fuzzer_runtime; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "clang-14 and libclang-rt-14-dev are needed: sudo apt-get install clang-14 libclang-rt-14-dev" >&2
        exit 2
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev > /dev/null
fi

launcher=()
if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DSOLVANTA_FUZZ=ON -DSOLVANTA_SANITIZE=ON -DSOLVANTA_BUILD_BENCH=OFF \
    -DSOLVANTA_TEST_DIRS=fuzz "${launcher[@]}" > "$build/configure.log" 2>&1 ||
    { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

declare -A corpus=(
    [fuzz_response_handler]=response
    [fuzz_slot_list]=slot_list
    [fuzz_service_requests]=service
)
declare -A dictionary=([fuzz_service_requests]=service.dict)

status=0
summary=()
for target in "${targets[@]}"; do
    seeds=$root/tests/fuzz/corpus/${corpus[$target]:-$target}
    scratch=$build/corpus/$target
    artifacts=$build/artifacts/$target/
    mkdir -p "$scratch" "$artifacts"
    options=(-max_total_time="$budget" -print_final_stats=1 -artifact_prefix="$artifacts" -max_len=4096
             -rss_limit_mb=2048 -timeout=25)
    if [ -n "${dictionary[$target]:-}" ]; then
        options+=(-dict="$root/tests/fuzz/${dictionary[$target]}")
    fi
    log=$build/$target.log
    echo "== $target for ${budget}s (log: $log)"
    if ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        QT_LOGGING_RULES="solvanta.service.requests.info=false" \
        "$build/tests/fuzz/$target" "${options[@]}" "$scratch" "$seeds" > "$log" 2>&1; then
        result=clean
    else
        result="FAILED (see $log and $artifacts)"
        status=1
    fi
    runs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo "?")
    summary+=("$target: $runs runs, $result")
    echo "   $runs runs, $result"
done
echo "== summary"
printf '%s\n' "${summary[@]}"
exit $status
